/*
 * Keeps two lists of referee records, both counted from 1 with element 0 reserved: the loaded one
 * in file order and the shown one that the user sees. Lade fills the first and empties the second,
 * so Zeige has to run before there are rows to read. Zeige copies the matching records across and
 * ends in Sortiere, which reorders only the copy. Cells, titles, report rows and the text export
 * all read the shown list together with the view and sort remembered from the last call. The text
 * export is built from the grid's cells, so a change to their order or content reaches it too.
 */
#include "referees/SchiedsrichterDatenbank.h"

#include <algorithm>
#include <stdexcept>

#include "core/Auswahlsortierung.h"
#include "core/BildLookups.h"
#include "core/DatumRoutinen.h"
#include "core/PersonenLookups.h"
#include "core/SchiedsrichterDatei.h"
#include "core/SeitenweiseAusgabe.h"
#include "core/TextRoutinen.h"

namespace {

const QString OffenesDatum = QStringLiteral("99999999");

// The counter a sort orders by.
std::uint16_t zaehler(const TSchiedsrichter& s, SchiriSortierung sortierung, SchiriAnsicht ansicht) {
    // Only Einsatz depends on the view; the card and penalty counters are the same whichever role
    // is shown.
    switch (sortierung) {
        case SchiriSortierung::Einsatz:
            return ansicht == SchiriAnsicht::Schiedsrichter ? s.EinsaetzeSchiedsrichter : s.EinsaetzeAssistent;
        case SchiriSortierung::GelbeKarten: return s.GelbeKarten;
        case SchiriSortierung::GelbRoteKarten: return s.GelbRoteKarten;
        case SchiriSortierung::RoteKarten: return s.RoteKarten;
        case SchiriSortierung::Elfmeter: return s.Elfmeter;
        case SchiriSortierung::Name: break;
    }
    // Name has no counter. With 0 on both sides a comparison would fall through to the names.
    return 0;
}

// Text made of blanks only counts as empty, which keeps WohnortText from joining a blank part with
// a slash.
bool leer(const QString& text) { return text.trimmed().isEmpty(); }

// "Dr. " and the name with first name; a later name reads "later, first (geb. name)".
QString anzeigeName(const TSchiedsrichter& s) {
    return (s.DoktorTitel == 1 ? QStringLiteral("Dr. ") : QString()) + SchiedsrichterAnzeigeName(s, true, OffenesDatum);
}

QString zahlOderLeer(std::uint16_t wert) { return wert == 0 ? QString() : QString::number(wert); }

// The column a counter of the export starts at: it ends at `ende`, the digits beyond `stellen`
// reaching further right.
int zahlenSpalte(int ende, int stellen, const QString& zahl) {
    // Numbers wider than `stellen` are placed as if they had just that many digits. With ende 97
    // and stellen 3, "12" takes columns 96 to 97, while "1234" starts at 95 like a three-digit
    // number and runs on to 98.
    return RechtsbuendigeSpalte(ende, std::min<int>(stellen, static_cast<int>(zahl.size())));
}

}  // namespace

void SortiereSchiedsrichter(std::span<TSchiedsrichter> liste, std::size_t n, SchiriSortierung sortierung,
                            SchiriAnsicht ansicht) {
    // Nothing to sort beyond element 0. The test also protects the unsigned size() - 1 below from
    // wrapping round on an empty span.
    if (liste.size() <= 1) return;
    // Limits n to the elements after element 0, so that subspan(1, n) stays inside the list: with
    // 5 elements and n = 9, n becomes 4.
    n = std::min(n, liste.size() - 1);
    if (sortierung == SchiriSortierung::Name) {
        SortiereSchiedsrichterNachName(liste, n);
        return;
    }
    // The comparison answers whether the later element belongs before the best one so far. It is
    // strict: equal counts with equal names give false.
    auswahlSortiere(liste.subspan(1, n), [sortierung, ansicht](const TSchiedsrichter& spaeter,
                                                               const TSchiedsrichter& bisher) {
        const std::uint16_t a = zaehler(spaeter, sortierung, ansicht);
        const std::uint16_t b = zaehler(bisher, sortierung, ansicht);
        if (a != b) return a > b;
        // Bytes compare as unsigned values, so a name starting with an umlaut in the Windows code
        // page comes after one starting with "z".
        return spaeter.Name.sv() < bisher.Name.sv();
    });
}

