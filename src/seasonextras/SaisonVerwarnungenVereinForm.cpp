#include "seasonextras/SaisonVerwarnungenVereinForm.h"

#include <QEvent>
#include <QGroupBox>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/IoFehler.h"
#include "core/TLigaControl.h"
#include "core/TVerwarnungenVereinClass.h"
#include "platform/Knopfleiste.h"
#include "platform/Meldungen.h"
#include "platform/MyStringGrid.h"
#include "platform/Symbolbilder.h"
#include "seasonextras/SaisonKopf.h"
#include "seasonextras/SaisonVerwarnungenVereinAddForm.h"
#include "seasonextras/SaisonVerwarnungenVereinDetailForm.h"
#include "seasonextras/Vereinsverwarnungen.h"

namespace {

// Rows shown before the list scrolls (the header row included).
constexpr int kZeilenlimit = 20;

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

void ZeichneKartenKopf(TMyStringGrid* grid, const QList<int>& ersteSpalten) {
    const QPixmap karten[3] = {LadeBitmap(QStringLiteral("GKARTE")), LadeBitmap(QStringLiteral("GRKARTE")),
                               LadeBitmap(QStringLiteral("RKARTE"))};
    grid->OnDrawCell = [karten, ersteSpalten](TMyStringGrid*, int spalte, int zeile, QPainter& painter,
                                              const QRect& rect) {
        if (zeile != 0) return;
        for (int erste : ersteSpalten) {
            const int k = spalte - erste;
            if (k < 0 || k > 2) continue;
            const QPixmap& bild = karten[k];
            const QPoint versatz = k == 1 ? QPoint(4, 2) : QPoint(5, 3);
            painter.drawPixmap(rect.topLeft() + versatz,
                               bild.scaledToHeight(std::min(bild.height(), rect.height() - 4), Qt::SmoothTransformation));
        }
    };
}

TSaisonVerwarnungenVerein::TSaisonVerwarnungenVerein(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("SaisonVerwarnungenVerein"));
    setWindowTitle(QStringLiteral("Saison Vereins bezogene Verwarnungen"));

    auto* gruppe = new QGroupBox(this);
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
    verein_ = knoepfe->knopf(QStringLiteral("&Verein"), QStringLiteral("VereinButton"));
    knoepfe->hilfe(2200);
    knoepfe->abbruch(QStringLiteral("&Abbrechen"), QStringLiteral("AbbrechenButton"));
    for (QPushButton* k : {aendern_, loeschen_, verein_}) k->setEnabled(false);
    // The list has no default button: Enter never adds or deletes by accident.
    for (QAbstractButton* knopf : knoepfe->buttons()) static_cast<QPushButton*>(knopf)->setAutoDefault(false);

    connect(hinzufuegen, &QPushButton::clicked, this, &TSaisonVerwarnungenVerein::HinzufuegenButtonClick);
    connect(aendern_, &QPushButton::clicked, this, &TSaisonVerwarnungenVerein::AendernButtonClick);
    connect(loeschen_, &QPushButton::clicked, this, &TSaisonVerwarnungenVerein::LoeschenButtonClick);
    connect(verein_, &QPushButton::clicked, this, &TSaisonVerwarnungenVerein::VereinButtonClick);
    connect(grid_, &TMyStringGrid::SelectCell, this, [this](int, int zeile) { gewaehlt_ = zeile; });
    connect(grid_, &QTableWidget::cellDoubleClicked, this, [this] { AendernButtonClick(); });

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(SaisonKopfzeile(this));
    layout->addWidget(gruppe, 1);
    layout->addWidget(knoepfe);

    RichteVerwarnungslisteEin();
    grid_->hide();
}

// The list reads the file when it is shown and whenever it becomes active again (after its
// editor or a message box closed).
bool TSaisonVerwarnungenVerein::event(QEvent* ereignis) {
    const bool ergebnis = QDialog::event(ereignis);
    if (ereignis->type() == QEvent::Show || ereignis->type() == QEvent::WindowActivate) FormActivate();
    return ergebnis;
}

void TSaisonVerwarnungenVerein::FormActivate() { FuelleVerwarnungsliste(); }

void TSaisonVerwarnungenVerein::RichteVerwarnungslisteEin() {
    grid_->SetColCount(9);
    grid_->SetFixedRows(1);
    grid_->SetRowCount(2);
    grid_->FuelleZeile(0, {QStringLiteral("Spt."), QStringLiteral("Verein"), QString(), QString(), QString(),
                           QStringLiteral("Verein"), QString(), QString(), QString()});
    grid_->RichteEin({{5, 28, 4, 4, 4, 28, 4, 4, 4}, kZeilenlimit});
    ZeichneKartenKopf(grid_, {2, 6});
}

void TSaisonVerwarnungenVerein::FuelleVerwarnungsliste() {
    gewaehlt_ = 0;
    const std::unique_ptr<TVerwarnungenVerein> store = oeffneStore();
    const std::vector<QStringList> zeilen = store ? Verwarnungsliste(*store) : std::vector<QStringList>{};
    const bool mitZeilen = !zeilen.empty();
    for (QPushButton* k : {aendern_, loeschen_, verein_}) k->setEnabled(mitZeilen);
    if (!mitZeilen) {
        grid_->hide();
        return;
    }
    grid_->SetRowCount(static_cast<int>(zeilen.size()) + 1);
    for (std::size_t i = 0; i < zeilen.size(); ++i) grid_->FuelleZeile(static_cast<int>(i) + 1, zeilen[i]);
    grid_->show();
    grid_->PasseGroesseAn();
    grid_->clearSelection();
    grid_->setCurrentItem(nullptr);
    grid_->setFocus();
}

void TSaisonVerwarnungenVerein::HinzufuegenButtonClick() {
    {
        TSaisonVerwarnungenVereinAdd editor(this);
        editor.exec();
    }
    FuelleVerwarnungsliste();
}

void TSaisonVerwarnungenVerein::AendernButtonClick() {
    if (gewaehlt_ < 1) return;
    const std::unique_ptr<TVerwarnungenVerein> store = oeffneStore();
    if (!store || gewaehlt_ > store->Anzahl()) return;
    {
        TSaisonVerwarnungenVereinAdd editor(this);
        editor.SetzeVerwarnung(store->Eintrag(static_cast<std::uint16_t>(gewaehlt_)));
        editor.exec();
    }
    FuelleVerwarnungsliste();
}

void TSaisonVerwarnungenVerein::LoeschenButtonClick() {
    if (gewaehlt_ < 1) return;
    const std::unique_ptr<TVerwarnungenVerein> store = oeffneStore();
    if (!store || gewaehlt_ > store->Anzahl()) return;
    const TVereinsVerwarnung satz = store->Eintrag(static_cast<std::uint16_t>(gewaehlt_));
    const QStringList zeile = Verwarnungsliste(*store)[std::size_t(gewaehlt_ - 1)];
    const QString text =
        QStringLiteral("Sollen die Verwarnungen für den ausgewählten Rekord \r%1 - %2\rwirklich gelöscht werden ?")
            .arg(zeile[1], zeile[5]);
    if (meldung::frageJaNein(text)) {
        if (const std::optional<QString> fehler = VerwarnungLoeschen(*store, satz)) meldung::fehler(*fehler);
    }
    FuelleVerwarnungsliste();
}

void TSaisonVerwarnungenVerein::VereinButtonClick() {
    TSaisonVerwarnungenVereinDetail ansicht(this);
    ansicht.exec();
}
