/*
 * Lets the user put a date together from day panels, month panels and two lists for century and
 * year. Each choice is offered to the date logic through WaehleTag, WaehleMonat or WaehleJahr, and
 * ZeigeDatum redraws panels and label only when it is accepted. The lists change themselves before
 * the check, so the last accepted century and year are remembered in jahrhundertGewaehlt_ and
 * jahrGewaehlt_ to put them back after a refusal. Each show reloads the display from the date, and
 * OK closes the dialog unless Uebernehmen refuses.
 */
#include "platform/MyDateForm.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <functional>

#include "platform/Hilfe.h"
#include "platform/Knopfleiste.h"
#include "platform/Schriftmass.h"
#include "platform/Tastenwahl.h"

// A clickable panel of a day or a month; a chosen one is red and lowered. With the focus it
// shows the focus mark; the keyboard chooser of its group moves between the panels.
class TMyDate::Panel : public QLabel {
public:
    Panel(const QString& text, std::function<void()> klick, QWidget* eltern)
        : QLabel(text, eltern), klick_(std::move(klick)) {
        setAlignment(Qt::AlignCenter);
        // Without this the Window colour set in setzeGewaehlt would not be painted.
        setAutoFillBackground(true);
        setMinimumSize(schriftmass::zeichen(this, 4.5), schriftmass::zeilen(this, 1.6));
        setzeGewaehlt(false);
    }

    void setzeGewaehlt(bool gewaehlt) {
        gewaehlt_ = gewaehlt;
        QPalette p = palette();
        // The unchosen colour is read from the Button role, which is never changed here; the
        // Window role may still hold the red of an earlier choice.
        p.setColor(QPalette::Window, gewaehlt ? QColor(Qt::red) : palette().color(QPalette::Button));
        setPalette(p);
        setFrameStyle(QFrame::Panel | (gewaehlt ? QFrame::Sunken : QFrame::Raised));
        setLineWidth(gewaehlt ? 1 : 2);
    }
    bool gewaehlt() const { return gewaehlt_; }
    // Lets the keyboard chooser trigger the same action as a mouse press.
    void klick() { klick_(); }

protected:
    void paintEvent(QPaintEvent* e) override {
        QLabel::paintEvent(e);
        QPainter p(this);
        // Drawn after the label, so that the focus mark lies on top of its background and text.
        ZeichneFokusRahmen(this, p);
    }
    void mousePressEvent(QMouseEvent* e) override {
        // Acts on the press, not the release; other mouse buttons do nothing.
        if (e->button() == Qt::LeftButton) klick_();
    }

private:
    std::function<void()> klick_;
    bool gewaehlt_ = false;
};

namespace {

// UTF-8 because of "März", so it is read with fromUtf8; month m is at index m - 1.
const char* const kMonate[] = {"Jan", "Feb", "März", "April", "Mai", "Juni", "Juli", "Aug", "Sep", "Okt", "Nov", "Dez"};

}  // namespace

