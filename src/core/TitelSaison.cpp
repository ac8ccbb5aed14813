/*
 * Names seasons and copies title flags from a coach's successes into a flag array. A success is
 * matched by its year, and for a season also by its club; flags are set but not cleared, so
 * several calls can add up in one array. TitelSaison depends on the season record in SaisonDaten,
 * which must be loaded before.
 */
#include "core/TitelSaison.h"

#include <initializer_list>
#include <optional>

#include "core/TSaisonDaten.h"
#include "core/TextRoutinen.h"

namespace {

// The year of a success; none for a free slot or a year that is no number.
std::optional<int> erfolgsJahr(const TTrainerErfolg& erfolg) {
    const QString jahr = erfolg.Jahr.q().trimmed();
    if (jahr.isEmpty()) return std::nullopt;
    return GanzzahlAusText(jahr);
}

void uebernimm(const TTrainerErfolg& erfolg, std::initializer_list<int> titel, TTitelFlags& flags) {
    for (const int t : titel) {
        if (erfolg.Titel[t] == 1) flags[t] = 1;
    }
}

}  // namespace

QString TitelSaison(const QString& jahr) {
    if (SaisonDaten.Saison.size() != 7) return jahr;
    // For 1995 this joins 1994, a slash and 95; for 2000 it gives 1999/00.
    return QString::number(jahr.toInt() - 1) + u'/' + jahr.mid(2, 2);
}

void UebernimmTitelDerSaison(const TTrainerErfolge& erfolge, std::uint16_t verein, const QString& saison,
                             TTitelFlags& flags) {
    const std::optional<int> erstesJahr = GanzzahlAusText(saison.left(4));
    if (verein == 0 || !erstesJahr) return;
    // For 1996/97 the years are 1996 and 1997. In a one-year season both are equal, so a matching
    // success passes both tests below and can give titles from either group.
    const int zweitesJahr = saison.size() == 7 ? *erstesJahr + 1 : *erstesJahr;
    for (std::size_t i = 1; i <= erfolge.Erfolge.groesse; ++i) {
        const TTrainerErfolg& e = erfolge.Erfolge[i];
        if (e.VereinsNummer != verein) continue;
        const std::optional<int> jahr = erfolgsJahr(e);
        if (!jahr) continue;
        if (*jahr == *erstesJahr) {
            uebernimm(e, {trainertitel::Ligapokal, trainertitel::Supercup, trainertitel::Weltpokal}, flags);
        }
        if (*jahr == zweitesJahr) {
            uebernimm(e,
                      {trainertitel::Meister, trainertitel::Pokalsieger, trainertitel::ChampionsLeague,
                       trainertitel::UEFACup, trainertitel::EuropaLeague, trainertitel::Landesmeisterpokal,
                       trainertitel::Pokalsiegerpokal, trainertitel::Europameister, trainertitel::Weltmeister},
                      flags);
        }
    }
}

void UebernimmTitelDesJahres(const TTrainerErfolge& erfolge, int jahr, TTitelFlags& flags) {
    for (std::size_t i = 1; i <= erfolge.Erfolge.groesse; ++i) {
        const TTrainerErfolg& e = erfolge.Erfolge[i];
        // An empty optional equals no number, so successes without a year are passed over.
        if (erfolgsJahr(e) == jahr) uebernimm(e, {trainertitel::Europameister, trainertitel::Weltmeister}, flags);
    }
}
