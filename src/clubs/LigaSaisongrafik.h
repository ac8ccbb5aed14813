#pragma once
// The league history of a club as a chart: one position per year from the first to the last
// season of its season overview, a bar for each season in the current league (the better the
// place, the higher), bars below the zero line for lower leagues, a marker above the bars for
// higher leagues, and a legend of the colours used. Which league is higher or lower comes from
// words of the league names and from the promotion and relegation remarks of the seasons.

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "clubs/SaisonUeberblick.h"

// One year of the chart.
struct TGrafikSaison {
    QString Saison;
    QString LigaName;  // at most 40 characters
    int Platz = 0;
    int AnzahlVereine = 0;
    int Ebene = -128;  // 0 the current league, above higher, below lower, -128 not known
    int IstAbsteiger = 0;
    int IstAufsteiger = 0;
    int HoehereLiga = 0;
    int IstMeister = 0;
    int HatLizenzentzug = 0;
    int EigeneLiga = 0;
    int TieferLiga1 = 0;
    int TieferLiga2 = 0;
    int TieferLiga3 = 0;
    int Unbekannt = 1;  // no overview row for this year
};

struct TLigaEbene {
    QString LigaName;
    int Ebene = -128;
};

struct TLegendenEintrag {
    QString Text;
    QString Bitmap;  // "LEGENDEBLUE", "LEGENDEGRAY", ...
};

inline constexpr int SaisonsJeSeite = 17;

struct TLigaGrafik {
    std::vector<TGrafikSaison> Saisons;  // in season order
    std::vector<TLigaEbene> Ligen;
    bool HatHoehereLiga = false;
    bool HatTiefereLiga = false;
    int M = 0;  // the largest club count of the overview rows
};

// The chart seasons of the overview rows (sorted by season, ascending). `kalenderjahre`: the open
// season is a calendar year; `aktuelleLiga`: the current league's name; `verein`: the club's
// name as chosen.
TLigaGrafik BerechneEbenen(const std::vector<TVereinsSaisonZeile>& zeilen, bool kalenderjahre,
                           const QString& aktuelleLiga, const QString& verein);

// The labels of the higher and the lower band of the left axis.
struct TAchsenTexte {
    QString Hoeher;
    QString Tiefer;
};
TAchsenTexte SetzeAchsenTexte(const TLigaGrafik& grafik);

// The label of left-axis value `wert`.
QString AchsenText(int wert, const TLigaGrafik& grafik, const TAchsenTexte& texte);

// The colour classes of the bars.
enum class Balkenfarbe { Keine, Blau, Grau, Schwarz, Rot, Gelb, Tuerkis, Gruen };

// What a chart season draws at its position.
struct TGrafikPunkt {
    QString Saison;
    std::optional<int> Balken;  // none: an empty entry
    Balkenfarbe Farbe = Balkenfarbe::Keine;
    bool Marker = false;        // a higher-league marker at M + 2
};

// The entries of chart seasons `von` to `bis` (indexes from 0, inclusive), with the legend
// entries they bring (`legende` grows; the first text of each colour stays). `eigeneLiga`: the
// own-league title name.
std::vector<TGrafikPunkt> ZeichneGrafik(const TLigaGrafik& grafik, int von, int bis, const QString& eigeneLiga,
                                        std::vector<TLegendenEintrag>& legende);

// The own-league title name: for a second Bundesliga the name of the league whose files it uses.
QString EigeneLigaTitel(const QString& ligaName, const QString& stammLigaName, bool istStammLiga);

// "Liga Grafiküberblick für " + the trimmed club name.
QString LigaGrafikTitel(const QString& verein);