// Works in two passes, first asking for the number of records and then reading them into a list of
// that size. The shown list stays empty until Zeige is called.
void SchiedsrichterDatenbank::Lade() {
    geladeneListe_.assign(1, TSchiedsrichter{});
    ClearSchiedsrichterListe(geladeneListe_);
    // Set to 0 before anything can fail, so that Zeige finds no rows after an exception.
    geladen_ = 0;
    gezeigt_.resize(1);
    std::uint16_t anzahl = 0;
    try {
        SchiedsrichterAbfrage(QString(), "Anzahl", anzahl, geladeneListe_);
        // One element more than the count, because the records occupy 1 to anzahl and element 0
        // serves the query.
        geladeneListe_.resize(anzahl + 1u);
        ClearSchiedsrichterListe(geladeneListe_);
        SchiedsrichterAbfrage(QString(), "AlleSchiri", anzahl, geladeneListe_);
        // Leaves out element 0, which holds no referee.
        SchiedsrichterBilderSetzen(std::span(geladeneListe_).subspan(1, anzahl));
    } catch (...) {
        // Drops partly read records and restores the lone element 0 before the error goes on to
        // the caller.
        geladeneListe_.assign(1, TSchiedsrichter{});
        ClearSchiedsrichterListe(geladeneListe_);
        throw;
    }
    // The count is taken over last, once records and pictures are both complete.
    geladen_ = anzahl;
}

bool SchiedsrichterDatenbank::SortierungMoeglich(SchiriAnsicht ansicht, SchiriSortierung sortierung) {
    return ansicht == SchiriAnsicht::Schiedsrichter || sortierung == SchiriSortierung::Name ||
           sortierung == SchiriSortierung::Einsatz;
}

SchiriSortierung SchiedsrichterDatenbank::Zeige(SchiriAnsicht ansicht, SchiriStatusFilter status,
                                                SchiriSortierung sortierung) {
    // Must be set before Sortiere runs, which checks the sort against the stored view and picks
    // the match counter by it.
    ansicht_ = ansicht;
    gezeigt_.assign(1, TSchiedsrichter{});
    ClearSchiedsrichterListe(gezeigt_);
    // Starts from the loaded list each time, so widening the filter or changing the view needs no
    // new file access.
    for (int i = 1; i <= geladen_; ++i) {
        const TSchiedsrichter& s = geladeneListe_[static_cast<std::size_t>(i)];
        const char f = s.SchiedsrichterFunktion;
        // A referee with function B appears in both views, S only in the first and L only in the
        // second. Any other letter appears in neither.
        const bool inAnsicht = ansicht == SchiriAnsicht::Schiedsrichter ? (f == 'S' || f == 'B') : (f == 'L' || f == 'B');
        if (!inAnsicht) continue;
        if (status == SchiriStatusFilter::Aktive && s.SchiedsrichterStatus != 'A') continue;
        if (status == SchiriStatusFilter::Inaktive && s.SchiedsrichterStatus != 'I') continue;
        gezeigt_.push_back(s);
    }
    return Sortiere(sortierung);
}

SchiriSortierung SchiedsrichterDatenbank::Sortiere(SchiriSortierung sortierung) {
    sortierung_ = SortierungMoeglich(ansicht_, sortierung) ? sortierung : SchiriSortierung::Name;
    // The subtraction relies on element 0 being present; Lade and Zeige both keep it there.
    SortiereSchiedsrichter(gezeigt_, gezeigt_.size() - 1, sortierung_, ansicht_);
    return sortierung_;
}

const TSchiedsrichter& SchiedsrichterDatenbank::Satz(int r) const {
    // Row 0 is refused as well, since element 0 is not a referee.
    if (r < 1 || r > Anzahl()) throw std::out_of_range("no such referee row");
    return gezeigt_[static_cast<std::size_t>(r)];
}

QStringList SchiedsrichterDatenbank::Zellen(int r) const {
    const TSchiedsrichter& s = Satz(r);
    const bool schiri = ansicht_ == SchiriAnsicht::Schiedsrichter;
    // Turns a zero counter into an empty cell. Inside this method the name hides the sort's
    // function of the same name.
    const auto zaehler = [](std::uint16_t wert, auto einruecken) { return wert == 0 ? QString() : einruecken(wert); };
    // The position in this list is the grid column, and Exportiere picks its texts by the same
    // positions. A zero in the referee match column is still written in the referee view; the
    // other counters stay empty at zero. The name is cut to 75 characters, title included.
    return {
        NachStellenEingerueckt(r, {4, 2, 0}, QString::number(r) + u'.'),
        anzeigeName(s).left(75),
        DatumUmwandeln(QStringLiteral("TT.MM.JJJJ"), QStringLiteral("TTMMJJJJ"), s.Geburtsdatum.q()),
        WohnortText(s),
        schiri && s.EinsaetzeSchiedsrichter == 0
            ? NachStellenEingerueckt(0, {6})
            : zaehler(s.EinsaetzeSchiedsrichter, [](int w) { return NachStellenEingerueckt(w, {6, 4, 2}); }),
        zaehler(s.EinsaetzeAssistent, [](int w) { return NachStellenEingerueckt(w, {6, 4, 2}); }),
        zaehler(s.EinsaetzeVierterOffizieller, [](int w) { return NachStellenEingerueckt(w, {4, 2, 0}); }),
        zaehler(s.GelbeKarten, [](int w) { return NachStellenEingerueckt(w, {6, 4, 2, 0}); }),
        zaehler(s.GelbRoteKarten, [](int w) { return NachStellenEingerueckt(w, {4, 2, 0}); }),
        zaehler(s.RoteKarten, [](int w) { return NachStellenEingerueckt(w, {4, 2, 0}); }),
        zaehler(s.Elfmeter, [](int w) { return NachStellenEingerueckt(w, {4, 2, 0}); }),
        ZwischenText(s),
    };
}

