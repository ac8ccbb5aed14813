#pragma once
// The type-ahead search of the referee windows: while the user types the beginning of a name,
// the first letter loads every referee of the current league's referee file whose name or later
// name begins with the text (sorted by name), and further letters only move the selection to
// the first referee that fits the longer text. A new first letter, or a text that was emptied,
// loads again.
//
//     SchiedsrichterNamenssuche suche(SchiedsrichterNamenssuche::Abfrage::Name);
//     const auto schritt = suche.TextGeaendert(edit->text());   // on every change
//     if (schritt.neuGeladen) fuelleListe(suche.Zeilen());
//     if (schritt.auswahl) waehleZeile(*schritt.auswahl);

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/TSchiedsrichter.h"

class SchiedsrichterNamenssuche {
public:
    // Which referees a load delivers.
    enum class Abfrage {
        Name,         // every record whose name or later name begins with the text ("SearchName")
        Nummer,       // the head record of one referee number, without its continuation ("SearchNummer")
        OhneEinsatz,  // as Name, only referees without any appearance, fourth official included
    };

    // `nummer`: the referee of Abfrage::Nummer.
    explicit SchiedsrichterNamenssuche(Abfrage abfrage, std::uint16_t nummer = 0);

    struct Schritt {
        bool neuGeladen = false;        // the list was cleared or loaded again: show Zeilen() anew
        std::optional<int> auswahl;     // the line to select (index in Zeilen()); none: keep it
        bool knopfAktiv = false;        // the first listed referee has a referee number
    };

    // The search field changed to `text`. Reads the referee file when a load is due (IoFehler
    // passes through, the list is then empty).
    Schritt TextGeaendert(const QString& text);

    // The next change of the text loads again (after the file was written, say).
    void Vergiss();

    // The search text of `text`: a to z upper-cased, cut to 30 characters, trimmed.
    static QString Suchtext(const QString& text);

    // The loaded records: element 0 the query slot, elements 1 to Anzahl() the referees.
    const std::vector<TSchiedsrichter>& Liste() const { return liste_; }
    std::uint16_t Anzahl() const { return anzahl_; }

    // One line per loaded referee with a referee number (SchiedsrichterVollName at "99999999"),
    // in list order, and the list element (from 1) of each line.
    QStringList Zeilen() const;
    int Element(int zeile) const;
    // The line of a list element; -1 when it has none.
    int ZeileVon(int element) const;

    // Replaces list element `element` (from 1), e.g. with the record just saved; the order stays.
    void Ersetze(int element, const TSchiedsrichter& satz);

private:
    void lade(const QString& suchtext);
    void frage(const QString& suchtext);

    Abfrage abfrage_;
    std::uint16_t nummer_;
    std::vector<TSchiedsrichter> liste_;
    std::uint16_t anzahl_ = 0;
    bool geladen_ = false;
};
