/*
 * Lets the user fill a season with clubs by dragging names between two lists. The string lists
 * verfuegbar_ and gewaehlt_ hold the real state; the list widgets are only redrawn from them. A
 * drop therefore moves no item itself: it emits abgelegt, the handler moves the name between the
 * string lists, and zeigeListen rebuilds both views. SaisonDaten must already be set up when the
 * window is created, since its club count is displayed and limits the choice.
 */
#include "shell/SaisonMannschaftAuswahlForm.h"

#include <QDragEnterEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/IoFehler.h"
#include "core/MannschaftDatei.h"
#include "core/TMannschaft.h"
#include "core/TSaisonDaten.h"
#include "platform/Knopfleiste.h"
#include "platform/Meldungen.h"
#include "platform/Schriftmass.h"
#include "shell/Ansichtskopf.h"
#include "shell/MannschaftNeuForm.h"
#include "shell/SaisonVerwaltung.h"

namespace {

constexpr int HilfeKontext = 2140;

}  // namespace

// Both directions are enabled on each list, since it is source and target at once. The drag
// handlers below narrow this down to the partner.
VereinsListe::VereinsListe(QWidget* eltern) : QListWidget(eltern) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDefaultDropAction(Qt::MoveAction);
}

// A drag that started in this same list is refused as well, because its source is not the partner;
// items cannot be reordered by hand.
void VereinsListe::dragEnterEvent(QDragEnterEvent* ereignis) {
    if (ereignis->source() == partner_) {
        ereignis->acceptProposedAction();
    } else {
        ereignis->ignore();
    }
}

// Qt asks again for each movement over the list, so the same test is repeated here in place of the
// base class's decision by position.
void VereinsListe::dragMoveEvent(QDragMoveEvent* ereignis) {
    if (ereignis->source() == partner_) {
        ereignis->acceptProposedAction();
    } else {
        ereignis->ignore();
    }
}

// The base class is deliberately not called, so it inserts nothing here. Reporting IgnoreAction
// keeps the source list from removing its dragged row, which it would do after a move. When the
// signal is emitted, the source's current row is thus still the dragged club.
void VereinsListe::dropEvent(QDropEvent* ereignis) {
    // The lists are refilled by the window; the items themselves are not moved by the drop.
    ereignis->setDropAction(Qt::IgnoreAction);
    ereignis->accept();
    emit abgelegt(ereignis->source());
}

