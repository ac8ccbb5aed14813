/*
 * Lets the user pick one club and shows its season plan in a grid, with one vector of matches in
 * plan_ as the shared source for drawing, sorting, printing and the row buttons. Choosing a club
 * loads plan_, then Sortieren orders it and FuelleGrid copies it into the grid. A new sort order
 * repeats just the last two steps. Grid row r stands for plan_.Zeilen[r - 1], so the vector must
 * not be reordered without refilling the grid. Moving the selection re-evaluates the buttons,
 * whose handlers pass the selected match to other windows through Befehlsregister. The extras
 * handler can also write a changed date back to the season's matchdays.
 */
#include "results/SaisonSpielplanMannschaftForm.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

#include "core/BildLookups.h"
#include "core/BitmapNamen.h"
#include "core/IoFehler.h"
#include "core/Pfade.h"
#include "core/Programmpfade.h"
#include "core/SaisonDateien.h"
#include "core/SpielDetailsPflege.h"
#include "core/TLigaControl.h"
#include "core/TSaisonDaten.h"
#include "core/VereinsLookups.h"
#include "platform/Inhaltsbreite.h"
#include "platform/Knopfleiste.h"
#include "platform/Meldungen.h"
#include "platform/MyStringGrid.h"
#include "platform/RadioGruppe.h"
#include "platform/Report.h"
#include "platform/Symbolbilder.h"
#include "results/SpielplanReports.h"
#include "shell/Ansichtskopf.h"
#include "shell/BefehlsRegister.h"
#include "shell/SelectDrucken6Form.h"
#include "shell/TextAusgabe.h"

namespace {

constexpr int HilfeKontext = 2090;
constexpr int WappenGroesse = 78;

}  // namespace

