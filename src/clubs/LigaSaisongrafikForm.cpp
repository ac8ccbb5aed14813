/*
 * Shows the league history page by page, with one legend for all pages, and hands a chosen range
 * of seasons to the printout. The constructor only builds the frame, buttons and empty legend
 * slots. FormActivate, run after the first showing, calculates the chart data and draws page 0;
 * from then on the page buttons change seite_ and call ZeichneSeite, which also updates their
 * enabled state. The club name must be set before the window is shown, since the constructor does
 * not fill it and FormActivate reads it.
 */
#include "clubs/LigaSaisongrafikForm.h"

#include <QChart>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Cp1252.h"
#include "core/LigaLookups.h"
#include "core/TLigaControl.h"
#include "platform/GrafikAnsicht.h"
#include "platform/Grafikrahmen.h"
#include "platform/Hilfe.h"
#include "platform/Knopfleiste.h"
#include "platform/Report.h"
#include "platform/Symbolbilder.h"
#include "shell/Ansichtskopf.h"
#include "shell/SelectDrucken4Form.h"

namespace {
// Further legend entries would not be shown; the printout stops at seven as well.
constexpr int LegendenSlots = 7;
}

TLigaSaisongrafik::TLigaSaisongrafik(const std::vector<TVereinsSaisonZeile>& zeilen, QWidget* eltern)
    : ErstesZeigen(eltern), zeilen_(zeilen) {
    setObjectName(QStringLiteral("LigaSaisongrafik"));
    setWindowTitle(QStringLiteral("Liga Saisongrafik"));
    Knopfleiste::hilfeTaste(this, hilfe::LigaSaisongrafik);

    // The object names are also the keys by which knopf finds the buttons below, so both places
    // must agree.
    const std::vector<Grafikrahmen::Knopf> seitenKnoepfe = {
        {QStringLiteral("&V. Seite"), QStringLiteral("VorigeSeiteButton")},
        {QStringLiteral("&N. Seite"), QStringLiteral("NaechsteSeiteButton")}};
    rahmen_ = new Grafikrahmen(this, {.boxName = QStringLiteral("ChartBox"),
                                      .titelName = QStringLiteral("TitelLabel"),
                                      .legendenName = QStringLiteral("LegendenPanel"),
                                      .legendenBildName = QStringLiteral("LegendenBild"),
                                      .legendenTextName = QStringLiteral("LegendenText"),
                                      .weitereKnoepfe = seitenKnoepfe});
    for (int k = 1; k <= LegendenSlots; ++k) {
        const auto [bild, text] = rahmen_->legendeHinzufuegen();
        QFont klein = text->font();
        // Reduced to 80 percent but not below 7 points: 10 becomes 8, while 8 would give 6.4 and
        // becomes 7.
        klein.setPointSizeF(std::max(7.0, klein.pointSizeF() * 0.8));
        text->setFont(klein);
        bild->hide();
        text->hide();
        legendenSlots_.emplace_back(bild, text);
    }
    rahmen_->legende()->show();
    // Measured in characters and lines, so the minimum size follows the window's font.
    rahmen_->grafik()->setMinimumSize(fontMetrics().averageCharWidth() * 105, fontMetrics().height() * 22);
    vorige_ = rahmen_->knopf(QStringLiteral("VorigeSeiteButton"));
    naechste_ = rahmen_->knopf(QStringLiteral("NaechsteSeiteButton"));
    vorige_->setEnabled(false);
    connect(vorige_, &QPushButton::clicked, this, &TLigaSaisongrafik::VorigeSeiteButtonClick);
    connect(naechste_, &QPushButton::clicked, this, &TLigaSaisongrafik::NaechsteSeiteButtonClick);
    connect(rahmen_, &Grafikrahmen::drucken, this, &TLigaSaisongrafik::DruckenButtonClick);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(
        new Ansichtskopf(this, {.text = Ansichtskopf::Text::Liga, .schrift = Ansichtskopf::Schrift::GrossFett}));
    layout->addWidget(rahmen_, 1);

    const QString stamm = LigaNameTextVonExt(LigaControl.StammExt.sv());
    ansicht_.EigeneLiga = EigeneLigaTitel(LigaControl.LigaName.q(), stamm, LigaControl.LigaExt == LigaControl.StammExt);
    beimErstenZeigen(Zeitpunkt::Nachher, [this] { FormActivate(); });
}

