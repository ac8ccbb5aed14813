/*
 * Gathers, for the season open in LigaControl, the coaches with their stations and the match dates
 * of chosen clubs. The constructor fixes the date window and the season list, LiesTrainer loads
 * the records, InOffenerSaison places a station against that list, and LiesTermine collects the
 * dates that Termine hands out. The dates are worked out from the global SaisonDaten and
 * Spieltage, so reading another league replaces the open one in memory. For that reason a copy of
 * SaisonDaten is kept from the start, and beende or the destructor puts it back.
 */
#include "coaches/TrainerSaisonScan.h"

#include <algorithm>

#include "core/BildLookups.h"
#include "core/Cp1252.h"
#include "core/DatumRoutinen.h"
#include "core/LigaRoutinen.h"
#include "core/TLigaControl.h"
#include "core/TSaisonDaten.h"
#include "core/TrainerDatei.h"
#include "core/LigaLookups.h"
#include "core/ListenSaison.h"
#include "results/TSpieltagTabelleNeu.h"

namespace {

// The most matchdays a season holds.
constexpr int MaxSpieltage = 46;

// The date of the club's first match of the matchday against another club (an idle club's
// slot names no opponent); empty when there is none.
QString SpielDatumGegen(int tag, std::uint16_t verein) {
    const int spiele = std::min<int>(SaisonDaten.SpieleProSpieltag, 12);
    for (int k = 1; k <= spiele; ++k) {
        const TSpielpaarung& p = Spieltage[tag].Paarungen[k];
        if (p.HeimVerein == 0 || p.GastVerein == 0) continue;
        if (p.HeimVerein == verein || p.GastVerein == verein) return p.Datum.q();
    }
    return {};
}

// By number, the position (from 1) of the first record of `saetze` with that number; 0 for none.
template <typename T>
std::vector<std::uint32_t> ersteNachNummer(std::span<const T> saetze) {
    // The table reaches up to the highest number, and the positions start at 1 so that 0 can mean
    // "none". Numbers 5, 3, 5 give six elements with erste[5] = 1 and erste[3] = 2; the second 5
    // is ignored because its element is already set.
    std::uint16_t hoechste = 0;
    for (const T& satz : saetze) {
        const std::uint16_t nummer = satz.TrainerNummer;
        if (nummer > hoechste) hoechste = nummer;
    }
    std::vector<std::uint32_t> erste(saetze.empty() ? 0 : std::size_t{hoechste} + 1, 0);
    for (std::size_t i = 0; i < saetze.size(); ++i) {
        std::uint32_t& k = erste[saetze[i].TrainerNummer];
        if (k == 0) k = static_cast<std::uint32_t>(i + 1);
    }
    return erste;
}

}  // namespace

TSaisonfenster Saisonfenster(const QString& saison) {
    const QString jahr = saison.left(4);
    // Seven characters mean a season over two years, such as "2003/04". The bounds only serve text
    // comparison, so the upper one need not be a calendar day.
    if (saison.size() == 7) {
        return {jahr + QStringLiteral("0701"), QString::number(jahr.toInt() + 1) + QStringLiteral("0631")};
    }
    return {jahr + QStringLiteral("0101"), jahr + QStringLiteral("1231")};
}

QString SpieltagDateiMaske(const QString& saison) {
    if (saison.size() == 7) return saison.left(4) + u'-' + saison.mid(5, 2) + QStringLiteral("E.");
    return saison + QStringLiteral("E.");
}

TrainerSaisonScan::TrainerSaisonScan()
    : saison_(LigaControl.Saison.q()), offeneSaison_(SaisonDaten), fenster_(Saisonfenster(saison_)) {
    // The list holds the entries found for the season's file mask; its order decides the league
    // InOffenerSaison counts and the order of the dates.
    TLigaSaisonList liste(LigaControl);
    liste.SuchPfad = LigaControl.DatenPfad;
    liste.Suchen(SpieltagDateiMaske(saison_));
    for (int i = 1; i <= liste.AnzahlSaisons(); ++i) liste_.push_back(liste.Eintrag(i));
}

TrainerSaisonScan::~TrainerSaisonScan() {
    // Only the record is assigned here; wache_, if it was set, is destroyed as a member after this
    // body.
    if (!beendet_) SaisonDaten = offeneSaison_;
}

