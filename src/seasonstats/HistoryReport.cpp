/*
 * Builds the frame that the history reports share. Erstelle lays down the header bands, lets the
 * derived class add its own through BaueKoerper and ends with the footer. Mode, row count and sort
 * title are fixed at that moment, while header text, totals, note and club are read from the
 * source by handlers during printing. The setters therefore have to be called before Erstelle.
 */
#include "seasonstats/HistoryReport.h"

#include "core/TextRoutinen.h"
#include "platform/Report.h"

namespace {

// The width of the rules and boxes, from the left edge of the printable area.
constexpr double Links = 15;
constexpr double Rechts = 700;

}  // namespace

void HistoryReport::SetzeModus(std::uint8_t modus) {
    if (modus >= ModusSaison && modus <= ModusVerein) modus_ = modus;
}

// A negative count becomes 0, so the row band is never given one.
void HistoryReport::SetzeZeilenanzahl(int zeilen) { zeilen_ = std::max(0, zeilen); }

QString HistoryReport::SortTitel(std::uint8_t modus, int item) const {
    const Titel& t = Titeltabelle();
    switch (modus) {
        case ModusSaison:
            // Item 1 reads entry 0 and item 3 reads entry 2; items 0 and 4 have no title in this
            // mode.
            return item >= 1 && item <= 3 ? t.saison[static_cast<std::size_t>(item - 1)] : QString();
        case ModusLiga:
        case ModusVerein: {
            const std::array<QString, 4>& titel = modus == ModusLiga ? t.liga : t.verein;
            if (item == 0) return titel[0];
            return item >= 1 && item <= 4 ? titel[static_cast<std::size_t>(item - 1)] : QString();
        }
        default:
            return {};
    }
}

QString HistoryReport::ZeilenText(std::uint8_t modus, const HistoryReportZeile& zeile, int einstellig, int zweistellig) {
    if (modus != ModusSaison) return zeile.Saison;
    return NachStellenEingerueckt(zeile.Spieltag, {einstellig, zweistellig}) + u'.';
}

// A negative value gives an empty text as well.
QString HistoryReport::Anzahl(std::int64_t wert) { return wert > 0 ? QString::number(wert) : QString(); }

void HistoryReport::BaueSummenKasten(report::Band& band, double links, double rechts, const QStringList& beschriftungen,
                                     bool mitTitel) const {
    const HistoryReportQuelle& quelle = quelle_;
    // The caption moves everything below it down by 24: with it the frame runs from 4 to 78,
    // without it from 4 to 54.
    const double oben = mitTitel ? 28 : 4;
    band.rahmen(QRectF(links, 4, rechts - links, oben + 50 - 4), 2);
    if (mitTitel) {
        report::Label& titel = band.labelZentriert(links, rechts, 8);
        titel.schrift = report::schrift(10, true);
        titel.textBeimDruck = [&quelle](const report::DruckKontext&) { return quelle.GesamtTitel(); };
    }
    const double breite = (rechts - links) / static_cast<double>(beschriftungen.size());
    for (qsizetype i = 0; i < beschriftungen.size(); ++i) {
        const double l = links + breite * static_cast<double>(i);
        band.labelZentriert(l, l + breite, oben + 6, beschriftungen[i]);
        report::Label& summe = band.labelZentriert(l, l + breite, oben + 28);
        summe.schrift = report::schrift(10, true);
        // The index is copied, as the loop is over when the handler runs. If the view gives fewer
        // totals than there are captions, value() yields an empty text for the rest.
        summe.textBeimDruck = [&quelle, i](const report::DruckKontext&) { return quelle.Summen().value(i); };
    }
}

void HistoryReport::BaueFuss(report::Report& bericht) const {
    report::Band& fuss = bericht.seitenfuss(35);
    fuss.linie(Links, 5, Rechts, 5, 3);
    fuss.labelRechts(Rechts - 140, Rechts, 10).textBeimDruck = [](const report::DruckKontext& k) {
        return QStringLiteral("Seite ") + QString::number(k.seite);
    };
}

std::unique_ptr<report::Report> HistoryReport::Erstelle() const {
    auto bericht = std::make_unique<report::Report>(QPageLayout::Portrait, report::Einheit::Pixel96);
    bericht->schrift = report::schrift(10);
    // The handlers capture these locals instead of the members, which keeps them independent of
    // this object.
    const HistoryReportQuelle& quelle = quelle_;
    const std::uint8_t modus = modus_;

    // The header of every page: the view's header text, the title of its sort order, a rule.
    report::Band& kopf = bericht->seitenkopf(75);
    report::Label& liga = kopf.label(Links, 8);
    liga.schrift = report::schrift(14, true);
    liga.textBeimDruck = [&quelle](const report::DruckKontext&) { return quelle.Kopfzeile(); };
    // Read once, so a sort order chosen after this call doesn't change the title.
    const QString sortTitel = SortTitel(modus, quelle.Sortierung());
    kopf.label(Links, 40, sortTitel);
    kopf.linie(Links, 62, Rechts, 62, 3);

    // Mode 1: the note on the rounds of the split season, on every page while the view shows it.
    report::Band& runden = bericht->seitenkopf(50);
    report::Label& hinweis = runden.label(QRectF(Links, 4, Rechts - Links, 42), QString(), Qt::AlignLeft | Qt::AlignTop);
    hinweis.umbruch = true;
    hinweis.schrift = report::schrift(9);
    // The text is fetched first because the decision to print the band depends on it. The label is
    // captured by reference and has to stay in place as long as the report.
    runden.vorDemDruck = [&quelle, &hinweis, modus](report::Band& band, const report::DruckKontext&) {
        hinweis.text = quelle.Hinweis();
        band.drucken = modus == ModusSaison && !hinweis.text.isEmpty();
    };

    // Mode 3: the club, on every page.
    report::Band& verein = bericht->seitenkopf(40);
    report::Label& name = verein.labelZentriert(Links, Rechts, 8);
    name.schrift = report::schrift(12, true);
    // Asked for now and copied into the handler, since the virtual call needs this object.
    const QString vortext = VereinsVortext();
    verein.vorDemDruck = [&quelle, &name, modus, vortext](report::Band& band, const report::DruckKontext&) {
        // The limit of 90 characters includes the leading text: "Elfmeterstatistik für " takes 22
        // and leaves 68 for the club.
        name.text = (vortext + quelle.Verein()).left(90);
        band.drucken = modus == ModusVerein;
    };

    BaueKoerper(*bericht);
    BaueFuss(*bericht);
    return bericht;
}
