/*
 * Supplies the fixed texts and header layouts of the four kinds of history figures, each picked by
 * HistorieArt. Sort choices, order names and totals follow the column numbering of Kennzahl, so an
 * index means the same figure in all of them. The grid titles follow their own order, since the
 * goals show two columns more than can be sorted by. The header writers place the totals and
 * column titles at fixed columns, under which the row writers of the header file put their
 * numbers.
 */
#include "history/HistorieKennzahlen.h"

#include <array>
#include <cstddef>

#include "core/TextRoutinen.h"

namespace historie {

// The two season orders have to stay in front and the rest in the order of Kennzahl, because
// Sortiere works out the column from the item's distance to the first number column. Free-kick and
// header goals have a grid column but no sort choice.
QStringList Sortierungen(HistorieArt art) {
    QStringList s{QStringLiteral("Saison absteigend"), QStringLiteral("Saison aufsteigend")};
    switch (art) {
        case HistorieArt::Zuschauer:
            return s << QStringLiteral("Zuschauerzahlen") << QStringLiteral("Zuschauerschnitt");
        case HistorieArt::Elfmeter:
            return s << QStringLiteral("Gesamt Elfmeter") << QStringLiteral("Verwandelte Elfmeter")
                     << QStringLiteral("Verschossene Elfmeter");
        case HistorieArt::Karten:
            return s << QStringLiteral("Gelbe Karten") << QStringLiteral("Gelb-Rote Karten")
                     << QStringLiteral("Rote Karten");
        case HistorieArt::Tore:
            return s << QStringLiteral("Tore Gesamt") << QStringLiteral("Elfmetertore") << QStringLiteral("Eigentore");
    }
    return s;
}

QStringList Spaltentitel(HistorieArt art) {
    switch (art) {
        case HistorieArt::Zuschauer:
            return {QStringLiteral("Saison"), QStringLiteral("Zuschauer Gesamt"), QStringLiteral("Schnitt pro Spiel")};
        case HistorieArt::Elfmeter:
            return {QStringLiteral("Saison"), QStringLiteral("Gesamt Elfmeter"), QStringLiteral("Verwandelte Elfmeter"),
                    QStringLiteral("Verschossene Elfmeter")};
        case HistorieArt::Karten:
            // The card columns have no text title.
            return {QStringLiteral("Saison"), QString(), QString(), QString()};
        // The goals leave the switch for the return at the end, which so covers every path.
        case HistorieArt::Tore:
            break;
    }
    return {QStringLiteral("Saison"),       QStringLiteral("Tore Gesamt"),  QStringLiteral("Elfmetertore"),
            QStringLiteral("Freistoßtore"), QStringLiteral("Kopfballtore"), QStringLiteral("Eigentore")};
}

QString SortiertNach(HistorieArt art, int k) {
    // Indexed by the value of HistorieArt, so the rows must keep the order of the enum; nullptr
    // fills the third place of the spectators, who have two number columns.
    static const std::array<std::array<const char16_t*, 3>, 4> namen{{
        {u"Zuschauerzahlen", u"Zuschauerschnitt", nullptr},
        {u"gesamt Elfmeter", u"verwandelte Elfmeter", u"verschossene Elfmeter"},
        {u"Gelben Karten", u"Gelb-Roten Karten", u"Roten Karten"},
        {u"Tore Gesamt", u"Elfmetertore", u"Eigentore"},
    }};
    const auto& spalten = namen[static_cast<std::size_t>(art)];
    // The range of k is tested before it is used as an index. A season order, which gives a
    // negative k, ends here as "Saison"; cards with k = 1 give "Gelb-Roten Karten".
    if (k < 0 || k > 2 || spalten[static_cast<std::size_t>(k)] == nullptr) return QStringLiteral("Saison");
    return QString::fromUtf16(spalten[static_cast<std::size_t>(k)]);
}

QString ExportTitel(const QString& titel, HistorieArt art, int k) {
    return titel + QStringLiteral(", sortiert nach ") + SortiertNach(art, k);
}

QString Zahl(std::int64_t wert, std::initializer_list<int> leer, bool punkte) {
    // The blanks are chosen from wert, not from the text, so the thousands dots do not count as
    // digits.
    const QString text = punkte ? Tausenderpunkte(QString::number(wert)) : QString::number(wert);
    return NachStellenEingerueckt(wert, leer, text);
}

QString ZahlOderLeer(std::int64_t wert, std::initializer_list<int> leer) {
    return wert == 0 ? QStringLiteral(" ") : NachStellenEingerueckt(wert, leer);
}

QStringList SummenTexte(const std::vector<std::int64_t>& werte) {
    QStringList texte;
    for (const std::int64_t s : werte) texte << QString::number(s);
    return texte;
}

namespace {

struct Text {
    int spalte;
    const char16_t* text;
};

// Where the sums block of a text file's header puts its parts.
struct SummenKopf {
    // Texts are given by the column they start at, totals by the column they end at, so that
    // totals of different length stay aligned.
    std::array<Text, 3> titel;         // the totals' titles
    std::array<int, 3> summenEnde;     // the column each total ends at
    int strichSpalte;                  // the rule under the totals
    int strichLaenge;
    std::array<Text, 4> spalten;       // the column titles
    int linieSpalte;                   // the rule under the column titles
    int linieLaenge;
};

// Only penalties and cards have a layout; any kind other than Elfmeter gets that of the cards.
const SummenKopf& KopfFuer(HistorieArt art) {
    // Each rule ends with the last title above it: the totals' rule covers columns 8 to 71, where
    // "Verschossene Elfmeter" from 51 ends, and the lower one 6 to 73. The column titles must fit
    // the columns SchreibeZeile writes to, such as the season at 6 here and at 10 for the cards.
    static const SummenKopf elfmeter{
        {{{8, u"Gesamt Elfmeter"}, {27, u"Verwandelte Elfmeter"}, {51, u"Verschossene Elfmeter"}}},
        {16, 37, 61},
        8,
        64,
        {{{6, u"Saison"}, {14, u"Gesamt Elfmeter"}, {31, u"Verwandelte Elfmeter"}, {53, u"Verschossene Elfmeter"}}},
        6,
        68};
    static const SummenKopf karten{
        {{{6, u"Gelb Karten Gesamt"}, {27, u"Gelb-Rote Karten Gesamt"}, {53, u"Rote Karten Gesamt"}}},
        {15, 38, 62},
        6,
        65,
        {{{10, u"Saison"}, {21, u"Gelbe Karten"}, {36, u"Gelb-Rote Karten"}, {55, u"Rote Karten"}}},
        10,
        56};
    return art == HistorieArt::Elfmeter ? elfmeter : karten;
}

}  // namespace

void SchreibeSummenKopf(HistorieArt art, SeitenweiseAusgabe& aus, int zeile, const QStringList& summen) {
    const SummenKopf& k = KopfFuer(art);
    for (const Text& t : k.titel) aus.kopf(zeile).einfuegen(t.spalte, QString::fromUtf16(t.text));
    for (std::size_t i = 0; i < k.summenEnde.size(); ++i) {
        aus.kopf(zeile + 1).rechtsbuendig(k.summenEnde[i], summen[static_cast<qsizetype>(i)]);
    }
    aus.kopf(zeile + 2).einfuegen(k.strichSpalte, QString(k.strichLaenge, u'-'));
    for (const Text& t : k.spalten) aus.kopf(zeile + 4).einfuegen(t.spalte, QString::fromUtf16(t.text));
    aus.kopf(zeile + 5).einfuegen(k.linieSpalte, QString(k.linieLaenge, u'_'));
}

void SchreibeToreKopf(SeitenweiseAusgabe& aus, int oben, int links, const QStringList& summen) {
    // The length makes the rule end at column 68 wherever it starts: links = 5 gives 64 dashes.
    const QString striche(69 - links, u'-');
    aus.kopf(oben).einfuegen(links, striche);
    aus.kopf(8).einfuegen(links, QStringLiteral("Tore Gesamt: ") + summen[0]);
    // The offsets 25 and 49 leave room for 12 digits after "Tore Gesamt: " and 10 after
    // "Elfmetertore: "; a longer total would reach into the next title.
    aus.kopf(8).einfuegen(links + 25, QStringLiteral("Elfmetertore: ") + summen[1]);
    aus.kopf(8).einfuegen(links + 49, QStringLiteral("Eigentore: ") + summen[2]);
    aus.kopf(9).einfuegen(links, striche);
    // These titles do not shift with links, because the row numbers below them stand at columns of
    // their own.
    aus.kopf(11).einfuegen(1, QStringLiteral("Saison"));
    aus.kopf(11).einfuegen(10, QStringLiteral("Tore Gesamt"));
    aus.kopf(11).einfuegen(23, QStringLiteral("Elfmetertore"));
    aus.kopf(11).einfuegen(37, QStringLiteral("Freistoßtore"));
    aus.kopf(11).einfuegen(51, QStringLiteral("Kopfballtore"));
    aus.kopf(11).einfuegen(65, QStringLiteral("Eigentore"));
    // Ends at column 73, the last letter of "Eigentore", which starts at 65.
    aus.kopf(12).einfuegen(1, QString(73, u'_'));
}

}  // namespace historie
