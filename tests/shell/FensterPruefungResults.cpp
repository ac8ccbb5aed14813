// The rows of the window check (FensterPruefungTest.cpp) for the results windows: tables, fixture
// lists, results entry, charts and scorer lists, in alphabetical order of their classes.

#include "FensterPruefung.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "core/TSaisonDaten.h"
#include "platform/Hilfe.h"
#include "results/EwigeTabelleForm.h"
#include "results/KreuztabelleForm.h"
#include "results/LigaNachholspieleUeberblickForm.h"
#include "results/SaisonRestprogrammForm.h"
#include "results/SaisonSpielplanAnzeigenForm.h"
#include "results/SaisonSpielplanMannschaftForm.h"
#include "results/SaisonTabellenVergleichAuswahlForm.h"
#include "results/SaisonTabellenVergleichGrafikForm.h"
#include "results/SpieltagErgebnisseForm.h"
#include "results/SpieltagNachholspieleForm.h"
#include "results/SpieltagSeite.h"
#include "results/SpieltagTabelleNeuForm.h"
#include "results/SpieltagTorschuetzenlisteForm.h"
#include "results/TabellengrafikForm.h"

namespace fensterpruefung {

namespace {

// The matchday whose page holds the most, found in the running season's data: of the matchdays
// played so far the one with the most lines in its results and notes (the ruling hint, the
// table's remark lines), of those the one with the longest result row.
int VollsterSpieltag() {
    // One page object is used for the whole search and rebuilt for each matchday, so its data must
    // be evaluated before the next pass.
    SpieltagSeite seite(1);
    int vollster = 1;
    // The pair holds the number of lines and the length of the longest result row. Starting at
    // zero for both, a matchday without any content cannot win.
    std::pair<std::size_t, qsizetype> meiste{0, 0};
    for (int d = 1; d <= SaisonDaten.AktuellerSpieltag; ++d) {
        seite.SetzeSpieltag(d);
        // Builds the page for the matchday set just before; the other way round it would still
        // show the previous one.
        seite.Baue(Tabellenart::Standard);
        const TSpieltagSeitenDaten& daten = seite.Daten();
        qsizetype laengste = 0;
        // The cells are joined without a separator, and the length is counted in characters, not
        // in pixels. The cells "Heim", "Gast" and "2:1" give 4 + 4 + 3 = 11. Without results the
        // length stays 0.
        for (const TSeitenZeile& z : daten.Ergebnisse) laengste = std::max(laengste, z.Zellen.join(QString()).size());
        // Adds up the lines: 9 results, a ruling hint and 2 remark lines make 9 + 1 + 2 = 12. The
        // hint counts once, however long it is.
        const std::pair<std::size_t, qsizetype> inhalt{
            daten.Ergebnisse.size() + (daten.Urteilshinweis ? 1 : 0) + daten.Tabelle.Bemerkungen.Zeilen.size(), laengste};
        // Pairs compare by the first value and then by the second: {12, 50} beats {11, 80}, and
        // {12, 64} beats {12, 50}. On a full tie the earlier matchday stays.
        if (inhalt > meiste) {
            meiste = inhalt;
            vollster = d;
        }
    }
    // Still 1 if the season has no current matchday yet or its pages are empty, so the caller gets
    // a usable matchday in any case.
    return vollster;
}

}  // namespace

// Matchday and clubs are taken from the running season when a row is opened, so SaisonDaten has to
// be filled first. The entries used from VereinsNummern are 1 and 2, so the season needs at least
// two clubs.
std::vector<Fenster> FensterResults() {
    return {
        {"TEwigeTabelle", [] { return std::make_unique<TEwigeTabelle>(); }, nullptr, true, true, 5040},
        {"TKreuztabelle", [] { return std::make_unique<TKreuztabelle>(); }, nullptr, true, true, hilfe::Kreuztabelle},
        {"TLigaNachholspieleUeberblick", [] { return std::make_unique<TLigaNachholspieleUeberblick>(); }, nullptr, true,
         true},
        {"TSaisonRestprogramm", [] { return std::make_unique<TSaisonRestprogramm>(); }, nullptr, true, true, 2050},
        {"TSaisonSpielplanAnzeigen",
         [] {
             auto w = std::make_unique<TSaisonSpielplanAnzeigen>();
             w->SetzeSpieltag(1);
             return std::unique_ptr<QWidget>(std::move(w));
         },
         nullptr, true, true, hilfe::SpielplanAnzeigen},
        {"TSaisonSpielplanMannschaft",
         [] {
             auto w = std::make_unique<TSaisonSpielplanMannschaft>();
             w->SetzeVorauswahlVerein(SaisonDaten.VereinsNummern[1]);
             return std::unique_ptr<QWidget>(std::move(w));
         },
         nullptr, true, true, 2090},
        {"TSaisonTabellenVergleichAuswahl", [] { return std::make_unique<TSaisonTabellenVergleichAuswahl>(); },
         "GrafikButton", true, true, 6430},
        {"TSaisonTabellenVergleichGrafik",
         [] {
             auto w = std::make_unique<TSaisonTabellenVergleichGrafik>();
             // The count has to match the clubs filled in below: two numbers, with the other two
             // of the four places left at 0.
             w->Anzahl = 2;
             w->Vereine = {SaisonDaten.VereinsNummern[1], SaisonDaten.VereinsNummern[2], 0, 0};
             return std::unique_ptr<QWidget>(std::move(w));
         },
         nullptr, true, true, hilfe::TabellenVergleichGrafik},
        {"TSpieltagErgebnisse",
         [] {
             auto w = std::make_unique<TSpieltagErgebnisse>();
             // The mode for entering results, which goes with the save button named in this row.
             w->SetzeModus(ErgebnisModus::Eingeben);
             return std::unique_ptr<QWidget>(std::move(w));
         },
         "SpeichernButton", true, true},
        {"TSpieltagNacholspieleNeu", [] { return std::make_unique<TSpieltagNacholspieleNeu>(); }, nullptr, true, true},
        {"TSpieltagTabelleNeuForm",
         [] {
             auto w = std::make_unique<TSpieltagTabelleNeuForm>();
             // A fixed matchday, so the picture does not move with the progress of the season; the
             // next row covers the fullest page of the same window.
             w->SetzeSpieltag(5);
             return std::unique_ptr<QWidget>(std::move(w));
         },
         nullptr, true, true, 5060, true},
        {"TSpieltagTabelleNeuForm_VollsterSpieltag",
         [] {
             auto w = std::make_unique<TSpieltagTabelleNeuForm>();
             // The search runs at this point and builds the page of each matchday up to the
             // current one. Its result lies between 1 and the current matchday, so the narrowing
             // holds as long as a season has no more than 255 matchdays.
             w->SetzeSpieltag(static_cast<std::uint8_t>(VollsterSpieltag()));
             return std::unique_ptr<QWidget>(std::move(w));
         },
         nullptr, true, true, 5060, true},
        {"TSpieltagTorschuetzenliste",
         [] {
             auto w = std::make_unique<TSpieltagTorschuetzenliste>();
             w->SetzeSpieltag(SaisonDaten.AktuellerSpieltag);
             // Shows the own goals list of this window; matchday and mode are set before
             // SetzeAusTabelle, which marks the call as coming from the table.
             w->SetzeModus(TorschuetzenModus::Eigentore);
             w->SetzeAusTabelle();
             return std::unique_ptr<QWidget>(std::move(w));
         },
         nullptr, true, true, 6280},
        {"TTabellengrafik",
         [] {
             auto w = std::make_unique<TTabellengrafik>();
             // The club is handed over through a public field instead of a setter, and has to be
             // set before the caller shows the chart.
             w->VereinsNummer = SaisonDaten.VereinsNummern[1];
             return std::unique_ptr<QWidget>(std::move(w));
         },
         nullptr, true, true, hilfe::Tabellengrafik},
    };
}

}  // namespace fensterpruefung
