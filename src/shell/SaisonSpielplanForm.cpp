/*
 * Shows one matchday as rows of club slots and lets the user fill them by dragging. The state
 * lives in `seite_`; the widgets mirror it, and ZeigeSeite copies it to them after a change. A
 * drag carries just the number of its source slot, 0 for the club list, and the drop ends in
 * PanelDragDrop or ListBox1DragDrop, which ask the page to make the move. FormActivate loads or
 * empties the page, Speichern hands it over and writes it, and NSpieltagButtonClick does the same
 * before it turns to another matchday. The window caption decides between entering and changing.
 */
#include "shell/SaisonSpielplanForm.h"

#include <QAction>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <functional>

#include "core/IoFehler.h"
#include "core/SaisonDateien.h"
#include "core/TLigaControl.h"
#include "core/TSaisonDaten.h"
#include "core/VereinsLookups.h"
#include "platform/Auswahlliste.h"
#include "platform/Hilfe.h"
#include "platform/Knopfleiste.h"
#include "platform/Meldungen.h"
#include "platform/MyDateForm.h"
#include "platform/Schriftmass.h"
#include "shell/Ansichtskopf.h"
#include "shell/ErgebnisFelder.h"
#include "shell/SelectSpieltagForm.h"
#include "shell/SpielplanZusatzInfoForm.h"

namespace {

const QString SlotMime = QStringLiteral("application/x-fedrano-spielplan-slot");
const QString Haken = QStringLiteral("\u2713");

// Starts dragging `quelle` (a slot, 0 for the list) from `von`.
void ZieheVon(QWidget* von, int quelle) {
    // The drag object takes ownership of the data. exec() returns only when the drag is over, so
    // the drop handlers, and with them ZeigeSeite, run while the mouse press that started the drag
    // is still being handled.
    auto* daten = new QMimeData;
    daten->setData(SlotMime, QByteArray::number(quelle));
    auto* ziehen = new QDrag(von);
    ziehen->setMimeData(daten);
    ziehen->exec(Qt::MoveAction);
}

// The slot or list a drop comes from; -1 for anything else.
int Quelle(const QMimeData* daten) {
    // Drags from other programs lack this format and give -1, as does content that is not a
    // number. Callers compare with 0, because 0 is a valid source: the list.
    if (!daten || !daten->hasFormat(SlotMime)) return -1;
    bool ok = false;
    const int quelle = daten->data(SlotMime).toInt(&ok);
    return ok ? quelle : -1;
}

}  // namespace

