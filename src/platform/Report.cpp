/*
 * Turns a list of bands into finished pages. Report owns the bands, and its preview, print and PDF
 * calls all go through erstelle, which starts a fresh Satz. That walks the bands in order, runs
 * their handlers, measures them with BandLage, starts a new page when a band asks for it or no
 * longer fits above the footers, and records the visible elements as page entries. The running
 * height, the page number and a waiting head band are the state its steps share.
 */
#include "platform/Report.h"

#include <QCoreApplication>
#include <QGraphicsScene>
#include <QLegend>
#include <QPainter>
#include <algorithm>
#include <map>

#include "platform/ReportBandLage.h"
#include "platform/ReportMass.h"

namespace report {
namespace {

constexpr double kStandardRandMm = 10;

}  // namespace

// Lays the bands out page by page and records what each page shows.
class Report::Satz {
public:
    explicit Satz(Report& r) : r_(r), dokument_(r.ausrichtung_, r.einheit_) {}

    // Usable once per Satz, since the document is moved out at the end. The report's own handler
    // runs before the first page begins, because page headers already run band handlers.
    ReportDokument mache() {
        if (r_.vorDemDruck) r_.vorDemDruck();
        beginneSeite();
        for (const auto& b : r_.baender_) {
            if (b->art() == Band::Art::Einmal) setze(*b, 0);
            if (b->art() == Band::Art::Zeilen)
                for (int n = 1; n <= b->zeilen; ++n) setze(*b, n);
        }
        // A head can still be waiting here when no row after it was printed; it must go out before
        // the footers close the page.
        if (wartenderKopf_ != nullptr) zeichneKopf(*wartenderKopf_);
        beendeSeite();
        return std::move(dokument_);
    }

private:
    // Resets `drucken` before the handler, so a handler that sets it to false suppresses only this
    // one print. It must run before `lage`, which measures the texts the handler fills in.
    static bool bereite(Band& b, const DruckKontext& k) {
        b.drucken = true;
        if (b.vorDemDruck) b.vorDemDruck(b, k);
        return b.drucken;
    }

    static QString textVon(const Label& l, const DruckKontext& k) { return l.textBeimDruck ? l.textBeimDruck(k) : l.text; }

    // Where this print of the band puts its elements, with its texts measured in their fonts.
    BandLage lage(const Band& b, const DruckKontext& k) {
        const Einheit einheit = r_.einheit_;
        return BandLage(
            b, [this](const QFont& schrift) { return zeilenHoehe(schrift); },
            [&k, einheit](const Label& l, double breite) { return textHoehe(textVon(l, k), l.schrift, einheit, breite); },
            [&k, einheit](const Label& l) { return textBreite(textVon(l, k), l.schrift, einheit); });
    }

    // Measures each font once per layout and keeps the result, as the same few fonts come back for
    // every row.
    double zeilenHoehe(const QFont& schrift) {
        auto [stelle, neu] = zeilenHoehen_.try_emplace(schrift, 0.0);
        if (neu) stelle->second = report::zeilenHoehe(schrift, r_.einheit_);
        return stelle->second;
    }

    // Counts every footer band without running its handler, so the room of a footer that ends up
    // not printing stays reserved.
    double fussHoehe() {
        double h = 0;
        for (const auto& b : r_.baender_)
            if (b->art() == Band::Art::Seitenfuss) h += lage(*b, {seitenNummer_, 0}).hoehe();
        return h;
    }

    void beginneSeite() {
        ++seitenNummer_;
        seite_ = &dokument_.neueSeite();
        y_ = 0;
        for (const auto& b : r_.baender_) {
            const DruckKontext k{seitenNummer_, 0};
            if (b->art() != Band::Art::Seitenkopf || !bereite(*b, k)) continue;
            y_ += zeichne(*b, lage(*b, k), y_, k);
        }
        // Where the body starts below the headers; `setze` compares `y_` with it to tell whether
        // the page holds any body band yet.
        koerperAnfang_ = y_;
    }

    // Runs all footer handlers first, then measures, because the stack is placed from the bottom
    // up. With a printable height of 1000 and footers of 30 and 20, `y` drops to 950; the first
    // prints at 950, the second at 980.
    void beendeSeite() {
        std::vector<Band*> fuesse;
        for (const auto& b : r_.baender_)
            if (b->art() == Band::Art::Seitenfuss && bereite(*b, {seitenNummer_, 0})) fuesse.push_back(b.get());
        const DruckKontext k{seitenNummer_, 0};
        std::vector<BandLage> lagen;
        double y = r_.hoehe();
        for (const Band* b : fuesse) y -= lagen.emplace_back(lage(*b, k)).hoehe();
        for (std::size_t i = 0; i < fuesse.size(); ++i) y += zeichne(*fuesse[i], lagen[i], y, k);
    }

