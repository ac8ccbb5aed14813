/*
 * Reads coaches through `TrainerAbfrage` and prepares them for picking. The query fills parallel
 * lists for coaches, stations and successes, with results starting at element 1; the functions
 * here hide that offset from their callers. Lists come back sorted by name, single coaches as a
 * set of three records.
 */
#include "coaches/TrainerAuswahl.h"

#include "core/Auswahlsortierung.h"
#include "core/DatumRoutinen.h"
#include "core/TrainerDatei.h"

void SortiereNachName(std::span<TTrainer> trainer) {
    auswahlSortiere(trainer, [](const TTrainer& spaeter, const TTrainer& bisher) {
        // The comparison is strict, so equal names do not displace the earlier entry. Bytes
        // decide: "Zorn" comes before "adler".
        if (spaeter.Nachname.sv() != bisher.Nachname.sv()) return spaeter.Nachname.sv() < bisher.Nachname.sv();
        return spaeter.Vorname.sv() < bisher.Vorname.sv();
    });
}

std::vector<TTrainer> SortierteTrainerAbfrage(const QString& suchtext, std::string_view befehl) {
    std::uint16_t anzahl = 0;
    // Starts with the unused element 0, so the range copied below is valid and empty when nothing
    // is found.
    std::vector<TTrainer> trainer(1);
    std::vector<TTrainerStationen> stationen;
    std::vector<TTrainerErfolge> erfolge;
    TrainerAbfrage(suchtext, befehl, anzahl, trainer, stationen, erfolge);
    std::vector<TTrainer> liste(trainer.begin() + 1, trainer.begin() + 1 + anzahl);
    SortiereNachName(liste);
    return liste;
}

std::vector<TTrainer> TrainerAuswahlListe(const QString& suchtext) {
    return SortierteTrainerAbfrage(suchtext, "SearchNameByLen");
}

std::optional<TTrainerSaetze> LeseTrainerSaetze(std::uint16_t nummer) {
    std::vector<TTrainer> t(2);
    std::vector<TTrainerStationen> s(2);
    std::vector<TTrainerErfolge> e(2);
    // Here element 0 carries input: this query takes the wanted number from it, and the search
    // text stays empty.
    t[0].TrainerNummer = nummer;
    std::uint16_t anzahl = 0;
    TrainerAbfrage(QString(), "SearchTrainerNr", anzahl, t, s, e);
    // Must precede the access to element 1, which holds a result only after a hit.
    if (anzahl == 0) return std::nullopt;
    return TTrainerSaetze{t[1], s[1], e[1]};
}

// Unlike `TrainerNamensText`, this tests the first name untrimmed and leaves out the nickname. A
// stored date 24031965 gives "Muster, Jan (24.03.1965)".
QString TrainerAuswahlZeile(const TTrainer& trainer) {
    QString zeile = trainer.Nachname.q();
    if (!trainer.Vorname.q().isEmpty()) zeile += QStringLiteral(", ") + trainer.Vorname.q();
    const QString datum = trainer.Geburtsdatum.q();
    if (!datum.isEmpty()) {
        zeile += QStringLiteral(" (") + DatumUmwandeln(QStringLiteral("TT.MM.JJJJ"), QStringLiteral("TTMMJJJJ"), datum) +
                 u')';
    }
    return zeile;
}
