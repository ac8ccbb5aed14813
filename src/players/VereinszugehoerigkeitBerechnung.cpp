#include "players/VereinszugehoerigkeitBerechnung.h"

#include <QChar>
#include <algorithm>
#include <array>
#include <cstring>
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
#include "core/OhneVorbelegung.h"
#include "core/PersonenDatei.h"
#include "core/PersonenDateiDurchlauf.h"
#include "core/Pfade.h"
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
int Jahr(std::string_view text) {
    if (text.size() >= 4 && std::all_of(text.begin(), text.begin() + 4, [](char c) { return c >= '0' && c <= '9'; })) {
        return (text[0] - '0') * 1000 + (text[1] - '0') * 100 + (text[2] - '0') * 10 + (text[3] - '0');
    }
    bool ok = false;
    const int jahr = cp1252::zuQString(text.substr(0, 4)).toInt(&ok);
    return ok ? jahr : 0;
}

// The entries of a squad file, as read.
using Kadereintraege = std::vector<TKaderEintrag, OhneVorbelegung<TKaderEintrag>>;

// The entries of a squad file as LadeKader reads them: at most MaxKaderEintraege, in file order.
Kadereintraege LeseKaderEintraege(std::string_view saison, std::string_view ext, const QString& verzeichnis) {
    const QString name = cp1252::zuQString(Saisondateiname(saison, Saisondateiart::Kaderdatei, ext));
    std::optional<RecordDatei> datei = RecordDatei::lesenIn(verzeichnis, name, sizeof(TKaderEintrag));
    if (!datei || !datei->vorhanden()) return {};
    Kadereintraege eintraege(
        static_cast<std::size_t>(std::min<qint64>(datei->anzahl(), static_cast<qint64>(MaxKaderEintraege))));
    datei->leseSaetze(0, std::span<TKaderEintrag>(eintraege));
    return eintraege;
}

// Whether a squad status is one of leaving (AbgangStatus), by a table of the 256 byte values.
bool IstAbgang(char status) {
    static constexpr std::array<bool, 256> Abgang = [] {
        std::array<bool, 256> tabelle{};
        for (std::size_t b = 1; b < tabelle.size(); ++b) tabelle[b] = AbgangStatus.enthaelt(static_cast<char>(b));
        return tabelle;
    }();
    return Abgang[static_cast<unsigned char>(status)];
}

// An in-club-since text held in place: at most the seven characters of a squad entry's field.
struct Seit {
    std::array<char, 7> Zeichen{};
    std::uint8_t Laenge = 0;

    void setze(std::string_view text) {
        Laenge = static_cast<std::uint8_t>(std::min(text.size(), Zeichen.size()));
        std::copy_n(text.begin(), Laenge, Zeichen.begin());
    }
    // The same for a text whose characters lie in a buffer of at least seven bytes: those are
    // copied whole, the length tells how many of them count.
    void setzeAusPuffer(std::string_view text) {
        Laenge = static_cast<std::uint8_t>(std::min(text.size(), Zeichen.size()));
        std::memcpy(Zeichen.data(), text.data(), Zeichen.size());
    }
    std::string_view sv() const { return {Zeichen.data(), Laenge}; }
};

// What the collection needs of a squad entry with a player and a club.
struct KaderZeile {
    std::uint16_t Verein;
    std::uint16_t Spieler;
    char Abgang;    // as TVereinsSaison::Abgang
    char Kennung;   // KaderKennung
    Seit Hand;      // the entry's text when KaderKennung is 'M', else empty
};

// One squad entry of a player at the club, as the run keeps it: TVereinsSaison with the season
// as its rank among the seasons of the run (ranks compare as the texts do) and the text in place.
struct Eintrag {
    std::uint16_t Saison;
    char Abgang;
    char KaderKennung;
    std::int32_t Datei;
    Seit ImVereinAb;
};

// The selection sort's order of a player's entries by season, as SortiereSaisons gives it.
template <typename Iterator, typename Vor>
void SortiereNachSaison(Iterator anfang, Iterator ende, Vor vor) {
    // Entries already in order stay as they are, as the selection sort leaves them; a short list
    // is sorted by the selection sort itself.
    if (std::is_sorted(anfang, ende, vor)) return;
    if (ende - anfang <= 32) auswahlSortiere(anfang, ende, vor);
    else auswahlSortiereGeordnet(anfang, ende, vor);
}

