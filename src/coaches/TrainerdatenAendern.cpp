/*
 * Finds, loads and rewrites coaches in the coach file without any window. The name search gives
 * compact entries; the number of one of them goes to LadeTrainer, which follows the links from the
 * coach record to the stations record and from there to the successes record. Its result must be
 * handed to SpeichereGeaenderteTrainer as loaded, because the save lays the inputs over those
 * records and takes from them which record to rewrite or free. A link that fails the ownership
 * check leaves its text in the loaded coach, and that text stops the save before the first write.
 */
#include "coaches/TrainerdatenAendern.h"

#include <span>

#include "coaches/TrainerAuswahl.h"
#include "coaches/TrainerListen.h"
#include "coaches/TrainerNeu.h"
#include "core/Auswahlsortierung.h"
#include "core/BildLookups.h"
#include "core/Bytes.h"
#include "core/DatumRoutinen.h"
#include "core/IoFehler.h"
#include "core/NamenVergleich.h"
#include "core/PersonenDatei.h"
#include "core/Pfade.h"
#include "core/TLigaControl.h"
#include "core/TrainerDatei.h"
#include "players/PersonenBild.h"

namespace {

const QString KeinBild = QStringLiteral("NONE");

// The coach file for the texts of its errors.
QString trainerDatei() { return personendatei::stammDatei("Trainer").value_or(LigaControl.StammPfad); }

// A record read along a link is the coach's when it carries the linked number, his kind and
// his coach number.
template <typename Satz>
bool istSeiner(const Satz& satz, char art, std::uint16_t link, std::uint16_t nummer) {
    // Coach 12 with stations link 40 needs a record of kind 'S' with number 40 and coach number
    // 12; link 0 means that there is no record.
    return link != 0 && satz.Datensatzart == art && satz.Satznummer == link && satz.TrainerNummer == nummer;
}

QString fremderSatzText(std::uint16_t link, const char* wofuer) {
    if (link == 0) return QStringLiteral("Der Trainer hat keinen Datensatz für seine %1.").arg(QString::fromUtf8(wofuer));
    return QStringLiteral("Der Datensatz %1, auf den der Trainer für seine %2 verweist, gehört nicht zu ihm.")
        .arg(link)
        .arg(QString::fromUtf8(wofuer));
}

// The type stays IoFehler, so a caller's handler for file errors also catches the extended
// message.
[[noreturn]] void wirfMitStand(const IoFehler& fehler, const QString& stand) {
    throw IoFehler(fehler.datei(), fehler.grund() + QStringLiteral("\r") + stand);
}

}  // namespace

// Surname "Muster", no nickname, first name "Otto" and stored date "05031960" give "Muster, Otto
// (05.03.1960)"; with the nickname "Otti" the first name is left out.
QString TrainerListenZeile(const TTrainerKurz& trainer) {
    QString zeile = trainer.Nachname.q();
    if (!trainer.Spitzname.empty()) {
        zeile += QStringLiteral(", ") + trainer.Spitzname.q();
    } else if (!trainer.Vorname.empty()) {
        zeile += QStringLiteral(", ") + trainer.Vorname.q();
    }
    if (!trainer.Geburtsdatum.empty()) {
        zeile += QStringLiteral(" (") +
                 DatumUmwandeln(QStringLiteral("TT.MM.JJJJ"), QStringLiteral("TTMMJJJJ"), trainer.Geburtsdatum.q()) +
                 QStringLiteral(")");
    }
    return zeile;
}

void SortiereTrainerListe(std::vector<TTrainerKurz>& liste) {
    auswahlSortiere(liste, [](const TTrainerKurz& spaeter, const TTrainerKurz& bisher) {
        const int name = VergleicheNamen(spaeter.Nachname.q(), bisher.Nachname.q());
        if (name != 0) return name < 0;
        return VergleicheNamen(spaeter.Vorname.q(), bisher.Vorname.q()) < 0;
    });
}

std::vector<TTrainerKurz> TrainerMitNamensanfang(const QString& suchtext) {
    // Entry 0 carries the search text into the query and the hits follow from entry 1, so 3 hits
    // are copied from entries 1 to 3.
    std::vector<TTrainerKurz> trainer(1);
    nullen(trainer[0]);
    trainer[0].Nachname.setQ(suchtext);
    std::vector<TTrainerStationKurz> stationen;
    const std::uint16_t anzahl = TrainerKurzAbfrage("SearchNameByLen", {}, trainer, stationen);
    std::vector<TTrainerKurz> liste(trainer.begin() + 1, trainer.begin() + 1 + anzahl);
    SortiereTrainerListe(liste);
    return liste;
}

