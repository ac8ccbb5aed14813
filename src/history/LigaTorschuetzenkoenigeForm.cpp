/*
 * Shows the top scorers in the shared all-time list window and adds a painted flag column, country
 * hints and access to a season's scorer list. A computation fills statistik_ and resets the order,
 * and FuelleTabelle then sorts the rows and displays them. Flags, hints and the season list look
 * up their row in statistik_ by its number in the grid, so the two must stay in the same order.
 * Country data comes from Laender, which is checked for null before use.
 */
#include "history/LigaTorschuetzenkoenigeForm.h"

#include <QHelpEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolTip>

#include "core/IoFehler.h"
#include "core/LigaBackup.h"
#include "core/TLaenderClass.h"
#include "core/TSaisonDaten.h"
#include "history/LigaTorschuetzenkoenigeReport.h"
#include "platform/Meldungen.h"
#include "platform/MyStringGrid.h"
#include "platform/RadioGruppe.h"
#include "platform/Report.h"
#include "platform/ReportNeu.h"
#include "shell/BefehlsRegister.h"

TLigaTorschuetzenkoenige::TLigaTorschuetzenkoenige(QWidget* eltern)
    : TAllzeitAnsichtMit({.objektName = QStringLiteral("LigaTorschuetzenkoenige"),
                          .titel = LigaTorschuetzenkoenige::Fenstertitel(),
                          .ausgabeTitel = LigaTorschuetzenkoenige::Ausgabetitel(),
                          .hilfe = 6110,
                          .zeitplan = Zeitplan::BeiAktivierung,
                          .kontext = true,
                          .kopfName = QStringLiteral("LabelLiga"),
                          .kopf = Kopf::Familie,
                          .sichtbareZeilen = 20,
                          .sortierung = {QStringLiteral("Saison absteigend"), QStringLiteral("Saison aufsteigend"),
                                         QStringLiteral("Saison nach Toren")},
                          .nachDruckFest = true},
                         eltern, QStringLiteral("S. &Historie"), false) {
    // The condition ties the button to the command register having a scorer list window to open;
    // the second function receives the chosen row.
    SpielerZeilenKnopf(
        QStringLiteral("&Saison Liste"), QStringLiteral("SaisonListeButton"),
        [] { return Befehlsregister().hatSpieltagTorschuetzenliste(); }, [this](int zeile) { SaisonListe(zeile); });
    // Qt delivers tooltip events to the viewport of an item view, not to this window, so the
    // filter has to sit there for eventFilter to see them.
    Grid()->viewport()->installEventFilter(this);
}

void TLigaTorschuetzenkoenige::InitTabelle() {
    SetzeSpalten({QStringLiteral("Saison"), QStringLiteral("Nat"), QStringLiteral("Name"), QStringLiteral("Tore"),
                  QStringLiteral("Verein")},
                 {9, 4, 34, 5, 28});
    Grid()->SetSpaltenAusrichtung(3, Qt::AlignRight | Qt::AlignVCenter);
}

void TLigaTorschuetzenkoenige::BerechneStatistik(const Fortschritt& fortschritt) {
    statistik_.BerechneStatistik(fortschritt);
    // Each computation returns the choice to "Saison absteigend". Signals are held back until the
    // function ends, so that no handler takes this for a choice made by the user.
    const QSignalBlocker still(Sortierung());
    Sortierung()->SetItemIndex(0);
}

void TLigaTorschuetzenkoenige::FuelleTabelle() {
    const int n = statistik_.Zeilenanzahl();
    if (n == 0) {
        ZeigeLeer(LigaTorschuetzenkoenige::LeerText());
        return;
    }
    // The choice counts from 0 and KoenigOrdnung from 1: index 2, "Saison nach Toren", becomes
    // NachToren with the value 3.
    statistik_.Sortiere(Sortierung()->ItemIndex() + 1);
    std::vector<QStringList> zellen;
    for (int k = 1; k <= n; ++k) zellen.push_back(statistik_.Zellen(k));
    ZeigeListe(zellen, std::vector<bool>(static_cast<std::size_t>(n), false), -1);
}

