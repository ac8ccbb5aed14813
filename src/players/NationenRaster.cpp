/*
 * Builds the sort choice and the nation grid for an overview window, and later fills the grid. Row
 * 0 of the grid holds the column titles, so a nation's number k is also its grid row, and the flag
 * painter can pass the row it is asked to draw straight to `kuerzel`. The grid starts hidden and
 * appears only once a fill brings at least one row.
 */
#include "players/NationenRaster.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPainter>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/BildLookups.h"
#include "core/TLaenderClass.h"
#include "platform/MyStringGrid.h"
#include "platform/RadioGruppe.h"

namespace {

constexpr int FlaggenBreite = 35;
constexpr int FlaggenHoehe = 23;

}  // namespace

NationenRaster BaueNationenRaster(QWidget* eltern, const QString& anzahlText, const QString& anzahlName,
                                  const QStringList& spaltentitel, std::function<QString(int zeile)> kuerzel) {
    auto* sortierung = new RadioGruppe(QStringLiteral("Sortiert nach ..."), eltern);
    sortierung->setObjectName(QStringLiteral("RadioGroup1"));
    sortierung->fuegeHinzu(QStringLiteral("Ländernamen"), QStringLiteral("LaendernamenRadio"));
    sortierung->fuegeHinzu(anzahlText, anzahlName);
    // A widget can hold only one layout, so the group's own must go before the horizontal one is
    // installed. The radio buttons belong to the group, not to the layout, and survive this.
    delete sortierung->layout();
    auto* sortLayout = new QHBoxLayout(sortierung);
    for (int i = 0; i < sortierung->anzahl(); ++i) sortLayout->addWidget(sortierung->knopf(i));

    auto* gruppe = new QGroupBox(eltern);
    gruppe->setObjectName(QStringLiteral("GroupBox1"));
    auto* grid = new TMyStringGrid(gruppe);
    grid->setObjectName(QStringLiteral("MyStringGrid1"));
    grid->SetFixedRows(1);
    grid->SetColCount(4);
    grid->SetRowCount(2);
    grid->FuelleZeile(0, spaltentitel);
    grid->SetDefaultRowHeight(FlaggenHoehe + 3);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->RichteEin({{8, 46, 11, 10}, 17});
    // Called for cells as they are painted, so `kuerzel` must stay callable as long as the grid
    // lives. A blank code, or one that is not a plain file name, never reaches the flag lookup.
    grid->OnDrawCell = [kuerzel = std::move(kuerzel)](TMyStringGrid*, int spalte, int zeile, QPainter& p,
                                                      const QRect& r) {
        if (zeile < 1 || spalte != 1 || !Laender) return;
        const QString code = kuerzel(zeile).trimmed();
        if (code.isEmpty() || !IstEinfacherDateiname(code)) return;
        const QPixmap flagge = Laender->FlaggenBitmap(code, FlaggenBreite, FlaggenHoehe);
        if (!flagge.isNull()) p.drawPixmap(r.left() + 2, r.top() + 1, flagge);
    };
    grid->hide();
    auto* gridLayout = new QVBoxLayout(gruppe);
    gridLayout->addWidget(grid, 1, Qt::AlignHCenter);
    return {sortierung, gruppe, grid};
}

bool FuelleNationenRaster(TMyStringGrid& grid, int n, const std::function<QStringList(int k)>& zellen) {
    // Only hides the grid: the rows of an earlier fill stay in it, so callers must go by the
    // return value.
    if (n <= 0) {
        grid.hide();
        return false;
    }
    // One row more than nations, for the titles: 3 nations need 4 rows.
    grid.SetRowCount(n + 1);
    for (int k = 1; k <= n; ++k) grid.FuelleZeile(k, zellen(k));
    grid.SpalteNachInhalt(1, 48);
    grid.SetRow(1);
    grid.show();
    grid.PasseGroesseAn();
    return true;
}
