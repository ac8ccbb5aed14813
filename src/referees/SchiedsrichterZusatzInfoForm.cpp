/*
 * Builds the dialog with a referee's additional information, fills it once and passes the results
 * on to a detail window, a printout or a text file. The constructor creates and arranges the
 * widgets without any results; the first showEvent runs FormActivate, which lets info_ compute its
 * sections and then copies them into grid, lists and labels. The club line selected in the list is
 * remembered as number and name, and the detail window gets the name. Printing reads the league
 * and the referee's name back from the window's own head, so FuelleKopf has to run before it.
 */
#include "referees/SchiedsrichterZusatzInfoForm.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/IoFehler.h"
#include "core/OeffnerStand.h"
#include "core/PersonenLookups.h"
#include "platform/FensterGroesse.h"
#include "platform/Knopfleiste.h"
#include "platform/Meldungen.h"
#include "platform/MyStringGrid.h"
#include "platform/Report.h"
#include "platform/Schriftmass.h"
#include "referees/SchiedsrichterFormTeile.h"
#include "referees/SchiedsrichterGepfiffeneSpieleVereinForm.h"
#include "referees/SchiedsrichterSymbole.h"
#include "referees/SchiedsrichterZusatzReport.h"
#include "shell/Ansichtskopf.h"
#include "shell/SelectDrucken1Form.h"
#include "shell/TextAusgabe.h"
#include "shell/WarteAnzeige.h"

namespace {

constexpr int HilfeKontext = 3120;
// With the heading taken off, five league rows show at once.
constexpr int MaxSichtbareZeilen = 6;  // the heading row included
constexpr int VereinsNameLaenge = 40;

// The single blank is what stays visible for a debut or card that was not found: the Fuelle
// methods skip such rows and never clear them.
QLabel* wert(QWidget* eltern, const QString& name) {
    auto* l = new QLabel(QStringLiteral(" "), eltern);
    l->setObjectName(name);
    return l;
}

QLabel* symbol(QWidget* eltern, const QString& name, const QPixmap& bild, const QString& hinweis = {}) {
    auto* l = new QLabel(eltern);
    l->setObjectName(name);
    l->setPixmap(bild);
    l->setToolTip(hinweis);
    return l;
}

// The minimum size is given in characters and lines and converted through schriftmass for this
// widget, so callers state how much text must fit, not pixels.
QListWidget* liste(QWidget* eltern, const QString& name, int zeichen, int zeilen) {
    auto* l = new QListWidget(eltern);
    l->setObjectName(name);
    l->setMinimumWidth(schriftmass::zeichen(l, zeichen));
    l->setMinimumHeight(schriftmass::zeilen(l, zeilen));
    return l;
}

}  // namespace