    // Places one print of a band: handler, waiting head, page break, head, then the band itself.
    // `zeile` is 0 for a band printed once and counts from 1 for rows.
    void setze(Band& b, int zeile) {
        DruckKontext k{seitenNummer_, zeile};
        if (!bereite(b, k)) return;
        // A head band waits for the first row of its rows, which may start a new page.
        if (istKopfzeile(b) && zeile == 0) {
            wartenderKopf_ = &b;
            return;
        }
        // Head and first row are measured together, so that a head is not left alone at the foot
        // of a page.
        const bool mitKopf = wartenderKopf_ != nullptr && b.kopfzeile == wartenderKopf_ && zeile == 1;
        const double noetig =
            lage(b, k).hoehe() + (mitKopf ? lage(*wartenderKopf_, {seitenNummer_, 0}).hoehe() : 0);
        const bool seiteHatInhalt = y_ > koerperAnfang_;
        // At `y_` 900, a band of 80 with a height of 1000 and footers of 30 breaks, as 980 > 970.
        // A page without body content never breaks, so a band taller than a page is still printed
        // instead of producing empty pages without end.
        const bool umbruch = seiteHatInhalt && (b.neueSeite || y_ + noetig > r_.hoehe() - fussHoehe());
        if (umbruch) {
            beendeSeite();
            beginneSeite();
            // The drawing below, and text callbacks called from it, must see the new page number.
            k.seite = seitenNummer_;
        }
        if (mitKopf) {
            zeichneKopf(*wartenderKopf_);
        } else if (umbruch && b.art() == Band::Art::Zeilen && zeile > 1 && b.kopfzeile != nullptr &&
                   bereite(*b.kopfzeile, {seitenNummer_, 0})) {
            // Rows that go on after a break repeat their head, with its handler run again for the
            // new page.
            zeichneKopf(*b.kopfzeile);
        }
        // A head whose rows print nothing is printed where it stands.
        if (wartenderKopf_ != nullptr && !mitKopf) zeichneKopf(*wartenderKopf_);
        // The layout is computed again instead of reusing the one measured above, since a text
        // callback may give another text on a new page.
        y_ += zeichne(b, lage(b, k), y_, k);
    }

    // A head counts only if its row band has rows; otherwise it prints like a plain band. The row
    // count is read when the head's turn comes, so it must be set by then.
    bool istKopfzeile(const Band& kopf) const {
        return std::any_of(r_.baender_.begin(), r_.baender_.end(), [&kopf](const auto& b) {
            return b->art() == Band::Art::Zeilen && b->zeilen > 0 && b->kopfzeile == &kopf;
        });
    }

    // Does not run the head's handler; the caller has to have done so. Clearing the waiting
    // pointer here keeps the head from being printed twice.
    void zeichneKopf(Band& kopf) {
        const DruckKontext k{seitenNummer_, 0};
        y_ += zeichne(kopf, lage(kopf, k), y_, k);
        wartenderKopf_ = nullptr;
    }

    // Records the band's visible elements where `lage` puts them, with the band's top at `y` of
    // the printable area, and gives the height it takes. Elements that begin below the band's
    // (possibly shortened) height are left out.
    double zeichne(const Band& b, const BandLage& lage, double y, const DruckKontext& k) {
        const QPointF ursprung(mmZuEinheit(r_.raender_.left()), mmZuEinheit(r_.raender_.top()) + y);
        for (const auto& e : b.elemente()) {
            if (const auto* l = std::get_if<Label>(&e)) nimmAuf(*l, b, lage, ursprung, k);
            if (const auto* l = std::get_if<Linie>(&e)) nimmAuf(*l, b, lage, ursprung);
            if (const auto* r = std::get_if<Rahmen>(&e)) nimmAuf(*r, b, lage, ursprung);
            if (const auto* i = std::get_if<Bild>(&e)) nimmAuf(*i, b, lage, ursprung);
            if (const auto* g = std::get_if<Grafik>(&e)) nimmAuf(*g, b, lage, ursprung);
        }
        return lage.hoehe();
    }

