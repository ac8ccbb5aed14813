// The check every window of the program passes, at 9 and at 12 point:
//  - it fits a screen of 1024 x 768 with its frame (as the window system gives it; the screen of
//    the tests is larger, so that the screen holds no window to that size);
//  - no label, button or group caption is cut (each is at least as large as its text needs, and
//    no label or button caption is shortened with "…"), a dialog is at least as wide as its caption, and every
//    text in a visible string grid is whole (not shortened with "…") and fits its column (or the
//    columns it spans), unless a picture drawn into its cell takes its place;
//  - every visible string grid shows its columns and the rows it is meant to show (its row
//    limit, or all of its rows when it has none or fewer), without a scroll bar, as long as the
//    window with its frame has not reached 1024 x 768; in a window whose grids are laid out to
//    show all their columns in 1024 x 768 (`.alleSpalten`) no grid scrolls sideways at all;
//  - every visible list and tree shows its entries whole, without scrolling sideways as long as
//    the window with its frame has not reached 1024 pixels in width;
//  - every visible tab bar shows all its tabs with their captions whole (no scroll buttons, no
//    caption shortened);
//  - every picture a string grid draws into a cell shows something (crests, trend arrows, cards);
//  - no label or title of a chart axis is shortened;
//  - a chart window's "&Drucken" has its access key;
//  - the default button is the window's OK (or there is none where the window has no OK);
//  - every enabled input is reached with Tab (of a group of radio buttons one member);
//  - a modal dialog closes with Escape and reports Cancel;
//  - every text it shows reads as stored: no stored name decoded as anything but Windows-1252
//    (support/Zeichenpruefung.h).
//
// A new window adds one row to the rows of its subsystem (FensterPruefung<Subsystem>.cpp), in
// alphabetical order of its class:
//
//     {"TSelectDrucken6", [] { return std::make_unique<TSelectDrucken6>(); }, "OkButton"},
//
// the factory creates the window with the inputs its callers set before showing it. A window
// that needs a league on disk sets `.liga = true`: the running season of the fullest data the
// generator writes (the demo leagues of support/DemoLigen.h: careers, long later and artist
// names, goals of every kind, cards, missed and saved penalties, rulings, bonus points) is then
// open while the factory runs, in a copy of its own, with FEDRANO_HOME on the copy.
// `.standardKnopf` is nullptr for a window without a default button, `.modal` false for a
// window that is not a modal dialog (the main window, the wait box); `.hilfe` is the window's
// help context, which F1 must show (-1: the window has no page of the help); `.alleSpalten` is
// true for a window laid out so that its grids show all their columns also at 12 point, where
// it reaches 1024 pixels in width.
//
// With FEDRANO_GRAB set to a directory, each window is also written there as it was checked
// (<class>-<points>pt.png), to be looked at by eye.
//
// A window is checked once what it computes after showing is in (its single-shot timers have
// run). The data are written once: under CTest by the setup test FensterPruefungDaten into
// FEDRANO_FENSTERDATEN, otherwise by the first window that needs them, for the whole run.


#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QChart>
#include <QChartView>
#include <QDialog>
#include <QFileInfo>
#include <QGraphicsTextItem>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QListView>
#include <QPaintEngine>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>
#include <memory>
#include <set>
#include <vector>

#include "FensterDaten.h"
#include "FensterPruefung.h"
#include "platform/Hilfe.h"
#include "platform/MyStringGrid.h"
#include "support/HilfeAttrappe.h"
#include "support/Schriftgroesse.h"
#include "support/Zeichenflaeche.h"
#include "support/Zeichenpruefung.h"

