#pragma once
// The spectators of every club of the open season at its home matches: the average per counted
// home match (halves to the even neighbour) and the total. A home match counts when it was
// played and its details were entered (the spectators stand in its detail index record); the
// promotion and relegation rounds of the split season stored with the league add their home
// matches to the clubs of the open season. Three sorts, the grid cells, the one-page text file;
// the logic of the window TSaisonZuschauerTabelle and the source of its printout (mode 1).

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

#include "seasonstats/ListenSaisons.h"
#include "seasonstats/ZuschauerReportQuelle.h"

struct TZuschauerTabellenZeile {
    std::uint16_t VereinsNummer = 0;
    QString Name;  // at most 40 characters
    int Heimspiele = 0;
    std::int64_t Schnitt = 0;
    std::int64_t Gesamt = 0;
};

// The round note of the spectator views: which rounds were added, chosen by the name of the
// open league (a round itself adds the main round).
QString ZuschauerRundenText(const QString& ligaName);

// The spectator cell of the one-club view and its export: the number with Tausenderpunkte.
QString ZuschauerZahl(std::int64_t wert);

class SaisonZuschauerTabelle : public ZuschauerReportQuelle {
public:
    enum Sortierung : int { NachName = 0, NachSchnitt, NachGesamt };

    static QString Fenstertitel() { return QStringLiteral("Saison Zuschauertabelle "); }
    static QString Ausgabetitel() { return QStringLiteral("Zuschauertabelle ausgeben"); }
    static QString WarteText() { return QStringLiteral("Die Zuschauerdaten werden ermittelt. Bitte warten !"); }
    static QStringList SortierTexte();
    // The sort text of the export's line 3 and the printout's header.
    static QString SortierTitel(int item);

    // One row per club of the open season, then the counted home matches of the open league
    // and of each related league with a detail index of this season in the data directory of
    // LigaControl. Loads those seasons into memory: the caller holds the league context pushed.
    // IoFehler of an unreadable file reaches the caller.
    void BerechneStatistik(const Fortschritt& fortschritt = {});
    // Sorts the rows by `item` (0 to 2); later fills follow it.
    void Sortiere(int item);
    int Sortierung() const { return sortierung_; }

    bool RundeGefunden() const { return runde_; }
    const QString& RundenText() const { return rundenText_; }

    // Fills AusgabeZeilen with the one-page text file; the number of lines to write (60).
    int SchreibeTextExport() const;

    const TZuschauerTabellenZeile& HoleZeile(int k) const;

    int Modus() const override { return 1; }
    QString Kopfzeile() const override { return kopf_; }
    QString SortierText() const override { return SortierTitel(sortierung_); }
    QString Hinweis() const override { return runde_ ? rundenText_ : QString(); }
    int Zeilenanzahl() const override { return static_cast<int>(zeilen_.size()); }
    QStringList Zellen(int k) const override;

private:
    std::vector<TZuschauerTabellenZeile> zeilen_;
    int sortierung_ = NachName;
    bool runde_ = false;
    QString rundenText_;
    QString kopf_;
};
