/*
 * Shows one referee's season: personal card, totals, a sortable table of his matches, and ways to
 * open a match, print or write a text file. The data work lies in info_; the window passes it the
 * entries on first show, lets it compute the rows and redraws the table after each sort. info_ and
 * zeile_ are shared by the table, the role pictures and the buttons, so row numbers refer to the
 * current sort order. The context begun in FormActivate is ended in done().
 */
#include "referees/SchiedsrichterSaisonInfoForm.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/IoFehler.h"
#include "core/TLigaControl.h"
#include "matchdetails/SpielOeffnen.h"
#include "platform/Knopfleiste.h"
#include "platform/Meldungen.h"
#include "platform/MyStringGrid.h"
#include "platform/RadioGruppe.h"
#include "platform/Report.h"
#include "platform/Schriftmass.h"
#include "referees/SchiedsrichterFormTeile.h"
#include "referees/SchiedsrichterSaisonInfoReport.h"
#include "referees/SchiedsrichterSymbole.h"
#include "shell/Ansichtskopf.h"
#include "shell/SelectDrucken1Form.h"
#include "shell/TextAusgabe.h"

namespace {

constexpr int HilfeKontext = 3110;
// Used both when the grid is set up and when its rows are filled, so the two agree on the visible
// height.
constexpr int SichtbareZeilen = 17;  // the heading row included

}  // namespace

// Builds the controls and connects them without reading match data; that waits for the first show,
// after the caller has had the chance to supply row, referee and entries.
TSchiedsrichterSaisonInfo::TSchiedsrichterSaisonInfo(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("SchiedsrichterSaisonInfo"));
    setWindowTitle(QStringLiteral("Schiedsrichter Saison Information"));

    titel_ = new QLabel(this);
    titel_->setObjectName(QStringLiteral("Label1"));
    QFont gross = titel_->font();
    gross.setBold(true);
    gross.setPointSizeF(gross.pointSizeF() * 1.4);
    titel_->setFont(gross);
    flagge_ = new QLabel(this);
    flagge_->setObjectName(QStringLiteral("FlaggenImage"));
    auto* kopf = new QHBoxLayout;
    kopf->addWidget(titel_, 1);
    kopf->addWidget(flagge_);

    karte_ = schiri::BauePersonenkarte(this, {});

    auto* summen = new QGroupBox(QStringLiteral("Einsätze in der Saison"), this);
    summen->setObjectName(QStringLiteral("GroupBox2"));
    zahlen_ = schiri::BaueEinsatzzahlen(summen, 4);

    sortierung_ = new RadioGruppe(QStringLiteral("Sortierung"), this);
    sortierung_->setObjectName(QStringLiteral("RadioGroupSort1"));
    // The order of these entries fixes the indices 0 to 4 that RadioGroupSort1Click evaluates; a
    // new entry in between would shift the sorts.
    sortierung_->fuegeHinzu(QStringLiteral("Spieltag"), QStringLiteral("SortSpieltagRadio"));
    sortierung_->fuegeHinzu(QStringLiteral("Datum"), QStringLiteral("SortDatumRadio"));
    sortierung_->fuegeHinzu(QStringLiteral("Rote Karten"), QStringLiteral("SortRotRadio"));
    sortierung_->fuegeHinzu(QStringLiteral("Gelb-Rote Karten"), QStringLiteral("SortGelbRotRadio"));
    sortierung_->fuegeHinzu(QStringLiteral("Gelbe Karten"), QStringLiteral("SortGelbRadio"));

    auto* spiele = new QGroupBox(this);
    spiele->setObjectName(QStringLiteral("GroupBox3"));
    grid_ = new TMyStringGrid(spiele);
    grid_->setObjectName(QStringLiteral("MyStringGrid1"));
    InitTabelle();
    infoMsg_ = new QLabel(QStringLiteral("Es konnten keine Einsätze ermittelt werden !"), spiele);
    infoMsg_->setObjectName(QStringLiteral("InfoMsgLabel"));
    // Takes its font from the personal card, which therefore has to be built earlier.
    infoMsg_->setFont(karte_.Name->font());
    infoMsg_->hide();
    auto* spieleLayout = new QVBoxLayout(spiele);
    spieleLayout->addWidget(grid_, 1, Qt::AlignHCenter);
    spieleLayout->addWidget(infoMsg_, 0, Qt::AlignHCenter);

    auto* knoepfe = new Knopfleiste(this);
    spielInfo_ = knoepfe->knopf(QStringLiteral("Spiel &Info"), QStringLiteral("SpielInfoButton"));
    drucken_ = knoepfe->knopf(QStringLiteral("&Drucken"), QStringLiteral("DruckenButton"));
    QPushButton* hilfe = knoepfe->hilfe(HilfeKontext);
    QPushButton* zurueck = knoepfe->abbruch(QStringLiteral("&Zurück"), QStringLiteral("ZurueckButton"));
    // Buttons in a QDialog are auto-default unless told otherwise, so Enter pressed in the table
    // could trigger one of them.
    for (QPushButton* k : {spielInfo_, drucken_, hilfe, zurueck}) k->setAutoDefault(false);
    spielInfo_->setEnabled(false);

    connect(sortierung_, &RadioGruppe::ItemIndexGeaendert, this, [this] { RadioGroupSort1Click(); });
    connect(grid_, &TMyStringGrid::SelectCell, this, [this](int, int zeile) { MyStringGrid1SelectCell(zeile); });
    // A double click bypasses the button, so its enabled state is checked here to apply the same
    // condition.
    connect(grid_, &QAbstractItemView::doubleClicked, this, [this] {
        if (spielInfo_->isEnabled()) SpielInfoButtonClick();
    });
    connect(spielInfo_, &QPushButton::clicked, this, &TSchiedsrichterSaisonInfo::SpielInfoButtonClick);
    connect(drucken_, &QPushButton::clicked, this, &TSchiedsrichterSaisonInfo::DruckenButtonClick);

    auto* oben = new QHBoxLayout;
    oben->addWidget(karte_.Box, 1);
    oben->addWidget(summen);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(kopf);
    layout->addLayout(oben);
    layout->addWidget(sortierung_);
    layout->addWidget(spiele, 1);
    layout->addWidget(knoepfe);
}

