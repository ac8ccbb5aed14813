#pragma once
// The picture of a person in the person editors (players, coaches and referees): the picture
// directory that the choice needs, the name the chooser gives back, and the references kept for
// a person in the league's picture stores ("ZusatzInfo" written by the user, "BilderInfo"
// delivered with the data). The editors call these; none of them keeps its own copy.

#include <QString>
#include <cstdint>
#include <optional>

enum class Personenart { Spieler, Trainer, Schiedsrichter };

// A picture name is stored with at most this many characters (in "ZusatzInfo" always; the
// referee record holds up to 25).
inline constexpr int MaxBildnameLaenge = 20;

// The question before the picture directory is created:
// "Soll der Datenpfad für die Spielerbilder angelegt werden ?\r(<directory>)" (Trainerbilder,
// Schiedsrichterbilder).
QString BildVerzeichnisFrage(Personenart art, const QString& verzeichnis);

// True when the picture directory exists. Otherwise the question above is asked: Yes creates
// the directory with every missing parent (an error box when that fails), No leaves it missing.
// A league without a picture directory gets an error box. False whenever there is no directory.
bool BildVerzeichnisBereit(Personenart art, const QString& verzeichnis);

// The name a picture choice gave, cut to `maxLaenge`, and, when it was longer, the information
// that says so: `laengenText` + length + " Zeichen." + "\r" + "Es darf jedoch maximal " +
// maxLaenge + " Zeichen lang sein." (each editor names the picture its own way in `laengenText`).
struct TGekuerzterBildname {
    QString name;
    QString meldung;  // empty when the name fitted
};
TGekuerzterBildname KuerzeBildname(const QString& gewaehlt, const QString& laengenText,
                                   int maxLaenge = MaxBildnameLaenge);

// The error text for a picture name that is not a plain file name in the picture directory.
QString BildnameUngueltigText();

// The checks of a picture name: without the extension ".BMP" or ".JPG" (any letter case, within
// its first `laenge` characters, the length stored; `bildArt` names the picture in the text:
// "Spielerbild", "Trainerbild"), and a plain file name. The error text of the first that fails;
// none when they pass.
std::optional<QString> BildnameFehler(const QString& bild, const QString& bildArt, int laenge = MaxBildnameLaenge);

// The reference of the person in "ZusatzInfo" of the league whose person files are used
// (StammPfad, StammExt of LigaControl): stored (the name trimmed) or removed.
void SetzePersonenBild(Personenart art, std::uint16_t nummer, const QString& bild);
void LoeschePersonenBild(Personenart art, std::uint16_t nummer);

// After the person was deleted from his file: removes his reference as LoeschePersonenBild does.
// When that fails, the IoFehler's text ends with GeloeschtOhneBildText.
void LoescheBildDesGeloeschten(Personenart art, std::uint16_t nummer);
// "Der Spieler (Trainer, Schiedsrichter) wurde aus der Datenbank gelöscht, sein Eintrag in der
// Bildinformation aber nicht." and what that means for the next holder of his number.
QString GeloeschtOhneBildText(Personenart art);

// What a save does with the reference: with the separate store chosen and a name given, the
// name is stored; with the separate store not chosen, a reference the person had when the
// editor opened is removed.
void AktualisiereBildReferenz(Personenart art, std::uint16_t nummer, bool separat, const QString& bild,
                              bool hatteReferenz);

// Whether a reference store names a picture for the person: "ZusatzInfo" (asked only while the
// availability flags say the file exists), then "BilderInfo".
bool BildReferenzVorhanden(Personenart art, std::uint16_t nummer);
