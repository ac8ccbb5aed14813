#pragma once
// The parameters of the window services of results, fixture views and tables, and the kinds
// they name: plain values, no window. The table engine and the scorer lists use these kinds too.

#include <QString>
#include <cstdint>

// The five table kinds.
enum class Tabellenart : std::uint8_t { Standard, Heim, Auswaerts, Vorrunde, Rueckrunde };

// What a caller of the table-position chart sets. `RundenLigaName` and `MitRunde` only come from
// a club's season overview: in 1991/92 the chart then continues with the promotion or relegation
// round of that name.
struct TabellengrafikAufruf {
    std::uint16_t VereinsNummer = 0;
    QString VereinsName;  // the name the caller shows for the club (30 characters)
    Tabellenart TabellenArt = Tabellenart::Standard;
    QString RundenLigaName;
    bool MitRunde = false;
};

// The kinds of scorer list.
namespace TorschuetzenModus {
inline constexpr std::uint8_t Tore = 1;
inline constexpr std::uint8_t Eigentore = 2;
inline constexpr std::uint8_t Elfmetertore = 3;
}  // namespace TorschuetzenModus

// A scorer list of the open season (goals, own goals or penalty goals) up to a matchday; the
// matchday page opens it with the matchday it shows and the figure of that matchday in brackets.
struct TorschuetzenlisteAufruf {
    std::uint8_t Modus = TorschuetzenModus::Tore;
    std::uint16_t Spieltag = 0;
    bool AusTabelle = false;
};
