#pragma once
// Pictures of players, coaches and referees that come with the data: the league file
// "BilderInfo" with the extension of the league whose person files are used. The program only
// reads it; every lookup opens the file, scans it and closes it. A lookup of many persons at
// once reads the records once (Saetze) and looks each person up in them (BildAus).

#include <QString>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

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

    // Every complete record of the file, read at once; none when there is no file.
    std::vector<TBilderInfoEintrag> Saetze() const;
    // The picture of the first of `saetze` of kind `art` (Bildart) and that number, as the
    // lookups above give it.
    static QString BildAus(std::span<const TBilderInfoEintrag> saetze, char art, std::uint16_t nummer);

private:
    QString bild(char art, std::uint16_t nummer) const;

    QString verzeichnis_;
    std::string ligaExt_;
};

// Created by the window that needs it, freed when that window closes.
extern std::unique_ptr<TBilderSpezial> BilderSpezial;
