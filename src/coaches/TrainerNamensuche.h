#pragma once
// The type-ahead search of the coach lists: the user types the beginning of a surname; the
// coach file is read only when the first letter changes, further letters only move the
// selection. The query that reads (and sorts) the list is the caller's, so every coach list
// shares the rule whatever entries it holds (any record with a `Nachname`).
//
//     TrainerNamensuche<TTrainerKurz> suche([](const QString& s) { return LeseTrainer(s); });
//     const TNamensucheSchritt schritt = suche.Suche(edit->text());
//     if (schritt.gelesen) fuelleListe(suche.Liste());
//     liste->setCurrentRow(schritt.auswahl);

#include <QString>
#include <functional>
#include <utility>
#include <vector>

#include "core/TextRoutinen.h"

// A search text is cut to this many characters.
inline constexpr int MaxTrainerSuchtext = 30;

// The text searched for: upper-cased (the letters a to z only), trimmed, cut to 30 characters.
inline QString TrainerSuchtext(const QString& eingabe) {
    return GrossAscii(eingabe).trimmed().left(MaxTrainerSuchtext);
}

// What one change of the search text did.
struct TNamensucheSchritt {
    bool gelesen = false;  // the list was read again (or emptied): show it anew
    int auswahl = -1;      // the entry to select (0-based); -1 none
};

template <typename Eintrag>
class TrainerNamensuche {
public:
    // Reads the entries whose surname begins with the search text, in the order to show.
    using Abfrage = std::function<std::vector<Eintrag>(const QString& suchtext)>;

    explicit TrainerNamensuche(Abfrage abfrage) : abfrage_(std::move(abfrage)) {}

    // The search text changed to `eingabe`. An empty text empties the list. Otherwise the list is
    // read again when the first character of its first entry's surname, as stored, differs from
    // the text's first character (letter case counts; an empty list always differs); then the
    // first entry whose upper-cased surname begins with the text is selected.
    TNamensucheSchritt Suche(const QString& eingabe) {
        const QString text = TrainerSuchtext(eingabe);
        TNamensucheSchritt schritt;
        if (text.isEmpty()) {
            schritt.gelesen = !liste_.empty();
            liste_.clear();
            return schritt;
        }
        if (liste_.empty() || liste_.front().Nachname.q().left(1) != text.left(1)) {
            liste_ = abfrage_(text);
            schritt.gelesen = true;
        }
        for (std::size_t i = 0; i < liste_.size(); ++i) {
            if (GrossAscii(liste_[i].Nachname.q()).startsWith(text)) {
                schritt.auswahl = static_cast<int>(i);
                break;
            }
        }
        return schritt;
    }

    const std::vector<Eintrag>& Liste() const { return liste_; }
    // For a caller that changes an entry in place (after saving it).
    std::vector<Eintrag>& Liste() { return liste_; }

private:
    Abfrage abfrage_;
    std::vector<Eintrag> liste_;
};
