/*
 * Shows the referee list in a grid and turns the user's choices into calls on the list object,
 * which does the filtering, sorting and formatting. The constructor only builds and connects the
 * widgets; the first show event sets up the grid and loads the data. A change of view or status
 * rebuilds the shown list, a change of sort only reorders it, and both end in refilling the grid
 * and selecting its first row. The selected row number links grid, picture and buttons. While the
 * program itself sets radio buttons, a flag keeps their handlers from running.
 */
#include "referees/SchiedsrichterDatenbankForm.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/IoFehler.h"
#include "core/TextRoutinen.h"
#include "platform/FensterGroesse.h"
#include "platform/Knopfleiste.h"
#include "platform/Meldungen.h"
#include "platform/MyStringGrid.h"
#include "platform/RadioGruppe.h"
#include "platform/Report.h"
#include "referees/SchiedsrichterAendernForm.h"
#include "referees/SchiedsrichterFormTeile.h"
#include "referees/SchiedsrichterStatistikReport.h"
#include "referees/SchiedsrichterSymbole.h"
#include "shell/Ansichtskopf.h"
#include "shell/BefehlsRegister.h"
#include "shell/SelectDrucken1Form.h"
#include "shell/TextAusgabe.h"

namespace {

constexpr int HilfeKontext = 3020;
// Bounds the visible height of the grid, not the number of rows it can hold.
constexpr int MaxSichtbareZeilen = 18;  // the heading row included
constexpr int ZeilenProSeite = 28;

// The heading pictures of the counter columns 4 to 10; the flag and the fourth official are
// transparent where their top left pixel's colour is, the others where their bottom left one's.
struct Kopfsymbol {
    const char* name;
    bool eckeOben;
};
// Entry i is the heading of column 4 + i, so the order must match the counters in Zellen.
constexpr Kopfsymbol Symbole[7] = {{"SCHIRIPFEIFE", false}, {"SCHIRIFAHNE", true}, {"VIERTEROFFIZIELLER", true},
                               {"GKARTE", false},       {"GRKARTE", false},    {"RKARTE", false},
                               {"ELFMETER", false}};

}  // namespace

