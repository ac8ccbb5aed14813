/*
 * Shows the information page of one coach in a window. The constructor builds only empty labels,
 * hidden grids and the buttons; the data comes with the first show, when FormActivate() lets info_
 * read the coach and copies its texts and rows into the widgets. After that, the history and print
 * buttons work from what info_ holds, without reading again. The coach number therefore has to be
 * in info_ before the window is first shown.
 */
#include "coaches/TrainerInformationForm.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "coaches/TrainerFensterTeile.h"
#include "coaches/TrainerInformationReport.h"
#include "core/IoFehler.h"
#include "core/TLigaControl.h"
#include "platform/Knopfleiste.h"
#include "platform/Meldungen.h"
#include "platform/MyStringGrid.h"
#include "platform/Report.h"
#include "platform/Schriftmass.h"
#include "shell/Ansichtskopf.h"
#include "shell/BefehlsRegister.h"
#include "shell/SelectDrucken1Form.h"
#include "shell/TextAusgabe.h"

namespace {

// The grid stays hidden until Fuelle() has rows for it; row 0 holds the column titles, so data
// starts at row 1.
TMyStringGrid* neuesGrid(QWidget* eltern, const QString& name, const QStringList& titel, const QList<double>& breiten) {
    auto* g = new TMyStringGrid(eltern);
    g->setObjectName(name);
    g->SetFixedRows(1);
    g->SetColCount(static_cast<int>(titel.size()));
    g->SetRowCount(2);
    g->FuelleZeile(0, titel);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->RichteEin({breiten, 9});
    g->hide();
    return g;
}

}  // namespace

TTrainerInformation::TTrainerInformation(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("TrainerInformation"));
    setWindowTitle(QStringLiteral("Trainer Information"));

    kopf_ = new Ansichtskopf(this, {.text = Ansichtskopf::Text::Liga});
    person_ = BaueTrainerPerson(this, QStringLiteral("NameLabel"));
    bemerkung_ = new QPlainTextEdit(this);
    bemerkung_->setObjectName(QStringLiteral("BemerkungMemo"));
    bemerkung_->setReadOnly(true);
    bemerkung_->setTabChangesFocus(true);
    bemerkung_->setMaximumHeight(schriftmass::zeilen(bemerkung_, 5));

    stationen_ = neuesGrid(this, QStringLiteral("StationenGrid"),
                           {QStringLiteral("Zwischen"), QStringLiteral("Verein"), QStringLiteral("Tätigkeit"),
                            QStringLiteral("Bemerkung")},
                           {24, 28, 18, 26});
    auto* nationalGruppe = new QGroupBox(QStringLiteral("Nationale Erfolge"), this);
    nationalGruppe->setObjectName(QStringLiteral("NationalGroupBox"));
    national_ = neuesGrid(nationalGruppe, QStringLiteral("NationalGrid"),
                          {QStringLiteral("Verein"), QStringLiteral("Jahr / Erfolg")}, {24, 30});
    auto* internationalGruppe = new QGroupBox(QStringLiteral("Internationale Erfolge"), this);
    internationalGruppe->setObjectName(QStringLiteral("InternationalGroupBox"));
    international_ = neuesGrid(internationalGruppe, QStringLiteral("InternationalGrid"),
                               {QStringLiteral("Verein"), QStringLiteral("Jahr / Erfolg")}, {24, 30});
    for (auto [gruppe, grid] : {std::pair{nationalGruppe, national_}, std::pair{internationalGruppe, international_}}) {
        auto* l = new QVBoxLayout(gruppe);
        l->addWidget(grid);
        // The stretch takes up spare height, so that the shorter list stays at the top next to a
        // longer one.
        l->addStretch(1);
    }

    auto* knoepfe = new Knopfleiste(this);
    historie_ = knoepfe->knopf(QStringLiteral("His&torie"), QStringLiteral("HistorieButton"));
    drucken_ = knoepfe->knopf(QStringLiteral("&Drucken"), QStringLiteral("DruckenButton"));
    QPushButton* hilfe = knoepfe->hilfe(HilfeKontext);
    QPushButton* zurueck = knoepfe->abbruch(QStringLiteral("&Zurück"), QStringLiteral("ZurueckButton"));
    // In a QDialog the Enter key would otherwise press an auto-default button; here it triggers
    // none of them.
    for (QPushButton* k : {historie_, drucken_, hilfe, zurueck}) k->setAutoDefault(false);
    historie_->setEnabled(false);
    connect(historie_, &QPushButton::clicked, this, &TTrainerInformation::HistorieButtonClick);
    connect(drucken_, &QPushButton::clicked, this, &TTrainerInformation::DruckenButtonClick);

    person_.spalte->addWidget(bemerkung_);
    auto* oben = new QHBoxLayout;
    oben->addLayout(person_.spalte, 1);
    oben->addWidget(person_.bild, 0, Qt::AlignTop);
    auto* erfolge = new QHBoxLayout;
    erfolge->addWidget(nationalGruppe);
    erfolge->addWidget(internationalGruppe);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(kopf_);
    layout->addLayout(oben);
    layout->addWidget(stationen_);
    layout->addLayout(erfolge, 1);
    layout->addWidget(knoepfe);
}