namespace {

using fensterpruefung::Fenster;

bool istEingabe(const QWidget* w, const QWidget* fenster) {
    return w->window() == fenster && w->isVisible() && w->isEnabled() &&
           (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !w->focusProxy();
}

// Radio buttons of one exclusive group count as one input: Tab reaches one of them and the
// arrow keys the others.
bool gleicheGruppe(const QWidget* a, const QWidget* b) {
    const auto* ra = qobject_cast<const QRadioButton*>(a);
    const auto* rb = qobject_cast<const QRadioButton*>(b);
    if (!ra || !rb) return false;
    if (ra->group() || rb->group()) return ra->group() == rb->group();
    return ra->autoExclusive() && rb->autoExclusive() && ra->parentWidget() == rb->parentWidget();
}

QString beschreibe(const QWidget* w) {
    const auto* k = qobject_cast<const QAbstractButton*>(w);
    return QStringLiteral("%1 \"%2\" (%3)")
        .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName(), k ? k->text() : QString());
}

// The window with its frame, as the window system places it (the screen of the tests is larger,
// so that nothing is held to 1024 x 768 by the screen alone).
QSize mitRahmen(const QWidget& w) { return w.frameGeometry().size(); }

void passtAufDenBildschirm(const QWidget& w) {
    const QSize rahmen = mitRahmen(w) - w.size();
    if (!w.isMaximized()) {
        EXPECT_LE(mitRahmen(w).width(), 1024) << "with a frame of " << rahmen.width() << " px";
        EXPECT_LE(mitRahmen(w).height(), 768) << "with a frame of " << rahmen.height() << " px";
    }
    EXPECT_LE(w.minimumSizeHint().width() + rahmen.width(), 1024);
    EXPECT_LE(w.minimumSizeHint().height() + rahmen.height(), 768);
}

// Paints only the pictures drawn on it, each into an image of its own size, so that a check
// sees whether the pictures of a cell show anything (text and fills are left out).
class BildFaenger : public Zeichenflaeche {
public:
    explicit BildFaenger(const QSize& groesse)
        : Zeichenflaeche(groesse), bild(groesse, QImage::Format_ARGB32_Premultiplied), maschine_(*this) {
        bild.fill(Qt::transparent);
    }
    ~BildFaenger() override = default;
    QPaintEngine* paintEngine() const override { return &maschine_; }

    QImage bild;
    int bilder = 0;

    int sichtbarePunkte() const {
        int n = 0;
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x) n += qAlpha(bild.pixel(x, y)) > 0 ? 1 : 0;
        return n;
    }

private:
    class Maschine : public QPaintEngine {
    public:
        explicit Maschine(BildFaenger& f) : QPaintEngine(QPaintEngine::AllFeatures), f_(f) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        Type type() const override { return QPaintEngine::User; }
        void updateState(const QPaintEngineState& zustand) override {
            if (zustand.state() & QPaintEngine::DirtyTransform) transform_ = zustand.transform();
        }
        void drawPixmap(const QRectF& r, const QPixmap& pm, const QRectF& sr) override {
            ++f_.bilder;
            QPainter p(&f_.bild);
            p.setTransform(transform_);
            p.drawPixmap(r, pm, sr);
        }
        void drawImage(const QRectF& r, const QImage& bild, const QRectF& sr, Qt::ImageConversionFlags) override {
            ++f_.bilder;
            QPainter p(&f_.bild);
            p.setTransform(transform_);
            p.drawImage(r, bild, sr);
        }
        void drawTiledPixmap(const QRectF& r, const QPixmap& pm, const QPointF& s) override {
            ++f_.bilder;
            QPainter p(&f_.bild);
            p.setTransform(transform_);
            p.drawTiledPixmap(r, pm, s);
        }
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawPath(const QPainterPath&) override {}
        void drawTextItem(const QPointF&, const QTextItem&) override {}

    private:
        BildFaenger& f_;
        QTransform transform_;
    };
    mutable Maschine maschine_;
};

// Whether the grid draws a picture into the cell (which then shows the picture, not its text).
bool zeichnetBild(TMyStringGrid& g, int c, int r) {
    if (!g.OnDrawCell) return false;
    BildFaenger faenger(QSize(std::max(g.ColWidths(c), 1), std::max(g.RowHeights(r), 1)));
    QPainter p(&faenger);
    g.OnDrawCell(&g, c, r, p, QRect(QPoint(0, 0), faenger.bild.size()));
    return faenger.bilder > 0;
}

