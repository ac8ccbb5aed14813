/*
 * Lets the user enter or change one sports-court ruling, using a single input area whose fields
 * are switched by the kind ticked beside it. A tick resets the inputs and then shows what that
 * kind needs; art_ holds the kind, and 0 means none. Saving gathers the widgets into a
 * TUrteilEingabe, has it checked, builds a TUrteil from it and writes that to the shared store
 * Sportgericht. In change mode aendern_ holds the stored ruling and position_ its place in the
 * store. SetzeUrteil has to come after construction and before the first showing, when the store
 * is opened and the ruling loaded.
 */
#include "seasonextras/SaisonSportgerichtAddForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/IoFehler.h"
#include "core/TLigaControl.h"
#include "core/TSaisonDaten.h"
#include "core/TextRoutinen.h"
#include "core/VereinsLookups.h"
#include "platform/EnterWeiter.h"
#include "platform/Knopfleiste.h"
#include "platform/Meldungen.h"
#include "platform/Schriftmass.h"
#include "platform/Zeichenfilter.h"
#include "seasonextras/Eintragsrahmen.h"
#include "shell/SpielpaarungsFelder.h"

namespace {

namespace A = Urteilsart;

// One row per kind of ruling. The index ties kBoxen to boxen_, so both must keep the same length
// and order: boxen_[4] stands for Punktabzug because kBoxen[4] does.
struct Box {
    const char* name;
    const char* text;
    std::uint8_t art;
};

// Top to bottom.
constexpr Box kBoxen[] = {
    {"CBoxErgebniswertung", "Ergebniswertung", A::Ergebniswertung},
    {"CBoxLizenzentzug", "Lizenzentzug / Zwangsabstieg", A::Lizenzentzug},
    {"CBoxNichtAufstieg", "Nicht Aufstieg", A::NichtAufstieg},
    {"CBoxNullPunkte", "Null Punkte Wertung", A::NullPunkte},
    {"CBoxPunktabzug", "Punktabzug", A::Punktabzug},
    {"CBoxPunktwertung", "Punktwertung", A::Punktwertung},
    {"CBoxFairplayWertung", "Strafpunkte Fair Play Wertung", A::FairPlayWertung},
    {"CBoxTabellenkorrektur", "Tabellen Korrektur", A::Tabellenkorrektur},
    {"CBoxTorabzug", "Torabzug", A::Torabzug},
    {"CBoxSpielAnnuliert", "Spiel Annuliert", A::SpielAnnuliert},
    {"CBoxAbstiegVergleich", "Abstieg direkter Vergleich", A::AbstiegDirekterVergleich},
};

QLabel* Beschriftung(const QString& name, QWidget* eltern) {
    auto* label = new QLabel(eltern);
    label->setObjectName(name);
    return label;
}

}  // namespace

