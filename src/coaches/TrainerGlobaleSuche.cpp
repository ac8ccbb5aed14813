/*
 * Collects the coaches whose names match two patterns from the leagues' coach files, sorts the
 * hits and turns them into text cells. DurchsuchePersonenLigen calls sucheInLiga for one league
 * after the other, and each call appends to the same result vector. UebernimmTrainer fills a hit
 * from a coach record, in the search as well as after a change of the record. Both orders go
 * through sortiere, whose comparisons look up the hits by their original places.
 */
#include "coaches/TrainerGlobaleSuche.h"

#include <algorithm>
#include <cstddef>
#include <numeric>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "core/AuswahlsortierungNachRang.h"
#include "core/BildLookups.h"
#include "core/Cp1252.h"
#include "core/DatumRoutinen.h"
#include "core/MannschaftDatei.h"
#include "core/NamenVergleich.h"
#include "core/TLigaControl.h"
#include "core/TMannschaft.h"
#include "core/TextRoutinen.h"
#include "core/TrainerDatei.h"
#include "core/VereinsLookups.h"

namespace {

// The texts are cleared first, so a hit that is updated after its coach lost his stations record
// does not keep the old club and dates.
void setzeStation(TTrainerSuchTreffer& t, const TTrainerStation* station) {
    t.Verein.clear();
    t.Beginn.clear();
    t.Ende.clear();
    if (!station) return;
    t.Verein = VereinsName(station->VereinsNummer);
    t.Beginn = station->Beginn.q();
    t.Ende = station->Ende.q();
}

void sucheInLiga(const TTrainerSuchKriterien& k, std::vector<TTrainerSuchTreffer>& treffer) {
    // setzeStation turns club numbers into names later on, so the clubs of the previous league
    // have to be replaced before any hit is built.
    ClearMannschaften();
    LadeMannschaften();
    const TNamensMuster name(k.name);
    const TNamensMuster vorname(k.vorname);
    // The file read whole; only the coaches found are copied.
    const TTrainerDateiSaetze datei = LeseTrainerDatei();
    std::vector<TTrainer> passend;
    // One flag for each value a 16-bit coach number can take, 0 to 65535, so the number can serve
    // as index without a range check.
    std::vector<bool> gefunden(0x10000, false);
    for (std::size_t i = 0; i < datei.Anzahl(); ++i) {
        if (datei.Art(i) != 'T') continue;
        const TTrainer& t = datei.Trainer(i);
        if (!name.passt(t.Nachname.sv()) || !vorname.passt(t.Vorname.sv())) continue;
        passend.push_back(t);
        gefunden[t.TrainerNummer] = true;
    }
    // Of the coaches found, the first station of the first stations record of each number.
    std::unordered_map<std::uint16_t, TTrainerStation> ersteStationen;
    // This second pass starts when all matching coaches are marked, so a stations record that
    // stands ahead of its coach record in the file is found too.
    for (std::size_t i = 0; i < datei.Anzahl(); ++i) {
        if (datei.Art(i) != 'S') continue;
        // Only the number is taken from the record here; the station itself is read when the coach
        // is a hit and has none yet.
        const auto nummer = datei.Teil<std::uint16_t>(i, offsetof(TTrainerStationen, TrainerNummer));
        if (gefunden[nummer] && !ersteStationen.contains(nummer)) {
            ersteStationen.emplace(nummer, datei.Teil<TTrainerStation>(i, offsetof(TTrainerStationen, Stationen)));
        }
    }
    if (passend.empty()) return;
    TrainerBilderSetzen(passend);
    for (const TTrainer& kandidat : passend) {
        TTrainerSuchTreffer t;
        t.LigaName = LigaControl.LigaName;
        t.LigaExt = LigaControl.LigaExt;
        // The picture directory must be in the hit before UebernimmTrainer runs, because that
        // function looks for the picture file there.
        t.BilderPfad = LigaControl.TrainerBilderPfad;
        const auto s = ersteStationen.find(kandidat.TrainerNummer);
        UebernimmTrainer(t, kandidat, s == ersteStationen.end() ? nullptr : &s->second);
        treffer.push_back(std::move(t));
    }
}

// Leaves the hits in the order of the program's selection sort with `vor`, which compares two
// hits by their places; only the places are sorted, each hit is moved once.
template <typename Vor>
void sortiere(std::vector<TTrainerSuchTreffer>& treffer, Vor vor) {
    std::vector<std::size_t> folge(treffer.size());
    std::iota(folge.begin(), folge.end(), std::size_t{0});
    auswahlSortiereNachRang(folge, vor);
    std::vector<TTrainerSuchTreffer> sortiert;
    sortiert.reserve(treffer.size());
    // The hits are moved only now: while the places are being sorted, `vor` still reads the names
    // from `treffer`, and a moved hit could have lost them.
    for (const std::size_t i : folge) sortiert.push_back(std::move(treffer[i]));
    treffer = std::move(sortiert);
}

// Each hit's rank by the sort key of one of its stored names (NamenSortierschluessel): the key
// of each distinct name is made once; equal keys share a rank, and ranks order as their keys.
template <typename Name>
std::vector<std::uint32_t> namensRaenge(const std::vector<TTrainerSuchTreffer>& treffer, Name name) {
    // The keys are views into the hits' own name fields, so `name` must return a view of stored
    // text, not of a temporary, and the hits must not change while the map lives.
    std::unordered_map<std::string_view, std::uint32_t> plaetze;
    plaetze.reserve(treffer.size());
    std::vector<QString> schluessel;
    std::vector<std::uint32_t> platz(treffer.size());
    // With the surnames Maier, Adam, Maier the places become 0, 1, 0. If Adam's key sorts first,
    // folge is 1, 0, so Adam gets rank 0 and Maier rank 1, and the result is 1, 0, 1.
    for (std::size_t i = 0; i < treffer.size(); ++i) {
        const std::string_view roh = name(treffer[i]);
        const auto [it, neu] = plaetze.try_emplace(roh, static_cast<std::uint32_t>(schluessel.size()));
        if (neu) schluessel.push_back(NamenSortierschluessel(cp1252::zuQString(roh)));
        platz[i] = it->second;
    }
    std::vector<std::uint32_t> folge(schluessel.size());
    std::iota(folge.begin(), folge.end(), 0u);
    std::sort(folge.begin(), folge.end(),
              [&schluessel](std::uint32_t a, std::uint32_t b) { return schluessel[a].compare(schluessel[b]) < 0; });
    std::vector<std::uint32_t> rang(schluessel.size());
    std::uint32_t r = 0;
    for (std::size_t k = 0; k < folge.size(); ++k) {
        // The rank rises only where the key really grows, so the order in which std::sort leaves
        // equal keys has no effect on the result.
        if (k > 0 && schluessel[folge[k - 1]].compare(schluessel[folge[k]]) < 0) ++r;
        rang[folge[k]] = r;
    }
    for (std::uint32_t& p : platz) p = rang[p];
    return platz;
}

}  // namespace

