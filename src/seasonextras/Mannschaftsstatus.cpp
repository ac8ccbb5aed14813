/*
 * Translates between the single status letter each club slot carries in the season record and the
 * tagged club names a user picks. Reading splits a combined letter over several tags, and writing
 * blanks the slots and lays the letters on top of each other tag by tag. The check is separate,
 * and the writer does not call it: contradictory choices simply end in whatever letter the last
 * tag leaves. Titles from the champions list only fill tags that are still without a choice.
 */
#include "seasonextras/Mannschaftsstatus.h"

#include <QStringList>
#include <algorithm>

#include "core/VereinsLookups.h"

namespace {

bool Gewaehlt(const QString& name) { return !name.trimmed().isEmpty(); }

// Bounds the slot loops, so a larger club count in the record cannot carry them past slot 24.
int Vereinsanzahl(const TSaisonDaten& saison) { return std::min<int>(saison.AnzahlVereine, 24); }

// The first list of tags `von` to `bis` without a choice; 0 when all are taken.
int ErsteFreie(const TStatusAuswahl& auswahl, int von, int bis) {
    for (int tag = von; tag <= bis; ++tag) {
        if (!Gewaehlt(auswahl[tag])) return tag;
    }
    return 0;
}

// Depends on the writer going through the tags in ascending order from a blank slot. A club under
// tags 3 and 8 gets N, then P onto N, which gives X. Combined letters are not combined further: A
// onto X leaves plain A.
char Kombiniere(char alt, char neu) {
    if (neu == 'P' && alt == 'M') return 'Z';
    if (neu == 'A' && alt == 'P') return 'Y';
    if ((neu == 'N' && alt == 'P') || (neu == 'P' && alt == 'N')) return 'X';
    return neu;
}

}  // namespace

char StatusBuchstabe(int tag) {
    if (tag == TagMeister) return 'M';
    if (tag == TagPokalsieger) return 'P';
    return tag < TagPokalsieger ? 'N' : 'A';
}

TStatusAuswahl StatusAuswahlDerSaison(const TSaisonDaten& saison) {
    TStatusAuswahl auswahl;
    // An X in slot 4 fills the cup winner and the first free promoted list. If two slots carry M,
    // the later one wins.
    for (int slot = 1; slot <= Vereinsanzahl(saison); ++slot) {
        const char b = saison.VereinsStatus[slot];
        const QString name = VereinsName(saison.VereinsNummern[slot]).left(30);
        if (b == 'M' || b == 'Z') auswahl[TagMeister] = name;
        if (b == 'P' || b == 'X' || b == 'Y' || b == 'Z') auswahl[TagPokalsieger] = name;
        if (b == 'N' || b == 'X') {
            // ErsteFreie returns 0 when the lists are full, which skips the assignment and drops
            // the club from the choices.
            if (const int tag = ErsteFreie(auswahl, 2, 7)) auswahl[tag] = name;
        }
        if (b == 'A' || b == 'Y') {
            if (const int tag = ErsteFreie(auswahl, 9, 14)) auswahl[tag] = name;
        }
    }
    return auswahl;
}

std::optional<TStatusFehler> PruefeMannschaftsstatus(const TStatusAuswahl& a) {
    // Two lists without a choice do not count as equal, because the left one must hold a name.
    const auto gleich = [&a](int links, int rechts) { return Gewaehlt(a[links]) && a[links] == a[rechts]; };
    const auto gleichEinem = [&](int links, int von, int bis) {
        for (int t = von; t <= bis; ++t) {
            if (gleich(links, t)) return true;
        }
        return false;
    };
    if (gleichEinem(TagMeister, 2, 7)) return TStatusFehler{QStringLiteral("Meister und Aufsteiger kann nicht identisch sein."), TagMeister};
    if (gleichEinem(TagMeister, 9, 14)) return TStatusFehler{QStringLiteral("Meister und Absteiger kann nicht identisch sein."), TagMeister};
    // A cup winner may be promoted or relegated; only both at once is refused.
    if (gleichEinem(TagPokalsieger, 2, 7) && gleichEinem(TagPokalsieger, 9, 14)) {
        return TStatusFehler{QStringLiteral("Pokalsieger, Aufsteiger und Absteiger können nicht identisch sein."),
                             TagPokalsieger};
    }
    // Each list is compared only with those after it, so list 7 needs no round of its own.
    for (int t = 2; t <= 6; ++t) {
        if (gleichEinem(t, t + 1, 7)) return TStatusFehler{QStringLiteral("Ein Aufsteiger wurde mehrfach eingegeben."), 2};
    }
    for (int t = 9; t <= 13; ++t) {
        if (gleichEinem(t, t + 1, 14)) return TStatusFehler{QStringLiteral("Ein Absteiger wurde mehrfach eingegeben."), 9};
    }
    for (int t = 2; t <= 7; ++t) {
        if (gleichEinem(t, 9, 14)) return TStatusFehler{QStringLiteral("Auf- und Absteiger können nicht identisch sein."), 9};
    }
    return std::nullopt;
}

void SchreibeMannschaftsstatus(TSaisonDaten& saison, const TStatusAuswahl& auswahl) {
    const int vereine = Vereinsanzahl(saison);
    // Clubs no longer chosen lose their letter here, and Kombiniere starts from a blank.
    for (int slot = 1; slot <= vereine; ++slot) saison.VereinsStatus[slot] = ' ';
    for (int tag = 1; tag <= StatusListen; ++tag) {
        const QString name = auswahl[tag].left(30);
        if (!Gewaehlt(name)) continue;
        const std::uint16_t verein = VereinsNummerVonName(name);
        // An unknown name must stop here, or number 0 would match slots whose club number is 0.
        if (verein == 0) continue;
        for (int slot = 1; slot <= vereine; ++slot) {
            if (saison.VereinsNummern[slot] == verein) {
                saison.VereinsStatus[slot] = Kombiniere(saison.VereinsStatus[slot], StatusBuchstabe(tag));
            }
        }
    }
}

QString ChampionJahr(const QString& saison) {
    // Adding one to the first year also gets the turn of the century right: "1999/00" gives 2000.
    if (saison.size() == 7) return QString::number(saison.left(4).toInt() + 1);
    return saison;
}

void UebernehmeChampions(TStatusAuswahl& auswahl, TNationaleChampion& champions, const QString& saison,
                         const QStringList& namen) {
    // The filter has to be set before FilterAnzahl and FilterEintrag are used; entries count from
    // 1.
    champions.FilterText(ChampionJahr(saison));
    for (std::uint16_t i = 1; i <= champions.FilterAnzahl(); ++i) {
        const TChampionEintrag e = champions.FilterEintrag(i);
        const int tag = e.Titelart == 'M' ? TagMeister : e.Titelart == 'P' ? TagPokalsieger : 0;
        // Once a title is filled its tag counts as chosen, so the first usable entry of the year
        // wins.
        if (tag == 0 || Gewaehlt(auswahl[tag])) continue;
        const QString name = VereinsName(e.Verein).left(30);
        if (!name.isEmpty() && namen.contains(name)) auswahl[tag] = name;
    }
}
