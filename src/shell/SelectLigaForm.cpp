/*
 * Offers two leagues as radio buttons and returns the pick in `Ergebnis`. The constructor builds
 * the buttons without captions; showEvent fills in the text and the league names from the members,
 * so these must be set before showing. The result code marks only the abort button, and the choice
 * itself is read from `Ergebnis`.
 */
#include "shell/SelectLigaForm.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/Hilfe.h"
#include "platform/Knopfleiste.h"
#include "platform/Meldungen.h"
#include "platform/RadioGruppe.h"
#include "platform/Schriftmass.h"

namespace {

// Stays visible only when `Modus` is neither 1 nor 2, since showEvent replaces it for those two.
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

    ligen_ = new RadioGruppe(QString(), this);
    ligen_->setObjectName(QStringLiteral("LigaRadioGroup"));
    // The order counts: showEvent writes Eintrag1 to button 0 and Eintrag2 to button 1, and
    // `Ergebnis` is the row plus 1.
    ligen_->fuegeHinzu(QString(), QStringLiteral("Liga1Radio"));
    ligen_->fuegeHinzu(QString(), QStringLiteral("Liga2Radio"));

    auto* knoepfe = new Knopfleiste(this);
    connect(knoepfe->ok(), &QPushButton::clicked, this, &TSelectLiga::OkButtonClick);
    QPushButton* abbruch = knoepfe->abbruch();
    // Drops the button's existing connections to this dialog, so that a click ends in
    // done(Abbruch) alone. It must come before the connect below, which it would otherwise undo.
    abbruch->disconnect(this);
    connect(abbruch, &QPushButton::clicked, this, [this] { done(Abbruch); });
    Knopfleiste::hilfeTaste(this, hilfe::LigaAuswahl);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text_);
    layout->addWidget(ligen_);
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
    ligen_->knopf(0)->setText(Eintrag1.LigaName.q());
    ligen_->knopf(1)->setText(Eintrag2.LigaName.q());
    // Clears the selection at each showing, so the user has to choose; OkButtonClick refuses a row
    // below 0.
    ligen_->SetItemIndex(-1);
    QDialog::showEvent(ereignis);
}

void TSelectLiga::OkButtonClick() {
    if (ligen_->ItemIndex() < 0) {
        meldung::information(QStringLiteral("Sie müssen eine Liga auswählen."));
        return;
    }
    Ergebnis = ligen_->ItemIndex() + 1;
    // Escape closes a QDialog with this same code, so a caller tells the two apart by `Ergebnis`,
    // which is written only here.
    done(QDialog::Rejected);
}
