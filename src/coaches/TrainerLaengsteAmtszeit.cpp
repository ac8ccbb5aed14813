#include "coaches/TrainerLaengsteAmtszeit.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <exception>
#include <functional>
#include <initializer_list>
#include <limits>
#include <memory>
#include <numeric>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "coaches/TrainerAnzeige.h"
#include "core/BildLookups.h"
#include "core/Bytes.h"
#include "core/Cp1252.h"
#include "core/Dateinamen.h"
#include "core/DatumRoutinen.h"
#include "core/IoFehler.h"
#include "core/LigaAuswahl.h"
#include "core/LigaBackup.h"
#include "core/MannschaftDatei.h"
#include "core/Pfade.h"
#include "core/PersonenDatei.h"
#include "core/PersonenLookups.h"
#include "core/RecordDatei.h"
#include "core/TLiga.h"
#include "core/TLigaControl.h"
#include "core/TMannschaft.h"
#include "core/TrainerDatei.h"
#include "core/VereinsLookups.h"
#include "core/ZPfad.h"

namespace {

// Texts compared as the files hold them: by their Windows-1252 character codes.
std::string codes(const QString& text) { return cp1252::vonQString(text); }

// The directory of a league's data, as the context of the league would name it.
QString datenPfad(const TLiga& liga) { return VonZPfad(liga.DatenPfad.q()); }

// The coach file of the league in `verzeichnis`, its data directory, as found there (whether or
// not it is a file).
std::optional<QString> trainerdateiIn(const TLiga& liga, const QString& verzeichnis) {
    return dateiImVerzeichnis(verzeichnis, Stammdateiname("Trainer", liga.LigaExt.sv()));
}

// A coach file opened where it is a regular file, or the error opening it gave, kept for the
// moment the file would have been opened; nothing opened where no regular file lies.
struct GeoeffneteTrainerdatei {
    std::unique_ptr<RecordDatei> datei;
    std::exception_ptr fehler;
};
GeoeffneteTrainerdatei oeffneFallsDatei(const QString& pfad) {
    GeoeffneteTrainerdatei g;
    try {
        g.datei = std::make_unique<RecordDatei>(pfad, sizeof(TTrainer), RecordDatei::Modus::LesenFallsDa);
        if (!g.datei->vorhanden()) g.datei.reset();
    } catch (...) {
        g.fehler = std::current_exception();
    }
    return g;
}

// Whether choosing a league by its extension chooses league `l` of LigaListe: no league before
// it has the same extension.
bool ersteMitExt(std::size_t l) {
    const std::string_view ext = LigaListe[l].LigaExt.sv();
    for (std::size_t k = 1; k < l; ++k) {
        if (LigaListe[k].LigaExt.sv() == ext) return false;
    }
    return true;
}

// Room in `liste` for `n` elements; grown at least twofold, so that room made league by league
// moves the elements only a few times.
template <typename T>
void platzFuer(std::vector<T>& liste, std::size_t n) {
    if (n > liste.capacity()) liste.reserve(std::max(n, 2 * liste.capacity()));
}

// A slot with a club of a stations record, with the coach number the record carries.
struct Stationsplatz {
    std::uint16_t nummer;
    TTrainerStation station;
};

// The coach file of the current league as the terms need it.
struct Trainerdatei {
    std::vector<TTrainerKurz> trainer;  // the coach records, in file order
    // The slots with a club of the stations records, by coach number: each number's records in
    // file order, each record's slots in slot order.
    std::vector<Stationsplatz> stationen;
};

// Records read at a time: the piece of the file in memory is used again, and a coach file of
// up to 512 records (600 KB) is read with one call.
constexpr qint64 Stueck = 512;

// The memory records are read into: grown when a file needs more of it, never cleared.
class Satzpuffer {
public:
    TTrainer* fuer(std::size_t anzahl) {
        if (anzahl > groesse_) {
            saetze_ = std::make_unique_for_overwrite<TTrainer[]>(anzahl);
            groesse_ = anzahl;
        }
        return saetze_.get();
    }

private:
    std::unique_ptr<TTrainer[]> saetze_;
    std::size_t groesse_ = 0;
};

// Slot k (0-based) of a stations record.
constexpr std::size_t stationsVersatz(std::size_t k) {
    return offsetof(TTrainerStationen, Stationen) + k * sizeof(TTrainerStation);
}

// Whether a slot's coach number is before `nummer`: finds where a number's slots begin.
struct NachNummer {
    bool operator()(const Stationsplatz& a, std::uint16_t nummer) const { return a.nummer < nummer; }
};

// Every coach record and every stations record, as the whole-file query ("AlleTrainer") lists
// them: at most 65535 of each, and nothing from the record on that would be coach 65536. The
// file (none: no records) is read in pieces of `Stueck` records into `puffer`.
void leseTrainerdatei(Trainerdatei& d, Satzpuffer& puffer, const std::unique_ptr<RecordDatei> datei) {
    d.trainer.clear();
    d.stationen.clear();
    if (!datei) return;
    const qint64 saetze = datei->anzahl();
    if (saetze <= 0) return;
    // Room for every record being a coach's, made once.
    platzFuer(d.trainer, static_cast<std::size_t>(std::min<qint64>(saetze, personendatei::maxAnzahl)));
    TTrainer* const stueck = puffer.fuer(static_cast<std::size_t>(std::min(Stueck, saetze)));
    std::size_t stationssaetze = 0;
    bool geordnet = true;
    bool voll = false;
    for (qint64 anfang = 0; anfang < saetze && !voll; anfang += Stueck) {
        const qint64 n = datei->leseSaetze(anfang, stueck, std::min(Stueck, saetze - anfang));
        for (qint64 i = 0; i < n && !voll; ++i) {
            const TTrainer& satz = stueck[i];
            if (satz.Datensatzart == 'T') {
                if (d.trainer.size() == personendatei::maxAnzahl) {
                    voll = true;
                } else {
                    d.trainer.push_back(TrainerKurz(satz));
                }
            } else if (satz.Datensatzart == 'S' && stationssaetze < personendatei::maxAnzahl) {
                ++stationssaetze;
                const auto* bytes = reinterpret_cast<const char*>(&satz);
                std::uint16_t nummer = 0;
                std::memcpy(&nummer, bytes + offsetof(TTrainerStationen, TrainerNummer), sizeof nummer);
                if (!d.stationen.empty() && nummer < d.stationen.back().nummer) geordnet = false;
                for (std::size_t k = 0; k < decltype(TTrainerStationen::Stationen)::groesse; ++k) {
                    const char* slot = bytes + stationsVersatz(k);
                    std::uint16_t verein = 0;
                    std::memcpy(&verein, slot + offsetof(TTrainerStation, VereinsNummer), sizeof verein);
                    if (verein == 0) continue;
                    Stationsplatz& p = d.stationen.emplace_back();
                    p.nummer = nummer;
                    std::memcpy(&p.station, slot, sizeof p.station);
                }
            }
        }
    }
    if (!geordnet) {
        std::stable_sort(d.stationen.begin(), d.stationen.end(),
                         [](const Stationsplatz& a, const Stationsplatz& b) { return a.nummer < b.nummer; });
    }
}

// Keys of at most 72 bytes, each listed once and numbered in the order listed, kept in place in
// an open addressing table, so a key costs no allocation.
class Schluesseltabelle {
public:
    struct Schluessel {
        std::array<char, 72> bytes;
        std::uint8_t laenge;
    };

