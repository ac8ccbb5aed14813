#pragma once
// The matches of one player's incidents in the league family: his own goals (a row per own goal
// with the score it produced), his sendings-off (red or yellow-red) and his converted and missed
// penalties (a row per match). The logic of the windows TSpielerEigentoreUeberblick,
// TSpielerPlatzverweiseUeberblick and TSpielerElfmeterUeberblick: one scan over the seasons with
// match details between the years of the player's first and last season, the rows, their cell
// texts and icons, and the match a row opens.
//
//     SpielerEreignisScan scan(SpielerEreignisScan::Von(aufruf));   // from the all-time list
//     scan.Scanne();
//     for (int k = 1; k <= scan.Zeilenanzahl(); ++k) grid->FuelleZeile(k, scan.Zellen(k));

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

#include "core/PString.h"
#include "matchdetails/SpielOeffnen.h"
#include "shell/dienste/SpielerDienste.h"

// Which incidents a scan looks for.
enum class SpielerEreignisArt : std::uint8_t { Eigentore, Platzverweise, Elfmeter };

// The player as the all-time list hands him over.
struct SpielerEreignisSpieler {
    std::uint16_t SpielerNummer = 0;
    QString Nachname;
    QString Vorname;
    QString NeuerName;    // own goals only: the later surname
    QString NeuerNameAb;  // and the date "JJJJMMTT" from which it holds
    QString ErsteSaison;
    QString LetzteSaison;
};

// One listed match (own goals: one own goal in it).
struct TSpielerEreignisZeile {
    PString<44> LigaName{};
    PString<7> Saison{};
    PString<3> LigaExt{};
    std::uint16_t Spieltag = 0;
    std::uint16_t SpielNummer = 0;
    std::uint16_t HeimVerein = 0;
    std::uint16_t GastVerein = 0;
    // Penalties: converted and missed by the player in the match, and whether any.
    std::uint8_t Verwandelt = 0;
    std::uint8_t Verschossen = 0;
    std::uint8_t VerwandeltFlag = 0;
    std::uint8_t VerschossenFlag = 0;
    // Sendings-off: 1 when he was sent off with yellow-red, with red.
    std::uint8_t GelbRotFlag = 0;
    std::uint8_t RotFlag = 0;
    // Own goals: the score after the own goal.
    std::uint16_t HeimTore = 0;
    std::uint16_t GastTore = 0;
};

struct TLigaSaisonEintrag;

class SpielerEreignisScan {
public:
    SpielerEreignisScan(SpielerEreignisArt art, SpielerEreignisSpieler spieler);

    static SpielerEreignisScan Von(const SpielerEigentoreAufruf& aufruf);
    static SpielerEreignisScan Von(const SpielerPlatzverweiseAufruf& aufruf);
    static SpielerEreignisScan Von(const SpielerElfmeterAufruf& aufruf);

    SpielerEreignisArt Art() const { return art_; }
    const SpielerEreignisSpieler& Spieler() const { return spieler_; }

    // Season entry `eintrag` of `anzahl` is being read.
    using Fortschritt = std::function<void(int eintrag, int anzahl)>;

    // Lists the player's matches afresh. The seasons of the league family of LigaControl whose
    // first year lies between the first years of his first and last season and that have a
    // detail index ("*I."), by season and league name; per season its record, matchdays and
    // squad (a promotion or relegation round: its base league's squad) and, at the first match
    // that needs them, its detail index and details, each read once. The league context is
    // pushed for the scan and popped at its end, also on an IoFehler, which reaches the caller.
    void Scanne(const Fortschritt& fortschritt = {});

    int Zeilenanzahl() const { return static_cast<int>(zeilen_.size()); }
    // Row k from 1 (an empty row outside).
    const TSpielerEreignisZeile& Zeile(int k) const;
    const std::vector<TSpielerEreignisZeile>& Zeilen() const { return zeilen_; }

    static QString Fenstertitel(SpielerEreignisArt art);
    static QString InfoText(SpielerEreignisArt art);
    // The heading row of the grid.
    static QStringList Spaltentitel(SpielerEreignisArt art);
    // The caption of the group around the list: the kind and the player's name.
    QString GruppenTitel() const;

    // The four cells of row k: the season (" " when the row above has the same), the matchday
    // ("   7." / " 12."), the pairing and the text of the last column (the score after an own
    // goal, the counts of a penalty row when they are shown).
    QStringList Zellen(int k) const;
    // The name of the icon drawn in the last column of row k, empty when none.
    QString Symbol(int k) const;
    // Whether a row shows the converted icon (alone or combined), the missed one: the legends.
    bool ZeigtVerwandelt() const;
    bool ZeigtVerschossen() const;

    // The match of row k, for the match view.
    TSpielVerweis Spiel(int k) const;

    // "   7." for 7, " 12." for 12.
    static QString SpieltagText(int spieltag);
    // "  2:1" below 10 home goals, "10:0" from 10 on.
    static QString ErgebnisText(int heim, int gast);

private:
    void ScanneSaison(const TLigaSaisonEintrag& eintrag);

    SpielerEreignisArt art_;
    SpielerEreignisSpieler spieler_;
    std::vector<TSpielerEreignisZeile> zeilen_;
};
