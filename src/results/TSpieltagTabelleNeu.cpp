/*
 * Builds a league table of one kind from the season in memory. BaueTabelle leads: Bereich gives
 * the matchdays, Ausgangstabelle the starting rows, Erweiterung the later matchdays with matches
 * already played, and one Tabellenrechner counts them all into the rows. Sorting comes last, once
 * nothing more is counted. The other functions translate between a kind and its text, read the
 * point rule and add crest names to finished rows.
 */
#include "results/TSpieltagTabelleNeu.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/TLigaControl.h"
#include "core/TMannschaft.h"
#include "core/VereinsLookups.h"
#include "results/Tabellenzaehlung.h"

using tabellenzaehlung::spieleProSpieltag;
using tabellenzaehlung::Tabellenrechner;
using tabellenzaehlung::torwertNeu;
using tabellenzaehlung::Zeilenfinder;

QString TabellenartText(Tabellenart art) {
    switch (art) {
        case Tabellenart::Standard: return QStringLiteral("Standardtabelle");
        case Tabellenart::Heim: return QStringLiteral("Heimtabelle");
        case Tabellenart::Auswaerts: return QStringLiteral("Auswärtstabelle");
        case Tabellenart::Vorrunde: return QStringLiteral("Vorrundentabelle");
        case Tabellenart::Rueckrunde: return QStringLiteral("Rückrundentabelle");
    }
    return {};
}

std::optional<Tabellenart> TabellenartAusText(const QString& text) {
    // Compares with TabellenartText itself, so both directions use the same words; a new kind must
    // be added to this list too, or its text is not found.
    for (const Tabellenart art : {Tabellenart::Standard, Tabellenart::Heim, Tabellenart::Auswaerts,
                                  Tabellenart::Vorrunde, Tabellenart::Rueckrunde}) {
        if (text == TabellenartText(art)) return art;
    }
    return std::nullopt;
}

TPunkteregel PunkteregelDerSaison() {
    // A character that is no digit counts as 0 points.
    const auto ziffer = [](char c) { return (c >= '0' && c <= '9') ? c - '0' : 0; };
    return {ziffer(SaisonDaten.Punktesystem.at1(1)), ziffer(SaisonDaten.Punktesystem.at1(2))};
}

int TSpieltagTabelleNeu::EndeDerHinrunde() {
    const int vereine = SaisonDaten.AnzahlVereine;
    // With 18 clubs each meets the 17 others in 17 matchdays. With 17 clubs one has a bye each
    // time, so it takes 17 as well.
    return vereine % 2 == 1 ? vereine : vereine - 1;
}

TTabellenBereich TSpieltagTabelleNeu::Bereich(Tabellenart art, int gewaehlterSpieltag) {
    const int aktuell = SaisonDaten.AktuellerSpieltag;
    const int letzter = SaisonDaten.AnzahlSpieltage;
    const int hinrunde = EndeDerHinrunde();
    switch (art) {
        case Tabellenart::Standard: return {1, gewaehlterSpieltag, letzter};
        case Tabellenart::Heim:
        case Tabellenart::Auswaerts: return {1, aktuell, letzter};
        case Tabellenart::Vorrunde: {
            // The range and its extension end together, so Erweiterung finds no later matchday.
            // With 18 clubs, current matchday 20 gives 1 to 17 and current matchday 10 gives 1 to
            // 10.
            const int bis = std::min(aktuell, hinrunde);
            return {1, bis, bis};
        }
        // Before the second half has begun the first matchday lies behind the last, for example 18
        // and 10; BaueTabelle then counts no matchday of the range itself.
        case Tabellenart::Rueckrunde: return {hinrunde + 1, aktuell, letzter};
    }
    return {1, gewaehlterSpieltag, letzter};
}