TMyDate::TMyDate(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("MyDate"));
    setWindowTitle(QStringLiteral("Datum einstellen"));
    header1_ = new QLabel(this);
    header1_->setObjectName(QStringLiteral("LabelHeader1"));
    header2_ = new QLabel(this);
    header2_->setObjectName(QStringLiteral("LabelHeader2"));

    auto* tagGruppe = new QGroupBox(QStringLiteral("Tag"), this);
    auto* tagRaster = new QGridLayout(tagGruppe);
    tagWahl_ = new Tastenwahl(this);
    // Eight days to a row: day 9 goes to row 1, column 0 and day 31 to row 3, column 6. The
    // keyboard chooser gets the same coordinates as the layout, so the two must be changed
    // together.
    for (int t = 1; t <= 31; ++t) {
        auto* p = new Panel(
            QString::number(t), [this, t] { PanelTagClick(t); }, tagGruppe);
        p->setObjectName(QStringLiteral("PanelTag%1").arg(t));
        tagRaster->addWidget(p, (t - 1) / 8, (t - 1) % 8);
        tagWahl_->fuegeHinzu(p, (t - 1) / 8, (t - 1) % 8, [p] { p->klick(); });
        tage_[std::size_t(t - 1)] = p;
    }

    auto* monatGruppe = new QGroupBox(QStringLiteral("Monat"), this);
    auto* monatRaster = new QGridLayout(monatGruppe);
    monatWahl_ = new Tastenwahl(this);
    // Six months to a row: month 7 starts row 1.
    for (int m = 1; m <= 12; ++m) {
        auto* p = new Panel(
            QString::fromUtf8(kMonate[m - 1]), [this, m] { PanelMonatClick(m); }, monatGruppe);
        p->setObjectName(QStringLiteral("PanelMonat%1").arg(m));
        p->setProperty("tag", m);
        monatRaster->addWidget(p, (m - 1) / 6, (m - 1) % 6);
        monatWahl_->fuegeHinzu(p, (m - 1) / 6, (m - 1) % 6, [p] { p->klick(); });
        monate_[std::size_t(m - 1)] = p;
    }

    auto* jahrGruppe = new QGroupBox(QStringLiteral("Jahr"), this);
    jahrhundert_ = new QListWidget(jahrGruppe);
    jahrhundert_->setObjectName(QStringLiteral("ListBox1"));
    jahr_ = new QListWidget(jahrGruppe);
    jahr_->setObjectName(QStringLiteral("ListBox2"));
    jahrhundert_->addItems({QStringLiteral("18"), QStringLiteral("19"), QStringLiteral("20")});
    // Two digits with a leading zero, since Waehle looks entries up by exact text: 1905 is "19"
    // and "05".
    for (int j = 0; j <= 99; ++j) jahr_->addItem(QStringLiteral("%1").arg(j, 2, 10, QChar(u'0')));
    // Runs after the lists are filled, because the height is measured from their first row.
    for (QListWidget* l : {jahrhundert_, jahr_}) {
        l->setMaximumWidth(schriftmass::zeichen(l, 8));
        // Six whole rows: the last one shown is not cut.
        l->setFixedHeight(6 * l->sizeHintForRow(0) + 2 * l->frameWidth());
        // Both lists share one handler, as a year is checked as century and year together.
        connect(l, &QListWidget::itemSelectionChanged, this, &TMyDate::ListBox2Click);
        l->installEventFilter(this);
    }
    auto* jahrLayout = new QHBoxLayout(jahrGruppe);
    jahrLayout->addWidget(jahrhundert_);
    jahrLayout->addWidget(jahr_);

    auto* datumGruppe = new QGroupBox(QStringLiteral("Eingestelltes Datum"), this);
    datum_ = new QLabel(QStringLiteral("Datum"), datumGruppe);
    datum_->setObjectName(QStringLiteral("DatumLabel"));
    datum_->setAlignment(Qt::AlignCenter);
    QFont gross = datum_->font();
    gross.setPointSize(gross.pointSize() + 4);
    gross.setBold(true);
    datum_->setFont(gross);
    auto* datumLayout = new QVBoxLayout(datumGruppe);
    datumLayout->addWidget(datum_);

    auto* knoepfe = new Knopfleiste(this);
    connect(knoepfe->ok(QStringLiteral("OK")), &QPushButton::clicked, this, &TMyDate::OkButtonClick);
    connect(knoepfe->knopf(QStringLiteral("Löschen"), QStringLiteral("LoeschenButten")), &QPushButton::clicked, this,
            &TMyDate::LoeschenButtenClick);
    knoepfe->abbruch(QStringLiteral("Abbrechen"), QStringLiteral("AbbrechenButton"));
    Knopfleiste::hilfeTaste(this, hilfe::Datum);

    auto* rechts = new QVBoxLayout;
    rechts->addWidget(jahrGruppe);
    rechts->addWidget(datumGruppe);
    auto* mitte = new QHBoxLayout;
    auto* links = new QVBoxLayout;
    links->addWidget(tagGruppe);
    links->addWidget(monatGruppe);
    mitte->addLayout(links);
    mitte->addLayout(rechts);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(header1_);
    layout->addWidget(header2_);
    layout->addLayout(mitte);
    layout->addWidget(knoepfe);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Comes last because it touches the panels, choosers, lists and label created above.
    ResetAnzeige();
}

void TMyDate::SetzeUeberschrift(const QString& zeile1, const QString& zeile2) {
    header1_->setText(zeile1);
    header2_->setText(zeile2);
}

void TMyDate::showEvent(QShowEvent* ereignis) {
    // Before the base call, so the dialog appears with the current date already in place.
    FormActivate();
    QDialog::showEvent(ereignis);
}

// A key moves a list's selection in two steps (the current entry, then the selection), each of
// which would check the choice: the list handles the key with its choices unheard, and the
// choice it leaves is checked once, so that a refused year is refused with one message.
bool TMyDate::eventFilter(QObject* objekt, QEvent* ereignis) {
    // Only key presses on the two lists are handled here; mouse choices reach ListBox2Click
    // through itemSelectionChanged.
    if (ereignis->type() != QEvent::KeyPress || (objekt != jahrhundert_ && objekt != jahr_))
        return QDialog::eventFilter(objekt, ereignis);
    auto* liste = static_cast<QListWidget*>(objekt);
    // Taken before the list sees the key, to tell afterwards whether the choice moved.
    const QString vorher = Auswahl(liste);
    {
        const QSignalBlocker sperre(liste);
        // A direct call to event() does not pass through event filters, so this one is not entered
        // again. The cast is needed because QListWidget declares event() protected.
        static_cast<QObject*>(liste)->event(ereignis);
    }
    // A key that leaves the choice alone, such as Down on the last entry, causes no check.
    if (Auswahl(liste) != vorher) ListBox2Click();
    // A key the list left unused (Return, Escape) still goes on to the dialog.
    return true;
}