// Builds the window with no club chosen and its action buttons disabled. The club list comes from
// the open season, so SaisonDaten has to be loaded before the window is constructed.
TSaisonSpielplanMannschaft::TSaisonSpielplanMannschaft(QWidget* eltern) : ErstesZeigen(eltern) {
    setObjectName(QStringLiteral("SaisonSpielplanMannschaft"));
    setWindowTitle(QStringLiteral("Mannschaft Spielplan abfragen"));

    ligaKopf_ = new Ansichtskopf(this, {.schrift = Ansichtskopf::Schrift::Normal,
                                        .flaggenName = QStringLiteral("FlaggenPanel")});

    auto* vereinsGruppe = new QGroupBox(this);
    vereinsGruppe->setObjectName(QStringLiteral("MannschaftGruppe"));
    auto* vereinsText = new QLabel(QStringLiteral("Mannschaft"), vereinsGruppe);
    vereine_ = new QComboBox(vereinsGruppe);
    vereine_->setObjectName(QStringLiteral("MannschaftComboBox"));
    vereine_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    vereine_->setMinimumContentsLength(30);
    wappen_ = new QLabel(vereinsGruppe);
    wappen_->setObjectName(QStringLiteral("WappenImage"));
    wappen_->setFixedSize(WappenGroesse, WappenGroesse);
    wappen_->hide();
    auto* vereinsLayout = new QHBoxLayout(vereinsGruppe);
    auto* auswahl = new QVBoxLayout;
    auswahl->addWidget(vereinsText);
    auswahl->addWidget(vereine_);
    auswahl->addStretch(1);
    vereinsLayout->addLayout(auswahl);
    vereinsLayout->addWidget(wappen_);

    sortierung_ = new RadioGruppe(QStringLiteral("Sortieren nach ..."), this);
    sortierung_->setObjectName(QStringLiteral("SortierGruppe"));
    // The order of these three entries fixes the indexes 0, 1 and 2 that Sortierung() translates,
    // so a new or moved entry needs a matching change there.
    sortierung_->fuegeHinzu(QStringLiteral("Spieltag"), QStringLiteral("SpieltagSortierung"));
    sortierung_->fuegeHinzu(QStringLiteral("Datum"), QStringLiteral("DatumSortierung"));
    sortierung_->fuegeHinzu(QStringLiteral("Gewonnen/Unentschieden/Verloren"), QStringLiteral("AusgangSortierung"));
    sortierung_->SetItemIndex(0);
    // Sorting stays locked until VereinGewaehlt has loaded a plan.
    sortierung_->setEnabled(false);

    auto* gridGruppe = new QGroupBox(this);
    gridGruppe->setObjectName(QStringLiteral("SpielplanGruppe"));
    grid_ = new TMyStringGrid(gridGruppe);
    grid_->setObjectName(QStringLiteral("SpielplanGrid"));
    // Six columns under one header row. The last has no title and gets empty text, because
    // OnDrawCell paints its content. The title of column 2 is replaced by FuelleGrid to suit the
    // loaded rows.
    grid_->RichteListeEin(6, 1,
                          {QStringLiteral("Spt."), QStringLiteral("Datum / Uhrzeit"), QStringLiteral("Spielort"),
                           QStringLiteral("Spielpaarung"), QStringLiteral("Ergebnis"), QString()});
    grid_->SetSpaltenAusrichtung(1, Qt::AlignHCenter);
    grid_->RichteEin({{5, 24, 30, 34, 10, 4}, 20});
    grid_->hide();
    hinweis_ = new QLabel(UrteilHinweis, gridGruppe);
    hinweis_->setObjectName(QStringLiteral("UrteilLabel"));
    hinweis_->hide();
    auto* gridLayout = new QVBoxLayout(gridGruppe);
    gridLayout->addWidget(grid_, 1);
    gridLayout->addWidget(hinweis_);

    auto* knoepfe = new Knopfleiste(this, Knopfleiste::Enter::NurOk);
    spielInfo_ = knoepfe->knopf(QStringLiteral("Spiel &Info"), QStringLiteral("SpielInfoButton"));
    tabGrafik_ = knoepfe->knopf(QStringLiteral("Tab. Grafik"), QStringLiteral("TabGrafikButton"));
    chronik_ = knoepfe->knopf(QStringLiteral("Erg. Chronik"), QStringLiteral("ErgChronikButton"));
    zusatz_ = knoepfe->knopf(QStringLiteral("Zusatzangab."), QStringLiteral("ZusatzangabenButton"));
    drucken_ = knoepfe->knopf(QStringLiteral("&Drucken"), QStringLiteral("DruckenButton"));
    knoepfe->hilfe(HilfeKontext);
    knoepfe->abbruch(QStringLiteral("&Zurück"), QStringLiteral("ZurueckButton"));
    // FuelleGrid later decides on printing and the chart, while ZeileGewaehlt decides on the three
    // buttons that depend on the selected match.
    for (QPushButton* k : {spielInfo_, tabGrafik_, chronik_, zusatz_, drucken_}) k->setEnabled(false);

    auto* mitte = new QHBoxLayout;
    mitte->addWidget(vereinsGruppe, 1);
    mitte->addWidget(sortierung_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ligaKopf_);
    layout->addLayout(mitte);
    layout->addWidget(gridGruppe, 1);
    layout->addWidget(knoepfe);

    // Runs for each cell painted and reads plan_ directly, not the cell text. It captures this,
    // which is sound because the grid is a descendant of the window and goes with it.
    grid_->OnDrawCell = [this](TMyStringGrid* g, int spalte, int zeile, QPainter& p, const QRect& r) {
        // Row 0 is the header, and the grid may hold a row that plan_ does not. With 34 matches,
        // rows 1 to 34 pass and read the indexes 0 to 33.
        if (zeile < 1 || zeile > static_cast<int>(plan_.Zeilen.size())) return;
        const TSpielInfo& z = plan_.Zeilen[static_cast<std::size_t>(zeile - 1)];
        if (spalte == 5) {
            // AnzahlBitmapNamen serves as the "no picture" value: an Ausgang other than S, U or N
            // leaves the cell without a symbol.
            BitmapNr nr = AnzahlBitmapNamen;
            if (z.Ausgang == 'S') nr = HandSieg;
            if (z.Ausgang == 'U') nr = HandUnentschieden;
            if (z.Ausgang == 'N') nr = HandNiederlage;
            if (nr != AnzahlBitmapNamen) p.drawPixmap(r.topLeft(), LadeBitmap(nr));
            return;
        }
        const TSpielplanZellen c = SpielplanZellen(z);
        // Other columns, and venues that fit on one line, keep the text the grid has drawn itself.
        if (spalte != 2 || !c.ZweiZeilen) return;
        // Venue and match number on two lines: drawn over the single-line text.
        const bool gewaehlt = zeile == g->Row();
        // The background is filled first to cover the single-line text underneath. The selected
        // row takes the highlight colours, otherwise the repainted cell would stand out from its
        // row.
        p.fillRect(r, gewaehlt ? g->palette().highlight() : g->palette().base());
        p.setPen(gewaehlt ? g->palette().highlightedText().color() : g->palette().text().color());
        p.drawText(r.adjusted(2, 1, -2, -1), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, c.Spielort);
    };

    // activated fires on a choice by the user, not on setCurrentIndex. The code can therefore set
    // the list without triggering a load, and FormActivate has to call VereinGewaehlt itself.
    connect(vereine_, &QComboBox::activated, this, &TSaisonSpielplanMannschaft::VereinGewaehlt);
    connect(sortierung_, &RadioGruppe::ItemIndexGeaendert, this, [this] {
        // verein_ is 0 until a club has been loaded, and then there is nothing to sort.
        if (verein_ == 0) return;
        Sortieren();
        FuelleGrid();
    });
    connect(grid_, &TMyStringGrid::SelectCell, this, &TSaisonSpielplanMannschaft::ZeileGewaehlt);
    connect(grid_, &QAbstractItemView::doubleClicked, this, [this] {
        // A double click obeys the same conditions as the button, since its enabled state already
        // reflects the selected match.
        if (spielInfo_->isEnabled()) SpielInfoClick();
    });
    connect(spielInfo_, &QPushButton::clicked, this, &TSaisonSpielplanMannschaft::SpielInfoClick);
    connect(tabGrafik_, &QPushButton::clicked, this, &TSaisonSpielplanMannschaft::TabGrafikClick);
    connect(chronik_, &QPushButton::clicked, this, &TSaisonSpielplanMannschaft::ChronikClick);
    connect(zusatz_, &QPushButton::clicked, this, &TSaisonSpielplanMannschaft::ZusatzClick);
    connect(drucken_, &QPushButton::clicked, this, &TSaisonSpielplanMannschaft::DruckenClick);

    // Club slots count from 1, and the cap of 24 keeps the loop within the slots this window
    // handles even if the stored count is larger.
    for (int slot = 1; slot <= std::min<int>(SaisonDaten.AnzahlVereine, 24); ++slot) {
        vereine_->addItem(VereinsName(SaisonDaten.VereinsNummern[slot]));
    }
    // A combo box selects its first item once it is filled. Resetting to -1 makes the user choose
    // and keeps currentText empty until then.
    vereine_->setCurrentIndex(-1);
    // The preselection is set after construction, so it can be read only when the window is first
    // shown.
    beimErstenZeigen(Zeitpunkt::Nachher, [this] { FormActivate(); });
}

