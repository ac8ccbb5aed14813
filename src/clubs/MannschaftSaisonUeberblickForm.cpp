/*
 * Shows the seasons of one club as a table and leads from there to two charts and the printout.
 * ComboBox1Click reads the seasons into ueberblick_.Zeilen, RadioGroup2SortClick orders them,
 * RadioGroup1Click copies the rows that pass the league filter into gezeigt_, and
 * ZeigeSaisonZeilen fills the grid. Each stage calls the next, so a new order or filter needs no
 * second reading. Grid row r stands for gezeigt_[r - 1].
 */
#include "clubs/MannschaftSaisonUeberblickForm.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

#include "clubs/ChronikWahl.h"
#include "clubs/LigaSaisongrafikForm.h"
#include "clubs/MannschaftUeberblickReport.h"
#include "core/Cp1252.h"
#include "core/IoFehler.h"
#include "core/LigaAuswahl.h"
#include "core/MannschaftDatei.h"
#include "core/Pfade.h"
#include "core/Programmpfade.h"
#include "core/SaisonDateien.h"
#include "core/TLigaControl.h"
#include "core/TMannschaft.h"
#include "core/TSaisonDaten.h"
#include "core/TSportgerichtClass.h"
#include "core/TextRoutinen.h"
#include "core/VereinsLookups.h"
#include "platform/Knopfleiste.h"
#include "platform/Meldungen.h"
#include "platform/MyStringGrid.h"
#include "platform/RadioGruppe.h"
#include "platform/Report.h"
#include "shell/Ansichtskopf.h"
#include "shell/BefehlsRegister.h"
#include "shell/Druckausgabe.h"
#include "shell/Vereinswahl.h"
#include "shell/WarteAnzeige.h"

namespace {

constexpr int HilfeKontext = 8080;
constexpr int MaxSichtbareZeilen = 20;  // the heading row included

// The lowest byte is red, then green, then blue: 0xFF8000 gives red 0, green 128 and blue 255.
// Passed to QColor as one number, red and blue would change places.
QColor farbe(std::uint32_t windowsFarbe) {
    return QColor(static_cast<int>(windowsFarbe & 0xFF), static_cast<int>((windowsFarbe >> 8) & 0xFF),
                  static_cast<int>((windowsFarbe >> 16) & 0xFF));
}

}  // namespace