TSaisonMannschaftAuswahl::TSaisonMannschaftAuswahl(QWidget* eltern) : ErstesZeigen(eltern) {
    setObjectName(QStringLiteral("SaisonMannschaftAuswahl"));
    setWindowTitle(QStringLiteral("Auswahl der Vereine"));

    const auto [liga, saison, flagge] = Ansichtskopf::EinzelneTeile(this);

    auto* suchGruppe = new QGroupBox(QStringLiteral("Verein Suchkriterium"), this);
    suchGruppe->setObjectName(QStringLiteral("SuchGruppe"));
    suche_ = new QLineEdit(suchGruppe);
    suche_->setObjectName(QStringLiteral("EditMaName"));
    suche_->setMaxLength(30);
    suche_->setToolTip(QStringLiteral("Suche beim Vereinsname  z.B. Berlin oder Borussia."));
    auto* suchLayout = new QHBoxLayout(suchGruppe);
    auto* suchText = new QLabel(QStringLiteral("Vereinsnamen"), suchGruppe);
    suchText->setBuddy(suche_);
    suchLayout->addWidget(suchText);
    suchLayout->addWidget(suche_, 1);

    // Taken once, at construction: the label does not follow later changes of the club count.
    auto* anzahl = new QLabel(QString::number(SaisonDaten.AnzahlVereine), this);
    anzahl->setObjectName(QStringLiteral("LabelMaAnzahl"));
    anzahlGewaehlt_ = new QLabel(QStringLiteral("0"), this);
    anzahlGewaehlt_->setObjectName(QStringLiteral("LabelMaAusgewaehlt"));

    links_ = new VereinsListe(this);
    links_->setObjectName(QStringLiteral("ListBox1"));
    rechts_ = new VereinsListe(this);
    rechts_->setObjectName(QStringLiteral("ListBox2"));
    // Needed in both directions, as each list accepts drops from its partner only.
    links_->setzePartner(rechts_);
    rechts_->setzePartner(links_);
    for (QListWidget* l : {links_, rechts_}) {
        l->setMinimumSize(schriftmass::zeichen(l, 30), schriftmass::zeilen(l, 16));
    }

    auto* kopf = new QGridLayout;
    kopf->addWidget(liga, 0, 0);
    kopf->addWidget(saison, 1, 0);
    kopf->addWidget(flagge, 0, 1, 2, 1, Qt::AlignRight);
    auto* zaehler = new QGridLayout;
    zaehler->addWidget(new QLabel(QStringLiteral("Mannschaften in der Saison :"), this), 0, 0);
    zaehler->addWidget(anzahl, 0, 1);
    zaehler->addWidget(new QLabel(QStringLiteral("Ausgewählt Mannschaften :"), this), 1, 0);
    zaehler->addWidget(anzahlGewaehlt_, 1, 1);
    zaehler->setColumnStretch(2, 1);
    auto* listen = new QGridLayout;
    auto* linksText = new QLabel(QStringLiteral("Mannschaften:"), this);
    linksText->setBuddy(links_);
    auto* rechtsText = new QLabel(QStringLiteral("Neue Saison:"), this);
    rechtsText->setBuddy(rechts_);
    listen->addWidget(linksText, 0, 0);
    listen->addWidget(rechtsText, 0, 1);
    listen->addWidget(links_, 1, 0);
    listen->addWidget(rechts_, 1, 1);

    auto* knoepfe = new Knopfleiste(this);
    QPushButton* ok = knoepfe->ok(QStringLiteral("&OK"), QStringLiteral("Ok_Button"));
    QPushButton* verein = knoepfe->knopf(QStringLiteral("Neuer &Verein"), QStringLiteral("VereinButton"));
    knoepfe->hilfe(HilfeKontext);
    knoepfe->abbruch(QStringLiteral("&Abbrechen"), QStringLiteral("AbbrechenButton"));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(kopf);
    layout->addWidget(suchGruppe);
    layout->addLayout(zaehler);
    layout->addLayout(listen, 1);
    layout->addWidget(knoepfe);

    connect(suche_, &QLineEdit::textChanged, this, &TSaisonMannschaftAuswahl::EditMaNameChange);
    connect(rechts_, &VereinsListe::abgelegt, this, &TSaisonMannschaftAuswahl::ListBox2DragDrop);
    connect(links_, &VereinsListe::abgelegt, this, &TSaisonMannschaftAuswahl::ListBox1DragDrop);
    connect(verein, &QPushButton::clicked, this, &TSaisonMannschaftAuswahl::VereinButtonClick);
    connect(ok, &QPushButton::clicked, this, &TSaisonMannschaftAuswahl::Ok_ButtonClick);
    beimErstenZeigen(Zeitpunkt::Nachher, [this] { FormActivate(); });
}

// The chosen clubs must be fetched before MannschaftsListeFuellen, which works out the available
// ones from them. A read error is reported and the window carries on with the clubs that are in
// memory.
void TSaisonMannschaftAuswahl::FormActivate() {
    ClearMannschaften();
    try {
        LadeMannschaften();
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
    }
    gewaehlt_ = VereineDerSaison();
    MannschaftsListeFuellen();
}

// Returns the left list from search hits to the clubs still available for the current choice, and
// resets the flag to match.
void TSaisonMannschaftAuswahl::MannschaftsListeFuellen() {
    verfuegbar_ = WaehlbareVereine(gewaehlt_);
    zeigtTreffer_ = false;
    zeigeListen();
}