// Applies a preselected club. With 0 nothing is preselected and the list stays open for a choice.
// The club is looked up by its displayed name; if that is not in the list, findText gives -1, the
// current text is empty and VereinGewaehlt shows its message.
void TSaisonSpielplanMannschaft::FormActivate() {
    if (vorauswahl_ == 0) return;
    vereine_->setCurrentIndex(vereine_->findText(VereinsName(vorauswahl_)));
    vereine_->setEnabled(false);
    VereinGewaehlt();
}

// Maps the radio index to the sort key. An index other than 1 or 2, including "nothing selected",
// falls back to the matchday order.
SpielplanSortierung TSaisonSpielplanMannschaft::Sortierung() const {
    switch (sortierung_->ItemIndex()) {
        case 1: return SpielplanSortierung::Datum;
        case 2: return SpielplanSortierung::Ausgang;
        default: return SpielplanSortierung::Spieltag;
    }
}

// Loads the plan of the club named in the list and shows it. The buttons are locked first;
// FuelleGrid and ZeileGewaehlt release them again according to the new rows.
void TSaisonSpielplanMannschaft::VereinGewaehlt() {
    for (QPushButton* k : {drucken_, spielInfo_, tabGrafik_}) k->setEnabled(false);
    plan_.MitUrteil = false;
    const QString name = vereine_->currentText();
    if (name.trimmed().isEmpty()) {
        meldung::information(QStringLiteral("Sie müssen einen Mannschaft auswählen."));
        return;
    }
    plan_.Zeilen.clear();
    verein_ = VereinsNummerVonName(name);

    // The old crest is hidden first, so that a club without a crest file, or with one that cannot
    // be loaded, does not show the previous club's picture.
    wappen_->hide();
    const QString datei = WappenDatei(SaisonDaten.Saison.str(), verein_, LigaControl.LigaName.str());
    const QString pfad = datei.isEmpty() ? QString() : pfad::datei(WappenPfad, datei);
    if (!pfad.isEmpty() && pfad::istDatei(pfad)) {
        const QPixmap bild = LadeTransparentesBitmap(pfad);
        if (!bild.isNull()) {
            // KeepAspectRatio fits the picture into the 78 by 78 label without distortion: one of
            // 156 by 100 pixels becomes 78 by 50.
            wappen_->setPixmap(bild.scaled(WappenGroesse, WappenGroesse, Qt::KeepAspectRatio, Qt::SmoothTransformation));
            wappen_->show();
        }
    }

    // This replaces rows and MitUrteil together. The rows still have to be sorted by the current
    // radio choice, which survives a change of club.
    plan_ = ErmittleMannschaftSpielplan(verein_);
    sortierung_->setEnabled(true);
    Sortieren();
    FuelleGrid();
}