void nichtsAbgeschnitten(const QWidget& w) {
    for (const QLabel* l : w.findChildren<QLabel*>()) {
        if (!l->isVisible() || l->text().isEmpty()) continue;
        SCOPED_TRACE(beschreibe(l).toStdString() + " " + l->text().toStdString());
        if (l->wordWrap()) {
            EXPECT_LE(l->heightForWidth(l->width()), l->height());
        } else {
            EXPECT_LE(l->sizeHint().width(), l->width());
            EXPECT_LE(l->sizeHint().height(), l->height());
        }
    }
    for (const QAbstractButton* k : w.findChildren<QAbstractButton*>()) {
        if (!k->isVisible() || k->text().isEmpty()) continue;
        SCOPED_TRACE(beschreibe(k).toStdString());
        EXPECT_LE(k->sizeHint().width(), k->width());
        EXPECT_LE(k->sizeHint().height(), k->height());
    }
    for (const QGroupBox* g : w.findChildren<QGroupBox*>()) {
        if (!g->isVisible() || g->title().isEmpty()) continue;
        SCOPED_TRACE(g->title().toStdString());
        EXPECT_LE(g->minimumSizeHint().width(), g->width());
    }
    for (TMyStringGrid* g : w.findChildren<TMyStringGrid*>()) {
        if (!g->isVisible()) continue;
        for (int c = 0; c < g->ColCount(); ++c)
            for (int r = 0; r < g->RowCount(); ++r) {
                EXPECT_TRUE(g->TextPasst(c, r) || zeichnetBild(*g, c, r))
                    << "grid " << g->objectName().toStdString() << " cell (" << c << ", " << r << ") \""
                    << g->Cells(c, r).toStdString() << "\" cut: column " << g->ColWidths(c) << " px";
                EXPECT_FALSE(g->Cells(c, r).contains(QChar(0x2026)))
                    << "grid " << g->objectName().toStdString() << " cell (" << c << ", " << r << ") \""
                    << g->Cells(c, r).toStdString() << "\" shortened";
            }
    }
    if (qobject_cast<const QDialog*>(&w) && !w.windowTitle().isEmpty()) {
        QFont titel = w.font();
        titel.setBold(true);
        EXPECT_GE(w.width(), QFontMetrics(titel).horizontalAdvance(w.windowTitle()) + 2 * QFontMetrics(titel).height())
            << "caption \"" << w.windowTitle().toStdString() << "\" cut";
    }
}

// Shortened by the program (QFontMetrics::elidedText) or by Qt Charts.
bool gekuerzt(const QString& text) { return text.contains(QChar(0x2026)) || text.contains(QStringLiteral("...")); }

void nichtsGekuerzt(const QWidget& w) {
    for (const QLabel* l : w.findChildren<QLabel*>())
        if (l->isVisible()) {
            EXPECT_FALSE(l->text().contains(QChar(0x2026))) << beschreibe(l).toStdString() << " " << l->text().toStdString();
        }
    // A button may shorten its caption only where the whole caption is its tool tip (the names
    // on the match editor's pitch, in a row of five long names at 12 point).
    for (const QAbstractButton* k : w.findChildren<QAbstractButton*>())
        if (k->isVisible() && !(k->text().endsWith(QChar(0x2026)) && k->toolTip().startsWith(k->text().chopped(1)))) {
            EXPECT_FALSE(k->text().contains(QChar(0x2026))) << beschreibe(k).toStdString() << " " << k->text().toStdString();
        }
}

// Whether the window may still grow: below 1024 x 768 with its frame a grid that scrolls lacks room.
bool hatPlatz(const QWidget& w, Qt::Orientation richtung) {
    return richtung == Qt::Vertical ? mitRahmen(w).height() < 768 : mitRahmen(w).width() < 1024;
}

// Rows shown whole: the fixed row and the rows within the viewport.
int ganzGezeigteZeilen(const TMyStringGrid& g) {
    int n = g.horizontalHeader()->isVisible() ? g.FixedRows() : 0;
    for (int r = 0; r < g.rowCount(); ++r) {
        const int y = g.rowViewportPosition(r);
        if (y >= 0 && y + g.rowHeight(r) <= g.viewport()->height()) ++n;
    }
    return n;
}

void gitterZeigenIhreZeilen(const QWidget& w, bool alleSpalten) {
    for (const TMyStringGrid* g : w.findChildren<TMyStringGrid*>()) {
        if (!g->isVisible()) continue;
        SCOPED_TRACE("grid " + g->objectName().toStdString());
        const int gemeint = g->MaxZeilen() > 0 ? std::min(g->RowCount(), g->MaxZeilen()) : g->RowCount();
        if (hatPlatz(w, Qt::Vertical)) {
            EXPECT_GE(ganzGezeigteZeilen(*g), gemeint) << "of " << g->RowCount() << " rows, " << g->height() << " px";
            if (g->RowCount() <= gemeint) {
                EXPECT_FALSE(g->verticalScrollBar()->isVisible());
            }
        }
        if (hatPlatz(w, Qt::Horizontal) || alleSpalten) {
            EXPECT_FALSE(g->horizontalScrollBar()->isVisible()) << "columns cut: the grid scrolls sideways";
        }
    }
}

