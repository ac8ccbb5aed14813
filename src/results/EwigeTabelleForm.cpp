/*
 * Shows the all-time table in a grid and lets the user switch its kind, see a club's crest, open
 * its season overview and print or export the table. The constructor builds the widgets,
 * calculates once and fills the grid; each change of kind runs Berechnen and then ZeigeTabelle
 * again. Everything shown or printed comes from `tabelle_`, where grid row r belongs to Zeilen[r -
 * 1] because row 0 holds the headings. Printing and export use this result without calculating
 * again.
 */
#include "results/EwigeTabelleForm.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Cp1252.h"
#include "core/LigaLookups.h"
#include "core/Pfade.h"
#include "core/Programmpfade.h"
#include "core/TLigaControl.h"
#include "core/TMannschaft.h"
#include "core/TextRoutinen.h"
#include "platform/Knopfleiste.h"
#include "platform/Meldungen.h"
#include "platform/MyStringGrid.h"
#include "platform/Report.h"
#include "results/EwigeTabelleReport.h"
#include "shell/Ansichtskopf.h"
#include "shell/BefehlsRegister.h"
#include "shell/Druckausgabe.h"
#include "shell/WarteAnzeige.h"

namespace {

constexpr int HilfeKontext = 5040;
constexpr int MaxSichtbareZeilen = 19;  // the heading row included

QString FehlerText(const QStringList& saisons) {
    return QStringLiteral("Die Dateien folgender Saisons konnten nicht gelesen werden;\r"
                          "sie fehlen in der Ewigen Tabelle:\r") +
           saisons.join(u'\r');
}

}  // namespace

