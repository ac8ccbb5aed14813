/*
 * Builds and runs the editor for the details of one match: line-ups on a pitch, a bench, coaches,
 * goals and bookings in two grids, and the date, kick-off and spectators. The constructor creates
 * the widgets, and the first show loads the match into the working copy `puffer_` and then looks
 * for an import file. A click on a position button is interpreted by the input mode held in
 * `puffer_.Eingabeart`; helper objects change the buffer, and the display is then refreshed from
 * it. Buttons are addressed by numeric tags through `knoepfe_`, which the helpers share. Saving
 * hands the buffer to `SpeichereDetails`, and `puffer_.Abschluss` records how the dialog ended.
 */
#include "matchdetails/SpielpaarungDetailForm.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <optional>

#include "core/Cp1252.h"
#include "core/DatumRoutinen.h"
#include "core/TextRoutinen.h"
#include "core/TSaisonDaten.h"
#include "core/TSpielDetails.h"
#include "core/TSpielplanZusatzClass.h"
#include "core/TGrabberDatenClass.h"
#include "core/Pfade.h"
#include "matchdetails/DetailAufstellung.h"
#include "matchdetails/DetailAufstellungsEingabe.h"
#include "matchdetails/DetailEreignisRaster.h"
#include "matchdetails/DetailLaden.h"
#include "matchdetails/DetailSpeichern.h"
#include "matchdetails/DetailSpielfeld.h"
#include "matchdetails/DetailTrainer.h"
#include "matchdetails/GrabberDatenInfoForm.h"
#include "matchdetails/GrabberImport.h"
#include "matchdetails/SpielpaarungBemerkungForm.h"
#include "matchdetails/SpielpaarungTrainerForm.h"
#include "core/BildLookups.h"
#include "platform/FensterGroesse.h"
#include "platform/Hilfe.h"
#include "platform/Knopfleiste.h"
#include "platform/Meldungen.h"
#include "platform/MyDateForm.h"
#include "platform/MyStringGrid.h"
#include "platform/Schriftmass.h"
#include "platform/Symbolbilder.h"
#include "shell/Ansichtskopf.h"
#include "shell/BefehlsRegister.h"

namespace {

constexpr int HilfeKontext = 5010;
// These two captions are also state: a button that still reads "Datum" means that no date is set.
// The handlers compare the caption with this constant, so set and test it only through the
// constant.
const QString DatumLeer = QStringLiteral("Datum");
const QString UhrzeitLeer = QStringLiteral("Uhrzeit");
// The mode texts serve as button captions and as the values of `puffer_.Eingabeart`:
// `SpeedButtonClick` copies the caption into the buffer and `RadioButtonClick` compares it with
// these constants.
const QString ModusAufstellung = QStringLiteral("Aufstellung");
const QString ModusUebernahme = QStringLiteral("Aufstellung Übern.");
const QString ModusWechsel = QStringLiteral("Auswechslung");
const QString ModusTore = QStringLiteral("Torschützen");
const QString ModusVerwarnungen = QStringLiteral("Verwarnungen");

// The target pattern comes first and the source pattern second: "24122023" becomes "24.12.2023".
QString anzeigeDatumAus(const QString& ttmmjjjj) {
    return DatumUmwandeln(QStringLiteral("TT.MM.JJJJ"), QStringLiteral("TTMMJJJJ"), ttmmjjjj);
}

// Turns "24.12.2023" into "20231224", the form kept in `puffer_.Spieldatum`. With the year first,
// comparing two such texts as strings also compares the dates.
QString vergleichsDatumAus(const QString& ttPunktMm) {
    return DatumUmwandeln(QStringLiteral("JJJJMMTT"), QStringLiteral("TT.MM.JJJJ"), ttPunktMm);
}

}  // namespace

