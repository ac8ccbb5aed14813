/*
 * Lets the user change the figures of the open season. `FormActivate` calls `SichereSaisonDaten`
 * and fills the fields from the global `SaisonDaten`; `eingabe` collects them again for both
 * buttons. The button for the teams writes to `SaisonDaten` while the dialog is still open, which
 * is why `done` calls `StelleSaisonDatenWiederHer` unless the dialog was accepted.
 */
#include "shell/SaisonAendernForm.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/Cp1252.h"
#include "core/LigaBackup.h"
#include "core/LigaLookups.h"
#include "core/TLigaControl.h"
#include "core/TSaisonDaten.h"
#include "platform/Knopfleiste.h"
#include "platform/RadioGruppe.h"
#include "shell/Ansichtskopf.h"
#include "shell/SaisonMannschaftAuswahlForm.h"

namespace {

constexpr int HilfeKontext = 2000;

}  // namespace

// The position of a caption in this list is the index used with `zahl(i)`: 0 is the number of
// teams, 3 the qualifiers.
TSaisonAendern::TSaisonAendern(QWidget* eltern)
    : SaisonFormular(
          eltern,
          {1,
           {"Anzahl der Mannschaften : ", "Anzahl Aufsteiger :", "Anzahl Absteiger :", "Anzahl der Qualifikanten : ",
            "Anzahl Auswechslungen pro Spiel : ", "Anzahl der Europa Pokal Plätze :",
            "Anzahl der Champions League Plätze :", "Anzahl Champions League Qualifikations Plätze :"},
           {2, 2, 2, 2, 2, 2, 2, 2},
           "RadioGroup1",
           "RadioGroup2",
           8}) {
    setObjectName(QStringLiteral("SaisonAendern"));
    setWindowTitle(QStringLiteral("Saison Ändern"));

    titel_ = new QLabel(this);
    titel_->setObjectName(QStringLiteral("Label1"));
    auto* oben = new QHBoxLayout;
    oben->addWidget(titel_);

    tabelle_ = new RadioGruppe(QStringLiteral("Tabelle"), this);
    tabelle_->setObjectName(QStringLiteral("RadioGroup3"));
    tabelle_->fuegeHinzu(QStringLiteral("Tordifferenz berechnen"), QStringLiteral("Tordifferenz"));
    tabelle_->fuegeHinzu(QStringLiteral("Torquotient berechnen"), QStringLiteral("Torquotient"));
    tabelle_->SetItemIndex(0);

    auto* knoepfe = new Knopfleiste(this);
    QPushButton* ok = knoepfe->ok(QStringLiteral("&OK"), QStringLiteral("OkayButton"));
    QPushButton* mannschaften = knoepfe->knopf(QStringLiteral("&Mannschaften"), QStringLiteral("MannschaftsButton"));
    knoepfe->hilfe(HilfeKontext);
    knoepfe->abbruch(QStringLiteral("&Abbrechen"), QStringLiteral("AbbruchButton"));
    ordneAn(oben, knoepfe, tabelle_);

    connect(ok, &QPushButton::clicked, this, &TSaisonAendern::OkayButtonClick);
    connect(mannschaften, &QPushButton::clicked, this, &TSaisonAendern::MannschaftsButtonClick);
    beimErstenZeigen(Zeitpunkt::Nachher, [this] { FormActivate(); });
}

