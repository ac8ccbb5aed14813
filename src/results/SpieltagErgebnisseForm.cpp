/*
 * Shows one matchday as rows of clubs, date, kick-off and goals, and passes what is typed to the
 * functions of SpieltagErgebnisse.h. The mode has to be set before the first showing; FormShow
 * then settles the matchday and ZeigeSpieltag fills the window, as it does again for a further
 * matchday. The widget rows and zeilenDaten_ run in parallel, and both follow the slots of the
 * sorted matchday. Whether a control is hidden also counts as data: a hidden goal field is read as
 * empty and takes no focus. Typed goals live only in the controls until one of the two save
 * buttons stores them.
 */
#include "results/SpieltagErgebnisseForm.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/DatumRoutinen.h"
#include "core/IoFehler.h"
#include "core/Programmpfade.h"
#include "core/SpielDetailsPflege.h"
#include "core/TLigaControl.h"
#include "core/TSaisonDaten.h"
#include "core/TSpielplanZusatzClass.h"
#include "core/TSportgerichtClass.h"
#include "platform/Hilfe.h"
#include "platform/Meldungen.h"
#include "platform/MyDateForm.h"
#include "platform/Schriftmass.h"
#include "shell/Ansichtskopf.h"
#include "shell/ErgebnisFelder.h"
#include "shell/BefehlsRegister.h"
#include "shell/SelectSpieltagForm.h"

namespace {

struct ModusText {
    const char* titel;
    int hilfe;
};

ModusText TextDesModus(ErgebnisModus modus) {
    switch (modus) {
        case ErgebnisModus::Aendern: return {"Ergebnisse ändern", 5000};
        case ErgebnisModus::Vorgezogen: return {"Ergebnisse für vorgezogene Spiele eingeben", 5070};
        default: return {"Ergebnisse eingeben", 5030};
    }
}

QString AnzeigeDatum(const QString& datum) {
    return DatumUmwandeln(QStringLiteral("TT.MM.JJJJ"), QStringLiteral("TTMMJJJJ"), datum);
}

}  // namespace

