/*
 * Lists the European participations of one chosen club by season and can print them or write them
 * as text. Choosing a club turns the list text into a club number, collects its participations in
 * teilnahmen_ and refills the table. The trophy painter, the report and the text export read that
 * same vector, so they agree with the table as long as the two are updated together. Printing is
 * enabled only while there are rows.
 */
#include "seasonextras/InternationaleWettbewerbeVereinForm.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/IoFehler.h"
#include "core/TLigaControl.h"
#include "core/TextRoutinen.h"
#include "core/VereinsLookups.h"
#include "platform/Knopfleiste.h"
#include "platform/Meldungen.h"
#include "platform/MyStringGrid.h"
#include "platform/Report.h"
#include "platform/Symbolbilder.h"
#include "shell/Ansichtskopf.h"
#include "shell/Druckausgabe.h"
#include "shell/Vereinswahl.h"

namespace {

// Rows shown before the list scrolls (the header row included).
constexpr int kZeilenlimit = 14;

}  // namespace

TInternationaleWettbewerbeVerein::TInternationaleWettbewerbeVerein(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("InternationaleWettbewerbeVerein"));
    setWindowTitle(QStringLiteral("UEFA Wettbewerb teilnahme eines Vereins"));

    auto* kopf = new Ansichtskopf(this, {.text = Ansichtskopf::Text::Liga, .textName = QStringLiteral("LabelLiga")});

    auto* gruppe1 = new QGroupBox(this);
    gruppe1->setObjectName(QStringLiteral("GroupBox1"));
    std::tie(comboBox1_, wappen_) = Vereinswahl(gruppe1, {.breiteZeichen = 44});
    comboBox1_->setMaxVisibleItems(10);
    auto* auswahl = new QHBoxLayout(gruppe1);
    auswahl->addWidget(new QLabel(QStringLiteral("Mannschaft"), gruppe1));
    auswahl->addWidget(comboBox1_, 1);
    auswahl->addWidget(wappen_);

    auto* gruppe2 = new QGroupBox(this);
    gruppe2->setObjectName(QStringLiteral("GroupBox2"));
    grid_ = new TMyStringGrid(gruppe2);
    grid_->setObjectName(QStringLiteral("MyStringGrid1"));
    grid_->RichteListeEin();
    grid_->SetSpaltenAusrichtung(0, Qt::AlignHCenter);
    labelMsg_ = new QLabel(QStringLiteral("Es wurden keine Europapokal einträge gefunden"), gruppe2);
    labelMsg_->setObjectName(QStringLiteral("LabelMsg"));
    labelMsg_->hide();
    auto* liste = new QVBoxLayout(gruppe2);
    liste->addWidget(grid_, 1, Qt::AlignHCenter);
    liste->addWidget(labelMsg_, 0, Qt::AlignHCenter);

    auto* knoepfe = new Knopfleiste(this, Knopfleiste::Enter::NurOk);
    drucken_ = knoepfe->knopf(QStringLiteral("&Drucken"), QStringLiteral("DruckenButton"));
    drucken_->setEnabled(false);
    knoepfe->hilfe(6145);
    knoepfe->abbruch(QStringLiteral("&Abbrechen"), QStringLiteral("AbbrechenButton"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(kopf);
    layout->addWidget(gruppe1);
    layout->addWidget(gruppe2, 1);
    layout->addWidget(knoepfe);

    comboBox1_->addItems(AktuelleVereineMitNamenskette());
    // No club is selected at the start; otherwise the first one would appear chosen while its
    // participations were never collected.
    comboBox1_->setCurrentIndex(-1);
    connect(comboBox1_, &QComboBox::activated, this, &TInternationaleWettbewerbeVerein::ComboBox1Click);
    connect(drucken_, &QPushButton::clicked, this, &TInternationaleWettbewerbeVerein::DruckenButtonClick);

    const QPixmap pokal = LadeBitmap(QStringLiteral("SIEGERPOKAL"));
    // The picture is captured by value because the painter runs long after the constructor's local
    // variable is gone. Copying a QPixmap is cheap, as copies share their data.
    grid_->OnDrawCell = [this, pokal](TMyStringGrid*, int spalte, int zeile, QPainter& painter, const QRect& rect) {
        if (spalte != 2 || zeile < 1 || HoleZeile(zeile).Teilnahme.Gewonnen != 1) return;
        // The offset of one pixel and the height less 2 keep the trophy off the cell border: a row
        // of 20 allows at most 18 pixels. Smaller pictures are not enlarged.
        painter.drawPixmap(rect.topLeft() + QPoint(1, 1),
                           pokal.scaledToHeight(std::min(pokal.height(), rect.height() - 2), Qt::SmoothTransformation));
    };
    SetzeTabellenkopf();
}

// Turns a grid row into its participation: with 3 participations, row 3 gives index 2, while rows
// 0 and 4 give a default entry. The painter can therefore ask for rows that hold no data.
TVereinsTeilnahme TInternationaleWettbewerbeVerein::HoleZeile(int n) const {
    if (n < 1 || n > static_cast<int>(teilnahmen_.size())) return {};
    return teilnahmen_[std::size_t(n - 1)];
}

void TInternationaleWettbewerbeVerein::SetzeTabellenkopf() {
    // The grid stays hidden until FuelleTabelle has rows to show.
    grid_->hide();
    grid_->SetColCount(3);
    grid_->SetFixedRows(1);
    grid_->SetRowCount(2);
    grid_->FuelleZeile(0, {QStringLiteral("Saison"), QStringLiteral("UEFA Wettbewerb"), QStringLiteral("Ausgeschieden")});
    grid_->RichteEin({{9, 40, 30}, kZeilenlimit});
}

void TInternationaleWettbewerbeVerein::ComboBox1Click() {
    const QString text = comboBox1_->currentText();
    if (text.isEmpty()) {
        meldung::information(QStringLiteral("Sie müssen einen Mannschaft auswählen."));
        return;
    }
    // The list text can hold more than the club name, so it is cut down before the lookup by name.
    const std::uint16_t verein = VereinsNummerVonName(NameVorKlammer(text));
    ZeigeSaisonWappen(wappen_, verein);
    try {
        teilnahmen_ = SammleVereinsTeilnahmen(verein);
    } catch (const IoFehler& fehler) {
        // The assignment is skipped when collecting throws, so teilnahmen_ would still hold the
        // previous club's entries beneath the new name. Cleared, it makes FuelleTabelle show the
        // message for no entries.
        teilnahmen_.clear();
        meldung::fehler(fehler.meldung());
    }
    FuelleTabelle();
}

void TInternationaleWettbewerbeVerein::FuelleTabelle() {
    // The painter finds a participation by its row position, so these rows must keep the order of
    // teilnahmen_, one row for each entry.
    const std::vector<QStringList> zeilen = VereinsTeilnahmenZeilen(teilnahmen_);
    if (zeilen.empty()) {
        labelMsg_->show();
        // The old rows remain in the grid but are hidden, and printing is locked with them.
        grid_->hide();
        drucken_->setEnabled(false);
        return;
    }
    labelMsg_->hide();
    // One row more than the data for the header: 5 participations need 6 rows, and zeilen[0] goes
    // into row 1. The row count is set before the rows are filled.
    grid_->SetRowCount(static_cast<int>(zeilen.size()) + 1);
    for (std::size_t i = 0; i < zeilen.size(); ++i) grid_->FuelleZeile(static_cast<int>(i) + 1, zeilen[i]);
    grid_->show();
    drucken_->setEnabled(true);
    grid_->PasseGroesseAn();
    grid_->setFocus();
}

void TInternationaleWettbewerbeVerein::DruckenButtonClick() {
    // The title is the whole list text, not the shortened name used for the lookup.
    const QString titel = comboBox1_->currentText();
    // The report and text callbacks hold titel by reference, so they may run only until this
    // method returns. Both read teilnahmen_, which has entries here because the button is disabled
    // for an empty table.
    DruckeOderSchreibe(this, {.titel = QStringLiteral("UEFA Wettbewerbe ausgeben"),
                              .seiten = AnzahlSeiten(static_cast<int>(teilnahmen_.size()), 28, 28),
                              .einheit = report::Einheit::ZehntelMm,
                              .bericht =
                                  [&](report::Report& bericht) {
                                      BaueVereinsTeilnahmenReport(bericht, teilnahmen_, LigaControl.LigaName.q(),
                                                                  titel);
                                  },
                              .textdatei = [&] { return VereinsTeilnahmenExport(teilnahmen_, titel); },
                              .vorschau = true});
}
