/*
 * Copies the open league's relegation matches into each other league they are played against. For
 * one league at a time, the matches are first gathered in memory with details, officials and
 * fixture extras; then that league's season is opened and the same global loaders and writers act
 * on its files. There, outdated details come off the statistics, the main records are merged and
 * written, and extras and details follow. Match numbers pass through UmnummerierteSpielnummer at
 * every step, and referees travel by name and birth date because their numbers belong to one
 * league's file.
 */
#include "seasonextras/RelegationAndereLigen.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>

#include "core/Cp1252.h"
#include "core/IoFehler.h"
#include "core/LigaBackup.h"
#include "core/LigaLookups.h"
#include "core/RelegationsDatei.h"
#include "core/SaisonOeffnen.h"
#include "core/SchiedsrichterDatei.h"
#include "core/SpielDetailsPflege.h"
#include "core/TLigaControl.h"
#include "core/TSaisonDaten.h"
#include "core/TSpielDetails.h"
#include "core/TSpielplanZusatzClass.h"

namespace {

// The identity of a referee across leagues.
struct Offizieller {
    std::string Name;
    std::string Vorname;
    std::string Geburtsdatum;
};

// A match of the open league to be stored in the other league.
struct QuellSpiel {
    TRelegationsHauptsatz Haupt;
    // Empty when the source match has no details; details stored for it in the other league are
    // then removed.
    std::optional<TSpielDetailGruppen> Details;
    std::array<std::optional<Offizieller>, 4> Rollen;  // referee, assistants, fourth official
    // True as soon as the source names a number for the role, even if no referee was found for it.
    // This keeps an unfilled role apart from one that got lost.
    std::array<bool, 4> RolleBesetzt{};
    TSpielplanZusatzEintrag Zusatz;
};

bool leer(std::string_view text) { return text.find_first_not_of(' ') == std::string_view::npos; }

// Strips blanks only. A field of nothing but blanks becomes an empty string, so Nummernmodus sees
// two unused pairings as equal.
std::string ohneRand(std::string_view text) {
    const auto anfang = text.find_first_not_of(' ');
    if (anfang == std::string_view::npos) return {};
    return std::string(text.substr(anfang, text.find_last_not_of(' ') - anfang + 1));
}

// The pointers lead into the given team, so callers can both read and overwrite a role by index.
// The order must match QuellSpiel::Rollen, and the team must outlive the array.
std::array<std::uint16_t*, 4> rollen(TSchiedsrichterDaten& team) {
    return {&team.Schiedsrichter, &team.Assistent1, &team.Assistent2, &team.VierterOffizieller};
}

// The number sought goes in through element 0 and the hit comes back in element 1, hence two
// elements. The result is empty when no referee has that number.
std::optional<Offizieller> offiziellerMitNummer(std::uint16_t nummer) {
    std::vector<TSchiedsrichter> gefunden(2);
    std::memset(static_cast<void*>(gefunden.data()), 0, gefunden.size() * sizeof(TSchiedsrichter));
    gefunden[0].SchiedsrichterNummer = nummer;
    std::uint16_t anzahl = 0;
    SchiedsrichterAbfrage(QString(), "SearchNummer", anzahl, gefunden);
    if (anzahl == 0) return std::nullopt;
    const TSchiedsrichter& s = gefunden[1];
    return Offizieller{std::string(s.Name.sv()), std::string(s.Vorname.sv()), std::string(s.Geburtsdatum.sv())};
}

// Whether a record is a match between the two leagues: one side of each.
bool zwischenDenLigen(const TRelegationsHauptsatz& satz, std::string_view eigene, std::string_view fremde) {
    const std::string_view heim = satz.HeimLigaExt.sv();
    const std::string_view gast = satz.GastLigaExt.sv();
    return (heim == eigene && gast == fremde) || (heim == fremde && gast == eigene);
}

TRelegationsDetailSpiel detailSpiel(const TRelegationsHauptsatz& satz) {
    return {satz.Spielnummer, satz.HeimVerein, satz.GastVerein, std::string(satz.HeimLigaExt.sv()),
            std::string(satz.GastLigaExt.sv())};
}

// The open league's matches with a side in league `fremde`, with their details, officials and
// fixture extras.
std::vector<QuellSpiel> quellSpiele(std::string_view fremde) {
    // Has to run while the open league is still loaded, since the records, extras, details and
    // referee numbers are all read from the current league.
    std::vector<QuellSpiel> spiele;
    for (const TRelegationsHauptsatz& satz : LadeRelegationsBestand().Saetze) {
        if (satz.HeimLigaExt.sv() != fremde && satz.GastLigaExt.sv() != fremde) continue;
        QuellSpiel q;
        q.Haupt = satz;
        q.Zusatz = SpielplanZusatz.Eintrag(satz.Spielnummer);
        if (satz.ErsterDetailsatz != 0) {
            DetailAnzahlen anzahlen{};
            std::array<TRelegationsHauptsatz, 2> haupt{};
            std::array<std::uint16_t, 2> positionen{};
            DetailSatznummern nummern{};
            // The details are loaded into a shared buffer, which is emptied first so nothing of
            // the previous match is mixed in. They are then copied out, because the next match
            // uses the same buffer.
            ClearSpielDetails();
            RelegationsAbfrage("Detaildaten", satz.Spielnummer, anzahlen, haupt, std::span(nummern).first(31),
                               positionen);
            TSpielDetailGruppen details = GeladeneSpielDetails();
            // The chain is built anew where it is written.
            const auto ohneKette = [](auto& gruppe) {
                for (TDetailDatensatz& d : gruppe) d.NaechsterSatz = 0;
            };
            ohneKette(details.Aufstellungen);
            ohneKette(details.Auswechslungen);
            ohneKette(details.Ereignisse);
            ohneKette(details.BemerkungsZeilen);
            details.VerschosseneElfmeter.NaechsterSatz = 0;
            details.SpielSchiedsrichter.NaechsterSatz = 0;
            details.SpielTrainer.NaechsterSatz = 0;
            const std::array<std::uint16_t*, 4> team = rollen(details.SpielSchiedsrichter.Schiedsrichter);
            for (std::size_t r = 0; r < 4; ++r) {
                if (*team[r] == 0) continue;
                q.RolleBesetzt[r] = true;
                q.Rollen[r] = offiziellerMitNummer(*team[r]);
            }
            q.Details = details;
        }
        spiele.push_back(q);
    }
    // Leaves the shared buffer empty, so the last match's details are not still there when the
    // other league is opened.
    ClearSpielDetails();
    return spiele;
}

// The referee team translated into the current league's referee file; false when a role that
// was filled stays empty.
bool uebersetzeSchiedsrichter(QuellSpiel& spiel) {
    // Needs spiel.Details to be set and the other league to be open, because the referee list read
    // here is the one translated into.
    std::uint16_t anzahl = 0;
    std::vector<TSchiedsrichter> alle;
    SchiedsrichterAbfrage(QString(), "AlleSchiri", anzahl, alle);
    TSchiedsrichterDaten& team = spiel.Details->SpielSchiedsrichter.Schiedsrichter;
    const std::array<std::uint16_t*, 4> nummern = rollen(team);
    bool vollstaendig = true;
    // Each number is cleared before the search: it comes from the source league's file and could
    // belong to a different person here.
    for (std::size_t r = 0; r < 4; ++r) {
        *nummern[r] = 0;
        if (!spiel.RolleBesetzt[r]) continue;
        const std::optional<Offizieller>& o = spiel.Rollen[r];
        // Hits start at index 1. Without a known identity the search is skipped, so the role stays
        // 0 and the team counts as incomplete.
        for (std::size_t i = 1; o && i <= anzahl && i < alle.size(); ++i) {
            if (alle[i].Name.sv() == o->Name && alle[i].Vorname.sv() == o->Vorname &&
                alle[i].Geburtsdatum.sv() == o->Geburtsdatum) {
                *nummern[r] = alle[i].SchiedsrichterNummer;
                break;
            }
        }
        if (*nummern[r] == 0) vollstaendig = false;
    }
    // One role found is enough to set the kind letter; if none is found, the letter stays as it
    // was copied.
    if (std::any_of(nummern.begin(), nummern.end(), [](const std::uint16_t* n) { return *n != 0; })) {
        spiel.Details->SpielSchiedsrichter.Detailart = 'S';
    }
    return vollstaendig;
}

// The merge of the matches into the current league's stored main records.
RelegationsSpeicherplan zielPlan(const std::vector<QuellSpiel>& quelle, int modus, std::string_view eigene,
                                 std::string_view fremde) {
    // Works on a copy of the other league's records and writes nothing. Saetze, Satznummern and
    // ersetzt run in parallel, so an append must extend all three.
    const RelegationsBestand ziel = LadeRelegationsBestand();
    RelegationsSpeicherplan plan;
    plan.Saetze = ziel.Saetze;
    plan.Satznummern = ziel.Satznummern;
    std::vector<bool> ersetzt(plan.Saetze.size(), false);
    for (const QuellSpiel& q : quelle) {
        TRelegationsHauptsatz neu = q.Haupt;
        neu.Spielnummer = UmnummerierteSpielnummer(modus, q.Haupt.Spielnummer);
        // The copied detail position refers to the source file and is meaningless here. A matching
        // record below supplies its own position, a new record starts without details.
        neu.ErsterDetailsatz = 0;
        std::size_t i = 0;
        // The number alone is not enough, since the other league may use it for a match against a
        // third league. With mode 2, source match 1004 looks for 1001 between these two leagues.
        // Records already replaced are passed over, so no source match overwrites another.
        while (i < plan.Saetze.size() &&
               (ersetzt[i] || plan.Saetze[i].Spielnummer != neu.Spielnummer ||
                !zwischenDenLigen(plan.Saetze[i], eigene, fremde))) {
            ++i;
        }
        if (i < plan.Saetze.size()) {
            neu.ErsterDetailsatz = plan.Saetze[i].ErsterDetailsatz;
            plan.Saetze[i] = neu;
            ersetzt[i] = true;
        } else {
            plan.Saetze.push_back(neu);
            // Record number 0 marks a match that has no place in the file yet.
            plan.Satznummern.push_back(0);
            ersetzt.push_back(true);
        }
    }
    // What is left between the two leagues no longer exists in the source and is marked deleted,
    // its record number released. Appended matches are flagged in ersetzt, so their 0 never
    // reaches the free list.
    for (std::size_t i = 0; i < plan.Saetze.size(); ++i) {
        if (ersetzt[i] || !zwischenDenLigen(plan.Saetze[i], eigene, fremde)) continue;
        plan.Saetze[i].Satzart = 'D';
        plan.FreieSaetze.push_back(plan.Satznummern[i]);
    }
    // Deleted records do not count: six stored matches with one marked D and one added still make
    // six. On an excess the plan is returned with Fehler set, which the caller must check before
    // writing.
    const auto haupt = std::count_if(plan.Saetze.begin(), plan.Saetze.end(),
                                     [](const TRelegationsHauptsatz& s) { return s.Satzart == 'P'; });
    if (haupt > AnzahlRelegationsspiele) {
        plan.Fehler = QStringLiteral("Die Relegationsdatei hielte %1 Spiele, mehr als die sechs Relegationsspiele "
                                     "einer Saison.")
                          .arg(haupt);
    }
    return plan;
}

// Takes the stored details of the matches that lose them off the current league's statistics:
// matches between the two leagues that are gone from the open league or come without details.
void entferneAlteDetails(const std::vector<QuellSpiel>& quelle, int modus, std::string_view eigene,
                         std::string_view fremde) {
    // Must run before the main records are rewritten, because it finds the old details through the
    // stored records and their detail positions.
    for (const TRelegationsHauptsatz& satz : LadeRelegationsBestand().Saetze) {
        if (satz.ErsterDetailsatz == 0 || !zwischenDenLigen(satz, eigene, fremde)) continue;
        // Source numbers are translated before comparing: in mode 3, source match 1002 covers
        // stored match 1005.
        const auto q = std::find_if(quelle.begin(), quelle.end(), [&](const QuellSpiel& s) {
            return UmnummerierteSpielnummer(modus, s.Haupt.Spielnummer) == satz.Spielnummer;
        });
        // Matches that bring new details are left alone; storing those replaces the old ones.
        if (q != quelle.end() && q->Details) continue;
        LoescheRelegationsDetailsMitStatistik(detailSpiel(satz));
    }
}

QString gespeichertText(const QStringList& schritte) {
    return schritte.isEmpty() ? QStringLiteral("Dort wurde noch nichts gespeichert.")
                              : QStringLiteral("Dort gespeichert: ") + schritte.join(QStringLiteral(", ")) +
                                    QLatin1Char('.');
}

}  // namespace