std::vector<TTrainerSuchTreffer> SucheTrainerGlobal(const TTrainerSuchKriterien& kriterien,
                                                    const std::function<void(const QString&)>& fehler,
                                                    const std::function<void(int, int)>& fortschritt) {
    std::vector<TTrainerSuchTreffer> treffer;
    DurchsuchePersonenLigen([&] { sucheInLiga(kriterien, treffer); }, fehler, fortschritt);
    return treffer;
}

// Besides ordering the names, this brings the hits of one league together, which
// TrainerTrefferZeilen needs to show each league name once. Comparing bytes puts "Ä" after "Z".
void SortiereNachLiga(std::vector<TTrainerSuchTreffer>& treffer) {
    sortiere(treffer, [&treffer](std::size_t a, std::size_t b) {
        const TTrainerSuchTreffer& x = treffer[a];
        const TTrainerSuchTreffer& y = treffer[b];
        if (x.LigaName.sv() != y.LigaName.sv()) return x.LigaName.sv() < y.LigaName.sv();
        if (x.Nachname.sv() != y.Nachname.sv()) return x.Nachname.sv() < y.Nachname.sv();
        return x.Vorname.sv() < y.Vorname.sv();
    });
}

// The ranks are made before the sort and belong to the original places, which are just what
// sortiere passes to the comparison. Comparing two numbers replaces building sort keys for every
// pair.
void SortiereNachName(std::vector<TTrainerSuchTreffer>& treffer) {
    const std::vector<std::uint32_t> nachname =
        namensRaenge(treffer, [](const TTrainerSuchTreffer& t) { return t.Nachname.sv(); });
    const std::vector<std::uint32_t> vorname =
        namensRaenge(treffer, [](const TTrainerSuchTreffer& t) { return t.Vorname.sv(); });
    sortiere(treffer, [&](std::size_t a, std::size_t b) {
        if (nachname[a] != nachname[b]) return nachname[a] < nachname[b];
        if (vorname[a] != vorname[b]) return vorname[a] < vorname[b];
        const TTrainerSuchTreffer& x = treffer[a];
        const TTrainerSuchTreffer& y = treffer[b];
        if (x.Geburtsdatum.sv() != y.Geburtsdatum.sv()) return x.Geburtsdatum.sv() < y.Geburtsdatum.sv();
        return x.LigaName.sv() < y.LigaName.sv();
    });
}

