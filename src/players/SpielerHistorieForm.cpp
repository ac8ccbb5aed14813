/*
 * Shows one player's history in a dialog whose widgets are built empty and filled once. The caller
 * hands in the player with SetzeAufruf; the first showing leads to FormActivate, which begins the
 * context, saves the season players, computes historie_ and fills both grids from it. Grid row n
 * stands for entry n - 1 of the matching vector, and gewaehlteZeile_ ties the season grid to its
 * colours and to the season window. FormClose undoes what FormActivate took over and is reached
 * from done() as well as from the destructor.
 */
#include "players/SpielerHistorieForm.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/BitmapNamen.h"
#include "core/Cp1252.h"
#include "core/IoFehler.h"
#include "core/KaderDatei.h"
#include "core/LigaAuswahl.h"
#include "core/LigaBackup.h"
#include "core/LigaBackupSaison.h"
#include "core/SaisonDateien.h"
#include "core/TKaderEintrag.h"
#include "core/TLigaControl.h"
#include "core/TSaisonDaten.h"
#include "core/TSpielplanZusatzClass.h"
#include "platform/FensterGroesse.h"
#include "platform/Knopfleiste.h"
#include "platform/Meldungen.h"
#include "platform/MyStringGrid.h"
#include "platform/Report.h"
#include "players/KartenBilder.h"
#include "players/SpielerFensterTeile.h"
#include "players/SpielerHistoryReport.h"
#include "players/SpielerSpalten.h"
#include "shell/Ansichtskopf.h"
#include "shell/BefehlsRegister.h"
#include "shell/SelectDrucken1Form.h"
#include "shell/TextAusgabe.h"
#include "shell/WarteAnzeige.h"

namespace {

constexpr int HilfeKontext = 4030;
constexpr int LigaZeilenSichtbar = 7;     // the heading row included
constexpr int SaisonZeilenSichtbar = 15;  // the heading row included
const QColor AndereLigaFarbe(0, 0, 255);

}  // namespace

