/*
 * Builds the matchday rows of the card, penalty and goal views and turns them into grid cells,
 * totals, print rows and a text file. The shared template code takes all that differs between the
 * kinds from a specialisation of Art, chosen by the row type. BerechneStatistik walks the season's
 * leagues, collects the rows in zeilen_ and ends with Sortiere, which in turn refreshes
 * druckZeilen_ through NimmAuf. Zeilenanzahl and HoleZeile read that second list, so any change to
 * zeilen_ must be followed by NimmAuf.
 */
#include "seasonstats/SaisonSpieltagUeberblick.h"

#include <algorithm>
#include <limits>
#include <map>
#include <utility>

#include "core/Auswahlsortierung.h"
#include "core/Saisondatei.h"
#include "core/SeitenweiseAusgabe.h"
#include "core/StatistikDateien.h"
#include "core/TLigaControl.h"
#include "core/TSaisonDaten.h"
#include "core/TStatistikSaetze.h"
#include "core/TextRoutinen.h"
#include "results/TStatistikWerte.h"
#include "seasonstats/GeteilteSaison.h"
#include "seasonstats/SaisonLigen.h"
#include "seasonstats/SaisonZuschauerUeberblick.h"

namespace {

// Limits a value to what 16 bits hold instead of letting it wrap: -1 becomes 0 and 70000 becomes
// 65535.
std::uint16_t Zaehler(std::int64_t wert) {
    return static_cast<std::uint16_t>(std::clamp<std::int64_t>(wert, 0, std::numeric_limits<std::uint16_t>::max()));
}

// How a count column shows in the grid: the text of 0 and the blanks before 1, 2 and more
// digits.
struct ZellRegel {
    QString null;
    // For the cards {7, 5, 5} puts seven blanks before 8 and five before 12, which moves the
    // shorter number to the right in the cell.
    std::array<int, 3> leer{};
};

// A count of a row in the text file: the column its field ends at, and whether 0 is written.
struct ExportFeld {
    int ende = 0;
    bool nullZeigen = false;
};

// A caption of the text file's header and the column it is inserted at.
struct Text {
    int spalte;
    QString text;
};

// What the three kinds do differently.
struct Beschreibung {
    // The value arrays have room for five columns; loops over cells, totals and export fields stop
    // at this count, so unused places are not shown.
    int anzahl = 0;  // value columns
    std::array<ZellRegel, 5> zellen{};
    // Indexes into the array werte() returns, not grid columns, where the matchday comes first.
    std::array<int, 3> sortSpalten{};       // the column of sort items 1 to 3
    bool gleichstandNachSpieltag = false;   // ties of items 1 to 3: the smaller matchday first
    bool jedeSumme = false;                 // rows show when any sum is not 0 (else: the first)
    QString keineDaten;
    std::array<QString, 3> sortTitel;       // items 1 to 3
    // The text file.
    int strich = 0, strichSpalte = 0;       // the hyphens of lines b and b + 3
    // Here b is the header line where the totals block starts: 6, or 8 when the note on the rounds
    // is printed above it.
    std::vector<Text> summenTitel;          // line b + 1
    std::array<int, 5> summenEnde{};        // line b + 2: the totals end at these columns
    std::vector<Text> spaltenTitel;         // line b + 5
    int linie = 0, linieSpalte = 0;         // the underscores of line b + 6
    int spieltagEnde = 0;                   // rows: the matchday ends at this column
    std::array<ExportFeld, 5> felder{};
};

// Only declared, so a row type without its own specialisation does not compile. Each one supplies
// the description, a function that makes a row from statistics values, and one that returns the
// row's values as an array.
template <typename Zeile>
struct Art;

template <>
struct Art<TSpieltagKartenZeile> {
    // The description is built on the first call and shared from then on.
    static const Beschreibung& beschreibung() {
        static const Beschreibung b = [] {
            Beschreibung d;
            d.anzahl = 3;
            const ZellRegel karte{QString(4, u' '), {7, 5, 5}};
            d.zellen = {karte, karte, karte};
            d.sortSpalten = {0, 1, 2};
            d.gleichstandNachSpieltag = true;
            // A season with one red card and no yellow ones still shows its rows; testing the
            // first sum alone would hide them.
            d.jedeSumme = true;
            d.keineDaten = QStringLiteral("Es konnte keine Kartenstatistik ermittelt werden !");
            d.sortTitel = {QStringLiteral("Saison Karten Überblick, sortiert nach Gelbe Karten"),
                           QStringLiteral("Saison Karten Überblick, sortiert nach Gelb-Rote Karten"),
                           QStringLiteral("Saison Karten Überblick, sortiert nach Rote Karten")};
            d.strich = 65;
            d.strichSpalte = 6;
            d.summenTitel = {{6, QStringLiteral("Gelb Karten Gesamt")},
                             {27, QStringLiteral("Gelb-Rote Karten Gesamt")},
                             {53, QStringLiteral("Rote Karten Gesamt")}};
            d.summenEnde = {16, 39, 63};
            d.spaltenTitel = {{10, QStringLiteral("Spieltag")},
                              {21, QStringLiteral("Gelbe Karten")},
                              {36, QStringLiteral("Gelb-Rote Karten")},
                              {55, QStringLiteral("Rote Karten")}};
            d.linie = 56;
            d.linieSpalte = 10;
            d.spieltagEnde = 15;
            // All three counts are written even when 0, while in the grid a 0 shows as blanks.
            d.felder = {ExportFeld{27, true}, ExportFeld{45, true}, ExportFeld{60, true}};
            return d;
        }();
        return b;
    }
    // The values are given by position, so they must follow the member order of the row record;
    // here the round mark comes last.
    static TSpieltagKartenZeile zeile(int spieltag, std::uint8_t runde, const TStatistikWerte& w) {
        return {static_cast<std::uint8_t>(spieltag), Zaehler(w.GelbeKarten), Zaehler(w.GelbRoteKarten),
                Zaehler(w.RoteKarten), runde};
    }
    // The order of these values ties together zellen, sortSpalten, summenEnde and felder, which
    // are all indexed alike. The two zeros only fill the array.
    static std::array<std::int64_t, 5> werte(const TSpieltagKartenZeile& z) { return {z.Gelb, z.GelbRot, z.Rot, 0, 0}; }
};

template <>
struct Art<TSpieltagElfmeterZeile> {
    static const Beschreibung& beschreibung() {
        static const Beschreibung b = [] {
            Beschreibung d;
            d.anzahl = 3;
            // Only the total shows a 0, after 13 blanks; converted and missed penalties leave the
            // cell blank.
            d.zellen = {ZellRegel{QString(13, u' ') + u'0', {13, 11, 11}}, ZellRegel{QStringLiteral(" "), {17, 15, 15}},
                        ZellRegel{QStringLiteral(" "), {19, 17, 17}}};
            d.sortSpalten = {0, 1, 2};
            d.keineDaten = QStringLiteral("Es wurde keine Statistik gefunden !");
            d.sortTitel = {QStringLiteral("Saison Elfmeter Überblick, sortiert nach gesamt Elfmeter"),
                           QStringLiteral("Saison Elfmeter Überblick, sortiert nach verwandelte Elfmeter"),
                           QStringLiteral("Saison Elfmeter Überblick, sortiert nach verschossene Elfmeter")};
            d.strich = 64;
            d.strichSpalte = 7;
            d.summenTitel = {{7, QStringLiteral("Gesamt Elfmeter")},
                             {26, QStringLiteral("Verwandelte Elfmeter")},
                             {50, QStringLiteral("Verschossene Elfmeter")}};
            d.summenEnde = {15, 36, 60};
            d.spaltenTitel = {{4, QStringLiteral("Spieltag")},
                              {14, QStringLiteral("Gesamt Elfmeter")},
                              {31, QStringLiteral("Verwandelte Elfmeter")},
                              {53, QStringLiteral("Verschossene Elfmeter")}};
            d.linie = 70;
            d.linieSpalte = 4;
            d.spieltagEnde = 9;
            d.felder = {ExportFeld{21, true}, ExportFeld{41, false}, ExportFeld{63, false}};
            return d;
        }();
        return b;
    }
    // The total is added up before it is limited to 16 bits: 3 converted and 1 missed give 4.
    static TSpieltagElfmeterZeile zeile(int spieltag, std::uint8_t runde, const TStatistikWerte& w) {
        return {static_cast<std::uint8_t>(spieltag), Zaehler(w.Elfmetertore + w.VerschosseneElfmeter),
                Zaehler(w.Elfmetertore), Zaehler(w.VerschosseneElfmeter), runde};
    }
    static std::array<std::int64_t, 5> werte(const TSpieltagElfmeterZeile& z) {
        return {z.Elfmeter, z.Verwandelt, z.Verschossen, 0, 0};
    }
};

template <>
struct Art<TSpieltagToreZeile> {
    static const Beschreibung& beschreibung() {
        static const Beschreibung b = [] {
            Beschreibung d;
            d.anzahl = 5;
            const ZellRegel tor{QStringLiteral(" "), {9, 7, 5}};
            d.zellen = {ZellRegel{QStringLiteral(" "), {11, 9, 7}}, tor, tor, tor, ZellRegel{QStringLiteral(" "), {7, 5, 3}}};
            // The third sort item is the own goals at index 4; free-kick and header goals have no
            // sort item.
            d.sortSpalten = {0, 1, 4};
            d.keineDaten = QStringLiteral("Es wurde keine Statistik gefunden !");
            d.sortTitel = {QStringLiteral("Saison Tore Überblick, sortiert nach Tore Gesamt"),
                           QStringLiteral("Saison Tore Überblick, sortiert nach Elfmetertore"),
                           QStringLiteral("Saison Tore Überblick, sortiert nach Eigentore")};
            d.strich = 64;
            d.strichSpalte = 7;
            d.summenTitel = {{7, QStringLiteral("Tore Gesamt")},
                             {20, QStringLiteral("Elfmetertore")},
                             {34, QStringLiteral("Freistoßtore")},
                             {48, QStringLiteral("Kopfballtore")},
                             {62, QStringLiteral("Eigentore")}};
            d.summenEnde = {12, 26, 40, 54, 66};
            d.spaltenTitel = {{1, QStringLiteral("Spieltag")},     {11, QStringLiteral("Tore Gesamt")},
                              {24, QStringLiteral("Elfmetertore")}, {38, QStringLiteral("Freistoßtore")},
                              {52, QStringLiteral("Kopfballtore")}, {66, QStringLiteral("Eigentore")}};
            d.linie = 74;
            d.linieSpalte = 1;
            d.spieltagEnde = 6;
            d.felder = {ExportFeld{17, true}, ExportFeld{30, false}, ExportFeld{44, false}, ExportFeld{58, false},
                        ExportFeld{70, false}};
            return d;
        }();
        return b;
    }
    // In this record the round mark is the second member, unlike in the other two kinds.
    static TSpieltagToreZeile zeile(int spieltag, std::uint8_t runde, const TStatistikWerte& w) {
        return {static_cast<std::uint8_t>(spieltag), runde, Zaehler(w.Tore), Zaehler(w.Elfmetertore),
                Zaehler(w.Freistosstore), Zaehler(w.Kopfballtore), Zaehler(w.Eigentore)};
    }
    static std::array<std::int64_t, 5> werte(const TSpieltagToreZeile& z) {
        return {z.Tore, z.Elfmetertore, z.Freistosstore, z.Kopfballtore, z.Eigentore};
    }
};

// The values of the statistics record of a matchday; of its yellow cards the low 8 bits count.
TStatistikWerte AusSatz(const TSpieltagStatistik& s) {
    TStatistikWerte w = TStatistikWerte::Aus(s);
    // A stored count of 259 (0x103) becomes 3.
    w.GelbeKarten &= 0xFF;
    return w;
}

// The first record of each matchday in the statistics file of the season in memory
// (SaisonDaten) in `verzeichnis`.
std::map<int, TSpieltagStatistik> ErsteSaetze(const QString& verzeichnis) {
    ClearSpieltagStatistik();
    std::map<int, TSpieltagStatistik> saetze;
    // try_emplace leaves an existing key alone, so a second record of the same matchday is
    // ignored.
    for (const TSpieltagStatistik& s : LeseSpieltagStatistiken(verzeichnis)) saetze.try_emplace(s.Spieltag, s);
    return saetze;
}

// The goals of the played matches of matchday m of the season in memory; 0 for a matchday
// beyond those it can hold.
std::int64_t GespielteTore(int m) {
    if (!decltype(Spieltage)::gueltig(m)) return 0;
    // The number of matches is held within the array of pairings, so that a value outside it
    // cannot index past the end.
    const int spiele = std::clamp<int>(SaisonDaten.SpieleProSpieltag, 0, static_cast<int>(decltype(TSpieltag::Paarungen)::groesse));
    std::int64_t tore = 0;
    for (int i = 1; i <= spiele; ++i) {
        const TSpielpaarung& p = Spieltage[m].Paarungen[i];
        // A played 2:1 and a played 0:0 add up to 3; a pairing with another status adds nothing,
        // whatever goals it holds.
        if (p.Spielstatus == 1) tore += p.HeimTore + p.GastTore;
    }
    return tore;
}

}  // namespace

