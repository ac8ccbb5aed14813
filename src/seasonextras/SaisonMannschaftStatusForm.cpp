/*
 * Lets the user pick the season's champion, cup winner, promoted and relegated clubs, with the
 * crest beside each list. One tag number per place ties the parts together: it indexes listen_,
 * wappen_ and the TStatusAuswahl passed to the status functions. The constructor preselects the
 * clubs from SaisonDaten, and in mode 'M' also consults TNationaleChampion. OK checks the choice,
 * writes it into the global SaisonDaten and saves, restoring the old data if that fails.
 */
#include "seasonextras/SaisonMannschaftStatusForm.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/BildLookups.h"
#include "core/IoFehler.h"
#include "core/NamenVergleich.h"
#include "core/Pfade.h"
#include "core/Programmpfade.h"
#include "core/SaisonDateien.h"
#include "core/TLigaControl.h"
#include "core/VereinsLookups.h"
#include "platform/Knopfleiste.h"
#include "platform/Meldungen.h"
#include "platform/Schriftmass.h"
#include "shell/Ansichtskopf.h"

namespace {

// First entry of each list, with which a place can be emptied again; ComboBoxClick trims it and
// treats it as no club.
const QString kKeiner = QStringLiteral("   ");

// Gives the suffix of the object names. Promoted places count from tag 2 and relegated ones from
// tag 9, so tag 2 gives "Aufsteiger1", tag 7 "Aufsteiger6", tag 9 "Absteiger1" and tag 14
// "Absteiger6".
QString ListenName(int tag) {
    if (tag == TagMeister) return QStringLiteral("Meister");
    if (tag == TagPokalsieger) return QStringLiteral("Pokalsieger");
    return tag < TagPokalsieger ? QStringLiteral("Aufsteiger%1").arg(tag - 1) : QStringLiteral("Absteiger%1").arg(tag - 8);
}

}  // namespace

