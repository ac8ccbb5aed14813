#include "seasonextras/SaisonSportgerichtForm.h"

#include <QGroupBox>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/IoFehler.h"
#include "core/TSaisonDaten.h"
#include "core/TSportgerichtClass.h"
#include "platform/Knopfleiste.h"
#include "platform/Meldungen.h"
#include "platform/MyStringGrid.h"
#include "seasonextras/SaisonKopf.h"
#include "seasonextras/SaisonSportgerichtAddForm.h"
#include "seasonextras/Urteilsliste.h"

namespace {

// Rows shown before the list scrolls (the header row included).
constexpr int kZeilenlimit = 19;

}  // namespace

TSaisonSportgericht::TSaisonSportgericht(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("SaisonSportgericht"));
    setWindowTitle(QStringLiteral("Sportgericht Entscheidungen"));

    auto* gruppe = new QGroupBox(QStringLiteral("Sportgericht Entscheidungen"), this);
    grid_ = new TMyStringGrid(gruppe);
    grid_->setObjectName(QStringLiteral("MyStringGrid1"));
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    auto* gruppenLayout = new QVBoxLayout(gruppe);
    gruppenLayout->addWidget(grid_, 0, Qt::AlignHCenter);

    auto* knoepfe = new Knopfleiste(this);
    auto* hinzufuegen = knoepfe->knopf(QStringLiteral("&Hinzufügen"), QStringLiteral("HinzufuegenButton"));
    aendern_ = knoepfe->knopf(QStringLiteral("&Ändern"), QStringLiteral("AendernButton"));
    loeschen_ = knoepfe->knopf(QStringLiteral("&Löschen"), QStringLiteral("LoeschenButton"));
    knoepfe->hilfe(2110);
    knoepfe->abbruch(QStringLiteral("&Abbrechen"), QStringLiteral("AbbrechenButton"));
    aendern_->setEnabled(false);
    loeschen_->setEnabled(false);
    // The list has no default button: Enter never adds or deletes by accident.
    for (QAbstractButton* knopf : knoepfe->buttons()) static_cast<QPushButton*>(knopf)->setAutoDefault(false);

    connect(hinzufuegen, &QPushButton::clicked, this, &TSaisonSportgericht::HinzufuegenButtonClick);
    connect(aendern_, &QPushButton::clicked, this, &TSaisonSportgericht::AendernButtonClick);
    connect(loeschen_, &QPushButton::clicked, this, &TSaisonSportgericht::LoeschenButtonClick);
    connect(grid_, &TMyStringGrid::SelectCell, this, [this](int, int zeile) { gewaehlt_ = zeile; });
    connect(grid_, &TMyStringGrid::cellDoubleClicked, this, [this] { AendernButtonClick(); });

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(SaisonKopfzeile(this));
    layout->addWidget(gruppe, 1);
    layout->addWidget(knoepfe);

    RichteUrteilslisteEin();
    FuelleUrteilsliste();
}

void TSaisonSportgericht::RichteUrteilslisteEin() {
    grid_->SetColCount(UrteilslisteSpalten);
    grid_->SetFixedRows(1);
    grid_->SetRowCount(2);
    grid_->FuelleZeile(0, UrteilslisteKopf());
    grid_->RichteEin({{16, 6, 46, 7, 6, 5, 5, 5, 5}, kZeilenlimit});
    grid_->SetRowHeights(0, 2 * grid_->fontMetrics().height() + 6);
    grid_->OnDrawCell = [](TMyStringGrid* gitter, int spalte, int zeile, QPainter& p, const QRect& r) {
        if (zeile != 0) return;
        const QRect zelle = r.adjusted(2, 0, 0, 0);
        p.fillRect(zelle.adjusted(0, 0, -1, -1), gitter->palette().button());
        const int umbruch = spalte >= 3 ? Qt::TextWordWrap : Qt::TextSingleLine;
        p.drawText(zelle, Qt::AlignCenter | umbruch, gitter->Cells(spalte, 0));
    };
}

void TSaisonSportgericht::FuelleUrteilsliste() {
    grid_->SetRowCount(2);
    for (int spalte = 0; spalte < UrteilslisteSpalten; ++spalte) grid_->SetCells(spalte, 1, QString());
    const int anzahl = Sportgericht.Anzahl();
    if (anzahl == 0) {
        grid_->hide();
        aendern_->setEnabled(false);
        loeschen_->setEnabled(false);
        gewaehlt_ = 0;
        return;
    }
    grid_->SetRowCount(anzahl + 1);
    for (int i = 1; i <= anzahl; ++i) {
        grid_->FuelleZeile(i, UrteilZellen(Sportgericht.Eintrag(static_cast<std::uint16_t>(i)), SaisonDaten.AnzahlSpieltage));
    }
    grid_->show();
    aendern_->setEnabled(true);
    loeschen_->setEnabled(true);
    grid_->PasseGroesseAn();
    grid_->SetRow(1);
    gewaehlt_ = 1;
}

void TSaisonSportgericht::HinzufuegenButtonClick() {
    {
        TSaisonSportgerichtAdd editor(this);
        editor.exec();
    }
    FuelleUrteilsliste();
}

void TSaisonSportgericht::AendernButtonClick() {
    if (gewaehlt_ < 1 || gewaehlt_ > Sportgericht.Anzahl()) return;
    {
        TSaisonSportgerichtAdd editor(this);
        editor.SetzeUrteil(Sportgericht.Eintrag(static_cast<std::uint16_t>(gewaehlt_)));
        editor.exec();
    }
    FuelleUrteilsliste();
}

void TSaisonSportgericht::LoeschenButtonClick() {
    if (gewaehlt_ < 1 || gewaehlt_ > Sportgericht.Anzahl()) return;
    const QString text = QStringLiteral("Soll das Sportgerichtsurteil \"%1\" wirklich gelöscht werden ?")
                             .arg(grid_->Cells(0, gewaehlt_));
    if (!meldung::frageJaNein(text)) return;
    try {
        Sportgericht.Loeschen(Sportgericht.Eintrag(static_cast<std::uint16_t>(gewaehlt_)));
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
    }
    FuelleUrteilsliste();
}