// Matchday 5 gives six blanks and "5.", matchday 12 gives four blanks and "12.".
QString SaisonSpieltagUeberblick::SpieltagZelle(int spieltag) { return NachStellenEingerueckt(spieltag, {6, 4}) + u'.'; }

QStringList SaisonSpieltagUeberblick::Summen() const {
    QStringList texte;
    for (const std::int64_t summe : SummenWerte()) texte << QString::number(summe);
    return texte;
}

const HistoryReportZeile& SaisonSpieltagUeberblick::HoleZeile(int k) const {
    // The function returns a reference, so a row number out of range needs an empty row that
    // outlives the call. A reference to a real row holds only until the next sort or computation
    // rebuilds the list.
    static const HistoryReportZeile leer{};
    if (k < 1 || k > Zeilenanzahl()) return leer;
    return druckZeilen_[static_cast<std::size_t>(k - 1)];
}

template <typename Zeile>
void SpieltagUeberblick<Zeile>::BerechneStatistik(const Fortschritt& fortschritt) {
    constexpr bool tore = std::is_same_v<Zeile, TSpieltagToreZeile>;
    zeilen_.clear();
    rundenText_.clear();
    // Taken before the walk, in which the season of each entry replaces the open one in memory.
    const QString kopfLiga = SaisonZuschauerUeberblick::KopfLiga();
    ueberschrift_ = LigaMitSaison(kopfLiga, LigaControl.Saison.q());

    RundenSlots<TStatistikWerte> runden;
    FuerJedeLigaDerSaison(Saisondateiart::Spieltagstatistikdatei, fortschritt, [&](const TLigaSaisonEintrag& e) {
        // Other leagues sharing the data directory are left out, since their matchdays would
        // otherwise be listed among those of the open league.
        if (!GehoertZurOffenenSaison(e)) return;
        const bool runde = e.IstRundenliga == 1;
        // The goals of a group season are read with the records of its own directory.
        const std::map<int, TSpieltagStatistik> saetze = ErsteSaetze(tore && !runde ? e.DatenPfad : LigaControl.DatenPfad);
        // A matchday without a record yields zeros. For the goals view the total is then replaced
        // by the count from the pairings, so a matchday without a record can still show goals,
        // though its penalty or header goals stay 0.
        const auto werte = [&saetze, tore](int m) {
            const auto it = saetze.find(m);
            TStatistikWerte w = it != saetze.end() ? AusSatz(it->second) : TStatistikWerte{};
            if (tore) w.Tore = GespielteTore(m);
            return w;
        };
        const int aktuell = SaisonDaten.AktuellerSpieltag;
        if (runde) {
            for (int m = 1; m <= aktuell; ++m) {
                // Both rounds add into the same slot, so 3 yellow cards in one and 4 in the other
                // on the same round matchday make 7. A matchday for which there is no slot gives a
                // null pointer and is passed over.
                if (TStatistikWerte* summe = runden.erreiche(m)) *summe += werte(m);
            }
            return;
        }
        // Each matchday up to the current one gets a row, even if all its values are 0.
        for (int m = 1; m <= aktuell; ++m) zeilen_.push_back(Art<Zeile>::zeile(m, 0, werte(m)));
        if (tore) return;
        // With matchday 20 current and a record for 25, a row for 25 is added but none for 21 to
        // 24. The goals view has already returned here.
        for (int m = aktuell + 1; m <= SaisonDaten.AnzahlSpieltage; ++m) {
            if (saetze.contains(m)) zeilen_.push_back(Art<Zeile>::zeile(m, 0, werte(m)));
        }
    });
    // The round rows are appended after the walk, because only then do the slots hold the sums of
    // both rounds. All slots are taken over, and one that no matchday reached keeps matchday 0.
    if (runden.ersterErreicht()) {
        for (int m = 1; m <= RundenSlots<TStatistikWerte>::Anzahl; ++m) {
            const RundenSlot<TStatistikWerte>& s = runden.slot(m);
            zeilen_.push_back(Art<Zeile>::zeile(s.Spieltag, s.Runde, s.Summe));
        }
        // This text is also the mark that rounds were appended: RundenAngehaengt() only tests
        // whether it is empty, and the text file moves its header lines accordingly.
        rundenText_ = SaisonZuschauerUeberblick::RundenFormText() + u' ' + kopfLiga + u'.';
    }
    // Applies the item chosen earlier to the new rows and, through NimmAuf, brings the print rows
    // up to date; without it Zeilenanzahl() would still count the old ones.
    Sortiere(sortierung_);
}

