#include "players/VereinszugehoerigkeitBerechnung.h"

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <tuple>
#include <unordered_map>
#include <utility>

#include "core/Auswahlsortierung.h"
#include "core/Cp1252.h"
#include "core/Dateipuffer.h"
#include "core/IoFehler.h"
#include "core/KaderDatei.h"
#include "core/LigaAuswahl.h"
#include "core/LigaBackup.h"
#include "core/LigaLookups.h"
#include "core/MannschaftDatei.h"
#include "core/PersonenDatei.h"
#include "core/SaisonDateien.h"
#include "core/SpielerDatei.h"
#include "core/TKaderEintrag.h"
#include "core/TLigaControl.h"
#include "core/TLigaSaisonListClass.h"
#include "core/TMannschaft.h"
#include "core/TSaisonDaten.h"
#include "core/TSpieler.h"
#include "core/VereinsLookups.h"

namespace imverein {
namespace {

// The number of the first four characters of a text; 0 when they are no number.
int Jahr(const std::string& text) {
    bool ok = false;
    const int jahr = QString::fromLatin1(text.substr(0, 4)).toInt(&ok);
    return ok ? jahr : 0;
}

// One season of a league with a matchday file: its clubs and its squad as read.
struct SaisonBestand {
    std::string Saison;
    std::string LigaExt;
    std::array<std::uint16_t, 24> Vereine{};
    std::vector<TKaderEintrag> Kader;  // the entries read, in file order
    std::unordered_map<std::uint16_t, std::vector<std::size_t>> NachVerein;  // each club's entries, in file order
};

// What the collection needs of one league: its clubs, its seasons in order and the records of
// the players its squads name.
struct LigaBestand {
    std::unique_ptr<TMannschaftsListe> Mannschaften = std::make_unique<TMannschaftsListe>();
    std::vector<SaisonBestand> Saisons;
    std::map<std::uint16_t, TSpieler> Spieler;
};

// Reads the current league's (LigaControl's) family: every season with a matchday file, its club
// slots and squad, and the players named there.
LigaBestand LeseLiga() {
    LigaBestand liga;
    ClearMannschaften();
    LadeMannschaften();
    *liga.Mannschaften = Mannschaften;
    TLigaSaisonList liste(LigaControl);
    liste.Suchen(QStringLiteral("*E."));
    std::vector<std::uint16_t> nummern;
    for (int i = 1; i <= liste.AnzahlSaisons(); ++i) {
        const TLigaSaisonEintrag e = liste.Eintrag(i);
        SaisonBestand s;
        s.Saison = e.Saison.str();
        s.LigaExt = e.LigaExt.str();
        ClearSaisonDaten();
        if (LadeSaisonDaten(e.Saison.sv(), e.LigaExt.sv(), e.DatenPfad)) {
            for (std::size_t k = 0; k < s.Vereine.size(); ++k) s.Vereine[k] = SaisonDaten.VereinsNummern[k + 1];
            ClearKader();
            LadeKader(e.Saison.sv(), e.LigaExt.sv(), e.DatenPfad);
            for (const TKaderEintrag& k : Kader) {
                if (k.SpielerNummer == 0 || k.VereinsNummer == 0) continue;
                s.NachVerein[k.VereinsNummer].push_back(s.Kader.size());
                s.Kader.push_back(k);
                nummern.push_back(k.SpielerNummer);
            }
        }
        liga.Saisons.push_back(std::move(s));
    }
    liga.Spieler = LeseSpielerNachNummern(nummern);
    return liga;
}

// The players of club `verein` over the league's seasons, following the club's name changes
// from season to season, each with his record's names.
std::vector<TSpielerTabelle> SammleVereinsspieler(const LigaBestand& liga, std::uint16_t verein) {
    std::vector<TSpielerTabelle> tabellen;
    std::map<std::uint16_t, std::size_t> platz;
    std::uint16_t c = verein;
    for (const SaisonBestand& s : liga.Saisons) {
        c = VereinsNummerZurSaison(*liga.Mannschaften, s.Saison, c);
        if (c == 0 || std::find(s.Vereine.begin(), s.Vereine.end(), c) == s.Vereine.end()) continue;
        const auto eintraege = s.NachVerein.find(c);
        if (eintraege == s.NachVerein.end()) continue;
        for (const std::size_t e : eintraege->second) {
            const TKaderEintrag& k = s.Kader[e];
            TVereinsSaison vs;
            vs.Saison = s.Saison;
            vs.LigaExt = s.LigaExt;
            vs.Abgang = AbgangStatus.enthaelt(k.KaderStatus) ? k.KaderStatus : ' ';
            vs.KaderKennung = k.KaderKennung;
            if (k.KaderKennung == 'M') vs.ImVereinAb = k.ImVereinSeit.str();
            const auto [it, neu] = platz.try_emplace(k.SpielerNummer, tabellen.size());
            if (neu) {
                TSpielerTabelle t;
                t.Spielernummer = k.SpielerNummer;
                tabellen.push_back(std::move(t));
            }
            tabellen[it->second].Saisons.push_back(std::move(vs));
        }
    }
    for (TSpielerTabelle& t : tabellen) {
        const auto it = liga.Spieler.find(t.Spielernummer);
        if (it == liga.Spieler.end()) continue;
        t.MitSatz = true;
        t.Nachname = it->second.Nachname.str();
        t.Vorname = it->second.Vorname.str();
        t.Geburtsdatum = it->second.Geburtsdatum.str();
    }
    return tabellen;
}

// A row to write: the entry of a merged table for one season of the family.
struct Zeile {
    std::uint16_t Spielernummer;
    std::string ImVereinAb;
};

// A squad file of the family with its entries as LadeKader fills Kader, and the place of the
// first entry of each player at each club.
struct KaderDatei {
    TLigaSaisonEintrag Eintrag;
    std::unique_ptr<Arr1<TKaderEintrag, MaxKaderEintraege>> Kader;
    std::unordered_map<std::uint32_t, std::size_t> Erster;  // by player number << 16 | club number
};

void SetzeText(PString<7>& feld, const std::string& text) { feld.set(text); }

std::uint32_t EintragSchluessel(std::uint16_t spieler, std::uint16_t verein) {
    return static_cast<std::uint32_t>(spieler) << 16 | verein;
}

using Person = std::tuple<std::string, std::string, std::string>;

Person PersonVon(const TSpielerTabelle& t) { return {t.Nachname, t.Vorname, t.Geburtsdatum}; }

struct PersonHash {
    std::size_t operator()(const Person& p) const {
        const std::hash<std::string> h;
        std::size_t wert = h(std::get<0>(p));
        wert = wert * 31 + h(std::get<1>(p));
        return wert * 31 + h(std::get<2>(p));
    }
};

}  // namespace

void FuehreZusammen(std::vector<TSpielerTabelle>& gesamt, const std::vector<TSpielerTabelle>& verein) {
    // The first table of each person with a record, by names and birth date.
    std::unordered_map<Person, std::size_t, PersonHash> erste;
    for (std::size_t i = 0; i < gesamt.size(); ++i) {
        if (gesamt[i].MitSatz) erste.try_emplace(PersonVon(gesamt[i]), i);
    }
    for (const TSpielerTabelle& t : verein) {
        if (t.MitSatz) {
            const auto [ziel, neu] = erste.try_emplace(PersonVon(t), gesamt.size());
            if (!neu) {
                TSpielerTabelle& g = gesamt[ziel->second];
                g.Saisons.insert(g.Saisons.end(), t.Saisons.begin(), t.Saisons.end());
                continue;
            }
        }
        gesamt.push_back(t);
    }
}

void SortiereSaisons(TSpielerTabelle& tabelle) {
    auswahlSortiereGeordnet(tabelle.Saisons,
                            [](const TVereinsSaison& a, const TVereinsSaison& b) { return a.Saison < b.Saison; });
}

void BerechneImVereinAb(TSpielerTabelle& tabelle) {
    std::string start;
    int zaehler = 0;
    auto& saisons = tabelle.Saisons;
    for (std::size_t i = 0; i < saisons.size(); ++i) {
        TVereinsSaison& e = saisons[i];
        if (start.empty()) {
            if (e.KaderKennung == 'M') {
                start = e.ImVereinAb.substr(0, 4);
            } else if (e.KaderKennung == 'R' && e.Saison.size() >= 7) {
                start = e.Saison.substr(0, 2) + e.Saison.substr(5, 2);
                if (start == "1900") start = "2000";
            } else {
                start = e.Saison.substr(0, 4);
            }
            zaehler = Jahr(start);
        }
        if (e.KaderKennung != 'M' || !(e.ImVereinAb < start)) e.ImVereinAb = start;
        if (i + 1 < saisons.size()) {
            ++zaehler;
            if (Jahr(saisons[i + 1].Saison) > zaehler || AbgangStatus.enthaelt(e.Abgang)) start.clear();
        }
    }
}

}  // namespace imverein

