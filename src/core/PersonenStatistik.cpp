/*
 * Carries one match into the counters of its players, referees and coach, or takes it out again.
 * The mode text becomes a Richtung that gezaehlt applies to each counter, so adding and removing
 * share the same code. For players and referees the match is read from the global detail groups
 * and the season from SaisonDaten, so both must be loaded before a call. Player and coach records
 * are written within the call; referee records change in the caller's array and are written as one
 * block or left to the caller.
 */
#include "core/PersonenStatistik.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/Bytes.h"
#include "core/Cp1252.h"
#include "core/DatumRoutinen.h"
#include "core/LigaRoutinen.h"
#include "core/SchiedsrichterDatei.h"
#include "core/SpielerDatei.h"
#include "core/StatistikZaehler.h"
#include "core/TrainerDatei.h"

using namespace statistik;

namespace {

// The players' counters.

void aendereSpieler(std::span<TSpieler> spieler, std::uint16_t nummer, bool tor, Richtung richtung) {
    // Number 0 marks a place without a player; a record numbered 0 in the array must not take the
    // change.
    if (nummer == 0) return;
    for (TSpieler& s : spieler) {
        if (s.SpielerNummer != nummer) continue;
        if (tor) {
            s.KarriereTore = gezaehlt(s.KarriereTore, richtung);
        } else {
            s.KarriereSpiele = gezaehlt(s.KarriereSpiele, richtung);
        }
        // SchreibeSpieler is given only the mode, so the changed record goes into the global
        // SpielerPuffer before the call.
        SpielerPuffer = s;
        SchreibeSpieler("Update");
        return;
    }
}

// The referees' seasons: the first year of the open season, and the year it ends in.

std::string ersteSaisonJahr() { return SaisonDaten.Saison.str().substr(0, 4); }

// Only the seven-character form has a second year: "2023/24" gives "20" + "24" = "2024". The
// century comes from the first year except at "00", so that "1999/00" gives "2000" and not "1900".
// Any other length yields its first four characters.
std::string letzteSaisonJahr() {
    const std::string saison = SaisonDaten.Saison.str();
    if (saison.size() != 7) return saison.substr(0, 4);
    const std::string zweitesJahr = saison.substr(5, 2);
    return (zweitesJahr == "00" ? std::string("20") : saison.substr(0, 2)) + zweitesJahr;
}

// Compares years as text, which orders four-digit years correctly. An empty `letzte` needs no test
// of its own because empty text sorts before every year. The range only grows: "2005" to "2010"
// widened by "2003" to "2004" becomes "2003" to "2010", and taking a match out does not narrow it
// again.
void erweitereSaisons(PString<7>& erste, PString<7>& letzte, const std::string& von, const std::string& bis) {
    if (erste.empty() || erste.sv() > von) erste.set(von);
    if (bis > letzte.sv()) letzte.set(bis);
}

// Caps `anzahl` at what the array holds: 10 elements and an `anzahl` of 20 give the 9 records 1 to
// 9. The size test also keeps `size() - 1` from wrapping round on an empty array.
std::span<TSchiedsrichter> genutzt(std::span<TSchiedsrichter> liste, std::size_t anzahl) {
    if (liste.size() <= 1) return {};
    return liste.subspan(1, std::min(anzahl, liste.size() - 1));
}

// `n` counts the records without element 0, but the block handed over starts at element 0, hence
// `n + 1` elements.
void schreibeZurueck(std::span<TSchiedsrichter> liste, std::size_t n) {
    if (n > 0) SchreibeSchiedsrichter("Update", liste.first(n + 1));
}

// What a match gives the record of its referee, of an assistant and of its fourth official.

void bucheSchiedsrichter(TSchiedsrichter& s, Richtung richtung, const TKartenUndElfmeter& spiel,
                         const std::string& von, const std::string& bis) {
    s.EinsaetzeSchiedsrichter = gezaehlt(s.EinsaetzeSchiedsrichter, richtung);
    s.GelbeKarten = gezaehlt(s.GelbeKarten, richtung, spiel.Gelb);
    s.GelbRoteKarten = gezaehlt(s.GelbRoteKarten, richtung, spiel.GelbRot);
    s.RoteKarten = gezaehlt(s.RoteKarten, richtung, spiel.Rot);
    s.Elfmeter = gezaehlt(s.Elfmeter, richtung, spiel.Elfmeter);
    erweitereSaisons(s.ErsteSaisonSchiedsrichter, s.LetzteSaisonSchiedsrichter, von, bis);
}

void bucheAssistent(TSchiedsrichter& s, Richtung richtung, const std::string& von, const std::string& bis) {
    s.EinsaetzeAssistent = gezaehlt(s.EinsaetzeAssistent, richtung);
    erweitereSaisons(s.ErsteSaisonAssistent, s.LetzteSaisonAssistent, von, bis);
}

// Appearances as fourth official have their own counter but widen the same pair of seasons as
// those as assistant.
void bucheVierten(TSchiedsrichter& s, Richtung richtung, const std::string& von, const std::string& bis) {
    s.EinsaetzeVierterOffizieller = gezaehlt(s.EinsaetzeVierterOffizieller, richtung);
    erweitereSaisons(s.ErsteSaisonAssistent, s.LetzteSaisonAssistent, von, bis);
}

}  // namespace

