/*
 * Keeps one wrapped label in a group box that is visible just while a specific note is set and
 * falls back to the general text otherwise.
 */
#include "seasonstats/RundenHinweisBox.h"

#include <QLabel>
#include <QVBoxLayout>

#include "platform/Schriftmass.h"
#include "seasonstats/SaisonZuschauerUeberblick.h"

RundenHinweisBox::RundenHinweisBox(QWidget* fenster) : QGroupBox(QStringLiteral("Information"), fenster) {
    setObjectName(QStringLiteral("GroupBox3"));
    text_ = new QLabel(SaisonZuschauerUeberblick::RundenFormText(), this);
    text_->setObjectName(QStringLiteral("LabelAufAbRundeText"));
    text_->setWordWrap(true);
    // A wrapped label could shrink to a very narrow column; the minimum of 30 characters, measured
    // on the window, prevents that.
    text_->setMinimumWidth(schriftmass::zeichen(fenster, 30));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text_);
    hide();
}

void RundenHinweisBox::Zeige(const QString& hinweis) {
    setVisible(!hinweis.isEmpty());
    text_->setText(hinweis.isEmpty() ? SaisonZuschauerUeberblick::RundenFormText() : hinweis);
}
