// The road of one request through the real windows of the main window, on an empty program
// directory: a league is created, a season of four new clubs, its whole fixture list entered,
// the season closed and opened again, a player entered for the first club, the results of
// matchday 1 entered (the first match's details with its spectators, the player in the line-up
// and his goal), the spectators per matchday shown, and the table of matchday 1 shown, printed
// to PDF and written as a text file. Then the files are read back at their byte offsets and the
// table is checked against a count of the typed results. A coach entered for the first club
// before the results is offered for the first match's home side. Then a referee is entered and
// listed, and his record read back; once the first match names him, the matchday's officials
// list him and his information shows his season. Last, the player's goal puts him among the
// record scorers and makes him the season's top scorer, the history of the coach entered on the
// road shows his league and his season, the global coach search finds him while the deletion of
// coaches no longer offers him, and the player is transferred to the second club.
//
// The stages of the road are in EndeZuEndeAnlage.cpp, EndeZuEndeStatistiken.cpp,
// EndeZuEndeTabelle.cpp, EndeZuEndeSchiedsrichter.cpp, EndeZuEndeSpieler.cpp and
// EndeZuEndeTrainer.cpp (EndeZuEndeEtappen.h).

#include <gtest/gtest.h>

#include <QApplication>
#include <QPrinter>
#include <map>

#include "EndeZuEndeEtappen.h"
#include "EndeZuEndeStrasse.h"
#include "core/TLigaControl.h"
#include "platform/ReportAusgabe.h"
#include "shell/AusgabeDialogAttrappe.h"
#include "shell/BefehlsRegister.h"
#include "shell/LigaHaupt.h"
#include "support/MeldungsRecorder.h"

namespace {

using namespace endezuende;

class EndeZuEnde : public strasse::Programm {
protected:
    void TearDown() override {
        report::aktuellerDrucker().setOutputFileName(QString());
        Programm::TearDown();
    }
};

TEST_F(EndeZuEnde, FromANewLeagueToThePrintedTableOfTheFirstMatchday) {
    MeldungsRecorder meldungen;
    TLigaHaupt haupt(Befehlsregister());
    haupt.show();
    QApplication::setActiveWindow(&haupt);
    QApplication::processEvents();
    EXPECT_TRUE(meldungen.letzterText().startsWith(QStringLiteral("Es wurde keine LIGA.DAT gefunden.")));

    ASSERT_NO_FATAL_FAILURE(legeLigaAn(haupt, meldungen));
    ASSERT_NO_FATAL_FAILURE(legeSaisonAn(haupt));
    ASSERT_NO_FATAL_FAILURE(legeSpielplanAn(haupt, meldungen));

    // Closed and opened again.
    haupt.aktion(Befehl::SaisonSchliessen)->trigger();
    EXPECT_TRUE(LigaControl.Saison.empty());
    ASSERT_NO_FATAL_FAILURE(strasse::oeffneErsteSaison(haupt));
    ASSERT_EQ(LigaControl.Saison, std::string_view("2005/06"));

    ASSERT_NO_FATAL_FAILURE(nimmSpielerAuf(haupt, meldungen));
    ASSERT_NO_FATAL_FAILURE(nimmTrainerAuf(haupt, meldungen));
    ASSERT_NO_FATAL_FAILURE(gibErgebnisseEin(haupt, meldungen));
    ASSERT_NO_FATAL_FAILURE(zeigeZuschauerProSpieltag(haupt));
    ASSERT_NO_FATAL_FAILURE(zeigeToreProSpieltag(haupt));
    ASSERT_NO_FATAL_FAILURE(zeigeZuschauerUndToreDesVereins(haupt));
    ASSERT_NO_FATAL_FAILURE(zeigeToreDerLiga(haupt));
    ASSERT_NO_FATAL_FAILURE(zeigeToreDesVereins(haupt));
    ASSERT_NO_FATAL_FAILURE(zeigeSpielerchronik(haupt));
    ASSERT_NO_FATAL_FAILURE(zeigeHoechsteSiege(haupt));

    // The table of matchday 1, printed portrait to PDF and written as a text file.
    const QString pdf = tmp.filePath(QStringLiteral("tabelle.pdf"));
    const QString txt = tmp.filePath(QStringLiteral("tabelle.txt"));
    report::aktuellerDrucker().setOutputFormat(QPrinter::PdfFormat);
    report::aktuellerDrucker().setOutputFileName(pdf);
    AusgabeDialogAttrappe dialoge;
    dialoge.druckWahlen = {{true, 1, false, 0, 0}};
    dialoge.dateiNamen = {txt};
    std::map<QString, int> punkteImGrid;
    ASSERT_NO_FATAL_FAILURE(zeigeTabelle(haupt, punkteImGrid));
    ASSERT_NO_FATAL_FAILURE(zeigeToreGrafik(haupt, tmp));

    // The table against a count of the typed results: club 0 beat club 1 3:1, clubs 2 and 3 drew.
    const std::map<QString, int> gezaehlt = {{Vereine[0], 3}, {Vereine[1], 0}, {Vereine[2], 1}, {Vereine[3], 1}};
    EXPECT_EQ(punkteImGrid, gezaehlt);

    const QString daten = LigaControl.DatenPfad;
    ASSERT_NO_FATAL_FAILURE(pruefeDateien(tmp, daten, gezaehlt, pdf, txt));
    ASSERT_NO_FATAL_FAILURE(nimmSchiedsrichterAuf(haupt, meldungen));
    ASSERT_NO_FATAL_FAILURE(bieteZweitenSchiedsrichterAn(haupt));
    ASSERT_NO_FATAL_FAILURE(setzeSchiedsrichterEin(haupt));
    ASSERT_NO_FATAL_FAILURE(zeigeSchiedsrichterDesVereins(haupt));
    ASSERT_NO_FATAL_FAILURE(zeigeTorjaeger(haupt));
    ASSERT_NO_FATAL_FAILURE(zeigeTrainerHistorie(haupt));
    ASSERT_NO_FATAL_FAILURE(sucheTrainer(haupt));
    ASSERT_NO_FATAL_FAILURE(pflegeKader(haupt, meldungen, daten));
    ASSERT_NO_FATAL_FAILURE(zeigeTrainerInformation(haupt));
    ASSERT_NO_FATAL_FAILURE(transferiereSpieler(haupt, meldungen, daten));
    ASSERT_NO_FATAL_FAILURE(benenneSpielerUm(haupt, meldungen));
    ASSERT_NO_FATAL_FAILURE(zeigeTrainerDerSaison(haupt));
    ASSERT_NO_FATAL_FAILURE(zeigeTrainerChronik(haupt));
    ASSERT_NO_FATAL_FAILURE(zeigeTrainerGegenVerein(haupt));
    ASSERT_NO_FATAL_FAILURE(zaehleNationalitaeten(haupt, daten));
    EXPECT_EQ(LigaControl.Saison, std::string_view("2005/06"));
    haupt.hide();
}

}  // namespace
