#pragma once
// The club that scored most goals in every season of the league family, with its place in that
// season's standard table up to the season's current matchday (rulings and bonus points
// counted as in the league table). The logic of the window TLigaMeistenSaisonTore: rows, the
// four orders, cell texts, the text file; it is also the source its printout reads.
//
// The leading scorer is the first row of the sorted table with the most goals, so that among
// equal goals the better-placed club is listed. A season without results (current matchday 0)
// adds no row. The promotion and relegation rounds of the split season 1991/92 add their
// results to the table the entry before them left and name the leading scorer anew in the row
// of their base league.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

#include "core/PString.h"
#include "core/TLigaSaisonListClass.h"
#include "core/TTabellenSaetze.h"
#include "seasonstats/ListenSaisons.h"
#include "seasonstats/StatistikQuelle.h"

struct TMeistenSaisonToreZeile {
    PString<7> Saison{};
    std::uint8_t Platz = 0;  // in the sorted table
    std::uint16_t VereinsNummer = 0;
    PString<3> LigaExt{};
    QString Region;  // "", "Nord" or "Süd"
    QString VereinsName;
    std::uint16_t Tore = 0;
};

// The orders, as the window's choice numbers them (from 0).
namespace SaisonToreOrdnung {
inline constexpr int SaisonAbsteigend = 0;
inline constexpr int SaisonAufsteigend = 1;
inline constexpr int Mannschaft = 2;
inline constexpr int AnzahlTore = 3;
}  // namespace SaisonToreOrdnung

class LigaMeistenSaisonTore : public StatistikQuelle<TMeistenSaisonToreZeile> {
public:
    static QString Fenstertitel() { return QStringLiteral("Vereine mit den meisten Tore pro Saison"); }
    static QString Ausgabetitel() { return QStringLiteral("Vereine mit den meisten Tore ausgeben"); }
    static QString LeerText() {
        return QStringLiteral("Es konnte keine Tabelle erstellt werden, da keine Ergebnisse gefunden wurden.");
    }
    static QStringList Sortierungen();
    // The title of the printout and the text file for a sort item.
    static QString SortTitel(int item);
    // The region of a league by its name: "Nord" when it holds "NORD", "Süd" when it holds
    // "SüD" (this test second, and it wins), both after upper-casing the letters a to z only.
    static QString Region(const QString& ligaName);

    // Computes the rows afresh in the order of the season list (by season, then by league name)
    // for the league family of LigaControl, with the progress per entry. Loads other seasons
    // into the season in memory: the caller holds the league context pushed. A season whose
    // files cannot be read adds nothing; the others go on.
    void BerechneStatistik(const Fortschritt& fortschritt = {});
    // The round step of the split season for the entry loaded in memory (its league current).
    void RechneRundeHinzu(const TLigaSaisonEintrag& e);

    // Orders the rows by the item (SaisonToreOrdnung); another item orders by season descending.
    void Sortiere(int item);
    // The same order for any rows: selection sort, equal keys in the order the sort leaves them.
    static void SortiereZeilen(std::vector<TMeistenSaisonToreZeile>& zeilen, int item);
    int Item() const { return item_; }

    const std::vector<TMeistenSaisonToreZeile>& Zeilen() const { return zeilen_; }
    QString LabelLiga() const { return labelLiga_; }
    // The first error of a season whose table could not be computed; empty when none.
    QString Fehler() const { return fehler_; }

    // The grid cells of row k: season, place, club (with its region in brackets), goals.
    QStringList Zellen(int k) const;

    // Makes the season of row k the one in memory for the club's fixtures: its league current
    // (WaehleLigaNachExt) with the row's season, the season record and matchdays loaded, the
    // kick-off times opened and the last matchday with fixtures set; returns the club's number
    // in that season. False for a row without a season (nothing changed). The caller holds the
    // league context pushed.
    bool LadeZeilenSaison(int k, std::uint16_t& verein) const;

    // Fills AusgabeZeilen with the text file; the number of lines to write.
    int SchreibeTextExport() const { return TextExport(zeilen_, labelLiga_, item_); }
    // The same for rows in their order, the league's name and a sort item.
    static int TextExport(const std::vector<TMeistenSaisonToreZeile>& zeilen, const QString& labelLiga, int item);

    // The printout's source.
    QString Kopfzeile() const override { return labelLiga_; }
    int Sortierung() const override { return item_; }
    int Zeilenanzahl() const override { return static_cast<int>(zeilen_.size()); }
    const TMeistenSaisonToreZeile& HoleZeile(int k) const override;

private:
    // Rows 1 to `vereine` of the table: the first with the most goals.
    int Torreichste(int vereine) const;

    std::vector<TMeistenSaisonToreZeile> zeilen_;
    std::vector<TTabellenZeile> tabelle_;  // kept from one entry to the next for the round step
    QString labelLiga_;
    QString fehler_;
    int item_ = SaisonToreOrdnung::SaisonAbsteigend;
};