// A club slot: a club panel that can be dragged and takes drops from the list and other slots.
class SpielplanSlot : public VereinsPanel {
public:
    // Odd slots form the left column and even ones the right. Names are right-aligned on the left
    // and left-aligned on the right, so the two clubs of a match meet in the middle.
    SpielplanSlot(int slot, std::function<void(int)> abgelegt, QWidget* eltern)
        : VereinsPanel(slot % 2 == 1, eltern), slot_(slot), abgelegt_(std::move(abgelegt)) {
        setObjectName(QStringLiteral("Panel%1").arg(slot));
        if (auto* wappen = findChild<QLabel*>(QStringLiteral("Wappen"))) {
            // Padded to two digits, unlike the panel's own name: slot 3 is Panel3 but
            // WappenImage03.
            wappen->setObjectName(QStringLiteral("WappenImage%1").arg(slot, 2, 10, QLatin1Char('0')));
        }
        if (auto* name = findChild<QLabel*>(QStringLiteral("Name"))) {
            name->setAlignment((slot % 2 == 1 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
        }
        setMinimumWidth(schriftmass::zeichen(this, 18));
        setAcceptDrops(true);
    }

protected:
    void mousePressEvent(QMouseEvent* ereignis) override {
        // An empty slot has no club to give away, so no drag starts from it.
        if (ereignis->button() == Qt::LeftButton && !name().trimmed().isEmpty()) ZieheVon(this, slot_);
    }
    void dragEnterEvent(QDragEnterEvent* ereignis) override {
        // A slot takes 0 as well, a club from the list; the list further down takes only numbers
        // above 0 and so refuses its own drags.
        if (Quelle(ereignis->mimeData()) >= 0) ereignis->acceptProposedAction();
    }
    void dropEvent(QDropEvent* ereignis) override {
        const int quelle = Quelle(ereignis->mimeData());
        if (quelle < 0) return;
        ereignis->acceptProposedAction();
        abgelegt_(quelle);
    }

private:
    int slot_;
    std::function<void(int)> abgelegt_;
};

// The list of clubs not yet placed: the club pressed can be dragged, and it takes slots back.
class SpielplanListe : public Auswahlliste {
public:
    SpielplanListe(std::function<void(int)> abgelegt, QWidget* eltern)
        : Auswahlliste(eltern), abgelegt_(std::move(abgelegt)) {
        setObjectName(QStringLiteral("ListBox1"));
        setAcceptDrops(true);
    }

protected:
    void mousePressEvent(QMouseEvent* ereignis) override {
        // The base class goes first because it selects the pressed club. The drag carries only 0,
        // and PanelDragDrop later reads the club from this selection.
        QListWidget::mousePressEvent(ereignis);
        // The itemAt test keeps a press on the blank area below the clubs from dragging one that
        // was selected earlier.
        if (ereignis->button() == Qt::LeftButton && itemAt(ereignis->position().toPoint()) && gewaehlt())
            ZieheVon(this, 0);
    }
    void dragEnterEvent(QDragEnterEvent* ereignis) override {
        if (Quelle(ereignis->mimeData()) > 0) ereignis->acceptProposedAction();
    }
    // The item view's own handler judges a drag by the formats its model knows and would refuse
    // this one, so the drop would not arrive.
    void dragMoveEvent(QDragMoveEvent* ereignis) override {
        if (Quelle(ereignis->mimeData()) > 0) ereignis->acceptProposedAction();
    }
    void dropEvent(QDropEvent* ereignis) override {
        const int quelle = Quelle(ereignis->mimeData());
        // Also turns away 0, a club dropped back on the list it came from.
        if (quelle <= 0) return;
        ereignis->acceptProposedAction();
        abgelegt_(quelle);
    }

private:
    std::function<void(int)> abgelegt_;
};

TSaisonSpielplan::TSaisonSpielplan(QWidget* eltern) : ErstesZeigen(eltern) {
    setObjectName(QStringLiteral("SaisonSpielplan"));
    setWindowTitle(QStringLiteral("Spielplan anlegen"));

    label1_ = new QLabel(this);
    label1_->setObjectName(QStringLiteral("Label1"));
    label2_ = new QLabel(this);
    label2_->setObjectName(QStringLiteral("Label2"));
    flagge_ = new QLabel(this);
    flagge_->setObjectName(QStringLiteral("FlaggenImage"));

    liste_ = new SpielplanListe([this](int quelle) { ListBox1DragDrop(quelle); }, this);
    liste_->setFixedWidth(schriftmass::zeichen(liste_, 18));
    auto* links = new QVBoxLayout;
    links->addWidget(new QLabel(QStringLiteral("Mannschaften"), this));
    links->addWidget(liste_, 1);

    auto* paarungen = new QGridLayout;
    paarungen->setVerticalSpacing(2);
    auto* datumGruppe = new QGroupBox(QStringLiteral("Datum / Uhrzeit"), this);
    auto* datumRaster = new QGridLayout(datumGruppe);
    datumRaster->setVerticalSpacing(2);
    auto* zusatzGruppe = new QGroupBox(QStringLiteral("Zusatzangabe"), this);
    auto* zusatzRaster = new QGridLayout(zusatzGruppe);
    zusatzRaster->setVerticalSpacing(2);
    // Slots and rows count from 1, so element 0 of these arrays stays null. Slot 1 goes to row 0,
    // column 0, slot 2 to row 0, column 1, and slot 3 to row 1, column 0.
    for (int slot = 1; slot <= SpielplanSeite::Slots; ++slot) {
        slots_[slot] = new SpielplanSlot(slot, [this, slot](int quelle) { PanelDragDrop(slot, quelle); }, this);
        paarungen->addWidget(slots_[slot], (slot - 1) / 2, (slot - 1) % 2);
    }
    for (int r = 1; r <= SpielplanSeite::Zeilen; ++r) {
        datum_[r] = new QRadioButton(DatumKnopfText, datumGruppe);
        // Shifted by one because RadioButtonDatum1 is the button for the whole matchday: row 1 is
        // RadioButtonDatum2.
        datum_[r]->setObjectName(QStringLiteral("RadioButtonDatum%1").arg(r + 1));
        // The radio buttons serve as push buttons whose handlers uncheck them after the dialog. Qt
        // does not let the checked button of an exclusive group be unchecked, so exclusivity has
        // to be off.
        datum_[r]->setAutoExclusive(false);
        datum_[r]->setMinimumWidth(schriftmass::zeichen(datum_[r], 12));
        uhrzeit_[r] = new QLabel(QStringLiteral("Uhrzeit"), datumGruppe);
        uhrzeit_[r]->setObjectName(QStringLiteral("LabelUhrzeit%1").arg(r, 2, 10, QLatin1Char('0')));
        uhrzeit_[r]->setMinimumWidth(schriftmass::zeichen(uhrzeit_[r], 9));
        datumRaster->addWidget(datum_[r], r - 1, 0);
        datumRaster->addWidget(uhrzeit_[r], r - 1, 1);
        zusatz_[r] = new QRadioButton(QStringLiteral("mehr ..."), zusatzGruppe);
        zusatz_[r]->setObjectName(QStringLiteral("RadioButtonZusatz%1").arg(r));
        zusatz_[r]->setAutoExclusive(false);
        ok_[r] = new QLabel(Haken, zusatzGruppe);
        ok_[r]->setObjectName(QStringLiteral("LabelOk%1").arg(r));
        zusatzRaster->addWidget(zusatz_[r], r - 1, 0);
        zusatzRaster->addWidget(ok_[r], r - 1, 1);
        connect(datum_[r], &QRadioButton::clicked, this, [this, r] { RadioButtonDatumClick(r); });
        connect(zusatz_[r], &QRadioButton::clicked, this, [this, r] { RadioButtonZusatzClick(r); });
    }
    spieltagDatum_ = new QRadioButton(DatumKnopfText, this);
    spieltagDatum_->setObjectName(QStringLiteral("RadioButtonDatum1"));
    spieltagDatum_->setAutoExclusive(false);
    connect(spieltagDatum_, &QRadioButton::clicked, this, [this] { RadioButtonDatumClick(0); });

    auto* knoepfe = new Knopfleiste(this);
    okKnopf_ = knoepfe->ok();
    nSpieltag_ = knoepfe->knopf(QStringLiteral("&N. Spieltag"), QStringLiteral("NSpieltagButton"));
    auto* hilfeKnopf = knoepfe->knopf(QStringLiteral("&Hilfe"), QStringLiteral("HilfeButton"), QDialogButtonBox::HelpRole);
    knoepfe->abbruch(QStringLiteral("&Abbrechen"), QStringLiteral("AbbrechenButton"));
    connect(okKnopf_, &QPushButton::clicked, this, &TSaisonSpielplan::OkButtonClick);
    connect(nSpieltag_, &QPushButton::clicked, this, &TSaisonSpielplan::NSpieltagButtonClick);
    // The help context is worked out at the click, not here, since the caption that decides the
    // mode can still change after construction.
    connect(hilfeKnopf, &QPushButton::clicked, this, [this] { hilfe::zeige(Hilfekontext()); });
    auto* f1 = new QAction(this);
    f1->setShortcut(QKeySequence(Qt::Key_F1));
    connect(f1, &QAction::triggered, this, [this] { hilfe::zeige(Hilfekontext()); });
    addAction(f1);

    auto* kopfLinks = new QVBoxLayout;
    kopfLinks->addWidget(label1_);
    kopfLinks->addWidget(label2_);
    auto* kopf = new QHBoxLayout;
    kopf->addLayout(kopfLinks, 1);
    kopf->addWidget(flagge_);

    auto* mitte = new QVBoxLayout;
    mitte->addWidget(spieltagDatum_, 0, Qt::AlignRight);
    auto* zeilen = new QHBoxLayout;
    auto* paarungsGruppe = new QVBoxLayout;
    // One text line of space stands in for the titles of the group boxes beside it, to bring the
    // slots about level with their date rows.
    paarungsGruppe->addSpacing(fontMetrics().height());
    paarungsGruppe->addLayout(paarungen);
    paarungsGruppe->addStretch(1);
    zeilen->addLayout(paarungsGruppe, 1);
    zeilen->addWidget(datumGruppe);
    zeilen->addWidget(zusatzGruppe);
    mitte->addLayout(zeilen);

    auto* inhalt = new QHBoxLayout;
    inhalt->addLayout(links);
    inhalt->addLayout(mitte, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(kopf);
    layout->addLayout(inhalt, 1);
    layout->addWidget(knoepfe);
    // Ties the window to its size hint, so it shrinks when FormActivate hides unused rows, and the
    // user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    beimErstenZeigen(Zeitpunkt::Nachher, [this] { FormActivate(); });
}

// Any caption other than this exact text counts as entry mode, so a change of the wording has to
// be made in step with the code that sets the caption.
bool TSaisonSpielplan::AnlegeModus() const { return windowTitle() != QStringLiteral("Spielplan ändern"); }

int TSaisonSpielplan::Hilfekontext() const { return AnlegeModus() ? 2080 : 2060; }

void TSaisonSpielplan::FormActivate() {
    seite_ = SpielplanSeite();
    label1_->setText(LigaMitSaison(LigaControl.LigaName.q(), SaisonDaten.Saison.q()));
    seite_.SeiteLeeren();
    Ansichtskopf::ZeigeLigaFlagge(flagge_);
    // Slots beyond the page's club count are hidden: with 18, slots 19 to 24 disappear.
    for (int slot = 1; slot <= SpielplanSeite::Slots; ++slot) slots_[slot]->setVisible(slot <= seite_.Vereine());
    for (int r = 1; r <= SpielplanSeite::Zeilen; ++r) {
        const bool sichtbar = r <= seite_.ZeilenMitDatum();
        for (QWidget* w : std::initializer_list<QWidget*>{datum_[r], uhrzeit_[r], zusatz_[r], ok_[r]}) {
            w->setVisible(sichtbar);
        }
    }
    if (AnlegeModus()) {
        const int spieltag = SpielplanSeite::ErsterFreierSpieltag();
        if (spieltag == 0) {
            meldung::information(QStringLiteral("Für die Saison ") + SaisonDaten.Saison.q() +
                                 QStringLiteral(" wurde bereits\rder komplette Spielplan eingegeben."));
            // Queued, so that the dialog closes from the event loop after this handler has
            // returned and not in the middle of being shown.
            QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
            return;
        }
        seite_.SetzeSpieltag(spieltag);
        NeueSeiteZeigen();
    } else {
        // Without a chooser window the last matchday entered is loaded.
        seite_.SetzeSpieltag(SelectSpieltag ? SelectSpieltag->GewaehlterSpieltag : LigaControl.LetzterSpielplanSpieltag);
        seite_.SpieltagLaden();
        // Not tied to the last matchday as in entry mode, because here the button asks for a
        // matchday instead of adding one.
        nSpieltag_->setEnabled(true);
    }
    label2_->setText(QString::number(seite_.Spieltag()) + QStringLiteral(". Spieltag"));
    ZeigeSeite();
    liste_->setFocus();
}

void TSaisonSpielplan::NeueSeiteZeigen() {
    seite_.NeueSeite();
    // Needs the matchday to be set on the page first. The button goes off on the last one, which
    // keeps NSpieltagButtonClick from counting past the end: with 34 matchdays it is off at 34.
    nSpieltag_->setEnabled(seite_.Spieltag() != SaisonDaten.AnzahlSpieltage);
}

void TSaisonSpielplan::ZeigeSeite() {
    // Clearing the list loses the selection, so it is remembered by its text and set again at the
    // end. A club that has since moved to a slot is no longer found, and no row is set.
    const QString markiert = liste_->gewaehlt() ? liste_->gewaehlt()->text() : QString();
    liste_->clear();
    liste_->addItems(seite_.Liste());
    for (int slot = 1; slot <= SpielplanSeite::Slots; ++slot) {
        SpielplanSlot* s = slots_[slot];
        const QString name = seite_.SlotName(slot);
        // A slot whose text is unchanged is skipped, which spares the crest lookup. It also means
        // that a crest changed on its own is not redrawn here.
        if (s->name() == seite_.SlotText(slot)) continue;
        s->setzeName(seite_.SlotText(slot));
        s->setzeWappen(name.isEmpty() ? 0 : VereinsNummerVonName(name));
    }
    spieltagDatum_->setText(seite_.SpieltagDatum());
    for (int r = 1; r <= SpielplanSeite::Zeilen; ++r) {
        const SpielplanSeite::Zeile& z = seite_.ZeileAn(r);
        datum_[r]->setText(z.datum);
        datum_[r]->setEnabled(z.datumAktiv);
        zusatz_[r]->setEnabled(z.zusatzAktiv);
        uhrzeit_[r]->setText(z.uhrzeit);
        uhrzeit_[r]->setEnabled(z.uhrzeitAktiv);
        // The row limit is needed because setVisible(true) would bring back the mark of a row that
        // FormActivate has hidden.
        ok_[r]->setVisible(z.zusatzOk && r <= seite_.ZeilenMitDatum());
    }
    const QList<QListWidgetItem*> wieder = liste_->findItems(markiert, Qt::MatchExactly);
    if (!wieder.isEmpty()) liste_->setCurrentItem(wieder.first());
}

void TSaisonSpielplan::PanelDragDrop(int ziel, int quelle) {
    if (quelle == 0) {
        // The club is the list's current selection, since the drag itself names only the list. A
        // move the page refuses leaves the display as it is.
        if (!liste_->gewaehlt()) return;
        if (!seite_.SetzeAusListe(ziel, liste_->gewaehlt()->text())) return;
    } else if (!seite_.VerschiebeSlot(quelle, ziel)) {
        return;
    }
    ZeigeSeite();
}

void TSaisonSpielplan::ListBox1DragDrop(int quelle) {
    const bool zurueck = seite_.ZurueckInListe(quelle);
    ZeigeSeite();
    // ZeigeSeite sets a crest only together with a changed text, so when the page answers false
    // the crest is cleared here directly.
    if (!zurueck) slots_[quelle]->setzeWappen(0);
}

// `knopf` 0 stands for the date of the whole matchday, 1 and up for a single row; the page gets
// the same number and tells the cases apart.
void TSaisonSpielplan::RadioButtonDatumClick(int knopf) {
    const SpielplanSeite::DatumVorgabe v = seite_.Datumsvorgabe(knopf, label1_->text(), label2_->text());
    TMyDate picker(this);
    picker.setWindowTitle(QStringLiteral("Spieltag Datum eingeben"));
    if (v.vorgabeJahr != 0) picker.VorgabeJahr = v.vorgabeJahr;
    if (!v.datum.isEmpty()) picker.SetzeDatum(v.datum);
    picker.SetzeUeberschrift(v.kopf1, v.kopf2);
    if (picker.exec() == QDialog::Accepted) {
        const QString datum = picker.HoleDatum();
        // OK without a date hands over nullopt, which the page can tell from a date. Cancelling
        // does not reach the page at all.
        seite_.DatumUebernehmen(knopf, picker.DatumUebernommen && !datum.isEmpty() ? std::optional(datum) : std::nullopt);
        ZeigeSeite();
    }
    (knopf == 0 ? spieltagDatum_ : datum_[knopf])->setChecked(false);
    liste_->setFocus();
}

void TSaisonSpielplan::RadioButtonZusatzClick(int zeile) {
    TSpielplanZusatzInfo info(this);
    info.SetzeModus(TSpielplanZusatzInfo::ModusEinzelspiel);
    info.SetzeDatum(seite_.ZusatzDatum(zeile));
    info.SetzeSpieltag(static_cast<std::uint8_t>(seite_.Spieltag()));
    info.SetzeSpielNummer(seite_.ZeileAn(zeile).spielNummer);
    // Row r holds slots 2r - 1 and 2r, so row 3 passes the clubs of slots 5 and 6.
    info.SetzeMannschaftsnamen(seite_.SlotName(2 * zeile - 1), seite_.SlotName(2 * zeile));
    if (info.exec() == QDialog::Accepted) {
        seite_.ZusatzUebernommen(zeile, info.HoleDatum());
        ZeigeSeite();
    }
    zusatz_[zeile]->setChecked(false);
    liste_->setFocus();
}

// The page is taken over first, because Geaendert is asked only after that. An unchanged page
// counts as success without a file being written or a message shown, so OK then simply closes the
// window.
bool TSaisonSpielplan::Speichern() {
    try {
        if (!seite_.SpieltagUebernehmen()) return false;
        if (!seite_.Geaendert()) return true;
        if (!SpeichereSpieltage()) return false;
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
        return false;
    }
    meldung::information(QStringLiteral("Der Spielplan für den %1. Spieltag wurde gespeichert.").arg(seite_.Spieltag()));
    // Moves on only after the file has been written, so a failed save does not count the matchday
    // as entered.
    if (AnlegeModus()) LigaControl.LetzterSpielplanSpieltag = static_cast<std::uint8_t>(seite_.Spieltag());
    return true;
}

void TSaisonSpielplan::OkButtonClick() {
    if (Speichern()) accept();
}

void TSaisonSpielplan::NSpieltagButtonClick() {
    // A failed save keeps the user on the matchday with the entries as they are.
    if (!Speichern()) {
        liste_->setFocus();
        return;
    }
    seite_.SetzeGeaendert(false);
    if (AnlegeModus()) {
        // Set here as well, because Speichern returns before its own assignment when the page is
        // unchanged.
        LigaControl.LetzterSpielplanSpieltag = static_cast<std::uint8_t>(seite_.Spieltag());
        seite_.SetzeSpieltag(seite_.Spieltag() + 1);
        seite_.SeiteLeeren();
        NeueSeiteZeigen();
    } else {
        TSelectSpieltag* wahl = SelectSpieltag;
        // Holds a chooser made just for this call and deletes it on return; an existing
        // SelectSpieltag is only borrowed.
        std::unique_ptr<TSelectSpieltag> eigene;
        if (!wahl) {
            eigene = std::make_unique<TSelectSpieltag>(this);
            eigene->SetzeTitel(QStringLiteral("Spielplan ändern"));
            eigene->SetzeMaxSpieltag(LigaControl.LetzterSpielplanSpieltag);
            wahl = eigene.get();
        }
        // Cancelling, or a choice of 0, leaves the matchday just saved on display.
        if (wahl->exec() != QDialog::Accepted || wahl->GewaehlterSpieltag == 0) {
            liste_->setFocus();
            return;
        }
        seite_.SetzeSpieltag(wahl->GewaehlterSpieltag);
        // Emptied before loading, so nothing of the previous matchday is carried over.
        seite_.SeiteLeeren();
        seite_.SpieltagLaden();
    }
    label2_->setText(QString::number(seite_.Spieltag()) + QStringLiteral(". Spieltag"));
    ZeigeSeite();
    liste_->setFocus();
}
