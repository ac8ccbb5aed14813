#include "coaches/TrainerdatenErweiternForm.h"

#include <QAbstractButton>
#include <QIcon>
#include <QToolButton>

#include "coaches/TrainerDatenbankForm.h"
#include "coaches/TrainerNeuForm.h"
#include "platform/Hilfe.h"
#include "shell/BefehlsRegister.h"

namespace {

// The window's place by the owner's button "Neuer Trainer": 5 pixels left of its left edge, and
// above it with its bottom edge 4 pixels down the button (the coach database list) or 15 pixels
// below its top edge, on the button (the match-detail editor).
constexpr int AbstandLinks = 5;
constexpr int UeberDemKnopf = 4;
constexpr int AufDemKnopf = 15;

}  // namespace

TTrainerdatenErweitern::TTrainerdatenErweitern(QWidget* eltern)
    : TWerkzeugfenster(eltern, QStringLiteral("TrainerdatenErweitern"), QStringLiteral("Neue Trainer"),
                       hilfe::TrainerErweitern) {
    neuerTrainer_ = NeuerKnopf("NeuerTrainerButton", QIcon(QStringLiteral(":/knoepfe/trainerneu.png")),
                               QStringLiteral("Neuer Trainer eingeben"));
    andereLiga_ = NeuerKnopf("AndereLigaButton", QIcon(QStringLiteral(":/knoepfe/trainerandereliga.png")),
                             QStringLiteral("Trainer aus einer anderen Liga auswählen"));
    globaleSuche_ = NeuerKnopf("GlobaleTrainerSucheButton", QIcon(QStringLiteral(":/knoepfe/trainersuche.png")),
                               QStringLiteral("Globale Trainer Suche"));
    SchliesseReihe();

    connect(neuerTrainer_, &QToolButton::clicked, this, &TTrainerdatenErweitern::NeuerTrainerButtonClick);
    connect(andereLiga_, &QToolButton::clicked, this,
            [this] { Befehlsregister().oeffne(Befehl::TrainerAndereLiga, this); });
    connect(globaleSuche_, &QToolButton::clicked, this,
            [this] { Befehlsregister().oeffne(Befehl::TrainerGlobaleSuche, this); });
}

// The take-over and the search usable where their windows are registered; the window placed by
// its owner.
void TTrainerdatenErweitern::FormActivate() {
    andereLiga_->setEnabled(Befehlsregister().hat(Befehl::TrainerAndereLiga));
    globaleSuche_->setEnabled(Befehlsregister().hat(Befehl::TrainerGlobaleSuche));
    PlatziereBeimBesitzer();
    neuerTrainer_->setFocus();
}

// Just above the owner's button "Neuer Trainer" in the coach database list, on it in the
// match-detail editor, where the system puts a dialog over any other owner. The owner's edge plus
// the button's place in it is the button's corner on the screen. The window moves by the corner
// of its frame, so above the button it stands by its whole height, title bar included where the
// system has told it: only the button's top edge lies under the window. Kept on the button's
// screen like the other tool windows.
void TTrainerdatenErweitern::PlatziereBeimBesitzer() {
    const QWidget* besitzer = parentWidget();
    if (!besitzer) return;
    const bool datenbank = qobject_cast<const TTrainerDatenbank*>(besitzer) != nullptr;
    // The match-detail editor by its class name: its window lies outside this folder's reach.
    if (!datenbank && !besitzer->inherits("TSpielpaarungDetail")) return;
    const auto* knopf = besitzer->findChild<const QAbstractButton*>(QStringLiteral("TrainerNeuButton"));
    if (!knopf || !knopf->isVisible()) return;
    const QPoint ecke = knopf->mapToGlobal(QPoint(0, 0));
    const int oben = datenbank ? ecke.y() - Groesse().height() + UeberDemKnopf : ecke.y() + AufDemKnopf;
    Platziere(QPoint(ecke.x() - AbstandLinks, oben), knopf->screen());
}

void TTrainerdatenErweitern::NeuerTrainerButtonClick() {
    TTrainerNeu neu(this);
    neu.exec();
}
