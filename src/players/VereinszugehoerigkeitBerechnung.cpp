#include "players/VereinszugehoerigkeitBerechnung.h"

#include <QChar>
#include <algorithm>
#include <array>
#include <memory>
#include <numeric>
#include <optional>
#include <span>
#include <string_view>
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
#include "core/PersonenDateiDurchlauf.h"
#include "core/RecordDatei.h"
#include "core/SaisonDateien.h"
#include "core/Saisondatei.h"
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
    if (text.size() >= 4 && std::all_of(text.begin(), text.begin() + 4, [](char c) { return c >= '0' && c <= '9'; })) {
        return (text[0] - '0') * 1000 + (text[1] - '0') * 100 + (text[2] - '0') * 10 + (text[3] - '0');
    }
    bool ok = false;
    const int jahr = QString::fromLatin1(text.substr(0, 4)).toInt(&ok);
    return ok ? jahr : 0;
}

// The entries of a squad file as LadeKader reads them: at most MaxKaderEintraege, in file order.
std::vector<TKaderEintrag> LeseKaderEintraege(std::string_view saison, std::string_view ext,
                                              const QString& verzeichnis) {
    const QString name = cp1252::zuQString(Saisondateiname(saison, Saisondateiart::Kaderdatei, ext));
    std::optional<RecordDatei> datei = RecordDatei::lesenIn(verzeichnis, name, sizeof(TKaderEintrag));
    if (!datei || !datei->vorhanden()) return {};
    std::vector<TKaderEintrag> eintraege(
        static_cast<std::size_t>(std::min<qint64>(datei->anzahl(), static_cast<qint64>(MaxKaderEintraege))));
    datei->leseSaetze(0, std::span<TKaderEintrag>(eintraege));
    return eintraege;
}

// One season of a league with a matchday file: its clubs and its squad as read.
struct SaisonBestand {
    std::string Saison;
    std::string LigaExt;
    QString DatenPfad;
    bool Geladen = false;  // its season record was read
    std::array<std::uint16_t, 24> Vereine{};
    std::vector<TKaderEintrag> Kader;  // the entries with a player and a club, in file order
    // The places in Kader of each club's entries, in file order, and each club's range there.
    std::vector<std::uint16_t> NachVerein;
    struct Bereich {
        std::uint16_t Verein;
        std::uint32_t Anfang;
        std::uint32_t Ende;
    };
    std::vector<Bereich> Bereiche;
    int Datei = -1;  // its squad file among those of the open family written, else -1

    void NimmKader(const std::vector<TKaderEintrag>& eintraege) {
        for (const TKaderEintrag& k : eintraege) {
            if (k.SpielerNummer != 0 && k.VereinsNummer != 0) Kader.push_back(k);
        }
        NachVerein.resize(Kader.size());
        std::iota(NachVerein.begin(), NachVerein.end(), std::uint16_t{0});
        std::stable_sort(NachVerein.begin(), NachVerein.end(), [this](std::uint16_t a, std::uint16_t b) {
            return Kader[a].VereinsNummer < Kader[b].VereinsNummer;
        });
        for (std::uint32_t i = 0; i < NachVerein.size(); ++i) {
            const std::uint16_t v = Kader[NachVerein[i]].VereinsNummer;
            if (Bereiche.empty() || Bereiche.back().Verein != v) Bereiche.push_back({v, i, i});
            Bereiche.back().Ende = i + 1;
        }
    }
    const Bereich* VonVerein(std::uint16_t verein) const {
        for (const Bereich& b : Bereiche) {
            if (b.Verein == verein) return &b;
        }
        return nullptr;
    }
};

// What the collection needs of one league: its clubs, its seasons in order and its player file.
struct LigaBestand {
    std::unique_ptr<TMannschaftsListe> Mannschaften = std::make_unique<TMannschaftsListe>();
    std::vector<SaisonBestand> Saisons;
    SpielerDateiGanz Spieler;

