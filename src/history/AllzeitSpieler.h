#pragma once
// The kit of the league family's all-time player lists: record players and scorers, most own
// goals, youngest and oldest players, top scorers per season, and the lists of sendings-off and
// penalties that follow them. Headless: a list's logic class applies these rules, its window
// only shows what they give.
//
//  - Active players. A player still plays when the last season of his record equals, as a whole
//    text, the newest season with a squad file ("*N.") of the league family (NeuesteKaderSaison,
//    IstAktiv). The lists mark such players (" **" in text files, a ball on screen and in print)
//    and show "Spieler ist noch aktiv." (AktivText) where one is listed.
//  - Squads of all seasons. FuerJedeKaderSaison reads the squad of every "*N." entry of a season
//    list, one entry after the other, leaving out the entries of the split season 1991/92 that
//    belong to a promotion or relegation round: such a round plays with its base league's
//    squad, which counts once. The open season's squad (Kader) is left as it is.
//  - Player records. A list collects the player numbers of its rows and fetches their records
//    by number (AllzeitSpielerHolen: in chunks of 750). A number without a
//    record of status "A" has none, so its row keeps empty names; a deleted player never shifts
//    the names of the others.
//  - Names. AllzeitName is the name a list shows: SpielerAnzeigeName with the first name over a
//    record that holds only the row's names. At ImmerNeuerName ("99999999") a later name always
//    applies; at a season's date ("JJJJMMTT") only one valid before it. A list whose rows carry
//    no artist name never shows one.
//  - Ranking. A list ranked by a count and the stored surname takes the order of the program's
//    selection sort through AllzeitSortiere, in n log n steps.
//  - Cells. RangZelle and WertZelle pad ranks and counts with leading blanks by their digits.
//  - Text files. AllzeitExport pages a ranked list: 49 rows a page below seven header lines,
//    which a blank line and their copy repeat on every further page; a page closes after its
//    last row line L (a partly filled last page where a full one closes) with a rule at L + 4
//    and "Seite n" at L + 5, or, when the page lists an active player, with
//    "** Spieler ist noch aktiv" at L + 2, the rule at L + 3 and "Seite n" at L + 4. The page
//    number ends at a fixed column. A file of a list without rows holds the header alone.
//
//     const std::string neueste = NeuesteKaderSaison();
//     TLigaSaisonList liste(LigaControl);
//     liste.Suchen(AlleSaisonsMaske(Saisondateiart::Kaderdatei));
//     FuerJedeKaderSaison(liste, fortschritt, [&](const TLigaSaisonEintrag& e, std::span<const TKaderEintrag> kader) {
//         zaehle(e, kader);
//     });
//     const SpielerNachNummern spieler = AllzeitSpielerHolen(nummern);

#include <QString>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Bytes.h"
#include "core/PString.h"
#include "core/SeitenweiseAusgabe.h"
#include "core/SpielerDatei.h"
#include "core/TKaderEintrag.h"
#include "core/TLigaSaisonListClass.h"
#include "core/TSpieler.h"
#include "seasonstats/ListenSaisons.h"

// The reference date at which a later name always applies.
inline const QString ImmerNeuerName = QStringLiteral("99999999");

// The note beside an active player (below a list's grid, in the footer of a printed page).
QString AktivText();

// The season of the last entry of the league family's "*N." search (the list is sorted by
// season, so the newest season with a squad file); empty when no season has one.
std::string NeuesteKaderSaison();

// Whether a player whose record gives `letzteSaison` as his last season still plays: the two
// texts are equal in length and characters (an empty newest season makes nobody active).
bool IstAktiv(std::string_view letzteSaison, std::string_view neuesteKaderSaison);

// Whether an entry of a season list is a promotion or relegation round of the split season
// 1991/92, whose squad is its base league's.
bool IstGeteilteSaisonRunde(const TLigaSaisonEintrag& e);

// For every entry of the list in its order, except the rounds of the split season: reports the
// progress (entry k of the list's n), reads the entry's squad file (season, extension,
// directory) and calls `tue` with the entry and the file's entries (none for a missing file).
// Kader, the open season's squad, stays as it is. IoFehler of an unreadable file reaches the
// caller.
void FuerJedeKaderSaison(const TLigaSaisonList& liste, const Fortschritt& fortschritt,
                         const std::function<void(const TLigaSaisonEintrag&, std::span<const TKaderEintrag>)>& tue);

