/*
 * Shows the season's club cautions as a list and starts the dialogs that add, change or show them
 * per club; deleting is done here after a question. No store is kept between actions: the list and
 * the handlers for changing and deleting each open their own through oeffneStore, so they work on
 * the file as it is at that moment. A grid row number serves directly as the 1-based record
 * number, which ties the row order of Verwarnungsliste to the order of the records.
 */
#include "seasonextras/SaisonVerwarnungenVereinForm.h"

#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/IoFehler.h"
#include "core/TLigaControl.h"
#include "core/TVerwarnungenVereinClass.h"
#include "platform/Listenfenster.h"
#include "platform/Meldungen.h"
#include "platform/MyStringGrid.h"
#include "platform/Symbolbilder.h"
#include "seasonextras/SaisonVerwarnungenVereinAddForm.h"
#include "seasonextras/SaisonVerwarnungenVereinDetailForm.h"
#include "seasonextras/Vereinsverwarnungen.h"
#include "shell/Ansichtskopf.h"

namespace {

// Rows shown before the list scrolls (the header row included).
constexpr int kZeilenlimit = 20;

// Reports a read failure itself and returns null, so callers just stop on null without a second
// message.
std::unique_ptr<TVerwarnungenVerein> oeffneStore() {
    try {
        return std::make_unique<TVerwarnungenVerein>(LigaControl.Saison.sv(), LigaControl.LigaExt.sv(),
                                                     LigaControl.DatenPfad);
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
        return nullptr;
    }
}

}  // namespace

// Installs a draw handler on the grid that outlives this call, so the pictures and the column list
// are captured by value. Other grids with card columns use it too; it replaces a handler set
// earlier in `OnDrawCell`.
void ZeichneKartenKopf(TMyStringGrid* grid, const QList<int>& ersteSpalten) {
    const QPixmap karten[3] = {LadeBitmap(QStringLiteral("GKARTE")), LadeBitmap(QStringLiteral("GRKARTE")),
                               LadeBitmap(QStringLiteral("RKARTE"))};
    grid->OnDrawCell = [karten, ersteSpalten](TMyStringGrid*, int spalte, int zeile, QPainter& painter,
                                              const QRect& rect) {
        if (zeile != 0) return;
        for (int erste : ersteSpalten) {
            // `k` is the picture index counted from the first column of a group. With {2, 6},
            // column 7 gives 5 for the first group and is skipped, then 1 for the second and draws
            // the yellow-red card; column 5 gives 3 and -1 and draws nothing.
            const int k = spalte - erste;
            if (k < 0 || k > 2) continue;
            const QPixmap& bild = karten[k];
            const QPoint versatz = k == 1 ? QPoint(4, 2) : QPoint(5, 3);
            // Pictures are shrunk to leave 4 pixels of the cell height but never enlarged: in an
            // 18 pixel cell a 20 pixel picture becomes 14 high.
            painter.drawPixmap(rect.topLeft() + versatz,
                               bild.scaledToHeight(std::min(bild.height(), rect.height() - 4), Qt::SmoothTransformation));
        }
    };
}

TSaisonVerwarnungenVerein::TSaisonVerwarnungenVerein(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("SaisonVerwarnungenVerein"));
    setWindowTitle(QStringLiteral("Saison Vereins bezogene Verwarnungen"));

    liste_ = new Listenfenster(
        this, {.hilfe = 2200, .weitereKnoepfe = {{QStringLiteral("&Verein"), QStringLiteral("VereinButton")}}});
    // The list reads the file when it is shown and whenever it becomes active again (after its
    // editor or a message box closed).
    liste_->Zeilen = [] {
        const std::unique_ptr<TVerwarnungenVerein> store = oeffneStore();
        // If the store can't be opened the list is simply empty; the message has been shown
        // already.
        return store ? Verwarnungsliste(*store) : std::vector<QStringList>{};
    };
    connect(liste_, &Listenfenster::hinzufuegen, this, &TSaisonVerwarnungenVerein::HinzufuegenButtonClick);
    connect(liste_, &Listenfenster::aendern, this, &TSaisonVerwarnungenVerein::AendernButtonClick);
    connect(liste_, &Listenfenster::loeschen, this, &TSaisonVerwarnungenVerein::LoeschenButtonClick);
    connect(liste_->knopf(QStringLiteral("VereinButton")), &QPushButton::clicked, this,
            &TSaisonVerwarnungenVerein::VereinButtonClick);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new Ansichtskopf(this));
    layout->addWidget(liste_, 1);

    RichteVerwarnungslisteEin();
}

void TSaisonVerwarnungenVerein::RichteVerwarnungslisteEin() {
    TMyStringGrid* grid = liste_->grid();
    grid->SetColCount(9);
    grid->SetFixedRows(1);
    grid->SetRowCount(2);
    // The card columns get empty headings because their pictures are drawn by the handler
    // installed below.
    grid->FuelleZeile(0, {QStringLiteral("Spt."), QStringLiteral("Verein"), QString(), QString(), QString(),
                          QStringLiteral("Verein"), QString(), QString(), QString()});
    grid->RichteEin({{5, 28, 4, 4, 4, 28, 4, 4, 4}, kZeilenlimit});
    ZeichneKartenKopf(grid, {2, 6});
}

void TSaisonVerwarnungenVerein::HinzufuegenButtonClick() {
    TSaisonVerwarnungenVereinAdd editor(this);
    editor.exec();
}

void TSaisonVerwarnungenVerein::AendernButtonClick(int zeile) {
    const std::unique_ptr<TVerwarnungenVerein> store = oeffneStore();
    // The file is read afresh, so the row is checked against the current count; a row past the end
    // is ignored silently.
    if (!store || zeile > store->Anzahl()) return;
    TSaisonVerwarnungenVereinAdd editor(this);
    // This has to come before exec(): without a record the editor stays in add mode.
    editor.SetzeVerwarnung(store->Eintrag(static_cast<std::uint16_t>(zeile)));
    editor.exec();
}

void TSaisonVerwarnungenVerein::LoeschenButtonClick(int zeile) {
    const std::unique_ptr<TVerwarnungenVerein> store = oeffneStore();
    if (!store || zeile > store->Anzahl()) return;
    const TVereinsVerwarnung satz = store->Eintrag(static_cast<std::uint16_t>(zeile));
    // Records count from 1 and the list from 0: row 3 is Eintrag(3) but element 2. Texts 1 and 5
    // are the two club columns of the grid.
    const QStringList texte = Verwarnungsliste(*store)[std::size_t(zeile - 1)];
    const QString text =
        QStringLiteral("Sollen die Verwarnungen für den ausgewählten Rekord \r%1 - %2\rwirklich gelöscht werden ?")
            .arg(texte[1], texte[5]);
    if (meldung::frageJaNein(text)) {
        if (const std::optional<QString> fehler = VerwarnungLoeschen(*store, satz)) meldung::fehler(*fehler);
    }
}

void TSaisonVerwarnungenVerein::VereinButtonClick() {
    TSaisonVerwarnungenVereinDetail ansicht(this);
    ansicht.exec();
}
