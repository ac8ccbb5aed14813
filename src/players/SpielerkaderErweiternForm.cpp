#include "players/SpielerkaderErweiternForm.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QIcon>
#include <QScreen>
#include <QToolButton>
#include <algorithm>
#include <cstring>
#include <memory>

#include "platform/Hilfe.h"
#include "platform/Knopfleiste.h"
#include "platform/Schriftmass.h"
#include "platform/Tastenwahl.h"
#include "platform/WahlKnopf.h"
#include "players/SpielerGlobaleSucheForm.h"
#include "players/SpielerNeuForm.h"
#include "players/SpielerkaderDatenbankForm.h"
#include "shell/BefehlsRegister.h"

namespace {

// Left of and above the anchor button (the squad view's "Spieler Info").
constexpr int AnkerRechts = 20;
constexpr int AnkerAbstand = 4;
// How far the window sits left of and below the top left corner of the opener's focused button.
constexpr int AbstandLinks = 5;
constexpr int AbstandOben = 15;

struct Knopfart {
    const char* name;
    const char* bild;
    const char* hinweis;
};
constexpr std::array<Knopfart, 6> Knopfarten{{
    {"NeuerSpielerButton", ":/knoepfe/spielerneu.png", "Neuer Spieler eingeben"},
    {"SpielerDatenbankButton", ":/knoepfe/spielerdatenbank.png", "Spieler aus der Spielerdatenbank auswählen"},
    {"SpielerSaisonButton", ":/knoepfe/spielerletztesaison.png", "Spieler aus der letzten Saison auswählen"},
    {"AndereLigaButton", ":/knoepfe/spielerandereliga.png", "Spieler aus einer anderen Liga auswählen"},
    {"SpielerTransferButton", ":/knoepfe/spielertransfer.png", "Spieler Transfer"},
    {"SpielerSucheButton", ":/knoepfe/spielersuche.png", "Globale Spieler Suche"},
}};
// The commands of the editors behind the buttons 3 to 5; the first two and the last open their
// editor with the club preset themselves.
constexpr std::size_t EigeneEditoren = 2;
constexpr std::array<Befehl, 3> Editoren{Befehl::KaderLetzteSaison, Befehl::KaderAndereLiga, Befehl::Spielertransfer};

// The squad in memory, to see whether an editor changed it.
std::unique_ptr<Arr1<TKaderEintrag, MaxKaderEintraege>> kaderAbbild() {
    return std::make_unique<Arr1<TKaderEintrag, MaxKaderEintraege>>(Kader);
}

}  // namespace

TSpielerkaderErweitern::TSpielerkaderErweitern(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("SpielerkaderErweitern"));
    setWindowTitle(QStringLiteral("Spielerkader erweitern"));

    auto* wahl = new Tastenwahl(this);
    auto* layout = new QHBoxLayout(this);
    for (std::size_t i = 0; i < Knopfarten.size(); ++i) {
        const Knopfart& art = Knopfarten[i];
        auto* k = new WahlKnopf(this);
        k->setObjectName(QString::fromLatin1(art.name));
        k->setIcon(QIcon(QString::fromLatin1(art.bild)));
        k->setIconSize(QSize(32, 32));
        k->setToolTip(QString::fromUtf8(art.hinweis));
        k->setAccessibleName(QString::fromUtf8(art.hinweis));
        k->setAutoRaise(true);
        k->setMinimumSize(schriftmass::zeilen(k, 2.6), schriftmass::zeilen(k, 2.6));
        layout->addWidget(k);
        wahl->fuegeHinzu(k, 0, static_cast<int>(i));
        knoepfe_[i] = k;
    }
    layout->addStretch(1);
    setMinimumWidth(schriftmass::titelBreite(this));
    Knopfleiste::hilfeTaste(this, hilfe::SpielerkaderErweitern);

    connect(knoepfe_[0], &QToolButton::clicked, this, &TSpielerkaderErweitern::NeuerSpielerButtonClick);
    connect(knoepfe_[1], &QToolButton::clicked, this, &TSpielerkaderErweitern::SpielerDatenbankButtonClick);
    for (std::size_t i = 0; i < Editoren.size(); ++i) {
        const Befehl befehl = Editoren[i];
        connect(knoepfe_[i + EigeneEditoren], &QToolButton::clicked, this,
                [this, befehl] { NachEditor([this, befehl] { Befehlsregister().oeffne(befehl, this); }); });
    }
    connect(knoepfe_[5], &QToolButton::clicked, this, &TSpielerkaderErweitern::SpielerSucheButtonClick);
}

void TSpielerkaderErweitern::showEvent(QShowEvent* ereignis) {
    if (!aktiviert_) {
        aktiviert_ = true;
        FormActivate();
    }
    QDialog::showEvent(ereignis);
}

void TSpielerkaderErweitern::FormActivate() {
    for (std::size_t i = 0; i < Editoren.size(); ++i) {
        knoepfe_[i + EigeneEditoren]->setEnabled(Befehlsregister().hat(Editoren[i]));
    }
    Platziere();
    knoepfe_[0]->setFocus();
}

void TSpielerkaderErweitern::Platziere() {
    QPoint ziel;
    if (anker_ != nullptr && anker_->isVisible()) {
        const QSize groesse = frameGeometry().size().expandedTo(sizeHint());
        ziel = anker_->mapToGlobal(QPoint(AnkerRechts, -groesse.height() - AnkerAbstand));
    } else {
        const QWidget* besitzer = parentWidget();
        const auto* knopf = besitzer ? qobject_cast<const QAbstractButton*>(besitzer->focusWidget()) : nullptr;
        if (!knopf || !knopf->isVisible()) return;
        ziel = knopf->mapToGlobal(QPoint(0, 0)) + QPoint(-AbstandLinks, AbstandOben);
    }
    if (const QScreen* bildschirm = screen()) {
        const QRect frei = bildschirm->availableGeometry();
        const QSize groesse = frameGeometry().size().expandedTo(sizeHint());
        ziel.setX(std::clamp(ziel.x(), frei.left(), std::max(frei.left(), frei.right() - groesse.width())));
        ziel.setY(std::clamp(ziel.y(), frei.top(), std::max(frei.top(), frei.bottom() - groesse.height())));
    }
    move(ziel);
}

void TSpielerkaderErweitern::NeuerSpielerButtonClick() {
    NachEditor([this] {
        TSpielerNeu neu(this);
        neu.SetzeVereinsNummer(vereinsNummer_);
        neu.SetzeModus(1);
        neu.exec();
    });
}

void TSpielerkaderErweitern::SpielerDatenbankButtonClick() {
    NachEditor([this] {
        TSpielerkaderDatenbank datenbank(this);
        datenbank.SetzeVereinsNummer(vereinsNummer_);
        datenbank.exec();
    });
}

void TSpielerkaderErweitern::SpielerSucheButtonClick() {
    NachEditor([this] {
        TSpielerGlobaleSuche suche(this);
        suche.SetzeVereinsNummer(vereinsNummer_);
        suche.exec();
    });
}

void TSpielerkaderErweitern::NachEditor(const std::function<void()>& editor) {
    const auto vorher = kaderAbbild();
    editor();
    if (std::memcmp(vorher->begin(), Kader.begin(), sizeof(TKaderEintrag) * MaxKaderEintraege) != 0) geaendert_ = true;
    if (aktualisierung_) aktualisierung_();
}