    // A label with empty text leaves no entry on the page.
    void nimmAuf(const Label& l, const Band& b, const BandLage& lage, const QPointF& ursprung, const DruckKontext& k) {
        if (!drucktMit(l, b)) return;
        const QString text = textVon(l, k);
        if (text.isEmpty()) return;
        // Without wrapping, the text stays on one line and may run out of its frame uncut.
        const int flags = int(l.ausrichtung) | (l.umbruch ? Qt::TextWordWrap : (Qt::TextSingleLine | Qt::TextDontClip));
        seite_->eintraege.emplace_back(
            TextEintrag{lage.rahmen(l).translated(ursprung), text, l.schrift, l.farbe, flags});
    }

    // Both ends are mapped through the layout separately, so a vertical line stretches when the
    // texts beside it move apart. The cut-off test uses the design height, as the line's own
    // coordinates are still those of the design.
    void nimmAuf(const Linie& l, const Band& b, const BandLage& lage, const QPointF& ursprung) {
        if (!l.sichtbar || std::min(l.linie.y1(), l.linie.y2()) >= b.hoehe) return;
        const QLineF linie(l.linie.x1(), lage.y(l.linie.y1()), l.linie.x2(), lage.y(l.linie.y2()));
        seite_->eintraege.emplace_back(LinienEintrag{linie.translated(ursprung), QPen(l.farbe, l.staerke)});
    }

    // Top and bottom are mapped one by one, so a frame grows with the texts it encloses.
    void nimmAuf(const Rahmen& r, const Band& b, const BandLage& lage, const QPointF& ursprung) {
        if (!r.sichtbar || r.rahmen.top() >= b.hoehe) return;
        const QRectF rahmen(QPointF(r.rahmen.left(), lage.y(r.rahmen.top())),
                            QPointF(r.rahmen.right(), lage.y(r.rahmen.bottom())));
        seite_->eintraege.emplace_back(RahmenEintrag{rahmen.translated(ursprung), QPen(r.farbe, r.staerke), r.fuellung});
    }

    // Only the top is mapped: a picture moves down with the band's texts but keeps its designed
    // size.
    void nimmAuf(const Bild& i, const Band& b, const BandLage& lage, const QPointF& ursprung) {
        if (!i.sichtbar || i.bild.isNull() || i.rahmen.top() >= b.hoehe) return;
        QRectF rahmen = i.rahmen;
        rahmen.moveTop(lage.y(i.rahmen.top()));
        rahmen.translate(ursprung);
        const QSizeF bildGroesse = i.bild.size();
        QRectF ziel;
        QRectF quelle(QPointF(0, 0), bildGroesse);
        switch (i.modus) {
            case BildModus::Gestreckt:
                ziel = rahmen;
                break;
            case BildModus::Proportional: {
                // A 200 x 100 picture in a 100 x 100 frame becomes 100 x 50, with 25 left free
                // above and below.
                const QSizeF passend = bildGroesse.scaled(rahmen.size(), Qt::KeepAspectRatio);
                ziel = QRectF(QPointF(0, 0), passend);
                ziel.moveCenter(rahmen.center());
                break;
            }
            case BildModus::Natuerlich: {
                // Takes one picture pixel as 1/96 inch. What exceeds the frame is cut off at the
                // right and bottom, not scaled: at 96 units per inch, a picture 300 wide in a
                // frame of 200 shows its left 200 pixels. A frame width or height of 0 sets no
                // limit.
                const double proPixel = einheitenProZoll(r_.einheit_) / 96.0;
                QSizeF groesse = bildGroesse * proPixel;
                if (rahmen.width() > 0) groesse.setWidth(std::min(groesse.width(), rahmen.width()));
                if (rahmen.height() > 0) groesse.setHeight(std::min(groesse.height(), rahmen.height()));
                ziel = QRectF(rahmen.topLeft(), groesse);
                quelle.setSize(groesse / proPixel);
                break;
            }
        }
        seite_->eintraege.emplace_back(BildEintrag{ziel, i.bild, quelle});
    }

