/*
 * Writes the seasons of a generated league into the shared season, squad and matchday records,
 * saves them, and keeps a parallel description of what was written in daten_. schreibeSaison
 * drives one season: settings first, then squad, fixtures and scores, then the optional extras
 * that pick played matches from the fixtures still in memory, and last the relegation matches and
 * the champion. European entries and titles read the finished descriptions in
 * daten_.saisonInhalte, so they need the seasons written before them. One league and season is
 * selected globally at a time, so code that turns to another league has to return to its own
 * afterwards.
 */
#include "support/TestLigaGenerator.h"

#include "core/TUEFA_WettbewerbClass.h"
#include "matchdetails/DetailTrainer.h"
#include "seasonextras/Relegationsspiele.h"

namespace testliga {

// Works on whatever season is currently open, so the caller must open one first. The place is the
// index into the result: entry 1 is the leader and entry 0 is not a place. Relegation and play-off
// results enter the table only when the flag is set.
std::vector<TTabellenZeile> Generator::endtabelle(bool entscheidungsspiele) {
    TabellenQuellen quellen;
    TTabellenStand stand = TSpieltagTabelleNeu::BaueTabelle(Tabellenart::Standard, SaisonDaten.AnzahlSpieltage, quellen);
    if (entscheidungsspiele) ZaehleRelegationsspiele(stand.Tabelle);
    return stand.Tabelle;
}

// Turns a failed open into an exception, so callers can go on to use the shared season records
// without a check of their own.
void Generator::oeffne(const std::string& liga, const std::string& saison) {
    if (!OeffneSaison(liga, saison)) throw std::runtime_error("a generated season does not open");
}

// Returns the club in third place of the other league's season, or 0 when there is no such league,
// its season does not open, it has fewer than three clubs or it is not played to the end. The call
// replaces the shared season data and finishes with the own league selected again, but with no
// season open.
std::uint16_t Generator::relegationsgegner(const std::string& saison) const {
    if (relegationsLiga_.empty()) return 0;
    std::uint16_t gegner = 0;
    if (OeffneSaison(relegationsLiga_, saison) && SaisonDaten.AnzahlVereine >= 3 &&
        SaisonDaten.AktuellerSpieltag == SaisonDaten.AnzahlSpieltage && SaisonDaten.AnzahlSpieltage > 0) {
        gegner = endtabelle(true)[3].VereinsNummer;
    }
    SchliesseSaison();
    WaehleLiga(o_.ligaName);
    return gegner;
}

// The order of steps matters here: the opponent is looked up before the season data are filled,
// the fixtures are written before the extras that read them, and the tables are computed only
// after everything that could change them is stored.
void Generator::schreibeSaison(int index) {
    if (o_.karrieren && index > 0) wechsleZwischenSaisons(index);
    const int jahr = o_.ersteSaison + index;
    const std::string saison = saisonName(jahr).toStdString();
    daten_.saisons.push_back(saison);
    const int n = o_.vereine;
    const int anzahlSpieltage = spieltageBei(n);
    // Only the last season can be the running one, and a negative laufendeSaison means there is
    // none. For the other seasons a negative gespielteSpieltage stands for a full season.
    const bool laufend = index == o_.saisons - 1 && o_.laufendeSaison >= 0;
    const int gespielt = laufend ? o_.laufendeSaison
                                 : (o_.gespielteSpieltage < 0 ? anzahlSpieltage : o_.gespielteSpieltage);

    TestLiga::Saison inhalt;
    inhalt.name = saison;
    for (const std::uint16_t verein : daten_.vereine) inhalt.vereine.push_back(vereinInSaison(verein, index));
    inhalt.aktiveVereine = n;
    // rueckzug counts seasons from 1, so 1 means index 0. The club that withdraws is the last in
    // the list, which lets later code reach the remaining clubs as the first aktiveVereine
    // entries.
    if (o_.rueckzug == index + 1) {
        inhalt.zurueckgezogen = inhalt.vereine.back();
        inhalt.aktiveVereine = n - 1;
    }
    inhalt.anzahlSpieltage = anzahlSpieltage;
    inhalt.aktuellerSpieltag = gespielt;
    // A running season never counts as completed, even when its played matchdays reach the full
    // number. Champion, relegation and forced relegation depend on this flag.
    inhalt.abgeschlossen = gespielt == anzahlSpieltage && !laufend;
    // Has to happen before SaisonDaten is cleared and filled below, because the lookup opens the
    // other league's season in that same shared record.
    const std::uint16_t gegner = inhalt.abgeschlossen ? relegationsgegner(saison) : 0;
    if (o_.karrieren) planeWechselInDerSaison(inhalt, index);

    nullen(SaisonDaten);
    ClearSaisonDaten();
    TSaisonDaten& sd = SaisonDaten;
    sd.LigaExt = o_.ligaExt;
    sd.Saison = saison;
    sd.AnzahlVereine = static_cast<std::uint8_t>(inhalt.aktiveVereine);
    sd.AnzahlAbsteiger = 2;
    sd.UEFACupPlaetze = 2;
    sd.ChampionsLeaguePlaetze = 2;
    sd.SaisonendeModus = 'M';
    sd.Punktesystem = "310";
    sd.Doppelrunde = 'N';
    sd.AnzahlSpieltage = static_cast<std::uint8_t>(anzahlSpieltage);
    sd.AktuellerSpieltag = static_cast<std::uint8_t>(gespielt);
    // Rounded up so that the idle club of an odd league gets a row of its own: 17 clubs need 9
    // rows, 18 clubs also need 9.
    sd.SpieleProSpieltag = static_cast<std::uint8_t>((n + 1) / 2);
    sd.AuswechslungenProSpiel = 3;
    // Slots in the season data start at 1, while the list of clubs starts at 0.
    for (int slot = 1; slot <= n; ++slot) {
        sd.VereinsNummern[slot] = inhalt.vereine[static_cast<std::size_t>(slot - 1)];
    }
    // After a withdrawal AnzahlVereine holds the remaining clubs and ZweiteVereinsanzahl the full
    // number. Slot n is the right one to mark because the withdrawn club is the last in the list.
    if (inhalt.zurueckgezogen != 0) {
        sd.ZweiteVereinsanzahl = static_cast<std::uint8_t>(n);
        sd.VereinsStatus[n] = 'R';
    }
    int paarungen = 0;
    // Pairs the third-last remaining club with third place of the other league: with 18 clubs the
    // entry reads place 16 against place 3. It must stay at index 1, where gleicheNummer later
    // corrects the opponent's place.
    if (gegner != 0) {
        sd.Relegation[++paarungen] = {static_cast<std::uint8_t>(inhalt.aktiveVereine - 2), {}, 3};
        sd.Relegation[paarungen].AndereLigaExt = o_.relegationGegen;
    }
    // Pairs places 1 and 2 of the own league. It takes index 1 or 2, depending on whether the
    // entry against the other league exists.
    if (inhalt.abgeschlossen && o_.entscheidungsspiel) {
        sd.Relegation[++paarungen] = {1, {}, 2};
        sd.Relegation[paarungen].AndereLigaExt = o_.ligaExt;
    }
    LigaControl.Saison = saison;
    SpeichereSaisonDaten();

    // A round plays with the squad of the league it belongs to.
    if (!runde_ && o_.karrieren) {
        schreibeKarrierenKader(inhalt, index);
    } else if (!runde_) {
        schreibeKader(inhalt);
    }
    // Leaves the season's fixtures in Spieltage, which the kick-off times, rulings, bonus points
    // and cautions below read to find their matches.
    schreibeSpieltage(inhalt, jahr, gespielt, laufend);
    schreibeAnstosszeiten(saison);
    if (o_.details) schreibeDetails(saison);
    if (o_.urteile) schreibeUrteile(inhalt);
    if (o_.bonuspunkte) schreibeBonuspunkte(inhalt);
    if (o_.vereinsVerwarnungen) schreibeVereinsVerwarnungen(inhalt);
    // The table comes from the stored season, so the season is opened again after the rulings and
    // bonus points have been saved.
    if (paarungen > 0 || (inhalt.abgeschlossen && (o_.meister || o_.trainerKarrieren))) {
        oeffne(o_.ligaName, saison);
        if (paarungen > 0) schreibeRelegation(inhalt, gegner);
        // Read after the relegation matches are written, since a play-off between places 1 and 2
        // can change who finishes first. A season that is not completed keeps 0 as its champion.
        inhalt.meister = inhalt.abgeschlossen ? endtabelle(true)[1].VereinsNummer : 0;
        SchliesseSaison();
        WaehleLiga(o_.ligaName);
    }
    // Opens the other league's season and so replaces SaisonDaten, which is why it waits until the
    // own season is finished. It does nothing unless gleicheNummer recorded a pairing for this
    // season.
    schreibeAnderePaarung(saison);
    if (o_.trainerKarrieren && inhalt.meister != 0) vergibMeistertitel(index, inhalt.meister);
    daten_.saisonInhalte.push_back(std::move(inhalt));
}

// Without careers a club keeps the same players in every season, and the position in its list
// gives shirt number and playing position. A withdrawn club gets no squad. Entries start at 1
// because the counter is raised before use.
void Generator::schreibeKader(const TestLiga::Saison& inhalt) {
    for (TKaderEintrag& e : Kader) nullen(e);
    ClearKader();
    long long eintrag = 0;
    const std::string ersteSaison = saisonName(o_.ersteSaison).toStdString();
    for (const std::uint16_t verein : inhalt.vereine) {
        if (verein == inhalt.zurueckgezogen) continue;
        const std::vector<std::uint16_t>& spieler = daten_.spielerDesVereins[verein];
        for (std::size_t k = 0; k < spieler.size(); ++k) {
            TKaderEintrag& e = Kader[++eintrag];
            e.KaderStatus = 'A';
            e.KaderKennung = inhalt.name == ersteSaison ? ' ' : 'M';
            e.VereinsNummer = verein;
            e.SpielerNummer = spieler[k];
            e.ImVereinSeit = ersteSaison;
            e.Trikotnummer = static_cast<std::uint8_t>(k + 1);
            e.Spielerposition = positionVon(static_cast<int>(k));
        }
    }
    SpeichereKader();
}

// Squads and transfers are kept under a club's base number, while the records need the number the
// club has in this season. The loop therefore runs over base numbers and translates each one with
// vereinInSaison.
void Generator::schreibeKarrierenKader(const TestLiga::Saison& inhalt, int index) {
    for (TKaderEintrag& e : Kader) nullen(e);
    ClearKader();
    long long eintrag = 0;
    const bool ersteSaison = index == 0;
    const auto neuerEintrag = [&](std::uint16_t verein, std::uint16_t spieler, char status, char kennung, int platz) {
        TKaderEintrag& e = Kader[++eintrag];
        e.KaderStatus = status;
        e.KaderKennung = kennung;
        e.VereinsNummer = verein;
        e.SpielerNummer = spieler;
        const auto seit = seit_.find(spieler);
        // seit_ holds the index of the season in which a player joined. A player without an entry
        // has been there since the first season.
        e.ImVereinSeit.setQ(saisonName(o_.ersteSaison + (seit == seit_.end() ? 0 : seit->second)));
        e.Trikotnummer = static_cast<std::uint8_t>(platz + 1);
        e.Spielerposition = positionVon(platz);
    };
    for (const std::uint16_t basis : daten_.vereine) {
        const std::uint16_t verein = vereinInSaison(basis, index);
        if (verein == inhalt.zurueckgezogen) continue;
        const std::vector<std::uint16_t>& kader = kader_[basis];
        for (std::size_t k = 0; k < kader.size(); ++k) {
            char status = 'A';
            // A player who leaves during the season stays in the old club's squad with the status
            // of the transfer, and gets a second record at the new club below. If several
            // transfers from this club match, the last one decides the status.
            for (const Wechsel& w : wechsel_) {
                if (w.spieler == kader[k] && w.von == basis) status = w.status;
            }
            neuerEintrag(verein, kader[k], status, ersteSaison ? ' ' : 'M', static_cast<int>(k));
        }
        // Arrivals continue the numbering after the regular squad: with 20 players the first
        // arrival has platz 20 and shirt number 21, so no number is used twice in a club.
        int platz = static_cast<int>(kader.size());
        for (const Wechsel& w : wechsel_) {
            if (w.nach == basis) neuerEintrag(verein, w.spieler, 'A', 'R', platz++);
        }
    }
    SpeichereKader();
}

// Builds a double round robin by the circle method, then goes through the matchdays a second time
// to number the matches and draw the scores. Besides saving the fixtures it adds every row, idle
// ones included, to daten_.spiele.
void Generator::schreibeSpieltage(const TestLiga::Saison& inhalt, int jahr, int gespielt, bool laufend) {
    const int zeilen = (o_.vereine + 1) / 2;
    for (TSpieltag& st : Spieltage) nullen(st);
    ClearSpieltage();
    // An odd count plays the circle with a blank: the club paired with it is idle that
    // matchday and takes the last slot without an away club.
    std::vector<std::uint16_t> reihe = inhalt.vereine;
    if (reihe.size() % 2 == 1) reihe.push_back(0);
    const int m = static_cast<int>(reihe.size());
    const int hinrunde = m - 1;
    std::uint16_t spielnummer = 0;
    const QDate start(jahr, 8, 1);
    for (int runde = 0; runde < hinrunde; ++runde) {
        for (int halb = 0; halb < 2; ++halb) {
            // One round fills a matchday in each half: with 18 clubs, round 0 gives matchdays 1
            // and 18. Matchdays are a week apart from 1 August, so matchday 3 falls on 15 August.
            const int tag = runde + 1 + halb * hinrunde;
            TSpieltag& st = Spieltage[tag];
            const QString datum = datumText(start.addDays(7LL * (tag - 1)));
            st.Spieltagnummer = static_cast<std::uint8_t>(tag);
            st.Datum.setQ(datum);
            int zeile = 0;
            std::uint16_t spielfrei = 0;
            for (int j = 0; j < m / 2; ++j) {
                std::uint16_t heim = reihe[static_cast<std::size_t>(j)];
                std::uint16_t gast = reihe[static_cast<std::size_t>(m - 1 - j)];
                if (heim == 0 || gast == 0) {
                    // One of the two is the blank 0, so the sum is the number of the idle club.
                    spielfrei = static_cast<std::uint16_t>(heim + gast);
                    continue;
                }
                // Alternates home and away by round and row, so the club fixed at the front does
                // not always play at home. The second swap gives the return match the opposite
                // venue.
                if ((runde + j) % 2 == 1) std::swap(heim, gast);
                if (halb == 1) std::swap(heim, gast);
                TSpielpaarung& p = st.Paarungen[++zeile];
                p.HeimVerein = heim;
                p.GastVerein = gast;
                p.Datum.setQ(datum);
            }
            // The idle club goes in after the real pairings. Its GastVerein stays 0, and the
            // scoring loop below recognises the row by that.
            if (spielfrei != 0) {
                TSpielpaarung& p = st.Paarungen[++zeile];
                p.HeimVerein = spielfrei;
                p.Datum.setQ(datum);
            }
        }
        // The first club stays in place while the last moves to second position: A B C D becomes A
        // D B C. After m - 1 rounds every club has met every other once.
        std::rotate(reihe.begin() + 1, reihe.end() - 1, reihe.end());
    }
    // The weights add up to 100, so each can be read as a percentage. The drawn value is used
    // directly as the number of goals.
    static constexpr std::array<int, 7> torGewichte{24, 33, 22, 12, 5, 3, 1};
    // A separate pass is needed because the loop above fills both halves side by side. Here match
    // numbers and random draws follow the matchdays in order, and idle rows use up a number too.
    for (int tag = 1; tag <= spieltageBei(o_.vereine); ++tag) {
        // In a season still running, the first match of every third matchday before the
        // current one is postponed.
        bool verlegen = laufend && tag < gespielt && tag % 3 == 0;
        for (int j = 1; j <= zeilen; ++j) {
            TSpielpaarung& p = Spieltage[tag].Paarungen[j];
            p.Spielnummer = ++spielnummer;
            const bool spielfrei = p.GastVerein == 0;
            const bool annulliert = inhalt.zurueckgezogen != 0 && (p.HeimVerein == inhalt.zurueckgezogen ||
                                                                   p.GastVerein == inhalt.zurueckgezogen);
            const bool verlegt = verlegen && !spielfrei && !annulliert;
            // Cleared once a match has been postponed, so a matchday loses one match at most. With
            // 10 matchdays played, matchdays 3, 6 and 9 are affected. Idle and annulled rows do
            // not use up the postponement.
            if (verlegt) verlegen = false;
            // Matches of the withdrawn club get status 2 on every matchday, including those not
            // yet reached. They draw no score, and gespieltesSpiel passes over them because it
            // looks for status 1.
            if (annulliert) {
                p.Spielstatus = 2;
            } else if (tag <= gespielt && !spielfrei && !verlegt) {
                p.HeimTore = static_cast<std::uint8_t>(zufall_.gewichtet(torGewichte));
                p.GastTore = static_cast<std::uint8_t>(zufall_.gewichtet(torGewichte));
                p.Spielstatus = 1;
            }
            daten_.spiele.push_back({inhalt.name, tag, p.Spielnummer, p.HeimVerein, p.GastVerein, p.HeimTore,
                                     p.GastTore, 0, p.Spielstatus == 1, p.Spielstatus});
        }
    }
    SpeichereSpieltage();
}

// Covers the first matchday alone: the first match starts at 18:30, the others at 15:30. Halving
// rounds down, so with 17 clubs the loop ends after 8 matches and leaves out the idle club in row
// 9.
void Generator::schreibeAnstosszeiten(const std::string& saison) {
    TSpielplanZusatz zusatz;
    zusatz.Oeffnen(saison, o_.ligaExt, LigaControl.DatenPfad);
    for (int j = 1; j <= o_.vereine / 2; ++j) {
        const TSpielpaarung& p = Spieltage[1].Paarungen[j];
        TSpielplanZusatzEintrag e = TSpielplanZusatz::LeererEintrag();
        e.SpielNummer = p.Spielnummer;
        e.Spieltag = 1;
        e.HeimVerein = p.HeimVerein;
        e.AnstossStunde = j == 1 ? "18" : "15";
        e.AnstossMinute = "30";
        e.Spielort.setQ(QStringLiteral("Stadion ") + ortDesVereins_.at(p.HeimVerein));
        e.IstStandardOrt = 1;
        zusatz.Speichern(e);
    }
}

// Finds the nr-th played match of a matchday, counted from 1. nr drops only on rows with status 1,
// so postponed, idle and annulled rows are skipped. Returns null when the day has too few played
// matches. The pointer leads into Spieltage and is good only until the fixtures there are
// replaced.
const TSpielpaarung* Generator::gespieltesSpiel(int tag, int nr) {
    for (int j = 1; j <= SaisonDaten.SpieleProSpieltag; ++j) {
        const TSpielpaarung& p = Spieltage[tag].Paarungen[j];
        if (p.Spielstatus == 1 && --nr == 0) return &p;
    }
    return nullptr;
}

// Spreads different kinds of ruling over the season. Matchdays beyond the current one are pulled
// back to it, so a short season still gets rulings: with 6 matchdays played, the ruling planned
// for day 7 lands on day 6.
void Generator::schreibeUrteile(TestLiga::Saison& inhalt) {
    const int bis = inhalt.aktuellerSpieltag;
    if (bis < 1) return;
    TSportgericht urteile;
    urteile.Oeffnen(inhalt.name, o_.ligaExt, LigaControl.DatenPfad);
    // Stores a ruling first and notes it in the description only when it was accepted, so the two
    // stay in step.
    const auto hinzu = [&](const TUrteil& u) {
        if (!urteile.Hinzufuegen(u)) throw std::runtime_error("a ruling was refused");
        inhalt.urteile.push_back(u);
    };
    const auto vereinsUrteil = [&](std::uint8_t art, int tag, std::size_t slot) {
        TUrteil u = TSportgericht::LeererEintrag();
        u.Urteilsart = art;
        u.Spieltag = static_cast<std::uint8_t>(tag);
        u.Verein1 = inhalt.vereine[slot];
        return u;
    };
    std::set<std::uint16_t> spiele;
    // Yields nothing when the match does not exist or already has a ruling, so a match carries at
    // most one. The score is copied from the match as played, and callers overwrite it where the
    // ruling sets another.
    const auto spielUrteil = [&](std::uint8_t art, int tag, int nr) -> std::optional<TUrteil> {
        const TSpielpaarung* p = gespieltesSpiel(std::min(tag, bis), nr);
        if (!p || !spiele.insert(p->Spielnummer).second) return std::nullopt;
        TUrteil u = TSportgericht::LeererEintrag();
        u.Urteilsart = art;
        u.Spieltag = static_cast<std::uint8_t>(std::min(tag, bis));
        u.Verein1 = p->HeimVerein;
        u.Verein2 = p->GastVerein;
        u.SpielNummer = p->Spielnummer;
        u.Tore1 = p->HeimTore;
        u.Tore2 = p->GastTore;
        return u;
    };

    if (inhalt.vereine[1] != inhalt.zurueckgezogen) {
        TUrteil u = vereinsUrteil(Urteilsart::Punktabzug, std::min(10, bis), 1);
        u.Punktabzug = 2;
        hinzu(u);
    }
    // Replaces the played score with 0:2.
    if (auto u = spielUrteil(Urteilsart::Ergebniswertung, 5, 1)) {
        u->Tore1 = 0;
        u->Tore2 = 2;
        hinzu(*u);
    }
    if (auto u = spielUrteil(Urteilsart::Punktwertung, 7, 2)) {
        u->Tore1 = 0;
        u->Tore2 = 0;
        u->Wertung.set("X0");
        hinzu(*u);
    }
    if (auto u = spielUrteil(Urteilsart::NullPunkte, 9, 3)) hinzu(*u);
    if (inhalt.vereine[2] != inhalt.zurueckgezogen) {
        TUrteil u = vereinsUrteil(Urteilsart::Torabzug, std::min(12, bis), 2);
        u.Torabzug = 3;
        hinzu(u);
    }
    // A forced relegation belongs to the end of a season, so it is dated to the last matchday and
    // left out while matches are still to come.
    if (inhalt.abgeschlossen && inhalt.vereine[3] != inhalt.zurueckgezogen) {
        hinzu(vereinsUrteil(Urteilsart::Zwangsabstieg, inhalt.anzahlSpieltage, 3));
    }
}

// On every fourth matchday the first played match earns bonus points: the winner gets 1 and the
// loser 0, while a draw costs both sides one. A 2:1 gives 1 and 0, a 1:1 gives -1 and -1.
void Generator::schreibeBonuspunkte(TestLiga::Saison& inhalt) {
    TBonuspunkte bonus(inhalt.name, o_.ligaExt, LigaControl.DatenPfad);
    for (int tag = 4; tag <= inhalt.aktuellerSpieltag; tag += 4) {
        const TSpielpaarung* p = gespieltesSpiel(tag, 1);
        if (!p) continue;
        TBonuspunkteEintrag b{};
        b.Spieltag = static_cast<std::uint8_t>(tag);
        b.SpielNummer = p->Spielnummer;
        b.HeimVerein = p->HeimVerein;
        b.GastVerein = p->GastVerein;
        const int unterschied = p->HeimTore - p->GastTore;
        b.BonusHeim = static_cast<std::int8_t>(unterschied > 0 ? 1 : unterschied == 0 ? -1 : 0);
        b.BonusGast = static_cast<std::int8_t>(unterschied < 0 ? 1 : unterschied == 0 ? -1 : 0);
        if (!bonus.Hinzufuegen(b)) throw std::runtime_error("bonus points were refused");
        inhalt.bonuspunkte.push_back(b);
    }
}

// Takes the first played match of every fifth matchday. The card numbers come from extra_, not
// from zufall_, which draws the league scores. The home side always has at least one yellow card.
void Generator::schreibeVereinsVerwarnungen(TestLiga::Saison& inhalt) {
    TVerwarnungenVerein verwarnungen(inhalt.name, o_.ligaExt, LigaControl.DatenPfad);
    for (int tag = 5; tag <= inhalt.aktuellerSpieltag; tag += 5) {
        const TSpielpaarung* p = gespieltesSpiel(tag, 1);
        if (!p) continue;
        TVereinsVerwarnung v{};
        v.Spieltag = static_cast<std::uint8_t>(tag);
        v.SpielNummer = p->Spielnummer;
        v.HeimVerein = p->HeimVerein;
        v.GastVerein = p->GastVerein;
        v.GelbHeim = static_cast<std::uint8_t>(extra_.zahl(1, 3));
        v.GelbGast = static_cast<std::uint8_t>(extra_.zahl(0, 3));
        v.GelbRotHeim = static_cast<std::uint8_t>(extra_.zahl(0, 1));
        v.RotGast = static_cast<std::uint8_t>(extra_.zahl(0, 1));
        if (!verwarnungen.Hinzufuegen(v)) throw std::runtime_error("club cautions were refused");
        inhalt.verwarnungen.push_back(v);
    }
}

// Dates the match from the last matchday of the season in memory, so Spieltage and SaisonDaten
// must still hold the own season. The clubs carry their league extension because a number alone
// may mean different clubs in the two leagues.
TRelegationsHauptsatz Generator::relegationsspiel(std::uint16_t nummer, int tageNachSaison, std::uint16_t heim,
                                                  const std::string& heimExt, std::uint16_t gast,
                                                  const std::string& gastExt) {
    TRelegationsHauptsatz s;
    nullen(s);
    s.Satzart = 'P';
    s.Spielnummer = nummer;
    const QDate ende = QDate::fromString(Spieltage[SaisonDaten.AnzahlSpieltage].Datum.q(), QStringLiteral("ddMMyyyy"));
    s.Datum.setQ(datumText(ende.addDays(tageNachSaison)));
    s.HeimTore = static_cast<std::uint8_t>(extra_.zahl(0, 3));
    s.GastTore = static_cast<std::uint8_t>(extra_.zahl(0, 3));
    s.HeimVerein = heim;
    s.GastVerein = gast;
    s.HeimLigaExt = heimExt;
    s.GastLigaExt = gastExt;
    s.ErgebnisKennung = 1;
    return s;
}

// Settles a drawn match by marking extra time and giving one more goal to a side chosen at random:
// 2:2 becomes 3:2 or 2:3. A match that already has a winner is left alone.
void Generator::entscheide(TRelegationsHauptsatz& s) {
    if (s.HeimTore != s.GastTore) return;
    s.Verlaengerung = 1;
    (extra_.zahl(0, 1) == 0 ? s.HeimTore : s.GastTore)++;
}

void Generator::schreibeRelegation(TestLiga::Saison& inhalt, std::uint16_t gegner) {
    // The pairings come from the table before any play-off, because these matches are only being
    // created here.
    const std::vector<TTabellenZeile> tabelle = endtabelle(false);
    // Entry 0 is a cleared placeholder; the matches start at index 1.
    std::vector<TRelegationsHauptsatz> saetze(1);
    nullen(saetze[0]);
    std::uint16_t erste = 1001;
    std::vector<TRelegationsHauptsatz> zwischenDenLigen;
    if (gegner != 0) {
        // gleicheNummer takes gegner by reference and may replace it, so it has to run before the
        // matches are built.
        const std::uint16_t verein = o_.relegationMitDetails
                                         ? gleicheNummer(inhalt, gegner)
                                         : tabelle[static_cast<std::size_t>(inhalt.aktiveVereine - 2)].VereinsNummer;
        const TRelegationsHauptsatz hin = relegationsspiel(erste, 4, verein, o_.ligaExt, gegner, o_.relegationGegen);
        const TRelegationsHauptsatz rueck =
            relegationsspiel(erste + 1, 7, gegner, o_.relegationGegen, verein, o_.ligaExt);
        saetze.push_back(hin);
        saetze.push_back(rueck);
        // Compares the goals of both legs. The own club is at home first, so its total is
        // hin.HeimTore plus rueck.GastTore: 2:1 and then 1:0 for the opponent gives 2 against 2,
        // and a third match is added.
        if (hin.HeimTore + rueck.GastTore == hin.GastTore + rueck.HeimTore) {
            TRelegationsHauptsatz entscheidung =
                relegationsspiel(erste + 2, 10, verein, o_.ligaExt, gegner, o_.relegationGegen);
            entscheide(entscheidung);
            saetze.push_back(entscheidung);
        }
        // Copied before the own league's play-off is appended, so the list holds just the matches
        // against the other league. The placeholder at the front is left out.
        zwischenDenLigen.assign(saetze.begin() + 1, saetze.end());
        // The matches between the leagues use 1001 to 1003. With this start the play-off below
        // becomes 1006; without those matches it is 1003, so the numbers never collide.
        erste = 1004;
    }
    if (o_.entscheidungsspiel) {
        TRelegationsHauptsatz entscheidung =
            relegationsspiel(erste + 2, 4, tabelle[1].VereinsNummer, o_.ligaExt, tabelle[2].VereinsNummer, o_.ligaExt);
        entscheide(entscheidung);
        saetze.push_back(entscheidung);
    }
    DetailAnzahlen anzahlen{};
    // Counts the real matches without the placeholder at the front. positionen is sized one longer
    // than saetze so that it fits once the closing blank record is appended.
    anzahlen[6] = static_cast<std::uint8_t>(saetze.size() - 1);
    const std::vector<std::uint16_t> positionen(saetze.size() + 1, 0);
    saetze.emplace_back();
    nullen(saetze.back());
    const DetailSatznummern satznummern{};
    SpeichereRelegationsDaten(anzahlen, saetze, satznummern, positionen);
    // The details come after the main records are stored, because schreibeRelegationsDetails looks
    // each match up again by its number.
    if (o_.relegationMitDetails && !zwischenDenLigen.empty()) {
        const TRelegationsHauptsatz& hin = zwischenDenLigen.front();
        const std::uint16_t eigener = hin.HeimVerein;
        const std::vector<std::uint16_t> eigenerKader =
            o_.karrieren ? kaderNach_.at(basisVerein(eigener)) : daten_.spielerDesVereins.at(eigener);
        const std::vector<std::uint16_t> andererKader = kaderDerAnderenLiga(inhalt.name, gegner);
        // Shared by all matches of the tie, so card counts carry over from one leg to the next.
        std::map<std::pair<std::uint16_t, std::uint8_t>, std::uint8_t> kartenZaehler;
        const std::vector<TTrainerDaten> trainer = relegationsTrainer(zwischenDenLigen);
        for (std::size_t i = 0; i < zwischenDenLigen.size(); ++i) {
            const TRelegationsHauptsatz& satz = zwischenDenLigen[i];
            const bool eigenerHeim = satz.HeimLigaExt == o_.ligaExt;
            const Seite heim = aufstellungAus(satz.HeimVerein, eigenerHeim ? eigenerKader : andererKader, relegation_);
            const Seite gast = aufstellungAus(satz.GastVerein, eigenerHeim ? andererKader : eigenerKader, relegation_);
            schreibeRelegationsDetails(satz, heim, gast, kartenZaehler, trainer[i]);
        }
    }
    // Taken at the end, because writing the details stores the main records again with an
    // attendance.
    inhalt.relegation = RelegationsHauptsaetze();
}

// Looks in the other league for a club with the same number as the own relegation club. If there
// is one, it becomes the opponent, and its place is corrected in the saved season data; otherwise
// third place remains. Either way the two places are noted for schreibeAnderePaarung.
std::uint16_t Generator::gleicheNummer(const TestLiga::Saison& inhalt, std::uint16_t& gegner) {
    const int eigenerPlatz = inhalt.aktiveVereine - 2;
    const std::uint16_t verein =
        BerechneStandardtabelle(o_.ligaExt, inhalt.name).at(static_cast<std::size_t>(eigenerPlatz)).Verein;
    const std::vector<RelegationsTeilnehmer> andere = BerechneStandardtabelle(o_.relegationGegen, inhalt.name);
    int andererPlatz = 3;
    for (std::size_t platz = 1; platz < andere.size(); ++platz) {
        if (andere[platz].Verein != verein) continue;
        gegner = verein;
        andererPlatz = static_cast<int>(platz);
        SaisonDaten.Relegation[1].AndererPlatz = static_cast<std::uint8_t>(platz);
        SpeichereSaisonDaten();
        break;
    }
    anderePaarungen_[inhalt.name] = {andererPlatz, eigenerPlatz};
    return verein;
}

// Returns two goalkeepers followed by the outfield players, whatever their order in the file.
// Players without status 'A' are passed over, and a club with too few keepers or players raises an
// exception.
std::vector<std::uint16_t> Generator::kaderDerAnderenLiga(const std::string& saison, std::uint16_t verein) const {
    std::vector<TKaderEintrag> eintraege;
    LeseKaderSaetze(saison, o_.relegationGegen, relegationsPfad_, eintraege);
    std::vector<std::uint16_t> torhueter;
    std::vector<std::uint16_t> feld;
    for (const TKaderEintrag& e : eintraege) {
        if (e.VereinsNummer != verein || e.KaderStatus != 'A') continue;
        (e.Spielerposition == 'T' ? torhueter : feld).push_back(e.SpielerNummer);
    }
    if (torhueter.size() < 2 || torhueter.size() + feld.size() < 16)
        throw std::runtime_error("the other league's club has no squad for a relegation match");
    torhueter.resize(2);
    torhueter.insert(torhueter.end(), feld.begin(), feld.end());
    return torhueter;
}

// Chooses the coaches of both sides for each match and returns one entry per match, so the caller
// can use the same index. Where possible one coach serves both clubs, for which a short station is
// added to plan_. Without coach careers the entries stay zero.
std::vector<TTrainerDaten> Generator::relegationsTrainer(const std::vector<TRelegationsHauptsatz>& spiele) {
    std::vector<TTrainerDaten> ergebnis(spiele.size());
    for (TTrainerDaten& t : ergebnis) nullen(t);
    if (!o_.trainerKarrieren || spiele.empty()) return ergebnis;
    const TRelegationsHauptsatz& erstes = spiele.front();
    const bool eigenerHeim = erstes.HeimLigaExt == o_.ligaExt;
    const std::uint16_t eigener = eigenerHeim ? erstes.HeimVerein : erstes.GastVerein;
    const std::uint16_t anderer = eigenerHeim ? erstes.GastVerein : erstes.HeimVerein;
    const TestLiga::Namensaenderung& n = daten_.namensaenderung;
    // The plan keeps stations under the base number, so a club that plays under its new number is
    // turned back into the old one.
    const std::uint16_t basis = (n.alt != 0 && eigener == n.neu) ? n.alt : eigener;
    const auto tag = [](const TRelegationsHauptsatz& s) { return QDate::fromString(s.Datum.q(), QStringLiteral("ddMMyyyy")); };
    QDate von = tag(erstes);
    QDate bis = von;
    for (const TRelegationsHauptsatz& s : spiele) {
        von = std::min(von, tag(s));
        bis = std::max(bis, tag(s));
    }

    // The other league's stations at its club, in the order of its coach file.
    const TLigaControl eigene = LigaControl;
    WaehleLigaNachExt(o_.relegationGegen);
    std::vector<TTrainerKurz> kurz;
    std::vector<TTrainerStationKurz> stationen;
    const std::uint16_t filter[3] = {0, anderer, 0};
    const std::uint16_t anzahl = TrainerKurzAbfrage("AlleTrainerMannschaft", filter, kurz, stationen);
    LigaControl = eigene;
    // Its coaches covering a day: head coaches first, each group in file order.
    const auto andereAm = [&](const QDate& am) {
        std::vector<std::uint16_t> nummern;
        for (int kopf = 1; kopf >= 0; --kopf) {
            for (std::size_t i = 1; i <= anzahl && i < stationen.size(); ++i) {
                const TTrainerStationKurz& st = stationen[i];
                if ((st.Trainerfunktion == 1) != (kopf == 1) ||
                    !StationDecktDatum(st.Beginn.q(), st.Ende.q(), tagText(am)))
                    continue;
                nummern.push_back(st.TrainerNummer);
            }
        }
        return nummern;
    };
    // The first coach in plan order whose station at the own club covers the day, or 0 if there is
    // none.
    const auto eigenerAm = [&](const QDate& am) -> std::uint16_t {
        for (const PlanTrainer& t : plan_) {
            for (const PlanStation& st : t.stationen) {
                if (st.benannt && st.basisVerein == basis && st.deckt(am)) return t.nummer;
            }
        }
        return 0;
    };
    // A coach is free when no station of his touches the days from von to bis. Both ends count: a
    // station ending on von blocks him, one ending the day before does not. A station without a
    // valid end is treated as still running.
    const auto freiWaehrend = [&](const PlanTrainer& t) {
        return !t.vergeben && t.stationen.size() < 30 &&
               std::none_of(t.stationen.begin(), t.stationen.end(), [&](const PlanStation& st) {
                   return st.von <= bis && (!st.bis.isValid() || von <= st.bis);
               });
    };

    // Tries the other club's coaches on the first match day, head coaches first, and takes the
    // first whose number is also in the own plan and who is free. His added station lasts exactly
    // from the first to the last match.
    std::uint16_t gemeinsam = 0;
    for (const std::uint16_t nummer : andereAm(von)) {
        const auto t = std::find_if(plan_.begin(), plan_.end(), [nummer](const PlanTrainer& p) { return p.nummer == nummer; });
        if (t == plan_.end() || !freiWaehrend(*t)) continue;
        PlanStation st;
        st.von = von;
        st.bis = bis;
        st.basisVerein = basis;
        st.verein = vereinInSaison(basis, saisonIndex(von));
        st.funktion = 3;
        st.abgang = 7;
        st.beginn = tagText(von);
        st.ende = tagText(bis);
        st.benannt = true;
        // Inserted before the first station that begins later, which keeps a list ordered by start
        // date in order.
        const auto stelle = std::find_if(t->stationen.begin(), t->stationen.end(),
                                         [&](const PlanStation& s) { return von < s.von; });
        t->stationen.insert(stelle, st);
        gemeinsam = nummer;
        break;
    }
    for (std::size_t i = 0; i < spiele.size(); ++i) {
        const TRelegationsHauptsatz& s = spiele[i];
        const QDate am = tag(s);
        const std::vector<std::uint16_t> andere = andereAm(am);
        // The shared coach stands for the other club only while his station there covers the day.
        // Otherwise the first coach found for that day takes over, or 0 if there is none.
        const bool mitGemeinsamem = gemeinsam != 0 && std::count(andere.begin(), andere.end(), gemeinsam) > 0;
        const std::uint16_t eigenerTrainer = gemeinsam != 0 ? gemeinsam : eigenerAm(am);
        const std::uint16_t andererTrainer = mitGemeinsamem ? gemeinsam : (andere.empty() ? 0 : andere.front());
        const bool heimEigen = s.HeimLigaExt == o_.ligaExt;
        TTrainerDaten& t = ergebnis[i];
        t.HeimTrainer = heimEigen ? eigenerTrainer : andererTrainer;
        t.GastTrainer = heimEigen ? andererTrainer : eigenerTrainer;
        t.HeimVerein = s.HeimVerein;
        t.GastVerein = s.GastVerein;
        t.HeimLigaExt = s.HeimLigaExt;
        t.GastLigaExt = s.GastLigaExt;
    }
    return ergebnis;
}

// Fills the details of a match that is already stored, with goals matching its fixed score, then
// saves it again together with those details.
void Generator::schreibeRelegationsDetails(
    const TRelegationsHauptsatz& satz, const Seite& heim, const Seite& gast,
    std::map<std::pair<std::uint16_t, std::uint8_t>, std::uint8_t>& kartenZaehler, const TTrainerDaten& trainer) {
    TSpielpaarung p;
    nullen(p);
    p.HeimTore = satz.HeimTore;
    p.GastTore = satz.GastTore;
    fuelleSpiel(p, heim, gast, relegation_, kartenZaehler);
    // The officials are referees both leagues hold, where there are; the coaches as chosen.
    if (gemeinsameSchiedsrichter_) {
        TSchiedsrichterDaten& team = SpielSchiedsrichter.Schiedsrichter;
        // The match number shifts the starting point and the modulo wraps around, so the numbers
        // stay between 1 and GemeinsameSchiedsrichter and successive matches start with a
        // different referee.
        const int versatz = satz.Spielnummer % GemeinsameSchiedsrichter;
        for (int r = 0; r < GemeinsameSchiedsrichter; ++r) {
            const auto nummer = static_cast<std::uint16_t>(1 + (versatz + r) % GemeinsameSchiedsrichter);
            (r == 0   ? team.Schiedsrichter
             : r == 1 ? team.Assistent1
             : r == 2 ? team.Assistent2
                      : team.VierterOffizieller) = nummer;
        }
    }
    if (trainer.HeimTrainer != 0 || trainer.GastTrainer != 0) {
        SpielTrainer.Detailart = 'I';
        SpielTrainer.Trainer = trainer;
    }

    std::array<TRelegationsHauptsatz, 2> haupt{};
    nullen(haupt);
    DetailAnzahlen anzahlen{};
    DetailSatznummern nummern{};
    std::array<std::uint16_t, 2> positionen{};
    // The details just built are copied before the query and put back after it, so nothing the
    // query loads can take their place.
    const TSpielDetailGruppen details = GeladeneSpielDetails();
    RelegationsAbfrage("Detaildaten", satz.Spielnummer, anzahlen, haupt, nummern, positionen);
    SetzeSpielDetails(details);
    // Gives an attendance from 3000 to 25999: draws of 12 and 345 make 12345. The match is at
    // index 1, as in the other relegation records.
    haupt[1].Zuschauer.setQ(QString::number(relegation_.zahl(3, 25) * 1000 + relegation_.zahl(0, 999)));
    // The counts returned by the query describe the match before its details, so they are dropped
    // and counted again. The single main record is added by hand.
    anzahlen = DetailAnzahlen{};
    ZaehleSpielDetails(anzahlen);
    anzahlen[6] = 1;
    SpeichereRelegationsDaten(anzahlen, haupt, DetailSatznummern{}, positionen);
}

// Enters the same pairing in the other league's season, seen from its side: where the own league
// has place 16 against 3, this one gets 3 against 16. The first entry is used if it is free,
// otherwise the second.
void Generator::schreibeAnderePaarung(const std::string& saison) {
    const auto paarung = anderePaarungen_.find(saison);
    if (paarung == anderePaarungen_.end()) return;
    oeffne(relegationsLiga_, saison);
    TSaisonDaten& sd = SaisonDaten;
    const int slot = sd.Relegation[1].AndereLigaExt.empty() ? 1 : 2;
    sd.Relegation[slot] = {static_cast<std::uint8_t>(paarung->second.first), {},
                           static_cast<std::uint8_t>(paarung->second.second)};
    sd.Relegation[slot].AndereLigaExt = o_.ligaExt;
    SpeichereSaisonDaten();
    SchliesseSaison();
    WaehleLiga(o_.ligaName);
}

// Places in a season follow from the table of the season before, so the first season has no
// entries, nor does one that follows an unfinished season. Needs the descriptions of all seasons
// to be complete.
void Generator::schreibeEuropapokal() {
    for (int index = 1; index < o_.saisons; ++index) {
        const TestLiga::Saison& vorher = daten_.saisonInhalte[static_cast<std::size_t>(index - 1)];
        if (!vorher.abgeschlossen) continue;
        oeffne(o_.ligaName, vorher.name);
        const std::vector<TTabellenZeile> tabelle = endtabelle(true);
        SchliesseSaison();
        WaehleLiga(o_.ligaName);
        const std::string& saison = daten_.saisons[static_cast<std::size_t>(index)];
        TUEFA_Wettbewerb store(saison, o_.ligaExt, daten_.datenPfad);
        // Tries the names in the given order and takes the first the store knows for this season,
        // since the competitions were renamed over the years. Finding none is an error.
        const auto wettbewerb = [&store](std::initializer_list<const char*> namen) {
            for (const char* name : namen) {
                for (std::uint8_t i = 1; i <= store.AnzahlWettbewerbe(); ++i) {
                    if (store.WettbewerbName(i) == QLatin1String(name)) return store.WettbewerbName(i);
                }
            }
            throw std::runtime_error("no European competition in the season's year");
        };
        const QString meister = wettbewerb({"UEFA Champions League", "Europapokal der Landesmeister"});
        const QString pokal = wettbewerb({"UEFA Pokal", "UEFA Europa League"});
        for (std::size_t platz = 1; platz <= 4 && platz < tabelle.size(); ++platz) {
            TWettbewerbsAnzeige teilnahme;
            // A club can have another number in the new season, so the number from the old table
            // goes through the base number first.
            teilnahme.Verein = vereinInSaison(basisVerein(tabelle[platz].VereinsNummer), index);
            teilnahme.VereinsLigaExt = QString::fromStdString(o_.ligaExt);
            teilnahme.Wettbewerb = platz <= 2 ? meister : pokal;
            store.NamenFuerSaison(teilnahme.Wettbewerb);
            // Third place wins its competition in every third season, at index 2, 5, 8 and so on,
            // provided that season is completed. Other clubs get a random round, with the last one
            // excluded from the draw.
            if (platz == 3 && index % 3 == 2 && daten_.saisonInhalte[static_cast<std::size_t>(index)].abgeschlossen) {
                teilnahme.Gewonnen = 1;
                teilnahme.Runde = QStringLiteral("Finale");
            } else {
                teilnahme.Runde = store.RundenName(static_cast<std::uint8_t>(europa_.zahl(1, store.AnzahlRunden() - 1)));
            }
            if (!store.Hinzufuegen(teilnahme)) throw std::runtime_error("a European participation was refused");
        }
    }
}

void Generator::schreibeTitel() {
    TNationaleChampion titel(o_.ligaExt, daten_.datenPfad);
    for (const TestLiga::Saison& inhalt : daten_.saisonInhalte) {
        if (!inhalt.abgeschlossen) continue;
        // The title belongs to the year in which the season ends: a name that starts with 1999
        // gives 2000.
        const std::string jahr = std::to_string(std::stoi(inhalt.name.substr(0, 4)) + 1);
        TChampionEintrag meister = TNationaleChampion::LeererEintrag();
        meister.Satzart = 'S';
        meister.Titelart = TNationaleChampion::Meister;
        meister.Jahr = jahr;
        meister.Verein = inhalt.meister;
        TChampionEintrag pokal = meister;
        pokal.Titelart = TNationaleChampion::Pokalsieger;
        pokal.VonHand = 1;
        // The draw stops at aktiveVereine - 1, which leaves out a withdrawn club at the end of the
        // list: with 17 of 18 clubs left, indices 0 to 16 can win. If the champion is drawn, the
        // cup record is marked as a double.
        pokal.Verein = inhalt.vereine[static_cast<std::size_t>(extra_.zahl(0, inhalt.aktiveVereine - 1))];
        pokal.Double = pokal.Verein == meister.Verein ? 1 : 0;
        for (const TChampionEintrag& t : {meister, pokal}) {
            if (!titel.Hinzufuegen(t)) throw std::runtime_error("a title was refused");
            daten_.titel.push_back(t);
        }
    }
}

}  // namespace testliga
