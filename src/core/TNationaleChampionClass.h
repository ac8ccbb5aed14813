#pragma once
// A country's national champions, cup winners and supercup winners, year by year, with an
// optional remark per title, in the league file "Champion." with the league extension.
// Created by the views that show or edit titles and freed with them.

#include <QString>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "core/NullText.h"
#include "core/PString.h"
#include "core/RecordDatei.h"
#include "core/SaisonSeitenSpeicher.h"

#pragma pack(push, 1)
// A title record of the champions file (208 bytes, first byte "S").
struct TChampionEintrag {
    char Satzart;  // "S"; "D" marks a record removed in memory (never stored)
    char Titelart;  // "M" champion, "P" cup winner, "S" supercup winner
    std::uint8_t VonHand;  // 1: entered by hand, 0: computed from a final table
    PString<4> Jahr;
    std::uint16_t Verein;  // 0: a club not in the league's club file
    std::uint8_t Double;
    std::uint8_t HatBemerkung;
    PString<30> Name;  // the club's name when Verein is 0
    PString<20> Mannschaftsfoto;
    PString<15> Wappen;
    std::uint8_t reserviert[128];
};

// A remark record of the champions file (208 bytes, first byte "I"); it belongs to the title
// of the same kind and year.
struct TChampionBemerkung {
    char Satzart;  // "I"; "D" marks a record removed in memory
    char Titelart;
    PString<4> Jahr;
    NullText<201> Bemerkung;  // up to 200 characters and a zero byte
};
#pragma pack(pop)
static_assert(sizeof(TChampionEintrag) == 208);
static_assert(sizeof(TChampionBemerkung) == 208);

class TNationaleChampion {
public:
    static constexpr char Meister = 'M';
    static constexpr char Pokalsieger = 'P';
    static constexpr char Supercupsieger = 'S';

    // Keeps the league extension (cut to 3 characters) and the directory, reads the file and
    // sorts the titles.
    TNationaleChampion(std::string_view ligaExt, const QString& verzeichnis);

    std::uint16_t Anzahl() const { return static_cast<std::uint16_t>(titel_.size()); }
    std::uint16_t FilterAnzahl() const { return titelFilter_.anzahl(); }

    // When the year holds more than blanks: adds the title, sorts and saves (false otherwise).
    // A title beyond what the count can hold is refused with an error box and false.
    bool Hinzufuegen(const TChampionEintrag& titel);
    // Adds every title whose year holds more than blanks, sorts and saves once; the number
    // added (titles beyond what the count can hold are refused with an error box). For titles
    // computed from final tables: a crash soon after the save may lose them, as they are
    // computed again, but never the titles stored before.
    int HinzufuegenAlle(const std::vector<TChampionEintrag>& titel);
    // When the year holds more than blanks: adds the remark and saves (false otherwise, or
    // with an error box when the count can hold no more).
    bool BemerkungHinzufuegen(const TChampionBemerkung& bemerkung);
    // Removes the first title equal in every byte to `titel` and the first remark equal to
    // `bemerkung`, sorts and saves; the lists then hold what the file holds.
    void TitelLoeschen(const TChampionEintrag& titel, const TChampionBemerkung& bemerkung);
    // The first title of the old one's kind and year becomes `neu`; sorts and saves.
    void TitelErsetzen(const TChampionEintrag& alt, const TChampionEintrag& neu);
    // The first remark of the old one's kind and year becomes `neu`, or is removed when the
    // new year is blank; saves.
    void BemerkungErsetzen(const TChampionBemerkung& alt, const TChampionBemerkung& neu);

    // Both filter lists become the titles and remarks of that kind ("M", "P" or "S").
    void FilterArt(const QString& art);
    // The title filter list becomes the titles of that year; the remark filter list stays.
    void FilterText(const QString& jahr);

    // Title 1 to Anzahl() (filtered: 1 to FilterAnzahl()); an empty record otherwise.
    TChampionEintrag Eintrag(std::uint16_t position) const;
    TChampionEintrag FilterEintrag(std::uint16_t position) const { return titelFilter_.eintrag(position); }
    // The first filtered title (remark) of that year; an empty record when there is none.
    TChampionEintrag Suche(const QString& jahr) const;
    TChampionBemerkung Suche2(const QString& jahr) const;

    static TChampionEintrag LeererEintrag() { return leererSatz<TChampionEintrag>(); }
    static TChampionBemerkung LeererEintrag2() { return leererSatz<TChampionBemerkung>(); }

private:
    static constexpr std::size_t kMax = 0xFFFF;

    std::optional<QString> dateipfad() const;
    void lese();
    void speichere(Sicherung sicherung = Sicherung::Dauerhaft);
    void sortiereTitel();
    bool passtNoch(std::size_t anzahl) const;

    std::string ligaExt_;
    QString verzeichnis_;
    std::vector<TChampionEintrag> titel_;
    std::vector<TChampionBemerkung> bemerkungen_;
    FilterListe<TChampionEintrag, kMax> titelFilter_;
    FilterListe<TChampionBemerkung, kMax> bemerkungFilter_;
    // Set while the file holds more titles or remarks than the counts can; it is then not
    // replaced.
    bool gesperrt_ = false;
};

// Created by the window that needs it, freed when that window closes.
extern std::unique_ptr<TNationaleChampion> NationaleChampion;
