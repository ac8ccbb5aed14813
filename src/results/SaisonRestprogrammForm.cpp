/*
 * Shows eight slots, each with a club choice, a crest, a table text and a list of open matches.
 * The first showing fills the choices and calculates the table once; after that, picking a club
 * refreshes only its own slot from the season data. Printing and export do not calculate again:
 * Slots() reads the texts back from the widgets, so the output follows what the user has chosen. A
 * choice at index 0 means an empty slot throughout.
 */
#include "results/SaisonRestprogrammForm.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/BildLookups.h"
#include "core/NamenVergleich.h"
#include "core/Pfade.h"
#include "core/Programmpfade.h"
#include "core/TLigaControl.h"
#include "core/TSaisonDaten.h"
#include "core/VereinsLookups.h"
#include "platform/Knopfleiste.h"
#include "platform/Report.h"
#include "results/SpielplanReports.h"
#include "shell/Ansichtskopf.h"
#include "shell/Druckausgabe.h"

namespace {

constexpr int HilfeKontext = 2050;
constexpr int WappenGroesse = 78;
// First entry of every club choice. The code recognises an empty slot by index 0 and not by this
// text, so the entry has to stay in front.
const QString KeinVerein = QStringLiteral("   ");
const QString TabellenInfoText = QStringLiteral("Tabellen Info");

}  // namespace

