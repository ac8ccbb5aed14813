/*
 * Keeps the court rulings of one season sorted in memory, and beside them a second list with the
 * result of the last filter. Oeffnen sets the keys and loads; adding, deleting and replacing then
 * change the list and save it. None of these three refreshes the filter list, so Filtern has to
 * run again after a change.
 */
#include "core/TSportgerichtClass.h"

TSportgericht Sportgericht;

namespace {

// The top value of the Spieltag byte, so no real matchday may use it: speichere drops such a
// ruling.
constexpr std::uint8_t kEntfernt = 255;

}  // namespace

TSportgericht::TSportgericht() : SaisonSeitenSpeicher(Saisondateiart::Sportgerichtsdatei, 7, "Sportgerichtsurteile") {}

void TSportgericht::Oeffnen(std::string_view saison, std::string_view ligaExt, const QString& verzeichnis) {
    setzeSchluessel(saison, ligaExt, verzeichnis);
    Leeren();
    lese();
    sortiereUrteile();
}

void TSportgericht::Leeren() {
    liste_.clear();
    filter_.leeren();
}

QString TSportgericht::UrteilText(std::uint8_t art) {
    switch (art) {
        case Urteilsart::Punktabzug: return QStringLiteral("Punktabzug");
        case Urteilsart::Ergebniswertung: return QStringLiteral("Ergebniswertung");
        case Urteilsart::Lizenzentzug: return QStringLiteral("Lizenzentzug");
        case Urteilsart::Punktwertung: return QStringLiteral("Punktwertung");
        case Urteilsart::NichtAufstieg: return QStringLiteral("Nicht Aufstieg");
        case Urteilsart::NullPunkte: return QStringLiteral("Null Punkte");
        case Urteilsart::Tabellenkorrektur: return QStringLiteral("Tabellenkorrektur");
        case Urteilsart::Torabzug: return QStringLiteral("Torabzug");
        case Urteilsart::Zwangsabstieg: return QStringLiteral("Zwangsabstieg");
        case Urteilsart::FairPlayWertung: return QStringLiteral("FairPlay Wertung");
        case Urteilsart::SpielAnnuliert: return QStringLiteral("Spiel Annuliert");
        case Urteilsart::AbstiegDirekterVergleich: return QStringLiteral("Abstieg direkten Vergleich");
        default: return QString();
    }
}

bool TSportgericht::Hinzufuegen(const TUrteil& urteil) {
    // The new ruling joins what the file holds now, not a list read earlier.
    lese();
    if (!anhaengen(urteil)) return false;
    sortiereUrteile();
    speichere();
    return true;
}

void TSportgericht::Loeschen(const TUrteil& urteil) {
    for (TUrteil& u : liste_) {
        // All 250 bytes count, reserved ones included, so the caller should pass a ruling just as
        // Eintrag returned it. Of several identical rulings only the first goes.
        if (gleicheBytes(u, urteil)) {
            u.Spieltag = kEntfernt;
            break;
        }
    }
    speichere();
}

bool TSportgericht::Ersetzen(std::uint8_t position, const TUrteil& urteil) {
    TUrteil* ziel = stelle(position);
    if (!ziel) return false;
    *ziel = urteil;
    // The ruling may land at another position, so the caller's position is stale afterwards.
    sortiereUrteile();
    speichere();
    return true;
}

void TSportgericht::Filtern(const TUrteil& vorlage) {
    filter_.leeren();
    for (const TUrteil& u : liste_) {
        if (vorlage.Urteilsart != 0 && vorlage.Urteilsart != u.Urteilsart) continue;
        // The template's Verein2 is ignored. Kind 1, club 7 and matchday 0 keep every point
        // deduction that names club 7 on either side, whatever the matchday.
        if (vorlage.Verein1 != 0 && vorlage.Verein1 != u.Verein1 && vorlage.Verein1 != u.Verein2) continue;
        if (vorlage.Spieltag != 0 && vorlage.Spieltag != u.Spieltag) continue;
        filter_.anhaengen(u);
    }
}

bool TSportgericht::SucheSpiel(std::uint16_t spielNummer, TUrteil& urteil) const {
    for (const TUrteil& u : liste_) {
        if (u.SpielNummer == spielNummer) {
            urteil = u;
            return true;
        }
    }
    // Overwrites the caller's ruling on failure too, so no earlier result lingers in it.
    urteil = LeererEintrag();
    return false;
}

// By matchday, within a matchday by kind, point deductions of one matchday by amount.
void TSportgericht::sortiereUrteile() {
    sortiere([](const TUrteil& a, const TUrteil& b) {
        if (a.Spieltag != b.Spieltag) return a.Spieltag < b.Spieltag;
        if (a.Urteilsart != b.Urteilsart) return a.Urteilsart < b.Urteilsart;
        // Both have the same kind here, so testing a is enough. Other kinds give false both ways
        // and count as equal, as a strict ordering requires.
        return a.Urteilsart == Urteilsart::Punktabzug && a.Punktabzug < b.Punktabzug;
    });
}

void TSportgericht::speichere() {
    speichereUeberTmp([](const TUrteil& u) { return u.Spieltag == kEntfernt; });
}