void TMyDate::FormActivate() {
    if (IstLeer()) {
        ResetAnzeige();
    } else {
        // The date's own year becomes the last accepted choice, so a refusal later returns to it
        // and not to values from an earlier showing.
        jahrhundertGewaehlt_ = Jahrhundert();
        jahrGewaehlt_ = Jahr();
        Waehle(jahrhundert_, jahrhundertGewaehlt_);
        Waehle(jahr_, jahrGewaehlt_);
        ZeigeDatum();
    }
    jahr_->setFocus();
}

void TMyDate::ResetAnzeige() {
    // The date is cleared first, then the lists are set to the default century and year. Waehle
    // blocks their signals, so WaehleJahr is not called for these defaults.
    Reset();
    jahrhundertGewaehlt_ = VorgabeJahrhundert();
    jahrGewaehlt_ = VorgabeJahrImJahrhundert();
    Waehle(jahrhundert_, jahrhundertGewaehlt_);
    Waehle(jahr_, jahrGewaehlt_);
    ZeigeDatum();
}

// The panels, the lists' choices and the label always show the date being built.
void TMyDate::ZeigeDatum() {
    // A Tag() of 0 matches no panel, as t starts at 1, so all of them are drawn unchosen; the same
    // holds for the months.
    for (int t = 1; t <= 31; ++t) tage_[std::size_t(t - 1)]->setzeGewaehlt(t == Tag());
    for (int m = 1; m <= 12; ++m) monate_[std::size_t(m - 1)]->setzeGewaehlt(m == Monat());
    // Tab enters each group at its chosen panel.
    if (Tag() > 0) tagWahl_->setzeTabStopp(tage_[std::size_t(Tag() - 1)]);
    // With no month chosen the tab stop stays where it was; the check also keeps the index from
    // becoming -1.
    if (Monat() > 0) monatWahl_->setzeTabStopp(monate_[std::size_t(Monat() - 1)]);
    datum_->setText(IstLeer() ? QString() : AnzeigeText());
}

void TMyDate::Waehle(QListWidget* liste, const QString& eintrag) {
    // Setting the selection would otherwise call ListBox2Click, which would check a half-set pair
    // while the two lists are being set one after the other.
    const QSignalBlocker sperre(liste);
    const QList<QListWidgetItem*> treffer = liste->findItems(eintrag, Qt::MatchExactly);
    // An empty or unlisted entry leaves the list with nothing chosen: a century "17" is not among
    // 18, 19 and 20. Current row and selection are separate and both are cleared.
    if (eintrag.isEmpty() || treffer.isEmpty()) {
        liste->setCurrentRow(-1);
        liste->clearSelection();
        return;
    }
    liste->setCurrentItem(treffer.first());
    liste->scrollToItem(treffer.first(), QAbstractItemView::PositionAtTop);
}

QString TMyDate::Auswahl(const QListWidget* liste) {
    // The selection, not the current item: a list given the focus has a current item
    // without anything chosen.
    const QList<QListWidgetItem*> gewaehlt = liste->selectedItems();
    return gewaehlt.isEmpty() ? QString() : gewaehlt.first()->text();
}

void TMyDate::PanelTagClick(int tag) {
    // A refused day changes nothing on screen, because a panel turns red only through ZeigeDatum.
    if (WaehleTag(tag)) ZeigeDatum();
}

void TMyDate::PanelMonatClick(int monat) {
    if (WaehleMonat(monat)) ZeigeDatum();
}

void TMyDate::ListBox2Click() {
    const QString jahrhundert = Auswahl(jahrhundert_);
    const QString jahr = Auswahl(jahr_);
    // Either text may be empty when its list has no selection; WaehleJahr gets it as it is.
    if (WaehleJahr(jahrhundert, jahr)) {
        jahrhundertGewaehlt_ = jahrhundert;
        jahrGewaehlt_ = jahr;
        ZeigeDatum();
        return;
    }
    // The list already shows the refused choice, so both go back to the last accepted pair: with
    // "19" and "98" accepted, a refused click on "20" returns to "19" and "98".
    Waehle(jahrhundert_, jahrhundertGewaehlt_);
    Waehle(jahr_, jahrGewaehlt_);
}

void TMyDate::OkButtonClick() {
    // Any result but Abgelehnt closes the dialog as accepted; a refusal leaves it open with the
    // choices as they are.
    if (Uebernehmen() != OkErgebnis::Abgelehnt) accept();
}

// Leaves the dialog open: the emptied display still has to be confirmed with OK for the dialog to
// end as accepted.
void TMyDate::LoeschenButtenClick() { ResetAnzeige(); }
