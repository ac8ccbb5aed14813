/*
 * Lets the user pick a coach and a club and shows every match the coach had against that club,
 * with totals, match details and output. The first showing fills both lists. Selecting a line only
 * records that a choice exists and drops the result on screen; the scan runs when the show button
 * is pressed. Its rows stay in statistik_, and the grid, the drawn pictures, the totals and the
 * output all read them from there. The chosen row counts from 1, as grid row 0 holds the headings,
 * and 0 means that no row is chosen.
 */
#include "coaches/TrainerGegenVereinForm.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "coaches/TrainerFensterTeile.h"
#include "coaches/TrainerGegenVereinReport.h"
#include "core/IoFehler.h"
#include "core/TLaenderClass.h"
#include "core/TLigaControl.h"
#include "matchdetails/SpielOeffnen.h"
#include "platform/FensterGroesse.h"
#include "platform/Knopfleiste.h"
#include "platform/Meldungen.h"
#include "platform/MyStringGrid.h"
#include "platform/Report.h"
#include "platform/Schriftmass.h"
#include "platform/Symbolbilder.h"
#include "shell/Ansichtskopf.h"
#include "shell/BefehlsRegister.h"
#include "shell/SelectDrucken1Form.h"
#include "shell/TextAusgabe.h"
#include "shell/WarteAnzeige.h"

namespace {

// Has to agree with the cells that Ueberschriften and Zellen deliver and with the six widths
// handed to RichteEin.
constexpr int Spalten = 6;
constexpr int ZeilenSichtbar = 14;  // the heading row included

// Turns a result letter into an index into haende_, so the numbers must follow the order in which
// the pictures are loaded. Any other letter, such as the blank of an empty row, gives -1 and no
// picture is drawn.
int handIndex(char ergebnis) {
    switch (ergebnis) {
    case 'G': return 0;
    case 'U': return 1;
    case 'V': return 2;
    default: return -1;
    }
}

// The row of the list's selected line; -1 when none is selected.
int gewaehlteZeile(const QListWidget* liste) {
    // Asks for the selection rather than currentRow(), since a list can have a current row without
    // a selected one. With single selection the first entry is the only one.
    const QList<QListWidgetItem*> gewaehlt = liste->selectedItems();
    return gewaehlt.isEmpty() ? -1 : liste->row(gewaehlt.front());
}

// Minimum sizes are derived from the parent's font, about 26 characters by 6 lines, so the lists
// grow with a larger font instead of cutting names off.
QListWidget* neueListe(QWidget* eltern, const QString& name) {
    auto* liste = new QListWidget(eltern);
    liste->setObjectName(name);
    liste->setSelectionMode(QAbstractItemView::SingleSelection);
    liste->setMinimumWidth(schriftmass::zeichen(eltern, 26));
    liste->setMinimumHeight(schriftmass::zeilen(eltern, 6));
    return liste;
}

}  // namespace

