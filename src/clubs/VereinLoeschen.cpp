/*
 * Decides whether a club may be deleted and, as a separate step, empties its record. The checks
 * run one after another and the first obstacle found supplies the message; an empty string means
 * that none was found. They go by club number, not by name. The clearing does not run the checks
 * itself, so a caller has to ask for the obstacle first.
 */
#include "clubs/VereinLoeschen.h"

#include <algorithm>
#include <vector>

#include "core/SaisonDateien.h"
#include "core/TLigaControl.h"
#include "core/TLigaSaisonListClass.h"
#include "core/TNationaleChampionClass.h"
#include "core/TSaisonDaten.h"
#include "core/TTrainer.h"
#include "core/TrainerDatei.h"
#include "core/VereinsLookups.h"

namespace {

// Loads the listed seasons one by one into the shared SaisonDaten and stops at the first whose
// slots hold the club. SaisonDaten is left holding the last season loaded, not the one open
// before.
QString saisonHindernis(std::uint16_t verein) {
    TLigaSaisonList liste(LigaControl);
    liste.Suchen(QStringLiteral("*E."));
    for (int i = 1; i <= liste.AnzahlSaisons(); ++i) {
        const TLigaSaisonEintrag e = liste.Eintrag(i);
        if (!LadeSaisonDaten(e.Saison.sv(), e.LigaExt.sv(), e.DatenPfad)) continue;
        // A club withdrawn during the season sits behind the active ones; its annulled
        // matches still name it.
        const int plaetze = std::min<int>(std::max(SaisonDaten.AnzahlVereine, SaisonDaten.ZweiteVereinsanzahl), 24);
        // Slots count from 1. With AnzahlVereine 18 and ZweiteVereinsanzahl 20, slots 1 to 20 are
        // searched; the cap keeps a larger count from reading past slot 24.
        for (int s = 1; s <= plaetze; ++s) {
            if (SaisonDaten.VereinsNummern[s] == verein) {
                return QStringLiteral("Die ausgewählte Mannschaft kann nicht gelöscht werden, \rda sie im Spielplan der "
                                      "Saison %1 vorhanden ist.")
                    .arg(e.Saison.q());
            }
        }
    }
    return {};
}

// Fetches the coaches with their station records in one query, then joins the two lists by
// TrainerNummer. The first coach with a station at the club is named in the message.
QString trainerHindernis(std::uint16_t verein) {
    std::uint16_t anzahl = 0;
    std::vector<TTrainer> trainer;
    std::vector<TTrainerStationen> stationen;
    std::vector<TTrainerErfolge> erfolge;
    TrainerAbfrage(QString(), "AlleTrainer", anzahl, trainer, stationen, erfolge);
    // Element 0 is skipped in both lists. The second bound keeps the index inside the vector
    // should anzahl be larger than the list returned.
    for (std::size_t t = 1; t <= anzahl && t < trainer.size(); ++t) {
        for (std::size_t s = 1; s < stationen.size(); ++s) {
            if (stationen[s].Datensatzart != 'S' || stationen[s].TrainerNummer != trainer[t].TrainerNummer) continue;
            const bool amVerein = std::any_of(stationen[s].Stationen.begin(), stationen[s].Stationen.end(),
                                              [&](const TTrainerStation& st) { return st.VereinsNummer == verein; });
            if (amVerein) {
                return QStringLiteral("Die ausgewählte Mannschaft kann nicht gelöscht werden,\rda eine Verknüpfung in der "
                                      "Trainer Datenbank zu dem Trainer\r(%1) besteht.\r\rBitte entfernen Sie diese "
                                      "Verknüpfung in die Trainer Datenbank.")
                    .arg(trainer[t].Nachname.q());
            }
            // The first 'S' record carrying the coach's number settles him, and the search moves
            // on to the next coach.
            break;
        }
    }
    return {};
}

// A title of the league's champions file that names the club by its number would name the
// next new club once the number is given again.
QString titelHindernis(std::uint16_t verein) {
    const TNationaleChampion titel(LigaControl.LigaExt.sv(), LigaControl.DatenPfad);
    for (std::uint16_t i = 1; i <= titel.Anzahl(); ++i) {
        const TChampionEintrag e = titel.Eintrag(i);
        if (e.Verein == verein) {
            return QStringLiteral("Die ausgewählte Mannschaft kann nicht gelöscht werden, \rda sie in der Liste der "
                                  "Meister und Pokalsieger (%1) genannt ist.")
                .arg(e.Jahr.q());
        }
    }
    return {};
}

}  // namespace

QString VereinLoeschenHindernis(std::uint16_t verein) {
    if (QString s = saisonHindernis(verein); !s.isEmpty()) return s;
    if (QString t = trainerHindernis(verein); !t.isEmpty()) return t;
    const int idx = VereinsIndex(verein);
    // Index 0 means there is no record to read links from, so the check ends before Mannschaften
    // is accessed.
    if (idx == 0) return {};
    const TMannschaft& m = Mannschaften[idx];
    if (m.Vorgaenger != 0 || m.Nachfolger != 0) {
        // The predecessor takes precedence in the message: with Vorgaenger 12 and Nachfolger 30
        // club 12 is named, with 0 and 30 club 30.
        return QStringLiteral("Die ausgewählte Mannschaft kann nicht gelöscht werden, \rda eine Verknüpfung zum %1 besteht.")
            .arg(VereinsName(m.Vorgaenger != 0 ? m.Vorgaenger : m.Nachfolger));
    }
    return titelHindernis(verein);
}

void LoescheVereinsdaten(TMannschaftsListe& liste, std::uint16_t verein) {
    for (TMannschaft& m : liste) {
        // Emptied records carry number 0, so without the name test a call with 0 would match one
        // of them. The first match ends the loop, and the record keeps its place in the list.
        if (m.Name.empty() || m.VereinsNummer != verein) continue;
        m.VereinsNummer = 0;
        m.Name.clear();
        m.Wappen.clear();
        m.Nachfolger = 0;
        m.Vorgaenger = 0;
        m.NamensaenderungSaison.clear();
        m.AltesWappen.clear();
        m.WappenAbSaison.clear();
        return;
    }
}