// Builds the inputs for all kinds at once; choosing a kind later only shows, captions, fills and
// enables them.
TSaisonSportgerichtAdd::TSaisonSportgerichtAdd(QWidget* eltern) : ErstesZeigen(eltern) {
    setObjectName(QStringLiteral("SaisonSportgerichtAdd"));
    setWindowTitle(QStringLiteral("Sportgericht Entscheidungen hinzufügen"));

    auto* auswahl = new QGroupBox(QStringLiteral("Auswahl Sportgerichtsurteile"), this);
    auto* auswahlLayout = new QVBoxLayout(auswahl);
    for (std::size_t i = 0; i < boxen_.size(); ++i) {
        auto* box = new QCheckBox(QString::fromUtf8(kBoxen[i].text), auswahl);
        box->setObjectName(QString::fromLatin1(kBoxen[i].name));
        // clicked fires for the user's clicks but not for setChecked, so CheckBoxClick can untick
        // the other boxes without being called again for each of them.
        connect(box, &QCheckBox::clicked, this, [this, box] { CheckBoxClick(box); });
        auswahlLayout->addWidget(box);
        boxen_[i] = box;
    }

    auto* eingabe = new QGroupBox(this);
    eingabe->setObjectName(QStringLiteral("EingabeGruppe"));
    // Most labels get no text here, because SetzeEingabenZurueck sets their default captions at
    // the end of the constructor and before each new kind.
    labelSpieltag_ = Beschriftung(QStringLiteral("LabelSpieltag"), eingabe);
    felder_ = new SpielpaarungsFelder(eingabe, false);
    labelBis_ = Beschriftung(QStringLiteral("LabelBis"), eingabe);
    labelBis_->setText(QStringLiteral("bis"));
    edit2_ = ZweistelligesFeld(QStringLiteral("Edit2"), eingabe);
    QWidget::setTabOrder(felder_->spieltag(), edit2_);  // from the matchday to "bis", then the list
    labelListe_ = Beschriftung(QStringLiteral("LabelListe"), eingabe);
    labelWerte_ = Beschriftung(QStringLiteral("LabelWerte"), eingabe);
    edit3_ = ZweistelligesFeld(QStringLiteral("Edit3"), eingabe);
    labelDoppelpunkt_ = Beschriftung(QStringLiteral("LabelDoppelpunkt"), eingabe);
    edit4_ = ZweistelligesFeld(QStringLiteral("Edit4"), eingabe);
    labelMannschaft1_ = Beschriftung(QStringLiteral("LabelMannschaft1"), eingabe);
    labelMannschaft2_ = Beschriftung(QStringLiteral("LabelMannschaft2"), eingabe);
    lizenzentzug_ = new QRadioButton(QStringLiteral("Lizensentzug"), eingabe);
    lizenzentzug_->setObjectName(QStringLiteral("RadioButtonLizenzentzug"));
    zwangsabstieg_ = new QRadioButton(QStringLiteral("Zwangsabstieg"), eingabe);
    zwangsabstieg_->setObjectName(QStringLiteral("RadioButtonZwangsabsteig"));
    // Created without a caption: two kinds share this box, and RichteArtEin gives it the text that
    // fits the kind.
    checkBox1_ = new QCheckBox(eingabe);
    checkBox1_->setObjectName(QStringLiteral("CheckBox1"));
    checkBox2_ = new QCheckBox(QStringLiteral("Nichtaufstieg aufgrund direktem Vergleich."), eingabe);
    checkBox2_->setObjectName(QStringLiteral("CheckBox2"));
    checkBox3_ = new QCheckBox(QStringLiteral("Freiwilliger Verzicht"), eingabe);
    checkBox3_->setObjectName(QStringLiteral("CheckBox3"));
    labelInfo_ = Beschriftung(QStringLiteral("LabelInfo"), eingabe);
    labelInfo_->setWordWrap(true);
    labelInfo_->setMinimumWidth(schriftmass::zeichen(labelInfo_, 70));

    // The grid holds the fields of all kinds. Hidden widgets take no room in a Qt layout, so the
    // rows a kind does not use close up, and the stretch in row 9 keeps the rest at the top.
    auto* raster = new QGridLayout(eingabe);
    raster->addWidget(labelSpieltag_, 0, 0);
    auto* spieltage = new QHBoxLayout;
    spieltage->addWidget(felder_->spieltag());
    spieltage->addWidget(labelBis_);
    spieltage->addWidget(edit2_);
    spieltage->addStretch(1);
    raster->addLayout(spieltage, 0, 1);
    raster->addWidget(labelListe_, 1, 0);
    raster->addWidget(felder_->liste(), 1, 1);
    raster->addWidget(labelWerte_, 2, 0);
    auto* werte = new QHBoxLayout;
    werte->addWidget(edit3_);
    werte->addWidget(labelDoppelpunkt_);
    werte->addWidget(edit4_);
    werte->addStretch(1);
    raster->addLayout(werte, 2, 1);
    auto* mannschaften = new QHBoxLayout;
    mannschaften->addWidget(labelMannschaft1_);
    mannschaften->addWidget(labelMannschaft2_);
    mannschaften->addStretch(1);
    raster->addLayout(mannschaften, 3, 1);
    auto* wahl = new QHBoxLayout;
    wahl->addWidget(lizenzentzug_);
    wahl->addWidget(zwangsabstieg_);
    wahl->addStretch(1);
    raster->addLayout(wahl, 4, 1);
    raster->addWidget(checkBox1_, 5, 1);
    raster->addWidget(checkBox2_, 6, 1);
    raster->addWidget(checkBox3_, 7, 1);
    raster->addWidget(labelInfo_, 8, 0, 1, 2);
    raster->setRowStretch(9, 1);

    auto* knoepfe = new Knopfleiste(this);
    speichern_ = SpeichernKnoepfe(knoepfe, 2120);

    connect(speichern_, &QPushButton::clicked, this, &TSaisonSportgerichtAdd::SpeichernButtonClick);
    // Both radio buttons share one slot, which reads the resulting state and so need not know
    // which was clicked.
    connect(lizenzentzug_, &QRadioButton::clicked, this, &TSaisonSportgerichtAdd::RadioButtonLizenzentzugClick);
    connect(zwangsabstieg_, &QRadioButton::clicked, this, &TSaisonSportgerichtAdd::RadioButtonLizenzentzugClick);
    connect(felder_->spieltag(), &QLineEdit::textChanged, this, &TSaisonSportgerichtAdd::Edit1Change);
    connect(felder_->liste(), &QComboBox::currentIndexChanged, this, &TSaisonSportgerichtAdd::ComboBox1Change);
    // Edit3 and Edit4 take the digits, "X" and Backspace; Enter moves to the next field.
    new Zeichenfilter(this, {edit3_, edit4_}, [](QChar c) { return c.isDigit() || c == QLatin1Char('X'); });
    new EnterWeiter(this, {edit3_, edit4_});

    auto* mitte = new QHBoxLayout;
    mitte->addWidget(auswahl);
    mitte->addWidget(eingabe, 1);
    LegeEintragsrahmenAn(this, mitte, knoepfe);
    // Has to follow the creation of all fields and of speichern_, because the reset touches each
    // of them.
    SetzeEingabenZurueck();
    // Loading waits for the first showing, because SetzeUrteil can only be called once the
    // constructor has finished.
    beimErstenZeigen(Zeitpunkt::Nachher, [this] { FormActivate(); });
}

