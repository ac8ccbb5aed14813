#include "players/PersonenFelder.h"

#include <QLineEdit>
#include <QRadioButton>

#include "platform/Meldungen.h"
#include "platform/MyDateForm.h"
#include "platform/Schriftmass.h"
#include "players/SpielerNeu.h"

bool ZeigeAblehnung(const QString& text, int feld, std::initializer_list<QWidget*> felder) {
    meldung::fehler(text);
    (*(felder.begin() + feld))->setFocus();
    return true;
}

QLineEdit* NeuesTextfeld(QWidget* eltern, const QString& name, int laenge, double breite) {
    auto* e = new QLineEdit(eltern);
    e->setObjectName(name);
    e->setMaxLength(laenge);
    e->setMinimumWidth(schriftmass::zeichen(e, breite));
    return e;
}

QRadioButton* NeuerDatumsknopf(QWidget* eltern, const char* name) {
    auto* r = new QRadioButton(DatumKnopfLeer, eltern);
    r->setObjectName(QString::fromLatin1(name));
    r->setAutoExclusive(false);
    return r;
}

void WaehleKnopfDatum(QWidget* eltern, QRadioButton* knopf, const QString& titel, const QString& ueberschrift,
                      std::uint16_t jahrhundert) {
    knopf->setChecked(false);
    TMyDate datum(eltern);
    datum.setWindowTitle(titel);
    if (jahrhundert > 0) datum.VorgabeJahr = jahrhundert;
    if (knopf->text() != DatumKnopfLeer) datum.SetzeDatum(knopf->text());
    datum.SetzeUeberschrift(ueberschrift, QString());
    if (datum.exec() == QDialog::Accepted) {
        const QString gewaehlt = datum.DatumUebernommen ? datum.HoleDatum() : QString();
        knopf->setText(gewaehlt.isEmpty() ? DatumKnopfLeer : gewaehlt);
    }
    knopf->setChecked(false);
}
