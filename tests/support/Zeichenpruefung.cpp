/*
 * Checks texts from a string, a live window, a report page or the bytes of a text file, all by way
 * of FehlerImText, which does the detecting. The helpers append to one list passed by reference,
 * and pruefe puts the place in front of each fault, so an empty list means that nothing was found.
 * Windows are read through their widgets, item models and charts. A page is instead drawn onto a
 * paint device whose engine keeps only the text.
 */
#include "support/Zeichenpruefung.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QAbstractAxis>
#include <QAbstractSeries>
#include <QBarCategoryAxis>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTextEdit>
#include <QTextItem>
#include <climits>

#include "core/Cp1252.h"
#include "platform/ReportDokument.h"

namespace zeichenpruefung {
namespace {

// What a byte 0x80 to 0xBF, the continuation bytes of UTF-8, reads as in Windows-1252 or in
// Latin-1.
bool liestSichAlsFolgebyte(QChar c) {
    const char16_t u = c.unicode();
    // Latin-1 keeps the byte value as the code point, and from 0xA0 up Windows-1252 agrees: 0xBC,
    // the second byte of "ü", reads as U+00BC in both.
    if (u >= 0x80 && u <= 0xBF) return true;
    // Windows-1252 moves most of 0x80 to 0x9F elsewhere: the second byte of "ß", 0x9F, reads as
    // U+0178. The character counts only if its byte maps back to it.
    const auto byte = static_cast<unsigned char>(cp1252::vonUnicode(u));
    return byte >= 0x80 && byte <= 0x9F && cp1252::zuUnicode(byte) == u;
}

void pruefe(const QString& wo, const QString& text, QStringList& fehler) {
    for (const QString& f : FehlerImText(text)) fehler << wo + QStringLiteral(": ") + f;
}

QString beschreibe(const QObject& o) {
    return QString::fromLatin1(o.metaObject()->className()) + QStringLiteral(" \"") + o.objectName() + u'"';
}

// Every text of an item model: its cells (with their children) and its headers.
void pruefeModell(const QString& wo, const QAbstractItemModel& modell, const QModelIndex& eltern, QStringList& fehler) {
    for (int r = 0; r < modell.rowCount(eltern); ++r) {
        for (int c = 0; c < modell.columnCount(eltern); ++c) {
            const QModelIndex i = modell.index(r, c, eltern);
            // The place names the column before the row, both from 0 and, for children, relative
            // to their parent.
            pruefe(wo + QStringLiteral(" (%1, %2)").arg(c).arg(r), i.data(Qt::DisplayRole).toString(), fehler);
            pruefe(wo + QStringLiteral(" (%1, %2) tool tip").arg(c).arg(r), i.data(Qt::ToolTipRole).toString(), fehler);
            // By Qt's convention children hang on column 0, so the other columns are not descended
            // into.
            if (c == 0 && modell.hasChildren(i)) pruefeModell(wo, modell, i, fehler);
        }
    }
    // The heads belong to the model as a whole; stopping at a valid parent keeps the recursion
    // from repeating them for each branch.
    if (eltern.isValid()) return;
    for (int c = 0; c < modell.columnCount(); ++c)
        pruefe(wo + QStringLiteral(" head %1").arg(c), modell.headerData(c, Qt::Horizontal).toString(), fehler);
    for (int r = 0; r < modell.rowCount(); ++r)
        pruefe(wo + QStringLiteral(" row head %1").arg(r), modell.headerData(r, Qt::Vertical).toString(), fehler);
}

void pruefeGrafik(const QString& wo, const QChart& grafik, QStringList& fehler) {
    pruefe(wo + QStringLiteral(" title"), grafik.title(), fehler);
    for (const QAbstractSeries* s : grafik.series()) pruefe(wo + QStringLiteral(" series"), s->name(), fehler);
    for (QAbstractAxis* a : grafik.axes()) {
        pruefe(wo + QStringLiteral(" axis"), a->titleText(), fehler);
        if (auto* k = qobject_cast<QBarCategoryAxis*>(a))
            for (const QString& t : k->categories()) pruefe(wo + QStringLiteral(" axis"), t, fehler);
        if (auto* k = qobject_cast<QCategoryAxis*>(a))
            for (const QString& t : k->categoriesLabels()) pruefe(wo + QStringLiteral(" axis"), t, fehler);
    }
    // The texts above come from the chart's own properties and need no scene. The scene adds what
    // is laid out as items, so one faulty title can be reported twice.
    if (!grafik.scene()) return;
    for (const QGraphicsItem* i : grafik.scene()->items()) {
        if (!i->isVisible()) continue;
        // QGraphicsItem is no QObject, hence dynamic_cast instead of qobject_cast.
        if (const auto* t = dynamic_cast<const QGraphicsTextItem*>(i)) pruefe(wo, t->toPlainText(), fehler);
        if (const auto* t = dynamic_cast<const QGraphicsSimpleTextItem*>(i)) pruefe(wo, t->text(), fehler);
    }
}

// Looks at this one widget and not at its children; FehlerImFenster does the walking.
void pruefeWidget(const QWidget& w, QStringList& fehler) {
    const QString wo = beschreibe(w);
    pruefe(wo + QStringLiteral(" tool tip"), w.toolTip(), fehler);
    if (const auto* l = qobject_cast<const QLabel*>(&w)) pruefe(wo, l->text(), fehler);
    if (const auto* k = qobject_cast<const QAbstractButton*>(&w)) pruefe(wo, k->text(), fehler);
    if (const auto* g = qobject_cast<const QGroupBox*>(&w)) pruefe(wo, g->title(), fehler);
    if (const auto* e = qobject_cast<const QLineEdit*>(&w)) pruefe(wo, e->text(), fehler);
    if (const auto* e = qobject_cast<const QTextEdit*>(&w)) pruefe(wo, e->toPlainText(), fehler);
    if (const auto* e = qobject_cast<const QPlainTextEdit*>(&w)) pruefe(wo, e->toPlainText(), fehler);
    if (const auto* b = qobject_cast<const QTabBar*>(&w))
        for (int i = 0; i < b->count(); ++i) pruefe(wo + QStringLiteral(" tab"), b->tabText(i), fehler);
    if (const auto* c = qobject_cast<const QComboBox*>(&w)) {
        // The text of an editable combo box need not be among its items, so it is checked apart
        // from the model.
        pruefe(wo, c->currentText(), fehler);
        if (c->model()) pruefeModell(wo, *c->model(), c->rootModelIndex(), fehler);
    }
    // A header shows what its view's model gives as heads, checked with the view.
    const auto* ansicht = qobject_cast<const QAbstractItemView*>(&w);
    // A header view is itself an item view on the same model; without the exclusion each faulty
    // cell would be reported again under the header's name.
    if (ansicht && ansicht->model() && !qobject_cast<const QHeaderView*>(ansicht))
        pruefeModell(wo, *ansicht->model(), ansicht->rootIndex(), fehler);
    if (const auto* v = qobject_cast<const QChartView*>(&w); v && v->chart()) pruefeGrafik(wo, *v->chart(), fehler);
}

// Records the texts drawn on it; draws nothing.
class TextSammler : public QPaintDevice {
public:
    TextSammler() : maschine_(*this) {}
    ~TextSammler() override = default;
    QPaintEngine* paintEngine() const override { return &maschine_; }