void AktualisiereSpielerStatistik(std::string_view modus, std::uint16_t heimVerein, std::uint16_t gastVerein,
                                 std::span<TSpieler> spieler) {
    const Richtung richtung = plusOderMinus(modus);
    if (richtung == Richtung::Keine) return;
    // Without the test for 0, a record without a club would match as soon as one of the two club
    // arguments is 0.
    const auto spieltMit = [heimVerein, gastVerein](std::uint16_t verein) {
        return verein != 0 && (verein == heimVerein || verein == gastVerein);
    };
    for (const TDetailDatensatz& satz : Aufstellungen) {
        if (satz.Detailart != 'A' || !spieltMit(satz.Aufstellung.VereinsNummer)) continue;
        for (const std::uint16_t nummer : satz.Aufstellung.SpielerNummern)
            aendereSpieler(spieler, nummer, false, richtung);
    }
    for (const TDetailDatensatz& satz : Auswechslungen) {
        const TAuswechslungDaten& w = satz.Auswechslung;
        if (satz.Detailart != 'U' || !spieltMit(w.VereinsNummern[1])) continue;
        // The places count from 1; unused ones hold 0 and are passed over in aendereSpieler.
        for (int k = 1; k <= auswechslungenProSpiel(); ++k) aendereSpieler(spieler, w.SpielerRein[k], false, richtung);
    }
    fuerJedesEreignis(TorSatz, [&](const TSpielEreignis& e) {
        // Relies on the order of the event kinds: those before Eigentor count as goals, Eigentor
        // and everything after it do not.
        if (e.Art < Eigentor) aendereSpieler(spieler, e.SpielerNummer, true, richtung);
    });
}

void AktualisiereSchiedsrichterEinsatz(std::string_view modus, std::span<TSchiedsrichter> liste, std::size_t anzahl,
                                       bool schreiben) {
    const std::span<TSchiedsrichter> saetze = genutzt(liste, anzahl);
    const Richtung richtung = plusSonstMinus(modus);
    const TSchiedsrichterDaten& team = SpielSchiedsrichter.Schiedsrichter;
    const std::string von = ersteSaisonJahr();
    const std::string bis = letzteSaisonJahr();

    if (team.Schiedsrichter != 0) {
        const TKartenUndElfmeter spiel = ZaehleKartenUndElfmeter();
        for (TSchiedsrichter& s : saetze) {
            if (s.SchiedsrichterNummer != team.Schiedsrichter) continue;
            bucheSchiedsrichter(s, richtung, spiel, von, bis);
            // Only the first record of the referee is booked, whereas the loop below visits every
            // record for the other roles.
            break;
        }
    }
    for (TSchiedsrichter& s : saetze) {
        const std::uint16_t nr = s.SchiedsrichterNummer;
        // An unfilled role is 0 as well, so a record numbered 0 would otherwise match it.
        if (nr == 0) continue;
        // One condition for both assistants books a record once even if both bear its number; the
        // separate test below lets an assistant who is also fourth official get both appearances.
        if (nr == team.Assistent1 || nr == team.Assistent2) bucheAssistent(s, richtung, von, bis);
        if (nr == team.VierterOffizieller) bucheVierten(s, richtung, von, bis);
    }
    if (schreiben) schreibeZurueck(liste, saetze.size());
}