void TSaisonSpielplanMannschaft::Sortieren() { SortiereSpielplan(plan_.Zeilen, Sortierung()); }

// Rebuilds the grid from plan_ in its present order and puts the cursor on the first match. A
// caller that wants to keep the selection must remember the row and set it again afterwards.
void TSaisonSpielplanMannschaft::FuelleGrid() {
    const int anzahl = static_cast<int>(plan_.Zeilen.size());
    grid_->SetRowCount(anzahl + 1);
    grid_->SetCells(2, 0, SpielortTitel(plan_.Zeilen));
    const int normal = grid_->MindestZeilenhoehe();
    for (int r = 1; r <= anzahl; ++r) {
        const TSpielplanZellen c = SpielplanZellen(plan_.Zeilen[static_cast<std::size_t>(r - 1)]);
        grid_->FuelleZeile(r, {c.Spieltag, c.Datum, c.Spielort, c.Paarung, c.Ergebnis, QString()});
        // A two-line venue needs room for the text OnDrawCell wraps into it: with a font height of
        // 16 the row becomes 2 * 16 + 6 = 38 pixels. Other rows are set back explicitly, as the
        // row may have been tall for an earlier plan or order.
        grid_->SetRowHeights(r, c.ZweiZeilen ? 2 * grid_->fontMetrics().height() + 6 : normal);
    }
    hinweis_->setVisible(plan_.MitUrteil);
    // Column widths follow the cell texts, so this comes after the rows are filled.
    SpaltenNachInhalt(*grid_);
    grid_->show();
    grid_->setFocus();
    drucken_->setEnabled(true);
    if (anzahl > 0) grid_->SetRow(1);
    tabGrafik_->setEnabled(anzahl > 0 && plan_.Zeilen.front().Spielstatus == 1 && Befehlsregister().hatTabellengrafik());
    // Called directly because an empty plan sets no row, and the match buttons must be switched
    // off in that case too.
    ZeileGewaehlt();
}

// Returns the match under the cursor, or nullptr on the header or without a valid row. The pointer
// leads into plan_.Zeilen, so it must not be kept across a sort or a reload.
const TSpielInfo* TSaisonSpielplanMannschaft::GewaehlteZeile() const {
    const int r = grid_->Row();
    if (r < 1 || r > static_cast<int>(plan_.Zeilen.size())) return nullptr;
    return &plan_.Zeilen[static_cast<std::size_t>(r - 1)];
}

void TSaisonSpielplanMannschaft::ZeileGewaehlt() {
    const TSpielInfo* z = GewaehlteZeile();
    // A row whose GastVerein is 0 has no opponent, so none of the match buttons applies. When z is
    // null, paarung is false and the conditions below stop before they dereference it.
    const bool paarung = z && z->GastVerein != 0;
    spielInfo_->setEnabled(paarung && z->Spielstatus == 1 && Befehlsregister().hatSpielAnsicht());
    zusatz_->setEnabled(paarung && z->Spielstatus != 2 && Befehlsregister().hatSpielplanZusatzInfo());
    chronik_->setEnabled(paarung && Befehlsregister().hatVereinschronik());
}

void TSaisonSpielplanMannschaft::SpielInfoClick() {
    const TSpielInfo* z = GewaehlteZeile();
    if (!z) return;
    Befehlsregister().oeffneSpielAnsicht(this, {SpielmodusLiga, z->Spieltag, z->SpielNummer});
}

// The chart concerns the club as a whole, so the selected row plays no part.
void TSaisonSpielplanMannschaft::TabGrafikClick() {
    TabellengrafikAufruf aufruf;
    aufruf.VereinsNummer = VereinsNummerVonName(vereine_->currentText());
    aufruf.VereinsName = vereine_->currentText();
    aufruf.TabellenArt = Tabellenart::Standard;
    Befehlsregister().oeffneTabellengrafik(this, aufruf);
}

