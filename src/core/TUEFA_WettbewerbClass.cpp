/*
 * Keeps one season's European participations and translates between the codes stored in the
 * records and the names shown to users. WettbewerbeDerSaison comes first: it reads the records,
 * then derives the first year and from it the list of competitions that the competition lookups
 * search. NamenFuerSaison uses the same year to choose the rounds that RundenName serves.
 * Hinzufuegen, Loeschen and Ersetzen turn the caller's names into a record, change the inherited
 * list and save. FilterVerein fills a separate list of copies, which those three leave as it is.
 */
#include "core/TUEFA_WettbewerbClass.h"

#include <array>

std::unique_ptr<TUEFA_Wettbewerb> UEFA_Wettbewerb;

namespace {

// Marks a record in the Wettbewerb field, so no competition may use this value as its code.
constexpr std::uint8_t kEntfernt = 255;

// These codes are written into the records and are also the first sort key, so changing one would
// give records already saved another meaning.
constexpr std::uint8_t kLandesmeister = 1;
constexpr std::uint8_t kChampionsLeague = 2;
constexpr std::uint8_t kUefaPokal = 11;
constexpr std::uint8_t kEuropaLeague = 12;
constexpr std::uint8_t kPokalsieger = 21;

const char* const kLandesmeisterName = "Europapokal der Landesmeister";
const char* const kChampionsLeagueName = "UEFA Champions League";
const char* const kUefaPokalName = "UEFA Pokal";
const char* const kEuropaLeagueName = "UEFA Europa League";
const char* const kPokalsiegerName = "Europapokal der Pokalsieger";

// The round codes grow with the stage of the competition.
enum Runde : std::uint8_t {
    // The numbers are stored in the records and compared by sortiereSaetze, so a new round needs
    // an unused number that lies between those of its neighbours.
    ErsteQuali = 1,
    ZweiteQuali = 2,
    DritteQuali = 3,
    Quali = 4,
    Vorrunde = 10,
    Runde1 = 21,
    Runde2 = 22,
    Runde3 = 23,
    PlayOffs = 30,
    Zwischenrunde = 40,
    Gruppenphase = 50,
    ZweiteGruppenphase = 51,
    Sechzehntelfinale = 95,
    Achtelfinale = 96,
    Viertelfinale = 97,
    Halbfinale = 98,
    Finale = 99,
};

struct RundenEintrag {
    std::uint8_t code;
    const char* name;
};

// Both round lookups search this table from the front. A round code without an entry here would
// show an empty name, and its name would be stored as 0.
constexpr std::array<RundenEintrag, 17> kRunden = {{
    {ErsteQuali, "Erste Qualifikationsrunde"},
    {ZweiteQuali, "Zweite Qualifikationsrunde"},
    {DritteQuali, "Dritte Qualifikationsrunde"},
    {Quali, "Qualifikationsrunde"},
    {Vorrunde, "Vorrunde"},
    {Runde1, "1. Runde"},
    {Runde2, "2. Runde"},
    {Runde3, "3. Runde"},
    {PlayOffs, "Play-offs"},
    {Zwischenrunde, "Zwischenrunde"},
    {Gruppenphase, "Gruppenphase"},
    {ZweiteGruppenphase, "Zweite Gruppenphase"},
    {Sechzehntelfinale, "Sechzehntelfinale"},
    {Achtelfinale, "Achtelfinale"},
    {Viertelfinale, "Viertelfinale"},
    {Halbfinale, "Halbfinale"},
    {Finale, "Finale"},
}};

bool zwischen(int jahr, int von, int bis) { return jahr >= von && jahr <= bis; }

// The rounds of a competition in the season of year `y`, in the order the editor offers them.
std::vector<std::uint8_t> rundenVon(const QString& wettbewerb, int y) {
    // Stays empty when the name matches no competition, so AnzahlRunden() then gives 0.
    std::vector<std::uint8_t> r;
    if (wettbewerb == QLatin1String(kChampionsLeagueName)) {
        if (y == 1992) {
            r = {Vorrunde, Runde1, Runde2, Gruppenphase, Finale};
        } else if (y == 1993) {
            r = {Vorrunde, Runde1, Runde2, Gruppenphase, Halbfinale, Finale};
        } else if (zwischen(y, 1994, 1998)) {
            r = {Quali, Gruppenphase, Viertelfinale, Halbfinale, Finale};
        } else if (zwischen(y, 1999, 2002)) {
            r = {Quali, Gruppenphase, ZweiteGruppenphase, Viertelfinale, Halbfinale, Finale};
        } else if (zwischen(y, 2003, 2008)) {
            r = {Quali, Gruppenphase, Achtelfinale, Viertelfinale, Halbfinale, Finale};
        } else {
            r = {PlayOffs, Gruppenphase, Achtelfinale, Viertelfinale, Halbfinale, Finale};
        }
    } else if (wettbewerb == QLatin1String(kEuropaLeagueName)) {
        // No year is tested because WettbewerbeDerSaison lists this competition only from 2009 on.
        r = {ErsteQuali, ZweiteQuali, DritteQuali, PlayOffs, Gruppenphase,
             Sechzehntelfinale, Achtelfinale, Viertelfinale, Halbfinale, Finale};
    } else if (wettbewerb == QLatin1String(kUefaPokalName)) {
        if (zwischen(y, 1971, 1993)) {
            r = {Runde1, Runde2, Runde3, Viertelfinale, Halbfinale, Finale};
        } else if (zwischen(y, 1994, 1996)) {
            r = {Vorrunde, Runde1, Runde2, Runde3, Viertelfinale, Halbfinale, Finale};
        } else if (zwischen(y, 1997, 1998)) {
            r = {ErsteQuali, ZweiteQuali, Runde1, Runde2, Runde3, Viertelfinale, Halbfinale, Finale};
        } else if (zwischen(y, 1999, 2003)) {
            r = {Quali, Runde1, Runde2, Runde3, Achtelfinale, Viertelfinale, Halbfinale, Finale};
        } else {
            // For the seasons in which this competition is listed, this branch covers 2004 to
            // 2008.
            r = {ErsteQuali, ZweiteQuali, Runde1, Gruppenphase, Sechzehntelfinale,
                 Achtelfinale, Viertelfinale, Halbfinale, Finale};
        }
    } else if (wettbewerb == QLatin1String(kLandesmeisterName)) {
        if (zwischen(y, 1963, 1965)) {
            r = {Vorrunde, Runde1, Viertelfinale, Halbfinale, Finale};
        } else if (y == 1966) {
            r = {Quali, Runde1, Runde2, Viertelfinale, Halbfinale, Finale};
        } else if (zwischen(y, 1967, 1990)) {
            r = {Runde1, Runde2, Viertelfinale, Halbfinale, Finale};
        } else {
            r = {Runde1, Runde2, Gruppenphase, Finale};
        }
    } else if (wettbewerb == QLatin1String(kPokalsiegerName)) {
        if (zwischen(y, 1963, 1965)) {
            r = {Vorrunde, Runde1, Viertelfinale, Halbfinale, Finale};
        } else if (zwischen(y, 1966, 1986)) {
            // These seasons begin with the first round; the list has no empty place before it.
            r = {Runde1, Runde2, Viertelfinale, Halbfinale, Finale};
        } else if (y == 1987) {
            r = {Vorrunde, Runde1, Achtelfinale, Viertelfinale, Halbfinale, Finale};
        } else if (zwischen(y, 1988, 1995)) {
            r = {Vorrunde, Runde1, Runde2, Viertelfinale, Halbfinale, Finale};
        } else {
            r = {Quali, Runde1, Runde2, Viertelfinale, Halbfinale, Finale};
        }
    }
    return r;
}

// The first four characters of the season as a number; 0 when they are not one.
int erstesJahr(const std::string& saison) {
    // Guards the loop below, which reads four characters without checking the length again.
    if (saison.size() < 4) return 0;
    int jahr = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        if (saison[i] < '0' || saison[i] > '9') return 0;
        // Shifts the digits read so far one place left: "1992/93" gives 1, 19, 199 and then 1992;
        // what follows the fourth character is ignored.
        jahr = jahr * 10 + (saison[i] - '0');
    }
    return jahr;
}

}  // namespace

