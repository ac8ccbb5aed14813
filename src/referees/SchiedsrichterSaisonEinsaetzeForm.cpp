/*
 * Shows the season's officials in a grid with the chosen one's picture beside it, or a notice if
 * there are none. The first show counts and sorts in info_ before control returns to the event
 * loop; ZeigeEinsaetze then puts the window into one of these two states. Grid row n is entry n of
 * info_, and zeile_ keeps the chosen row, 0 for none. The matchday has to be set in info_ before
 * the first show. The texts of liga_ and spieltag_ are also the headings of the printout and the
 * text file, so changing the labels changes both.
 */
#include "referees/SchiedsrichterSaisonEinsaetzeForm.h"

#include <QHBoxLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/IoFehler.h"
#include "core/OeffnerStand.h"
#include "core/TLigaControl.h"
#include "core/TSaisonDaten.h"
#include "core/TextExport.h"
#include "platform/Knopfleiste.h"
#include "platform/Meldungen.h"
#include "platform/MyStringGrid.h"
#include "platform/Report.h"
#include "referees/SchiedsrichterFormTeile.h"
#include "referees/SchiedsrichterInformation.h"
#include "referees/SchiedsrichterSaisonEinsaetzeReport.h"
#include "referees/SchiedsrichterSaisonInfoForm.h"
#include "referees/SchiedsrichterSymbole.h"
#include "shell/Ansichtskopf.h"
#include "shell/SelectDrucken1Form.h"
#include "shell/TextAusgabe.h"
#include "shell/WarteAnzeige.h"

namespace {

constexpr int HilfeKontext = 3100;
constexpr int SichtbareZeilen = 25;  // the heading row included

}  // namespace

TSchiedsrichterSaisonEinsaetze::TSchiedsrichterSaisonEinsaetze(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("SchiedsrichterSaisonEinsaetze"));
    setWindowTitle(QStringLiteral("Schiedsrichter Saison Einsätze"));

    liga_ = new QLabel(this);
    liga_->setObjectName(QStringLiteral("LabelLiga"));
    QFont fett = liga_->font();
    fett.setBold(true);
    // gross is a copy, so fett keeps the normal size for the matchday and the notice. A 10 point
    // label font gives 13 points for the league.
    QFont gross = fett;
    gross.setPointSizeF(gross.pointSizeF() * 1.3);
    liga_->setFont(gross);
    spieltag_ = new QLabel(this);
    spieltag_->setObjectName(QStringLiteral("LabelSpieltag"));
    spieltag_->setFont(fett);
    flagge_ = new QLabel(this);
    flagge_->setObjectName(QStringLiteral("FlaggenImage"));
    auto* texte = new QVBoxLayout;
    texte->addWidget(liga_);
    texte->addWidget(spieltag_);
    auto* kopf = new QHBoxLayout;
    kopf->addLayout(texte, 1);
    kopf->addWidget(flagge_);

    auto* gruppe = new QGroupBox(this);
    gruppe->setObjectName(QStringLiteral("GroupBox1"));
    grid_ = new TMyStringGrid(gruppe);
    grid_->setObjectName(QStringLiteral("StringGrid1"));
    InitGrid();
    bild_ = schiri::BildFeld(gruppe);
    bild_->setObjectName(QStringLiteral("SchiriBildImage"));
    bild_->hide();
    infoMsg_ = new QLabel(QStringLiteral("Es sind keine Schiedsrichterdaten  vorhanden !"), gruppe);
    infoMsg_->setObjectName(QStringLiteral("LabelInfoMsg"));
    infoMsg_->setFont(fett);
    infoMsg_->hide();
    auto* inhalt = new QHBoxLayout;
    inhalt->addWidget(grid_, 0, Qt::AlignTop);
    inhalt->addWidget(bild_, 0, Qt::AlignTop);
    inhalt->addStretch(1);
    auto* gruppenLayout = new QVBoxLayout(gruppe);
    gruppenLayout->addLayout(inhalt, 1);
    gruppenLayout->addWidget(infoMsg_, 0, Qt::AlignHCenter);

    auto* knoepfe = new Knopfleiste(this);
    saisonInfo_ = knoepfe->knopf(QStringLiteral("&Saison Info"), QStringLiteral("SaisonInfoButton"));
    drucken_ = knoepfe->knopf(QStringLiteral("&Drucken"), QStringLiteral("DruckenButton"));
    QPushButton* hilfe = knoepfe->hilfe(HilfeKontext);
    QPushButton* zurueck = knoepfe->abbruch(QStringLiteral("&Zurück"), QStringLiteral("ZurueckButton"));
    // Without this, Enter in the grid could press a button, since buttons in a QDialog are
    // auto-default. Only the two that need a row start disabled; help and back work from the
    // beginning.
    for (QPushButton* k : {saisonInfo_, drucken_, hilfe, zurueck}) k->setAutoDefault(false);
    saisonInfo_->setEnabled(false);
    drucken_->setEnabled(false);

    connect(grid_, &TMyStringGrid::SelectCell, this, [this](int, int zeile) { StringGrid1SelectCell(zeile); });
    // The signal bypasses the button, so its enabled state is checked here.
    connect(grid_, &QAbstractItemView::doubleClicked, this, [this] {
        if (saisonInfo_->isEnabled()) SaisonInfoButtonClick();
    });
    connect(saisonInfo_, &QPushButton::clicked, this, &TSchiedsrichterSaisonEinsaetze::SaisonInfoButtonClick);
    connect(drucken_, &QPushButton::clicked, this, &TSchiedsrichterSaisonEinsaetze::DruckenButtonClick);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(kopf);
    layout->addWidget(gruppe, 1);
    layout->addWidget(knoepfe);
}