// Builds all widgets, then the layouts, and connects the signals last, so no slot runs while a
// widget it uses is still unset. Both the grid and the "no data" label start hidden; FuelleTabelle
// decides which one appears.
TTrainerGegenVerein::TTrainerGegenVerein(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("TrainerGegenVerein"));
    setWindowTitle(TrainerGegenVerein::Fenstertitel());
    // Won, drawn, lost: the order is shared with handIndex, with the heading pictures and with
    // their object names.
    haende_ = {LadeBitmapTransparent(QStringLiteral("HANDSIEG")),
               LadeBitmapTransparent(QStringLiteral("HANDUNENTSCHIEDEN")),
               LadeBitmapTransparent(QStringLiteral("HANDNIEDERLAGE"))};

    kopf_ = new Ansichtskopf(this, {.text = Ansichtskopf::Text::Liga,
                                    .textName = QStringLiteral("LabelLiga"),
                                    .flaggenName = QStringLiteral("FlaggenPanel")});

    auto* auswahl = new QGroupBox(this);
    auswahl->setObjectName(QStringLiteral("GroupBox1"));
    trainerListe_ = neueListe(auswahl, QStringLiteral("ListBoxTrainer"));
    vereinsListe_ = neueListe(auswahl, QStringLiteral("ListBoxVerein"));
    auto* trainerText = new QLabel(QStringLiteral("Auswahl eines &Trainers"), auswahl);
    // The buddy makes the label's mnemonic move the focus into the list, as a label cannot take it
    // itself.
    trainerText->setBuddy(trainerListe_);
    auto* vereinText = new QLabel(QStringLiteral("Auswahl eines &Vereins"), auswahl);
    vereinText->setBuddy(vereinsListe_);
    anzeigen_ = new QPushButton(QStringLiteral("Anzeigen"), auswahl);
    anzeigen_->setObjectName(QStringLiteral("AnzeigenButton"));
    // Push buttons in a QDialog are autoDefault from the start, so Enter could press this one
    // while the user is still moving through the lists.
    anzeigen_->setAutoDefault(false);
    anzeigen_->setEnabled(false);
    auto* auswahlLayout = new QGridLayout(auswahl);
    auswahlLayout->addWidget(trainerText, 0, 0);
    auswahlLayout->addWidget(trainerListe_, 1, 0);
    auswahlLayout->addWidget(vereinText, 0, 1);
    auswahlLayout->addWidget(vereinsListe_, 1, 1);
    auswahlLayout->addWidget(anzeigen_, 2, 1, Qt::AlignRight);

    name_ = new QLabel(this);
    name_->setObjectName(QStringLiteral("LabelName"));
    QFont fett = name_->font();
    fett.setBold(true);
    name_->setFont(fett);
    nationalitaet_ = new QLabel(this);
    nationalitaet_->setObjectName(QStringLiteral("LabelNationalitaet"));
    flagge_ = new QLabel(this);
    flagge_->setObjectName(QStringLiteral("ImageNationalitaetGIF"));
    flagge_->hide();
    bild_ = new QLabel(this);
    bild_->setObjectName(QStringLiteral("TrainerbildImage"));
    bild_->hide();

    spieleText_ = new QLabel(QStringLiteral("Spiele"), this);
    spieleText_->setObjectName(QStringLiteral("LabelSpieleText"));
    strich_ = new QLabel(this);
    strich_->setObjectName(QStringLiteral("LabelStrich"));
    strich_->setFrameShape(QFrame::HLine);
    const std::array<const char*, 3> handNamen{"ImageGewonnen", "ImageUnentschieden", "ImageVerloren"};
    const std::array<const char*, 4> summenNamen{"LabelSpiele", "LabelGe", "LabelUn", "LabelVe"};
    auto* summen = new QGridLayout;
    summen->addWidget(spieleText_, 0, 0, Qt::AlignCenter);
    // Column 0 holds the word "Spiele", so picture i goes to column i + 1. The totals two rows
    // below use columns 0 to 3, which puts the won count (index 1) right under picture 0.
    for (std::size_t i = 0; i < kopfHaende_.size(); ++i) {
        kopfHaende_[i] = new QLabel(this);
        kopfHaende_[i]->setObjectName(QString::fromLatin1(handNamen[i]));
        const int seite = schriftmass::zeilen(this, 1.5);
        if (!haende_[i].isNull()) kopfHaende_[i]->setPixmap(haende_[i].scaled(seite, seite, Qt::KeepAspectRatio));
        summen->addWidget(kopfHaende_[i], 0, static_cast<int>(i) + 1, Qt::AlignCenter);
    }
    summen->addWidget(strich_, 1, 0, 1, 4);
    for (std::size_t i = 0; i < summen_.size(); ++i) {
        summen_[i] = new QLabel(this);
        summen_[i]->setObjectName(QString::fromLatin1(summenNamen[i]));
        summen_[i]->setAlignment(Qt::AlignCenter);
        summen_[i]->setMinimumWidth(schriftmass::zeichen(this, 5));
        summen->addWidget(summen_[i], 2, static_cast<int>(i), Qt::AlignCenter);
    }

    gruppe_ = new QGroupBox(this);
    gruppe_->setObjectName(QStringLiteral("GroupBox2"));
    grid_ = new TMyStringGrid(gruppe_);
    grid_->setObjectName(QStringLiteral("MyStringGrid1"));
    grid_->SetFixedRows(1);
    grid_->SetColCount(Spalten);
    grid_->SetRowCount(2);
    grid_->FuelleZeile(0, TrainerGegenVerein::Ueberschriften());
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->RichteEin({{2.5, 7, 22, 9, 38, 5}, ZeilenSichtbar});
    grid_->SetSpaltenAusrichtung(5, Qt::AlignCenter);
    // Runs at each repaint and reads the row afresh, relying on grid row k being row k of
    // statistik_. The heading row and the other columns are left alone. A picture taller than the
    // cell is shrunk to its height, a smaller one keeps its size: 32 pixels in a 20 pixel row
    // become 20, while 16 stay 16.
    grid_->OnDrawCell = [this](TMyStringGrid*, int spalte, int zeile, QPainter& p, const QRect& r) {
        if (spalte != 0 || zeile < 1) return;
        const int i = handIndex(statistik_.HoleZeile(zeile).Ergebnis);
        if (i < 0 || haende_[static_cast<std::size_t>(i)].isNull()) return;
        const QPixmap& hand = haende_[static_cast<std::size_t>(i)];
        p.drawPixmap(r.topLeft(), hand.height() > r.height() ? hand.scaledToHeight(r.height()) : hand);
    };
    grid_->hide();
    leer_ = new QLabel(TrainerGegenVerein::KeineDatenText(), gruppe_);
    leer_->setObjectName(QStringLiteral("LabelKeineStatistik"));
    leer_->hide();

    auto* knoepfe = new Knopfleiste(this);
    spielInfo_ = knoepfe->knopf(QStringLiteral("Spiel &Info"), QStringLiteral("SpielInfoButton"));
    trainerInfo_ = knoepfe->knopf(QStringLiteral("Trainer &Inform."), QStringLiteral("TrainerInfoButton"));
    historie_ = knoepfe->knopf(QStringLiteral("His&torie"), QStringLiteral("TrainerHistorieButton"));
    drucken_ = knoepfe->knopf(QStringLiteral("&Drucken"), QStringLiteral("DruckenButton"));
    QPushButton* hilfe = knoepfe->hilfe(HilfeKontext, QStringLiteral("&Hilfe"), QStringLiteral("HilfeButton"));
    QPushButton* zurueck = knoepfe->abbruch(QStringLiteral("&Zurück"), QStringLiteral("ZurueckButton"));
    for (QPushButton* k : {spielInfo_, trainerInfo_, historie_, drucken_, hilfe, zurueck}) k->setAutoDefault(false);
    // Help and back stay usable; these four need a result and are enabled by FuelleTabelle.
    for (QPushButton* k : {spielInfo_, trainerInfo_, historie_, drucken_}) k->setEnabled(false);
    auto* gruppenLayout = new QVBoxLayout(gruppe_);
    gruppenLayout->addWidget(grid_, 0, Qt::AlignHCenter);
    gruppenLayout->addWidget(leer_, 0, Qt::AlignCenter);
    gruppenLayout->addStretch(1);
    gruppenLayout->addWidget(knoepfe);

    auto* person = new QGridLayout;
    person->addWidget(name_, 0, 0, 1, 2);
    person->addWidget(flagge_, 1, 0);
    person->addWidget(nationalitaet_, 1, 1);
    person->addLayout(summen, 2, 0, 1, 2, Qt::AlignLeft);
    person->setColumnStretch(1, 1);
    person->setRowStretch(3, 1);
    auto* oben = new QHBoxLayout;
    oben->addWidget(auswahl);
    oben->addLayout(person, 1);
    oben->addWidget(bild_, 0, Qt::AlignRight | Qt::AlignTop);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(kopf_);
    layout->addLayout(oben);
    layout->addWidget(gruppe_, 1);

    // A coach or club is chosen by selecting its line (a click or the keys), not by the
    // current row a list takes on when it merely gets the focus.
    connect(trainerListe_, &QListWidget::itemSelectionChanged, this, &TTrainerGegenVerein::ListBoxTrainerClick);
    connect(vereinsListe_, &QListWidget::itemSelectionChanged, this, &TTrainerGegenVerein::ListBoxVereinClick);
    connect(anzeigen_, &QPushButton::clicked, this, &TTrainerGegenVerein::AnzeigenButtonClick);
    // Selecting the heading or a row beyond the result keeps the last valid choice, so zeile_
    // never takes an index without a match from here.
    connect(grid_, &TMyStringGrid::SelectCell, this, [this](int, int zeile) {
        if (zeile >= 1 && zeile <= statistik_.Zeilenanzahl()) zeile_ = zeile;
    });
    connect(spielInfo_, &QPushButton::clicked, this, &TTrainerGegenVerein::SpielInfoButtonClick);
    connect(trainerInfo_, &QPushButton::clicked, this, &TTrainerGegenVerein::TrainerInfoButtonClick);
    connect(historie_, &QPushButton::clicked, this, &TTrainerGegenVerein::TrainerHistorieButtonClick);
    connect(drucken_, &QPushButton::clicked, this, &TTrainerGegenVerein::DruckenButtonClick);
    Leeren();
}

