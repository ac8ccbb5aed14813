/*
 * Lets the user enter a player's move in a dialog and hands the choices to SpielertransferLogik,
 * which does the reading and saving. The lists depend on each other: a league fills its club list,
 * the old club fills the player list, and a new choice empties what follows it. Saving collects
 * the state of the controls, has it checked, moves the focus to the field at fault or stores the
 * transfer, and then usually clears the dialog for the next one. The open season's context is held
 * until the dialog ends.
 */
#include "players/SpielertransferNeuForm.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/BildLookups.h"
#include "core/Cp1252.h"
#include "core/IoFehler.h"
#include "core/NamenVergleich.h"
#include "platform/Knopfleiste.h"
#include "platform/Meldungen.h"
#include "platform/RadioGruppe.h"
#include "platform/Schriftmass.h"
#include "players/PersonenFelder.h"
#include "players/VerifyEingabeForm.h"
#include "shell/Ansichtskopf.h"

namespace {

constexpr int HilfeKontext = 4040;

// A square label three text lines high, hidden until a crest is loaded. It keeps its space while
// hidden, so the layout does not jump when a crest appears or goes.
QLabel* neuesWappen(QWidget* eltern, const char* name) {
    auto* bild = new QLabel(eltern);
    bild->setObjectName(QString::fromLatin1(name));
    bild->setFixedSize(schriftmass::zeilen(bild, 3), schriftmass::zeilen(bild, 3));
    bild->setAlignment(Qt::AlignCenter);
    QSizePolicy politik = bild->sizePolicy();
    politik.setRetainSizeWhenHidden(true);
    bild->setSizePolicy(politik);
    bild->hide();
    return bild;
}

// An empty text stands for no choice, which is how the logic reads it.
QString gewaehlt(const QComboBox* liste) { return liste->currentIndex() >= 0 ? liste->currentText() : QString(); }

// Emptying and disabling go together: SpeichernButtonClick takes a disabled list as a sign that
// the list before it has not been chosen yet.
void leere(QComboBox* liste) {
    liste->clear();
    liste->setEnabled(false);
}

}  // namespace

