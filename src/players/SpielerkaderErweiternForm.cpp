/*
 * Builds a row of six picture buttons from one table and lets each start an editor. Every click
 * runs through NachEditor, which compares the squad in memory before and after the editor and then
 * has the parent window read it again. Table, knoepfe_ and connections share one index order. On
 * activation the three buttons served by the command register are enabled or disabled, and the
 * window is placed by its anchor or, without a visible one, by the button that triggered it.
 */
#include "players/SpielerkaderErweiternForm.h"

#include <QAbstractButton>
#include <QIcon>
#include <QPointer>
#include <QToolButton>
#include <cstring>
#include <memory>

#include "platform/Hilfe.h"
#include "players/SpielerGlobaleSucheForm.h"
#include "players/SpielerNeuForm.h"
#include "players/SpielerkaderDatenbankForm.h"
#include "shell/BefehlsRegister.h"
#include "shell/KaderBesitzer.h"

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
// A row's position is its button's index in knoepfe_, so moving a row also means adapting the
// fixed indices in the constructor and EigeneEditoren.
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
// Entry i belongs to button i + EigeneEditoren: entry 0 is knoepfe_[2], entry 2 is knoepfe_[4].
constexpr std::array<Befehl, 3> Editoren{Befehl::KaderLetzteSaison, Befehl::KaderAndereLiga, Befehl::Spielertransfer};

// The squad in memory, to see whether an editor changed it.
std::unique_ptr<Arr1<TKaderEintrag, MaxKaderEintraege>> kaderAbbild() {
    return std::make_unique<Arr1<TKaderEintrag, MaxKaderEintraege>>(Kader);
}

}  // namespace

TSpielerkaderErweitern::TSpielerkaderErweitern(QWidget* eltern)
    : TWerkzeugfenster(eltern, QStringLiteral("SpielerkaderErweitern"), QStringLiteral("Spielerkader erweitern"),
                       hilfe::SpielerkaderErweitern) {
    for (std::size_t i = 0; i < Knopfarten.size(); ++i) {
        const Knopfart& art = Knopfarten[i];
        knoepfe_[i] = NeuerKnopf(art.name, QIcon(QString::fromLatin1(art.bild)), QString::fromUtf8(art.hinweis));
    }
    SchliesseReihe();

    connect(knoepfe_[0], &QToolButton::clicked, this, &TSpielerkaderErweitern::NeuerSpielerButtonClick);
    connect(knoepfe_[1], &QToolButton::clicked, this, &TSpielerkaderErweitern::SpielerDatenbankButtonClick);
    for (std::size_t i = 0; i < Editoren.size(); ++i) {
        const Befehl befehl = Editoren[i];
        // The command is captured by value, because the loop is long over when a click arrives.
        connect(knoepfe_[i + EigeneEditoren], &QToolButton::clicked, this,
                [this, befehl] { NachEditor([this, befehl] { Befehlsregister().oeffne(befehl, this); }); });
    }
    connect(knoepfe_[5], &QToolButton::clicked, this, &TSpielerkaderErweitern::SpielerSucheButtonClick);
}

void TSpielerkaderErweitern::FormActivate() {
    for (std::size_t i = 0; i < Editoren.size(); ++i) {
        knoepfe_[i + EigeneEditoren]->setEnabled(Befehlsregister().hat(Editoren[i]));
    }
    Platziere();
    knoepfe_[0]->setFocus();
}

void TSpielerkaderErweitern::Platziere() {
    // A missing or hidden anchor falls through to the trigger button; with neither, no position is
    // set here.
    if (anker_ != nullptr && anker_->isVisible()) {
        const QPointer<const QWidget> anker = anker_;
        // The window's lower edge ends AnkerAbstand above the anchor: a frame 100 high gives y =
        // -104 from the anchor's top edge. The QPointer turns null if the anchor is destroyed
        // before the function runs.
        TWerkzeugfenster::Platziere([anker](const QSize& mitRahmen) {
            return anker ? anker->mapToGlobal(QPoint(AnkerRechts, -mitRahmen.height() - AnkerAbstand)) : QPoint();
        });
    } else if (const QPointer<const QAbstractButton> knopf = Ausloeser()) {
        TWerkzeugfenster::Platziere([knopf](const QSize&) {
            return knopf ? knopf->mapToGlobal(QPoint(0, 0)) + QPoint(-AbstandLinks, AbstandOben) : QPoint();
        });
    }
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
    // The copy must be taken before the editor runs, and only changes made before editor() returns
    // are noticed.
    const auto vorher = kaderAbbild();
    editor();
    // Compares the raw bytes of all entries, so a change that an editor takes back itself counts
    // as none.
    const bool geaendert = std::memcmp(vorher->begin(), Kader.begin(), sizeof(TKaderEintrag) * MaxKaderEintraege) != 0;
    // Stays true once set, while the owner is told below only about the editor that has just run.
    geaendert_ = geaendert_ || geaendert;
    if (auto* besitzer = dynamic_cast<KaderBesitzer*>(parentWidget())) besitzer->LadeKaderNeu(geaendert);
}