// The equality test comes first, so two pairings with the same extension, blank or not, keep the
// numbers even if they name the open league. The extension passed in must be without padding,
// since only the record's side is trimmed.
int Nummernmodus(const TSaisonDaten& andereSaison, std::string_view eigeneExt) {
    const std::string erste = ohneRand(andereSaison.Relegation[1].AndereLigaExt.sv());
    const std::string zweite = ohneRand(andereSaison.Relegation[2].AndereLigaExt.sv());
    if (erste == zweite) return 1;
    if (erste == eigeneExt) return 2;
    if (zweite == eigeneExt) return 3;
    return 0;
}

// Shifts by one pairing of three matches: 1005 becomes 1002 in mode 2, and 1002 becomes 1005 in
// mode 3. Numbers outside the shifted range stay.
std::uint16_t UmnummerierteSpielnummer(int nummernmodus, std::uint16_t spielnummer) {
    if (nummernmodus == 2 && spielnummer >= 1004 && spielnummer <= 1006) return spielnummer - 3;
    if (nummernmodus == 3 && spielnummer >= 1001 && spielnummer <= 1003) return spielnummer + 3;
    return spielnummer;
}

RelegationsUebertragung SpeichereInAnderenLigen(const std::vector<TRelegationInfo>& paarungen) {
    RelegationsUebertragung ergebnis;
    // Copied before another league is opened, so later comparisons still refer to the league the
    // run started from.
    const std::string eigene(LigaControl.LigaExt.sv());
    const std::string saison(LigaControl.Saison.sv());
    const QString eigenerName = LigaControl.LigaName.q();
    std::vector<std::string> erledigt;
    for (const TRelegationInfo& p : paarungen) {
        const std::string fremde = p.LigaExtensionen[2];
        const std::string name = LigaNameVonExt(fremde);
        const QString ligaName = cp1252::zuQString(name);
        if (name.empty() || leer(fremde) || ligaName == eigenerName || fremde == eigene) continue;
        // One pass per league is enough, even if two pairings name it: quellSpiele already
        // collects every match against it.
        if (std::find(erledigt.begin(), erledigt.end(), fremde) != erledigt.end()) continue;
        erledigt.push_back(fremde);

        // The source must be read before OeffneSaison, after which the same loaders deliver the
        // other league's data.
        std::vector<QuellSpiel> quelle = quellSpiele(fremde);
        QStringList schritte;
        // Declared outside the try block so that it still exists while the handler runs. Every
        // regular way out of the block ends it explicitly.
        KontextWache wache;
        try {
            if (!OeffneSaison(name, saison)) {
                ergebnis.UebersprungeneLigen << ligaName;
                wache.beende();
                continue;
            }
            const int modus = Nummernmodus(SaisonDaten, eigene);
            if (modus == 0) {
                ergebnis.UebersprungeneLigen << ligaName;
                wache.beende();
                continue;
            }
            entferneAlteDetails(quelle, modus, eigene, fremde);
            const RelegationsSpeicherplan plan = zielPlan(quelle, modus, eigene, fremde);
            if (!plan.Fehler.isEmpty()) {
                // Thrown inside the try block, so this error also gets the league's name and the
                // steps done so far.
                throw IoFehler(LigaControl.DatenPfad, plan.Fehler);
            }
            SchreibeRelegationsspiele(plan);
            schritte << QStringLiteral("die Hauptsätze der Spiele");

            bool zusatz = false;
            for (const QuellSpiel& q : quelle) {
                // Number 0 means the match has no extra entry. The league's entry is then left
                // untouched.
                if (q.Zusatz.SpielNummer == 0) continue;
                TSpielplanZusatzEintrag eintrag = q.Zusatz;
                eintrag.SpielNummer = UmnummerierteSpielnummer(modus, q.Haupt.Spielnummer);
                SpielplanZusatz.Speichern(eintrag);
                zusatz = true;
            }
            if (zusatz) schritte << QStringLiteral("Anstoßzeiten und Spielorte");

            // Comes after the main records, which the details belong to. Both the key and the main
            // record passed on carry the translated number.
            for (QuellSpiel& q : quelle) {
                if (!q.Details) continue;
                if (!uebersetzeSchiedsrichter(q)) ergebnis.SchiedsrichterFehlen = true;
                TRelegationsHauptsatz haupt = q.Haupt;
                haupt.Spielnummer = UmnummerierteSpielnummer(modus, q.Haupt.Spielnummer);
                SpeichereRelegationsDetailsMitStatistik(detailSpiel(haupt), haupt, *q.Details);
                schritte << QStringLiteral("die Spieldetails des Spiels %1").arg(haupt.Spielnummer);
            }
            wache.beende();
        } catch (const IoFehler& fehler) {
            throw IoFehler(fehler.datei(), QStringLiteral("Beim Speichern der Relegationsspiele in der %1: %2\r%3")
                                               .arg(ligaName, fehler.grund(), gespeichertText(schritte)));
        }
        ergebnis.GespeicherteLigen << ligaName;
    }
    return ergebnis;
}