TSpieltagErgebnisse::TSpieltagErgebnisse(QWidget* eltern) : ErstesZeigen(eltern) {
    setObjectName(QStringLiteral("SpieltagErgebnisse"));
    setWindowTitle(QStringLiteral("Ergebnisse"));
    QFont fett = font();
    fett.setBold(true);
    // The bold font has to be set before the rows are built, because the column widths and button
    // sizes below are measured with it.
    setFont(fett);

    ligaLabel_ = new QLabel(this);
    ligaLabel_->setObjectName(QStringLiteral("LigaLabel"));
    spieltagLabel_ = new QLabel(this);
    spieltagLabel_->setObjectName(QStringLiteral("SpieltagLabel"));
    datumLabel_ = new QLabel(this);
    datumLabel_->setObjectName(QStringLiteral("DatumLabel"));
    datumLabel_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    flagge_ = new QLabel(this);
    flagge_->setObjectName(QStringLiteral("FlaggenPanel"));
    flagge_->setFrameShape(QFrame::Panel);

    auto* gruppe = new QGroupBox(this);
    gruppe->setObjectName(QStringLiteral("ZeilenGruppe"));
    auto* raster = new QGridLayout(gruppe);
    raster->setVerticalSpacing(2);
    raster->setColumnMinimumWidth(0, schriftmass::zeichen(this, 12));
    raster->setColumnMinimumWidth(1, schriftmass::zeichen(this, 11));
    raster->setColumnMinimumWidth(5, schriftmass::zeichen(this, 2));
    for (int i = 0; i < AnzahlZeilen; ++i) {
        const int nr = i + 1;
        Zeile& z = zeilen_[static_cast<std::size_t>(i)];
        z.datum = new QRadioButton(QStringLiteral("Datum"), gruppe);
        z.datum->setObjectName(QStringLiteral("DatumRadio%1").arg(nr));
        // These radio buttons serve as captions that open a dialog. Left auto-exclusive, those in
        // the group box would exclude each other, and Qt would ignore the setChecked(false) that
        // releases a button after its dialog.
        z.datum->setAutoExclusive(false);
        z.uhrzeit = new QRadioButton(QStringLiteral("Uhrzeit"), gruppe);
        z.uhrzeit->setObjectName(QStringLiteral("UhrzeitRadio%1").arg(nr));
        z.uhrzeit->setAutoExclusive(false);
        z.heim = new VereinsPanel(true, gruppe);
        z.heim->setObjectName(QStringLiteral("HeimPanel%1").arg(nr));
        z.gast = new VereinsPanel(false, gruppe);
        z.gast->setObjectName(QStringLiteral("GastPanel%1").arg(nr));
        z.heimTore = new TorFeld(gruppe);
        z.heimTore->setObjectName(QStringLiteral("HeimTore%1").arg(nr));
        z.trenner = new QLabel(QStringLiteral(":"), gruppe);
        z.trenner->setObjectName(QStringLiteral("Trenner%1").arg(nr));
        z.trenner->setAlignment(Qt::AlignCenter);
        z.gastTore = new TorFeld(gruppe);
        z.gastTore->setObjectName(QStringLiteral("GastTore%1").arg(nr));
        z.details = new QToolButton(gruppe);
        z.details->setObjectName(QStringLiteral("DetailButton%1").arg(nr));
        z.details->setToolTip(QStringLiteral("Detaileingabe"));
        z.details->setAccessibleName(QStringLiteral("Detaileingabe Spiel %1").arg(nr));
        z.details->setFixedSize(fontMetrics().height() + 6, fontMetrics().height() + 6);
        z.details->setEnabled(Befehlsregister().hatSpielDetailEditor());

        raster->addWidget(z.datum, i, 0);
        raster->addWidget(z.uhrzeit, i, 1);
        raster->addWidget(z.heim, i, 2);
        raster->addWidget(z.gast, i, 3);
        raster->addWidget(z.heimTore, i, 4);
        // Between the goal fields; an annulled match shows "annulliert" across all three columns.
        raster->addWidget(z.trenner, i, 4, 1, 3, Qt::AlignCenter);
        raster->addWidget(z.gastTore, i, 6);
        raster->addWidget(z.details, i, 7);

        z.uhrzeit->setEnabled(Befehlsregister().hatSpielplanZusatzInfo());
        // Each handler captures its 1-based row number by value. The clicked signal, unlike
        // toggled, is not sent by setChecked, so releasing a button in code does not open its
        // dialog again.
        connect(z.datum, &QRadioButton::clicked, this, [this, nr] { DatumClick(nr); });
        connect(z.uhrzeit, &QRadioButton::clicked, this, [this, nr] { UhrzeitClick(nr); });
        connect(z.details, &QToolButton::clicked, this, [this, nr] { DetailsClick(nr); });
        connect(z.heimTore, &TorFeld::hoch, this, [this, nr] { Springe(nr, true, -1); });
        connect(z.heimTore, &TorFeld::runter, this, [this, nr] { Springe(nr, true, 1); });
        connect(z.gastTore, &TorFeld::hoch, this, [this, nr] { Springe(nr, false, -1); });
        connect(z.gastTore, &TorFeld::runter, this, [this, nr] { Springe(nr, false, 1); });
    }
    urteilSymbol_ = new QLabel(UrteilMarke, this);
    urteilSymbol_->setObjectName(QStringLiteral("UrteilSymbol"));
    urteilText_ = new QLabel(QStringLiteral("Es ist ein Sportgerichtsurteil für diese Spielpaarung vohanden !"), this);
    urteilText_->setObjectName(QStringLiteral("UrteilLabel"));
    urteilSymbol_->hide();
    urteilText_->hide();

    const auto knopf = [this](const QString& text, const char* name) {
        auto* k = new QPushButton(text, this);
        k->setObjectName(QString::fromLatin1(name));
        k->setAutoDefault(false);
        return k;
    };
    speichern_ = knopf(QStringLiteral("&Speichern"), "SpeichernButton");
    speichern_->setDefault(true);
    naechster_ = knopf(QStringLiteral("&N. Spieltag"), "NaechsterSpieltagButton");
    sportgericht_ = knopf(QStringLiteral("S&portgericht"), "SportgerichtButton");
    zusatz_ = knopf(QStringLiteral("Zusatzangab."), "ZusatzButton");
    verwarnungen_ = knopf(QStringLiteral("Verwarnungen"), "VerwarnungenButton");
    hilfe_ = knopf(QStringLiteral("&Hilfe"), "HilfeButton");
    abbrechen_ = knopf(QStringLiteral("&Abbrechen"), "AbbrechenButton");
    // Buttons whose command has nothing registered stay disabled; the state is read once here, so
    // registration has to happen before this window is built.
    sportgericht_->setEnabled(Befehlsregister().hat(Befehl::Sportgericht));
    verwarnungen_->setEnabled(Befehlsregister().hat(Befehl::VerwarnungenVerein));
    zusatz_->setEnabled(Befehlsregister().hatSpielplanZusatzInfo());

    connect(speichern_, &QPushButton::clicked, this, &TSpieltagErgebnisse::SpeichernClick);
    connect(naechster_, &QPushButton::clicked, this, &TSpieltagErgebnisse::NaechsterSpieltagClick);
    connect(sportgericht_, &QPushButton::clicked, this, &TSpieltagErgebnisse::SportgerichtClick);
    connect(zusatz_, &QPushButton::clicked, this, &TSpieltagErgebnisse::ZusatzClick);
    connect(verwarnungen_, &QPushButton::clicked, this, &TSpieltagErgebnisse::VerwarnungenClick);
    connect(abbrechen_, &QPushButton::clicked, this, &QDialog::reject);
    const auto zeigeHilfe = [this] { hilfe::zeige(TextDesModus(modus_).hilfe); };
    connect(hilfe_, &QPushButton::clicked, this, zeigeHilfe);
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    f1->setObjectName(QStringLiteral("HilfeTaste"));
    connect(f1, &QShortcut::activated, this, zeigeHilfe);

    auto* kopfLinks = new QVBoxLayout;
    kopfLinks->addWidget(ligaLabel_);
    kopfLinks->addWidget(spieltagLabel_);
    auto* kopf = new QHBoxLayout;
    kopf->addLayout(kopfLinks, 1);
    kopf->addWidget(datumLabel_);
    kopf->addWidget(flagge_);

    auto* urteil = new QHBoxLayout;
    urteil->addWidget(urteilSymbol_);
    urteil->addWidget(urteilText_, 1);

    auto* links = new QVBoxLayout;
    links->addLayout(kopf);
    links->addWidget(gruppe);
    links->addLayout(urteil);

    auto* rechts = new QVBoxLayout;
    rechts->addSpacing(fontMetrics().height() * 3);
    for (QPushButton* k : {speichern_, naechster_, sportgericht_, zusatz_, verwarnungen_, hilfe_, abbrechen_})
        rechts->addWidget(k);
    rechts->addStretch(1);

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(links, 1);
    layout->addLayout(rechts);
    // The window follows the size its visible controls need, so it grows and shrinks with the
    // number of rows and cannot be resized by hand.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    Ansichtskopf::ZeigeLigaFlagge(flagge_);
    // Filling waits for the first showing, because the mode decides title and matchday and is not
    // yet set in the constructor.
    beimErstenZeigen(Zeitpunkt::Nachher, [this] { FormShow(); });
}

