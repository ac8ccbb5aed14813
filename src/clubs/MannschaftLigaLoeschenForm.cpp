/*
 * Lets the user pick a club and, after a confirmation, removes it from the club list in memory and
 * in the file. FuelleListe fills the list at the start and again after a deletion, ComboBox1Click
 * unlocks the delete button, and LoeschenButtonClick checks, removes, saves and reloads in that
 * order. The constructor saves the season's data and the destructor restores it, so everything the
 * window does lies between the two calls.
 */
#include "clubs/MannschaftLigaLoeschenForm.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "clubs/VereinLoeschen.h"
#include "clubs/Vereinsdaten.h"
#include "core/IoFehler.h"
#include "core/LigaBackup.h"
#include "core/MannschaftDatei.h"
#include "core/TLigaControl.h"
#include "core/VereinsLookups.h"
#include "platform/Knopfleiste.h"
#include "platform/Meldungen.h"
#include "platform/Schriftmass.h"
#include "shell/Ansichtskopf.h"

namespace {

constexpr int HilfeKontext = 8050;

}  // namespace

TMannschaftLigaLoeschen::TMannschaftLigaLoeschen(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("MannschaftLigaLoeschen"));
    setWindowTitle(QStringLiteral("Verein aus der Liga löschen"));
    SichereSaisonDaten();

    auto* kopf = new Ansichtskopf(this, {.text = Ansichtskopf::Text::Liga,
                                         .schrift = Ansichtskopf::Schrift::Normal,
                                         .textName = QStringLiteral("Label1")});

    vereine_ = new QComboBox(this);
    vereine_->setObjectName(QStringLiteral("ComboBox1"));
    vereine_->setMinimumWidth(schriftmass::zeichen(vereine_, 32));
    // Sends the key presses of the list through eventFilter before the combo box handles them.
    vereine_->installEventFilter(this);
    auto* text = new QLabel(QStringLiteral("Mannschaft"), this);
    text->setBuddy(vereine_);

    auto* knoepfe = new Knopfleiste(this);
    loeschen_ = knoepfe->ok(QStringLiteral("&Löschen"), QStringLiteral("LoeschenButton"));
    knoepfe->hilfe(HilfeKontext);
    knoepfe->abbruch(QStringLiteral("&Abbrechen"), QStringLiteral("AbbrechenButton"));

    auto* wahl = new QHBoxLayout;
    wahl->addWidget(text);
    wahl->addWidget(vereine_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(kopf);
    layout->addLayout(wahl);
    layout->addWidget(knoepfe);

    connect(vereine_, &QComboBox::activated, this, &TMannschaftLigaLoeschen::ComboBox1Click);
    connect(loeschen_, &QPushButton::clicked, this, &TMannschaftLigaLoeschen::LoeschenButtonClick);
    FuelleListe();
}

TMannschaftLigaLoeschen::~TMannschaftLigaLoeschen() { StelleSaisonDatenWiederHer(); }

void TMannschaftLigaLoeschen::FuelleListe() {
    const QStringList namen = SortierteVereinsnamen();
    vereine_->clear();
    vereine_->addItems(namen);
    // Filling the list makes its first club current. Without this line a club nobody picked would
    // stand there as the choice.
    vereine_->setCurrentIndex(-1);
    // Nothing chosen, nothing to delete.
    loeschen_->setEnabled(false);
}

void TMannschaftLigaLoeschen::ComboBox1Click() {
    const bool gewaehlt = vereine_->currentIndex() >= 0 && !vereine_->currentText().isEmpty();
    loeschen_->setEnabled(gewaehlt);
    if (!gewaehlt) meldung::fehler(QStringLiteral("Bitte wählen Sie eine Mannschaft aus."));
}

void TMannschaftLigaLoeschen::LoeschenButtonClick() {
    const QString name = vereine_->currentText();
    if (name.isEmpty()) return;
    if (!meldung::frageJaNein(QStringLiteral("Wollen Sie die Mannschaft %1\rwirklich aus der Liga löschen ?").arg(name))) {
        return;
    }
    const std::uint16_t verein = VereinsNummerVonName(name);
    try {
        // A non-empty text names what stands against the deletion. The method then ends with
        // nothing changed and the choice still in the list.
        const QString hindernis = VereinLoeschenHindernis(verein);
        if (!hindernis.isEmpty()) {
            meldung::information(hindernis);
            return;
        }
        // A copy of the whole list, taken before the removal, so that a failed save can put the
        // club back in memory.
        const TMannschaftsListe vorher = Mannschaften;
        LoescheVereinsdaten(Mannschaften, verein);
        try {
            GespeichertOderFehler(SpeichereMannschaften(), LigaControl.StammPfad);
        } catch (const IoFehler&) {
            Mannschaften = vorher;
            // Passes the error on to the outer handler, which reports it; the success message and
            // the reload are skipped.
            throw;
        }
        meldung::information(QStringLiteral("Die Mannschaft %1\rwurde aus der Mannschaftsdatei gelöscht.").arg(name));
        // The list in memory is emptied and read back from the file, so FuelleListe shows what was
        // really stored.
        ClearMannschaften();
        LadeMannschaften();
    } catch (const IoFehler& f) {
        meldung::fehler(f.meldung());
    }
    FuelleListe();
}

bool TMannschaftLigaLoeschen::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (objekt == vereine_ && ereignis->type() == QEvent::KeyPress) {
        const int taste = static_cast<QKeyEvent*>(ereignis)->key();
        // Arrow keys open the list instead of moving the closed box to another club. Returning
        // true keeps the combo box from handling the key as well.
        if (taste == Qt::Key_Left || taste == Qt::Key_Right || taste == Qt::Key_Up || taste == Qt::Key_Down) {
            vereine_->showPopup();
            return true;
        }
    }
    return QDialog::eventFilter(objekt, ereignis);
}
