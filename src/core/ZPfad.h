#pragma once
// Stored directory paths and real ones. The league index keeps directories in the form the
// data files have always used: "Z:\" stands for the program directory, "\" separates the
// components, letters are upper case; so a data set moves between systems unchanged. Here
// every stored path becomes a native full path ("/" separators) where it is used.

#include <QString>
#include <optional>
#include <string_view>

// The capacity of a stored directory field.
constexpr int MaxGespeicherterPfad = 75;

// The native directory of a stored one, ending in "/", each existing component spelt as on
// disk (found without regard to case):
// - "Z:" (any case) + rest: BasisPfad + rest;
// - a path without drive and without leading separator: below BasisPfad as well (the
//   program directory was the working directory the stored path was relative to);
// - an absolute native path: the same path, found as above;
// - another Windows drive ("D:\X\"): empty, a directory that does not exist, since no such
//   drive exists here (taken as it stands it would name a directory below the working
//   directory, and files would be read from and written into wherever the program started).
// A rest below BasisPfad that holds a ".." component or is itself absolute ("Z:\..\",
// "Z:\\x") is refused, as is "Z:" while BasisPfad is not set: the result is empty, a
// directory that does not exist. An empty stored path gives an empty result.
QString VonZPfad(const QString& gespeichert);

// The stored form of a native directory: below BasisPfad (compared without regard to case)
// "Z:\" + the rest with "\" separators, upper case (ASCII letters); a Windows drive path
// ("D:/X/") with "\" separators again; any other path as it is. Nothing when the stored form
// does not fit the 75 characters of the field or holds a character the stored texts cannot
// hold; the caller then refuses the path instead of cutting it.
std::optional<QString> ZuZPfad(const QString& pfad);

// Whether the drive of a path typed by the user exists: true for "Z..." (the program
// directory) and for an absolute native path; false for any other Windows drive, which does
// not exist here, and for a relative path.
bool LaufwerkGueltig(const QString& pfad);

// Whether the season file of that season, kind letter and extension exists in `verzeichnis`
// (the name as a reader builds it, found without regard to case).
bool SaisonDateiVorhanden(const QString& verzeichnis, std::string_view saison, char art, std::string_view ext);