// Only notes the ruling; the fields are filled by FormActivate. Ticking a kind by hand would drop
// it again, since the reset empties aendern_.
void TSaisonSportgerichtAdd::SetzeUrteil(const TUrteil& urteil) {
    setWindowTitle(QStringLiteral("Sportgericht Entscheidungen ändern"));
    aendern_ = urteil;
}

// Opens the store before ZeigeUrteil, which searches it for the ruling's place. A failed opening
// is reported and leaves the dialog open.
void TSaisonSportgerichtAdd::FormActivate() {
    try {
        Sportgericht.Oeffnen(LigaControl.Saison.sv(), LigaControl.LigaExt.sv(), LigaControl.DatenPfad);
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
    }
    if (aendern_.Urteilsart != 0) ZeigeUrteil();
}

// Makes the check boxes behave like an exclusive group that can also be empty. Unticking the
// active box leaves none checked, so the reset stands: no fields, kind 0 and saving disabled.
void TSaisonSportgerichtAdd::CheckBoxClick(QCheckBox* box) {
    for (QCheckBox* andere : boxen_) {
        if (andere != box) andere->setChecked(false);
    }
    // The reset must come before RichteArtEin, since it hides the fields and sets art_ to 0; the
    // other way round it would undo the new kind.
    SetzeEingabenZurueck();
    for (std::size_t i = 0; i < boxen_.size(); ++i) {
        if (boxen_[i]->isChecked()) RichteArtEin(kBoxen[i].art);
    }
}