    const TSpieler* SpielerMitNummer(std::uint16_t nummer) const {
        if (nummer == 0 || nummer > Spieler.Anzahl || !Spieler.gilt(nummer - 1u)) return nullptr;
        return &Spieler.Saetze[nummer - 1u];
    }
};

// Reads the current league's (LigaControl's) family: its clubs and every season with a matchday
// file with its club slots; with `mitKader` also each season's squad and the player file.
LigaBestand LeseLiga(bool mitKader) {
    LigaBestand liga;
    ClearMannschaften();
    LadeMannschaften();
    *liga.Mannschaften = Mannschaften;
    TLigaSaisonList liste(LigaControl);
    liste.Suchen(QStringLiteral("*E."));
    for (int i = 1; i <= liste.AnzahlSaisons(); ++i) {
        const TLigaSaisonEintrag e = liste.Eintrag(i);
        SaisonBestand s;
        s.Saison = e.Saison.str();
        s.LigaExt = e.LigaExt.str();
        s.DatenPfad = e.DatenPfad;
        ClearSaisonDaten();
        if (LadeSaisonDaten(e.Saison.sv(), e.LigaExt.sv(), e.DatenPfad)) {
            s.Geladen = true;
            for (std::size_t k = 0; k < s.Vereine.size(); ++k) s.Vereine[k] = SaisonDaten.VereinsNummern[k + 1];
            if (mitKader) s.NimmKader(LeseKaderEintraege(s.Saison, s.LigaExt, s.DatenPfad));
        }
        liga.Saisons.push_back(std::move(s));
    }
    // The player file is read only for players of the squads.
    if (mitKader && std::any_of(liga.Saisons.begin(), liga.Saisons.end(),
                                [](const SaisonBestand& s) { return !s.Kader.empty(); })) {
        liga.Spieler = LeseSpielerDateiGanz();
    }
    return liga;
}

// The players of club `verein` over the league's seasons, following the club's name changes
// from season to season, each with his record's names. `platz` has an element per player number,
// -1 each, and is given back so.
std::vector<TSpielerTabelle> SammleVereinsspieler(const LigaBestand& liga, std::uint16_t verein,
                                                  std::vector<std::int32_t>& platz) {
    std::vector<TSpielerTabelle> tabellen;
    std::uint16_t c = verein;
    for (const SaisonBestand& s : liga.Saisons) {
        c = VereinsNummerZurSaison(*liga.Mannschaften, s.Saison, c);
        if (c == 0 || std::find(s.Vereine.begin(), s.Vereine.end(), c) == s.Vereine.end()) continue;
        const SaisonBestand::Bereich* bereich = s.VonVerein(c);
        if (!bereich) continue;
        for (std::uint32_t i = bereich->Anfang; i < bereich->Ende; ++i) {
            const TKaderEintrag& k = s.Kader[s.NachVerein[i]];
            std::int32_t& p = platz[k.SpielerNummer];
            if (p < 0) {
                p = static_cast<std::int32_t>(tabellen.size());
                TSpielerTabelle& t = tabellen.emplace_back();
                t.Spielernummer = k.SpielerNummer;
                t.Saisons.reserve(8);  // most stays are short: one allocation for the table
            }
            TVereinsSaison& vs = tabellen[static_cast<std::size_t>(p)].Saisons.emplace_back();
            vs.Saison = s.Saison;
            vs.LigaExt = s.LigaExt;
            vs.Abgang = AbgangStatus.enthaelt(k.KaderStatus) ? k.KaderStatus : ' ';
            vs.KaderKennung = k.KaderKennung;
            if (k.KaderKennung == 'M') vs.ImVereinAb = k.ImVereinSeit.sv();
            vs.Datei = s.Datei;
        }
    }
    for (TSpielerTabelle& t : tabellen) {
        platz[t.Spielernummer] = -1;
        const TSpieler* satz = liga.SpielerMitNummer(t.Spielernummer);
        if (!satz) continue;
        t.MitSatz = true;
        t.Nachname = satz->Nachname.sv();
        t.Vorname = satz->Vorname.sv();
        t.Geburtsdatum = satz->Geburtsdatum.sv();
    }
    return tabellen;
}

