/*
 * Builds the shared frame from the `Aufbau` values and leaves the search itself to the derived
 * window. The widgets are created in the order in which they stand, which is also Qt's default tab
 * order. The button row stays empty here, since a derived constructor fills it and connects the
 * search field.
 */
#include "shell/NamenssucheFenster.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "platform/Knopfleiste.h"
#include "platform/Schriftmass.h"

TNamenssucheFenster::TNamenssucheFenster(QWidget* eltern, const Aufbau& aufbau) : QDialog(eltern) {
    setObjectName(aufbau.objektName);
    setWindowTitle(aufbau.titel);

    auto* kopf = new Ansichtskopf(this, aufbau.kopf);
    // Stays null without a note text, so the layout below leaves no gap for it.
    QLabel* hinweis = nullptr;
    if (!aufbau.hinweis.isEmpty()) {
        hinweis = new QLabel(aufbau.hinweis, this);
        hinweis->setObjectName(aufbau.hinweisName);
        hinweis->setWordWrap(true);
    }
    suchFeld_ = new QLineEdit(this);
    suchFeld_->setObjectName(QStringLiteral("Edit1"));
    suchFeld_->setMaxLength(aufbau.suchLaenge);
    auto* suchText = new QLabel(aufbau.suchText, this);
    if (!aufbau.suchName.isEmpty()) suchText->setObjectName(aufbau.suchName);
    // The buddy makes an "&" letter in the caption move the focus to the field.
    suchText->setBuddy(suchFeld_);
    liste_ = new Auswahlliste(this);
    liste_->setObjectName(QStringLiteral("ListBox1"));
    liste_->setMinimumSize(schriftmass::zeichen(liste_, aufbau.listenZeichen),
                           schriftmass::zeilen(liste_, aufbau.listenZeilen));
    auto* listenText = new QLabel(aufbau.listenText, this);
    if (!aufbau.listenName.isEmpty()) listenText->setObjectName(aufbau.listenName);
    listenText->setBuddy(liste_);
    knoepfe_ = new Knopfleiste(this);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(kopf);
    if (hinweis) layout->addWidget(hinweis);
    layout->addWidget(suchText);
    layout->addWidget(suchFeld_);
    layout->addWidget(listenText);
    // The only row with a stretch factor: extra window height goes to the list.
    layout->addWidget(liste_, 1);
    layout->addWidget(knoepfe_);
    suchFeld_->setFocus();
}