TSchiedsrichterDatenbank::TSchiedsrichterDatenbank(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("SchiedsrichterDatenbank"));
    setWindowTitle(QStringLiteral("Schiedsrichter Datenbank"));

    kopf_ = new Ansichtskopf(this, {.text = Ansichtskopf::Text::Liga, .textName = QStringLiteral("Label1")});
    grid_ = new TMyStringGrid(this);
    grid_->setObjectName(QStringLiteral("MyStringGrid1"));
    // Stays hidden until FuelleTabelle has rows for it; for an empty list the message label
    // appears instead.
    grid_->hide();
    infoMsg_ = new QLabel(this);
    infoMsg_->setObjectName(QStringLiteral("LabelInfoMsg"));
    infoMsg_->setAlignment(Qt::AlignCenter);
    QPalette blau = infoMsg_->palette();
    blau.setColor(QPalette::WindowText, Qt::blue);
    infoMsg_->setPalette(blau);
    QFont fett = infoMsg_->font();
    fett.setBold(true);
    infoMsg_->setFont(fett);
    infoMsg_->hide();
    bild_ = schiri::BildFeld(this);
    bild_->setObjectName(QStringLiteral("SchiriBildImage"));

    auto* sortGruppe = new QGroupBox(QStringLiteral("Sortieren nach ..."), this);
    sortGruppe->setObjectName(QStringLiteral("GroupBoxSortieren"));
    sortierung_ = new QButtonGroup(this);
    const std::pair<const char*, const char*> sortTexte[6] = {
        {"RadioButtonName", "Name"},         {"RadioButtonEinsatz", "Einsatz"},
        {"RadioButtonGKarte", "Gelbe Karten"}, {"RadioButtonGRKarte", "Gelb-Rote Karten"},
        {"RadioButtonRKarte", "Rote Karten"}, {"RadioButtonElfmeter", "Elfmeter"}};
    auto* sortLayout = new QGridLayout(sortGruppe);
    // The button's id is i, and Sortierung() casts that id back to SchiriSortierung. The table
    // above must therefore follow the order of the enumeration.
    for (int i = 0; i < 6; ++i) {
        auto* k = new QRadioButton(QString::fromUtf8(sortTexte[i].second), sortGruppe);
        k->setObjectName(QString::fromLatin1(sortTexte[i].first));
        sortierung_->addButton(k, i);
        // Fills three rows column by column: button 4 goes to row 1, column 1.
        sortLayout->addWidget(k, i % 3, i / 3);
        sortKnoepfe_[static_cast<std::size_t>(i)] = k;
    }
    // The order of adding gives the index that Ansicht() reads, where 1 means the assistants.
    ansicht_ = new RadioGruppe(QStringLiteral("Statistik anzeigen für ..."), this);
    ansicht_->setObjectName(QStringLiteral("RadioGroup1"));
    ansicht_->fuegeHinzu(QStringLiteral("Schiedsrichter"), QStringLiteral("SchiedsrichterRadio"));
    ansicht_->fuegeHinzu(QStringLiteral("Assistenten"), QStringLiteral("AssistentenRadio"));
    // Here too the index counts: Status() reads 1 as active and 2 as inactive.
    status_ = new RadioGruppe(QStringLiteral("Aktive / Inaktive ..."), this);
    status_->setObjectName(QStringLiteral("RadioGroup2"));
    status_->fuegeHinzu(QStringLiteral("Alle Schiedsrichter"), QStringLiteral("AlleRadio"));
    status_->fuegeHinzu(QStringLiteral("Aktive Schiedsrichter"), QStringLiteral("AktiveRadio"));
    status_->fuegeHinzu(QStringLiteral("Inaktive Schiedsrichter"), QStringLiteral("InaktiveRadio"));

    auto* knoepfe = new Knopfleiste(this);
    info_ = knoepfe->knopf(QStringLiteral("&Schiedsr. Info"), QStringLiteral("SchiriInfoButton"));
    aendern_ = knoepfe->knopf(QStringLiteral("&Ändern"), QStringLiteral("AendernButton"));
    neu_ = knoepfe->knopf(QStringLiteral("N. Schiedsr."), QStringLiteral("NeuerSchiriButton"));
    drucken_ = knoepfe->knopf(QStringLiteral("&Drucken"), QStringLiteral("DruckenButton"));
    QPushButton* hilfe = knoepfe->hilfe(HilfeKontext);
    QPushButton* zurueck = knoepfe->abbruch(QStringLiteral("&Zurück"), QStringLiteral("ZurueckButton"));
    // In a dialog, Qt lets the Enter key press an auto-default button; this turns that off for the
    // whole bar.
    for (QPushButton* k : {info_, aendern_, neu_, drucken_, hilfe, zurueck}) k->setAutoDefault(false);
    // These need a selected referee or a filled list, so they wait for FuelleTabelle.
    for (QPushButton* k : {info_, aendern_, drucken_}) k->setEnabled(false);
    // Depends only on whether the command is registered. FuelleTabelle leaves this button alone,
    // so a referee can be added to an empty list as well.
    neu_->setEnabled(Befehlsregister().hatSchiedsrichterErweitern());

    auto* wahl = new QHBoxLayout;
    wahl->addWidget(sortGruppe);
    wahl->addWidget(ansicht_);
    wahl->addWidget(status_);
    wahl->addStretch(1);
    wahl->addWidget(bild_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(kopf_);
    layout->addWidget(grid_, 1, Qt::AlignHCenter);
    layout->addWidget(infoMsg_, 1);
    layout->addLayout(wahl);
    layout->addWidget(knoepfe);

    // A change of choice reports twice, once for the button going off and once for the one going
    // on. Testing `an` makes the list sort once.
    connect(sortierung_, &QButtonGroup::idToggled, this, [this](int, bool an) {
        if (an && !waehlt_) RadioButtonSortClick();
    });
    for (RadioGruppe* g : {ansicht_, status_}) {
        connect(g, &RadioGruppe::ItemIndexGeaendert, this, [this] {
            if (!waehlt_) RadioGroupClick();
        });
    }
    connect(grid_, &TMyStringGrid::SelectCell, this, [this](int, int zeile) { MyStringGrid1SelectCell(zeile); });
    // A double click obeys the same condition as the button, so it does nothing while no
    // information window is registered.
    connect(grid_, &QAbstractItemView::doubleClicked, this, [this] {
        if (info_->isEnabled()) SchiriInfoButtonClick();
    });
    connect(info_, &QPushButton::clicked, this, &TSchiedsrichterDatenbank::SchiriInfoButtonClick);
    connect(aendern_, &QPushButton::clicked, this, &TSchiedsrichterDatenbank::AendernButtonClick);
    connect(neu_, &QPushButton::clicked, this, &TSchiedsrichterDatenbank::NeuerSchiriButtonClick);
    connect(drucken_, &QPushButton::clicked, this, &TSchiedsrichterDatenbank::DruckenButtonClick);
}

void TSchiedsrichterDatenbank::showEvent(QShowEvent* ereignis) {
    QDialog::showEvent(ereignis);
    // Show events come again each time the window reappears after being hidden; loading and
    // resetting the choices must happen only the first time.
    if (aktiviert_) return;
    aktiviert_ = true;
    FormActivate();
}

