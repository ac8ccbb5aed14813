/*
 * Lets the user pick a league, a directory and a season, and opens that season. Showing the window
 * runs FormActivate, which starts from the league and data directory held in LigaControl. Choosing
 * a league moves the tree to that league's data directory, while choosing a directory changes only
 * `verzeichnis_`; both then run SaisonListeFuellen, which lists the seasons there that carry the
 * league's extension and switches OK. OK and a double click on a season meet in SaisonOeffnen,
 * which passes on the two names but not the directory shown.
 */
#include "shell/SaisonOeffnenForm.h"

#include <QFileSystemModel>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Cp1252.h"
#include "core/Erweiterungswechsel.h"
#include "core/IoFehler.h"
#include "core/LigaDat.h"
#include "core/LigaLookups.h"
#include "core/Pfade.h"
#include "core/TLigaControl.h"
#include "platform/Auswahlliste.h"
#include "platform/Knopfleiste.h"
#include "platform/Meldungen.h"
#include "platform/Schriftmass.h"
#include "platform/Verzeichnisbaum.h"
#include "shell/SaisonVerwaltung.h"

namespace {

constexpr int HilfeKontext = 2030;

}  // namespace

TSaisonOeffnen::TSaisonOeffnen(QWidget* eltern) : ErstesZeigen(eltern) {
    setObjectName(QStringLiteral("SaisonOeffnen"));
    setWindowTitle(QStringLiteral("Saison Öffnen"));

    baum_ = new Verzeichnisbaum(QString(), this);
    baum_->setObjectName(QStringLiteral("DirectoryListBox1"));
    baum_->setMinimumWidth(schriftmass::zeichen(baum_, 28));

    ligen_ = new Auswahlliste(this);
    ligen_->setObjectName(QStringLiteral("ListBox1"));
    ligen_->setMinimumWidth(schriftmass::zeichen(ligen_, 28));
    saisons_ = new Auswahlliste(this);
    saisons_->setObjectName(QStringLiteral("ListBox2"));
    saisons_->setMinimumWidth(schriftmass::zeichen(saisons_, 12));
    for (QWidget* w : {static_cast<QWidget*>(baum_), static_cast<QWidget*>(ligen_), static_cast<QWidget*>(saisons_)})
        w->setMinimumHeight(schriftmass::zeilen(w, 14));

    auto* knoepfe = new Knopfleiste(this);
    ok_ = knoepfe->ok(QStringLiteral("&OK"), QStringLiteral("OkButton"));
    knoepfe->hilfe(HilfeKontext);
    knoepfe->abbruch(QStringLiteral("&Abbrechen"), QStringLiteral("AbbrechenButton"));
    // Off until SaisonListeFuellen has found at least one season.
    ok_->setEnabled(false);

    auto* listen = new QGridLayout;
    const std::pair<const char*, QWidget*> spalten[] = {
        {"Verzeichnis", baum_}, {"Ligen", ligen_}, {"Saison", saisons_}};
    int spalte = 0;
    for (const auto& [text, w] : spalten) {
        auto* label = new QLabel(QString::fromLatin1(text), this);
        label->setBuddy(w);
        listen->addWidget(label, 0, spalte);
        listen->addWidget(w, 1, spalte++);
    }
    listen->setColumnStretch(0, 2);
    listen->setColumnStretch(1, 2);
    listen->setColumnStretch(2, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(listen, 1);
    layout->addWidget(knoepfe);

    // A directory is chosen by a click, or by Enter on the directory the keys went to.
    const auto verzeichnisGewaehlt = [this](const QModelIndex& index) {
        DirectoryListBox1Change(baum_->modell()->filePath(index));
    };
    connect(baum_, &QTreeView::clicked, this, verzeichnisGewaehlt);
    connect(baum_, &QTreeView::activated, this, verzeichnisGewaehlt);
    // A league chosen by a click or by the keys.
    connect(ligen_, &QListWidget::itemSelectionChanged, this, &TSaisonOeffnen::ListBox1Click);
    connect(saisons_, &QListWidget::itemDoubleClicked, this, &TSaisonOeffnen::ListBox2DblClick);
    connect(ok_, &QPushButton::clicked, this, &TSaisonOeffnen::OkButtonClick);
    beimErstenZeigen(Zeitpunkt::Nachher, [this] { FormActivate(); });
}

void TSaisonOeffnen::FormActivate() {
    {
        // Without the blocker, clearing the list and setting the row would emit
        // itemSelectionChanged and run ListBox1Click, which could report a missing data path while
        // the window is only opening.
        const QSignalBlocker sperre(ligen_);
        ligen_->clear();
        ligen_->addItems(SichtbareLigen());
        const QString aktuell = LigaControl.LigaName.q();
        // Runs from the bottom, so the last of several equal names is marked. With no league open
        // the loop does not start and no row is set.
        for (int zeile = ligen_->count() - 1; zeile >= 0 && !aktuell.isEmpty(); --zeile) {
            if (ligen_->item(zeile)->text() == aktuell) {
                ligen_->setCurrentRow(zeile);
                break;
            }
        }
    }
    zeigeVerzeichnis(LigaControl.DatenPfad);
    SaisonListeFuellen();
}

void TSaisonOeffnen::zeigeVerzeichnis(const QString& verzeichnis) {
    // Stored before the checks: the season list follows this path even when the tree has no entry
    // for it. An empty path leaves the tree where it was and makes the season list empty.
    verzeichnis_ = verzeichnis;
    if (verzeichnis.isEmpty()) return;
    const QModelIndex index = baum_->modell()->index(verzeichnis);
    if (!index.isValid()) return;
    baum_->setzeStart(index);
    baum_->zeigeStart();
}

void TSaisonOeffnen::ListBox1Click() {
    const QListWidgetItem* liga = ligen_->gewaehlt();
    if (!liga) {
        SaisonListeFuellen();
        return;
    }
    const QString verzeichnis = DatenverzeichnisVonLiga(liga->text());
    if (!verzeichnis.isEmpty() && pfad::istVerzeichnis(verzeichnis)) {
        zeigeVerzeichnis(verzeichnis);
    } else {
        // `verzeichnis_` keeps its old value here, so the call below looks for the new league's
        // seasons in the directory shown before.
        meldung::fehler(QStringLiteral("Kein Datenpfad für die ausgewählte Liga vorhanden!"));
    }
    SaisonListeFuellen();
}

void TSaisonOeffnen::DirectoryListBox1Change(const QString& verzeichnis) {
    zeigeVerzeichnis(verzeichnis);
    SaisonListeFuellen();
}

// Rebuilds the season list from the selected league and `verzeichnis_`. Without either of them the
// list stays empty and OK goes off.
void TSaisonOeffnen::SaisonListeFuellen() {
    saisons_->clear();
    if (ligen_->gewaehlt() && !verzeichnis_.isEmpty()) {
        const std::string name = cp1252::vonQString(ligen_->gewaehlt()->text());
        std::string ext = LigaExtVonName(name);
        // A change of the league's extension left half done is finished first: its seasons
        // would not be found under either extension alone.
        if (ErweiterungswechselOffen(cp1252::zuQString(ext))) {
            const Erweiterungsvollendung vollendung = VollendeErweiterungswechsel();
            if (!vollendung.fertig) {
                meldung::fehler(vollendung.text);
                // The list was cleared above and stays empty, so nothing can be opened until the
                // change of extension is complete.
                ok_->setEnabled(false);
                return;
            }
            if (!vollendung.text.isEmpty()) meldung::information(vollendung.text);
            // A failed read is reported but does not stop the listing, which goes on with the
            // league list as it then is.
            try {
                LadeLigaDat();
            } catch (const IoFehler& fehler) {
                meldung::fehler(fehler.meldung());
            }
            // Looked up again, because the completed change and the reloaded league list can give
            // the league another extension.
            ext = LigaExtVonName(name);
        }
        saisons_->addItems(SaisonenImVerzeichnis(verzeichnis_, cp1252::zuQString(ext)));
    }
    ok_->setEnabled(saisons_->count() > 0);
}

bool TSaisonOeffnen::SaisonOeffnen() {
    if (saisons_->count() == 0) {
        meldung::information(QStringLiteral("Bitte Liga und Saison auswählen."));
        return false;
    }
    // A filled list with no season marked ends here without a message; OK depends on the list
    // being filled, not on a selection.
    if (!saisons_->gewaehlt() || !ligen_->gewaehlt()) return false;
    return OeffneGewaehlteSaison(ligen_->gewaehlt()->text(), saisons_->gewaehlt()->text());
}

void TSaisonOeffnen::OkButtonClick() {
    if (SaisonOeffnen()) {
        accept();
        return;
    }
    // After a failed opening the directory is read again, so a season that has gone from it also
    // leaves the list.
    SaisonListeFuellen();
}

void TSaisonOeffnen::ListBox2DblClick() {
    if (SaisonOeffnen()) accept();
}
