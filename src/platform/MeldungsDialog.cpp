/*
 * Turns a Meldung into a modal QMessageBox and the button pressed back into an Antwort; the caller
 * waits until the box closes.
 */
#include "platform/MeldungsDialog.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace meldung {

Antwort zeigeAlsDialog(const Meldung& m) {
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(m.titel.isEmpty() ? QApplication::applicationName() : m.titel);
    box.setText(QString(m.text).replace(u'\r', u'\n'));
    switch (m.art) {
        case Art::Fehler: box.setIcon(QMessageBox::Critical); break;
        case Art::Information: box.setIcon(QMessageBox::Information); break;
        case Art::Warnung: box.setIcon(QMessageBox::Warning); break;
        case Art::Frage: box.setIcon(QMessageBox::Question); break;
    }
    // Each value of Knoepfe needs a case here: with no buttons set, Qt adds an OK button and the
    // answer would be Ok.
    switch (m.knoepfe) {
        case Knoepfe::Ok: box.setStandardButtons(QMessageBox::Ok); break;
        case Knoepfe::JaNein: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
        case Knoepfe::JaNeinAbbrechen:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            break;
        case Knoepfe::OkAbbrechen: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    }
    // button() gives null for a button the box lacks. Only captions change; exec still returns the
    // standard values.
    if (auto* ja = box.button(QMessageBox::Yes)) ja->setText(QStringLiteral("&Ja"));
    if (auto* nein = box.button(QMessageBox::No)) nein->setText(QStringLiteral("&Nein"));
    if (auto* abbrechen = box.button(QMessageBox::Cancel)) abbrechen->setText(QStringLiteral("Abbrechen"));
    // Escape gives Abbrechen where that button exists, Nein in a plain Yes/No box and Ok where Ok
    // stands alone.
    switch (box.exec()) {
        case QMessageBox::Yes: return Antwort::Ja;
        case QMessageBox::No: return Antwort::Nein;
        case QMessageBox::Cancel: return Antwort::Abbrechen;
        default: return Antwort::Ok;
    }
}

}  // namespace meldung