// A row to write: the entry of a merged table for one season of the family.
struct Zeile {
    std::uint16_t Spielernummer;
    std::string ImVereinAb;
};

// A squad file of the family with its entries as LadeKader reads them, and the place of the
// first entry of each player at each club.
struct KaderDatei {
    TLigaSaisonEintrag Eintrag;
    std::vector<TKaderEintrag> Kader;
    // Open addressing by player number << 16 | club number: each slot that key << 32 and the
    // place + 1, or 0 when free.
    std::vector<std::uint64_t> Erster;

    static std::size_t Streuung(std::uint32_t schluessel) { return (schluessel * 0x9E3779B1u) >> 7; }

    void Verzeichne() {
        std::size_t groesse = 16;
        while (groesse < 2 * Kader.size()) groesse *= 2;
        Erster.assign(groesse, 0);
        for (std::size_t k = 0; k < Kader.size(); ++k) {
            // Every row to write names a player.
            if (Kader[k].SpielerNummer == 0) continue;
            const std::uint32_t schluessel = EintragSchluessel(Kader[k].SpielerNummer, Kader[k].VereinsNummer);
            for (std::size_t i = Streuung(schluessel) & (groesse - 1);; i = (i + 1) & (groesse - 1)) {
                if (Erster[i] == 0) {
                    Erster[i] = std::uint64_t{schluessel} << 32 | (k + 1);
                    break;
                }
                if (Erster[i] >> 32 == schluessel) break;
            }
        }
    }
    // The place of the first entry of the player at the club; -1 for none.
    std::int64_t Finde(std::uint16_t spieler, std::uint16_t verein) const {
        const std::uint32_t schluessel = EintragSchluessel(spieler, verein);
        const std::size_t maske = Erster.size() - 1;
        for (std::size_t i = Streuung(schluessel) & maske;; i = (i + 1) & maske) {
            if (Erster[i] == 0) return -1;
            if (Erster[i] >> 32 == schluessel) return static_cast<std::int64_t>(Erster[i] & 0xFFFFFFFFu) - 1;
        }
    }
    static std::uint32_t EintragSchluessel(std::uint16_t spieler, std::uint16_t verein) {
        return static_cast<std::uint32_t>(spieler) << 16 | verein;
    }
};

using PersonSicht = std::tuple<std::string_view, std::string_view, std::string_view>;

PersonSicht SichtVon(const TSpielerTabelle& t) { return {t.Nachname, t.Vorname, t.Geburtsdatum}; }

struct PersonHash {
    std::size_t operator()(const PersonSicht& p) const {
        const std::hash<std::string_view> h;
        std::size_t wert = h(std::get<0>(p));
        wert = wert * 31 + h(std::get<1>(p));
        return wert * 31 + h(std::get<2>(p));
    }
};

// Whether a surname reads as blank text, as QString::trimmed sees its characters.
bool OhneNachname(const TSpieler& s) {
    static const std::array<bool, 256> leer = [] {
        std::array<bool, 256> tabelle{};
        for (std::size_t b = 0; b < tabelle.size(); ++b) {
            tabelle[b] = QChar(cp1252::zuUnicode(static_cast<unsigned char>(b))).isSpace();
        }
        return tabelle;
    }();
    const std::string_view name = s.Nachname.sv();
    return std::all_of(name.begin(), name.end(), [](char c) { return leer[static_cast<unsigned char>(c)]; });
}