template <typename Zeile>
void SpieltagUeberblick<Zeile>::Sortiere(int item) {
    const Beschreibung& b = Art<Zeile>::beschreibung();
    // The item is stored after the check, so the later index sortierung_ - 1 stays within 0 to 2.
    sortierung_ = item >= 0 && item <= 3 ? item : 0;
    if (sortierung_ == 0) {
        auswahlSortiere(zeilen_, [](const Zeile& a, const Zeile& z) { return a.Spieltag < z.Spieltag; });
    } else {
        const auto spalte = static_cast<std::size_t>(b.sortSpalten[static_cast<std::size_t>(sortierung_ - 1)]);
        const bool nachSpieltag = b.gleichstandNachSpieltag;
        auswahlSortiere(zeilen_, [spalte, nachSpieltag](const Zeile& a, const Zeile& z) {
            const std::int64_t wa = Art<Zeile>::werte(a)[spalte];
            const std::int64_t wz = Art<Zeile>::werte(z)[spalte];
            // Larger values come first. Only the cards have a rule for ties: if matchdays 9 and 4
            // both have 5 yellow cards, 4 comes first. For the other kinds equal rows compare as
            // equivalent and their order is left to auswahlSortiere.
            return wa > wz || (nachSpieltag && wa == wz && a.Spieltag < z.Spieltag);
        });
    }
    NimmAuf();
}

