/*
 * Fills a generated league with players and referees and moves players between clubs from season
 * to season. A player record is built in the shared SpielerPuffer, which is cleared, filled and
 * written by SchreibeSpieler. schreibeSpieler sets up the first squads in kader_;
 * planeWechselInDerSaison then derives kaderNach_, the squads after the mid-season transfers, and
 * wechsleZwischenSaisons starts the next season from kaderNach_, so these two steps have to
 * alternate. kaderImSpiel chooses between both squads by matchday.
 */
#include "support/TestLigaGenerator.h"

namespace testliga {

// The day stops at 28, so each drawn combination is a valid date, February included.
QString Generator::geburtsdatum(int vonJahr, int bisJahr) {
    return datumText(QDate(zufall_.zahl(vonJahr, bisJahr), zufall_.zahl(1, 12), zufall_.zahl(1, 28)));
}

// The count comes back through the reference argument. Callers add 1 to it to get the next player
// number.
std::uint16_t Generator::spielerImFile() {
    std::uint16_t anzahl = 0;
    SucheSpieler("", "", "", 'A', anzahl);
    return anzahl;
}

void Generator::schreibeSpieler() {
    // The number is raised before use: a fresh file starts at 1, while a linked one holding 300
    // players goes on with 301.
    std::uint16_t nummer = verknuepft() ? spielerImFile() : 0;
    const std::string ersteSaison = saisonName(o_.ersteSaison).toStdString();
    // The first season counts as one of the seasons, hence the minus 1: 3 seasons from 2000 end
    // with 2002.
    const std::string letzteSaison = saisonName(o_.ersteSaison + o_.saisons - 1).toStdString();
    if (!o_.personenAus.empty()) ladePersonen();
    for (const std::uint16_t verein : daten_.vereine) {
        for (int k = 0; k < o_.spielerProVerein; ++k) {
            ++nummer;
            ClearSpielerPuffer();
            TSpieler& s = SpielerPuffer;
            s.SpielerStatus = 'A';
            s.Reserviert1 = ' ';
            s.SpielerNummer = nummer;
            s.Spielerposition = positionVon(k);
            s.Reserviert5 = ' ';
            s.Nachname.setQ(zufall_.eines(Nachnamen));
            s.Vorname.setQ(zufall_.eines(Vornamen));
            s.Bild = "NONE";
            s.Geburtsdatum.setQ(geburtsdatum(o_.ersteSaison - 35, o_.ersteSaison - 18));
            s.Nationalitaet1 = zufall_.eines(Nationalitaeten);
            s.LetzterVerein = vereinZuletzt(verein);
            s.ImVereinSeit = ersteSaison;
            s.LetzteSaison = letzteSaison;
            // Names are adjusted after the random draws, so a replaced name still uses up its
            // draws from zufall_.
            gestalteNamen(s);
            SchreibeSpieler("Neu");
            daten_.spielerDesVereins[verein].push_back(nummer);
            ++daten_.spieler;
        }
    }
    ClearSpielerPuffer();
    // The career squads start as copies. Later transfers change kader_ and leave spielerDesVereins
    // as written here.
    for (const std::uint16_t verein : daten_.vereine) kader_[verein] = daten_.spielerDesVereins[verein];
}

// Reads the players of another league into personen_, which gestalteNamen hands out one by one.
// Numbers without a record are skipped. The generated league is selected again before anything is
// written.
void Generator::ladePersonen() {
    WaehleLigaNachExt(o_.personenAus);
    std::uint16_t anzahl = 0;
    SucheSpieler("", "", "", 'A', anzahl);
    for (std::uint16_t n = 1; n <= anzahl; ++n) {
        if (const std::optional<TSpieler> p = LeseSpieler(n)) personen_.push_back(*p);
    }
    WaehleLiga(o_.ligaName);
    // Shuffles from the back, swapping each place with a random one at or before it. The draws
    // come from karriere_, so zufall_ does not advance.
    for (std::size_t i = personen_.size(); i > 1; --i) {
        std::swap(personen_[i - 1], personen_[static_cast<std::size_t>(karriere_.zahl(0, static_cast<int>(i) - 1))]);
    }
}

// Turns a drawn player into a person of the other league or gives him an unusual name.
// spielerIndex_ runs on across schreibeSpieler and neuerSpieler. Odd indexes take person k / 2, so
// 1 takes person 0 and 3 takes person 1; once personen_ is used up, they fall through to the name
// variants.
void Generator::gestalteNamen(TSpieler& s) {
    const int k = spielerIndex_++;
    if (!o_.personenAus.empty() && k % 2 == 1 && static_cast<std::size_t>(k / 2) < personen_.size()) {
        const TSpieler& p = personen_[static_cast<std::size_t>(k / 2)];
        s.Nachname = p.Nachname;
        s.Vorname = p.Vorname;
        s.Kuenstlername = p.Kuenstlername;
        s.Geburtsdatum = p.Geburtsdatum;
        s.NeuerName = p.NeuerName;
        s.NeuerNameAb = p.NeuerNameAb;
        s.Nationalitaet1 = p.Nationalitaet1;
        s.Nationalitaet2 = p.Nationalitaet2;
        // Of the shared persons with a later name, the first, third and so on already carry it
        // here as their surname, with the pending change removed. The others keep both old and new
        // name.
        if (!p.NeuerName.empty() && (geteilteNeueNamen_++ % 2) == 0) {
            s.Nachname = p.NeuerName;
            s.NeuerName.clear();
            s.NeuerNameAb.clear();
        }
        return;
    }
    if (!o_.namensvielfalt) return;
    const int n = k + 1;
    // The variants depend on the running number, not on chance, and can coincide: player 77 gets
    // both a new surname and an artist name.
    if (n % 7 == 0) {
        s.NeuerName.setQ(Nachnamen[static_cast<std::size_t>(n) % Nachnamen.size()] + QStringLiteral("-") +
                         s.Nachname.q());
        // The new name applies from 1 January of the middle year: 2000 with 3 seasons gives
        // 20010101.
        s.NeuerNameAb.setQ(QString::number(o_.ersteSaison + o_.saisons / 2) + QStringLiteral("0101"));
    }
    // This has to come before the first name is cleared below: player 187 is divisible by 11 and
    // 17 and still gets his artist name from it.
    if (n % 11 == 0) s.Kuenstlername.setQ(s.Vorname.q() + QStringLiteral("inho"));
    if (n % 13 == 0) s.Geburtsdatum.clear();
    if (n % 17 == 0) s.Vorname.clear();
}

// Writes one young player, 18 to 22 years old by calendar year in season index, and returns his
// number. He is not put into a squad here; the caller does that. The number is the file's count
// plus 1, so each player must be written before the next is numbered.
std::uint16_t Generator::neuerSpieler(std::uint16_t verein, int index) {
    const std::uint16_t nummer = static_cast<std::uint16_t>(spielerImFile() + 1);
    ClearSpielerPuffer();
    TSpieler& s = SpielerPuffer;
    s.SpielerStatus = 'A';
    s.Reserviert1 = ' ';
    s.SpielerNummer = nummer;
    s.Spielerposition = 'M';
    s.Reserviert5 = ' ';
    s.Nachname.setQ(karriere_.eines(Nachnamen));
    s.Vorname.setQ(karriere_.eines(Vornamen));
    s.Bild = "NONE";
    s.Geburtsdatum.setQ(datumText(QDate(o_.ersteSaison + index - karriere_.zahl(18, 22), karriere_.zahl(1, 12),
                                        karriere_.zahl(1, 28))));
    s.Nationalitaet1 = karriere_.eines(Nationalitaeten);
    s.LetzterVerein = vereinZuletzt(verein);
    s.ImVereinSeit.setQ(saisonName(o_.ersteSaison + index));
    s.LetzteSaison = saisonName(o_.ersteSaison + o_.saisons - 1).toStdString();
    gestalteNamen(s);
    SchreibeSpieler("Neu");
    ClearSpielerPuffer();
    ++daten_.spieler;
    return nummer;
}

// Overwrites the record with one that carries just the status D and the number; the other fields
// stay as ClearSpielerPuffer leaves them.
void Generator::loescheSpieler(std::uint16_t nummer) {
    ClearSpielerPuffer();
    SpielerPuffer.SpielerStatus = 'D';
    SpielerPuffer.SpielerNummer = nummer;
    SchreibeSpieler("Update");
    ClearSpielerPuffer();
}

// Adds geloeschte_ records and marks each deleted at once. wechsleZwischenSaisons raises that
// counter, so this belongs after the last season change. daten_.spieler does not count them.
void Generator::schreibeGeloeschteSpieler() {
    for (int i = 0; i < geloeschte_; ++i) {
        const std::uint16_t nummer = static_cast<std::uint16_t>(spielerImFile() + 1);
        ClearSpielerPuffer();
        SpielerPuffer.SpielerStatus = 'A';
        SpielerPuffer.Reserviert1 = ' ';
        SpielerPuffer.SpielerNummer = nummer;
        SpielerPuffer.Spielerposition = 'M';
        SpielerPuffer.Reserviert5 = ' ';
        SpielerPuffer.Nachname = "Doppelt";
        SpielerPuffer.Bild = "NONE";
        SchreibeSpieler("Neu");
        loescheSpieler(nummer);
    }
}

// Draws a random player from the third squad place on, leaving out ausser. The squad must offer at
// least one such candidate. Since departures are picked here and arrivals are appended, the first
// two places keep their players throughout.
std::uint16_t Generator::feldspieler(const std::vector<std::uint16_t>& kader, std::uint16_t ausser) {
    std::vector<std::uint16_t> kandidaten;
    for (std::size_t i = 2; i < kader.size(); ++i) {
        if (kader[i] != ausser) kandidaten.push_back(kader[i]);
    }
    return kandidaten[static_cast<std::size_t>(karriere_.zahl(0, static_cast<int>(kandidaten.size()) - 1))];
}

void Generator::entferne(std::vector<std::uint16_t>& kader, std::uint16_t spieler) {
    kader.erase(std::remove(kader.begin(), kader.end(), spieler), kader.end());
}

// Moves the squads on to season index. Each club gives up one transferred player and one who
// stops, and gains one arrival and one new player, so squad sizes stay the same. In odd seasons
// transfers go to the next club in the list, in even ones to the previous club.
void Generator::wechsleZwischenSaisons(int index) {
    kader_ = kaderNach_;
    const std::vector<std::uint16_t>& vereine = daten_.vereine;
    const std::size_t n = vereine.size();
    const bool zurueck = index % 2 == 0;
    std::map<std::uint16_t, std::uint16_t> neueAnkunft;  // player -> the club he came from
    std::vector<std::pair<std::uint16_t, std::uint16_t>> zugaenge;  // club, player
    std::vector<std::pair<std::uint16_t, std::uint16_t>> abgaenge;
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint16_t verein = vereine[i];
        const std::vector<std::uint16_t>& kader = kader_[verein];
        std::uint16_t wechsler = 0;
        std::uint16_t ziel = vereine[(i + 1) % n];
        if (zurueck) {
            ziel = vereine[(i + n - 1) % n];
            // On the way back, prefer the player who came from that club a season earlier. If he
            // has left or stopped since, wechsler stays 0 and a random player goes.
            for (const auto& [spieler, von] : ankunft_) {
                if (von == ziel && std::find(kader.begin() + 2, kader.end(), spieler) != kader.end()) wechsler = spieler;
            }
        }
        if (wechsler == 0) wechsler = feldspieler(kader);
        if (!zurueck) neueAnkunft[wechsler] = verein;
        abgaenge.emplace_back(verein, wechsler);
        zugaenge.emplace_back(ziel, wechsler);
        // The transferred player is excluded, otherwise he could stop and change clubs at the same
        // time.
        const std::uint16_t aufhoerer = feldspieler(kader, wechsler);
        abgaenge.emplace_back(verein, aufhoerer);
        // aufhoerer_ runs on over clubs and seasons, so every third player who stops adds one
        // deleted record.
        if (++aufhoerer_ % 3 == 0) ++geloeschte_;
    }
    // Departures and arrivals are applied only after each club has chosen, so nobody who has just
    // arrived is picked again in the same round.
    for (const auto& [verein, spieler] : abgaenge) entferne(kader_[verein], spieler);
    for (const auto& [verein, spieler] : zugaenge) {
        kader_[verein].push_back(spieler);
        seit_[spieler] = index;
    }
    for (const std::uint16_t verein : vereine) {
        const std::uint16_t neu = neuerSpieler(verein, index);
        kader_[verein].push_back(neu);
        seit_[neu] = index;
    }
    // After an even season this map is empty, so a returned player is not sent round again.
    ankunft_ = neueAnkunft;
}