void TTrainerInformation::showEvent(QShowEvent* ereignis) {
    QDialog::showEvent(ereignis);
    // A show event comes each time the window is shown, but the coach is read once. The flag is
    // set before the call, so a further show event during it, for instance while the error message
    // is open, does not start a second read.
    if (aktiviert_) return;
    aktiviert_ = true;
    FormActivate();
}

void TTrainerInformation::FormActivate() {
    kopf_->aktualisiere();
    // A read error is reported and the window opens all the same. Lese() clears the coach before
    // the query and this is its first run, so the rows are still empty: the labels stay blank, the
    // grids hidden and the history button disabled.
    try {
        info_.Lese();
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
    }
    person_.name->setText(info_.NamensText());
    person_.geburtsdatum->setText(info_.GeburtsText());
    ZeigeNationalitaet();
    ZeigeTrainerbild(person_.bild, info_.Trainer().Bild.q(), 8);
    bemerkung_->setPlainText(info_.Trainer().Bemerkung.q());
    Fuelle(stationen_, info_.StationsZeilen());
    Fuelle(national_, info_.NationaleZeilen());
    Fuelle(international_, info_.InternationaleZeilen());
    // Fuelle() hides only the grid; without this its group box would remain as an empty titled
    // frame.
    national_->parentWidget()->setVisible(!info_.NationaleZeilen().empty());
    international_->parentWidget()->setVisible(!info_.InternationaleZeilen().empty());
    historie_->setEnabled(!info_.StationsZeilen().empty() && Befehlsregister().hatTrainerHistorie());
}

void TTrainerInformation::Fuelle(TMyStringGrid* grid, const std::vector<QStringList>& zeilen) {
    if (zeilen.empty()) {
        grid->hide();
        return;
    }
    // One row more than the data, for the titles: three stations give 4 rows, with zeilen[0] in
    // row 1. The widths are fitted after the filling because they depend on the texts, and the
    // grid is shown last.
    grid->SetRowCount(static_cast<int>(zeilen.size()) + 1);
    for (int r = 1; r <= static_cast<int>(zeilen.size()); ++r) grid->FuelleZeile(r, zeilen[static_cast<std::size_t>(r - 1)]);
    // Each column as wide as its texts.
    for (int c = 0; c < grid->ColCount(); ++c) grid->SpalteNachInhalt(c, 40);
    grid->show();
}

void TTrainerInformation::ZeigeNationalitaet() {
    person_.nationalitaet->setText(info_.LandText());
    ZeigeFlagge(person_.flagge, info_.Trainer().Nationalitaet.q());
}

void TTrainerInformation::HistorieButtonClick() {
    Befehlsregister().oeffneTrainerHistorie(this, {info_.Trainer()});
}

void TTrainerInformation::DruckenButtonClick() {
    TSelectDrucken1 ausgabe(this);
    ausgabe.setWindowTitle(QStringLiteral("Trainer Information ausgeben"));
    if (ausgabe.exec() != QDialog::Accepted) return;
    // Target 1 prints; any other choice writes the text file.
    if (ausgabe.Ausgabeziel == 1) {
        report::Report bericht(QPageLayout::Portrait);
        BaueTrainerInformationReport(bericht, info_, LigaControl.LigaName.q(), bemerkung_->toPlainText());
        bericht.drucke(ausgabe.Druckauftrag());
        return;
    }
    // The text export takes the remark from the record, not from the read-only field as the
    // printout does: the field gives line breaks back as line feeds, which
    // TrainerBemerkungsZeilen() drops, while it ends lines at the carriage returns of the stored
    // text.
    SchreibeTextAusgabe(ausgabe.Dateiname, [&] { return info_.SchreibeTextExport(kopf_->text()->text()); });
}