void TSchiedsrichterSaisonEinsaetze::InitGrid() {
    grid_->RichteListeEin(SaisonEinsaetzeSpalten, 2, SchiedsrichterSaisonEinsaetze::Ueberschriften());
    // One width per column, the name first; the list must have as many values as
    // SaisonEinsaetzeSpalten. The seven symbols below head the columns after the name, in the
    // order in which Zellen delivers the counts.
    grid_->RichteEin({{26, 6, 6, 6, 6, 6, 8, 6}, SichtbareZeilen});
    // Red before yellow here: the columns count the heavier cards first.
    schiri::ZeigeSymbolKopf(grid_, {schiri::EinsatzSymbol(1), schiri::EinsatzSymbol(2), schiri::EinsatzSymbol(3),
                                    schiri::KartenSymbol(1), schiri::KartenSymbol(2), schiri::KartenSymbol(3),
                                    schiri::ElfmeterSymbol()});
    grid_->hide();
}

void TSchiedsrichterSaisonEinsaetze::showEvent(QShowEvent* ereignis) {
    QDialog::showEvent(ereignis);
    // Show events come again whenever the window is shown anew; the season is counted only for the
    // first.
    if (aktiviert_) return;
    aktiviert_ = true;
    FormActivate();
}

void TSchiedsrichterSaisonEinsaetze::FormActivate() {
    liga_->setText(LigaControl.LigaName.q() + QStringLiteral(" Saison ") + SaisonDaten.Saison.q());
    spieltag_->setText(QString::number(info_.Spieltag()) + QStringLiteral(". Spieltag"));
    Ansichtskopf::ZeigeLigaFlagge(flagge_);
    try {
        // Lives only inside the try block, so on an IoFehler it is already gone when the message
        // appears.
        const WarteAnzeige warten(this);
        info_.ErmittleEinsaetze();
        info_.SortiereEinsaetze();
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
    }
    // Runs after an error too, so the window always ends up either with rows or with the notice.
    ZeigeEinsaetze();
}

void TSchiedsrichterSaisonEinsaetze::ZeigeEinsaetze() {
    const int n = info_.Anzahl();
    // Setting zeile_ to 0 goes with disabling the buttons: SaisonInfoButtonClick returns at once
    // for it.
    if (n == 0) {
        grid_->hide();
        bild_->hide();
        saisonInfo_->setEnabled(false);
        drucken_->setEnabled(false);
        infoMsg_->show();
        zeile_ = 0;
        return;
    }
    schiri::ZeigeZeilen(grid_, n, 1, [this](int r) { return info_.Zellen(r); }, SichtbareZeilen, {{0, 50}});
    infoMsg_->hide();
    saisonInfo_->setEnabled(true);
    drucken_->setEnabled(true);
    // Set directly, so the first row counts as chosen even if SetRow reports no change of cell.
    zeile_ = 1;
    grid_->SetRow(1);
    grid_->setFocus();
}

void TSchiedsrichterSaisonEinsaetze::StringGrid1SelectCell(int zeile) {
    // The heading and rows beyond the list keep the previous choice and picture.
    if (zeile < 1 || zeile > info_.Anzahl()) return;
    zeile_ = zeile;
    ZeigeSchiribild(info_.HoleEintrag(zeile).Bild.q());
}

void TSchiedsrichterSaisonEinsaetze::ZeigeSchiribild(const QString& bildname) {
    // Selections reported while the grid is hidden, for instance while it is being set up, do not
    // bring up a picture.
    if (!grid_->isVisible()) return;
    schiri::ZeigeBild(bild_, bildname);
}

void TSchiedsrichterSaisonEinsaetze::SaisonInfoButtonClick() {
    if (zeile_ < 1 || zeile_ > info_.Anzahl()) return;
    SchiedsrichterInformation karte;
    try {
        // The entry holds only names and counts, so the full record is read by the official's
        // number. If that fails, the message is all that happens and no window opens.
        karte.LadeSchiedsrichter(info_.HoleEintrag(zeile_).Nummer);
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
        return;
    }
    // Declared before the dialog, so it lasts for the whole exec and is destroyed after the
    // dialog.
    const OeffnerStand stand;
    TSchiedsrichterSaisonInfo saison(this);
    saison.SetzeSaisonZeile(info_.SaisonZeile(zeile_));
    saison.SetzeSchiedsrichter(karte.Kopf());
    // The whole match list is handed over, not just this official's rows; each row carries
    // SchiedsrichterNummer to tell them apart.
    saison.SetzeEinsaetze(info_.Einsatzliste(), SaisonInfoBesitzer::SaisonEinsaetze);
    saison.exec();
}

void TSchiedsrichterSaisonEinsaetze::DruckenButtonClick() {
    TSelectDrucken1 ausgabe(this);
    ausgabe.setWindowTitle(QStringLiteral("Drucken der Schiedsrichter Saison Einsätze"));
    if (ausgabe.exec() != QDialog::Accepted) return;
    // Target 1 prints, any other writes the text file. The report is built and printed within this
    // block, while info_ stays as it is shown.
    if (ausgabe.Ausgabeziel == 1) {
        report::Report bericht(QPageLayout::Portrait, report::Einheit::ZehntelMm);
        BaueSchiedsrichterSaisonEinsaetzeReport(bericht, info_, liga_->text(), spieltag_->text());
        bericht.drucke(ausgabe.Druckauftrag());
    } else {
        SchreibeTextDatei(ausgabe.Dateiname);
    }
}

void TSchiedsrichterSaisonEinsaetze::SchreibeTextDatei(const QString& dateiname) {
    // The export is passed as a callback, so the label texts are read when SchreibeTextAusgabe
    // calls it.
    SchreibeTextAusgabe(dateiname, [&] { return info_.Exportiere(liga_->text(), spieltag_->text()); });
}
