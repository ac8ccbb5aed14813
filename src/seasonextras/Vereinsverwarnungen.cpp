/*
 * Builds club-caution records, stores them and carries each change over to the referee's card
 * counts and the season statistics. Adding, changing and deleting follow one path: the store is
 * written first, an IoFehler there ends the action, and only then does BucheVerwarnungsAenderung
 * book the old and the new record. A failed booking does not undo the stored record; it only
 * changes the message returned. Booking works through the globally loaded match details, which are
 * saved before and restored after. The remaining functions turn records into list cells.
 */
#include "seasonextras/Vereinsverwarnungen.h"

#include <cstring>
#include <vector>

#include "core/IoFehler.h"
#include "core/LigaBackupSaison.h"
#include "core/PersonenStatistik.h"
#include "core/SaisonStatistikAufbau.h"
#include "core/SchiedsrichterDatei.h"
#include "core/SpielDetailDatei.h"
#include "core/TSchiedsrichter.h"
#include "core/TSpielDetails.h"
#include "core/TextRoutinen.h"
#include "core/VereinsLookups.h"

namespace {

// Text that yields no number counts as 0.
std::uint8_t zahl(const QString& text) {
    return static_cast<std::uint8_t>(GanzzahlAusText(text.trimmed()).value_or(0));
}

// The loaded match details go back as they were, also when a booking fails.
class DetailsBewahren {
public:
    DetailsBewahren() { SichereSpielDetails(); }
    ~DetailsBewahren() { StelleSpielDetailsWiederHer(); }
    // Copying is barred because a copy would restore the details a second time when it ends.
    DetailsBewahren(const DetailsBewahren&) = delete;
    DetailsBewahren& operator=(const DetailsBewahren&) = delete;
};

QString BuchungsFehlerText(const IoFehler& fehler) {
    return fehler.meldung() +
           QStringLiteral("\r\rDie Verwarnungen wurden gespeichert, die Statistiken können aber unvollständig sein. "
                          "Bitte den Service Punkt - Statistik neu berechnen - laufen lassen.");
}

// Runs after the file has been written, so an IoFehler here becomes a text that points to
// recalculating the statistics instead of a plain write error. Other exceptions pass through.
std::optional<QString> bucheNachSpeichern(const std::optional<TVereinsVerwarnung>& alt,
                                          const std::optional<TVereinsVerwarnung>& neu) {
    try {
        BucheVerwarnungsAenderung(alt, neu);
    } catch (const IoFehler& fehler) {
        return BuchungsFehlerText(fehler);
    }
    return std::nullopt;
}

}  // namespace

std::optional<TVereinsVerwarnung> BaueVereinsVerwarnung(std::uint8_t spieltag, const TPaarungsEintrag& paarung,
                                                        const VerwarnungsTexte& texte) {
    bool leer = true;
    // The test looks at the texts, not at the numbers made from them.
    for (const QString& t : texte) leer = leer && !IstNichtLeer(t);
    if (leer) return std::nullopt;
    // The braces zero whatever is not set below, which matters because HatVerwarnungFuerSpiel
    // compares records byte by byte.
    TVereinsVerwarnung satz{};
    satz.Spieltag = spieltag;
    satz.SpielNummer = paarung.SpielNummer;
    satz.HeimVerein = paarung.HeimVerein;
    satz.GastVerein = paarung.GastVerein;
    // Texts 0 to 2 belong to the home club and 3 to 5 to the guest, each as yellow, yellow-red,
    // red.
    satz.GelbHeim = zahl(texte[0]);
    satz.GelbRotHeim = zahl(texte[1]);
    satz.RotHeim = zahl(texte[2]);
    satz.GelbGast = zahl(texte[3]);
    satz.GelbRotGast = zahl(texte[4]);
    satz.RotGast = zahl(texte[5]);
    return satz;
}

bool HatVerwarnungFuerSpiel(const TVerwarnungenVerein& store, std::uint16_t spielNummer,
                            const std::optional<TVereinsVerwarnung>& ausgenommen) {
    bool ausnahmeUebersprungen = false;
    // The test for 0 ends the loop when the 16-bit counter wraps after 65535; without it a store
    // of that size would never finish. The list functions below do the same.
    for (std::uint16_t i = 1; i <= store.Anzahl() && i != 0; ++i) {
        const TVereinsVerwarnung v = store.Eintrag(i);
        if (v.SpielNummer != spielNummer) continue;
        // Only one record equal to the exempt one is passed over. If the store holds two identical
        // records of the match, the second still counts as present.
        if (ausgenommen && !ausnahmeUebersprungen && std::memcmp(&v, &*ausgenommen, sizeof v) == 0) {
            ausnahmeUebersprungen = true;
            continue;
        }
        return true;
    }
    return false;
}

void BucheSchiedsrichterKarten(std::string_view wort, const TVereinsVerwarnung& satz) {
    // Clearing first keeps the referee of a match loaded earlier from being charged when the index
    // does not hold this one.
    ClearSpielDetails();
    const int gelb = satz.GelbHeim + satz.GelbGast;
    const int gelbRot = satz.GelbRotHeim + satz.GelbRotGast;
    const int rot = satz.RotHeim + satz.RotGast;
    int position = 0;
    if (SucheSpielIndex(satz.SpielNummer, position)) {
        // LadeSpielDetails needs both as outputs; only the referee it puts into the global details
        // is used here.
        DetailAnzahlen anzahlen{};
        DetailSatznummern satznummern{};
        LadeSpielDetails(anzahlen, satznummern);
    }
    const std::uint16_t schiedsrichter = SpielSchiedsrichter.Schiedsrichter.Schiedsrichter;
    if (schiedsrichter == 0) return;
    std::vector<TSchiedsrichter> liste(2);
    ClearSchiedsrichterListe(liste);
    // The number to search for travels in the first list entry, and the same list is then handed
    // to the update.
    liste[0].SchiedsrichterNummer = schiedsrichter;
    std::uint16_t anzahl = 0;
    SchiedsrichterAbfrage(QString(), "SearchNummer", anzahl, liste);
    // The counts go in as red, yellow-red, yellow, the reverse of the order in the record. All
    // three have the same type, so the compiler would not notice a swap.
    AktualisiereSchiedsrichterKarten(wort, liste, anzahl, static_cast<std::uint16_t>(rot),
                                     static_cast<std::uint16_t>(gelbRot), static_cast<std::uint16_t>(gelb));
}

