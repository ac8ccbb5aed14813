#include "coaches/TrainerdatenErweiternForm.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QIcon>
#include <QScreen>
#include <algorithm>

#include "coaches/TrainerNeuForm.h"
#include "platform/Hilfe.h"
#include "platform/Knopfleiste.h"
#include "platform/Schriftmass.h"
#include "platform/Tastenwahl.h"
#include "platform/WahlKnopf.h"
#include "shell/BefehlsRegister.h"

namespace {

// How far the window sits left of and below the top left corner of the button that opened it.
constexpr int AbstandLinks = 5;
constexpr int AbstandOben = 15;

QToolButton* neuerKnopf(QWidget* eltern, const char* name, const char* bild, const QString& hinweis) {
    auto* k = new WahlKnopf(eltern);
    k->setObjectName(QString::fromLatin1(name));
    k->setIcon(QIcon(QString::fromLatin1(bild)));
    k->setIconSize(QSize(32, 32));
    k->setToolTip(hinweis);
    k->setAccessibleName(hinweis);
    k->setAutoRaise(true);
    k->setMinimumSize(schriftmass::zeilen(k, 2.6), schriftmass::zeilen(k, 2.6));
    return k;
}

}  // namespace

TTrainerdatenErweitern::TTrainerdatenErweitern(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("TrainerdatenErweitern"));
    setWindowTitle(QStringLiteral("Neue Trainer"));

    neuerTrainer_ = neuerKnopf(this, "NeuerTrainerButton", ":/knoepfe/trainerneu.png",
                               QStringLiteral("Neuer Trainer eingeben"));
    andereLiga_ = neuerKnopf(this, "AndereLigaButton", ":/knoepfe/trainerandereliga.png",
                             QStringLiteral("Trainer aus einer anderen Liga auswählen"));
    globaleSuche_ = neuerKnopf(this, "GlobaleTrainerSucheButton", ":/knoepfe/trainersuche.png",
                               QStringLiteral("Globale Trainer Suche"));

    auto* wahl = new Tastenwahl(this);
    auto* layout = new QHBoxLayout(this);
    int spalte = 0;
    for (QToolButton* k : {neuerTrainer_, andereLiga_, globaleSuche_}) {
        layout->addWidget(k);
        wahl->fuegeHinzu(k, 0, spalte++);
    }
    layout->addStretch(1);
    setMinimumWidth(schriftmass::titelBreite(this));
    Knopfleiste::hilfeTaste(this, hilfe::TrainerErweitern);

    connect(neuerTrainer_, &QToolButton::clicked, this, &TTrainerdatenErweitern::NeuerTrainerButtonClick);
    connect(andereLiga_, &QToolButton::clicked, this,
            [this] { Befehlsregister().oeffne(Befehl::TrainerAndereLiga, this); });
    connect(globaleSuche_, &QToolButton::clicked, this,
            [this] { Befehlsregister().oeffne(Befehl::TrainerGlobaleSuche, this); });
}

void TTrainerdatenErweitern::showEvent(QShowEvent* ereignis) {
    if (!aktiviert_) {
        aktiviert_ = true;
        FormActivate();
    }
    QDialog::showEvent(ereignis);
}

void TTrainerdatenErweitern::FormActivate() {
    andereLiga_->setEnabled(Befehlsregister().hat(Befehl::TrainerAndereLiga));
    globaleSuche_->setEnabled(Befehlsregister().hat(Befehl::TrainerGlobaleSuche));
    Platziere();
    neuerTrainer_->setFocus();
}

// Over the owner's focused button, kept on its screen.
void TTrainerdatenErweitern::Platziere() {
    const QWidget* besitzer = parentWidget();
    const auto* knopf = besitzer ? qobject_cast<const QAbstractButton*>(besitzer->focusWidget()) : nullptr;
    if (!knopf || !knopf->isVisible()) return;
    QPoint ziel = knopf->mapToGlobal(QPoint(0, 0)) + QPoint(-AbstandLinks, AbstandOben);
    if (const QScreen* bildschirm = knopf->screen()) {
        const QRect frei = bildschirm->availableGeometry();
        const QSize groesse = frameGeometry().size().expandedTo(sizeHint());
        ziel.setX(std::clamp(ziel.x(), frei.left(), std::max(frei.left(), frei.right() - groesse.width())));
        ziel.setY(std::clamp(ziel.y(), frei.top(), std::max(frei.top(), frei.bottom() - groesse.height())));
    }
    move(ziel);
}

void TTrainerdatenErweitern::NeuerTrainerButtonClick() {
    TTrainerNeu neu(this);
    neu.exec();
}
