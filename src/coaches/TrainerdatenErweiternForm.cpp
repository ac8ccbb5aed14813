#include "coaches/TrainerdatenErweiternForm.h"

#include <QAbstractButton>
#include <QIcon>
#include <QToolButton>

#include "coaches/TrainerNeuForm.h"
#include "platform/Hilfe.h"
#include "shell/BefehlsRegister.h"

namespace {

// How far the window sits left of and below the top left corner of the button that opened it.
constexpr int AbstandLinks = 5;
constexpr int AbstandOben = 15;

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

// The take-over and the search usable where their windows are registered; the window over the
// owner's focused button, kept on its screen.
void TTrainerdatenErweitern::FormActivate() {
    andereLiga_->setEnabled(Befehlsregister().hat(Befehl::TrainerAndereLiga));
    globaleSuche_->setEnabled(Befehlsregister().hat(Befehl::TrainerGlobaleSuche));
    if (const QAbstractButton* knopf = Ausloeser())
        Platziere(knopf->mapToGlobal(QPoint(0, 0)) + QPoint(-AbstandLinks, AbstandOben), knopf->screen());
    neuerTrainer_->setFocus();
}

void TTrainerdatenErweitern::NeuerTrainerButtonClick() {
    TTrainerNeu neu(this);
    neu.exec();
}
