#pragma once
// The matches of one club of the open season with their spectators: every played match with
// entered details of the open league and of the promotion and relegation rounds stored with it
// (a round's matchday m shown as 22 + m), home and away in their own columns, the home and away
// averages (halves to the even neighbour) and totals. The grid cells, the text file and the
// source of the printout (mode 2) and of the club chart; the logic of the window
// TSaisonZuschauerMannschaft.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

#include "seasonstats/ListenSaisons.h"
#include "seasonstats/ZuschauerReportQuelle.h"

struct TVereinSpielZeile {
    std::uint16_t Spieltag = 0;  // a round's matchday + 22
    std::uint16_t SpielNummer = 0;
    std::uint16_t HeimVerein = 0;
    std::uint16_t GastVerein = 0;
    std::int64_t Zuschauer = 0;
    bool Heim = false;  // the chosen club is the home club
    bool Gast = false;  // the chosen club is the away club
    bool Runde = false;  // the match belongs to a promotion or relegation round
    QString LigaName;
    QString DatenPfad;
    QString LigaExt;
};

class SaisonZuschauerMannschaft : public ZuschauerReportQuelle {
public:
    static QString Fenstertitel() { return QStringLiteral("Saison Zuschauerstatistik pro Verein"); }
    static QString Ausgabetitel() { return QStringLiteral("Zuschauerstatistik ausgeben"); }
    static QString KeineZeilenText() { return QStringLiteral("Es wurden keine Zuschauerzahlen gefunden !"); }
    static QString KeinVereinText() { return QStringLiteral("Sie müssen einen Mannschaft auswählen."); }

    // The header, the club's name (as the list shows it) and the round note of the open league;
    // before Berechne.
    void SetzeKopf(const QString& kopf, const QString& verein);

    // The club's matches afresh: the season list of the open season's detail index files in the
    // data directory of LigaControl, each entry loaded into memory (the caller holds the league
    // context pushed). Then the sums. IoFehler of an unreadable file reaches the caller.
    void Berechne(std::uint16_t verein, const Fortschritt& fortschritt = {});
    std::uint16_t Verein() const { return verein_; }

    const std::vector<TVereinSpielZeile>& Zeilen() const { return zeilen_; }
    const TVereinSpielZeile& HoleZeile(int k) const;
    int Heimspiele() const { return heimspiele_; }
    int Auswaertsspiele() const { return auswaertsspiele_; }
    // Average and total of the home matches and of the away matches, with Tausenderpunkte ("0"
    // without such a match).
    QString HeimSchnitt() const;
    QString AuswaertsSchnitt() const;
    QString HeimGesamt() const;
    QString AuswaertsGesamt() const;
    // Whether the last row is a round's match: the view then shows the round note.
    bool RundeAmEnde() const { return !zeilen_.empty() && zeilen_.back().Runde; }
    // Whether some row is a round's match.
    bool MitRunden() const;

    // The pairing of row k: home club (at most 30 characters) " - " away club, for a round's
    // match followed by its mark (`kurz`: the export's short marks).
    QString Paarung(int k, bool kurz = false) const;

    // Fills AusgabeZeilen with the text file; the number of lines to write.
    int SchreibeTextExport() const;

    int Modus() const override { return 2; }
    QString Kopfzeile() const override { return kopf_; }
    QString VereinsTitel() const override { return QStringLiteral("Zuschauerstatistik für ") + vereinsText_; }
    QStringList Summen() const override;
    QString Hinweis() const override { return RundeAmEnde() ? rundenText_ : QString(); }
    int Zeilenanzahl() const override { return static_cast<int>(zeilen_.size()); }
    QStringList Zellen(int k) const override;

private:
    QString kopf_;
    QString vereinsText_;
    QString rundenText_;
    std::uint16_t verein_ = 0;
    std::vector<TVereinSpielZeile> zeilen_;
    int heimspiele_ = 0;
    int auswaertsspiele_ = 0;
    std::int64_t heimSumme_ = 0;
    std::int64_t auswaertsSumme_ = 0;
};
