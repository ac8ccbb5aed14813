/*
 * Turns a stored referee into editable text and back into records. The steps build on each other:
 * load the chain, fill the edit values, trim them with Vorbereitet, check them with
 * PruefeAenderung, then save. The head record holds the current residence and the continuation the
 * earlier one, joined by record numbers in Folgesatz and Hauptsatz. GeaendertesPaar works out both
 * records without writing, so SpeichereAenderung can still give up before the file is touched.
 */
#include "referees/SchiedsrichterAendern.h"

#include <vector>

#include "core/BildLookups.h"
#include "core/Datenverfuegbarkeit.h"
#include "core/IoFehler.h"
#include "core/Pfade.h"
#include "core/SchiedsrichterDatei.h"
#include "core/TLigaControl.h"
#include "core/TextRoutinen.h"
#include "players/Datumsknopf.h"
#include "players/PersonenBild.h"
#include "referees/SchiedsrichterEingabe.h"
#include "referees/SchiedsrichterNeu.h"

namespace {

// In a record's picture field this means that it names no picture; the edit values use an empty
// text instead.
const QString KeinBild = QStringLiteral("NONE");

TSchiedsrichter leererSatz() {
    std::vector<TSchiedsrichter> satz(1);
    ClearSchiedsrichterListe(satz);
    return satz[0];
}

// Empty text or text that is no number gives 0.
std::uint16_t zahl(const QString& text) { return static_cast<std::uint16_t>(text.toUInt()); }

// A year of activity: empty, or a number of at least four digits.
bool jahrGueltig(const QString& jahr) { return jahr.isEmpty() || (IstZahl(jahr) && jahr.size() >= 4); }

// The four checks of a pair of years; none when they pass.
std::optional<TSchiriAenderEinwand> pruefeJahre(const QString& erstes, const QString& letztes,
                                               SchiriAenderFeld erstesFeld, SchiriAenderFeld letztesFeld,
                                               const QString& unvollstaendig) {
    const QString vierstellig = QStringLiteral("Bitte geben Sie eine 4-stellige Jahreszahl ein.");
    if (!jahrGueltig(erstes)) return TSchiriAenderEinwand{vierstellig, erstesFeld};
    if (!jahrGueltig(letztes)) return TSchiriAenderEinwand{vierstellig, letztesFeld};
    // True when exactly one of the two years is filled in.
    if (erstes.isEmpty() != letztes.isEmpty()) return TSchiriAenderEinwand{unvollstaendig, erstesFeld};
    // Compares text, which matches the order of the numbers for years of equal length: "2004" to
    // "1998" is refused, "1998" to "1998" passes.
    if (!erstes.isEmpty() && erstes > letztes) {
        return TSchiriAenderEinwand{QStringLiteral("Die eingegebene Jahreszahl ist zu groß."), erstesFeld};
    }
    return std::nullopt;
}

void setzeWohnort(TSchiedsrichter& s, const QString& wohnort, const QString& verband, const QString& verein) {
    s.Wohnort.setQ(wohnort);
    s.Verband.setQ(verband);
    s.Verein.setQ(verein);
}

}  // namespace

TSchiedsrichterKette LadeSchiedsrichterKette(std::uint16_t nummer) {
    // Slot 0 carries the number to search for; the records found start at slot 1, the head first
    // and then a possible continuation.
    std::vector<TSchiedsrichter> liste(3);
    ClearSchiedsrichterListe(liste);
    liste[0].SchiedsrichterNummer = nummer;
    std::uint16_t anzahl = 0;
    SchiedsrichterAbfrage(QString(), "SearchNummer", anzahl, liste);
    TSchiedsrichterKette kette;
    if (anzahl == 0) return kette;
    kette.Kopf = liste[1];
    kette.Glieder = 1;
    // A second record counts only when the head also links to one.
    if (anzahl >= 2 && kette.Kopf.Folgesatz != 0) {
        kette.Folge = liste[2];
        kette.Glieder = 2;
    }
    if (kette.Kopf.Bild.q() == KeinBild) {
        // The call takes a range, so the head is passed as a range of one. If its picture field no
        // longer says "NONE" afterwards, the name came from there, and the save needs to know
        // that.
        SchiedsrichterBilderSetzen(std::span(&kette.Kopf, 1));
        kette.BildAusTabelle = kette.Kopf.Bild.q() != KeinBild;
    }
    return kette;
}

