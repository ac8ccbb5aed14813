/*
 * Fits grid columns, a list and radio button texts to the contents they hold, each within an upper
 * limit. The functions measure the texts present at the time of the call, so they belong after the
 * filling and have to be called again when the texts change.
 */
#include "platform/Inhaltsbreite.h"

#include <QFontMetrics>
#include <QListWidget>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStringList>
#include <QStyle>
#include <algorithm>
#include <cmath>

#include "platform/FensterGroesse.h"
#include "platform/MyStringGrid.h"
#include "platform/RadioGruppe.h"
#include "platform/Schriftmass.h"

void SpaltenNachInhalt(TMyStringGrid& gitter) {
    // Three quarters of the largest window in whole characters, less one for the cell's margins.
    const double hoechstens =
        std::floor(GroesstesFenster.width() * 3 / 4.0 / gitter.fontMetrics().averageCharWidth()) - 1;
    bool breiter = false;
    for (int c = 0; c < gitter.ColCount(); ++c) {
        for (int r = 0; r < gitter.RowCount(); ++r) {
            // The first text that does not fit settles the column, so the remaining rows need no
            // check.
            if (gitter.TextPasst(c, r)) continue;
            gitter.SpalteNachInhalt(c, hoechstens);
            breiter = true;
            break;
        }
    }
    if (!breiter) gitter.PasseGroesseAn();
}

void ListeNachInhalt(QListWidget& liste, int hoechstens) {
    const int breite = liste.sizeHintForColumn(0) + 2 * liste.frameWidth() +
                       liste.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &liste);
    // The minimum width is only ever raised. With a limit of 400, a need of 500 turns a minimum of
    // 200 into 400, while a minimum already at 400 or more stays.
    if (breite > liste.minimumWidth() && liste.minimumWidth() < hoechstens)
        liste.setMinimumWidth(std::min(breite, hoechstens));
    if (!liste.isVisible()) return;
    QWidget* fenster = liste.window();
    WachseMitInhalt(fenster);
    // Entries wider still: the window takes the largest width, the list scrolls them sideways.
    if (breite > hoechstens) {
        // A window already wider than the largest content width keeps its width.
        fenster->resize(std::max(fenster->width(), GroessterInhalt(fenster).width()), fenster->height());
    }
}

void UmbrechenNach(RadioGruppe& gruppe, double zeichen) {
    const int breite = schriftmass::zeichen(&gruppe, zeichen);
    for (int i = 0; i < gruppe.anzahl(); ++i) {
        QRadioButton* k = gruppe.knopf(i);
        const QFontMetrics mass(k->font());
        QStringList zeilen;
        // Splitting at any white space also removes line breaks from an earlier call, so a text
        // can be wrapped again to another width.
        for (const QString& wort : k->text().split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
            if (!zeilen.isEmpty() && mass.horizontalAdvance(zeilen.back() + u' ' + wort) <= breite)
                zeilen.back() += u' ' + wort;
            else
                zeilen.append(wort);
        }
        k->setText(zeilen.join(u'\n'));
    }
}