void TSchiedsrichterDatenbank::FormActivate() {
    kopf_->aktualisiere();
    InitTabelle();
    LadeListe();
    // Without the flag, each of the three settings could start a rebuild of its own. The single
    // RadioGroupClick below does the work once all of them are in place.
    waehlt_ = true;
    SetzeSortierung(SchiriSortierung::Name);
    ansicht_->SetItemIndex(0);
    status_->SetItemIndex(0);
    waehlt_ = false;
    RadioGroupClick();
    // The window takes the size of the rows it shows, as far as the screen allows.
    resize(sizeHint().boundedTo(GroessterInhalt(this)));
}

void TSchiedsrichterDatenbank::InitTabelle() {
    grid_->RichteListeEin(SchiriSpalten, 2, SchiedsrichterDatenbank::Ueberschriften());
    // Right alignment for the running number and the seven counters; the text columns keep the
    // grid's default.
    for (int c : {0, 4, 5, 6, 7, 8, 9, 10}) grid_->SetSpaltenAusrichtung(c, Qt::AlignRight | Qt::AlignVCenter);
    grid_->RichteEin({{4.5, 23, 11.5, 28.5, 5.3, 5.3, 4, 5.3, 4, 4, 4, 18}, MaxSichtbareZeilen});
    LadeSymbole();
}

void TSchiedsrichterDatenbank::LadeSymbole() {
    std::vector<QPixmap> symbole;
    for (const Kopfsymbol& k : Symbole) symbole.push_back(schiri::Symbol(QString::fromLatin1(k.name), k.eckeOben));
    // Only the first picture is measured, with 4 pixels added; the heading row never gets lower
    // than the grid's own minimum.
    grid_->SetRowHeights(0, std::max(grid_->MindestZeilenhoehe(), symbole[0].height() + 4));
    // The pictures are moved away here, so the height has to be read before this call.
    schiri::ZeigeSymbolKopf(grid_, std::move(symbole), {.ersteSpalte = 4, .kopfHoehe = false});
}

void TSchiedsrichterDatenbank::LadeListe() {
    try {
        // After a read error the list is empty, so the window goes on and shows the text for an
        // empty list once the message is closed. Exceptions of other types pass through.
        liste_.Lade();
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
    }
}

SchiriAnsicht TSchiedsrichterDatenbank::Ansicht() const {
    // Any index other than 1, including no choice at all, means the referee view.
    return ansicht_->ItemIndex() == 1 ? SchiriAnsicht::Assistenten : SchiriAnsicht::Schiedsrichter;
}

SchiriStatusFilter TSchiedsrichterDatenbank::Status() const {
    switch (status_->ItemIndex()) {
        case 1: return SchiriStatusFilter::Aktive;
        case 2: return SchiriStatusFilter::Inaktive;
        default: return SchiriStatusFilter::Alle;
    }
}

SchiriSortierung TSchiedsrichterDatenbank::Sortierung() const {
    const int id = sortierung_->checkedId();
    // The button group reports -1 while no button is checked.
    return id < 0 ? SchiriSortierung::Name : static_cast<SchiriSortierung>(id);
}

void TSchiedsrichterDatenbank::SetzeSortierung(SchiriSortierung sortierung) {
    // Checking a button triggers the toggle signal, so callers raise waehlt_ around this call
    // unless they want the list sorted again.
    sortKnoepfe_[static_cast<std::size_t>(sortierung)]->setChecked(true);
}

void TSchiedsrichterDatenbank::RadioGroupClick() {
    // The sort used can differ from the one asked for. Changing to the assistants while sorted by
    // red cards returns the name sort, and the buttons are then set to match it.
    const SchiriSortierung benutzt = liste_.Zeige(Ansicht(), Status(), Sortierung());
    waehlt_ = true;
    SetzeSortierung(benutzt);
    waehlt_ = false;
    const bool karten = Ansicht() == SchiriAnsicht::Schiedsrichter;
    // Buttons 2 to 5 are the card and penalty sorts, which only the referee view offers.
    for (std::size_t i = 2; i < sortKnoepfe_.size(); ++i) sortKnoepfe_[i]->setEnabled(karten);
    FuelleTabelle();
}

void TSchiedsrichterDatenbank::RadioButtonSortClick() {
    // The returned sort needs no check here, because the buttons for sorts the view lacks are
    // disabled.
    liste_.Sortiere(Sortierung());
    FuelleTabelle();
}