std::unique_ptr<report::Report> TLigaTorschuetzenkoenige::ErstelleReport() {
    return report::neu(QPageLayout::Portrait, report::Einheit::ZehntelMm, BaueLigaTorschuetzenkoenigeReport,
                       statistik_);
}

TSpieler TLigaTorschuetzenkoenige::HistorienSatz(int k) const {
    TSpieler s = TAllzeitAnsichtMit::HistorienSatz(k);
    // Removes the later name and its date from the copy only, so the receiver of this record finds
    // no newer name; the rows in statistik_ stay as they are.
    s.NeuerName.clear();
    s.NeuerNameAb.clear();
    return s;
}

QPixmap TLigaTorschuetzenkoenige::Flagge(int k) const {
    // Without country data the result is an empty pixmap.
    if (!Laender) return {};
    return Laender->FlaggenBitmap(statistik_.HoleZeile(k).Spieler.Nationalitaet1.q(), 23, 15);
}

void TLigaTorschuetzenkoenige::ZeichneZelle(QPainter& maler, int spalte, int zeile, const QRect& zelle, bool) {
    // Only the flag column is painted here; its cell text is empty, so the picture covers nothing.
    if (spalte == 1) ZeichneBild(maler, zelle, Flagge(zeile), QPoint(1, 3));
}

bool TLigaTorschuetzenkoenige::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (objekt == Grid()->viewport() && ereignis->type() == QEvent::ToolTip) {
        auto* hilfe = static_cast<QHelpEvent*>(ereignis);
        const QModelIndex index = Grid()->indexAt(hilfe->pos());
        // The model counts data rows from 0, statistik_ from 1. Adding the fixed rows bridges
        // this: with one caption row, model row 0 becomes row 1. An invalid index is sorted out by
        // the condition below.
        const int zeile = index.row() + Grid()->FixedRows();
        QString land;
        if (index.isValid() && index.column() == 1 && zeile >= 1 && zeile <= statistik_.Zeilenanzahl() && Laender)
            land = Laender->NameVonKuerzel(statistik_.HoleZeile(zeile).Spieler.Nationalitaet1.q());
        // An empty name covers every case without a hint, such as another column, a place below
        // the last row or absent country data. A hint still showing from another flag is then
        // taken down.
        if (land.isEmpty()) {
            QToolTip::hideText();
            ereignis->ignore();
        } else {
            QToolTip::showText(hilfe->globalPos(), land, Grid()->viewport());
        }
        // Reporting the event as handled in both cases keeps the grid from showing a tooltip of
        // its own.
        return true;
    }
    return TAllzeitAnsichtMit::eventFilter(objekt, ereignis);
}

void TLigaTorschuetzenkoenige::SaisonListe(int zeile) {
    const TTorschuetzenkoenigZeile& z = statistik_.HoleZeile(zeile);
    if (z.Saison.q().trimmed().isEmpty()) {
        meldung::fehler(LigaTorschuetzenkoenige::SaisonFehltText());
        return;
    }
    try {
        // The guard is declared inside the try block, so an IoFehler during loading destroys it
        // before the handler shows its message. On the normal path beende() is called once the
        // call that opens the list has returned.
        KontextWache wache;
        // The result can be ignored because its one reason for false, a blank season, was ruled
        // out above.
        LigaTorschuetzenkoenige::LadeZeilenSaison(z);
        // AktuellerSpieltag must be read after the load, since only then does it belong to the
        // row's season.
        Befehlsregister().oeffneSpieltagTorschuetzenliste(
            this, {TorschuetzenModus::Tore, SaisonDaten.AktuellerSpieltag, false});
        wache.beende();
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
    }
}

void TLigaTorschuetzenkoenige::done(int ergebnis) {
    // The cached flags are released before the base class closes the window.
    if (Laender) Laender->FlaggenCacheFreigeben();
    TAllzeitAnsichtMit::done(ergebnis);
}