TTrainerKurz TrainerKurzVon(const TTrainer& trainer) {
    TTrainerKurz k;
    nullen(k);
    k.TrainerNummer = trainer.TrainerNummer;
    k.Nachname = trainer.Nachname;
    k.Vorname = trainer.Vorname;
    k.Spitzname = trainer.Spitzname;
    k.Geburtsdatum = trainer.Geburtsdatum;
    k.Bild = trainer.Bild;
    k.Nationalitaet = trainer.Nationalitaet;
    return k;
}

std::optional<TGeladenerTrainer> LadeTrainer(std::uint16_t nummer) {
    const std::optional<TTrainerSaetze> saetze = LeseTrainerSaetze(nummer);
    if (!saetze) return std::nullopt;

    TGeladenerTrainer g;
    g.trainer = saetze->trainer;
    const std::uint16_t sLink = g.trainer.StationenSatz;
    if (istSeiner(saetze->stationen, 'S', sLink, nummer)) {
        g.stationen = saetze->stationen;
        // The link to the successes stands in the stations record, so it is followed after that
        // record has proved to be his.
        const std::uint16_t eLink = g.stationen.ErfolgeSatz;
        if (istSeiner(saetze->erfolge, 'E', eLink, nummer)) {
            g.erfolge = saetze->erfolge;
            g.erfolgeGelesen = true;
        } else if (eLink != 0) {
            g.fehler = fremderSatzText(eLink, "Erfolge");
        }
    } else {
        g.fehler = fremderSatzText(sLink, "Stationen");
    }

    if (g.trainer.Bild.sv() == "NONE") {
        TrainerBilderSetzen(std::span<TTrainer>(&g.trainer, 1));
        // A picture that is no longer "NONE" came from a store. The save needs this to know
        // whether a reference has to be removed.
        g.bildSeparat = g.trainer.Bild.sv() != "NONE";
    }
    return g;
}

void SpeichereGeaenderteTrainer(const TTrainerEingaben& e, const std::vector<TTrainerStation>& stationen,
                                const std::vector<TTrainerErfolg>& erfolge, const TGeladenerTrainer& geladen) {
    if (!geladen.fehler.isEmpty()) {
        throw IoFehler(trainerDatei(), geladen.fehler + QStringLiteral("\rEs wurde nichts gespeichert."));
    }
    GespeichertOderFehler(pfad::verzeichnis(LigaControl.StammPfad).has_value(), LigaControl.StammPfad);
    const std::uint16_t nummer = geladen.trainer.TrainerNummer;

    // Working on copies of the records as read keeps the fields that the inputs do not cover.
    TTrainer t = geladen.trainer;
    UebertrageTrainerEingaben(e, t);
    TTrainerStationen s = geladen.stationen;
    SchreibeStationen(s, stationen);

    TTrainerErfolge er = geladen.erfolge;
    if (!geladen.erfolgeGelesen) nullen(er);
    er.Datensatzart = 'E';
    er.TrainerNummer = nummer;
    SchreibeErfolge(er, erfolge);
    // With link 57 and an emptied list the link becomes 0; with link 0 and a new success a place
    // is looked up; otherwise the successes stay in their record.
    if (erfolge.empty()) {
        s.ErfolgeSatz = 0;
    } else if (s.ErfolgeSatz == 0) {
        s.ErfolgeSatz = PlatzFuerTrainerSatz();
    }
    // Record number and link must agree, or istSeiner would refuse the record at the next load.
    er.Satznummer = s.ErfolgeSatz;

    if (s.ErfolgeSatz == 0 && geladen.erfolgeGelesen) {
        // The number to free comes from the loaded record, because the link in `s` is already 0.
        SchreibeTrainerUndGibFrei(t, s, er, geladen.erfolge.Satznummer);
    } else {
        SchreibeTrainer("Update", 0, t, s, er);
    }
    // The picture reference is a second step after the coach's records are written, so its failure
    // gets a text of its own; an error from the writes above passes without it.
    try {
        AktualisiereBildReferenz(Personenart::Trainer, nummer, e.bildSeparat, e.bild, geladen.bildSeparat);
    } catch (const IoFehler& fehler) {
        wirfMitStand(fehler, QStringLiteral("Die Trainerdaten wurden gespeichert, die Bildinformation aber nicht."));
    }
}

QString TrainerGeaendertText() { return QStringLiteral("Die Trainerdaten wurde in die Datenbank geändert."); }

QString KeinTrainerGewaehltText() { return QStringLiteral("Es wurde kein Trainer zur Änderung ausgewählt."); }
