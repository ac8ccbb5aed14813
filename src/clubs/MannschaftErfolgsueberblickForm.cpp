/*
 * Shows the titles of one club, a column for each kind of title. The constructor loads the sources
 * once and fills the club list from them; each choice then gathers that club's titles from the
 * same sources into ueberblick_, from which the grid, the printout and the text file are fed. A
 * club given in vorgabe_ is chosen on first showing and the list is locked, otherwise the user
 * picks one.
 */
#include "clubs/MannschaftErfolgsueberblickForm.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "clubs/TitelGitter.h"
#include "clubs/VereinserfolgeReport.h"
#include "core/BitmapNamen.h"
#include "core/IoFehler.h"
#include "core/NamenVergleich.h"
#include "core/Pfade.h"
#include "core/Programmpfade.h"
#include "core/TLigaControl.h"
#include "core/TextRoutinen.h"
#include "platform/Knopfleiste.h"
#include "platform/Meldungen.h"
#include "platform/MyStringGrid.h"
#include "platform/Report.h"
#include "shell/Ansichtskopf.h"
#include "shell/Druckausgabe.h"
#include "shell/Vereinswahl.h"

namespace {

constexpr int HilfeKontext = 8020;
constexpr int MaxSichtbareZeilen = 19;  // the heading row included
constexpr int Trenner = 4;              // the one-pixel column between national and international titles

// The grid column of a kind.
int spalteVon(int art) { return art < TitelChampionsLeague ? art : art + 1; }

}  // namespace

TMannschaftErfolgsueberblick::TMannschaftErfolgsueberblick(QWidget* eltern)
    : KontextFenster(eltern, AnsichtsKontext::Sofort) {
    setObjectName(QStringLiteral("MannschaftErfolgsueberblick"));
    setWindowTitle(QStringLiteral("Vereins Erfolgsüberblick"));

    ligaKopf_ = new Ansichtskopf(this, {.text = Ansichtskopf::Text::Liga, .schrift = Ansichtskopf::Schrift::GrossFett});
    auto* vereinLabel = new QLabel(QStringLiteral("Verein"), this);
    std::tie(vereine_, wappen_) = Vereinswahl(this, {.inhaltZeichen = 30});
    vereinLabel->setBuddy(vereine_);

    kopf_ = new TMyStringGrid(this);
    kopf_->setObjectName(QStringLiteral("MyStringGridHeader"));
    grid_ = new TMyStringGrid(this);
    grid_->setObjectName(QStringLiteral("MyStringGrid1"));
    SetzeTabellenkopf();

    auto* knoepfe = new Knopfleiste(this, Knopfleiste::Enter::NurOk);
    drucken_ = knoepfe->knopf(QStringLiteral("&Drucken"), QStringLiteral("DruckenButton"));
    knoepfe->hilfe(HilfeKontext);
    knoepfe->abbruch(QStringLiteral("&Zurück"), QStringLiteral("ZurueckButton"));
    // There is nothing to print until ZeigeTitel has shown a club's titles.
    drucken_->setEnabled(false);

    // activated is sent only for a choice by the user; FormActivate sets the index in code and so
    // has to call the handler itself.
    connect(vereine_, &QComboBox::activated, this, [this] { ComboBox1Click(); });
    connect(drucken_, &QPushButton::clicked, this, &TMannschaftErfolgsueberblick::DruckenButtonClick);

    auto* wahl = new QHBoxLayout;
    wahl->addWidget(vereinLabel);
    wahl->addWidget(vereine_, 1);
    wahl->addWidget(wappen_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ligaKopf_);
    layout->addLayout(wahl);
    layout->addLayout(TitelGitterLayout(kopf_, grid_), 1);
    layout->addWidget(knoepfe);

    // The club list comes from the champions file and the coach file of the league that keeps
    // the champions: the league's own, else the country's champion league.
    try {
        // Must run first, because it may switch the league, and the lines below read season and
        // league name from LigaControl. If one of the steps fails, the message is shown and the
        // window still opens with whatever clubs were gathered, the list being disabled when there
        // are none.
        WaehleChampionLiga();
        quellen_ = LadeErfolgsQuellen();
        ueberblick_.SammleVereine(quellen_, LigaControl.Saison.str(), LigaControl.LigaName.str());
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
    }
    QStringList namen;
    for (const TErfolgsVerein& v : ueberblick_.Vereine()) {
        // Blank names are left out, and a name that occurs more than once among the clubs is
        // listed once.
        if (!v.Name.trimmed().isEmpty() && !namen.contains(v.Name)) namen << v.Name;
    }
    SortiereNamen(namen);
    vereine_->addItems(namen);
    // Takes back the selection QComboBox makes when the first item is added, so the window opens
    // without a club.
    vereine_->setCurrentIndex(-1);
    vereine_->setEnabled(!namen.isEmpty());
    beimErstenZeigen(Zeitpunkt::Eingereiht, [this] { FormActivate(); });
}

TMannschaftErfolgsueberblick::~TMannschaftErfolgsueberblick() = default;