// `a` before `b` in the byte order of texts (as std::string_view compares), for the few
// characters of a year or a season.
bool TextKleiner(std::string_view a, std::string_view b) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        if (a[i] != b[i]) return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[i]);
    }
    return a.size() < b.size();
}

// BerechneImVereinAb on sorted entries with the members Abgang and KaderKennung: `saison(e)` the
// entry's season text, `jahr(e)` the number of its first four characters, `text(e)` its current
// in-club-since text and `setze(e, text)` stores the result (a text whose characters lie in a
// buffer of eight bytes).
template <typename E, typename SaisonVon, typename JahrVon, typename TextVon, typename Setze>
void BerechneStays(std::span<E> saisons, SaisonVon saison, JahrVon jahr, TextVon text, Setze setze) {
    // The first year of the stay: at most four characters, held in place in eight bytes.
    constexpr std::size_t StartHoechstens = 4;
    std::array<char, 8> startZeichen{};
    std::size_t startLaenge = 0;
    const auto nimmStart = [&startZeichen, &startLaenge](std::string_view teil) {
        const std::size_t n = std::min(teil.size(), StartHoechstens - startLaenge);
        std::copy_n(teil.begin(), n, startZeichen.begin() + static_cast<std::ptrdiff_t>(startLaenge));
        startLaenge += n;
    };
    int zaehler = 0;
    for (std::size_t i = 0; i < saisons.size(); ++i) {
        E& e = saisons[i];
        if (startLaenge == 0) {
            const std::string_view s = saison(e);
            if (e.KaderKennung == 'M') {
                nimmStart(text(e).substr(0, 4));
            } else if (e.KaderKennung == 'R' && s.size() >= 7) {
                nimmStart(s.substr(0, 2));
                nimmStart(s.substr(5, 2));
                if (std::string_view(startZeichen.data(), startLaenge) == "1900") {
                    startZeichen = {'2', '0', '0', '0'};
                }
            } else {
                nimmStart(s.substr(0, 4));
            }
            zaehler = Jahr(std::string_view(startZeichen.data(), startLaenge));
        }
        const std::string_view start(startZeichen.data(), startLaenge);
        if (e.KaderKennung != 'M' || !TextKleiner(text(e), start)) setze(e, start);
        if (i + 1 < saisons.size()) {
            ++zaehler;
            if (jahr(saisons[i + 1]) > zaehler || IstAbgang(e.Abgang)) startLaenge = 0;
        }
    }
}

// The entries of a squad file grouped by club: each club's entries together in file order, the
// clubs in the order first met. The entries are counted by club first, then each is put
// straight into its club's range.
class VereinsBereiche {
public:
    struct Bereich {
        std::uint16_t Verein;
        std::uint32_t Anfang;
        std::uint32_t Ende;
    };

    // Groups the entries of `eintraege` that `nimmt` takes: `groesse(n)` is told how many there
    // are, then `lege(platz, k)` is called for entry k with its place in the grouped order.
    template <typename Nimmt, typename Groesse, typename Lege>
    void gruppiere(const Kadereintraege& eintraege, Nimmt nimmt, Groesse groesse, Lege lege) {
        bereiche_.clear();
        letzter_ = 0;
        std::uint32_t summe = 0;
        for (const TKaderEintrag& k : eintraege) {
            if (!nimmt(k)) continue;
            ++bereichVon(k.VereinsNummer).Ende;
            ++summe;
        }
        groesse(summe);
        summe = 0;
        for (Bereich& b : bereiche_) {
            b.Anfang = summe;
            summe += b.Ende;
            b.Ende = b.Anfang;
        }
        for (std::size_t k = 0; k < eintraege.size(); ++k) {
            if (nimmt(eintraege[k])) lege(bereichVon(eintraege[k].VereinsNummer).Ende++, k);
        }
    }