TSpielpaarungDetail::TSpielpaarungDetail(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("SpielpaarungDetail"));
    setWindowTitle(QStringLiteral("Spielpaarung Detail Eingabe"));
    // Created before the position buttons, because their drop callbacks and the event filter call
    // it. The button and picture maps are still empty here: the loops below enter the buttons, and
    // `FormCreate` loads the first pictures.
    aufstellung_ = std::make_unique<DetailAufstellungsEingabe>(this, puffer_, knoepfe_, zaehler_, wappenKlein_, bilder_,
                                                               [this] { fokusZuschauer(); });

    // The pitch with its 94 position buttons.
    spielfeld_ = new DetailSpielfeld(this);
    QFont klein = font();
    // Four fifths of the dialog font, but at least 6 points: 10 points give 8, while 7 points
    // would give 5.6 and are raised to 6. A font sized in pixels reports -1 and also ends at 6.
    klein.setPointSizeF(std::max(6.0, font().pointSizeF() * 0.8));
    std::map<int, Positionsknopf*> feld;
    QPalette weissAufRasen = palette();
    weissAufRasen.setColor(QPalette::WindowText, Qt::white);
    weissAufRasen.setColor(QPalette::ButtonText, Qt::white);
    for (const int tag : DetailSpielfeld::FeldTags()) {
        // The parent and the object name are both needed later: `eventFilter` recognises a pitch
        // button by its parent `spielfeld_` and reads the tag back from the digits after
        // "RadioButton".
        auto* k = new Positionsknopf(spielfeld_);
        k->setObjectName(QStringLiteral("RadioButton") + QString::number(tag));
        k->setFont(klein);
        k->setPalette(weissAufRasen);
        // Without a focus policy, a click on a position leaves the keyboard focus where it was.
        k->setFocusPolicy(Qt::NoFocus);
        k->setAcceptDrops(true);
        k->AblageErlaubt = [this](const QMimeData* daten) { return aufstellung_->NimmtAn(daten); };
        // The tag is captured by value, so each button drops onto its own position even though the
        // loop variable is gone by then.
        k->Ablegen = [this, tag](const QMimeData* daten) { aufstellung_->LegeAb(tag, daten); };
        k->installEventFilter(this);
        connect(k, &QRadioButton::clicked, this, [this, tag] { RadioButtonClick(tag); });
        // `feld` holds the pitch buttons alone, for the pitch to arrange; `knoepfe_` also takes in
        // the bench and the coaches further down.
        feld[tag] = k;
        knoepfe_[tag] = k;
    }
    spielfeld_->setzeKnoepfe(feld, klein);

    // The bench with the small crests.
    bank_ = new QGroupBox(QStringLiteral("Ein-/Auswechslungen"), this);
    bank_->setObjectName(QStringLiteral("GroupBoxWechsel"));
    auto* bankLayout = new QGridLayout(bank_);
    for (int seite = 1; seite <= 2; ++seite) {
        const int s = seite - 1;
        wappenKlein_[s] = new QLabel(bank_);
        wappenKlein_[s]->setObjectName(QStringLiteral("ImageWappenKlein") + QString::number(seite));
        bankLayout->addWidget(wappenKlein_[s], s * 4, 0, 4, 1, Qt::AlignTop);
        for (int platz = 1; platz <= 4; ++platz) {
            // Bench tags are 51 to 54 for the home side and 151 to 154 for the guests. Side 2,
            // place 3 gets tag 153 and goes into grid row 1 * 4 + 3 - 1 = 6, beside the crest that
            // spans rows 4 to 7.
            const int tag = (seite == 1 ? 50 : 150) + platz;
            auto* k = new Positionsknopf(bank_);
            k->setObjectName(QStringLiteral("RadioButton") + QString::number(tag));
            k->setFocusPolicy(Qt::NoFocus);
            k->setFont(klein);
            // Bench places start hidden, and `LeereAnzeige` hides them again before a match is
            // loaded.
            k->hide();
            connect(k, &QRadioButton::clicked, this, [this, tag] { RadioButtonClick(tag); });
            knoepfe_[tag] = k;
            bankLayout->addWidget(k, s * 4 + platz - 1, 1);
        }
    }
    bankLayout->setColumnStretch(1, 1);
    // The bench's rows close together, so that the grids above keep room for all their rows.
    bankLayout->setVerticalSpacing(0);
    bankLayout->setContentsMargins(bankLayout->contentsMargins().left(), 0, 0, 0);

    // Large crests and the coaches beside the pitch.
    auto* wappenSpalte = new QVBoxLayout;
    for (int seite = 1; seite <= 2; ++seite) {
        const int s = seite - 1;
        wappenGross_[s] = new QLabel(this);
        wappenGross_[s]->setObjectName(QStringLiteral("ImageWappenGross") + QString::number(seite));
        wappenGross_[s]->setAlignment(Qt::AlignCenter);
        wappenGross_[s]->setMinimumSize(schriftmass::zeichen(this, 12), schriftmass::zeilen(this, 4));
        // The coaches have tags 201 and 202, outside the range that `LeereAnzeige` hides, so they
        // stay visible even without a name.
        const int tag = 200 + seite;
        auto* trainer = new Positionsknopf(this);
        trainer->setObjectName(QStringLiteral("RadioButton") + QString::number(tag));
        trainer->setToolTip(QStringLiteral("Trainer"));
        connect(trainer, &QRadioButton::clicked, this, [this, tag] { RadioButtonTrainerClick(tag); });
        knoepfe_[tag] = trainer;
        // The second side is stacked in mirrored order, so that its crest ends at the bottom of
        // the column while the first side's crest stands at the top.
        if (seite == 1) {
            wappenSpalte->addWidget(wappenGross_[s]);
            wappenSpalte->addWidget(trainer);
            wappenSpalte->addStretch();
        } else {
            wappenSpalte->addStretch();
            wappenSpalte->addWidget(trainer);
            wappenSpalte->addWidget(wappenGross_[s]);
        }
    }
    // The two coaches stand in one column: a name too long for it makes both smaller.
    Positionsknopf::GleicheSchrift(knoepfe_[201], knoepfe_[202]);

    // Labels, date, kick-off and spectators.
    ligaLabel_ = new QLabel(this);
    ligaLabel_->setObjectName(QStringLiteral("LabelLiga"));
    QFont fett = font();
    fett.setBold(true);
    ligaLabel_->setFont(fett);
    flagge_ = new QLabel(this);
    flagge_->setObjectName(QStringLiteral("ImageFlagge"));
    spieltagLabel_ = new QLabel(this);
    spieltagLabel_->setObjectName(QStringLiteral("LabelSpieltag"));
    paarungLabel_ = new QLabel(this);
    paarungLabel_->setObjectName(QStringLiteral("LabelPaarung"));
    paarungLabel_->setFont(fett);
    spielortLabel_ = new QLabel(this);
    spielortLabel_->setObjectName(QStringLiteral("LabelSpielort"));
    datum_ = new QRadioButton(DatumLeer, this);
    datum_->setObjectName(QStringLiteral("RadioButtonDatum"));
    // Radio buttons with the same parent exclude each other by default, and Qt then refuses to
    // uncheck the checked one. Date and time are used like push buttons that their handlers
    // uncheck at once, so both must leave that grouping.
    datum_->setAutoExclusive(false);
    uhrzeit_ = new QRadioButton(UhrzeitLeer, this);
    uhrzeit_->setObjectName(QStringLiteral("RadioButtonUhrzeit"));
    uhrzeit_->setAutoExclusive(false);
    edit1_ = new QLineEdit(this);
    edit1_->setObjectName(QStringLiteral("Edit1"));
    // Seven characters hold a number such as "123.456" with its thousands point. They also limit
    // the value to seven digits, which fits the 32-bit number made from it on saving.
    edit1_->setMaxLength(7);
    edit1_->setMaximumWidth(schriftmass::zeichen(edit1_, 10));
    edit1_->installEventFilter(this);
    for (int seite = 1; seite <= 2; ++seite) {
        zaehler_[seite - 1] = new QLabel(this);
        zaehler_[seite - 1]->setObjectName(QStringLiteral("LabelZaehler") + QString::number(seite));
    }

    // The input modes.
    auto* modusZeile = new QGridLayout;
    // The order matters: `MyStringGridDblClick` takes the goal mode from index 3 and the bookings
    // mode from index 4.
    const std::array<QString, 5> modi{ModusAufstellung, ModusUebernahme, ModusWechsel, ModusTore, ModusVerwarnungen};
    for (std::size_t i = 0; i < modi.size(); ++i) {
        auto* k = new QToolButton(this);
        k->setObjectName(QStringLiteral("SpeedButton") + QString::number(i + 1));
        k->setText(modi[i]);
        k->setCheckable(true);
        connect(k, &QToolButton::clicked, this, [this, k] { SpeedButtonClick(k); });
        k->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        modusKnoepfe_.push_back(k);
        // Three buttons per row: index 4 lands in row 1, column 1. That leaves row 1, column 2
        // free for the remarks button added below.
        modusZeile->addWidget(k, static_cast<int>(i) / 3, static_cast<int>(i) % 3);
    }
    bemerkung_ = new QToolButton(this);
    bemerkung_->setObjectName(QStringLiteral("BemerkungButton"));
    bemerkung_->setText(QStringLiteral("Bemerkung"));
    bemerkung_->setCheckable(true);
    connect(bemerkung_, &QToolButton::clicked, this, [this] { BemerkungButtonClick(); });
    bemerkung_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    modusZeile->addWidget(bemerkung_, 1, 2);

    // The two grids.
    ereignisse_ = std::make_unique<DetailEreignisRaster>(this, puffer_, bilder_);
    for (TMyStringGrid* g : {ereignisse_->Tore(), ereignisse_->Verwarnungen()}) {
        connect(g, &QTableWidget::cellDoubleClicked, this, [this, g](int, int) { MyStringGridDblClick(g); });
    }

    // The button row.
    auto* knoepfe = new Knopfleiste(this);
    speichern_ = knoepfe->ok(QStringLiteral("&Speichern"), QStringLiteral("SpeichernButton"));
    loeschen_ = knoepfe->knopf(QStringLiteral("&Löschen"), QStringLiteral("LoeschenButton"));
    // Stays disabled until `FormActivate` learns from the loaded match whether there is something
    // to delete.
    loeschen_->setEnabled(false);
    trainerNeu_ = knoepfe->knopf(QStringLiteral("&Neuer Trainer"), QStringLiteral("TrainerNeuButton"));
    abbruch_ = knoepfe->abbruch();
    QPushButton* hilfe = knoepfe->hilfe(HilfeKontext);
    // Drops the connections the button row may have made for this button, so that a click runs
    // `HilfeButtonClick` alone and help does not open twice.
    hilfe->disconnect();
    connect(hilfe, &QPushButton::clicked, this, [this] { HilfeButtonClick(); });

    // Layout: the pitch at left, crests, coaches and counters beside it, the rest at right.
    // The counters of the chosen players stand by their coaches, on two lines where the column
    // is narrow: the pitch keeps the window's height.
    for (int s = 0; s < 2; ++s) zaehler_[s]->setWordWrap(true);
    // The insert positions depend on the column as built above: crest, coach, stretch, stretch,
    // coach, crest. Index 2 puts the first counter below its coach; that shifts the rest by one,
    // so index 5 lies just above the second coach. Swapping the two calls or changing the column
    // needs new indices.
    wappenSpalte->insertWidget(2, zaehler_[0]);
    wappenSpalte->insertWidget(5, zaehler_[1]);

    auto* kopf = new QGridLayout;
    kopf->addWidget(ligaLabel_, 0, 0);
    kopf->addWidget(flagge_, 0, 1, 3, 1, Qt::AlignRight | Qt::AlignTop);
    kopf->addWidget(spieltagLabel_, 1, 0);
    kopf->addWidget(paarungLabel_, 2, 0);
    kopf->addWidget(spielortLabel_, 3, 0, 1, 2);
    kopf->setColumnStretch(0, 1);

    auto* datumZeile = new QHBoxLayout;
    datumZeile->addWidget(datum_);
    datumZeile->addWidget(uhrzeit_);
    datumZeile->addStretch();
    auto* zuschauerLabel = new QLabel(QStringLiteral("&Zuschauer :"), this);
    // The buddy makes Alt+Z, the mnemonic of the label, move the focus into the spectators field.
    zuschauerLabel->setBuddy(edit1_);
    datumZeile->addWidget(zuschauerLabel);
    datumZeile->addWidget(edit1_);

    auto* rechts = new QVBoxLayout;
    rechts->setSpacing(schriftmass::zeilen(this, 0.2));
    rechts->addLayout(kopf);
    rechts->addLayout(datumZeile);
    rechts->addLayout(modusZeile);
    rechts->addWidget(ereignisse_->ToreTitel());
    rechts->addWidget(ereignisse_->Tore(), 1);
    rechts->addWidget(ereignisse_->VerwarnungenTitel());
    rechts->addWidget(ereignisse_->Verwarnungen(), 1);
    rechts->addStretch();
    rechts->addWidget(bank_);

    auto* mitte = new QHBoxLayout;
    // The pitch takes the larger share of the room: its captions need it.
    mitte->addWidget(spielfeld_, 3);
    mitte->addLayout(wappenSpalte);
    mitte->addLayout(rechts, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(mitte, 1);
    layout->addWidget(knoepfe);

    connect(abbruch_, &QPushButton::clicked, this, [this] { AbbrechenButtonClick(); });
    connect(speichern_, &QPushButton::clicked, this, [this] { SpeichernButtonClick(); });
    connect(loeschen_, &QPushButton::clicked, this, [this] { LoeschenButtonClick(); });
    connect(trainerNeu_, &QPushButton::clicked, this, [this] { TrainerNeuButtonClick(); });
    connect(datum_, &QRadioButton::clicked, this, [this] { RadioButtonDatumClick(); });
    connect(uhrzeit_, &QRadioButton::clicked, this, [this] { RadioButtonUhrzeitClick(); });

    // Must come last, since it uses the bench buttons and the flag label created above.
    FormCreate();
}

