/*
 * Edits one participation of a club in a European competition and writes it to the shared store
 * UEFA_Wettbewerb. The constructor fills the club list from the open season and the competition
 * list from the store; choosing a competition then loads its rounds. GewaehlteLiga changes
 * together with the club list, because saving needs it to turn the chosen name back into a club
 * number. The store has to exist before the dialog is built: without it the competition list stays
 * empty and saving stops at the check for a competition.
 */
#include "seasonextras/InternationaleWettbewerbeAddForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "core/Cp1252.h"
#include "core/IoFehler.h"
#include "core/LigaAuswahl.h"
#include "core/LigaBackup.h"
#include "core/LigaLookups.h"
#include "core/MannschaftDatei.h"
#include "core/NamenVergleich.h"
#include "core/TLigaControl.h"
#include "core/TMannschaft.h"
#include "core/TSaisonDaten.h"
#include "core/VereinsLookups.h"
#include "platform/Knopfleiste.h"
#include "platform/Meldungen.h"
#include "seasonextras/Wettbewerbsliste.h"
#include "seasonextras/Eintragsrahmen.h"
#include "shell/SelectLigaForm.h"
#include "shell/Vereinswahl.h"

TInternationaleWettbewerbeAdd::TInternationaleWettbewerbeAdd(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("InternationaleWettbewerbeAdd"));
    setWindowTitle(QStringLiteral("Internationale Wettbewerbe hinzufügen"));

    auto* gruppe = new QGroupBox(this);
    gruppe->setObjectName(QStringLiteral("GroupBox1"));
    std::tie(comboBox1_, wappen_) = Vereinswahl(gruppe, {.breiteZeichen = 34});
    comboBox2_ = new QComboBox(gruppe);
    comboBox2_->setObjectName(QStringLiteral("ComboBox2"));
    comboBox3_ = new QComboBox(gruppe);
    comboBox3_->setObjectName(QStringLiteral("ComboBox3"));
    // Round and win mark stay locked until a competition is chosen, because the rounds come from
    // that competition.
    comboBox3_->setEnabled(false);
    checkBox1_ = new QCheckBox(QStringLiteral("Wettbewerb gewonnen"), gruppe);
    checkBox1_->setObjectName(QStringLiteral("CheckBox1"));
    checkBox1_->setEnabled(false);

    auto* raster = new QGridLayout(gruppe);
    raster->addWidget(new QLabel(QStringLiteral("Verein"), gruppe), 0, 0);
    raster->addWidget(comboBox1_, 0, 1);
    raster->addWidget(wappen_, 0, 2);
    raster->addWidget(new QLabel(QStringLiteral("Wettbewerb"), gruppe), 1, 0);
    raster->addWidget(comboBox2_, 1, 1);
    raster->addWidget(new QLabel(QStringLiteral("Ausgeschieden im"), gruppe), 2, 0);
    raster->addWidget(comboBox3_, 2, 1);
    raster->addWidget(checkBox1_, 3, 1);

    auto* knoepfe = new Knopfleiste(this);
    auto* speichern = SpeichernKnopf(knoepfe);
    auto* andere = knoepfe->knopf(QStringLiteral("Andere Vereine"), QStringLiteral("AndereVereineButton"));
    HilfeUndAbbrechen(knoepfe, 2170);
    // Push buttons in a QDialog are auto-default, so without this Enter could open the league
    // choice.
    andere->setAutoDefault(false);

    LegeEintragsrahmenAn(this, gruppe, knoepfe);

    // The larger of the two club counts decides, capped at 24: counts of 18 and 20 read places 1
    // to 20, a count of 26 would stop at 24. Places start at 1, and those without a name are left
    // out.
    const int plaetze = std::min<int>(std::max(SaisonDaten.AnzahlVereine, SaisonDaten.ZweiteVereinsanzahl), 24);
    QStringList namen;
    for (int i = 1; i <= plaetze; ++i) {
        const QString name = VereinsName(SaisonDaten.VereinsNummern[i]);
        if (!name.isEmpty()) namen << name;
    }
    SortiereNamen(namen);
    comboBox1_->addItems(namen);
    // Filling an empty combo box selects its first entry. Index -1 takes that back, so currentText
    // is empty and the checks on saving notice a missing choice.
    comboBox1_->setCurrentIndex(-1);
    if (UEFA_Wettbewerb) {
        for (int i = 1; i <= UEFA_Wettbewerb->AnzahlWettbewerbe(); ++i) {
            comboBox2_->addItem(UEFA_Wettbewerb->WettbewerbName(static_cast<std::uint8_t>(i)));
        }
    }
    comboBox2_->setCurrentIndex(-1);
    GewaehlteLiga = LigaControl.LigaName.str();

    // activated fires on a choice by the user and not on setCurrentIndex, whereas toggled also
    // fires on setChecked. SetzeEintrag depends on both.
    connect(comboBox1_, &QComboBox::activated, this, &TInternationaleWettbewerbeAdd::ComboBox1Click);
    connect(comboBox2_, &QComboBox::activated, this, &TInternationaleWettbewerbeAdd::ComboBox2Click);
    connect(checkBox1_, &QCheckBox::toggled, this, &TInternationaleWettbewerbeAdd::CheckBox1Click);
    connect(speichern, &QPushButton::clicked, this, &TInternationaleWettbewerbeAdd::SpeichernButtonClick);
    connect(andere, &QPushButton::clicked, this, &TInternationaleWettbewerbeAdd::AndereVereineButtonClick);
}