    // The range of the entries of club `verein`; none when the file has none.
    const Bereich* VonVerein(std::uint16_t verein) const {
        for (const Bereich& b : bereiche_) {
            if (b.Verein == verein) return &b;
        }
        return nullptr;
    }

private:
    // The range of club `verein`, found from the one of the entry before (only the ranges are
    // looked up).
    Bereich& bereichVon(std::uint16_t verein) {
        if (letzter_ >= bereiche_.size() || bereiche_[letzter_].Verein != verein) {
            letzter_ = 0;
            while (letzter_ < bereiche_.size() && bereiche_[letzter_].Verein != verein) ++letzter_;
            if (letzter_ == bereiche_.size()) bereiche_.push_back({verein, 0, 0});
        }
        return bereiche_[letzter_];
    }

    std::vector<Bereich> bereiche_;
    std::size_t letzter_ = 0;
};

// One season of a league with a matchday file: its clubs and its squad as read.
struct SaisonBestand {
    std::string Saison;
    std::string LigaExt;
    QString DatenPfad;
    bool Geladen = false;  // its season record was read
    std::array<std::uint16_t, 24> Vereine{};
    // The entries with a player and a club, by club (in file order within a club), and each
    // club's range there.
    std::vector<KaderZeile> NachVerein;
    VereinsBereiche Bereiche;
    int Datei = -1;            // its squad file among those of the open family written, else -1
    std::uint16_t Rang = 0;    // of its season among those of the run

    void NimmKader(const Kadereintraege& eintraege) {
        Bereiche.gruppiere(
            eintraege, [](const TKaderEintrag& k) { return k.SpielerNummer != 0 && k.VereinsNummer != 0; },
            [this](std::uint32_t anzahl) { NachVerein.resize(anzahl); },
            [this, &eintraege](std::uint32_t platz, std::size_t i) {
                const TKaderEintrag& k = eintraege[i];
                KaderZeile& z = NachVerein[platz];
                z.Verein = k.VereinsNummer;
                z.Spieler = k.SpielerNummer;
                z.Abgang = IstAbgang(k.KaderStatus) ? k.KaderStatus : ' ';
                z.Kennung = k.KaderKennung;
                if (k.KaderKennung == 'M') z.Hand.setze(k.ImVereinSeit.sv());
            });
    }
    const VereinsBereiche::Bereich* VonVerein(std::uint16_t verein) const { return Bereiche.VonVerein(verein); }
};

// What the collection needs of one league: its clubs, its seasons in order and its player file.
struct LigaBestand {
    std::unique_ptr<TMannschaftsListe> Mannschaften = std::make_unique<TMannschaftsListe>();
    std::vector<SaisonBestand> Saisons;
    SpielerDateiGanz Spieler;
    // By player number - 1: the person of his record, -1 none, -2 not yet known.
    std::vector<std::int32_t> Person;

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
                                [](const SaisonBestand& s) { return !s.NachVerein.empty(); })) {
        liga.Spieler = LeseSpielerDateiGanz();
    }
    return liga;
}