std::vector<TTrainerTrefferZeile> TrainerTrefferZeilen(const std::vector<TTrainerSuchTreffer>& treffer, bool nachLiga) {
    std::vector<TTrainerTrefferZeile> zeilen;
    zeilen.reserve(treffer.size());
    for (std::size_t i = 0; i < treffer.size(); ++i) {
        const TTrainerSuchTreffer& t = treffer[i];
        // Only the row directly above is compared, so the blanking is right only for hits that
        // SortiereNachLiga has ordered.
        const bool ersteDerLiga = i == 0 || !(treffer[i - 1].LigaName == t.LigaName);
        QString name = t.Nachname.q();
        if (!t.Vorname.empty()) name += QStringLiteral(", ") + t.Vorname.q();
        const QString geburt = t.Geburtsdatum.q();
        QString status;
        if (t.Status == 'A') status = QStringLiteral(" Aktiv");
        if (t.Status == 'I') status = QStringLiteral("Inaktiv");
        // The order of the cells must match the column titles of the window (GitterTitel). With
        // nachLiga false the league name is written in each row.
        zeilen.push_back({!nachLiga || ersteDerLiga ? t.LigaName.q() : QString(), name.left(75),
                          geburt.isEmpty()
                              ? QString()
                              : DatumUmwandeln(QStringLiteral("TT.MM.JJJJ"), QStringLiteral("TTMMJJJJ"), geburt),
                          t.Verein, ZeitraumText(t.Beginn, t.Ende).left(30),
                          t.Bild == QStringLiteral("NONE") ? QStringLiteral(" ") : t.Bild, status});
    }
    return zeilen;
}

// League name, extension and picture directory are left as they are; the caller must have set
// them, the directory above all, as the picture search uses it. A null station empties club and
// period.
void UebernimmTrainer(TTrainerSuchTreffer& t, const TTrainer& trainer, const TTrainerStation* station) {
    t.TrainerNummer = trainer.TrainerNummer;
    t.Nachname = trainer.Nachname;
    t.Vorname.setQ(trainer.Vorname.q());
    t.Geburtsdatum = trainer.Geburtsdatum;
    t.Status = trainer.TrainerStatus;
    t.Bild = FindeBildDatei(t.BilderPfad, trainer.Bild.q()).left(20);
    setzeStation(t, station);
}