TEwigeTabelle::TEwigeTabelle(QWidget* eltern) : KontextFenster(eltern, AnsichtsKontext::Sofort) {
    setObjectName(QStringLiteral("EwigeTabelle"));
    setWindowTitle(QStringLiteral("Anzeigen der Ewigen Tabelle"));

    auto* flagge = new QLabel(this);
    flagge->setObjectName(QStringLiteral("FlaggenPanel"));
    auto* wappenPanel = new QFrame(this);
    wappenPanel->setObjectName(QStringLiteral("WappenPanel"));
    wappen_ = new QLabel(wappenPanel);
    wappen_->setObjectName(QStringLiteral("WappenImage"));
    wappen_->hide();
    auto* wappenLayout = new QVBoxLayout(wappenPanel);
    wappenLayout->setContentsMargins(0, 0, 0, 0);
    wappenLayout->addWidget(wappen_);

    gruppe_ = new QGroupBox(this);
    gruppe_->setObjectName(QStringLiteral("GroupBox1"));
    grid_ = new TMyStringGrid(gruppe_);
    grid_->setObjectName(QStringLiteral("MyStringGrid1"));
    grid_->RichteListeEin(9, 1, EwigeTabelleSpaltentitel());
    for (int c = 0; c < 9; ++c) {
        // Column 1 holds the club name and keeps the default alignment; the others hold numbers.
        if (c != 1) grid_->SetSpaltenAusrichtung(c, Qt::AlignRight | Qt::AlignVCenter);
    }
    grid_->SetDefaultRowHeight(fontMetrics().height() + 6);
    // One width for each of the nine columns; ZeigeTabelle repeats the same list when it makes
    // room for the note, so both must be changed together.
    grid_->RichteEin({{5, 28, 6, 5, 5, 5, 5, 10, 10}, MaxSichtbareZeilen});
    infoText_ = new QLabel(Sonderwertung1971Text(), gruppe_);
    infoText_->setObjectName(QStringLiteral("LabelInfoText"));
    infoText_->setWordWrap(true);
    infoText_->hide();
    auto* gruppenLayout = new QVBoxLayout(gruppe_);
    gruppenLayout->addWidget(grid_);
    gruppenLayout->addWidget(infoText_);

    // The window has no default button: Enter in the grid opens nothing.
    auto* knoepfe = new Knopfleiste(this, Knopfleiste::Enter::NurOk);
    gesamt_ = knoepfe->knopf(QStringLiteral("&Gesamtbilanz"), QStringLiteral("GesamtButton"));
    heim_ = knoepfe->knopf(QStringLiteral("&Heimbilanz"), QStringLiteral("HeimButton"));
    auswaerts_ = knoepfe->knopf(QStringLiteral("&Auswärtsbilanz"), QStringLiteral("AuswaertsButton"));
    ueberblick_ = knoepfe->knopf(QStringLiteral("&S. Überblick"), QStringLiteral("SaisonUeberblickButton"));
    drucken_ = knoepfe->knopf(QStringLiteral("&Drucken"), QStringLiteral("DruckenButton"));
    knoepfe->hilfe(HilfeKontext);
    knoepfe->abbruch(QStringLiteral("&Abbrechen"), QStringLiteral("AbbrechenButton"));
    // The window opens with the total table, so its button has nothing to switch to yet.
    gesamt_->setEnabled(false);
    ueberblick_->setEnabled(false);

    connect(gesamt_, &QPushButton::clicked, this, [this] { WaehleArt(Tabellenart::Standard); });
    connect(heim_, &QPushButton::clicked, this, [this] { WaehleArt(Tabellenart::Heim); });
    connect(auswaerts_, &QPushButton::clicked, this, [this] { WaehleArt(Tabellenart::Auswaerts); });
    connect(ueberblick_, &QPushButton::clicked, this, &TEwigeTabelle::SaisonUeberblickButtonClick);
    connect(grid_, &QAbstractItemView::doubleClicked, this, [this] {
        // A double click reaches the grid even while the button is disabled, so the button's state
        // is asked here.
        if (ueberblick_->isEnabled()) SaisonUeberblickButtonClick();
    });
    connect(drucken_, &QPushButton::clicked, this, &TEwigeTabelle::DruckenButtonClick);
    connect(grid_, &QTableWidget::currentCellChanged, this, [this] { ZeigeWappen(); });

    auto* kopf = new QHBoxLayout;
    kopf->addWidget(wappenPanel);
    kopf->addStretch(1);
    kopf->addWidget(flagge);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(kopf);
    layout->addWidget(gruppe_, 1);
    layout->addWidget(knoepfe);

    Ansichtskopf::ZeigeLigaFlagge(flagge);

    // League name and kind are read before the calculation, which works through the seasons of
    // other leagues as well.
    const QString ligaName = LigaNameTextVonExt(LigaControl.StammExt.sv());
    const bool frauen = LigaControl.FrauenLiga != 0;
    Berechnen();
    // Can only be built after Berechnen, as the title depends on the most recent season. If the
    // lookup finds no name, the one in LigaControl is used.
    titel_ = EwigeTabelleTitel(ligaName.isEmpty() ? LigaControl.LigaName.q() : ligaName, frauen,
                               tabelle_.LetzteSaison);
    setWindowTitle(titel_);
    ZeigeTabelle();
}

TEwigeTabelle::~TEwigeTabelle() = default;

// Replaces `tabelle_` for the kind in `art_`; the grid still shows the old rows until ZeigeTabelle
// runs.
void TEwigeTabelle::Berechnen() {
    {
        // The inner block ends the waiting notice before an error message can open.
        const WarteAnzeige warten(this, QStringLiteral("Die Saisons werden gelesen.\rBitte haben Sie einen Moment Geduld!"));
        tabelle_ = BerechneEwigeTabelle(art_);
    }
    if (!tabelle_.FehlerhafteSaisons.isEmpty()) meldung::fehler(FehlerText(tabelle_.FehlerhafteSaisons));
}