// Chains the records of equal number through two arrays, with places stored plus 1 so that 0 can
// end a chain. For the numbers 7, 3, 7 erster_[7] is 1, naechster_[0] is 3 and naechster_[2] is 0,
// so 7 leads to places 0 and 2. saetze_ only refers to the caller's array, which must outlive this
// object.
SchiedsrichterEinsatzFolge::SchiedsrichterEinsatzFolge(std::span<TSchiedsrichter> liste, std::size_t anzahl)
    : saetze_(genutzt(liste, anzahl)), naechster_(saetze_.size(), 0) {
    std::uint16_t groesste = 0;
    for (const TSchiedsrichter& s : saetze_) groesste = std::max(groesste, s.SchiedsrichterNummer);
    erster_.assign(std::size_t{groesste} + 1, 0);
    // From the last record to the first, each put before those of its number found so far.
    for (std::size_t i = saetze_.size(); i-- > 0;) {
        const std::uint16_t nr = saetze_[i].SchiedsrichterNummer;
        if (nr == 0) continue;
        naechster_[i] = erster_[nr];
        erster_[nr] = static_cast<std::uint32_t>(i + 1);
    }
}

void SchiedsrichterEinsatzFolge::aktualisiere(std::string_view modus) {
    const Richtung richtung = plusSonstMinus(modus);
    const TSchiedsrichterDaten& team = SpielSchiedsrichter.Schiedsrichter;
    if (SaisonDaten.Saison.sv() != saison_) {
        saison_ = SaisonDaten.Saison.sv();
        von_ = ersteSaisonJahr();
        bis_ = letzteSaisonJahr();
    }
    // Each role's records as the walk over all records finds them: the referee's first one, each
    // record of an assistant once (also when both assistants bear its number), each of the fourth
    // official.
    const std::uint16_t schiedsrichter = team.Schiedsrichter;
    // A number above the largest in the list has no slot in erster_, so the size is tested before
    // the access.
    if (schiedsrichter != 0 && schiedsrichter < erster_.size() && erster_[schiedsrichter] != 0) {
        bucheSchiedsrichter(saetze_[erster_[schiedsrichter] - 1], richtung, ZaehleKartenUndElfmeter(), von_, bis_);
    }
    const auto assistent = [&](TSchiedsrichter& s) { bucheAssistent(s, richtung, von_, bis_); };
    fuerStellen(team.Assistent1, assistent);
    if (team.Assistent2 != team.Assistent1) fuerStellen(team.Assistent2, assistent);
    fuerStellen(team.VierterOffizieller, [&](TSchiedsrichter& s) { bucheVierten(s, richtung, von_, bis_); });
}