// Call this before the window is first shown: title and matchday are settled in FormShow, while
// the saves read the mode each time, so a later change would leave the two out of step.
void TSpieltagErgebnisse::SetzeModus(ErgebnisModus modus) { modus_ = modus; }

// Runs a step that may write files and reports an IoFehler to the user; other exceptions pass
// through. False tells the caller to stop before its success message, but changes the step has
// already made in memory are not undone.
template <typename Schritt>
bool TSpieltagErgebnisse::MitDateifehler(Schritt schritt) {
    try {
        schritt();
        return true;
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
        return false;
    }
}

void TSpieltagErgebnisse::FormShow() {
    setWindowTitle(QString::fromUtf8(TextDesModus(modus_).titel));
    if (modus_ == ErgebnisModus::Eingeben) {
        const TErgebnisSpieltag wahl = ErgebnisSpieltagZumEingeben();
        spieltag_ = wahl.spieltag;
        ohneZeilen_ = wahl.ohneZeilen;
    } else {
        // Outside the enter mode the matchday comes from the selection dialog. No dialog or a
        // choice of 0 gives matchday 1 without rows; a number above 46 is kept for the heading,
        // and ohneZeilen_ then keeps the rows from being read.
        spieltag_ = SelectSpieltag ? SelectSpieltag->GewaehlterSpieltag : 0;
        ohneZeilen_ = spieltag_ < 1 || spieltag_ > 46;
        if (ohneZeilen_) spieltag_ = std::max(spieltag_, 1);
    }
    ZeigeSpieltag();
}

