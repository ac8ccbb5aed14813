/*
 * Window that lists one club's matches of a season with their spectators, home and away, and shows
 * the averages and totals above the grid. The constructor creates all labels and buttons;
 * BerechneStatistik fills statistik_ for the chosen club, and FuelleTabelle copies sums, note and
 * rows from it to the screen. The printout, the chart and the match view work from the same
 * statistik_, so they agree with what the grid was filled from.
 */
#include "seasonstats/SaisonZuschauerMannschaftForm.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/TLigaControl.h"
#include "core/VereinsLookups.h"
#include "platform/MyStringGrid.h"
#include "platform/Report.h"
#include "platform/ReportNeu.h"
#include "platform/Schriftmass.h"
#include "seasonstats/SaisonLigen.h"
#include "seasonstats/SaisonStatistikGrafikForm.h"
#include "seasonstats/VereinZuschauerStatistikReport.h"
#include "shell/BefehlsRegister.h"

TSaisonZuschauerMannschaft::TSaisonZuschauerMannschaft(QWidget* eltern)
    : TStatistikAnsichtMit({.objektName = QStringLiteral("SaisonZuschauerMannschaft"),
                            .titel = SaisonZuschauerMannschaft::Fenstertitel(),
                            .ausgabeTitel = SaisonZuschauerMannschaft::Ausgabetitel(),
                            .hilfe = 6340,
                            .zeitplan = Zeitplan::BeiErstellung,
                            .kontext = true,
                            .sichtbareZeilen = 14,
                            .grafik = true},
                           eltern) {
    Grid()->setObjectName(QStringLiteral("StringGrid1"));
    auto* gruppe = VereinsGruppe({.vereine = [] { return SaisonVereinsliste(-1); },
                                  .nummer = [](const QString& text) { return VereinsNummerVonName(text); },
                                  .keinVerein = SaisonZuschauerMannschaft::KeinVereinText(),
                                  .vorgabeMelden = true,
                                  .beschriftet = true});

    auto* summen = new QGroupBox(this);
    summen->setObjectName(QStringLiteral("GroupBox2"));
    auto* summenLayout = new QGridLayout(summen);
    // The three arrays texte, namen and werte belong together by index, and the members are
    // assigned from werte in this order below. A changed order in one of them would put a number
    // beside the wrong caption. The texts contain umlauts and are therefore read as UTF-8.
    const char* const texte[] = {"Zuschauerschnitt Heimspiele :", "Zuschauerschnitt Auswärtsspiele :",
                                 "Zuschauer Gesamt Heimspiele :", "Zuschauer Gesamt Auswärtsspiele :"};
    const char* const namen[] = {"LabelZuschauerHeim", "LabelZuschauerAuswaerts", "LabelGesamtHeim",
                                 "LabelGesamtAuswaerts"};
    QLabel* werte[4];
    for (int i = 0; i < 4; ++i) {
        auto* text = new QLabel(QString::fromUtf8(texte[i]), summen);
        // The captions are named Label3 to Label6.
        text->setObjectName(QStringLiteral("Label%1").arg(i + 3));
        werte[i] = new QLabel(QStringLiteral("0"), summen);
        werte[i]->setObjectName(QString::fromLatin1(namen[i]));
        werte[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Room for ten characters from the start, so that the column does not begin at the width
        // of the single "0".
        werte[i]->setMinimumWidth(schriftmass::zeichen(this, 10));
        summenLayout->addWidget(text, i, 0);
        summenLayout->addWidget(werte[i], i, 1);
    }
    heimSchnitt_ = werte[0];
    auswaertsSchnitt_ = werte[1];
    heimGesamt_ = werte[2];
    auswaertsGesamt_ = werte[3];

    runde_ = new QLabel(this);
    runde_->setObjectName(QStringLiteral("LabelInfoMsg2"));
    runde_->setWordWrap(true);
    // The note stays hidden until FuelleTabelle finds a round's match in the last row.
    runde_->hide();

    UeberGrid(gruppe);
    UeberGrid(summen);
    UnterGrid(runde_);

    // InitTabelle and FuelleTabelle work with this button, so it has to exist before either of
    // them runs.
    spielInfo_ = ZeilenKnopf(QStringLiteral("&Spiel Info"), QStringLiteral("SpielInfoButton"),
                             [this] { SpielInfoButtonClick(); });
}

void TSaisonZuschauerMannschaft::InitTabelle() {
    SetzeSpalten({QStringLiteral("Spt."), QStringLiteral("Spielpaarung"), QStringLiteral("   Heim "),
                  QStringLiteral("Auswärts")},
                 {5, 50, 10, 11});
    // Matchday and both spectator columns are aligned right, so that digits of the same value
    // stand below each other; the pairing in column 1 is left as it is.
    for (const int spalte : {0, 2, 3}) Grid()->SetSpaltenAusrichtung(spalte, Qt::AlignRight | Qt::AlignVCenter);
    // With the table emptied there is no match to open, so the button waits for the rows.
    spielInfo_->setEnabled(false);
}

void TSaisonZuschauerMannschaft::BerechneStatistik(const Fortschritt& fortschritt) {
    // The header has to be set before the computation, because SetzeKopf reads the name of the
    // open league for the round note and Berechne then goes through the other leagues.
    statistik_.SetzeKopf(TStatistikAnsicht::Kopfzeile(), VereinsText());
    statistik_.Berechne(verein_, fortschritt);
}

void TSaisonZuschauerMannschaft::FuelleTabelle() {
    heimSchnitt_->setText(statistik_.HeimSchnitt());
    auswaertsSchnitt_->setText(statistik_.AuswaertsSchnitt());
    heimGesamt_->setText(statistik_.HeimGesamt());
    auswaertsGesamt_->setText(statistik_.AuswaertsGesamt());
    // Hinweis is empty exactly when RundeAmEnde is false, so text and visibility always change
    // together. Setting both on each refill also removes the note of the club shown before.
    runde_->setText(statistik_.Hinweis());
    runde_->setVisible(statistik_.RundeAmEnde());
    // Gets the rows, the text for an empty result and the match button, together with whether a
    // match view is registered at all, since the button has no use without one.
    ZeigeVereinsZeilen(ZellenVon(statistik_), SaisonZuschauerMannschaft::KeineZeilenText(), spielInfo_,
                       Befehlsregister().hatSpielAnsicht());
}

std::unique_ptr<report::Report> TSaisonZuschauerMannschaft::ErstelleReport() {
    return report::neu(QPageLayout::Portrait, report::Einheit::Pixel96, BaueVereinZuschauerStatistikReport, statistik_);
}

// The chart is a local object and exec returns only when it is closed, so it lives exactly as long
// as it is shown. It uses the rows already computed and reads no files here.
void TSaisonZuschauerMannschaft::GrafikButtonClick() {
    TSaisonStatistikGrafik grafik(statistik_, VereinsText(), this);
    grafik.exec();
}

void TSaisonZuschauerMannschaft::SpielInfoButtonClick() {
    // Grid rows count from 1, and 0 means that nothing is selected.
    const int zeile = GewaehlteZeile(statistik_.Zeilenanzahl());
    if (zeile == 0) return;
    const TVereinSpielZeile& z = statistik_.HoleZeile(zeile);
    // The empty row that HoleZeile returns for an unknown index has match number 0, and there is
    // nothing to open for it. For a round's match the 22 added by Berechne is taken off below: 25
    // becomes matchday 3.
    if (z.SpielNummer == 0) return;
    // The match is shown in its own league: a round's match at the round's own matchday.
    OeffneGelistetesSpiel(this, z.LigaExt, LigaControl.Saison.q(),
                          static_cast<std::uint16_t>(z.Runde ? z.Spieltag - 22 : z.Spieltag), z.SpielNummer);
}