// The context of a squad file's league, chosen by its extension once for all its files.
class Kontexte {
public:
    void waehle(const TLigaSaisonEintrag& e) {
        const std::string ext = e.LigaExt.str();
        auto it = std::find_if(gewaehlt_.begin(), gewaehlt_.end(), [&ext](const auto& g) { return g.first == ext; });
        if (it == gewaehlt_.end()) {
            WaehleLigaNachExt(ext);
            gewaehlt_.emplace_back(ext, LigaControl);
            it = gewaehlt_.end() - 1;
        }
        LigaControl = it->second;
        LigaControl.Saison = e.Saison;
        ClearSaisonDaten();
        SaisonDaten.Saison = e.Saison;
        SaisonDaten.LigaExt = e.LigaExt;
    }

private:
    std::vector<std::pair<std::string, TLigaControl>> gewaehlt_;
};

}  // namespace

void FuehreZusammen(std::vector<TSpielerTabelle>& gesamt, std::vector<TSpielerTabelle> verein) {
    // The keys look at the texts of the tables in `gesamt`, which therefore must not move.
    gesamt.reserve(gesamt.size() + verein.size());
    // The first table of each person with a record, by names and birth date.
    std::unordered_map<PersonSicht, std::size_t, PersonHash> erste;
    erste.reserve(gesamt.size() + verein.size());
    for (std::size_t i = 0; i < gesamt.size(); ++i) {
        if (gesamt[i].MitSatz) erste.try_emplace(SichtVon(gesamt[i]), i);
    }
    for (TSpielerTabelle& t : verein) {
        if (t.MitSatz) {
            if (const auto ziel = erste.find(SichtVon(t)); ziel != erste.end()) {
                TSpielerTabelle& g = gesamt[ziel->second];
                g.Saisons.insert(g.Saisons.end(), std::make_move_iterator(t.Saisons.begin()),
                                 std::make_move_iterator(t.Saisons.end()));
                continue;
            }
        }
        gesamt.push_back(std::move(t));
        if (gesamt.back().MitSatz) erste.try_emplace(SichtVon(gesamt.back()), gesamt.size() - 1);
    }
}

