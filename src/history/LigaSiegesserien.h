#pragma once
// The longest runs of consecutive wins or defeats over every season of the league family: for
// every club of the league (TLigaSiegesserien) or for one chosen club (TLigaSiegesserieVerein).
// The logic of both windows: the streaks, their split at season boundaries, the order, the cut
// to the long streaks, the grid cells (one line per match), the grid line of a match and the
// text files; it is also the source their printouts read.
//
// League view: every club met in a season's club list keeps a running streak from then on, under
// all its names (a name change or a name taken back does not end a run), each streak and each of
// its parts named as the club was called in its first match; on each matchday the club's first
// match that counts (a win, or a defeat) extends it, whatever the match's status (an open 0:0 is a draw, an annulled match counts by its stored goals); a
// matchday without such a match ends it. Club view: the club is followed through its name
// changes; a season without the club is skipped (the run goes on), only played matches count,
// and the club's first played match of a matchday decides. A streak still running after the
// last matchday of the last season is closed there. Every match of a streak keeps its season
// and league extension, so that it opens in its own season.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/PString.h"
#include "core/TSaisonDaten.h"
#include "history/RekordSaisons.h"
#include "seasonstats/ListenSaisons.h"
#include "seasonstats/StatistikQuelle.h"

// One match of a streak, with where it was played.
struct TSerienSpiel {
    PString<7> Saison{};
    PString<3> LigaExt{};
    std::uint16_t Spieltag = 0;  // the position of the matchday in the season's matchdays
    TSpielpaarung Spiel{};
};

// The fields every streak holds.
struct TSerienDaten {
    PString<7> StartSaison{};
    std::uint16_t StartSpieltag = 0;
    std::uint16_t LetzterSpieltagStartSaison = 0;
    PString<7> EndSaison{};
    std::uint16_t EndSpieltag = 0;
    std::uint16_t LetzterSpieltagEndSaison = 0;
    std::uint16_t Laenge = 0;
    PString<3> LigaExt{};  // of the season of the last match added
    std::uint16_t Saisons = 0;  // the seasons its matches were played in
    std::vector<TSerienSpiel> Spiele;
};

// A streak of the league view: the club's.
struct TLigaSerie : TSerienDaten {
    std::uint16_t VereinsNummer = 0;
};

// A streak of the club view.
struct TVereinsSerie : TSerienDaten {};

namespace SerienModus {
inline constexpr int Siege = 0;         // RadioGroup1 "Siegesserie"
inline constexpr int Niederlagen = 1;   // "Niederlagenserie"
inline constexpr int Uebergreifend = 0; // RadioGroup2 "Saison übergreifend"
inline constexpr int InnerhalbSaison = 1;  // "Innerhalb einer Saison"
}  // namespace SerienModus

// The parts both views share, on their own streak type; the grid lines are also the source
// their printouts read.
template <typename Serie>
class SerienListe : public StatistikQuelle<QStringList> {
public:
    // Ends a running streak: stored when longer than one match; the running one is emptied. A
    // streak shorter than `ohneSpieleUnter` is stored without its matches: it can never be
    // shown, yet it keeps its place (and its parts' places) in the order of the streaks shown.
    void Beende(Serie& laufend, int ohneSpieleUnter = 0);
    // "Innerhalb einer Saison": every streak over more than one season becomes one part per
    // season, the first part in its place, the others appended in order.
    void TeileSerien();
    // Keeps the streaks longer than `minimum` - 1 matches, longest first, among equal lengths
    // the earlier start season, in the order an exchange selection sort of all streaks gives.
    void Schwelle(int minimum);

    const std::vector<Serie>& Serien() const { return serien_; }
    // The number of grid lines of match rows: one per match of every streak.
    int Spielzeilen() const;
    // The streak and match (both from 1) of grid line `zeile` (from 1); false past the last match.
    bool SpielDerZeile(int zeile, int& serie, int& spiel) const;
    // The match of grid line `zeile`; nullptr past the last match.
    const TSerienSpiel* SpielZuZeile(int zeile) const;
    // Where the match of grid line `zeile` was played; none past the last match.
    std::optional<TGelistetesSpiel> Spiel(int zeile) const;

    int Modus() const { return modus_; }
    int Teilung() const { return teilung_; }

    void SetzeLigaName(const QString& name) { labelLiga_ = name; }
    QString LabelLiga() const { return labelLiga_; }
    // The grid lines, one per match.
    const std::vector<QStringList>& Zellen() const { return zellen_; }

