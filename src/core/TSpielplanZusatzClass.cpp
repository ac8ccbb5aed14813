/*
 * Keeps the match extras of one season in a list and answers questions by match or club with
 * linear scans. Oeffnen has to run first, since it sets the keys that tell the base class which
 * season to read and write. Speichern and Loeschen change the list, sort it by match number and
 * write the whole file.
 */
#include "core/TSpielplanZusatzClass.h"

TSpielplanZusatz SpielplanZusatz;

TSpielplanZusatz::TSpielplanZusatz()
    : SaisonSeitenSpeicher(Saisondateiart::Spielplanzusatzdatei, 8, "Spielplan-Zusatzeinträge") {}

void TSpielplanZusatz::Oeffnen(std::string_view saison, std::string_view ligaExt, const QString& verzeichnis) {
    setzeSchluessel(saison, ligaExt, verzeichnis);
    Leeren();
    lese();
}

void TSpielplanZusatz::Leeren() { liste_.clear(); }

TSpielplanZusatzEintrag TSpielplanZusatz::Eintrag(std::uint16_t spielNummer) const {
    for (const TSpielplanZusatzEintrag& e : liste_) {
        if (e.SpielNummer == spielNummer) return e;
    }
    return LeererEintrag();
}

bool TSpielplanZusatz::Speichern(const TSpielplanZusatzEintrag& eintrag) {
    bool ersetzt = false;
    for (TSpielplanZusatzEintrag& e : liste_) {
        if (e.SpielNummer == eintrag.SpielNummer) {
            e = eintrag;
            ersetzt = true;
            break;
        }
    }
    // A match already in the list is replaced even when the list is full; a refused new one
    // returns before the sort and the write, so nothing changes.
    if (!ersetzt && !anhaengen(eintrag)) return false;
    sortiereEintraege();
    schreibe();
    return true;
}

void TSpielplanZusatz::Loeschen(std::uint16_t spielNummer) {
    for (TSpielplanZusatzEintrag& e : liste_) {
        if (e.SpielNummer == spielNummer) {
            // Number 0 keeps the entry out of the file, and the sort moves it to the front: 12,
            // 15, 20 without 15 becomes 0, 12, 20 in memory and 12, 20 on disk.
            e.SpielNummer = 0;
            e.HeimVerein = 0;
            sortiereEintraege();
            schreibe();
            // The sort may have moved another entry under e, so the loop must not go on.
            return;
        }
    }
}

QString TSpielplanZusatz::SpielortText(std::uint16_t spielNummer) const {
    for (const TSpielplanZusatzEintrag& e : liste_) {
        if (e.SpielNummer == spielNummer) return e.Spielort.q();
    }
    return QString();
}

QString TSpielplanZusatz::AnstossText(std::uint16_t spielNummer) const {
    for (const TSpielplanZusatzEintrag& e : liste_) {
        if (e.SpielNummer == spielNummer && !e.AnstossStunde.empty()) {
            return e.AnstossStunde.q() + u':' + e.AnstossMinute.q() + QStringLiteral(" Uhr");
        }
    }
    return QString();
}

QString TSpielplanZusatz::StandardOrt(std::uint16_t verein) const {
    for (const TSpielplanZusatzEintrag& e : liste_) {
        if (e.IstStandardOrt == 1 && e.HeimVerein == verein) return e.Spielort.q();
    }
    return QString();
}

QString TSpielplanZusatz::OrteDesVereins(std::uint16_t verein) const {
    QString orte;
    for (const TSpielplanZusatzEintrag& e : liste_) {
        if (e.HeimVerein != verein) continue;
        const QString ort = e.Spielort.q();
        // Empty venues are skipped, so the text has no empty part between colons.
        if (!ort.isEmpty() && !orte.contains(ort)) orte += ort + u':';
    }
    return orte;
}

void TSpielplanZusatz::sortiereEintraege() {
    sortiere([](const TSpielplanZusatzEintrag& a, const TSpielplanZusatzEintrag& b) {
        return a.SpielNummer < b.SpielNummer;
    });
}

// The whole file anew: every entry with a match number, in list order; a cleared entry stays in
// memory, and a file without entries stays as an empty file.
void TSpielplanZusatz::schreibe() {
    // The predicate names the entries to leave out, not those to write.
    speichereUeberTmp([](const TSpielplanZusatzEintrag& e) { return e.SpielNummer == 0; }, Ablage::WieGelistet);
}
