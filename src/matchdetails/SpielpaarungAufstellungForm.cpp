/*
 * Shows the club's available players in a sorted list and hands the picked one over through public
 * fields. SpielDatum, VereinsNummer, Seite and Sortierung have to be set before the window is
 * shown, since the show event builds liste_ from puffer_ with them. Selecting, OK and dragging all
 * copy an entry through uebernimmEintrag, and Ergebnis tells which way was taken. List rows serve
 * as indexes into liste_, so both must keep the same order: after a change to liste_,
 * RadioGroupSort1Click has to sort and show it again.
 */
#include "matchdetails/SpielpaarungAufstellungForm.h"

#include <QApplication>
#include <QDrag>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "matchdetails/SpielerDialogTeile.h"
#include "platform/Auswahlliste.h"
#include "platform/Knopfleiste.h"
#include "platform/Meldungen.h"
#include "platform/RadioGruppe.h"
#include "platform/Schriftmass.h"
#include "platform/Hilfe.h"

TSpielpaarungAufstellung::TSpielpaarungAufstellung(TDetailpuffer& puffer, QWidget* eltern)
    : QDialog(eltern, Qt::Tool), puffer_(puffer) {
    setObjectName(QStringLiteral("SpielpaarungAufstellung"));
    setWindowTitle(QStringLiteral("Spielerkader"));
    Knopfleiste::hilfeTaste(this, hilfe::SpielerAuswahl);
    setModal(false);

    liste1_ = new Auswahlliste(this);
    liste1_->setObjectName(QStringLiteral("ListBox1"));
    liste1_->setMinimumSize(schriftmass::zeichen(liste1_, 52), schriftmass::zeilen(liste1_, 16));
    // Mouse events of a list widget arrive at its viewport, so the filter has to sit there and not
    // on liste1_ itself for eventFilter to see them.
    liste1_->viewport()->installEventFilter(this);
    auto* hinweis = new QLabel(QStringLiteral("Spieler kann mit Drag&Drop in die Aufstellung gezogen werden."), this);
    hinweis->setObjectName(QStringLiteral("Label1"));
    hinweis->setTextFormat(Qt::PlainText);
    sortierung_ = ErzeugeSortierGruppe(this);
    neuerSpieler_ = ErzeugeNeuerSpielerKnopf(this);

    auto* knoepfe = new Knopfleiste(this);
    ok_ = knoepfe->ok();
    loeschen_ = knoepfe->knopf(QStringLiteral("&Löschen"), QStringLiteral("LoeschenButton"));
    QPushButton* abbruch = knoepfe->knopf(QStringLiteral("&Abbruch"), QStringLiteral("AbbruchButton"));

    QHBoxLayout* mitte = SpielerlisteMitSortierung(liste1_, sortierung_, neuerSpieler_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(mitte);
    layout->addWidget(hinweis);
    layout->addWidget(knoepfe);

    connect(liste1_, &QListWidget::currentRowChanged, this, [this](int) { ListBox1Click(); });
    connect(liste1_, &QListWidget::itemDoubleClicked, this, [this] { OkButtonClick(); });
    connect(sortierung_, &RadioGruppe::ItemIndexGeaendert, this, [this](int) { RadioGroupSort1Click(); });
    connect(ok_, &QPushButton::clicked, this, [this] { OkButtonClick(); });
    connect(loeschen_, &QPushButton::clicked, this, [this] { LoeschenButtonClick(); });
    connect(abbruch, &QPushButton::clicked, this, [this] { AbbruchButtonClick(); });
    connect(neuerSpieler_, &QPushButton::clicked, this, [this] { NeuerSpielerButtonClick(); });
}

TSpielerauswahl TSpielpaarungAufstellung::Auswahl() const {
    return {Ergebnis, SpielerNummer, RueckenNummer, AnzeigeName, Vorname, Sortierung, KaderGeaendert};
}

void TSpielpaarungAufstellung::showEvent(QShowEvent* ereignis) {
    QDialog::showEvent(ereignis);
    FormActivate();
}

// Runs at each show event, so a window shown again starts from the current puffer_ and with
// KaderGeaendert reset. The radio group's signals are blocked while Sortierung is put in; the
// direct call then sorts and shows the list once, also when the index did not change.
void TSpielpaarungAufstellung::FormActivate() {
    AktiviereNeuerSpielerKnopf(neuerSpieler_, puffer_.Spielmodus == SpielmodusRelegation);
    liste_ = AufstellungsListe(puffer_, Seite, VereinsNummer);
    sortierung_->blockSignals(true);
    sortierung_->SetItemIndex(Sortierung);
    sortierung_->blockSignals(false);
    RadioGroupSort1Click();
    KaderGeaendert = false;
}

void TSpielpaarungAufstellung::RadioGroupSort1Click() {
    const bool leer = liste_.empty();
    sortierung_->setEnabled(!leer);
    ok_->setEnabled(!leer);
    loeschen_->setEnabled(!leer);
    // Refilling can move the current row. With signals let through, ListBox1Click could take over
    // a player the user has not picked.
    liste1_->blockSignals(true);
    if (leer) {
        liste1_->clear();
    } else {
        SortiereSpielerListe(liste_, static_cast<std::uint8_t>(std::max(0, sortierung_->ItemIndex())));
        ZeigeSpielerListe(liste1_, liste_, SpielDatum, Listenart::Aufstellung);
    }
    liste1_->blockSignals(false);
}

void TSpielpaarungAufstellung::AktualisiereListe() {
    liste_ = AufstellungsListe(puffer_, Seite, VereinsNummer);
    RadioGroupSort1Click();
}

void TSpielpaarungAufstellung::uebernimmEintrag(const TSpielerListenEintrag& e) {
    SpielerNummer = e.SpielerNummer;
    RueckenNummer = static_cast<std::uint8_t>(e.RueckenNummer);
    Vorname = e.Vorname;
    AnzeigeName = SpielerAnzeigeNameAm(e, SpielDatum);
    StatusText = SpielerStatusText(e.Status);
}

void TSpielpaarungAufstellung::ListBox1Click() {
    const int zeile = liste1_->currentRow();
    if (zeile < 0 || zeile >= static_cast<int>(liste_.size())) return;
    Sortierung = static_cast<std::uint8_t>(std::max(0, sortierung_->ItemIndex()));
    uebernimmEintrag(liste_[static_cast<std::size_t>(zeile)]);
}

// Reached from the OK button and from a double click. A player whose status has a text needs a Yes
// first; on No the window stays open. Ergebnis is set before Verborgen is emitted, since the
// receiver reads it then.
void TSpielpaarungAufstellung::OkButtonClick() {
    const int zeile = liste1_->currentRow();
    if (zeile < 0 || zeile >= static_cast<int>(liste_.size())) {
        meldung::fehler(QStringLiteral("Bitte einen Spieler auswählen."));
        return;
    }
    const TSpielerListenEintrag& e = liste_[static_cast<std::size_t>(zeile)];
    const QString status = SpielerStatusText(e.Status);
    if (!status.isEmpty() && !meldung::frageJaNein(StatusFrageText(status), meldung::Art::Information)) return;
    uebernimmEintrag(e);
    Ergebnis = QStringLiteral("OK");
    hide();
    emit Verborgen();
}

void TSpielpaarungAufstellung::LoeschenButtonClick() {
    AnzeigeName.clear();
    Vorname.clear();
    RueckenNummer = 0;
    Ergebnis = QStringLiteral("Löschen");
    hide();
    emit Verborgen();
}

void TSpielpaarungAufstellung::AbbruchButtonClick() {
    Ergebnis = QStringLiteral("Abbruch");
    hide();
    emit Verborgen();
}

// Escape and the close box end here, while the buttons call hide() and emit the signal themselves.
// Visibility is read first because QDialog::done hides the window; a call on a window already
// hidden emits nothing.
void TSpielpaarungAufstellung::done(int ergebnis) {
    const bool sichtbar = isVisible();
    QDialog::done(ergebnis);
    if (sichtbar) emit Verborgen();
}

void TSpielpaarungAufstellung::LadeSpielerkader() {
    ::LadeSpielerkader(puffer_, VereinsNummer);
    AktualisiereListe();
}

void TSpielpaarungAufstellung::NeuerSpielerButtonClick() {
    if (!ErweitereKader(this, VereinsNummer)) return;
    KaderGeaendert = true;
    LadeSpielerkader();
}

void TSpielpaarungAufstellung::LadeKaderNeu(bool geaendert) {
    // Only ever set here, not reset, so a cancelled edit does not wipe out the mark of an earlier
    // saved one.
    if (geaendert) KaderGeaendert = true;
    LadeSpielerkader();
}

// A press only notes where a drag could begin; row -1 marks a press beside the entries. Ergebnis
// already reads "DragDrop" from here on, until one of the buttons replaces it.
void TSpielpaarungAufstellung::ListBox1MouseDown(const QPoint& punkt) {
    Ergebnis = QStringLiteral("DragDrop");
    druckPunkt_ = punkt;
    QListWidgetItem* item = liste1_->itemAt(punkt);
    gedrueckteZeile_ = item != nullptr ? liste1_->row(item) : -1;
}

void TSpielpaarungAufstellung::starteZiehen() {
    if (gedrueckteZeile_ < 0 || gedrueckteZeile_ >= static_cast<int>(liste_.size())) return;
    // Copied, because exec() runs its own event loop, in which a drop may rebuild liste_.
    const TSpielerListenEintrag e = liste_[static_cast<std::size_t>(gedrueckteZeile_)];
    // Cleared before exec(), since the release that ends a drag goes to the drag and may not reach
    // the filter; later moves then start no second drag.
    gedrueckteZeile_ = -1;
    Sortierung = static_cast<std::uint8_t>(std::max(0, sortierung_->ItemIndex()));
    uebernimmEintrag(e);
    auto* ziehen = new QDrag(liste1_);
    ziehen->setMimeData(SpielerMimeDaten(e.SpielerNummer));
    ziehen->exec(Qt::MoveAction);
}

bool TSpielpaarungAufstellung::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (objekt == liste1_->viewport()) {
        if (ereignis->type() == QEvent::MouseButtonPress) {
            auto* maus = static_cast<QMouseEvent*>(ereignis);
            if (maus->button() == Qt::LeftButton) ListBox1MouseDown(maus->position().toPoint());
        } else if (ereignis->type() == QEvent::MouseMove) {
            auto* maus = static_cast<QMouseEvent*>(ereignis);
            // The drag starts only after the platform's minimum distance, so a slightly shaky
            // click stays a click. With a distance of 10, a move of 6 right and 4 down starts it,
            // 6 and 3 does not.
            if ((maus->buttons() & Qt::LeftButton) && gedrueckteZeile_ >= 0 &&
                (maus->position().toPoint() - druckPunkt_).manhattanLength() >= QApplication::startDragDistance()) {
                starteZiehen();
                return true;
            }
        } else if (ereignis->type() == QEvent::MouseButtonRelease) {
            gedrueckteZeile_ = -1;
        }
    }
    return QDialog::eventFilter(objekt, ereignis);
}
