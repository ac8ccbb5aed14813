#pragma once
// A player's season at one club without a window: one row per match in which he took part
// (league matches of every league of the family whose match index for the season lies in the
// current data directory, then the season's relegation and decider matches), with opponent,
// substitution minutes, goals by kind, missed penalties and cards; the totals of his squad
// entry at the club; his status line; the grid texts and the text export of the view.
//
//     SpielerSaisonInfo info(SpielerPuffer, verein);
//     info.Berechne();   // on the season in memory; loads the season's files into it
//
// Berechne takes the title, the reference date and the withdrawal of the club from the season
// in memory (LigaControl, SaisonDaten, Spieltage, Mannschaften) first, then loads each league's
// season record, matchdays, squad and match details into the same memory; the window has pushed
// the league context and pops it when it closes, which gives the open season back.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

#include "core/TKaderEintrag.h"
#include "core/TSpieler.h"

struct TLigaSaisonEintrag;

// One match of the player.
struct TSpielEinsatz {
    std::uint8_t Teilgenommen = 0;  // in the line-up, substituted, or cautioned for his club
    QString LigaName;
    QString LigaExt;
    std::uint8_t Runde = 0;       // a promotion or relegation round
    std::uint8_t Relegation = 0;  // a relegation or decider match
    std::uint16_t SpielNummer = 0;
    std::uint16_t Spieltag = 0;  // a relegation match: the current matchday of its season
    QString Gegner;              // at most 30 characters, " *" for each caution on the bench
    std::uint8_t InAufstellung = 0;
    std::uint8_t Ausgewechselt = 0;
    std::uint8_t MinuteAus = 0;
    std::uint8_t Eingewechselt = 0;
    std::uint8_t MinuteEin = 0;
    std::uint8_t Tore = 0;  // every goal kind below 99
    std::uint8_t Elfmetertore = 0;
    std::uint8_t Freistosstore = 0;
    std::uint8_t Kopfballtore = 0;
    std::uint8_t Linksschuss = 0;
    std::uint8_t Rechtsschuss = 0;
    std::uint8_t Eigentore = 0;
    std::uint8_t VerschosseneElfmeter = 0;
    std::uint8_t Gelb = 0;
    std::uint8_t GelbRot = 0;
    std::uint8_t Rot = 0;
};

// The twelve totals of one counter group as the totals box shows them.
struct TSaisonSummen {
    int Spiele = 0;
    int Eingewechselt = 0;
    int Ausgewechselt = 0;
    int Tore = 0;
    int Elfmetertore = 0;
    int Eigentore = 0;
    int VerschosseneElfmeter = 0;
    int Gelb = 0;
    int GelbRot = 0;
    int Rot = 0;
    int Kopfballtore = 0;
    int Freistosstore = 0;
};

class SpielerSaisonInfo {
public:
    SpielerSaisonInfo(const TSpieler& spieler, std::uint16_t verein);

    // The view's texts from the season in memory, then SammleSpiele.
    void Berechne();
    // The withdrawal of the club in the season in memory, then every league of the family with
    // a match index of the season in the current data directory, in season and extension order.
    void SammleSpiele();
    // The first played or annulled match of the club on each matchday of the loaded season.
    void LadeLigaSpiele(const TLigaSaisonEintrag& eintrag);
    // The relegation and decider matches of the loaded season in which the club plays a side
    // under the entry's league, when it has a relegation file.
    void LadeRelegationsSpiele(const TLigaSaisonEintrag& eintrag);
    // What the player did in the match whose details are loaded. For a relegation match
    // `eigeneSeite` is the club's side (1 home, 2 away): only the club's records and events
    // count there, and where both sides carry the club's number (`gleicheNummer`, two leagues)
    // the other side's are told apart by DetailSeiten.
    void WerteSpielAus(TSpielEinsatz& spiel, int eigeneSeite = 0, bool gleicheNummer = false);

    const TSpieler& Spieler() const { return spieler_; }
    std::uint16_t VereinsNummer() const { return verein_; }

    // Texts of the window, fixed by Berechne.
    QString Titel;         // league " Saison " season
    QString Stichtag;      // "JJJJMMTT": the date of the current matchday, today without one
    QString AnzeigeName;   // the player's name with first name at the reference date
    QString VereinsName;   // of the club
    QString GruppenTitel;  // name + " (" + club + ")"
    QString Geburtsdatum;  // "TT.MM.JJJJ", empty when not entered

    std::vector<TSpielEinsatz> Spiele;
    TKaderEintrag KaderEintrag{};  // the player's entry at the club, zero until found
    char Rueckzug = ' ';           // "I" or "R" for a withdrawn club
    bool BankVerwarnung = false;   // a caution on the bench was found
    // Header and free-kick goals counted in the league matches and in the relegation matches,
    // over every league of the season whose rows are shown.
    int LigaKopfballtore = 0;
    int LigaFreistosstore = 0;
    int RelegationKopfballtore = 0;
    int RelegationFreistosstore = 0;

    // The status line of the squad entry (loan, transfer, ended contract); empty for none.
    QString StatusText;
    // "Die Spiele wurden annulliert. " and the reason for a withdrawn club; empty otherwise.
    QString RueckzugText() const;
    static QString BankHinweis();

    bool MitRelegation() const { return KaderEintrag.RelegationsZaehler.Spiele != 0; }
    TSaisonSummen LigaSummen() const;
    TSaisonSummen RelegationSummen() const;

    // The grid: 15 column titles (the three card columns without text) and the cells of a row.
    static QStringList Spaltentitel();
    QStringList Zellen(std::size_t i) const;

private:
    void zeigeKaderStatus();

    TSpieler spieler_;
    std::uint16_t verein_;
    int kopfballtore_ = 0;
    int freistosstore_ = 0;
};

// The text export of the view into AusgabeZeilen: the player block with the league (and, when
// shown, relegation) totals, the column header, one line per grid row (one empty row when the
// player has none); pages of 39 lines (38 with the withdrawal note) closed by the note, a rule
// and "Seite n", further pages opened by title, name and column header; lines cut to 125
// characters. Returns the number of lines to write.
int SpielerSaisonInfoExport(const SpielerSaisonInfo& info);
