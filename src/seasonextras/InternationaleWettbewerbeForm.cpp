/*
 * Shows the participations of the open season as a list and lets the user add, change and delete
 * them. The window creates the shared store UEFA_Wettbewerb on activation and releases it when
 * destroyed; the add dialog works on that same store. After a read, the row callback loads the
 * crests and builds the text rows, and the cell painter then puts the pictures into them. Grid
 * rows and store entries both count from 1, with row 0 as the header, while the crest vector
 * counts from 0.
 */
#include "seasonextras/InternationaleWettbewerbeForm.h"

#include <QPainter>
#include <QVBoxLayout>

#include "core/BildLookups.h"
#include "core/Cp1252.h"
#include "core/IoFehler.h"
#include "core/LigaLookups.h"
#include "core/Programmpfade.h"
#include "core/TLigaControl.h"
#include "core/TUEFA_WettbewerbClass.h"
#include "core/VereinsLookups.h"
#include "platform/Listenfenster.h"
#include "platform/Meldungen.h"
#include "platform/MyStringGrid.h"
#include "platform/Symbolbilder.h"
#include "seasonextras/InternationaleWettbewerbeAddForm.h"
#include "seasonextras/Wettbewerbsliste.h"
#include "shell/Ansichtskopf.h"

namespace {

// Rows shown before the list scrolls (the header row included).
constexpr int kZeilenlimit = 13;

}  // namespace

TInternationaleWettbewerbe::TInternationaleWettbewerbe(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("InternationaleWettbewerbe"));
    setWindowTitle(QStringLiteral("Teilnahme an den Internationalen Wettbewerben"));

    liste_ = new Listenfenster(this, {.hilfe = 2160,
                                      .gruppenName = QStringLiteral("GroupBox1"),
                                      .abbruchText = QStringLiteral("&Zurück"),
                                      .abbruchName = QStringLiteral("ZurueckButton")});
    // The list reads the file when it is shown and whenever it becomes active again; the crests
    // follow the rows.
    liste_->BeimAktivieren = [this] { FormActivate(); };
    // After a failed read there is no store: LadeWappen then drops the old crests and the list
    // gets no rows.
    liste_->Zeilen = [this] {
        LadeWappen();
        return UEFA_Wettbewerb ? WettbewerbsZeilen(*UEFA_Wettbewerb) : std::vector<QStringList>{};
    };
    connect(liste_, &Listenfenster::hinzufuegen, this, &TInternationaleWettbewerbe::HinzufuegenButtonClick);
    connect(liste_, &Listenfenster::aendern, this, &TInternationaleWettbewerbe::AendernButtonClick);
    connect(liste_, &Listenfenster::loeschen, this, &TInternationaleWettbewerbe::LoeschenButtonClick);

    TMyStringGrid* grid = liste_->grid();
    grid->SetSpaltenAusrichtung(0, Qt::AlignCenter);
    grid->OnDrawCell = [this](TMyStringGrid*, int spalte, int zeile, QPainter& painter, const QRect& rect) {
        if (zeile < 1) return;
        const QPixmap* bild = nullptr;
        // Row 1 belongs to Wappenbilder[0]. The size check covers rows without a crest entry, such
        // as the blank row of an empty list.
        if (spalte == 1 && zeile <= static_cast<int>(Wappenbilder.size())) bild = &Wappenbilder[std::size_t(zeile - 1)];
        if (spalte == 2 && UEFA_Wettbewerb && UEFA_Wettbewerb->Eintrag(static_cast<std::uint8_t>(zeile)).Gewonnen == 1) {
            bild = &Siegerpokal;
        }
        if (bild == nullptr || bild->isNull()) return;
        // Pictures are only ever shrunk: one 40 pixels high in a row of 20 is drawn 20 high, one
        // of 16 keeps its size. The width follows in proportion.
        painter.drawPixmap(rect.topLeft(),
                           bild->scaledToHeight(std::min(bild->height(), rect.height()), Qt::SmoothTransformation));
    };

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new Ansichtskopf(this));
    layout->addWidget(liste_, 1);

    Siegerpokal = LadeBitmap(QStringLiteral("SIEGERPOKAL"));
    SetzeTabellenkopf();
}