// historie_ starts with an empty player, so that Historie() and the drawing callbacks have an
// object to read before SetzeAufruf puts the real one in its place. The pictures in karten_ are
// fetched once and shared by the heading rows of both grids.
TSpielerHistorie::TSpielerHistorie(QWidget* eltern)
    : ErstesZeigen(eltern), historie_(std::make_unique<SpielerHistorie>(TSpieler{})), karten_(KartenBilder()) {
    setObjectName(QStringLiteral("SpielerHistorie"));
    setWindowTitle(QStringLiteral("Anzeigen der Spielerhistorie"));

    kopf_ = new Ansichtskopf(this, {.text = Ansichtskopf::Text::LigaUndSaison,
                                    .schrift = Ansichtskopf::Schrift::Fett,
                                    .textName = QStringLiteral("Label1"),
                                    .flaggenName = QStringLiteral("FlaggenPanel")});

    bild_ = new QLabel(this);
    bild_->setObjectName(QStringLiteral("SpielerbildImage"));
    bild_->hide();
    // The object names count from 1 while the array counts from 0: flaggen_[0] is called
    // ImageNationalitaetGIF1.
    for (std::size_t k = 0; k < flaggen_.size(); ++k) {
        flaggen_[k] = new QLabel(this);
        flaggen_[k]->setObjectName(QStringLiteral("ImageNationalitaetGIF%1").arg(k + 1));
        flaggen_[k]->hide();
    }
    name_ = new QLabel(this);
    name_->setObjectName(QStringLiteral("SpielerName"));
    QFont gross = name_->font();
    gross.setBold(true);
    gross.setPointSizeF(gross.pointSizeF() * 1.3);
    name_->setFont(gross);
    gebDatum_ = new QLabel(this);
    gebDatum_->setObjectName(QStringLiteral("SpielerGebDatum"));
    national_ = new QLabel(this);
    national_->setObjectName(QStringLiteral("SpielerNational"));
    for (QLabel* l : {name_, gebDatum_, national_}) l->setAlignment(Qt::AlignCenter);

    ligen_ = new TMyStringGrid(this);
    ligen_->setObjectName(QStringLiteral("MyStringGrid1"));
    ligen_->SetFixedRows(1);
    ligen_->SetColCount(6);
    ligen_->SetRowCount(2);
    ligen_->FuelleZeile(0, SpielerHistorie::LigaTitel());
    for (int c = 1; c <= 5; ++c) ligen_->SetSpaltenAusrichtung(c, Qt::AlignRight | Qt::AlignVCenter);
    ligen_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ligen_->setFocusPolicy(Qt::NoFocus);
    // Columns 3 to 5 of the heading row get the three pictures of karten_, so column 4 draws
    // karten_[1]. The range test also keeps the index inside the array.
    ligen_->OnDrawCell = [this](TMyStringGrid*, int spalte, int zeile, QPainter& p, const QRect& r) {
        if (zeile == 0 && spalte >= 3 && spalte <= 5) ZeichneKarte(p, r, karten_[static_cast<std::size_t>(spalte - 3)]);
    };
    ligen_->hide();

    gruppe_ = new QGroupBox(this);
    gruppe_->setObjectName(QStringLiteral("GroupBox2"));
    infoText_ = new QLabel(QStringLiteral("Die Historie Daten für den Spieler werden ermittelt."), gruppe_);
    infoText_->setObjectName(QStringLiteral("LabelInfoText"));
    infoText_->setAlignment(Qt::AlignCenter);
    saisons_ = new TMyStringGrid(gruppe_);
    saisons_->setObjectName(QStringLiteral("MyStringGrid2"));
    saisons_->SetFixedRows(1);
    saisons_->SetColCount(10);
    saisons_->SetRowCount(2);
    saisons_->FuelleZeile(0, SpielerHistorie::SaisonTitel());
    for (int c = 3; c <= 9; ++c) saisons_->SetSpaltenAusrichtung(c, Qt::AlignRight | Qt::AlignVCenter);
    saisons_->setSelectionBehavior(QAbstractItemView::SelectRows);
    saisons_->setSelectionMode(QAbstractItemView::SingleSelection);
    saisons_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The same three pictures as in the league grid, here two columns further right: column 5
    // draws karten_[0], column 7 karten_[2].
    saisons_->OnDrawCell = [this](TMyStringGrid*, int spalte, int zeile, QPainter& p, const QRect& r) {
        if (zeile == 0 && spalte >= 5 && spalte <= 7) ZeichneKarte(p, r, karten_[static_cast<std::size_t>(spalte - 5)]);
    };
    // The chosen row comes first, so a row of another league turns from blue to white while it is
    // selected. The upper bound matters because the grid is created with a data row while Saisons
    // is still empty; a row without an entry must not index the vector.
    saisons_->OnCellBrushFont = [this](TMyStringGrid*, int, int zeile, QBrush&, TMyStringGrid::ZellSchrift& schrift) {
        const auto& zeilen = historie_->Saisons;
        if (zeile == gewaehlteZeile_ && zeile >= 1) {
            schrift.farbe = Qt::white;
        } else if (zeile >= 1 && zeile <= static_cast<int>(zeilen.size()) &&
                   zeilen[static_cast<std::size_t>(zeile - 1)].AndereLiga == 1) {
            schrift.farbe = AndereLigaFarbe;
        } else {
            schrift.farbe = Qt::black;
        }
    };
    saisons_->hide();
    auto* gruppenLayout = new QVBoxLayout(gruppe_);
    gruppenLayout->addWidget(infoText_);
    gruppenLayout->addWidget(saisons_, 1, Qt::AlignHCenter);

    auto* knoepfe = new Knopfleiste(this);
    saisonInfo_ = knoepfe->knopf(QStringLiteral("&Saison Info"), QStringLiteral("SaisonInfoButton"));
    drucken_ = knoepfe->knopf(QStringLiteral("&Drucken"), QStringLiteral("DruckenButton"));
    QPushButton* hilfe = knoepfe->hilfe(HilfeKontext);
    QPushButton* zurueck = knoepfe->abbruch(QStringLiteral("&Zurück"), QStringLiteral("ZurueckButton"));
    // Inside a QDialog push buttons are auto-default, and Enter would press one of them. Turning
    // this off keeps Enter in the season grid from setting off a button.
    for (QPushButton* k : {saisonInfo_, drucken_, hilfe, zurueck}) k->setAutoDefault(false);
    // Both buttons wait for data: FuelleSaisonTabelle enables them once there is at least one
    // season row. The double click below asks the same enabled state, so it follows this rule too.
    saisonInfo_->setEnabled(false);
    drucken_->setEnabled(false);

    connect(saisonInfo_, &QPushButton::clicked, this, &TSpielerHistorie::SaisonInfoButtonClick);
    connect(drucken_, &QPushButton::clicked, this, &TSpielerHistorie::DruckenButtonClick);
    connect(saisons_, &TMyStringGrid::SelectCell, this, [this](int, int zeile) { MyStringGrid2SelectCell(zeile); });
    connect(saisons_, &QAbstractItemView::doubleClicked, this, [this] {
        if (saisonInfo_->isEnabled()) SaisonInfoButtonClick();
    });

    auto* bildSpalte = new QVBoxLayout;
    bildSpalte->addWidget(bild_, 0, Qt::AlignHCenter);
    auto* flaggenZeile = new QHBoxLayout;
    flaggenZeile->addStretch(1);
    for (QLabel* f : flaggen_) flaggenZeile->addWidget(f);
    flaggenZeile->addStretch(1);
    bildSpalte->addLayout(flaggenZeile);
    bildSpalte->addStretch(1);
    auto* rechts = new QVBoxLayout;
    rechts->addWidget(name_);
    rechts->addWidget(gebDatum_);
    rechts->addWidget(national_);
    rechts->addWidget(ligen_, 0, Qt::AlignHCenter);
    rechts->addStretch(1);
    auto* oben = new QHBoxLayout;
    oben->addLayout(bildSpalte);
    oben->addLayout(rechts, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(kopf_);
    layout->addLayout(oben);
    layout->addWidget(gruppe_, 1);
    layout->addWidget(knoepfe);

    // The constructor leaves the computing to FormActivate, because the player arrives later
    // through SetzeAufruf.
    beimErstenZeigen(Zeitpunkt::Eingereiht, [this] { FormActivate(); });
}

// Covers a window destroyed without passing through done(). After done() the call returns at once,
// because geschlossen_ is already set.
TSpielerHistorie::~TSpielerHistorie() { FormClose(); }

// Has to be called before the window is first shown. FormActivate computes one time, so a later
// call would put an uncomputed history behind grids that are already filled.
void TSpielerHistorie::SetzeAufruf(const SpielerAufruf& aufruf) {
    spieler_ = aufruf.Spieler;
    historie_ = std::make_unique<SpielerHistorie>(spieler_);
}

// Accepting, rejecting and closing a QDialog end here. The state is given back before
// QDialog::done, so the code after exec() already finds the former season players.
void TSpielerHistorie::done(int ergebnis) {
    FormClose();
    QDialog::done(ergebnis);
}

// The order counts: the context begins and the season players are copied before Berechne runs, so
// that FormClose returns the state from before the computation. The league name is likewise taken
// beforehand, for the title of the printout. A read error shows its message and does not stop the
// filling; the grids then show whatever rows historie_ holds, or the text for no data.
void TSpielerHistorie::FormActivate() {
    if (geschlossen_) return;
    SpielerPuffer = spieler_;
    kontext_.beginne();
    // One element more than MaxSaisonSpieler, because season players are counted from 1 and the
    // last one needs that index.
    saisonSpieler_.assign(MaxSaisonSpieler + 1, TSpieler{});
    SichereSaisonSpieler(saisonSpieler_, MaxSaisonSpieler);
    ligaName_ = LigaControl.LigaName.q();
    kopf_->aktualisiere();
    ZeigeKopf();
    infoText_->show();
    // Paints immediately instead of waiting for the event loop, which does not run on while
    // Berechne works. Without it the waiting text could stay unseen until the result is there.
    repaint();
    try {
        const WarteAnzeige warten(this);
        historie_->Berechne();
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
    }
    FuelleLigaTabelle();
    FuelleSaisonTabelle();
    WachseMitInhalt(this);
    SpielerHistorieAktiv = 1;
    berechnet_ = true;
}

void TSpielerHistorie::ZeigeKopf() {
    const THistorieKopf kopf = HistorieKopf(spieler_);
    name_->setText(kopf.SpielerName);
    gebDatum_->setText(kopf.SpielerGebDatum);
    national_->setText(kopf.SpielerNational);
    for (std::size_t k = 0; k < flaggen_.size(); ++k) {
        // An empty name and a picture that cannot be loaded both end as a null pixmap, and the
        // label is then hidden, so it takes no room in the row of flags.
        const QPixmap flagge = kopf.Flaggen[k].isEmpty() ? QPixmap() : QPixmap(kopf.Flaggen[k]);
        flaggen_[k]->setPixmap(flagge);
        flaggen_[k]->setVisible(!flagge.isNull());
    }
    ZeigeSpielerbild(bild_, spieler_.Bild.q(), 8);
}

// Without league sums the grid stays hidden and keeps its old size. Otherwise n sums need n + 1
// rows, as row 0 holds the titles: with three sums, rows 1 to 3 show Ligen[0] to Ligen[2]. The
// columns are fitted after the filling, since their widths depend on the texts.
void TSpielerHistorie::FuelleLigaTabelle() {
    const int n = static_cast<int>(historie_->Ligen.size());
    if (n == 0) {
        ligen_->hide();
        return;
    }
    ligen_->SetRowCount(n + 1);
    for (int i = 1; i <= n; ++i) ligen_->FuelleZeile(i, historie_->LigaZellen(static_cast<std::size_t>(i - 1)));
    ligen_->RichteEin({SpaltenFuerInhalt(*ligen_), LigaZeilenSichtbar});
    ligen_->show();
}

// With no season the info label changes from the waiting text to the result text and the buttons
// stay disabled. With seasons the first row is chosen at once, so gewaehlteZeile_ names an
// existing entry before a button can be pressed.
void TSpielerHistorie::FuelleSaisonTabelle() {
    const int n = static_cast<int>(historie_->Saisons.size());
    if (n == 0) {
        infoText_->setText(QStringLiteral("Es konnten keine Daten ermittelt werden."));
        infoText_->show();
        saisons_->hide();
        return;
    }
    infoText_->hide();
    saisons_->SetRowCount(n + 1);
    for (int i = 1; i <= n; ++i) saisons_->FuelleZeile(i, historie_->SaisonZellen(static_cast<std::size_t>(i - 1)));
    saisons_->RichteEin({SpaltenFuerInhalt(*saisons_), SaisonZeilenSichtbar});
    saisons_->show();
    gewaehlteZeile_ = 1;
    saisons_->SetRow(1);
    saisonInfo_->setEnabled(true);
    drucken_->setEnabled(true);
    saisons_->setFocus();
}

// A click on the heading row keeps the previous choice. The whole viewport is repainted because
// two rows change colour, the one left and the one entered, and the colour comes from
// gewaehlteZeile_.
void TSpielerHistorie::MyStringGrid2SelectCell(int zeile) {
    if (zeile >= 1) gewaehlteZeile_ = zeile;
    saisons_->viewport()->update();
}

// Makes the league and season of the chosen row current, loads their data into the global tables,
// and opens the season window if the player is in that squad. If he is not, nothing opens and no
// message appears. SpielerPuffer is put back after the try block, which covers the normal end and
// a read error alike.
void TSpielerHistorie::SaisonInfoButtonClick() {
    if (gewaehlteZeile_ < 1 || gewaehlteZeile_ > static_cast<int>(historie_->Saisons.size())) return;
    const THistorieSaison z = historie_->Saisons[static_cast<std::size_t>(gewaehlteZeile_ - 1)];
    const TSpieler gesichert = SpielerPuffer;
    try {
        KontextWache wache;
        // The league is chosen before saison and ext are read back from LigaControl; these two
        // then name the files for every load below.
        WaehleLigaNachExt(cp1252::vonQString(z.LigaExt));
        LigaControl.Saison.setQ(z.Saison);
        const std::string saison = LigaControl.Saison.str();
        const std::string ext = LigaControl.LigaExt.str();
        // The tables are emptied before loading, so that no entries of the season shown before
        // remain among the new ones.
        ClearSaisonDaten();
        ClearKader();
        ClearSpieltage();
        LadeSaisonDaten(saison, ext, LigaControl.DatenPfad);
        LadeKader(saison, ext, LigaControl.DatenPfad);
        LadeSpieltage(saison, ext, LigaControl.DatenPfad);
        SpielplanZusatz.Oeffnen(saison, ext, LigaControl.DatenPfad);
        LigaControl.LetzterSpielplanSpieltag = 0;
        // Searches backwards for the last matchday that has a number. With 34 matchdays of which
        // 33 and 34 have number 0, the result is 32; with none filled it stays 0. The cap of 46
        // limits the index and lets the value fit into the uint8_t.
        for (int tag = std::min<int>(SaisonDaten.AnzahlSpieltage, 46); tag >= 1; --tag) {
            if (Spieltage[tag].Spieltagnummer != 0) {
                LigaControl.LetzterSpielplanSpieltag = static_cast<std::uint8_t>(tag);
                break;
            }
        }
        // The buffered record is taken over with the number from the chosen row, since the squad
        // search and the season window go by that number.
        TSpieler spieler = SpielerPuffer;
        spieler.SpielerNummer = z.SpielerNummer;
        const bool imKader = std::any_of(Kader.begin(), Kader.end(), [&](const TKaderEintrag& k) {
            // Number 0 is excluded, so a row without a number cannot match an empty squad entry.
            return k.SpielerNummer == z.SpielerNummer && k.SpielerNummer != 0;
        });
        if (imKader) {
            SpielerPuffer = spieler;
            Befehlsregister().oeffneSpielerSaisonInfo(this, {spieler, z.VereinsNummer});
        }
        // Reached when everything was read. On an IoFehler this call is skipped and the guard is
        // destroyed during unwinding, before the error box opens.
        wache.beende();
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
    }
    SpielerPuffer = gesichert;
}

// Target 1 builds the report and sends it to the printer; any other target writes the text export
// to the chosen file. Cancelling the dialog does neither. Both ways read the computed historie_,
// so nothing is calculated again.
void TSpielerHistorie::DruckenButtonClick() {
    TSelectDrucken1 ausgabe(this);
    ausgabe.setWindowTitle(QStringLiteral("Spieler Historie ausgeben"));
    if (ausgabe.exec() != QDialog::Accepted) return;
    if (ausgabe.Ausgabeziel == 1) {
        report::Report bericht(QPageLayout::Portrait, report::Einheit::Pixel96);
        BaueSpielerHistoryReport(bericht, *historie_, ligaName_);
        bericht.drucke(ausgabe.Druckauftrag());
        return;
    }
    SchreibeTextAusgabe(ausgabe.Dateiname, [&] { return SpielerHistorieExport(*historie_, kopf_->text()->text()); });
}

// Setting geschlossen_ first makes this run once and also turns away a FormActivate that arrives
// after closing. If the context never began, saisonSpieler_ was never filled, and restoring from
// it must be skipped. After the context has ended, the saved season players are written back.
void TSpielerHistorie::FormClose() {
    if (geschlossen_) return;
    geschlossen_ = true;
    if (!kontext_.aktiv()) return;
    kontext_.beende();
    StelleSaisonSpielerWiederHer(saisonSpieler_, MaxSaisonSpieler);
    SpielerHistorieAktiv = 0;
}
