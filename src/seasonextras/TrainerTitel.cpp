/*
 * Finds the coach who was at a club on a reference date and, after a Yes, enters a title among his
 * successes. The date is that of the club's match on the current matchday of the season data, and
 * getting it may replace those shared data with another season. A caller can do everything at once
 * with AktualisiereTrainerTitel, or fix club and date early with MerkeTrainerTitel and book later.
 * Both ways end in trageTitelEin, which keeps the coaches read in `bestand` for further calls
 * until a title is written.
 */
#include "seasonextras/TrainerTitel.h"

#include <vector>

#include "core/Cp1252.h"
#include "core/DatumRoutinen.h"
#include "core/LigaRoutinen.h"
#include "core/SaisonDateien.h"
#include "core/TLigaControl.h"
#include "core/TSaisonDaten.h"
#include "core/TrainerDatei.h"
#include "core/VereinsLookups.h"
#include "platform/Meldungen.h"

namespace {

// The number of station and success slots per coach; the loops run from 1 up to and including
// these values.
constexpr int Stationen = 35;
constexpr int Erfolge = 30;

// The flag index of a title kind in a success; -1 for an unknown kind.
int titelIndex(const QString& titelart) {
    if (titelart == QStringLiteral("Meister")) return 0;
    if (titelart == QStringLiteral("Pokalsieger")) return 1;
    if (titelart == QStringLiteral("Ligapokal")) return 2;
    if (titelart == QStringLiteral("Supercupsieger")) return 3;
    return -1;
}

// Station dates may be just a year or a year and month. Filling them up lets them be compared as
// text: "2019" becomes "20190101" and "201907" becomes "20190701".
QString beginnVoll(const QString& d) {
    if (d.size() == 4) return d + QStringLiteral("0101");
    if (d.size() == 6) return d + QStringLiteral("01");
    return d;
}

QString endeVoll(const QString& d) {
    if (d.size() == 4) return d + QStringLiteral("3112");
    if (d.size() == 6) return d + QStringLiteral("31");
    return d;
}

// Proposes the first coach whose station at the club covers `datum` and, on Yes, gives him the
// title; defined after the functions it uses.
TrainerTitelErgebnis trageTitelEin(const QString& jahr, std::uint16_t verein, const QString& titelart,
                                   const QString& datum, TrainerBestand& bestand);

// Empty when no matchday is current or the match has no full eight-character date.
// StationDecktDatum accepts no station for an empty date, so the title then ends as OhneTrainer.
QString referenzDatum(std::uint16_t verein) {
    if (SaisonDaten.AktuellerSpieltag == 0) return {};
    const QString datum = SpielDatumVonVerein(SaisonDaten.AktuellerSpieltag, verein);
    if (datum.size() != 8) return {};
    return DatumUmwandeln(QStringLiteral("JJJJMMTT"), QStringLiteral("TTMMJJJJ"), datum);
}

// The same for the title season of `jahr`, loaded first unless it is the open season or
// `saisonGeladen` says the season data already hold it.
QString referenzDatumDerSaison(const QString& jahr, std::uint16_t verein, bool saisonGeladen) {
    const QString saison = saisonGeladen ? QString() : TitelSaison(jahr);
    // The open season is used as it is in memory. For another season the shared data are cleared
    // and loaded and not restored afterwards, so the caller has to reload whatever it still needs.
    if (!saisonGeladen && LigaControl.Saison.q() != saison) {
        ClearSaisonDaten();
        ClearSpieltage();
        const std::string s = cp1252::vonQString(saison);
        if (LadeSaisonDaten(s, LigaControl.LigaExt.sv(), LigaControl.DatenPfad)) {
            LadeSpieltage(s, LigaControl.LigaExt.sv(), LigaControl.DatenPfad);
        }
    }
    return referenzDatum(verein);
}

}  // namespace

// A station without a beginning covers nothing. An empty end means it is still running: "2019"
// with no end fails the first test for "20210301", since the empty end sorts before it, but passes
// the second.
bool StationDecktDatum(const TTrainerStation& station, const QString& datum) {
    const QString beginn = station.Beginn.q().trimmed();
    const QString ende = station.Ende.q().trimmed();
    if (beginn.isEmpty()) return false;
    if (beginnVoll(beginn) <= datum && endeVoll(ende) >= datum) return true;
    return beginn <= datum && ende.isEmpty();
}