// Defaulted here, where the two helper classes held by `unique_ptr` are complete types and can be
// deleted.
TSpielpaarungDetail::~TSpielpaarungDetail() = default;

QMimeData* TSpielpaarungDetail::PositionMimeDaten(int tag) { return DetailAufstellungsEingabe::PositionMimeDaten(tag); }

// Prepares what does not depend on a particular match: the bench rules, the flag, the card
// pictures and the default match mode. It runs within the constructor, whereas `LadeSpiel` gets
// the buffer on the first show, so a mode set in between takes the place of the league default.
void TSpielpaarungDetail::FormCreate() {
    OrdneAuswechselbank();
    const QPixmap bild = Ansichtskopf::LigaFlagge();
    if (bild.isNull()) {
        flagge_->hide();
    } else {
        // At most three text lines high; the minimum with the picture's own height keeps a small
        // flag from being enlarged.
        flagge_->setPixmap(bild.scaledToHeight(std::min(bild.height(), schriftmass::zeilen(this, 3)),
                                               Qt::SmoothTransformation));
    }
    for (const QString& karte : {QStringLiteral("GKARTE"), QStringLiteral("GRKARTE"), QStringLiteral("RKARTE"),
                                 QStringLiteral("ZEITSTRAFE")}) {
        bilder_[karte] = LadeBitmap(karte);
    }
    puffer_.Spielmodus = SpielmodusLiga;
    puffer_.Aufstellungskennung = 'T';
    // The pitch, drawn upright, takes all the room of the largest window.
    resize(GroessterInhalt(this));
}

