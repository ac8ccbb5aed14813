/*
 * Measures the texts of a report page by painting them onto a device that keeps boxes instead of
 * pixels, then checks those boxes for overlaps and overruns. TexteDerSeite paints one text at a
 * time through the report's own painting, gathers the runs TextFaenger recorded and converts them
 * from device pixels back to the report's unit. FehlerDerSeite takes that result and checks each
 * text against sheet and frame, then each pair of texts. The recorder's list is shared by all
 * texts, so it has to be emptied before each one.
 */
#include "support/DruckBild.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QTextItem>
#include <algorithm>
#include <climits>
#include <variant>

namespace druckbild {
namespace {

// The resolution of the PDF printer.
constexpr int Dpi = 1200;

// Records the boxes of the glyph runs drawn on it, in device pixels; draws nothing.
class TextFaenger : public QPaintDevice {
public:
    explicit TextFaenger(const QSizeF& zoll) : groesse_(zoll * Dpi), maschine_(*this) {}
    ~TextFaenger() override = default;
    QPaintEngine* paintEngine() const override { return &maschine_; }

    std::vector<QRectF> laeufe;

protected:
    // Pixels and millimetres both derive from the size in inches: 8.27 inches give 9924 pixels
    // and, times 25.4 / 1200, 210 mm. The resolution queries fall to the default, so fonts sized
    // in points are laid out at 1200 dpi.
    int metric(PaintDeviceMetric m) const override {
        switch (m) {
            case PdmWidth: return int(groesse_.width());
            case PdmHeight: return int(groesse_.height());
            case PdmWidthMM: return int(groesse_.width() * 25.4 / Dpi);
            case PdmHeightMM: return int(groesse_.height() * 25.4 / Dpi);
            case PdmDepth: return 32;
            case PdmNumColors: return INT_MAX;
            case PdmDevicePixelRatio: return 1;
            case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
            default: return Dpi;
        }
    }

private:
    class Maschine : public QPaintEngine {
    public:
        // AllFeatures makes the painter hand its calls over instead of emulating them, so
        // coordinates arrive untransformed and drawTextItem has to apply the transform itself.
        explicit Maschine(TextFaenger& f) : QPaintEngine(QPaintEngine::AllFeatures), f_(f) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        Type type() const override { return QPaintEngine::User; }
        void updateState(const QPaintEngineState& zustand) override {
            if (zustand.state() & QPaintEngine::DirtyTransform) transform_ = zustand.transform();
        }
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawPath(const QPainterPath&) override {}
        // The run's advance from its first to its last letter, blanks at either end left out.
        void drawTextItem(const QPointF& p, const QTextItem& lauf) override {
            const QString text = lauf.text();
            qsizetype anfang = 0;
            while (anfang < text.size() && text.at(anfang).isSpace()) ++anfang;
            qsizetype ende = text.size();
            while (ende > anfang && text.at(ende - 1).isSpace()) --ende;
            // A run of blanks records nothing, which leaves the box of a text of blanks empty.
            if (anfang == ende) return;
            // Metrics for this device rather than the screen, so that the blanks are measured at
            // the same 1200 dpi as the run's own width.
            const QFontMetricsF masse(lauf.font(), &f_);
            const double links = masse.horizontalAdvance(text.left(anfang));
            const double rechts = masse.horizontalAdvance(text.mid(ende));
            // p lies on the baseline, hence the top at p.y() minus the ascent. A run 100 wide with
            // blanks of 10 before and 5 after gives a box 85 wide that starts 10 further right.
            const QRectF box(p.x() + links, p.y() - lauf.ascent(), lauf.width() - links - rechts,
                             lauf.ascent() + lauf.descent());
            f_.laeufe.push_back(transform_.mapRect(box));
        }

    private:
        TextFaenger& f_;
        QTransform transform_;
    };

    QSizeF groesse_;
    // Mutable because paintEngine() is const but has to return a pointer the painter can write
    // through.
    mutable Maschine maschine_;
};

QString paar(const GezeichneterText& a, const GezeichneterText& b) {
    return QStringLiteral("\"%1\" on \"%2\"").arg(a.text, b.text);
}

// Two texts side by side on one line (sharing more than half the height of the lower one) with
// less than `abstand` between them: a reader takes them for one word.
bool laufenZusammen(const QRectF& a, const QRectF& b, double abstand) {
    if (a.isEmpty() || b.isEmpty()) return false;
    // Negative when one text lies wholly above the other. With heights of 10 and 6 the shared part
    // must exceed 3.
    const double gemeinsam = std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top());
    // Negative when the boxes overlap sideways, so an overlap too thin for the caller's first test
    // still counts as running together.
    const double luecke = std::max(a.left(), b.left()) - std::min(a.right(), b.right());
    return gemeinsam > 0.5 * std::min(a.height(), b.height()) && luecke < abstand;
}

}  // namespace