// The order matters: the ruling marks are set on the rows just built, and the focus can only go to
// a goal field that has been shown.
void TSpieltagErgebnisse::ZeigeSpieltag() {
    ZeilenAufbauen();
    UrteileAnzeigen();
    FokusAufErsteZeile();
}

QString TSpieltagErgebnisse::SpieltagsDatum() const {
    return Arr1<TSpieltag, 46>::gueltig(spieltag_) ? AnzeigeDatum(Spieltage[spieltag_].Datum.q()) : QString();
}

void TSpieltagErgebnisse::ZeilenAufbauen() {
    ligaLabel_->setText(Ansichtskopf::LigaUndSaison());
    spieltagLabel_->setText(QStringLiteral("%1. Spieltag").arg(spieltag_));
    datumLabel_->setText(SpieltagsDatum());
    // Sorting comes before the rows are read, so that row i stands for slot i; ZusatzClick relies
    // on this. If writing fails, the matchday is already sorted in memory and the rows still fit
    // it.
    if (!ohneZeilen_) MitDateifehler([this] { SortiereUndSpeichereSpieltag(spieltag_); });

    for (Zeile& z : zeilen_) {
        // Everything is hidden and emptied first, because the loop below shows only what a row
        // needs. Otherwise a bye or an annulled match would keep the goal fields of the matchday
        // shown before, and PruefenUndSpeichern would read them as input.
        for (QWidget* w : std::initializer_list<QWidget*>{z.datum, z.uhrzeit, z.heim, z.gast, z.heimTore, z.trenner,
                                                          z.gastTore, z.details})
            w->hide();
        z.heim->leere();
        z.gast->leere();
        z.heimTore->clear();
        z.gastTore->clear();
        z.details->setText(QString());
    }
    zeilenDaten_ = ohneZeilen_ ? std::vector<TErgebnisZeile>{} : ErgebnisZeilen(spieltag_);
    for (std::size_t i = 0; i < zeilenDaten_.size() && i < zeilen_.size(); ++i) {
        const TErgebnisZeile& d = zeilenDaten_[i];
        Zeile& z = zeilen_[i];
        z.heim->setzeName(d.heimName);
        z.heim->setzeWappen(d.heimVerein);
        z.heim->show();
        z.gast->setzeName(d.gastName);
        if (!d.hatGast()) continue;
        z.gast->setzeWappen(d.gastVerein);
        z.gast->show();
        z.datum->setText(d.datum);
        z.datum->show();
        z.uhrzeit->setText(d.anstoss.trimmed().isEmpty() ? QStringLiteral("Uhrzeit") : d.anstoss);
        z.uhrzeit->show();
        z.trenner->setText(d.annulliert() ? QStringLiteral("annulliert") : QStringLiteral(":"));
        z.trenner->setStyleSheet(d.annulliert() ? QStringLiteral("color: red") : QString());
        z.trenner->show();
        // The goal fields of an annulled match stay hidden. It therefore passes the check as an
        // empty row, and SpeichereErgebnisse leaves its slot alone.
        if (d.annulliert()) continue;
        z.heimTore->setText(d.heimTore);
        z.gastTore->setText(d.gastTore);
        z.heimTore->show();
        z.gastTore->show();
        z.details->show();
    }
    naechster_->setEnabled(NaechsterSpieltagMoeglich(modus_, spieltag_, ohneZeilen_));
}