void TSaisonSpielplanMannschaft::ChronikClick() {
    const TSpielInfo* z = GewaehlteZeile();
    if (!z) return;
    Befehlsregister().oeffneVereinschronik(this, {z->HeimVerein, z->GastVerein});
}

// Opens the extras for the selected match and, if a new date comes back, stores it in the season.
// The memory state is changed first, then saved, and rolled back if saving fails, so Spieltage and
// the row shown do not run ahead of the file.
void TSaisonSpielplanMannschaft::ZusatzClick() {
    const int r = grid_->Row();
    if (!GewaehlteZeile()) return;
    TSpielInfo& z = plan_.Zeilen[static_cast<std::size_t>(r - 1)];
    SpielplanZusatzAufruf aufruf;
    aufruf.Modus = ZusatzModusEinzelspiel;
    aufruf.Datum = z.Datum;
    aufruf.Spieltag = static_cast<std::uint8_t>(z.Spieltag);
    aufruf.SpielNummer = z.SpielNummer;
    aufruf.HeimName = VereinsName(z.HeimVerein);
    aufruf.GastName = VereinsName(z.GastVerein);
    const std::optional<SpielplanZusatzAntwort> antwort = Befehlsregister().oeffneSpielplanZusatzInfo(this, aufruf);
    // Saving is needed only for a confirmed answer with a different date. The matchday is checked
    // against the bounds of the 46-element array before it is used as an index.
    if (antwort && antwort->Gespeichert && antwort->Datum != z.Datum && Arr1<TSpieltag, 46>::gueltig(z.Spieltag)) {
        TSpieltag& tag = Spieltage[z.Spieltag];
        // The copy must be taken before the loop changes a date: it is both the source for the
        // rollback and the old state that BucheVerlegteSpiele receives. It lives on the heap,
        // which keeps an array of 46 matchdays off the stack.
        const auto vorher = std::make_unique<Arr1<TSpieltag, 46>>(Spieltage);
        for (int i = 1; i <= std::min<int>(SaisonDaten.SpieleProSpieltag, 12); ++i) {
            if (tag.Paarungen[i].Spielnummer == z.SpielNummer) tag.Paarungen[i].Datum.setQ(antwort->Datum);
        }
        bool gespeichert = false;
        try {
            gespeichert = SpeichereSpieltage();
        } catch (const IoFehler& fehler) {
            meldung::fehler(fehler.meldung());
        }
        if (gespeichert) {
            z.Datum = antwort->Datum;
            // A match with details counts for its coaches and among the cards at its new date.
            try {
                // By now the new date is saved. An error here is reported but does not undo it.
                BucheVerlegteSpiele(*vorher);
            } catch (const IoFehler& fehler) {
                meldung::fehler(fehler.meldung());
            }
        } else {
            tag = (*vorher)[z.Spieltag];
        }
    }
    // Done whether or not a date was changed or the window was cancelled. FuelleGrid follows
    // without Sortieren, so row r still means the same match even if its new date would belong
    // elsewhere in date order.
    AktualisiereZusatzangaben(z);
    FuelleGrid();
    grid_->SetRow(r);
    ZeileGewaehlt();
}

void TSaisonSpielplanMannschaft::DruckenClick() {
    TSelectDrucken6 ausgabe(this);
    ausgabe.setWindowTitle(QStringLiteral("Spielplan ausgeben"));
    if (ausgabe.exec() != QDialog::Accepted) return;
    // The heading takes the state shown on screen, and the rows go out in their current order.
    // isVisibleTo tells whether the note is shown within this window, regardless of whether the
    // window itself is visible at the moment.
    const TSpielplanKopf kopf{ligaKopf_->text()->text(), Sortierung(), vereine_->currentText(),
                              hinweis_->isVisibleTo(this)};
    const bool quer = ausgabe.Ausrichtung == 4;
    if (ausgabe.Ausgabeziel == 1) {
        report::Report bericht(quer ? QPageLayout::Landscape : QPageLayout::Portrait);
        BaueMaSpielplanReport(bericht, plan_.Zeilen, kopf);
        // At least one copy is requested, even if the dialog delivers 0.
        bericht.vorschau(this, report::DruckAuftrag{std::max(ausgabe.Kopien, 1), 0, 0});
        return;
    }
    SchreibeTextAusgabe(ausgabe.Dateiname, [&] {
        return quer ? MaSpielplanQuerformatExport(plan_.Zeilen, kopf) : MaSpielplanHochformatExport(plan_.Zeilen, kopf);
    });
}