// The context has to be in place before the logic object is created, because that object copies
// LigaControl and builds its league list from it.
TSpielertransferNeu::TSpielertransferNeu(QWidget* eltern)
    : QDialog(eltern), kontext_(AnsichtsKontext::Sofort), logik_(std::make_unique<SpielertransferLogik>()) {
    Ansichtskopf* kopf = NeuerEditorKopf(this, QStringLiteral("SpielertransferNeu"), QStringLiteral("Spielertransfer"),
                                         {.text = Ansichtskopf::Text::LigaUndSaison,
                                          .textName = QStringLiteral("LabelLiga"),
                                          .flaggenName = QStringLiteral("Image1")});
    // Called from inside Speichere when similar players are found, before a file is written. The
    // dialog is modal, so the span of hits stays valid while it is open; its result is the answer
    // 1, 2 or 4.
    entscheide_ = [this](const TSpieler& spieler, const QString& liga, std::span<const TSpieler> treffer) {
        TVerifyEingabe dialog(this);
        dialog.SetzeModus(2);
        dialog.SetzeSpieler(spieler);
        dialog.SetzeLigaName(liga);
        dialog.LadeSpielerListe(treffer);
        dialog.exec();
        return dialog.Ergebnis();
    };

    QStringList ligen;
    for (const std::string& name : logik_->Ligen()) ligen << cp1252::zuQString(name);
    // Sorted before the lists are filled, as the logic supplies index order. The position in the
    // list is free, since a league is passed on by its name.
    SortiereNamen(ligen);

    auto* alt = new QGroupBox(QStringLiteral("Bisheriger Verein"), this);
    alt->setObjectName(QStringLiteral("GroupBoxAlt"));
    alteLiga_ = NeueAuswahlliste(alt, "ComboBoxAlteLiga", 36);
    alteLiga_->addItems(ligen);
    alteLiga_->setCurrentIndex(-1);
    alterVerein_ = NeueAuswahlliste(alt, "ComboBoxAlterVerein", 36);
    spieler_ = NeueAuswahlliste(alt, "ComboBoxSpieler", 36);
    spieler_->setMinimumWidth(schriftmass::zeichen(spieler_, 48));
    wappen1_ = neuesWappen(alt, "ImageWappen1");
    auto* altLayout = new QGridLayout(alt);
    // The buddy makes the letter marked with & in the label move the focus to the list beside it.
    const auto beschrifte = [](QWidget* eltern, const QString& text, QWidget* feld) {
        auto* label = new QLabel(text, eltern);
        label->setBuddy(feld);
        return label;
    };
    altLayout->addWidget(beschrifte(alt, QStringLiteral("&Liga:"), alteLiga_), 0, 0);
    altLayout->addWidget(alteLiga_, 0, 1);
    altLayout->addWidget(beschrifte(alt, QStringLiteral("Alter &Verein:"), alterVerein_), 1, 0);
    altLayout->addWidget(alterVerein_, 1, 1);
    altLayout->addWidget(beschrifte(alt, QStringLiteral("S&pieler:"), spieler_), 2, 0);
    altLayout->addWidget(spieler_, 2, 1);
    altLayout->addWidget(wappen1_, 0, 2, 3, 1, Qt::AlignCenter);

    auto* neu = new QGroupBox(QStringLiteral("Neuer Verein"), this);
    neu->setObjectName(QStringLiteral("GroupBoxNeu"));
    neueLiga_ = NeueAuswahlliste(neu, "ComboBoxNeueLiga", 36);
    // Has to stay at index 0: the index goes into the input check, where 0 means the unknown
    // league and anything above it a real one. Adding it after sorting keeps it there.
    neueLiga_->addItem(SpielertransferLogik::UnbekannteLiga);
    neueLiga_->addItems(ligen);
    neueLiga_->setCurrentIndex(-1);
    neuerVerein_ = NeueAuswahlliste(neu, "ComboBoxNeuerVerein", 36);
    wappen2_ = neuesWappen(neu, "ImageWappen2");
    auto* neuLayout = new QGridLayout(neu);
    neuLayout->addWidget(beschrifte(neu, QStringLiteral("L&iga:"), neueLiga_), 0, 0);
    neuLayout->addWidget(neueLiga_, 0, 1);
    neuLayout->addWidget(beschrifte(neu, QStringLiteral("N&euer Verein:"), neuerVerein_), 1, 0);
    neuLayout->addWidget(neuerVerein_, 1, 1);
    neuLayout->addWidget(wappen2_, 0, 2, 2, 1, Qt::AlignCenter);

    art_ = new RadioGruppe(QStringLiteral("Art"), this);
    art_->setObjectName(QStringLiteral("RadioGroup1"));
    // The order of the buttons is the kind passed to Speichere: 0 transfer, 1 on loan, 2 contract
    // ended. A button put in between would change the status that is saved.
    art_->fuegeHinzu(QStringLiteral("&Transfer"), QStringLiteral("TransferRadio"));
    art_->fuegeHinzu(QStringLiteral("&Ausgeliehen"), QStringLiteral("AusgeliehenRadio"));
    art_->fuegeHinzu(QStringLiteral("Vertrag a&ufgelöst"), QStringLiteral("VertragRadio"));
    art_->SetItemIndex(-1);

    auto* knoepfe = new Knopfleiste(this);
    auto* speichern = knoepfe->ok(QStringLiteral("&Speichern"), QStringLiteral("SpeichernButton"));
    knoepfe->hilfe(HilfeKontext);
    knoepfe->abbruch(QStringLiteral("A&bbrechen"), QStringLiteral("AbbrechenButton"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(kopf);
    layout->addWidget(alt);
    layout->addWidget(neu);
    layout->addWidget(art_);
    layout->addWidget(knoepfe);

    // Each of these is enabled by the choice that fills it.
    alterVerein_->setEnabled(false);
    spieler_->setEnabled(false);
    neuerVerein_->setEnabled(false);

    // activated comes from the user's choice and not from setCurrentIndex or clear, so filling and
    // resetting the lists in code does not run these handlers. Choosing the same entry again does,
    // and reads the data anew.
    connect(alteLiga_, &QComboBox::activated, this, [this] { ComboBoxLigaClick(alteLiga_); });
    connect(neueLiga_, &QComboBox::activated, this, [this] { ComboBoxLigaClick(neueLiga_); });
    connect(alterVerein_, &QComboBox::activated, this, &TSpielertransferNeu::ComboBoxAlterVereinClick);
    connect(neuerVerein_, &QComboBox::activated, this, &TSpielertransferNeu::ComboBoxNeuerVereinClick);
    connect(spieler_, &QComboBox::activated, this, &TSpielertransferNeu::ComboBoxSpielerClick);
    connect(speichern, &QPushButton::clicked, this, &TSpielertransferNeu::SpeichernButtonClick);
    alteLiga_->setFocus();
}

TSpielertransferNeu::~TSpielertransferNeu() = default;

// Serves both league lists. The dependent lists and the crest are cleared before reading, so after
// an error or a league without the season no clubs of the previous league can be picked.
void TSpielertransferNeu::ComboBoxLigaClick(QComboBox* liste) {
    const bool alt = liste == alteLiga_;
    if (alt) {
        leere(alterVerein_);
        leere(spieler_);
        wappen1_->hide();
    } else {
        leere(neuerVerein_);
        wappen2_->hide();
    }
    SpielertransferLogik::LigaWahl wahl;
    try {
        wahl = alt ? logik_->WaehleAlteLiga(gewaehlt(liste)) : logik_->WaehleNeueLiga(gewaehlt(liste));
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
        return;
    }
    if (!wahl.fehler.isEmpty() || !wahl.information.isEmpty()) {
        if (!wahl.fehler.isEmpty()) {
            meldung::fehler(wahl.fehler);
        } else {
            meldung::information(wahl.information);
        }
        liste->setFocus();
        return;
    }
    // The unknown league ends here: no message and no clubs, and the club list stays disabled.
    if (wahl.vereine.isEmpty()) return;
    QComboBox* vereine = alt ? alterVerein_ : neuerVerein_;
    // The names arrive in slot order. They can be sorted freely because the club is later looked
    // up by name.
    SortiereNamen(wahl.vereine);
    vereine->addItems(wahl.vereine);
    vereine->setCurrentIndex(-1);
    vereine->setEnabled(true);
}

void TSpielertransferNeu::ComboBoxAlterVereinClick() {
    leere(spieler_);
    SpielertransferLogik::SpielerWahl wahl;
    try {
        wahl = logik_->WaehleAlterVerein(gewaehlt(alterVerein_));
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
        return;
    }
    // Shown before the squad is examined, so a club without players still gets its crest along
    // with the message.
    ZeigeWappen(wappen1_, logik_->AltesWappen());
    if (!wahl.information.isEmpty()) {
        meldung::information(wahl.information);
        return;
    }
    // Keep the order of the logic here: the line's index selects the player, and a sorted list
    // would pick another one.
    for (const QString& zeile : wahl.zeilen) spieler_->addItem(zeile);
    spieler_->setCurrentIndex(-1);
    spieler_->setEnabled(!wahl.zeilen.empty());
}

void TSpielertransferNeu::ComboBoxNeuerVereinClick() {
    logik_->WaehleNeuerVerein(gewaehlt(neuerVerein_));
    ZeigeWappen(wappen2_, logik_->NeuesWappen());
}

// Passes the index alone; the logic holds the matching records.
void TSpielertransferNeu::ComboBoxSpielerClick() { logik_->WaehleSpieler(spieler_->currentIndex()); }

// Hidden first, so that a missing or unreadable file leaves no crest of the previous club. The
// picture is fitted into the fixed label size without distortion.
void TSpielertransferNeu::ZeigeWappen(QLabel* bild, const QString& datei) {
    bild->hide();
    if (datei.isEmpty()) return;
    const QPixmap wappen = LadeTransparentesBitmap(datei);
    if (wappen.isNull()) return;
    bild->setPixmap(wappen.scaled(bild->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    bild->show();
}

QWidget* TSpielertransferNeu::Steuerelement(SpielertransferLogik::Feld feld) const {
    using F = SpielertransferLogik::Feld;
    switch (feld) {
        case F::AlteLiga: return alteLiga_;
        case F::AlterVerein: return alterVerein_;
        case F::Spieler: return spieler_;
        case F::NeueLiga: return neueLiga_;
        case F::NeuerVerein: return neuerVerein_;
        // A group of buttons has no single input field, so the focus goes to its first button.
        case F::Art: return art_->knopf(0);
    }
    return alteLiga_;
}

void TSpielertransferNeu::SpeichernButtonClick() {
    SpielertransferLogik::Eingaben e;
    // The number in the logic decides, not the text in the list: a club or player the logic could
    // not resolve has number 0 and is reported as not chosen.
    e.alterVerein = logik_->AlterVerein() != 0 ? gewaehlt(alterVerein_) : QString();
    e.spieler = logik_->AlterSpieler().SpielerNummer != 0 ? spieler_->currentIndex() : -1;
    // The index is used as it is: -1 none, 0 the unknown league, above 0 a league.
    e.neueLiga = neueLiga_->currentIndex();
    e.neuerVerein = logik_->NeuerVerein() != 0 ? gewaehlt(neuerVerein_) : QString();
    e.art = art_->ItemIndex();
    e.eineVereinsdatei = logik_->EineVereinsdatei();
    const SpielertransferLogik::Pruefung pruefung = SpielertransferLogik::PruefeEingabe(e);
    if (!pruefung.ok) {
        meldung::information(pruefung.text);
        // A list still disabled points at the list that fills it.
        QWidget* feld = Steuerelement(pruefung.feld);
        // The order of these steps lets the focus travel back more than one list: with no old
        // league chosen, a missing player leads to the club list and from there to the league
        // list.
        if (feld == spieler_ && !feld->isEnabled()) feld = alterVerein_;
        if (feld == alterVerein_ && !feld->isEnabled()) feld = alteLiga_;
        if (feld == neuerVerein_ && !feld->isEnabled()) feld = neueLiga_;
        feld->setFocus();
        return;
    }
    using Art = SpielertransferLogik::Ergebnis::Art;
    try {
        const SpielertransferLogik::Ergebnis ergebnis = logik_->Speichere(e.art, entscheide_);
        meldung::information(ergebnis.text);
        // A full squad keeps the choices, so that another club can be taken without entering the
        // rest again.
        if (ergebnis.art == Art::KaderVoll) return;
        Zuruecksetzen();
        // Must come after Zuruecksetzen, which puts the focus on the old league list.
        if (ergebnis.art == Art::Abgebrochen) neueLiga_->setFocus();
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
        // The choices are dropped after a failed write too; the message tells which parts were
        // already saved.
        Zuruecksetzen();
    }
}

// Changing the lists in code does not run their handlers, so the logic is reset explicitly.
// Otherwise it would keep a club and player that the dialog no longer shows.
void TSpielertransferNeu::Zuruecksetzen() {
    wappen1_->hide();
    wappen2_->hide();
    art_->SetItemIndex(-1);
    alteLiga_->setCurrentIndex(-1);
    neueLiga_->setCurrentIndex(-1);
    leere(alterVerein_);
    leere(neuerVerein_);
    leere(spieler_);
    logik_->Zuruecksetzen();
    alteLiga_->setFocus();
}

// Accepting and rejecting the dialog both arrive here, which makes it the one place to give the
// context back. That happens before QDialog closes the window and reports the result.
void TSpielertransferNeu::done(int ergebnis) {
    kontext_.beende();
    QDialog::done(ergebnis);
}
