/*
 * Common frame of the statistics windows, set up from an Aufbau description. Its schedule decides
 * whether Rechne runs at the first show, on activation or after a timer. Rechne sets the head,
 * then calls InitTabelle, BerechneStatistik and FuelleTabelle in that order; a new sort choice
 * repeats FuelleTabelle alone. The flags rechnet_, fehler_ and druckLaeuft_ hold back runs that
 * would overlap, follow a failed load or be set off by returning from a print.
 */
#include "seasonstats/TStatistikAnsicht.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>
#include <utility>

#include "core/IoFehler.h"
#include "core/LigaBackup.h"
#include "core/TLigaControl.h"
#include "platform/FensterGroesse.h"
#include "platform/Inhaltsbreite.h"
#include "platform/Knopfleiste.h"
#include "platform/Meldungen.h"
#include "platform/MyStringGrid.h"
#include "platform/RadioGruppe.h"
#include "platform/Report.h"
#include "shell/Ansichtskopf.h"
#include "shell/SelectDrucken1Form.h"
#include "shell/TextAusgabe.h"
#include "shell/WarteAnzeige.h"

// The description is moved into a_, so the body must read a_ and not the emptied parameter.
TStatistikAnsicht::TStatistikAnsicht(Aufbau aufbau, QWidget* eltern) : ErstesZeigen(eltern), a_(std::move(aufbau)) {
    setObjectName(a_.objektName);
    setWindowTitle(a_.titel);

    kopf_ = new QLabel(this);
    kopf_->setObjectName(a_.kopfName);
    QFont fett = kopf_->font();
    fett.setBold(true);
    kopf_->setFont(fett);
    flaggenPanel_ = new QFrame(this);
    flaggenPanel_->setObjectName(QStringLiteral("FlaggenPanel"));
    flaggenPanel_->setFrameShape(QFrame::Panel);
    flaggenPanel_->setFrameShadow(QFrame::Sunken);
    flagge_ = new QLabel(flaggenPanel_);
    flagge_->setObjectName(QStringLiteral("FlaggenImage"));
    auto* panelLayout = new QHBoxLayout(flaggenPanel_);
    panelLayout->setContentsMargins(1, 1, 1, 1);
    panelLayout->addWidget(flagge_);
    flaggenPanel_->hide();

    info_ = new QLabel(this);
    info_->setObjectName(QStringLiteral("LabelInfoMsg1"));
    info_->hide();

    grid_ = new TMyStringGrid(this);
    grid_->setObjectName(QStringLiteral("MyStringGrid1"));
    grid_->SetFixedRows(1);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->hide();

    if (!a_.sortierung.isEmpty()) {
        sortierung_ = new RadioGruppe(QStringLiteral("Sortiert nach..."), this);
        sortierung_->setObjectName(QStringLiteral("RadioGroup1"));
        for (int i = 0; i < a_.sortierung.size(); ++i)
            sortierung_->fuegeHinzu(a_.sortierung[i], QStringLiteral("RadioGroup1Item%1").arg(i));
        // Chosen before the signal is connected, so that no RadioGroup1Click fills the table
        // before anything has been computed.
        sortierung_->SetItemIndex(0);
        sortierung_->setEnabled(false);
        connect(sortierung_, &RadioGruppe::ItemIndexGeaendert, this, [this] { RadioGroup1Click(); });
    }

    knoepfe_ = new Knopfleiste(this);
    Knopfleiste* knoepfe = knoepfe_;
    if (a_.grafik) {
        grafik_ = knoepfe->knopf(QStringLiteral("&Grafik"), QStringLiteral("GrafikButton"));
        connect(grafik_, &QPushButton::clicked, this, [this] { GrafikButtonClick(); });
    }
    drucken_ = knoepfe->knopf(QStringLiteral("&Drucken"), QStringLiteral("DruckenButton"));
    connect(drucken_, &QPushButton::clicked, this, &TStatistikAnsicht::DruckenButtonClick);
    QPushButton* hilfe = knoepfe->hilfe([this] { return a_.hilfe; });
    QPushButton* zurueck = knoepfe->abbruch(QStringLiteral("&Zurück"), QStringLiteral("ZurueckButton"));
    // grafik_ is null in a view without a chart, hence the check in the loop.
    for (QPushButton* k : {grafik_, drucken_, hilfe, zurueck}) {
        if (k) k->setAutoDefault(false);
    }
    SchalteKnoepfe(false);

    if (a_.zeitplan == Zeitplan::BeiAktivierung) {
        beimErstenZeigen(Zeitpunkt::Aktivierung, [this] { FormActivate(); });
    }
    if (a_.zeitplan == Zeitplan::Verzoegert) {
        timer_ = new QTimer(this);
        timer_->setObjectName(QStringLiteral("Timer1"));
        timer_->setSingleShot(true);
        timer_->setInterval(a_.timerIntervall);
        connect(timer_, &QTimer::timeout, this, &TStatistikAnsicht::Timer1Timer);
    }

    auto* kopfZeile = new QHBoxLayout;
    kopfZeile->addWidget(kopf_, 1);
    kopfZeile->addWidget(flaggenPanel_, 0, Qt::AlignRight | Qt::AlignTop);
    koerper_ = new QHBoxLayout;
    koerper_->addWidget(grid_, 0, Qt::AlignTop);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(kopfZeile);
    layout->addWidget(info_);
    layout->addLayout(koerper_, 1);
    if (sortierung_) layout->addWidget(sortierung_);
    layout->addWidget(knoepfe);
}

