#pragma once
// What the champion entry editor checks and stores: a title entry of the list's kind and, when
// a remark is given, a remark entry of the same kind and year.

#include <QString>
#include <optional>
#include <vector>

#include "core/TNationaleChampionClass.h"

struct TChampionEingabe {
    QString Jahr;
    QString Verein;
    QString Wappen;
    QString Foto;
    QString Bemerkung;
    bool Double = false;
};

enum class ChampionFeld { Jahr, Verein, Wappen, Foto };

struct TChampionFehler {
    QString Text;
    ChampionFeld Feld = ChampionFeld::Jahr;
};

struct TVereinsWahl {
    QString Name;
    QString Wappen;
};

// The clubs of the club file, then the clubs of the store's titles (a name only once), sorted by
// name in byte order.
std::vector<TVereinsWahl> LadeVereinsliste(const TNationaleChampion& store);

// The first fault of the (trimmed) input, in the editor's order; none when it may be stored.
std::optional<TChampionFehler> EingabePruefen(const TChampionEingabe& eingabe);

// Stores a new title (and its remark) of the kind unless the store already holds a title of the
// kind for the year: then the fault and nothing is written.
std::optional<TChampionFehler> SpeichereNeu(TNationaleChampion& store, char titelart, const QString& modus,
                                            const TChampionEingabe& eingabe);

// Replaces the old title by the input (keeping its manual flag) and the old remark by the new
// one: an emptied remark is removed, a new one added. A changed year that another title of the
// kind already has is refused.
std::optional<TChampionFehler> SpeichereAenderung(TNationaleChampion& store, char titelart, const QString& modus,
                                                  const TChampionEintrag& alt, const TChampionBemerkung& altBemerkung,
                                                  const TChampionEingabe& eingabe);
