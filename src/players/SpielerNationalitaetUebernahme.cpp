#include "players/SpielerNationalitaetUebernahme.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "core/LigaAuswahl.h"
#include "core/LigaBackup.h"
#include "core/PersonenDateiDurchlauf.h"
#include "core/SpielerDatei.h"
#include "core/TLigaControl.h"
#include "core/TSpieler.h"
#include "core/TextRoutinen.h"

namespace {

constexpr int Blockgroesse = 200;

char gross(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// The letters a to z among the eight bytes of `x` upper-cased, the other bytes as they are.
std::uint64_t grossWort(std::uint64_t x) {
    constexpr std::uint64_t Hoch = 0x8080808080808080ULL;
    const std::uint64_t t = x & ~Hoch;
    const std::uint64_t abA = t + 0x1f1f1f1f1f1f1f1fULL;  // the high bit where a byte is 'a' or above
    const std::uint64_t nachZ = t + 0x0505050505050505ULL;  // ... where it is above 'z'
    return x - ((abA & ~nachZ & ~x & Hoch) >> 2);
}

// The first eight characters of a text field as one number, zero beyond the text's length.
template <std::size_t N>
std::uint64_t erstesWort(const PString<N>& feld) {
    static_assert(N >= 8);
    std::uint64_t wort = 0;
    std::memcpy(&wort, feld.zeichen, 8);
    const std::size_t n = feld.size();
    return n >= 8 ? wort : wort & ((std::uint64_t{1} << (8 * n)) - 1);
}

// A person as the takeover matches them: surname and first name equal in upper case (a to z),
// birth date equal as text.
bool gleichePerson(const TSpieler& a, const TSpieler& b) {
    const auto grossGleich = [](std::string_view x, std::string_view y) {
        if (x.size() != y.size()) return false;
        for (std::size_t i = 0; i < x.size(); ++i) {
            if (gross(x[i]) != gross(y[i])) return false;
        }
        return true;
    };
    return a.Geburtsdatum.sv() == b.Geburtsdatum.sv() && grossGleich(a.Nachname.sv(), b.Nachname.sv()) &&
           grossGleich(a.Vorname.sv(), b.Vorname.sv());
}

// A hash of the person: equal persons give equal values.
std::uint64_t personHash(const TSpieler& s) {
    std::uint64_t h = grossWort(erstesWort(s.Nachname)) * 0x9E3779B97F4A7C15ULL;
    h ^= (erstesWort(s.Geburtsdatum) + (s.Nachname.size() | s.Vorname.size() << 8 | s.Geburtsdatum.size() << 16)) *
         0xC2B2AE3D27D4EB4FULL;
    h ^= grossWort(erstesWort(s.Vorname)) * 0x165667B19E3779F9ULL;
    return h ^ (h >> 31);
}

// The target records by person: of several records of one person the last one entered.
//
// The records are entered and looked up in runs, each record's hash worked out a few steps
// ahead, so that its place is already being fetched from memory while the records before it are
// compared.
class PersonenIndex {
public:
    PersonenIndex(const TSpieler* saetze, std::size_t anzahl) : saetze_(saetze), anzahl_(anzahl) {
        std::size_t groesse = 16;
        while (groesse < 2 * anzahl) groesse *= 2;
        plaetze_.assign(groesse, Platz{});
        maske_ = groesse - 1;
    }

    // Enters the records that `nimm(i)` takes, in the order of their places.
    template <typename Nimm>
    void trageEin(Nimm nimm) {
        Vorschau<Nimm> vorschau(saetze_, anzahl_, nimm);
        for (std::size_t i = 0; i < anzahl_; ++i) {
            const std::uint64_t h = vorschau.weiter(i);
            if (i + Vorlauf < anzahl_) __builtin_prefetch(&plaetze_[vorschau.an(i + Vorlauf) & maske_]);
            if (nimm(i)) trageEin(i, h);
        }
    }

    // For each of the `anzahl` records `quellen` that `nimm(i)` takes, the target record of its
    // person; -1 for none and for the records left out.
    template <typename Nimm>
    std::vector<std::int32_t> findeAlle(const TSpieler* quellen, std::size_t anzahl, Nimm nimm) const {
        Vorschau<Nimm> vorschau(quellen, anzahl, nimm);
        std::vector<std::int32_t> treffer(anzahl, -1);
        for (std::size_t i = 0; i < anzahl; ++i) {
            const std::uint64_t h = vorschau.weiter(i);
            if (i + Vorlauf < anzahl) __builtin_prefetch(&plaetze_[vorschau.an(i + Vorlauf) & maske_]);
            // Half as far ahead, the place is at hand: the names and the date of its record are
            // fetched too.
            if (i + Vorlauf / 2 < anzahl) {
                const std::uint64_t voraus = vorschau.an(i + Vorlauf / 2);
                const Platz& p = plaetze_[voraus & maske_];
                if (p.satz >= 0 && p.hash == voraus) {
                    const char* satz = reinterpret_cast<const char*>(&saetze_[p.satz]);
                    __builtin_prefetch(satz + offsetof(TSpieler, Nachname));
                    __builtin_prefetch(satz + offsetof(TSpieler, Geburtsdatum));
                }
            }
            if (nimm(i)) treffer[i] = finde(quellen[i], h);
        }
        return treffer;
    }

private:
    struct Platz {
        std::uint64_t hash = 0;
        std::int32_t satz = -1;
    };

    // How many records ahead the place of a record is fetched.
    static constexpr std::size_t Vorlauf = 16;

    // The hashes of the records up to `Vorlauf` steps ahead of the one at hand, each worked out
    // as the run comes within reach of it; 0 for the records `nimm` leaves out.
    template <typename Nimm>
    class Vorschau {
    public:
        Vorschau(const TSpieler* saetze, std::size_t anzahl, Nimm& nimm)
            : saetze_(saetze), anzahl_(anzahl), nimm_(nimm) {
            for (std::size_t j = 0; j < std::min(Vorlauf, anzahl); ++j) ring_[j] = hashVon(j);
        }
        // The hash of record `i`; the one of record i + Vorlauf takes its place. Called for i = 0,
        // 1, 2, ... in turn.
        std::uint64_t weiter(std::size_t i) {
            const std::uint64_t h = ring_[i % Vorlauf];
            if (i + Vorlauf < anzahl_) ring_[i % Vorlauf] = hashVon(i + Vorlauf);
            return h;
        }
        // After weiter(i): the hash of record `j`, i < j <= i + Vorlauf.
        std::uint64_t an(std::size_t j) const { return ring_[j % Vorlauf]; }

    private:
        std::uint64_t hashVon(std::size_t j) const { return nimm_(j) ? personHash(saetze_[j]) : 0; }

        const TSpieler* saetze_;
        std::size_t anzahl_;
        Nimm& nimm_;
        std::array<std::uint64_t, Vorlauf> ring_{};
    };

    void trageEin(std::size_t satz, std::uint64_t h) {
        for (std::size_t k = h & maske_;; k = (k + 1) & maske_) {
            Platz& p = plaetze_[k];
            if (p.satz < 0 || (p.hash == h && gleichePerson(saetze_[p.satz], saetze_[satz]))) {
                p = {h, static_cast<std::int32_t>(satz)};
                return;
            }
        }
    }

    std::int32_t finde(const TSpieler& s, std::uint64_t h) const {
        for (std::size_t k = h & maske_;; k = (k + 1) & maske_) {
            const Platz& p = plaetze_[k];
            if (p.satz < 0) return -1;
            if (p.hash == h && gleichePerson(saetze_[p.satz], s)) return p.satz;
        }
    }

    const TSpieler* saetze_;
    std::size_t anzahl_ = 0;
    std::vector<Platz> plaetze_;
    std::size_t maske_ = 0;
};

// Whether a stored nationality reads as blank text: every byte a blank, a control character
// from tab to carriage return or the no-break space (what QString::trimmed removes of the text).
bool OhneText(std::string_view code) {
    return std::all_of(code.begin(), code.end(), [](char c) {
        const auto b = static_cast<unsigned char>(c);
        return b == 0x20 || (b >= 0x09 && b <= 0x0d) || b == 0xa0;
    });
}

}  // namespace

QString UebernahmeFortschrittText(const QString& ligaName, std::int64_t prozent) {
    QString text = QStringLiteral("Update der Spieler Nationalität in der \r") + ligaName + QStringLiteral("\r") +
                   QStringLiteral(" wurde gestartet.");
    if (prozent != 0) text += QStringLiteral("\r\rVerarbeitet : ") + QString::number(prozent) + QStringLiteral("%");
    return text;
}

std::int64_t UebernahmeProzent(int verarbeitet, int gesamt) {
    return gesamt > 0 ? RundeHalbGerade(100.0 / gesamt * verarbeitet) : 0;
}

TUebernahmeZahlen UebernehmeInLiga(std::string_view zielLiga, const std::function<void(const QString&)>& melde) {
    const LigaControlSicherung sicherung;
    const TLigaControl offen = LigaControl;
    const QString zielName = QString::fromLatin1(zielLiga.data(), static_cast<qsizetype>(zielLiga.size()));
    TUebernahmeZahlen zahlen;

    // The target's records, and the last record of each person in file order.
    // The takeover reads only the player files: the target's picture directories stay unlooked at.
    WaehleLiga(zielLiga, LigaWahl::OhneBilder);
    const TLigaControl ziel = LigaControl;
    SpielerDateiGanz fremde = LeseSpielerDateiGanz();
    PersonenIndex index(fremde.Saetze.get(), fremde.Anzahl);
    // The records without a nationality, counted as they are now and kept up to date below.
    int ohne = 0;
    for (std::size_t i = 0; i < fremde.Anzahl; ++i) {
        if (fremde.gilt(i)) ohne += OhneText(fremde.Saetze[i].Nationalitaet1.sv()) ? 1 : 0;
    }
    index.trageEin([&fremde](std::size_t i) { return fremde.gilt(i) && !fremde.Saetze[i].Nachname.empty(); });

    // The open league's players, block by block, each with the target record of the same person.
    LigaControl = offen;
    const SpielerDateiGanz eigene = LeseSpielerDateiGanz();
    const int n = eigene.Anzahl;
    // The target record of each player's person, looked up all at once (what is filled below
    // changes no name nor date).
    const std::vector<std::int32_t> personIn = index.findeAlle(
        eigene.Saetze.get(), eigene.Anzahl,
        [&eigene](std::size_t i) { return eigene.gilt(i) && !eigene.Saetze[i].Nachname.empty(); });
    std::vector<bool> geaendert(fremde.Anzahl, false);
    // The block in which a target record was last met: of several players of one person in a
    // block only the first takes part.
    std::vector<int> zuletztImBlock(fremde.Anzahl, 0);
    for (int anfang = 1; anfang <= n; anfang += Blockgroesse) {
        if (melde) melde(UebernahmeFortschrittText(zielName, UebernahmeProzent(anfang - 1, n)));
        const int ende = std::min<int>(n, anfang + Blockgroesse - 1);
        const int block = anfang / Blockgroesse + 1;
        for (int nummer = anfang; nummer <= ende; ++nummer) {
            const auto i = static_cast<std::size_t>(nummer - 1);
            // The nationalities of the target record a few players ahead are fetched meanwhile.
            if (constexpr std::size_t Vorlauf = 8; i + Vorlauf < personIn.size() && personIn[i + Vorlauf] >= 0) {
                __builtin_prefetch(&fremde.Saetze[static_cast<std::size_t>(personIn[i + Vorlauf])].Nationalitaet1);
            }
            if (!eigene.gilt(i)) continue;
            const TSpieler& quelle = eigene.Saetze[i];
            // A player without surname ends the block's list.
            if (quelle.Nachname.empty()) break;
            const std::int32_t treffer = personIn[i];
            if (treffer < 0 || zuletztImBlock[static_cast<std::size_t>(treffer)] == block) continue;
            const auto z = static_cast<std::size_t>(treffer);
            zuletztImBlock[z] = block;
            TSpieler& satz = fremde.Saetze[z];
            bool neu = false;
            if (!quelle.Nationalitaet1.empty() && satz.Nationalitaet1.empty()) {
                // An empty code reads as blank; the one taken over may too.
                ohne -= 1;
                satz.Nationalitaet1 = quelle.Nationalitaet1;
                ohne += OhneText(satz.Nationalitaet1.sv()) ? 1 : 0;
                neu = true;
            }
            if (!quelle.Nationalitaet2.empty() && satz.Nationalitaet2.empty()) {
                satz.Nationalitaet2 = quelle.Nationalitaet2;
                neu = true;
            }
            if (!neu) continue;
            ++zahlen.Updates;
            geaendert[z] = true;
        }
    }

    std::vector<TSpieler> saetze;
    for (std::size_t i = 0; i < fremde.Anzahl; ++i) {
        if (geaendert[i]) saetze.push_back(fremde.Saetze[i]);
    }
    LigaControl = ziel;
    SchreibeSpielerUpdates(saetze);
    zahlen.Gesamt = fremde.Anzahl;
    zahlen.Ohne = static_cast<std::uint16_t>(ohne);
    if (melde) melde(UebernahmeFortschrittText(zielName, 100));
    LigaControl = offen;
    return zahlen;
}
