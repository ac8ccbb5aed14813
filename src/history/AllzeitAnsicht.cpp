/*
 * Shows a player list in the grid of TStatistikAnsicht, with a picture of the chosen player, a
 * ball on the rows marked active and buttons that act on the chosen row. ZeigeListe and ZeigeLeer
 * switch between a filled and an empty view. Both set aktiv_, whose size also serves as the number
 * of valid rows for drawing and for GewaehlteZeile. Clicks, double clicks and the picture all go
 * through GewaehlteZeile, where 0 means that no player is chosen.
 */
#include "history/AllzeitAnsicht.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/BildLookups.h"
#include "core/TLigaControl.h"
#include "platform/MyStringGrid.h"
#include "platform/Schriftmass.h"
#include "platform/Symbolbilder.h"
#include "shell/BefehlsRegister.h"

TAllzeitAnsicht::TAllzeitAnsicht(Aufbau aufbau, QWidget* eltern, const QString& historie, bool aktivHinweis,
                                 Bildplatz platz)
    : TStatistikAnsicht(std::move(aufbau), eltern), ball_(LadeBitmap(QStringLiteral("BALL"))) {
    bildPanel_ = new QFrame(this);
    bildPanel_->setObjectName(QStringLiteral("SpielerPanel"));
    bildPanel_->setFrameShape(QFrame::Panel);
    bildPanel_->setFrameShadow(QFrame::Sunken);
    bildPanel_->setFixedSize(schriftmass::zeichen(this, 11), schriftmass::zeilen(this, platz == Bildplatz::Unter ? 5 : 7));
    // The panel keeps its room while no picture shows, so that the window does not jump.
    QSizePolicy raum = bildPanel_->sizePolicy();
    raum.setRetainSizeWhenHidden(true);
    bildPanel_->setSizePolicy(raum);
    bild_ = new QLabel(bildPanel_);
    bild_->setObjectName(QStringLiteral("SpielerImageFeld"));
    bild_->setScaledContents(true);
    auto* bildLayout = new QVBoxLayout(bildPanel_);
    bildLayout->setContentsMargins(2, 2, 2, 2);
    bildLayout->addWidget(bild_);
    bild_->hide();
    bildPanel_->hide();

    QBoxLayout* rechts = platz == Bildplatz::Unter ? static_cast<QBoxLayout*>(new QHBoxLayout)
                                                   : static_cast<QBoxLayout*>(new QVBoxLayout);
    rechts->addWidget(bildPanel_);
    rechts->addStretch(1);
    if (aktivHinweis) {
        hinweisBild_ = new QLabel(this);
        hinweisBild_->setObjectName(QStringLiteral("InfoImage"));
        hinweisBild_->setPixmap(ball_);
        hinweis_ = new QLabel(AktivText(), this);
        hinweis_->setObjectName(QStringLiteral("InfoLabel"));
        auto* zeile = new QHBoxLayout;
        zeile->addWidget(hinweisBild_);
        zeile->addWidget(hinweis_, 1);
        rechts->addLayout(zeile);
        hinweisBild_->hide();
        hinweis_->hide();
    }
    // Below the grid, the picture and the note share one column with it. The grid has to leave the
    // body layout first, because a widget can belong to only one layout.
    if (platz == Bildplatz::Unter) {
        Koerper()->removeWidget(Grid());
        auto* spalte = new QVBoxLayout;
        spalte->addWidget(Grid(), 0, Qt::AlignTop);
        spalte->addLayout(rechts);
        spalte->addStretch(1);
        Koerper()->addLayout(spalte, 1);
    } else {
        Koerper()->addLayout(rechts);
    }

    historie_ = SpielerKnopf(historie, QStringLiteral("SpielerHistoryButton"),
                             [] { return Befehlsregister().hatSpielerHistorie(); });
    connect(historie_, &QPushButton::clicked, this, &TAllzeitAnsicht::SpielerHistoryButtonClick);
    connect(Grid(), &QAbstractItemView::doubleClicked, this, [this] {
        if (GewaehlteZeile() > 0) ZeilenDoppelklick();
    });
    connect(Grid(), &TMyStringGrid::SelectCell, this, [this] { ZeigeSpielerBild(); });
    Grid()->OnDrawCell = [this](TMyStringGrid* grid, int spalte, int zeile, QPainter& maler, const QRect& zelle) {
        if (zeile == 0) ZeichneKopfZelle(maler, spalte, zelle);
        // Grid row 0 is the header, so row k belongs to aktiv_[k - 1]. Rows beyond the list get no
        // drawing of their own.
        if (zeile < 1 || zeile > static_cast<int>(aktiv_.size())) return;
        if (spalte == ballSpalte_ && aktiv_[static_cast<std::size_t>(zeile - 1)])
            ZeichneBild(maler, zelle, ball_, ballVersatz_);
        // Called after the ball, so that whatever is painted here lies on top of it. The last
        // argument tells whether the cell is in the chosen row.
        ZeichneZelle(maler, spalte, zeile, zelle, grid->Row() == zeile);
    };
}

