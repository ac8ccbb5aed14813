/*
 * Creates the shared input widgets of the player editors, copies their contents into and out of a
 * TSpielerFelder, and runs the date and picture dialogs for them. BaueNamen and BaueBild fill the
 * member pointers, which are null until then, so both have to run before Lies or Zeige.
 * WaehleDatum needs only the widgets of BaueNamen, WaehleBild only the picture field of BaueBild.
 */
#include "players/SpielerPersonFelder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "core/TLigaControl.h"
#include "platform/Schriftmass.h"
#include "players/PersonenBildWahl.h"
#include "players/PersonenFelder.h"

namespace {

QLineEdit* textfeld(QWidget* eltern, const SpielerPersonFelder::Textfeld& feld) {
    return NeuesTextfeld(eltern, QString::fromLatin1(feld.name), feld.laenge, feld.breite);
}

}  // namespace

// Qt's Tab chain follows the order in which widgets are created, so moving these statements
// changes the way Tab runs through the editor.
void SpielerPersonFelder::BaueNamen(QWidget* eltern, QWidget* nationenEltern, const Art& art) {
    nachname = textfeld(eltern, art.nachname);
    vorname = textfeld(eltern, art.vorname);
    neuerName = textfeld(eltern, art.neuerName);
    neuerNameAb = NeuerDatumsknopf(eltern, "RadioButton1");
    kuenstlername = textfeld(eltern, art.kuenstlername);
    geburtsdatum = NeuerDatumsknopf(eltern, "RadioButton2");
    const QStringList nationen = NationalitaetenEintraege();
    // The pairs hold the addresses of the member pointers, so the assignment in the loop sets the
    // members themselves. With copies of the pointers both members would stay null.
    for (auto [liste, name] : {std::pair{&nationalitaet1, art.nationalitaet1}, std::pair{&nationalitaet2, art.nationalitaet2}}) {
        *liste = new QComboBox(nationenEltern);
        (*liste)->setObjectName(QString::fromLatin1(name));
        (*liste)->addItems(nationen);
        // Filling an empty combo box makes its first entry current, so "nothing chosen" can only
        // be set after the entries are in.
        if (art.nationenLeer) (*liste)->setCurrentIndex(-1);
        (*liste)->setMinimumWidth(schriftmass::zeichen(*liste, art.nationenBreite));
    }
}

void SpielerPersonFelder::BaueBild(QWidget* eltern, const Art& art) {
    bild = textfeld(eltern, art.bild);
    auswahl = NeuerFeldKnopf(eltern, QStringLiteral("A&uswahl"), QStringLiteral("AuswahlButton"));
    bildSeparat = new QCheckBox(QStringLiteral("Spielerbild Information in einer separaten Datei abspeichern."), eltern);
    bildSeparat->setObjectName(QStringLiteral("CheckBox1"));
}

void SpielerPersonFelder::Lies(TSpielerFelder& e) {
    // The trimmed text goes back into the widgets first, so the record and the window agree.
    for (QLineEdit* feld : {nachname, vorname, neuerName, kuenstlername, bild}) feld->setText(feld->text().trimmed());
    e.nachname = nachname->text();
    e.vorname = vorname->text();
    e.neuerName = neuerName->text();
    // A date button carries its date as its caption, so the caption is the value; Zeige writes it
    // back the same way.
    e.neuerNameAb = neuerNameAb->text();
    e.kuenstlername = kuenstlername->text();
    e.geburtsdatum = geburtsdatum->text();
    e.nationalitaet1 = GewaehlterText(nationalitaet1);
    e.nationalitaet2 = GewaehlterText(nationalitaet2);
    e.bild = bild->text();
    e.bildSeparat = bildSeparat->isChecked();
}

void SpielerPersonFelder::Zeige(const TSpielerFelder& e) {
    nachname->setText(e.nachname);
    vorname->setText(e.vorname);
    neuerName->setText(e.neuerName);
    kuenstlername->setText(e.kuenstlername);
    neuerNameAb->setText(e.neuerNameAb);
    geburtsdatum->setText(e.geburtsdatum);
    // An entry that is not in the list gives index -1, which leaves the box without a choice.
    nationalitaet1->setCurrentIndex(nationalitaet1->findText(e.nationalitaet1));
    nationalitaet2->setCurrentIndex(nationalitaet2->findText(e.nationalitaet2));
    bild->setText(e.bild);
    bildSeparat->setChecked(e.bildSeparat);
}

void SpielerPersonFelder::WaehleDatum(QWidget* eltern, QRadioButton* knopf, const QString& name) {
    const bool neuerNameKnopf = knopf == neuerNameAb;
    const QString vor = vorname->text().trimmed();
    const QString nach = name.trimmed();
    // Without a first name the heading is the name alone, with no leading blank.
    WaehleKnopfDatum(eltern, knopf, neuerNameKnopf ? QStringLiteral("Neuer Name ab") : QStringLiteral("Geburtsdatum"),
                     vor.isEmpty() ? nach : vor + QStringLiteral(" ") + nach);
    if (neuerNameKnopf) {
        kuenstlername->setFocus();
    } else {
        nationalitaet1->setFocus();
    }
}

void SpielerPersonFelder::WaehleBild(QWidget* eltern, const QString& hinweis, const QString& laengenText) {
    TPersonenBildWahl wahl;
    wahl.art = Personenart::Spieler;
    wahl.verzeichnis = LigaControl.SpielerBilderPfad;
    wahl.titel = QStringLiteral("Auswahl eines Spielerbild");
    wahl.hinweis = hinweis;
    wahl.laengenText = laengenText;
    WaehleBildFuer(eltern, bild, wahl);
    bild->setFocus();
}
