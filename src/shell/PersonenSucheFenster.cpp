/*
 * Builds the search window and carries a search from the criteria to the picture of the chosen
 * person. `SuchenButtonClick` checks the patterns and has the derived class search;
 * `RadioGroup1Click` then sorts and `ZeigeTreffer` fills the grid, and a later change of order
 * enters at that same point. `sucheErfolgt_` blocks sorting until a search has been started. The
 * visibility of the grid decides whether a hit counts as chosen, so hiding it is enough to take
 * the hits away from the window's own buttons.
 */
#include "shell/PersonenSucheFenster.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/BildLookups.h"
#include "core/IoFehler.h"
#include "core/Pfade.h"
#include "core/TextRoutinen.h"
#include "platform/FensterGroesse.h"
#include "platform/Knopfleiste.h"
#include "platform/Meldungen.h"
#include "platform/MyStringGrid.h"
#include "platform/RadioGruppe.h"
#include "platform/Schriftmass.h"
#include "shell/Ansichtskopf.h"
#include "shell/WarteAnzeige.h"

namespace {

constexpr int ZeilenSichtbar = 12;

}  // namespace

// Calls none of the pure virtual functions, because the derived part of the object does not exist
// yet. The signals are connected last for the same reason: filling the grid and setting the order
// above cannot reach a slot that would call `SchalteAktionen` or `Trefferzahl`. A derived
// constructor adds its buttons and then calls `SchliesseAufbau`.
TPersonenSucheFenster::TPersonenSucheFenster(QWidget* eltern, const Texte& texte) : QDialog(eltern), texte_(texte) {
    setObjectName(texte.objektName);
    setWindowTitle(texte.titel);
    const QString& person = texte.person;

    auto* kopf = new Ansichtskopf(this, {.text = Ansichtskopf::Text::Liga,
                                         .schrift = Ansichtskopf::Schrift::Fett,
                                         .textName = QStringLiteral("Label1"),
                                         .flaggenName = QStringLiteral("FlaggenPanel")});

    auto* kriterien = new QGroupBox(person + QStringLiteral(" Suchkriterium"), this);
    kriterien_ = kriterien;
    kriterien->setObjectName(QStringLiteral("GroupBox1"));
    nachname_ = new QLineEdit(kriterien);
    nachname_->setObjectName(QStringLiteral("EditNachname"));
    nachname_->setMaxLength(25);
    nachname_->setMinimumWidth(schriftmass::zeichen(nachname_, 26));
    vorname_ = new QLineEdit(kriterien);
    vorname_->setObjectName(QStringLiteral("EditVorname"));
    vorname_->setMaxLength(20);
    vorname_->setMinimumWidth(schriftmass::zeichen(vorname_, 21));
    ohneVorname_ = new QCheckBox(QStringLiteral("Nur ") + person + QStringLiteral(" ohne vorhandene Vornamen."), kriterien);
    ohneVorname_->setObjectName(QStringLiteral("CheckBox1"));
    hinweis_ = new QLabel(QStringLiteral("Generische Suche bei Nachname und Vorname möglich ( z.B. Müll* )"), kriterien);
    auto* nameLabel = new QLabel(QStringLiteral("&Name"), kriterien);
    nameLabel->setBuddy(nachname_);
    auto* vornameLabel = new QLabel(QStringLiteral("&Vorname"), kriterien);
    vornameLabel->setBuddy(vorname_);
    kriterienLayout_ = new QGridLayout(kriterien);
    kriterienLayout_->addWidget(nameLabel, 0, 0);
    kriterienLayout_->addWidget(nachname_, 0, 1);
    kriterienLayout_->addWidget(vornameLabel, 0, 2);
    kriterienLayout_->addWidget(vorname_, 0, 3);
    kriterienLayout_->addWidget(hinweis_, 1, 0, 1, 2);
    kriterienLayout_->addWidget(ohneVorname_, 1, 2, 1, 2);
    // Column 4 is still empty and takes the surplus width, so the fields keep their size.
    // `FuegeKriteriumHinzu` moves this stretch when it needs the column.
    kriterienLayout_->setColumnStretch(4, 1);

    auto* ergebnis = new QGroupBox(this);
    ergebnis->setObjectName(QStringLiteral("GroupBox2"));
    gitter_ = new TMyStringGrid(ergebnis);
    gitter_->setObjectName(QStringLiteral("MyStringGrid1"));
    gitter_->SetFixedRows(1);
    gitter_->SetColCount(static_cast<int>(texte.spalten.size()));
    gitter_->SetRowCount(2);
    gitter_->FuelleZeile(0, texte.spalten);
    gitter_->setSelectionBehavior(QAbstractItemView::SelectRows);
    gitter_->setSelectionMode(QAbstractItemView::SingleSelection);
    gitter_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    gitter_->RichteEin({texte.breiten, ZeilenSichtbar});
    gitter_->hide();
    info_ = new QLabel(texte.keinTreffer, ergebnis);
    info_->setObjectName(QStringLiteral("LabelInfoMsg"));
    info_->hide();
    auto* bildPanel = new QWidget(ergebnis);
    // The object names depend on the kind of person: "Spieler" gives "SpielerPanel",
    // "SpielerImage" and "SpielernameRadio".
    bildPanel->setObjectName(person + QStringLiteral("Panel"));
    bild_ = new QLabel(bildPanel);
    bild_->setObjectName(person + QStringLiteral("Image"));
    bild_->setFixedSize(schriftmass::zeichen(bild_, 12), schriftmass::zeilen(bild_, 6));
    bild_->setAlignment(Qt::AlignCenter);
    bild_->hide();
    auto* bildLayout = new QVBoxLayout(bildPanel);
    bildLayout->setContentsMargins(0, 0, 0, 0);
    bildLayout->addWidget(bild_);
    bildLayout->addStretch(1);
    sortierung_ = new RadioGruppe(QStringLiteral("Sortiert nach ..."), ergebnis);
    sortierung_->setObjectName(QStringLiteral("RadioGroup1"));
    sortierung_->fuegeHinzu(QStringLiteral("Liga"), QStringLiteral("LigaRadio"));
    sortierung_->fuegeHinzu(person + QStringLiteral("name"), person + QStringLiteral("nameRadio"));
    // Index 0 is the order by league and 1 the order by name; the sorting code relies on the order
    // in which the two entries were added.
    sortierung_->SetItemIndex(0);
    auto* rechts = new QVBoxLayout;
    rechts->addWidget(bildPanel);
    rechts->addWidget(sortierung_);
    rechts->addStretch(1);
    auto* ergebnisLayout = new QHBoxLayout(ergebnis);
    auto* gitterSpalte = new QVBoxLayout;
    gitterSpalte->addWidget(info_);
    gitterSpalte->addWidget(gitter_, 1);
    ergebnisLayout->addLayout(gitterSpalte, 1);
    ergebnisLayout->addLayout(rechts);

    knoepfe_ = new Knopfleiste(this);
    suchen_ = knoepfe_->ok(QStringLiteral("&Suchen"), QStringLiteral("SuchenButton"));
    // Stays disabled until `PruefeSuchbarkeit` runs. A change of the surname triggers it; a window
    // that allows a search without a surname has to call it for its own criterion.
    suchen_->setEnabled(false);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(kopf);
    layout->addWidget(kriterien);
    layout->addWidget(ergebnis, 1);
    layout->addWidget(knoepfe_);

    // `textChanged` also reports a `setText` from the program, `textEdited` only the user's
    // typing. `SuchenButtonClick` writes the trimmed names back, and with `textChanged` the two
    // connections to `KriteriumGeaendert` would reset `sucheErfolgt_` in the middle of the search.
    connect(nachname_, &QLineEdit::textChanged, this, &TPersonenSucheFenster::PruefeSuchbarkeit);
    connect(nachname_, &QLineEdit::textEdited, this, &TPersonenSucheFenster::KriteriumGeaendert);
    connect(vorname_, &QLineEdit::textEdited, this, &TPersonenSucheFenster::KriteriumGeaendert);
    connect(ohneVorname_, &QCheckBox::clicked, this, &TPersonenSucheFenster::CheckBox1Click);
    connect(ohneVorname_, &QCheckBox::clicked, this, &TPersonenSucheFenster::KriteriumGeaendert);
    connect(suchen_, &QPushButton::clicked, this, &TPersonenSucheFenster::SuchenButtonClick);
    connect(sortierung_, &RadioGruppe::ItemIndexGeaendert, this, &TPersonenSucheFenster::RadioGroup1Click);
    connect(gitter_, &TMyStringGrid::SelectCell, this, [this] {
        ZeigeBild();
        SchalteAktionen();
    });
}