// Returns the dialog to add mode with no kind chosen. Besides the inputs it clears aendern_ and
// position_, so a caller that still needs them has to keep its own copy.
void TSaisonSportgerichtAdd::SetzeEingabenZurueck() {
    for (QWidget* w : std::initializer_list<QWidget*>{labelSpieltag_, felder_->spieltag(), labelBis_, edit2_, labelListe_,
                                                      felder_->liste(), labelWerte_, edit3_, labelDoppelpunkt_, edit4_,
                                                      labelMannschaft1_, labelMannschaft2_, lizenzentzug_, zwangsabstieg_,
                                                      checkBox1_, checkBox2_, checkBox3_, labelInfo_}) {
        w->hide();
    }
    felder_->spieltag()->setEnabled(true);
    felder_->leere();
    edit2_->clear();
    edit3_->clear();
    edit4_->clear();
    checkBox1_->setChecked(false);
    // Enabled by hand, because setChecked on the radio buttons below emits no clicked signal and
    // RadioButtonLizenzentzugClick therefore does not run.
    checkBox1_->setEnabled(true);
    checkBox2_->setChecked(false);
    checkBox3_->setChecked(false);
    lizenzentzug_->setChecked(true);
    labelSpieltag_->setText(QStringLiteral("Spieltag"));
    labelListe_->setText(QStringLiteral("Spielpaarung"));
    labelWerte_->setText(QStringLiteral("gewertetes Ergebnis"));
    labelDoppelpunkt_->setText(QStringLiteral(":"));
    labelMannschaft1_->setText(QStringLiteral("Mannschaft A"));
    labelMannschaft2_->setText(QStringLiteral("Mannschaft B"));
    labelMannschaft1_->setEnabled(false);
    labelMannschaft2_->setEnabled(false);
    labelInfo_->clear();
    speichern_->setEnabled(false);
    art_ = 0;
    aendern_ = TSportgericht::LeererEintrag();
    position_ = 0;
}