    // In drawing order, one entry for each text item handed to the engine; Qt may split one drawn
    // string into several.
    QStringList texte;

protected:
    int metric(PaintDeviceMetric m) const override {
        switch (m) {
            case PdmWidth:
            // The sizes agree with the resolution below: 20000 pixels / 1200 dpi * 25.4 = 423 mm.
            case PdmHeight: return 20000;
            case PdmWidthMM:
            case PdmHeightMM: return 423;
            case PdmDepth: return 32;
            case PdmNumColors: return INT_MAX;
            case PdmDevicePixelRatio: return 1;
            case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
            default: return 1200;
        }
    }

private:
    class Maschine : public QPaintEngine {
    public:
        // Claiming all features keeps QPainter from emulating missing ones, which could turn text
        // into pictures that never reach drawTextItem.
        explicit Maschine(TextSammler& s) : QPaintEngine(QPaintEngine::AllFeatures), s_(s) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        Type type() const override { return QPaintEngine::User; }
        void updateState(const QPaintEngineState&) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawPath(const QPainterPath&) override {}
        void drawTextItem(const QPointF&, const QTextItem& lauf) override { s_.texte << lauf.text(); }

    private:
        TextSammler& s_;
    };
    // Mutable because paintEngine() is const but has to return a pointer to a non-const engine.
    mutable Maschine maschine_;
};

}  // namespace

QStringList FehlerImText(const QString& text) {
    QStringList fehler;
    const auto zeige = [&text](qsizetype i) {
        // Up to 40 characters, starting 20 before the fault or at the start of the text: for i = 5
        // the excerpt begins at 0.
        return QStringLiteral("\"%1\" at %2").arg(text.mid(std::max<qsizetype>(i - 20, 0), 40)).arg(i);
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // At either end the neighbour is a null QChar, which is no letter, so a text of just "?"
        // passes.
        const QChar vor = i > 0 ? text.at(i - 1) : QChar();
        const QChar nach = i + 1 < text.size() ? text.at(i + 1) : QChar();
        if (c == QChar::ReplacementCharacter) {
            fehler << QStringLiteral("replacement character in ") + zeige(i);
        } else if ((c == u'\u00C3' || c == u'\u00C2') && !nach.isNull() && liestSichAlsFolgebyte(nach)) {
            // 0xC2 and 0xC3 lead the UTF-8 forms of U+0080 to U+00FF, umlauts and ß included. In
            // "SÃ¼d" the fault is noted at 1, and "¼" then passes by itself.
            fehler << QStringLiteral("UTF-8 read as Windows-1252 in ") + zeige(i);
        } else if (c == u'?' && (vor.isLetter() || nach.isLetter())) {
            // "Vo?" is noted at 2 because of the "o" before it. A real question such as "Ende?"
            // looks the same and is reported too.
            fehler << QStringLiteral("\"?\" for a letter in ") + zeige(i);
        }
    }
    return fehler;
}

QStringList FehlerImFenster(const QWidget& fenster) {
    QStringList fehler;
    pruefe(QStringLiteral("caption"), fenster.windowTitle(), fehler);
    pruefeWidget(fenster, fehler);
    // The search is recursive, but isVisible() is false below a hidden parent. The window must
    // therefore be shown first, and pages of a tab that are not in front are left out.
    for (const QWidget* w : fenster.findChildren<QWidget*>())
        if (w->isVisible()) pruefeWidget(*w, fehler);
    return fehler;
}

QStringList FehlerDerSeite(const report::ReportDokument& dokument, int seite) {
    TextSammler sammler;
    {
        // The inner scope ends the painter before the texts are read and before its device goes.
        QPainter maler(&sammler);
        dokument.zeichneSeite(maler, seite);
    }
    QStringList fehler;
    for (const QString& t : sammler.texte) pruefe(QStringLiteral("page %1").arg(seite), t, fehler);
    return fehler;
}

QStringList FehlerDerTextdatei(const QByteArray& bytes) {
    QStringList fehler;
    const QList<QByteArray> zeilen = bytes.split('\n');
    for (qsizetype z = 0; z < zeilen.size(); ++z) {
        // The view points into zeilen, which outlives it. A final newline merely yields an empty
        // last line without faults.
        const std::string_view zeile(zeilen[z].constData(), static_cast<std::size_t>(zeilen[z].size()));
        // Decoding as Windows-1252 is what exposes a file written in UTF-8: its bytes C3 BC for
        // "ü" come out as "Ã¼".
        pruefe(QStringLiteral("line %1").arg(z + 1), cp1252::zuQString(zeile), fehler);
    }
    return fehler;
}

}  // namespace zeichenpruefung
