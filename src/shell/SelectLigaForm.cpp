#include "shell/SelectLigaForm.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/Knopfleiste.h"
#include "platform/Meldungen.h"
#include "platform/Schriftmass.h"

namespace {

const QString kEntwurfsText = QStringLiteral(
    "Bitte wählen Sie die Liga aus, für die die Stastistikdaten der Saison xxxx/xx angezeigt werden sollen. ");

}  // namespace

TSelectLiga::TSelectLiga(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("SelectLiga"));
    setWindowTitle(QStringLiteral("Auswahl einer Liga"));
    text_ = new QLabel(kEntwurfsText, this);
    text_->setObjectName(QStringLiteral("InfoLabel"));
    text_->setWordWrap(true);
    text_->setMinimumWidth(schriftmass::zeichen(text_, 55));

    auto* gruppe = new QGroupBox(this);
    gruppe->setObjectName(QStringLiteral("LigaRadioGroup"));
    liga1_ = new QRadioButton(gruppe);
    liga1_->setObjectName(QStringLiteral("Liga1Radio"));
    liga2_ = new QRadioButton(gruppe);
    liga2_->setObjectName(QStringLiteral("Liga2Radio"));
    ligen_ = new QButtonGroup(this);
    ligen_->addButton(liga1_, 1);
    ligen_->addButton(liga2_, 2);
    auto* gruppenLayout = new QVBoxLayout(gruppe);
    gruppenLayout->addWidget(liga1_);
    gruppenLayout->addWidget(liga2_);

    auto* knoepfe = new Knopfleiste(this);
    connect(knoepfe->ok(), &QPushButton::clicked, this, &TSelectLiga::OkButtonClick);
    QPushButton* abbruch = knoepfe->abbruch();
    abbruch->disconnect(this);
    connect(abbruch, &QPushButton::clicked, this, [this] { done(Abbruch); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text_);
    layout->addWidget(gruppe);
    layout->addWidget(knoepfe);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TSelectLiga::showEvent(QShowEvent* ereignis) {
    if (Modus == 1)
        text_->setText(QStringLiteral("Bitte wählen Sie die Liga aus, für die die Statistikdaten der \nSaison ") +
                       Eintrag1.Saison.q() + QStringLiteral(" angezeigt werden sollen."));
    else if (Modus == 2)
        text_->setText(
            QStringLiteral("Bitte wählen Sie die Liga aus, aus der die Mannschaften angezeigt werden sollen."));
    liga1_->setText(Eintrag1.LigaName.q());
    liga2_->setText(Eintrag2.LigaName.q());
    ligen_->setExclusive(false);
    liga1_->setChecked(false);
    liga2_->setChecked(false);
    ligen_->setExclusive(true);
    QDialog::showEvent(ereignis);
}

void TSelectLiga::OkButtonClick() {
    if (ligen_->checkedId() < 0) {
        meldung::information(QStringLiteral("Sie müssen eine Liga auswählen."));
        return;
    }
    Ergebnis = ligen_->checkedId();
    done(QDialog::Rejected);
}
