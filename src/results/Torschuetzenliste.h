#pragma once
// The scorer lists of the open season up to a matchday: goals (from the scorer file), own goals
// and penalty goals (from the match details), each with the scorers of the chosen matchday for
// the figure in brackets, the players' records, the grid texts and the text export. No window:
// the scorer window shows it, the matchday page computes its top scorers with it.
//
//     Torschuetzenliste liste;
//     liste.SetzeSpieltag(SaisonDaten.AktuellerSpieltag);
//     liste.SetzeModus(TorschuetzenModus::Tore);
//     liste.BerechneTorschuetzen();
//     for (int i = 1; i <= liste.AnzahlTorschuetzen(); ++i) { liste.HoleTorschuetze(i); ... }
//
// Both lists grow with the season: no scorer is dropped.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <span>
#include <vector>

#include "core/TSpieler.h"
#include "core/TStatistikSaetze.h"
#include "shell/dienste/ErgebnisDienste.h"

// The texts of a mode (1 to 3; any other value counts as 1).
QString TorschuetzenFenstertitel(std::uint8_t modus);  // "Torschützenstatistik" ...
QString TorschuetzenSpaltentitel(std::uint8_t modus);  // the grid's first column: "    Tore" ...
QString TorschuetzenExporttitel(std::uint8_t modus);   // the export's first column: "Tore" ...
QString TorschuetzenDrucktitel(std::uint8_t modus);    // the printout's title band
QString TorschuetzenDruckspalte(std::uint8_t modus);   // the printout's first column: "Tore" ...
QString TorschuetzenAusgabetitel(std::uint8_t modus);  // the output dialog: "Torschützenliste ausgeben" ...
int TorschuetzenHilfeKontext(std::uint8_t modus);      // 6310, 6280, 6210

// Sorts the slots: goals descending, then club number ascending (a strict selection sort over
// every slot, so blank slots, with 0 goals, end up behind the real entries).
void SortiereListe(std::span<TTorschuetzenEintrag> plaetze);

class Torschuetzenliste {
public:
    // The capacity of the total list before it grows; the sort runs over at least this many slots.
    static constexpr std::size_t Grundkapazitaet = 512;

    void SetzeModus(std::uint8_t modus) { modus_ = modus; }
    void SetzeSpieltag(std::uint8_t spieltag) { spieltag_ = spieltag; }
    // The figure in brackets (the chosen matchday's goals) shows in the grid.
    void SetzeAusTabelle() { ausTabelle_ = true; }

    std::uint8_t Modus() const { return modus_; }
    std::uint8_t Spieltag() const { return spieltag_; }
    bool AusTabelle() const { return ausTabelle_; }

    // The calculation of the mode.
    void Berechne();
    // Goals up to the chosen matchday; at the current matchday also those of later matchdays
    // played early. Loads the players into SaisonSpieler.
    void BerechneTorschuetzen();
    // Own goals, respectively penalty goals, of the played and annulled matches of matchdays 1
    // to the chosen one, from their details. Load the players into SaisonSpieler.
    void BerechneEigentore();
    void BerechneElfmetertore();

    int AnzahlTorschuetzen() const { return anzahl_; }
    // Entry i (1 to AnzahlTorschuetzen) of the total list; a blank entry for any other i.
    TTorschuetzenEintrag HoleTorschuetze(int i) const;
    // The goals of the player on the chosen matchday; 0 when he has none.
    std::uint8_t SpieltagTore(std::uint16_t spieler) const;
    // The player record of entry i from the player file; an empty record (number 0) when the
    // file does not hold him.
    const TSpieler& Spieler(int i) const;

    // The note of a promotion or relegation round of a split season, with the base league's
    // name; empty for any other league.
    const QString& RundenHinweis() const { return rundenHinweis_; }

    // "JJJJMMTT": the date of the chosen matchday, today's when the season has no current
    // matchday; the date the players' names are shown at.
    QString Referenzdatum() const;
    // League name + " Saison " + season; matchday + ". Spieltag"; the matchday's date "TT.MM.JJJJ".
    QString LigaText() const;
    QString SpieltagText() const;
    QString DatumText() const;
    // The display name with first name of entry i's player at the reference date.
    QString SpielerName(int i) const;

    // The three grid cells of entry i: goals (with the figure in brackets when the bracket flag
    // is set, else shifted by four blanks), name, club.
    QStringList GridZeile(int i) const;
    // The text shown when the list is empty: none in mode 1, else "Bis zum ..." or "Am 1. ...".
    QString LeerText() const;

    // The export into AusgabeZeilen: 80 columns, 50 entries a page; `ligaText`, `spieltagText`
    // and `datumText` are the window's three labels. Returns the number of lines to write.
    int Export(const QString& ligaText, const QString& spieltagText, const QString& datumText) const;

private:
    struct Ereignis {
        TTorschuetzenEintrag eintrag;
        bool spieltagsliste;  // counts for the chosen matchday's list
    };

    void beginne();
    void abfrage(char modus, std::uint8_t spieltag, std::vector<TTorschuetzenEintrag>& liste, int& anzahl) const;
    void sammleEreignisse(int bisSpieltag, bool nurGespielteMitToren, bool spieltagslisteZaehlt,
                          std::vector<Ereignis>& ereignisse) const;
    void berechneAusDetails();
    void addiereRundenligen(std::vector<Ereignis>* ereignisse);
    void sortiereUndLadeSpieler();
    static void fuegeHinzu(std::vector<TTorschuetzenEintrag>& liste, int& anzahl, const TTorschuetzenEintrag& e);

    std::uint8_t modus_ = TorschuetzenModus::Tore;
    std::uint8_t spieltag_ = 0;
    bool ausTabelle_ = false;

    std::vector<TTorschuetzenEintrag> gesamt_;   // element 0 unused
    int anzahl_ = 0;
    std::vector<TTorschuetzenEintrag> spieltagsListe_;  // element 0 unused
    int spieltagAnzahl_ = 0;
    std::vector<TSpieler> spieler_;  // element i: the player of entry i
    QString rundenHinweis_;
};