// info_ copies the head record and the season row but only refers to the two vectors. They are
// read again when the window first shows, long after this constructor has returned.
TSchiedsrichterZusatzInfo::TSchiedsrichterZusatzInfo(QWidget* eltern, const TSchiedsrichter& schiedsrichter,
                                                     const TSchiedsrichterSaisonZeile& saisonzeile,
                                                     const std::vector<TSchiedsrichterSaisonZeile>& saisonzeilen,
                                                     const std::vector<TSchiedsrichterEinsatz>& einsatzliste)
    : QDialog(eltern), info_(schiedsrichter, saisonzeile, saisonzeilen, einsatzliste) {
    setObjectName(QStringLiteral("SchiedsrichterZusatzInfo"));
    setWindowTitle(QStringLiteral("Schiedsrichter Zusatzinformation"));

    label1_ = new QLabel(this);
    label1_->setObjectName(QStringLiteral("Label1"));
    QFont gross = label1_->font();
    gross.setBold(true);
    gross.setPointSizeF(gross.pointSizeF() * 1.4);
    label1_->setFont(gross);
    flagge_ = new QLabel(this);
    flagge_->setObjectName(QStringLiteral("FlaggenImage"));

    box1_ = new QGroupBox(this);
    box1_->setObjectName(QStringLiteral("GroupBox1"));
    bild_ = schiri::BildFeld(box1_);
    bild_->setObjectName(QStringLiteral("SchiriBild"));
    grid_ = new TMyStringGrid(box1_);
    grid_->setObjectName(QStringLiteral("MyStringGrid1"));
    // Needs grid_ to exist, and sets its columns before the grid goes into the layout.
    InitTabelle();
    auto* box1Layout = new QHBoxLayout(box1_);
    box1Layout->addWidget(bild_, 0, Qt::AlignTop);
    box1Layout->addWidget(grid_, 1, Qt::AlignTop);

    auto* box2 = new QGroupBox(QStringLiteral("Anzahl gepfiffene Spiele pro Verein"), this);
    box2->setObjectName(QStringLiteral("GroupBox2"));
    liste1_ = liste(box2, QStringLiteral("ListBox1"), 30, 6);
    auto* box2Layout = new QVBoxLayout(box2);
    box2Layout->addWidget(liste1_);

    box3_ = new QGroupBox(this);
    box3_->setObjectName(QStringLiteral("GroupBox3"));
    auto* debuet = new QGridLayout(box3_);
    debuet->addWidget(new QLabel(QStringLiteral("Datum          Saison     Spt.   "), box3_), 0, 1, 1, 3);
    debuet->addWidget(new QLabel(QStringLiteral("Spielpaarung"), box3_), 0, 4);
    // The card symbols sit in columns 5 to 7 and the penalty symbol in column 8, above the counts
    // that the loop below puts at k + 1 for k = 4 to 7.
    debuet->addWidget(symbol(box3_, QStringLiteral("ImageGelbeKarte"), schiri::KartenSymbol(3)), 0, 5, Qt::AlignRight);
    debuet->addWidget(symbol(box3_, QStringLiteral("ImageGelbRoteKarte"), schiri::KartenSymbol(2)), 0, 6, Qt::AlignRight);
    debuet->addWidget(symbol(box3_, QStringLiteral("ImageRoteKarte"), schiri::KartenSymbol(1)), 0, 7, Qt::AlignRight);
    debuet->addWidget(symbol(box3_, QStringLiteral("ImageElfmeter"), schiri::ElfmeterSymbol(), QStringLiteral("Elfmeter")),
                      0, 8, Qt::AlignRight);
    // The order of these names is the order of the texts in FuelleDebuet; both index
    // debuet_[r][k], so a field moved here must move there too.
    const QString teile[8] = {QStringLiteral("Datum"), QStringLiteral("Saison"), QStringLiteral("Spt"),
                              QStringLiteral("Paarung"), QStringLiteral("GK"), QStringLiteral("GRK"),
                              QStringLiteral("RK"), QStringLiteral("Elfm")};
    // Row r of debuet_ is role r of Debuet(): 0 referee, 1 assistant. Grid row 0 holds the
    // headings, so role r stands in grid row r + 1.
    for (int r = 0; r < 2; ++r) {
        const QString nr = QString::number(r + 1);
        debuet->addWidget(symbol(box3_, QStringLiteral("ImageDebuet") + nr, schiri::EinsatzSymbol(r + 1),
                                 r == 0 ? QStringLiteral("Schiedsrichter") : QStringLiteral("Schiedsrichter-Assistent")),
                          r + 1, 0);
        for (int k = 0; k < 8; ++k) {
            debuet_[r][k] = wert(box3_, QStringLiteral("Debuet") + teile[k] + nr);
            debuet->addWidget(debuet_[r][k], r + 1, k + 1, k >= 4 ? Qt::AlignRight : Qt::AlignLeft);
        }
    }
    debuet->setColumnStretch(4, 1);

    box4_ = new QGroupBox(this);
    box4_->setObjectName(QStringLiteral("GroupBox4"));
    karten_ = new QGridLayout(box4_);
    // Same order as KartenFundIndex and as the rows in FuelleKarten: first red, last red, first
    // yellow-red, last yellow-red. An even k is therefore a "first" row and an odd k a "last" row.
    const QString praefixe[4] = {QStringLiteral("ERoteKarte"), QStringLiteral("LRoteKarte"),
                                 QStringLiteral("EGelbRoteKarte"), QStringLiteral("LGelbRoteKarte")};
    const QString felder[4] = {QStringLiteral("Name"), QStringLiteral("Saison"), QStringLiteral("Spt"),
                               QStringLiteral("Paarung")};
    for (int s = 0; s < 2; ++s) {
        kartenSymbole_[s] = symbol(box4_, s == 0 ? QStringLiteral("ImageErsteRoteKarte") : QStringLiteral("ImageErsteGelbRoteKarte"),
                                   schiri::KartenSymbol(s == 0 ? 1 : 2));
    }
    for (int k = 0; k < 4; ++k) {
        kartenTitel_[k] = new QLabel(k % 2 == 0 ? QStringLiteral("Erste : ") : QStringLiteral("Letzte :"), box4_);
        for (int f = 0; f < 4; ++f) kartenWerte_[k][f] = wert(box4_, praefixe[k] + felder[f]);
    }
    // Comes after the symbols, titles and values are created, because it places all of them. The
    // one-line form is the starting point; FormActivate may change it once the texts are known.
    OrdneKarten(false);

    box6_ = new QGroupBox(this);
    box6_->setObjectName(QStringLiteral("GroupBox6"));
    // The pairings take the room the groups above leave them, at least three lines.
    liste2_ = liste(box6_, QStringLiteral("ListBox2"), 50, 3);
    auto* box6Layout = new QVBoxLayout(box6_);
    box6Layout->addWidget(liste2_);

    auto* knoepfe = new Knopfleiste(this);
    spieleDetail_ = knoepfe->knopf(QStringLiteral("&Spiele Detail"), QStringLiteral("SpieleDetailButton"));
    drucken_ = knoepfe->knopf(QStringLiteral("&Drucken"), QStringLiteral("DruckenButton"));
    QPushButton* hilfe = knoepfe->hilfe(HilfeKontext);
    QPushButton* zurueck = knoepfe->abbruch(QStringLiteral("&Zurück"), QStringLiteral("ZurueckButton"));
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter pressed in one
    // of the lists would then trigger one of them.
    for (QPushButton* k : {spieleDetail_, drucken_, hilfe, zurueck}) k->setAutoDefault(false);
    // Stays disabled until FuelleVereine has at least one club line to select.
    spieleDetail_->setEnabled(false);

    // currentRowChanged also fires for the keyboard and for setCurrentRow, so the remembered club
    // follows the selection however it changes, not just on a click.
    connect(liste1_, &QListWidget::currentRowChanged, this, [this] { ListBox1Click(); });
    connect(spieleDetail_, &QPushButton::clicked, this, &TSchiedsrichterZusatzInfo::SpieleDetailButtonClick);
    connect(drucken_, &QPushButton::clicked, this, &TSchiedsrichterZusatzInfo::DruckenButtonClick);

    auto* kopf = new QHBoxLayout;
    kopf->addWidget(label1_, 1);
    kopf->addWidget(flagge_, 0, Qt::AlignRight | Qt::AlignTop);
    auto* rechts = new QVBoxLayout;
    rechts->addWidget(box3_);
    rechts->addWidget(box4_);
    // Stretch 1 gives spare height on the right to the pairings; the debut and card groups keep
    // the height they need.
    rechts->addWidget(box6_, 1);
    auto* mitte = new QHBoxLayout;
    mitte->addWidget(box2);
    mitte->addLayout(rechts, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(kopf);
    layout->addWidget(box1_);
    layout->addLayout(mitte, 1);
    layout->addWidget(knoepfe);
}

TSchiedsrichterZusatzInfo::~TSchiedsrichterZusatzInfo() = default;

void TSchiedsrichterZusatzInfo::InitTabelle() {
    grid_->SetFixedRows(1);
    grid_->SetColCount(ZusatzLigaSpalten);
    // The heading and one blank row, until FuelleTabelle brings the real number of leagues.
    grid_->SetRowCount(2);
    grid_->FuelleZeile(0, SchiedsrichterZusatzInfo::Ueberschriften());
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Columns 1 to 7 are the seven counts; the league name in column 0 and the years in column 8
    // keep their alignment.
    for (int c = 1; c < 8; ++c) grid_->SetSpaltenAusrichtung(c, Qt::AlignRight | Qt::AlignVCenter);
    // One width per column, nine in all. The list has to grow or shrink together with
    // ZusatzLigaSpalten.
    grid_->RichteEin({{28, 4.5, 4.5, 4.5, 4.5, 4.5, 4.5, 4.5, 13}, MaxSichtbareZeilen});
    schiri::ZeigeSymbolKopf(grid_, schiri::ZaehlerSymbole());
}

void TSchiedsrichterZusatzInfo::showEvent(QShowEvent* ereignis) {
    QDialog::showEvent(ereignis);
    // Only the first showing computes: returning from a window over this one changes nothing.
    if (aktiviert_) return;
    // Set before the work starts, so a further show event arriving while FormActivate runs returns
    // at the check above.
    aktiviert_ = true;
    FormActivate();
}

void TSchiedsrichterZusatzInfo::FormActivate() {
    FuelleKopf();
    try {
        // Lives only inside the try block. When Berechne throws, it is destroyed before the
        // handler runs, so the wait display is gone by the time the error message appears.
        const WarteAnzeige warten(this);
        info_.Berechne();
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
    }
    // Runs after a failure as well: the sections found before the error are shown, and the rest
    // keep their empty state, which the Fuelle methods turn into blank rows and hidden lists.
    FuelleTabelle();
    FuelleVereine();
    FuelleDebuet();
    FuelleKarten();
    FuelleBegegnungen();
    // Card rows of long names and pairings that would make the window wider than the screen has
    // room for take two lines each.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    // The label texts have just changed. Delivering the pending layout requests and activating the
    // layout makes minimumSizeHint measure the new texts; otherwise the comparison below could use
    // the width of the blank labels.
    layout()->activate();
    if (minimumSizeHint().width() > GroessterInhalt(this).width()) OrdneKarten(true);
}

// Can be called repeatedly: removeWidget takes a label out of the grid layout but leaves it a
// child of box4_, so it can be placed again. On the first call nothing is placed yet and the
// removals do nothing.
void TSchiedsrichterZusatzInfo::OrdneKarten(bool zweizeilig) {
    for (int k = 0; k < 4; ++k) {
        karten_->removeWidget(kartenTitel_[k]);
        for (QLabel* feld : kartenWerte_[k]) karten_->removeWidget(feld);
    }
    for (QLabel* s : kartenSymbole_) karten_->removeWidget(s);
    // On one line a row reads: title, name, season, matchday, pairing; on two, the name stands
    // alone on the first and the season, matchday and pairing below it.
    const int zeilen = zweizeilig ? 2 : 1;
    for (int k = 0; k < 4; ++k) {
        // On two lines the last card, k = 3, starts at grid row 6 and has its season, matchday and
        // pairing in row 7; on one line it is simply row 3.
        const int z = k * zeilen;
        // One symbol serves a first and last pair, so it spans both cards: two grid rows in the
        // one-line form, four in the two-line form.
        if (k % 2 == 0) karten_->addWidget(kartenSymbole_[k / 2], z, 0, 2 * zeilen, 1);
        karten_->addWidget(kartenTitel_[k], z, 1);
        if (zweizeilig) {
            karten_->addWidget(kartenWerte_[k][0], z, 2, 1, 3);
            for (int f = 1; f < 4; ++f) karten_->addWidget(kartenWerte_[k][f], z + 1, f + 1);
        } else {
            for (int f = 0; f < 4; ++f) karten_->addWidget(kartenWerte_[k][f], z, f + 2);
        }
    }
    // Cleared first because a QGridLayout does not lose columns. Without this, column 5 would keep
    // its stretch from the one-line form and take width from the pairing, which moves to column 4.
    for (int c = 0; c < karten_->columnCount(); ++c) karten_->setColumnStretch(c, 0);
    karten_->setColumnStretch(zweizeilig ? 4 : 5, 1);
}

void TSchiedsrichterZusatzInfo::FuelleKopf() {
    const QString liga = info_.LigaName();
    // This text and the title of box1_ below are also the league and name handed to the printout
    // and the text file; changing either one changes those outputs.
    label1_->setText(liga);
    box3_->setTitle(QStringLiteral("Debüt in der ") + liga);
    box4_->setTitle(QStringLiteral("Rote und Gelb Rote Karten in der ") + liga);
    box6_->setTitle(QStringLiteral("Die häufigsten gepfiffenen Begegnungen in der ") + liga);
    Ansichtskopf::ZeigeLigaFlagge(flagge_);
    schiri::ZeigeBild(bild_, info_.SchiedsrichterDaten().Bild.q());
    box1_->setTitle(SchiedsrichterVollName(info_.SchiedsrichterDaten(), QStringLiteral("99999999")));
}

void TSchiedsrichterZusatzInfo::FuelleTabelle() {
    const int n = static_cast<int>(info_.Ligazeilen().size());
    // Row 0 is the heading, so the data rows begin at 1, which is also where LigaZellen starts
    // counting.
    schiri::ZeigeZeilen(grid_, n, 1, [this](int r) { return info_.LigaZellen(r); }, MaxSichtbareZeilen);
}

void TSchiedsrichterZusatzInfo::FuelleVereine() {
    // Keeps clear and addItems from reaching ListBox1Click while zeilenVereine_ and zeilenNamen_
    // do not yet match the new lines.
    liste1_->blockSignals(true);
    liste1_->clear();
    liste1_->addItems(info_.VereinsZeilen());
    liste1_->blockSignals(false);
    zeilenVereine_ = info_.VereineDerZeilen();
    zeilenNamen_ = info_.VereinsnamenDerZeilen();
    liste1_->setVisible(liste1_->count() > 0);
    if (liste1_->count() == 0) return;
    // Signals are on again and both parallel lists are filled, so this runs ListBox1Click and
    // remembers the first club. Only then is the detail button enabled.
    liste1_->setCurrentRow(0);
    spieleDetail_->setEnabled(true);
}

void TSchiedsrichterZusatzInfo::FuelleDebuet() {
    for (int r = 0; r < 2; ++r) {
        const TDebuet& d = info_.Debuet(r);
        // A role without a debut keeps its blanks. A debut that was found shows its counts even
        // when they are 0.
        if (!d.Gefunden) continue;
        const QString texte[8] = {d.Datum,
                                  d.Saison,
                                  d.Spieltag,
                                  d.Paarung,
                                  QString::number(d.Gelb),
                                  QString::number(d.GelbRot),
                                  QString::number(d.Rot),
                                  QString::number(d.Elfmeter)};
        for (int k = 0; k < 8; ++k) debuet_[r][k]->setText(texte[k]);
    }
}

void TSchiedsrichterZusatzInfo::FuelleKarten() {
    // Row k on the screen takes card reihen[k]; the order has to match the name prefixes and
    // titles set up in the constructor.
    const KartenFundIndex reihen[4] = {ErsteRot, LetzteRot, ErsteGelbRot, LetzteGelbRot};
    for (int k = 0; k < 4; ++k) {
        if (!info_.KarteGezeigt(reihen[k])) continue;
        const TKartenTexte t = info_.KartenTexte(reihen[k]);
        const QString texte[4] = {t.Name, t.Saison, t.Spieltag, t.Paarung};
        for (int f = 0; f < 4; ++f) kartenWerte_[k][f]->setText(texte[f]);
    }
}

void TSchiedsrichterZusatzInfo::FuelleBegegnungen() {
    liste2_->clear();
    liste2_->addItems(info_.BegegnungsZeilen());
    // Without pairings the list disappears, but its group box and title stay.
    liste2_->setVisible(liste2_->count() > 0);
}

void TSchiedsrichterZusatzInfo::ListBox1Click() {
    const int zeile = liste1_->currentRow();
    // currentRow is -1 when nothing is selected; number and name then fall back to 0 and empty.
    // The one range check covers both lists, which relies on them having an entry for the same
    // lines.
    const bool gueltig = zeile >= 0 && zeile < static_cast<int>(zeilenVereine_.size());
    gewaehlterVerein_ = gueltig ? zeilenVereine_[static_cast<std::size_t>(zeile)] : 0;
    gewaehlterName_ = gueltig ? zeilenNamen_[zeile] : QString();
}

void TSchiedsrichterZusatzInfo::SpieleDetailButtonClick() {
    // Declared before the window and so destroyed after it, once exec has returned.
    const OeffnerStand stand;
    TSchiedsrichterGepfiffeneSpieleVerein spiele(this);
    // The club is passed by name, not by number, cut to 40 characters; shorter names go through
    // unchanged.
    spiele.SetzeGewaehlterVerein(gewaehlterName_.left(VereinsNameLaenge));
    spiele.SetzeSchiedsrichterDaten(info_.SchiedsrichterDaten());
    spiele.exec();
}

void TSchiedsrichterZusatzInfo::DruckenButtonClick() {
    TSelectDrucken1 ausgabe(this);
    ausgabe.setWindowTitle(QStringLiteral("Drucken der Schiedsrichter Zusatz Information"));
    if (ausgabe.exec() != QDialog::Accepted) return;
    // Target 1 prints and target 2 writes a text file; with another value nothing is put out.
    if (ausgabe.Ausgabeziel == 1) {
        report::Report bericht(QPageLayout::Landscape, report::Einheit::ZehntelMm);
        BaueSchiedsrichterZusatzReport(bericht, info_, label1_->text(), box1_->title());
        bericht.drucke(ausgabe.Druckauftrag());
    } else if (ausgabe.Ausgabeziel == 2) {
        // The lambda builds the page through Exportiere and returns the number of lines to write.
        SchreibeTextAusgabe(ausgabe.Dateiname, [&] { return info_.Exportiere(label1_->text(), box1_->title()); });
    }
}