std::vector<GezeichneterText> TexteDerSeite(const report::ReportDokument& dokument, int seite) {
    const double proZoll = report::einheitenProZoll(dokument.einheit());
    const QSizeF papier = report::papierGroesse(dokument.ausrichtung(), dokument.einheit());
    TextFaenger faenger(papier / proZoll);
    QPainter maler(&faenger);
    std::vector<GezeichneterText> texte;
    // Each text on a sheet of its own, so that its runs are told from the others'.
    for (const report::Eintrag& e : dokument.seite(seite).eintraege) {
        const auto* t = std::get_if<report::TextEintrag>(&e);
        if (!t) continue;
        report::ReportDokument einzeln(dokument.ausrichtung(), dokument.einheit());
        einzeln.neueSeite().eintraege.push_back(*t);
        faenger.laeufe.clear();
        einzeln.zeichneSeite(maler, 1);
        QRectF box;
        // Uniting with the null box yields the run itself, so the first run sets the box and later
        // lines of a wrapped text widen it. At 254 units to the inch, 600 pixels become 127 units.
        for (const QRectF& l : faenger.laeufe) box |= QRectF(l.topLeft() * proZoll / Dpi, l.size() * proZoll / Dpi);
        const bool geschnitten = !(t->flags & Qt::TextDontClip);
        texte.push_back({t->text, t->rahmen, box, geschnitten && !box.isEmpty() ? box & t->rahmen : box, geschnitten});
    }
    return texte;
}

QStringList FehlerDerSeite(const report::ReportDokument& dokument, int seite) {
    const std::vector<GezeichneterText> texte = TexteDerSeite(dokument, seite);
    // A fifth of a millimetre: less than that is no fault a reader sees.
    const double toleranz = report::einheitenProZoll(dokument.einheit()) / 127;
    // Half a millimetre, the least room between two texts of a line.
    const double abstand = report::einheitenProZoll(dokument.einheit()) / 50.8;
    const QRectF blatt(QPointF(0, 0), report::papierGroesse(dokument.ausrichtung(), dokument.einheit()));
    QStringList fehler;
    for (const GezeichneterText& g : texte) {
        if (g.box.isEmpty()) continue;
        // Tested on the visible part, since what the frame cuts away never reaches the sheet's
        // edge.
        if (!blatt.adjusted(-toleranz, -toleranz, toleranz, toleranz).contains(g.sichtbar))
            fehler << QStringLiteral("\"%1\" past the edge of the sheet").arg(g.text);
        const QRectF rahmen = g.rahmen.adjusted(-toleranz, -toleranz, toleranz, toleranz);
        // A cut text must fit its frame on all four sides. One free to pass its frame is held to
        // left and right only, so extra lines below it are no fault.
        if (g.geschnitten && !rahmen.contains(g.box))
            fehler << QStringLiteral("\"%1\" cut at its frame").arg(g.text);
        else if (g.box.left() < rahmen.left() || g.box.right() > rahmen.right())
            fehler << QStringLiteral("\"%1\" wider than its frame").arg(g.text);
    }
    for (std::size_t i = 0; i < texte.size(); ++i) {
        for (std::size_t j = i + 1; j < texte.size(); ++j) {
            // Both sides must exceed the tolerance, so boxes that merely touch or share a thin
            // strip do not count as covering each other.
            const QRectF gemeinsam = texte[i].sichtbar & texte[j].sichtbar;
            if (gemeinsam.width() > toleranz && gemeinsam.height() > toleranz)
                fehler << paar(texte[i], texte[j]);
            else if (laufenZusammen(texte[i].sichtbar, texte[j].sichtbar, abstand))
                fehler << QStringLiteral("\"%1\" runs into \"%2\"").arg(texte[i].text, texte[j].text);
        }
    }
    return fehler;
}

}  // namespace druckbild