// The child widgets are deleted by the QWidget base destructor, after this class's own members are
// gone. A selection signal sent during that time would reach a slot working on destroyed members,
// so the connections are cut first.
TTrainerGegenVerein::~TTrainerGegenVerein() {
    grid_->disconnect(this);
    trainerListe_->disconnect(this);
    vereinsListe_->disconnect(this);
}

// Fills the lists on the first showing only. Hiding and showing the window again keeps the
// selection and the result.
void TTrainerGegenVerein::showEvent(QShowEvent* ereignis) {
    QDialog::showEvent(ereignis);
    if (aktiviert_) return;
    aktiviert_ = true;
    FormActivate();
}

// Empties the coach's text, flag and totals, but leaves the portrait, the group title and the grid
// to VerwerfeErgebnis. What is hidden here is shown again by FuelleTabelle when there are rows.
void TTrainerGegenVerein::Leeren() {
    name_->clear();
    nationalitaet_->clear();
    flagge_->hide();
    for (QLabel* l : summen_) l->clear();
    spieleText_->hide();
    strich_->hide();
    for (QLabel* l : kopfHaende_) l->hide();
}

// A read error is reported and the lists are still filled with whatever statistik_ holds. The
// coach lines are added in the order of Trainerliste, because AnzeigenButtonClick uses the line
// number as an index into it; sorting the widget would pick the wrong coach.
void TTrainerGegenVerein::FormActivate() {
    kopf_->aktualisiere();
    Leeren();
    try {
        statistik_.LiesTrainer();
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
    }
    trainerListe_->clear();
    trainerGewaehlt_ = false;
    for (const TTrainerKurz& t : statistik_.Trainerliste()) {
        trainerListe_->addItem(TrainerGegenVerein::TrainerListenText(t));
    }
    vereinsListe_->clear();
    vereinGewaehlt_ = false;
    vereinsListe_->addItems(TrainerGegenVerein::Vereinsliste());
    trainerListe_->setCurrentRow(-1);
    vereinsListe_->setCurrentRow(-1);
    // Set once more after the refill, because changes to the lists can trigger the selection
    // handlers, which write these flags and the button state.
    trainerGewaehlt_ = false;
    vereinGewaehlt_ = false;
    anzeigen_->setEnabled(false);
}