void TSpielpaarungDetail::OrdneAuswechselbank() {
    // The leading `::` calls the free function, which the method of the same name would otherwise
    // hide. Its result tells whether a fourth bench place may be used; if not, tags 54 and 154 are
    // marked as locked.
    const bool vierter = ::OrdneAuswechselbank(SaisonDaten.AuswechslungenProSpiel);
    for (const int tag : {54, 154}) knoepfe_[tag]->setProperty("gesperrt", !vierter);
}

void TSpielpaarungDetail::showEvent(QShowEvent* ereignis) {
    QDialog::showEvent(ereignis);
    // A dialog gets a show event each time it is shown again. The flag limits loading to the first
    // one, so that entries already made are not overwritten by the stored match.
    if (geladen_) return;
    geladen_ = true;
    FormActivate();
    QTimer::singleShot(ImportVerzoegerungMs, this, &TSpielpaarungDetail::Timer1Timer);
}

// Brings in an import file for a match that has no details yet. Stored details take precedence: if
// there are some, or no file is found, nothing happens. The info window is created first because
// it reads the file; it survives only if it has messages to show.
void TSpielpaarungDetail::Timer1Timer() {
    if (puffer_.DetailsVorhanden) return;
    const QString datei = TGrabberDaten::ImportDatei(puffer_.SpielNummer);
    if (!pfad::istDatei(datei)) return;
    puffer_.ImportDatei = datei;
    auto* info = new TGrabberDatenInfo(this, paarungLabel_->text());
    info->SetzeSpielNummer(puffer_.SpielNummer);
    if (!info->LeseDatei(puffer_)) {
        delete info;
        return;
    }
    std::vector<TGrabberMeldung> abgewiesen;
    const std::optional<TImportSpieldaten> spieldaten = ImportiereAlles(puffer_, *info->Daten(), SpielplanZusatz, abgewiesen);
    // Entries that the import turned down are added to the window's messages, so this must precede
    // the test of `Anzahl()` below.
    for (const TGrabberMeldung& m : abgewiesen) info->FuegeHinzu(m);
    aufstellung_->ZeigeAufstellungen();
    aufstellung_->ZeigeWechsel();
    ZeigeTore();
    ZeigeVerwarnungen();
    if (spieldaten) {
        // Empty fields of the import leave the displayed values as they are.
        if (!spieldaten->Zuschauer.isEmpty()) edit1_->setText(spieldaten->Zuschauer);
        if (!spieldaten->Datum.isEmpty()) datum_->setText(spieldaten->Datum);
        if (!spieldaten->Spielort.isEmpty()) spielortLabel_->setText(spieldaten->Spielort);
        // The dereference relies on `ImportiereAlles` having filled `ImportierterZusatz` whenever
        // it returns match data.
        const TSpielplanZusatzEintrag& e = *puffer_.ImportierterZusatz;
        // Hour "15" and minute "30" are shown as "15:30 Uhr"; without an hour the button falls
        // back to its empty caption.
        uhrzeit_->setText(e.AnstossStunde.empty()
                              ? UhrzeitLeer
                              : e.AnstossStunde.q() + u':' + e.AnstossMinute.q() + QStringLiteral(" Uhr"));
    }
    if (info->Anzahl() == 0) {
        delete info;
        return;
    }
    grabberInfo_ = info;
    connect(info, &TGrabberDatenInfo::SpeichernErlaubt, this, [this] { speichern_->setEnabled(true); });
    // The info window is not modal and closes together with the editor, however the editor ends.
    connect(this, &QDialog::finished, info, &QWidget::close);
    // Below the editor on a high screen, else just above its save button.
    const QScreen* bildschirm = screen();
    // A screen 900 pixels high or more counts as high, and so does an unknown screen. On one of
    // 768 pixels the window is placed 50 pixels above the save button instead of below the editor.
    const bool hoch = bildschirm == nullptr || bildschirm->geometry().height() >= 900;
    info->move(x() + 70, hoch ? y() + frameGeometry().height() : y() + speichern_->mapTo(this, QPoint()).y() - 50);
    info->show();
    info->raise();
    // With messages pending, saving is locked until the info window emits `SpeichernErlaubt`.
    speichern_->setEnabled(false);
}

