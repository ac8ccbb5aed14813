/*
 * Builds the list of coaches for a match, preselects among them, words them for display and takes
 * the user's choice back. Loading appends to TrainerKandidaten in the buffer, from the coach
 * queries and the global SpielTrainer; the relegation variant runs that load once per side with
 * LigaControl and SpielTrainer switched over meanwhile. Preselection and captions then work on the
 * filled list. For the dialog, copies of one side's candidates are handed out, marked and written
 * back by key. Loops over the buffer's list start at 1 because element 0 is an empty placeholder.
 * A separate key filter serves the spectators field.
 */
#include "matchdetails/DetailTrainer.h"

#include <tuple>
#include <vector>

#include "core/LigaAuswahl.h"
#include "core/PersonenLookups.h"
#include "core/TLigaControl.h"
#include "core/TSpielDetails.h"
#include "core/TrainerDatei.h"

namespace {

// Completes a stored date by its length for text comparison with "JJJJMMTT": "2019" gets `jahr`
// appended, "201907" gets `monat`. Any other length, an empty text included, comes back unchanged.
QString gepolstert(const QString& datum, const QString& jahr, const QString& monat) {
    if (datum.size() == 4) return datum + jahr;
    if (datum.size() == 6) return datum + monat;
    return datum;
}

// Function numbers that qualify for the preselection; a candidate with any other, 0 included,
// stays in the list but is not preselected.
bool istFunktionFuerVorwahl(std::uint8_t f) { return f == 1 || f == 2 || f == 3 || f == 4 || f == 8; }

}  // namespace

bool StationDecktDatum(const QString& beginn, const QString& ende, const QString& datum) {
    const QString von = gepolstert(beginn, QStringLiteral("0101"), QStringLiteral("01"));
    // The padded end only has to sort behind the dates it covers, not be a calendar day: "2019"
    // becomes "20193112", which is greater than "20191231" and less than "20200101".
    const QString bis = gepolstert(ende, QStringLiteral("3112"), QStringLiteral("31"));
    // With an empty `datum` only a station with an empty start can pass, since every other text
    // sorts behind the empty one.
    if (von <= datum && bis >= datum) return true;
    // A blank end sorts before any date and so fails the test above; here it counts as a station
    // still running.
    return beginn <= datum && ende.trimmed().isEmpty();
}

void LadeTrainerKandidaten(TDetailpuffer& puffer, std::uint16_t heim, std::uint16_t gast, const QString& bezugsdatum) {
    std::vector<TTrainerKurz> trainer;
    std::vector<TTrainerStationKurz> stationen;
    // The queries are limited to the two clubs; their returned counts bound the loops below
    // together with the vector sizes, from index 1.
    const std::uint16_t filter[3] = {0, heim, gast};
    TrainerKurzAbfrage("AnzahlTrainer", filter, trainer, stationen);
    const std::uint16_t anzahlTrainer = TrainerKurzAbfrage("AlleTrainer", filter, trainer, stationen);
    const std::uint16_t anzahlStationen = TrainerKurzAbfrage("AlleTrainerMannschaft", filter, trainer, stationen);
    const std::string ligaExt = LigaControl.LigaExt.str();

    const TTrainerDaten& gespeichert = SpielTrainer.Trainer;
    const std::pair<std::uint16_t, std::uint16_t> gespeicherte[2] = {{gespeichert.HeimTrainer, gespeichert.HeimVerein},
                                                                     {gespeichert.GastTrainer, gespeichert.GastVerein}};
    for (const auto& [nummer, verein] : gespeicherte) {
        for (std::size_t i = 1; i <= anzahlTrainer && i < trainer.size(); ++i) {
            const TTrainerKurz& t = trainer[i];
            // Number 0 means that no coach is stored for this side.
            if (t.TrainerNummer != nummer || nummer == 0) continue;
            TTrainerKandidat k;
            k.TrainerNummer = nummer;
            k.Nachname = t.Nachname.q();
            k.Vorname = t.Vorname.q();
            // A coach stored for a club that is not in this match gets club 0, which
            // TrainerDerSeite accepts for either club.
            k.VereinsNummer = (verein == heim || verein == gast) ? verein : 0;
            k.LigaExt = ligaExt;
            // The function comes from the first station at the stored club, whatever its dates,
            // because the coach is already fixed for this match. Without such a station it stays
            // 0.
            for (std::size_t s = 1; s <= anzahlStationen && s < stationen.size(); ++s) {
                if (stationen[s].TrainerNummer == nummer && stationen[s].VereinsNummer == verein) {
                    k.Trainerfunktion = stationen[s].Trainerfunktion;
                    break;
                }
            }
            k.Ausgewaehlt = 1;
            puffer.TrainerKandidaten.push_back(k);
        }
    }

    for (const std::uint16_t verein : {heim, gast}) {
        // The relegation load passes 0 for the missing second club.
        if (verein == 0) continue;
        for (std::size_t s = 1; s <= anzahlStationen && s < stationen.size(); ++s) {
            const TTrainerStationKurz& st = stationen[s];
            if (st.VereinsNummer != verein || !StationDecktDatum(st.Beginn.q(), st.Ende.q(), bezugsdatum)) continue;
            // Stored coaches were appended above, already selected; without this test they would
            // appear a second time, unselected.
            if (st.TrainerNummer == gespeichert.HeimTrainer || st.TrainerNummer == gespeichert.GastTrainer) continue;
            for (std::size_t i = 1; i <= anzahlTrainer && i < trainer.size(); ++i) {
                if (trainer[i].TrainerNummer != st.TrainerNummer) continue;
                TTrainerKandidat k;
                k.TrainerNummer = st.TrainerNummer;
                k.Nachname = trainer[i].Nachname.q();
                k.Vorname = trainer[i].Vorname.q();
                k.VereinsNummer = verein;
                k.LigaExt = ligaExt;
                k.Trainerfunktion = st.Trainerfunktion;
                puffer.TrainerKandidaten.push_back(k);
                break;
            }
        }
    }
}

