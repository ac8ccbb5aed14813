/*
 * Turns player, referee and coach data into the texts shown to the user and sorts referees by
 * them. The display names are built step by step from the record's texts, with the date deciding
 * between the earlier and the later surname; the full referee name and the sort build on the same
 * referee display name, so a change there shows in both. Dates and seasons are compared as text,
 * which gives the order in time as long as they are written year first and in equal width. Apart
 * from the squad search, which reads the global Kader, the results depend on the arguments alone.
 */
#include "core/PersonenLookups.h"

#include <algorithm>
#include <vector>

#include "core/Auswahlsortierung.h"
#include "core/NamenVergleich.h"
#include "core/TKaderEintrag.h"
#include "core/VereinsLookups.h"

namespace {

constexpr qsizetype MaxAnzeigeName = 75;
// The name sort of the referees compares the first 50 characters of the display name.
constexpr qsizetype MaxNamensSchluessel = 50;

// Applied after each added part, so a long surname can push out the first name or cut off a
// closing bracket.
QString gekuerzt(const QString& text) { return text.left(MaxAnzeigeName); }

// Fields holding nothing but spaces count as blank too.
bool leer(const QString& text) { return text.trimmed().isEmpty(); }

}  // namespace

QString SpielerAnzeigeName(const TSpieler& spieler, bool mitVorname, const QString& datum) {
    // With a valid-from date of "20200701" the earlier name still holds for "20200701" and the
    // later one starts with "20200702". A blank valid-from date sorts before any given date, so
    // the later name then applies at once.
    const bool neuGilt = !leer(spieler.NeuerName.q()) && spieler.NeuerNameAb.q() < datum;
    QString name = gekuerzt(neuGilt ? spieler.NeuerName.q() : spieler.Nachname.q());
    if (mitVorname && !leer(spieler.Vorname.q())) name = gekuerzt(name + QStringLiteral(", ") + spieler.Vorname.q());
    if (neuGilt) name = gekuerzt(name + QStringLiteral(" (geb. ") + spieler.Nachname.q() + u')');
    // The test is on the later surname itself, not on neuGilt: the artist name stays away even
    // while that surname is not yet valid.
    if (leer(spieler.NeuerName.q()) && !leer(spieler.Kuenstlername.q())) {
        name = gekuerzt(name + QStringLiteral("  (") + spieler.Kuenstlername.q() + u')');
    }
    return name;
}

QString SchiedsrichterAnzeigeName(const TSchiedsrichter& schiedsrichter, bool mitVorname, const QString& datum) {
    const TSchiedsrichter& s = schiedsrichter;
    const bool neuGilt = !leer(s.NeuerName.q()) && s.NeuerNameAb.q() < datum;
    QString name = gekuerzt(neuGilt ? s.NeuerName.q() : s.Name.q());
    if (mitVorname && !leer(s.Vorname.q())) name = gekuerzt(name + QStringLiteral(", ") + s.Vorname.q());
    // For an ordinary date the later name stands alone, without the birth name that players get.
    if (!leer(s.NeuerName.q()) && datum == u"99999999") {
        name = gekuerzt(name + QStringLiteral(" (geb. ") + s.Name.q() + u')');
    }
    return name;
}

QString SchiedsrichterVollName(const TSchiedsrichter& schiedsrichter, const QString& datum) {
    QString name = schiedsrichter.DoktorTitel == 1 ? QStringLiteral("Dr. ") : QString();
    // The title and the place in brackets are added outside the 75-character cut, so the full name
    // can be longer than that.
    name += SchiedsrichterAnzeigeName(schiedsrichter, true, datum);
    const QString wohnort = schiedsrichter.Wohnort.q();
    const QString verband = schiedsrichter.Verband.q();
    if (!leer(wohnort) || !leer(verband)) {
        // A home town "Köln" without association gives " (Köln)"; the slash needs both.
        name += QStringLiteral(" (") + wohnort;
        if (!leer(wohnort) && !leer(verband)) name += u'/';
        name += verband + u')';
    }
    return name;
}

bool GleicherSpieler(const TSpieler& a, const TSpieler& b) {
    const auto gleich = [](const auto& x, const auto& y) { return x.q().trimmed() == y.q().trimmed(); };
    return gleich(a.Nachname, b.Nachname) && gleich(a.NeuerName, b.NeuerName) && gleich(a.Vorname, b.Vorname) &&
           gleich(a.Geburtsdatum, b.Geburtsdatum);
}

std::optional<QString> AndererVereinDesSpielers(std::uint16_t spieler, std::uint16_t verein) {
    std::optional<QString> anderer;
    for (const TKaderEintrag& eintrag : Kader) {
        if (eintrag.SpielerNummer == spieler && eintrag.KaderStatus == 'A' && eintrag.VereinsNummer != verein) {
            // The search goes on after a hit, so a later entry replaces an earlier one.
            anderer = VereinsName(eintrag.VereinsNummer);
        }
    }
    return anderer;
}