// Gives 0 for the header, for a row past the list and while the grid is hidden. With 20 entries in
// aktiv_, rows 1 to 20 count and 21 gives 0. isVisibleTo asks about the grid relative to this
// view, so the answer also holds before the window itself is shown.
int TAllzeitAnsicht::GewaehlteZeile() const {
    const int zeile = Grid()->Row();
    return Grid()->isVisibleTo(this) && zeile >= 1 && zeile <= static_cast<int>(aktiv_.size()) ? zeile : 0;
}

// A row without a player gives an empty record instead of failing.
TSpieler TAllzeitAnsicht::HistorienSatz(int k) const {
    const std::optional<TListenSpieler> s = Spieler(k);
    return s ? HistorienSpieler(*s) : TSpieler{};
}

void TAllzeitAnsicht::ZeichneZelle(QPainter&, int, int, const QRect&, bool) {}

void TAllzeitAnsicht::ZeichneKopfZelle(QPainter&, int, const QRect&) {}

// The action of a button made by SpielerZeilenKnopf takes precedence; without one a double click
// opens the history, and only while its button is enabled.
void TAllzeitAnsicht::ZeilenDoppelklick() {
    if (zeilenAktion_) zeilenAktion_();
    else if (historie_->isEnabled()) SpielerHistoryButtonClick();
}

// Enters the button in knoepfe_, through which SchalteSpielerKnoepfe switches it. An empty
// verfuegbar means that the button depends on the list alone.
QPushButton* TAllzeitAnsicht::SpielerKnopf(const QString& text, const QString& name, std::function<bool()> verfuegbar) {
    QPushButton* knopf = ZusatzKnopf(text, name);
    knoepfe_.push_back({knopf, std::move(verfuegbar)});
    return knopf;
}

// Adds a player button that also takes over the double click on a row; the last one added keeps
// it. verfuegbar must hold a function here, because the click calls it without checking for an
// empty one.
QPushButton* TAllzeitAnsicht::SpielerZeilenKnopf(const QString& text, const QString& name,
                                                 std::function<bool()> verfuegbar,
                                                 std::function<void(int zeile)> oeffne) {
    QPushButton* knopf = SpielerKnopf(text, name, verfuegbar);
    const auto klick = [this, verfuegbar, oeffne] {
        const int zeile = GewaehlteZeile();
        // Asked again at the click, since the enabled state dates from the last time the list was
        // shown and a chosen row is not part of it.
        if (zeile != 0 && verfuegbar()) oeffne(zeile);
    };
    connect(knopf, &QPushButton::clicked, this, klick);
    zeilenAktion_ = [knopf, klick] {
        if (knopf->isEnabled()) klick();
    };
    return knopf;
}

// Call it only once the button named ZurueckButton exists, as the search result is used unchecked.
// ZeigeListe enables the button again.
void TAllzeitAnsicht::ZurueckErstMitListe() {
    zurueck_ = findChild<QPushButton*>(QStringLiteral("ZurueckButton"));
    zurueck_->setEnabled(false);
}

