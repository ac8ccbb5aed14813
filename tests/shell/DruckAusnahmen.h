#pragma once
// The texts of a window that its printout leaves out or words otherwise, with the reason: the
// printout check (DruckPruefungTest.cpp) looks for every other heading, label and totals text of
// the window on the printed pages (support/DruckVergleich.h). A row names the window (a row of
// the window check "TFenster_Fall" falls under "TFenster"), the widget and the text (empty: every
// text of the widget).

#include <vector>

#include "support/DruckVergleich.h"

// The printout's design prints these otherwise: checked against the report of the window.
inline const std::vector<druckvergleich::Ausnahme> DruckAusnahmen{
    {"Druckvorschau", "SeitenLabel", "", "the preview's page counter belongs to the preview, not to the printout"},
    // The squad printout: the page head, the framed column heads and the rows; no totals block.
    {"TSpielerkaderAnzeigen", "GroupBox3", "", "the squad printout has no totals block"},
    {"TSpielerkaderAnzeigen", "GroupBox4", "", "the squad printout has no count of its players"},
    {"TSpielerkaderAnzeigen", "LabelTore", "", "the squad printout has no totals block"},
    {"TSpielerkaderAnzeigen", "LabelEigTore", "", "the squad printout has no totals block"},
    {"TSpielerkaderAnzeigen", "LabelElfmTore", "", "the squad printout has no totals block"},
    {"TSpielerkaderAnzeigen", "LabelVerElfm", "", "the squad printout has no totals block"},
    {"TSpielerkaderAnzeigen", "LabelGelb", "", "the squad printout has no totals block"},
    {"TSpielerkaderAnzeigen", "LabelGelbRot", "", "the squad printout has no totals block"},
    {"TSpielerkaderAnzeigen", "LabelRot", "", "the squad printout has no totals block"},
    {"TSpielerkaderAnzeigen", "LabelAlter", "", "the squad printout has no average age"},
    {"TSpielerkaderAnzeigen", "LabelAuslSpieler", "", "the squad printout has no share of foreign players"},
    {"TSpielerkaderAnzeigen", "QLabel", "Durchschnittsalter", "the squad printout has no average age"},
    {"TSpielerkaderAnzeigen", "QLabel", "Ausländeranteil", "the squad printout has no share of foreign players"},
    {"TSpielerkaderAnzeigen", "QLabel", "T = Transfer, A = Ausgeliehen, V = Vertrag aufgelöst",
     "the squad printout writes the leaving state out in its row (\"Transfer\"), it needs no legend"},
    {"TSpielerkaderAnzeigen", "QLabel", "Mannschaft", "the club chooser's caption: the printout names the club in its head"},
    {"TSpielerkaderAnzeigen", "StringGrid1", "Vorname", "the squad printout prints name and first name in its column \"Name\""},
    {"TSpielerkaderAnzeigen", "StringGrid1", "St.", "the squad printout writes the leaving state out at the end of the row"},
    {"TSpielerkaderAnzeigen", "StringGrid1", "Eg-T", "the squad printout heads the own goals \"Eg-Tore\""},
    // The penalty lists of a season: league, title with the season and the column heads.
    {"TSaisonVerschosseneElfmeter", "GroupBox1", "", "the penalty list's printout has no count of its penalties"},
    {"TSaisonVerwandelteElfmeter", "GroupBox1", "", "the penalty list's printout has no count of its penalties"},
    {"TSaisonVerwandelteElfmeter", "MyStringGrid1", "verw. zum", "the printout heads the column \"verwandelt zum\""},
    // The history reports of penalties, cards and goals (per matchday, league, club).
    {"TLigaKartenHistory", "GroupBox1", "", "the cards printout frames its totals under the card names, without a caption"},
    {"TLigaKartenHistoryVerein", "GroupBox1", "", "the cards printout frames its totals under the card names, without a caption"},
    {"TSaisonKartenUeberblick", "GroupBox1", "", "the cards printout frames its totals under the card names, without a caption"},
    {"TSaisonElfmeterUeberblick", "GroupBox1", "", "a season's penalty printout frames its totals without a caption"},
    {"TSaisonToreUeberblick", "GroupBox1", "", "a season's goal printout frames its totals without a caption"},
    // The cards per club: the totals box under the card names, the fair-play rule in the footer.
    {"TSaisonKartenMannschaftUeberblick", "GroupBox1", "", "the printout frames its totals under the card names, without a caption"},
    {"TSaisonKartenMannschaftUeberblick", "GroupBox2", "", "the printout states the fair-play rule in its footer instead"},
    {"TSaisonKartenMannschaftUeberblick", "QLabel", "Für jede", "the printout states the fair-play rule in its footer instead"},
    // The postponed matches: the season's list under the league, the overview under the season.
    {"TSpieltagNacholspieleNeu", "LigaLabel", "", "the printout of a season's postponed matches heads them with the league alone"},
    {"TSpieltagNacholspieleNeu", "NachholspieleGrid", "Spt.", "the printout heads the column \"Spieltag\""},
    {"TLigaNachholspieleUeberblick", "UeberblickGrid", "Spt.", "the printout heads the column \"Spieltag\""},
    {"TLigaNachholspieleUeberblick", "UeberblickGrid", "Offene Spielpaarung", "the printout heads the column \"Nachholspiel\""},
    // The players' record lists of the league and the penalty lists of a season and a club.
    {"TLigaMeistenEigentore", "MyStringGrid1", "Name", "the printout heads the column \"Spielername\""},
    {"TLigaMeistenPlatzverweise", "MyStringGrid1", "Name", "the printout heads the column \"Spielername\""},
    {"TLigaRecordSpielerTore", "MyStringGrid1", "Name", "the printout heads the column \"Spielername\""},
    {"TLigaMeistenElfmeter", "StringGrid1", "Name", "the printout heads the column \"Spielername\""},
    {"TLigaMeistenElfmeter", "StringGrid1", "Verwandelt", "the printout heads the column \"verwandelte\" with its rate"},
    {"TLigaMeistenElfmeter", "StringGrid1", "Verschossen", "the printout heads the column \"verschossene\" with its rate"},
    {"TSaisonElfmeterhelden", "StringGrid1", "Name", "the printout heads the column \"Spielername\""},
    {"TSaisonElfmeterhelden", "StringGrid1", "Geh. Elfm.", "the printout heads the column \"Gehaltene Elfmeter\""},
    {"TSaisonElfmeterhelden", "StringGrid1", "Verein", "the printout heads the column \"Mannschaft\""},
    {"TSaisonElfmeterschuetzenVerein", "MyStringGrid1", "Name", "the printout heads the column \"Spieler\""},
    {"TLigaSportsgerichtsurteile", "MyStringGrid1", "Nä. Platz.", "the printout heads the column \"Nächst. Platz.\""},
    {"TLigaZuschauerHistory", "MyStringGrid1", "Schnitt pro Spiel", "the printout heads the column \"Zuschauerschnitt\""},
    {"TLigaZuschauerHistoryVerein", "MyStringGrid1", "Schnitt pro Spiel", "the printout heads the column \"Zuschauerschnitt\""},
    {"TLigaSiegesserien", "MyStringGrid1", "Anz. Spiele", "the printout heads the column \"Anzahl Spiele\""},
    {"TLigaSiegesserieVerein", "MyStringGrid1", "Anz. Spiele", "the printout heads the column \"Anzahl Spiele\""},
    {"TSaisonToreMinutenTaktMannschaft", "GroupBox2", "", "the printout frames the totals under the minute spans, without a caption"},
    {"TSaisonSpielplanMannschaft", "SpielplanGrid", "Spielort", "the portrait printout has no venue column (the landscape one has)"},
    // The coaches' printouts.
    {"TTrainerErfolgsstatistik", "MyStringGrid1", "", "the printout heads the title columns with their trophies"},
    {"TTrainerLaengsteAmtszeit", "LigaLabel", "", "the printout names the league only when it lists the coaches of the league's clubs"},
    {"TTrainerInformation", "NationalGroupBox", "", "the printout heads the list \"Nationale Trainererfolge :\""},
    {"TTrainerInformation", "InternationalGroupBox", "", "the printout heads the list \"Internationale Trainererfolge :\""},
    {"TTrainerDatenbank", "MyStringGrid1", "Geb-Datum", "the printout heads the column \"Geb.Datum\""},
    {"TTrainerSaisonEntlassungen", "MyStringGrid1", "Nach Spieltag", "the printout heads the column \"Spieltag\""},
    {"TVereinsTrainerChronik", "LigaLabel", "", "the club coach chronicle's printout is headed by its title and the club, across leagues"},
    {"TTrainerGegenVerein", "LabelLiga", "", "the printout is headed \"Persönliche Trainer Statistik gegen einen bestimmten Verein\", without the league"},
    {"TTrainerGegenVerein", "GroupBox2", "", "the printout words it \"Persönliche Trainer Statistik gegen\" and the club"},
    // The referees' printouts.
    {"TSchiedsrichterPlatzverweise", "MyStringGrid1", "Spieler / Verein", "the printout heads the column \"Spieler\""},
    {"TSchiedsrichterPlatzverweise", "QLabel", "Name", "the printout heads its page with the referee's name alone"},
    {"TSchiedsrichterPlatzverweise", "QLabel", "Geburtsdatum", "the printout heads its page with the referee's name alone"},
    {"TSchiedsrichterPlatzverweise", "QLabel", "Wohnort", "the printout heads its page with the referee's name alone"},
    {"TSchiedsrichterPlatzverweise", "QLabel", "Verband", "the printout heads its page with the referee's name alone"},
    {"TSchiedsrichterPlatzverweise", "LabelVerband", "", "the printout heads its page with the referee's name alone"},
    {"TSchiedsrichterPlatzverweise", "LabelDatum", "", "the printout heads its page with the referee's name alone"},
    // The titles and nationality overviews.
    {"TLandesChampion", "PokalLabel", "", "the champions printout lists years and clubs, without the trophies and their note"},
    {"TMannschaftErfolgsstatistik", "MyStringGridHeader", "", "the printout heads the title groups \"Nationale Erfolge\" and \"Internationale Erfolge\""},
    {"TMannschaftErfolgsstatistik", "MyStringGrid1", "", "the printout heads the title columns with their trophies"},
    {"TMannschaftErfolgsueberblick", "MyStringGridHeader", "", "the printout heads the title groups \"Nationale Erfolge\" and \"Internationale Erfolge\""},
    {"TMannschaftErfolgsueberblick", "MyStringGrid1", "", "the printout heads the title columns with their trophies"},
    {"TSaisonAuslaenderStatistik", "GroupBox1", "", "the nationality printout has the league line, its title and the rows, no share or count of the whole"},
    {"TTrainerNationalUeberblick", "GroupBox1", "", "the nationality printout has the league line, its title and the rows, no count of the whole"},
    // The club's season overview and player chronicle.
    {"TMannschaftSaisonUeberblick", "MyStringGrid1", "Platz.", "the printout heads the column \"Platz\""},
    {"TMannschaftSpielerChronik", "MyStringGrid1", "Name", "the printout heads the column \"Spielername\""},
    // The referees' cards and lists.
    {"TSchiedsrichterInformation", "GroupBoxBemerkung", "", "the printout adds the remark, under \"Bemerkung :\", only when there is one"},
    {"TSchiedsrichterInformation", "GroupBox2", "", "the printout heads the counts \"Einsätze\""},
    {"TSchiedsrichterInformation", "QLabel", "Verband", "the printout joins home town, club and association after \"Wohnort :\""},
    {"TSchiedsrichterInformation", "QLabel", "Verein", "the printout joins home town, club and association after \"Wohnort :\""},
    {"TSchiedsrichterSaisonEinsaetze", "StringGrid1", "Name", "the printout heads the column \"Schiedsrichtername\""},
    {"TSchiedsrichterSaisonInfo", "GroupBox2", "", "the printout lists the matches under its column heads alone"},
    {"TSchiedsrichterZusatzInfo", "QLabel", "Datum Saison Spt.", "the printout gives a debut's date, season and matchday without captions"},
    {"TSchiedsrichterZusatzInfo", "QLabel", "Spielpaarung", "the printout gives a debut's pairing without a caption"},
    {"TTrainerHistorie", "TrainerLabel", "", "the printout names the coach surname first (\"Beck, Michael\")"},
    // The season information of a player and the history of a coach.
    {"TSpielerSaisonInfoAnzeigen", "GroupBox1", "", "the printout gives the player and his club after \"Spielername :\" and \"Verein :\""},
    {"TSpielerSaisonInfoAnzeigen", "StringGrid1", "", "the printout heads the columns with two-line heads of its own and the card pictures"},
    {"TTrainerHistorie", "MyStringGridHeader", "", "the printout frames the leagues under \"Liga\" / \"Einsätze\" and heads the stations itself"},
};
