#include "coaches/TrainerLoeschen.h"

#include "coaches/TrainerAuswahl.h"
#include "core/IoFehler.h"
#include "core/Pfade.h"
#include "core/TLigaControl.h"
#include "core/TrainerDatei.h"
#include "players/PersonenBild.h"

std::vector<TTrainer> TrainerOhneEinsatz(const QString& suchtext) {
    std::vector<TTrainer> liste = SortierteTrainerAbfrage(suchtext, "SearchNoEinsatz");
    // A record without a coach number gets no line; the list keeps the coaches of its lines.
    std::erase_if(liste, [](const TTrainer& t) { return t.TrainerNummer == 0; });
    return liste;
}

QString TrainerLoeschenFrage(const QString& zeile) {
    return QStringLiteral("Soll der ausgewählt Trainer \r") + zeile +
           QStringLiteral("\rwirklich aus der Datenbank gelöscht werden ?");
}

TrainerLoeschung LoescheTrainer(std::uint16_t nummer) {
    const std::optional<TTrainerSaetze> saetze = LeseTrainerSaetze(nummer);
    if (!saetze) return TrainerLoeschung::NichtGefunden;
    GespeichertOderFehler(pfad::verzeichnis(LigaControl.StammPfad).has_value(), LigaControl.StammPfad);

    const TTrainer& trainer = saetze->trainer;
    const TTrainerStationen& stationen = saetze->stationen;
    const TTrainerErfolge& erfolge = saetze->erfolge;
    // The query reads a linked record only when it stands at the place the link names; whether
    // it is the coach's own is told by its kind and number.
    const bool stationenGelesen = trainer.StationenSatz != 0 && stationen.Satznummer == trainer.StationenSatz;
    const bool stationenEigen = stationenGelesen && stationen.Datensatzart == 'S' && stationen.TrainerNummer == nummer;
    const bool erfolgeGelesen = stationenEigen && stationen.ErfolgeSatz != 0 && erfolge.Satznummer == stationen.ErfolgeSatz;
    const bool erfolgeEigen = erfolgeGelesen && erfolge.Datensatzart == 'E' && erfolge.TrainerNummer == nummer;
    // A successes record where the stations record should be is read as such.
    const bool erfolgeStattStationen =
        trainer.StationenSatz != 0 && !stationenGelesen && erfolge.Satznummer == trainer.StationenSatz;
    const bool beschaedigt =
        (stationenGelesen && !stationenEigen) || (erfolgeGelesen && !erfolgeEigen) || erfolgeStattStationen;

    std::vector<std::uint16_t> frei{trainer.Satznummer};
    if (stationenEigen) frei.push_back(stationen.Satznummer);
    if (erfolgeEigen) frei.push_back(erfolge.Satznummer);
    GibTrainerSaetzeFrei(frei);
    LoescheBildDesGeloeschten(Personenart::Trainer, nummer);
    return beschaedigt ? TrainerLoeschung::KetteBeschaedigt : TrainerLoeschung::Geloescht;
}