// Meant for one extra criterion, since its cells are fixed at columns 4 and 5 of row 0. The note
// and the option are taken out of the layout, which does not delete them, and put back wider: the
// note over columns 0 to 3, the option over 4 and 5. The stretch moves on to the empty column 6.
void TPersonenSucheFenster::FuegeKriteriumHinzu(QLabel* beschriftung, QWidget* feld) {
    kriterienLayout_->removeWidget(hinweis_);
    kriterienLayout_->removeWidget(ohneVorname_);
    kriterienLayout_->addWidget(beschriftung, 0, 4);
    kriterienLayout_->addWidget(feld, 0, 5);
    kriterienLayout_->addWidget(hinweis_, 1, 0, 1, 4);
    kriterienLayout_->addWidget(ohneVorname_, 1, 4, 1, 2);
    kriterienLayout_->setColumnStretch(4, 0);
    kriterienLayout_->setColumnStretch(6, 1);
}

// Must come after the derived window has created its buttons, because `SchalteAktionen` is called
// here for the first time and sets their state while no hit is shown.
void TPersonenSucheFenster::SchliesseAufbau(int hilfeKontext) {
    knoepfe_->hilfe(hilfeKontext);
    knoepfe_->abbruch(QStringLiteral("&Abbrechen"), QStringLiteral("AbbrechenButton"));
    SchalteAktionen();
    nachname_->setFocus();
}

