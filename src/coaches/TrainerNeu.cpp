/*
 * Finds possible duplicates of a typed coach, chooses the records for a new one and writes him.
 * SpeichereNeuenTrainer runs the sequence: directory check, duplicate decision, allocation, coach
 * and stations records, then the separate picture reference. The allocation ties the two records
 * together, as both carry the same coach number and the coach record points to the stations
 * record. Numbers come from queries to the coach file, so nothing is remembered between two saves.
 */
#include "coaches/TrainerNeu.h"

#include "coaches/TrainerListen.h"
#include "core/Bytes.h"
#include "core/IoFehler.h"
#include "core/PersonenDatei.h"
#include "core/Pfade.h"
#include "core/TLigaControl.h"
#include "core/TrainerDatei.h"
#include "players/PersonenBild.h"

namespace {

// The highest record count with room for another coach: his stations record may go to the
// record after the last one, and the coach number is the count plus one.
constexpr std::uint16_t MaxSaetzeFuerNeuenTrainer = personendatei::maxAnzahl - 1;

}  // namespace

std::uint16_t TrainerDateiZahl(std::string_view befehl) {
    std::uint16_t anzahl = 0;
    std::vector<TTrainer> trainer;
    std::vector<TTrainerStationen> stationen;
    std::vector<TTrainerErfolge> erfolge;
    // The query is run for its count; the three vectors are there to satisfy the call and are
    // dropped.
    TrainerAbfrage(QString(), befehl, anzahl, trainer, stationen, erfolge);
    return anzahl;
}

std::uint16_t PlatzFuerTrainerSatz() {
    const std::uint16_t frei = TrainerDateiZahl("SearchDeleteRecord");
    // Record number 0 stands for "no free record", so it leads to the append position.
    return frei > 0 ? frei : TrainerDateiZahl("NextRecordNr");
}

bool IstDuplikatKandidat(const TTrainer& gespeichert, const QString& vorname, const QString& geburtsdatum) {
    // One first letter is enough: typed "Hans" matches a stored "Horst", but not "hans" or an
    // empty first name. A typed birth date likewise rules out a coach stored without one.
    const bool vornamePasst = vorname.isEmpty() || gespeichert.Vorname.q().left(1) == vorname.left(1);
    const bool geburtPasst = geburtsdatum.isEmpty() || gespeichert.Geburtsdatum.q() == geburtsdatum;
    return vornamePasst && geburtPasst;
}

std::vector<TTrainer> DuplikatKandidaten(const TTrainerEingaben& e) {
    std::uint16_t anzahl = 0;
    std::vector<TTrainer> trainer;
    std::vector<TTrainerStationen> stationen;
    std::vector<TTrainerErfolge> erfolge;
    TrainerAbfrage(e.nachname, "SearchName", anzahl, trainer, stationen, erfolge);
    const QString geburtsdatum = TrainerGeburtsdatum(e);
    std::vector<TTrainer> kandidaten;
    // Hits are in slots 1 to anzahl; slot 0 holds no coach.
    for (std::size_t i = 1; i <= anzahl; ++i) {
        if (IstDuplikatKandidat(trainer[i], e.vorname, geburtsdatum)) kandidaten.push_back(trainer[i]);
    }
    return kandidaten;
}

TTrainerZuteilung NeueTrainerZuteilung() {
    const std::uint16_t n = TrainerDateiZahl("Anzahl");
    // Checked before a record is chosen, so a full file ends the save with nothing written.
    if (n > MaxSaetzeFuerNeuenTrainer) {
        throw IoFehler(LigaControl.StammPfad,
                       QStringLiteral("Die Trainerdatei ist voll: es kann kein weiterer Trainer aufgenommen werden."));
    }
    const std::uint16_t frei = TrainerDateiZahl("SearchDeleteRecord");
    const std::uint16_t naechster = TrainerDateiZahl("NextRecordNr");
    TTrainerZuteilung z;
    z.nummer = static_cast<std::uint16_t>(n + 1);
    // With 10 records and record 4 free, the coach gets number 11, record 4, and his stations
    // record 10. With no free record they take 10 and 11.
    if (frei > 0) {
        z.trainerSatz = frei;
        z.stationenSatz = naechster;
    } else {
        z.trainerSatz = naechster;
        z.stationenSatz = static_cast<std::uint16_t>(naechster + 1);
    }
    return z;
}

TTrainer NeuerTrainerSatz(const TTrainerEingaben& e, const TTrainerZuteilung& zuteilung) {
    TTrainer t;
    // Has to come before the assignments; it gives the fields not set below their zero value.
    nullen(t);
    t.Datensatzart = 'T';
    t.Satznummer = zuteilung.trainerSatz;
    t.TrainerNummer = zuteilung.nummer;
    t.StationenSatz = zuteilung.stationenSatz;
    UebertrageTrainerEingaben(e, t);
    return t;
}

TTrainerStationen NeuerStationenSatz(const std::vector<TTrainerStation>& stationen, const TTrainerZuteilung& zuteilung) {
    TTrainerStationen s;
    nullen(s);
    s.Datensatzart = 'S';
    s.Satznummer = zuteilung.stationenSatz;
    s.TrainerNummer = zuteilung.nummer;
    SchreibeStationen(s, stationen);
    return s;
}

TTrainerNeuErgebnis SpeichereNeuenTrainer(const TTrainerEingaben& e, const std::vector<TTrainerStation>& stationen,
                                           const TrainerDuplikatEntscheidung& entscheide) {
    // Comes first so that a missing directory is reported before the user is asked about
    // duplicates.
    GespeichertOderFehler(pfad::verzeichnis(LigaControl.StammPfad).has_value(), LigaControl.StammPfad);
    const std::vector<TTrainer> kandidaten = DuplikatKandidaten(e);
    if (!kandidaten.empty() && entscheide(kandidaten) != 1) return {};

    // Allocated after the decision, so the numbers reflect the file as it is once the dialog has
    // closed.
    const TTrainerZuteilung z = NeueTrainerZuteilung();
    TTrainerErfolge keineErfolge;
    nullen(keineErfolge);
    SchreibeTrainer("Neu", 0, NeuerTrainerSatz(e, z), NeuerStationenSatz(stationen, z), keineErfolge);
    // Done last because the reference is filed under the number of a coach already written. A
    // failure does not take the coach back, so the error text is extended to say what was kept.
    if (e.bildSeparat && !e.bild.isEmpty()) {
        try {
            SetzePersonenBild(Personenart::Trainer, z.nummer, e.bild);
        } catch (const IoFehler& fehler) {
            throw IoFehler(fehler.datei(), fehler.grund() + QStringLiteral("\rDer Trainer wurde gespeichert, seine "
                                                                           "Bildinformation aber nicht."));
        }
    }
    return {true, z.nummer};
}

QString TrainerAufgenommenText() { return QStringLiteral("Der neue Trainer wurde in die Trainer Datenbank aufgenommen."); }