template <typename Zeile>
void SpieltagUeberblick<Zeile>::NimmAuf() {
    // Rebuilt in the order of zeilen_, so that row k of the printout is row k of the grid. Season
    // and other own goals stay empty, as a matchday row has neither.
    druckZeilen_.clear();
    for (const Zeile& z : zeilen_) druckZeilen_.push_back({.Spieltag = z.Spieltag, .Saison = {}, .Werte = Art<Zeile>::werte(z), .AndereEigentore = 0});
}

template <typename Zeile>
QStringList SpieltagUeberblick<Zeile>::ZeilenZellen(int k) const {
    // Rows count from 1; a number outside the list gives no cells at all, not even a matchday.
    if (k < 1 || k > static_cast<int>(zeilen_.size())) return {};
    const Beschreibung& b = Art<Zeile>::beschreibung();
    const Zeile& z = zeilen_[static_cast<std::size_t>(k - 1)];
    const std::array<std::int64_t, 5> werte = Art<Zeile>::werte(z);
    QStringList zellen{SpieltagZelle(z.Spieltag)};
    for (std::size_t i = 0; i < static_cast<std::size_t>(b.anzahl); ++i) {
        const ZellRegel& r = b.zellen[i];
        // A 0 takes the fixed text of its column; other values are indented by their number of
        // digits. A penalty row 2, 2, 0 ends in a cell with a single blank.
        zellen << (werte[i] == 0 ? r.null : NachStellenEingerueckt(werte[i], {r.leer[0], r.leer[1], r.leer[2]}));
    }
    return zellen;
}

