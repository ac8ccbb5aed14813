/*
 * Sets up a tab widget to show full captions, optionally with a proxy style that narrows the tabs.
 */
#include "platform/Reiter.h"

#include <QApplication>
#include <QProxyStyle>
#include <QTabBar>
#include <QTabWidget>

namespace {

// The window's style with the room beside a tab's caption in units of the bar's font.
class SchmaleReiter : public QProxyStyle {
public:
    // Built from the style's name, because handing over the application's style object would also
    // hand over its ownership.
    explicit SchmaleReiter(QObject* eltern) : QProxyStyle(QApplication::style()->name()) { setParent(eltern); }

    int pixelMetric(PixelMetric metrik, const QStyleOption* option, const QWidget* widget) const override {
        // Rounds up: an average width of 7 gives 4.
        if (metrik == PM_TabBarTabHSpace && widget) return (widget->fontMetrics().averageCharWidth() + 1) / 2;
        return QProxyStyle::pixelMetric(metrik, option, widget);
    }
};

}  // namespace

void ReiterGanz(QTabWidget& seiten, Reiterbreite breite) {
    seiten.setUsesScrollButtons(false);
    seiten.setElideMode(Qt::ElideNone);
    QTabBar* leiste = seiten.tabBar();
    // The check keeps repeated calls from stacking proxies.
    if (breite == Reiterbreite::Schmal && !dynamic_cast<SchmaleReiter*>(leiste->style()))
        leiste->setStyle(new SchmaleReiter(leiste));
}