void SortiereSaisons(TSpielerTabelle& tabelle) {
    const auto vor = [](const TVereinsSaison& a, const TVereinsSaison& b) { return a.Saison < b.Saison; };
    auto& saisons = tabelle.Saisons;
    // Entries already in order stay as they are, as the selection sort leaves them; a short list
    // is sorted by the selection sort itself.
    if (std::is_sorted(saisons.begin(), saisons.end(), vor)) return;
    if (saisons.size() <= 32) auswahlSortiere(saisons, vor);
    else auswahlSortiereGeordnet(saisons, vor);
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
    using imverein::SortiereSaisons;
    using imverein::TSpielerTabelle;
    using imverein::Zeile;
    const auto sage = [&melde](const QString& text, bool verein) {
        if (melde) melde(text, verein);
    };
    VereinszugehoerigkeitErgebnis ergebnis;
    KontextWache wache;
    const TLigaControl offen = LigaControl;
    const std::uint8_t frauen = offen.FrauenLiga;
    const auto offeneMannschaften = std::make_unique<TMannschaftsListe>(Mannschaften);
    sage(QStringLiteral("Zurücksetzen der Spieler Datenbank"), false);

    // Every league's files read once: first the files nothing writes (the open league's season
    // records, the other leagues), then the squad files of the family and the player file, held
    // until everything is computed.
    LigaControl = offen;
    LigaBestand eigene = LeseLiga(false);
    std::vector<LigaBestand> andere;
    for (const TLiga& l : LigenMitGleichenDateien()) {
        if (l.FrauenLiga != frauen) continue;
        WaehleLiga(l.LigaName.sv());
        try {
            andere.push_back(LeseLiga(true));
        } catch (const IoFehler& fehler) {
            ergebnis.Fehler << fehler.meldung();
        }
    }
    LigaControl = offen;

    Dateipuffer puffer;
    personendatei::halte(puffer, "Spieler");
    imverein::Kontexte kontexte;
    std::vector<KaderDatei> kaderDateien;
    {
        TLigaSaisonList liste(LigaControl);
        liste.Suchen(QStringLiteral("*N."));
        for (int i = 1; i <= liste.AnzahlSaisons(); ++i) {
            KaderDatei& d = kaderDateien.emplace_back();
            d.Eintrag = liste.Eintrag(i);
            kontexte.waehle(d.Eintrag);
            HalteKaderDatei(puffer);
        }
        LigaControl = offen;
        for (KaderDatei& d : kaderDateien) {
            d.Kader = imverein::LeseKaderEintraege(d.Eintrag.Saison.sv(), d.Eintrag.LigaExt.sv(), d.Eintrag.DatenPfad);
            d.Verzeichne();
        }
    }

    // The squad files by season and extension: each file's group is the first file of its
    // season and extension. A season of the open league takes the entries of its file from there.
    std::unordered_map<std::string, std::size_t> dateiVon;
    std::vector<std::size_t> gruppe(kaderDateien.size());
    for (std::size_t i = 0; i < kaderDateien.size(); ++i) {
        const TLigaSaisonEintrag& e = kaderDateien[i].Eintrag;
        gruppe[i] = dateiVon.try_emplace(e.Saison.str() + '\0' + e.LigaExt.str(), i).first->second;
    }
    const auto gruppeVon = [&dateiVon](const imverein::SaisonBestand& s) {
        const auto d = dateiVon.find(s.Saison + '\0' + s.LigaExt);
        return d == dateiVon.end() ? -1 : static_cast<int>(d->second);
    };
    for (imverein::SaisonBestand& s : eigene.Saisons) {
        s.Datei = gruppeVon(s);
        if (!s.Geladen) continue;
        if (s.Datei >= 0) s.NimmKader(kaderDateien[static_cast<std::size_t>(s.Datei)].Kader);
        else s.NimmKader(imverein::LeseKaderEintraege(s.Saison, s.LigaExt, s.DatenPfad));
    }
    for (LigaBestand& l : andere) {
        for (imverein::SaisonBestand& s : l.Saisons) s.Datei = gruppeVon(s);
    }

    // The player file: every record reset, the names kept for the collection.
    eigene.Spieler = LeseSpielerDateiGanz();
    SpielerDateiGanz& spieler = eigene.Spieler;
    std::vector<std::int8_t> ohneNachname(spieler.Anzahl, -1);  // worked out when first needed
    std::vector<std::size_t> gueltig;
    for (std::size_t i = 0; i < spieler.Anzahl; ++i) {
        if (!spieler.gilt(i)) continue;
        gueltig.push_back(i);
    }

    // The clubs to process with the number of each in every league.
    Mannschaften = *offeneMannschaften;
    struct Verein {
        const TMannschaft* mannschaft;
        QString kette;
        QString name;
        std::uint16_t eigene;
        std::vector<std::uint16_t> andere;
    };
    std::vector<Verein> vereine;
    for (std::size_t m = 1; m <= MaxMannschaften; ++m) {
        const TMannschaft& verein = (*offeneMannschaften)[m];
        if (verein.VereinsNummer == 0 || verein.Nachfolger != 0) continue;
        Verein& v = vereine.emplace_back();
        v.mannschaft = &verein;
        v.kette = VereinsNamenskette(verein.VereinsNummer);
        v.name = NameVorKlammer(v.kette);
        v.eigene = VereinsNummerVonName(v.name);
    }
    for (const LigaBestand& l : andere) {
        Mannschaften = *l.Mannschaften;
        for (Verein& v : vereine) {
            std::uint16_t c = VereinsNummerVonName(v.name);
            if (c == 0) c = VereinsNummerVonName(TextInKlammer(v.kette));
            if (c == 0) c = VereinsNummerVonKurzname(v.name);
            v.andere.push_back(c);
        }
    }
    Mannschaften = *offeneMannschaften;
    for (std::size_t i : gueltig) {
        TSpieler& s = spieler.Saetze[i];
        s.LetzterVerein = 0;
        s.LetzteSaison.clear();
        s.ImVereinSeit.clear();
    }

    std::vector<std::int32_t> platz(std::size_t{0xFFFF} + 1, -1);
    std::vector<std::vector<Zeile>> zeilenJeDatei(kaderDateien.size());
    std::vector<int> gesehen;
    for (const Verein& verein : vereine) {
        sage(verein.mannschaft->Name.q(), true);
        std::vector<TSpielerTabelle> gesamt;
        FuehreZusammen(gesamt, SammleVereinsspieler(eigene, verein.eigene, platz));
        for (std::size_t l = 0; l < andere.size(); ++l) {
            if (verein.andere[l] != 0) FuehreZusammen(gesamt, SammleVereinsspieler(andere[l], verein.andere[l], platz));
        }
        for (TSpielerTabelle& t : gesamt) {
            SortiereSaisons(t);
            BerechneImVereinAb(t);
        }

        const std::uint16_t aktuell = verein.eigene;
        // The rows of each group of squad files: of every table in order, its first entry of that
        // season.
        for (std::vector<Zeile>& zeilen : zeilenJeDatei) zeilen.clear();
        for (const TSpielerTabelle& t : gesamt) {
            gesehen.clear();
            for (const imverein::TVereinsSaison& v : t.Saisons) {
                if (v.Datei < 0 || std::find(gesehen.begin(), gesehen.end(), v.Datei) != gesehen.end()) continue;
                gesehen.push_back(v.Datei);
                zeilenJeDatei[static_cast<std::size_t>(v.Datei)].push_back({t.Spielernummer, v.ImVereinAb});
            }
        }
        for (std::size_t i = 0; i < kaderDateien.size(); ++i) {
            const std::vector<Zeile>& zeilen = zeilenJeDatei[gruppe[i]];
            if (zeilen.empty()) continue;
            KaderDatei& d = kaderDateien[i];
            const std::string_view saison = d.Eintrag.Saison.sv();
            const std::uint16_t c = VereinsNummerZurSaison(saison, aktuell);
            for (const Zeile& z : zeilen) {
                if (const std::int64_t erster = d.Finde(z.Spielernummer, c); erster >= 0) {
                    d.Kader[static_cast<std::size_t>(erster)].ImVereinSeit.set(z.ImVereinAb);
                }
                if (z.Spielernummer == 0 || z.Spielernummer > spieler.Anzahl) continue;
                const std::size_t nr = z.Spielernummer - 1u;
                if (!spieler.gilt(nr)) continue;
                TSpieler& s = spieler.Saetze[nr];
                if (ohneNachname[nr] < 0) ohneNachname[nr] = imverein::OhneNachname(s) ? 1 : 0;
                if (ohneNachname[nr] == 1 || !(s.LetzteSaison.sv() < saison)) continue;
                s.LetzterVerein = c;
                s.LetzteSaison.set(saison);
                s.ImVereinSeit.set(z.ImVereinAb);
            }
        }
        ++ergebnis.Vereine;
    }

    if (ergebnis.Vereine > 0) {
        std::size_t belegt = MaxKaderEintraege;
        ClearKader();
        for (const KaderDatei& d : kaderDateien) {
            kontexte.waehle(d.Eintrag);
            for (std::size_t k = 0; k < d.Kader.size(); ++k) Kader[static_cast<long long>(k + 1)] = d.Kader[k];
            // The places past the file's entries are free and not written.
            for (std::size_t k = d.Kader.size() + 1; k <= belegt; ++k) {
                Kader[static_cast<long long>(k)].KaderStatus = ' ';
            }
            belegt = d.Kader.size();
            SpeichereKader();
            ++ergebnis.Kaderdateien;
        }
        LigaControl = offen;
    }
    std::vector<TSpieler> saetze;
    saetze.reserve(gueltig.size());
    for (std::size_t i : gueltig) saetze.push_back(spieler.Saetze[i]);
    SchreibeSpielerUpdates(saetze);
    ergebnis.Spielersaetze = static_cast<int>(saetze.size());
    puffer.speichern();
    wache.beende();
    ClearSaisonSpieler();
    ClearSpielerPuffer();
    return ergebnis;
}
