#pragma once
// Pictures the user attaches to players, coaches and referees without changing the person
// files: the league file "ZusatzInfo" with the extension of the league whose person files are
// used. Every operation opens the file, scans or writes one record and closes it; a list looks
// up all of its persons with one scan (Bilder).

#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/PString.h"

// The kind of person a picture reference belongs to.
namespace Bildart {
inline constexpr char Schiedsrichter = 'R';
inline constexpr char Spieler = 'S';
inline constexpr char Trainer = 'T';
inline constexpr char Frei = 'D';  // a free record that a later reference may reuse
}  // namespace Bildart

#pragma pack(push, 1)
// One record of "ZusatzInfo" (50 bytes).
struct TZusatzInfoEintrag {
    char Bildart;
    std::uint8_t reserviert;
    std::uint16_t PersonNummer;  // 0 in a free record
    PString<3> PersonLigaExt;   // the league whose person file holds the number
    PString<20> Bild;           // picture file name without extension
    PString<20> Bild2;          // always blanks
};
#pragma pack(pop)
static_assert(sizeof(TZusatzInfoEintrag) == 50);

class TSeparateDaten {
public:
    // Keeps the directory and the extension (cut to 3 characters); touches no file.
    TSeparateDaten(const QString& verzeichnis, std::string_view ligaExt);

    // The picture of the person with that number in the league of `personLigaExt`; "NONE"
    // when there is none.
    QString SpielerBild(std::uint16_t nummer, std::string_view personLigaExt) const;
    QString TrainerBild(std::uint16_t nummer, std::string_view personLigaExt) const;
    QString SchiedsrichterBild(std::uint16_t nummer, std::string_view personLigaExt) const;
    // What the lookups above give every person of the kind (Bildart) in the league of
    // `personLigaExt` that has a record, in one scan: the picture of the first record of each
    // number.
    std::unordered_map<std::uint16_t, QString> Bilder(char art, std::string_view personLigaExt) const;

    // Stores the reference (the name without surrounding blanks, cut to 20 characters), over
    // the person's record, in a free record, or at the end of the file; a missing file is made
    // with it as a whole-file save, so that a failed write leaves no file.
    void SetzeSpielerBild(std::uint16_t nummer, std::string_view personLigaExt, const QString& bild);
    void SetzeTrainerBild(std::uint16_t nummer, std::string_view personLigaExt, const QString& bild);
    void SetzeSchiedsrichterBild(std::uint16_t nummer, std::string_view personLigaExt, const QString& bild);

    // Frees the person's record when there is one; the file keeps its length.
    void LoescheSpielerBild(std::uint16_t nummer, std::string_view personLigaExt);
    void LoescheTrainerBild(std::uint16_t nummer, std::string_view personLigaExt);
    void LoescheSchiedsrichterBild(std::uint16_t nummer, std::string_view personLigaExt);

private:
    struct Fund {
        std::optional<qint64> position;      // of the person's record, counted from 0
        std::optional<qint64> freiPosition;  // of the first free record passed on the way
        QString bild;
    };

    Fund finde(char art, std::uint16_t nummer, std::string_view personLigaExt) const;
    QString bild(char art, std::uint16_t nummer, std::string_view personLigaExt) const;
    void setze(char art, std::uint16_t nummer, std::string_view personLigaExt, const QString& bild);
    void loesche(char art, std::uint16_t nummer, std::string_view personLigaExt);
    std::optional<QString> dateipfad() const;

    QString verzeichnis_;
    std::string ligaExt_;
};

// Created by the window that needs it, freed when that window closes.
extern std::unique_ptr<TSeparateDaten> SeparateDaten;