// Shows and captions the fields for one kind. It only adds to what is visible, so it relies on
// SetzeEingabenZurueck having hidden everything and restored the default captions.
void TSaisonSportgerichtAdd::RichteArtEin(std::uint8_t art) {
    art_ = art;
    const auto zeige = [](std::initializer_list<QWidget*> felder) {
        for (QWidget* w : felder) w->show();
    };
    const auto info = [this](const QString& text) {
        labelInfo_->setText(text);
        labelInfo_->show();
    };
    // The matchday gets the focus unless a case below names the list, where entry for that kind
    // begins.
    QWidget* fokus = felder_->spieltag();
    if (ZeigtSpieltag(art)) zeige({labelSpieltag_, felder_->spieltag()});
    zeige({labelListe_, felder_->liste()});
    // A pairing kind waits for a matchday, after which Edit1Change fills the list. The other kinds
    // choose a club, so their list can be filled at once.
    if (IstPaarungsart(art)) {
        labelListe_->setText(QStringLiteral("Spielpaarung"));
        zeige({labelWerte_, edit3_, labelDoppelpunkt_, edit4_});
    } else {
        labelListe_->setText(QStringLiteral("Mannschaft"));
        FuelleVereinsliste();
    }
    switch (art) {
        case A::Punktwertung:
            labelWerte_->setText(QStringLiteral("Spielwertung"));
            info(QStringLiteral("Eingabe bei gewertetes Ergebnis für Punktwertung ist X : 0 oder 0 : X"));
            break;
        case A::NullPunkte:
            labelWerte_->setText(QStringLiteral("Wertung für beide Mannschaften"));
            zeige({labelMannschaft1_, labelMannschaft2_});
            break;
        case A::Lizenzentzug:
            // Option 1 means a voluntary return of the licence here but the promotion of the
            // next-placed club under NichtAufstieg, so its stored value can only be read together
            // with the kind.
            checkBox1_->setText(QStringLiteral("Freiwillige Lizenzrückgabe."));
            zeige({lizenzentzug_, zwangsabstieg_, checkBox1_});
            fokus = felder_->liste();
            break;
        case A::NichtAufstieg:
            checkBox1_->setText(QStringLiteral("Nächstplatzierter ist aufgestiegen."));
            zeige({checkBox2_, checkBox1_, checkBox3_});
            fokus = felder_->liste();
            break;
        case A::Punktabzug:
        case A::FairPlayWertung:
        case A::Torabzug:
            labelWerte_->setText(art == A::Punktabzug   ? QStringLiteral("Punktabzug")
                                 : art == A::Torabzug ? QStringLiteral("Torabzug")
                                                      : QStringLiteral("Strafpunkte"));
            // A deduction is one number, so edit3_ appears without the colon and edit4_;
            // Tabellenkorrektur below shows the pair.
            zeige({labelWerte_, edit3_});
            if (art == A::FairPlayWertung) info(QStringLiteral("Abzug von Strafpunkte in der FairPlay Wertung."));
            break;
        case A::Tabellenkorrektur:
            labelWerte_->setText(QStringLiteral("Zusätzliche Ergebniswertung"));
            zeige({labelWerte_, edit3_, labelDoppelpunkt_, edit4_});
            break;
        case A::SpielAnnuliert:
            labelSpieltag_->setText(QStringLiteral("Spieltage"));
            zeige({labelBis_, edit2_});
            break;
        case A::AbstiegDirekterVergleich:
            info(QStringLiteral("Wählen Sie eine Mannschaft aus, die durch einen direkten Vergleich abgestiegen ist."));
            fokus = felder_->liste();
            break;
        default:
            break;
    }
    // Reached for each ticked kind, so saving is possible before anything is entered; the entries
    // are checked only in SpeichernButtonClick.
    speichern_->setEnabled(true);
    fokus->setFocus();
}

// The voluntary return of a licence cannot be combined with a forced relegation: choosing the
// latter clears and locks the box, and switching back unlocks it but leaves it empty.
void TSaisonSportgerichtAdd::RadioButtonLizenzentzugClick() {
    if (zwangsabstieg_->isChecked()) checkBox1_->setChecked(false);
    checkBox1_->setEnabled(!zwangsabstieg_->isChecked());
}

// Fills the list with the clubs of the season in slot order. Slots count from 1 and at most 24 are
// read, so 18 clubs give the slots 1 to 18 and list indexes 0 to 17.
void TSaisonSportgerichtAdd::FuelleVereinsliste() {
    // Without the blocker, clearing and filling would run ComboBox1Change for selections the user
    // never made.
    const QSignalBlocker sperre(felder_->liste());
    felder_->liste()->clear();
    for (int slot = 1; slot <= std::min<int>(SaisonDaten.AnzahlVereine, 24); ++slot) {
        felder_->liste()->addItem(VereinsName(SaisonDaten.VereinsNummern[slot]).left(30));
    }
    // Qt selects the first item added to an empty combo box; -1 takes that back, so that no club
    // counts as chosen. The list is enabled as well because Edit1Change may have locked it under a
    // pairing kind.
    felder_->liste()->setCurrentIndex(-1);
    felder_->liste()->setEnabled(true);
}

// Refills the pairings whenever the matchday text changes. For a club's ruling it must do nothing,
// or the pairings would replace the clubs in the shared list. An empty or non-numeric matchday
// leaves the list locked.
void TSaisonSportgerichtAdd::Edit1Change() {
    if (!IstPaarungsart(art_)) return;
    felder_->liste()->setEnabled(false);
    const QString text = felder_->spieltag()->text().trimmed();
    if (IstNichtLeer(text) && IstZahl(text)) {
        FuelleSpielpaarungen();
        felder_->liste()->setEnabled(true);
    }
}

