/*
 * Generates the coaches of a league, either as one fixed coach per club or as whole careers. For
 * careers, planeKarrieren builds coaches and stations in plan_ without writing them;
 * benenneTrainer and vergibMeistertitel then add results and titles, and schreibeKarrieren finally
 * sorts the plan, writes it and copies it to daten_. Until then coaches are referred to by their
 * index in plan_, because their numbers are given at the end of planning. A club is kept under its
 * first number while planning and gets the number valid for the station afterwards.
 */
#include "support/TestLigaGenerator.h"

namespace testliga {

void Generator::schreibeTrainer() {
    // With careers on, the draws are made and thrown away, so zufall_ advances as in the simple
    // case and whatever is drawn from it later stays the same.
    if (o_.trainerKarrieren) {
        for (std::size_t i = 0; i < daten_.vereine.size(); ++i) {
            zufall_.eines(Nachnamen);
            zufall_.eines(Vornamen);
            geburtsdatum(o_.ersteSaison - 60, o_.ersteSaison - 35);
        }
        return;
    }
    std::uint16_t satz = 0;
    if (verknuepft()) {
        std::vector<TTrainer> t;
        std::vector<TTrainerStationen> st;
        std::vector<TTrainerErfolge> e;
        // Only the record count is wanted; the three lists are there because the call asks for
        // them.
        TrainerAbfrage(QString(), "Anzahl", satz, t, st, e);
    }
    for (const std::uint16_t verein : daten_.vereine) {
        TTrainer trainer;
        TTrainerStationen stationen;
        TTrainerErfolge erfolge;
        nullen(trainer);
        nullen(stationen);
        nullen(erfolge);
        trainer.Datensatzart = 'T';
        trainer.Satznummer = satz;
        trainer.TrainerStatus = 'A';
        // Each coach takes two records, his own and the one for his stations, so numbers go up in
        // steps of two: from an empty file, coach 1 has records 0 and 1, coach 3 has records 2 and
        // 3.
        trainer.TrainerNummer = static_cast<std::uint16_t>(satz + 1);
        trainer.Nachname.setQ(zufall_.eines(Nachnamen));
        trainer.Vorname.setQ(zufall_.eines(Vornamen));
        trainer.Geburtsdatum.setQ(geburtsdatum(o_.ersteSaison - 60, o_.ersteSaison - 35));
        trainer.Bild = "NONE";
        trainer.Nationalitaet = "BRD";
        trainer.StationenSatz = static_cast<std::uint16_t>(satz + 1);
        stationen.Datensatzart = 'S';
        stationen.Satznummer = static_cast<std::uint16_t>(satz + 1);
        stationen.TrainerNummer = trainer.TrainerNummer;
        stationen.Stationen[1].Beginn.setQ(QString::number(o_.ersteSaison) + QStringLiteral("0701"));
        // A station still open moves to the new number of a renamed club.
        stationen.Stationen[1].VereinsNummer = vereinZuletzt(verein);
        stationen.Stationen[1].Trainerfunktion = 1;
        SchreibeTrainer("Neu", 0, trainer, stationen, erfolge);
        daten_.trainerDesVereins[verein] = trainer.TrainerNummer;
        satz = static_cast<std::uint16_t>(satz + 2);
    }
    // Lets a renamed club be looked up under its new number too. The first change comes first,
    // because the second may start from the number it introduces.
    for (const TestLiga::Namensaenderung* n : {&daten_.namensaenderung, &daten_.zweiteNamensaenderung}) {
        if (n->alt == 0) continue;
        daten_.spielerDesVereins[n->neu] = daten_.spielerDesVereins[n->alt];
        daten_.trainerDesVereins[n->neu] = daten_.trainerDesVereins[n->alt];
    }
}

// Writes a start date only as precisely as it needs: 1 January 2001 becomes 2001, and 1 July 2001
// becomes 200107 in about half the cases. The random draw happens only on the first day of another
// month, so changing the dates shifts the later draws.
QString Generator::beginnText(const QDate& d) {
    if (d.month() == 1 && d.day() == 1) return QString::number(d.year());
    if (d.day() == 1 && trainerKarriere_.zahl(0, 1) == 0) return d.toString(QStringLiteral("yyyyMM"));
    return tagText(d);
}

// The counterpart for end dates: 31 December shortens to the year, and the last day of another
// month sometimes to year and month.
QString Generator::endeText(const QDate& d) {
    if (d.month() == 12 && d.day() == 31) return QString::number(d.year());
    if (d.day() == d.daysInMonth() && trainerKarriere_.zahl(0, 1) == 0) return d.toString(QStringLiteral("yyyyMM"));
    return tagText(d);
}

// A season runs from July to June, so March 2002 belongs to 2001, which is index 1 if the first
// season is 2000. Dates outside the generated seasons are clamped to the first or last one.
int Generator::saisonIndex(const QDate& tag) const {
    const int jahr = tag.month() >= 7 ? tag.year() : tag.year() - 1;
    return std::clamp(jahr - o_.ersteSaison, 0, o_.saisons - 1);
}

// Returns the index in plan_ rather than a reference, since a later push_back may move the
// coaches.
int Generator::neuerTrainer() {
    PlanTrainer t;
    t.nachname = trainerKarriere_.eines(Nachnamen);
    t.vorname = trainerKarriere_.eines(Vornamen);
    if (trainerKarriere_.zahl(1, 8) == 1) t.spitzname = trainerKarriere_.eines(Spitznamen);
    t.geburtsdatum = datumText(QDate(trainerKarriere_.zahl(o_.ersteSaison - 65, o_.ersteSaison - 32),
                                     trainerKarriere_.zahl(1, 12), trainerKarriere_.zahl(1, 28)));
    t.nationalitaet = QString::fromStdString(trainerKarriere_.eines(TrainerNationen));
    plan_.push_back(std::move(t));
    return static_cast<int>(plan_.size()) - 1;
}

// Finds a coach who is free from the given day, leaving out ausser, usually the one being
// replaced. Coaches from the other league go first, so that they get a station here. Otherwise a
// free one is reused in 55 of 100 cases, and a new one is made in the rest or when nobody is free.
int Generator::freierOderNeuerTrainer(const QDate& ab, int ausser) {
    std::vector<int> frei;
    std::vector<int> fremd;
    for (std::size_t i = 0; i < plan_.size(); ++i) {
        if (static_cast<int>(i) == ausser || !plan_[i].frei(ab)) continue;
        frei.push_back(static_cast<int>(i));
        if (plan_[i].ausAndererLiga) fremd.push_back(static_cast<int>(i));
    }
    if (!fremd.empty()) return fremd.front();
    if (!frei.empty() && trainerKarriere_.zahl(1, 100) <= 55) return trainerKarriere_.eines(frei);
    return neuerTrainer();
}

// Opens a station; it stays open as long as bis is an invalid date. The returned reference holds
// only until the same coach gets another station.
PlanStation& Generator::beginne(int trainer, std::size_t vereinsIndex, const QDate& von, std::uint8_t funktion) {
    PlanStation st;
    st.von = von;
    st.basisVerein = daten_.vereine[vereinsIndex];
    st.funktion = funktion;
    st.beginn = beginnText(von);
    // Only functions 1 and 3 can be named for a match or a title; an assistant with function 2 is
    // passed over in those searches.
    st.benannt = funktion == 1 || funktion == 3;
    std::vector<PlanStation>& stationen = plan_[static_cast<std::size_t>(trainer)].stationen;
    stationen.push_back(st);
    return stationen.back();
}

void Generator::beende(PlanStation& st, const QDate& bis, std::uint8_t abgang) {
    st.bis = bis;
    st.ende = endeText(bis);
    st.abgang = abgang;
}

// Each club must have exactly one open named station, held by its current chef. Interim stations
// are closed as soon as they are made, so they are not found here. The exception reports a plan
// that broke this rule.
PlanStation& Generator::offeneStation(int trainer, std::size_t vereinsIndex) {
    for (PlanStation& st : plan_[static_cast<std::size_t>(trainer)].stationen) {
        if (st.basisVerein == daten_.vereine[vereinsIndex] && !st.bis.isValid() && st.benannt) return st;
    }
    throw std::logic_error("a club without its coach");
}

// Fetches up to anzahl coaches from the first suitable other league that has any. Only personal
// data is taken, not their stations. A linked league gets none.
std::vector<PlanTrainer> Generator::trainerAndererLiga(std::size_t anzahl) {
    std::vector<PlanTrainer> gefunden;
    if (verknuepft()) return gefunden;
    for (std::size_t i = 1; i <= LigenInListe() && gefunden.empty(); ++i) {
        const TLiga liga = LigaListe[i];
        if (liga.LigaExt == o_.ligaExt || !(liga.StammExt == liga.LigaExt)) continue;
        WaehleLigaNachExt(liga.LigaExt.sv());
        std::uint16_t n = 0;
        std::vector<TTrainer> trainer(1);
        std::vector<TTrainerStationen> stationen(1);
        std::vector<TTrainerErfolge> erfolge(1);
        TrainerAbfrage(QString(), "AlleTrainer", n, trainer, stationen, erfolge);
        // The own league is selected again at once, so the loop may go on or return at any point.
        WaehleLiga(o_.ligaName);
        std::vector<std::pair<int, std::size_t>> rang;  // stations, position
        for (std::size_t k = 1; k <= n; ++k) {
            int belegt = 0;
            for (std::size_t j = 1; j < stationen.size(); ++j) {
                if (stationen[j].TrainerNummer != trainer[k].TrainerNummer) continue;
                // A station counts as used when its start is filled. The coaches with the most
                // stations come first, and equal ones keep their file order through the stable
                // sort.
                for (const TTrainerStation& st : stationen[j].Stationen) belegt += st.Beginn.empty() ? 0 : 1;
                break;
            }
            rang.emplace_back(belegt, k);
        }
        std::stable_sort(rang.begin(), rang.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        for (std::size_t k = 0; k < rang.size() && k < anzahl; ++k) {
            const TTrainer& t = trainer[rang[k].second];
            PlanTrainer p;
            p.nachname = t.Nachname.q();
            p.vorname = t.Vorname.q();
            p.spitzname = t.Spitzname.q();
            p.geburtsdatum = t.Geburtsdatum.q();
            p.nationalitaet = t.Nationalitaet.q();
            p.ausAndererLiga = true;
            gefunden.push_back(std::move(p));
        }
    }
    return gefunden;
}

// Plans the careers season by season: first the opening coach of each club and some assistants,
// then the changes, then posts outside the clubs, and last the numbers.
void Generator::planeKarrieren() {
    if (verknuepft()) {
        std::vector<TTrainer> t;
        std::vector<TTrainerStationen> st;
        std::vector<TTrainerErfolge> e;
        TrainerAbfrage(QString(), "Anzahl", trainerBasis_, t, st, e);
    }
    // These coaches must be first in plan_, because the loop below gives club i the coach at index
    // i while that one comes from the other league.
    for (PlanTrainer& p : trainerAndererLiga(3)) plan_.push_back(std::move(p));
    const std::size_t vereine = daten_.vereine.size();
    const int spieltage = spieltageBei(o_.vereine);
    std::vector<int> chef(vereine);
    for (std::size_t i = 0; i < vereine; ++i) {
        // The start is spread over up to three earlier years: with a first season of 2000, the
        // fourth club's coach began on 1 July 1997.
        const QDate start(o_.ersteSaison - static_cast<int>(i % 4), 7, 1);
        chef[i] = i < plan_.size() && plan_[i].ausAndererLiga ? static_cast<int>(i) : neuerTrainer();
        beginne(chef[i], i, start, 1);
        if (trainerKarriere_.zahl(0, 1) == 0) {
            const int co = neuerTrainer();
            const QDate von(o_.ersteSaison + trainerKarriere_.zahl(0, o_.saisons - 1), 7, 1);
            PlanStation& st = beginne(co, i, von, 2);
            // About two thirds of the assistants leave after two years; the others stay open.
            if (trainerKarriere_.zahl(0, 2) != 0) beende(st, QDate(von.year() + 2, 6, 30), 0);
        }
    }
    enum Ereignis { Keines, Sommer, Mitte, Winter };
    for (int s = 0; s < o_.saisons; ++s) {
        const int jahr = o_.ersteSaison + s;
        for (std::size_t i = 0; i < vereine; ++i) {
            // The weights follow the order of Ereignis: 55 for no change, 20 summer, 17 during the
            // season, 8 winter. The draw is made even where the lines below override it.
            int ereignis = trainerKarriere_.gewichtet(std::array<int, 4>{55, 20, 17, 8});
            // Every league shows each kind of change at least once.
            if (s == 0 && i == 0) ereignis = Winter;
            if (s == 0 && i == 1 % vereine) ereignis = Mitte;
            if (s == std::min(1, o_.saisons - 1) && i == 2 % vereine) ereignis = Sommer;
            PlanStation& alt = offeneStation(chef[i], i);
            QDate ende;
            QDate neu;
            std::uint8_t abgang = 0;
            if (ereignis == Sommer) {
                ende = QDate(jahr, 6, 30);
                neu = QDate(jahr, 7, 1);
                // Repeating a value in such a list makes it more likely: during the season, 1 is
                // drawn in three of five cases.
                abgang = static_cast<std::uint8_t>(trainerKarriere_.eines(std::vector<int>{0, 3, 7, 2}));
            } else if (ereignis == Winter) {
                ende = QDate(jahr, 12, 31);
                neu = QDate(jahr + 1, 1, 1);
                abgang = static_cast<std::uint8_t>(trainerKarriere_.eines(std::vector<int>{2, 3, 5}));
            } else if (ereignis == Mitte) {
                // The change falls between matchday 2 and the third from last, so matches remain
                // on both sides. The coach leaves the day after the match and the successor starts
                // 15 days later.
                const QDate tag = spieltagsDatum(jahr, trainerKarriere_.zahl(2, spieltage - 3));
                ende = tag.addDays(1);
                neu = tag.addDays(16);
                abgang = static_cast<std::uint8_t>(trainerKarriere_.eines(std::vector<int>{1, 1, 1, 6, 3}));
            }
            // A station must not end before it began. A coach who started on 1 July 2000 cannot
            // leave in the summer change of 30 June 2000, so that change is dropped.
            if (ereignis == Keines || !(alt.von < ende)) continue;
            // alt is closed before a successor is looked for, as neuerTrainer may enlarge plan_;
            // alt is not used after that.
            beende(alt, ende, abgang);
            const int bisher = chef[i];
            if (ereignis == Mitte) {
                const int interim = freierOderNeuerTrainer(ende.addDays(1), bisher);
                // The interim coach covers the gap without overlap: for a match on day 10, the old
                // coach ends on day 11, the interim works from day 12 to 25 and the successor
                // starts on day 26.
                beende(beginne(interim, i, ende.addDays(1), 3), neu.addDays(-1), 7);
            }
            chef[i] = freierOderNeuerTrainer(neu, bisher);
            beginne(chef[i], i, neu, 1);
        }
    }
    // This has to come before the numbering and before the matches, as it extends careers by
    // stations without a club.
    planeVerbandsposten();
    for (std::size_t i = 0; i < vereine; ++i) daten_.trainerDesVereins[daten_.vereine[i]] = 0;
    for (std::size_t k = 0; k < plan_.size(); ++k) {
        PlanTrainer& t = plan_[k];
        // Uses the same two records per coach as schreibeTrainer: with an empty file, the first
        // three get 1, 3 and 5.
        t.nummer = static_cast<std::uint16_t>(trainerBasis_ + 2 * k + 1);
        for (PlanStation& st : t.stationen) {
            // Posts outside a club have no club number to convert.
            if (st.basisVerein == 0) continue;
            // A station still open moves to the new number of a renamed club.
            st.verein = st.bis.isValid() ? vereinInSaison(st.basisVerein, saisonIndex(st.von))
                                         : vereinZuletzt(st.basisVerein);
            if (st.benannt && !st.bis.isValid()) daten_.trainerDesVereins[st.basisVerein] = t.nummer;
        }
    }
    for (const TestLiga::Namensaenderung* n : {&daten_.namensaenderung, &daten_.zweiteNamensaenderung}) {
        if (n->alt != 0) daten_.trainerDesVereins[n->neu] = daten_.trainerDesVereins[n->alt];
    }
}

// Gives up to three coaches a station without a club, one after and two before their club careers.
// Coaches from the other league are left out.
void Generator::planeVerbandsposten() {
    const auto ersteVon = [this](std::size_t k) { return plan_[k].stationen.front().von; };
    std::optional<std::size_t> letzter;
    for (std::size_t k = 0; k < plan_.size(); ++k) {
        const PlanTrainer& t = plan_[k];
        // The distant date asks whether the coach stays free for good, not just for one season.
        if (t.stationen.size() < 2 || t.ausAndererLiga || !t.frei(QDate(9999, 1, 1))) continue;
        if (!letzter || plan_[*letzter].stationen.back().bis < t.stationen.back().bis) letzter = k;
    }
    if (letzter) {
        PlanTrainer& t = plan_[*letzter];
        PlanStation st;
        // The post begins on 1 January after the last station's end year: an end in June 2001
        // gives 1 January 2002. It is left open, and vergeben marks the coach as taken.
        st.von = QDate(t.stationen.back().bis.year() + 1, 1, 1);
        st.beginn = QString::number(st.von.year());
        st.funktion = 9;
        t.stationen.push_back(st);
        t.vergeben = true;
    }
    std::vector<std::size_t> andere;
    for (std::size_t k = 0; k < plan_.size(); ++k) {
        // If no coach was chosen above, letzter is empty and differs from each index, so nobody is
        // excluded. Requiring a station keeps ersteVon from reading an empty list.
        if (k != letzter && !plan_[k].stationen.empty() && !plan_[k].ausAndererLiga) andere.push_back(k);
    }
    // Coaches whose first station starts latest come first, which leaves room before it for an
    // earlier post.
    std::stable_sort(andere.begin(), andere.end(), [&](std::size_t a, std::size_t b) { return ersteVon(a) > ersteVon(b); });
    if (!andere.empty()) {
        PlanTrainer& t = plan_[andere[0]];
        const int erstes = ersteVon(andere[0]).year();
        PlanStation st;
        // A first start in 2003 gives a post from 1 January 1997 to 31 December 2001. Full
        // calendar years allow the plain year as text.
        st.von = QDate(erstes - 6, 1, 1);
        st.bis = QDate(erstes - 2, 12, 31);
        st.beginn = QString::number(erstes - 6);
        st.ende = QString::number(erstes - 2);
        st.funktion = 9;
        st.abgang = 2;
        t.stationen.insert(t.stationen.begin(), st);
    }
    if (andere.size() >= 2) {
        PlanTrainer& t = plan_[andere[1]];
        const int erstes = ersteVon(andere[1]).year();
        PlanStation st;
        // Here a first start in 2003 gives July 1999 to June 2002, written as 199907 and 200206,
        // with a success abroad in 2002.
        st.von = QDate(erstes - 4, 7, 1);
        st.bis = QDate(erstes - 1, 6, 30);
        st.beginn = st.von.toString(QStringLiteral("yyyyMM"));
        st.ende = st.bis.toString(QStringLiteral("yyyyMM"));
        st.funktion = 99;
        t.stationen.insert(t.stationen.begin(), st);
        TTrainerErfolg erfolg;
        nullen(erfolg);
        erfolg.Jahr.setQ(QString::number(erstes - 1));
        erfolg.Ausland = 1;
        erfolg.Titel[0] = 1;
        t.erfolge.push_back(erfolg);
    }
}

// Finds the coach in charge on the match day, adds the result to his record and returns his
// number, or 0 if nobody was. Each call counts a match, so it must be made once per side, with the
// final score set and before schreibeKarrieren copies the figures.
std::uint16_t Generator::benenneTrainer(const TSpielpaarung& p, bool heim) {
    const std::uint16_t verein = heim ? p.HeimVerein : p.GastVerein;
    const std::uint16_t basis = basisVerein(verein);
    const QDate tag = QDate::fromString(p.Datum.q(), QStringLiteral("ddMMyyyy"));
    for (PlanTrainer& t : plan_) {
        for (PlanStation& st : t.stationen) {
            if (!st.benannt || st.basisVerein != basis || !st.deckt(tag)) continue;
            const int eigene = heim ? p.HeimTore : p.GastTore;
            const int andere = heim ? p.GastTore : p.HeimTore;
            (eigene > andere ? st.siege : eigene == andere ? st.unentschieden : st.niederlagen)++;
            ++t.spiele;
            return t.nummer;
        }
    }
    return 0;
}

// The title goes to whoever is in charge on the last matchday, even if he arrived during the
// season. If no station covers that day, nothing is recorded.
void Generator::vergibMeistertitel(int index, std::uint16_t meister) {
    const std::uint16_t basis = basisVerein(meister);
    const int jahr = o_.ersteSaison + index;
    const QDate tag = spieltagsDatum(jahr, spieltageBei(o_.vereine));
    for (PlanTrainer& t : plan_) {
        for (const PlanStation& st : t.stationen) {
            if (!st.benannt || st.basisVerein != basis || !st.deckt(tag)) continue;
            TTrainerErfolg erfolg;
            nullen(erfolg);
            // The title carries the year the season ends in, so the season starting in 2000 gives
            // 2001, while the club keeps the number it won under.
            erfolg.Jahr.setQ(QString::number(jahr + 1));
            erfolg.VereinsNummer = meister;
            erfolg.Titel[0] = 1;
            t.erfolge.push_back(erfolg);
            return;
        }
    }
}

// Writes the finished plan in two rounds and then hands it to daten_. It must run last, since
// later results would reach neither the file nor the copy.
void Generator::schreibeKarrieren() {
    std::vector<TTrainer> trainer(plan_.size());
    std::vector<TTrainerStationen> stationen(plan_.size());
    for (std::size_t k = 0; k < plan_.size(); ++k) {
        PlanTrainer& p = plan_[k];
        // Stations are stored newest first, the reverse of the order in which planning built them.
        std::stable_sort(p.stationen.begin(), p.stationen.end(),
                         [](const PlanStation& a, const PlanStation& b) { return a.von > b.von; });
        // Comparing the years as text is enough, because they have four digits each.
        std::stable_sort(p.erfolge.begin(), p.erfolge.end(), [](const TTrainerErfolg& a, const TTrainerErfolg& b) {
            return a.Jahr.sv() > b.Jahr.sv();
        });
        TTrainer& t = trainer[k];
        nullen(t);
        t.Datensatzart = 'T';
        t.Satznummer = static_cast<std::uint16_t>(p.nummer - 1);
        t.TrainerStatus = 'A';
        t.TrainerNummer = p.nummer;
        t.Nachname.setQ(p.nachname);
        t.Vorname.setQ(p.vorname);
        t.Spitzname.setQ(p.spitzname);
        t.Geburtsdatum.setQ(p.geburtsdatum);
        t.Bild = "NONE";
        t.Nationalitaet.setQ(p.nationalitaet);
        t.StationenSatz = p.nummer;
        TTrainerStationen& s = stationen[k];
        nullen(s);
        s.Datensatzart = 'S';
        s.Satznummer = p.nummer;
        s.TrainerNummer = p.nummer;
        for (std::size_t j = 0; j < p.stationen.size(); ++j) {
            const PlanStation& ps = p.stationen[j];
            // Places in the record count from 1, while the planned list counts from 0.
            TTrainerStation& st = s.Stationen[static_cast<long long>(j) + 1];
            st.Beginn.setQ(ps.beginn);
            st.Ende.setQ(ps.ende);
            st.VereinsNummer = ps.verein;
            st.Trainerfunktion = ps.funktion;
            st.Trainerabgang = ps.abgang;
        }
        TTrainerErfolge keine;
        nullen(keine);
        // The first round writes no successes, so the two records per coach stay next to each
        // other as their numbers require.
        SchreibeTrainer("Neu", 0, t, s, keine);
    }
    // Success records follow after the last pair: 20 coaches in an empty file use records 0 to 39,
    // and the first success record is 40. Coaches without successes take none, so there are no
    // gaps.
    std::uint16_t naechster = static_cast<std::uint16_t>(trainerBasis_ + 2 * plan_.size());
    for (std::size_t k = 0; k < plan_.size(); ++k) {
        const PlanTrainer& p = plan_[k];
        if (p.erfolge.empty()) continue;
        TTrainerErfolge e;
        nullen(e);
        e.Datensatzart = 'E';
        e.Satznummer = naechster;
        e.TrainerNummer = p.nummer;
        // At most 30 successes go into the record; the copy in daten_ further down keeps the full
        // list.
        for (std::size_t j = 0; j < p.erfolge.size() && j < 30; ++j) e.Erfolge[static_cast<long long>(j) + 1] = p.erfolge[j];
        // The link to the success record is known only now, which is why the coach is written a
        // second time as an update.
        stationen[k].ErfolgeSatz = naechster++;
        SchreibeTrainer("Update", 0, trainer[k], stationen[k], e);
    }
    for (const PlanTrainer& p : plan_) {
        TestLiga::TrainerKarriere k;
        k.nummer = p.nummer;
        k.nachname = p.nachname;
        k.vorname = p.vorname;
        k.spitzname = p.spitzname;
        k.geburtsdatum = p.geburtsdatum;
        k.nationalitaet = p.nationalitaet;
        k.ausAndererLiga = p.ausAndererLiga;
        // The copy takes the sorted stations, so tests see them in the same order as the file,
        // together with wins, draws and losses.
        for (const PlanStation& ps : p.stationen) {
            k.stationen.push_back({ps.beginn, ps.ende, ps.verein, ps.funktion, ps.abgang, ps.siege, ps.unentschieden,
                                   ps.niederlagen});
        }
        k.erfolge = p.erfolge;
        k.spiele = p.spiele;
        daten_.trainerKarrieren.push_back(std::move(k));
    }
}

}  // namespace testliga