TSchiedsrichterSaisonInfo::~TSchiedsrichterSaisonInfo() = default;

void TSchiedsrichterSaisonInfo::InitTabelle() {
    grid_->RichteListeEin(SaisonInfoSpalten, 2, SchiedsrichterSaisonInfo::Ueberschriften());
    // Columns 3 to 6 hold the counts of yellow, yellow-red and red cards and penalties.
    for (int c = 3; c <= 6; ++c) grid_->SetSpaltenAusrichtung(c, Qt::AlignRight | Qt::AlignVCenter);
    grid_->RichteEin({{4, 9, 48, 3.5, 3.5, 3.5, 4, 14}, SichtbareZeilen});
    // The rows show the referee's role in the match by its picture.
    const QPixmap rollen[3] = {schiri::EinsatzSymbol(1), schiri::EinsatzSymbol(2), schiri::EinsatzSymbol(3)};
    // The callback paints after this method has returned, so it keeps its own copy of the
    // pictures. It asks info_ for the role at painting time and so follows a new sort without
    // further work. Row 0 is the heading, and a row without a role gets no picture.
    schiri::ZeigeSymbolKopf(grid_, schiri::KartenZaehlerSymbole(), {.ersteSpalte = 3},
                            [this, rollen](int spalte, int zeile, QPainter& maler, const QRect& zelle) {
                                if (zeile < 1 || spalte != 7) return;
                                const int art = info_.HoleSpielZeile(zeile).Einsatzart;
                                if (art >= 1 && art <= 3) schiri::ZeichneSymbol(maler, zelle, rollen[art - 1]);
                            });
}

void TSchiedsrichterSaisonInfo::showEvent(QShowEvent* ereignis) {
    QDialog::showEvent(ereignis);
    if (aktiviert_) return;
    // Set before FormActivate, because RadioGroupSort1Click returns at once while the flag is
    // false and the table would stay unfilled. Later show events do not load the data again.
    aktiviert_ = true;
    FormActivate();
}

// Loads and shows everything in a fixed order: the context is begun before the season in
// LigaControl changes, and the entries are taken over before the title and the rows, which both
// depend on them.
void TSchiedsrichterSaisonInfo::FormActivate() {
    kontext_.beginne();
    LigaControl.Saison = info_.SaisonZeile().Saison;
    Ansichtskopf::ZeigeLigaFlagge(flagge_);
    schiri::ZeigePersonenkarte(karte_, info_.Schiedsrichter());
    const TSchiedsrichterSaisonZeile& z = info_.SaisonZeile();
    schiri::ZeigeEinsatzzahlen(zahlen_, z.Werte());
    // Stands in when no source was set. The static list gives the reference something lasting to
    // bind to, and the window then shows its message in place of the table.
    static const std::vector<TSchiedsrichterEinsatz> keine;
    info_.UebernimmEinsaetze(quelle_ ? *quelle_ : keine, besitzer_);
    titel_->setText(info_.Titel());
    // A read error is reported but does not close the window; the rows computed before it are
    // still sorted and shown.
    try {
        info_.BerechneSpiele();
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
    }
    sortierung_->SetItemIndex(0);
    // Called directly so that the first filling does not depend on whether setting the index
    // raises the change signal.
    RadioGroupSort1Click();
}