// Every tab of a visible tab bar shows its caption whole: the bar is as large as its tabs want,
// without scroll buttons and without shortening a caption.
void reiterGanz(const QWidget& w) {
    for (const QTabBar* b : w.findChildren<QTabBar*>()) {
        if (!b->isVisible()) continue;
        QStringList reiter;
        for (int i = 0; i < b->count(); ++i)
            if (b->isTabVisible(i)) reiter << b->tabText(i);
        SCOPED_TRACE("tabs " + reiter.join(QStringLiteral(", ")).toStdString());
        EXPECT_LE(b->sizeHint().width(), b->width()) << "tabs cut or scrolled";
        EXPECT_LE(b->sizeHint().height(), b->height()) << "tabs cut or scrolled";
        for (int i = 0; i < b->count(); ++i)
            if (b->isTabVisible(i)) {
                EXPECT_TRUE(b->rect().contains(b->tabRect(i))) << "tab \"" << b->tabText(i).toStdString() << "\" out of view";
            }
    }
}

// Lists and trees show their entries whole as long as the window has not reached 1024 pixels in
// width: a list's entries are no wider than the list, and none of them scrolls sideways.
void listenZeigenIhreEintraege(const QWidget& w) {
    if (!hatPlatz(w, Qt::Horizontal)) return;
    for (const QAbstractItemView* v : w.findChildren<QAbstractItemView*>()) {
        if (!v->isVisible() || qobject_cast<const TMyStringGrid*>(v)) continue;
        SCOPED_TRACE(beschreibe(v).toStdString());
        if (qobject_cast<const QListView*>(v)) {
            EXPECT_LE(v->sizeHintForColumn(0), v->viewport()->width()) << "entries cut";
        }
        EXPECT_FALSE(v->horizontalScrollBar()->isVisible()) << "entries cut";
    }
}

void bilderZeigenEtwas(const QWidget& w) {
    for (TMyStringGrid* g : w.findChildren<TMyStringGrid*>()) {
        if (!g->isVisible() || !g->OnDrawCell) continue;
        for (int c = 0; c < g->ColCount(); ++c) {
            for (int r = 0; r < g->RowCount(); ++r) {
                BildFaenger faenger(QSize(std::max(g->ColWidths(c), 1), std::max(g->RowHeights(r), 1)));
                {
                    QPainter p(&faenger);
                    g->OnDrawCell(g, c, r, p, QRect(QPoint(0, 0), faenger.bild.size()));
                }
                if (faenger.bilder > 0) {
                    EXPECT_GT(faenger.sichtbarePunkte(), 0)
                        << "grid " << g->objectName().toStdString() << " cell (" << c << ", " << r << "): picture drawn empty";
                }
            }
        }
    }
}

void achsenLesbar(const QWidget& w) {
    for (const QChartView* v : w.findChildren<QChartView*>()) {
        if (!v->isVisible() || !v->chart()) continue;
        for (const QGraphicsItem* item : v->chart()->childItems()) {
            std::vector<const QGraphicsItem*> offen{item};
            while (!offen.empty()) {
                const QGraphicsItem* i = offen.back();
                offen.pop_back();
                for (const QGraphicsItem* kind : i->childItems()) offen.push_back(kind);
                const auto* text = dynamic_cast<const QGraphicsTextItem*>(i);
                if (text && text->isVisible()) {
                    EXPECT_FALSE(gekuerzt(text->toPlainText())) << text->toPlainText().toStdString();
                }
            }
        }
    }
}

// A chart window prints with Alt+D, as every view with "&Drucken" does.
void grafikDrucktMitTaste(const QWidget& w) {
    if (w.findChildren<QChartView*>().isEmpty()) return;
    const auto* drucken = w.findChild<QPushButton*>(QStringLiteral("DruckenButton"));
    ASSERT_NE(drucken, nullptr) << "a chart window prints";
    EXPECT_EQ(QKeySequence::mnemonic(drucken->text()), QKeySequence(Qt::ALT | Qt::Key_D))
        << "\"" << drucken->text().toStdString() << "\" has no access key D";
}

void standardKnopf(const QWidget& w, const char* erwartet) {
    std::vector<QString> standard;
    for (const QPushButton* k : w.findChildren<QPushButton*>())
        if (k->isDefault() && k->window() == &w) standard.push_back(k->objectName());
    if (!erwartet) {
        EXPECT_TRUE(standard.empty());
        return;
    }
    ASSERT_EQ(standard.size(), 1u);
    EXPECT_EQ(standard.front(), QString::fromLatin1(erwartet));
}

