/*
 * Lists the sports-court rulings held in the shared store Sportgericht and starts adding, changing
 * and deleting them. Row 0 of the grid is the header, so grid row n and store entry n are the same
 * ruling, and the handlers use the row they receive directly as the entry number. Adding and
 * changing are left to a modal TSaisonSportgerichtAdd, while deletion is done here after a
 * question.
 */
#include "seasonextras/SaisonSportgerichtForm.h"

#include <QPainter>
#include <QVBoxLayout>

#include "core/IoFehler.h"
#include "core/TSaisonDaten.h"
#include "core/TSportgerichtClass.h"
#include "platform/Listenfenster.h"
#include "platform/Meldungen.h"
#include "platform/MyStringGrid.h"
#include "seasonextras/SaisonSportgerichtAddForm.h"
#include "seasonextras/Urteilsliste.h"
#include "shell/Ansichtskopf.h"

namespace {

// Rows shown before the list scrolls (the header row included).
constexpr int kZeilenlimit = 19;

}  // namespace

TSaisonSportgericht::TSaisonSportgericht(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("SaisonSportgericht"));
    setWindowTitle(QStringLiteral("Sportgericht Entscheidungen"));

    liste_ = new Listenfenster(this, {.hilfe = 2110,
                                      .gruppenTitel = QStringLiteral("Sportgericht Entscheidungen"),
                                      .ersteZeileWaehlen = true});
    // Supplies the rows anew from the store at each call. It must be set before fuelle() below,
    // and it has to keep the store's order, because the handlers find a ruling by its row.
    liste_->Zeilen = [] {
        std::vector<QStringList> zeilen;
        for (int i = 1; i <= Sportgericht.Anzahl(); ++i) {
            zeilen.push_back(
                UrteilZellen(Sportgericht.Eintrag(static_cast<std::uint16_t>(i)), SaisonDaten.AnzahlSpieltage));
        }
        return zeilen;
    };
    connect(liste_, &Listenfenster::hinzufuegen, this, &TSaisonSportgericht::HinzufuegenButtonClick);
    connect(liste_, &Listenfenster::aendern, this, &TSaisonSportgericht::AendernButtonClick);
    connect(liste_, &Listenfenster::loeschen, this, &TSaisonSportgericht::LoeschenButtonClick);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new Ansichtskopf(this));
    layout->addWidget(liste_, 1);

    RichteUrteilslisteEin();
    liste_->fuelle();  // the rulings are in memory: the window opens as large as they need
}

// Sets up columns, header and drawing before the first fill. The two rows set here are the header
// and one row that stays empty while there are no rulings.
void TSaisonSportgericht::RichteUrteilslisteEin() {
    TMyStringGrid* grid = liste_->grid();
    grid->SetColCount(UrteilslisteSpalten);
    grid->SetFixedRows(1);
    grid->SetRowCount(2);
    grid->FuelleZeile(0, UrteilslisteKopf());
    grid->RichteEin({{16, 9, 38, 13, 9, 7, 7, 7, 6}, kZeilenlimit});
    // Room for two lines of text plus 6 pixels: a font height of 16 gives 38.
    grid->SetRowHeights(0, 2 * grid->fontMetrics().height() + 6);
    // "Punkt- wertung" and the other heads from column 3 on take two lines.
    for (int spalte = 3; spalte < UrteilslisteSpalten; ++spalte) grid->SetKopfUmbruch(spalte, true);
    // Draws the heads of columns 0 to 2 centred on one line; the wrapped heads and the data rows
    // are left as they are. The background is filled first, since it would otherwise cover the
    // text.
    grid->OnDrawCell = [](TMyStringGrid* gitter, int spalte, int zeile, QPainter& p, const QRect& r) {
        if (zeile != 0 || spalte >= 3) return;
        const QRect zelle = r.adjusted(2, 0, 0, 0);
        p.fillRect(zelle.adjusted(0, 0, -1, -1), gitter->palette().button());
        p.drawText(zelle, Qt::AlignCenter | Qt::TextSingleLine, gitter->Cells(spalte, 0));
    };
}

void TSaisonSportgericht::HinzufuegenButtonClick() {
    TSaisonSportgerichtAdd editor(this);
    editor.exec();
}

void TSaisonSportgericht::AendernButtonClick(int zeile) {
    // With an empty store row 1 still exists in the grid, and 1 > 0 ends the call before an entry
    // is read that is not there.
    if (zeile > Sportgericht.Anzahl()) return;
    TSaisonSportgerichtAdd editor(this);
    // Has to precede exec(), because the editor loads the ruling when it is first shown.
    editor.SetzeUrteil(Sportgericht.Eintrag(static_cast<std::uint16_t>(zeile)));
    editor.exec();
}

// The question quotes the row's first column, but the deletion passes the entry itself to the
// store. A failed write is reported and the dialog stays open.
void TSaisonSportgericht::LoeschenButtonClick(int zeile) {
    if (zeile > Sportgericht.Anzahl()) return;
    const QString text = QStringLiteral("Soll das Sportgerichtsurteil \"%1\" wirklich gelöscht werden ?")
                             .arg(liste_->grid()->Cells(0, zeile));
    if (!meldung::frageJaNein(text)) return;
    try {
        Sportgericht.Loeschen(Sportgericht.Eintrag(static_cast<std::uint16_t>(zeile)));
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
    }
}