TMannschaftSaisonUeberblick::TMannschaftSaisonUeberblick(QWidget* eltern)
    : KontextFenster(eltern, AnsichtsKontext::Sofort) {
    setObjectName(QStringLiteral("MannschaftSaisonUeberblick"));
    setWindowTitle(QStringLiteral("Saison Überblick eines Vereins"));

    ligaKopf_ = new Ansichtskopf(this, {.text = Ansichtskopf::Text::Liga, .schrift = Ansichtskopf::Schrift::GrossFett});
    std::tie(vereine_, wappen_) = Vereinswahl(this, {.inhaltZeichen = 40});
    vereine_->addItems(AktuelleVereineMitNamenskette());
    vereine_->setCurrentIndex(-1);

    filter_ = LigenWahl(this, FilterTextEigeneLiga(LigaControl.LigaName.q()),
                        QStringLiteral("Vereins Chronik aus allen Ligen anzeigen."));
    sortierung_ = SaisonOrdnung(this);

    gruppe_ = new QGroupBox(this);
    gruppe_->setObjectName(QStringLiteral("GroupBox1"));
    grid_ = new TMyStringGrid(gruppe_);
    grid_->setObjectName(QStringLiteral("MyStringGrid1"));
    grid_->RichteListeEin(10, 2, SaisonUeberblickSpaltentitel());
    for (int c = 1; c <= 8; ++c) {
        // League names in column 2 stay out of the right alignment, as do the first and the last
        // column, which the loop doesn't reach.
        if (c != 2) grid_->SetSpaltenAusrichtung(c, Qt::AlignRight | Qt::AlignVCenter);
    }
    grid_->RichteEin({{9.5, 6, 30, 7, 4, 4, 4, 9, 8, 42}, MaxSichtbareZeilen});
    grid_->OnCellBrushFont = [this](TMyStringGrid* g, int, int zeile, QBrush&, TMyStringGrid::ZellSchrift& schrift) {
        // The heading and the blank row of an empty grid have no entry in gezeigt_ and keep their
        // normal font. Otherwise the selected row is written in white and the others in the colour
        // of their season.
        if (zeile < 1 || zeile > static_cast<int>(gezeigt_.size())) return;
        schrift.farbe = zeile == g->Row() ? QColor(Qt::white)
                                          : farbe(gezeigt_[static_cast<std::size_t>(zeile - 1)].Schriftfarbe);
    };
    grid_->hide();
    auto* gruppenLayout = new QVBoxLayout(gruppe_);
    gruppenLayout->addWidget(grid_);

    auto* knoepfe = new Knopfleiste(this, Knopfleiste::Enter::NurOk);
    saisonGrafik_ = knoepfe->knopf(QStringLiteral("Saison Grafik"), QStringLiteral("SaisonGrafikButton"));
    ligaGrafik_ = knoepfe->knopf(QStringLiteral("Liga Grafik"), QStringLiteral("LigaGrafikButton"));
    drucken_ = knoepfe->knopf(QStringLiteral("&Drucken"), QStringLiteral("DruckenButton"));
    knoepfe->hilfe(HilfeKontext);
    knoepfe->abbruch(QStringLiteral("&Zurück"), QStringLiteral("ZurueckButton"));
    for (QPushButton* k : {saisonGrafik_, ligaGrafik_, drucken_}) k->setEnabled(false);

    connect(vereine_, &QComboBox::activated, this, [this] { ComboBox1Click(); });
    connect(filter_, &RadioGruppe::ItemIndexGeaendert, this, [this] { RadioGroup1Click(); });
    connect(sortierung_, &RadioGruppe::ItemIndexGeaendert, this, [this] { RadioGroup2SortClick(); });
    connect(saisonGrafik_, &QPushButton::clicked, this, &TMannschaftSaisonUeberblick::SaisonGrafikButtonClick);
    connect(grid_, &QAbstractItemView::doubleClicked, this, [this] {
        if (saisonGrafik_->isEnabled()) SaisonGrafikButtonClick();
    });
    connect(ligaGrafik_, &QPushButton::clicked, this, &TMannschaftSaisonUeberblick::LigaGrafikButtonClick);
    connect(drucken_, &QPushButton::clicked, this, &TMannschaftSaisonUeberblick::DruckenButtonClick);

    auto* wahl = new QHBoxLayout;
    auto* links = new QVBoxLayout;
    links->addWidget(vereine_);
    links->addWidget(filter_);
    wahl->addLayout(links, 1);
    wahl->addWidget(sortierung_);
    wahl->addWidget(wappen_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ligaKopf_);
    layout->addLayout(wahl);
    layout->addWidget(gruppe_, 1);
    layout->addWidget(knoepfe);
    beimErstenZeigen(Zeitpunkt::Eingereiht, [this] { FormActivate(); });
}

TMannschaftSaisonUeberblick::~TMannschaftSaisonUeberblick() = default;

void TMannschaftSaisonUeberblick::FormActivate() {
    // Without a preset name the window waits for a choice by the user.
    if (vorgabeVerein_.trimmed().isEmpty()) return;
    QStringList eintraege;
    for (int i = 0; i < vereine_->count(); ++i) eintraege << vereine_->itemText(i);
    vereine_->setCurrentIndex(EintragDerVorgabe(eintraege, vorgabeVerein_));
    vereine_->setEnabled(false);
    // Setting the index in code doesn't send activated, so the reading has to be started here.
    ComboBox1Click();
}

bool TMannschaftSaisonUeberblick::AlleLigen() const { return filter_->ItemIndex() == 1; }