TStatistikAnsicht::~TStatistikAnsicht() = default;

QString TStatistikAnsicht::Kopfzeile() const {
    switch (a_.kopf) {
        case Kopf::Familie: return FamilienLigaName();
        case Kopf::Liga: return LigaControl.LigaName.q();
        case Kopf::LigaUndSaison: break;
    }
    return Ansichtskopf::LigaUndSaison();
}

void TStatistikAnsicht::SetzeKopf() {
    kopf_->setText(Kopfzeile());
    const QPixmap bild = Ansichtskopf::LigaFlagge();
    flagge_->setPixmap(bild);
    flaggenPanel_->setVisible(!bild.isNull());
}

void TStatistikAnsicht::SetzeSpalten(const QStringList& titel, const QList<double>& zeichen) {
    grid_->SetColCount(static_cast<int>(titel.size()));
    grid_->SetRowCount(2);
    grid_->FuelleZeile(0, titel);
    grid_->RichteEin({zeichen, a_.sichtbareZeilen});
}

// Room for two lines of text plus 6 pixels: a font height of 15 gives a heading row of 36.
void TStatistikAnsicht::ZweizeiligeKoepfe(int von, int bis) {
    for (int spalte = von; spalte <= bis; ++spalte) grid_->SetKopfUmbruch(spalte, true);
    grid_->SetRowHeights(0, 2 * fontMetrics().height() + 6);
}

// The button starts disabled and SchalteKnoepfe does not touch it, so the view that adds it has to
// enable it.
QPushButton* TStatistikAnsicht::ZusatzKnopf(const QString& text, const QString& name) {
    QPushButton* knopf = knoepfe_->knopf(text, name);
    knopf->setAutoDefault(false);
    knopf->setEnabled(false);
    return knopf;
}

// The first call moves the grid from koerper_ into a column of its own that ends in a stretch;
// later calls return the same column.
QVBoxLayout* TStatistikAnsicht::GridSpalte() {
    if (!spalte_) {
        // Read before the grid is taken out, because afterwards indexOf would no longer find it.
        const int platz = koerper_->indexOf(grid_);
        koerper_->removeWidget(grid_);
        spalte_ = new QVBoxLayout;
        spalte_->addWidget(grid_, 0, Qt::AlignTop);
        spalte_->addStretch(1);
        koerper_->insertLayout(platz, spalte_, 1);
    }
    return spalte_;
}

// GridSpalte() runs before the arguments are evaluated, so spalte_ exists by then. Each new part
// lands directly above the grid, below those added earlier.
void TStatistikAnsicht::UeberGrid(QWidget* teil) { GridSpalte()->insertWidget(spalte_->indexOf(grid_), teil); }

void TStatistikAnsicht::UeberGrid(QLayout* teil) { GridSpalte()->insertLayout(spalte_->indexOf(grid_), teil); }

// The last item is the stretch, so count() - 1 inserts just before it: with grid and stretch alone
// that is index 1. Further parts follow below one another.
void TStatistikAnsicht::UnterGrid(QWidget* teil) { GridSpalte()->insertWidget(spalte_->count() - 1, teil); }

