/*
 * Works on plain lists of stations and successes between reading a coach's record and writing it
 * back. The slots in use are copied into a list, the editing functions change and sort that list,
 * and schreibeSlots puts it back from slot 1 on without gaps. The text functions turn an entry
 * into grid cells and messages, looking up club, function and country names as they go. The list
 * functions keep no state of their own, so the caller must write a changed list back into the
 * record.
 */
#include "coaches/TrainerListen.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/Auswahlsortierung.h"
#include "core/Bytes.h"
#include "core/DatumRoutinen.h"
#include "core/PersonenLookups.h"
#include "core/TLaenderClass.h"
#include "core/TLigaControl.h"
#include "core/TextRoutinen.h"
#include "core/TrainerSortierung.h"
#include "core/VereinsLookups.h"

namespace {

constexpr int MaxTitelText = 75;
constexpr int MaxAdjektiv = 20;

const QString Trenner = QStringLiteral(", ");

// Zeroes the whole field before setting the text, so bytes of a longer earlier text do not stay
// behind the new one. `text` must not point into `ziel`, as it would be wiped before it is copied.
template <std::size_t N>
void setzeSauber(PString<N>& ziel, std::string_view text) {
    nullen(ziel);
    ziel.set(text);
}

// The entry as it goes into a slot: its texts without the bytes beyond their length.
TTrainerStation sauber(const TTrainerStation& s) {
    // The copy carries over the codes, counters and reserved bytes; the texts are then set again
    // from `s`, not from the copy, because setzeSauber clears its target first.
    TTrainerStation t = s;
    setzeSauber(t.Beginn, s.Beginn.sv());
    setzeSauber(t.Ende, s.Ende.sv());
    return t;
}

TTrainerErfolg sauber(const TTrainerErfolg& e) {
    TTrainerErfolg t = e;
    setzeSauber(t.Jahr, e.Jahr.sv());
    return t;
}

// Only the value 1 counts as set; any other value reads as no title.
bool gesetzt(const TTrainerErfolg& e, int titel) { return e.Titel[titel] == 1; }

// Empties every slot first, so a list that has become shorter leaves no old entries behind it:
// with 5 slots filled before and 3 entries now, slots 4 and 5 end up zeroed.
template <typename Eintrag, std::size_t N>
void schreibeSlots(Arr1<Eintrag, N>& plaetze, const std::vector<Eintrag>& liste) {
    for (Eintrag& slot : plaetze) nullen(slot);
    // N comes from the record's array, so surplus entries are dropped without notice; callers have
    // to keep to the maximum themselves.
    const std::size_t n = std::min(liste.size(), N);
    // The record's slots count from 1, the list from 0: entry 0 goes into slot 1.
    for (std::size_t i = 0; i < n; ++i) plaetze[static_cast<long long>(i + 1)] = sauber(liste[i]);
}

}  // namespace

QString TrainerAnzeigename(const QString& vorname, const QString& nachname) {
    const QString v = vorname.trimmed();
    const QString n = nachname.trimmed();
    return v.isEmpty() ? n : v + QStringLiteral(" ") + n;
}

void SortiereStationen(std::vector<TTrainerStation>& stationen) {
    auswahlSortiere(stationen, [](const TTrainerStation& spaeter, const TTrainerStation& bisher) {
        return spaeter.Beginn.sv() > bisher.Beginn.sv();
    });
}

// Relies on the sort to bring the emptied entry to the end: an empty text is less than any other,
// and the order is descending. This holds while every other entry has a start, as those from
// StationenAusSatz do; pop_back would otherwise drop whichever empty one came last.
void LoescheStation(std::vector<TTrainerStation>& stationen, std::size_t index) {
    if (index >= stationen.size()) return;
    TTrainerStation& s = stationen[index];
    s.Beginn.clear();
    s.Ende.clear();
    s.VereinsNummer = 0;
    SortiereStationen(stationen);
    stationen.pop_back();
}

void LoescheErfolg(std::vector<TTrainerErfolg>& erfolge, std::size_t index) {
    if (index >= erfolge.size()) return;
    TTrainerErfolg& e = erfolge[index];
    e.Jahr.clear();
    e.VereinsNummer = 0;
    // The year is emptied before sorting, since pop_back removes whatever entry stands last.
    SortiereErfolge(erfolge);
    erfolge.pop_back();
}

std::vector<TTrainerStation> StationenAusSatz(const TTrainerStationen& satz) {
    std::vector<TTrainerStation> liste;
    for (const TTrainerStation& s : satz.Stationen) {
        // Gaps between used slots vanish here, so a list index need not match the slot number less
        // one.
        if (IstNichtLeer(s.Beginn.q())) liste.push_back(s);
    }
    return liste;
}

std::vector<TTrainerErfolg> ErfolgeAusSatz(const TTrainerErfolge& satz) {
    std::vector<TTrainerErfolg> liste;
    for (const TTrainerErfolg& e : satz.Erfolge) {
        if (IstNichtLeer(e.Jahr.q())) liste.push_back(e);
    }
    return liste;
}

void SchreibeStationen(TTrainerStationen& satz, const std::vector<TTrainerStation>& stationen) {
    schreibeSlots(satz.Stationen, stationen);
}