void TInternationaleWettbewerbeAdd::ComboBox1Click() {
    if (comboBox1_->currentText().isEmpty()) {
        meldung::information(QStringLiteral("Sie müssen einen Verein auswählen."));
        comboBox1_->setFocus();
        return;
    }
    ZeigeSaisonWappen(wappen_, VereinsNummerVonName(comboBox1_->currentText()));
}

void TInternationaleWettbewerbeAdd::ComboBox2Click() {
    if (comboBox2_->currentText().isEmpty()) {
        meldung::information(QStringLiteral("Sie müssen einen Wettbewerb auswählen."));
        comboBox2_->setFocus();
        return;
    }
    comboBox3_->clear();
    comboBox3_->setEnabled(true);
    checkBox1_->setEnabled(true);
    if (!UEFA_Wettbewerb) return;
    // This call names the competition; the round count and round names read after it take no
    // competition of their own, so it has to come first.
    UEFA_Wettbewerb->NamenFuerSaison(comboBox2_->currentText());
    for (int i = 1; i <= UEFA_Wettbewerb->AnzahlRunden(); ++i) {
        comboBox3_->addItem(UEFA_Wettbewerb->RundenName(static_cast<std::uint8_t>(i)));
    }
    comboBox3_->setCurrentIndex(-1);
}

void TInternationaleWettbewerbeAdd::CheckBox1Click() {
    // A winner's round is the final. If the competition has no round called "Finale", findText
    // gives -1 and the round is left unselected.
    comboBox3_->setCurrentIndex(comboBox3_->findText(QStringLiteral("Finale"), Qt::MatchExactly));
}

// Call it before exec. The order matters: the club list may be replaced first, which clears its
// selection, and the rounds must be loaded before the stored round can be found. The untouched
// copy in Aenderungssatz later tells the store which participation to replace.
void TInternationaleWettbewerbeAdd::SetzeEintrag(const TWettbewerbsAnzeige& teilnahme) {
    setWindowTitle(QStringLiteral("Internationale Wettbewerbe ändern"));
    Aenderungssatz = teilnahme;
    // A club of another league is listed among that league's clubs, so that it stays its club.
    const std::string ext = cp1252::vonQString(teilnahme.VereinsLigaExt.trimmed());
    const std::string liga = ext.empty() ? std::string() : LigaNameVonExt(ext);
    // An empty extension, or that of the open league, keeps the list the constructor has filled.
    if (!liga.empty() && ext != LigaControl.LigaExt.sv()) {
        try {
            ZeigeVereineDerLiga(liga);
        } catch (const IoFehler& fehler) {
            meldung::fehler(fehler.meldung());
        }
    }
    comboBox1_->setCurrentIndex(comboBox1_->findText(TeilnahmeVereinsName(teilnahme), Qt::MatchExactly));
    comboBox2_->setCurrentIndex(comboBox2_->findText(teilnahme.Wettbewerb, Qt::MatchExactly));
    // setCurrentIndex does not emit activated, so the rounds are loaded by hand. The index check
    // avoids the prompt for a competition when the stored one is not in the list.
    if (comboBox2_->currentIndex() >= 0) ComboBox2Click();
    comboBox3_->setCurrentIndex(comboBox3_->findText(teilnahme.Runde, Qt::MatchExactly));
    // Ticking the box runs CheckBox1Click, so a stored win ends with the round "Finale" whatever
    // was selected just before.
    checkBox1_->setChecked(teilnahme.Gewonnen == 1);
}