// The flag is taken from the real selection, so deselecting a line also disables the show button.
// The button needs both choices, whichever came first.
void TTrainerGegenVerein::ListBoxTrainerClick() {
    trainerGewaehlt_ = gewaehlteZeile(trainerListe_) >= 0;
    anzeigen_->setEnabled(trainerGewaehlt_ && vereinGewaehlt_);
    VerwerfeErgebnis();
}

void TTrainerGegenVerein::ListBoxVereinClick() {
    vereinGewaehlt_ = gewaehlteZeile(vereinsListe_) >= 0;
    anzeigen_->setEnabled(trainerGewaehlt_ && vereinGewaehlt_);
    VerwerfeErgebnis();
}

// The result on screen belongs to the previous pair of coach and club, so either list's change
// takes it away. The rows in statistik_ are not touched; hiding the grid, disabling the buttons
// and setting zeile_ to 0 keep them out of reach until the next display.
void TTrainerGegenVerein::VerwerfeErgebnis() {
    Leeren();
    bild_->hide();
    gruppe_->setTitle(QString());
    grid_->hide();
    leer_->hide();
    zeile_ = 0;
    for (QPushButton* k : {spielInfo_, trainerInfo_, historie_, drucken_}) k->setEnabled(false);
}

void TTrainerGegenVerein::AnzeigenButtonClick() {
    const int t = gewaehlteZeile(trainerListe_);
    const int v = gewaehlteZeile(vereinsListe_);
    if (t < 0 || v < 0 || t >= static_cast<int>(statistik_.Trainerliste().size())) return;
    Leeren();
    const QString verein = vereinsListe_->item(v)->text();
    try {
        // Lives only inside the try block, so on an error it is destroyed by unwinding before the
        // message box opens.
        const WarteAnzeige warten(this);
        // The coach must be loaded first, since ErmittleSpiele receives just the club and works
        // with the records held in statistik_. For an unknown number nothing is loaded, so empty
        // records replace those of the coach shown before.
        if (statistik_.WaehleTrainer(statistik_.Trainerliste()[static_cast<std::size_t>(t)].TrainerNummer)) {
            statistik_.ErmittleSpiele(verein);
        } else {
            statistik_.SetzeTrainer({}, {});
        }
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
    }
    ZeigeTrainer();
    gruppe_->setTitle(TrainerGegenVerein::GruppenText(verein));
    FuelleTabelle();
}

void TTrainerGegenVerein::ZeigeTrainer() {
    const TTrainer& t = statistik_.Trainer();
    name_->setText(TrainerGegenVerein::NamensText(t));
    const QString kuerzel = t.Nationalitaet.q().trimmed();
    // The country name stays blank without an abbreviation or while the country table Laender does
    // not exist.
    nationalitaet_->setText(kuerzel.isEmpty() || !Laender ? QString() : Laender->NameVonKuerzel(kuerzel));
    ZeigeFlagge(flagge_, kuerzel);
    ZeigeTrainerbild(bild_, t.Bild.q());
}