// The add dialogs are local to the click handlers, so they are gone before the store is released
// here.
TInternationaleWettbewerbe::~TInternationaleWettbewerbe() { UEFA_Wettbewerb.reset(); }

void TInternationaleWettbewerbe::FormActivate() {
    try {
        UEFA_Wettbewerb = std::make_unique<TUEFA_Wettbewerb>(LigaControl.Saison.sv(), LigaControl.LigaExt.sv(),
                                                             LigaControl.DatenPfad);
    } catch (const IoFehler& fehler) {
        // When the constructor throws, the assignment does not happen and the previous store would
        // remain. The reset keeps outdated participations from being shown after the error.
        UEFA_Wettbewerb.reset();
        meldung::fehler(fehler.meldung());
    }
}

void TInternationaleWettbewerbe::SetzeTabellenkopf() {
    TMyStringGrid* grid = liste_->grid();
    grid->SetColCount(3);
    grid->SetFixedRows(1);
    grid->SetRowCount(2);
    grid->FuelleZeile(0, {QStringLiteral("UEFA Wettbewerb"), QStringLiteral("Verein"), QStringLiteral("Ausgeschieden")});
    grid->RichteEin({{36, 36, 26}, kZeilenlimit});
}

void TInternationaleWettbewerbe::LadeWappen() {
    Wappenbilder.clear();
    if (!UEFA_Wettbewerb) return;
    for (int i = 1; i <= UEFA_Wettbewerb->Anzahl(); ++i) {
        const TWettbewerbsAnzeige t = UEFA_Wettbewerb->Eintrag(static_cast<std::uint8_t>(i));
        // The club may belong to another league, so the crest is looked up with the league of the
        // stored extension and not with the open one.
        const QString datei =
            WappenDatei(LigaControl.Saison.str(), t.Verein, LigaNameVonExt(cp1252::vonQString(t.VereinsLigaExt)));
        // A missing file still adds an empty picture. Skipping it would move the crests of the
        // following rows up by one; the painter ignores empty pictures.
        Wappenbilder.push_back(datei.isEmpty() ? QPixmap() : LadeTransparentesBitmap(WappenKleinPfad + datei));
    }
}

void TInternationaleWettbewerbe::HinzufuegenButtonClick() {
    TInternationaleWettbewerbeAdd dialog(this);
    // The result is not needed, because the list reads the file again once this window is active
    // after the dialog.
    dialog.exec();
}

void TInternationaleWettbewerbe::AendernButtonClick(int zeile) {
    // An empty list still has a blank row: a click on row 1 with 0 participations ends here.
    if (!UEFA_Wettbewerb || zeile > UEFA_Wettbewerb->Anzahl()) return;
    TInternationaleWettbewerbeAdd dialog(this);
    dialog.SetzeEintrag(UEFA_Wettbewerb->Eintrag(static_cast<std::uint8_t>(zeile)));
    dialog.exec();
}

void TInternationaleWettbewerbe::LoeschenButtonClick(int zeile) {
    if (!UEFA_Wettbewerb || zeile > UEFA_Wettbewerb->Anzahl()) return;
    // The entry is held by value, since closing the question can reactivate the window, and
    // FormActivate then replaces the store it came from.
    const TWettbewerbsAnzeige t = UEFA_Wettbewerb->Eintrag(static_cast<std::uint8_t>(zeile));
    if (!meldung::frageJaNein(QStringLiteral("Soll die Mannschaft ") + TeilnahmeVereinsName(t) +
                              QStringLiteral("\rwirklich von der Europa Tabelle gelöscht werden ?"))) {
        return;
    }
    try {
        UEFA_Wettbewerb->Loeschen(t);
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
    }
}