QStringList SchiedsrichterDatenbank::Ueberschriften() {
    QStringList texte{QStringLiteral(" "), QStringLiteral("Name"), QStringLiteral("Geb.Datum"),
                      QStringLiteral("Wohnort / Verein / Verband")};
    // Seven empty texts keep the last heading in column 11.
    for (int c = 4; c <= 10; ++c) texte << QString();
    texte << QStringLiteral("  Zwischen");
    return texte;
}

QString SchiedsrichterDatenbank::Titel() const {
    // Indexed by the value of SchiriSortierung, so the texts must stay in the order of that
    // enumeration.
    static const char* const nach[] = {"Namen",
                                       "Einsätze",
                                       "verteilten Gelbe Karten",
                                       "verteilten Gelb-Rote Karten",
                                       "verteilten Rote Karten",
                                       "gepfiffenen Elfmeter"};
    const QString ansicht = ansicht_ == SchiriAnsicht::Schiedsrichter
                                ? QStringLiteral("Schiedsrichterstatistik sortiert nach ")
                                : QStringLiteral("Schiedsrichter-Assistentenstatistik sortiert nach ");
    // The texts contain umlauts, hence the decoding as UTF-8.
    return ansicht + QString::fromUtf8(nach[static_cast<int>(sortierung_)]);
}

QString SchiedsrichterDatenbank::LeerText() const {
    return ansicht_ == SchiriAnsicht::Schiedsrichter
               ? QStringLiteral("Es sind keine Schiedsrichter oder Assistenten vorhanden !")
               : QStringLiteral("Es sind keine Schiedsrichter-Assistenten vorhanden !");
}

TSchiriReportZeile SchiedsrichterDatenbank::ReportZeile(int r) const {
    // Unlike Satz, a row outside the list does not throw here: it yields a line of single blanks.
    if (r < 1 || r > Anzahl()) {
        const QString b = QStringLiteral(" ");
        return {b, b, b, b, b, b, b, b, b, b, b, b};
    }
    const TSchiedsrichter& s = Satz(r);
    const bool schiri = ansicht_ == SchiriAnsicht::Schiedsrichter;
    // The report's period is the one of the view's role.
    const QString von = schiri ? s.ErsteSaisonSchiedsrichter.q() : s.ErsteSaisonAssistent.q();
    // Follows one role only, whereas ZwischenText for the grid spans both.
    const QString bis = schiri ? s.LetzteSaisonSchiedsrichter.q() : s.LetzteSaisonAssistent.q();
    TSchiriReportZeile z;
    z.LfdNr = QString::number(r) + u'.';
    z.Name = anzeigeName(s);
    z.Datum = DatumUmwandeln(QStringLiteral("TT.MM.JJJJ"), QStringLiteral("TTMMJJJJ"), s.Geburtsdatum.q());
    z.Wohnort = WohnortText(s);
    // The counter belonging to the view's own role prints its zero, the one of the other role is
    // left blank. Fourth official matches count with the assistant role here.
    z.Einsatz = schiri ? QString::number(s.EinsaetzeSchiedsrichter) : zahlOderLeer(s.EinsaetzeSchiedsrichter);
    z.AEinsatz = schiri ? zahlOderLeer(s.EinsaetzeAssistent) : QString::number(s.EinsaetzeAssistent);
    z.VierterOff = schiri ? zahlOderLeer(s.EinsaetzeVierterOffizieller) : QString::number(s.EinsaetzeVierterOffizieller);
    z.GK = zahlOderLeer(s.GelbeKarten);
    z.GRK = zahlOderLeer(s.GelbRoteKarten);
    z.RK = zahlOderLeer(s.RoteKarten);
    z.Elfmeter = zahlOderLeer(s.Elfmeter);
    // The first season decides: when it is blank the whole period is left out, even if a last
    // season is stored.
    z.Zwischen = leer(von) ? QString() : von + QStringLiteral(" - ") + bis;
    return z;
}