// Takes the amounts from the caller instead of counting them from the match, and leaves
// appearances, penalties and seasons alone. The three amounts share one type, so swapping them
// goes unnoticed by the compiler: the order is red, yellow-red, yellow.
void AktualisiereSchiedsrichterKarten(std::string_view modus, std::span<TSchiedsrichter> liste, std::size_t anzahl,
                                      std::uint16_t rot, std::uint16_t gelbRot, std::uint16_t gelb) {
    const std::span<TSchiedsrichter> saetze = genutzt(liste, anzahl);
    const Richtung richtung = plusSonstMinus(modus);
    const std::uint16_t schiedsrichter = SpielSchiedsrichter.Schiedsrichter.Schiedsrichter;
    for (TSchiedsrichter& s : saetze) {
        if (schiedsrichter == 0 || s.SchiedsrichterNummer != schiedsrichter) continue;
        s.GelbeKarten = gezaehlt(s.GelbeKarten, richtung, gelb);
        s.GelbRoteKarten = gezaehlt(s.GelbRoteKarten, richtung, gelbRot);
        s.RoteKarten = gezaehlt(s.RoteKarten, richtung, rot);
    }
    schreibeZurueck(liste, saetze.size());
}

void AktualisiereTrainerStatistik(std::string_view modus, const QString& datum, char ergebnis, std::uint16_t trainer) {
    if (trainer == 0) return;
    std::vector<TTrainer> trainerListe(2);
    std::vector<TTrainerStationen> stationen(2);
    std::vector<TTrainerErfolge> erfolge(2);
    for (TTrainer& t : trainerListe) nullen(t);
    for (TTrainerStationen& s : stationen) nullen(s);
    for (TTrainerErfolge& e : erfolge) nullen(e);
    // Element 0 carries the number searched for; the coach found is read from element 1.
    trainerListe[0].TrainerNummer = trainer;
    std::uint16_t anzahl = 0;
    TrainerAbfrage(QString(), "SearchTrainerNr", anzahl, trainerListe, stationen, erfolge);
    TTrainer& t = trainerListe[1];
    // A coach whose stations record cannot be read is left alone: writing him back would put
    // an empty stations record where no stations record of his lies.
    if (anzahl == 0 || (t.StationenSatz != 0 && stationen[1].Datensatzart != 'S')) return;

    const Richtung richtung = plusOderMinus(modus);
    t.Spiele = gezaehlt(t.Spiele, richtung);
    const QString tag = datum.trimmed();
    // Stations are compared with the year first, so "05.03.2021" is turned into "20210305".
    const int station = TrainerStationAmDatum(
        stationen[1], DatumUmwandeln(QStringLiteral("JJJJMMTT"), QStringLiteral("TT.MM.JJJJ"), tag));
    // A match outside every station still counts in the coach's total above.
    if (station != 0) {
        TTrainerStation& s = stationen[1].Stationen[station];
        if (ergebnis == 'G') s.Siege = gezaehlt(s.Siege, richtung);
        if (ergebnis == 'U') s.Unentschieden = gezaehlt(s.Unentschieden, richtung);
        if (ergebnis == 'V') s.Niederlagen = gezaehlt(s.Niederlagen, richtung);
    }
    SchreibeTrainer("Update", 0, t, stationen[1], erfolge[1]);
}

// Pads shortened dates to eight characters and compares them as text, both ends included. The
// first fitting station wins, so a day shared by two stations goes to the lower number.
int TrainerStationAmDatum(const TTrainerStationen& stationen, const QString& datum) {
    const std::string tag = cp1252::vonQString(datum);
    for (std::size_t i = 1; i <= stationen.Stationen.groesse; ++i) {
        const TTrainerStation& s = stationen.Stationen[i];
        if (s.Beginn.empty()) continue;
        std::string beginn = s.Beginn.str();
        if (beginn.size() == 4) beginn += "0101";
        if (beginn.size() == 6) beginn += "01";
        std::string ende = s.Ende.str();
        // "2020" becomes "20203112", which as text lies after "20201231" and before "20210101", so
        // the whole year is covered.
        if (ende.size() == 4) ende += "3112";
        // 31 serves for every month: "20200231" sorts after each day of February and before
        // "20200301".
        if (ende.size() == 6) ende += "31";
        if (beginn <= tag && (ende.empty() || ende >= tag)) return static_cast<int>(i);
    }
    return 0;
}