// The persons of the run's player records: equal surname, first name and birth date (exact
// texts) give the same number.
class Personen {
public:
    // The person of the record of `nummer` in `liga`; -1 when he has no record.
    std::int32_t von(LigaBestand& liga, std::uint16_t nummer) {
        if (nummer == 0 || nummer > liga.Spieler.Anzahl) return -1;
        if (liga.Person.size() != liga.Spieler.Anzahl) liga.Person.assign(liga.Spieler.Anzahl, -2);
        // Known once worked out: neither the number and status nor the names of a record change
        // during the run.
        std::int32_t& person = liga.Person[nummer - 1u];
        if (person == -2) {
            const TSpieler* satz = liga.SpielerMitNummer(nummer);
            person = satz ? finde(*satz) : -1;
        }
        return person;
    }
    std::size_t anzahl() const { return vertreter_.size(); }

private:
    static bool gleich(const TSpieler& a, const TSpieler& b) {
        return a.Nachname.sv() == b.Nachname.sv() && a.Vorname.sv() == b.Vorname.sv() &&
               a.Geburtsdatum.sv() == b.Geburtsdatum.sv();
    }
    static std::uint64_t mische(std::uint64_t h, std::string_view text) {
        for (const char c : text) h = (h ^ static_cast<unsigned char>(c)) * 0x100000001B3ULL;
        return (h ^ text.size()) * 0x9E3779B97F4A7C15ULL;
    }
    std::int32_t finde(const TSpieler& s) {
        if (2 * (vertreter_.size() + 1) > plaetze_.size()) wachse();
        const std::uint64_t h = streuwert(s);
        const std::size_t maske = plaetze_.size() - 1;
        for (std::size_t i = (h >> 20) & maske;; i = (i + 1) & maske) {
            Platz& p = plaetze_[i];
            if (p.person < 0) {
                p = {h, static_cast<std::int32_t>(vertreter_.size())};
                vertreter_.push_back(&s);
                return p.person;
            }
            if (p.hash == h && gleich(*vertreter_[static_cast<std::size_t>(p.person)], s)) return p.person;
        }
    }
    static std::uint64_t streuwert(const TSpieler& s) {
        return mische(mische(mische(0xCBF29CE484222325ULL, s.Nachname.sv()), s.Vorname.sv()), s.Geburtsdatum.sv());
    }
    void wachse() {
        std::vector<Platz> alt(std::max<std::size_t>(1024, 2 * plaetze_.size()));
        alt.swap(plaetze_);
        const std::size_t maske = plaetze_.size() - 1;
        for (const Platz& p : alt) {
            if (p.person < 0) continue;
            for (std::size_t i = (p.hash >> 20) & maske;; i = (i + 1) & maske) {
                if (plaetze_[i].person < 0) {
                    plaetze_[i] = p;
                    break;
                }
            }
        }
    }

    struct Platz {
        std::uint64_t hash = 0;
        std::int32_t person = -1;
    };
    std::vector<Platz> plaetze_;
    std::vector<const TSpieler*> vertreter_;  // by person: the first record met
};

// The merged tables of one club over the leagues, with their entries; its buffers serve club
// after club.
class Vereinstabellen {
public:
    struct Tabelle {
        std::uint16_t Spielernummer;
        std::uint32_t Anfang;  // of its entries in eintraege()
        std::uint32_t Anzahl;
    };

    explicit Vereinstabellen(Personen& personen) : personen_(personen), platz_(std::size_t{0xFFFF} + 1, -1) {}

    void beginne() {
        tabellen_.clear();
        stuecke_.clear();
        gesammelt_.clear();
        for (const std::int32_t p : vermerkt_) ersteVon_[static_cast<std::size_t>(p)] = -1;
        vermerkt_.clear();
    }

    // The players of club `verein` over the league's seasons, following the club's name changes
    // from season to season, merged into the tables so far as FuehreZusammen merges them.
    void sammle(LigaBestand& liga, std::uint16_t verein) {
        lokal_.clear();
        lokalAnzahl_.clear();
        bereiche_.clear();
        // First the players in the order met and the number of entries of each.
        std::uint16_t c = verein;
        for (const SaisonBestand& s : liga.Saisons) {
            c = VereinsNummerZurSaison(*liga.Mannschaften, s.Saison, c);
            if (c == 0 || std::find(s.Vereine.begin(), s.Vereine.end(), c) == s.Vereine.end()) continue;
            const VereinsBereiche::Bereich* bereich = s.VonVerein(c);
            if (!bereich) continue;
            bereiche_.emplace_back(&s, bereich);
            for (std::uint32_t i = bereich->Anfang; i < bereich->Ende; ++i) {
                const KaderZeile& k = s.NachVerein[i];
                std::int32_t& p = platz_[k.Spieler];
                if (p < 0) {
                    p = static_cast<std::int32_t>(lokal_.size());
                    lokal_.push_back(k.Spieler);
                    lokalAnzahl_.push_back(0);
                }
                ++lokalAnzahl_[static_cast<std::size_t>(p)];
            }
        }

        // Then each table's entries together, in the order collected, behind those of earlier
        // leagues.
        const auto basis = static_cast<std::uint32_t>(gesammelt_.size());
        lokalAnfang_.resize(lokal_.size());
        std::uint32_t summe = basis;
        for (std::size_t t = 0; t < lokal_.size(); ++t) {
            lokalAnfang_[t] = summe;
            summe += lokalAnzahl_[t];
        }
        gesammelt_.resize(summe);
        for (const auto& [s, bereich] : bereiche_) {
            for (std::uint32_t i = bereich->Anfang; i < bereich->Ende; ++i) {
                const KaderZeile& k = s->NachVerein[i];
                const auto t = static_cast<std::size_t>(platz_[k.Spieler]);
                gesammelt_[lokalAnfang_[t]++] = {s->Rang, k.Abgang, k.Kennung, s->Datei, k.Hand};
            }
        }
        for (const std::uint16_t nummer : lokal_) platz_[nummer] = -1;

        // The merge: a table with a record joins the first table of the same person, else it is
        // added (and, with a record, becomes its person's first table).
        ersteVon_.resize(personen_.anzahl() + lokal_.size(), -1);
        std::uint32_t anfang = basis;
        for (std::size_t t = 0; t < lokal_.size(); ++t) {
            const std::int32_t person = personen_.von(liga, lokal_[t]);
            std::int32_t ziel = person >= 0 ? ersteVon_[static_cast<std::size_t>(person)] : -1;
            if (ziel < 0) {
                ziel = static_cast<std::int32_t>(tabellen_.size());
                tabellen_.push_back({lokal_[t], 0, 0});
                if (person >= 0) {
                    ersteVon_[static_cast<std::size_t>(person)] = ziel;
                    vermerkt_.push_back(person);
                }
            }
            tabellen_[static_cast<std::size_t>(ziel)].Anzahl += lokalAnzahl_[t];
            stuecke_.push_back({static_cast<std::uint32_t>(ziel), anfang, lokalAnzahl_[t]});
            anfang += lokalAnzahl_[t];
        }
    }