template <typename Zeile>
std::vector<std::int64_t> SpieltagUeberblick<Zeile>::SummenWerte() const {
    const Beschreibung& b = Art<Zeile>::beschreibung();
    // The sums are kept in 64 bits, so adding many 16-bit counts does not overflow. All rows
    // count, those of the rounds included.
    std::vector<std::int64_t> summen(static_cast<std::size_t>(b.anzahl), 0);
    for (const Zeile& z : zeilen_) {
        const std::array<std::int64_t, 5> werte = Art<Zeile>::werte(z);
        for (std::size_t i = 0; i < summen.size(); ++i) summen[i] += werte[i];
    }
    return summen;
}

template <typename Zeile>
bool SpieltagUeberblick<Zeile>::Gefunden() const {
    const std::vector<std::int64_t> summen = SummenWerte();
    // Taking the first element is allowed because every kind has at least three columns. For goals
    // and penalties it is the total.
    if (!Art<Zeile>::beschreibung().jedeSumme) return summen.front() != 0;
    return std::ranges::any_of(summen, [](std::int64_t s) { return s != 0; });
}

template <typename Zeile>
QString SpieltagUeberblick<Zeile>::KeineDatenText() const {
    return Art<Zeile>::beschreibung().keineDaten;
}

template <typename Zeile>
QString SpieltagUeberblick<Zeile>::SortTitel() const {
    // Sorting by matchday has no title, and without this check item 0 would index the titles at
    // -1.
    if (sortierung_ < 1 || sortierung_ > 3) return {};
    return Art<Zeile>::beschreibung().sortTitel[static_cast<std::size_t>(sortierung_ - 1)];
}