void LadeTrainerKandidatenRelegation(TDetailpuffer& puffer) {
    // Both globals are saved as copies, not references: the loop overwrites them, and side 2 still
    // needs the away coach after side 1 has changed SpielTrainer.
    const TLigaControl offen = LigaControl;
    const TDetailDatensatz gespeichert = SpielTrainer;
    // LadeTrainerKandidaten only appends, so a repeated load would otherwise double the list.
    puffer.LeereTrainerKandidaten();
    for (int seite = 1; seite <= 2; ++seite) {
        WaehleLigaNachExt(puffer.LigaExtensionen[seite]);
        LigaControl.Saison = offen.Saison.sv();
        TTrainerDaten& t = SpielTrainer.Trainer;
        // Each side's coach is put in the home slot and the away slot is cleared, so the load sees
        // one coach only. Otherwise the other side's number, which belongs to another league,
        // could select or exclude an unrelated coach here.
        t.HeimTrainer = seite == 1 ? gespeichert.Trainer.HeimTrainer : gespeichert.Trainer.GastTrainer;
        t.HeimVerein = seite == 1 ? gespeichert.Trainer.HeimVerein : gespeichert.Trainer.GastVerein;
        t.GastTrainer = 0;
        t.GastVerein = 0;
        LadeTrainerKandidaten(puffer, puffer.Vereinsnummern[seite], 0, puffer.Spieldatum);
    }
    SpielTrainer = gespeichert;
    LigaControl = offen;
}

void WaehleTrainerVor(TDetailpuffer& puffer) {
    const TTrainerDaten& gespeichert = SpielTrainer.Trainer;
    // Proposing a coach is a change to the match, so the change flags are set, but only when a
    // side really has a matching candidate.
    if (gespeichert.HeimTrainer == 0 && gespeichert.GastTrainer == 0) {
        for (int seite = 1; seite <= 2; ++seite) {
            for (std::size_t i = 1; i < puffer.TrainerKandidaten.size(); ++i) {
                TTrainerKandidat& k = puffer.TrainerKandidaten[i];
                if (k.VereinsNummer != puffer.Vereinsnummern[seite] || k.LigaExt != puffer.LigaExtensionen[seite] ||
                    !istFunktionFuerVorwahl(k.Trainerfunktion)) {
                    continue;
                }
                k.Ausgewaehlt = 1;
                puffer.DetailsGeaendert = true;
                puffer.StatistikGeaendert = true;
                break;
            }
        }
        return;
    }
    // Each stored coach is a candidate of his own side's league: where two leagues meet, one
    // coach number may name a coach in each.
    const std::tuple<std::uint16_t, std::uint16_t, int> gespeicherte[2] = {
        {gespeichert.HeimTrainer, gespeichert.HeimVerein, 1}, {gespeichert.GastTrainer, gespeichert.GastVerein, 2}};
    for (const auto& [nummer, verein, seite] : gespeicherte) {
        if (verein == 0) continue;
        for (std::size_t i = 1; i < puffer.TrainerKandidaten.size(); ++i) {
            TTrainerKandidat& k = puffer.TrainerKandidaten[i];
            // The club is not compared, so a stored coach listed under club 0 is found too.
            if (k.TrainerNummer == nummer && k.LigaExt == puffer.LigaExtensionen[seite]) {
                k.Ausgewaehlt = 1;
                break;
            }
        }
    }
}