    // The key of `teile` joined, each followed by a zero byte (at most 72 bytes in all).
    static Schluessel verbunden(std::initializer_list<std::string_view> teile) {
        Schluessel k{};
        for (const std::string_view teil : teile) {
            std::memcpy(k.bytes.data() + k.laenge, teil.data(), teil.size());
            k.laenge = static_cast<std::uint8_t>(k.laenge + teil.size() + 1);
        }
        return k;
    }

    // The number of `k` and whether it was listed now.
    std::pair<std::uint32_t, bool> eintrage(const Schluessel& k) {
        const std::size_t hash = streue(k);
        if (2 * (schluessel_.size() + 1) > plaetze_.size()) wachse(std::max<std::size_t>(64, 4 * schluessel_.size()));
        std::size_t p = hash & (plaetze_.size() - 1);
        while (plaetze_[p] != 0) {
            const std::uint32_t i = plaetze_[p] - 1;
            if (hashes_[i] == hash && schluessel_[i].laenge == k.laenge &&
                std::memcmp(schluessel_[i].bytes.data(), k.bytes.data(), k.laenge) == 0)
                return {i, false};
            p = (p + 1) & (plaetze_.size() - 1);
        }
        schluessel_.push_back(k);
        hashes_.push_back(hash);
        plaetze_[p] = static_cast<std::uint32_t>(schluessel_.size());
        return {static_cast<std::uint32_t>(schluessel_.size() - 1), true};
    }

    std::size_t anzahl() const { return schluessel_.size(); }

    void reserve(std::size_t n) {
        platzFuer(schluessel_, n);
        platzFuer(hashes_, n);
        if (2 * n > plaetze_.size()) wachse(2 * n);
    }

private:
    // The key's bytes eight at a time (those after its length are zero), mixed.
    static std::size_t streue(const Schluessel& k) {
        std::uint64_t h = k.laenge;
        for (std::size_t w = 0; w * 8 < k.laenge; ++w) {
            std::uint64_t wort = 0;
            std::memcpy(&wort, k.bytes.data() + 8 * w, 8);
            h = (h ^ wort) * 0x9E3779B97F4A7C15ull;
            h ^= h >> 32;
        }
        return static_cast<std::size_t>(h);
    }

    void wachse(std::size_t mindestens) {
        std::size_t groesse = 64;
        while (groesse < mindestens) groesse *= 2;
        plaetze_.assign(groesse, 0);
        for (std::size_t i = 0; i < schluessel_.size(); ++i) {
            std::size_t p = hashes_[i] & (groesse - 1);
            while (plaetze_[p] != 0) p = (p + 1) & (groesse - 1);
            plaetze_[p] = static_cast<std::uint32_t>(i + 1);
        }
    }

    std::vector<Schluessel> schluessel_;
    std::vector<std::size_t> hashes_;
    std::vector<std::uint32_t> plaetze_;  // 0 free, else the key's number + 1
};

// Terms of a numbered coach by their two dates (each at most eight bytes), listed once, kept in
// place in an open addressing table: the coach's number and both lengths in one word, each
// date's bytes in one more, zeros after them.
class Terminliste {
public:
    struct Eintrag {
        std::uint64_t kopf;
        std::uint64_t beginn;
        std::uint64_t ende;
        friend bool operator==(const Eintrag&, const Eintrag&) = default;
    };

    // The term of coach `person` from `beginn` to `ende` (each at most eight bytes) as listed.
    static Eintrag eintrag(std::uint32_t person, std::string_view beginn, std::string_view ende) {
        Eintrag e{};
        e.kopf = Belegt | (std::uint64_t{person} << 16) | (std::uint64_t{beginn.size()} << 8) | ende.size();
        std::memcpy(&e.beginn, beginn.data(), beginn.size());
        std::memcpy(&e.ende, ende.data(), ende.size());
        return e;
    }

    // False when the term was listed before; otherwise lists it.
    bool neu(const Eintrag& e) {
        if (2 * (anzahl_ + 1) > plaetze_.size()) wachse(std::max<std::size_t>(64, 4 * anzahl_));
        const std::size_t maske = plaetze_.size() - 1;
        for (std::size_t p = streue(e) & maske;; p = (p + 1) & maske) {
            Eintrag& platz = plaetze_[p];
            if (platz.kopf == 0) {
                platz = e;
                ++anzahl_;
                return true;
            }
            if (platz.kopf == e.kopf && platz.beginn == e.beginn && platz.ende == e.ende) return false;
        }
    }

private:
    // The word with the coach's number and the lengths has its highest bit set: a place whose
    // word is 0 is free.
    static constexpr std::uint64_t Belegt = std::uint64_t{1} << 63;