void TrainerSaisonScan::beende() {
    if (beendet_) return;
    // Set before the reload, which may throw, so that neither a second call nor the destructor
    // starts over.
    beendet_ = true;
    SaisonDaten = offeneSaison_;
    if (wache_) wache_->beende();
}

void TrainerSaisonScan::LiesTrainer() {
    std::vector<TTrainer> trainer;
    std::vector<TTrainerStationen> stationen;
    std::vector<TTrainerErfolge> erfolge;
    std::uint16_t anzahl = 0;
    TrainerAbfrage(QString(), "AlleTrainer", anzahl, trainer, stationen, erfolge);
    // The lists from element 1 on, taken over without copying their records.
    trainer.resize(std::min<std::size_t>(anzahl + 1u, trainer.size()));
    trainer_ = std::move(trainer);
    // The query grows the station list to the records it found, however many there are.
    stationen_ = std::move(stationen);
    // Both tables count from element 1, as the lists do, so a position can index trainer_ or
    // stationen_ directly. Trainer() views trainer_, which must be filled by now.
    trainerNachNummer_ = ersteNachNummer(Trainer());
    stationenNachNummer_ = ersteNachNummer(std::span<const TTrainerStationen>(stationen_).subspan(
        std::min<std::size_t>(1, stationen_.size())));
}

std::span<const TTrainer> TrainerSaisonScan::Trainer() const {
    return std::span<const TTrainer>(trainer_).subspan(std::min<std::size_t>(1, trainer_.size()));
}

const TTrainerStationen* TrainerSaisonScan::StationenVon(const TTrainer& trainer) const {
    // A number beyond the table counts as not found, as does every number before LiesTrainer has
    // run. The pointer returned leads into stationen_ and ends with the next LiesTrainer.
    const std::size_t k = trainer.TrainerNummer < stationenNachNummer_.size()
                              ? stationenNachNummer_[trainer.TrainerNummer] : 0;
    return k == 0 ? nullptr : &stationen_[k];
}

const TTrainer* TrainerSaisonScan::TrainerMitNummer(std::uint16_t nummer) const {
    const std::size_t k = nummer < trainerNachNummer_.size() ? trainerNachNummer_[nummer] : 0;
    return k == 0 ? nullptr : &trainer_[k];
}

TSaisonPlatz TrainerSaisonScan::InOffenerSaison(const TTrainerStation& station) {
    TSaisonPlatz platz;
    platz.Verein = station.VereinsNummer;
    if (liste_.empty() || station.VereinsNummer == 0) return platz;
    // A station whose seasons cannot reach the open one: it begins more than a year after the
    // season's first year, or ends before it.
    const int jahr = saison_.left(4).toInt();
    const QString ende = station.Ende.q();
    // Spares the season look-up. For 2003/04 a station begun in 2005 or ended in 2002 drops out,
    // while one begun in 2004 stays, since the season runs into that year. An empty end means
    // still in office.
    if (station.Beginn.q().left(4).toInt() > jahr + 1 || (!ende.isEmpty() && ende.left(4).toInt() < jahr)) return platz;
    if (!vereinsSaisons_) vereinsSaisons_ = std::make_unique<VereinsSaisons>();
    const std::vector<TVereinsSaison> saisons =
        vereinsSaisons_->SaisonsDesVereins(station.Beginn.q(), station.Ende.q(), station.VereinsNummer);
    const std::string_view liga = liste_.front().LigaName.sv();
    const std::string_view saison = LigaControl.Saison.sv();
    for (const TVereinsSaison& s : saisons) {
        if (s.Saison.sv() != saison || s.LigaName.sv() != liga) continue;
        ++platz.Anzahl;
        platz.Verein = s.Verein;
    }
    // Compares the season alone, not the league, so it can be true while Anzahl is 0.
    platz.LetzteIstOffene = !saisons.empty() && saisons.back().Saison.sv() == saison;
    return platz;
}