// Uses a store of coaches for this one call. For several titles in a row the overload with
// `bestand` avoids reading all coaches again.
TrainerTitelErgebnis AktualisiereTrainerTitel(const QString& jahr, const QString& vereinsname, const QString& titelart,
                                             bool saisonGeladen) {
    TrainerBestand bestand;
    return AktualisiereTrainerTitel(jahr, vereinsname, titelart, saisonGeladen, bestand);
}

TrainerTitelErgebnis AktualisiereTrainerTitel(const QString& jahr, const QString& vereinsname, const QString& titelart,
                                             bool saisonGeladen, TrainerBestand& bestand) {
    const std::uint16_t verein = VereinsNummerVonName(vereinsname);
    // An unknown club or title kind is refused before the season is touched; trageTitelEin relies
    // on this, because it uses the title index unchecked.
    if (verein == 0 || titelIndex(titelart) < 0) return TrainerTitelErgebnis::OhneVerein;
    return trageTitelEin(jahr, verein, titelart, referenzDatumDerSaison(jahr, verein, saisonGeladen), bestand);
}

// Fixes club number and date now, so that the later booking needs no season data. An unknown club
// gives number 0 and no date, and the booking then returns OhneVerein.
TrainerTitelVormerkung MerkeTrainerTitel(const QString& jahr, const QString& vereinsname, bool saisonGeladen) {
    TrainerTitelVormerkung titel{jahr, VereinsNummerVonName(vereinsname), {}};
    if (titel.verein != 0) titel.referenzDatum = referenzDatumDerSaison(jahr, titel.verein, saisonGeladen);
    return titel;
}

TrainerTitelErgebnis AktualisiereTrainerTitel(const TrainerTitelVormerkung& titel, const QString& titelart,
                                             TrainerBestand& bestand) {
    if (titel.verein == 0 || titelIndex(titelart) < 0) return TrainerTitelErgebnis::OhneVerein;
    return trageTitelEin(titel.jahr, titel.verein, titelart, titel.referenzDatum, bestand);
}