template <typename Zeile>
int SpieltagUeberblick<Zeile>::SchreibeTextExport() const {
    // The header: the view's title lines, the round note of a split season, the totals between
    // two dashed lines and the column captions; the rows follow one a line. Numbers end at
    // their column and are written whole however long they are.
    const Beschreibung& d = Art<Zeile>::beschreibung();
    const int b = RundenAngehaengt() ? 8 : 6;
    TSeitenFormat f;
    f.Breite = 80;
    f.Kopfzeilen = b + 6;
    f.LetzteEintragszeile = 58;
    f.RegelLaenge = 74;
    f.RegelSpalte = 1;
    f.SeitenSpalte = 68;
    SeitenweiseAusgabe aus(f);
    aus.kopf(1).einfuegen(1, ueberschrift_);
    aus.kopf(2).einfuegen(1, SortTitel());
    aus.kopf(3).einfuegen(1, QString(74, u'_'));
    if (RundenAngehaengt()) {
        aus.kopf(5).einfuegen(6, rundenText_.left(67));
        aus.kopf(6).einfuegen(7, rundenText_.mid(67));
    }
    aus.kopf(b).einfuegen(d.strichSpalte, QString(d.strich, u'-'));
    for (const Text& t : d.summenTitel) aus.kopf(b + 1).einfuegen(t.spalte, t.text);
    const QStringList summen = Summen();
    for (std::size_t i = 0; i < static_cast<std::size_t>(d.anzahl); ++i)
        aus.kopf(b + 2).rechtsbuendig(d.summenEnde[i], summen.value(static_cast<qsizetype>(i)));
    aus.kopf(b + 3).einfuegen(d.strichSpalte, QString(d.strich, u'-'));
    for (const Text& t : d.spaltenTitel) aus.kopf(b + 5).einfuegen(t.spalte, t.text);
    aus.kopf(b + 6).einfuegen(d.linieSpalte, QString(d.linie, u'_'));
    for (const Zeile& z : zeilen_) {
        AusgabeZeile& zeile = aus.neueZeile();
        // The cell text carries blanks meant for the grid. They are removed here, because the
        // column alignment comes from the end column; the point stays, so "5." and "12." end
        // alike.
        zeile.rechtsbuendig(d.spieltagEnde, SpieltagZelle(z.Spieltag).trimmed());
        const std::array<std::int64_t, 5> werte = Art<Zeile>::werte(z);
        for (std::size_t i = 0; i < static_cast<std::size_t>(d.anzahl); ++i) {
            // A goals row without header goals leaves that field blank, while its total is written
            // even as 0.
            if (werte[i] != 0 || d.felder[i].nullZeigen) zeile.rechtsbuendig(d.felder[i].ende, QString::number(werte[i]));
        }
    }
    return aus.abschliessen();
}

// The member bodies stand in this source file, so each kind must be instantiated here to match the
// extern declarations in the header. A further kind needs a specialisation of Art and a line in
// both places.
template class SpieltagUeberblick<TSpieltagKartenZeile>;
template class SpieltagUeberblick<TSpieltagElfmeterZeile>;
template class SpieltagUeberblick<TSpieltagToreZeile>;