// The records of the players `nummern` (repeated numbers and 0 allowed), fetched by number
// from the league family's player file as stored. A number without a record of status "A" has
// no entry. The picture names are not looked up here: a list needs the picture of the chosen
// row only (AllzeitBildname).
SpielerNachNummern AllzeitSpielerHolen(std::span<const std::uint16_t> nummern);

// The order the program's selection sort (auswahlSortiere) gives the rows of a ranked list
// by their keys `schluessel` descending, equal keys by the stored surnames `nachnamen`
// ascending (byte order; one of each per row): the rows' indices in that order. Rows equal in
// both take the places the selection sort's exchanges give them. In n log n steps on light keys.
std::vector<std::size_t> AllzeitFolge(std::span<const std::uint16_t> schluessel,
                                      std::span<const std::string_view> nachnamen);

// achtBytesAlsZahl of the text of a record's text field of at least eight characters, read as
// eight bytes whatever its length (the bytes beyond it count as 0).
template <std::size_t N>
std::uint64_t NamensPraefix(const PString<N>& text) {
    static_assert(N >= 8);
    std::uint64_t bytes = 0;
    std::memcpy(&bytes, text.zeichen, sizeof bytes);
    const std::size_t laenge = text.size();
    if (laenge < sizeof bytes) bytes &= (std::uint64_t{1} << (8 * laenge)) - 1;
    return erstesByteHoechstes(bytes);
}

// A row of a ranked list as AllzeitFolge ranks it, for callers that read the rows as they pass:
// its key, its stored surname's first eight bytes as a number (NamensPraefix, achtBytesAlsZahl)
// and the surname's length, a longer one than eight as Lang.
struct AllzeitEintrag {
    static constexpr std::uint16_t Lang = 9;

    // The entry of a row of the key `wert` and the stored surname `nachname`.
    static AllzeitEintrag Von(std::uint16_t wert, std::string_view nachname) {
        return {achtBytesAlsZahl(nachname), wert, Laenge(nachname.size())};
    }
    template <std::size_t N>
    static AllzeitEintrag Von(std::uint16_t wert, const PString<N>& nachname) {
        return {NamensPraefix(nachname), wert, Laenge(nachname.size())};
    }
    static std::uint16_t Laenge(std::size_t laenge) {
        return static_cast<std::uint16_t>(std::min<std::size_t>(laenge, Lang));
    }

    std::uint64_t praefix;
    std::uint16_t wert;
    std::uint16_t laenge;
};

// AllzeitFolge of the rows `eintraege`, the whole stored surname of row k given by nachname(k),
// which is asked for only where the surnames' first bytes and lengths leave the order open.
std::vector<std::uint32_t> AllzeitFolge(std::span<const AllzeitEintrag> eintraege,
                                        const std::function<std::string_view(std::uint32_t)>& nachname);

// Orders `zeilen` as AllzeitFolge orders them by `schluessel(zeile)` and their players' stored
// surnames (zeile.Spieler.Nachname), moving each row once.
template <typename Zeile, typename Schluessel>
void AllzeitSortiere(std::vector<Zeile>& zeilen, Schluessel schluessel) {
    std::vector<std::uint16_t> werte;
    std::vector<std::string_view> nachnamen;
    werte.reserve(zeilen.size());
    nachnamen.reserve(zeilen.size());
    for (const Zeile& z : zeilen) {
        werte.push_back(schluessel(z));
        nachnamen.push_back(z.Spieler.Nachname.sv());
    }
    const std::vector<std::size_t> folge = AllzeitFolge(werte, nachnamen);
    std::vector<Zeile> sortiert;
    sortiert.reserve(zeilen.size());
    for (const std::size_t k : folge) sortiert.push_back(std::move(zeilen[k]));
    zeilen = std::move(sortiert);
}

// What a row of an all-time list keeps of its player's record.
struct TListenSpieler {
    std::uint16_t SpielerNummer = 0;
    PString<25> Nachname{};
    PString<20> Vorname{};
    PString<25> NeuerName{};
    PString<8> NeuerNameAb{};     // "JJJJMMTT"
    PString<20> Kuenstlername{};  // kept only by the lists that show it
    PString<8> Geburtsdatum{};    // "TTMMJJJJ"
    PString<3> Nationalitaet1{};
    PString<3> Nationalitaet2{};
    PString<20> Bild{};
};