// Switches between two states: with rows the totals, grid and buttons appear, without rows only
// the "no data" label. Three matches give a grid of 4 rows, the heading and rows 1 to 3.
void TTrainerGegenVerein::FuelleTabelle() {
    const int n = statistik_.Zeilenanzahl();
    const bool zeilen = n > 0;
    if (zeilen) {
        const TGegenVereinSummen s = statistik_.HoleSummen();
        const std::array<int, 4> werte{s.Spiele, s.Gewonnen, s.Unentschieden, s.Verloren};
        for (std::size_t i = 0; i < summen_.size(); ++i) summen_[i]->setText(QString::number(werte[i]));
        for (QLabel* l : kopfHaende_) l->show();
        spieleText_->show();
        strich_->show();
    }
    // Rows alone are not enough for these three: the view each one opens must also be registered
    // in Befehlsregister. Output needs nothing but rows.
    spielInfo_->setEnabled(zeilen && Befehlsregister().hatSpielAnsicht());
    trainerInfo_->setEnabled(zeilen && Befehlsregister().hatTrainerInformation());
    historie_->setEnabled(zeilen && Befehlsregister().hatTrainerHistorie());
    drucken_->setEnabled(zeilen);
    leer_->setVisible(!zeilen);
    if (!zeilen) {
        zeile_ = 0;
        grid_->hide();
        return;
    }
    grid_->SetRowCount(n + 1);
    for (int k = 1; k <= n; ++k) grid_->FuelleZeile(k, statistik_.Zellen(k));
    // Set directly, so that the first match is chosen even if SetRow reports no change of cell.
    zeile_ = 1;
    grid_->SetRow(1);
    // Season and date as wide as the font draws their digits.
    grid_->SpalteNachInhalt(1, 12);
    grid_->SpalteNachInhalt(3, 14);
    grid_->show();
    // Comes after the filling and the column widths, and the window follows last, so each step
    // works with the final size of the one before.
    grid_->PasseGroesseAn();
    WachseMitInhalt(this);
    grid_->setFocus();
}

// Opens the match with the league extension and season stored in its row, not those of the open
// league, because the scan also collects matches from related leagues and other seasons.
void TTrainerGegenVerein::SpielInfoButtonClick() {
    if (zeile_ < 1 || zeile_ > statistik_.Zeilenanzahl() || !Befehlsregister().hatSpielAnsicht()) return;
    const TGegenVereinSpiel z = statistik_.HoleZeile(zeile_);
    try {
        OeffneSpiel(this, {.LigaExt = z.LigaExt.q(), .Saison = z.Saison.q(), .Spieltag = z.Spieltag,
                           .SpielNummer = z.SpielNummer});
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
    }
}

// Number 0 stands for no coach; the coach list leaves such entries out as well.
void TTrainerGegenVerein::TrainerInfoButtonClick() {
    if (statistik_.Trainer().TrainerNummer == 0) return;
    Befehlsregister().oeffneTrainerInformation(this, {statistik_.Trainer().TrainerNummer});
}

void TTrainerGegenVerein::TrainerHistorieButtonClick() {
    if (statistik_.Trainer().TrainerNummer == 0) return;
    Befehlsregister().oeffneTrainerHistorie(this, {statistik_.Trainer()});
}

// Target 1 prints a landscape report that fetches its rows by number from 1 through the callback;
// any other target writes the text file under the chosen name. Cancelling the dialog produces no
// output.
void TTrainerGegenVerein::DruckenButtonClick() {
    const int n = statistik_.Zeilenanzahl();
    if (n == 0) return;
    TSelectDrucken1 ausgabe(this);
    ausgabe.setWindowTitle(TrainerGegenVerein::Ausgabetitel());
    if (ausgabe.exec() != QDialog::Accepted) return;
    if (ausgabe.Ausgabeziel == 1) {
        report::Report bericht(QPageLayout::Landscape, report::Einheit::Pixel96);
        BaueTrainerGegenVereinReport(bericht, n, statistik_.GewaehlterVerein(), statistik_.Trainer(),
                                     statistik_.HoleSummen(), [this](int k) { return statistik_.HoleZeile(k); });
        bericht.drucke(ausgabe.Druckauftrag());
        return;
    }
    // The callback fills the shared output lines and returns how many of them are to be written.
    SchreibeTextAusgabe(ausgabe.Dateiname, [&] { return statistik_.FuelleExport(LigaControl.LigaName.q()); });
}
