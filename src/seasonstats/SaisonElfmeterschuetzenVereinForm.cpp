/*
 * Lets the user pick a club of the season and lists its penalty takers, with the chosen player's
 * picture beside the grid. The club group supplies the club number, BerechneStatistik passes it on
 * to statistik_, and FuelleTabelle shows the rows found. The report and the player button read
 * those same rows. The player button also passes on the club number, so both have to belong to the
 * same computation.
 */
#include "seasonstats/SaisonElfmeterschuetzenVereinForm.h"

#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/VereinsLookups.h"
#include "platform/MyStringGrid.h"
#include "platform/Report.h"
#include "platform/ReportNeu.h"
#include "seasonstats/SaisonElfmeterschuetzenVereinReport.h"
#include "seasonstats/SaisonLigen.h"
#include "shell/BefehlsRegister.h"

TSaisonElfmeterschuetzenVerein::TSaisonElfmeterschuetzenVerein(QWidget* eltern)
    : TSpielerListenAnsicht({.objektName = QStringLiteral("SaisonElfmeterschuetzenVerein"),
                             .titel = SaisonElfmeterschuetzenVerein::Fenstertitel(),
                             .ausgabeTitel = SaisonElfmeterschuetzenVerein::Ausgabetitel(),
                             .hilfe = 6220,
                             .kontext = true,
                             .sichtbareZeilen = 14},
                            eltern) {
    // The group works with names, so the chosen entry is cut before its bracket and then looked up
    // to get the club number. The list and namensLaenge use the same length of 30; change them
    // together.
    auto* gruppe =
        VereinsGruppe({.vereine = [] { return SaisonVereinsliste(30); },
                       .nummer = [](const QString& text) { return VereinsNummerVonName(NameVorKlammer(text)); },
                       .keinVerein = SaisonElfmeterschuetzenVerein::KeinVereinText(),
                       .namensLaenge = 30});

    UeberGrid(gruppe);
    SpielerBildNeben();

    info_ = ZeilenKnopf(QStringLiteral("Spieler &Info"), QStringLiteral("SpielerInfoButton"),
                        [this] { SpielerInfoButtonClick(); });
}

void TSaisonElfmeterschuetzenVerein::InitTabelle() {
    SetzeSpalten({QStringLiteral("Name"), QStringLiteral("Gesamt Elfmeter"), QStringLiteral("Verwandelte Elfmeter"),
                  QStringLiteral("Verschossene Elfmeter")},
                 {27, 19, 23, 24});
}

void TSaisonElfmeterschuetzenVerein::BerechneStatistik(const Fortschritt& fortschritt) {
    // The qualified call takes the base view's header text without virtual dispatch. It is stored
    // in the list because the text file takes its first line from there.
    statistik_.SetzeKopf(TStatistikAnsicht::Kopfzeile());
    // A club number of 0 is allowed and gives an empty list.
    statistik_.Berechne(verein_, fortschritt);
}

void TSaisonElfmeterschuetzenVerein::FuelleTabelle() {
    // Hidden first, so that the picture of a player from the previous club does not remain when
    // there are no rows. It is brought up again only if ZeigeVereinsZeilen returns true.
    bildPanel_->hide();
    if (ZeigeVereinsZeilen(ZellenVon(statistik_), SaisonElfmeterschuetzenVerein::KeineZeilenText(), info_,
                           Befehlsregister().hatSpielerSaisonInfo()))
        ZeigeSpielerBild();
}

std::unique_ptr<report::Report> TSaisonElfmeterschuetzenVerein::ErstelleReport() {
    return report::neu(QPageLayout::Portrait, report::Einheit::ZehntelMm, BaueSaisonElfmeterschuetzenVereinReport,
                       statistik_);
}

void TSaisonElfmeterschuetzenVerein::SpielerInfoButtonClick() {
    const int zeile = GewaehlteZeile(statistik_.Zeilenanzahl());
    // Leaves without doing anything if no row is chosen or the player window is not registered.
    if (zeile == 0 || !Befehlsregister().hatSpielerSaisonInfo()) return;
    // The full player record is passed, which is empty for a number without one, together with the
    // club whose penalties were counted.
    OeffneSpielerSaisonInfo(this, statistik_.SpielerSatz(zeile), verein_);
}