// Keeps the rule the drop handlers rest on: row n of a widget shows entry n of its string list.
// Call it after each change to either list, or takeAt would remove the wrong club.
void TSaisonMannschaftAuswahl::zeigeListen() {
    const auto fuelle = [](QListWidget* liste, const QStringList& namen) {
        // The marked item is remembered by its text, because clear() deletes the items. If the
        // name has moved to the other list, no match is found and the mark is not restored.
        const QString markiert = liste->currentItem() ? liste->currentItem()->text() : QString();
        liste->clear();
        liste->addItems(namen);
        const auto treffer = liste->findItems(markiert, Qt::MatchExactly);
        if (!markiert.isEmpty() && !treffer.isEmpty()) liste->setCurrentItem(treffer.first());
    };
    fuelle(links_, verfuegbar_);
    fuelle(rechts_, gewaehlt_);
    anzahlGewaehlt_->setText(QString::number(gewaehlt_.size()));
}

void TSaisonMannschaftAuswahl::ListBox2DragDrop(QObject* quelle) {
    if (quelle != links_) return;
    // The limit is tested before anything is moved. In a season of 18 clubs the 18th drop is taken
    // with 17 chosen, and the next is refused with a message.
    if (gewaehlt_.size() >= SaisonDaten.AnzahlVereine) {
        meldung::fehler(QStringLiteral("Es wurden bereits %1 Mannschaften ausgewählt.").arg(gewaehlt_.size()));
        links_->setFocus();
        return;
    }
    // With single selection the dragged club is the current row, and that row is also its index in
    // verfuegbar_.
    const int zeile = links_->currentRow();
    if (zeile < 0) return;
    gewaehlt_ << verfuegbar_.takeAt(zeile);
    SortiereNamen(gewaehlt_);
    zeigeListen();
}

// No limit applies in this direction. The club joins the left list even while that shows search
// hits, whether or not its name fits the search text.
void TSaisonMannschaftAuswahl::ListBox1DragDrop(QObject* quelle) {
    if (quelle != rechts_) return;
    const int zeile = rechts_->currentRow();
    if (zeile < 0) return;
    verfuegbar_ << gewaehlt_.takeAt(zeile);
    SortiereNamen(verfuegbar_);
    zeigeListen();
}

// The search is told which clubs are chosen and whether hits are on display. "Unveraendert" leaves
// the list and the flag alone; other results replace verfuegbar_, and the flag records whether
// they are hits.
void TSaisonMannschaftAuswahl::EditMaNameChange() {
    const VereinsSuche suche = SucheVereine(suche_->text(), gewaehlt_, zeigtTreffer_);
    if (suche.art == VereinsSuche::Unveraendert) return;
    verfuegbar_ = suche.namen;
    zeigtTreffer_ = suche.art == VereinsSuche::Treffer;
    zeigeListen();
}

// A new club is added to the available ones, not to the choice, so the user still has to drag it
// over. Cancelling changes nothing here.
void TSaisonMannschaftAuswahl::VereinButtonClick() {
    TMannschaftNeu neu(this);
    if (neu.exec() != QDialog::Accepted) return;
    verfuegbar_ << neu.Vereinsname();
    SortiereNamen(verfuegbar_);
    zeigeListen();
}

void TSaisonMannschaftAuswahl::Ok_ButtonClick() {
    // Too few clubs are refused here and surplus drops are refused in ListBox2DragDrop, so a
    // choice that did not start above the limit is passed on with exactly AnzahlVereine names.
    if (gewaehlt_.size() < SaisonDaten.AnzahlVereine) {
        meldung::fehler(QStringLiteral("Es wurden keine %1 Mannschaften ausgewählt.").arg(SaisonDaten.AnzahlVereine));
        links_->setFocus();
        return;
    }
    // Comes before accept(), so the club slots are filled by the time the caller's exec() returns.
    UebernehmeVereinsauswahl(gewaehlt_);
    accept();
}
