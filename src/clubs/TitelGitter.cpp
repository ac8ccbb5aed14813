/*
 * Builds and fills the two-grid title display: layout first, then heading pictures with text as
 * fallback, then showing. The caller owns both grids and the picture array, and supplies the
 * mapping from title kind to column.
 */
#include "clubs/TitelGitter.h"

#include <QVBoxLayout>

#include "platform/MyStringGrid.h"
#include "platform/Symbolbilder.h"

QVBoxLayout* TitelGitterLayout(TMyStringGrid* kopf, TMyStringGrid* grid) {
    auto* gitter = new QVBoxLayout;
    gitter->setSpacing(0);
    gitter->addWidget(kopf, 0, Qt::AlignHCenter);
    gitter->addWidget(grid, 0, Qt::AlignHCenter);
    gitter->addStretch(1);
    return gitter;
}

void SetzeTitelKopf(TMyStringGrid* grid, const std::array<QString, AnzahlTitelarten>& namen, Titelbilder& bilder,
                    int (*spalteVon)(int)) {
    static const char* const texte[3] = {"Meister", "Pokal", "Super Cup"};
    for (int a = 0; a < AnzahlTitelarten; ++a) {
        // A null pixmap, from an empty name or a failed load, selects the text heading.
        bilder[a] = namen[a].isEmpty() ? QPixmap() : LadeBitmap(namen[a]);
        const bool bild = !bilder[a].isNull();
        // The test a < 3 guards the array: texte has three entries, so kind 3 gets an empty
        // heading.
        grid->SetCells(spalteVon(a), 0, !bild && a < 3 ? QString::fromLatin1(texte[a]) : QString());
        grid->horizontalHeaderItem(spalteVon(a))->setToolTip(bild ? TitelName(static_cast<Titelart>(a)) : QString());
    }
}

void ZeigeTitelGitter(TMyStringGrid* kopf, TMyStringGrid* grid) {
    kopf->show();
    grid->show();
    grid->PasseGroesseAn();
    // Row 0 is the heading, so row 1 is the first title row.
    grid->SetRow(1);
    grid->setFocus();
}
