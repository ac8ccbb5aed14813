/*
 * Runs the dialog that enters new players and changes a squad player, and leaves the checks and
 * the writing to free functions. The constructor builds the controls; on the first show the club,
 * mode and player number held in members decide what is preselected or filled in. Saving gathers
 * the controls into one TSpielerEingaben, has it checked, and passes it to the save of the current
 * mode. After a new player is saved the dialog stays open for the next one, while a saved change
 * closes it. The handed-over record and the state of the picture reference are kept from opening
 * until that save.
 */
#include "players/SpielerNeuForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <span>

#include "core/IoFehler.h"
#include "core/TKaderEintrag.h"
#include "core/TLaenderClass.h"
#include "core/TLigaControl.h"
#include "core/TSaisonDaten.h"
#include "core/VereinsLookups.h"
#include "platform/EnterWeiter.h"
#include "platform/Knopfleiste.h"
#include "platform/Meldungen.h"
#include "platform/Schriftmass.h"
#include "players/KaderZiehListen.h"
#include "players/PersonenBild.h"
#include "players/PersonenFelder.h"
#include "players/SpielerPersonFelder.h"
#include "players/VerifyEingabeForm.h"
#include "shell/Ansichtskopf.h"

namespace {

constexpr int HilfeKontext = 4080;

// The entry of a list equal to the text; nothing selected when there is none.
void waehle(QComboBox* liste, const QString& text) { liste->setCurrentIndex(liste->findText(text)); }

}  // namespace

