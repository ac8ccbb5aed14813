#include "coaches/TrainerLoeschen.h"

#include "coaches/TrainerAuswahl.h"
#include "core/IoFehler.h"
#include "core/Pfade.h"
#include "core/TLigaControl.h"
#include "core/TrainerDatei.h"
#include "players/PersonenBild.h"

std::vector<TTrainer> TrainerOhneEinsatz(const QString& suchtext) {
    std::uint16_t anzahl = 0;
    std::vector<TTrainer> trainer(1);
    std::vector<TTrainerStationen> stationen;
    std::vector<TTrainerErfolge> erfolge;
    TrainerAbfrage(suchtext, "SearchNoEinsatz", anzahl, trainer, stationen, erfolge);
    std::vector<TTrainer> liste(trainer.begin() + 1, trainer.begin() + 1 + anzahl);
    SortiereNachName(liste);
    return liste;
}

QString TrainerLoeschenFrage(const QString& zeile) {
    return QStringLiteral("Soll der ausgewählt Trainer \r") + zeile +
           QStringLiteral("\rwirklich aus der Datenbank gelöscht werden ?");
}

TrainerLoeschung LoescheTrainer(std::uint16_t nummer) {
    std::vector<TTrainer> t(2);
    std::vector<TTrainerStationen> s(2);
    std::vector<TTrainerErfolge> e(2);
    t[0].TrainerNummer = nummer;
    std::uint16_t anzahl = 0;
    TrainerAbfrage(QString(), "SearchTrainerNr", anzahl, t, s, e);
    if (anzahl == 0) return TrainerLoeschung::NichtGefunden;
    GespeichertOderFehler(pfad::verzeichnis(LigaControl.StammPfad).has_value(), LigaControl.StammPfad);

    const TTrainer& trainer = t[1];
    const TTrainerStationen& stationen = s[1];
    const TTrainerErfolge& erfolge = e[1];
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

    const TTrainer leer{};
    const TTrainerStationen leereStationen{};
    const TTrainerErfolge leereErfolge{};
    SchreibeTrainer("DeleteRecord", trainer.Satznummer, leer, leereStationen, leereErfolge);
    if (stationenEigen) SchreibeTrainer("DeleteRecord", stationen.Satznummer, leer, leereStationen, leereErfolge);
    if (erfolgeEigen) SchreibeTrainer("DeleteRecord", erfolge.Satznummer, leer, leereStationen, leereErfolge);
    LoeschePersonenBild(Personenart::Trainer, nummer);
    return beschaedigt ? TrainerLoeschung::KetteBeschaedigt : TrainerLoeschung::Geloescht;
}