TSaisonRestprogramm::TSaisonRestprogramm(QWidget* eltern) : ErstesZeigen(eltern) {
    setObjectName(QStringLiteral("SaisonRestprogramm"));
    setWindowTitle(QStringLiteral("Saison Restprogramm anzeigen"));

    label1_ = new QLabel(this);
    label1_->setObjectName(QStringLiteral("Label1"));
    flaggenPanel_ = new QWidget(this);
    flaggenPanel_->setObjectName(QStringLiteral("FlaggenPanel"));
    flagge_ = new QLabel(flaggenPanel_);
    flagge_->setObjectName(QStringLiteral("FlaggenImage"));
    auto* flaggenLayout = new QHBoxLayout(flaggenPanel_);
    flaggenLayout->setContentsMargins(0, 0, 0, 0);
    flaggenLayout->addWidget(flagge_);

    auto* raster = new QGridLayout;
    const int zeichen = fontMetrics().averageCharWidth();
    for (int s = 0; s < Plaetze; ++s) {
        const auto ss = static_cast<std::size_t>(s);
        const QString nr = QString::number(s + 1);
        auto* box = new QGroupBox(this);
        box->setObjectName(QStringLiteral("GroupBox") + nr);
        wappen_[ss] = new QLabel(box);
        wappen_[ss]->setObjectName(QStringLiteral("WappenImage") + nr);
        wappen_[ss]->setFixedSize(WappenGroesse, WappenGroesse);
        wappen_[ss]->setAlignment(Qt::AlignCenter);
        tabInfo_[ss] = new QLabel(TabellenInfoText, box);
        tabInfo_[ss]->setObjectName(QStringLiteral("LabelTabInfo") + nr);
        tabInfo_[ss]->setAlignment(Qt::AlignCenter);
        vereine_[ss] = new QComboBox(box);
        vereine_[ss]->setObjectName(QStringLiteral("ComboBox") + nr);
        vereine_[ss]->setMinimumWidth(zeichen * 24);
        listen_[ss] = new QListWidget(box);
        listen_[ss]->setObjectName(QStringLiteral("ListBox") + nr);
        listen_[ss]->setMinimumWidth(zeichen * 24);
        // Numbered from 1 like the object names, while the arrays and VereinGewaehlt count slots
        // from 0.
        for (QWidget* w : std::initializer_list<QWidget*>{wappen_[ss], tabInfo_[ss], vereine_[ss], listen_[ss]})
            w->setProperty("tag", s + 1);
        // Room for the crest while it is hidden, so the boxes keep their places.
        for (QWidget* w : std::initializer_list<QWidget*>{wappen_[ss], tabInfo_[ss], listen_[ss]}) {
            QSizePolicy p = w->sizePolicy();
            p.setRetainSizeWhenHidden(true);
            w->setSizePolicy(p);
            w->hide();
        }
        auto* boxLayout = new QVBoxLayout(box);
        boxLayout->addWidget(wappen_[ss], 0, Qt::AlignHCenter);
        boxLayout->addWidget(tabInfo_[ss]);
        boxLayout->addWidget(vereine_[ss]);
        boxLayout->addWidget(listen_[ss], 1);
        raster->addWidget(box, s / 4, s % 4);
        // The activated signal comes only from a choice by the user, so filling the boxes in
        // Initialisieren does not run VereinGewaehlt. It also comes when the same entry is picked
        // again, which simply rebuilds the slot. The slot number is captured by value because s
        // changes with the loop.
        connect(vereine_[ss], &QComboBox::activated, this, [this, s] { VereinGewaehlt(s); });
    }

    auto* knoepfe = new Knopfleiste(this, Knopfleiste::Enter::NurOk);
    drucken_ = knoepfe->knopf(QStringLiteral("Drucken"), QStringLiteral("DruckenButton"));
    knoepfe->hilfe(HilfeKontext);
    knoepfe->abbruch(QStringLiteral("&Abbrechen"), QStringLiteral("AbbrechenButton"));
    // Stays off until VereinGewaehlt finds at least one slot with a club.
    drucken_->setEnabled(false);
    connect(drucken_, &QPushButton::clicked, this, &TSaisonRestprogramm::DruckenClick);

    auto* kopf = new QHBoxLayout;
    kopf->addWidget(label1_, 1);
    kopf->addWidget(flaggenPanel_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(kopf);
    layout->addLayout(raster, 1);
    layout->addWidget(knoepfe);
    // Once per opening: the window becomes active again after every dialog it opens, and the
    // chosen clubs stay.
    beimErstenZeigen(Zeitpunkt::Nachher, [this] { Initialisieren(); });
}

void TSaisonRestprogramm::Initialisieren() {
    label1_->setText(Ansichtskopf::LigaUndSaison());
    const QPixmap flagge = Ansichtskopf::LigaFlagge();
    flagge_->setPixmap(flagge);
    flaggenPanel_->setVisible(!flagge.isNull());
    QStringList namen;
    // VereinsNummern is read from index 1, and the cap of 24 matches the one in
    // RestprogrammTabelle, so the choices and the table rows cover the same clubs.
    for (int slot = 1; slot <= std::min<int>(SaisonDaten.AnzahlVereine, 24); ++slot) {
        namen << VereinsName(SaisonDaten.VereinsNummern[slot]);
    }
    SortiereNamen(namen);
    for (QComboBox* box : vereine_) {
        // Clearing first keeps a repeated call from doubling the names. Adding the blank entry to
        // the empty box also makes it the current one, so each slot starts without a club.
        box->clear();
        box->addItem(KeinVerein);
        box->addItems(namen);
    }
    // Kept for the life of the window's data: VereinGewaehlt only looks up rows here, so a later
    // change to the season does not show until this method runs again.
    tabelle_ = RestprogrammTabelle();
}

void TSaisonRestprogramm::VereinGewaehlt(int slot) {
    const auto s = static_cast<std::size_t>(slot);
    // Everything of the previous club is hidden before the new one is looked up. Each part is
    // shown again only if its data is found, so a missing crest cannot leave the old one standing
    // beside the new club.
    wappen_[s]->hide();
    tabInfo_[s]->hide();
    listen_[s]->clear();
    listen_[s]->hide();
    if (vereine_[s]->currentIndex() > 0) {
        // The box holds sorted names only, so its index says nothing about the club's slot in the
        // season; the number has to be found through the name.
        const std::uint16_t verein = VereinsNummerVonName(vereine_[s]->currentText());
        const QString datei = WappenDatei(SaisonDaten.Saison.str(), verein, LigaControl.LigaName.str());
        const QString pfad = datei.isEmpty() ? QString() : pfad::datei(WappenPfad, datei);
        if (!pfad.isEmpty() && pfad::istDatei(pfad)) {
            const QPixmap bild = LadeTransparentesBitmap(pfad);
            // A file that exists but cannot be read as a picture leaves the crest hidden; the rest
            // of the slot is still filled.
            if (!bild.isNull()) {
                wappen_[s]->setPixmap(
                    bild.scaled(WappenGroesse, WappenGroesse, Qt::KeepAspectRatio, Qt::SmoothTransformation));
                wappen_[s]->show();
            }
        }
        listen_[s]->addItems(RestspielTexte(Restspiele(verein)));
        // Shown even when the club has no open matches, so an empty list tells the user that
        // nothing is left to play.
        listen_[s]->show();
        if (const std::optional<QString> info = TabellenInfo(tabelle_, verein)) {
            tabInfo_[s]->setText(*info);
            tabInfo_[s]->show();
        }
    }
    // Looks at all slots and not just the changed one, since emptying one slot must not block
    // printing while another still has a club.
    drucken_->setEnabled(std::any_of(vereine_.begin(), vereine_.end(),
                                     [](const QComboBox* box) { return box->currentIndex() > 0; }));
}

TRestprogrammSlots TSaisonRestprogramm::Slots(bool fuerExport) const {
    TRestprogrammSlots plaetze;
    for (int s = 0; s < Plaetze; ++s) {
        const auto ss = static_cast<std::size_t>(s);
        TRestprogrammSlot& x = plaetze[ss];
        // The slot keeps its empty Verein, which is the mark by which the export passes over it.
        if (vereine_[ss]->currentIndex() <= 0) continue;
        x.Verein = vereine_[ss]->currentText().trimmed();
        // isVisibleTo(this) asks whether the label itself is hidden, independent of whether the
        // window is on screen. For the export a label that was never filled still yields its
        // starting text "Tabellen Info"; the printout gets an empty text instead.
        x.TabText = fuerExport || tabInfo_[ss]->isVisibleTo(this) ? tabInfo_[ss]->text() : QString();
        for (int i = 0; i < listen_[ss]->count(); ++i) x.Liste << listen_[ss]->item(i)->text();
    }
    return plaetze;
}

void TSaisonRestprogramm::DruckenClick() {
    const TRestprogrammSlots plaetze = Slots(false);
    // The report callback refers to the local plaetze and is therefore valid only until this
    // method returns. The text callback collects its slots afresh, because the export needs the
    // table texts in their other form.
    DruckeOderSchreibe(
        this, {.titel = QStringLiteral("Saison Restprogramm ausgeben"),
               .lage = QPageLayout::Landscape,
               .bericht = [&](report::Report& bericht) { BaueRestprogrammReport(bericht, label1_->text(), plaetze); },
               .textdatei = [&] { return RestprogrammExport(label1_->text(), Slots(true)); },
               .vorschau = true});
}
