#include "players/SpielerNationalitaetUebernahme.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "core/Cp1252.h"
#include "core/LigaAuswahl.h"
#include "core/LigaBackup.h"
#include "core/PersonenDateiDurchlauf.h"
#include "core/SpielerDatei.h"
#include "core/TLigaControl.h"
#include "core/TSpieler.h"
#include "core/TextRoutinen.h"

namespace {

constexpr int Blockgroesse = 200;

// The letters a to z among the eight bytes of `x` upper-cased, the other bytes as they are.
std::uint64_t grossWort(std::uint64_t x) {
    constexpr std::uint64_t Hoch = 0x8080808080808080ULL;
    const std::uint64_t t = x & ~Hoch;
    const std::uint64_t abA = t + 0x1f1f1f1f1f1f1f1fULL;  // the high bit where a byte is 'a' or above
    const std::uint64_t nachZ = t + 0x0505050505050505ULL;  // ... where it is above 'z'
    return x - ((abA & ~nachZ & ~x & Hoch) >> 2);
}

// A first name or birth date that holds only blanks (bytes up to ' ') reads as empty: its
// length as the takeover compares it.
template <std::size_t N>
std::size_t wirksameLaenge(const PString<N>& feld) {
    const std::size_t n = feld.size();
    if (n == 0 || static_cast<unsigned char>(feld.zeichen[0]) > ' ') return n;
    for (std::size_t i = 1; i < n; ++i) {
        if (static_cast<unsigned char>(feld.zeichen[i]) > ' ') return n;
    }
    return 0;
}

// Eight characters of a record from `text` on as one number, zero beyond `laenge` of them. The
// fields compared lie far enough inside the record that eight bytes can always be read.
std::uint64_t wort(const char* text, std::size_t laenge) {
    std::uint64_t w = 0;
    std::memcpy(&w, text, 8);
    return laenge >= 8 ? w : w & ((std::uint64_t{1} << (8 * laenge)) - 1);
}

// The first `laenge` characters of `a` and `b` equal, letters a to z in upper case.
bool grossGleich(const char* a, const char* b, std::size_t laenge) {
    for (std::size_t i = 0; i < laenge; i += 8) {
        const std::size_t rest = laenge - i;
        if (grossWort(wort(a + i, rest)) != grossWort(wort(b + i, rest))) return false;
    }
    return true;
}

// What the takeover compares of a record: the surname as stored, first name and birth date with
// blank texts read as empty.
struct PersonSicht {
    const char* nachname;
    const char* vorname;
    const char* datum;
    std::uint8_t nachnameLaenge;
    std::uint8_t vornameLaenge;
    std::uint8_t datumLaenge;

