/*
 * Looks for damage in player, coach and referee files while a reader hands over the records. The
 * satz methods test a record's own fields at once and, for coaches and referees, note what its
 * place holds and which links leave it. Links wait until melde because they may lead to a record
 * that is passed later, so melde has to come after the last satz call. All findings meet in the
 * flag beschaedigt_, which the constructor may already set from the file size, and melde turns it
 * into a single message however many there were.
 */
#include "core/PersonenDateiPruefung.h"

#include <cstddef>
#include <cstring>

#include "core/BeschaedigteDatei.h"
#include "core/Bytes.h"
#include "core/RecordDatei.h"
#include "core/TSchiedsrichter.h"
#include "core/TSpieler.h"
#include "core/TTrainer.h"

namespace personendatei {

namespace {

// Whether the length byte of any of the texts exceeds its field.
template <typename... Text>
bool laengeUeber(const Text&... texte) {
    // The raw length byte is compared because size() and sv() cap it at the capacity and would
    // hide the damage.
    return ((texte.laenge > Text::kapazitaet) || ...);
}

template <typename T>
T wortBei(const char* roh, std::size_t versatz) {
    // Copied with memcpy since the address inside the record need not be aligned for T.
    T wert;
    std::memcpy(&wert, roh + versatz, sizeof(T));
    return wert;
}

// The coach number a coach, stations or successes record carries.
std::uint16_t trainerNummerVon(const char* roh) {
    // Stations and successes records share one branch below, which works only while both keep the
    // number at the same offset; a layout change stops the build here.
    static_assert(offsetof(TTrainerStationen, TrainerNummer) == offsetof(TTrainerErfolge, TrainerNummer));
    return wortBei<std::uint16_t>(roh, roh[0] == 'T' ? offsetof(TTrainer, TrainerNummer)
                                                     : offsetof(TTrainerStationen, TrainerNummer));
}

// Whether the length byte of the text of type `Text` that lies at `versatz` in the record `roh`
// exceeds its field: read in place, without a copy of the record.
template <typename Text>
bool laengeUeberBei(const char* roh, std::size_t versatz) {
    // The cast matters where char is signed: a length byte of 200 would otherwise read as -56 and
    // pass as short enough.
    return static_cast<std::uint8_t>(roh[versatz + offsetof(Text, laenge)]) > Text::kapazitaet;
}

// The fields are listed by hand, so a text added to TTrainer is checked only after it is entered
// here.
bool trainerTexteUeber(const char* roh) {
    return laengeUeberBei<decltype(TTrainer::Nachname)>(roh, offsetof(TTrainer, Nachname)) ||
           laengeUeberBei<decltype(TTrainer::Vorname)>(roh, offsetof(TTrainer, Vorname)) ||
           laengeUeberBei<decltype(TTrainer::Geburtsdatum)>(roh, offsetof(TTrainer, Geburtsdatum)) ||
           laengeUeberBei<decltype(TTrainer::Bild)>(roh, offsetof(TTrainer, Bild)) ||
           laengeUeberBei<decltype(TTrainer::Spitzname)>(roh, offsetof(TTrainer, Spitzname)) ||
           laengeUeberBei<decltype(TTrainer::Nationalitaet)>(roh, offsetof(TTrainer, Nationalitaet));
}

bool stationenTexteUeber(const char* roh) {
    using Station = TTrainerStation;
    for (std::size_t k = 0; k < decltype(TTrainerStationen::Stationen)::groesse; ++k) {
        // Element k is found by arithmetic alone, which relies on the array type storing its
        // elements without a gap from its first byte on.
        const std::size_t station = offsetof(TTrainerStationen, Stationen) + k * sizeof(Station);
        if (laengeUeberBei<decltype(Station::Beginn)>(roh, station + offsetof(Station, Beginn)) ||
            laengeUeberBei<decltype(Station::Ende)>(roh, station + offsetof(Station, Ende))) {
            return true;
        }
    }
    return false;
}

bool erfolgeTexteUeber(const char* roh) {
    for (std::size_t k = 0; k < decltype(TTrainerErfolge::Erfolge)::groesse; ++k) {
        const std::size_t erfolg = offsetof(TTrainerErfolge, Erfolge) + k * sizeof(TTrainerErfolg);
        if (laengeUeberBei<decltype(TTrainerErfolg::Jahr)>(roh, erfolg + offsetof(TTrainerErfolg, Jahr))) return true;
    }
    return false;
}

QString dateiartText(Dateiart art) {
    switch (art) {
        case Dateiart::Spieler: return QStringLiteral("Spielerdatei");
        case Dateiart::Trainer: return QStringLiteral("Trainerdatei");
        case Dateiart::Schiedsrichter: return QStringLiteral("Schiedsrichterdatei");
    }
    return {};
}

qint64 satzgroesse(Dateiart art) {
    switch (art) {
        case Dateiart::Spieler: return sizeof(TSpieler);
        case Dateiart::Trainer: return sizeof(TTrainer);
        case Dateiart::Schiedsrichter: return sizeof(TSchiedsrichter);
    }
    // Reached only by a value outside the enumeration; 1 keeps the constructor's modulo from
    // dividing by zero.
    return 1;
}

// The kind a referee's link expects: any record of a referee that is not free.
constexpr char SchiedsrichterSatz = 'R';

}  // namespace

// Coach records carry their place counted from 0, so Satznummer is compared with nr itself. It is
// read at the offset it has in TTrainer for all three kinds, which therefore must keep it at that
// position.
bool TrainerVerweisTrifft(const char* roh, qint64 nr, char art, std::uint16_t trainerNummer) {
    return roh[0] == art && wortBei<std::uint16_t>(roh, offsetof(TTrainer, Satznummer)) == nr &&
           trainerNummerVon(roh) == trainerNummer;
}

// A file size that is no multiple of the record size means a partial record at the end: 2500 bytes
// of 1200-byte coach records leave 100 over.
Schadenspruefung::Schadenspruefung(Dateiart art, const RecordDatei& datei)
    : art_(art), pfad_(datei.pfad()), saetze_(datei.anzahl()), beschaedigt_(datei.groesse() % satzgroesse(art) != 0) {
    // Only the coach and referee records are looked up by their links.
    if (art_ != Dateiart::Spieler && saetze_ > 0) ziele_.reserve(static_cast<std::size_t>(saetze_));
}

void Schadenspruefung::merke(qint64 nr, const Ziel& ziel) {
    const auto platz = static_cast<std::size_t>(nr);
    // Places skipped by the reader are filled with gesehen = false, which gilt treats as unknown,
    // not as wrong.
    if (ziele_.size() <= platz) ziele_.resize(platz + 1);
    ziele_[platz] = ziel;
}

void Schadenspruefung::verweis(qint64 platz, char art, std::uint16_t person) { verweise_.push_back({platz, art, person}); }

void Schadenspruefung::satz(qint64 nr, const TSpieler& s) {
    // Records with another status are passed over, whatever number or texts they hold.
    if (s.SpielerStatus != 'A') return;
    if (s.SpielerNummer != nr + 1 ||
        laengeUeber(s.Nachname, s.Vorname, s.Kuenstlername, s.Bild, s.Geburtsdatum, s.NeuerName, s.NeuerNameAb,
                    s.Nationalitaet1, s.Nationalitaet2, s.ImVereinSeit, s.LetzteSaison)) {
        schaden();
    }
}

void Schadenspruefung::satz(qint64 nr, const void* bytes) {
    const auto* roh = static_cast<const char*>(bytes);
    switch (art_) {
        case Dateiart::Spieler: {
            TSpieler s;
            ausBytes(s, roh);
            satz(nr, s);
            return;
        }
        case Dateiart::Trainer: {
            const char art = roh[0];
            if (art != 'T' && art != 'S' && art != 'E') {
                // Such a record is no damage in itself, but it is noted as seen without its own
                // number, so a link leading to it fails in gilt.
                merke(nr, {true, art, false, 0});
                return;
            }
            const bool eigeneNummer = wortBei<std::uint16_t>(roh, offsetof(TTrainer, Satznummer)) == nr;
            const std::uint16_t person = trainerNummerVon(roh);
            merke(nr, {true, art, eigeneNummer, person});
            bool texteUeber = false;
            if (art == 'T') {
                texteUeber = trainerTexteUeber(roh);
                const auto stationen = wortBei<std::uint16_t>(roh, offsetof(TTrainer, StationenSatz));
                // 0 means no link, hence place 0 can never be named as a target. The person goes
                // along because the record at the other end must carry the same coach number.
                if (stationen != 0) verweis(stationen, 'S', person);
            } else if (art == 'S') {
                texteUeber = stationenTexteUeber(roh);
                const auto erfolge = wortBei<std::uint16_t>(roh, offsetof(TTrainerStationen, ErfolgeSatz));
                if (erfolge != 0) verweis(erfolge, 'E', person);
            } else {
                texteUeber = erfolgeTexteUeber(roh);
            }
            if (!eigeneNummer || texteUeber) schaden();
            return;
        }
        case Dateiart::Schiedsrichter: {
            TSchiedsrichter r;
            ausBytes(r, roh);
            if (r.SchiedsrichterStatus == 'D') {
                // A free record is not checked further, yet a link that leads to it counts as
                // damage.
                merke(nr, {true, 'D', false, 0});
                return;
            }
            const bool eigeneNummer = r.Satznummer == nr + 1;
            merke(nr, {true, SchiedsrichterSatz, eigeneNummer, r.SchiedsrichterNummer});
            // Referee places are counted from 1 in the file and from 0 here: Folgesatz 8 leads to
            // place 7, and 0 means no further record.
            if (r.Folgesatz != 0) verweis(static_cast<qint64>(r.Folgesatz) - 1, SchiedsrichterSatz, r.SchiedsrichterNummer);
            if (!eigeneNummer || laengeUeber(r.Name, r.Vorname, r.Geburtsdatum, r.NeuerName, r.NeuerNameAb, r.Wohnort,
                                             r.Verband, r.Verein, r.Bild, r.ErsteSaisonSchiedsrichter,
                                             r.LetzteSaisonSchiedsrichter, r.ErsteSaisonAssistent,
                                             r.LetzteSaisonAssistent)) {
                schaden();
            }
            return;
        }
    }
}

// Past the end is wrong in any case, an unseen place gets the benefit of the doubt, and a seen one
// must match in kind, own number and person. With 10 records a link to place 10 fails, while one
// to place 4 passes if that record was never handed over.
bool Schadenspruefung::gilt(const Verweis& v) const {
    if (v.platz >= saetze_) return false;
    const auto platz = static_cast<std::size_t>(v.platz);
    if (platz >= ziele_.size() || !ziele_[platz].gesehen) return true;
    const Ziel& ziel = ziele_[platz];
    return ziel.art == v.art && ziel.eigeneNummer && ziel.person == v.person;
}

void Schadenspruefung::melde() {
    for (const Verweis& v : verweise_) {
        if (!gilt(v)) schaden();
    }
    if (beschaedigt_) MeldeBeschaedigteDatei(pfad_, dateiartText(art_));
}

}  // namespace personendatei