namespace {

TrainerTitelErgebnis trageTitelEin(const QString& jahr, std::uint16_t verein, const QString& titelart,
                                   const QString& datum, TrainerBestand& bestand) {
    const int flag = titelIndex(titelart);
    if (!bestand.geladen) {
        // Each list starts with one placeholder, as the entries are counted from 1.
        bestand.trainer.assign(1, TTrainer{});
        bestand.stationen.assign(1, TTrainerStationen{});
        std::vector<TTrainerErfolge> erfolge(1);
        TrainerAbfrage({}, "AlleTrainer", bestand.anzahl, bestand.trainer, bestand.stationen, erfolge);
        for (std::size_t s = 1; s < bestand.stationen.size(); ++s) {
            const TTrainerStationen& st = bestand.stationen[s];
            // Maps a coach number to the position of his station record; if there are several,
            // try_emplace keeps the first.
            if (st.Datensatzart == 'S') bestand.stationenDes.try_emplace(st.TrainerNummer, s);
        }
        bestand.geladen = true;
    }
    const std::vector<TTrainer>& trainer = bestand.trainer;
    const std::vector<TTrainerStationen>& stationen = bestand.stationen;
    // A copy, because the query by coach number further down overwrites it with its own result
    // count.
    std::uint16_t anzahl = bestand.anzahl;
    const TTrainer* kandidat = nullptr;
    // The search stops at the first coach that fits. If the user answers No below, no other coach
    // is offered.
    for (std::size_t t = 1; t <= anzahl && !kandidat; ++t) {
        const auto eigene = bestand.stationenDes.find(trainer[t].TrainerNummer);
        if (eigene == bestand.stationenDes.end()) continue;
        for (int i = 1; i <= Stationen; ++i) {
            const TTrainerStation& st = stationen[eigene->second].Stationen[i];
            if (st.VereinsNummer == verein && StationDecktDatum(st, datum)) {
                kandidat = &trainer[t];
                break;
            }
        }
    }
    if (!kandidat) return TrainerTitelErgebnis::OhneTrainer;

    const QString name = (kandidat->Nachname.q() + u' ' + kandidat->Vorname.q()).left(50);
    if (!meldung::frageJaNein(QStringLiteral("Soll ein update der Trainer Datenbank durchgeführt werden ?\rTrainer ") +
                                name + QStringLiteral(" mit dem Titel ") + titelart + u' ' + jahr + u'.')) {
        return TrainerTitelErgebnis::Abgelehnt;
    }

    std::vector<TTrainer> einer(2);
    std::vector<TTrainerStationen> seineStationen(2);
    std::vector<TTrainerErfolge> seineErfolge(2);
    // Entry 0 carries the number searched for, and the coach found is taken from entry 1. Fresh
    // records are read for the update, since the lists in `bestand` keep no successes.
    einer[0].TrainerNummer = kandidat->TrainerNummer;
    TrainerAbfrage({}, "SearchTrainerNr", anzahl, einer, seineStationen, seineErfolge);
    if (anzahl == 0) return TrainerTitelErgebnis::OhneTrainer;
    TTrainerStationen& st = seineStationen[1];
    TTrainerErfolge& er = seineErfolge[1];
    // A coach without a success record gets a new one: it takes the next free record number, and
    // the station record is linked to it through `ErfolgeSatz`.
    if (st.ErfolgeSatz == 0) {
        std::uint16_t naechster = 0;
        std::vector<TTrainer> t(1);
        std::vector<TTrainerStationen> s(1);
        std::vector<TTrainerErfolge> e(1);
        TrainerAbfrage({}, "NextRecordNr", naechster, t, s, e);
        er = TTrainerErfolge{};
        er.Datensatzart = 'E';
        er.Satznummer = naechster;
        er.TrainerNummer = kandidat->TrainerNummer;
        st.ErfolgeSatz = naechster;
    }

    const QString j = jahr.trimmed();
    // Checked over all slots before one is chosen, so an existing title is reported and nothing is
    // written.
    for (int i = 1; i <= Erfolge; ++i) {
        const TTrainerErfolg& e = er.Erfolge[i];
        if (e.Jahr.q().trimmed() == j && e.VereinsNummer == verein && e.Titel[flag] == 1) {
            meldung::information(QStringLiteral("Der ") + titelart + QStringLiteral("-Titel ist bereits in der Datenbank\r") +
                                   QStringLiteral("dem Trainer ") + name + QStringLiteral(" zugewiesen."));
            return TrainerTitelErgebnis::Vorhanden;
        }
    }
    // The success of the same year and club takes the title; else a free slot. A success of the
    // same year at another club keeps its club.
    int platz = 0;
    for (int i = 1; i <= Erfolge && platz == 0; ++i) {
        if (er.Erfolge[i].Jahr.q().trimmed() == j && er.Erfolge[i].VereinsNummer == verein) platz = i;
    }
    for (int i = 1; i <= Erfolge && platz == 0; ++i) {
        if (er.Erfolge[i].Jahr.q().trimmed().isEmpty()) platz = i;
    }
    if (platz == 0) {
        meldung::information(QStringLiteral("Der ") + titelart + QStringLiteral("-Titel konnte dem Trainer ") + name +
                               QStringLiteral(" nicht zugewiesen werden:\rAlle Erfolge des Trainers sind belegt."));
        return TrainerTitelErgebnis::KeinPlatz;
    }
    TTrainerErfolg& e = er.Erfolge[platz];
    e.Jahr.setQ(j);
    e.VereinsNummer = verein;
    // Only the flag of this kind is set, so one entry can hold several titles: a cup win added to
    // a championship of the same year and club leaves both flags at 1.
    e.Titel[flag] = 1;
    SortiereErfolge(er);
    // The lists read before no longer match once the title is written, so the next call has to
    // read them anew. This also invalidates `kandidat`; from here on only the local copies and
    // `name` may be used.
    bestand = TrainerBestand{};
    SchreibeTrainer("Update", 0, einer[1], st, er);
    meldung::information(QStringLiteral("Update der Trainerdaten für ") + name + QStringLiteral(" wurde durchgeführt."));
    return TrainerTitelErgebnis::Eingetragen;
}

}  // namespace