// The rulings are opened for the current season and league first, because the marks are looked up
// in that store. SportgerichtClick calls this again after its window, so new and removed rulings
// both show.
void TSpieltagErgebnisse::UrteileAnzeigen() {
    Sportgericht.Oeffnen(LigaControl.Saison.sv(), LigaControl.LigaExt.sv(), LigaControl.DatenPfad);
    const bool eines = SetzeUrteilsmarken(zeilenDaten_);
    for (std::size_t i = 0; i < zeilenDaten_.size() && i < zeilen_.size(); ++i) {
        QToolButton* details = zeilen_[i].details;
        // A ruling mark wins over the details mark. Without a ruling, a DetailsMarke set by
        // DetailsClick stays, and anything else, such as the mark of a removed ruling, is cleared.
        if (zeilenDaten_[i].urteil) {
            details->setText(UrteilMarke);
        } else if (details->text() != DetailsMarke) {
            details->setText(QString());
        }
    }
    urteilSymbol_->setVisible(eines);
    urteilText_->setVisible(eines);
}

void TSpieltagErgebnisse::FokusAufErsteZeile() {
    TorFeld* feld = zeilen_[0].heimTore;
    // isHidden asks for this field's own state, so it also works while the window itself is not on
    // screen. The field is hidden when there are no rows or when row 1 is a bye or annulled.
    if (feld->isHidden()) return;
    feld->setFocus();
    feld->end(false);
}

// Gathers the control texts, checks them and stores them in memory; the callers write the files.
// False means nothing was stored, either because a row is faulty or because the user declined to
// store an empty matchday.
bool TSpieltagErgebnisse::PruefenUndSpeichern() {
    std::vector<TErgebnisEingabe> eingaben;
    for (std::size_t i = 0; i < zeilenDaten_.size() && i < zeilen_.size(); ++i) {
        const Zeile& z = zeilen_[i];
        eingaben.push_back({z.datum->isHidden() ? QString() : z.datum->text(),
                            z.heimTore->isHidden() ? QString() : z.heimTore->text(),
                            z.gastTore->isHidden() ? QString() : z.gastTore->text()});
    }
    const int anzahl = ErgebnisSpielAnzahl();
    const TErgebnisPruefung pruefung = PruefeErgebnisse(eingaben, anzahl);
    if (pruefung.art == TErgebnisPruefung::Art::Fehlerhaft) {
        meldung::fehler(QStringLiteral("Fehlerhafte Ergebniseingabe"));
        const Zeile& z = zeilen_[static_cast<std::size_t>(pruefung.zeile - 1)];
        (pruefung.heimLeer ? z.heimTore : z.gastTore)->setFocus();
        return false;
    }
    if (pruefung.art == TErgebnisPruefung::Art::KeineErgebnisse &&
        !meldung::frageJaNein(KeineErgebnisseFrage(spieltag_), meldung::Art::Information))
        return false;
    SpeichereErgebnisse(spieltag_, zeilenDaten_, eingaben, anzahl);
    return true;
}

// A failed write keeps the window open so that the user can try again; the success message and
// accept come only after both files are written.
void TSpieltagErgebnisse::SpeichernClick() {
    if (!PruefenUndSpeichern()) return;
    if (!MitDateifehler([this] { SpeichereErgebnisseEndgueltig(modus_, spieltag_); })) return;
    meldung::information(ErgebnisseGespeichertText(spieltag_));
    accept();
}

