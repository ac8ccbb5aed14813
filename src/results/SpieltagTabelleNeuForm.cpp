/*
 * Builds the matchday window: results on the left, five tables on the right, statistics and
 * preview below the results, all filled from one SpieltagSeite. The constructor creates and wires
 * the widgets without data; the first showing runs Aktivieren, which picks the matchday, creates
 * seite_ and has SeiteAufbauen fill the grids. Paging, choosing a matchday, switching the table
 * tab and returning from a match view lead back to SeiteAufbauen. The click handlers use seite_
 * without a test and so rely on Aktivieren, while the paint callbacks test it. baut_ marks tab
 * changes made by the code itself, so that they start no second build.
 */
#include "results/SpieltagTabelleNeuForm.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/BitmapNamen.h"
#include "core/IoFehler.h"
#include "core/Pfade.h"
#include "core/Programmpfade.h"
#include "core/TLigaControl.h"
#include "core/TSaisonDaten.h"
#include "core/TextExport.h"
#include "platform/FensterGroesse.h"
#include "platform/Hilfe.h"
#include "platform/Inhaltsbreite.h"
#include "platform/Knopfleiste.h"
#include "platform/Meldungen.h"
#include "platform/MyStringGrid.h"
#include "platform/Reiter.h"
#include "platform/Report.h"
#include "platform/Schriftmass.h"
#include "platform/Symbolbilder.h"
#include "results/SpieltagSeitenExport.h"
#include "results/SpieltagSeitenReports.h"
#include "results/Tabellenfarben.h"
#include "results/Torschuetzenliste.h"
#include "shell/Ansichtskopf.h"
#include "shell/BefehlsRegister.h"
#include "shell/SelectDrucken3Form.h"
#include "shell/SelectSpieltagForm.h"

namespace {

constexpr int HilfeKontext = 5060;
// These indices belong to two tab widgets: TabTabelle and TabRueckrunde count the tabs of
// seiten2_, TabVorschau and TabStatistik those of seiten3_. They must follow the order of the
// addTab calls in the constructor.
constexpr int TabTabelle = 0;
constexpr int TabRueckrunde = 4;
constexpr int TabVorschau = 1;
constexpr int TabStatistik = 0;

const QString ListenHinweis = QStringLiteral("Mit einem Doppelklick zur Spielpaarung Information");

// The captions of the tables' tabs: in full; on a screen 600 pixels high; and short where the
// full ones leave the page no room in the largest window (a larger font).
const std::array<QString, 5> TabellenTitel{QStringLiteral("Tabelle"), QStringLiteral("Heimtabelle"),
                                           QStringLiteral("Auswärtstabelle"), QStringLiteral("Vorrundentabelle"),
                                           QStringLiteral("Rückrundentabelle")};
const std::array<QString, 5> TabellenTitelSchmal{QStringLiteral("Tabelle"), QStringLiteral("Heimtabelle"),
                                                 QStringLiteral("Auswärtstabelle"), QStringLiteral("Vorrundentab."),
                                                 QStringLiteral("Rückrundentab.")};
const std::array<QString, 5> TabellenTitelKurz{QStringLiteral("Tabelle"), QStringLiteral("Heimtabelle"),
                                               QStringLiteral("Auswärtstab."), QStringLiteral("Vorrundentab."),
                                               QStringLiteral("Rückrundentab.")};

// Decides between the full and the shorter captions and is handed to the page when it is built. A
// height of exactly 600 counts as low, and a missing primary screen counts as high.
bool HoherBildschirm() {
    const QScreen* s = QGuiApplication::primaryScreen();
    return !s || s->geometry().height() > 600;
}

// A grid of the page; one that draws pictures into its cells gives its rows a little more
// height than their text needs, the lists of matches keep to their text.
enum class Zeilen { Text, MitBildern };

// The grid starts with a single row; the fill methods set the real number later. The row height
// comes from the grid's own minimum, with 2 pixels added for grids that draw pictures, which
// matches the margin ZeichneBild leaves around a picture.
TMyStringGrid* NeuesGrid(QWidget* eltern, const char* name, int spalten, const QString& hinweis,
                         Zeilen zeilen = Zeilen::Text) {
    auto* g = new TMyStringGrid(eltern);
    g->setObjectName(QString::fromLatin1(name));
    g->SetColCount(spalten);
    g->SetRowCount(1);
    g->RichteListeEin();
    g->setToolTip(hinweis);
    g->SetDefaultRowHeight(g->MindestZeilenhoehe() + (zeilen == Zeilen::MitBildern ? 2 : 0));
    return g;
}

QLabel* NeuesLabel(QWidget* eltern, const char* name, const QString& text = {}) {
    auto* l = new QLabel(text, eltern);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

// Rows drawn in red (byes and annulled matches) from the rows the grid shows.
void RoteZeilen(TMyStringGrid* grid, std::function<const std::vector<TSeitenZeile>*()> zeilen) {
    // The rows are fetched through a function at each paint instead of being captured, because the
    // page does not exist yet when the grids are wired and its lists change with the matchday. The
    // range test matters for an empty list, whose grid still has one blank row.
    grid->OnCellBrushFont = [zeilen](TMyStringGrid*, int, int row, QBrush&, TMyStringGrid::ZellSchrift& f) {
        const std::vector<TSeitenZeile>* z = zeilen();
        if (z && row >= 0 && row < static_cast<int>(z->size()) && (*z)[static_cast<std::size_t>(row)].Rot) {
            f.farbe = Qt::red;
        }
    };
}

// Draws a picture at the left of a cell, centred in height. A null picture is skipped first, since
// the corner pixel read below needs at least one pixel.
void ZeichneBild(QPainter& painter, const QRect& rect, const QPixmap& bild) {
    if (bild.isNull()) return;
    // The colour of the top left corner is the picture's background: it becomes transparent.
    QImage img = bild.toImage().convertToFormat(QImage::Format_ARGB32);
    // The comparison is by exact colour over the whole picture, so pixels inside the motif that
    // share the corner's colour turn transparent as well.
    const QRgb ecke = img.pixel(0, 0);
    for (int y = 0; y < img.height(); ++y) {
        // Reading the line as QRgb values holds only because the image was converted to 32-bit
        // ARGB above.
        auto* zeile = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x)
            if (zeile[x] == ecke) zeile[x] = qRgba(0, 0, 0, 0);
    }
    // The picture is shrunk or enlarged to the cell less 2 pixels, keeping its proportions. For a
    // 40 x 40 picture in a cell 30 wide and 22 high, 28 x 20 remain, so it becomes 20 x 20 and is
    // drawn 1 pixel from the left and (22 - 20) / 2 = 1 pixel from the top.
    const QSize groesse = img.size().scaled(rect.size() - QSize(2, 2), Qt::KeepAspectRatio);
    const QPoint oben(rect.x() + 1, rect.y() + (rect.height() - groesse.height()) / 2);
    painter.drawImage(QRect(oben, groesse), img);
}

}  // namespace

