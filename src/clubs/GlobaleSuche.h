#pragma once
// The global club search: a simple wildcard pattern over the club names of every league of the
// index, each hit with its league, the newest season in which the club was among the active
// clubs and its crest; the four orders of the hit list and the cells of its grid.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

// One club found.
struct TVereinsTreffer {
    QString LigaName;
    QString LigaExt;
    QString VereinsName;
    QString LetzteSaison;
    QString Wappen;  // crest base name, "NONE" for none
    std::uint16_t VereinsNummer = 0;
};

// A search pattern: its core (upper-cased a to z, at most 35 characters) and whether a "*"
// stood before or after it.
struct TSuchmuster {
    QString Kern;
    bool SternVorn = false;
    bool SternHinten = false;
};

// Whether the typed text allows a search: the first character, or the second after a leading
// "*", is no "-" and a valid search character (digits and "." allowed).
bool SucheMoeglich(const QString& eingabe);

// The pattern of the typed text (trimmed); none when its core holds an invalid character (a
// "*" inside it too), with the message when `meldung` is set.
std::optional<TSuchmuster> SuchmusterAus(const QString& eingabe, bool meldung);

// Whether a club name matches: exactly, at its start (core*), at its end (*core) or anywhere
// (*core*); letters a to z compared regardless of case.
bool PasstZumMuster(const TSuchmuster& muster, const QString& vereinsName);

// The newest season of the current league (and the leagues sharing its files, promotion and
// relegation rounds left out) whose active club slots hold the club; empty when none does.
// Loads season records into SaisonDaten.
QString LetzteSaison(std::uint16_t verein);

// Every club of every league of the index that matches, a club file shared by several leagues
// searched once under its owning league; leagues without data directory skipped. The league
// context is saved before and restored after, on every way out.
std::vector<TVereinsTreffer> SucheVereine(const TSuchmuster& muster);

enum class TrefferOrdnung { Liga = 0, Vereinsname = 1, SaisonAufsteigend = 2, SaisonAbsteigend = 3 };

void SortiereTreffer(std::vector<TVereinsTreffer>& treffer, TrefferOrdnung ordnung);

QStringList TrefferSpaltentitel();
// The four cells of hit `k` (0-based) as the grid shows it in that order.
QStringList TrefferZellen(const std::vector<TVereinsTreffer>& treffer, std::size_t k, TrefferOrdnung ordnung);
