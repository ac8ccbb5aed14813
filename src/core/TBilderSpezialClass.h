#pragma once
// Pictures of players, coaches and referees that come with the data: the league file
// "BilderInfo" with the extension of the league whose person files are used. The program only
// reads it; every lookup opens the file, scans it and closes it, so that a list looks up all of
// its persons with one scan (Bilder).

#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/PString.h"
#include "core/TSeparateDatenClass.h"

#pragma pack(push, 1)
// One record of "BilderInfo" (46 bytes).
struct TBilderInfoEintrag {
    char Bildart;
    std::uint8_t reserviert1;
    std::uint16_t PersonNummer;
    PString<30> Bild;  // picture file name without extension
    std::uint8_t reserviert2[11];
};
#pragma pack(pop)
static_assert(sizeof(TBilderInfoEintrag) == 46);

class TBilderSpezial {
public:
    // Keeps the directory and the extension (cut to 3 characters); touches no file.
    TBilderSpezial(const QString& verzeichnis, std::string_view ligaExt);

    // The picture of the first record of that kind and number when it holds more than
    // blanks; "NONE" otherwise.
    QString SpielerBild(std::uint16_t nummer) const;
    QString TrainerBild(std::uint16_t nummer) const;
    QString SchiedsrichterBild(std::uint16_t nummer) const;

    // What the lookups above give every person of the kind (Bildart) that has a record, in one
    // scan: the picture of the first record of each number, "NONE" for one of blanks only.
    std::unordered_map<std::uint16_t, QString> Bilder(char art) const;

private:
    QString bild(char art, std::uint16_t nummer) const;
    std::optional<QString> dateipfad() const;

    QString verzeichnis_;
    std::string ligaExt_;
};

// Created by the window that needs it, freed when that window closes.
extern std::unique_ptr<TBilderSpezial> BilderSpezial;