    // Puts each table's entries together: its own, then those of the tables merged into it, in
    // the order merged.
    void ordne() {
        std::uint32_t summe = 0;
        for (Tabelle& t : tabellen_) {
            t.Anfang = summe;
            summe += t.Anzahl;
        }
        eintraege_.resize(summe);
        naechster_.resize(tabellen_.size());
        for (std::size_t t = 0; t < tabellen_.size(); ++t) naechster_[t] = tabellen_[t].Anfang;
        for (const Stueck& s : stuecke_) {
            std::copy_n(gesammelt_.begin() + s.Anfang, s.Anzahl, eintraege_.begin() + naechster_[s.Tabelle]);
            naechster_[s.Tabelle] += s.Anzahl;
        }
    }

    const std::vector<Tabelle>& tabellen() const { return tabellen_; }
    std::span<Eintrag> eintraege(const Tabelle& t) { return {eintraege_.data() + t.Anfang, t.Anzahl}; }

private:
    struct Stueck {
        std::uint32_t Tabelle;
        std::uint32_t Anfang;  // in gesammelt_
        std::uint32_t Anzahl;
    };

    Personen& personen_;
    std::vector<std::int32_t> platz_;  // by player number: his table among the league's, -1 none
    std::vector<std::uint16_t> lokal_;
    std::vector<std::uint32_t> lokalAnzahl_;
    std::vector<std::uint32_t> lokalAnfang_;
    // The ranges of the club's entries collected, with their seasons.
    std::vector<std::pair<const SaisonBestand*, const VereinsBereiche::Bereich*>> bereiche_;
    std::vector<Eintrag> gesammelt_;
    std::vector<Stueck> stuecke_;
    std::vector<std::int32_t> ersteVon_;  // by person: his first table, -1 none
    std::vector<std::int32_t> vermerkt_;
    std::vector<Tabelle> tabellen_;
    std::vector<Eintrag> eintraege_;
    std::vector<std::uint32_t> naechster_;
};

// A row to write: the entry of a merged table for one season of the family.
struct Zeile {
    std::uint16_t Spielernummer;
    Seit ImVereinAb;
};

// A squad file of the family with its entries as LadeKader reads them, and the place of the
// first entry of each player at each club.
struct KaderDatei {
    TLigaSaisonEintrag Eintrag;
    Kadereintraege Kader;
    // The entries with a player, by club (in file order within a club): their player numbers
    // and places, and each club's range there, the clubs in the order first met.
    std::vector<std::uint16_t> SpielerNachVerein;
    std::vector<std::uint32_t> PlatzNachVerein;
    VereinsBereiche Bereiche;
    using Bereich = VereinsBereiche::Bereich;