void TEwigeTabelle::ZeigeTabelle() {
    gruppe_->setTitle(EwigeTabelleBilanz(art_));
    // The visible rows shrink from 19 to 18 to make room for the note. This happens once; the note
    // then stays for the other kinds too.
    if (tabelle_.Sonderwertung1971 && !hinweisGezeigt_) {
        hinweisGezeigt_ = true;
        grid_->RichteEin({{5, 28, 6, 5, 5, 5, 5, 10, 10}, MaxSichtbareZeilen - 1});
        infoText_->show();
    }
    const int zeilen = static_cast<int>(tabelle_.Zeilen.size());
    // One row more than clubs, for the headings.
    grid_->SetRowCount(zeilen + 1);
    for (int r = 1; r <= zeilen; ++r) {
        grid_->FuelleZeile(r, EwigeTabelleZellen(tabelle_.Zeilen[static_cast<std::size_t>(r - 1)], r, tabelle_.Punkte));
    }
    grid_->PasseGroesseAn();
    const bool mitZeilen = zeilen > 0;
    // An overview needs a selected club and also a registered command that can show it.
    ueberblick_->setEnabled(mitZeilen && Befehlsregister().hatMannschaftSaisonUeberblick());
    drucken_->setEnabled(mitZeilen);
    heim_->setEnabled(mitZeilen);
    auswaerts_->setEnabled(mitZeilen);
    if (mitZeilen) {
        // ZeigeWappen is called directly because currentCellChanged stays silent if row 1 was
        // already current, although another club may stand there after a change of kind.
        grid_->SetRow(1);
        ZeigeWappen();
    } else {
        wappen_->hide();
    }
}

void TEwigeTabelle::ZeigeWappen() {
    // Hidden first, so that each early return below leaves no crest of the previous club standing.
    wappen_->hide();
    const int zeile = grid_->Row();
    // The heading row, no selection, or a row beyond the current result has no club.
    if (zeile < 1 || zeile > static_cast<int>(tabelle_.Zeilen.size())) return;
    const std::uint16_t verein = tabelle_.Zeilen[static_cast<std::size_t>(zeile - 1)].Zeile.VereinsNummer;
    for (const TMannschaft& m : Mannschaften) {
        // An entry without a crest name does not end the search; a later entry with the same club
        // number may have one.
        if (m.VereinsNummer != verein || m.Wappen.empty()) continue;
        const QString datei = pfad::datei(WappenPfad, m.Wappen.q() + QStringLiteral(".BMP"));
        const QPixmap bild(datei);
        // A crest file that is missing or cannot be read as a picture leaves the crest hidden,
        // without a message.
        if (!pfad::istDatei(datei) || bild.isNull()) return;
        wappen_->setPixmap(bild);
        wappen_->show();
        return;
    }
}

void TEwigeTabelle::WaehleArt(Tabellenart art) {
    // Set first, because both Berechnen and ZeigeTabelle read the kind from here.
    art_ = art;
    Berechnen();
    ZeigeTabelle();
    // The grid takes the focus before the clicked button may be disabled, which would otherwise
    // make Qt pass the focus on by itself.
    grid_->setFocus();
    gesamt_->setEnabled(art != Tabellenart::Standard);
}

void TEwigeTabelle::SaisonUeberblickButtonClick() {
    const int zeile = grid_->Row();
    if (zeile < 1 || zeile > static_cast<int>(tabelle_.Zeilen.size())) return;
    // The club is handed over by its name as shown in column 1, not by its number.
    Befehlsregister().oeffneMannschaftSaisonUeberblick(this, {grid_->Cells(1, zeile).trimmed()});
}

void TEwigeTabelle::DruckenButtonClick() {
    DruckeOderSchreibe(this, {.titel = QStringLiteral("Ewige Tabelle ausgeben"),
                              .seiten = AnzahlSeiten(static_cast<int>(tabelle_.Zeilen.size()), 40, 40),
                              .einheit = report::Einheit::ZehntelMm,
                              .bericht =
                                  [&](report::Report& bericht) {
                                      // The group title is set by ZeigeTabelle, so the printout
                                      // names the kind that is on screen.
                                      BaueEwigeTabelleReport(bericht, tabelle_, titel_, gruppe_->title());
                                  },
                              .textdatei = [&] { return EwigeTabelleExport(tabelle_, titel_); },
                              .vorschau = true});
}