TEinsatzZeitraum SchiedsrichterEinsatzZeitraum(const TSchiedsrichter& schiedsrichter) {
    const TSchiedsrichter& s = schiedsrichter;
    TEinsatzZeitraum zeitraum{QStringLiteral("0000"), QStringLiteral("0000")};
    // A referee with no appearances in either role also ends in this branch and gets the seasons
    // of the referee role.
    if (s.EinsaetzeAssistent == 0) {
        zeitraum.ErstesJahr = s.ErsteSaisonSchiedsrichter.q();
        if (!leer(s.LetzteSaisonSchiedsrichter.q())) zeitraum.LetztesJahr = s.LetzteSaisonSchiedsrichter.q();
    } else if (s.EinsaetzeSchiedsrichter == 0) {
        zeitraum.ErstesJahr = s.ErsteSaisonAssistent.q();
        if (!leer(s.LetzteSaisonAssistent.q())) zeitraum.LetztesJahr = s.LetzteSaisonAssistent.q();
    } else {
        zeitraum.ErstesJahr = std::min(s.ErsteSaisonSchiedsrichter.q(), s.ErsteSaisonAssistent.q());
        // A blank last season sorts lowest, so the season given for the other role wins.
        zeitraum.LetztesJahr = std::max(s.LetzteSaisonSchiedsrichter.q(), s.LetzteSaisonAssistent.q());
    }
    return zeitraum;
}

QString TrainerFunktionText(std::uint8_t funktion) {
    switch (funktion) {
        case 1: return QStringLiteral("Cheftrainer");
        case 2: return QStringLiteral("Co-Trainer");
        case 3: return QStringLiteral("Interimstrainer");
        case 4: return QStringLiteral("Teamchef");
        case 5: return QStringLiteral("Torwarttrainer");
        case 6: return QStringLiteral("Amateurtrainer");
        case 7: return QStringLiteral("Jugendtrainer");
        case 8: return QStringLiteral("Spielertrainer");
        case 9: return QStringLiteral("DFB-Bundestrainer");
        case 10: return QStringLiteral("DFB-Trainer");
        case 99: return QStringLiteral("Trainer im Ausland");
        // Codes 0, 11 to 98 and those above 99 end here.
        default: return QStringLiteral(" ");
    }
}

QString TrainerAbgangText(std::uint8_t abgang) {
    switch (abgang) {
        case 1: return QStringLiteral("Vorzeitig Entlassen");
        case 2: return QStringLiteral("Vom Traineramt zurückgetreten");
        case 3: return QStringLiteral("Vertrag wurde aufgelöst");
        case 4: return QStringLiteral("Freigestellt für Trainerlehrgang");
        case 5: return QStringLiteral("Vereinsinsolvenz");
        case 6: return QStringLiteral("Beurlaubt");
        case 7: return QStringLiteral("Neue Aufgabe im Verein");
        default: return QStringLiteral(" ");
    }
}

void SortiereSchiedsrichterNachName(std::span<TSchiedsrichter> liste, std::size_t n) {
    // Also keeps size() - 1 below from wrapping around on an empty list.
    if (liste.size() <= 1) return;
    n = std::min(n, liste.size() - 1);
    // The keys are built once; the sort exchanges them as it would exchange the records.
    struct Schluessel {
        QString name;
        QString vorname;
        // The record's index in liste, counted from 1, which leads back to it after the sort.
        std::size_t satz;
    };
    std::vector<Schluessel> schluessel;
    schluessel.reserve(n);
    for (std::size_t i = 1; i <= n; ++i) {
        const TSchiedsrichter& s = liste[i];
        // Cut before the sort key is formed, so the 50 characters are those of the displayed name
        // and not of the key.
        schluessel.push_back({NamenSortierschluessel(SchiedsrichterAnzeigeName(s, false, QStringLiteral("99999999"))
                                                         .left(MaxNamensSchluessel)),
                              NamenSortierschluessel(s.Vorname.q()), i});
    }
    // True when the later element must move ahead; full equality gives false, so equal names cause
    // no exchange.
    auswahlSortiere(schluessel, [](const Schluessel& spaeter, const Schluessel& bisher) {
        const int name = spaeter.name.compare(bisher.name);
        return name != 0 ? name < 0 : spaeter.vorname.compare(bisher.vorname) < 0;
    });
    // The records are placed from a copy because writing into liste directly would overwrite some
    // still to be moved. If the sorted keys hold satz 3, 1, 2, then places 1 to 3 receive the
    // former records 3, 1 and 2.
    const std::vector<TSchiedsrichter> vorher(liste.begin() + 1, liste.begin() + 1 + static_cast<std::ptrdiff_t>(n));
    for (std::size_t i = 0; i < n; ++i) liste[i + 1] = vorher[schluessel[i].satz - 1];
}