TSchiedsrichterAenderung AenderungAus(const TSchiedsrichterKette& kette) {
    const TSchiedsrichter& k = kette.Kopf;
    TSchiedsrichterAenderung e;
    e.Status = k.SchiedsrichterStatus == 'A' ? 0 : 1;
    // Any letter other than 'L' and 'S' becomes 2. The table in GeaendertesPaar is the way back,
    // so both must change together.
    e.Funktion = k.SchiedsrichterFunktion == 'L' ? 1 : k.SchiedsrichterFunktion == 'S' ? 0 : 2;
    e.Doktor = k.DoktorTitel == 1;
    e.Name = k.Name.q();
    e.Vorname = k.Vorname.q();
    e.NeuerName = k.NeuerName.q();
    // The two dates are stored in different orders, year first here and day first for the birth
    // date; the save must use the same patterns.
    e.NeuerNameAb = schiri::KnopfAusDatum(k.NeuerNameAb.q(), QStringLiteral("JJJJMMTT"));
    e.Geburtsdatum = schiri::KnopfAusDatum(k.Geburtsdatum.q(), QStringLiteral("TTMMJJJJ"));
    if (k.Bild.q() != KeinBild) {
        e.Bild = k.Bild.q();
        e.BildSeparat = kette.BildAusTabelle;
    }
    // With a continuation, the first three residence fields show the earlier home and the "Neuer"
    // fields the head's. Without one, the head's residence goes into the first three and the
    // others stay empty.
    const TSchiedsrichter& frueher = kette.Glieder == 2 ? kette.Folge : k;
    e.Wohnort = frueher.Wohnort.q();
    e.Verband = frueher.Verband.q();
    e.Verein = frueher.Verein.q();
    if (kette.Glieder == 2) {
        e.NeuerWohnort = k.Wohnort.q();
        e.NeuerVerband = k.Verband.q();
        e.NeuerVerein = k.Verein.q();
    }
    e.Bemerkung = k.Bemerkung.q();
    e.Einsaetze = QString::number(k.EinsaetzeSchiedsrichter);
    e.GelbeKarten = QString::number(k.GelbeKarten);
    e.GelbRoteKarten = QString::number(k.GelbRoteKarten);
    e.RoteKarten = QString::number(k.RoteKarten);
    e.Elfmeter = QString::number(k.Elfmeter);
    e.ErstesJahr = k.ErsteSaisonSchiedsrichter.q();
    e.LetztesJahr = k.LetzteSaisonSchiedsrichter.q();
    e.AssistentEinsaetze = QString::number(k.EinsaetzeAssistent);
    e.AssistentErstesJahr = k.ErsteSaisonAssistent.q();
    e.AssistentLetztesJahr = k.LetzteSaisonAssistent.q();
    return e;
}

// Works on its own copy. The remark and the two date captions are not trimmed.
TSchiedsrichterAenderung Vorbereitet(TSchiedsrichterAenderung e) {
    for (QString* feld : {&e.Name, &e.Vorname, &e.NeuerName, &e.Bild, &e.Wohnort, &e.Verband, &e.Verein,
                          &e.NeuerWohnort, &e.NeuerVerband, &e.NeuerVerein, &e.Einsaetze, &e.GelbeKarten,
                          &e.GelbRoteKarten, &e.RoteKarten, &e.Elfmeter, &e.ErstesJahr, &e.LetztesJahr,
                          &e.AssistentEinsaetze, &e.AssistentErstesJahr, &e.AssistentLetztesJahr}) {
        *feld = feld->trimmed();
    }
    // Runs after the trimming, so a counter of blanks only also becomes "0".
    for (QString* zaehler :
         {&e.Einsaetze, &e.GelbeKarten, &e.GelbRoteKarten, &e.RoteKarten, &e.Elfmeter, &e.AssistentEinsaetze}) {
        if (zaehler->isEmpty()) *zaehler = QStringLiteral("0");
    }
    return e;
}