// Builds controls only. Mode, club and player are not looked at here, because FormActivate reads
// them at the first show.
TSpielerNeu::TSpielerNeu(QWidget* eltern) : QDialog(eltern) {
    Ansichtskopf* kopf = NeuerEditorKopf(this, QStringLiteral("SpielerNeu"), QStringLiteral("Neue Spieler eingeben"),
                                         {.text = Ansichtskopf::Text::LigaUndSaison,
                                          .textName = QStringLiteral("LabelLiga"),
                                          .flaggenName = QStringLiteral("Image1")});
    kopf->setObjectName(QStringLiteral("FlaggenPanel"));

    verein_ = NeueAuswahlliste(this, "ComboBox1", 32, SaisonVereinsnamen());
    wappen_ = new QLabel(this);
    wappen_->setObjectName(QStringLiteral("Image2"));
    wappen_->setFixedSize(schriftmass::zeilen(wappen_, 3), schriftmass::zeilen(wappen_, 3));
    wappen_->setAlignment(Qt::AlignCenter);
    wappen_->hide();
    status_ = NeueAuswahlliste(this, "ComboBox2", 20, KaderStatusEintraege());
    // A new player starts as "Aktiv", and the list stays locked; only a change of a player with a
    // squad entry unlocks it in FormActivate.
    status_->setCurrentIndex(0);
    status_->setEnabled(false);

    auto* spieler = new QGroupBox(QStringLiteral("Spielerdaten"), this);
    spieler->setObjectName(QStringLiteral("GroupBox1"));
    // One description serves both BaueNamen and BaueBild, so the picture controls can be built
    // after the position, shirt number and in-club-since. Qt's default tab order follows creation,
    // which keeps those fields ahead of the picture.
    const SpielerPersonFelder::Art art{.nachname = {"Edit1", 25, 27},
                                       .vorname = {"Edit2", 25, 27},
                                       .neuerName = {"Edit3", 20, 22},
                                       .kuenstlername = {"Edit4", 20, 22},
                                       .nationalitaet1 = "ComboBox3",
                                       .nationalitaet2 = "ComboBox4",
                                       .nationenBreite = 22,
                                       .nationenLeer = true,
                                       .bild = {"Edit7", 20, 22}};
    auto* nationenFeld = new QWidget(spieler);
    felder_.BaueNamen(spieler, nationenFeld, art);
    auto* nationenZeile = new QHBoxLayout(nationenFeld);
    nationenZeile->setContentsMargins(0, 0, 0, 0);
    nationenZeile->addWidget(felder_.nationalitaet1);
    nationenZeile->addWidget(felder_.nationalitaet2);
    position_ = NeueAuswahlliste(spieler, "ComboBox5", 14, PositionsEintraege());
    rueckennummer_ = NeuesTextfeld(spieler, QStringLiteral("Edit5"), 2, 4);
    imVereinSeit_ = NeuesTextfeld(spieler, QStringLiteral("Edit6"), 7, 9);
    // Proposes the first year of the open season: "1991/92" gives "1991".
    // LeereFuerNaechstenSpieler sets the same value again.
    imVereinSeit_->setText(LigaControl.Saison.q().left(4));
    felder_.BaueBild(spieler, art);
    felder_.bild->setToolTip(QStringLiteral(".JPG / .BMP"));

    auto* felder = new QGridLayout(spieler);
    int reihe = 0;
    // Adds one labelled row and moves on to the next. With a second control the field takes column
    // 1 and the control column 2; without one the field spans both. The buddy makes the letter
    // marked with & in the label lead to the field.
    auto zeile = [&](const QString& text, QWidget* feld, QWidget* rechts = nullptr) {
        auto* l = new QLabel(text, spieler);
        l->setBuddy(feld);
        felder->addWidget(l, reihe, 0);
        if (rechts) {
            felder->addWidget(feld, reihe, 1);
            felder->addWidget(rechts, reihe, 2, Qt::AlignLeft);
        } else {
            felder->addWidget(feld, reihe, 1, 1, 2, Qt::AlignLeft);
        }
        ++reihe;
    };
    zeile(QStringLiteral("&Name"), felder_.nachname);
    zeile(QStringLiteral("&Vorname"), felder_.vorname);
    zeile(QStringLiteral("Neuer Name (z.B Heirat)"), felder_.neuerName, felder_.neuerNameAb);
    zeile(QStringLiteral("&Künstlername (z.B bei Brasilianer)"), felder_.kuenstlername);
    zeile(QStringLiteral("&Geburtsdatum"), felder_.geburtsdatum);
    zeile(QStringLiteral("Na&tionalität (1. / 2.)"), nationenFeld);
    zeile(QStringLiteral("&Position"), position_);
    zeile(QStringLiteral("&Rückennummer"), rueckennummer_);
    zeile(QStringLiteral("&Im Verein seit"), imVereinSeit_);
    zeile(QStringLiteral("&Spielerbild"), felder_.bild, felder_.auswahl);
    // Here the row counter already stands behind the last labelled row, so the tick box gets a row
    // of its own across all three columns.
    felder->addWidget(felder_.bildSeparat, reihe, 0, 1, 3);
    felder->setColumnStretch(2, 1);

    auto* knoepfe = new Knopfleiste(this);
    QPushButton* speichern = knoepfe->ok(QStringLiteral("&Speichern"), QStringLiteral("SpeichernButton"));
    knoepfe->hilfe(HilfeKontext);
    knoepfe->abbruch(QStringLiteral("&Abbrechen"), QStringLiteral("AbbrechenButton"));

    auto* vereinsZeile = new QGridLayout;
    auto* vereinLabel = new QLabel(QStringLiteral("&Mannschaft"), this);
    vereinLabel->setBuddy(verein_);
    auto* statusLabel = new QLabel(QStringLiteral("S&tatus im Kader"), this);
    statusLabel->setBuddy(status_);
    vereinsZeile->addWidget(vereinLabel, 0, 0);
    vereinsZeile->addWidget(verein_, 0, 1);
    vereinsZeile->addWidget(wappen_, 0, 2, 2, 1);
    vereinsZeile->addWidget(statusLabel, 1, 0);
    vereinsZeile->addWidget(status_, 1, 1, Qt::AlignLeft);
    vereinsZeile->setColumnStretch(3, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(kopf);
    layout->addLayout(vereinsZeile);
    layout->addWidget(spieler);
    layout->addWidget(knoepfe);

    // The fields stand in the order of the form, from the club down to the picture name; the date
    // buttons and the picture chooser are not among them.
    new EnterWeiter(this, {verein_, status_, felder_.nachname, felder_.vorname, felder_.neuerName, felder_.kuenstlername,
                           felder_.nationalitaet1, felder_.nationalitaet2, position_, rueckennummer_, imVereinSeit_,
                           felder_.bild});

    // The activated signal comes only from a choice by the user, not from setCurrentIndex. The
    // preselection in FormActivate therefore has to show the crest itself.
    connect(verein_, &QComboBox::activated, this, &TSpielerNeu::ComboBox1Click);
    // The clicked signal comes on every click, even when the radio button is already checked, so a
    // date can be chosen again.
    connect(felder_.neuerNameAb, &QRadioButton::clicked, this,
            [this] { felder_.WaehleDatum(this, felder_.neuerNameAb, felder_.neuerName->text()); });
    connect(felder_.geburtsdatum, &QRadioButton::clicked, this,
            [this] { felder_.WaehleDatum(this, felder_.geburtsdatum, felder_.nachname->text()); });
    connect(felder_.auswahl, &QPushButton::clicked, this, [this] {
        // The hint is put together at the click from the names as they are typed then; it is empty
        // as long as there is no surname.
        felder_.WaehleBild(this, SpielerBildHinweis(felder_.vorname->text().trimmed(), felder_.nachname->text().trimmed()),
                           QStringLiteral("Das ausgewähltes Bitmap hat eine länge von "));
    });
    connect(speichern, &QPushButton::clicked, this, &TSpielerNeu::SpeichernButtonClick);
}

// Qt sends a show event each time the window appears again. The flag limits the filling to the
// first one, as another run would replace what the user has typed. Mode, club and player number
// must be set before that.
void TSpielerNeu::showEvent(QShowEvent* ereignis) {
    QDialog::showEvent(ereignis);
    if (aktiviert_) return;
    aktiviert_ = true;
    FormActivate();
}

// Sets up the dialog for its mode. The club is selected first, because the change mode reads its
// name back from the list for AenderungsEingaben. Club number 0 means that none was given: nothing
// is preselected and the focus goes to the club list instead of the surname.
void TSpielerNeu::FormActivate() {
    if (vereinsNummer_ != 0) {
        // The name is cut to 30 characters before the search, so it is found only if the list
        // holds it in just that form; otherwise no club is selected.
        waehle(verein_, VereinsName(vereinsNummer_).left(30));
        ZeigeWappen();
    }
    if (modus_ == 1) waehle(felder_.nationalitaet1, TLaender().NameVonKuerzel(QStringLiteral("BRD")));
    if (modus_ == 2) {
        setWindowTitle(QStringLiteral("Ändern der Spielerdaten"));
        // Copies the record out of the shared SpielerPuffer, which a later action may fill with
        // another player; the save works with this copy.
        uebergeben_ = SpielerPuffer;
        bildSeparat_ = BildReferenzVorhanden(Personenart::Spieler, ausgewaehlterSpieler_);
        const std::optional<std::size_t> eintrag = KaderEintragVon(vereinsNummer_, ausgewaehlterSpieler_);
        // Without a squad entry a null pointer is passed, and the status list stays locked because
        // there is no status to change.
        FuelleFelder(AenderungsEingaben(uebergeben_, eintrag ? &Kader[*eintrag] : nullptr, GewaehlterText(verein_),
                                        bildSeparat_));
        status_->setEnabled(eintrag.has_value());
    }
    if (vereinsNummer_ != 0) {
        felder_.nachname->setFocus();
    } else {
        verein_->setFocus();
    }
}

// Shows a complete input, except for the club, which FormActivate has selected before. Status and
// position are list indexes, so -1 leaves the list without a selection.
void TSpielerNeu::FuelleFelder(const TSpielerEingaben& e) {
    felder_.Zeige(e);
    status_->setCurrentIndex(e.kaderStatus);
    position_->setCurrentIndex(e.position);
    rueckennummer_->setText(e.rueckennummer);
    imVereinSeit_->setText(e.imVereinSeit);
}

void TSpielerNeu::ComboBox1Click() {
    ZeigeWappen();
    felder_.nachname->setFocus();
}

// Goes by the name selected in the list, not by vereinsNummer_, so the crest also follows a club
// the user picks later.
void TSpielerNeu::ZeigeWappen() { kaderfenster::ZeigeWappen(wappen_, VereinsNummerVonName(GewaehlterText(verein_))); }

// The counterpart of FuelleFelder, with the club added. Shirt number and in-club-since are trimmed
// in the controls themselves, so the user sees the very text that is checked. The list indexes are
// passed on as they are, which ties the order of the list entries to the values of position and
// kaderStatus.
TSpielerEingaben TSpielerNeu::Eingaben() {
    for (QLineEdit* e : {rueckennummer_, imVereinSeit_}) e->setText(e->text().trimmed());
    TSpielerEingaben e;
    felder_.Lies(e);
    e.verein = GewaehlterText(verein_);
    e.position = position_->currentIndex();
    e.rueckennummer = rueckennummer_->text();
    e.imVereinSeit = imVereinSeit_->text();
    e.kaderStatus = status_->currentIndex();
    return e;
}

void TSpielerNeu::SpeichernButtonClick() {
    const TSpielerEingaben eingaben = Eingaben();
    // The controls must stand in the order of SpielerNeuFeld, since a refusal names its control by
    // that value: Edit5 has the value 4 and belongs to the fifth entry, rueckennummer_. A new
    // enumerator needs its control at the same place.
    if (ZeigeAblehnung(PruefeEingabe(eingaben), {verein_, felder_.nachname, felder_.neuerName, felder_.nationalitaet1,
                                                  rueckennummer_, imVereinSeit_, felder_.bild}))
        return;
    if (modus_ == 2) {
        SpeichereGeaenderteDaten(eingaben);
    } else {
        SpeichereNeuenSpieler(eingaben);
    }
}

// Saves a new player and acts on the result. After a write error, a full squad or a cancelled
// duplicate dialog the input stays in the form, so the user can correct it or try again.
void TSpielerNeu::SpeichereNeuenSpieler(const TSpielerEingaben& eingaben) {
    // Called by the save when it needs a decision about a duplicate. Mode, club text and
    // candidates are set before exec, and the decision is read while the dialog object still
    // exists.
    const auto duplikatDialog = [this](const QString& verein) {
        TVerifyEingabe dialog(this);
        dialog.SetzeModus(1);
        dialog.SetzeNamenText(verein);
        dialog.LadeSpielerListe(std::span<const TSpieler>(SaisonSpieler.begin(), SaisonSpieler.end()));
        dialog.exec();
        return dialog.Ergebnis();
    };
    TSpeicherErgebnis ergebnis;
    try {
        // The leading :: is needed: inside the class the method of the same name hides the free
        // function.
        ergebnis = ::SpeichereNeuenSpieler(eingaben, duplikatDialog);
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
        return;
    }
    switch (ergebnis.art) {
        case TSpeicherErgebnis::Art::Gespeichert:
            meldung::information(ergebnis.text);
            LeereFuerNaechstenSpieler();
            break;
        case TSpeicherErgebnis::Art::BereitsImKader:
            meldung::information(ergebnis.text);
            felder_.nachname->setFocus();
            break;
        case TSpeicherErgebnis::Art::KaderVoll:
            meldung::information(ergebnis.text);
            break;
        // Nothing is reported after a cancel, which was the user's own choice. KeinSpieler belongs
        // to the change mode and is listed to keep the switch complete.
        case TSpeicherErgebnis::Art::Abgebrochen:
        case TSpeicherErgebnis::Art::KeinSpieler:
            break;
    }
}

// Passes the state from opening together with the new input. After an IoFehler or a missing player
// the dialog stays open with the input; otherwise it closes as accepted.
void TSpielerNeu::SpeichereGeaenderteDaten(const TSpielerEingaben& eingaben) {
    TAenderungsAufruf aufruf;
    // This is the club the dialog was opened with, while the club now selected in the list travels
    // in eingaben.verein; the two differ when the user has picked another.
    aufruf.verein = vereinsNummer_;
    aufruf.spieler = ausgewaehlterSpieler_;
    aufruf.uebergeben = uebergeben_;
    aufruf.bildSeparat = bildSeparat_;
    TSpeicherErgebnis ergebnis;
    try {
        ergebnis = ::SpeichereGeaenderteDaten(eingaben, aufruf);
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
        return;
    }
    if (ergebnis.art == TSpeicherErgebnis::Art::KeinSpieler) {
        meldung::fehler(ergebnis.text);
        return;
    }
    accept();
}

// Ready for the next player of the same club.
void TSpielerNeu::LeereFuerNaechstenSpieler() {
    // A default TSpielerFelder has empty texts and the caption "Datum" on both date buttons. Club
    // and crest are left alone, so the next player goes to the same club.
    TSpielerFelder leer;
    felder_.Zeige(leer);
    rueckennummer_->clear();
    imVereinSeit_->setText(LigaControl.Saison.q().left(4));
    // Must come after Zeige, which shows the empty nationality of the default input; index 0 then
    // selects the first entry of the list.
    felder_.nationalitaet1->setCurrentIndex(0);
    // -1 means that no position is chosen, which the save keeps apart from index 0, the empty
    // entry.
    position_->setCurrentIndex(-1);
    felder_.nachname->setFocus();
}