// Loads the match into the buffer and fills the whole display from it. The display is emptied
// first, so that nothing from before remains where the match has no value.
void TSpielpaarungDetail::FormActivate() {
    LeereAnzeige();
    const TSpielAnzeige anzeige = LadeSpiel(puffer_);
    ligaLabel_->setText(anzeige.LigaText);
    spieltagLabel_->setText(anzeige.SpieltagText);
    if (!anzeige.SpielGefunden) {
        meldung::fehler(SpielNichtGefundenText(puffer_.Spieltag));
        puffer_.Abschluss = AbschlussAbgebrochen;
        // This still runs inside the show event. Under `exec()` the dialog's own event loop has
        // not started yet, so an immediate `done()` could not end it; the timer postpones the call
        // until the loop runs.
        QTimer::singleShot(0, this, [this] { done(QDialog::Rejected); });
        return;
    }
    datum_->setText(anzeige.DatumKnopf);
    paarungLabel_->setText(anzeige.PaarungText);
    spielortLabel_->setText(anzeige.Spielort);
    uhrzeit_->setText(anzeige.AnstossKnopf);
    uhrzeit_->setEnabled(Befehlsregister().hatSpielplanZusatzInfo());
    edit1_->setText(anzeige.Zuschauer);
    loeschen_->setEnabled(anzeige.LoeschenAktiv);
    // A new coach can be entered only in league mode and if the command is registered, in addition
    // to what the loaded match allows.
    trainerNeu_->setEnabled(anzeige.NeuerTrainerAktiv && puffer_.Spielmodus == SpielmodusLiga &&
                            Befehlsregister().hatTrainerErweitern());
    ZeigeVereinswappen();
    aufstellung_->ZeigeAufstellungen();
    aufstellung_->ZeigeWechsel();
    // Without details the pairing label keeps the text set above, because `ZeigeTore` would
    // replace it.
    if (puffer_.DetailsVorhanden) {
        ZeigeTore();
        ZeigeVerwarnungen();
    }
    ZeigeTrainer();
    if (anzeige.Ueberzaehlig) meldung::information(UeberzaehligText());
    // The editor starts without an input mode, so the user must choose one before a click on a
    // position has an effect.
    loeseEingabeKnoepfe();
    fokusZuschauer();
}

void TSpielpaarungDetail::LeereAnzeige() {
    for (auto& [tag, knopf] : knoepfe_) {
        knopf->SetzeBeschriftung(QString());
        knopf->setChecked(false);
        // Hides the bench places but not the pitch. The range alone would not do, since pitch tags
        // may lie in it too: 153 is no pitch tag and is hidden, while coach 201 is outside the
        // range.
        if (tag > 50 && tag < 200 && !IstFeldTag(tag)) knopf->hide();
    }
    for (int s = 0; s < 2; ++s) {
        zaehler_[s]->setText(QStringLiteral("Ausgewählte Spieler : 0"));
        wappenKlein_[s]->clear();
    }
    spielortLabel_->clear();
    edit1_->clear();
    datum_->setText(DatumLeer);
    uhrzeit_->setText(UhrzeitLeer);
    ereignisse_->Verberge();
}