// Judges only the first character after leading blanks: "  Müller" is tested as "M", and "-Müller"
// keeps the button disabled. The whole pattern is checked when the search starts. With an empty
// surname the hits are hidden and `OhneNamenSuchbar` decides.
void TPersonenSucheFenster::PruefeSuchbarkeit() {
    const QString text = nachname_->text().trimmed();
    if (text.isEmpty()) {
        gitter_->hide();
        bild_->hide();
        suchen_->setEnabled(OhneNamenSuchbar());
        SchalteAktionen();
        return;
    }
    const QString erstes = text.left(1);
    suchen_->setEnabled(erstes != QStringLiteral("-") && SuchEingabeGueltig(erstes, false, false));
}

// The hits stay in memory and only go out of sight. Clearing `sucheErfolgt_` keeps a click on the
// order from bringing them back, and `SchalteAktionen` comes last so that it already finds the
// grid hidden.
void TPersonenSucheFenster::KriteriumGeaendert() {
    sucheErfolgt_ = false;
    gitter_->hide();
    bild_->hide();
    info_->hide();
    SchalteAktionen();
}

// The text of the locked field is kept; `SuchenButtonClick` passes the option along with it to
// `VornamensKriterium`. The background is set by hand to the button colour to show the lock.
void TPersonenSucheFenster::CheckBox1Click() {
    const bool an = ohneVorname_->isChecked();
    vorname_->setEnabled(!an);
    QPalette farben = vorname_->palette();
    farben.setColor(QPalette::Base, an ? palette().color(QPalette::Button) : QColor(Qt::white));
    vorname_->setPalette(farben);
}

void TPersonenSucheFenster::SuchenButtonClick() {
    if (!suchen_->isEnabled()) return;
    sucheErfolgt_ = true;
    // The hits of the last search go out of sight first, also when the patterns are refused.
    gitter_->hide();
    bild_->hide();
    SchalteAktionen();
    // Trimmed text goes back into the fields, so the user sees exactly what is searched for.
    nachname_->setText(nachname_->text().trimmed());
    vorname_->setText(vorname_->text().trimmed());
    const TSuchKriterium name = NamensKriterium(nachname_->text());
    const TSuchKriterium vorname = VornamensKriterium(vorname_->text(), ohneVorname_->isChecked());
    if (!SuchEingabeGueltig(name.schluessel, true, false)) {
        nachname_->setFocus();
        return;
    }
    if (!SuchEingabeGueltig(vorname.schluessel, true, false)) {
        vorname_->setFocus();
        return;
    }
    // The wait display lives inside the try block, so it is already destroyed when the catch block
    // shows the error message.
    try {
        WarteAnzeige warten(this, QStringLiteral("Die ") + texte_.person + QStringLiteral(" aller Ligen werden durchsucht."));
        Suche(name, vorname, [&warten](int eintrag, int anzahl) { warten.fortschritt(eintrag, anzahl); });
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
    }
    // Also reached after an `IoFehler`. `TPersonenSucheMit` empties its hits before it searches,
    // so a failed search ends with the text for no hits and not with the previous result.
    RadioGroup1Click();
}