    QString Kopfzeile() const override { return labelLiga_; }
    int Zeilenanzahl() const override { return static_cast<int>(zellen_.size()); }
    // Grid line k; blank cells for any other k.
    const QStringList& HoleZeile(int k) const override;

protected:
    static void Verlaengere(Serie& laufend, const TLigaSaisonEintrag& e, int spieltag, const TSpielpaarung& spiel);
    static void LeereSerie(Serie& s);

    std::vector<Serie> serien_;
    std::vector<QStringList> zellen_;
    QString labelLiga_;
    int modus_ = SerienModus::Siege;
    int teilung_ = SerienModus::Uebergreifend;
    int einzug_ = 0;  // the result indent of the grid
};

// Whether the match counts for the club in the mode: a win (a defeat) of the club; false when
// the club does not play in it.
bool ZaehltFuerVerein(const TSpielpaarung& spiel, std::uint16_t verein, int modus);
// The club the match counts for in the mode: the home club when it won (lost), else the away
// club when it won (lost) and is another club; 0 for a draw.
std::uint16_t GezaehlterVerein(const TSpielpaarung& spiel, int modus);

// The texts of the first line of a streak: length, start season and matchday, end season and
// matchday as the grid shows them.
QStringList SerienKopfZellen(const TSerienDaten& s);
// The result as the grid shows it: the indent, 4 blanks (2 from 10 home goals on), "h:a".
QString SerienErgebnis(const TSpielpaarung& spiel, int einzug);

class LigaSiegesserien : public SerienListe<TLigaSerie> {
public:
    static QString Fenstertitel() { return QStringLiteral("Sieges- und Niederlagenserien in der Liga"); }
    static QString Ausgabetitel() { return QStringLiteral("Drucken der Siegesserie in der Liga"); }
    static QString KeineSerienText() {
        return QStringLiteral(
            "Es konnten keine Serien, mit mehr als 4 gewonnenen bzw. verlorenen Spiele, ermittelt werden.  ");
    }
    static constexpr int Mindestlaenge = 5;

    // The mode texts of the printout ("Saison übergreifende Siegesserien." ...).
    static QString ModusText(int modus, int teilung);
    // The title of the text file.
    static QString ExportTitel(int modus, int teilung);

    // Computes the streaks of every club over the league family's fixture lists, split and cut
    // as the modes say, sorted. The caller holds the league context pushed.
    void Berechne(int modus, int teilung, const Fortschritt& fortschritt = {});
    // Only the computation (BerechneStatistik): the streaks in the order they ended; those
    // shorter than `ohneSpieleUnter` without their matches (see Beende).
    void BerechneStatistik(int modus, const Fortschritt& fortschritt = {}, int ohneSpieleUnter = 0);

    // The grid lines: club, length, start season, start matchday, end season, end matchday,
    // pairing, result.
    void FuelleZellen();

    // Fills AusgabeZeilen with the text file; the number of lines to write.
    int SchreibeTextExport() const;
};

class LigaSiegesserieVerein : public SerienListe<TVereinsSerie> {
public:
    static QString Fenstertitel() { return QStringLiteral("Sieges- und Niederlagenserien eines Vereins"); }
    static QString Ausgabetitel() { return QStringLiteral("Drucken der Siegesserie eines Verein"); }
    static QString KeineSerienText() {
        return QStringLiteral("Es konnten keine Serien, mit mehr als 2 gewonnenen/verlorenen Spiele, ermittelt werden.  ");
    }
    static QString KeinVereinText() { return QStringLiteral("Sie müssen einen Mannschaft auswählen."); }
    static constexpr int Mindestlaenge = 3;

    static QString ExportTitel(int modus, int teilung);

    // Computes the streaks of club `verein` (its number as the club file holds it now).
    void Berechne(std::uint16_t verein, int modus, int teilung, const Fortschritt& fortschritt = {});
    void BerechneStatistik(std::uint16_t verein, int modus, const Fortschritt& fortschritt = {});

    void SetzeVereinsName(const QString& name) { vereinsName_ = name; }
    QString VereinsText() const { return vereinsName_; }

    // The grid lines: length, start season, start matchday, end season, end matchday, pairing,
    // result.
    void FuelleZellen();

    int SchreibeTextExport() const;

private:
    QString vereinsName_;
};