TSaisonMannschaftStatus::TSaisonMannschaftStatus(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("SaisonMannschaftStatus"));
    setWindowTitle(QStringLiteral("Saison Mannschaftsstatus"));

    QStringList namen;
    // Slots count from 1, and no more than 24 are read whatever the stored count says.
    for (int slot = 1; slot <= std::min<int>(SaisonDaten.AnzahlVereine, 24); ++slot) {
        namen << VereinsName(SaisonDaten.VereinsNummern[slot]).left(30);
    }
    SortiereNamen(namen);

    // Builds the places von to bis and enters their widgets under the tag in listen_ and wappen_.
    // Grid rows start at 0 in each group, so tag 9 in the group from 9 to 14 lands in row 0.
    const auto gruppe = [this](const QString& titel, int von, int bis) {
        auto* g = new QGroupBox(titel, this);
        auto* raster = new QGridLayout(g);
        for (int tag = von; tag <= bis; ++tag) {
            auto* liste = new QComboBox(g);
            liste->setObjectName(QStringLiteral("ComboBox") + ListenName(tag));
            liste->setMinimumWidth(schriftmass::zeichen(liste, 32));
            auto* wappen = new QLabel(g);
            wappen->setObjectName(QStringLiteral("WappenImage") + ListenName(tag));
            wappen->setFixedSize(schriftmass::zeichen(wappen, 5), schriftmass::zeilen(wappen, 2));
            wappen->setScaledContents(true);
            raster->addWidget(liste, tag - von, 0);
            raster->addWidget(wappen, tag - von, 1);
            listen_[std::size_t(tag)] = liste;
            wappen_[std::size_t(tag)] = wappen;
            // The signal activated fires only when the user picks an entry, not on
            // setCurrentIndex, which is why the preselection below calls ComboBoxClick itself.
            connect(liste, &QComboBox::activated, this, [this, tag] { ComboBoxClick(tag); });
        }
        return g;
    };
    auto* meister = gruppe(QStringLiteral("Meister..."), TagMeister, TagMeister);
    auto* aufsteiger = gruppe(QStringLiteral("Aufsteiger.."), 2, 7);
    auto* pokalsieger = gruppe(QStringLiteral("Pokalsieger..."), TagPokalsieger, TagPokalsieger);
    auto* absteiger = gruppe(QStringLiteral("Absteiger.."), 9, 14);
    // Needs all four groups to be built, since only they fill listen_.
    for (int tag = 1; tag <= StatusListen; ++tag) {
        listen_[std::size_t(tag)]->addItem(kKeiner);
        listen_[std::size_t(tag)]->addItems(namen);
    }

    TStatusAuswahl auswahl = StatusAuswahlDerSaison(SaisonDaten);
    if (SaisonDaten.SaisonendeModus == 'M') {
        try {
            TNationaleChampion champions(LigaControl.LigaExt.sv(), LigaControl.DatenPfad);
            UebernehmeChampions(auswahl, champions, LigaControl.Saison.q(), namen);
        } catch (const IoFehler& fehler) {
            // A failed read is reported but does not stop the dialog from opening; it continues
            // with what auswahl holds.
            meldung::fehler(fehler.meldung());
        }
    }
    for (int tag = 1; tag <= StatusListen; ++tag) {
        QComboBox* liste = listen_[std::size_t(tag)];
        // Index -1 leaves the list without a selection. A stored name that is not among the
        // season's clubs ends the same way, because findText returns -1 for it.
        liste->setCurrentIndex(auswahl[std::size_t(tag)].isEmpty() ? -1 : liste->findText(auswahl[std::size_t(tag)]));
        ComboBoxClick(tag);
    }

    auto* knoepfe = new Knopfleiste(this);
    connect(knoepfe->ok(), &QPushButton::clicked, this, &TSaisonMannschaftStatus::OkButtonClick);
    knoepfe->hilfe(2010);
    knoepfe->abbruch(QStringLiteral("&Abbrechen"), QStringLiteral("AbbrechenButton"));

    auto* links = new QVBoxLayout;
    links->addWidget(meister);
    links->addWidget(aufsteiger);
    links->addStretch(1);
    auto* rechts = new QVBoxLayout;
    rechts->addWidget(pokalsieger);
    rechts->addWidget(absteiger);
    rechts->addStretch(1);
    auto* mitte = new QHBoxLayout;
    mitte->addLayout(links);
    mitte->addLayout(rechts);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new Ansichtskopf(this));
    layout->addLayout(mitte);
    layout->addWidget(knoepfe);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TSaisonMannschaftStatus::ComboBoxClick(int tag) {
    QLabel* wappen = wappen_[std::size_t(tag)];
    // Cleared before the checks, so that an empty place, a club without a crest name or an absent
    // file does not keep the previous club's crest.
    wappen->clear();
    const QString name = listen_[std::size_t(tag)]->currentText();
    if (name.trimmed().isEmpty()) return;
    const QString datei = WappenDatei(LigaControl.Saison.str(), VereinsNummerVonName(name), LigaControl.LigaName.str());
    if (datei.isEmpty()) return;
    const QString pfad = pfad::datei(WappenPfad, datei);
    if (pfad::istDatei(pfad)) wappen->setPixmap(LadeTransparentesBitmap(pfad));
}

// Returns the texts untrimmed: a place without a club comes back as the three blanks of kKeiner
// or, with no selection, as an empty string.
TStatusAuswahl TSaisonMannschaftStatus::Auswahl() const {
    TStatusAuswahl auswahl;
    for (int tag = 1; tag <= StatusListen; ++tag) auswahl[std::size_t(tag)] = listen_[std::size_t(tag)]->currentText();
    return auswahl;
}

void TSaisonMannschaftStatus::OkButtonClick() {
    const TStatusAuswahl auswahl = Auswahl();
    if (const auto fehler = PruefeMannschaftsstatus(auswahl)) {
        meldung::fehler(fehler->Text);
        // The error carries the tag of the place concerned, which leads straight to its list;
        // nothing has been written so far.
        listen_[std::size_t(fehler->Tag)]->setFocus();
        return;
    }
    // The copy must be taken before SchreibeMannschaftsstatus changes the global data, as it is
    // the only way back if saving fails.
    const TSaisonDaten vorher = SaisonDaten;
    SchreibeMannschaftsstatus(SaisonDaten, auswahl);
    try {
        if (!SpeichereSaisonDaten()) {
            // Turns the false result into an exception, so both kinds of failure share the handler
            // that restores SaisonDaten and keeps the dialog open.
            throw IoFehler(LigaControl.DatenPfad, QStringLiteral("Das Verzeichnis ist nicht vorhanden."));
        }
    } catch (const IoFehler& fehler) {
        SaisonDaten = vorher;
        meldung::fehler(fehler.meldung());
        return;
    }
    meldung::information(QStringLiteral("Der Mannschaftstatus für die Saison ") + LigaControl.Saison.q() +
                         QStringLiteral(" wurde gespeichert."));
    accept();
}