void TSpieltagErgebnisse::NaechsterSpieltagClick() {
    if (modus_ == ErgebnisModus::Vorgezogen || !PruefenUndSpeichern()) return;
    if (!MitDateifehler([this] { SpeichereErgebnisseWeiter(modus_, spieltag_); })) return;
    meldung::information(ErgebnisseGespeichertText(spieltag_));
    if (modus_ == ErgebnisModus::Eingeben) {
        // The matchday is saved by now; this test keeps the step to the next one within the
        // fixtures and the season.
        if (!NaechsterSpieltagMoeglich(modus_, spieltag_, ohneZeilen_)) {
            meldung::information(QStringLiteral("Für den vorhandenen Spielplan wurden\ralle Ergebnisse eingegeben."));
            return;
        }
        ++spieltag_;
        ZeigeSpieltag();
        return;
    }
    if (!SelectSpieltag || SelectSpieltag->exec() != QDialog::Accepted || SelectSpieltag->GewaehlterSpieltag == 0)
        return;
    spieltag_ = SelectSpieltag->GewaehlterSpieltag;
    ZeigeSpieltag();
}

// Changes only the caption of the row; PruefenUndSpeichern reads the date from there. An empty
// date from the picker falls back to the matchday's date, and cancelling keeps the old caption.
void TSpieltagErgebnisse::DatumClick(int zeile) {
    Zeile& z = zeilen_[static_cast<std::size_t>(zeile - 1)];
    TMyDate picker(this);
    picker.setWindowTitle(QStringLiteral("Datum für Spielpaarung eingeben"));
    picker.SetzeUeberschrift(z.heim->name() + QStringLiteral(" - ") + z.gast->name(), QString());
    picker.SetzeDatum(z.datum->text());
    if (picker.exec() == QDialog::Accepted) {
        const QString datum = picker.HoleDatum();
        z.datum->setText(datum.isEmpty() ? SpieltagsDatum() : datum);
    }
    z.datum->setChecked(false);
    zeilen_[0].heimTore->setFocus();
}

void TSpieltagErgebnisse::UhrzeitClick(int zeile) {
    Zeile& z = zeilen_[static_cast<std::size_t>(zeile - 1)];
    const TErgebnisZeile& d = zeilenDaten_.at(static_cast<std::size_t>(zeile - 1));
    SpielplanZusatzAufruf aufruf;
    aufruf.Modus = ZusatzModusEinzelspiel;
    aufruf.Datum = DatumUmwandeln(QStringLiteral("TTMMJJJJ"), QStringLiteral("TT.MM.JJJJ"), z.datum->text().trimmed());
    aufruf.Spieltag = static_cast<std::uint8_t>(spieltag_);
    aufruf.SpielNummer = d.spielNummer;
    aufruf.HeimName = z.heim->name();
    aufruf.GastName = z.gast->name();
    const std::optional<SpielplanZusatzAntwort> antwort = Befehlsregister().oeffneSpielplanZusatzInfo(this, aufruf);
    // Only a saved answer changes the captions. The first five characters of the kick-off, such as
    // 15:30, are shown with " Uhr"; a blank time falls back to the placeholder and a blank date to
    // the matchday's date.
    if (antwort && antwort->Gespeichert) {
        const QString anstoss = SpielplanZusatz.AnstossText(d.spielNummer).left(5);
        z.uhrzeit->setText(anstoss.trimmed().isEmpty() ? QStringLiteral("Uhrzeit") : anstoss + QStringLiteral(" Uhr"));
        z.datum->setText(antwort->Datum.trimmed().isEmpty() ? SpieltagsDatum() : AnzeigeDatum(antwort->Datum));
    }
    z.uhrzeit->setChecked(false);
    zeilen_[0].heimTore->setFocus();
}

// This dialog covers the whole matchday, so its answer is not looked at and the captions of the
// rows with an away club are taken afresh from the season data. The typed goals stay untouched.
void TSpieltagErgebnisse::ZusatzClick() {
    SpielplanZusatzAufruf aufruf;
    aufruf.Modus = ZusatzModusSpieltag;
    aufruf.Spieltag = static_cast<std::uint8_t>(spieltag_);
    Befehlsregister().oeffneSpielplanZusatzInfo(this, aufruf);
    for (std::size_t i = 0; i < zeilenDaten_.size() && i < zeilen_.size(); ++i) {
        if (!zeilenDaten_[i].hatGast()) continue;
        const TSpielpaarung& s = Spieltage[spieltag_].Paarungen[static_cast<long long>(i) + 1];
        zeilen_[i].datum->setText(s.Datum.empty() ? QString() : AnzeigeDatum(s.Datum.q()));
        const QString anstoss = SpielplanZusatz.AnstossText(zeilenDaten_[i].spielNummer);
        zeilen_[i].uhrzeit->setText(anstoss.isEmpty() ? QStringLiteral("Uhrzeit") : anstoss);
    }
}

