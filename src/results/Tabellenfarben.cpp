/*
 * Works out the colour of each table position and the trend arrow of each row. Colours come from
 * the season's numbers of places, shifted by the ruling marks found while walking from the top
 * down, so a mark affects only the rows below it. Tables are counted from 1, with element 0
 * unused.
 */
#include "results/Tabellenfarben.h"

#include <algorithm>

#include "core/TSaisonDaten.h"

QColor FarbeVon(Tabellenfarbe farbe) {
    switch (farbe) {
        case Tabellenfarbe::Keine: return {};
        case Tabellenfarbe::Navy: return QColor(0x00, 0x00, 0x80);
        case Tabellenfarbe::Blau: return QColor(0x00, 0x00, 0xFF);
        case Tabellenfarbe::Olive: return QColor(0x80, 0x80, 0x00);
        case Tabellenfarbe::Rot: return QColor(0xFF, 0x00, 0x00);
        case Tabellenfarbe::Teal: return QColor(0x00, 0x80, 0x80);
        case Tabellenfarbe::Grau: return QColor(0x80, 0x80, 0x80);
    }
    // Reached only by a value outside the enumeration, which gets no colour either.
    return {};
}

bool RelegationAnstehend(std::span<const TRelegationsHauptsatz> hauptsaetze) {
    const auto nenntLiga = [](const TRelegationsPaarung& p) {
        return p.AndereLigaExt.sv().find_first_not_of(' ') != std::string_view::npos;
    };
    if (!nenntLiga(SaisonDaten.Relegation[1]) && !nenntLiga(SaisonDaten.Relegation[2])) return false;
    const bool alleGespielt = std::all_of(hauptsaetze.begin(), hauptsaetze.end(),
                                          [](const TRelegationsHauptsatz& s) { return s.ErgebnisKennung == 1; });
    // all_of is true for an empty list, so the case without main records is asked separately:
    // nothing recorded yet counts as pending.
    return hauptsaetze.empty() || !alleGespielt;
}

std::vector<Tabellenfarbe> Tabellenfarben(std::span<const TTabellenZeile> zeilen, int vereine,
                                          bool relegationAnstehend, std::span<const TUrteil> urteile) {
    // Element 0 takes up one row, so 19 rows allow at most 18 positions; an empty table gives 0.
    const int n = std::clamp<int>(vereine, 0, zeilen.empty() ? 0 : static_cast<int>(zeilen.size()) - 1);
    std::vector<Tabellenfarbe> farben(static_cast<std::size_t>(n) + 1, Tabellenfarbe::Keine);
    const TSaisonDaten& s = SaisonDaten;
    const auto nichtAufstieg = std::find_if(urteile.begin(), urteile.end(), [](const TUrteil& u) {
        return u.Urteilsart == Urteilsart::NichtAufstieg;
    });
    const bool naechsterAufgestiegen = nichtAufstieg != urteile.end() && nichtAufstieg->NaechsterAufgestiegen;
    int aufsteiger = s.AnzahlAufsteiger;
    // With 18 clubs and 3 relegated this is 16, which makes 16 to 18 the relegation places.
    int ersterAbstiegsplatz = n - s.AnzahlAbsteiger + 1;
    const int cl = s.ChampionsLeaguePlaetze;
    // The limits add up: 2, 2 and 3 places give 2, 4 and 7, so the last group covers places 5 to
    // 7.
    const int clQuali = cl + s.CLQualifikationsPlaetze;
    const int uefa = clQuali + s.UEFACupPlaetze;

    for (int i = 1; i <= n; ++i) {
        const auto& mark = zeilen[static_cast<std::size_t>(i)].Markierungen;
        Tabellenfarbe& farbe = farben[static_cast<std::size_t>(i)];
        if (mark[Markierung::LizenzentzugOderZwangsabstieg] || mark[Markierung::FreiwilligeLizenzrueckgabe]) {
            farbe = Tabellenfarbe::Grau;
            continue;
        }
        if (mark[Markierung::NichtAufstieg]) {
            // The place moves down by one: with three promoted and the second club barred, places
            // 1, 3 and 4 turn blue.
            if (naechsterAufgestiegen) ++aufsteiger;
            continue;
        }
        if (mark[Markierung::AbstiegDirekterVergleich]) {
            farbe = Tabellenfarbe::Rot;
            // This club takes up one relegation place. If 15th of 18 with 3 relegated, the limit
            // moves from 16 to 17, and 16th place stays up.
            ++ersterAbstiegsplatz;
            continue;
        }
        // From here on a later rule overwrites an earlier one, so relegation wins over the places
        // above it; only the relegation round needs a position still without colour.
        if (s.SaisonendeModus == 'M' && i == 1) farbe = Tabellenfarbe::Navy;
        if (s.SaisonendeModus == 'Q' && i <= s.AnzahlQualifikanten) farbe = Tabellenfarbe::Olive;
        if (cl > 0 && i > 1 && i <= cl) farbe = Tabellenfarbe::Blau;
        if (i > cl && i <= clQuali) farbe = Tabellenfarbe::Blau;
        if (s.SaisonendeModus == 'A' && i <= aufsteiger) farbe = Tabellenfarbe::Blau;
        if (i > clQuali && i <= uefa) farbe = Tabellenfarbe::Olive;
        if (i >= ersterAbstiegsplatz) farbe = Tabellenfarbe::Rot;
        if (relegationAnstehend && farbe == Tabellenfarbe::Keine &&
            (i == s.Relegation[1].EigenerPlatz || i == s.Relegation[2].EigenerPlatz)) {
            farbe = Tabellenfarbe::Teal;
        }
    }
    return farben;
}

void SetzeTrendPfeile(int spieltag, int vereine, std::span<TTabellenZeile> tabelle,
                      std::span<const TTabellenZeile> vortabelle) {
    const int n = std::clamp<int>(vereine, 0, tabelle.empty() ? 0 : static_cast<int>(tabelle.size()) - 1);
    // The previous table may have another length, so it gets its own limit.
    const int m = std::clamp<int>(vereine, 0, vortabelle.empty() ? 0 : static_cast<int>(vortabelle.size()) - 1);
    for (int i = 1; i <= n; ++i) {
        TTabellenZeile& z = tabelle[static_cast<std::size_t>(i)];
        // The dot also stays for a club that the previous table does not contain.
        z.Pfeil = TTrendPfeil::Punkt;
        if (spieltag == 1) continue;
        for (int j = 1; j <= m; ++j) {
            if (vortabelle[static_cast<std::size_t>(j)].VereinsNummer != z.VereinsNummer) continue;
            // A smaller position is better: from 5th to 3rd, i = 3 is below j = 5 and the arrow
            // points up.
            if (i < j) z.Pfeil = TTrendPfeil::PfeilUp;
            if (i > j) z.Pfeil = TTrendPfeil::PfeilDown;
            break;
        }
    }
}
