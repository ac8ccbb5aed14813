/*
 * Shows the spectator table in a window whose sequence is driven by the base class through the
 * overridden methods: columns are set up, the figures computed, the grid filled. The figures live
 * in statistik_, which the grid, the printout, the crest and the detail button share. A change of
 * the sort only reorders these rows and fills the grid again. Crest and detail window take the
 * club from the selected row, so they depend on the grid and statistik_ having the same order.
 */
#include "seasonstats/SaisonZuschauerTabelleForm.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/LigaBackup.h"
#include "core/Programmpfade.h"
#include "core/TLigaControl.h"
#include "core/VereinsLookups.h"
#include "platform/MyStringGrid.h"
#include "platform/RadioGruppe.h"
#include "platform/Report.h"
#include "platform/ReportNeu.h"
#include "platform/Schriftmass.h"
#include "seasonstats/VereinZuschauerStatistikReport.h"
#include "shell/BefehlsRegister.h"

TSaisonZuschauerTabelle::TSaisonZuschauerTabelle(QWidget* eltern)
    : TStatistikAnsichtMit({.objektName = QStringLiteral("SaisonZuschauerTabelle"),
                            .titel = SaisonZuschauerTabelle::Fenstertitel(),
                            .ausgabeTitel = SaisonZuschauerTabelle::Ausgabetitel(),
                            .hilfe = 6330,
                            .zeitplan = Zeitplan::Verzoegert,
                            .sichtbareZeilen = 19,
                            .sortierung = SaisonZuschauerTabelle::SortierTexte(),
                            .warteText = SaisonZuschauerTabelle::WarteText()},
                           eltern) {
    // The order of the buttons must match the sort numbers of SaisonZuschauerTabelle, because
    // ItemIndex is handed to Sortiere unchanged.
    const char* const namen[] = {"RadioButtonMannschaft", "RadioButtonZuschauerSchnitt", "RadioButtonZuschauerGesamt"};
    for (int i = 0; i < 3; ++i) Sortierung()->knopf(i)->setObjectName(QString::fromLatin1(namen[i]));

    runde_ = new QLabel(this);
    runde_->setObjectName(QStringLiteral("LabelInfoMsg2"));
    runde_->setWordWrap(true);
    runde_->hide();

    wappenPanel_ = new QFrame(this);
    wappenPanel_->setObjectName(QStringLiteral("WappenPanel"));
    // The crest is a child of the panel, so hiding or showing the panel is enough for both.
    wappen_ = new QLabel(wappenPanel_);
    wappen_->setObjectName(QStringLiteral("WappenImage"));
    auto* wappenLayout = new QVBoxLayout(wappenPanel_);
    wappenLayout->setContentsMargins(2, 2, 2, 2);
    wappenLayout->addWidget(wappen_);
    wappenPanel_->hide();

    auto* rechts = new QVBoxLayout;
    rechts->addWidget(wappenPanel_);
    rechts->addStretch(1);
    rechts->addWidget(runde_);
    Koerper()->addLayout(rechts, 1);

    detailInfo_ = ZeilenKnopf(QStringLiteral("&Detail Info"), QStringLiteral("DetailInfoButton"),
                              [this] { DetailInfoButtonClick(); });
    connect(Grid(), &TMyStringGrid::SelectCell, this, [this] { ZeigeWappen(); });
}

void TSaisonZuschauerTabelle::InitTabelle() {
    SetzeSpalten({QStringLiteral("Pl"), QStringLiteral("Mannschaft"), QStringLiteral("Zuschauerschnitt"),
                  QStringLiteral("Zuschauer Gesamt")},
                 {4, 30, 19, 19});
    for (const int spalte : {0, 2, 3}) Grid()->SetSpaltenAusrichtung(spalte, Qt::AlignRight | Qt::AlignVCenter);
    // Stays off until FuelleTabelle knows that there are rows to open.
    detailInfo_->setEnabled(false);
}

void TSaisonZuschauerTabelle::BerechneStatistik(const Fortschritt& fortschritt) {
    // The related leagues' seasons are loaded into memory only while the table is computed.
    KontextWache wache;
    // Passes on the chosen order before computing: the rows are sorted by it at the end of the
    // computation, so no second sort is needed.
    statistik_.Sortiere(Sortierung()->ItemIndex());
    statistik_.BerechneStatistik(fortschritt);
    // From here on the window works on the rows copied into statistik_ and no longer needs the
    // loaded seasons.
    wache.beende();
}

void TSaisonZuschauerTabelle::FuelleTabelle() {
    runde_->setText(statistik_.RundenText());
    runde_->setVisible(statistik_.RundeGefunden());
    ZeigeZeilenVon(statistik_);
    // Needs both a row and a registered service for the one-club window.
    detailInfo_->setEnabled(statistik_.Zeilenanzahl() > 0 && Befehlsregister().hatSaisonZuschauerMannschaft());
    // After a new sort the same grid row may hold another club, so the crest is looked up again.
    ZeigeWappen();
}

void TSaisonZuschauerTabelle::RadioGroup1Click() {
    statistik_.Sortiere(Sortierung()->ItemIndex());
    FuelleTabelle();
}

std::unique_ptr<report::Report> TSaisonZuschauerTabelle::ErstelleReport() {
    return report::neu(QPageLayout::Portrait, report::Einheit::Pixel96, BaueVereinZuschauerStatistikReport, statistik_);
}

void TSaisonZuschauerTabelle::ZeigeWappen() {
    // Hidden first, so that each early return below leaves no crest of the club selected before:
    // no row chosen, no file name found, or a picture that cannot be loaded.
    wappenPanel_->hide();
    const int zeile = GewaehlteZeile(statistik_.Zeilenanzahl());
    if (zeile == 0) return;
    const QString datei =
        WappenDatei(LigaControl.Saison.str(), statistik_.HoleZeile(zeile).VereinsNummer, LigaControl.LigaName.str());
    if (datei.isEmpty()) return;
    const QPixmap bild(WappenPfad + datei);
    if (bild.isNull()) return;
    wappen_->setPixmap(bild);
    wappenPanel_->show();
}

void TSaisonZuschauerTabelle::DetailInfoButtonClick() {
    const int zeile = GewaehlteZeile(statistik_.Zeilenanzahl());
    // Tested again although the button is disabled in these cases, because a double click gets
    // here too.
    if (zeile == 0 || !Befehlsregister().hatSaisonZuschauerMannschaft()) return;
    // Hands over the club number rather than the row, which would change its meaning with the
    // sort.
    Befehlsregister().oeffneSaisonZuschauerMannschaft(this, {statistik_.HoleZeile(zeile).VereinsNummer});
}
