#pragma once
// The read-only view of one match without its window: what the header, the pitch, the bench,
// the coach labels and the goals and cautions grids show, the caution lists per side, and the
// name, shirt-number and minute rules the printout, the text export and the remarks view use.
// The match is opened through the editor's loader (clubs, crests, squads, shirt numbers and
// the stored details); the view's own display rules are here.
//
// Side 1 is the home club, side 2 the away club throughout.

#include <QString>
#include <cstdint>
#include <map>
#include <vector>

#include "core/Arr1.h"
#include "core/TSpielDetails.h"
#include "core/TSpieler.h"
#include "core/TStatistikSaetze.h"
#include "matchdetails/Detailpuffer.h"

// One caution of a side for the printout and the text export; a club-related caution has
// player 0 and its number of cards as count.
struct TKartenEintrag {
    std::uint16_t VereinsNummer = 0;
    std::uint16_t SpielerNummer = 0;
    std::uint8_t Kartenart = 0;  // 1 red, 2 yellow-red, 3 yellow, 4 time penalty
    std::uint8_t Minute = 0;
    QString Nachname;
    QString Vorname;
    std::uint8_t Rueckennummer = 0;
    std::uint8_t Anzahl = 0;
};

// A player label on the pitch (tags 1 to 47 and 101 to 147).
struct TAnsichtSpielfeld {
    QString Text;
    bool Zentriert = true;
    QString Hinweis;
    std::uint16_t Spieler = 0;
    std::uint16_t Verein = 0;
    int Seite = 1;
};

// A substitution label (tags 51 to 54 and 151 to 154); the player is the one coming on.
struct TAnsichtWechsel {
    QString Text;
    QString Hinweis;
    std::uint16_t Spieler = 0;
    std::uint16_t Verein = 0;
    int Seite = 1;
};

struct TAnsichtTrainer {
    std::uint16_t TrainerNummer = 0;  // 0: the label stays hidden
    QString Text;
    QString Hinweis;
};

// A row of the goals grid.
struct TAnsichtTorZeile {
    int WappenSeite = 1;  // whose small crest stands in column 0
    QString Stand;
    QString Name;
    QString Minute;
    QString Art;
};

// A row of the cautions grid.
struct TAnsichtKartenZeile {
    int WappenSeite = 1;
    std::uint8_t Kartenart = 0;  // the row kind the card picture and the red count follow
    std::uint8_t Zaehler = 0;
    QString Karte;  // bitmap name, empty for none
    QString Anzahl;
    QString Name;
    QString Minute;
    bool RoteSchrift = false;  // the count is red: a yellow card whose count is a multiple of 5
};

class TSpielAnsicht {
public:
    // The caller's parameters.
    std::uint8_t Spielmodus = SpielmodusLiga;
    std::uint16_t Spieltag = 0;
    std::uint16_t SpielNummer = 0;

    // Loads the match of the open season (league mode) or of its relegation file and builds
    // everything below. The league context is the same afterwards.
    void Lade();
    // Builds pitch, bench, coaches and both grids again from the detail groups in memory (the
    // substitutions of the loaded match ordered by minute first).
    void ZeigeSpielDetails();

    // Header.
    QString LigaText;
    QString SpieltagText;
    QString DatumText;  // "TT.MM.JJJJ"; kept from the previous load when the match has no date
    QString UhrzeitText;
    QString Spielort;
    QString Zuschauer = QStringLiteral("0");
    QString PaarungText;
    QString ErgebnisText;
    bool ErgebnisSichtbar = false;
    QString SportgerichtText;
    bool SportgerichtSichtbar = false;

    // The loaded match: clubs, names, extensions, crests, match date, squads, shirt numbers,
    // line-ups, substitutions, missed penalties and referee team.
    TDetailpuffer Puffer;
    TRelegationsHauptsatz RelegationsSatz{};
    bool RelegationsSatzGefunden = false;
    TRelegationsspielDaten RelegationsSpiel{};
    bool DetailsVorhanden = false;

    std::map<int, TAnsichtSpielfeld> Spielfeld;  // by tag
    std::map<int, TAnsichtWechsel> Bank;         // by tag
    Arr1<TAnsichtTrainer, 2> Trainer{};
    std::vector<TAnsichtTorZeile> Tore;
    std::vector<TAnsichtKartenZeile> Karten;
    Arr1<std::vector<TKartenEintrag>, 2> Kartenlisten{};
    bool InfoBild = false;  // remarks or missed penalties exist

    // The remark lines of the match (kind and text), in stored order.
    struct Bemerkungszeile {
        char Art = ' ';
        QString Text;
    };
    std::vector<Bemerkungszeile> Bemerkungszeilen;
    bool SchiedsrichterSatz = false;  // the details hold a referee-team record
    TSchiedsrichterDaten Schiedsrichter{};
    TDetailDatensatz Fehlelfmeter{};  // the missed-penalty record ("E" when there is one)

    // The texts of all remark lines of kind "B", joined without separator.
    QString Bemerkungstext() const;

    // Rules shared with the printout, the text export and the remarks view. A player's side is
    // `seite` where the caller knows it (a line-up or a substitution of that side), else the
    // side of his club, and where both sides carry one club number (clubs of two leagues) the
    // side of the player.
    TSpieler HoleSpieler(std::uint16_t spieler, std::uint16_t verein, int seite = 0) const;
    std::uint8_t Rueckennummer(std::uint16_t verein, std::uint16_t spieler, int seite = 0) const;
    // The one side whose line-up or bench holds him, else the first whose squad list does; 1.
    int SeiteDesSpielers(std::uint16_t spieler) const;
    int SeiteDesVereins(std::uint16_t verein, std::uint16_t spieler) const;
    bool NamensvetterVorhanden(std::uint16_t spieler, std::uint16_t verein, int seite = 0) const;
    QString AnzeigeNameImSpiel(std::uint16_t verein, const TSpieler& spieler, int seite = 0) const;
    QString SpielerHinweis(const TSpieler& spieler) const;
    QString MinutenText(int minute) const;
    int AnzahlKarten(int seite) const;
    // Entry n (from 1) of the side's list; an all-zero entry outside.
    TKartenEintrag KartenEintrag(int seite, int n) const;
    // The later surname once valid before the match date, else the surname.
    QString NachnameAmSpieltag(const TSpieler& spieler) const;

private:
    void leere();
    void ladeLigaspiel();
    void ladeRelegationsspiel();
    void sortiereAuswechslungen();
    void zeigeTrainer(int seite);
    void zeigeTore();
    void zeigeKarten();
    // The side whose small crest a row shows; `seite` the player's side where known.
    int wappenSeite(std::uint16_t verein, std::uint16_t spieler, int seite = 0) const;
};