    static std::size_t streue(const Eintrag& e) {
        std::uint64_t h = e.kopf * 0x9E3779B97F4A7C15ull;
        h = (h ^ (h >> 32) ^ e.beginn) * 0x9E3779B97F4A7C15ull;
        h = (h ^ (h >> 32) ^ e.ende) * 0x9E3779B97F4A7C15ull;
        return static_cast<std::size_t>(h ^ (h >> 32));
    }

    void wachse(std::size_t mindestens) {
        std::size_t groesse = 64;
        while (groesse < mindestens) groesse *= 2;
        std::vector<Eintrag> alt(groesse, Eintrag{});
        alt.swap(plaetze_);
        for (const Eintrag& e : alt) {
            if (e.kopf == 0) continue;
            std::size_t p = streue(e) & (groesse - 1);
            while (plaetze_[p].kopf != 0) p = (p + 1) & (groesse - 1);
            plaetze_[p] = e;
        }
    }

    std::vector<Eintrag> plaetze_;
    std::size_t anzahl_ = 0;
};

// The terms already listed, by surname, first name, birth date, start and end as stored: two
// terms are the same when the five texts joined, each followed by a zero byte, are. Where no
// text holds a zero byte, that is when each text is the same: the coach's three texts are then
// numbered once per coach, and a term is looked up by that number and its two dates. Terms
// with a zero byte in a text (only ever alike among themselves) or a date longer than eight
// bytes are looked up by the joined texts.
// Most coaches are met once: the terms of a coach met for the first time can only repeat one
// another, so they are compared among themselves and kept aside; they go into the table of terms
// only when the coach is met again.
class BekannteAmtszeiten {
public:
    // The coach whose terms `neu` takes next.
    void waehle(std::string_view nachname, std::string_view vorname, std::string_view geburtsdatum) {
        person_ = {nachname, vorname, geburtsdatum};
        mitNull_ = mitNull(nachname) || mitNull(vorname) || mitNull(geburtsdatum);
        if (mitNull_) return;
        const auto [nummer, neu] = personen_.eintrage(Schluesseltabelle::verbunden({nachname, vorname, geburtsdatum}));
        nummer_ = nummer;
        erstmals_ = neu;
        if (neu) {
            beiseite_.push_back({static_cast<std::uint32_t>(ersteTerme_.size()), 0});
            return;
        }
        Beiseite& b = beiseite_[nummer];
        for (std::uint32_t k = b.anfang; k < b.anfang + b.anzahl; ++k) stationen_.neu(ersteTerme_[k]);
        b.anzahl = 0;
    }

    // False when the chosen coach's term was listed before; otherwise lists it.
    bool neu(std::string_view beginn, std::string_view ende) {
        if (mitNull_ || mitNull(beginn) || mitNull(ende) || beginn.size() > 8 || ende.size() > 8) {
            return texte_.eintrage(Schluesseltabelle::verbunden({person_[0], person_[1], person_[2], beginn, ende}))
                .second;
        }
        const Terminliste::Eintrag e = Terminliste::eintrag(nummer_, beginn, ende);
        if (!erstmals_) return stationen_.neu(e);
        // The coach's terms kept aside lie last in ersteTerme_.
        Beiseite& b = beiseite_[nummer_];
        const auto anfang = ersteTerme_.begin() + b.anfang;
        if (std::find(anfang, ersteTerme_.end(), e) != ersteTerme_.end()) return false;
        ersteTerme_.push_back(e);
        ++b.anzahl;
        return true;
    }

    // Room for `weiterePersonen` more coaches and `terme` terms in all, so that the coaches' table
    // and the terms kept aside grow seldom on the way.
    void reserve(std::size_t weiterePersonen, std::size_t terme) {
        personen_.reserve(personen_.anzahl() + weiterePersonen);
        platzFuer(beiseite_, personen_.anzahl() + weiterePersonen);
        platzFuer(ersteTerme_, terme);
    }

private:
    static bool mitNull(std::string_view text) { return text.find('\0') != std::string_view::npos; }

    // The terms of a coach met once, kept aside: ersteTerme_[anfang, anfang + anzahl).
    struct Beiseite {
        std::uint32_t anfang;
        std::uint32_t anzahl;
    };

