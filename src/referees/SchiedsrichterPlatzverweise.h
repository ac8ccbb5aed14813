#pragma once
// The sendings-off in the matches one referee refereed, without the window: the red and
// yellow-red cards of players in the match details and those booked against the clubs, over
// the seasons of the league family within his years (one season-list entry per step), the
// four sorts, the grid's cell texts and the paged text file. The window "Platzverweise eines
// Schiedsrichter" shows it.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/PString.h"
#include "core/TLigaControl.h"
#include "core/TSchiedsrichter.h"
#include "referees/SchiedsrichterEinsaetze.h"

// One sending-off.
struct TPlatzverweisEintrag {
    PString<7> Saison{};
    std::uint16_t Spieltag = 0;  // the matchday's position in the season's matchday list
    std::uint16_t SpielNummer = 0;
    std::uint16_t HeimVerein = 0;
    std::uint16_t GastVerein = 0;
    std::uint8_t Kartenart = 0;  // 1 red, 2 yellow-red
    std::uint16_t SpielerNummer = 0;  // 0 for a caution booked against the club
    PString<25> Name{};
    PString<20> Vorname{};
    std::uint16_t VereinsNummer = 0;  // the player's club in the event, or the club of the caution
    PString<3> LigaExt{};
};

enum class PlatzverweisSortierung { SaisonAufsteigend, SaisonAbsteigend, Spielername, Karten };

class SchiedsrichterPlatzverweise {
public:
    void SetzeSchiedsrichter(const TSchiedsrichter& s) { schiedsrichter_ = s; }
    const TSchiedsrichter& Schiedsrichter() const { return schiedsrichter_; }

    // "Dr. ", first name and blank, then his newest name.
    QString NameText() const;

    // Starts the scan with the open league current; then ScanSchritt until ScanFertig.
    void StarteScan();
    bool ScanFertig() const { return !scan_.Laeuft(); }
    int ScanErledigt() const { return scan_.Erledigt(); }
    int ScanAnzahl() const { return scan_.Anzahl(); }
    // Works on the next season-list entry: the player cards of the matches he refereed, in
    // matchday and event order, then the cautions booked against the clubs of those matches
    // (per side yellow-red, then red), the players' names looked up by their numbers. Returns the
    // number of entries it added. The last step gives LigaControl back as it was at the start.
    // IoFehler of a damaged file passes through, with the scan ended.
    int ScanSchritt();
    void BrecheScanAb() { scan_.Beende(); }

    const std::vector<TPlatzverweisEintrag>& Eintraege() const { return eintraege_; }
    int Anzahl() const { return static_cast<int>(eintraege_.size()); }
    const TPlatzverweisEintrag& Eintrag(int n) const { return eintraege_.at(static_cast<std::size_t>(n - 1)); }

    void Sortiere(PlatzverweisSortierung sortierung);
    // The sort line of the printout and the text file.
    static QString SortierText(PlatzverweisSortierung sortierung);

    // The three cells of row n (from 1); column 1 begins with seven blanks for the card picture.
    QStringList Zellen(int n) const;
    static QStringList Ueberschriften();
    // The player text of the printout: name, ", " and first name, " (" club ")"; a caution booked
    // against the club " (" club ")"; at most 75 characters.
    QString SpielerText(int n) const;
    QString PaarungText(int n) const;

    // Fills AusgabeZeilen with the text file in pages of 30 rows under the league `liga`, in the
    // order `sortierung` names; returns the number of lines to write.
    int Exportiere(const QString& liga, PlatzverweisSortierung sortierung) const;

private:
    TSchiedsrichter schiedsrichter_{};
    SchiedsrichterSaisonScan scan_;
    std::vector<TPlatzverweisEintrag> eintraege_;
};
