#pragma once
// The league lookups over the league index in memory (LigaListe, elements 1 to AnzahlLigen):
// a league's name from its extension or data directory and back, the champion league of a
// country, the promotion and relegation rounds of the split season, the leagues that keep
// club and person files of their own, and whether a league's player file exists. Names and
// extensions are the stored Windows-1252 bytes and are compared exactly unless said.

#include <QString>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/TLiga.h"

// The name of the first league with that extension; empty when none.
std::string LigaNameVonExt(std::string_view ext);
// The same name as text (decoded from Windows-1252), for what the user sees.
QString LigaNameTextVonExt(std::string_view ext);

// The extension of the first league with that name; empty when none.
std::string LigaExtVonName(std::string_view name);

// The name of the first league whose data directory is the directory given (stored form
// "Z:\..." or a native path, compared without regard to case and to a trailing separator);
// empty when none or when the directory is empty.
std::string LigaNameVonPfad(const QString& verzeichnis);
// The same, the league's index in LigaListe; 0 when none.
int LigaIndexVonPfad(const QString& verzeichnis);

// The name of the first league of that country code whose women's flag is `frauenLiga` and
// whose leader becomes champion (SaisonendeModus "M"); none when there is no such league.
std::optional<std::string> MeisterLigaDesLandes(std::string_view landKuerzel, bool frauenLiga);

// Whether the league name names a promotion or relegation round of a regional league
// ("NORD" or "SüD", "BUNDESLIGA" and "AUFSTIEGSR" or "ABSTIEGSR" in the name upper-cased,
// ASCII letters only): then the extension of its base league, the first league whose name
// upper-cased is the part before the round word and that is no round itself; that extension
// is empty when there is no such league. None when the name is no round league.
std::optional<std::string> IstAufAbstiegsrunde(std::string_view ligaName);

// Copies of the leagues, in LigaListe order sorted by name, that keep club and person files
// of their own (their linked extension is their extension), whose data directory exists and
// that are not the league whose files the current league uses (extension StammExt of
// LigaControl). Leagues without a name are left out.
std::vector<TLiga> LigenMitGleichenDateien();

// Whether the player file of the league of that name exists: "Spieler." + extension in the
// data directory of the league itself or, when it is linked, of the first league with its
// linked extension.
bool SpielerDateiVorhanden(std::string_view ligaName);