QPushButton* TStatistikAnsicht::ZeilenKnopf(const QString& text, const QString& name, std::function<void()> klick) {
    QPushButton* knopf = ZusatzKnopf(text, name);
    connect(knopf, &QPushButton::clicked, this, klick);
    connect(grid_, &QAbstractItemView::doubleClicked, this, [knopf, klick] {
        // A double click on the grid does not pass through the button, so the button's state has
        // to be checked here to keep a disabled action from running.
        if (knopf->isEnabled()) klick();
    });
    return knopf;
}

void TStatistikAnsicht::SchalteKnoepfe(bool zeilen) {
    drucken_->setEnabled(zeilen);
    // With `zeilen` false GrafikVerfuegbar is not asked, which matters in the constructor, where
    // the view is not yet fully built.
    if (grafik_) grafik_->setEnabled(zeilen && GrafikVerfuegbar());
    if (sortierung_) sortierung_->setEnabled(zeilen);
}

// Fills and measures the grid in a fixed order: contents, column widths, visibility, then heights,
// since each later step uses the result of the earlier ones.
void TStatistikAnsicht::ZeigeZeilen(const std::vector<QStringList>& zellen) {
    const int n = static_cast<int>(zellen.size());
    if (n == 0) {
        ZeigeKeineDaten(QString());
        return;
    }
    grid_->SetRowCount(n + 1);
    for (int r = 1; r <= n; ++r) grid_->FuelleZeile(r, zellen[static_cast<std::size_t>(r - 1)]);
    // The heading counts as a row: with 18 visible rows, 17 data rows fit and the 18th brings the
    // scroll bar.
    const bool rollen = n + 1 > a_.sichtbareZeilen;
    grid_->setVerticalScrollBarPolicy(rollen ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded);
    // Clears the minimum of the previous filling, which would otherwise enter the size hints
    // measured below.
    grid_->setMinimumHeight(0);
    SpaltenNachInhalt(*grid_);
    info_->hide();
    // Shown before measuring, because a layout leaves hidden widgets out of its size hint.
    grid_->show();
    // Without a scroll bar every row stays in view, also in a window made smaller, as far as the
    // largest window has room for them: beyond that the grid scrolls.
    const int platz = GroessterInhalt(this).height() - (sizeHint().height() - grid_->sizeHint().height());
    // If the grid wants 700, the rest of the window 150 and the largest window holds 800, platz is
    // 650 and becomes the minimum.
    grid_->setMinimumHeight(rollen ? 0 : std::min(grid_->sizeHint().height(), platz));
    SchalteKnoepfe(true);
    grid_->SetRow(1);
    grid_->setFocus();
    if (isVisible()) {
        // Brings the layout up to date before its hint is used. The window only grows here, up to
        // the largest size; one the user has made bigger stays as it is.
        layout()->activate();
        resize(size().expandedTo(sizeHint().boundedTo(GroessterInhalt(this))));
    }
}

// Returns 0 for no usable choice: grid hidden, heading row, or a row beyond `zeilen`. isVisibleTo
// asks about the grid itself, so the answer does not depend on the window being on screen.
int TStatistikAnsicht::GewaehlteZeile(int zeilen) const {
    const int zeile = grid_->Row();
    return grid_->isVisibleTo(this) && zeile >= 1 && zeile <= zeilen ? zeile : 0;
}

void TStatistikAnsicht::ZeigeKeineDaten(const QString& text) {
    grid_->hide();
    info_->setText(text);
    info_->setVisible(!text.isEmpty());
    SchalteKnoepfe(false);
}

// Rechne resets the flag, so there is at most one message per calculation, however often the table
// is filled again.
void TStatistikAnsicht::MeldeFehlerEinmal(const QString& fehler) {
    if (fehler.isEmpty() || fehlerGemeldet_) return;
    fehlerGemeldet_ = true;
    meldung::fehler(fehler);
}

void TStatistikAnsicht::LeereAnsicht() {
    grid_->SetRowCount(2);
    ZeigeKeineDaten(QString());
}

// Acts on the first show alone. The schedule by activation has no branch here because the
// constructor registered FormActivate for it.
void TStatistikAnsicht::showEvent(QShowEvent* ereignis) {
    ErstesZeigen::showEvent(ereignis);
    if (gezeigt_) return;
    gezeigt_ = true;
    if (a_.zeitplan == Zeitplan::BeiErstellung) Rechne();
    if (a_.zeitplan == Zeitplan::Verzoegert) {
        SetzeKopf();
        info_->setText(a_.warteText);
        info_->setVisible(!a_.warteText.isEmpty());
        timer_->start();
    }
}