// Plans up to two player swaps between clubs at mid-season. kader_ stays the squad up to and
// including matchday wechselTag_, and kaderNach_ holds from the day after: with 34 matchdays the
// new squads play from day 18.
void Generator::planeWechselInDerSaison(const TestLiga::Saison& inhalt, int index) {
    wechsel_.clear();
    kaderNach_ = kader_;
    wechselTag_ = inhalt.anzahlSpieltage / 2;
    std::vector<std::uint16_t> aktive;
    for (const std::uint16_t verein : daten_.vereine) {
        // The withdrawn club is compared by its number in this season, since a renamed club
        // changes its number.
        if (vereinInSaison(verein, index) != inhalt.zurueckgezogen) aktive.push_back(verein);
    }
    for (std::size_t i = aktive.size(); i > 1; --i) {
        std::swap(aktive[i - 1], aktive[static_cast<std::size_t>(karriere_.zahl(0, static_cast<int>(i) - 1))]);
    }
    static constexpr char Status[] = {'T', 'G', 'V'};
    // After the shuffle, neighbours form a pair, so no club is in two swaps. The second pair needs
    // at least four active clubs.
    for (std::size_t paar = 0; paar < 2 && 2 * paar + 1 < aktive.size(); ++paar) {
        const std::uint16_t a = aktive[2 * paar];
        const std::uint16_t b = aktive[2 * paar + 1];
        // The status rotates with season and pair: season 0 uses T and G, season 1 G and V, season
        // 2 V and T.
        const char status = Status[(static_cast<std::size_t>(index) + paar) % 3];
        const std::uint16_t x = feldspieler(kader_[a]);
        const std::uint16_t y = feldspieler(kader_[b]);
        wechsel_.push_back({x, a, b, status});
        wechsel_.push_back({y, b, a, status});
    }
    for (const Wechsel& w : wechsel_) {
        entferne(kaderNach_[w.von], w.spieler);
        kaderNach_[w.nach].push_back(w.spieler);
    }
}