void TrainerSaisonScan::sammleTermine(const TLigaSaisonEintrag& e, TerminArt art,
                                      std::map<std::uint16_t, std::vector<TSpieltermin>>& termine) {
    // Works on whatever season is in memory, so the caller must have loaded entry e before.
    const ImVerzeichnisDerSaison imVerzeichnis(e);
    const int aktuell = std::min<int>(SaisonDaten.AktuellerSpieltag, MaxSpieltage);
    // With matchday 20 of 34 current, ImAmt runs to 34 and Spiele stops at 20.
    const int letzter = art == TerminArt::ImAmt ? std::min<int>(SaisonDaten.AnzahlSpieltage, MaxSpieltage) : aktuell;
    for (auto& [verein, liste] : termine) {
        for (int tag = 1; tag <= letzter; ++tag) {
            QString datum;
            if (art == TerminArt::Spiele) {
                datum = SpielDatumGegen(tag, verein);
            } else {
                datum = tag <= aktuell ? SpielDatumVonVerein(tag, verein)
                                       : TSpieltagTabelleNeu::SpielTextVonVerein(tag, verein);
            }
            // A matchday without a date leaves a gap, so an element's place in the list is not its
            // matchday; Spieltag carries that.
            if (datum.trimmed().isEmpty()) continue;
            liste.push_back({DatumUmwandeln(QStringLiteral("JJJJMMTT"), QStringLiteral("TTMMJJJJ"), datum),
                             static_cast<std::uint8_t>(tag), e.IstRundenliga});
        }
    }
}

void TrainerSaisonScan::LiesTermine(const std::vector<std::uint16_t>& vereine, TerminArt art) {
    termine_.clear();
    // Creates an empty list per club; a club named twice still gets one list, so its dates are not
    // doubled.
    for (const std::uint16_t v : vereine) termine_[v];
    if (termine_.empty()) return;
    // The dates of each entry apart, joined in list order at the end.
    std::vector<std::map<std::uint16_t, std::vector<TSpieltermin>>> jeEintrag(liste_.size(), termine_);
    // The open season's matchdays are in memory while no other season's have been read.
    std::size_t ausDemSpeicher = liste_.size();
    // This entry has to come before the loop below, whose first load overwrites the matchdays in
    // memory. Once wache_ is set, by an earlier call for instance, they are no longer the open
    // season's and this entry is read from its files too.
    for (std::size_t i = 0; i < liste_.size() && !wache_; ++i) {
        const TLigaSaisonEintrag& e = liste_[i];
        if (e.Saison.sv() != LigaControl.Saison.sv() || e.LigaExt.sv() != LigaControl.LigaExt.sv()) continue;
        SaisonDaten = offeneSaison_;
        sammleTermine(e, art, jeEintrag[i]);
        ausDemSpeicher = i;
        break;
    }
    for (std::size_t i = 0; i < liste_.size(); ++i) {
        if (i == ausDemSpeicher) continue;
        // Pushed only when another season is really read, so a list with just the open league
        // needs no reload in beende.
        if (!wache_) wache_.emplace();
        // A season whose files cannot be read gives no dates.
        if (LadeListenSaison(liste_[i])) sammleTermine(liste_[i], art, jeEintrag[i]);
    }
    // With the open league at index 1 of three, the entries were gathered as 1, 0, 2 but are
    // joined as 0, 1, 2.
    for (auto& eintrag : jeEintrag) {
        for (auto& [verein, termine] : eintrag) {
            std::vector<TSpieltermin>& alle = termine_[verein];
            alle.insert(alle.end(), termine.begin(), termine.end());
        }
    }
}

const std::vector<TSpieltermin>& TrainerSaisonScan::Termine(std::uint16_t verein) const {
    static const std::vector<TSpieltermin> keine;
    // Looks up without inserting; an unknown club gets the shared empty list.
    const auto it = termine_.find(verein);
    return it == termine_.end() ? keine : it->second;
}

QString LaufendeNummer(int r) {
    return (r < 10 ? QStringLiteral("  ") : QString()) + QString::number(r) + u'.';
}

QString TrainerAnzeigename(const QString& nachname, const QString& vorname, int laenge) {
    QString name = nachname;
    if (!vorname.isEmpty()) name += QStringLiteral(", ") + vorname;
    // The limit covers the whole text, comma included: "Müller, Karl" cut to 10 becomes "Müller,
    // Ka".
    return name.left(laenge);
}

QString TrainerSaisonLigaName() {
    if (LigaControl.RundenStammExt.q().trimmed().isEmpty()) return LigaControl.LigaName.q();
    return LigaNameTextVonExt(LigaControl.RundenStammExt.sv());
}
