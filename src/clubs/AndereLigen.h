#pragma once
// The leagues the club windows look into, one after the other as the context with its clubs in
// memory. The other leagues of a club's views are every league of the index with files of its
// own, of the open league's women's and junior class, with a data directory and other than the
// open league's base league:
//
//     const std::string basis = StammLigaName(aktuell);
//     MitAnderenLigen(aktuell, basis, [&] {
//         const std::uint16_t verein = VereinsNummerVonName(name);   // in the other league
//         ...
//     });

#include <functional>
#include <string>

struct TLiga;
struct TLigaControl;

// Makes `liga` the context with its clubs in memory; false, the clubs left empty, when its club
// file cannot be read.
bool WaehleLigaMitVereinen(const TLiga& liga);

// The league whose files `kontext` keeps: its own, or its base league.
std::string StammLigaName(const TLigaControl& kontext);

// Makes each other league (not `basis`) the context in turn with its clubs in memory and calls
// `mitLiga`; a league whose club file cannot be read is passed over. The caller keeps the
// context it started from (KontextWache).
void MitAnderenLigen(const TLigaControl& kontext, const std::string& basis, const std::function<void()>& mitLiga);
