// The rows of the window check (FensterPruefungTest.cpp) for the league and club histories, in
// alphabetical order of their classes.

#include "FensterPruefung.h"

#include <QComboBox>
#include <QTimer>
#include <memory>

#include "core/TLigaControl.h"
#include "history/LigaHistorieForm.h"
#include "history/LigaHistoryGrafikForm.h"
#include "history/LigaHoechstenSiegeForm.h"
#include "history/LigaHoechstenSiegeVereinForm.h"
#include "history/LigaMeistenEigentoreForm.h"
#include "history/LigaMeistenElfmeterForm.h"
#include "history/LigaMeistenPlatzverweiseForm.h"
#include "history/LigaMeistenSaisonToreForm.h"
#include "history/LigaRecordSpielerToreForm.h"
#include "history/LigaSiegesserieVereinForm.h"
#include "history/LigaSiegesserienForm.h"
#include "history/LigaSpielerJungAltForm.h"
#include "history/LigaSportgerichtsurteileForm.h"
#include "history/LigaTorschuetzenkoenigeForm.h"
#include "history/VereinsHistorieForm.h"
#include "platform/Hilfe.h"

namespace fensterpruefung {

namespace {

// Twenty seasons of a league's goals, as a history view hands them to its chart.
class ToreHistorie : public LigaHistoryGrafikQuelle {
public:
    // A fixed count, so the chart has the same number of rows on any league data, even where the
    // loaded league has no history of its own.
    int GrafikZeilenanzahl() const override { return 20; }
    // The row is worked out from k alone, so the chart looks the same on repeated runs. Row 7
    // gives season "1987", then 47, 7 % 5 = 2 and 7 % 3 = 1; the two remainders stay within 0 to 4
    // and 0 to 2. The second field is left empty.
    LigaHistoryQuellZeile GrafikZeile(int k) const override { return {QString::number(1980 + k), {}, 40 + k, k % 5, k % 3}; }
};

}  // namespace

// The factories run when the caller opens a row, not when this list is built, so the league data
// they read has to be loaded by then. The vector copies its rows out of the braced list, so
// whatever a factory captures must be copyable. A class that is checked in several states has one
// row per state, told apart by the suffix of its name.
std::vector<Fenster> FensterHistory() {
    return {
        {"TLigaElfmeterHistory", [] { return std::make_unique<TLigaElfmeterHistory>(); }, nullptr, true, true, 6000, true},
        {"TLigaElfmeterHistoryVerein", [] { return std::make_unique<TLigaElfmeterHistoryVerein>(); }, nullptr, true, true,
         6010},
        {"TLigaHistoryGrafik",
         [] {
             // Static, so that the source outlives both this lambda and the returned window,
             // whether or not the chart goes on reading from it. It is built on the first call and
             // shared by later ones, which is harmless because it has no state.
             static const ToreHistorie historie;
             auto w = std::make_unique<TLigaHistoryGrafik>(historie);
             w->SetzeModus(4);
             // The league name is fetched at the moment the window is made, so it follows the
             // league that is loaded then.
             w->SetzeLiga(LigaControl.LigaName.q());
             // Hands ownership over as the base type; w is empty afterwards, so settings have to
             // be made before this line.
             return std::unique_ptr<QWidget>(std::move(w));
         },
         nullptr, true, true, hilfe::LigaHistoryGrafik},
        {"TLigaHoechstenSiege", [] { return std::make_unique<TLigaHoechstenSiege>(); }, nullptr, true, true, 6020},
        {"TLigaHoechstenSiegeVerein", [] { return std::make_unique<TLigaHoechstenSiegeVerein>(); }, nullptr, true, true,
         6030},
        {"TLigaKartenHistory", [] { return std::make_unique<TLigaKartenHistory>(); }, nullptr, true, true, 6040},
        {"TLigaKartenHistoryVerein", [] { return std::make_unique<TLigaKartenHistoryVerein>(); }, nullptr, true, true,
         6050},
        {"TLigaMeistenEigentore", [] { return std::make_unique<TLigaMeistenEigentore>(); }, nullptr, true, true, 6370},
        {"TLigaMeistenElfmeter_Modus1",
         [] {
             auto w = std::make_unique<TLigaMeistenElfmeter>();
             // Mode 1 goes with 6420 and mode 2 in the next row with 6410, against the numeric
             // order. Keep each mode with its number when rows are copied or moved.
             w->SetzeModus(1);
             return w;
         },
         nullptr, true, true, 6420},
        {"TLigaMeistenElfmeter_Modus2",
         [] {
             auto w = std::make_unique<TLigaMeistenElfmeter>();
             w->SetzeModus(2);
             return w;
         },
         nullptr, true, true, 6410},
        {"TLigaMeistenPlatzverweise", [] { return std::make_unique<TLigaMeistenPlatzverweise>(); }, nullptr, true, true,
         6380},
        {"TLigaMeistenSaisonTore", [] { return std::make_unique<TLigaMeistenSaisonTore>(); }, nullptr, true, true, 6120},
        {"TLigaRecordSpielerTore_Modus1",
         [] {
             auto w = std::make_unique<TLigaRecordSpielerTore>();
             w->SetzeModus(RekordModus::Spiele);
             // The title comes from the caller and has to fit the mode: this row pairs Spiele with
             // the record players, the next one Tore with the record scorers.
             w->SetzeTitel(QStringLiteral("Die Rekordspieler"));
             return std::unique_ptr<QWidget>(std::move(w));
         },
         nullptr, true, true, 6390},
        {"TLigaRecordSpielerTore_Modus2",
         [] {
             auto w = std::make_unique<TLigaRecordSpielerTore>();
             w->SetzeModus(RekordModus::Tore);
             w->SetzeTitel(QStringLiteral("Die Rekordtorjäger"));
             return std::unique_ptr<QWidget>(std::move(w));
         },
         nullptr, true, true, 6400},
        {"TLigaSiegesserieVerein", [] { return std::make_unique<TLigaSiegesserieVerein>(); }, nullptr, true, true, 6070},
        {"TLigaSiegesserien", [] { return std::make_unique<TLigaSiegesserien>(); }, nullptr, true, true, 6060},
        {"TLigaSpielerJungAlt_Modus1",
         [] {
             auto w = std::make_unique<TLigaSpielerJungAlt>();
             // The same class serves the oldest and the youngest players; mode, row name and
             // number change together between this row and the next.
             w->SetzeModus(JungAltModus::Aelteste);
             return std::unique_ptr<QWidget>(std::move(w));
         },
         nullptr, true, true, 6350},
        {"TLigaSpielerJungAlt_Modus2",
         [] {
             auto w = std::make_unique<TLigaSpielerJungAlt>();
             w->SetzeModus(JungAltModus::Juengste);
             return std::unique_ptr<QWidget>(std::move(w));
         },
         nullptr, true, true, 6360},
        {"TLigaSportsgerichtsurteile", [] { return std::make_unique<TLigaSportsgerichtsurteile>(); }, nullptr, true, true,
         6080},
        {"TLigaTorschuetzenkoenige", [] { return std::make_unique<TLigaTorschuetzenkoenige>(); }, nullptr, true, true,
         6110},
        {"TLigaToreHistory", [] { return std::make_unique<TLigaToreHistory>(); }, nullptr, true, true, 6090, true},
        {"TLigaToreHistoryVerein", [] { return std::make_unique<TLigaToreHistoryVerein>(); }, nullptr, true, true, 6100},
        {"TLigaZuschauerHistory", [] { return std::make_unique<TLigaZuschauerHistory>(); }, nullptr, true, true, 6130},
        {"TLigaZuschauerHistoryVerein", [] { return std::make_unique<TLigaZuschauerHistoryVerein>(); }, nullptr, true,
         true, 6140},
        {"TLigaZuschauerHistoryVerein_Verein",
         [] {
             // The first club chosen once the window shows: its rows beside the choice of leagues.
             auto w = std::make_unique<TLigaZuschauerHistoryVerein>();
             // Found by type and object name. If the combo box is renamed in the form, findChild
             // returns null and there is nothing to choose from.
             auto* vereine = w->findChild<QComboBox*>(QStringLiteral("ComboBox1"));
             // The window is the timer's parent and deletes it, so a timeout that is still pending
             // cannot outlive the window.
             auto* wahl = new QTimer(w.get());
             // Without this a timer with interval 0 would fire again on each pass of the event
             // loop and repeat the choice endlessly.
             wahl->setSingleShot(true);
             // With the combo box as context object the connection ends when the box is destroyed.
             // The pointer is captured by value because the local variable is gone by the time the
             // timer fires.
             QObject::connect(wahl, &QTimer::timeout, vereine, [vereine] {
                 vereine->setCurrentIndex(0);
                 // QComboBox sends activated for a choice by the user, not for setCurrentIndex, so
                 // it is emitted by hand. That also covers the case where index 0 was already
                 // current and no change would be reported.
                 emit vereine->activated(0);
             });
             // An interval of 0 fires once control is back in the event loop, hence after this
             // factory has returned. The caller has to show the window before it lets events run
             // if the choice is to reach a visible window.
             wahl->start(0);
             return std::unique_ptr<QWidget>(std::move(w));
         },
         nullptr, true, true, 6140},
    };
}

}  // namespace fensterpruefung
