/*
 * Lays out the body and footer of the goal report as bands: two alternative totals boxes, the
 * captions and one row band. Texts that depend on the page or row are set by callbacks when a band
 * is printed, so the source read there has to exist until the layout is finished. The mode is
 * copied into the callbacks; it decides which totals box appears, where the columns stand and
 * whether the club's note replaces the base footer.
 */
#include "seasonstats/LigaToreHistoryReport.h"

#include "platform/Report.h"

namespace {

constexpr double Links = 15;
constexpr double Rechts = 700;

}  // namespace

// The first list is shorter than the others: it has no title for sorting by season and starts with
// the total goals, so the same position means different sort orders in the lists. The table is
// built on the first call and the returned reference stays valid afterwards.
const HistoryReport::Titel& TLigaToreHistoryReport::Titeltabelle() const {
    static const Titel titel{
        {QStringLiteral("Saison Tore Überblick, sortiert nach Tore Gesamt"),
         QStringLiteral("Saison Tore Überblick, sortiert nach Elfmetertore"),
         QStringLiteral("Saison Tore Überblick, sortiert nach Eigentore")},
        {QStringLiteral("Liga Tore Historie, sortiert nach Saison"),
         QStringLiteral("Liga Tore Historie, sortiert nach Tore Gesamt"),
         QStringLiteral("Liga Tore Historie, sortiert nach Elfmetertore"),
         QStringLiteral("Liga Tore Historie, sortiert nach Eigentore")},
        {QStringLiteral("Liga Tore Historie eines Vereins, sortiert nach Saison"),
         QStringLiteral("Liga Tore Historie eines Vereins, sortiert nach Tore Gesamt"),
         QStringLiteral("Liga Tore Historie eines Vereins, sortiert nach Elfmetertore"),
         QStringLiteral("Liga Tore Historie eines Vereins, sortiert nach Eigentore")}};
    return titel;
}

