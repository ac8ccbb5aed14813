#pragma once
// The European competitions the league's clubs took part in during a season, with the round
// each went out in (season file letter U), and the competitions and rounds of each era.
// Created by its user for one task (or for one season after another) and freed by it.

#include <QString>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "core/PString.h"
#include "core/SaisonSeitenSpeicher.h"

#pragma pack(push, 1)
// One record of the participations file (10 bytes).
struct TWettbewerbsEintrag {
    std::uint16_t Verein;
    PString<3> VereinsLigaExt;  // the league whose club file holds the club number
    std::uint8_t Wettbewerb;    // 255 marks a record removed in memory; 0: unknown name
    std::uint8_t Runde;         // the round the club went out in; 0: unknown name
    std::uint8_t Gewonnen;
    std::uint8_t reserviert;
};
#pragma pack(pop)
static_assert(sizeof(TWettbewerbsEintrag) == 10);

// A participation with the names of its competition and round, as users see it.
struct TWettbewerbsAnzeige {
    std::uint16_t Verein = 0;
    QString VereinsLigaExt;
    QString Wettbewerb;
    QString Runde;
    std::uint8_t Gewonnen = 0;
};

class TUEFA_Wettbewerb : public SaisonSeitenSpeicher<TWettbewerbsEintrag, 255> {
public:
    // An empty store with no season.
    TUEFA_Wettbewerb();
    // A store for one season (WettbewerbeDerSaison).
    TUEFA_Wettbewerb(std::string_view saison, std::string_view ligaExt, const QString& verzeichnis);

    // Keeps the keys (season cut to 8 characters, extension to 3), reads the season's file and
    // builds the list of the competitions of the season's first year.
    void WettbewerbeDerSaison(std::string_view saison, std::string_view ligaExt, const QString& verzeichnis);

    std::uint8_t AnzahlWettbewerbe() const { return static_cast<std::uint8_t>(wettbewerbe_.size()); }
    std::uint8_t AnzahlRunden() const { return static_cast<std::uint8_t>(runden_.size()); }
    // Competition 1 to AnzahlWettbewerbe() of the season; empty otherwise.
    QString WettbewerbName(std::uint8_t position) const;
    // Sets the rounds of that competition in the season's year; an unknown name gives none.
    void NamenFuerSaison(const QString& wettbewerb);
    // Round 1 to AnzahlRunden() of the competition last set; empty otherwise.
    QString RundenName(std::uint8_t position) const;

    // Stores a participation: appends, sorts and saves. A season holds at most 255: a further
    // one is refused with an error box and false.
    bool Hinzufuegen(const TWettbewerbsAnzeige& anzeige);
    // Removes the first record equal in every byte to the one built from `anzeige` and saves.
    void Loeschen(const TWettbewerbsAnzeige& anzeige);
    // The first record equal to the one built from `alt` becomes the one built from `neu`;
    // then sorts and saves, also when none was equal.
    void Ersetzen(const TWettbewerbsAnzeige& alt, const TWettbewerbsAnzeige& neu);
    // Participation 1 to Anzahl() with its names; an empty one otherwise.
    TWettbewerbsAnzeige Eintrag(std::uint8_t position) const;

    // The filter list becomes the club's participations, in list order.
    void FilterVerein(std::uint16_t verein);
    std::uint8_t FilterAnzahl() const { return filter_.anzahl(); }
    TWettbewerbsAnzeige FilterEintrag(std::uint8_t position) const { return filter_.eintrag(position); }

private:
    struct Wettbewerb {
        std::uint8_t code;
        QString name;
    };

    std::uint8_t WettbewerbCodeVonName(const QString& name) const;
    std::uint8_t RundenCodeVonName(const QString& name) const;
    QString WettbewerbNameVonCode(std::uint8_t code) const;
    QString RundenNameVonCode(std::uint8_t code) const;

    TWettbewerbsEintrag satzVon(const TWettbewerbsAnzeige& anzeige) const;
    TWettbewerbsAnzeige anzeigeVon(const TWettbewerbsEintrag& satz) const;
    void sortiereSaetze();
    void speichere();

    int jahr_ = 0;
    std::vector<Wettbewerb> wettbewerbe_;
    std::vector<std::uint8_t> runden_;
    FilterListe<TWettbewerbsAnzeige, 255> filter_;
};

// Created by the window that needs it, freed when that window closes.
extern std::unique_ptr<TUEFA_Wettbewerb> UEFA_Wettbewerb;
