/*
 * Loads a league the user picks into the shared fields of LigaFormular and hands the edited fields
 * to SpeichereLigaAenderung. The base class creates the controls; the constructor here groups
 * them, calls ordneAn and fills the two league lists. The items of both lists carry the league's
 * index in LigaListe as their data, so sorting by name does not lose the record behind an item.
 * After a successful save the form is emptied and both lists are filled again; after a refused one
 * the input stays and the focus goes to the control the save named.
 */
#include "shell/LigaAendernForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

#include "core/Cp1252.h"
#include "core/LigaAuswahl.h"
#include "core/TLiga.h"
#include "platform/EnterWeiter.h"
#include "shell/WarteAnzeige.h"

namespace {

const QString Umbenennen = QStringLiteral(
    "Durch die Änderung der Datei Erweiterung müssen einige Dateien\rangepasst werden.\r\r- Spieler Historie "
    "Datei\r- Datei für die Relegationsspiele\r\rBitte haben Sie einen Moment Geduld !");

}  // namespace

TLigaAendern::TLigaAendern(QWidget* eltern)
    : LigaFormular(eltern, {"ComboBox2",
                            "ComboBox3",
                            "ComboBox4",
                            {QStringLiteral("Bitte den Datenpfad für die Daten auswählen."),
                             QStringLiteral("Bitte den Datenpfad für die Spieler Bilder auswählen."),
                             QStringLiteral("Bitte den Datenpfad für die Schiedsrichter Bilder auswählen."),
                             QStringLiteral("Bitte den Datenpfad für die Trainer Bilder auswählen."),
                             QStringLiteral("Bitte den Datenpfad für die Bilder der Champions auswählen.")},
                            1000}) {
    setObjectName(QStringLiteral("LigaAendern"));
    setWindowTitle(QStringLiteral("Liga Ändern"));

    ligen_ = new QComboBox(this);
    ligen_->setObjectName(QStringLiteral("ComboBox1"));
    // The base class only watches the controls it made itself, so this list gets an EnterWeiter of
    // its own.
    new EnterWeiter(this, {ligen_});
    auto* gruppe = LigaGruppe(QStringLiteral("Liga Information"),
                              {{"Aktueller Name der Liga", ligen_},
                               {"Neuer Name der Liga", edit(1)},
                               {"Land", land_},
                               {"Mannschaft und Spielerdatei verknüpfen mit der ...", verknuepfung_}});

    unterdruecken_ = new QCheckBox(QStringLiteral("Liga beim Saison Öffnen unterdrücken"), zusatz_);
    unterdruecken_->setObjectName(QStringLiteral("CheckBox1"));
    ordneAn(gruppe);
    // ordneAn creates the grid of zusatz_, so this must come after it. Rows 0 and 1 are taken
    // there; row 2 is free.
    if (auto* zusatzLayout = qobject_cast<QGridLayout*>(zusatz_->layout()))
        zusatzLayout->addWidget(unterdruecken_, 2, 0);

    speichern_->setEnabled(false);
    fuelleLigen();
    fuelleVerknuepfungen();
    // A combo box that is filled from empty selects its first item by itself; -1 takes that choice
    // back.
    verknuepfung_->setCurrentIndex(-1);

    // `activated` reports only choices of the user, so filling or resetting the list does not load
    // a record.
    connect(ligen_, &QComboBox::activated, this, &TLigaAendern::ComboBox1Click);
    connect(junioren_, &QCheckBox::clicked, this, &TLigaAendern::CheckBox3Click);
    connect(speichern_, &QPushButton::clicked, this, &TLigaAendern::SpeichernButtonClick);
    ligen_->setFocus();
}

void TLigaAendern::fuelleLigen() {
    ligen_->clear();
    for (const auto& [name, index] : LigenNachName()) ligen_->addItem(name, index);
    ligen_->setCurrentIndex(-1);
}