    // The chart is drawn as it is now into a picture, at the pixel size it would have on a
    // 96-dpi screen, so its fonts keep their proportions to the chart.
    void nimmAuf(const Grafik& g, const Band& b, const BandLage& lage, const QPointF& ursprung) {
        if (!g.sichtbar || g.rahmen.top() >= b.hoehe || g.rahmen.isEmpty()) return;
        QChart& chart = g.chart();
        // At 254 units per inch, a frame 508 wide gives 192 pixels.
        const QSizeF pixel = g.rahmen.size() * (96.0 / einheitenProZoll(r_.einheit_));
        QGraphicsScene szene;
        // The scene takes ownership of the chart, which has to outlive it; without the
        // `removeItem` below, the scene's destructor would delete the chart.
        szene.addItem(&chart);
        chart.resize(pixel);
        // A chart whose series a band handler changed lays its legend out again only when its
        // layout requests are handled, which the event loop would do after printing: done here,
        // so that every page's chart prints its legend, not only the first one's.
        QCoreApplication::sendPostedEvents(chart.legend(), QEvent::LayoutRequest);
        QCoreApplication::sendPostedEvents(&chart, QEvent::LayoutRequest);
        QPicture bild;
        {
            // The inner block ends the painter before the picture is copied into the entry, as the
            // recording is complete only then.
            QPainter p(&bild);
            szene.render(&p, QRectF(QPointF(0, 0), pixel), QRectF(QPointF(0, 0), pixel));
        }
        szene.removeItem(&chart);
        QRectF ziel = g.rahmen;
        ziel.moveTop(lage.y(g.rahmen.top()));
        seite_->eintraege.emplace_back(GrafikEintrag{ziel.translated(ursprung), pixel, bild});
    }

    // At 96 units per inch, 10 mm gives about 37.8 units.
    double mmZuEinheit(double mm) const { return mm * einheitenProZoll(r_.einheit_) / 25.4; }

    Report& r_;
    ReportDokument dokument_;
    ReportSeite* seite_ = nullptr;
    int seitenNummer_ = 0;
    // Next free position, counted from the top of the printable area, not of the sheet.
    double y_ = 0;
    double koerperAnfang_ = 0;
    Band* wartenderKopf_ = nullptr;  // a head band waiting for the first row of its rows
    std::map<QFont, double> zeilenHoehen_;
};

// The function needs its namespace here, because the member `schrift` hides it.
Report::Report(QPageLayout::Orientation ausrichtung, Einheit einheit)
    : schrift(report::schrift(10)),
      ausrichtung_(ausrichtung),
      einheit_(einheit),
      raender_(kStandardRandMm, kStandardRandMm, kStandardRandMm, kStandardRandMm) {}

Report::~Report() = default;

// The band gets the width and font as they are now; later changes to margins or `schrift` do not
// pass through here again. Holding bands by pointer keeps references valid when the vector grows.
Band& Report::neuesBand(Band::Art art, double hoehe) {
    return *baender_.emplace_back(std::make_unique<Band>(art, hoehe, breite(), schrift));
}

Band& Report::seitenkopf(double hoehe) { return neuesBand(Band::Art::Seitenkopf, hoehe); }
Band& Report::band(double hoehe) { return neuesBand(Band::Art::Einmal, hoehe); }
Band& Report::seitenfuss(double hoehe) { return neuesBand(Band::Art::Seitenfuss, hoehe); }

Band& Report::zeilenband(double hoehe, int zeilen) {
    Band& b = neuesBand(Band::Art::Zeilen, hoehe);
    b.zeilen = zeilen;
    return b;
}

void Report::setzeRaender(const QMarginsF& millimeter) { raender_ = millimeter; }

// A sheet 794 wide at 96 units per inch, with 10 mm on each side, leaves about 718.
double Report::breite() const {
    const double proMm = einheitenProZoll(einheit_) / 25.4;
    return papierGroesse(ausrichtung_, einheit_).width() - (raender_.left() + raender_.right()) * proMm;
}

double Report::hoehe() const {
    const double proMm = einheitenProZoll(einheit_) / 25.4;
    return papierGroesse(ausrichtung_, einheit_).height() - (raender_.top() + raender_.bottom()) * proMm;
}

// A new Satz per call starts page numbers and heights afresh, but what handlers changed in the
// bands stays for the next layout.
ReportDokument Report::erstelle() { return Satz(*this).mache(); }

bool Report::vorschau(QWidget* eltern, const DruckAuftrag& auftrag) {
    const ReportDokument dokument = erstelle();
    return zeigeVorschau(dokument, auftrag, eltern);
}

bool Report::drucke(const DruckAuftrag& auftrag) { return drucke(aktuellerDrucker(), auftrag); }

bool Report::drucke(QPrinter& drucker, const DruckAuftrag& auftrag) {
    return druckeOderMelde(erstelle(), drucker, auftrag);
}

// The qualified name picks the free function, not this member.
bool Report::schreibePdf(const QString& pfad) { return report::schreibePdf(erstelle(), pfad); }

}  // namespace report
