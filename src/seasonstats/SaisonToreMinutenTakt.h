#pragma once
// The goals of one club of the open season in six bands of the playing time: per played match
// with entered details (the promotion and relegation rounds of the split season stored with the
// league added, a round's matchday m shown as 22 + m) the goals scored and conceded in minutes
// 1-15, 16-30, 31-45, 46-60, 61-75 and every other minute (76 and later, and 0); own goals count
// for the other side. The grid cells with their ball pictures, the totals, the paged text file
// and the rows its printout reads; the logic of the window TSaisonToreMinutenTaktMannschaft.

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <vector>

#include "seasonstats/ListenSaisons.h"

struct TMinutenTaktZeile {
    std::uint16_t Spieltag = 0;  // a round's matchday + 22
    std::uint16_t SpielNummer = 0;
    std::uint16_t Gegner = 0;
    bool Heim = false;  // the chosen club played at home
    std::array<std::uint8_t, 6> Geschossen{};
    std::array<std::uint8_t, 6> Gegentore{};
    // Where the match was read, so that it is shown from its own league.
    bool Runde = false;
    QString LigaName;
    QString DatenPfad;
    QString LigaExt;
};

class SaisonToreMinutenTakt {
public:
    enum Modus : int { GeschosseneTore = 0, Gegentore = 1 };
    // The picture of a band cell.
    enum class Ball { Keiner, Ball, Ball2, BallX };

    static QString Fenstertitel() { return QStringLiteral("Tore im Minutentakt einer Mannschaft"); }
    static QString Ausgabetitel() { return QStringLiteral("Tore im Minutentakt Statistik ausgeben"); }
    static QString KeineZeilenText() { return QStringLiteral("Es konnte keine Torstatistik ermittelt werden !"); }
    static QString KeinVereinText() { return QStringLiteral("Sie müssen einen Mannschaft auswählen."); }
    static QStringList Spaltentitel();

    // The band of a minute: 1 to 6.
    static int Band(int minute);
    // A band cell: its text and its picture.
    static QString BandText(int anzahl);
    static Ball BandBild(int anzahl);

    // The header and the club's name as the list shows it; before Berechne.
    void SetzeKopf(const QString& kopf, const QString& verein) {
        kopf_ = kopf;
        vereinsText_ = verein;
    }

    // The club's matches afresh (BerechneMinutenTakt): the season list of the open season's
    // season files in the data directory of LigaControl, each entry loaded into memory (the
    // caller holds the league context pushed). IoFehler of an unreadable file reaches the caller.
    void Berechne(std::uint16_t verein, const Fortschritt& fortschritt = {});
    std::uint16_t Verein() const { return verein_; }

    // Which goals the cells, the totals, the text file and the printout show.
    void SetzeModus(int modus) { modus_ = modus == Gegentore ? Gegentore : GeschosseneTore; }
    int Modus() const { return modus_; }

    int Zeilenanzahl() const { return static_cast<int>(zeilen_.size()); }
    const TMinutenTaktZeile& HoleZeile(int k) const;
    // The bands of row k in the shown mode.
    const std::array<std::uint8_t, 6>& Baender(int k) const;
    // The six band totals of the shown mode.
    std::array<int, 6> Summen() const;

    QString Kopfzeile() const { return kopf_; }
    QString VereinText() const { return vereinsText_; }
    // The opponent of row k with "  (H)" or "  (A)".
    QString GegnerText(int k, const QString& trenner = QStringLiteral("  ")) const;
    // The grid cells of row k: matchday, opponent, the six bands.
    QStringList Zellen(int k) const;

    // Fills AusgabeZeilen with the paged text file; the number of lines to write.
    int SchreibeTextExport() const;

private:
    void ZaehleTore(TMinutenTaktZeile& zeile) const;

    QString kopf_;
    QString vereinsText_;
    std::uint16_t verein_ = 0;
    int modus_ = GeschosseneTore;
    std::vector<TMinutenTaktZeile> zeilen_;
};