Arr1<QString, 2> ZeigeTrainer(const TDetailpuffer& puffer) {
    Arr1<QString, 2> texte{};
    for (int seite = 1; seite <= 2; ++seite) {
        for (std::size_t i = 1; i < puffer.TrainerKandidaten.size(); ++i) {
            const TTrainerKandidat& k = puffer.TrainerKandidaten[i];
            // The club must match exactly here, so a selected candidate carried under club 0 gives
            // no caption to a side that has a club number.
            if (k.Ausgewaehlt != 1 || k.VereinsNummer != puffer.Vereinsnummern[seite] ||
                k.LigaExt != puffer.LigaExtensionen[seite]) {
                continue;
            }
            texte[seite] = TrainerKurzname(k);
            break;
        }
    }
    return texte;
}

// Name prefixes are kept at the end of the first name, so shortening it to an initial would lose
// them: "Piet van" with "Muster" gives "P. van Muster". With a blank first name only the surname
// is returned.
QString TrainerKurzname(const TTrainerKandidat& k) {
    QString text;
    if (!k.Vorname.trimmed().isEmpty()) {
        text = k.Vorname.left(1) + QStringLiteral(". ");
        if (k.Vorname.contains(QStringLiteral(" van"))) {
            text += QStringLiteral("van ");
        } else if (k.Vorname.contains(QStringLiteral(" von"))) {
            text += QStringLiteral("von ");
        }
    }
    return text + k.Nachname;
}

std::vector<TTrainerKandidat> TrainerDerSeite(const TDetailpuffer& puffer, std::uint16_t verein,
                                              const std::string& ligaExt) {
    std::vector<TTrainerKandidat> liste;
    for (int i = 1; i <= puffer.TrainerAnzahl(); ++i) {
        // The list holds copies; changes to them reach the buffer only through
        // SetzeTrainerKandidat.
        const TTrainerKandidat k = puffer.HoleTrainerKandidat(i);
        if ((k.VereinsNummer == 0 || k.VereinsNummer == verein) && k.LigaExt == ligaExt) liste.push_back(k);
    }
    return liste;
}

QString TrainerAuswahlText(const TTrainerKandidat& kandidat) {
    QString text = TrainerKurzname(kandidat);
    const QString funktion = TrainerFunktionText(kandidat.Trainerfunktion);
    if (!funktion.trimmed().isEmpty()) text += QStringLiteral(" (") + funktion + QStringLiteral(")");
    return text;
}

int TrainerVorauswahl(const std::vector<TTrainerKandidat>& liste) {
    for (std::size_t i = 0; i < liste.size(); ++i) {
        // Items count from 1 because 0 is the blank item, so index 0 in the list becomes item 1.
        if (liste[i].Ausgewaehlt == 1) return static_cast<int>(i) + 1;
    }
    return 0;
}

void UebernimmTrainerAuswahl(TDetailpuffer& puffer, std::vector<TTrainerKandidat>& liste, int item) {
    if (item <= 0 || item > static_cast<int>(liste.size())) return;
    const std::uint16_t gewaehlt = liste[static_cast<std::size_t>(item - 1)].TrainerNummer;
    for (TTrainerKandidat& k : liste) {
        // Selection goes by coach number, not by position, so several entries of the same coach
        // are switched together and all others in the list are cleared.
        k.Ausgewaehlt = k.TrainerNummer == gewaehlt ? 1 : 0;
        // Only Ausgewaehlt was changed, so number, club and league still find the entry in the
        // buffer. Candidates of the other side that are not in the list keep their state.
        puffer.SetzeTrainerKandidat(k);
    }
}

QString KeinTrainerText() {
    return QStringLiteral(
        "Es konnte kein Trainer für die Mannschaft ermittelt werden.\rEventuell ist kein Spieldatum vorhanden.");
}

bool ZuschauerTasteErlaubt(const QString& feld, QChar taste) {
    // isDigit also accepts digits of other scripts; the bound of 128 leaves just 0 to 9.
    if (taste.isDigit() && taste.unicode() < 128) return true;
    if (taste == QChar(u'\b')) return true;
    return taste == QChar(u'.') && !feld.isEmpty();
}
