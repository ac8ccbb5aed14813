/*
 * Runs a window that takes entries from another league's files over into the league open at the
 * start. Choosing a league points the global `LigaControl` at the source; the search works there,
 * and the collected entries appear in the second list. Saving writes them and sets `LigaControl`
 * back to the target, while closing the window ends the league context held since construction.
 * While entries are waiting the league box is locked, so one take-over has one source.
 */
#include "shell/AndereLigaUebernahme.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/IoFehler.h"
#include "core/LigaBackup.h"
#include "core/LigaLookups.h"
#include "core/MannschaftDatei.h"
#include "core/TMannschaft.h"
#include "platform/Auswahlliste.h"
#include "platform/Knopfleiste.h"
#include "platform/Meldungen.h"
#include "platform/Schriftmass.h"

// `ziel_` copies `LigaControl` as it stands now, so the window must be built while the target
// league is still the current one.
TAndereLigaUebernahme::TAndereLigaUebernahme(QWidget* eltern, const Aufbau& aufbau)
    : QDialog(eltern),
      wache_(std::make_unique<KontextWache>()),
      ziel_(LigaControl),
      datenbankText_(aufbau.datenbankText),
      quellKontext_(aufbau.quellKontext),
      zweimalText_(aufbau.zweimalText),
      entferntText_(aufbau.entferntText) {
    setObjectName(aufbau.objektName);
    setWindowTitle(aufbau.titel);

    auto* kopf = new Ansichtskopf(this, aufbau.kopf);
    ligaBox_ = new QComboBox(this);
    ligaBox_->setObjectName(QStringLiteral("ComboBox1"));
    ligaBox_->setMinimumWidth(schriftmass::zeichen(ligaBox_, 36));
    auto* ligaText = new QLabel(QStringLiteral("Übernehmen aus der Li&ga"), this);
    ligaText->setBuddy(ligaBox_);
    suchFeld_ = new QLineEdit(this);
    suchFeld_->setObjectName(QStringLiteral("Edit1"));
    suchFeld_->setMaxLength(aufbau.suchLaenge);
    suchFeld_->setEnabled(false);
    auto* suchText = new QLabel(QStringLiteral("Such&kriterium (Name)"), this);
    suchText->setBuddy(suchFeld_);
    label5_ = new QLabel(this);
    label5_->setObjectName(QStringLiteral("Label5"));
    label6_ = new QLabel(this);
    label6_->setObjectName(QStringLiteral("Label6"));
    // Lists that take no row for chosen when they get the focus: the information shows only a
    // person the user chose.
    liste1_ = new Auswahlliste(this);
    liste1_->setObjectName(QStringLiteral("ListBox1"));
    liste2_ = new Auswahlliste(this);
    liste2_->setObjectName(QStringLiteral("ListBox2"));
    for (QListWidget* l : {liste1_, liste2_}) {
        l->setMinimumSize(schriftmass::zeichen(l, aufbau.listenBreite), schriftmass::zeilen(l, 12));
    }
    label5_->setBuddy(liste1_);
    label6_->setBuddy(liste2_);
    // The information button reads its row from this list, so it must point to a list from the
    // start; each change of the search text sets it back to the first one.
    zuletzt_ = liste1_;

    auto* knoepfe = new Knopfleiste(this);
    loeschen_ = knoepfe->knopf(QStringLiteral("Löschen"), QStringLiteral("LoeschButton"));
    loeschen_->setFocusPolicy(Qt::NoFocus);
    speichern_ = knoepfe->knopf(QStringLiteral("&Speichern"), QStringLiteral("SpeichernButton"));
    info_ = knoepfe->knopf(aufbau.infoText, aufbau.infoName);
    QPushButton* hilfe = knoepfe->hilfe(aufbau.hilfeKontext);
    QPushButton* abbrechen = knoepfe->abbruch(QStringLiteral("&Abbrechen"), QStringLiteral("AbbrechenButton"));
    // Buttons in a dialog are auto-default, so without this Enter in the search field would press
    // one of them.
    for (QPushButton* k : {loeschen_, speichern_, info_, hilfe, abbrechen}) k->setAutoDefault(false);

    auto* listen = new QGridLayout;
    listen->addWidget(label5_, 0, 0);
    listen->addWidget(label6_, 0, 1);
    listen->addWidget(liste1_, 1, 0);
    listen->addWidget(liste2_, 1, 1);
    auto* oben = new QGridLayout;
    oben->addWidget(ligaText, 0, 0);
    oben->addWidget(ligaBox_, 1, 0);
    oben->addWidget(suchText, 0, 1);
    oben->addWidget(suchFeld_, 1, 1);
    oben->setColumnStretch(2, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(kopf);
    layout->addLayout(oben);
    layout->addLayout(listen, 1);
    layout->addWidget(knoepfe);

    ligen_ = LigenMitGleichenDateien();
    // The box gets its entries in the order of `ligen_`, because ComboBox1Click uses the box index
    // to find the league.
    for (const TLiga& liga : ligen_) ligaBox_->addItem(liga.LigaName.q());

    connect(ligaBox_, &QComboBox::activated, this, &TAndereLigaUebernahme::ComboBox1Click);
    connect(speichern_, &QPushButton::clicked, this, &TAndereLigaUebernahme::SpeichernButtonClick);
    // `textChanged` also fires when code changes the text, which is why the places that clear the
    // field block its signals.
    connect(suchFeld_, &QLineEdit::textChanged, this, [this](const QString& text) {
        Suche(text);
        zuletzt_ = liste1_;
    });
    connect(info_, &QPushButton::clicked, this, [this] {
        const QList<QListWidgetItem*> gewaehlt = zuletzt_->selectedItems();
        // Passes whether the row belongs to the first list, and -1 when no row is selected.
        Information(zuletzt_ == liste1_, gewaehlt.isEmpty() ? -1 : zuletzt_->row(gewaehlt.first()));
    });
    // A new window has found nothing and listed nothing yet.
    Grundzustand();
}

TAndereLigaUebernahme::~TAndereLigaUebernahme() = default;

void TAndereLigaUebernahme::done(int ergebnis) {
    // The open league and season come back however the window is left.
    if (wache_) {
        // An error while the open season is loaded again is shown, and the window closes all the
        // same.
        try {
            wache_->beende();
        } catch (const IoFehler& fehler) {
            meldung::fehler(fehler.meldung());
        }
        // Dropped even after an error, so a second call of done() does not end the context twice.
        wache_.reset();
    }
    QDialog::done(ergebnis);
}

// Puts the widgets back to the state before a league is chosen. It leaves `LigaControl` and the
// collected entries alone, so after saving the caller resets those first.
void TAndereLigaUebernahme::Grundzustand() {
    liste2_->clear();
    liste1_->clear();
    ligaBox_->setEnabled(true);
    // Does not run ComboBox1Click, which is connected to `activated`.
    ligaBox_->setCurrentIndex(-1);
    // Clearing a filled field would otherwise start a search for the empty text with no league
    // chosen.
    suchFeld_->blockSignals(true);
    suchFeld_->clear();
    suchFeld_->blockSignals(false);
    suchFeld_->setEnabled(false);
    speichern_->setEnabled(false);
    info_->setEnabled(false);
    ZeigeListen(false);
}

void TAndereLigaUebernahme::ZeigeListen(bool sichtbar) {
    for (QWidget* w : std::initializer_list<QWidget*>{label5_, label6_, liste1_, liste2_, loeschen_}) {
        w->setVisible(sichtbar);
    }
}

void TAndereLigaUebernahme::ComboBox1Click() {
    const int index = ligaBox_->currentIndex();
    if (index < 0 || index >= static_cast<int>(ligen_.size())) {
        meldung::fehler(QStringLiteral("Bitte wählen Sie eine Liga aus."));
        ligaBox_->setFocus();
        return;
    }
    LeereAuswahl();
    liste2_->clear();
    const TLiga& liga = ligen_[static_cast<std::size_t>(index)];
    label5_->setText(datenbankText_ + liga.LigaName.q());
    // The name comes from `ziel_` because `LigaControl` may still hold a source chosen earlier.
    label6_->setText(QStringLiteral("Übernehmen in die ") + ziel_.LigaName.q());
    // Kept beside `LigaControl` so that a failed save can return to the same source.
    quelle_ = quellKontext_(liga);
    LigaControl = quelle_;
    liste1_->clear();
    suchFeld_->blockSignals(true);
    suchFeld_->clear();
    suchFeld_->blockSignals(false);
    suchFeld_->setEnabled(true);
    info_->setEnabled(false);
    ZeigeListen(true);
    suchFeld_->setFocus();
}

// Rebuilds the second list from the collected entries, so its row numbers match the ones
// EntferneUebernahme expects. The first entry enables saving and locks the league box; removing
// the last one reverses both.
void TAndereLigaUebernahme::ZeigeUebernahmeliste() {
    const QStringList zeilen = Uebernahmezeilen();
    liste2_->clear();
    liste2_->addItems(zeilen);
    speichern_->setEnabled(!zeilen.isEmpty());
    ligaBox_->setEnabled(zeilen.isEmpty());
}

void TAndereLigaUebernahme::LoeschButtonDragDrop() {
    const int zeile = liste2_->currentRow();
    if (zeile < 0 || zeile >= liste2_->count()) return;
    // Copied before the removal, since rebuilding the list deletes its items and the message still
    // needs the text.
    const QString text = liste2_->item(zeile)->text();
    EntferneUebernahme(zeile);
    ZeigeUebernahmeliste();
    meldung::information(entferntText_(text));
}

// Returns -1 while the first list has no current row.
int TAndereLigaUebernahme::GewaehlteSuchzeile() const { return liste1_->currentRow(); }

// `zeile` must be an existing row of the first list, as item() returns null for any other.
void TAndereLigaUebernahme::MeldeZweimal(int zeile) const {
    meldung::information(zweimalText_(liste1_->item(zeile)->text()));
}

void TAndereLigaUebernahme::SpeichernButtonClick() {
    try {
        SchreibeUebernahme();
    } catch (const IoFehler& fehler) {
        // The take-over list stays for another try in the chosen league; persons written
        // already are then reported as present and skipped.
        LigaControl = quelle_;
        meldung::fehler(fehler.meldung());
        return;
    }
    // After a successful save the target is current again and the window stays open, empty, for
    // another take-over.
    LigaControl = ziel_;
    LeereAuswahl();
    Grundzustand();
}

// Runs `zeige` with the clubs of the league in `LigaControl` loaded, then brings the saved clubs
// back. An IoFehler from loading or from `zeige` is shown and the restore still follows; another
// exception would skip it, so `zeige` must not let one out. Whatever it needs from the loaded
// clubs it must use before returning.
void TAndereLigaUebernahme::MitVereinenDerLiga(const std::function<void()>& zeige) {
    SichereMannschaften();
    try {
        ClearMannschaften();
        LadeMannschaften();
        zeige();
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
    }
    StelleMannschaftenWiederHer();
}