TUEFA_Wettbewerb::TUEFA_Wettbewerb()
    : SaisonSeitenSpeicher(Saisondateiart::Wettbewerbsdatei, 8, "Wettbewerbsteilnahmen") {}

TUEFA_Wettbewerb::TUEFA_Wettbewerb(std::string_view saison, std::string_view ligaExt, const QString& verzeichnis)
    : TUEFA_Wettbewerb() {
    WettbewerbeDerSaison(saison, ligaExt, verzeichnis);
}

void TUEFA_Wettbewerb::WettbewerbeDerSaison(std::string_view saison, std::string_view ligaExt,
                                            const QString& verzeichnis) {
    // The keys must be set before lese(), which takes no arguments and relies on them to find the
    // season's file.
    setzeSchluessel(saison, ligaExt, verzeichnis);
    lese();
    wettbewerbe_.clear();
    // The parameter `saison` hides the inherited method of that name, hence `this->`.
    const int y = erstesJahr(this->saison());
    // Kept for NamenFuerSaison. The rounds chosen earlier are not reset here, so after a change of
    // season NamenFuerSaison has to be called again.
    jahr_ = y;
    // The three blocks work independently, and their order gives the positions for WettbewerbName.
    // 1965 yields Landesmeister and Pokalsieger, 1995 yields Champions League, UEFA Pokal and
    // Pokalsieger, and 2010 yields Champions League and Europa League.
    if (zwischen(y, 1955, 1991)) {
        wettbewerbe_.push_back({kLandesmeister, QLatin1String(kLandesmeisterName)});
    } else {
        wettbewerbe_.push_back({kChampionsLeague, QLatin1String(kChampionsLeagueName)});
    }
    if (zwischen(y, 1971, 2008)) {
        wettbewerbe_.push_back({kUefaPokal, QLatin1String(kUefaPokalName)});
    } else if (y >= 2009) {
        wettbewerbe_.push_back({kEuropaLeague, QLatin1String(kEuropaLeagueName)});
    }
    if (zwischen(y, 1960, 1998)) {
        wettbewerbe_.push_back({kPokalsieger, QLatin1String(kPokalsiegerName)});
    }
}

