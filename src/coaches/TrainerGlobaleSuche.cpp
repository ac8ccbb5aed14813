#include "coaches/TrainerGlobaleSuche.h"

#include <unordered_map>

#include "core/Auswahlsortierung.h"
#include "core/BildLookups.h"
#include "core/DatumRoutinen.h"
#include "core/MannschaftDatei.h"
#include "core/NamenVergleich.h"
#include "core/PersonenDateiDurchlauf.h"
#include "core/TLigaControl.h"
#include "core/TMannschaft.h"
#include "core/TextRoutinen.h"
#include "core/TrainerDatei.h"
#include "core/VereinsLookups.h"

namespace {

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
    ClearMannschaften();
    LadeMannschaften();
    const TNamensMuster name(k.name);
    const TNamensMuster vorname(k.vorname);
    std::vector<TTrainer> passend;
    // The first station of every stations record, in file order.
    std::vector<std::pair<std::uint16_t, TTrainerStation>> stationen;
    DurchlaufeTrainerDatei(
        [&](const TTrainer& t) {
            if (name.passt(t.Nachname.sv()) && vorname.passt(t.Vorname.sv())) passend.push_back(t);
        },
        [&](const TTrainerStationen& s) { stationen.emplace_back(s.TrainerNummer, s.Stationen[1]); });
    // Of the coaches found, the station of the first stations record of each number.
    std::vector<bool> gefunden(0x10000, false);
    for (const TTrainer& t : passend) gefunden[t.TrainerNummer] = true;
    std::unordered_map<std::uint16_t, TTrainerStation> ersteStationen;
    for (const auto& [nummer, station] : stationen) {
        if (gefunden[nummer]) ersteStationen.try_emplace(nummer, station);
    }
    if (passend.empty()) return;
    TrainerBilderSetzen(passend);
    for (const TTrainer& kandidat : passend) {
        TTrainerSuchTreffer t;
        t.LigaName = LigaControl.LigaName;
        t.LigaExt = LigaControl.LigaExt;
        t.BilderPfad = LigaControl.TrainerBilderPfad;
        const auto s = ersteStationen.find(kandidat.TrainerNummer);
        UebernimmTrainer(t, kandidat, s == ersteStationen.end() ? nullptr : &s->second);
        treffer.push_back(std::move(t));
    }
}

// A hit with the keys its order compares, computed once.
struct Sortiert {
    TTrainerSuchTreffer treffer;
    QString nachname;
    QString vorname;
};

template <typename Vor>
void sortiere(std::vector<TTrainerSuchTreffer>& treffer, bool mitSchluesseln, Vor vor) {
    std::vector<Sortiert> liste;
    liste.reserve(treffer.size());
    for (TTrainerSuchTreffer& t : treffer) {
        Sortiert s{std::move(t), {}, {}};
        if (mitSchluesseln) {
            s.nachname = NamenSortierschluessel(s.treffer.Nachname.q());
            s.vorname = NamenSortierschluessel(s.treffer.Vorname.q());
        }
        liste.push_back(std::move(s));
    }
    auswahlSortiereGeordnet(liste.begin(), liste.end(), vor);
    treffer.clear();
    for (Sortiert& s : liste) treffer.push_back(std::move(s.treffer));
}

}  // namespace

std::vector<TTrainerSuchTreffer> SucheTrainerGlobal(const TTrainerSuchKriterien& kriterien,
                                                    const std::function<void(const QString&)>& fehler,
                                                    const std::function<void(int, int)>& fortschritt) {
    std::vector<TTrainerSuchTreffer> treffer;
    DurchsuchePersonenLigen([&] { sucheInLiga(kriterien, treffer); }, fehler, fortschritt);
    return treffer;
}

void SortiereNachLiga(std::vector<TTrainerSuchTreffer>& treffer) {
    sortiere(treffer, false, [](const Sortiert& a, const Sortiert& b) {
        const TTrainerSuchTreffer& x = a.treffer;
        const TTrainerSuchTreffer& y = b.treffer;
        if (x.LigaName.sv() != y.LigaName.sv()) return x.LigaName.sv() < y.LigaName.sv();
        if (x.Nachname.sv() != y.Nachname.sv()) return x.Nachname.sv() < y.Nachname.sv();
        return x.Vorname.sv() < y.Vorname.sv();
    });
}

void SortiereNachName(std::vector<TTrainerSuchTreffer>& treffer) {
    sortiere(treffer, true, [](const Sortiert& a, const Sortiert& b) {
        if (const int n = a.nachname.compare(b.nachname); n != 0) return n < 0;
        if (const int v = a.vorname.compare(b.vorname); v != 0) return v < 0;
        const TTrainerSuchTreffer& x = a.treffer;
        const TTrainerSuchTreffer& y = b.treffer;
        if (x.Geburtsdatum.sv() != y.Geburtsdatum.sv()) return x.Geburtsdatum.sv() < y.Geburtsdatum.sv();
        return x.LigaName.sv() < y.LigaName.sv();
    });
}

std::vector<TTrainerTrefferZeile> TrainerTrefferZeilen(const std::vector<TTrainerSuchTreffer>& treffer, bool nachLiga) {
    std::vector<TTrainerTrefferZeile> zeilen;
    zeilen.reserve(treffer.size());
    for (std::size_t i = 0; i < treffer.size(); ++i) {
        const TTrainerSuchTreffer& t = treffer[i];
        const bool ersteDerLiga = i == 0 || !(treffer[i - 1].LigaName == t.LigaName);
        QString name = t.Nachname.q();
        if (!t.Vorname.empty()) name += QStringLiteral(", ") + t.Vorname.q();
        const QString geburt = t.Geburtsdatum.q();
        QString status;
        if (t.Status == 'A') status = QStringLiteral(" Aktiv");
        if (t.Status == 'I') status = QStringLiteral("Inaktiv");
        zeilen.push_back({!nachLiga || ersteDerLiga ? t.LigaName.q() : QString(), name.left(75),
                          geburt.isEmpty()
                              ? QString()
                              : DatumUmwandeln(QStringLiteral("TT.MM.JJJJ"), QStringLiteral("TTMMJJJJ"), geburt),
                          t.Verein, ZeitraumText(t.Beginn, t.Ende).left(30),
                          t.Bild == QStringLiteral("NONE") ? QStringLiteral(" ") : t.Bild, status});
    }
    return zeilen;
}

void UebernimmTrainer(TTrainerSuchTreffer& t, const TTrainer& trainer, const TTrainerStation* station) {
    t.TrainerNummer = trainer.TrainerNummer;
    t.Nachname = trainer.Nachname;
    t.Vorname.setQ(trainer.Vorname.q());
    t.Geburtsdatum = trainer.Geburtsdatum;
    t.Status = trainer.TrainerStatus;
    t.Bild = FindeBildDatei(t.BilderPfad, trainer.Bild.q()).left(20);
    setzeStation(t, station);
}