    std::array<std::string_view, 3> person_;
    bool mitNull_ = false;
    bool erstmals_ = false;  // the chosen coach is met for the first time
    std::uint32_t nummer_ = 0;
    Schluesseltabelle personen_;
    std::vector<Beiseite> beiseite_;  // by coach number
    std::vector<Terminliste::Eintrag> ersteTerme_;
    Terminliste stationen_;
    Schluesseltabelle texte_;
};

using Paar = std::pair<std::uint64_t, std::uint32_t>;

// Sorts (key, place) pairs by key, pairs of equal keys keeping their order, so that pairs given
// in ascending places end ordered by key and place. Few pairs by insertion; more a byte at a
// time from the lowest (through `hilfe`), where a byte every key has alike moves nothing and is
// passed over.
void sortiereNachSchluessel(std::span<Paar> liste, std::vector<Paar>& hilfe) {
    if (liste.size() <= 32) {
        for (std::size_t i = 1; i < liste.size(); ++i) {
            const Paar p = liste[i];
            std::size_t k = i;
            for (; k > 0 && p.first < liste[k - 1].first; --k) liste[k] = liste[k - 1];
            liste[k] = p;
        }
        return;
    }
    // The bits some keys differ in: a byte without any is alike in every key.
    std::uint64_t oder = 0;
    std::uint64_t und = ~std::uint64_t{0};
    for (const Paar& p : liste) {
        oder |= p.first;
        und &= p.first;
    }
    const std::uint64_t verschieden = oder ^ und;
    if (hilfe.size() < liste.size()) hilfe.resize(liste.size());
    std::span<Paar> von = liste;
    std::span<Paar> nach(hilfe.data(), liste.size());
    for (unsigned verschiebung = 0; verschiebung < 64; verschiebung += 8) {
        if (((verschieden >> verschiebung) & 0xFF) == 0) continue;
        std::array<std::uint32_t, 256> z{};
        for (const Paar& p : von) ++z[(p.first >> verschiebung) & 0xFF];
        std::uint32_t summe = 0;
        for (std::uint32_t& n : z) summe += std::exchange(n, summe);
        for (const Paar& p : von) nach[z[(p.first >> verschiebung) & 0xFF]++] = p;
        std::swap(von, nach);
    }
    if (von.data() != liste.data()) std::copy(von.begin(), von.end(), liste.begin());
}

void sortiereNachSchluessel(std::vector<Paar>& liste) {
    std::vector<Paar> hilfe;
    sortiereNachSchluessel(std::span<Paar>(liste), hilfe);
}

// Sorts `liste`, whose keys hold word `wort` of their places' `schluessel`, by the whole keys
// from that word on, equal keys keeping their order: by the word, then each run alike in it by
// the next.
template <std::size_t N>
void sortiereNachWorten(std::span<Paar> liste, std::size_t wort,
                        const std::vector<std::array<std::uint64_t, N>>& schluessel, std::vector<Paar>& hilfe) {
    sortiereNachSchluessel(liste, hilfe);
    if (wort + 1 == N) return;
    for (std::size_t a = 0; a < liste.size();) {
        std::size_t b = a + 1;
        while (b < liste.size() && liste[b].first == liste[a].first) ++b;
        if (b - a > 1) {
            const std::span<Paar> lauf = liste.subspan(a, b - a);
            for (Paar& p : lauf) p.first = schluessel[p.second][wort + 1];
            sortiereNachWorten(lauf, wort + 1, schluessel, hilfe);
        }
        a = b;
    }
}

// Sorts `plaetze` (given in ascending order) by `schluessel` of each, equal keys keeping their
// order: insertion for the few places a coach's terms usually take.
void sortiereNachBeginn(std::span<std::size_t> plaetze, const std::vector<std::uint64_t>& schluessel) {
    const auto frueher = [&schluessel](std::size_t a, std::size_t b) { return schluessel[a] < schluessel[b]; };
    if (plaetze.size() > 16) {
        std::stable_sort(plaetze.begin(), plaetze.end(), frueher);
        return;
    }
    for (std::size_t i = 1; i < plaetze.size(); ++i) {
        const std::size_t p = plaetze[i];
        std::size_t k = i;
        for (; k > 0 && frueher(p, plaetze[k - 1]); --k) plaetze[k] = plaetze[k - 1];
        plaetze[k] = p;
    }
}

// Eight stored bytes from `bytes` (all eight readable), the first lowest in the number, those from
// `gueltig` on (the text's length there) blanks.
std::uint64_t blankGefuellt(const char* bytes, std::size_t gueltig) {
    std::uint64_t wort = 0;
    std::memcpy(&wort, bytes, sizeof wort);
    if (gueltig >= 8) return wort;
    const std::uint64_t maske = (std::uint64_t{1} << (8 * gueltig)) - 1;
    return (wort & maske) | (0x2020202020202020ull & ~maske);
}

// Puts the elements of `liste` in the order `folge` names (place k takes the element that was at
// folge[k]): copied once into a new list in that order.
template <typename T>
void ordneUm(std::vector<T>& liste, const std::vector<std::size_t>& folge) {
    std::vector<T> geordnet;
    geordnet.reserve(liste.size());
    for (const std::size_t k : folge) geordnet.push_back(std::move(liste[k]));
    liste.swap(geordnet);
}

// The order in which the program's selection sort (each place takes the first of the least
// elements behind it, the element there moving to the place it came from) leaves elements of
// the ranks `rang` (a lower rank first). `plaetze` holds every place, grouped by rank and
// ascending within its rank: rank r's in plaetze[rangAnfang[r], rangAnfang[r + 1]).
// The ranks are placed in turn. While rank r is placed, no element of it moves but the one
// placed, so its places are taken in ascending order; an element an exchange displaces has a
// later rank and moves to the place the placed element left, which joins its rank's places.
// Each rank's places are therefore gathered only when it is its turn: those it held from the
// start and those it was given, each still holding an element of the rank.
std::vector<std::size_t> auswahlFolge(const std::vector<std::pair<std::uint64_t, std::uint32_t>>& plaetze,
                                      const std::vector<std::size_t>& rangAnfang,
                                      const std::vector<std::uint32_t>& rang) {
    const std::size_t anzahl = rang.size();
    const std::size_t raenge = rangAnfang.size() - 1;
    std::vector<std::uint32_t> element(anzahl);  // the element at each place
    std::iota(element.begin(), element.end(), std::uint32_t{0});
    // The places a rank was given, a chain for each rank through one list: gegeben[e] is a place,
    // naechste[e] the next entry of its rank's chain; erst[r] and letzt[r] rank r's ends.
    constexpr std::uint32_t Keins = std::numeric_limits<std::uint32_t>::max();
    std::vector<std::uint32_t> erst(raenge, Keins);
    std::vector<std::uint32_t> letzt(raenge, Keins);
    std::vector<std::uint32_t> gegeben;
    std::vector<std::uint32_t> naechste;
    gegeben.reserve(anzahl);
    naechste.reserve(anzahl);
    std::vector<std::size_t> folge(anzahl);
    std::vector<std::uint32_t> reihe;
    std::size_t platz = 0;
    for (std::size_t r = 0; r < raenge; ++r) {
        const auto gilt = [&](std::uint32_t p) { return p >= platz && rang[element[p]] == r; };
        reihe.clear();
        for (std::size_t k = rangAnfang[r]; k < rangAnfang[r + 1]; ++k) {
            if (gilt(plaetze[k].second)) reihe.push_back(plaetze[k].second);
        }
        if (erst[r] != Keins) {
            const auto mitte = static_cast<std::ptrdiff_t>(reihe.size());
            for (std::uint32_t e = erst[r]; e != Keins; e = naechste[e]) {
                if (gilt(gegeben[e])) reihe.push_back(gegeben[e]);
            }
            std::sort(reihe.begin() + mitte, reihe.end());
            std::inplace_merge(reihe.begin(), reihe.begin() + mitte, reihe.end());
        }
        for (const std::uint32_t p : reihe) {
            const std::uint32_t e = element[p];
            if (p != platz) {
                const std::uint32_t verdraengt = element[platz];
                element[p] = verdraengt;
                const std::uint32_t neu = static_cast<std::uint32_t>(gegeben.size());
                gegeben.push_back(p);
                naechste.push_back(Keins);
                const std::uint32_t s = rang[verdraengt];
                if (erst[s] == Keins) {
                    erst[s] = neu;
                } else {
                    naechste[letzt[s]] = neu;
                }
                letzt[s] = neu;
            }
            element[platz] = e;
            folge[platz] = e;
            ++platz;
        }
    }
    return folge;
}

}  // namespace

