#include "coaches/TrainerdatenErweiternForm.h"

#include <QAbstractButton>
#include <QIcon>
#include <QPointer>
#include <QToolButton>

#include "coaches/TrainerDatenbankForm.h"
#include "coaches/TrainerNeuForm.h"
#include "platform/Hilfe.h"
#include "shell/BefehlsRegister.h"

namespace {

// The window's place by the owner's button "Neuer Trainer": 5 pixels left of its left edge, and
// above it with its frame's bottom edge on the button's top edge (the coach database list) or 15
// pixels below its top edge, on the button (the match-detail editor).
constexpr int AbstandLinks = 5;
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

// Just above the owner's button "Neuer Trainer" in the coach database list, leaving the button
// whole under any title bar; on it in the match-detail editor, where the system puts a dialog over
// any other owner. The owner's edge plus the button's place in it is the button's corner on the
// screen. Kept on the button's screen like the other tool windows.
void TTrainerdatenErweitern::PlatziereBeimBesitzer() {
    const QWidget* besitzer = parentWidget();
    if (!besitzer) return;
    const bool datenbank = qobject_cast<const TTrainerDatenbank*>(besitzer) != nullptr;
    // The match-detail editor by its class name: its window lies outside this folder's reach.
    if (!datenbank && !besitzer->inherits("TSpielpaarungDetail")) return;
    const QPointer<const QAbstractButton> knopf =
        besitzer->findChild<const QAbstractButton*>(QStringLiteral("TrainerNeuButton"));
    if (!knopf || !knopf->isVisible()) return;
    Platziere([knopf, datenbank](const QSize& mitRahmen) {
        const QPoint ecke = knopf ? knopf->mapToGlobal(QPoint(0, 0)) : QPoint();
        return QPoint(ecke.x() - AbstandLinks, datenbank ? ecke.y() - mitRahmen.height() : ecke.y() + AufDemKnopf);
    });
}

void TTrainerdatenErweitern::NeuerTrainerButtonClick() {
    TTrainerNeu neu(this);
    neu.exec();
}