void TMannschaftErfolgsueberblick::SetzeTabellenkopf() {
    kopf_->SetFixedRows(1);
    kopf_->SetColCount(3);
    kopf_->SetRowCount(1);
    kopf_->FuelleZeile(0, {QStringLiteral("Nationale Titel"), QStringLiteral("Internationale Titel"), QString()});
    kopf_->SetSpaltenAusrichtung(0, Qt::AlignCenter);
    kopf_->SetSpaltenAusrichtung(1, Qt::AlignCenter);
    // The headings span title columns of width 7: 4 * 7 = 28 for the national ones, 6 * 7 + 1 = 43
    // for the international ones.
    kopf_->RichteEin({{4 * 7, 6 * 7 + 1, 3}, 1});
    kopf_->setEnabled(false);
    kopf_->hide();

    grid_->RichteListeEin(11, 2, {QStringLiteral("Meister"), QStringLiteral("Pokal"), QStringLiteral("Super Cup")});
    for (int c = 0; c < 11; ++c) grid_->SetSpaltenAusrichtung(c, Qt::AlignCenter);
    grid_->RichteEin({{7, 7, 7, 7, 0, 7, 7, 7, 7, 7, 7}, MaxSichtbareZeilen});
    // The separator stands as 0 in the widths above; its single pixel is set after them.
    grid_->SetColWidths(Trenner, 1);
    grid_->SetRowHeights(0, 37);
    // Reverses spalteVon: column 3 is kind 3, column 4 the separator, column 5 kind 4. A kind
    // without a picture returns before the fill, so its written heading stays visible.
    grid_->OnDrawCell = [this](TMyStringGrid*, int spalte, int zeile, QPainter& p, const QRect& r) {
        if (zeile != 0 || spalte == Trenner) return;
        const int art = spalte < Trenner ? spalte : spalte - 1;
        if (kopfBilder_[art].isNull()) return;
        p.fillRect(r, grid_->palette().button());
        p.drawPixmap(r.left() + 2, r.top() + 1, kopfBilder_[art]);
    };
    grid_->hide();
    SetzeKopfBilder();
}

// The heading pictures depend on the country and on whether it is a women's league, so both are
// read from LigaControl along with the general picture names.
void TMannschaftErfolgsueberblick::SetzeKopfBilder() {
    InitPokalBitmapNamen();
    const auto bilder = UeberblickKopfBilder(PokalBildNamen(), LigaControl.LandKuerzel.q(), LigaControl.FrauenLiga != 0);
    SetzeTitelKopf(grid_, bilder, kopfBilder_, spalteVon);
}

void TMannschaftErfolgsueberblick::FormActivate() {
    if (vorgabe_.trimmed().isEmpty()) return;
    // The index starts at -1 so that no other club stays selected when the given name is not in
    // the list. The comparison ignores case, and the first match counts.
    vereine_->setCurrentIndex(-1);
    for (int i = 0; i < vereine_->count(); ++i) {
        if (vereine_->itemText(i).compare(vorgabe_, Qt::CaseInsensitive) == 0) {
            vereine_->setCurrentIndex(i);
            break;
        }
    }
    // The window was opened for this one club, so the choice is closed to the user.
    vereine_->setEnabled(false);
    ComboBox1Click();
}

void TMannschaftErfolgsueberblick::ComboBox1Click() {
    const QString name = vereine_->currentIndex() >= 0 ? vereine_->currentText() : QString();
    if (name.trimmed().isEmpty()) {
        meldung::information(QStringLiteral("Sie müssen einen Mannschaft auswählen."));
        return;
    }
    ZeigeWappen(ueberblick_.Verein(name));
    // Must come before ZeigeTitel, which takes no club but shows whatever ueberblick_ gathered
    // last.
    ueberblick_.SammleTitel(quellen_, name);
    ZeigeTitel();
}

void TMannschaftErfolgsueberblick::ZeigeWappen(const TErfolgsVerein* verein) {
    // Hidden first, so that on each early return below the crest of the club chosen before is
    // gone. A null verein, a blank crest name, a missing file and an unreadable picture all end
    // without a crest.
    wappen_->hide();
    if (!verein || verein->Wappen.trimmed().isEmpty()) return;
    const QString datei = pfad::datei(WappenPfad, verein->Wappen.trimmed());
    const QPixmap bild(datei);
    if (!pfad::istDatei(datei) || bild.isNull()) return;
    wappen_->setPixmap(bild);
    wappen_->show();
}

void TMannschaftErfolgsueberblick::ZeigeTitel() {
    // The rows of the club chosen before go first, also when this club has none.
    for (int r = 1; r < grid_->RowCount(); ++r) {
        // Starts at row 1, so the headings stay.
        for (int c = 0; c < grid_->ColCount(); ++c) grid_->SetCells(c, r, QString());
    }
    const int zeilen = ueberblick_.Zeilen();
    if (zeilen == 0) return;
    // One row more than the titles need, for the heading. With 5 title rows the grid has 6, and
    // the loop fills rows 1 to 5.
    grid_->SetRowCount(zeilen + 1);
    for (int r = 1; r <= zeilen; ++r) {
        for (int a = 0; a < AnzahlTitelarten; ++a) {
            grid_->SetCells(spalteVon(a), r, ueberblick_.HoleJahr(static_cast<Titelart>(a), r));
        }
        // No kind maps to the separator column, so the loop over the kinds leaves it out and it is
        // emptied here.
        grid_->SetCells(Trenner, r, QString());
    }
    ZeigeTitelGitter(kopf_, grid_);
    drucken_->setEnabled(true);
}

void TMannschaftErfolgsueberblick::DruckenButtonClick() {
    // The titles come from ueberblick_ but the club's name from the combo box. The two belong
    // together because ComboBox1Click gathers anew at each choice; code that sets the box without
    // calling it would print one club's titles under another's name.
    DruckeOderSchreibe(
        this,
        {.titel = QStringLiteral("Drucken des Vereins Erfolgsüberblick"),
         .seiten = AnzahlSeiten(ueberblick_.Zeilen(), 40, 40),
         .einheit = report::Einheit::ZehntelMm,
         .bericht =
             [&](report::Report& bericht) {
                 BaueErfolgsueberblickReport(bericht, ueberblick_, LigaControl.LigaName.q(), vereine_->currentText());
             },
         .textdatei =
             [&] { return ueberblick_.ExportiereTextdatei(ligaKopf_->text()->text(), vereine_->currentText()); }});
}
