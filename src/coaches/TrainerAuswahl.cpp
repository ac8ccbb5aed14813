#include "coaches/TrainerAuswahl.h"

#include "core/Auswahlsortierung.h"
#include "core/DatumRoutinen.h"
#include "core/TrainerDatei.h"

void SortiereNachName(std::span<TTrainer> trainer) {
    auswahlSortiere(trainer, [](const TTrainer& spaeter, const TTrainer& bisher) {
        if (spaeter.Nachname.sv() != bisher.Nachname.sv()) return spaeter.Nachname.sv() < bisher.Nachname.sv();
        return spaeter.Vorname.sv() < bisher.Vorname.sv();
    });
}

std::vector<TTrainer> TrainerAuswahlListe(const QString& suchtext) {
    std::uint16_t anzahl = 0;
    std::vector<TTrainer> trainer(1);
    std::vector<TTrainerStationen> stationen;
    std::vector<TTrainerErfolge> erfolge;
    TrainerAbfrage(suchtext, "SearchNameByLen", anzahl, trainer, stationen, erfolge);
    std::vector<TTrainer> liste(trainer.begin() + 1, trainer.begin() + 1 + anzahl);
    SortiereNachName(liste);
    return liste;
}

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
