/*
 * Builds the shared frame of the coach list windows and keeps the selected row, on which the row
 * buttons act. A selection in the grid goes to WaehleZeile, which stores the row and shows its
 * picture; the button slots read the stored row and pass it to the view's virtual methods or to
 * the command register. A view fills the grid first and then calls ZeigeZeilen, or
 * ZeigeKeineZeilen when there is nothing to list.
 */
#include "coaches/TrainerListenFenster.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "coaches/TrainerFensterTeile.h"
#include "core/TLaenderClass.h"
#include "platform/Knopfleiste.h"
#include "platform/MyStringGrid.h"
#include "shell/Ansichtskopf.h"
#include "shell/BefehlsRegister.h"

TrainerListenFenster::TrainerListenFenster(QWidget* eltern, const Aufbau& aufbau)
    : ErstesZeigen(eltern), mitFlaggen_(aufbau.mitFlaggen) {
    setObjectName(aufbau.objektName);
    setWindowTitle(aufbau.titel);

    kopf_ = new Ansichtskopf(this, {.text = Ansichtskopf::Text::Liga});
    bild_ = new QLabel(this);
    bild_->setObjectName(aufbau.bildName);
    bild_->hide();

    auto* gruppe = new QGroupBox(this);
    gruppe->setObjectName(QStringLiteral("GroupBox1"));
    grid_ = NeuesTrainerGrid(gruppe);
    gruppenLayout_ = new QVBoxLayout(gruppe);
    gruppenLayout_->addWidget(grid_, 0, Qt::AlignHCenter);
    gruppenLayout_->addStretch(1);

    auto* knoepfe = new Knopfleiste(this);
    info_ = knoepfe->knopf(QStringLiteral("Trainer &Informat."), QStringLiteral("TrainerInfoButton"));
    historie_ = knoepfe->knopf(aufbau.historieText, QStringLiteral("TrainerHistorieButton"));
    if (aufbau.vereinsNummer) {
        chronik_ = knoepfe->knopf(QStringLiteral("&Vereins Chronik"), QStringLiteral("VereinsChronikButton"));
    }
    drucken_ = knoepfe->knopf(QStringLiteral("&Drucken"), QStringLiteral("DruckenButton"));
    QPushButton* hilfe = knoepfe->hilfe(aufbau.hilfeKontext);
    QPushButton* zurueck = knoepfe->abbruch(QStringLiteral("&Zurück"), QStringLiteral("ZurueckButton"));
    // Buttons in a QDialog are auto-default at first, so a focused one would take the Enter key
    // from info_, made the default below. chronik_ is null in a view without vereinsNummer, hence
    // the test here and in the later loops.
    for (QPushButton* k : {info_, historie_, chronik_, drucken_, hilfe, zurueck}) {
        if (k) k->setAutoDefault(false);
    }
    for (QPushButton* k : {info_, historie_, chronik_, drucken_}) {
        if (k) k->setEnabled(false);
    }
    info_->setDefault(true);

    oben_ = new QHBoxLayout;
    oben_->addWidget(bild_, 0, Qt::AlignRight | Qt::AlignTop);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(kopf_);
    layout->addLayout(oben_);
    layout->addWidget(gruppe, 1);
    layout->addWidget(knoepfe);

    connect(grid_, &TMyStringGrid::SelectCell, this, [this](int, int zeile) { WaehleZeile(zeile); });
    if (aufbau.doppelklickInformation) {
        connect(grid_, &QTableWidget::cellDoubleClicked, this, [this] { TrainerInfoButtonClick(); });
    }
    connect(info_, &QPushButton::clicked, this, &TrainerListenFenster::TrainerInfoButtonClick);
    connect(historie_, &QPushButton::clicked, this, &TrainerListenFenster::TrainerHistorieButtonClick);
    if (chronik_) {
        // The function is copied into the lambda because aufbau is only a reference, which need
        // not outlive the constructor.
        connect(chronik_, &QPushButton::clicked, this, [this, vereinsNummer = aufbau.vereinsNummer] {
            if (zeile_ < 1) return;
            Befehlsregister().oeffneVereinsTrainerChronik(this, {vereinsNummer(zeile_)});
        });
    }
    connect(drucken_, &QPushButton::clicked, this, [this] { DruckenButtonClick(); });
}

