#include "coaches/TrainerGlobaleSuche.h"

#include <span>
#include <unordered_map>

#include "core/Auswahlsortierung.h"
#include "core/BildLookups.h"
#include "core/DatumRoutinen.h"
#include "core/IoFehler.h"
#include "core/LigaAuswahl.h"
#include "core/LigaBackup.h"
#include "core/MannschaftDatei.h"
#include "core/NamenVergleich.h"
#include "core/Pfade.h"
#include "core/TLiga.h"
#include "core/TLigaControl.h"
#include "core/TMannschaft.h"
#include "core/TextRoutinen.h"
#include "core/TrainerDatei.h"
#include "core/VereinsLookups.h"
#include "core/ZPfad.h"

namespace {

bool passt(const QString& feld, const TSuchKriterium& k) {
    const QString name = GrossAscii(feld);
    return k.praefix ? name.startsWith(k.schluessel) : name == k.schluessel;
}

// Whether the league is searched: a name, its own person files, a data directory that exists.
bool durchsucht(const TLiga& liga) {
    if (liga.LigaName.empty() || !(liga.LigaExt == liga.StammExt)) return false;
    const QString verzeichnis = VonZPfad(liga.DatenPfad.q());
    return !verzeichnis.isEmpty() && pfad::istVerzeichnis(verzeichnis);
}

void setzeStation(TTrainerSuchTreffer& t, const TTrainerStationen* stationen) {
    t.Verein.clear();
    t.Beginn.clear();
    t.Ende.clear();
    if (!stationen) return;
    const TTrainerStation& st = stationen->Stationen[1];
    t.Verein = VereinsName(st.VereinsNummer);
    t.Beginn = st.Beginn.q();
    t.Ende = st.Ende.q();
}

void sucheInLiga(const TLiga& liga, const TTrainerSuchKriterien& k, std::vector<TTrainerSuchTreffer>& treffer) {
    ClearMannschaften();
    WaehleLiga(liga.LigaName.sv());
    LadeMannschaften();
    std::vector<TTrainer> trainer(1);
    std::vector<TTrainerStationen> stationen(1);
    std::vector<TTrainerErfolge> erfolge;
    std::uint16_t anzahl = 0;
    TrainerAbfrage(QString(), "AlleTrainer", anzahl, trainer, stationen, erfolge);

    std::vector<TTrainer> passend;
    for (std::size_t i = 1; i <= anzahl; ++i) {
        if (TrainerPasst(trainer[i], k)) passend.push_back(trainer[i]);
    }
    if (passend.empty()) return;
    // The first stations record of each coach number.
    std::unordered_map<std::uint16_t, std::size_t> ersteStationen;
    for (std::size_t i = 1; i < stationen.size(); ++i) {
        if (stationen[i].Datensatzart == 'S') ersteStationen.try_emplace(stationen[i].TrainerNummer, i);
    }
    TrainerBilderSetzen(passend);
    for (const TTrainer& kandidat : passend) {
        TTrainerSuchTreffer t;
        t.LigaName = LigaControl.LigaName;
        t.LigaExt = LigaControl.LigaExt;
        t.BilderPfad = LigaControl.TrainerBilderPfad;
        const auto s = ersteStationen.find(kandidat.TrainerNummer);
        UebernimmTrainer(t, kandidat, s == ersteStationen.end() ? nullptr : &stationen[s->second]);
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

bool TrainerPasst(const TTrainer& trainer, const TTrainerSuchKriterien& k) {
    return passt(trainer.Nachname.q(), k.name) && passt(trainer.Vorname.q(), k.vorname);
}

std::vector<TTrainerSuchTreffer> SucheTrainerGlobal(const TTrainerSuchKriterien& kriterien,
                                                    const std::function<void(const QString&)>& fehler,
                                                    const std::function<void(int, int)>& fortschritt) {
    std::vector<TTrainerSuchTreffer> treffer;
    const std::vector<TLiga> ligen(LigaListe.begin() + (LigaListe.empty() ? 0 : 1),
                                   LigaListe.begin() + (LigaListe.empty() ? 0 : 1 + LigenInListe()));
    KontextWache kontext;
    for (std::size_t i = 0; i < ligen.size(); ++i) {
        if (fortschritt) fortschritt(static_cast<int>(i) + 1, static_cast<int>(ligen.size()));
        const pfad::Vorgang vorgang;
        if (!durchsucht(ligen[i])) continue;
        try {
            sucheInLiga(ligen[i], kriterien, treffer);
        } catch (const IoFehler& f) {
            if (fehler) fehler(f.meldung());
        }
    }
    kontext.beende();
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

void UebernimmTrainer(TTrainerSuchTreffer& t, const TTrainer& trainer, const TTrainerStationen* stationen) {
    t.TrainerNummer = trainer.TrainerNummer;
    t.Nachname = trainer.Nachname;
    t.Vorname.setQ(trainer.Vorname.q());
    t.Geburtsdatum = trainer.Geburtsdatum;
    t.Status = trainer.TrainerStatus;
    t.Bild = FindeBildDatei(t.BilderPfad, trainer.Bild.q()).left(20);
    setzeStation(t, stationen);
}
