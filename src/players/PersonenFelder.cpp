/*
 * Small builders and helpers for the input fields of the person editors: they create named, sized
 * widgets, report rejected input and run the date choice behind a radio button. The widgets are
 * created with the given parent, which owns and deletes them.
 */
#include "players/PersonenFelder.h"

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>

#include "platform/Meldungen.h"
#include "platform/MyDateForm.h"
#include "platform/Schriftmass.h"
#include "players/Datumsknopf.h"

// `feld` is a 0-based index into `felder` and is not checked, so it must lie within the list. The
// focus moves once the error box has returned. The result is always true, so a caller can pass it
// on directly as "rejected".
bool ZeigeAblehnung(const QString& text, int feld, std::initializer_list<QWidget*> felder) {
    meldung::fehler(text);
    (*(felder.begin() + feld))->setFocus();
    return true;
}

QString GewaehlterText(const QComboBox* liste) {
    return liste->currentIndex() >= 0 ? liste->currentText() : QString();
}

Ansichtskopf* NeuerEditorKopf(QDialog* fenster, const QString& objektName, const QString& titel,
                              const Ansichtskopf::Art& kopf) {
    fenster->setObjectName(objektName);
    fenster->setWindowTitle(titel);
    return new Ansichtskopf(fenster, kopf);
}

QComboBox* NeueAuswahlliste(QWidget* eltern, const char* name, double breite, const QStringList& eintraege) {
    auto* liste = new QComboBox(eltern);
    liste->setObjectName(QString::fromLatin1(name));
    liste->addItems(eintraege);
    // Qt selects the first entry when items are added to an empty list. Resetting to -1 leaves the
    // list without a choice, which GewaehlterText reports as an empty string.
    liste->setCurrentIndex(-1);
    liste->setMinimumWidth(schriftmass::zeichen(liste, breite));
    return liste;
}

QLineEdit* NeuesTextfeld(QWidget* eltern, const QString& name, int laenge, double breite) {
    auto* e = new QLineEdit(eltern);
    e->setObjectName(name);
    e->setMaxLength(laenge);
    e->setMinimumWidth(schriftmass::zeichen(e, breite));
    return e;
}

QLineEdit* NeuesZahlenfeld(QWidget* eltern, const QString& name, int stellen) {
    auto* e = new QLineEdit(eltern);
    e->setObjectName(name);
    e->setMaxLength(stellen);
    // The pattern also accepts an empty field, so callers must expect text without any digit.
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), e));
    e->setFixedWidth(schriftmass::zeichen(e, stellen + 2.5));
    return e;
}

QPushButton* NeuerFeldKnopf(QWidget* eltern, const QString& text, const QString& name) {
    auto* k = new QPushButton(text, eltern);
    k->setObjectName(name);
    k->setAutoDefault(false);
    return k;
}

QRadioButton* NeuerDatumsknopf(QWidget* eltern, const char* name) {
    auto* r = new QRadioButton(DatumKnopfLeer, eltern);
    r->setObjectName(QString::fromLatin1(name));
    // An auto-exclusive radio button that is checked cannot be unchecked by code, and checking it
    // would clear its neighbours. WaehleKnopfDatum relies on being able to uncheck it.
    r->setAutoExclusive(false);
    return r;
}

// The radio button serves as a push button whose caption holds the date, so its mark is cleared
// before and after the dialog. A `jahrhundert` of 0 keeps the dialog's own default year.
void WaehleKnopfDatum(QWidget* eltern, QRadioButton* knopf, const QString& titel, const QString& ueberschrift,
                      std::uint16_t jahrhundert) {
    knopf->setChecked(false);
    TMyDate datum(eltern);
    datum.setWindowTitle(titel);
    if (jahrhundert > 0) datum.VorgabeJahr = jahrhundert;
    if (knopf->text() != DatumKnopfLeer) datum.SetzeDatum(knopf->text());
    datum.SetzeUeberschrift(ueberschrift, QString());
    if (datum.exec() == QDialog::Accepted) {
        // Accepting without a date resets the caption to DatumKnopfLeer; cancelling keeps the date
        // shown before.
        const QString gewaehlt = datum.DatumUebernommen ? datum.HoleDatum() : QString();
        knopf->setText(gewaehlt.isEmpty() ? DatumKnopfLeer : gewaehlt);
    }
    knopf->setChecked(false);
}