void TLigaAendern::ComboBox1Click() {
    const int index = ligen_->currentData().toInt();
    // Leagues count from 1 up to and including LigenInListe(). With nothing selected the data
    // converts to 0 and is turned away here.
    if (index < 1 || static_cast<std::size_t>(index) > LigenInListe()) return;
    const TLiga& l = LigaListe[static_cast<std::size_t>(index)];
    // Cleared first, because a record whose JuniorenKlasse is '\0' passes both branches below
    // without setting the list.
    klasse_->setCurrentIndex(-1);
    edit(1)->setText(l.LigaName.q());
    edit(2)->setText(l.DatenPfad.q());
    edit(3)->setText(l.SpielerBilderPfad.q());
    edit(4)->setText(l.SchiedsrichterBilderPfad.q());
    edit(5)->setText(l.TrainerBilderPfad.q());
    edit(6)->setText(l.ChampionBilderPfad.q());
    edit(7)->setText(l.LigaExt.q());
    edit(8)->setText(l.MeisterpokalBitmap.q());
    edit(9)->setText(l.NeuerMeisterpokalBitmap.q());
    edit(10)->setText(l.NeuerMeisterpokalAb.q());
    edit(11)->setText(l.PokalsiegerpokalBitmap.q());
    edit(12)->setText(l.NeuerPokalsiegerpokalBitmap.q());
    edit(13)->setText(l.NeuerPokalsiegerpokalAb.q());
    unterdruecken_->setChecked(l.SaisonOeffnenUnterdruecken != 0);
    frauen_->setChecked(l.FrauenLiga != 0);
    junioren_->setChecked(l.JuniorenLiga != 0);
    // The `toggled` connection reports only a change of the check box, so the visibility is set
    // here as well.
    klasse_->setVisible(junioren_->isChecked());
    // 'U' selects "Unbekannt"; another letter is put before the suffix, so 'A' looks for "A -
    // Junioren". A text that is not in the list gives -1 and leaves it unselected.
    if (l.JuniorenKlasse == 'U') {
        klasse_->setCurrentIndex(klasse_->findText(QStringLiteral("Unbekannt")));
    } else if (l.JuniorenKlasse != '\0') {
        klasse_->setCurrentIndex(
            klasse_->findText(QString(cp1252::zuQChar(l.JuniorenKlasse)) + QStringLiteral(" - Junioren")));
    }
    verknuepfung_->setCurrentIndex(-1);
    // Looks for the league whose extension this one names as its StammExt. A match that is not in
    // the link list is passed over and the search goes on. A league with files of its own can
    // match itself and then shows its own name.
    for (std::size_t i = 1; i <= LigenInListe(); ++i) {
        if (LigaListe[i].LigaExt == l.StammExt) {
            const int item = verknuepfung_->findData(static_cast<int>(i));
            if (item >= 0) {
                verknuepfung_->setCurrentIndex(item);
                break;
            }
        }
    }
    land_->setCurrentIndex(land_->findText(laender_.NameVonKuerzel(l.LandKuerzel.q())));
    // The position in "MAQ" is the id of the radio button: 'M' is 0, 'A' is 1, 'Q' is 2. Another
    // letter gives -1, which checks none, just like '\0'.
    setzeSaisonende(l.SaisonendeModus == '\0'
                        ? -1
                        : static_cast<int>(QStringLiteral("MAQ").indexOf(cp1252::zuQChar(l.SaisonendeModus))));
    zeigeFlagge(LandFlaggenDatei(l.LandKuerzel.q()));
    speichern_->setEnabled(true);
}

void TLigaAendern::CheckBox3Click() {
    // Hiding the class list does not empty it, and leseFelder reads it even while hidden, so the
    // choice is dropped here.
    if (!junioren_->isChecked()) klasse_->setCurrentIndex(-1);
}

void TLigaAendern::FlaggenImageDblClick() { erweiterung_->setVisible(erweiterung_->isHidden()); }

void TLigaAendern::SpeichernButtonClick() {
    LigaAendernEingabe eingabe;
    leseFelder(eingabe);
    // 0 stands for "no league chosen", as real leagues start at 1.
    eingabe.liga = ligen_->currentIndex() >= 0 ? ligen_->currentData().toInt() : 0;
    eingabe.saisonOeffnenUnterdruecken = unterdruecken_->isChecked();
    QString fokus;
    // The callback holds a reference to this local, so it may only run during the save call. The
    // wait window goes at the latest when this method ends, also after an exception.
    std::unique_ptr<WarteAnzeige> warten;
    const bool gespeichert = SpeichereLigaAenderung(eingabe, fokus, [this, &warten](bool an) {
        if (an)
            warten = std::make_unique<WarteAnzeige>(this, Umbenennen);
        else
            warten.reset();
    });
    // Shows the data path as `eingabe` holds it after the call, whether or not the save succeeded.
    edit(2)->setText(eingabe.datenPfad);
    if (gespeichert) {
        FormularZuruecksetzen();
    } else {
        fokussiere(fokus);
    }
}

void TLigaAendern::FormularZuruecksetzen() {
    zeigeFlagge(QStringLiteral("NONE"));
    for (int n = 1; n <= 13; ++n) edit(n)->clear();
    land_->setCurrentIndex(-1);
    klasse_->setCurrentIndex(-1);
    setzeSaisonende(-1);
    unterdruecken_->setChecked(false);
    frauen_->setChecked(false);
    junioren_->setChecked(false);
    klasse_->hide();
    // The lists are read again because the save may have changed names or extensions.
    fuelleLigen();
    fuelleVerknuepfungen();
    verknuepfung_->setCurrentIndex(-1);
}