int SchiedsrichterDatenbank::Exportiere(const QString& liga) const {
    TSeitenFormat f;
    f.Breite = 175;
    f.Kopfzeilen = 7;
    f.LetzteEintragszeile = 45;  // 38 rows on page lines 8 to 45
    f.RegelLaenge = 150;
    f.SeitenSpalte = 143;
    SeitenweiseAusgabe aus(f);
    aus.kopf(1).einfuegen(1, liga);
    aus.kopf(2).einfuegen(1, Titel());
    aus.kopf(3).einfuegen(1, QString(150, u'_'));
    // The start columns of the headings belong together with those used for the rows below; moving
    // one means moving the other.
    AusgabeZeile& titel = aus.kopf(6);
    const std::pair<int, const char*> ueberschriften[] = {
        {6, "Schiedsrichtername"}, {44, "Geb.Datum"}, {56, "Wohnort / Verein / Verband"}, {93, "Schiri"},
        {101, "Assist"},           {109, "4.Off."},   {116, "Gelbe"},                      {123, "G-Rot"},
        {130, "Rot"},              {135, "Elfm."},    {142, "Zwischen"}};
    for (const auto& [spalte, text] : ueberschriften) titel.einfuegen(spalte, QString::fromLatin1(text));

    // Where a counter column of the grid ends, and from how many digits on it reaches further right.
    struct Zahlenspalte {
        int ende;
        int stellen;
    };
    // Entry c - 4 belongs to cell c of Zellen, from the referee matches to the penalties.
    static constexpr Zahlenspalte zahlen[7] = {{97, 3}, {105, 3}, {112, 3}, {119, 4}, {126, 3}, {132, 3}, {137, 3}};
    for (int r = 1; r <= Anzahl(); ++r) {
        const QStringList zellen = Zellen(r);
        AusgabeZeile& zeile = aus.neueZeile();
        // The blanks that indent a number in the grid are removed, because the column is worked
        // out here from the text's length. "12." has three characters and so begins in column 2.
        const QString nummer = zellen[0].trimmed();
        zeile.einfuegen(zahlenSpalte(4, 4, nummer), nummer);  // the "." in column 4
        zeile.einfuegen(6, zellen[1].trimmed());
        zeile.einfuegen(44, zellen[2]);
        zeile.einfuegen(56, zellen[3]);
        for (int c = 4; c <= 10; ++c) {
            const QString zahl = zellen[c].trimmed();
            // Counters that Zellen left empty write nothing into the line.
            if (zahl.isEmpty()) continue;
            const Zahlenspalte& z = zahlen[c - 4];
            zeile.einfuegen(zahlenSpalte(z.ende, z.stellen, zahl), zahl);
        }
        zeile.einfuegen(140, zellen[11]);
    }
    return aus.abschliessen();
}

QString SchiedsrichterDatenbank::WohnortText(const TSchiedsrichter& s) {
    const QString wohnort = s.Wohnort.q();
    const QString verband = s.Verband.q();
    const QString verein = s.Verein.q();
    // A pair is preferred to a single text, and the home town to the rest. If all three are
    // filled, the result is town and association, and the club is dropped.
    if (!leer(wohnort) && !leer(verband)) return wohnort + u'/' + verband;
    if (!leer(wohnort) && !leer(verein)) return wohnort + u'/' + verein;
    if (!leer(verein) && !leer(verband)) return verein + u'/' + verband;
    if (!leer(wohnort)) return wohnort;
    if (!leer(verband)) return verband;
    // Reached when town and association are both blank; the club is returned as stored, even if it
    // is blank too.
    return verein;
}

QString SchiedsrichterDatenbank::ZwischenText(const TSchiedsrichter& s) {
    const std::string_view ersteS = s.ErsteSaisonSchiedsrichter.sv();
    const std::string_view ersteA = s.ErsteSaisonAssistent.sv();
    const std::string_view letzteS = s.LetzteSaisonSchiedsrichter.sv();
    const std::string_view letzteA = s.LetzteSaisonAssistent.sv();
    std::string_view von;
    // Empty seasons are handled first, since an empty text compares as smaller than any other and
    // would win as the earlier start.
    if (ersteS.empty()) {
        von = ersteA;
    } else if (ersteA.empty()) {
        von = ersteS;
    } else {
        // The earlier of the two starts, compared as text: "2004" as referee and "1999" as
        // assistant give "1999". The end below takes the later one in the same way.
        von = ersteS < ersteA ? ersteS : ersteA;
    }
    std::string_view bis;
    if (letzteS.empty()) {
        bis = letzteA;
    } else if (letzteA.empty()) {
        bis = letzteS;
    } else {
        bis = letzteA < letzteS ? letzteS : letzteA;
    }
    // With no season stored at all, the separator alone remains.
    return cp1252::zuQString(von) + QStringLiteral(" - ") + cp1252::zuQString(bis);
}
