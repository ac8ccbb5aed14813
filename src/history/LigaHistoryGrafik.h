#pragma once
// The bar chart of a league's or a club's history: the logic of the window TLigaHistoryGrafik.
// It computes nothing from files: it draws the rows of the history view that opened it (through
// LigaHistoryGrafikQuelle, in the order the view shows them), one group of bars per season, 17
// seasons to a chart page, and keeps the chart rows the printout reads.
//
//     LigaHistoryGrafik g;
//     g.SetzeModus(4);
//     g.SetzeLiga(QStringLiteral("1. Bundesliga"));
//     g.SetzeSortierung(1);
//     g.Baue(view);                  // the view's rows
//     chart(g.Modell());             // page by page: g.Modell().Seiten()
//
// Modes: 1 spectators of the league, 2 a club's spectators, 3 a club's spectators in two to four
// leagues (the chart itself turns 2 into 3 when the club rows hold other than one league key),
// 4/5 goals, 6/7 cards, 8/9 penalties of the league / of a club. The spectator modes show the
// totals first; WechsleZuschauer switches between totals and averages.

#include <QColor>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

#include "platform/GrafikModell.h"
#include "seasonstats/StatistikGrafikReport.h"

// One row of the opening view, as the chart reads it:
//   modes 1:    total spectators, average
//   modes 2, 3: spectators, average (LigaExt: the league key of the season)
//   modes 4, 5: goals, penalty goals, own goals
//   modes 6, 7: yellow, yellow-red, red cards
//   modes 8, 9: converted, missed penalties
struct LigaHistoryQuellZeile {
    QString Saison;
    QString LigaExt;
    std::int64_t Wert1 = 0;
    std::int64_t Wert2 = 0;
    std::int64_t Wert3 = 0;
};

// The rows of a history view in its current order (1 to GrafikZeilenanzahl()).
class LigaHistoryGrafikQuelle {
public:
    virtual ~LigaHistoryGrafikQuelle() = default;
    virtual int GrafikZeilenanzahl() const = 0;
    virtual LigaHistoryQuellZeile GrafikZeile(int k) const = 0;
};

class LigaHistoryGrafik {
public:
    static constexpr int SaisonsProSeite = 17;

    void SetzeModus(int modus) { modus_ = modus; }
    // Cut to 44 characters.
    void SetzeLiga(const QString& liga) { liga_ = liga.left(44); }
    // Cut to 40 characters.
    void SetzeVerein(const QString& verein) { verein_ = verein.left(40); }
    // The opener's sort choice, 1 to 5.
    void SetzeSortierung(int sortierung) { sortierung_ = sortierung; }

    // Builds the chart from the source's rows (once per window).
    void Baue(const LigaHistoryGrafikQuelle& quelle);
    // Spectator modes: switches between totals and averages.
    void WechsleZuschauer();

    int Modus() const { return modus_; }
    QString Liga() const { return liga_; }
    // The text of LabelLiga: the league, empty for a club in several leagues.
    QString LabelLiga() const { return modus_ == 3 ? QString() : liga_; }
    QString Fenstertitel() const;
    // "ZuschauerGesamt", "ZuschauerSchnitt", "ZuschauerVereinsGesamt", ... ; empty outside the
    // spectator modes.
    QString Anzeigeart() const { return anzeigeart_; }
    bool ZeigtGesamt() const { return gesamt_; }
    // "&Zu. Schnitt" while the totals show, "&Zu. Gesamt" while the averages show.
    QString ZuschauerKnopfText() const;
    bool HatZuschauerKnopf() const { return modus_ >= 1 && modus_ <= 3; }
    // The distinct league keys of the club rows, ascending (mode 3).
    const QStringList& LigaListe() const { return ligaListe_; }

    const GrafikModell& Modell() const { return modell_; }
    // What the printout reads: the chart rows, titles, legends and colours.
    const TLigaGrafikDaten& Daten() const { return daten_; }

    // The print dialog: its caption, direction (1 descending, 2 ascending) and season list.
    QString DruckTitel() const;
    int DruckRichtung() const { return sortierung_ == 2 ? 2 : 1; }
    QStringList DruckSaisons() const;
    // The chart row (from 1) whose label is `saison`, the last of several; 0 when none.
    int ZeileVonSaison(const QString& saison) const;

private:
    void baueZuschauer(bool gesamt);
    void baueLigen(bool gesamt);
    void baueWerte();
    void setzeTitel(const QString& zeile1, const QString& zeile2, const QStringList& sortTitel);

    int modus_ = 0;
    QString liga_;
    QString verein_;
    int sortierung_ = 1;
    std::vector<LigaHistoryQuellZeile> zeilen_;
    QStringList ligaListe_;
    QString anzeigeart_;
    bool gesamt_ = true;
    GrafikModell modell_;
    TLigaGrafikDaten daten_;
};