    explicit PersonSicht(const TSpieler& s)
        : nachname(s.Nachname.zeichen), vorname(s.Vorname.zeichen), datum(s.Geburtsdatum.zeichen),
          nachnameLaenge(static_cast<std::uint8_t>(s.Nachname.size())),
          vornameLaenge(static_cast<std::uint8_t>(wirksameLaenge(s.Vorname))),
          datumLaenge(static_cast<std::uint8_t>(wirksameLaenge(s.Geburtsdatum))) {}
};

// A person as the takeover matches them: surname and first name equal in upper case (a to z),
// birth date equal as text.
bool gleichePerson(const TSpieler& a, const TSpieler& b) {
    const PersonSicht x(a);
    const PersonSicht y(b);
    return x.nachnameLaenge == y.nachnameLaenge && x.vornameLaenge == y.vornameLaenge &&
           x.datumLaenge == y.datumLaenge && wort(x.datum, x.datumLaenge) == wort(y.datum, y.datumLaenge) &&
           grossGleich(x.nachname, y.nachname, x.nachnameLaenge) && grossGleich(x.vorname, y.vorname, x.vornameLaenge);
}

// A hash of the person: equal persons give equal values. The surname's first letters and the
// birth date tell persons apart well enough; the first name is left to the comparison.
std::uint64_t personHash(const TSpieler& s) {
    const std::size_t nachname = s.Nachname.size();
    const std::size_t datum = wirksameLaenge(s.Geburtsdatum);
    std::uint64_t h = grossWort(wort(s.Nachname.zeichen, nachname)) * 0x9E3779B97F4A7C15ULL;
    h ^= (wort(s.Geburtsdatum.zeichen, datum) + (nachname | datum << 8)) * 0xC2B2AE3D27D4EB4FULL;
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

    // Enters the records that `nimm(i)` takes, in the order of their places; `jeder(i)` is called
    // for every record on the way.
    template <typename Nimm, typename Jeder>
    void trageEin(Nimm nimm, Jeder jeder) {
        Vorschau<Nimm> vorschau(saetze_, anzahl_, nimm);
        for (std::size_t i = 0; i < anzahl_; ++i) {
            const std::uint64_t h = vorschau.weiter(i);
            if (i + Vorlauf < anzahl_) __builtin_prefetch(&plaetze_[vorschau.an(i + Vorlauf) & maske_]);
            jeder(i);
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
                if (p.satz >= 0 && p.marke == Marke(voraus)) {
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
    // A place: the upper half of its record's hash (the lower half chose the place) and the record.
    struct Platz {
        std::uint32_t marke = 0;
        std::int32_t satz = -1;
    };

    static std::uint32_t Marke(std::uint64_t h) { return static_cast<std::uint32_t>(h >> 32); }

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
            if (p.satz < 0 || (p.marke == Marke(h) && gleichePerson(saetze_[p.satz], saetze_[satz]))) {
                p = {Marke(h), static_cast<std::int32_t>(satz)};
                return;
            }
        }
    }

    std::int32_t finde(const TSpieler& s, std::uint64_t h) const {
        for (std::size_t k = h & maske_;; k = (k + 1) & maske_) {
            const Platz& p = plaetze_[k];
            if (p.satz < 0) return -1;
            if (p.marke == Marke(h) && gleichePerson(saetze_[p.satz], s)) return p.satz;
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
    const QString zielName = cp1252::zuQString(zielLiga);
    TUebernahmeZahlen zahlen;

    // The target's records, and the last record of each person in file order.
    // The takeover reads only the player files: the target's picture directories stay unlooked at.
    WaehleLiga(zielLiga, LigaWahl::OhneBilder);
    const TLigaControl ziel = LigaControl;
    // Both files are taken as stored: blank first names and birth dates read as empty where
    // persons are compared, and a target record written is emptied of them as the file layer's
    // reading would have done.
    SpielerDateiGanz fremde = LeseSpielerDateiWieGespeichert();
    PersonenIndex index(fremde.Saetze.get(), fremde.Anzahl);
    // The records without a nationality, counted as they are now and kept up to date below.
    int ohne = 0;
    index.trageEin([&fremde](std::size_t i) { return fremde.gilt(i) && !fremde.Saetze[i].Nachname.empty(); },
                   [&fremde, &ohne](std::size_t i) {
                       if (fremde.gilt(i)) ohne += OhneText(fremde.Saetze[i].Nationalitaet1.sv()) ? 1 : 0;
                   });

    // The open league's players, block by block, each with the target record of the same person.
    LigaControl = offen;
    const SpielerDateiGanz eigene = LeseSpielerDateiWieGespeichert();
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
        if (!geaendert[i]) continue;
        TSpieler& s = saetze.emplace_back(fremde.Saetze[i]);
        if (wirksameLaenge(s.Vorname) == 0) s.Vorname.clear();
        if (wirksameLaenge(s.Geburtsdatum) == 0) s.Geburtsdatum.clear();
    }
    LigaControl = ziel;
    SchreibeSpielerUpdates(saetze);
    zahlen.Gesamt = fremde.Anzahl;
    zahlen.Ohne = static_cast<std::uint16_t>(ohne);
    if (melde) melde(UebernahmeFortschrittText(zielName, 100));
    LigaControl = offen;
    return zahlen;
}

QString NationalitaetAbbruchText(const QStringList& fertig, const QString& liga) {
    QString text = QStringLiteral("In der Liga ") + liga + QStringLiteral(" wurde nichts geändert.");
    if (!fertig.isEmpty()) {
        text += QStringLiteral("\rIn die Ligen ") + fertig.join(QStringLiteral(", ")) +
                QStringLiteral(" wurden die Nationalitäten übernommen.");
    }
    return text + QStringLiteral("\rStarten Sie die Übernahme für ") + liga +
           QStringLiteral(" und die übrigen gewählten Ligen noch einmal.");
}