QStringList AmtszeitTitel() {
    return {QStringLiteral(" "),         QStringLiteral("Name"),     QStringLiteral(" Nat."),
            QStringLiteral("Verein"),    QStringLiteral("Tätigkeit"), QStringLiteral("Zwischen"),
            QStringLiteral("Zeitraum")};
}

QString AmtszeitName(const TAmtszeitEintrag& e) {
    TTrainer t{};
    t.Nachname = codes(e.Nachname);
    t.Vorname = codes(e.Vorname);
    t.Spitzname = codes(e.Spitzname);
    return TrainerNamensText(t);
}

namespace {

// A term's date of the joining rule, from the stored bytes.
QDate amtszeitDatum(std::string_view datum) {
    if (datum.size() == 4) {
        if (!std::all_of(datum.begin(), datum.end(), [](char c) { return c >= '0' && c <= '9'; })) return {};
        return QDate((datum[0] - '0') * 1000 + (datum[1] - '0') * 100 + (datum[2] - '0') * 10 + (datum[3] - '0'), 1, 1);
    }
    return StationsDatumGespeichert(datum);
}

}  // namespace

QDate AmtszeitDatum(const QString& datum) { return amtszeitDatum(cp1252::vonQString(datum)); }

void TrainerLaengsteAmtszeit::Ermittle() {
    SammleStationen();
    if (terme_.empty()) {
        WaehleAnzeige(modus_);
        return;
    }
    SortiereNachName();
    FasseZusammen();
    SortiereNachDauer();
    WaehleAnzeige(modus_);
}

