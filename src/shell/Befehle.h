#pragma once
// Every command of the main window: the menus with their entries and submenus, and the tool
// buttons. One table gives caption, tag, position in the menu tree and what the main window does
// after the command's window has closed. Tag 1 marks what is disabled while no season is open.

#include <QString>
#include <cstdint>

enum class Befehl : int {
    MenueLiga,
    LigaNeu,
    LigaAendern,
    LigaLoeschen,
    LigaBeenden,

    MenueSaison,
    SaisonNeu,
    SaisonOeffnen,
    SaisonAendern,
    SaisonSchliessen,
    Spielplan,
    SpielplanErstellen,
    SpielplanAendern,
    SpielplanAnzeigen,
    SpielplanMannschaft,
    SpielplanZusatzangaben,
    SpieltageTauschen,
    Restprogramm,
    Mannschaftsstatus,
    Sportgericht,
    NachholspieleUeberblick,
    Bonuspunkte,
    VerwarnungenVerein,
    Relegationsspiele,
    UefaTeilnehmer,

    MenueVerein,
    VereinNeu,
    VereinsdatenAendern,
    VereinLigaLoeschen,
    VereinSaisonZurueckziehen,
    Namensaenderung,
    VereinSaisonUeberblick,
    VereinErgebnisChronik,
    VereinErfolgsstatistik,
    VereinErfolgsueberblick,
    VereinSpielerChronik,
    VereinGlobaleSuche,

    MenueSpielerkader,
    KaderErstellen,
    SpielerNeu,
    KaderLetzteSaison,
    KaderAusDatenbank,
    KaderAndereLiga,
    KaderAnzeigen,
    Spielertransfer,
    SaisonAuslaenderStatistik,
    SpielerdatenAendern,
    SpielerLoeschen,
    SpielerGlobaleSuche,

    MenueTrainer,
    TrainerNeu,
    TrainerAndereLiga,
    TrainerdatenAendern,
    TrainerLoeschen,
    TrainerDatenbank,
    TrainerInformation,
    TrainerErfolgsstatistik,
    TrainerLaengsteAmtszeit,
    VereinsTrainerChronik,
    TrainerGegenVerein,
    TrainerNationalUeberblick,
    TrainerSaison,
    TrainerSaisonEntlassungen,
    TrainerGlobaleSuche,

    MenueSchiedsrichter,
    SchiedsrichterNeu,
    SchiedsrichterAndereLiga,
    SchiedsrichterAendern,
    SchiedsrichterLoeschen,
    SchiedsrichterDatenbank,
    SchiedsrichterInformation,
    SchiedsrichterSaisonEinsaetze,
    SchiedsrichterVereinEinsatz,
    SchiedsrichterGepfiffeneSpiele,
    SchiedsrichterGlobaleSuche,

    MenueSpieltag,
    ErgebnisseEingeben,
    ErgebnisseAendern,
    NachholspieleEingeben,
    VorgezogeneSpiele,
    TabelleAnzeigen,
    Kreuztabelle,
    EwigeTabelle,

    MenueStatistiken,
    Saisonstatistik,
    SaisonElfmeter,
    ElfmeterUeberblick,
    Elfmetertorschuetzen,
    ElfmeterschuetzenVerein,
    VerwandelteElfmeter,
    VerschosseneElfmeter,
    Elfmeterhelden,
    SaisonKarten,
    KartenUeberblick,
    KartenSpieler,
    KartenMannschaft,
    SaisonTore,
    ToreUeberblick,
    Torschuetzenstatistik,
    Eigentorschuetzen,
    ToreMinutenTakt,
    SaisonZuschauer,
    ZuschauerUeberblick,
    ZuschauerTabelle,
    ZuschauerVerein,
    Ligastatistik,
    LigaElfmeterHistorie,
    LigaElfmeterHistorieVerein,
    LigaKartenHistorie,
    LigaKartenHistorieVerein,
    LigaTorschuetzenkoenige,
    LigaMeistenSaisonTore,
    LigaToreHistorie,
    LigaToreHistorieVerein,
    LigaHoechsteSiege,
    LigaHoechsteSiegeVerein,
    LigaSiegesserien,
    LigaSiegesserienVerein,
    LigaZuschauerHistorie,
    LigaZuschauerHistorieVerein,
    UefaTeilnahmeVerein,
    LigaSportgerichtsurteile,
    LigaAuslaenderStatistik,
    Spielerstatistik,
    Rekordspieler,
    Rekordtorjaeger,
    MeistenEigentore,
    MeistenPlatzverweise,
    MeistenVerwandelteElfmeter,
    MeistenVerschosseneElfmeter,
    JuengsteSpieler,
    AeltesteSpieler,
    Meister,
    Pokalsieger,
    Supercupsieger,
    TabellengrafikVergleich,

    MenueService,
    StatistikenNeuBerechnen,
    VereinszugehoerigkeitErmitteln,
    SpielerNationalitaetUebernahme,

    MenueHilfe,
    Hilfethemen,
    Info,

    Anzahl
};

inline constexpr int AnzahlBefehle = static_cast<int>(Befehl::Anzahl);

// The tool buttons, from the left.
enum class Knopf : int {
    Beenden,
    LigaNeu,
    SaisonNeu,
    Oeffnen,
    SpielplanAnlegen,
    SpielplanAnzeigen,
    SpielplanMannschaft,
    ErgebnisChronik,
    Spielerkader,
    VereinSpielerChronik,
    SpielerTransfer,
    Historie,
    SpielerAendern,
    TrainerDatenbank,
    SchiedsrichterDatenbank,
    ErgebnissEingeben,
    Nachholspiel,
    ErgebnissAendern,
    Kreuztabelle,
    Tabelle,
    EwigeTabelle,
    TabellengrafikVergleich,
    Meister,
    Pokalsieger,
    VereinErfolge,

    Anzahl
};

inline constexpr int AnzahlKnoepfe = static_cast<int>(Knopf::Anzahl);

enum class BefehlsArt : std::uint8_t {
    Hauptmenue,  // a menu of the menu bar
    Untermenue,  // a submenu inside a menu
    Fenster,     // opens the window registered for it
    Eingebaut,   // the main window does it itself (ending, closing the season, help)
};

// What the main window does after a command's window has closed.
enum class DanachWann : std::uint8_t { Nie, Immer, NachOk };

struct Danach {
    DanachWann wann = DanachWann::Nie;
    bool flagsPruefen = false;  // recompute the availability flags
    bool bitmapNamen = false;   // set the bitmap names again
    bool statusZeile = false;   // fill the status bar with the open season
    const char* grund = nullptr;  // reason of the menu update; none: no update
};

struct BefehlsEintrag {
    Befehl id;
    Befehl eltern;  // the menu or submenu holding it; itself for a menu of the menu bar
    BefehlsArt art;
    std::uint8_t tag;
    const char* text;       // caption (UTF-8), "&" before the access key
    const char* objektName;
    const char* kuerzel;    // shortcut in QKeySequence form, or nullptr
    Danach danach;
};

struct KnopfEintrag {
    Knopf id;
    Befehl befehl;  // runs the handler of this command
    const char* objektName;
    const char* hinweis;  // tooltip (UTF-8)
    std::uint8_t tag;
    const char* bild;  // resource path of the picture
};

const BefehlsEintrag& befehlsEintrag(Befehl b);
const KnopfEintrag& knopfEintrag(Knopf k);
QString befehlsText(Befehl b);
QString knopfHinweis(Knopf k);

constexpr int nr(Befehl b) { return static_cast<int>(b); }
constexpr int nr(Knopf k) { return static_cast<int>(k); }