// The club names shown belonged to the pairing chosen before, so they fall back to the grey
// placeholders together with the new list.
void TSaisonSportgerichtAdd::FuelleSpielpaarungen() {
    felder_->fuellePaarungen();
    labelMannschaft1_->setText(QStringLiteral("Mannschaft A"));
    labelMannschaft2_->setText(QStringLiteral("Mannschaft B"));
    labelMannschaft1_->setEnabled(false);
    labelMannschaft2_->setEnabled(false);
}

// Only NullPunkte shows the two club labels. The null test covers changes of the list that leave
// no pairing chosen.
void TSaisonSportgerichtAdd::ComboBox1Change() {
    const TPaarungsEintrag* paarung = felder_->gewaehlt();
    if (art_ != A::NullPunkte || paarung == nullptr) return;
    labelMannschaft1_->setText(VereinsName(paarung->HeimVerein).left(30));
    labelMannschaft2_->setText(VereinsName(paarung->GastVerein).left(30));
    labelMannschaft1_->setEnabled(true);
    labelMannschaft2_->setEnabled(true);
}

// Loads the ruling by replaying what a user would do: tick the kind, enter the matchday, then
// choose from the list. The order matters, because each step resets or fills what the next one
// needs.
void TSaisonSportgerichtAdd::ZeigeUrteil() {
    // CheckBoxClick below empties aendern_ through the reset, so this copy feeds the rest of the
    // method and is put back at the end.
    const TUrteil urteil = aendern_;
    // The leading :: picks the free function; without it the name would find this method.
    const TUrteilEingabe e = ::ZeigeUrteil(urteil);
    for (std::size_t i = 0; i < boxen_.size(); ++i) {
        if (kBoxen[i].art == e.Art) {
            // Ticked first, because CheckBoxClick sets up only the kind whose box is already
            // checked.
            boxen_[i]->setChecked(true);
            CheckBoxClick(boxen_[i]);
        }
    }
    if (art_ == 0) return;  // a ruling of unknown kind: nothing to show
    zwangsabstieg_->setChecked(e.Zwangsabstieg);
    lizenzentzug_->setChecked(!e.Zwangsabstieg);
    // Called by hand, since setChecked emits no clicked signal. It may clear checkBox1_, so it
    // comes before the stored options are set.
    RadioButtonLizenzentzugClick();
    // For a pairing kind this triggers Edit1Change, which fills the list that the selection
    // further down depends on.
    felder_->spieltag()->setText(e.Spieltag);
    edit2_->setText(e.Bis);
    edit3_->setText(e.Wert1);
    edit4_->setText(e.Wert2);
    checkBox1_->setChecked(e.Option1);
    checkBox2_->setChecked(e.Option2);
    checkBox3_->setChecked(e.Option3);
    if (IstPaarungsart(art_)) {
        felder_->spieltag()->setEnabled(false);
        // The found place counts from 1 and the list from 0: place 3 selects index 2, while 0
        // becomes -1 and selects nothing.
        felder_->liste()->setCurrentIndex(PaarungDesUrteils(felder_->paarungen(), urteil) - 1);
    } else {
        // findText gives -1 for a name that is not in the list, which leaves no club chosen.
        felder_->liste()->setCurrentIndex(felder_->liste()->findText(e.Verein, Qt::MatchExactly));
    }
    // The kind is fixed while changing: a click on a box would run the reset and turn the dialog
    // back to add mode.
    for (QCheckBox* box : boxen_) box->setEnabled(false);
    aendern_ = urteil;
    position_ = SucheGleichesUrteil(Sportgericht, urteil);
}

