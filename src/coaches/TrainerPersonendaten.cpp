/*
 * Checks the typed personal data of a coach and translates it to and from his stored record.
 * UebertrageTrainerEingaben and TrainerEingabenAus are counterparts: status, birth date, picture
 * and nationality change their form on the way, the other texts are carried over. A change to one
 * direction needs the matching change in the other.
 */
#include "coaches/TrainerPersonendaten.h"

#include "core/BildLookups.h"
#include "core/Bytes.h"
#include "core/TextRoutinen.h"
#include "players/PersonenBild.h"

namespace {

// Stored in place of a picture name; TrainerEingabenAus turns it back into an empty field.
const QString KeinBild = QStringLiteral("NONE");
const QString Geburtsmaske = QStringLiteral("TTMMJJJJ");

template <std::size_t N>
void setzeSauber(PString<N>& ziel, const QString& text) {
    // Zeroed first so that no bytes of a longer earlier text remain behind a shorter new one.
    nullen(ziel);
    ziel.setQ(text);
}

}  // namespace

QStringList TrainerStatusEintraege() { return {QStringLiteral("Aktiv"), QStringLiteral("Inaktiv")}; }

TTrainerPruefung PruefeTrainerEingabe(const TTrainerEingaben& e) {
    // The surname is checked first, so with both fields wrong the user is told about the surname.
    if (!IstNichtLeer(e.nachname)) return {false, QStringLiteral("Bitte geben Sie einen Namen ein."), TrainerFeld::Nachname};
    if (const std::optional<QString> fehler = BildnameFehler(e.bild, QStringLiteral("Trainerbild")))
        return {false, *fehler, TrainerFeld::Bild};
    return {};
}

QString TrainerGeburtsdatum(const TTrainerEingaben& e) {
    return DatumAusKnopf(e.geburtsdatum, Geburtsmaske);
}

void UebertrageTrainerEingaben(const TTrainerEingaben& e, TTrainer& trainer) {
    trainer.TrainerStatus = e.status == 1 ? 'I' : 'A';
    setzeSauber(trainer.Nachname, e.nachname);
    setzeSauber(trainer.Vorname, e.vorname);
    setzeSauber(trainer.Spitzname, e.spitzname);
    nullen(trainer.Bemerkung);
    trainer.Bemerkung.setQ(e.bemerkung.left(MaxTrainerBemerkung));
    setzeSauber(trainer.Geburtsdatum, TrainerGeburtsdatum(e));
    // The record names the picture if there is one and it is not kept separately. "foto1" with the
    // box ticked stores "NONE" here, and the name has to be saved by the caller.
    setzeSauber(trainer.Bild, e.bild.isEmpty() || e.bildSeparat ? KeinBild : e.bild);
    setzeSauber(trainer.Nationalitaet, PersonenLaender().KuerzelVonName(e.nationalitaet));
}

TTrainerEingaben TrainerEingabenAus(const TTrainer& trainer, bool bildSeparat) {
    TTrainerEingaben e;
    // A stored status other than 'A' is shown as inactive and is written back as 'I'.
    e.status = trainer.TrainerStatus == 'A' ? 0 : 1;
    e.nachname = trainer.Nachname.q();
    e.vorname = trainer.Vorname.q();
    e.spitzname = trainer.Spitzname.q();
    e.bemerkung = trainer.Bemerkung.q();
    e.geburtsdatum = KnopfAusDatum(trainer.Geburtsdatum.q(), Geburtsmaske);
    e.nationalitaet = PersonenLaender().NameVonKuerzel(trainer.Nationalitaet.q());
    e.bildSeparat = bildSeparat;
    // For a separately kept picture the record holds "NONE", so e.bild stays empty here.
    if (trainer.Bild.q() != KeinBild) e.bild = trainer.Bild.q();
    return e;
}

QString TrainerBildHinweis(const QString& vorname, const QString& nachname) {
    // Without a surname there is nobody to name, so the hint is left empty.
    if (!IstNichtLeer(nachname)) return QString();
    return QStringLiteral("Trainer Bild auswählen für ") + vorname + QStringLiteral(" ") + nachname;
}

QString TrainerBildLaengenText() { return QStringLiteral("Das ausgewählte Trainerbild hat eine länge von "); }