// Creates the widgets, then the layouts, then the connections. No season data is read into the
// page here; until the first showing the grids stay empty and the paint callbacks find no page.
TSpieltagTabelleNeuForm::TSpieltagTabelleNeuForm(QWidget* eltern) : ErstesZeigen(eltern) {
    setObjectName(QStringLiteral("SpieltagTabelleNeu"));
    setWindowTitle(QStringLiteral("Spieltag Information"));
    const bool hoch = HoherBildschirm();

    ligaLabel_ = NeuesLabel(this, "LabelLiga");
    ligaLabel_->setFont(schriftmass::grossFett(ligaLabel_, 1.3));
    spieltagLabel_ = NeuesLabel(this, "LabelSpieltag");
    QFont fett = spieltagLabel_->font();
    fett.setBold(true);
    spieltagLabel_->setFont(fett);
    datumLabel_ = NeuesLabel(this, "LabelDatum");
    datumLabel_->setFont(fett);
    // Aktivieren hides this panel through the parent of flagge_ when a league has no flag, so the
    // label must stay a direct child of the panel.
    auto* flaggenPanel = new QWidget(this);
    flaggenPanel->setObjectName(QStringLiteral("FlaggenPanel"));
    flagge_ = NeuesLabel(flaggenPanel, "FlaggenImage");
    auto* flaggenLayout = new QVBoxLayout(flaggenPanel);
    flaggenLayout->setContentsMargins(0, 0, 0, 0);
    flaggenLayout->addWidget(flagge_);
    flagge_->setParent(flaggenPanel);

    // Results, brought-forward and relegation matches.
    seiten1_ = new QTabWidget(this);
    seiten1_->setObjectName(QStringLiteral("PageControl1"));
    ergebnisSeite_ = new QWidget(seiten1_);
    ergebnisse_ = NeuesGrid(ergebnisSeite_, "MyStringGridErg", 4, ListenHinweis);
    hinweis_ = NeuesLabel(ergebnisSeite_, "LabelInfoText1");
    hinweis_->setWordWrap(true);
    hinweis_->hide();
    auto* ergLayout = new QVBoxLayout(ergebnisSeite_);
    ergLayout->addWidget(ergebnisse_, 1);
    ergLayout->addWidget(hinweis_);
    // The tabs of seiten1_ are addressed by plain numbers later: 1 for the brought-forward matches
    // in SeiteAufbauen, 2 for the relegation in ZeigeRelegation. A tab inserted between them would
    // shift both.
    seiten1_->addTab(ergebnisSeite_, QStringLiteral("Ergebnisse"));
    vorgezogenSeite_ = new QWidget(seiten1_);
    vorgezogene_ = NeuesGrid(vorgezogenSeite_, "MyStringGridVorgSpiele", 4, ListenHinweis);
    (new QVBoxLayout(vorgezogenSeite_))->addWidget(vorgezogene_);
    seiten1_->addTab(vorgezogenSeite_, QStringLiteral("Vorgezogene Spiele"));
    // Created without a parent because the scroll area takes ownership of it in setWidget below.
    relegationSeite_ = new QWidget;
    auto* relLayout = new QVBoxLayout(relegationSeite_);
    const char* relNamen[] = {"MyStringGridReleg1", "MyStringGridReleg2", "MyStringGridReleg3", "MyStringGridReleg4"};
    const char* kopfNamen[] = {"LabelHdr1", "LabelHdr2", "LabelHdr3", "LabelHdr4"};
    // The four grids form two pairings: t / 2 is the pairing and t % 2 the kind of match. So t = 2
    // opens the second pairing with its info label and the heading for first and second leg, and t
    // = 3 adds its deciding match.
    for (std::size_t t = 0; t < 4; ++t) {
        if (t % 2 == 0) {
            relegationInfo_[t / 2] =
                NeuesLabel(relegationSeite_, t == 0 ? "LabelRelegationsInfo1" : "LabelRelegationsInfo2");
            relegationInfo_[t / 2]->setWordWrap(true);
            relLayout->addWidget(relegationInfo_[t / 2]);
        }
        relegationKopf_[t] = NeuesLabel(relegationSeite_, kopfNamen[t],
                                        t % 2 == 0 ? QStringLiteral("Hin- und Rückspiel")
                                                   : QStringLiteral("Entscheidungsspiel"));
        relegationKopf_[t]->setFont(fett);
        relegation_[t] = NeuesGrid(relegationSeite_, relNamen[t], 4, ListenHinweis);
        relegation_[t]->setProperty("tag", static_cast<int>(t + 1));
        relLayout->addWidget(relegationKopf_[t]);
        relLayout->addWidget(relegation_[t]);
    }
    relLayout->addStretch(1);
    // The matches of two pairings need more height than the page has beside a table in a larger
    // font: they scroll there, so that the page needs no more room than the results.
    auto* relegationRolle = new QScrollArea(seiten1_);
    relegationRolle->setObjectName(QStringLiteral("RelegationRolle"));
    relegationRolle->setFrameShape(QFrame::NoFrame);
    relegationRolle->setWidgetResizable(true);
    relegationRolle->setWidget(relegationSeite_);
    seiten1_->addTab(relegationRolle, QStringLiteral("Relegationsspiele"));

    // The five tables.
    seiten2_ = new QTabWidget(this);
    seiten2_->setObjectName(QStringLiteral("PageControl2"));
    const char* tabNamen[] = {"MyStringGridTab", "MyStringGridHTab", "MyStringGridATab", "MyStringGridVTab",
                              "MyStringGridRTab"};
    const std::array<QString, 5>& titel = hoch ? TabellenTitel : TabellenTitelSchmal;
    // The order of these tabs is the order of the table kinds in AktiveArt, which translates the
    // tab index into the kind to build.
    for (std::size_t t = 0; t < 5; ++t) {
        tabellen_[t] = NeuesGrid(seiten2_, tabNamen[t], 11, QStringLiteral("Mit einem Doppelklick zur Tabellengrafik"),
                                 Zeilen::MitBildern);
        // Columns 3 to 9 hold right-aligned values; columns 1 and 10 are the ones the draw
        // callback below fills with pictures.
        for (const int c : {3, 4, 5, 6, 7, 8, 9}) tabellen_[t]->SetSpaltenAusrichtung(c, Qt::AlignRight | Qt::AlignVCenter);
        tabellen_[t]->RichteEin({{3.5, 2.5, 20, 3, 3, 3, 3, 6.5, 4.5, 6, 2}, 19});
        seiten2_->addTab(tabellen_[t], titel[t]);
        TMyStringGrid* grid = tabellen_[t];
        grid->OnCellBrushFont = [this](TMyStringGrid*, int, int row, QBrush&, TMyStringGrid::ZellSchrift& f) {
            if (!seite_) return;
            const auto& farben = seite_->Daten().Tabelle.Farben;
            // The table and its colours count positions from 1, the grid counts rows from 0: row 0
            // takes the colour at index 1. An invalid colour leaves the font as the grid has it.
            const std::size_t i = static_cast<std::size_t>(row) + 1;
            if (i < farben.size()) {
                const QColor c = FarbeVon(farben[i]);
                if (c.isValid()) f.farbe = c;
            }
        };
        grid->OnDrawCell = [this](TMyStringGrid*, int col, int row, QPainter& painter, const QRect& rect) {
            // Painting can happen before Aktivieren has created the page, hence the test for
            // seite_ ahead of everything else.
            if (!seite_ || (col != 1 && col != 10)) return;
            const auto& tabelle = seite_->Daten().Tabelle.Stand.Tabelle;
            const std::size_t i = static_cast<std::size_t>(row) + 1;
            // Two limits apply: the size of the vector and the number of clubs, because the vector
            // may have more entries than the league has clubs. With 18 clubs, row 17 is position
            // 18 and is drawn, row 18 is not.
            if (i >= tabelle.size() || static_cast<int>(i) > seite_->Daten().Tabelle.Stand.Vereine) return;
            if (col == 10) {
                ZeichneBild(painter, rect, LadeBitmap(TrendBildName(tabelle[i].Pfeil)));
            } else if (const auto w = wappen_.find(tabelle[i].VereinsNummer); w != wappen_.end()) {
                // The crest is looked up by club number and not by position, so the map filled
                // once in Aktivieren serves all five tables and other matchdays. A club without an
                // entry keeps an empty cell, and a file that cannot be loaded gives a null
                // picture, which ZeichneBild skips.
                ZeichneBild(painter, rect, QPixmap(pfad::datei(WappenKleinPfad, w->second)));
            }
        };
        connect(grid, &QAbstractItemView::doubleClicked, this, [this, grid] { TabelleDoppelklick(grid); });
    }
    bemerkungen_ = NeuesLabel(this, "LabelInfoText2");
    bemerkungen_->hide();
    legende_ = NeuesLabel(this, "LabelLegende",
                          QStringLiteral("(M) = Meister,  (P) = Pokalsieger,  (A) = Absteiger,  (N) = Neuling "));
    legende_->hide();

    // Statistics, preview and postponed matches.
    seiten3_ = new QTabWidget(this);
    seiten3_->setObjectName(QStringLiteral("PageControl3"));
    auto* statSeite = new QWidget(seiten3_);
    statistik_ = NeuesGrid(statSeite, "MyStringGridStat", 3, QStringLiteral("Mit einem Doppelklick zur Grafik anzeigen"),
                           Zeilen::MitBildern);
    // The eight rows are fixed. ZeigeStatistik writes rows 0 to 7, the draw callback treats row 7
    // specially and StatistikDoppelklick turns the row number into the kind of chart; these places
    // have to change together.
    statistik_->SetRowCount(8);
    statistik_->SetSpaltenAusrichtung(1, Qt::AlignRight | Qt::AlignVCenter);
    statistik_->SetSpaltenAusrichtung(2, Qt::AlignRight | Qt::AlignVCenter);
    statistik_->RichteEin({{25, 13, 13}, 0});
    // Keeps the layout from squeezing the statistics below the height of their rows when the left
    // column gets short.
    statistik_->setMinimumHeight(statistik_->sizeHint().height());
    statistik_->OnDrawCell = [this](TMyStringGrid*, int col, int row, QPainter& painter, const QRect& rect) {
        // The last row shows a card picture beside its number in each of the three columns; the
        // other rows are left as the grid draws them.
        if (row != 7 || col < 0 || col > 2) return;
        static const BitmapNr karten[] = {GKarte, GRKarte, RKarte};
        // The cell is cleared inside its border and its text drawn again, so that picture and
        // number do not overlap. In a cell 80 wide and 22 high the picture gets the left 22 x 22
        // square and the number ends 4 pixels before the right edge.
        painter.fillRect(rect.adjusted(1, 1, -1, -1), statistik_->palette().base());
        ZeichneBild(painter, QRect(rect.topLeft(), QSize(rect.height(), rect.height())), LadeBitmap(karten[col]));
        painter.setPen(statistik_->palette().text().color());
        painter.drawText(rect.adjusted(0, 0, -4, 0), Qt::AlignRight | Qt::AlignVCenter, statistik_->Cells(col, row));
    };
    auto* knopfGitter = new QGridLayout;
    const auto statKnopf = [statSeite, knopfGitter](const QString& text, const char* name, int r, int c) {
        auto* k = new QPushButton(text, statSeite);
        k->setObjectName(QString::fromLatin1(name));
        // In a dialog an auto-default button reacts to Enter while it has the focus; these buttons
        // are to be pressed by mouse, space bar or shortcut.
        k->setAutoDefault(false);
        knopfGitter->addWidget(k, r, c);
        return k;
    };
    torschuetzen_ = statKnopf(QStringLiteral("&Torschützen"), "TorschuetzenButton", 0, 0);
    karten_ = statKnopf(QStringLiteral("&Karten"), "KartenButton", 0, 1);
    elfmeter_ = statKnopf(QStringLiteral("Elf&meter"), "ElfmetertoreButton", 0, 2);
    trainer_ = statKnopf(QStringLiteral(" Trainer"), "TrainerButton", 0, 3);
    eigentore_ = statKnopf(QStringLiteral("&Eigentore"), "EigentoreButton", 1, 0);
    schiri_ = statKnopf(QStringLiteral("&Schiedsr."), "SchiriButton", 1, 1);
    gehalteneElfmeter_ = statKnopf(hoch ? QStringLiteral("&Geh. Elfmeter") : QStringLiteral("G. Elfmeter"),
                                   "GehalteneElfmeterButton", 1, 2);
    entlasseneTrainer_ = statKnopf(QStringLiteral("Entl. Trainer"), "EntlasseneTrainerButton", 1, 3);
    auto* statLayout = new QVBoxLayout(statSeite);
    statLayout->addWidget(statistik_);
    statLayout->addLayout(knopfGitter);
    seiten3_->addTab(statSeite, QStringLiteral("Spieltag Statistik"));
    vorschauSeite_ = new QWidget(seiten3_);
    vorschau_ = NeuesGrid(vorschauSeite_, "MyStringGridVors", 3, ListenHinweis);
    (new QVBoxLayout(vorschauSeite_))->addWidget(vorschau_);
    seiten3_->addTab(vorschauSeite_, QStringLiteral("Vorschau"));
    nachholSeite_ = new QWidget(seiten3_);
    nachhol_ = NeuesGrid(nachholSeite_, "MyStringGridNachhol", 3, ListenHinweis);
    (new QVBoxLayout(nachholSeite_))->addWidget(nachhol_);
    // This tab has index 2 in seiten3_, which SeiteAufbauen uses as a plain number when it shows
    // or hides it.
    seiten3_->addTab(nachholSeite_, QStringLiteral("Nachholspiele"));

    ergebnisse_->RichteEin({{8.5, 32, 4.5, 7.5}, 10});
    vorgezogene_->RichteEin({{4, 9, 32, 6}, 10});
    vorschau_->RichteEin({{9, 32, 10.5}, 8});
    nachhol_->RichteEin({{4, 9, 32}, 8});
    for (TMyStringGrid* g : relegation_) g->RichteEin({{9, 32, 6, 3.5}, 3});
    ergebnisse_->SetSpaltenAusrichtung(2, Qt::AlignRight | Qt::AlignVCenter);
    // Results and preview are the two lists wired for red rows. The functions return null until
    // the page exists, which RoteZeilen takes as nothing to colour.
    RoteZeilen(ergebnisse_, [this] { return seite_ ? &seite_->Daten().Ergebnisse : nullptr; });
    RoteZeilen(vorschau_, [this] { return seite_ ? &seite_->Daten().Vorschau : nullptr; });

    // Buttons.
    auto* knoepfe = new Knopfleiste(this, Knopfleiste::Enter::NurOk);
    rueckwaerts_ = knoepfe->knopf(QStringLiteral("&Rückwärts"), QStringLiteral("RueckwaertsButton"));
    vorwaerts_ = knoepfe->knopf(QStringLiteral("&Vorwärts"), QStringLiteral("VorwaertsButton"));
    spieltag_ = knoepfe->knopf(QStringLiteral("&N. Spieltag"), QStringLiteral("SpieltagButton"));
    kreuztabelle_ = knoepfe->knopf(QStringLiteral("&Kreuztabelle"), QStringLiteral("KreuztabelleButton"));
    drucken_ = knoepfe->knopf(QStringLiteral("&Drucken"), QStringLiteral("DruckenButton"));
    knoepfe->hilfe(HilfeKontext);
    knoepfe->abbruch(QStringLiteral("&Zurück"), QStringLiteral("ZurueckButton"));

    // The pages on the left fill their tabs sideways, as the tables on the right do, so that
    // the columns have the window's width.
    for (QTabWidget* seiten : {seiten1_, seiten3_}) {
        for (int i = 0; i < seiten->count(); ++i) {
            QWidget* seite = seiten->widget(i);
            // The relegation tab holds a scroll area, which has no layout of its own; the margins
            // sit on the page inside it. Every page added to these two tab widgets needs a layout,
            // since the pointer is used below without a test.
            if (auto* rolle = qobject_cast<QScrollArea*>(seite)) seite = rolle->widget();
            QLayout* l = seite->layout();
            const QMargins m = l->contentsMargins();
            l->setContentsMargins(0, m.top(), 0, m.bottom());
        }
    }

    for (QTabWidget* seiten : {seiten1_, seiten2_, seiten3_}) ReiterGanz(*seiten);
    auto* kopf = new QHBoxLayout;
    auto* kopfTexte = new QVBoxLayout;
    kopfTexte->addWidget(ligaLabel_);
    auto* zweite = new QHBoxLayout;
    zweite->addWidget(spieltagLabel_);
    zweite->addStretch(1);
    zweite->addWidget(datumLabel_);
    kopfTexte->addLayout(zweite);
    kopf->addLayout(kopfTexte, 1);
    kopf->addWidget(flaggenPanel);
    auto* links = new QVBoxLayout;
    // The stretch factors share the height of the left column 3 to 2 between results and
    // statistics, as far as the minimum heights allow: of 500 pixels about 300 go to the results.
    links->addWidget(seiten1_, 3);
    links->addWidget(seiten3_, 2);
    auto* rechts = new QVBoxLayout;
    rechts->addWidget(seiten2_, 1);
    rechts->addWidget(bemerkungen_);
    rechts->addWidget(legende_);
    auto* mitte = new QHBoxLayout;
    mitte->addLayout(links, 1);
    mitte->addLayout(rechts, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(kopf);
    layout->addLayout(mitte, 1);
    layout->addWidget(knoepfe);
    // The results and the table side by side need the window's whole room in a larger font.
    const QMargins rand = layout->contentsMargins();
    // The halves are whole numbers rounded down, so a margin of 9 becomes 4.
    layout->setContentsMargins(rand.left() / 2, rand.top() / 2, rand.right() / 2, rand.bottom() / 2);

    connect(rueckwaerts_, &QPushButton::clicked, this, &TSpieltagTabelleNeuForm::Rueckwaerts);
    connect(vorwaerts_, &QPushButton::clicked, this, &TSpieltagTabelleNeuForm::Vorwaerts);
    connect(spieltag_, &QPushButton::clicked, this, &TSpieltagTabelleNeuForm::NeuerSpieltag);
    connect(kreuztabelle_, &QPushButton::clicked, this,
            [this] { Befehlsregister().oeffne(Befehl::Kreuztabelle, this); });
    connect(drucken_, &QPushButton::clicked, this, &TSpieltagTabelleNeuForm::Drucken);
    // A click on another table tab rebuilds the whole page for that kind of table. The two flags
    // hold back the signal while the code itself switches tabs and while there is no page yet.
    connect(seiten2_, &QTabWidget::currentChanged, this, [this] {
        if (!baut_ && aktiviert_) SeiteAufbauen();
    });
    connect(ergebnisse_, &QAbstractItemView::doubleClicked, this, [this] {
        const auto& z = seite_->Daten().Ergebnisse;
        const int r = ergebnisse_->Row();
        // An empty list still shows one blank row that can be double-clicked, so the row is
        // checked against the list and not against the grid.
        if (r >= 0 && r < static_cast<int>(z.size())) {
            SpielAnzeigen(&z[static_cast<std::size_t>(r)], static_cast<std::uint8_t>(seite_->Daten().Spieltag), ergebnisse_);
        }
    });
    connect(vorgezogene_, &QAbstractItemView::doubleClicked, this, [this] {
        const auto& z = seite_->Daten().Vorgezogene;
        const int r = vorgezogene_->Row();
        if (r >= 0 && r < static_cast<int>(z.size())) {
            // A brought-forward match carries its own matchday in its row, so that one is passed
            // on; a match from the results takes the matchday of the page.
            SpielAnzeigen(&z[static_cast<std::size_t>(r)], z[static_cast<std::size_t>(r)].Spieltag, vorgezogene_);
        }
    });
    for (std::size_t t = 0; t < 4; ++t) {
        connect(relegation_[t], &QAbstractItemView::doubleClicked, this, [this, t] {
            const auto& z = seite_->Daten().Relegation.Grids[t];
            const int r = relegation_[t]->Row();
            if (r < 0 || r >= static_cast<int>(z.size()) || !Befehlsregister().hatSpielAnsicht()) return;
            SpielAnsichtAufruf aufruf;
            // A relegation match is found by mode and number together, so the mode has to be set
            // here; SpielAnzeigen leaves it at its default for the matches of a matchday.
            aufruf.Spielmodus = SpielmodusRelegation;
            aufruf.Spieltag = static_cast<std::uint16_t>(seite_->Daten().Spieltag);
            aufruf.SpielNummer = z[static_cast<std::size_t>(r)].SpielNummer;
            Befehlsregister().oeffneSpielAnsicht(this, aufruf);
        });
    }
    connect(statistik_, &QAbstractItemView::doubleClicked, this, &TSpieltagTabelleNeuForm::StatistikDoppelklick);
    connect(torschuetzen_, &QPushButton::clicked, this, [this] { Torschuetzen(TorschuetzenModus::Tore); });
    connect(eigentore_, &QPushButton::clicked, this, [this] { Torschuetzen(TorschuetzenModus::Eigentore); });
    connect(elfmeter_, &QPushButton::clicked, this, [this] { Torschuetzen(TorschuetzenModus::Elfmetertore); });
    // The matchday is read when a button is clicked, not when it is wired, so paging needs no new
    // connections. The handlers below capture this helper by copy, because the local variable ends
    // with the constructor.
    const auto spieltagAufruf = [this] { return SpieltagAufruf{static_cast<std::uint16_t>(seite_->Daten().Spieltag)}; };
    connect(karten_, &QPushButton::clicked, this,
            [this, spieltagAufruf] { Befehlsregister().oeffneSaisonKartenSpieler(this, spieltagAufruf()); });
    connect(schiri_, &QPushButton::clicked, this,
            [this, spieltagAufruf] { Befehlsregister().oeffneSchiedsrichterSaisonEinsaetze(this, spieltagAufruf()); });
    connect(gehalteneElfmeter_, &QPushButton::clicked, this,
            [this, spieltagAufruf] { Befehlsregister().oeffneSaisonElfmeterhelden(this, spieltagAufruf()); });
    connect(trainer_, &QPushButton::clicked, this, [this] { Befehlsregister().oeffne(Befehl::TrainerSaison, this); });
    connect(entlasseneTrainer_, &QPushButton::clicked, this,
            [this] { Befehlsregister().oeffne(Befehl::TrainerSaisonEntlassungen, this); });
    AktualisiereKnoepfe();
    // Because the data is loaded at the first showing, a caller can still set the matchday with
    // SetzeSpieltag after constructing the window.
    beimErstenZeigen(Zeitpunkt::Nachher, [this] { Aktivieren(); });
}

TSpieltagTabelleNeuForm::~TSpieltagTabelleNeuForm() = default;

// The value is used by Aktivieren, so it has to be set before the first showing; 0 means no
// preset. Later changes of the matchday go through the page itself.
void TSpieltagTabelleNeuForm::SetzeSpieltag(std::uint8_t spieltag) { vorgabe_ = spieltag; }

// A button is enabled when the command register knows the view it opens. Scorers, own goals and
// penalties share one view and differ by the mode that is passed, hence the same test three times.
void TSpieltagTabelleNeuForm::AktualisiereKnoepfe() {
    const BefehlsRegister& r = Befehlsregister();
    kreuztabelle_->setEnabled(r.hat(Befehl::Kreuztabelle));
    torschuetzen_->setEnabled(r.hatSpieltagTorschuetzenliste());
    eigentore_->setEnabled(r.hatSpieltagTorschuetzenliste());
    elfmeter_->setEnabled(r.hatSpieltagTorschuetzenliste());
    karten_->setEnabled(r.hatSaisonKartenSpieler());
    schiri_->setEnabled(r.hatSchiedsrichterSaisonEinsaetze());
    gehalteneElfmeter_->setEnabled(r.hatSaisonElfmeterhelden());
    trainer_->setEnabled(r.hat(Befehl::TrainerSaison));
    entlasseneTrainer_->setEnabled(r.hat(Befehl::TrainerSaisonEntlassungen));
}

// Runs once the window is first shown: it fixes the matchday, creates the page, builds it and then
// loads the crest names.
void TSpieltagTabelleNeuForm::Aktivieren() {
    aktiviert_ = true;
    int d = vorgabe_;
    // The matchday is sought in three steps: the preset, the choice in the selection dialog if
    // that exists, then the season's current matchday. If all of them give 0, as before the first
    // matchday, the page starts at 1.
    if (d == 0 && SelectSpieltag) d = SelectSpieltag->GewaehlterSpieltag;
    if (d == 0) d = SaisonDaten.AktuellerSpieltag;
    seite_ = std::make_unique<SpieltagSeite>(std::max(d, 1));
    ligaLabel_->setText(LigaControl.LigaName.q() + QStringLiteral(" Saison ") + SaisonDaten.Saison.q());
    const QPixmap flagge = Ansichtskopf::LigaFlagge();
    flagge_->parentWidget()->setVisible(!flagge.isNull());
    flagge_->setPixmap(flagge);
    // Without the flag, the change of the table tab could already build the page, and the call
    // below would then build it a second time.
    baut_ = true;
    seiten1_->setCurrentIndex(0);
    seiten2_->setCurrentIndex(TabTabelle);
    seiten3_->setCurrentIndex(TabStatistik);
    baut_ = false;
    SeiteAufbauen();
    // This is a copy, so the crest names are written into it and the page's own table stays
    // untouched.
    std::vector<TTabellenZeile> zeilen = seite_->Daten().Tabelle.Stand.Tabelle;
    // Index 0 is not a position, so a vector of 19 entries holds 18 clubs. An empty vector gives
    // -1 and the crests are skipped.
    const int n = std::min<int>(seite_->Daten().Tabelle.Stand.Vereine, static_cast<int>(zeilen.size()) - 1);
    if (n > 0) {
        TSpieltagTabelleNeu::SetzeWappenNamen(zeilen, n);
        for (int i = 1; i <= n; ++i) {
            const QString datei = zeilen[static_cast<std::size_t>(i)].WappenName.q().trimmed();
            // Clubs without a crest name are left out of the map, and the draw callback then
            // leaves their cell empty.
            if (!datei.isEmpty()) wappen_[zeilen[static_cast<std::size_t>(i)].VereinsNummer] = datei;
        }
    }
    // The table was filled before the crest names were known, so the grids must be painted again
    // to show them.
    for (TMyStringGrid* g : tabellen_) g->viewport()->update();
    ergebnisse_->setFocus();
}

// Narrows the tabs in two steps, measuring again after the first: short captions for the tables,
// then the narrow tab style for all three groups. A window that fits is left alone, and nothing
// here goes back to the wider form.
void TSpieltagTabelleNeuForm::PasseReiterAn() {
    const auto zuBreit = [this] {
        // Changed captions and tabs only post their layout requests. They are delivered here at
        // once, since sizeHint would otherwise still give the old width and the second step would
        // be decided on it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        layout()->activate();
        return sizeHint().width() > GroessterInhalt(this).width();
    };
    if (!zuBreit()) return;
    for (std::size_t t = 0; t < TabellenTitelKurz.size(); ++t)
        seiten2_->setTabText(static_cast<int>(t), TabellenTitelKurz[t]);
    if (!zuBreit()) return;
    for (QTabWidget* seiten : {seiten1_, seiten2_, seiten3_}) ReiterGanz(*seiten, Reiterbreite::Schmal);
}

Tabellenart TSpieltagTabelleNeuForm::AktiveArt() const {
    static constexpr Tabellenart arten[] = {Tabellenart::Standard, Tabellenart::Heim, Tabellenart::Auswaerts,
                                            Tabellenart::Vorrunde, Tabellenart::Rueckrunde};
    // Without a current tab the index is -1; the clamp turns that into the standard table.
    return arten[std::clamp(seiten2_->currentIndex(), 0, 4)];
}

// Builds the page for the chosen matchday and table kind and carries the result into the widgets.
// Whoever changes the matchday or the table tab has to call it afterwards.
void TSpieltagTabelleNeuForm::SeiteAufbauen() {
    try {
        seite_->Baue(AktiveArt(), HoherBildschirm());
    } catch (const IoFehler& fehler) {
        // If reading fails, the message is shown and the method ends before any widget is touched,
        // so the grids keep what they showed.
        meldung::fehler(fehler.meldung());
        return;
    }
    const TSpieltagSeitenDaten& d = seite_->Daten();
    // Hiding the tab that is currently open makes Qt select another one and send currentChanged;
    // the flag keeps that from entering this method again.
    baut_ = true;
    seiten2_->setTabVisible(TabRueckrunde, d.RueckrundeSichtbar);
    baut_ = false;
    spieltagLabel_->setText(d.BereichText);
    datumLabel_->setText(d.DatumText);

    ZeigeListe(ergebnisse_, d.Ergebnisse);
    hinweis_->setVisible(d.Urteilshinweis.has_value());
    hinweis_->setText(d.Urteilshinweis.value_or(QString()));
    ZeigeTabelle();
    ZeigeStatistik();
    ZeigeListe(vorschau_, d.Vorschau);
    seiten3_->setTabVisible(TabVorschau, d.VorschauSichtbar);
    seiten3_->setTabText(TabVorschau, d.VorschauTitel);
    ZeigeListe(nachhol_, d.Nachholspiele);
    // Postponed matches appear beside the standard table only, even if the page has some while
    // another table is open.
    seiten3_->setTabVisible(2, d.NachholSichtbar && d.Art == Tabellenart::Standard);
    // For the other table kinds the brought-forward list and its tab are not touched: they stay as
    // the last standard build left them.
    if (d.Art == Tabellenart::Standard) {
        ZeigeListe(vorgezogene_, d.Vorgezogene);
        seiten1_->setTabVisible(1, d.VorgezogenSichtbar);
    }
    ZeigeRelegation();
    vorwaerts_->setEnabled(d.VorwaertsAktiv);
    rueckwaerts_->setEnabled(d.RueckwaertsAktiv);
    // Comes last because the visible tabs, their captions and the column widths set above decide
    // how wide the window needs to be.
    PasseReiterAn();
}

// Fills any of the match lists. The grid keeps at least one row even for an empty list, so its old
// cells have to be cleared first, and the double-click handlers must check the row against the
// list. The columns are fitted after the filling, as their width depends on the texts.
void TSpieltagTabelleNeuForm::ZeigeListe(TMyStringGrid* grid, const std::vector<TSeitenZeile>& zeilen) {
    grid->clearContents();
    grid->SetRowCount(std::max<int>(static_cast<int>(zeilen.size()), 1));
    for (std::size_t r = 0; r < zeilen.size(); ++r) grid->FuelleZeile(static_cast<int>(r), zeilen[r].Zellen);
    SpaltenNachInhalt(*grid);
    grid->viewport()->update();
}

void TSpieltagTabelleNeuForm::ZeigeTabelle() {
    const TSpieltagSeitenDaten& d = seite_->Daten();
    // Only the grid of the open tab is filled. The others keep older contents until they are
    // opened, and opening one triggers a new build.
    TMyStringGrid* grid = tabellen_[static_cast<std::size_t>(std::clamp(seiten2_->currentIndex(), 0, 4))];
    grid->clearContents();
    grid->SetRowCount(std::max<int>(static_cast<int>(d.TabellenZellen.size()), 1));
    for (std::size_t r = 0; r < d.TabellenZellen.size(); ++r) grid->FuelleZeile(static_cast<int>(r), d.TabellenZellen[r]);
    SpaltenNachInhalt(*grid);
    grid->viewport()->update();

    const auto& zeilen = d.Tabelle.Bemerkungen.Zeilen;
    QString text;
    for (const QString& z : zeilen) text += z + u'\n';
    // Up to three remark lines keep the label's font; from the fourth on they are set in 7 points,
    // so that they take less height from the table above.
    if (zeilen.size() > 3) {
        QFont klein = bemerkungen_->font();
        klein.setPointSize(7);
        bemerkungen_->setFont(klein);
    }
    // Each line was given a line break, the last one too; trimming removes it, as the label would
    // otherwise be one empty line taller.
    bemerkungen_->setText(text.trimmed());
    bemerkungen_->setVisible(!zeilen.empty());
    legende_->setVisible(d.LegendeSichtbar);
}

void TSpieltagTabelleNeuForm::ZeigeStatistik() {
    const auto& zellen = seite_->Daten().StatistikZellen;
    // The loops cover the whole fixed grid, so each cell is overwritten and nothing needs clearing
    // beforehand.
    for (int r = 0; r < 8; ++r) {
        for (int c = 0; c < 3; ++c) {
            // The counts are right-aligned: the blanks that pad them would push their first
            // digits out of the cell.
            const QString& text = zellen[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
            statistik_->SetCells(c, r, c == 0 ? text : text.trimmed());
        }
    }
    statistik_->viewport()->update();
}

// Shows up to two pairings. Title and visibility of the tab are set in any case; without
// relegation matches the contents are left as they are, since the tab is hidden.
void TSpieltagTabelleNeuForm::ZeigeRelegation() {
    const TRelegationsSeite& r = seite_->Daten().Relegation;
    seiten1_->setTabVisible(2, r.Sichtbar);
    seiten1_->setTabText(2, r.Titel);
    if (!r.Sichtbar) return;
    for (std::size_t p = 0; p < 2; ++p) {
        relegationInfo_[p]->setVisible(r.Info[p].has_value());
        // The info texts separate their lines with a carriage return, which is turned into the
        // line feed that a label breaks at. A missing text becomes an empty one in a hidden label.
        relegationInfo_[p]->setText(r.Info[p].value_or(QString()).replace(u'\r', u'\n'));
    }
    for (std::size_t t = 0; t < 4; ++t) {
        // A grid without matches disappears together with its heading. If the first pairing needed
        // no deciding match, Grids[1] is empty and the heading for it is hidden too.
        const bool zeilen = !r.Grids[t].empty();
        ZeigeListe(relegation_[t], r.Grids[t]);
        relegation_[t]->setVisible(zeilen);
        relegationKopf_[t]->setVisible(zeilen);
    }
}

// There is no lower limit here: the button is enabled by SeiteAufbauen from RueckwaertsAktiv, and
// that keeps the matchday in range. The page returns to the standard table, with baut_ set so that
// the tab change does not build it an extra time.
void TSpieltagTabelleNeuForm::Rueckwaerts() {
    seite_->SetzeSpieltag(seite_->GewaehlterSpieltag() - 1);
    baut_ = true;
    seiten2_->setCurrentIndex(TabTabelle);
    baut_ = false;
    SeiteAufbauen();
}

// The counterpart of Rueckwaerts; the upper end is kept by VorwaertsAktiv, which disables the
// button.
void TSpieltagTabelleNeuForm::Vorwaerts() {
    seite_->SetzeSpieltag(seite_->GewaehlterSpieltag() + 1);
    baut_ = true;
    seiten2_->setCurrentIndex(TabTabelle);
    baut_ = false;
    SeiteAufbauen();
}

void TSpieltagTabelleNeuForm::NeuerSpieltag() {
    std::unique_ptr<TSelectSpieltag> eigene;
    // The shared selection dialog is used if there is one. Otherwise a local one is made, limited
    // to the current matchday and deleted by its unique_ptr on leaving the method, so wahl must
    // not be kept beyond it.
    TSelectSpieltag* wahl = SelectSpieltag;
    if (!wahl) {
        eigene = std::make_unique<TSelectSpieltag>(this);
        eigene->SetzeTitel(QStringLiteral("Tabelle anzeigen"));
        eigene->SetzeMaxSpieltag(SaisonDaten.AktuellerSpieltag);
        wahl = eigene.get();
    }
    // Cancelling, choosing nothing (0) or choosing the matchday already shown ends here without a
    // rebuild.
    if (wahl->exec() != QDialog::Accepted || wahl->GewaehlterSpieltag == 0) return;
    if (wahl->GewaehlterSpieltag == seite_->GewaehlterSpieltag()) return;
    seite_->SetzeSpieltag(wahl->GewaehlterSpieltag);
    baut_ = true;
    seiten2_->setCurrentIndex(TabTabelle);
    baut_ = false;
    SeiteAufbauen();
}

// Opens the match of a row and refreshes the page afterwards. A match number of 0 marks a row with
// no match to open.
void TSpieltagTabelleNeuForm::SpielAnzeigen(const TSeitenZeile* zeile, std::uint8_t spieltag, TMyStringGrid* grid) {
    if (!zeile || zeile->SpielNummer == 0 || !Befehlsregister().hatSpielAnsicht()) return;
    // The row is remembered because the rebuild clears and refills the grid; it is selected again
    // at the end.
    const int row = grid->Row();
    SpielAnsichtAufruf aufruf;
    aufruf.Spieltag = spieltag;
    aufruf.SpielNummer = zeile->SpielNummer;
    Befehlsregister().oeffneSpielAnsicht(this, aufruf);
    // The match may have been changed in its view, so the data is read again before the page is
    // built. zeile points into the page's lists and must not be used from here on, since they are
    // renewed.
    seite_->NeuLesen();
    SeiteAufbauen();
    grid->SetRow(row);
    grid->setFocus();
}

void TSpieltagTabelleNeuForm::TabelleDoppelklick(TMyStringGrid* grid) {
    if (!Befehlsregister().hatTabellengrafik()) return;
    const auto& tabelle = seite_->Daten().Tabelle.Stand.Tabelle;
    // With no row selected, a row of -1 would give index 0, which is inside the vector but no
    // position; that is why the next line tests the row itself before the table is read.
    const std::size_t i = static_cast<std::size_t>(grid->Row()) + 1;
    if (grid->Row() < 0 || i >= tabelle.size()) return;
    TabellengrafikAufruf aufruf;
    aufruf.VereinsNummer = tabelle[i].VereinsNummer;
    aufruf.VereinsName = tabelle[i].Name.q();
    // The chart gets the kind of table that was last built, so it matches the rows on the screen.
    aufruf.TabellenArt = seite_->Daten().Art;
    Befehlsregister().oeffneTabellengrafik(this, aufruf);
}

void TSpieltagTabelleNeuForm::StatistikDoppelklick() {
    const int r = statistik_->Row();
    if (r < 0 || r > 7) return;
    // The row number becomes the kind of chart directly, so the order of the rows must equal the
    // order of the values in StatistikGrafikArt.
    Befehlsregister().oeffneSpieltagStatistikGrafik(this, {static_cast<StatistikGrafikArt>(r)});
}

// Serves the three scorer buttons, which differ in the mode alone. The list is opened for the
// matchday of the built page.
void TSpieltagTabelleNeuForm::Torschuetzen(std::uint8_t modus) {
    TorschuetzenlisteAufruf aufruf;
    aufruf.Modus = modus;
    aufruf.Spieltag = static_cast<std::uint16_t>(seite_->Daten().Spieltag);
    aufruf.AusTabelle = true;
    Befehlsregister().oeffneSpieltagTorschuetzenliste(this, aufruf);
}

void TSpieltagTabelleNeuForm::Drucken() {
    const TSpieltagSeitenDaten& d = seite_->Daten();
    TSelectDrucken3 ausgabe(this);
    ausgabe.setWindowTitle(QStringLiteral("Spieltag Information ausgeben"));
    const bool vorschauAktiv = seiten3_->currentIndex() == TabVorschau;
    // The content values mean different things by orientation. In landscape, 4 puts the preview
    // beside the results and other values the statistics. In portrait, 3 is the statistics alone,
    // 5 the table alone and 4 both. The preselection follows the open tab: 4 with the preview in
    // front, else 3.
    ausgabe.Inhalt = vorschauAktiv ? 4 : 3;
    ausgabe.VorschauSichtbar = seiten3_->isTabVisible(TabVorschau);
    if (ausgabe.exec() != QDialog::Accepted) return;
    // A copy count of 0 or less is raised to 1.
    const report::DruckAuftrag auftrag{std::max(ausgabe.Kopien, 1), 0, 0};
    // Landscape has a single report that needs no scorer list, so it is finished here before the
    // list is calculated.
    if (ausgabe.Ausrichtung == u'Q') {
        report::Report bericht(QPageLayout::Landscape, report::Einheit::ZehntelMm);
        BaueTabelleNeuReport(bericht, d, ausgabe.Inhalt != 4);
        bericht.vorschau(this, {1, 0, 0});
        return;
    }
    const bool tabelle = ausgabe.Inhalt != 3;
    const bool statistik = ausgabe.Inhalt != 5;
    try {
        // The scorers are calculated only when statistics are wanted. The list is declared at this
        // level so that it outlives the report below, which goes on using it during the preview.
        std::optional<Torschuetzenliste> liste;
        if (statistik) {
            liste.emplace();
            liste->SetzeSpieltag(static_cast<std::uint8_t>(d.Spieltag));
            liste->SetzeModus(TorschuetzenModus::Tore);
            liste->BerechneTorschuetzen();
        }
        // Target 2 writes a text file instead of opening a preview. One call covers the three
        // contents: without statistics the table alone, without table the statistics alone, else
        // both.
        if (ausgabe.Ausgabeziel == 2) {
            const SeitenInhalt inhalt = !statistik ? SeitenInhalt::NurTabelle
                                        : !tabelle ? SeitenInhalt::NurStatistik
                                                   : SeitenInhalt::TabelleUndStatistik;
            // The export takes a list in every case; for the table alone this empty one is passed,
            // because an optional without a value must not be dereferenced.
            const Torschuetzenliste leer;
            const int zeilen = SpieltagSeitenExport(d, inhalt, liste ? *liste : leer);
            SchreibeTextDatei(ausgabe.Dateiname, zeilen);
            // The output lines are shared beyond this method, so they are released after writing
            // and again in the catch branch if the export or the writing fails.
            AusgabeZeilen.freigeben();
            meldung::information(QStringLiteral("Die Datei wurde erstellt\r(") + ausgabe.Dateiname + QStringLiteral(")."));
            return;
        }
        // With both contents chosen, two separate reports are previewed one after the other, table
        // first. The last argument of the statistics report tells it whether the table preceded
        // it, which makes it the second page.
        if (tabelle) {
            report::Report bericht(QPageLayout::Portrait, report::Einheit::ZehntelMm);
            BaueTabellenReport(bericht, d);
            bericht.vorschau(this, auftrag);
        }
        if (statistik) {
            report::Report bericht(QPageLayout::Portrait, report::Einheit::ZehntelMm);
            BaueStatistikReport(bericht, d, *liste, tabelle);
            bericht.vorschau(this, auftrag);
        }
    } catch (const IoFehler& fehler) {
        // Reached when the calculation, the export or the writing raises an IoFehler. The lines
        // are released before the message, so they are gone while it waits for the user.
        AusgabeZeilen.freigeben();
        meldung::fehler(fehler.meldung());
    }
}
