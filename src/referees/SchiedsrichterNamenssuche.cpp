/*
 * Keeps a list of referees for one first letter and finds the first name that begins with the
 * typed text. TextGeaendert drives it: it normalises the text, loads through lade and frage when
 * needed, and reports what the window has to change. The records lie in liste_ from element 1 to
 * anzahl_, while element 0 only carries a number into a query. Windows count rows from 0 and skip
 * records without a number, so Element and ZeileVon convert between the two.
 */
#include "referees/SchiedsrichterNamenssuche.h"

#include "core/PersonenLookups.h"
#include "core/SchiedsrichterDatei.h"
#include "core/TextRoutinen.h"
#include "referees/SchiedsrichterLoeschen.h"

namespace {

constexpr qsizetype MaxSuchtext = 30;

// The search text must already be in capitals, as only the names are converted here. A hit on the
// newer name counts too.
bool beginntMit(const TSchiedsrichter& s, const QString& suchtext) {
    return GrossAscii(s.Name.q()).startsWith(suchtext) || GrossAscii(s.NeuerName.q()).startsWith(suchtext);
}

}  // namespace

// Two elements from the start, so that liste_[1] can be read before anything is loaded.
SchiedsrichterNamenssuche::SchiedsrichterNamenssuche(Abfrage abfrage, std::uint16_t nummer)
    : abfrage_(abfrage), nummer_(nummer), liste_(2) {
    ClearSchiedsrichterListe(liste_);
}

QString SchiedsrichterNamenssuche::Suchtext(const QString& text) { return GrossAscii(text).left(MaxSuchtext).trimmed(); }

SchiedsrichterNamenssuche::Schritt SchiedsrichterNamenssuche::TextGeaendert(const QString& text) {
    Schritt schritt;
    const QString suchtext = Suchtext(text);
    if (suchtext.isEmpty()) {
        ClearSchiedsrichterListe(liste_);
        anzahl_ = 0;
        geladen_ = false;
        schritt.neuGeladen = true;
        return schritt;
    }
    // The list of a first letter is kept while the first referee still starts with it, compared
    // as stored (so a name stored in small letters loads again).
    const QString erster = liste_[1].Name.q();
    // Going from "MEI" to "MEIER" keeps the loaded list, going to "S" loads again; so does an
    // empty result, whose first name is empty.
    if (!geladen_ || erster.isEmpty() || erster.at(0) != suchtext.at(0)) {
        lade(suchtext);
        schritt.neuGeladen = true;
    }
    for (int i = 1; i <= anzahl_; ++i) {
        if (!beginntMit(liste_[static_cast<std::size_t>(i)], suchtext)) continue;
        const int zeile = ZeileVon(i);
        if (zeile >= 0) schritt.auswahl = zeile;
        break;
    }
    schritt.knopfAktiv = liste_[1].SchiedsrichterNummer != 0;
    return schritt;
}

// geladen_ becomes true only after query and sorting. If the query throws, the list is emptied and
// the next text loads again.
void SchiedsrichterNamenssuche::lade(const QString& suchtext) {
    ClearSchiedsrichterListe(liste_);
    anzahl_ = 0;
    geladen_ = false;
    try {
        frage(suchtext);
    } catch (...) {
        ClearSchiedsrichterListe(liste_);
        anzahl_ = 0;
        throw;
    }
    SortiereSchiedsrichterNachName(liste_, anzahl_);
    geladen_ = true;
}

void SchiedsrichterNamenssuche::frage(const QString& suchtext) {
    switch (abfrage_) {
        case Abfrage::Name:
            SchiedsrichterAbfrage(suchtext, "SearchName", anzahl_, liste_);
            break;
        case Abfrage::OhneEinsatz: {
            SchiedsrichterAbfrage(suchtext, "SearchNoEinsatz", anzahl_, liste_);
            // The file's query passes fourth officials; the deletion offers none of them.
            std::size_t behalten = 0;
            for (std::size_t i = 1; i <= anzahl_; ++i) {
                // Moves the kept records forward in place; behalten never overtakes i. If 2 and 4
                // of five records drop out, three remain and elements 4 and 5 are cleared.
                if (OhneEinsaetze(liste_[i])) liste_[++behalten] = liste_[i];
            }
            ClearSchiedsrichterListe(std::span(liste_).subspan(behalten + 1, anzahl_ - behalten));
            anzahl_ = static_cast<std::uint16_t>(behalten);
            break;
        }
        case Abfrage::Nummer:
            liste_[0].SchiedsrichterNummer = nummer_;
            SchiedsrichterAbfrage(suchtext, "SearchNummer", anzahl_, liste_);
            // The number was only the search key; element 0 is reset so that it does not stay
            // behind as a record.
            liste_[0].SchiedsrichterNummer = 0;
            // The one referee: his continuation records stay out of the list.
            if (anzahl_ > 1) {
                // With three records found this clears elements 2 and 3.
                ClearSchiedsrichterListe(std::span(liste_).subspan(2, anzahl_ - 1u));
                anzahl_ = 1;
            }
            break;
    }
}

// Only the mark is dropped: rows and elements stay usable until the next text loads the list
// again.
void SchiedsrichterNamenssuche::Vergiss() { geladen_ = false; }

QStringList SchiedsrichterNamenssuche::Zeilen() const {
    QStringList zeilen;
    for (int i = 1; i <= anzahl_; ++i) {
        const TSchiedsrichter& s = liste_[static_cast<std::size_t>(i)];
        if (s.SchiedsrichterNummer != 0) zeilen << SchiedsrichterVollName(s, QStringLiteral("99999999"));
    }
    return zeilen;
}

// Reverse of ZeileVon; 0 means no such row. If element 2 has no number, row 1 is element 3, and
// ZeileVon(3) gives 1.
int SchiedsrichterNamenssuche::Element(int zeile) const {
    int z = -1;
    for (int i = 1; i <= anzahl_; ++i) {
        if (liste_[static_cast<std::size_t>(i)].SchiedsrichterNummer != 0 && ++z == zeile) return i;
    }
    return 0;
}

int SchiedsrichterNamenssuche::ZeileVon(int element) const {
    if (element < 1 || element > anzahl_ || liste_[static_cast<std::size_t>(element)].SchiedsrichterNummer == 0) {
        return -1;
    }
    int zeile = 0;
    for (int i = 1; i < element; ++i) {
        if (liste_[static_cast<std::size_t>(i)].SchiedsrichterNummer != 0) ++zeile;
    }
    return zeile;
}

// The list is not sorted again, so the row stays in place even under a changed name; an element
// outside the list is ignored.
void SchiedsrichterNamenssuche::Ersetze(int element, const TSchiedsrichter& satz) {
    if (element >= 1 && element <= anzahl_) liste_[static_cast<std::size_t>(element)] = satz;
}
