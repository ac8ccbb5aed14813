#pragma once
// The built-in help: a help window of the program's own shows the page of a help context (see
// HilfeSeiten.h). Every "Hilfe" button and F1 call zeige with its window's context.

class HilfeFenster;

namespace hilfe {

// Pages of the shared dialogs and of the views that have no help number of their own (the
// numbers above 9900 belong to no other window).
inline constexpr int Inhalt = 0;
inline constexpr int AusgabeDrucken1 = 9901;
inline constexpr int AusgabeSpieltag = 9903;
inline constexpr int AusgabeGrafik = 9100;
inline constexpr int AusgabeDrucken5 = 9905;
inline constexpr int AusgabeDrucken6 = 9906;
inline constexpr int Druckvorschau = 9907;
inline constexpr int SpieltagAuswahl = 9910;
inline constexpr int LigaAuswahl = 9911;
inline constexpr int PfadAuswahl = 9912;
inline constexpr int BildAuswahl = 9913;
inline constexpr int Nachricht = 9914;
inline constexpr int Datum = 9915;
inline constexpr int Kreuztabelle = 9920;
inline constexpr int SpielAnsicht = 9921;
inline constexpr int SpielAnsichtBemerkungen = 9922;
inline constexpr int Tabellengrafik = 9923;
inline constexpr int TabellenVergleichGrafik = 9924;
inline constexpr int ImportPruefung = 9925;
inline constexpr int LigaSaisongrafik = 9926;
inline constexpr int SpielerAuswahl = 9927;
inline constexpr int AufstellungUebernehmen = 9928;
inline constexpr int Auswechslung = 9929;
inline constexpr int TorVerwarnung = 9930;
inline constexpr int SpielTrainer = 9931;
inline constexpr int SpielplanAnzeigen = 9932;
inline constexpr int DuplikatAuswahl = 9940;
inline constexpr int SpielerSaisonInfo = 9945;
inline constexpr int TrainerErweitern = 9965;
inline constexpr int SpieltagStatistikGrafik = 10075;
inline constexpr int LigaHistoryGrafik = 10076;
inline constexpr int SchiedsrichterAuswahl = 9985;
inline constexpr int SchiedsrichterErweitern = 9986;
inline constexpr int SpielerkaderErweitern = 10010;
inline constexpr int TrainerSelect = 9970;
inline constexpr int SpielerEigentoreUeberblick = 10030;
inline constexpr int SpielerPlatzverweiseUeberblick = 10031;
inline constexpr int SpielerElfmeterUeberblick = 10032;
inline constexpr int NationalitaetenStatistik = 10035;
inline constexpr int NationalitaetenDetail = 10036;
inline constexpr int GehalteneElfmeter = 10100;
inline constexpr int SaisonStatistikGrafik = 10085;

// Opens the help window (or brings it to the front) at the page of `kontext`; a context without
// a page shows the contents page. Over a modal dialog the help window stays usable.
void zeige(int kontext);

// Closes the help window, as the program does when it ends.
void schliesse();

// The help window while it exists, otherwise nullptr.
HilfeFenster* fenster();

}  // namespace hilfe