std::optional<TSchiriAenderEinwand> PruefeAenderung(const TSchiedsrichterAenderung& e) {
    using F = SchiriAenderFeld;
    if (!IstNichtLeer(e.Name)) return TSchiriAenderEinwand{QStringLiteral("Bitte geben Sie einen Namen ein."), F::Name};
    // A date for the new name needs that name; a new name without a date passes.
    if (e.NeuerNameAb != schiri::KeinDatum && !IstNichtLeer(e.NeuerName)) {
        return TSchiriAenderEinwand{QStringLiteral("Bitte geben Sie einen neuen Namen ein."), F::NeuerName};
    }
    if (const std::optional<QString> einwand = schiri::BildnameEinwand(e.Bild)) return TSchiriAenderEinwand{*einwand, F::Bild};
    // The separate store keeps 20 characters of a name: a longer one would never be found again.
    if (e.BildSeparat && e.Bild.size() > MaxBildnameLaenge) {
        return TSchiriAenderEinwand{QStringLiteral("Das Schiedsrichterbild darf höchstens %1 Zeichen lang sein, wenn es "
                                                   "in der separaten Datei gespeichert wird.")
                                        .arg(MaxBildnameLaenge),
                                    F::Bild};
    }
    if (auto einwand = pruefeJahre(e.ErstesJahr, e.LetztesJahr, F::ErstesJahr, F::LetztesJahr,
                                   QStringLiteral("Der Einsatz Zwischen ist nicht komplett."))) {
        return einwand;
    }
    return pruefeJahre(e.AssistentErstesJahr, e.AssistentLetztesJahr, F::AssistentErstesJahr, F::AssistentLetztesJahr,
                       QStringLiteral("Der Assistenten Einsatz Zwischen ist nicht komplett."));
}

TSchiedsrichterPaar GeaendertesPaar(const TSchiedsrichterKette& geladen, const TSchiedsrichterAenderung& e,
                                    const std::function<std::uint16_t()>& freieNummer) {
    static constexpr char funktionen[] = {'S', 'L', 'B'};
    // Starts from the loaded records, so fields that the edit values do not cover, such as the
    // head's record number, stay as they were.
    TSchiedsrichterPaar paar{geladen.Kopf, geladen.Glieder == 2 ? geladen.Folge : leererSatz()};
    TSchiedsrichter& k = paar.Kopf;
    TSchiedsrichter& f = paar.Folge;
    k.SchiedsrichterStatus = e.Status == 0 ? 'A' : 'I';
    // An index outside 0 to 2 is saved as 'B', the third entry.
    k.SchiedsrichterFunktion = funktionen[e.Funktion >= 0 && e.Funktion <= 2 ? e.Funktion : 2];
    k.DoktorTitel = e.Doktor ? 1 : 0;
    k.Name.setQ(e.Name);
    k.Vorname.setQ(e.Vorname);
    k.NeuerName.setQ(e.NeuerName);
    k.Geburtsdatum.setQ(DatumAusKnopf(e.Geburtsdatum, QStringLiteral("TTMMJJJJ")));
    k.NeuerNameAb.setQ(DatumAusKnopf(e.NeuerNameAb, QStringLiteral("JJJJMMTT")));

    // The residence: no new one, or only a new one, is the current residence; both make a move.
    const bool keinNeuer = e.NeuerWohnort.isEmpty() && e.NeuerVerband.isEmpty() && e.NeuerVerein.isEmpty();
    const bool keinAlter = e.Wohnort.isEmpty() && e.Verband.isEmpty() && e.Verein.isEmpty();
    // With old "A" and new "B" this is a move: the head gets "B", the continuation "A". With only
    // "B" filled in, the head gets "B" and there is no continuation.
    const bool umzug = !keinNeuer && !keinAlter;
    if (keinNeuer) {
        setzeWohnort(k, e.Wohnort, e.Verband, e.Verein);
    } else {
        setzeWohnort(k, e.NeuerWohnort, e.NeuerVerband, e.NeuerVerein);
    }
    if (umzug) {
        setzeWohnort(f, e.Wohnort, e.Verband, e.Verein);
        f.SchiedsrichterStatus = k.SchiedsrichterStatus;
        f.SchiedsrichterNummer = k.SchiedsrichterNummer;
        f.Hauptsatz = k.Satznummer;
    } else {
        // Without a move, neither record may point to the other any longer.
        k.Folgesatz = 0;
        f.Hauptsatz = 0;
    }

    // A name meant for the separate store is not kept in the record. "NONE" there makes the next
    // load look for it in the stores.
    k.Bild.setQ(e.Bild.isEmpty() || e.BildSeparat ? KeinBild : e.Bild);
    k.Bemerkung.setQ(e.Bemerkung);
    k.EinsaetzeSchiedsrichter = zahl(e.Einsaetze);
    k.GelbeKarten = zahl(e.GelbeKarten);
    k.GelbRoteKarten = zahl(e.GelbRoteKarten);
    k.RoteKarten = zahl(e.RoteKarten);
    k.Elfmeter = zahl(e.Elfmeter);
    k.ErsteSaisonSchiedsrichter.setQ(e.ErstesJahr);
    k.LetzteSaisonSchiedsrichter.setQ(e.LetztesJahr);
    k.EinsaetzeAssistent = zahl(e.AssistentEinsaetze);
    k.ErsteSaisonAssistent.setQ(e.AssistentErstesJahr);
    k.LetzteSaisonAssistent.setQ(e.AssistentLetztesJahr);

    if (geladen.Glieder == 2 && !umzug) {
        // The continuation is no longer needed: a deleted record keeps only its number and "D".
        const std::uint16_t nummer = f.Satznummer;
        f = leererSatz();
        f.Satznummer = nummer;
        f.SchiedsrichterStatus = 'D';
    } else if (geladen.Glieder != 2 && umzug) {
        const std::uint16_t nummer = freieNummer();
        k.Folgesatz = nummer;
        f.Satznummer = nummer;
    }
    return paar;
}