void TLigaToreHistoryReport::BaueKoerper(report::Report& bericht) const {
    // The callbacks capture these locals instead of this. The mode has to go in by value, because
    // a reference to the local copy would dangle once this method has returned.
    const HistoryReportQuelle& quelle = quelle_;
    const std::uint8_t modus = modus_;

    // The totals on the first page: all five in mode 1.
    report::Band& saison = bericht.seitenkopf(62);
    BaueSummenKasten(saison, 20, Rechts,
                     {QStringLiteral("Tore Gesamt"), QStringLiteral("Elfmetertore"), QStringLiteral("Freistoßtore"),
                      QStringLiteral("Kopfballtore"), QStringLiteral("Eigentore")},
                     false);
    // In modes 2 and 3 this band is switched off on each page and the next one takes its place; in
    // mode 1 it is the other way round.
    saison.vorDemDruck = [modus](report::Band& band, const report::DruckKontext& k) {
        band.drucken = modus == ModusSaison && k.seite == 1;
    };
    // Modes 2 and 3: goals, penalty goals and own goals, under the league view's caption in
    // mode 2 and under none in mode 3.
    report::Band& historie = bericht.seitenkopf(72);
    historie.rahmen(QRectF(20, 4, Rechts - 20, 62), 2);
    report::Label& gesamtTitel = historie.labelZentriert(20, Rechts, 10);
    gesamtTitel.schrift = report::schrift(10, true);
    const QStringList beschriftungen = {QStringLiteral("Tore Gesamt : "), QStringLiteral("Elfmetertore : "),
                                        QStringLiteral("Eigentore : ")};
    std::array<report::Label*, 3> summen{};
    for (int i = 0; i < 3; ++i) {
        // The fields are 220 apart: the captions end at 170, 390 and 610, and each number starts 2
        // further right, at 172, 392 and 612.
        const double x = 40 + 220 * i;
        historie.labelRechts(x, x + 130, 38, beschriftungen[i]);
        summen[static_cast<std::size_t>(i)] = &historie.label(x + 132, 38);
        summen[static_cast<std::size_t>(i)]->schrift.setBold(true);
    }
    // The array summen is captured by value because the local one is gone when the callback runs;
    // the labels it points to are those of the band.
    historie.vorDemDruck = [&quelle, &gesamtTitel, summen, modus](report::Band& band, const report::DruckKontext& k) {
        band.drucken = (modus == ModusLiga || modus == ModusVerein) && k.seite == 1;
        gesamtTitel.text = modus == ModusLiga ? quelle.GesamtTitel() : QString();
        const QStringList texte = quelle.Summen();
        // value() gives an empty string for a missing index, so a source with fewer than three
        // totals leaves fields blank instead of reading past the list.
        for (std::size_t i = 0; i < summen.size(); ++i) summen[i]->text = texte.value(static_cast<qsizetype>(i));
    };

    // The column captions on every page.
    report::Band& kopf = bericht.seitenkopf(34);
    // Each of the two labels holds several captions spaced with blanks. The number columns below
    // are not linked to them, so a change to a text, its blanks or its x has to be followed in the
    // offsets there.
    report::Label& links = kopf.label(30, 8, modus == ModusSaison ? QStringLiteral("Spieltag     Tore Gesamt     Elfmetertore")
                                                                 : QStringLiteral("Saison     Tore Gesamt     Elfmetertore"));
    report::Label& rechts = kopf.label(modus == ModusSaison ? 370 : 390, 8,
                                       QStringLiteral("Freistoßtore     Kopfballtore     Eigentore"));
    for (report::Label* l : {&links, &rechts}) l->schrift.setBold(true);
    kopf.linie(20, 30, Rechts, 30, 1);

    // The rows, each count right-aligned under its caption. Mode 3 moves the goals to make room
    // for the own goals of other clubs and the other counts after them.
    const bool einerSaison = modus == ModusSaison;
    const bool verein = modus == ModusVerein;
    // Outside mode 1 the right-hand captions start at 390 instead of 370, and versatz moves the
    // numbers by the same 20: the own goals end at 642 in mode 1 and at 662 in modes 2 and 3.
    const double versatz = einerSaison ? 0 : 20;
    // In mode 3 the goals end at 210 without a note and at 190 with one, which leaves a gap before
    // the bracket label at 210. The note is asked for while building, so the source has to be
    // computed before.
    const double toreLinks = verein ? (quelle.EigentoreHinweis().isEmpty() ? 170 : 150) : einerSaison ? 129 : 119;
    const double elfmeterLinks = verein ? 275 : einerSaison ? 244 : 234;
    const double freistossLinks = verein ? 377 : 385 + versatz;
    const double kopfballLinks = verein ? 475 : 498 + versatz;
    const double eigentoreLinks = 602 + versatz;
    constexpr double breite = 40;
    report::Band& zeile = bericht.zeilenband(20, zeilen_);
    report::Label& text = zeile.label(30, 2);
    const std::array<report::Label*, 5> zahlen = {&zeile.labelRechts(toreLinks, toreLinks + breite, 2),
                                                  &zeile.labelRechts(elfmeterLinks, elfmeterLinks + breite, 2),
                                                  &zeile.labelRechts(freistossLinks, freistossLinks + breite, 2),
                                                  &zeile.labelRechts(kopfballLinks, kopfballLinks + breite, 2),
                                                  &zeile.labelRechts(eigentoreLinks, eigentoreLinks + breite, 2)};
    report::Label& andere = zeile.label(210, 2);
    zeile.vorDemDruck = [&quelle, &text, zahlen, &andere, modus](report::Band&, const report::DruckKontext& k) {
        const HistoryReportZeile& z = quelle.HoleZeile(k.zeile);
        text.text = ZeilenText(modus, z, 8, 6);
        // The labels in zahlen and the counts in z.Werte must keep the same order: goals,
        // penalties, free kicks, headers, own goals.
        for (std::size_t i = 0; i < zahlen.size(); ++i) zahlen[i]->text = Anzahl(z.Werte[i]);
        // The same label serves all rows, so it is also set when there is nothing to show;
        // otherwise the bracket of an earlier row would remain. Two own goals of other clubs give
        // "(2)".
        andere.text = modus == ModusVerein && z.AndereEigentore > 0
                          ? QStringLiteral("(") + QString::number(z.AndereEigentore) + u')'
                          : QString();
    };
}

// Modes 1 and 2 use the base footer unchanged. Mode 3 does not call it and therefore draws its own
// rule and page number.
void TLigaToreHistoryReport::BaueFuss(report::Report& bericht) const {
    if (modus_ != ModusVerein) {
        HistoryReport::BaueFuss(bericht);
        return;
    }
    // Mode 3: the club view's note on the own goals of other clubs above the rule.
    const HistoryReportQuelle& quelle = quelle_;
    report::Band& fuss = bericht.seitenfuss(65);
    // The wrapped note has the height from 3 to 31 and so stays above the rule at 35; a longer
    // note needs the rule, the page number and the band height moved with it.
    report::Label& hinweis = fuss.label(QRectF(Links, 3, Rechts - Links, 28), QString(), Qt::AlignLeft | Qt::AlignTop);
    hinweis.umbruch = true;
    hinweis.schrift = report::schrift(9);
    hinweis.textBeimDruck = [&quelle](const report::DruckKontext&) { return quelle.EigentoreHinweis(); };
    fuss.linie(Links, 35, Rechts, 35, 3);
    fuss.labelRechts(Rechts - 140, Rechts, 40).textBeimDruck = [](const report::DruckKontext& k) {
        return QStringLiteral("Seite ") + QString::number(k.seite);
    };
}