void TrainerLaengsteAmtszeit::SammleStationen(const std::function<void(int, int)>& fortschritt) {
    gezeigt_.clear();
    eintraegeGueltig_ = false;
    personen_.clear();
    ligaNamen_.clear();
    vereinsNamen_.clear();
    terme_.clear();
    const int tiefe = LigaControlTiefe();
    KontextWache wache;
    const QString eigeneExt = LigaControl.StammExt.q();
    // The club file the guard's reload reads back at the end (the open context's). A league whose
    // clubs are in that file names them from the reloaded list, so that the file is read once;
    // not when the context could not be pushed (nothing is reloaded then).
    const bool neuGeladen = LigaControlTiefe() > tiefe;
    const QString offenerStammPfad = LigaControl.StammPfad;
    const std::string offeneStammExt(LigaControl.StammExt.sv());
    // The terms whose clubs are named after the reload: their places and club numbers.
    std::vector<std::pair<std::uint32_t, std::uint16_t>> nachDemNeuladen;
    // A term already listed, by surname, first name, birth date, start and end.
    BekannteAmtszeiten bekannt;
    // The clubs' names, each once over all leagues: the joining rule compares them.
    std::unordered_map<std::string, std::uint32_t> vereinNachName;
    // Each league's coach file, read into the same lists and piece of memory.
    Trainerdatei datei;
    Satzpuffer puffer;
    // A league's clubs by number, in vereinsNamen_, sized as its stations need.
    constexpr std::uint32_t Keiner = std::numeric_limits<std::uint32_t>::max();
    std::vector<std::uint32_t> vereine;
    // Club `nummer` of the clubs in Mannschaften, by its name in vereinsNamen_, looked up once.
    const auto verein = [&](std::uint16_t nummer) {
        if (nummer >= vereine.size()) vereine.resize(nummer + 1u, Keiner);
        std::uint32_t& v = vereine[nummer];
        if (v == Keiner) {
            QString name = VereinsName(nummer);
            const auto [gleich, neu] =
                vereinNachName.try_emplace(codes(name), static_cast<std::uint32_t>(vereinsNamen_.size()));
            if (neu) vereinsNamen_.push_back(std::move(name));
            v = gleich->second;
        }
        return v;
    };
    const std::size_t anzahlLigen = LigenInListe();
    // Whether a league named its clubs after the reload: their file was not read on the way.
    bool verschoben = false;
    try {
        for (std::size_t l = 1; l <= anzahlLigen; ++l) {
            if (fortschritt) fortschritt(static_cast<int>(l), static_cast<int>(anzahlLigen));
            const TLiga liga = LigaListe[l];
            // One league is one operation of the file layer: each of its directories is looked at
            // once.
            const pfad::Vorgang vorgang;
            // The coach file, the club file and the picture stores are those of the league chosen by
            // this league's extension (the guard gives the open context back); its picture
            // directories are never looked at here. When that league is this one, its data
            // directory is the one just chosen.
            const bool dieseLiga = ersteMitExt(l);
            WaehleLigaNachExt(liga.LigaExt.sv(), LigaWahl::OhneBilder);
            const QString verzeichnis = dieseLiga ? LigaControl.DatenPfad : datenPfad(liga);
            const std::optional<QString> trainerdatei = trainerdateiIn(liga, verzeichnis);
            if (!trainerdatei) continue;
            // A league that is its own linked league reads the coach file it keeps: opening it tells
            // whether it is a regular file (an error of the opening comes after the club file is
            // read, as from opening it there). Another league reads that of its linked league when
            // it keeps a coach file of its own.
            const bool eigeneDatei = dieseLiga && LigaControl.StammExt.sv() == LigaControl.LigaExt.sv();
            GeoeffneteTrainerdatei geoeffnet;
            if (eigeneDatei) {
                geoeffnet = oeffneFallsDatei(*trainerdatei);
                if (!geoeffnet.datei && !geoeffnet.fehler) continue;
            } else if (!pfad::istDatei(*trainerdatei)) {
                continue;
            }
            // The clubs of the league: its club file found in the listing this operation checked and
            // opened along its path (no other file of its directory is opened here), unless the
            // reload reads that file anyway.
            const bool vereineNachDemNeuladen = neuGeladen && LigaControl.StammPfad == offenerStammPfad &&
                                                LigaControl.StammExt.sv() == offeneStammExt;
            verschoben = verschoben || vereineNachDemNeuladen;
            ClearMannschaften();
            if (!vereineNachDemNeuladen) {
                const std::optional<QString> vereinsdatei =
                    dateiImVerzeichnis(LigaControl.StammPfad, Stammdateiname("Mannschaft", LigaControl.StammExt.sv()));
                if (vereinsdatei) LadeMannschaftenAus(*vereinsdatei, Mannschaften);
            }
            if (geoeffnet.fehler) std::rethrow_exception(geoeffnet.fehler);
            leseTrainerdatei(datei, puffer,
                             eigeneDatei ? std::move(geoeffnet.datei)
                                         : personendatei::oeffneZumLesen("Trainer", sizeof(TTrainer)));
            if (!datei.trainer.empty()) TrainerBilderSetzen(std::span<TTrainerKurz>(datei.trainer));
            const auto ligaNummer = static_cast<std::uint32_t>(ligaNamen_.size());
            ligaNamen_.push_back(LigaControl.LigaName.q());
            // The clubs of this league's file by number (Keiner: not looked up yet).
            vereine.clear();
            const std::uint8_t eigene = LigaControl.StammExt.q() == eigeneExt ? 1 : 0;
            // Room made as if each league still to come held as many coaches and stations as this
            // one, so that the tables are seldom made anew on the way.
            const std::size_t bisZumEnde = anzahlLigen - l + 1;
            bekannt.reserve(datei.trainer.size() * bisZumEnde, terme_.size() + datei.stationen.size() * bisZumEnde);
            platzFuer(terme_, terme_.size() + datei.stationen.size() * bisZumEnde);
            platzFuer(personen_, personen_.size() + datei.trainer.size() * bisZumEnde);
            const std::vector<Stationsplatz>& plaetze = datei.stationen;
            // Where the slots of the coach before ended: where the next coach's begin when the
            // coaches lie in the order of their slots.
            std::size_t weiter = 0;
            for (const TTrainerKurz& t : datei.trainer) {
                const std::uint16_t nummer = t.TrainerNummer;
                std::size_t von = weiter;
                const bool davor = von < plaetze.size() && plaetze[von].nummer < nummer;
                const bool dahinter = von > 0 && plaetze[von - 1].nummer >= nummer;
                if (davor || dahinter) {
                    von = static_cast<std::size_t>(
                        std::lower_bound(plaetze.begin(), plaetze.end(), nummer, NachNummer{}) - plaetze.begin());
                }
                std::size_t bis = von;
                while (bis < plaetze.size() && plaetze[bis].nummer == nummer) ++bis;
                weiter = bis;
                if (von == bis) continue;
                bekannt.waehle(t.Nachname.sv(), t.Vorname.sv(), t.Geburtsdatum.sv());
                // The coach, listed with his first term.
                std::optional<std::uint32_t> person;
                for (std::size_t s = von; s != bis; ++s) {
                    const TTrainerStation& st = plaetze[s].station;
                    if (!bekannt.neu(st.Beginn.sv(), st.Ende.sv())) continue;
                    if (!person) {
                        person = static_cast<std::uint32_t>(personen_.size());
                        personen_.push_back({t, ligaNummer});
                    }
                    if (vereineNachDemNeuladen) {
                        nachDemNeuladen.emplace_back(static_cast<std::uint32_t>(terme_.size()), st.VereinsNummer);
                    }
                    Term& e = terme_.emplace_back();
                    e.Person = *person;
                    e.Verein = vereineNachDemNeuladen ? Keiner : verein(st.VereinsNummer);
                    e.Beginn = st.Beginn;
                    e.Ende = st.Ende;
                    e.Funktion = st.Trainerfunktion;
                    e.EigeneLiga = eigene;
                }
            }
        }
    } catch (const IoFehler&) {
        // The club file a league left to the reload would have been read before this error: an
        // error of its own comes first.
        if (verschoben) LadeMannschaftenVon(offenerStammPfad, offeneStammExt, Mannschaften);
        throw;
    }
    wache.beende();
    // Mannschaften now holds the open context's clubs again.
    vereine.clear();
    for (const auto& [platz, nummer] : nachDemNeuladen) terme_[platz].Verein = verein(nummer);
}