TSchiedsrichter SpeichereAenderung(const TSchiedsrichterKette& geladen, const TSchiedsrichterAenderung& e) {
    // Comes before the search for a free record and before any writing.
    GespeichertOderFehler(pfad::verzeichnis(LigaControl.StammPfad).has_value(), LigaControl.StammPfad);
    const TSchiedsrichterPaar paar = GeaendertesPaar(geladen, e, [] {
        const TSchiriSatzPlatz platz = FreierSchiedsrichterSatz();
        // Number 0 means that there is no room. The exception leaves GeaendertesPaar before the
        // write below, so both records stay as they were.
        if (platz.Nummer == 0) {
            throw IoFehler(LigaControl.StammPfad, QStringLiteral("Die Schiedsrichterdatei hat keinen Platz für einen "
                                                                 "weiteren Satz. Es wurde nichts geschrieben."));
        }
        return platz.Nummer;
    });
    // Slot 0 is a blank filler, because the records of such a list start at 1, as when loading.
    std::vector<TSchiedsrichter> liste{leererSatz(), paar.Kopf, paar.Folge};
    SchreibeSchiedsrichter("Update", liste);
    try {
        // Also gets whether the loaded name came from the stores, so that a reference no longer
        // wanted can be told from one that never existed.
        AktualisiereBildReferenz(Personenart::Schiedsrichter, paar.Kopf.SchiedsrichterNummer, e.BildSeparat, e.Bild,
                                 geladen.BildAusTabelle);
    } catch (const IoFehler& fehler) {
        // The records are already written at this point, so the error is thrown on with that fact
        // added to its reason.
        throw IoFehler(fehler.datei(), fehler.grund() + QStringLiteral("\rDie Schiedsrichterdaten wurden gespeichert, "
                                                                      "die Bildinformation aber nicht."));
    }
    // Reached only after the reference was written; removing one leaves the flag as it is.
    if (e.BildSeparat && !e.Bild.isEmpty()) DatenVerfuegbarkeit[VerfuegbarZusatzInfo] = 1;
    return paar.Kopf;
}