VereinszugehoerigkeitErgebnis VereinszugehoerigkeitErmitteln(const VereinszugehoerigkeitFortschritt& melde) {
    using imverein::BerechneImVereinAb;
    using imverein::FuehreZusammen;
    using imverein::KaderDatei;
    using imverein::LeseLiga;
    using imverein::LigaBestand;
    using imverein::SammleVereinsspieler;
    using imverein::SetzeText;
    using imverein::SortiereSaisons;
    using imverein::TSpielerTabelle;
    using imverein::Zeile;
    const auto sage = [&melde](const QString& text, bool verein) {
        if (melde) melde(text, verein);
    };
    VereinszugehoerigkeitErgebnis ergebnis;
    KontextWache wache;
    const TLigaControl offen = LigaControl;
    const std::string offenerName = offen.LigaName.str();
    const std::uint8_t frauen = offen.FrauenLiga;
    const auto offeneMannschaften = std::make_unique<TMannschaftsListe>(Mannschaften);

    // The squad files of the family, and the player file, held until everything is computed.
    Dateipuffer puffer;
    personendatei::halte(puffer, "Spieler");
    std::vector<KaderDatei> kaderDateien;
    {
        TLigaSaisonList liste(LigaControl);
        liste.Suchen(QStringLiteral("*N."));
        for (int i = 1; i <= liste.AnzahlSaisons(); ++i) {
            KaderDatei d;
            d.Eintrag = liste.Eintrag(i);
            ClearKader();
            LadeKader(d.Eintrag.Saison.sv(), d.Eintrag.LigaExt.sv(), d.Eintrag.DatenPfad);
            d.Kader = std::make_unique<Arr1<TKaderEintrag, MaxKaderEintraege>>(Kader);
            // Every row to write names a player.
            for (std::size_t k = 1; k <= MaxKaderEintraege; ++k) {
                if (Kader[k].SpielerNummer != 0) d.Erster.try_emplace(imverein::EintragSchluessel(Kader[k].SpielerNummer, Kader[k].VereinsNummer), k);
            }
            kaderDateien.push_back(std::move(d));
        }
    }

    // The squad files by season and extension: each file's group is the first file of its
    // season and extension.
    std::unordered_map<std::string, std::size_t> dateiVon;
    std::vector<std::size_t> gruppe(kaderDateien.size());
    for (std::size_t i = 0; i < kaderDateien.size(); ++i) {
        gruppe[i] = dateiVon.try_emplace(kaderDateien[i].Eintrag.Saison.str() + '\0' + kaderDateien[i].Eintrag.LigaExt.str(), i)
                        .first->second;
    }

    sage(QStringLiteral("Zurücksetzen der Spieler Datenbank"), false);
    std::uint16_t anzahl = 0;
    SucheSpieler({}, {}, {}, 'A', anzahl);
    std::vector<std::uint16_t> alle(anzahl);
    for (std::uint16_t k = 0; k < anzahl; ++k) alle[k] = static_cast<std::uint16_t>(k + 1);
    std::map<std::uint16_t, TSpieler> spieler = LeseSpielerNachNummern(alle);
    for (auto& [nummer, s] : spieler) {
        s.LetzterVerein = 0;
        s.LetzteSaison.clear();
        s.ImVereinSeit.clear();
    }

    // Every league's files read once.
    LigaControl = offen;
    LigaBestand eigene = LeseLiga();
    std::vector<LigaBestand> andere;
    for (const TLiga& l : LigenMitGleichenDateien()) {
        if (l.FrauenLiga != frauen) continue;
        WaehleLiga(l.LigaName.sv());
        try {
            andere.push_back(LeseLiga());
        } catch (const IoFehler& fehler) {
            ergebnis.Fehler << fehler.meldung();
        }
    }
    LigaControl = offen;

    for (std::size_t m = 1; m <= MaxMannschaften; ++m) {
        const TMannschaft& verein = (*offeneMannschaften)[m];
        if (verein.VereinsNummer == 0 || verein.Nachfolger != 0) continue;
        Mannschaften = *offeneMannschaften;
        sage(verein.Name.q(), true);
        const QString kette = VereinsNamenskette(verein.VereinsNummer);
        const QString name = NameVorKlammer(kette);
        std::vector<TSpielerTabelle> gesamt;
        FuehreZusammen(gesamt, SammleVereinsspieler(eigene, VereinsNummerVonName(name)));
        for (const LigaBestand& l : andere) {
            Mannschaften = *l.Mannschaften;
            std::uint16_t c = VereinsNummerVonName(name);
            if (c == 0) c = VereinsNummerVonName(TextInKlammer(kette));
            if (c == 0) c = VereinsNummerVonKurzname(name);
            if (c != 0) FuehreZusammen(gesamt, SammleVereinsspieler(l, c));
        }
        Mannschaften = *offeneMannschaften;
        for (TSpielerTabelle& t : gesamt) {
            SortiereSaisons(t);
            BerechneImVereinAb(t);
        }

        const std::uint16_t aktuell = VereinsNummerVonName(name);
        // The rows of each group of squad files: of every table in order, its first entry of that
        // season.
        std::vector<std::vector<Zeile>> zeilenJeDatei(kaderDateien.size());
        std::vector<std::size_t> gesehen;
        for (const TSpielerTabelle& t : gesamt) {
            gesehen.clear();
            for (const imverein::TVereinsSaison& v : t.Saisons) {
                const auto d = dateiVon.find(v.Saison + '\0' + v.LigaExt);
                if (d == dateiVon.end() || std::find(gesehen.begin(), gesehen.end(), d->second) != gesehen.end()) continue;
                gesehen.push_back(d->second);
                zeilenJeDatei[d->second].push_back({t.Spielernummer, v.ImVereinAb});
            }
        }
        for (std::size_t i = 0; i < kaderDateien.size(); ++i) {
            const std::vector<Zeile>& zeilen = zeilenJeDatei[gruppe[i]];
            if (zeilen.empty()) continue;
            KaderDatei& d = kaderDateien[i];
            const std::string saison = d.Eintrag.Saison.str();
            const std::uint16_t c = VereinsNummerZurSaison(saison, aktuell);
            for (const Zeile& z : zeilen) {
                const auto erster = d.Erster.find(imverein::EintragSchluessel(z.Spielernummer, c));
                if (erster != d.Erster.end()) SetzeText((*d.Kader)[erster->second].ImVereinSeit, z.ImVereinAb);
                const auto s = spieler.find(z.Spielernummer);
                if (s == spieler.end() || s->second.Nachname.q().trimmed().isEmpty()) continue;
                if (!(s->second.LetzteSaison.str() < saison)) continue;
                s->second.LetzterVerein = c;
                SetzeText(s->second.LetzteSaison, saison);
                SetzeText(s->second.ImVereinSeit, z.ImVereinAb);
            }
        }
        ++ergebnis.Vereine;
    }

    if (ergebnis.Vereine > 0) {
        for (KaderDatei& d : kaderDateien) {
            WaehleLigaNachExt(d.Eintrag.LigaExt.sv());
            LigaControl.Saison = d.Eintrag.Saison;
            ClearSaisonDaten();
            SaisonDaten.Saison = d.Eintrag.Saison;
            SaisonDaten.LigaExt = d.Eintrag.LigaExt;
            HalteKaderDatei(puffer);
            Kader = *d.Kader;
            SpeichereKader();
            ++ergebnis.Kaderdateien;
        }
        LigaControl = offen;
    }
    std::vector<TSpieler> saetze;
    saetze.reserve(spieler.size());
    for (const auto& [nummer, s] : spieler) saetze.push_back(s);
    SchreibeSpielerUpdates(saetze);
    ergebnis.Spielersaetze = static_cast<int>(saetze.size());
    puffer.speichern();
    wache.beende();
    ClearSaisonSpieler();
    ClearSpielerPuffer();
    return ergebnis;
}
