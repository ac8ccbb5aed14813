#include "seasonextras/SaisonBonuspunkteForm.h"

#include <QEvent>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/IoFehler.h"
#include "core/TBonuspunkteClass.h"
#include "core/TLigaControl.h"
#include "platform/Knopfleiste.h"
#include "platform/Meldungen.h"
#include "platform/MyStringGrid.h"
#include "seasonextras/Bonusliste.h"
#include "seasonextras/SaisonBonuspunkteAddForm.h"
#include "seasonextras/SaisonKopf.h"

namespace {

// Rows shown before the list scrolls (the header row included).
constexpr int kZeilenlimit = 15;

}  // namespace

TSaisonBonuspunkte::TSaisonBonuspunkte(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("SaisonBonuspunkte"));
    setWindowTitle(QStringLiteral("Saison Bonuspunkte"));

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
    knoepfe->hilfe(2180);
    knoepfe->abbruch(QStringLiteral("&Abbrechen"), QStringLiteral("AbbrechenButton"));
    aendern_->setEnabled(false);
    loeschen_->setEnabled(false);
    // The list has no default button: Enter never adds or deletes by accident.
    for (QAbstractButton* knopf : knoepfe->buttons()) static_cast<QPushButton*>(knopf)->setAutoDefault(false);

    connect(hinzufuegen, &QPushButton::clicked, this, &TSaisonBonuspunkte::HinzufuegenButtonClick);
    connect(aendern_, &QPushButton::clicked, this, &TSaisonBonuspunkte::AendernButtonClick);
    connect(loeschen_, &QPushButton::clicked, this, &TSaisonBonuspunkte::LoeschenButtonClick);
    connect(grid_, &TMyStringGrid::SelectCell, this, [this](int, int zeile) { gewaehlt_ = zeile; });

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(SaisonKopfzeile(this));
    layout->addWidget(gruppe, 1);
    layout->addWidget(knoepfe);

    RichteBonuslisteEin();
    grid_->hide();
}

TSaisonBonuspunkte::~TSaisonBonuspunkte() { Bonuspunkte.reset(); }

// The list reads the file when it is shown and whenever it becomes active again (after its
// editor or a message box closed).
bool TSaisonBonuspunkte::event(QEvent* ereignis) {
    const bool ergebnis = QDialog::event(ereignis);
    if (ereignis->type() == QEvent::Show || ereignis->type() == QEvent::WindowActivate) FormActivate();
    return ergebnis;
}

void TSaisonBonuspunkte::FormActivate() {
    try {
        Bonuspunkte = std::make_unique<TBonuspunkte>(LigaControl.Saison.sv(), LigaControl.LigaExt.sv(),
                                                      LigaControl.DatenPfad);
    } catch (const IoFehler& fehler) {
        Bonuspunkte.reset();
        meldung::fehler(fehler.meldung());
    }
    FuelleBonusliste();
}

void TSaisonBonuspunkte::RichteBonuslisteEin() {
    grid_->SetColCount(5);
    grid_->SetFixedRows(1);
    grid_->SetRowCount(2);
    grid_->FuelleZeile(0, BonuslisteKopf());
    grid_->RichteEin({{5, 31, 7, 31, 7}, kZeilenlimit});
}

void TSaisonBonuspunkte::FuelleBonusliste() {
    const int anzahl = Bonuspunkte ? Bonuspunkte->Anzahl() : 0;
    gewaehlt_ = 0;
    if (anzahl == 0) {
        grid_->hide();
        aendern_->setEnabled(false);
        loeschen_->setEnabled(false);
        return;
    }
    grid_->SetRowCount(anzahl + 1);
    for (int i = 1; i <= anzahl; ++i) {
        grid_->FuelleZeile(i, BonusZeile(Bonuspunkte->Eintrag(static_cast<std::uint16_t>(i))));
    }
    grid_->show();
    aendern_->setEnabled(true);
    loeschen_->setEnabled(true);
    grid_->PasseGroesseAn();
    grid_->clearSelection();
    grid_->setCurrentItem(nullptr);
    grid_->setFocus();
}

void TSaisonBonuspunkte::HinzufuegenButtonClick() {
    {
        TSaisonBonuspunkteAdd editor(this);
        editor.exec();
    }
    FuelleBonusliste();
}

void TSaisonBonuspunkte::AendernButtonClick() {
    if (!Bonuspunkte || gewaehlt_ < 1 || gewaehlt_ > Bonuspunkte->Anzahl()) return;
    {
        TSaisonBonuspunkteAdd editor(this);
        editor.SetzeBonuspunkte(Bonuspunkte->Eintrag(static_cast<std::uint16_t>(gewaehlt_)));
        editor.exec();
    }
    FuelleBonusliste();
}

void TSaisonBonuspunkte::LoeschenButtonClick() {
    if (!Bonuspunkte || gewaehlt_ < 1 || gewaehlt_ > Bonuspunkte->Anzahl()) return;
    const TBonuspunkteEintrag satz = Bonuspunkte->Eintrag(static_cast<std::uint16_t>(gewaehlt_));
    const QStringList zeile = BonusZeile(satz);
    const QString text = QStringLiteral("Sollen die Bonuspunkte für den ausgewählten Rekord \r%1 - %2\rwirklich gelöscht werden ?")
                             .arg(zeile[1], zeile[3]);
    if (!meldung::frageJaNein(text)) return;
    try {
        Bonuspunkte->Loeschen(satz);
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
    }
    FuelleBonusliste();
}