    void Verzeichne() {
        // Every row to write names a player.
        Bereiche.gruppiere(
            Kader, [](const TKaderEintrag& k) { return k.SpielerNummer != 0; },
            [this](std::uint32_t anzahl) {
                SpielerNachVerein.resize(anzahl);
                PlatzNachVerein.resize(anzahl);
            },
            [this](std::uint32_t platz, std::size_t k) {
                SpielerNachVerein[platz] = Kader[k].SpielerNummer;
                PlatzNachVerein[platz] = static_cast<std::uint32_t>(k);
            });
    }
    // The range of the entries of club `verein`; none when the file has none.
    const Bereich* VonVerein(std::uint16_t verein) const { return Bereiche.VonVerein(verein); }
    // The place of the first entry of the player among the club's entries `bereich`; -1 for none.
    std::int64_t Finde(std::uint16_t spieler, const Bereich* bereich) const {
        if (!bereich) return -1;
        for (std::uint32_t i = bereich->Anfang; i < bereich->Ende; ++i) {
            if (SpielerNachVerein[i] == spieler) return PlatzNachVerein[i];
        }
        return -1;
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
    SortiereNachSaison(tabelle.Saisons.begin(), tabelle.Saisons.end(),
                       [](const TVereinsSaison& a, const TVereinsSaison& b) { return a.Saison < b.Saison; });
}

void BerechneImVereinAb(TSpielerTabelle& tabelle) {
    BerechneStays(
        std::span<TVereinsSaison>(tabelle.Saisons), [](const TVereinsSaison& e) { return std::string_view(e.Saison); },
        [](const TVereinsSaison& e) { return Jahr(e.Saison); },
        [](const TVereinsSaison& e) { return std::string_view(e.ImVereinAb); },
        [](TVereinsSaison& e, std::string_view text) { e.ImVereinAb = text; });
}

}  // namespace imverein

