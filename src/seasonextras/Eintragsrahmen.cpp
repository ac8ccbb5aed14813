/*
 * Builds the common frame of the small entry dialogs. Both layout overloads hand their content, a
 * widget or a nested layout, as a callback to one helper, which stacks league head, content and
 * button row. The button functions only fill the row, so the caller creates it first and passes it
 * to the layout call afterwards.
 */
#include "seasonextras/Eintragsrahmen.h"

#include <QDialog>
#include <QPushButton>
#include <QVBoxLayout>
#include <functional>

#include "platform/Knopfleiste.h"
#include "shell/Ansichtskopf.h"

namespace {

void LegeAn(QDialog* fenster, Knopfleiste* knoepfe, const std::function<void(QVBoxLayout*)>& inhalt) {
    auto* layout = new QVBoxLayout(fenster);
    layout->addWidget(new Ansichtskopf(fenster));
    inhalt(layout);
    layout->addWidget(knoepfe);
    // SetFixedSize holds the dialog at its size hint, so the user cannot resize it, yet it still
    // follows a changed hint.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

}  // namespace

QPushButton* SpeichernKnopf(Knopfleiste* knoepfe) {
    return knoepfe->ok(QStringLiteral("&Speichern"), QStringLiteral("SpeichernButton"));
}

void HilfeUndAbbrechen(Knopfleiste* knoepfe, int hilfeKontext) {
    knoepfe->hilfe(hilfeKontext);
    knoepfe->abbruch(QStringLiteral("&Abbrechen"), QStringLiteral("AbbrechenButton"));
}

QPushButton* SpeichernKnoepfe(Knopfleiste* knoepfe, int hilfeKontext) {
    QPushButton* speichern = SpeichernKnopf(knoepfe);
    HilfeUndAbbrechen(knoepfe, hilfeKontext);
    return speichern;
}

void LegeEintragsrahmenAn(QDialog* fenster, QWidget* inhalt, Knopfleiste* knoepfe) {
    LegeAn(fenster, knoepfe, [inhalt](QVBoxLayout* layout) { layout->addWidget(inhalt); });
}

void LegeEintragsrahmenAn(QDialog* fenster, QLayout* inhalt, Knopfleiste* knoepfe) {
    LegeAn(fenster, knoepfe, [inhalt](QVBoxLayout* layout) { layout->addLayout(inhalt); });
}