QString TUEFA_Wettbewerb::WettbewerbName(std::uint8_t position) const {
    // Positions count from 1 while the vector counts from 0; without the test, position 0 would
    // read before the first element.
    if (position < 1 || position > wettbewerbe_.size()) return QString();
    return wettbewerbe_[position - 1].name;
}

void TUEFA_Wettbewerb::NamenFuerSaison(const QString& wettbewerb) { runden_ = rundenVon(wettbewerb, jahr_); }

QString TUEFA_Wettbewerb::RundenName(std::uint8_t position) const {
    if (position < 1 || position > runden_.size()) return QString();
    // `runden_` holds codes only, so the text is looked up on each call.
    return RundenNameVonCode(runden_[position - 1]);
}

bool TUEFA_Wettbewerb::Hinzufuegen(const TWettbewerbsAnzeige& anzeige) {
    // A refused record leaves before the sort and the save, so a full list causes no write.
    if (!anhaengen(satzVon(anzeige))) return false;
    sortiereSaetze();
    speichere();
    return true;
}

void TUEFA_Wettbewerb::Loeschen(const TWettbewerbsAnzeige& anzeige) {
    // The search goes through the same conversion as storing did, so `anzeige` must carry the
    // names as this season's lists spell them; an unknown name becomes code 0.
    const TWettbewerbsEintrag gesucht = satzVon(anzeige);
    for (TWettbewerbsEintrag& s : liste_) {
        if (gleicheBytes(s, gesucht)) {
            // Only marks the record; the test in speichere() then picks it out. The break leaves
            // further identical records in place.
            s.Wettbewerb = kEntfernt;
            break;
        }
    }
    speichere();
}

void TUEFA_Wettbewerb::Ersetzen(const TWettbewerbsAnzeige& alt, const TWettbewerbsAnzeige& neu) {
    const TWettbewerbsEintrag gesucht = satzVon(alt);
    for (TWettbewerbsEintrag& s : liste_) {
        if (gleicheBytes(s, gesucht)) {
            s = satzVon(neu);
            break;
        }
    }
    // The new competition or round can belong at another place in the list, so the order is
    // restored before saving.
    sortiereSaetze();
    speichere();
}