void tabErreichtAlles(QWidget& w) {
    std::vector<QWidget*> eingaben;
    for (QWidget* k : w.findChildren<QWidget*>())
        if (istEingabe(k, &w)) eingaben.push_back(k);
    std::set<QWidget*> erreicht;
    if (QApplication::focusWidget()) erreicht.insert(QApplication::focusWidget());
    for (std::size_t i = 0; i < 2 * eingaben.size() + 4; ++i) {
        QWidget* fokus = QApplication::focusWidget();
        QTest::keyClick(fokus ? fokus : &w, Qt::Key_Tab);
        if (QApplication::focusWidget()) erreicht.insert(QApplication::focusWidget());
    }
    for (QWidget* e : eingaben) {
        const bool ja = erreicht.count(e) ||
                        std::any_of(erreicht.begin(), erreicht.end(), [e](QWidget* r) { return gleicheGruppe(e, r); });
        EXPECT_TRUE(ja) << "Tab does not reach " << beschreibe(e).toStdString();
    }
}

void f1ZeigtDieHilfe(QWidget& w, int kontext) {
    HilfeAttrappe hilfe;
    QWidget* fokus = QApplication::focusWidget();
    QTest::keyClick(fokus ? fokus : &w, Qt::Key_F1);
    EXPECT_EQ(hilfe.kontext(), kontext) << "F1 shows the window's page of the help";
    hilfe.schliesse();
    QApplication::setActiveWindow(&w);
    QApplication::processEvents();
}

void escapeSchliesst(QWidget& w) {
    auto* dialog = qobject_cast<QDialog*>(&w);
    ASSERT_NE(dialog, nullptr);
    QWidget* fokus = QApplication::focusWidget();
    QTest::keyClick(fokus ? fokus : dialog, Qt::Key_Escape);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
}

class FensterPruefung : public ::testing::TestWithParam<std::tuple<Fenster, int>> {};

TEST_P(FensterPruefung, FitsIsReadableAndWorksFromTheKeyboard) {
    const auto& [zeile, punkte] = GetParam();
    const Schriftgroesse schrift(punkte);
    std::unique_ptr<fensterdaten::OffeneLiga> liga;
    if (zeile.liga) liga = std::make_unique<fensterdaten::OffeneLiga>();
    std::unique_ptr<QWidget> w = zeile.erzeuge();
    w->show();
    QApplication::setActiveWindow(w.get());
    // Filling after the first show, the layouts and the charts' axes take a few rounds of events;
    // a wait box shown while a window fills takes the activation with it.
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    fensterdaten::WarteAufDasErgebnis(*w);
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    QApplication::setActiveWindow(w.get());
    QApplication::processEvents();
    ASSERT_TRUE(w->isActiveWindow());
    if (const QString ordner = qEnvironmentVariable("FEDRANO_GRAB"); !ordner.isEmpty())
        w->grab().save(ordner + u'/' + QString::fromStdString(zeile.name) + u'-' + QString::number(punkte) +
                       QStringLiteral("pt.png"));
    passtAufDenBildschirm(*w);
    nichtsAbgeschnitten(*w);
    nichtsGekuerzt(*w);
    gitterZeigenIhreZeilen(*w, zeile.alleSpalten);
    listenZeigenIhreEintraege(*w);
    reiterGanz(*w);
    achsenLesbar(*w);
    bilderZeigenEtwas(*w);
    for (const QString& f : zeichenpruefung::FehlerImFenster(*w)) ADD_FAILURE() << f.toStdString();
    grafikDrucktMitTaste(*w);
    standardKnopf(*w, zeile.standardKnopf);
    tabErreichtAlles(*w);
    if (zeile.hilfe >= 0) f1ZeigtDieHilfe(*w, zeile.hilfe);
    if (zeile.modal) escapeSchliesst(*w);
}

INSTANTIATE_TEST_SUITE_P(JedesFenster, FensterPruefung, ::testing::Combine(::testing::ValuesIn(fensterpruefung::AlleFenster()),
                                                                           ::testing::Values(9, 12)),
                         [](const ::testing::TestParamInfo<std::tuple<Fenster, int>>& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    std::to_string(std::get<1>(info.param)) + "pt";
                         });

}  // namespace
