/*
 * Lists the bonus points and controls the lifetime of the shared Bonuspunkte store, which the add
 * and change dialog also writes to. Activation builds the store anew, and the Zeilen callback
 * turns its entries into grid rows. Changes are therefore not patched into the grid here; they
 * show up through the next reading.
 */
#include "seasonextras/SaisonBonuspunkteForm.h"

#include <QVBoxLayout>

#include "core/IoFehler.h"
#include "core/TBonuspunkteClass.h"
#include "core/TLigaControl.h"
#include "platform/Listenfenster.h"
#include "platform/Meldungen.h"
#include "platform/MyStringGrid.h"
#include "seasonextras/Bonusliste.h"
#include "seasonextras/SaisonBonuspunkteAddForm.h"
#include "shell/Ansichtskopf.h"

namespace {

// Rows shown before the list scrolls (the header row included).
constexpr int kZeilenlimit = 15;

}  // namespace

TSaisonBonuspunkte::TSaisonBonuspunkte(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("SaisonBonuspunkte"));
    setWindowTitle(QStringLiteral("Saison Bonuspunkte"));

    liste_ = new Listenfenster(this, {.hilfe = 2180, .doppelklickAendert = false});
    // The list reads the file when it is shown and whenever it becomes active again (after its
    // editor or a message box closed).
    liste_->BeimAktivieren = [this] { FormActivate(); };
    liste_->Zeilen = [] {
        std::vector<QStringList> zeilen;
        // Entries are numbered from 1, and a null store after a failed load counts as an empty
        // list.
        const int anzahl = Bonuspunkte ? Bonuspunkte->Anzahl() : 0;
        for (int i = 1; i <= anzahl; ++i) {
            zeilen.push_back(BonusZeile(Bonuspunkte->Eintrag(static_cast<std::uint16_t>(i))));
        }
        return zeilen;
    };
    connect(liste_, &Listenfenster::hinzufuegen, this, &TSaisonBonuspunkte::HinzufuegenButtonClick);
    connect(liste_, &Listenfenster::aendern, this, &TSaisonBonuspunkte::AendernButtonClick);
    connect(liste_, &Listenfenster::loeschen, this, &TSaisonBonuspunkte::LoeschenButtonClick);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new Ansichtskopf(this));
    layout->addWidget(liste_, 1);

    RichteBonuslisteEin();
}

// The store is global, so it is dropped here to keep it from outliving the window.
TSaisonBonuspunkte::~TSaisonBonuspunkte() { Bonuspunkte.reset(); }

void TSaisonBonuspunkte::FormActivate() {
    try {
        Bonuspunkte = std::make_unique<TBonuspunkte>(LigaControl.Saison.sv(), LigaControl.LigaExt.sv(),
                                                      LigaControl.DatenPfad);
    } catch (const IoFehler& fehler) {
        // When the constructor throws, the assignment never happens and the previous store would
        // still be in place; the reset prevents old entries from being shown as current.
        Bonuspunkte.reset();
        meldung::fehler(fehler.meldung());
    }
}

void TSaisonBonuspunkte::RichteBonuslisteEin() {
    TMyStringGrid* grid = liste_->grid();
    grid->SetColCount(5);
    grid->SetFixedRows(1);
    grid->SetRowCount(2);
    grid->FuelleZeile(0, BonuslisteKopf());
    // The two wide columns, 1 and 3, hold the texts that the delete question quotes.
    grid->RichteEin({{5, 31, 7, 31, 7}, kZeilenlimit});
}

void TSaisonBonuspunkte::HinzufuegenButtonClick() {
    TSaisonBonuspunkteAdd editor(this);
    editor.exec();
}

void TSaisonBonuspunkte::AendernButtonClick(int zeile) {
    // Guards against a row without an entry: in an empty list row 1 is greater than the count 0,
    // so nothing opens.
    if (!Bonuspunkte || zeile > Bonuspunkte->Anzahl()) return;
    TSaisonBonuspunkteAdd editor(this);
    editor.SetzeBonuspunkte(Bonuspunkte->Eintrag(static_cast<std::uint16_t>(zeile)));
    editor.exec();
}

void TSaisonBonuspunkte::LoeschenButtonClick(int zeile) {
    if (!Bonuspunkte || zeile > Bonuspunkte->Anzahl()) return;
    // A copy is needed because closing the question below activates the window again, and
    // FormActivate then replaces the store the entry came from.
    const TBonuspunkteEintrag satz = Bonuspunkte->Eintrag(static_cast<std::uint16_t>(zeile));
    const QStringList texte = BonusZeile(satz);
    // Both texts go into one arg call, so a percent sign inside the first cannot be mistaken for a
    // placeholder.
    const QString text = QStringLiteral("Sollen die Bonuspunkte für den ausgewählten Rekord \r%1 - %2\rwirklich gelöscht werden ?")
                             .arg(texte[1], texte[3]);
    if (!meldung::frageJaNein(text)) return;
    try {
        Bonuspunkte->Loeschen(satz);
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
    }
}