void TrainerLaengsteAmtszeit::SortiereNachName() {
    geaendert();
    // The 41 characters of surname (25), birth date (8) and start (8), compared as the files
    // hold them, byte by byte (blanks after a shorter text). The first 33 are the coach's: the
    // coaches are ordered by them once (equal texts next to each other in the order they were
    // listed), so that a term's key is its coach's place in that order and its start, packed
    // eight bytes to a number, the first byte highest. The numbers are taken straight from the
    // stored fields, eight bytes at a time.
    using Personenschluessel = std::array<std::uint64_t, 5>;
    std::vector<Personenschluessel> schluessel(personen_.size());
    // The coaches by their keys, equal keys in the order they were listed.
    std::vector<Paar> personen(personen_.size());
    for (std::size_t p = 0; p < personen_.size(); ++p) {
        const TTrainerKurz& t = personen_[p].Trainer;
        const std::size_t n = t.Nachname.size();
        const std::uint64_t geburt = blankGefuellt(t.Geburtsdatum.zeichen, t.Geburtsdatum.size());
        const std::uint64_t letztes = n > 24 ? static_cast<unsigned char>(t.Nachname.zeichen[24]) : ' ';
        // Bytes 24 to 39 of the key: the surname's last, the birth date's eight, seven zeros.
        schluessel[p] = {erstesByteHoechstes(blankGefuellt(t.Nachname.zeichen, n)),
                         erstesByteHoechstes(blankGefuellt(t.Nachname.zeichen + 8, n > 8 ? n - 8 : 0)),
                         erstesByteHoechstes(blankGefuellt(t.Nachname.zeichen + 16, n > 16 ? n - 16 : 0)),
                         erstesByteHoechstes(letztes | (geburt << 8)), erstesByteHoechstes(geburt >> 56)};
        personen[p] = {schluessel[p][0], static_cast<std::uint32_t>(p)};
    }
    std::vector<Paar> hilfe;
    sortiereNachWorten(std::span<Paar>(personen), 0, schluessel, hilfe);
    const auto gleich = [&](std::size_t k) {
        return schluessel[personen[k - 1].second] == schluessel[personen[k].second];
    };
    std::vector<std::uint64_t> beginn(terme_.size());
    for (std::size_t i = 0; i < terme_.size(); ++i) {
        beginn[i] = erstesByteHoechstes(blankGefuellt(terme_[i].Beginn.zeichen, terme_[i].Beginn.size()));
    }
    std::vector<std::size_t> folge(terme_.size());
    // As collected, each coach's terms lie together, the coaches in the order they were listed:
    // then the terms of the coaches of one key, gathered in that order, are in the order they
    // were found and need only be ordered by their start.
    const bool gesammelt = std::is_sorted(terme_.begin(), terme_.end(),
                                          [](const Term& a, const Term& b) { return a.Person < b.Person; });
    if (gesammelt) {
        std::vector<std::size_t> anfang(personen_.size() + 1, 0);
        for (const Term& t : terme_) ++anfang[t.Person + 1];
        std::partial_sum(anfang.begin(), anfang.end(), anfang.begin());
        std::size_t f = 0;
        for (std::size_t k = 0; k < personen.size();) {
            const std::size_t gruppe = f;
            do {
                const std::uint32_t p = personen[k].second;
                for (std::size_t i = anfang[p]; i < anfang[p + 1]; ++i) folge[f++] = i;
                ++k;
            } while (k < personen.size() && gleich(k));
            sortiereNachBeginn(std::span<std::size_t>(folge).subspan(gruppe, f - gruppe), beginn);
        }
    } else {
        std::vector<std::uint64_t> personenRang(personen_.size(), 0);
        for (std::size_t k = 1; k < personen.size(); ++k) {
            const std::uint64_t vorher = personenRang[personen[k - 1].second];
            personenRang[personen[k].second] = gleich(k) ? vorher : vorher + 1;
        }
        // Equal keys keep their order: the place breaks the tie, so an ordinary sort is stable here.
        struct Schluessel {
            std::uint64_t person;
            std::uint64_t beginn;
            std::uint32_t platz;
            bool operator<(const Schluessel& b) const {
                if (person != b.person) return person < b.person;
                if (beginn != b.beginn) return beginn < b.beginn;
                return platz < b.platz;
            }
        };
        std::vector<Schluessel> reihe(terme_.size());
        for (std::size_t i = 0; i < terme_.size(); ++i) {
            reihe[i] = {personenRang[terme_[i].Person], beginn[i], static_cast<std::uint32_t>(i)};
        }
        std::sort(reihe.begin(), reihe.end());
        for (std::size_t i = 0; i < reihe.size(); ++i) folge[i] = reihe[i].platz;
    }
    ordneUm(terme_, folge);
}

void TrainerLaengsteAmtszeit::FasseZusammen() {
    geaendert();
    for (std::size_t i = 0; i + 1 < terme_.size(); ++i) {
        Term& a = terme_[i];
        Term& b = terme_[i + 1];
        if (a.Verein != b.Verein) continue;
        if (a.Person != b.Person) {
            const TTrainerKurz& ta = personen_[a.Person].Trainer;
            const TTrainerKurz& tb = personen_[b.Person].Trainer;
            if (ta.Nachname.sv() != tb.Nachname.sv() || ta.Vorname.sv() != tb.Vorname.sv()) continue;
        }
        const QDate ende = amtszeitDatum(a.Ende.sv());
        const QDate beginn = amtszeitDatum(b.Beginn.sv());
        if (!ende.isValid() || !beginn.isValid() || ende.addDays(1) != beginn) continue;
        a.Status = 'D';
        b.Beginn = a.Beginn;
        if (a.EigeneLiga == 1) b.EigeneLiga = 1;
    }
    const AmtsdauerBis amtsdauer(heute_);
    for (Term& e : terme_) e.Dauer = e.Status == 'A' ? amtsdauer(e.Beginn.sv(), e.Ende.sv()) : TAmtsdauer{};
}