void TMannschaftSaisonUeberblick::ComboBox1Click() {
    const QString eintrag = vereine_->currentIndex() >= 0 ? vereine_->currentText() : QString();
    if (eintrag.trimmed().isEmpty()) {
        meldung::information(QStringLiteral("Sie müssen einen Mannschaft auswählen."));
        return;
    }
    // The actions are locked before the reading starts, since gezeigt_ still holds the rows of the
    // club chosen before.
    for (QPushButton* k : {saisonGrafik_, ligaGrafik_, drucken_}) k->setEnabled(false);
    grid_->hide();
    // Paints at once. A mere update would wait for the event loop, which the reading below holds
    // up.
    repaint();
    // The rows of the new club have not yet been checked for changes of name; RadioGroup2SortClick
    // does it on its first run.
    markiert_ = false;
    vereinsName_ = NameVorKlammer(eintrag);
    const std::uint16_t verein = VereinsNummerVonName(vereinsName_);
    ZeigeVereinsWappen(wappen_, verein);
    ueberblick_.NeuerVerein(verein, eintrag);
    try {
        const WarteAnzeige warten(this, QStringLiteral("Die Saisons werden gelesen.\rBitte haben Sie einen Moment Geduld!"));
        // An error in the first reading skips the second. The method still goes on to sort and
        // show the rows that are there.
        ueberblick_.LadeSaisonsDerLiga();
        ueberblick_.LadeSaisonsAndererLigen();
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
    }
    RadioGroup2SortClick();
}

void TMannschaftSaisonUeberblick::RadioGroup2SortClick() {
    std::vector<TVereinsSaisonZeile>& zeilen = ueberblick_.Zeilen;
    // Goes on even without rows, so that the grid of the previous club is emptied and the controls
    // are locked.
    if (zeilen.empty()) {
        RadioGroup1Click();
        return;
    }
    // The renamings are marked with the seasons in their own order, whatever order the user has
    // chosen, and once per club. The rows keep the marks through later sorting.
    if (!markiert_) {
        SortiereSaisons(zeilen, false);
        MarkiereUmbenennungen(zeilen);
        markiert_ = true;
    }
    // Replaces the order needed for marking with the chosen one; the first item of the group
    // passes true.
    SortiereSaisons(zeilen, sortierung_->ItemIndex() == 0);
    RadioGroup1Click();
}

void TMannschaftSaisonUeberblick::RadioGroup1Click() {
    // A filtered copy: ueberblick_.Zeilen keeps the seasons of all leagues, so the filter can be
    // widened again without reading files.
    gezeigt_ = GezeigteSaisonZeilen(ueberblick_.Zeilen, !AlleLigen(), sortierung_->ItemIndex() == 0);
    ZeigeSaisonZeilen();
}

void TMannschaftSaisonUeberblick::ZeigeSaisonZeilen() {
    const int anzahl = static_cast<int>(gezeigt_.size());
    // At least one row stays below the heading: no seasons give 2 rows, five seasons give 6. Row 1
    // is blanked next, because with no seasons the loop doesn't overwrite it.
    grid_->SetRowCount(std::max(anzahl, 1) + 1);
    for (int c = 0; c < 10; ++c) grid_->SetCells(c, 1, QString());
    for (int r = 1; r <= anzahl; ++r) {
        grid_->FuelleZeile(r, SaisonUeberblickZellen(gezeigt_[static_cast<std::size_t>(r - 1)]));
    }
    const bool mitZeilen = anzahl > 0;
    // Goes by all rows read, not by those shown. If the filter hides every season, the user can
    // still switch to all leagues.
    filter_->setEnabled(!ueberblick_.Zeilen.empty());
    sortierung_->setEnabled(!ueberblick_.Zeilen.empty());
    drucken_->setEnabled(mitZeilen);
    saisonGrafik_->setEnabled(mitZeilen && Befehlsregister().hatTabellengrafik());
    ligaGrafik_->setEnabled(mitZeilen);
    grid_->setVisible(mitZeilen);
    if (mitZeilen) {
        // League names and remarks take the room they need, so that the view fits the screen.
        grid_->SpalteNachInhalt(2, 44);
        grid_->SpalteNachInhalt(9, 42);
        grid_->SetRow(1);
        grid_->setFocus();
    }
}