// Leads a renamed club back to its first number, under which the career squads and stations are
// kept. The second new number also leads to n.alt, as the second change continues the first.
std::uint16_t Generator::basisVerein(std::uint16_t verein) const {
    const TestLiga::Namensaenderung& n = daten_.namensaenderung;
    const TestLiga::Namensaenderung& n2 = daten_.zweiteNamensaenderung;
    if (n.alt != 0 && verein == n.neu) return n.alt;
    return n2.alt != 0 && verein == n2.neu ? n.alt : verein;
}

// Without careers the list is looked up under the given number itself; with careers it is found
// through basisVerein.
const std::vector<std::uint16_t>& Generator::kaderImSpiel(std::uint16_t verein, int tag) {
    if (!o_.karrieren) return daten_.spielerDesVereins[verein];
    return (tag > wechselTag_ ? kaderNach_ : kader_)[basisVerein(verein)];
}

void Generator::schreibeSchiedsrichter() {
    // A linked league writes no referees of its own and merely takes over the count, which must be
    // at least 4.
    if (verknuepft()) {
        std::vector<TSchiedsrichter> liste;
        std::uint16_t anzahl = 0;
        SchiedsrichterAbfrage(QString(), "Anzahl", anzahl, liste);
        if (anzahl < 4) throw std::invalid_argument("the shared referee file holds fewer than 4 referees");
        daten_.schiedsrichter = anzahl;
        return;
    }
    // Place 0 stays unused, so that referee k sits at index k.
    std::vector<TSchiedsrichter> liste(static_cast<std::size_t>(o_.schiedsrichter) + 1);
    ClearSchiedsrichterListe(liste);
    for (int k = 1; k <= o_.schiedsrichter; ++k) {
        TSchiedsrichter& s = liste[static_cast<std::size_t>(k)];
        s.Satznummer = static_cast<std::uint16_t>(k);
        s.SchiedsrichterStatus = 'A';
        s.SchiedsrichterFunktion = 'S';
        s.SchiedsrichterNummer = static_cast<std::uint16_t>(k);
        s.Name.setQ(zufall_.eines(Nachnamen));
        s.Vorname.setQ(zufall_.eines(Vornamen));
        s.Geburtsdatum.setQ(geburtsdatum(o_.ersteSaison - 50, o_.ersteSaison - 28));
        s.Wohnort.setQ(zufall_.eines(Orte));
        s.Verband.setQ(zufall_.eines(Verbaende));
        s.Bild = "NONE";
    }
    if (o_.relegationMitDetails && o_.schiedsrichter >= GemeinsameSchiedsrichter) {
        // The officials of the relegation matches whistle in both leagues: referees 1 to 4 here
        // are referees 5 to 8 of the other league (when it has them), so that a number of theirs
        // names another referee there.
        const TLigaControl eigene = LigaControl;
        WaehleLigaNachExt(o_.relegationGegen);
        std::vector<TSchiedsrichter> andere(1);
        std::uint16_t anzahl = 0;
        SchiedsrichterAbfrage(QString(), "AlleSchiri", anzahl, andere);
        LigaControl = eigene;
        for (int k = 1; k <= GemeinsameSchiedsrichter; ++k) {
            const auto person = std::find_if(andere.begin() + 1, andere.end(), [k](const TSchiedsrichter& a) {
                return a.Hauptsatz == 0 && a.SchiedsrichterNummer == GemeinsameSchiedsrichter + k;
            });
            // Stops at the first missing referee, so gemeinsameSchiedsrichter_ becomes true only
            // when the whole group was found. Those already copied keep the shared identity.
            if (person == andere.end()) break;
            gemeinsameSchiedsrichter_ = k == GemeinsameSchiedsrichter;
            TSchiedsrichter& s = liste[static_cast<std::size_t>(k)];
            s.Name = person->Name;
            s.Vorname = person->Vorname;
            s.Geburtsdatum = person->Geburtsdatum;
            s.Wohnort = person->Wohnort;
            s.Verband = person->Verband;
        }
    }
    SchreibeSchiedsrichter("Neu", liste);
    daten_.schiedsrichter = o_.schiedsrichter;
}

}  // namespace testliga