// Reads the widgets as they stand, hidden ones included; those hold their reset values unless the
// ruling filled them. Either the pairing or the club is set, depending on the kind, and neither if
// nothing is chosen.
TUrteilEingabe TSaisonSportgerichtAdd::Eingabe() const {
    TUrteilEingabe e;
    e.Art = art_;
    e.Spieltag = felder_->spieltag()->text();
    e.Bis = edit2_->text();
    e.Wert1 = edit3_->text();
    e.Wert2 = edit4_->text();
    if (IstPaarungsart(art_)) {
        if (const TPaarungsEintrag* paarung = felder_->gewaehlt()) e.Paarung = *paarung;
    } else if (felder_->liste()->currentIndex() >= 0) {
        e.Verein = felder_->liste()->currentText();
    }
    e.Zwangsabstieg = zwangsabstieg_->isChecked();
    e.Option1 = checkBox1_->isChecked();
    e.Option2 = checkBox2_->isChecked();
    e.Option3 = checkBox3_->isChecked();
    return e;
}

// Maps the field named by a failed check to its widget, so that the focus can go there. The last
// return serves values outside the enumeration.
QWidget* TSaisonSportgerichtAdd::Feld(UrteilFeld feld) const {
    switch (feld) {
        case UrteilFeld::Spieltag: return felder_->spieltag();
        case UrteilFeld::Bis: return edit2_;
        case UrteilFeld::Liste: return felder_->liste();
        case UrteilFeld::Wert1: return edit3_;
        case UrteilFeld::Wert2: return edit4_;
    }
    return felder_->spieltag();
}

// Checks, builds and stores the ruling. Each early return leaves the entries in place, so the user
// can correct them and save again.
void TSaisonSportgerichtAdd::SpeichernButtonClick() {
    // Trimming comes before Eingabe reads the fields. Changing the matchday text runs Edit1Change
    // and refills the pairings, so fields without outer blanks are left alone.
    for (QLineEdit* feld : {felder_->spieltag(), edit2_, edit3_, edit4_}) {
        if (feld->text() != feld->text().trimmed()) feld->setText(feld->text().trimmed());
    }
    TUrteilEingabe e = Eingabe();
    const auto fehler = PruefeUrteilEingaben(e, SaisonDaten.AnzahlSpieltage);
    // These values are written back from e after the check and before an error is reported, so the
    // user sees the values that were judged.
    if (ZeigtBis(art_)) edit2_->setText(e.Bis);
    if (art_ == A::Punktwertung) {
        edit3_->setText(e.Wert1);
        edit4_->setText(e.Wert2);
    }
    if (fehler) {
        meldung::fehler(fehler->Text);
        Feld(fehler->Feld)->setFocus();
        return;
    }
    const TUrteil urteil = BaueUrteil(e, SaisonDaten.AnzahlSpieltage);
    // Position 0 means add, any other replaces that entry. In add mode a ruling already found at
    // place 3, say, is replaced there if the user agrees; on No nothing is stored.
    int position = position_;
    if (aendern_.Urteilsart == 0) {
        position = SucheVorhandenesUrteil(Sportgericht, urteil);
        if (position != 0 && !meldung::frageJaNein(ErsetzenFrage(urteil.Urteilsart))) return;
    }
    if (!Speichere(urteil, position)) return;
    for (QCheckBox* box : boxen_) box->setChecked(false);
    SetzeEingabenZurueck();
    // The local position is needed here because the reset has just zeroed position_. A replacement
    // closes the dialog, also one agreed to in add mode; after an addition it stays open for the
    // next ruling.
    if (position != 0) accept();
}

// A refusal by the store returns false without a message from here, while an IoFehler is shown
// first. The caller clears the inputs only on true.
bool TSaisonSportgerichtAdd::Speichere(const TUrteil& urteil, int position) {
    try {
        if (position != 0) {
            if (!Sportgericht.Ersetzen(static_cast<std::uint8_t>(position), urteil)) return false;
            meldung::information(QStringLiteral("Das Sportgerichtsurteil wurde geändert."));
        } else {
            if (!Sportgericht.Hinzufuegen(urteil)) return false;
            meldung::information(QStringLiteral("Das neue Sportgerichtsurteil wurde gespeichert."));
        }
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
        return false;
    }
    return true;
}