void TSaisonAendern::FormActivate() {
    const TSaisonDaten& s = SaisonDaten;
    SichereSaisonDaten();
    titel_->setText(Ansichtskopf::LigaUndSaison());
    fuelleLigalisten();
    zahl(3)->setEnabled(LigaControl.IstQualiLiga != 0);
    // A second team count that is not 0 takes precedence and locks the field. With 18 teams and a
    // second count of 0 the field shows 18 and can be edited; with a second count of 10 it shows
    // 10 and is locked.
    zahl(0)->setText(QString::number(s.ZweiteVereinsanzahl != 0 ? s.ZweiteVereinsanzahl : s.AnzahlVereine));
    zahl(0)->setEnabled(s.ZweiteVereinsanzahl == 0);
    const int werte[] = {s.AnzahlAufsteiger,       s.AnzahlAbsteiger, s.AnzahlQualifikanten,
                         s.AuswechslungenProSpiel, s.UEFACupPlaetze,  s.ChampionsLeaguePlaetze,
                         s.CLQualifikationsPlaetze};
    // Field 0 is already set, so field i takes `werte[i - 1]`: field 4, the substitutions, gets
    // `werte[3]`. The array has to follow the order of the captions.
    for (int i = 1; i < 8; ++i) zahl(i)->setText(QString::number(werte[i - 1]));
    spieltage()->setText(QString::number(s.AnzahlSpieltage));
    for (int zeile = 0; zeile < 2; ++zeile) ligaFeld(zeile)->setText(LigaControl.LigaName.q());
    const auto zeigePaarung = [this](int zeile, const TRelegationsPaarung& p) {
        eigenerPlatz(zeile)->setText(QString::number(p.EigenerPlatz));
        andererPlatz(zeile)->setText(QString::number(p.AndererPlatz));
        QComboBox* liste = andereLiga_[static_cast<std::size_t>(zeile)];
        // Needs the lists filled by `fuelleLigalisten` above. A league that is not in the list
        // gives index -1, which leaves the box without a selection.
        liste->setCurrentIndex(liste->findText(LigaNameTextVonExt(p.AndereLigaExt.sv())));
    };
    // Pairings 1 and 2 of the season belong to rows 0 and 1 of the form; entry 0 is not read here.
    if (s.Relegation[1].EigenerPlatz != 0) zeigePaarung(0, s.Relegation[1]);
    if (s.Relegation[2].AndererPlatz != 0) zeigePaarung(1, s.Relegation[2]);
    // Only "310" selects the first entry; every other value selects the second.
    punktsystem_->SetItemIndex(s.Punktesystem == "310" ? 0 : 1);
    doppelrunde_->SetItemIndex(s.Doppelrunde == 'N' ? 0 : 1);
    tabelle_->SetItemIndex(s.Torquotient ? 1 : 0);
    zeigeFlaggenbild(Ansichtskopf::LigaFlagge());
    saisonendeModus_ = SaisonendeModusVonLiga(LigaControl.LigaName.q());
    zahl(0)->setFocus();
}

SaisonAendernEingabe TSaisonAendern::eingabe() {
    SaisonAendernEingabe e;
    leseFelder(e);
    e.torquotient = tabelle_->ItemIndex();
    return e;
}

// A refused input stops here with the focus on the field at fault. Otherwise the team count goes
// into `SaisonDaten` before the selection window is created, as that window receives no count as
// an argument.
void TSaisonAendern::MannschaftsButtonClick() {
    QString fokus;
    if (ZeigeAblehnung(PruefeSaisonAenderung(eingabe(), saisonendeModus_, true), fokus)) {
        fokussiere(fokus);
        return;
    }
    SaisonDaten.AnzahlVereine = static_cast<std::uint8_t>(FeldZahl(zahl(0)->text()));
    TSaisonMannschaftAuswahl auswahl(this);
    auswahl.exec();
}

// Closes only after a successful save; otherwise the dialog stays open with the input kept and the
// focus on the field named in `fokus`.
void TSaisonAendern::OkayButtonClick() {
    QString fokus;
    if (SpeichereSaisonAenderung(eingabe(), saisonendeModus_, fokus)) {
        accept();
    } else {
        fokussiere(fokus);
    }
}

// `accept`, `reject`, Escape and the close box of a QDialog all end here, so no way of leaving
// misses the restore. It comes before the base call, so whoever reacts to the closing already
// finds the restored season.
void TSaisonAendern::done(int ergebnis) {
    if (ergebnis != QDialog::Accepted) StelleSaisonDatenWiederHer();
    SaisonFormular::done(ergebnis);
}