// Rounds up: 17 seasons give one page, 18 give two. An empty history still counts as one page.
int TLigaSaisongrafik::Seiten() const {
    const int n = static_cast<int>(grafik_.Saisons.size());
    return std::max(1, (n + SaisonsJeSeite - 1) / SaisonsJeSeite);
}

void TLigaSaisongrafik::FormActivate() {
    // A season text of four characters, such as "2004", means calendar years; "2003/04" has seven.
    grafik_ = BerechneEbenen(zeilen_, LigaControl.Saison.size() == 4, LigaControl.LigaName.q(), vereinsName_);
    ansicht_.Achsen = SetzeAchsenTexte(grafik_);
    ansicht_.Titel = LigaGrafikTitel(vereinsName_);
    rahmen_->setzeTitel(ansicht_.Titel);
    legende_.clear();
    // Runs over all seasons just for the legend and drops the entries, so the legend stays the
    // same while paging. An empty history passes -1 as the end and adds nothing.
    ZeichneGrafik(grafik_, 0, static_cast<int>(grafik_.Saisons.size()) - 1, ansicht_.EigeneLiga, legende_);
    ZeigeLegende();
    seite_ = 0;
    ZeichneSeite();
}

void TLigaSaisongrafik::ZeichneSeite() {
    const int von = seite_ * SaisonsJeSeite;
    std::vector<TLegendenEintrag> unbenutzt;
    // FuelleLigaGrafik expects an empty chart, so each page gets a new one.
    auto* chart = new QChart;
    // With 20 seasons the second page asks for 17 to 33 and gets three entries, still spread over
    // 17 positions so that the bars keep their width.
    FuelleLigaGrafik(*chart, grafik_, ZeichneGrafik(grafik_, von, von + SaisonsJeSeite - 1, ansicht_.EigeneLiga, unbenutzt),
                     std::min(static_cast<int>(grafik_.Saisons.size()), SaisonsJeSeite), ansicht_);
    rahmen_->grafik()->ZeigeGrafik(chart);
    vorige_->setEnabled(seite_ > 0);
    naechste_->setEnabled(seite_ + 1 < Seiten());
}

void TLigaSaisongrafik::ZeigeLegende() {
    for (std::size_t k = 0; k < legendenSlots_.size(); ++k) {
        // Slots beyond the legend are hidden again, as the number of entries depends on the
        // history.
        auto [bild, text] = legendenSlots_[k];
        const bool da = k < legende_.size();
        bild->setVisible(da);
        text->setVisible(da);
        if (!da) continue;
        bild->setPixmap(LadeBitmap(legende_[k].Bitmap));
        text->setText(legende_[k].Text);
    }
}

void TLigaSaisongrafik::NaechsteSeiteButtonClick() {
    if (seite_ + 1 >= Seiten()) return;
    ++seite_;
    ZeichneSeite();
}

void TLigaSaisongrafik::VorigeSeiteButtonClick() {
    if (seite_ == 0) return;
    --seite_;
    ZeichneSeite();
}

void TLigaSaisongrafik::DruckenButtonClick() {
    TSelectDrucken4 auswahl(this);
    auswahl.setWindowTitle(QStringLiteral("Liga Saisongrafik drucken"));
    auswahl.SortModus = 2;
    auswahl.SaisonsProSeite = SaisonsJeSeite;
    QStringList saisons;
    // Built in the order of the chart seasons, so an index in this list is also the season index
    // the printout expects.
    for (const TGrafikSaison& s : grafik_.Saisons) saisons << s.Saison;
    auswahl.SetzeSaisons(saisons);
    if (auswahl.exec() != QDialog::Accepted) return;
    const int von = static_cast<int>(saisons.indexOf(auswahl.ErsteSaison));
    const int bis = static_cast<int>(saisons.indexOf(auswahl.LetzteSaison));
    // indexOf gives -1 for a season not in the list. The first test catches that for the start,
    // the second for the end, along with a reversed range.
    if (von < 0 || bis < von) return;
    report::Report bericht(QPageLayout::Landscape);
    // Gets the legend of the whole history, so the printed one may name colours outside the chosen
    // range.
    BaueLigaGrafikReport(bericht, grafik_, von, bis, ansicht_, LigaControl.LigaName.q(), legende_);
    bericht.vorschau(this, {std::max(auswahl.Kopien, 1), 0, 0});
}