void TMannschaftSaisonUeberblick::SaisonGrafikButtonClick() {
    const int r = grid_->Row();
    if (r < 1 || r > static_cast<int>(gezeigt_.size())) return;
    const TVereinsSaisonZeile& zeile = gezeigt_[static_cast<std::size_t>(r - 1)];
    TabellengrafikAufruf aufruf;
    aufruf.VereinsNummer = zeile.VereinsNummer;
    // The chart receives at most 30 characters of the name.
    aufruf.VereinsName = vereinsName_.left(30);
    aufruf.TabellenArt = Tabellenart::Standard;
    // Looks through all seasons read, not only those shown, so a merged row of the same season is
    // found even when the filter hides it. The first one found decides.
    for (const TVereinsSaisonZeile& z : ueberblick_.Zeilen) {
        if (z.Saison == zeile.Saison && z.Zusammengelegt == 1) {
            aufruf.RundenLigaName = z.LigaName;
            aufruf.MitRunde = true;
            break;
        }
    }
    try {
        // The guard is created before the switch to another league and season. Its beende() is
        // reached only when all steps succeed; after an error, the guard simply goes out of scope.
        KontextWache wache;
        // League and season must be set first, because the loading calls below take season,
        // extension and path from LigaControl.
        WaehleLiga(cp1252::vonQString(zeile.LigaName));
        LigaControl.Saison.setQ(zeile.Saison);
        ClearSaisonDaten();
        ClearSpieltage();
        LadeSaisonDaten(LigaControl.Saison.sv(), LigaControl.LigaExt.sv(), LigaControl.DatenPfad);
        LadeSpieltage(LigaControl.Saison.sv(), LigaControl.LigaExt.sv(), LigaControl.DatenPfad);
        ClearMannschaften();
        LadeMannschaften();
        Sportgericht.Oeffnen(LigaControl.Saison.sv(), LigaControl.LigaExt.sv(), LigaControl.DatenPfad);
        Befehlsregister().oeffneTabellengrafik(this, aufruf);
        wache.beende();
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
    }
}

void TMannschaftSaisonUeberblick::LigaGrafikButtonClick() {
    // The chart takes the seasons in their order; the list keeps its own order and chosen row.
    std::vector<TVereinsSaisonZeile> saisons = ueberblick_.Zeilen;
    // Sorts the copy only. The chart receives all seasons read, including those the filter hides.
    // The copy is declared before the chart and so outlives it.
    SortiereSaisons(saisons, false);
    TLigaSaisongrafik grafik(saisons, this);
    grafik.SetzeVereinsName(ueberblick_.VereinsEintrag);
    grafik.exec();
}

void TMannschaftSaisonUeberblick::DruckenButtonClick() {
    const QString titel = SaisonUeberblickTitel(AlleLigen(), ligaKopf_->text()->text());
    // The rows as the grid shows them; the printout reads them while it prints.
    std::vector<QStringList> zeilen;
    // Starts at 1 to leave out the heading. The printout uses these cell texts, while the text
    // file is built from gezeigt_ itself.
    for (int r = 1; r <= static_cast<int>(gezeigt_.size()); ++r) {
        QStringList zellen;
        for (int c = 0; c < 10; ++c) zellen << grid_->Cells(c, r);
        zeilen.push_back(zellen);
    }
    DruckeOderSchreibe(
        this, {.titel = QStringLiteral("Drucken des Vereins Saison Überblick"),
               .seiten = AnzahlSeiten(static_cast<int>(gezeigt_.size()), 24, 24),
               .lage = QPageLayout::Landscape,
               .einheit = report::Einheit::ZehntelMm,
               .bericht =
                   [&](report::Report& bericht) {
                       // Reads zeilen and titel by reference, so it has to run before this method
                       // returns.
                       BaueMannschaftUeberblickReport(bericht, zeilen, titel, ueberblick_.VereinsEintrag);
                   },
               .textdatei = [&] { return SaisonUeberblickExport(gezeigt_, titel, ueberblick_.VereinsEintrag); }});
}
