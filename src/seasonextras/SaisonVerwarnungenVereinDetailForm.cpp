/*
 * Lets the user pick a club and shows the cards booked against it in a grid. The constructor fills
 * the club list once from the shared season data and leaves the grid hidden. Each pick runs
 * through ComboBox1Click, which turns the chosen name back into a club number, shows the crest and
 * hands the number to FuelleVereinsverwarnungen, which reads the file and fills the grid. Nothing
 * is written to the file here.
 */
#include "seasonextras/SaisonVerwarnungenVereinDetailForm.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/IoFehler.h"
#include "core/NamenVergleich.h"
#include "core/TLigaControl.h"
#include "core/TSaisonDaten.h"
#include "core/TVerwarnungenVereinClass.h"
#include "core/VereinsLookups.h"
#include "platform/Knopfleiste.h"
#include "platform/Meldungen.h"
#include "platform/MyStringGrid.h"
#include "seasonextras/SaisonVerwarnungenVereinForm.h"
#include "seasonextras/Vereinsverwarnungen.h"
#include "shell/Ansichtskopf.h"
#include "shell/Vereinswahl.h"

namespace {

// Rows shown before the list scrolls (the header row included).
constexpr int kZeilenlimit = 15;

}  // namespace

TSaisonVerwarnungenVereinDetail::TSaisonVerwarnungenVereinDetail(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("SaisonVerwarnungenVereinDetail"));
    setWindowTitle(QStringLiteral("Saison Vereins bezogene Verwarnungen Detail"));

    auto* gruppe = new QGroupBox(this);
    std::tie(comboBox1_, wappen_) = Vereinswahl(gruppe, {.breiteZeichen = 34});
    grid_ = new TMyStringGrid(gruppe);
    grid_->setObjectName(QStringLiteral("MyStringGrid1"));
    grid_->RichteListeEin();

    auto* auswahl = new QHBoxLayout;
    auswahl->addWidget(new QLabel(QStringLiteral("Mannschaft"), gruppe));
    auswahl->addWidget(comboBox1_, 1);
    auswahl->addWidget(wappen_);
    auto* gruppenLayout = new QVBoxLayout(gruppe);
    gruppenLayout->addLayout(auswahl);
    gruppenLayout->addWidget(grid_, 1, Qt::AlignHCenter);

    // A view without OK: Enter in the club list closes nothing.
    auto* knoepfe = new Knopfleiste(this, Knopfleiste::Enter::NurOk);
    knoepfe->hilfe(2220);
    knoepfe->abbruch(QStringLiteral("&Abbrechen"), QStringLiteral("AbbrechenButton"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new Ansichtskopf(this));
    layout->addWidget(gruppe, 1);
    layout->addWidget(knoepfe);

    // The clubs of every slot, also those withdrawn from the season.
    const int plaetze = std::min<int>(std::max(SaisonDaten.AnzahlVereine, SaisonDaten.ZweiteVereinsanzahl), 24);
    QStringList namen;
    for (int i = 1; i <= plaetze; ++i) {
        // Names are cut to 30 characters, slots without a name are left out and the result is
        // sorted, so a list index no longer tells the slot. That is why ComboBox1Click looks the
        // number up by the text.
        const QString name = VereinsName(SaisonDaten.VereinsNummern[i]).left(30);
        if (!name.isEmpty()) namen << name;
    }
    SortiereNamen(namen);
    comboBox1_->addItems(namen);
    // No club is preselected; the grid stays hidden until the first pick.
    comboBox1_->setCurrentIndex(-1);
    // `activated` reports picks by the user, also a repeated pick of the same club, which then
    // reads the file again.
    connect(comboBox1_, &QComboBox::activated, this, &TSaisonVerwarnungenVereinDetail::ComboBox1Click);

    RichteVereinslisteEin();
    grid_->hide();
}

void TSaisonVerwarnungenVereinDetail::RichteVereinslisteEin() {
    grid_->SetColCount(5);
    grid_->SetFixedRows(1);
    grid_->SetRowCount(2);
    grid_->FuelleZeile(0, {QStringLiteral("Spt."), QStringLiteral("Gegner")});
    // The five widths belong to the five columns set above; column 2 is the first of the three
    // card columns, so the pictures land in 2, 3 and 4.
    grid_->RichteEin({{5, 34, 4, 4, 4}, kZeilenlimit});
    ZeichneKartenKopf(grid_, {2});
}

void TSaisonVerwarnungenVereinDetail::ComboBox1Click() {
    if (comboBox1_->currentText().isEmpty()) {
        meldung::information(QStringLiteral("Sie müssen einen Mannschaft auswählen."));
        grid_->hide();
        return;
    }
    const std::uint16_t verein = VereinsNummerVonName(comboBox1_->currentText());
    ZeigeSaisonWappen(wappen_, verein);
    FuelleVereinsverwarnungen(verein);
}

void TSaisonVerwarnungenVereinDetail::FuelleVereinsverwarnungen(std::uint16_t verein) {
    std::vector<QStringList> zeilen;
    try {
        // The store lives only for this call, so each pick sees the current file. If reading
        // fails, the message is shown, `zeilen` stays empty and the grid is hidden just as for a
        // club without cards.
        TVerwarnungenVerein store(LigaControl.Saison.sv(), LigaControl.LigaExt.sv(), LigaControl.DatenPfad);
        zeilen = VereinsVerwarnungsliste(store, verein);
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
    }
    if (zeilen.empty()) {
        grid_->hide();
        return;
    }
    // One row more than the list because row 0 holds the headings: 12 entries give 13 rows, and
    // entry 0 goes to row 1.
    grid_->SetRowCount(static_cast<int>(zeilen.size()) + 1);
    for (std::size_t i = 0; i < zeilen.size(); ++i) grid_->FuelleZeile(static_cast<int>(i) + 1, zeilen[i]);
    grid_->show();
    grid_->PasseGroesseAn();
    grid_->setFocus();
}