// Shows the large crests and puts the small ones into the shared picture map under their file
// names, where each is loaded once. Large crests are scaled to the label's minimum size, which
// does not change with the layout; a missing picture clears the label so that no earlier crest
// remains.
void TSpielpaarungDetail::ZeigeVereinswappen() {
    for (int seite = 1; seite <= 2; ++seite) {
        const TVereinswappen& w = puffer_.Vereinswappen[seite];
        const QPixmap gross = LadeTransparentesBitmap(w.GrossDatei);
        if (!gross.isNull()) {
            wappenGross_[seite - 1]->setPixmap(
                gross.scaled(wappenGross_[seite - 1]->minimumSize(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
        } else {
            wappenGross_[seite - 1]->clear();
        }
        if (!w.KleinDatei.isEmpty() && !bilder_.count(w.KleinDatei)) bilder_[w.KleinDatei] = LadeTransparentesBitmap(w.KleinDatei);
    }
}

void TSpielpaarungDetail::ZeigeTore() {
    const TToreAnzeige anzeige = ::ZeigeTore(puffer_);
    paarungLabel_->setText(anzeige.PaarungText);
    // The focus goes to the goals grid only if the grid reports success and the dialog is visible.
    // Callers that end with `fokusZuschauer` take it back to the spectators field.
    if (ereignisse_->ZeigeTore(anzeige.Zeilen) && isVisible()) ereignisse_->Tore()->setFocus();
}

void TSpielpaarungDetail::ZeigeVerwarnungen() { ereignisse_->ZeigeVerwarnungen(); }

void TSpielpaarungDetail::ZeigeTrainer() {
    const Arr1<QString, 2> namen = ::ZeigeTrainer(puffer_);
    // The names are indexed from 1 by side, so `namen[1]` belongs to tag 201 and `namen[2]` to tag
    // 202.
    SetzeBeschriftung(knoepfe_, 201, namen[1]);
    SetzeBeschriftung(knoepfe_, 202, namen[2]);
}

void TSpielpaarungDetail::fokusZuschauer() {
    edit1_->setFocus();
    edit1_->setCursorPosition(edit1_->text().size());
}

// Releases the buttons and clears the mode in the buffer together; otherwise a click could act in
// a mode that no button shows.
void TSpielpaarungDetail::loeseEingabeKnoepfe() {
    for (QToolButton* k : modusKnoepfe_) k->setChecked(false);
    bemerkung_->setChecked(false);
    puffer_.Eingabeart.clear();
}

// The reference date for choosing coaches. The caption decides whether there is one: while the
// button reads "Datum" the result is empty, whatever the buffer holds.
QString TSpielpaarungDetail::bezugsdatum() const {
    return datum_->text() == DatumLeer ? QString() : puffer_.Spieldatum;
}

void TSpielpaarungDetail::SpeedButtonClick(QToolButton* knopf) {
    // Exclusion is done by hand. A click on the active mode button has just toggled it off, and
    // this loop checks it again, so a mode cannot be switched off by clicking it twice.
    for (QToolButton* k : modusKnoepfe_) k->setChecked(k == knopf);
    bemerkung_->setChecked(false);
    puffer_.Eingabeart = knopf->text();
}

// Passes a click on a pitch or bench button to the action of the current mode. The button has
// checked itself by then; apart from a pitch position in line-up mode it is only a trigger, so it
// is unchecked again.
void TSpielpaarungDetail::RadioButtonClick(int tag) {
    Positionsknopf* knopf = knoepfe_[tag];
    if (puffer_.Eingabeart.isEmpty()) {
        knopf->setChecked(false);
        meldung::information(KeinEingabemodusText());
        fokusZuschauer();
        return;
    }
    const int seite = SeiteDesTags(tag);
    BereiteSeiteVor(puffer_, seite);
    const QString modus = puffer_.Eingabeart;
    if (modus == ModusAufstellung) {
        if (IstFeldTag(tag)) {
            aufstellung_->OeffneSpielerauswahl(tag);
        } else {
            knopf->setChecked(false);
        }
        // Line-up mode leaves here, before the squad is handed over and the focus moved; the other
        // modes run on to the end.
        return;
    }
    knopf->setChecked(false);
    if (modus == ModusUebernahme) {
        aufstellung_->AufstellungUebernehmen(seite);
    } else if (modus == ModusWechsel) {
        aufstellung_->BearbeiteWechsel(tag);
    } else if (modus == ModusTore || modus == ModusVerwarnungen) {
        NeuesEreignis(tag);
    }
    // The squad and `GeladenerVerein` must refer to the same side, so change both together.
    KaderlisteInSaisonSpieler(puffer_, seite);
    puffer_.GeladenerVerein = puffer_.Vereinsnummern[seite];
    fokusZuschauer();
}

void TSpielpaarungDetail::NeuesEreignis(int tag) {
    const bool tor = puffer_.Eingabeart == ModusTore;
    // False means that no event was added, and the grids need no refresh.
    if (!ereignisse_->NeuesEreignis(tag, tor)) return;
    if (tor) {
        ZeigeTore();
    } else {
        ZeigeVerwarnungen();
    }
}

void TSpielpaarungDetail::MyStringGridDblClick(TMyStringGrid* grid) {
    const bool tor = grid == ereignisse_->Tore();
    QToolButton* modus = modusKnoepfe_[tor ? 3 : 4];
    // Editing a row also switches to the matching mode, which stays on afterwards: after a
    // double-click on a goal, the next click on a player starts another goal.
    SpeedButtonClick(modus);
    // The edit call gets the grid row plus one, so row 0 is passed as 1.
    if (!ereignisse_->BearbeiteZeile(tor, grid->Row() + 1)) return;
    if (tor) {
        ZeigeTore();
    } else {
        ZeigeVerwarnungen();
    }
    fokusZuschauer();
}

void TSpielpaarungDetail::RadioButtonDatumClick() {
    datum_->setChecked(false);
    TMyDate d(this);
    d.setWindowTitle(QStringLiteral("Datum für Spielpaarung eingeben"));
    // The empty caption is no date and must not be given to the date dialog as a preset.
    if (datum_->text() != DatumLeer) d.SetzeDatum(datum_->text());
    d.SetzeUeberschrift(spieltagLabel_->text(),
                        puffer_.Vereinsnamen[1] + QStringLiteral(" - ") + puffer_.Vereinsnamen[2]);
    if (d.exec() == QDialog::Accepted) {
        // A confirmed date, the unchanged preset included, is taken; only a cleared date leaves
        // the button reading "Datum".
        const QString gewaehlt = d.DatumUebernommen ? d.HoleDatum() : QString();
        if (!gewaehlt.isEmpty()) {
            puffer_.DatumText = gewaehlt;
            puffer_.Spieldatum = vergleichsDatumAus(gewaehlt);
            datum_->setText(gewaehlt);
        } else {
            datum_->setText(DatumLeer);
        }
        // Done after the date is in the buffer, because the relegation candidates are loaded from
        // the buffer alone. Candidates that are already there are kept.
        if (puffer_.Spielmodus == SpielmodusRelegation && puffer_.TrainerAnzahl() == 0) {
            LadeTrainerKandidatenRelegation(puffer_);
            WaehleTrainerVor(puffer_);
            ZeigeTrainer();
        }
    }
    fokusZuschauer();
}

void TSpielpaarungDetail::RadioButtonUhrzeitClick() {
    uhrzeit_->setChecked(false);
    SpielplanZusatzAufruf aufruf;
    aufruf.Modus = ZusatzModusEinzelspiel;
    // The called dialog gets the date without points, "24.12.2023" as "24122023", or the word
    // "Datum" itself if none is set.
    aufruf.Datum = datum_->text() == DatumLeer
                       ? DatumLeer
                       : DatumUmwandeln(QStringLiteral("TTMMJJJJ"), QStringLiteral("TT.MM.JJJJ"), datum_->text());
    // A relegation match has no matchday and is passed as 0.
    aufruf.Spieltag = static_cast<std::uint8_t>(puffer_.Spielmodus == SpielmodusRelegation ? 0 : puffer_.Spieltag);
    aufruf.SpielNummer = puffer_.SpielNummer;
    aufruf.HeimName = puffer_.Vereinsnamen[1];
    aufruf.GastName = puffer_.Vereinsnamen[2];
    if (puffer_.Spielmodus == SpielmodusRelegation) {
        // The clubs of a relegation match may be of another league, whose numbers and names
        // mean other clubs in this league's club file.
        for (int seite = 1; seite <= 2; ++seite) {
            aufruf.Vereine[static_cast<std::size_t>(seite - 1)] = puffer_.Vereinsnummern[seite];
            aufruf.VereinsLigen[static_cast<std::size_t>(seite - 1)] = cp1252::zuQString(puffer_.LigaExtensionen[seite]);
        }
    }
    const std::optional<SpielplanZusatzAntwort> antwort = Befehlsregister().oeffneSpielplanZusatzInfo(this, aufruf);
    if (antwort && antwort->Gespeichert) {
        // The answer carries the date without points. It is first given points for the button and
        // from there turned into the buffer's form: "24122023", "24.12.2023", "20231224". A blank
        // date empties both.
        const QString datum = antwort->Datum.trimmed().isEmpty() ? QString() : anzeigeDatumAus(antwort->Datum);
        datum_->setText(datum.isEmpty() ? DatumLeer : datum);
        puffer_.Spieldatum = datum.isEmpty() ? QString() : vergleichsDatumAus(datum);
        // Venue and kick-off are read back from `SpielplanZusatz`, not from the answer, which
        // supplies just the date here.
        spielortLabel_->setText(SpielplanZusatz.SpielortText(puffer_.SpielNummer));
        const QString anstoss = SpielplanZusatz.AnstossText(puffer_.SpielNummer);
        uhrzeit_->setText(anstoss.isEmpty() ? UhrzeitLeer : anstoss);
    }
    fokusZuschauer();
}

void TSpielpaarungDetail::BemerkungButtonClick() {
    for (QToolButton* k : modusKnoepfe_) k->setChecked(false);
    bemerkung_->setChecked(true);
    TSpielpaarungBemerkung d(puffer_, this);
    d.setWindowTitle(puffer_.Vereinsnamen[1] + QStringLiteral(" - ") + puffer_.Vereinsnamen[2]);
    d.SpielDatum = puffer_.Spieldatum;
    if (d.exec() == QDialog::Accepted) {
        // OK marks the statistics as changed in any case, the details only if the dialog reports a
        // change.
        if (d.Geaendert) puffer_.DetailsGeaendert = true;
        puffer_.StatistikGeaendert = true;
    }
    // The remarks button is released after the dialog, and with it the input mode chosen before;
    // the user has to choose a mode again.
    loeseEingabeKnoepfe();
    fokusZuschauer();
}

void TSpielpaarungDetail::RadioButtonTrainerClick(int tag) {
    Positionsknopf* knopf = knoepfe_[tag];
    knopf->setChecked(false);
    // Without candidates there is nothing to choose from, so the dialog is not opened.
    if (puffer_.TrainerAnzahl() == 0) {
        meldung::information(KeinTrainerText());
        return;
    }
    const int seite = tag == 201 ? 1 : 2;
    TSpielpaarungTrainer d(puffer_, this);
    d.setWindowTitle(QStringLiteral("Trainer ") + puffer_.Vereinsnamen[seite]);
    d.VereinsNummer = puffer_.Vereinsnummern[seite];
    d.LigaExt = puffer_.LigaExtensionen[seite];
    if (d.exec() == QDialog::Accepted) {
        ZeigeTrainer();
        puffer_.DetailsGeaendert = true;
        puffer_.StatistikGeaendert = true;
    }
    knopf->setChecked(false);
}

void TSpielpaarungDetail::TrainerNeuButtonClick() {
    if (puffer_.Spielmodus != SpielmodusLiga) return;
    // The order matters: the old candidates are dropped, the dialog may add a coach, and the list
    // is then read anew so that the addition is included. Only after that can a coach be
    // preselected.
    puffer_.LeereTrainerKandidaten();
    Befehlsregister().oeffneTrainerErweitern(this);
    LadeTrainerKandidaten(puffer_, puffer_.Vereinsnummern[1], puffer_.Vereinsnummern[2], bezugsdatum());
    WaehleTrainerVor(puffer_);
    ZeigeTrainer();
}

void TSpielpaarungDetail::HilfeButtonClick() { hilfe::zeige(HilfeKontext); }

bool TSpielpaarungDetail::Edit1KeyPress(QChar taste) const { return ZuschauerTasteErlaubt(edit1_->text(), taste); }

void TSpielpaarungDetail::AbbrechenButtonClick() {
    puffer_.Abschluss = AbschlussAbgebrochen;
    // Names the base class on purpose: the overridden `reject()` calls this method, and calling it
    // from here would recurse without end.
    QDialog::reject();
}

// Escape reaches the dialog through `reject()`, so it records the same outcome as the cancel
// button.
void TSpielpaarungDetail::reject() { AbbrechenButtonClick(); }

void TSpielpaarungDetail::closeEvent(QCloseEvent* ereignis) {
    // 0 means that no outcome has been recorded yet; one set earlier, such as after saving, is
    // kept.
    if (puffer_.Abschluss == 0) puffer_.Abschluss = AbschlussAbgebrochen;
    aufstellung_->VerbergeAuswahl();
    QDialog::closeEvent(ereignis);
}

// Watches the spectators field for unwanted characters and the pitch buttons for the start of a
// drag. Returning true swallows the event; false lets the widget handle it as usual.
bool TSpielpaarungDetail::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (objekt == edit1_ && ereignis->type() == QEvent::KeyPress) {
        const auto* taste = static_cast<QKeyEvent*>(ereignis);
        const QString text = taste->text();
        if (taste->key() == Qt::Key_Backspace) return false;
        // Only printable characters are checked, so control keys such as Tab and Enter pass
        // through.
        if (!text.isEmpty() && text.at(0).isPrint() && !Edit1KeyPress(text.at(0))) return true;
        return false;
    }
    auto* knopf = qobject_cast<QRadioButton*>(objekt);
    if (knopf == nullptr || knopf->parent() != spielfeld_) return QDialog::eventFilter(objekt, ereignis);
    // "RadioButton" has eleven characters, so "RadioButton12" gives tag 12.
    const int tag = knopf->objectName().mid(QStringLiteral("RadioButton").size()).toInt();
    switch (ereignis->type()) {
        case QEvent::MouseButtonPress: {
            const auto* maus = static_cast<QMouseEvent*>(ereignis);
            if (maus->button() == Qt::LeftButton) {
                // Records where the press began and whether line-up mode is on, for `Ziehe` to use
                // on later moves. The event is not swallowed, so an ordinary click still works.
                aufstellung_->Druecke(tag, maus->position().toPoint(), puffer_.Eingabeart == ModusAufstellung);
            }
            return false;
        }
        case QEvent::MouseMove:
            return aufstellung_->Ziehe(knopf, tag, *static_cast<QMouseEvent*>(ereignis));
        default:
            return QDialog::eventFilter(objekt, ereignis);
    }
}

void TSpielpaarungDetail::SpeichernButtonClick() {
    const bool relegation = puffer_.Spielmodus == SpielmodusRelegation;
    // The date is taken from the caption, because the import and the kick-off dialog change the
    // caption without setting `DatumText`.
    puffer_.DatumText = datum_->text() == DatumLeer ? QString() : datum_->text();
    // "12.345" becomes "12345" and an empty field "0". The result is written back to the field, so
    // after a refusal the user sees the text that was tested.
    QString zuschauer = EntferneTausenderpunkte(edit1_->text().trimmed());
    if (zuschauer.isEmpty()) zuschauer = QStringLiteral("0");
    edit1_->setText(zuschauer);
    // Must precede `toInt()`, which returns 0 for text that is no number; a typing error would
    // then be stored as no spectators.
    if (!IstZahl(zuschauer)) {
        meldung::fehler(QStringLiteral("Die Eingabe der Zuschauer muß numerisch sein."));
        fokusZuschauer();
        return;
    }
    const std::int32_t anzahl = zuschauer.toInt();
    // The main record of a relegation match keeps five characters.
    if (relegation && anzahl > 99999) {
        meldung::fehler(QStringLiteral("Die Zuschauerzahl eines Relegationsspiels kann höchstens 99.999 betragen."));
        fokusZuschauer();
        return;
    }
    // If storing fails, the dialog stays open with the entries intact. The import is completed
    // only after success, so a failed save does not finish it.
    if (!SpeichereDetails(puffer_, anzahl)) return;
    SchliesseImportAb(puffer_);
    puffer_.Abschluss = AbschlussGespeichert;
    aufstellung_->VerbergeAuswahl();
    accept();
}

void TSpielpaarungDetail::LoeschenButtonClick() {
    if (!meldung::frageJaNein(QStringLiteral("Wollen Sie wirklich alle Daten für diese Spielpaarung löschen ?"))) return;
    // The date is saved before `LeereAnzeige` resets the caption, and put back afterwards so that
    // the match keeps its date on screen.
    puffer_.DatumText = datum_->text() == DatumLeer ? QString() : datum_->text();
    const bool relegation = puffer_.Spielmodus == SpielmodusRelegation;
    if (!LoescheDetails(puffer_)) return;
    // The dialog stays open after deleting: display and buffer are emptied, then names, crests and
    // coaches are shown again, so that the match can be entered anew.
    LeereAnzeige();
    puffer_.LeereDetailpuffer();
    for (int seite = 1; seite <= 2; ++seite) puffer_.ToreText[seite] = QStringLiteral("0");
    paarungLabel_->setText(puffer_.Vereinsnamen[1] + QStringLiteral(" - ") + puffer_.Vereinsnamen[2]);
    if (!puffer_.DatumText.isEmpty()) datum_->setText(puffer_.DatumText);
    puffer_.RelegationsSaetze[1].ErsterDetailsatz = 0;
    if (relegation) {
        LadeTrainerKandidatenRelegation(puffer_);
    } else {
        puffer_.LeereTrainerKandidaten();
        // `bezugsdatum()` looks at the caption, so the date must be back on the button before this
        // call.
        LadeTrainerKandidaten(puffer_, puffer_.Vereinsnummern[1], puffer_.Vereinsnummern[2], bezugsdatum());
    }
    WaehleTrainerVor(puffer_);
    ZeigeTrainer();
    ZeigeVereinswappen();
    // Reset at the end, so that the steps above do not leave the emptied match marked as changed.
    puffer_.DetailsGeaendert = puffer_.StatistikGeaendert = puffer_.IndexGeaendert = false;
    puffer_.DetailsVorhanden = false;
    puffer_.Detailanzahlen[9] = 0;
    loeschen_->setEnabled(false);
    fokusZuschauer();
}

// Null as long as no import has left messages to show, since the pointer is set only when the info
// window is kept.
TGrabberDatenInfo* TSpielpaarungDetail::ImportInfo() const { return grabberInfo_.data(); }