VereinszugehoerigkeitErgebnis VereinszugehoerigkeitErmitteln(const VereinszugehoerigkeitFortschritt& melde) {
    using imverein::KaderDatei;
    using imverein::LeseLiga;
    using imverein::LigaBestand;
    using imverein::Zeile;
    const auto sage = [&melde](const QString& text, bool verein) {
        if (melde) melde(text, verein);
    };
    VereinszugehoerigkeitErgebnis ergebnis;
    // One operation: each directory is looked at once for its many files.
    const pfad::Vorgang vorgang;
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

    // The seasons of all leagues by rank in byte order, with the number of each one's first year.
    std::vector<std::string_view> saisonTexte;
    const auto alleSaisons = [&eigene, &andere](const auto& tue) {
        for (imverein::SaisonBestand& s : eigene.Saisons) tue(s);
        for (LigaBestand& l : andere) {
            for (imverein::SaisonBestand& s : l.Saisons) tue(s);
        }
    };
    alleSaisons([&saisonTexte](const imverein::SaisonBestand& s) { saisonTexte.push_back(s.Saison); });
    std::sort(saisonTexte.begin(), saisonTexte.end());
    saisonTexte.erase(std::unique(saisonTexte.begin(), saisonTexte.end()), saisonTexte.end());
    alleSaisons([&saisonTexte](imverein::SaisonBestand& s) {
        s.Rang = static_cast<std::uint16_t>(std::lower_bound(saisonTexte.begin(), saisonTexte.end(),
                                                             std::string_view(s.Saison)) - saisonTexte.begin());
    });
    std::vector<int> saisonJahr(saisonTexte.size());
    for (std::size_t r = 0; r < saisonTexte.size(); ++r) saisonJahr[r] = imverein::Jahr(saisonTexte[r]);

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
        if (verein.VereinsNummer == 0 || !IstAktuellerVerein(*offeneMannschaften, verein)) continue;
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

    imverein::Personen personen;
    imverein::Vereinstabellen tabellen(personen);
    std::vector<std::vector<Zeile>> zeilenJeDatei(kaderDateien.size());
    // By squad file group: the last table that took a row of it.
    std::vector<std::uint32_t> gesehen(kaderDateien.size(), 0);
    std::uint32_t tabellenZaehler = 0;
    for (const Verein& verein : vereine) {
        sage(verein.mannschaft->Name.q(), true);
        tabellen.beginne();
        tabellen.sammle(eigene, verein.eigene);
        for (std::size_t l = 0; l < andere.size(); ++l) {
            if (verein.andere[l] != 0) tabellen.sammle(andere[l], verein.andere[l]);
        }
        tabellen.ordne();
        for (const imverein::Vereinstabellen::Tabelle& t : tabellen.tabellen()) {
            const std::span<imverein::Eintrag> eintraege = tabellen.eintraege(t);
            imverein::SortiereNachSaison(eintraege.begin(), eintraege.end(),
                                         [](const imverein::Eintrag& a, const imverein::Eintrag& b) {
                                             return a.Saison < b.Saison;
                                         });
            imverein::BerechneStays(
                eintraege, [&saisonTexte](const imverein::Eintrag& e) { return saisonTexte[e.Saison]; },
                [&saisonJahr](const imverein::Eintrag& e) { return saisonJahr[e.Saison]; },
                [](const imverein::Eintrag& e) { return e.ImVereinAb.sv(); },
                [](imverein::Eintrag& e, std::string_view text) { e.ImVereinAb.setzeAusPuffer(text); });
        }

        const std::uint16_t aktuell = verein.eigene;
        // The rows of each group of squad files: of every table in order, its first entry of that
        // season.
        for (std::vector<Zeile>& zeilen : zeilenJeDatei) zeilen.clear();
        for (const imverein::Vereinstabellen::Tabelle& t : tabellen.tabellen()) {
            ++tabellenZaehler;
            for (const imverein::Eintrag& v : tabellen.eintraege(t)) {
                if (v.Datei < 0 || gesehen[static_cast<std::size_t>(v.Datei)] == tabellenZaehler) continue;
                gesehen[static_cast<std::size_t>(v.Datei)] = tabellenZaehler;
                zeilenJeDatei[static_cast<std::size_t>(v.Datei)].push_back({t.Spielernummer, v.ImVereinAb});
            }
        }
        for (std::size_t i = 0; i < kaderDateien.size(); ++i) {
            const std::vector<Zeile>& zeilen = zeilenJeDatei[gruppe[i]];
            if (zeilen.empty()) continue;
            KaderDatei& d = kaderDateien[i];
            const std::string_view saison = d.Eintrag.Saison.sv();
            const std::uint16_t c = VereinsNummerZurSaison(saison, aktuell);
            const KaderDatei::Bereich* bereich = d.VonVerein(c);
            for (const Zeile& z : zeilen) {
                if (const std::int64_t erster = d.Finde(z.Spielernummer, bereich); erster >= 0) {
                    d.Kader[static_cast<std::size_t>(erster)].ImVereinSeit.set(z.ImVereinAb.sv());
                }
                if (z.Spielernummer == 0 || z.Spielernummer > spieler.Anzahl) continue;
                const std::size_t nr = z.Spielernummer - 1u;
                if (!spieler.gilt(nr)) continue;
                TSpieler& s = spieler.Saetze[nr];
                if (ohneNachname[nr] < 0) ohneNachname[nr] = imverein::OhneNachname(s) ? 1 : 0;
                if (ohneNachname[nr] == 1 || !imverein::TextKleiner(s.LetzteSaison.sv(), saison)) continue;
                s.LetzterVerein = c;
                s.LetzteSaison.set(saison);
                s.ImVereinSeit.set(z.ImVereinAb.sv());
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
    // The files are replaced one after the other: a failure may leave some new and some old,
    // which a second run puts right; one before the first is replaced leaves all as they were.
    try {
        puffer.speichern();
    } catch (const IoFehler& fehler) {
        throw IoFehler(fehler.datei(),
                       fehler.grund() + (puffer.hatGeschrieben()
                                             ? QStringLiteral("\rDie Vereinszugehörigkeit der Spieler ist nicht "
                                                              "vollständig gespeichert. Die Ermittlung kann erneut "
                                                              "gestartet werden.")
                                             : QStringLiteral("\rEs wurde nichts gespeichert.")));
    }
    wache.beende();
    ClearSaisonSpieler();
    ClearSpielerPuffer();
    return ergebnis;
}