void TrainerLaengsteAmtszeit::SortiereNachDauer() {
    geaendert();
    if (terme_.size() < 2) return;
    // The lengths are ranked (longest first, equal lengths one rank), the exchanges of the
    // selection sort are followed on the ranks, then the terms are moved once into their order.
    // A length is packed into one number that orders as years, months and days do: each part
    // counted from the least of its kind, in as many steps as its kind spans, so that the usual
    // lengths take two bytes and the sort by bytes two passes. Where a part lies outside -2^20
    // to 2^20 - 1 (so that the three spans might not fit one number), lengths are compared
    // part by part.
    constexpr int Grenze = 1 << 20;
    const auto passt = [](int teil) { return teil >= -Grenze && teil < Grenze; };
    const bool gepackt = std::all_of(terme_.begin(), terme_.end(), [&passt](const Term& e) {
        return passt(e.Dauer.Jahre) && passt(e.Dauer.Monate) && passt(e.Dauer.Tage);
    });
    std::vector<std::pair<std::uint64_t, std::uint32_t>> laengen(terme_.size());
    if (gepackt) {
        std::array<int, 3> kleinstes{Grenze, Grenze, Grenze};
        std::array<int, 3> groesstes{-Grenze, -Grenze, -Grenze};
        for (const Term& e : terme_) {
            const std::array<int, 3> teile{e.Dauer.Jahre, e.Dauer.Monate, e.Dauer.Tage};
            for (std::size_t k = 0; k < 3; ++k) {
                kleinstes[k] = std::min(kleinstes[k], teile[k]);
                groesstes[k] = std::max(groesstes[k], teile[k]);
            }
        }
        // Each span is at most 2^21, their product at most 2^63.
        const auto spanne = [&](std::size_t k) { return static_cast<std::uint64_t>(groesstes[k] - kleinstes[k]) + 1; };
        const std::uint64_t monate = spanne(1);
        const std::uint64_t tage = spanne(2);
        for (std::size_t i = 0; i < terme_.size(); ++i) {
            const TAmtsdauer& d = terme_[i].Dauer;
            const auto teil = [&](int wert, std::size_t k) { return static_cast<std::uint64_t>(wert - kleinstes[k]); };
            const std::uint64_t zahl = (teil(d.Jahre, 0) * monate + teil(d.Monate, 1)) * tage + teil(d.Tage, 2);
            // Longest first: the packed number is turned round.
            laengen[i] = {~zahl, static_cast<std::uint32_t>(i)};
        }
    } else {
        for (std::size_t i = 0; i < terme_.size(); ++i) laengen[i] = {0, static_cast<std::uint32_t>(i)};
    }
    const auto laenger = [this](std::uint32_t a, std::uint32_t b) {
        const TAmtsdauer& x = terme_[a].Dauer;
        const TAmtsdauer& y = terme_[b].Dauer;
        return std::tie(x.Jahre, x.Monate, x.Tage) > std::tie(y.Jahre, y.Monate, y.Tage);
    };
    if (gepackt) {
        sortiereNachSchluessel(laengen);
    } else {
        std::sort(laengen.begin(), laengen.end(), [&laenger](const auto& a, const auto& b) {
            if (laenger(a.second, b.second)) return true;
            return !laenger(b.second, a.second) && a.second < b.second;
        });
    }
    // The lengths' ranks, each with its places in ascending order.
    std::vector<std::uint32_t> rang(terme_.size(), 0);
    std::vector<std::size_t> rangAnfang;  // rank r's places: laengen[rangAnfang[r], rangAnfang[r + 1])
    for (std::size_t k = 0; k < laengen.size(); ++k) {
        const bool neuerRang = k == 0 || (gepackt ? laengen[k - 1].first != laengen[k].first
                                                  : laenger(laengen[k - 1].second, laengen[k].second));
        if (neuerRang) rangAnfang.push_back(k);
        rang[laengen[k].second] = static_cast<std::uint32_t>(rangAnfang.size() - 1);
    }
    rangAnfang.push_back(laengen.size());
    ordneUm(terme_, auswahlFolge(laengen, rangAnfang, rang));
}

TAmtszeitEintrag TrainerLaengsteAmtszeit::eintrag(const Term& t) const {
    const Person& p = personen_[t.Person];
    TAmtszeitEintrag e;
    e.Status = t.Status;
    e.TrainerNummer = p.Trainer.TrainerNummer;
    e.Nachname = p.Trainer.Nachname.q();
    e.Vorname = p.Trainer.Vorname.q();
    e.Spitzname = p.Trainer.Spitzname.q();
    e.Geburtsdatum = p.Trainer.Geburtsdatum.q();
    e.Bild = p.Trainer.Bild.q();
    e.Nationalitaet = p.Trainer.Nationalitaet.q();
    e.Beginn = t.Beginn.q();
    e.Ende = t.Ende.q();
    e.Verein = vereinsNamen_[t.Verein];
    e.LigaName = ligaNamen_[p.Liga];
    e.EigeneLiga = t.EigeneLiga;
    e.Dauer = t.Dauer;
    e.Funktion = t.Funktion;
    return e;
}

const std::vector<TAmtszeitEintrag>& TrainerLaengsteAmtszeit::Amtszeiten() const {
    if (!eintraegeGueltig_) {
        eintraege_.clear();
        eintraege_.reserve(terme_.size());
        for (const Term& t : terme_) eintraege_.push_back(eintrag(t));
        eintraegeGueltig_ = true;
    }
    return eintraege_;
}

void TrainerLaengsteAmtszeit::geaendert() { eintraegeGueltig_ = false; }

void TrainerLaengsteAmtszeit::WaehleAnzeige(int modus) {
    modus_ = modus;
    gezeigt_.clear();
    constexpr auto hoechstens = static_cast<std::size_t>(HoechstensGezeigt);
    for (std::size_t i = 0; i < terme_.size() && gezeigt_.size() < hoechstens; ++i) {
        const Term& t = terme_[i];
        if (t.Status != 'A' || (modus == 1 && t.EigeneLiga != 1)) continue;
        gezeigt_.push_back(eintrag(t));
    }
}

TAmtszeitEintrag TrainerLaengsteAmtszeit::HoleZeile(int k) const {
    const std::vector<TAmtszeitEintrag>& gezeigt = Gezeigte();
    if (k < 1 || k > static_cast<int>(gezeigt.size())) return {};
    return gezeigt[static_cast<std::size_t>(k - 1)];
}

std::vector<QStringList> TrainerLaengsteAmtszeit::Zellen() const {
    std::vector<QStringList> zellen;
    const std::vector<TAmtszeitEintrag>& gezeigt = Gezeigte();
    zellen.reserve(gezeigt.size());
    int rang = 0;
    for (const TAmtszeitEintrag& e : gezeigt) {
        ++rang;
        const QString nummer = QString::number(rang) + u'.';
        zellen.push_back({rang < 10 ? QStringLiteral("  ") + nummer : nummer, AmtszeitName(e), QString(), e.Verein,
                          TrainerFunktionText(e.Funktion), ZeitraumText(e.Beginn, e.Ende),
                          AmtsdauerText(e.Dauer).left(30)});
    }
    return zellen;
}