// Hands the editor the texts now in the row, including goals not stored yet. Goals coming back
// only fill the fields, so they reach the matchday with the next save.
void TSpieltagErgebnisse::DetailsClick(int zeile) {
    Zeile& z = zeilen_[static_cast<std::size_t>(zeile - 1)];
    const TErgebnisZeile& d = zeilenDaten_.at(static_cast<std::size_t>(zeile - 1));
    SpielDetailAufruf aufruf;
    aufruf.Spielmodus = SpielmodusLiga;
    aufruf.Datum = z.datum->text();
    aufruf.Spieltag = static_cast<std::uint16_t>(spieltag_);
    aufruf.HeimTore = z.heimTore->text();
    aufruf.GastTore = z.gastTore->text();
    aufruf.SpielNummer = d.spielNummer;
    const std::optional<SpielDetailAntwort> antwort = Befehlsregister().oeffneSpielDetailEditor(this, aufruf);
    if (!antwort || antwort->Abschluss != AbschlussGespeichert) return;
    z.details->setText(DetailsMarke);
    // The details are stored under the editor's date: the fixture list takes it at once, also
    // when this window is cancelled afterwards.
    const auto tag = static_cast<std::uint8_t>(spieltag_);
    MitDateifehler([&] { SpeichereDetailDatumImSpielplan(tag, d.spielNummer, antwort->Datum); });
    // The date is read back rather than taken from the answer, so the caption shows what the
    // fixture list holds even when the write above has failed.
    const QString datum = SpieldatumImSpielplan(tag, d.spielNummer);
    if (datum != z.datum->text()) {
        z.datum->setText(datum.isEmpty() ? SpieltagsDatum() : datum);
        z.datum->setChecked(false);
    }
    const QString anstoss = SpielplanZusatz.AnstossText(d.spielNummer);
    z.uhrzeit->setText(anstoss.isEmpty() ? QStringLiteral("Uhrzeit") : anstoss);
    if (antwort->ToreErfasst) {
        // 255 stands for an empty goal, as in KeineTore; the field then keeps its text.
        if (antwort->HeimTore != QStringLiteral("255")) z.heimTore->setText(antwort->HeimTore);
        if (antwort->GastTore != QStringLiteral("255")) z.gastTore->setText(antwort->GastTore);
    }
}

void TSpieltagErgebnisse::SportgerichtClick() {
    // The marks are refreshed inside the same step, so if an IoFehler comes out of the
    // sports-court window, the old marks remain.
    MitDateifehler([this] {
        Befehlsregister().oeffne(Befehl::Sportgericht, this);
        UrteileAnzeigen();
    });
}

void TSpieltagErgebnisse::VerwarnungenClick() {
    MitDateifehler([this] { Befehlsregister().oeffne(Befehl::VerwarnungenVerein, this); });
}

// Row numbers count from 1: from row 3 a richtung of 1 leads to row 4. Beyond the first or last
// checked row, or when the target field is hidden, the focus stays where it is; hidden rows are
// not skipped.
void TSpieltagErgebnisse::Springe(int zeile, bool heim, int richtung) {
    const int ziel = zeile + richtung;
    if (ziel < 1 || ziel > std::min(ErgebnisSpielAnzahl(), AnzahlZeilen)) return;
    const Zeile& z = zeilen_[static_cast<std::size_t>(ziel - 1)];
    TorFeld* feld = heim ? z.heimTore : z.gastTore;
    if (!feld->isHidden()) feld->setFocus();
}