void BucheVerwarnungsAenderung(const std::optional<TVereinsVerwarnung>& alt,
                               const std::optional<TVereinsVerwarnung>& neu) {
    // Has to come before the first booking, which clears the loaded details, and needs a name so
    // that it lives to the end of the function.
    const DetailsBewahren bewahren;
    // Taking off the old record and adding the new one in full also covers a change of match and
    // so of referee. With the same referee, 3 yellow cards changed to 5 book -3 and +5, a net gain
    // of 2.
    if (alt) BucheSchiedsrichterKarten("MINUS", *alt);
    if (neu) BucheSchiedsrichterKarten("PLUS", *neu);
    // Comes last and builds from the stored cautions, so the store has to be written before this
    // function is called.
    BaueSaisonStatistikNeu();
}

std::optional<QString> VerwarnungHinzufuegen(TVerwarnungenVerein& store, const TVereinsVerwarnung& neu,
                                             bool& gespeichert) {
    gespeichert = false;
    try {
        gespeichert = store.Hinzufuegen(neu);
    } catch (const IoFehler& fehler) {
        return fehler.meldung();
    }
    // A refused record was not stored, so its cards must not reach the referee or the statistics.
    if (!gespeichert) return std::nullopt;
    return bucheNachSpeichern(std::nullopt, neu);
}

std::optional<QString> VerwarnungAendern(TVerwarnungenVerein& store, const TVereinsVerwarnung& alt,
                                         const TVereinsVerwarnung& neu, bool& gespeichert) {
    gespeichert = false;
    try {
        store.Ersetzen(alt, neu);
    } catch (const IoFehler& fehler) {
        return fehler.meldung();
    }
    // Set only once Ersetzen has returned, and kept when the booking then fails, so the caller can
    // tell a failed write from a failed booking.
    gespeichert = true;
    return bucheNachSpeichern(alt, neu);
}

// There is no flag here: a failed write and a failed booking differ only in the text returned.
std::optional<QString> VerwarnungLoeschen(TVerwarnungenVerein& store, const TVereinsVerwarnung& alt) {
    try {
        store.Loeschen(alt);
    } catch (const IoFehler& fehler) {
        return fehler.meldung();
    }
    return bucheNachSpeichern(alt, std::nullopt);
}

// Matchday 3 after 2 gives "   3.", 12 after 3 gives " 12.", and 12 after 12 gives a blank.
QString VerwarnungSpieltagZelle(std::uint8_t spieltag, std::uint8_t vorher) {
    if (spieltag == vorher) return QStringLiteral(" ");
    return (spieltag >= 1 && spieltag <= 9 ? QStringLiteral("   ") : QStringLiteral(" ")) + QString::number(spieltag) +
           QLatin1Char('.');
}

QString GelbZelle(std::uint8_t anzahl) {
    if (anzahl == 0) return QStringLiteral(" ");
    return (anzahl <= 9 ? QStringLiteral("   ") : QStringLiteral(" ")) + QString::number(anzahl);
}

QString RotZelle(std::uint8_t anzahl) {
    if (anzahl < 1 || anzahl > 9) return QStringLiteral(" ");
    return QStringLiteral("   ") + QString::number(anzahl);
}

std::vector<QStringList> Verwarnungsliste(const TVerwarnungenVerein& store) {
    std::vector<QStringList> zeilen;
    // Starting at 0 makes the first row show its matchday, unless that is itself 0.
    std::uint8_t vorher = 0;
    for (std::uint16_t i = 1; i <= store.Anzahl() && i != 0; ++i) {
        const TVereinsVerwarnung v = store.Eintrag(i);
        zeilen.push_back({VerwarnungSpieltagZelle(v.Spieltag, vorher), VereinsName(v.HeimVerein), GelbZelle(v.GelbHeim),
                          RotZelle(v.GelbRotHeim), RotZelle(v.RotHeim), VereinsName(v.GastVerein), GelbZelle(v.GelbGast),
                          RotZelle(v.GelbRotGast), RotZelle(v.RotGast)});
        vorher = v.Spieltag;
    }
    return zeilen;
}

std::vector<QStringList> VereinsVerwarnungsliste(TVerwarnungenVerein& store, std::uint16_t verein) {
    // The filter has to be set before its hits are counted and read. It changes the store, which
    // is why the parameter is not const, and it is still set on return.
    store.FilterVerein(verein);
    std::vector<QStringList> zeilen;
    for (std::uint16_t i = 1; i <= store.FilterAnzahl() && i != 0; ++i) {
        const TVereinsVerwarnungSicht s = store.FilterEintrag(i);
        // Passing 0 as the matchday above makes each row show its own matchday, even if two rows
        // share one.
        zeilen.push_back({VerwarnungSpieltagZelle(s.Spieltag, 0), VereinsName(s.Gegner), GelbZelle(s.Gelb),
                          RotZelle(s.GelbRot), RotZelle(s.Rot)});
    }
    return zeilen;
}