void TSchiedsrichterSaisonInfo::RadioGroupSort1Click() {
    if (!aktiviert_) return;
    switch (sortierung_->ItemIndex()) {
        case 1: info_.Sortiere(SaisonInfoSortierung::Datum); break;
        case 2: info_.Sortiere(SaisonInfoSortierung::RoteKarten); break;
        case 3: info_.Sortiere(SaisonInfoSortierung::GelbRoteKarten); break;
        case 4: info_.Sortiere(SaisonInfoSortierung::GelbeKarten); break;
        // Covers index 0 and also the case that no entry is selected.
        default: info_.Sortiere(SaisonInfoSortierung::Spieltag); break;
    }
    FuelleTabelle();
}

void TSchiedsrichterSaisonInfo::FuelleTabelle() {
    const int n = info_.Anzahl();
    // Without rows the table gives way to the message, and zeile_ becomes 0, a row that Oeffnung
    // rejects.
    if (n == 0) {
        grid_->hide();
        infoMsg_->show();
        spielInfo_->setEnabled(false);
        zeile_ = 0;
        return;
    }
    schiri::ZeigeZeilen(grid_, n, 1, [this](int i) { return info_.Zellen(i); }, SichtbareZeilen,
                        {{0, 8}, {1, 16}, {2, 90}});
    infoMsg_->hide();
    // After every sort the selection returns to the first row, since the old row number may now
    // stand for a different match.
    zeile_ = 1;
    grid_->SetRow(1);
    // Rows alone are not enough: the button also depends on whether a match view can be opened at
    // the moment.
    spielInfo_->setEnabled(schiri::SpielAnsichtMoeglich());
    grid_->setFocus();
}

void TSchiedsrichterSaisonInfo::MyStringGrid1SelectCell(int zeile) {
    // The heading row and rows outside the list are ignored, so zeile_ keeps the last valid match.
    if (zeile >= 1 && zeile <= info_.Anzahl()) zeile_ = zeile;
}

void TSchiedsrichterSaisonInfo::SpielInfoButtonClick() {
    if (!spielInfo_->isEnabled()) return;
    const SchiedsrichterSaisonInfo::SpielOeffnung o = info_.Oeffnung(zeile_);
    // Catches a zeile_ that names no match, such as 0 for an empty table.
    if (!o.gefunden) return;
    schiri::ZeigeSpiel(this, {.LigaExt = o.LigaExt,
                              .Saison = o.Saison,
                              .Spieltag = o.Spieltag,
                              .SpielNummer = o.SpielNummer,
                              .Spielmodus = o.Spielmodus == 2 ? SpielmodusRelegation : SpielmodusLiga});
}

void TSchiedsrichterSaisonInfo::DruckenButtonClick() {
    TSelectDrucken1 ausgabe(this);
    ausgabe.setWindowTitle(QStringLiteral("Drucken der Schiedsrichter Saison Information"));
    if (ausgabe.exec() != QDialog::Accepted) return;
    // Target 1 goes to the printer, any other value to a text file. Both take their heading from
    // the title label, so they carry the same text as the window.
    if (ausgabe.Ausgabeziel == 1) {
        report::Report bericht(QPageLayout::Portrait, report::Einheit::ZehntelMm);
        BaueSchiedsrichterSaisonInfoReport(bericht, info_, titel_->text(), info_.Anzahl());
        bericht.drucke(ausgabe.Druckauftrag());
    } else {
        TextDateiAusgabe(ausgabe.Dateiname);
    }
}

void TSchiedsrichterSaisonInfo::TextDateiAusgabe(const QString& dateiname) {
    // Exportiere fills the shared output lines and returns how many are to be written; the matches
    // appear in the order currently sorted in the window.
    SchreibeTextAusgabe(dateiname, [&] { return info_.Exportiere(titel_->text()); });
}

// QDialog leads accept, reject and closing the window through done(), so the context is ended here
// on each of these ways, before the base class finishes the dialog.
void TSchiedsrichterSaisonInfo::done(int ergebnis) {
    kontext_.beende();
    QDialog::done(ergebnis);
}
