/*
 * Replays a chart or a recorded picture into a paint engine that keeps each text with its box, and
 * looks for flaws among those boxes. Both forms of texteVon paint through a Geraet and return what
 * its Aufnahme collected, in drawing order. maengel then needs the texts and the size of the area,
 * so the two sources are checked by the same rules.
 */
#include "support/GrafikPruefung.h"

#include <QChart>
#include <QGraphicsScene>
#include <QPaintEngine>
#include <QPainter>
#include <QTextItem>

#include "support/Zeichenflaeche.h"

namespace grafikpruefung {

namespace {

// A paint engine that draws nothing and notes every text with the box it would take.
class Aufnahme : public QPaintEngine {
public:
    Aufnahme() : QPaintEngine(QPaintEngine::AllFeatures) {}

    std::vector<Text> texte;

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState& zustand) override {
        // Read only when flagged as changed; otherwise the last transform still holds for the
        // texts that follow.
        if (zustand.state() & QPaintEngine::DirtyTransform) transform_ = zustand.transform();
    }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {}
    void drawTiledPixmap(const QRectF&, const QPixmap&, const QPointF&) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPolygon(const QPoint*, int, PolygonDrawMode) override {}
    void drawLines(const QLineF*, int) override {}
    void drawLines(const QLine*, int) override {}
    void drawRects(const QRectF*, int) override {}
    void drawRects(const QRect*, int) override {}
    void drawEllipse(const QRectF&) override {}
    void drawPoints(const QPointF*, int) override {}
    void drawTextItem(const QPointF& p, const QTextItem& item) override {
        // p is on the baseline, so the box starts one ascent above it. Mapping it by the transform
        // brings it from item to device coordinates, where boxes can be compared.
        const QRectF kasten(p.x(), p.y() - item.ascent(), item.width(), item.ascent() + item.descent());
        texte.push_back({item.text(), transform_.mapRect(kasten)});
    }
    Type type() const override { return QPaintEngine::User; }

private:
    QTransform transform_;
};

class Geraet : public Zeichenflaeche {
public:
    explicit Geraet(const QSizeF& groesse) : Zeichenflaeche(groesse.toSize()) {}
    QPaintEngine* paintEngine() const override { return &aufnahme; }
    // Mutable so that the const paintEngine() can hand it out for writing; public so that texteVon
    // can read the texts afterwards.
    mutable Aufnahme aufnahme;
};

// Qt's elision puts the single character U+2026; three plain dots count as well.
bool gekuerzt(const QString& t) { return t.contains(QChar(0x2026)) || t.contains(QStringLiteral("...")); }

}  // namespace

std::vector<Text> texteVon(QChart& chart) {
    const QRectF rahmen = chart.sceneBoundingRect();
    Geraet geraet(rahmen.size());
    {
        QPainter p(&geraet);
        // The chart must already be in a scene. Mapping its scene rectangle onto one of the same
        // size at (0, 0) keeps the scale and makes the boxes relative to the chart's corner, as
        // maengel expects.
        chart.scene()->render(&p, QRectF(QPointF(0, 0), rahmen.size()), rahmen);
    }
    return geraet.aufnahme.texte;
}

std::vector<Text> texteVon(const QPicture& bild, const QSizeF& groesse) {
    Geraet geraet(groesse);
    {
        QPainter p(&geraet);
        p.drawPicture(0, 0, bild);
    }
    return geraet.aufnahme.texte;
}

QStringList maengel(const std::vector<Text>& texte, const QSizeF& groesse) {
    // Pointers into texte, which stays unchanged for the length of the call. Blank texts are left
    // out, as they could not visibly collide.
    std::vector<const Text*> sichtbar;
    for (const Text& t : texte)
        if (!t.text.trimmed().isEmpty()) sichtbar.push_back(&t);
    QStringList m;
    const QRectF flaeche(QPointF(0, 0), groesse);
    for (const Text* t : sichtbar) {
        if (gekuerzt(t->text)) m << QStringLiteral("shortened: ") + t->text;
        // One unit of leeway on each side absorbs rounding. A text can be listed both as shortened
        // and as outside.
        if (!flaeche.adjusted(-1, -1, 1, 1).contains(t->kasten)) m << QStringLiteral("outside: ") + t->text;
    }
    for (std::size_t i = 0; i < sichtbar.size(); ++i) {
        for (std::size_t j = i + 1; j < sichtbar.size(); ++j) {
            const QRectF schnitt = sichtbar[i]->kasten.intersected(sichtbar[j]->kasten);
            // The overlap must exceed half a unit both ways, so boxes that only touch are no flaw.
            if (schnitt.width() > 0.5 && schnitt.height() > 0.5)
                m << sichtbar[i]->text + QStringLiteral(" | ") + sichtbar[j]->text;
        }
    }
    return m;
}

// Keeps blank texts too, unlike maengel.
QStringList nurTexte(const std::vector<Text>& texte) {
    QStringList t;
    for (const Text& x : texte) t << x.text;
    return t;
}

}  // namespace grafikpruefung