// The grid is a child and is deleted only by the base class. A SelectCell sent that late would
// reach WaehleZeile when the view's Anzahl and Bild no longer exist, so the connection is cut
// first.
TrainerListenFenster::~TrainerListenFenster() { grid_->disconnect(this); }

// Chains the controls one behind the other, starting at the header: for {a, b} the order becomes
// header, a, b.
void TrainerListenFenster::VorDemGrid(std::initializer_list<QWidget*> steuerungen) {
    QWidget* vorige = kopf_;
    for (QWidget* w : steuerungen) {
        setTabOrder(vorige, w);
        vorige = w;
    }
}

// The group's layout starts with the grid and the stretch, so the first note goes in at index 1
// and the second at 2: notes stand in the order of the calls. A wrapped note gets no alignment and
// so fills the width.
QLabel* TrainerListenFenster::Hinweis(const QString& name, const QString& text, bool umbrechen) {
    auto* l = new QLabel(text, grid_->parentWidget());
    l->setObjectName(name);
    l->setWordWrap(umbrechen);
    l->hide();
    // Before the stretch that closes the group.
    gruppenLayout_->insertWidget(gruppenLayout_->count() - 1, l, 0, umbrechen ? Qt::Alignment() : Qt::AlignCenter);
    return l;
}

void TrainerListenFenster::ZeigeKeineZeilen() {
    zeile_ = 0;
    grid_->hide();
    bild_->hide();
    for (QPushButton* k : {info_, historie_, chronik_, drucken_}) {
        if (k) k->setEnabled(false);
    }
}

// Anzahl() must already report at least one row here, otherwise WaehleZeile(1) returns without
// selecting.
void TrainerListenFenster::ZeigeZeilen() {
    info_->setEnabled(Befehlsregister().hatTrainerInformation());
    historie_->setEnabled(Befehlsregister().hatTrainerHistorie());
    if (chronik_) chronik_->setEnabled(Befehlsregister().hatVereinsTrainerChronik());
    drucken_->setEnabled(true);
    grid_->SetRow(1);
    // Called directly, so the picture is renewed even if SetRow(1) sends no SelectCell.
    WaehleZeile(1);
    grid_->setFocus();
}

// Width and height are treated separately: a 600x400 window with a hint of 700x300 becomes 700x400
// if the screen has room.
void TrainerListenFenster::WachseMitZeilen() {
    resize(sizeHint().expandedTo(size()).boundedTo(screen()->availableGeometry().size()));
}

// QDialog's accept and reject both end here, so the flag cache is released whichever way the
// dialog is finished.
void TrainerListenFenster::done(int ergebnis) {
    if (mitFlaggen_ && Laender) Laender->FlaggenCacheFreigeben();
    QDialog::done(ergebnis);
}

// A row outside 1 to Anzahl() is ignored and the earlier selection stays.
void TrainerListenFenster::WaehleZeile(int zeile) {
    if (zeile < 1 || zeile > Anzahl()) return;
    zeile_ = zeile;
    ZeigeTrainerbild(bild_, Bild(zeile_));
}

// A double click arrives here without passing through the button, so its enabled state has to be
// tested as well.
void TrainerListenFenster::TrainerInfoButtonClick() {
    if (zeile_ < 1 || !info_->isEnabled()) return;
    OeffneInformation(zeile_);
}

void TrainerListenFenster::TrainerHistorieButtonClick() {
    if (zeile_ < 1 || !historie_->isEnabled()) return;
    if (const std::optional<TTrainer> t = HistorienTrainer(zeile_)) Befehlsregister().oeffneTrainerHistorie(this, {*t});
}
