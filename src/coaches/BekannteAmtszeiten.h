#pragma once
// The terms in office already listed by the longest terms (TrainerLaengsteAmtszeit), so that a
// term recorded in the coach files of two leagues counts once: hash tables that keep their keys
// in place, and the rule of two terms being the same.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

#include "coaches/Listenplatz.h"

namespace amtszeit {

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

}  // namespace amtszeit
