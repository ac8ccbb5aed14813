/*
 * Builds the window once in the constructor and refills it on each activation through
 * FormActivate, which has the list computed and copies its cells into the grid. Grid row k shows
 * list row k, because row 0 holds the headings, and opening a match relies on that. The grid's
 * visibility also serves as state: it is hidden whenever there are no valid rows to show.
 */
#include "seasonstats/SaisonGehalteneElfmeterForm.h"

#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/IoFehler.h"
#include "core/TSpieler.h"
#include "platform/FensterGroesse.h"
#include "platform/Hilfe.h"
#include "platform/Knopfleiste.h"
#include "platform/Meldungen.h"
#include "platform/MyStringGrid.h"
#include "shell/Ansichtskopf.h"
#include "shell/BefehlsRegister.h"

namespace {
constexpr int SichtbareZeilen = 14;  // the heading row included
}  // namespace

TSaisonGehalteneElfmeterUeberblick::TSaisonGehalteneElfmeterUeberblick(QWidget* eltern) : ErstesZeigen(eltern) {
    setObjectName(QStringLiteral("SaisonGehalteneElfmeterUeberblick"));
    setWindowTitle(SaisonGehalteneElfmeter::Fenstertitel());

    kopf_ = new Ansichtskopf(this, {.text = Ansichtskopf::Text::Liga, .schrift = Ansichtskopf::Schrift::GrossFett,
                                    .textName = QStringLiteral("Label1")});
    gruppe_ = new QGroupBox(this);
    gruppe_->setObjectName(QStringLiteral("GroupBox1"));
    grid_ = new TMyStringGrid(gruppe_);
    grid_->setObjectName(QStringLiteral("StringGrid1"));
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->SetColCount(4);
    grid_->SetRowCount(2);
    grid_->FuelleZeile(0, {QStringLiteral("Spt."), QStringLiteral("Spielpaarung"), QStringLiteral("min."),
                           QStringLiteral("Elfmeter geschossen")});
    grid_->RichteEin({.spaltenZeichen = {5, 40, 5, 30}, .maxZeilen = SichtbareZeilen});
    grid_->hide();
    auto* gruppenLayout = new QVBoxLayout(gruppe_);
    gruppenLayout->addWidget(grid_, 1, Qt::AlignTop);

    auto* knoepfe = new Knopfleiste(this);
    spielInfo_ = knoepfe->knopf(QStringLiteral("Spiel &Info"), QStringLiteral("SpielInfoButton"));
    QPushButton* zurueck = knoepfe->abbruch(QStringLiteral("&Zurück"), QStringLiteral("ZurueckButton"));
    // Buttons in a QDialog are auto-default, so Enter could press one of them; this turns that
    // off.
    for (QPushButton* k : {spielInfo_, zurueck}) k->setAutoDefault(false);
    spielInfo_->setEnabled(false);
    Knopfleiste::hilfeTaste(this, hilfe::GehalteneElfmeter);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(kopf_);
    layout->addWidget(gruppe_, 1);
    layout->addWidget(knoepfe);

    connect(spielInfo_, &QPushButton::clicked, this, &TSaisonGehalteneElfmeterUeberblick::SpielInfoButtonClick);
    connect(grid_, &QAbstractItemView::doubleClicked, this, [this] {
        // A double click obeys the button's state, so it does nothing while no match can be
        // opened.
        if (spielInfo_->isEnabled()) SpielInfoButtonClick();
    });
    // The list is made whenever the window becomes active (also when the match view closes).
    beimErstenZeigen(Zeitpunkt::Aktivierung, [this] { FormActivate(); });
}

void TSaisonGehalteneElfmeterUeberblick::FormActivate() {
    // The flag stops an activation that arrives during a fill from starting a second one. Each
    // return below has to clear it, or the list would not refresh again.
    if (rechnet_ || !isVisible()) return;
    rechnet_ = true;
    kopf_->aktualisiere();
    gruppe_->setTitle(liste_.Gruppentitel());
    try {
        liste_.Berechne();
    } catch (const IoFehler& fehler) {
        rechnet_ = false;
        // The list may be half filled after a failure. Hiding the grid also blocks
        // SpielInfoButtonClick, which checks its visibility.
        grid_->hide();
        spielInfo_->setEnabled(false);
        meldung::fehler(fehler.meldung());
        return;
    }
    const int n = liste_.Zeilenanzahl();
    if (n == 0) {
        grid_->hide();
        spielInfo_->setEnabled(false);
        rechnet_ = false;
        return;
    }
    // Read before the row count changes. The selection is kept by row number, not by match: row 5
    // stays row 5 if there are still five rows, otherwise row 1 is chosen.
    const int gewaehlt = grid_->isVisible() ? grid_->Row() : 1;
    grid_->SetRowCount(n + 1);
    for (int k = 1; k <= n; ++k) grid_->FuelleZeile(k, liste_.Zellen(k));
    // The heading counts as a row, so 13 saves fit without a scroll bar and 14 bring it up.
    grid_->setVerticalScrollBarPolicy(n + 1 > SichtbareZeilen ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    grid_->PasseGroesseAn();
    grid_->show();
    grid_->SetRow(gewaehlt >= 1 && gewaehlt <= n ? gewaehlt : 1);
    grid_->setFocus();
    spielInfo_->setEnabled(Befehlsregister().hatSpielAnsicht());
    // The layout has to take in the new grid size before sizeHint is read. The window then only
    // grows, and the hint is limited by GroessterInhalt.
    layout()->activate();
    resize(size().expandedTo(sizeHint().boundedTo(GroessterInhalt(this))));
    rechnet_ = false;
}

void TSaisonGehalteneElfmeterUeberblick::SpielInfoButtonClick() {
    // Row 0 is the heading, so valid rows run from 1 to the number of list rows.
    const int zeile = grid_->Row();
    if (!grid_->isVisible() || zeile < 1 || zeile > liste_.Zeilenanzahl() || !Befehlsregister().hatSpielAnsicht())
        return;
    const TGehaltenerElfmeter& z = liste_.HoleZeile(zeile);
    Befehlsregister().oeffneSpielAnsicht(this, {.Spieltag = z.Spieltag, .SpielNummer = z.SpielNummer});
}
