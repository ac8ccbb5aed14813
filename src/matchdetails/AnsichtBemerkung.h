#pragma once
// The remarks view of a match without its window: the referee team's names and pictures (or
// the referee lines of older data), the remark text and the missed penalties with the
// goalkeepers who saved them, from the detail groups of the match the view has loaded.

#include <QString>
#include <cstdint>
#include <functional>
#include <string>

#include "core/Arr1.h"

// The referee's full name at `spieldatum` ("JJJJMMTT"); empty for 0 or an unknown number.
// Mode 1 puts a line feed and a carriage return before the bracket of home town and
// association; a bracket part of more than 25 characters is cut to 25 and closed again.
QString SchiedsrichterName(std::uint16_t nummer, int modus, const QString& spieldatum);

// The referee's picture file in the league's referee picture directory; empty when there is
// none.
QString SchiedsrichterBild(std::uint16_t nummer);

// What the remarks view is handed by the match view.
struct TBemerkungsAufruf {
    Arr1<std::string, 2> LigaExtensionen{};
    Arr1<std::uint16_t, 2> Vereinsnummern{};
    Arr1<QString, 2> Vereinsnamen{};
    QString Spieldatum;  // "JJJJMMTT"
    // The shirt number of a player of the club on side `seite`.
    std::function<std::uint8_t(std::uint16_t verein, std::uint16_t spieler, int seite)> Rueckennummer;
    // The side (1 home, 2 away) of a player of the club; unset: the side of the club. Where
    // both sides carry one club number (clubs of two leagues) only the player tells the side.
    std::function<int(std::uint16_t verein, std::uint16_t spieler)> Seite;
};

struct TBemerkungsAnsicht {
    // Captions "Schiedsrichter", "Assistenten", "4. Offizieller".
    Arr1<bool, 3> TitelSichtbar{};
    // The four name labels: referee, assistant 1 and 2, fourth official.
    Arr1<QString, 4> Namen{};
    Arr1<bool, 4> NameSichtbar{true, false, false, false};
    // The picture panels and the picture files (empty: the picture stays hidden).
    Arr1<bool, 4> PanelSichtbar{true, true, true, false};
    Arr1<QString, 4> Bilder{};
    QString Bemerkung;
    bool BemerkungSichtbar = false;
    QString TitelHeim;  // "Verschossene Elfmeter (" + name + ")"
    QString TitelGast;
    // Missed penalties: labels 1 to 3 home, 4 to 6 away.
    Arr1<QString, 6> Elfmeter{};
};

// Builds the view from the global detail groups. The current league is the same afterwards.
TBemerkungsAnsicht BaueBemerkungsAnsicht(const TBemerkungsAufruf& aufruf);
