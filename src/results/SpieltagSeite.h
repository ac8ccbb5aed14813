#pragma once
// The matchday page without its window: for the open season, the displayed matchday and the
// active table kind, everything the page, its prints and its text export show — the range and
// labels of the table kind, the table with its remark lines, trend arrows and colours and the
// texts of its eleven grid columns, the result list with the ruling hint, the matchday and
// season statistics, the preview of the next matchday, the postponed and the brought-forward
// matches, the relegation or decider matches, which tabs are shown and whether the page can
// step forward or back.
//
//     SpieltagSeite seite(gewaehlterSpieltag);
//     seite.Baue(Tabellenart::Standard);
//     for (const QStringList& zeile : seite.Daten().TabellenZellen) ...

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/TStatistikSaetze.h"
#include "core/TTabellenSaetze.h"
#include "results/SpieltagBemerkungen.h"
#include "results/TSpieltagTabelleNeu.h"
#include "results/TStatistikWerte.h"

// One row of a list grid of the page (results, preview, postponed, brought-forward and
// relegation matches).
struct TSeitenZeile {
    QStringList Zellen;
    bool Rot = false;               // a bye or an annulled match
    std::uint8_t Spieltag = 0;      // the match's matchday (relegation: 0)
    std::uint16_t SpielNummer = 0;  // the match to show on a double click; 0: none (a bye)
};

// The rows of the statistics print and export, in order: label and the counts of d and up to d
// (spectators with thousands separators).
struct TStatistikZeile {
    QString Bezeichnung;
    QString Spieltag;
    QString Gesamt;
};

struct TRelegationsSeite {
    bool Sichtbar = false;                        // a pairing names another league
    QString Titel = QStringLiteral("Relegationsspiele");  // "Entscheidungsspiel" for a decider
    std::array<std::optional<QString>, 2> Info;   // per pairing; none: the label is hidden
    std::array<std::vector<TSeitenZeile>, 4> Grids;  // tags 1 to 4
};

struct TSpieltagSeitenDaten {
    Tabellenart Art = Tabellenart::Standard;
    int Spieltag = 0;                  // d, the last matchday of the table's range
    QString LigaText;                  // league name + " Saison " + season
    QString BereichText;               // the range label of the table kind
    QString DatumText;                 // d's date "TT.MM.JJJJ"

    TSeitenTabelle Tabelle;
    std::vector<QStringList> TabellenZellen;  // positions 1 to n, 11 columns (crest and arrow empty)
    bool LegendeSichtbar = false;            // a row carries a status suffix

    std::vector<TSeitenZeile> Ergebnisse;
    std::optional<QString> Urteilshinweis;  // none: hidden

    TStatistikWerte StatistikSpieltag;  // d's record
    TStatistikWerte StatistikGesamt;    // up to d
    std::int64_t SpieltagTore = 0;      // counted goals of d
    std::array<std::array<QString, 3>, 8> StatistikZellen;

    bool VorschauSichtbar = false;
    QString VorschauTitel = QStringLiteral("Vorschau");
    TSpieltagsSpiele VorschauSpiele{};  // the matches of d + 1
    std::vector<TSeitenZeile> Vorschau;

    bool NachholSichtbar = false;
    std::vector<TSeitenZeile> Nachholspiele;
    bool VorgezogenSichtbar = false;
    std::vector<TSeitenZeile> Vorgezogene;

    TRelegationsSeite Relegation;

    bool RueckrundeSichtbar = true;
    bool VorwaertsAktiv = false;
    bool RueckwaertsAktiv = false;
};

// The eleven cell texts of table row `i` (1-based position) of a table: rank (blank when shared),
// crest (empty), name with status suffix, matches, wins, draws, losses, goals, quotient or
// difference, points, arrow (empty).
QStringList TabellenZeilenZellen(const TTabellenZeile& zeile, int i, bool torquotient, bool dreiPunkte);

// The ten statistics rows of d and up to d, as the prints and the export show them.
std::vector<TStatistikZeile> StatistikZeilen(const TSpieltagSeitenDaten& daten);

// The name of the program's picture of a trend arrow: "PUNKT", "PFEILUP", "PFEILDOWN"; empty for none.
QString TrendBildName(TTrendPfeil pfeil);

// "  m." below 10, "m." from 10 on.
QString SeitenSpieltag(int spieltag);

class SpieltagSeite {
public:
    // The chosen matchday of the standard table (the chooser's answer).
    explicit SpieltagSeite(int gewaehlterSpieltag);
    ~SpieltagSeite();

    // Builds the page for the table kind. `hoherBildschirm`: the screen is higher than 600
    // pixels (the result column then leaves room for "annulliert").
    void Baue(Tabellenart art, bool hoherBildschirm = true);

    int GewaehlterSpieltag() const { return gewaehlt_; }
    // A new chosen matchday; the caller builds the standard table next.
    void SetzeSpieltag(int spieltag);

    const TSpieltagSeitenDaten& Daten() const { return daten_; }

    // The season's matchdays as the engine loads them and its relegation and statistics records
    // are read at the first build and kept for the following ones, with the season's table
    // histories (TTabellenHistorien::DerSaison, which also hold the rulings, kick-off times, bonus
    // points and start values); after a window that may have changed the season, the next build
    // reads them again.
    void NeuLesen();

private:
    class Spieltagsspeicher;
    void baueErgebnisse(bool hoherBildschirm);
    void baueStatistik(Spieltagsspeicher& spieltage);
    void baueVorschau(Spieltagsspeicher& spieltage);
    void baueNachholspiele(Spieltagsspeicher& spieltage);
    void baueVorgezogene(TabellenQuellen& quellen);
    void baueRelegation(const std::vector<TRelegationsHauptsatz>& saetze);
    void baueTabellenZellen();

    int gewaehlt_;
    TSpieltagSeitenDaten daten_;
    std::shared_ptr<TTabellenHistorien> historien_;
    std::unique_ptr<Spieltagsspeicher> spieltage_;
    std::optional<std::vector<TRelegationsHauptsatz>> relegation_;
    std::optional<std::vector<TSpieltagStatistik>> statistiken_;
};