TWettbewerbsAnzeige TUEFA_Wettbewerb::Eintrag(std::uint8_t position) const {
    if (position < 1 || position > Anzahl()) return TWettbewerbsAnzeige{};
    return anzeigeVon(liste_[position - 1]);
}

void TUEFA_Wettbewerb::FilterVerein(std::uint16_t verein) {
    filter_.leeren();
    for (const TWettbewerbsEintrag& s : liste_) {
        // Names are resolved now, with the competitions of the current season, and stored in the
        // filter list as text.
        if (s.Verein == verein) filter_.anhaengen(anzeigeVon(s));
    }
}

std::uint8_t TUEFA_Wettbewerb::WettbewerbCodeVonName(const QString& name) const {
    // Searches only the competitions of the loaded season: "UEFA Pokal" gives 11 for 2008 but 0
    // for 2009, where the list no longer contains it.
    for (const Wettbewerb& w : wettbewerbe_) {
        if (w.name == name) return w.code;
    }
    return 0;
}

std::uint8_t TUEFA_Wettbewerb::RundenCodeVonName(const QString& name) const {
    // Unlike the competition lookup, this searches the rounds of all eras, so it works without
    // NamenFuerSaison and does not check that the round was played that season.
    for (const RundenEintrag& r : kRunden) {
        if (name == QLatin1String(r.name)) return r.code;
    }
    return 0;
}

QString TUEFA_Wettbewerb::WettbewerbNameVonCode(std::uint8_t code) const {
    for (const Wettbewerb& w : wettbewerbe_) {
        if (w.code == code) return w.name;
    }
    // Also reached when the code is known but its competition does not belong to the loaded
    // season.
    return QString();
}

QString TUEFA_Wettbewerb::RundenNameVonCode(std::uint8_t code) const {
    for (const RundenEintrag& r : kRunden) {
        if (r.code == code) return QLatin1String(r.name);
    }
    return QString();
}

TWettbewerbsEintrag TUEFA_Wettbewerb::satzVon(const TWettbewerbsAnzeige& anzeige) const {
    // Starting from an empty record gives `reserviert`, which is not assigned below, a fixed
    // value. Loeschen and Ersetzen compare whole records byte by byte and depend on that.
    TWettbewerbsEintrag s = leererSatz<TWettbewerbsEintrag>();
    s.Verein = anzeige.Verein;
    s.VereinsLigaExt.setQ(anzeige.VereinsLigaExt);
    s.Wettbewerb = WettbewerbCodeVonName(anzeige.Wettbewerb);
    s.Runde = RundenCodeVonName(anzeige.Runde);
    s.Gewonnen = anzeige.Gewonnen;
    return s;
}

TWettbewerbsAnzeige TUEFA_Wettbewerb::anzeigeVon(const TWettbewerbsEintrag& satz) const {
    // The values are matched by position, so their order must follow the members of
    // TWettbewerbsAnzeige.
    return {satz.Verein, satz.VereinsLigaExt.q(), WettbewerbNameVonCode(satz.Wettbewerb), RundenNameVonCode(satz.Runde),
            satz.Gewonnen};
}

// By competition, then by the round reached; the winner follows the losing finalist.
void TUEFA_Wettbewerb::sortiereSaetze() {
    sortiere([](const TWettbewerbsEintrag& a, const TWettbewerbsEintrag& s) {
        // Lower codes come first: a Halbfinale (98) stands before a Finale (99), but only within
        // the same competition.
        if (a.Wettbewerb != s.Wettbewerb) return a.Wettbewerb < s.Wettbewerb;
        if (a.Runde != s.Runde) return a.Runde < s.Runde;
        return s.Gewonnen == 1;
    });
}

void TUEFA_Wettbewerb::speichere() {
    // The test selects the records that Loeschen marked, which are to be left out of the file.
    speichereUeberTmp([](const TWettbewerbsEintrag& s) { return s.Wettbewerb == kEntfernt; });
}