void TInternationaleWettbewerbeAdd::SpeichernButtonClick() {
    if (comboBox1_->currentText().isEmpty()) {
        meldung::information(QStringLiteral("Sie müssen einen Verein auswählen."));
        comboBox1_->setFocus();
        return;
    }
    if (comboBox2_->currentText().isEmpty()) {
        meldung::information(QStringLiteral("Sie müssen einen Wettbewerb auswählen."));
        comboBox2_->setFocus();
        return;
    }
    if (!UEFA_Wettbewerb) return;
    // The name has to be looked up in the league whose clubs are listed. Number and league
    // extension are saved as a pair, because the list window later finds the crest through both.
    const bool offeneLiga = GewaehlteLiga == LigaControl.LigaName.str();
    TWettbewerbsAnzeige neu;
    neu.Verein = offeneLiga ? VereinsNummerVonName(comboBox1_->currentText())
                            : VereinsNummerInLiga(comboBox1_->currentText(), GewaehlteLiga);
    neu.VereinsLigaExt = cp1252::zuQString(LigaExtVonName(GewaehlteLiga));
    neu.Wettbewerb = comboBox2_->currentText();
    neu.Runde = comboBox3_->currentText();
    neu.Gewonnen = checkBox1_->isChecked() ? 1 : 0;
    try {
        // A club number of 0 in Aenderungssatz means add mode. If Hinzufuegen returns false, or
        // the store throws, the dialog stays open with its input; accept is reached only after
        // success.
        if (Aenderungssatz.Verein != 0) {
            UEFA_Wettbewerb->Ersetzen(Aenderungssatz, neu);
        } else if (!UEFA_Wettbewerb->Hinzufuegen(neu)) {
            return;
        }
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
        return;
    }
    accept();
}

void TInternationaleWettbewerbeAdd::AndereVereineButtonClick() {
    const LigaControlSicherung sicherung;
    TSelectLiga auswahl(this);
    auswahl.Modus = 2;
    auswahl.Eintrag1.Saison = LigaControl.Saison;
    auswahl.Eintrag1.LigaName = LigaControl.LigaName;
    auswahl.Eintrag2.Saison = LigaControl.Saison;
    auswahl.Eintrag2.LigaName = LigaNameVonExt("002");
    // Cancelling or a result of 0 leaves the club list as it is. Result 1 takes the open league,
    // any other the league with extension "002".
    if (auswahl.exec() == TSelectLiga::Abbruch || auswahl.Ergebnis == 0) return;
    try {
        ZeigeVereineDerLiga((auswahl.Ergebnis == 1 ? auswahl.Eintrag1 : auswahl.Eintrag2).LigaName.str());
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
        return;
    }
    meldung::information(QStringLiteral("In der Auswahlbox der Vereine wurden die Vereine \raus der ") +
                         cp1252::zuQString(GewaehlteLiga) + QStringLiteral(" gesetzt."));
}

void TInternationaleWettbewerbeAdd::ZeigeVereineDerLiga(const std::string& liga) {
    // The guard must stand before ClearLigaControl, since the steps below switch LigaControl to
    // another league. SpeichernButtonClick compares GewaehlteLiga with LigaControl, so the open
    // league has to be back there after this method.
    const LigaControlSicherung sicherung;
    GewaehlteLiga = liga;
    ClearLigaControl();
    WaehleLiga(GewaehlteLiga);
    TMannschaftsListe liste;
    ClearMannschaftsListe(liste);
    // Path and extension come from LigaControl, so WaehleLiga must have run before this.
    LadeMannschaftenVon(LigaControl.StammPfad, LigaControl.StammExt.sv(), liste);
    QStringList namen;
    for (const TMannschaft& m : liste) {
        // Unnamed entries and clubs that IstAktuellerVerein rejects are not offered.
        if (!m.Name.empty() && IstAktuellerVerein(liste, m)) namen << m.Name.q();
    }
    SortiereNamen(namen);
    comboBox1_->clear();
    comboBox1_->addItems(namen);
    comboBox1_->setCurrentIndex(-1);
}