// The returned function keeps copies of the text and of the caller's progress function but uses
// this view, which must outlive it.
Fortschritt TAllzeitAnsicht::SaisonFortschritt(const QString& warten, const Fortschritt& fortschritt) {
    return [this, warten, fortschritt](int saison, int saisons) {
        if (fortschritt) fortschritt(saison, saisons);
        InfoLabel()->setText(warten + QStringLiteral("\nSaison %1 von %2").arg(saison).arg(saisons));
        // repaint draws the label at once instead of waiting for the event loop, so a count such
        // as "Saison 3 von 40" appears while the work is still running.
        InfoLabel()->repaint();
    };
}

void TAllzeitAnsicht::SchalteSpielerKnoepfe(bool an) {
    for (const Knopf& k : knoepfe_) k.knopf->setEnabled(an && (!k.verfuegbar || k.verfuegbar()));
}

// aktiv needs one entry for each row of zellen: a shorter one would leave the last rows without
// drawing, picture or button action. The marks are stored before ZeigeZeilen fills the grid,
// because painting and row choice read them.
void TAllzeitAnsicht::ZeigeListe(const std::vector<QStringList>& zellen, const std::vector<bool>& aktiv, int ballSpalte,
                                 QPoint ballVersatz) {
    aktiv_ = aktiv;
    ballSpalte_ = ballSpalte;
    ballVersatz_ = ballVersatz;
    const bool einAktiver = std::find(aktiv_.begin(), aktiv_.end(), true) != aktiv_.end();
    if (hinweis_) {
        hinweisBild_->setVisible(einAktiver);
        hinweis_->setVisible(einAktiver);
    }
    ZeigeZeilen(zellen);
    SchalteSpielerKnoepfe(!zellen.empty());
    ZeigeSpielerBild();
    if (zurueck_) zurueck_->setEnabled(true);
}

void TAllzeitAnsicht::ZeigeLeer(const QString& text) {
    // With no marks left GewaehlteZeile gives 0 whatever row the grid still reports, so no button
    // can act on a player of the former list.
    aktiv_.clear();
    ZeigeKeineDaten(text);
    // Without a message the grid stays visible with its header row alone.
    if (text.isEmpty()) {
        Grid()->SetRowCount(1);
        Grid()->PasseGroesseAn();
        Grid()->show();
    }
    if (hinweis_) {
        hinweisBild_->hide();
        hinweis_->hide();
    }
    SchalteSpielerKnoepfe(false);
    bildPanel_->hide();
}

void TAllzeitAnsicht::ZeigeSpielerBild() {
    // Hidden first, so that every early return below leaves no picture of the player chosen
    // before.
    bildPanel_->hide();
    bild_->hide();
    const int zeile = GewaehlteZeile();
    const std::optional<TListenSpieler> s = zeile > 0 ? Spieler(zeile) : std::nullopt;
    if (!s || LigaControl.SpielerBilderPfad.isEmpty()) return;
    const QString datei = BildDateiJpgOderBmp(LigaControl.SpielerBilderPfad, AllzeitBildname(*s).trimmed());
    if (datei.isEmpty()) return;
    const QPixmap bild(datei);
    if (bild.isNull()) return;
    bild_->setPixmap(bild);
    bild_->show();
    bildPanel_->show();
}

// Checks row and availability itself, because ZeilenDoppelklick calls it as well as the button.
void TAllzeitAnsicht::SpielerHistoryButtonClick() {
    const int zeile = GewaehlteZeile();
    if (zeile == 0 || !Befehlsregister().hatSpielerHistorie()) return;
    ClearSpielerPuffer();
    SpielerPuffer = HistorienSatz(zeile);
    Befehlsregister().oeffneSpielerHistorie(this, {SpielerPuffer, 0});
}

// The offset counts from the cell's top left corner: a cell at (100, 40) with offset (3, 2) puts
// the picture at (103, 42). A picture that could not be loaded is skipped.
void TAllzeitAnsicht::ZeichneBild(QPainter& maler, const QRect& zelle, const QPixmap& bild, QPoint versatz) {
    if (!bild.isNull()) maler.drawPixmap(zelle.topLeft() + versatz, bild);
}