// The activation after a print run does not compute again. With nachDruckFest the flag stays set,
// so later activations do not compute either.
void TStatistikAnsicht::FormActivate() {
    if (rechnet_ || !isVisible()) return;
    if (!druckLaeuft_) Rechne();
    if (!a_.nachDruckFest) druckLaeuft_ = false;
}

void TStatistikAnsicht::Timer1Timer() {
    timer_->stop();
    Rechne();
}

void TStatistikAnsicht::Rechne() {
    // After a failed load fehler_ stays set and this window does not compute again. rechnet_ stops
    // a second run from starting inside the first.
    if (fehler_ || rechnet_) return;
    rechnet_ = true;
    // Computed again (after a window the view opened has closed), the view keeps the row the user
    // chose while the rows still reach it.
    const int gewaehlt = grid_->isVisibleTo(this) ? grid_->Row() : 0;
    // Created once and kept across repeated runs; done() ends it, or the error branch below drops
    // it.
    if (a_.kontext && !wache_) wache_ = std::make_unique<KontextWache>();
    SetzeKopf();
    InitTabelle();
    fehlerGemeldet_ = false;
    try {
        // Lives only inside the try block, so it is gone before an error message appears or the
        // table is filled.
        WarteAnzeige warten(this, a_.warteBox);
        BerechneStatistik([&warten](int eintrag, int anzahl) { warten.fortschritt(eintrag, anzahl); });
        // The other seasons were loaded into the season in memory: the open season comes back
        // for whatever the view opens next; the context stays pushed until the view closes.
        if (wache_) LadeOffeneSaisonNeu();
    } catch (const IoFehler& fehler) {
        fehler_ = true;
        wache_.reset();
        LeereAnsicht();
        // The state is settled before the message opens, since an activation can arrive while it
        // is shown or closed; fehler_ then turns it away.
        rechnet_ = false;
        meldung::fehler(fehler.meldung());
        return;
    }
    FuelleTabelle();
    // Row 1 needs no restoring. RowCount includes the heading, so with 10 data rows it is 11 and
    // row 10 is still accepted.
    if (gewaehlt > 1 && grid_->isVisibleTo(this) && gewaehlt < grid_->RowCount()) grid_->SetRow(gewaehlt);
    rechnet_ = false;
}

void TStatistikAnsicht::RadioGroup1Click() { FuelleTabelle(); }

void TStatistikAnsicht::done(int ergebnis) {
    // Stopped first, so that a view closed during the waiting time does not start calculating
    // afterwards.
    if (timer_) timer_->stop();
    if (wache_) {
        try {
            // Ended explicitly so that an IoFehler can be caught and reported here; the dialog
            // closes in either case.
            wache_->beende();
        } catch (const IoFehler& fehler) {
            meldung::fehler(fehler.meldung());
        }
        wache_.reset();
    }
    QDialog::done(ergebnis);
}

void TStatistikAnsicht::DruckeReport(report::Report& bericht, const report::DruckAuftrag& auftrag) {
    bericht.drucke(auftrag);
}

void TStatistikAnsicht::DruckenButtonClick() {
    TSelectDrucken1 ausgabe(this);
    ausgabe.setWindowTitle(a_.ausgabeTitel);
    // A view that gives no page count leaves the dialog's own setting alone.
    if (const std::optional<int> seiten = Seitenanzahl()) ausgabe.SetzeSeitenanzahl(static_cast<std::uint16_t>(*seiten));
    if (ausgabe.exec() != QDialog::Accepted) return;
    if (ausgabe.Ausgabeziel == 1) {
        // Set for the printer only, and before printing starts, so that FormActivate recognises
        // the activation that follows.
        druckLaeuft_ = true;
        const std::unique_ptr<report::Report> bericht = ErstelleReport();
        DruckeReport(*bericht, ausgabe.Druckauftrag());
    } else if (ausgabe.Ausgabeziel == 2) {
        SchreibeDatei(ausgabe.Dateiname);
    }
}

void TStatistikAnsicht::SchreibeDatei(const QString& datei) {
    // Passes a callback rather than finished text, leaving it to SchreibeTextAusgabe when the
    // export is produced.
    SchreibeTextAusgabe(datei, [&] { return SchreibeTextExport(); });
}