void SchreibeErfolge(TTrainerErfolge& satz, const std::vector<TTrainerErfolg>& erfolge) {
    schreibeSlots(satz.Erfolge, erfolge);
}

QStringList StationsTitel() {
    return {QStringLiteral("Zwischen"), QStringLiteral("Verein"), QStringLiteral("Tätigkeit"),
            QStringLiteral("Bemerkung")};
}

QStringList ErfolgsTitel() {
    return {QStringLiteral("Jahr"), QStringLiteral("Verein"), QStringLiteral("Nationale Erfolge"),
            QStringLiteral("Internationale Erfolge")};
}

QStringList StationsZeile(const TTrainerStation& station) {
    return {ZeitraumText(station.Beginn.q(), station.Ende.q()), VereinsName(station.VereinsNummer),
            TrainerFunktionText(station.Trainerfunktion), TrainerAbgangText(station.Trainerabgang)};
}

QStringList ErfolgsZeile(const TTrainerErfolg& erfolg, const QString& adjektiv) {
    // For a success abroad the club number is not looked up at all.
    const QString verein =
        erfolg.Ausland == 1 ? QStringLiteral("Mit Verein im Ausland") : VereinsName(erfolg.VereinsNummer);
    return {erfolg.Jahr.q(), verein, NationaleErfolge(erfolg, adjektiv), InternationaleErfolge(erfolg)};
}

QString NationaleErfolge(const TTrainerErfolg& erfolg, const QString& adjektiv) {
    using namespace trainertitel;
    static const std::array<std::pair<int, const char*>, 4> titel{{
        {Meister, "Meister"},
        {Pokalsieger, "Pokalsieger"},
        {Ligapokal, "Ligapokal"},
        {Supercup, "Superpokal"},
    }};
    // Counted in a pass of its own, because the wording of the first title already depends on how
    // many follow.
    int anzahl = 0;
    for (const auto& [flag, wort] : titel) anzahl += gesetzt(erfolg, flag) ? 1 : 0;
    QStringList teile;
    for (const auto& [flag, wort] : titel) {
        if (!gesetzt(erfolg, flag)) continue;
        const QString text = QString::fromUtf8(wort);
        // With "Deutscher" and two titles this gives "Deutscher Meister, Deutscher Pokalsieger";
        // with Supercup as a third, "Deutscher Meister, Pokalsieger, Superpokal".
        const bool mitAdjektiv = !adjektiv.isEmpty() && (flag == Meister || anzahl < 3);
        teile << (mitAdjektiv ? adjektiv + QStringLiteral(" ") + text : text);
    }
    return teile.join(Trenner).left(MaxTitelText);
}

QString InternationaleErfolge(const TTrainerErfolg& erfolg) {
    using namespace trainertitel;
    static const std::array<std::pair<int, const char*>, 10> weitere{{
        {FifaKlubWM, "FIFA Klub WM"},
        {Weltpokal, "Weltpokal"},
        {UEFACup, "UEFA Cup"},
        {UEFASupercup, "UEFA Supercup"},
        {EuropaLeague, "Europa League"},
        {Pokalsiegerpokal, "Europa Cup Pokalsieger"},
        {Europameister, "Europameister"},
        {VizeEuropameister, "Vize-Europameister"},
        {Weltmeister, "Weltmeister"},
        {VizeWeltmeister, "Vize-Weltmeister"},
    }};
    QStringList teile;
    // One text stands for both flags: a record with both set shows "Champions League" alone.
    if (gesetzt(erfolg, ChampionsLeague)) {
        teile << QStringLiteral("Champions League");
    } else if (gesetzt(erfolg, Landesmeisterpokal)) {
        teile << QStringLiteral("Europa Cup Landesmeister");
    }
    for (const auto& [flag, text] : weitere) {
        if (gesetzt(erfolg, flag)) teile << QString::fromUtf8(text);
    }
    // The limit counts characters, not titles. The first six of the table joined make 87, so the
    // sixth is cut down to "Europa Cup".
    return teile.join(Trenner).left(MaxTitelText);
}

QString LandesAdjektiv() {
    // Built once, at the first call; the country code is read at each call, so the result follows
    // a change of league.
    static const TLaender tabelle;
    return tabelle.NationalitaetMitLand(LigaControl.LandKuerzel.q(), TLaender::Einzahl).left(MaxAdjektiv);
}

QString MaxStationenText() {
    return QStringLiteral("Sie haben bereits das Maximum von 35 Trainerstationen eingegeben.\r"
                          "Leider können keine weitere eingegeben werden.");
}

QString MaxErfolgeText() {
    return QStringLiteral("Sie haben bereits das Maximum von 30 Trainer Erfolge eingegeben.\r"
                          "Leider können keine weitere eingegeben werden.");
}

QString StationLoeschenFrage(const QStringList& zeile) {
    // Uses period, club and function, the first three cells. value() gives an empty text for a
    // missing cell, so a short row does not fail.
    return QStringLiteral("Wollen Sie die ausgewählt Trainerstation wirklich löschen ?\r\r") + zeile.value(0) +
           Trenner + zeile.value(1) + Trenner + zeile.value(2);
}

QString ErfolgLoeschenFrage(const TTrainerErfolg& erfolg) {
    return QStringLiteral("Sollen der Trainer Erfolg von ") + erfolg.Jahr.q() +
           QStringLiteral(" wirklich gelöscht werden.");
}