void TSchiedsrichterDatenbank::FuelleTabelle() {
    const int n = liste_.Anzahl();
    // No row is selected while the grid is being filled; for an empty list it stays that way, and
    // the handlers that need a referee return at once.
    zeile_ = 0;
    if (n == 0) {
        grid_->hide();
        bild_->hide();
        for (QPushButton* k : {drucken_, info_, aendern_}) k->setEnabled(false);
        infoMsg_->setText(liste_.LeerText());
        infoMsg_->show();
        return;
    }
    // One row more than there are referees, for the heading in row 0. Grid row r is thus row r of
    // the list.
    grid_->SetRowCount(n + 1);
    for (int r = 1; r <= n; ++r) grid_->FuelleZeile(r, liste_.Zellen(r));
    grid_->PasseGroesseAn();
    infoMsg_->hide();
    // Has to come before WaehleZeile, since ZeigeSchiriBild does nothing while the grid is hidden.
    grid_->show();
    drucken_->setEnabled(true);
    aendern_->setEnabled(true);
    info_->setEnabled(Befehlsregister().hatSchiedsrichterInfo());
    WaehleZeile(1);
    grid_->setFocus();
}

void TSchiedsrichterDatenbank::WaehleZeile(int zeile) {
    grid_->SetRow(zeile);
    // Called directly, so that zeile_ and the picture are brought up to date whether or not SetRow
    // reports a change.
    MyStringGrid1SelectCell(zeile);
}

void TSchiedsrichterDatenbank::MyStringGrid1SelectCell(int zeile) {
    // Ignores the heading and rows beyond the list, which keeps zeile_ valid for Satz, where such
    // a row would throw.
    if (zeile < 1 || zeile > liste_.Anzahl()) return;
    zeile_ = zeile;
    ZeigeSchiriBild();
}

void TSchiedsrichterDatenbank::ZeigeSchiriBild() {
    if (!grid_->isVisible() || zeile_ < 1) return;
    schiri::ZeigeBild(bild_, liste_.Satz(zeile_).Bild.q());
}

void TSchiedsrichterDatenbank::SchiriInfoButtonClick() {
    if (zeile_ < 1) return;
    // Hands over the referee's number rather than the row, which changes with sort and filter.
    Befehlsregister().oeffneSchiedsrichterInfo(this, {liste_.Satz(zeile_).SchiedsrichterNummer});
}

void TSchiedsrichterDatenbank::AendernButtonClick() {
    if (zeile_ < 1) return;
    // Remembered because refilling the grid sets zeile_ back to the first row.
    const int vorher = zeile_;
    {
        // The inner block destroys the dialog before the list is loaded again.
        TSchiedsrichterAendern aendern(this);
        aendern.SetzeSchiedsrichterDaten(liste_.Satz(zeile_));
        aendern.exec();
    }
    // Reloads whatever way the dialog was closed.
    LadeNeuUndWaehle(vorher);
}

void TSchiedsrichterDatenbank::NeuerSchiriButtonClick() {
    // May be 0 when the list is empty; LadeNeuUndWaehle then leaves the selection that
    // FuelleTabelle makes.
    const int vorher = zeile_;
    // The tool window places itself over the button that opened it.
    neu_->setFocus();
    Befehlsregister().oeffneSchiedsrichterErweitern(this);
    LadeNeuUndWaehle(vorher);
}

void TSchiedsrichterDatenbank::LadeNeuUndWaehle(int zeile) {
    LadeListe();
    RadioGroupClick();
    // The row number is restored, not the referee: if the new data sorts differently, another
    // referee may stand there. When the row no longer exists, row 1 stays selected.
    if (zeile >= 1 && zeile <= liste_.Anzahl()) WaehleZeile(zeile);
}

void TSchiedsrichterDatenbank::DruckenButtonClick() {
    TSelectDrucken1 ausgabe(this);
    ausgabe.setWindowTitle(QStringLiteral("Drucken der Schiedsrichterstatistik"));
    ausgabe.SetzeSeitenanzahl(static_cast<std::uint16_t>(AnzahlSeiten(liste_.Anzahl(), ZeilenProSeite, ZeilenProSeite)));
    if (ausgabe.exec() != QDialog::Accepted) return;
    // Target 1 prints and 2 writes a text file; any other value ends without output.
    if (ausgabe.Ausgabeziel == 1) {
        report::Report bericht(QPageLayout::Landscape, report::Einheit::ZehntelMm);
        // The league name comes from the window's heading, as it does for the text file.
        BaueSchiedsrichterStatistikReport(bericht, liste_, kopf_->text()->text());
        bericht.drucke(ausgabe.Druckauftrag());
    } else if (ausgabe.Ausgabeziel == 2) {
        TextDateiAusgabe(ausgabe.Dateiname);
    }
}

void TSchiedsrichterDatenbank::TextDateiAusgabe(const QString& dateiname) {
    // The export is handed over as a function, so its lines are produced when the writer calls it.
    // It returns the number of lines to write.
    SchreibeTextAusgabe(dateiname, [&] { return liste_.Exportiere(kopf_->text()->text()); });
}