// The row's player `nummer` from his record `satz`; without a record the number alone (empty
// names). The artist name only `mitKuenstlername`.
TListenSpieler ListenSpieler(std::uint16_t nummer, const TSpieler* satz, bool mitKuenstlername = false);
// The same written into `spieler`, a player as default-constructed (a fresh row's), without a
// copy of the whole: its fields of the record `satz` set, the others left as they are.
void FuelleListenSpieler(TListenSpieler& spieler, std::uint16_t nummer, const TSpieler& satz,
                         bool mitKuenstlername = false);

// The picture name of the row's player as SpielerBilderSetzen gives it: his record's, else the
// one of the league family's separate picture stores; "NONE" for none.
QString AllzeitBildname(const TListenSpieler& spieler);

// Surname, and ", " with the first name when one is recorded, at most 75 characters.
QString NachnameVorname(const TListenSpieler& spieler);

// The display name: SpielerAnzeigeName with the first name at `datum` ("JJJJMMTT").
QString AllzeitName(const TListenSpieler& spieler, const QString& datum);

// The record a list hands to the player history (SpielerPuffer): number, surname, first name,
// later name and its date, birth date, both nationalities and picture (AllzeitBildname); all
// else 0 or empty.
TSpieler HistorienSpieler(const TListenSpieler& spieler);

// A row of the list of the most own goals, also handed to the window of a player's own goals.
struct TEigentorZeile {
    TListenSpieler Spieler{};
    PString<7> LetzteSaison{};          // the last season of the player's record
    PString<7> ErsteEigentorSaison{};   // the first season in list order with own goals
    PString<7> LetzteEigentorSaison{};  // the last such season
    std::uint16_t Eigentore = 0;        // over every squad entry counted
    std::uint16_t LetzterVerein = 0;
    std::uint8_t Aktiv = 0;
};

// A row of the list of the most sendings-off, also handed to the window of a player's
// sendings-off.
struct TPlatzverweisZeile {
    TListenSpieler Spieler{};
    PString<7> LetzteSaison{};                // the last season of the player's record
    PString<7> ErstePlatzverweisSaison{};     // the first season in list order with a sending-off
    PString<7> LetztePlatzverweisSaison{};    // the last such season
    std::uint16_t Gesamt = 0;                 // yellow-red and red cards
    std::uint16_t GelbRot = 0;
    std::uint16_t Rot = 0;
    std::uint16_t LetzterVerein = 0;
    std::uint8_t Aktiv = 0;
};

// A row of the lists of the most converted or missed penalties, also handed to the window of a
// player's penalties.
struct TElfmeterSpielerZeile {
    TListenSpieler Spieler{};
    PString<7> LetzteSaison{};           // the last season of the player's record
    PString<7> ErsteElfmeterSaison{};    // the first season in list order with a penalty
    PString<7> LetzteElfmeterSaison{};   // the last such season
    std::uint16_t Gesamt = 0;            // converted and missed
    std::uint16_t Verwandelt = 0;
    std::uint16_t Verschossen = 0;
    double Quote = 0;                    // percent of the list's kind in all
    std::uint16_t LetzterVerein = 0;
    std::uint8_t Aktiv = 0;
};

// A count of a list plus `dazu`, held at the largest count a row keeps.
std::uint16_t Addiert(std::uint16_t summe, int dazu);

// The rank "k." with 6, 4, 2 or no leading blanks for 1, 2, 3 or more digits.
QString RangZelle(int k);
// A count with 6, 4, 2 or no leading blanks for 1, 2, 3 or more digits, and `extra` blanks more.
QString WertZelle(int wert, int extra = 0);

// The paged text file of a ranked all-time list (see the head of this file). The caller fills
// header lines 1 to 7, then one line per row, and writes lines 1 to abschliessen().
class AllzeitExport {
public:
    static constexpr int Kopfzeilen = 7;
    static constexpr int ZeilenJeSeite = 49;

    // Every line starts as `breite` blanks and is cut to `schnitt` characters at the end; the
    // rules are `regel` underscores; "Seite n" ends at column `seitenEnde`.
    AllzeitExport(int breite, int schnitt, int regel, int seitenEnde);

    AusgabeZeile& kopf(int zeile) { return aus_.kopf(zeile); }
    // A rule at column 1 of header line `zeile`.
    void kopfRegel(int zeile);
    // The line of the next row; an active player's row marks its page.
    AusgabeZeile& zeile(bool aktiv);

    // Closes the last page; the number of lines to write.
    int abschliessen();

private:
    TSeitenFormat format_;
    SeitenweiseAusgabe aus_;
    int zeilen_ = 0;
};