void TPersonenSucheFenster::RadioGroup1Click() {
    if (!sucheErfolgt_) return;
    Sortiere(sortierung_->ItemIndex() != 1);
    ZeigeTreffer();
}

// The grid has to be visible before `ZeigeBild` and `SchalteAktionen` run, because
// `GewaehlterTreffer` returns nothing for a hidden grid. Row 0 holds the headings, so row 1
// selects the first hit.
void TPersonenSucheFenster::ZeigeTreffer() {
    if (Trefferzahl() == 0) {
        info_->show();
        gitter_->hide();
        bild_->hide();
        SchalteAktionen();
        nachname_->setFocus();
        return;
    }
    info_->hide();
    FuelleGitter();
    gitter_->SetRow(1);
    gitter_->show();
    gitter_->setFocus();
    // Without this, `ZeigeBild` would return early when the first hit has the same picture name as
    // the one shown last, and the picture hidden by the search would stay hidden.
    gezeigtesBild_.clear();
    ZeigeBild();
    SchalteAktionen();
}

void TPersonenSucheFenster::FuelleGitter() {
    const std::vector<QStringList> zeilen = Zeilen(sortierung_->ItemIndex() != 1);
    // One row more than there are hits, for the headings: 3 hits give 4 rows, with hit 0 in row 1.
    gitter_->SetRowCount(static_cast<int>(zeilen.size()) + 1);
    for (std::size_t i = 0; i < zeilen.size(); ++i) gitter_->FuelleZeile(static_cast<int>(i) + 1, zeilen[i]);
    // Text columns as wide as their texts, within what the window's width allows.
    for (int spalte = 0; spalte < static_cast<int>(texte_.hoechstens.size()); ++spalte)
        gitter_->SpalteNachInhalt(spalte, texte_.hoechstens[spalte]);
    gitter_->PasseGroesseAn();
    WachseMitInhalt(this);
}

// Turns the grid row into an index of the hits: row 3 is hit 2. The visibility test is needed
// because old hits are still counted after a criterion has changed. Callers may use the index
// directly, as it lies below `Trefferzahl`.
std::optional<std::size_t> TPersonenSucheFenster::GewaehlterTreffer() const {
    const int zeile = gitter_->Row();
    const std::size_t anzahl = Trefferzahl();
    if (anzahl == 0 || !gitter_->isVisible() || zeile < 1 || zeile > static_cast<int>(anzahl)) return std::nullopt;
    return static_cast<std::size_t>(zeile) - 1;
}

// `zeile` is a grid row, so the first hit is 1. The hits are not sorted again. The remembered
// picture name is cleared so that the picture is loaded anew even if the name is unchanged.
void TPersonenSucheFenster::ZeigeTrefferErneut(int zeile) {
    FuelleGitter();
    gitter_->SetRow(zeile);
    gezeigtesBild_.clear();
    ZeigeBild();
}

void TPersonenSucheFenster::ZeigeBild() {
    const std::optional<std::size_t> t = GewaehlterTreffer();
    if (!t) return;
    const Bild b = BildDesTreffers(*t);
    const QString name = b.name.trimmed();
    if (name == gezeigtesBild_) return;
    gezeigtesBild_ = name;
    // The old picture disappears before the checks that follow, so a hit without a usable file
    // does not stand beside another person's picture.
    bild_->hide();
    if (b.verzeichnis.trimmed().isEmpty()) return;
    const QString datei = BildDateiJpgOderBmp(b.verzeichnis, name);
    if (datei.isEmpty() || !pfad::istDatei(datei)) return;
    const QPixmap bild(datei);
    if (bild.isNull()) return;
    // Fits the picture into the fixed frame without distortion: 200 x 400 pixels in a frame of 100
    // x 100 become 50 x 100, centred by the label.
    bild_->setPixmap(bild.scaled(bild_->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    bild_->show();
}