std::vector<TTabellenZeile> TSpieltagTabelleNeu::Ausgangstabelle(TPunkteregel punkte, TabellenQuellen& quellen) {
    std::vector<TTabellenZeile> tabelle;
    tabelle.reserve(decltype(SaisonDaten.VereinsNummern)::groesse + 1);
    tabelle.push_back(TTabellenZeile{});
    for (const std::uint16_t verein : SaisonDaten.VereinsNummern) {
        // Empty slots get no row, so the rows stay without gaps and a row number need not equal
        // the slot number.
        if (verein == 0) continue;
        TTabellenZeile z{};
        z.EigenerRang = 1;
        z.VereinsNummer = verein;
        // The stored bytes of the club's name, which VereinsName would give back the same way
        // (Windows-1252 text read into a QString and back keeps every byte).
        if (const int index = VereinsIndex(verein)) z.Name.set(Mannschaften[index].Name.sv());
        z.Zurueckgezogen = IstVereinZurueckgezogen(verein).Zurueckgezogen ? 1 : 0;
        tabelle.push_back(z);
    }
    const int n = static_cast<int>(tabelle.size()) - 1;

    // Start values go to the row of their club, whatever the order of the start table.
    if (const std::optional<TStartwerte>& start = quellen.Startwerte()) {
        // Created once all rows are in place, as it looks them up by club number.
        Zeilenfinder finder(tabelle, n);
        for (int i = 1; i <= std::min<int>(n, StarttabellenZeilen); ++i) {
            const TStarttabellenEintrag& e = (*start)[i];
            TTabellenZeile* z = finder.zeile(e.VereinsNummer);
            // An entry whose club has no row in this season is passed over.
            if (!z) continue;
            z->Spiele = e.Spiele;
            z->Siege = e.Siege;
            z->Unentschieden = e.Unentschieden;
            z->Niederlagen = e.Niederlagen;
            z->Tore = e.Tore;
            z->Gegentore = e.Gegentore;
            // Points are worked out from the matches under the given rule. With 3 and 1, 5 wins, 2
            // draws and 1 defeat make 5 * 3 + 2 * 1 = 17 points and 2 * 1 + 1 * 3 = 5 minus
            // points.
            z->Punkte = e.Siege * punkte.Sieg + e.Unentschieden * punkte.Unentschieden;
            z->Minuspunkte = e.Unentschieden * punkte.Unentschieden + e.Niederlagen * punkte.Sieg;
            torwertNeu(*z);
        }
    }
    return tabelle;
}

std::vector<int> TSpieltagTabelleNeu::Erweiterung(const TTabellenBereich& bereich) {
    std::vector<int> spieltage;
    if (bereich.LetzterSpieltag != SaisonDaten.AktuellerSpieltag) return spieltage;
    for (int m = std::max(bereich.LetzterSpieltag + 1, 1); m <= std::min<int>(bereich.Erweiterungsende, 46); ++m) {
        bool gespielt = false;
        // One played match is enough to take the matchday in.
        for (int k = 1; k <= spieleProSpieltag(); ++k) gespielt |= Spieltage[m].Paarungen[k].Spielstatus == 1;
        if (gespielt) spieltage.push_back(m);
    }
    return spieltage;
}

TTabellenStand TSpieltagTabelleNeu::BaueTabelle(Tabellenart art, int gewaehlterSpieltag, TabellenQuellen& quellen) {
    TTabellenStand stand{};
    stand.Art = art;
    stand.Bereich = Bereich(art, gewaehlterSpieltag);
    stand.Punkte = PunkteregelDerSaison();
    const int sieg = stand.Punkte.Sieg;
    const int unentschieden = stand.Punkte.Unentschieden;

    std::vector<TTabellenZeile>& tabelle = stand.Tabelle;
    tabelle = Ausgangstabelle(stand.Punkte, quellen);
    stand.Vereine = static_cast<int>(tabelle.size()) - 1;
    const int n = stand.Vereine;

    TSpieltagsSpiele& spiele = stand.Spiele;
    const TTabellenBereich& b = stand.Bereich;
    Tabellenrechner rechner(tabelle, n, sieg, unentschieden, art, quellen);
    // Counted before the copy for Vortabelle is made, so both tables contain these matches and
    // differ by the last matchday of the range alone.
    for (const int m : Erweiterung(b)) rechner.zaehleAusSpieltagen(m);

    // Only the last matchday of the range is loaded in order, for its matches are shown.
    stand.Vortabelle = tabelle;
    spiele = TSpieltagsSpiele{};
    stand.AnzahlSpiele = 0;
    // For an empty range both tables stay equal and no matches are shown.
    if (b.ErsterSpieltag <= b.LetzterSpieltag) {
        // For a range of 1 to 12 this counts 1 to 11; the copy is taken then, and matchday 12 is
        // loaded and counted after it.
        for (int m = b.ErsterSpieltag; m < b.LetzterSpieltag; ++m) rechner.zaehleAusSpieltagen(m);
        stand.Vortabelle = tabelle;
        stand.AnzahlSpiele = LadeSpieltag(b.LetzterSpieltag, spiele, quellen);
        rechner.zaehle(b.LetzterSpieltag, spiele);
    }
    SortiereTabelle(n, stand.Vortabelle);
    SortiereTabelle(n, tabelle);
    return stand;
}

void TSpieltagTabelleNeu::SetzeWappenNamen(std::span<TTabellenZeile> zeilen, int vereine) {
    // Row 0 does not count, so 19 rows allow 18 clubs at most. An empty span needs its own case,
    // since an upper bound of -1 below the lower bound 0 is not allowed for clamp.
    const int n = std::clamp<int>(vereine, 0, zeilen.empty() ? 0 : static_cast<int>(zeilen.size()) - 1);
    // Copies: the lookup makes the league current for a moment, which changes LigaControl.
    const std::string saison = SaisonDaten.Saison.str();
    const std::string liga = LigaControl.LigaName.str();
    for (int i = 1; i <= n; ++i) {
        TTabellenZeile& z = zeilen[static_cast<std::size_t>(i)];
        z.WappenName.setQ(WappenDatei(saison, z.VereinsNummer, liga));
    }
}
