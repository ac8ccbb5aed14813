/*
 * Turns OK into a finished choice: the handler passed to SetzeLayout calls one of the two Waehle
 * methods, which fills the public result fields and then accepts. A cancelled chooser returns
 * early, so the dialog stays open with its fields untouched.
 */
#include "shell/Ausgabedialog.h"

#include <QPushButton>
#include <QVBoxLayout>

#include "platform/AusgabeDialoge.h"
#include "platform/Knopfleiste.h"

void Ausgabedialog::SetzeLayout(std::initializer_list<QWidget*> teile, int hilfeKontext,
                                std::function<void()> okGeklickt) {
    auto* knoepfe = new Knopfleiste(this);
    connect(knoepfe->ok(), &QPushButton::clicked, this, std::move(okGeklickt));
    knoepfe->abbruch();
    Knopfleiste::hilfeTaste(this, hilfeKontext);

    auto* layout = new QVBoxLayout(this);
    for (QWidget* teil : teile) layout->addWidget(teil);
    layout->addWidget(knoepfe);
    // Ties the window to the layout's size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void Ausgabedialog::WaehleDrucker() {
    const ausgabe::DruckWahl wahl = ausgabe::waehleDrucker(this, {});
    if (!wahl.bestaetigt) return;
    Kopien = wahl.kopien;
    Ausgabeziel = 1;
    accept();
}

void Ausgabedialog::WaehleTextDatei() {
    const QString datei = ausgabe::waehleTextDatei(this);
    if (datei.isEmpty()) return;
    Ausgabeziel = 2;
    Dateiname = datei;
    accept();
}
