#pragma once
// Every player who ever played for one club, without a window: games, goals and years in the
// open league's family (the league whose club and player files the open league uses, with every
// league linked to it) and in every family of the same kind (women's flag) together. One pass per
// family reads every season's squad file; the passes are merged by the players' personal data
// (the player numbers count only within one family). The view filters the merged rows (the open
// family's, or all) and sorts them five ways; its cells, the printout's rows and the text export
// come from here.
//
//     SpielerChronik chronik;
//     chronik.Ermittle(SpielerChronik::VereinsListe()[k]);   // may throw IoFehler
//     chronik.Sortiere(SpielerChronik::NachTore);
//     chronik.Filtere(SpielerChronik::AlleLigen);
//     for (int n = 1; n <= chronik.AnzahlZeilen(); ++n) grid->FuelleZeile(n, chronik.Zellen(n));
//
// The passes read the squad files by themselves (Kader is left as it is) and load other leagues'
// club files into Mannschaften; the context is pushed and popped around them.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "core/TSpieler.h"

// One row: a player of the club.
struct TSpielerChronikZeile {
    QString LigaErstesJahr;  // in the open family; empty when he never played for the club there
    QString LigaLetztesJahr;
    QString Nachname;
    QString Vorname;
    QString Kuenstlername;
    QString Geburtsdatum;  // "TTMMJJJJ"
    QString NeuerName;
    QString NeuerNameAb;  // "JJJJMMTT"
    QString Bild;         // picture base name or "NONE"
    QString Nationalitaet;
    std::uint16_t SpielerNummer = 0;  // in the player file of the family `StammExt`
    int LigaSpiele = 0;
    int LigaTore = 0;
    int GesamtSpiele = 0;
    int GesamtTore = 0;
    QString ErstesJahr;  // in any family
    QString LetztesJahr;
    QString StammExt;  // the family in which the row was first found
    bool MitDatensatz = true;  // false: the squads name a number the player file does not hold
};

class SpielerChronik {
public:
    enum Filter { DieseLiga = 0, AlleLigen = 1 };
    enum Sortierung { NachName = 0, NachSpiele = 1, NachTore = 2, NachSpieleGesamt = 3, NachToreGesamt = 4 };

    // The clubs of Mannschaften without a successor: the name, or the name chain when the club
    // has a predecessor; sorted without regard to case.
    static QStringList VereinsListe();
    // First and last year of a season: "1991/92" gives "1991" and "1992", "1999/00" "1999" and
    // "2000", "1995" "1995" twice.
    static std::pair<QString, QString> SaisonJahre(const QString& saison);
    // The name of a row as the view shows it ("Anzeigen": with the first name) or sorts it
    // (any other mode: without): a stored later name always applies.
    static QString AnzeigeName(const TSpielerChronikZeile& zeile, const QString& modus);
    // The text a row without player record shows as its name.
    static QString OhneDatensatz();

    // Family `familie` of `anzahl` is being read (1: the open one).
    using Fortschritt = std::function<void(int familie, int anzahl)>;

    // Every family's pass for the club of the chosen list text, merged; then sorted by name and
    // filtered as chosen before. The context is given back, also on an IoFehler.
    void Ermittle(const QString& vereinsText, const Fortschritt& fortschritt = {});
    // The rows of the current league's family for club `verein` (its number in the season
    // valid then is followed from season to season), ordered by first appearance.
    static std::vector<TSpielerChronikZeile> LigaDurchlauf(std::uint16_t verein);
    // Adds a pass to the chronicle: a row of the same player (equal surname, first name and birth
    // date, or equal surname and picture) takes its games, goals and period; any other is
    // appended, with league fields when it is of the open family.
    void Mische(const std::vector<TSpielerChronikZeile>& durchlauf);

    // Sorts the chronicle (selection-sort order: among equal keys the earlier row stays first)
    // and filters it again.
    void Sortiere(Sortierung art);
    void Filtere(Filter filter);

    const QString& OffeneStammExt() const { return offeneStammExt_; }
    void SetzeOffeneStammExt(const QString& ext) { offeneStammExt_ = ext; }
    const QString& SortierText() const { return sortierText_; }
    Filter AktuellerFilter() const { return filter_; }
    const std::vector<TSpielerChronikZeile>& Chronik() const { return chronik_; }
    int AnzahlZeilen() const { return static_cast<int>(ansicht_.size()); }
    // Row n (1-based) of the view; an empty row outside 1 to the count.
    TSpielerChronikZeile HoleZeile(int n) const;
    // After the player's record was changed: the first chronicle row of that number and family
    // takes his personal data; the view is filtered again.
    void UebernimmDatensatz(const QString& stammExt, std::uint16_t nummer, const TSpieler& spieler);

    // The cells of view row n (1-based), ten columns; the flag column stays empty.
    QStringList Zellen(int n) const;
    static QStringList Titel();

private:
    QString offeneStammExt_;
    QString sortierText_;
    Filter filter_ = DieseLiga;
    std::vector<TSpielerChronikZeile> chronik_;
    std::vector<TSpielerChronikZeile> ansicht_;
};

// The text export of the view into AusgabeZeilen: club (`vereinsText`, as the club list shows it),
// filter and sort lines, the heading repeated on every page, a row line per view row, pages closed
// by a rule and "Seite n". Returns the number of lines to write.
int SpielerChronikExport(const SpielerChronik& chronik, const QString& vereinsText, const QString& ligaName);
