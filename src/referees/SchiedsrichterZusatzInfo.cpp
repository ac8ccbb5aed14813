/*
 * Works out additional figures for one referee from his record, his season rows and his list of
 * assignments, and sets them out as display texts and as a text page. Berechne has to run before
 * the texts have anything to show; each of its steps empties and refills its own result, so it can
 * be repeated. The debut and card searches go through ladeSaison and then ladeDetails, which
 * replace the global season record, matchdays, detail groups and part of LigaControl. The club and
 * pairing counts need no match details; they map each club with gezaehlterVerein first, so that
 * both count by the same identity.
 */
#include "referees/SchiedsrichterZusatzInfo.h"

#include <algorithm>

#include "core/Auswahlsortierung.h"
#include "core/LigaBackup.h"
#include "core/LigaLookups.h"
#include "core/LigaRoutinen.h"
#include "core/Pfade.h"
#include "core/PersonenLookups.h"
#include "core/SaisonDateien.h"
#include "core/SchiedsrichterDatei.h"
#include "core/SpielDetailDatei.h"
#include "core/SpielerDatei.h"
#include "core/TLiga.h"
#include "core/TLigaControl.h"
#include "core/TSaisonDaten.h"
#include "core/TSpielDetails.h"
#include "core/TextExport.h"
#include "core/TextRoutinen.h"
#include "core/VereinsLookups.h"
#include "core/ZPfad.h"

namespace {

// The least number of lines of the text page; Exportiere takes more when the league table is long.
constexpr int SeitenZeilen = 52;
constexpr int ZeilenBreite = 120;
// The card codes as they stand in the Art field of the match events; sucheKarte compares them
// directly.
constexpr std::uint8_t KarteRot = 1;
constexpr std::uint8_t KarteGelbRot = 2;

// "JJJJMMTT" as "TT.MM.JJJJ"; shorter texts as they are.
QString anzeigeDatum(const PString<8>& datum) {
    const QString d = datum.q();
    if (d.size() != 8) return d;
    // "19980523" gives "23" + "." + "05" + "." + "1998".
    return d.mid(6, 2) + u'.' + d.mid(4, 2) + u'.' + d.left(4);
}

// The matchday (1 to the current one) whose first SpieleProSpieltag matches hold the match, with
// the match's pairing; 0 when none does.
struct SpielOrt {
    // Matchdays count from 1, so 0 is free to mean that the match was not found.
    std::uint16_t Spieltag = 0;
    std::uint16_t Heim = 0;
    std::uint16_t Gast = 0;
};

// Searches the matchdays in memory, so the season of the match must have been loaded with
// ladeSaison before.
SpielOrt findeSpieltag(std::uint16_t spielNummer) {
    const int tage = std::min<int>(SaisonDaten.AktuellerSpieltag, 46);
    const int spiele = std::min<int>(SaisonDaten.SpieleProSpieltag, 12);
    for (int tag = 1; tag <= tage; ++tag) {
        for (int s = 1; s <= spiele; ++s) {
            const TSpielpaarung& p = Spieltage[tag].Paarungen[s];
            if (p.Spielnummer == spielNummer) return {static_cast<std::uint16_t>(tag), p.HeimVerein, p.GastVerein};
        }
    }
    return {};
}

// Loads the season record and matchdays of the entry's season and makes its directory, season
// and league current, so that its details and club cautions are read.
void ladeSaison(const TSchiedsrichterEinsatz& e) {
    // The loaders get season, league and path as arguments, but the later reading of details and
    // club cautions gets none of them and depends on LigaControl. Callers hold a
    // LigaControlSicherung while this changes it.
    ClearSaisonDaten();
    ClearSpieltage();
    LadeSaisonDaten(e.Saison.sv(), e.LigaExt.sv(), e.DatenPfad);
    LadeSpieltage(e.Saison.sv(), e.LigaExt.sv(), e.DatenPfad);
    LigaControl.DatenPfad = e.DatenPfad;
    LigaControl.Saison = e.Saison;
    LigaControl.LigaExt = e.LigaExt;
}

// Loads the details of the match into the detail groups; false when the index has no record.
bool ladeDetails(std::uint16_t spielNummer) {
    int position = 0;
    // LadeSpielDetails is given no match number, so the successful index search has to come right
    // before it. On failure the groups still hold the previous match, which is why callers skip
    // the entry.
    if (spielNummer == 0 || !SucheSpielIndex(spielNummer, position)) return false;
    ClearSpielDetails();
    DetailAnzahlen anzahlen{};
    DetailSatznummern nummern{};
    LadeSpielDetails(anzahlen, nummern);
    return true;
}

// A club of a match of the list as the club and pairing counts take it: a club of the league
// family's club file as the club of today it became; a relegation opponent whose league keeps
// a club file of its own under its number in that league.
struct GezaehlterVerein {
    std::uint16_t Verein = 0;
    // Empty for a club of the league family's own file; otherwise the league in which the number
    // counts.
    PString<3> LigaExt{};

    // Number and league both decide: club 12 of the own file and club 12 of another league's file
    // are two clubs.
    bool operator==(const GezaehlterVerein& b) const { return Verein == b.Verein && LigaExt == b.LigaExt; }
};

// The extension of the league whose club file league `ext` uses; `ext` itself when the index
// does not hold it.
std::string_view vereinsdateiDerLiga(std::string_view ext) {
    for (std::size_t l = 1; l <= LigenInListe(); ++l) {
        if (LigaListe[l].LigaExt.sv() == ext) return LigaListe[l].StammExt.sv();
    }
    return ext;
}

GezaehlterVerein gezaehlterVerein(const TSchiedsrichterEinsatz& e, bool heim) {
    const std::uint16_t verein = heim ? e.HeimVerein : e.GastVerein;
    const PString<3>& liga = heim ? e.HeimLigaExt : e.GastLigaExt;
    // Compares the club files, not the leagues: an opponent from another league that shares the
    // file is still a club of the family. Only a different file makes the number foreign, and then
    // it is kept as it is, since HeutigerVerein is asked here just for numbers of the family's
    // file.
    if (!liga.empty() && vereinsdateiDerLiga(liga.sv()) != vereinsdateiDerLiga(e.LigaExt.sv())) return {verein, liga};
    return {HeutigerVerein(e.Saison.sv(), verein), {}};
}

QString zaehlerText(std::uint16_t anzahl) {
    // 7 becomes two blanks and "7", 12 stays "12". The text file pads with one blank and so does
    // not use this.
    return (anzahl < 10 ? QStringLiteral("  ") : QString()) + QString::number(anzahl);
}

// A count of the text file that starts at `spalte` with one digit, one column earlier with two
// and two earlier with more.
void zahlEinfuegen(AusgabeZeile& zeile, int spalte, int wert) {
    const int stellen = Stellenzahl(wert);
    // With spalte 55, 7 starts in column 55, 42 in 54 and 318 in 53, so the units line up. 1204
    // also starts in 53 and runs one column further right.
    zeile.einfuegen(spalte - std::min(stellen - 1, 2), QString::number(wert));
}

}  // namespace

SchiedsrichterZusatzInfo::SchiedsrichterZusatzInfo(const TSchiedsrichter& schiedsrichter,
                                                   const TSchiedsrichterSaisonZeile& saisonzeile,
                                                   const std::vector<TSchiedsrichterSaisonZeile>& saisonzeilen,
                                                   const std::vector<TSchiedsrichterEinsatz>& einsatzliste)
    : schiedsrichter_(schiedsrichter),
      saisonzeile_(saisonzeile),
      saisonzeilen_(saisonzeilen),
      einsatzliste_(einsatzliste) {
    // The Art texts are set once here; ErmittleKarten carries them over when it resets the finds.
    karten_[ErsteRot].Art = QStringLiteral("ErsteRot");
    karten_[LetzteRot].Art = QStringLiteral("LetzteRot");
    karten_[ErsteGelbRot].Art = QStringLiteral("ErsteGelbRot");
    karten_[LetzteGelbRot].Art = QStringLiteral("LetzteGelbRot");
}

void SchiedsrichterZusatzInfo::Berechne() {
    ErmittleAndereLigen();
    ZaehleVereine();
    ErmittleDebuet();
    ErmittleKarten();
    ZaehleBegegnungen();
}

// Builds one row for the current league and one for each other league in which the same person is
// found with at least one match as main referee or assistant.
void SchiedsrichterZusatzInfo::ErmittleAndereLigen() {
    // Has to exist before the loop below redirects LigaControl to other leagues.
    const LigaControlSicherung sicherung;
    const pfad::Vorgang vorgang;
    ligen_.clear();
    const auto zeileVon = [](const TSchiedsrichter& s, const QString& liga) {
        TSchiedsrichterLigaZeile z{EinsatzZahlen(s)};
        z.LigaName.setQ(liga);
        const TEinsatzZeitraum zeitraum = SchiedsrichterEinsatzZeitraum(s);
        z.ErstesJahr.setQ(zeitraum.ErstesJahr);
        z.LetztesJahr.setQ(zeitraum.LetztesJahr);
        return z;
    };
    // Must come before the loop, which overwrites LigaControl.StammExt. It also fixes the current
    // league as the first row.
    ligen_.push_back(zeileVon(schiedsrichter_, LigaNameTextVonExt(LigaControl.StammExt.sv())));

    const QString gesucht = GrossAscii(schiedsrichter_.Name.q());
    for (const TLiga& liga : LigenMitGleichenDateien()) {
        if (liga.LigaExt.q().trimmed().isEmpty()) continue;
        // SchiedsrichterAbfrage takes no league, so these two fields are what point it at the
        // other league's person file.
        LigaControl.StammExt = liga.LigaExt;
        LigaControl.StammPfad = VonZPfad(liga.DatenPfad.q());
        // Every record whose name begins with his: a common surname finds many.
        std::uint16_t anzahl = 0;
        // Element 0 is a filler; the hits lie from 1 to anzahl. With three hits the range searched
        // below is elements 1 to 3.
        std::vector<TSchiedsrichter> treffer(1);
        SchiedsrichterAbfrage(gesucht, "SearchName", anzahl, treffer);
        const auto ende = treffer.begin() + 1 + anzahl;
        // The query goes by name only, so first name and date of birth pick the person out of the
        // hits. The first match is taken, and records without any match as main referee or
        // assistant give no row.
        const auto gefunden = std::find_if(treffer.begin() + 1, ende, [&](const TSchiedsrichter& s) {
            return (s.EinsaetzeSchiedsrichter != 0 || s.EinsaetzeAssistent != 0) &&
                   s.Vorname.sv() == schiedsrichter_.Vorname.sv() &&
                   s.Geburtsdatum.sv() == schiedsrichter_.Geburtsdatum.sv();
        });
        if (gefunden == ende) continue;
        ligen_.push_back(zeileVon(*gefunden, liga.LigaName.q()));
    }
}

// Each match as main referee adds one to both of its clubs, so the counts together are twice the
// number of such matches.
void SchiedsrichterZusatzInfo::ZaehleVereine() {
    vereine_.clear();
    for (const TSchiedsrichterEinsatz& e : einsatzliste_) {
        if (e.Einsatzart != EinsatzSchiedsrichter) continue;
        for (const bool heim : {true, false}) {
            const GezaehlterVerein verein = gezaehlterVerein(e, heim);
            const auto it = std::find_if(vereine_.begin(), vereine_.end(), [&verein](const TVereinsZaehler& z) {
                return GezaehlterVerein{z.Verein, z.LigaExt} == verein;
            });
            if (it != vereine_.end()) {
                ++it->Anzahl;
            } else {
                vereine_.push_back({1, verein.Verein, verein.LigaExt});
            }
        }
    }
    // Most frequent first. Both the display and the text file take this order, and the text file
    // drops the end of the list when the page is full.
    auswahlSortiere(vereine_, [](const TVereinsZaehler& a, const TVereinsZaehler& b) { return a.Anzahl > b.Anzahl; });
}

void SchiedsrichterZusatzInfo::ZaehleBegegnungen() {
    begegnungen_.clear();
    for (const TSchiedsrichterEinsatz& e : einsatzliste_) {
        if (e.Einsatzart != EinsatzSchiedsrichter) continue;
        const GezaehlterVerein heim = gezaehlterVerein(e, true);
        const GezaehlterVerein gast = gezaehlterVerein(e, false);
        const auto it = std::find_if(begegnungen_.begin(), begegnungen_.end(), [&](const TBegegnungsZaehler& z) {
            const GezaehlterVerein erster{z.ErsterVerein, z.ErsteLigaExt};
            const GezaehlterVerein zweiter{z.ZweiterVerein, z.ZweiteLigaExt};
            // Home and away are interchangeable: 5 against 9 and later 9 against 5 make one
            // pairing with count 2. It keeps the order in which it was first seen, here 5 - 9.
            return (erster == heim && zweiter == gast) || (erster == gast && zweiter == heim);
        });
        if (it != begegnungen_.end()) {
            ++it->Anzahl;
        } else {
            begegnungen_.push_back({1, heim.Verein, gast.Verein, heim.LigaExt, gast.LigaExt});
        }
    }
    auswahlSortiere(begegnungen_,
                    [](const TBegegnungsZaehler& a, const TBegegnungsZaehler& b) { return a.Anzahl > b.Anzahl; });
}

QString SchiedsrichterZusatzInfo::DebuetPaarung(std::uint16_t heim, std::uint16_t gast) {
    // The second cut is the one that counts: 29 characters for each club, so at most 29 + 3 + 29 =
    // 61 for the pairing.
    return VereinsName(heim).left(40).left(29) + QStringLiteral(" - ") + VereinsName(gast).left(40).left(29);
}

void SchiedsrichterZusatzInfo::ErmittleDebuet() {
    const LigaControlSicherung sicherung;
    const pfad::Vorgang vorgang;
    debuet_ = {};
    // Carries the role found in the first pass into the second, which then looks for the other
    // one. The starting value admits both roles only as long as neither has the code 0.
    std::uint8_t ersteArt = 0;
    for (int durchgang = 0; durchgang < 2; ++durchgang) {
        // Takes the first fitting entry, so the list has to be in order of time for this to be the
        // debut.
        const auto it = std::find_if(einsatzliste_.begin(), einsatzliste_.end(), [ersteArt](const TSchiedsrichterEinsatz& e) {
            const bool rolle = e.Einsatzart == EinsatzSchiedsrichter || e.Einsatzart == EinsatzAssistent;
            return rolle && e.Einsatzart != ersteArt;
        });
        if (it == einsatzliste_.end()) break;
        const TSchiedsrichterEinsatz& e = *it;
        // Set before the details are loaded: if that fails, the role stays without a debut and no
        // later match is tried in its place.
        ersteArt = e.Einsatzart;
        ladeSaison(e);
        if (!ladeDetails(e.SpielNummer)) continue;
        const TKartenUndElfmeter k = ZaehleKartenUndElfmeter();
        const TVerwarnungsSummen v = VerwarnungenVereinSummen(e.SpielNummer);
        // Slot 0 is the debut as main referee, slot 1 the one as assistant; Exportiere reads them
        // by the same numbers.
        TDebuet& d = debuet_[e.Einsatzart == EinsatzSchiedsrichter ? 0 : 1];
        d.Gefunden = true;
        d.Datum = anzeigeDatum(e.Datum);
        d.Saison = e.Saison.q();
        d.Spieltag = QString::number(findeSpieltag(e.SpielNummer).Spieltag) + u'.';
        d.Paarung = DebuetPaarung(e.HeimVerein, e.GastVerein);
        if (e.Einsatzart == EinsatzSchiedsrichter) {
            // Cards of players and cautions booked against the clubs are added: 3 and 1 give 4.
            // Penalties have no club share. For an assistant the counts stay 0.
            d.Gelb = static_cast<std::uint16_t>(k.Gelb + v.Gelb);
            d.GelbRot = static_cast<std::uint16_t>(k.GelbRot + v.GelbRot);
            d.Rot = static_cast<std::uint16_t>(k.Rot + v.Rot);
            d.Elfmeter = static_cast<std::uint16_t>(k.Elfmeter);
        }
    }
}

void SchiedsrichterZusatzInfo::ErmittleKarten() {
    const LigaControlSicherung sicherung;
    const pfad::Vorgang vorgang;
    // A fresh TKartenFund drops the finds of an earlier run; just the Art text is kept.
    for (TKartenFund& k : karten_) {
        const QString art = k.Art;
        k = TKartenFund{};
        k.Art = art;
    }
    // Without a card in his totals no season is loaded, and the empty finds make KartenTexte
    // return empty texts.
    if (schiedsrichter_.RoteKarten == 0 && schiedsrichter_.GelbRoteKarten == 0) return;
    // The season rows narrow the search down before any match is read. With red cards in the third
    // and seventh rows, the first search gets the third season and the last search the seventh; a
    // single such season serves both. This needs the rows in order of time.
    for (const TSchiedsrichterSaisonZeile& z : saisonzeilen_) {
        if (z.Rot > 0) {
            if (karten_[ErsteRot].Saison.empty()) karten_[ErsteRot].Saison = z.Saison;
            karten_[LetzteRot].Saison = z.Saison;
        }
        if (z.GelbRot > 0) {
            if (karten_[ErsteGelbRot].Saison.empty()) karten_[ErsteGelbRot].Saison = z.Saison;
            karten_[LetzteGelbRot].Saison = z.Saison;
        }
    }
    sucheKarte(karten_[ErsteRot], true, true);
    sucheKarte(karten_[LetzteRot], false, true);
    sucheKarte(karten_[ErsteGelbRot], true, false);
    sucheKarte(karten_[LetzteGelbRot], false, false);
}

// Looks through his matches as main referee from the first entry of fund.Saison onwards. The
// search for the first card ends with its first hit; the search for the last runs to the end of
// the list, and each later hit overwrites the one before.
void SchiedsrichterZusatzInfo::sucheKarte(TKartenFund& fund, bool erste, bool rot) const {
    if (fund.Saison.empty()) return;
    const std::uint8_t gesucht = rot ? KarteRot : KarteGelbRot;
    auto it = std::find_if(einsatzliste_.begin(), einsatzliste_.end(),
                           [&fund](const TSchiedsrichterEinsatz& e) { return e.Saison == fund.Saison; });
    bool gefunden = false;
    for (; it != einsatzliste_.end() && !(erste && gefunden); ++it) {
        const TSchiedsrichterEinsatz& e = *it;
        if (e.Einsatzart != EinsatzSchiedsrichter) continue;
        ladeSaison(e);
        // A match without details is passed over completely, its club cautions included.
        if (!ladeDetails(e.SpielNummer)) continue;
        const SpielOrt ort = findeSpieltag(e.SpielNummer);
        for (const TDetailDatensatz& satz : Ereignisse) {
            if (satz.Detailart != 'V') continue;
            for (const TSpielEreignis& ereignis : satz.Ereignis.Eintrag) {
                // Once the first card is found the remaining events are only run through, so a
                // second card in the same match cannot replace it.
                if (ereignis.Art != gesucht || (erste && gefunden)) continue;
                // The player's current record; a player that cannot be loaded keeps number 0.
                const std::optional<TSpieler> spieler = LeseSpieler(ereignis.SpielerNummer);
                fund.Spieler = spieler ? spieler->SpielerNummer : 0;
                fund.Name = spieler ? spieler->Nachname.q().left(25) : QString();
                fund.Vorname = spieler ? spieler->Vorname.q().left(25) : QString();
                // Comes from the event and not from the player's record, so it does not depend on
                // the club he has now.
                fund.Verein = ereignis.VereinsNummer;
                fund.Spieltag = ort.Spieltag;
                fund.SpielNummer = e.SpielNummer;
                fund.HeimVerein = ort.Heim;
                fund.GastVerein = ort.Gast;
                gefunden = true;
            }
        }
        // In the search for the first card a player's card settles the match before the club
        // cautions are read. In the search for the last one they are read as well and take
        // precedence over a player's card of the same match.
        if (erste && gefunden) break;
        // The cautions booked against the clubs, of the entry's own season and league.
        const VereinsKartenDerSaison vereinsKarten;
        if (!vereinsKarten.Vorhanden()) continue;
        const TVereinsVerwarnung satz = vereinsKarten.ErsterEintrag(e.SpielNummer);
        const TVerwarnungsSummen summen = vereinsKarten.Summen(e.SpielNummer);
        const std::uint8_t summe = rot ? summen.Rot : summen.GelbRot;
        if (summe == 0) continue;
        const std::uint8_t heim = rot ? satz.RotHeim : satz.GelbRotHeim;
        // An earlier hit may have left a player here. Spieler 0 is what makes KartenTexte name the
        // club alone.
        fund.Spieler = 0;
        fund.Name.clear();
        fund.Vorname.clear();
        fund.Spieltag = ort.Spieltag;
        fund.SpielNummer = e.SpielNummer;
        fund.HeimVerein = satz.HeimVerein;
        fund.GastVerein = satz.GastVerein;
        // The home club is named as soon as it has a card of this colour, even if the guests have
        // one too.
        fund.Verein = heim > 0 ? satz.HeimVerein : satz.GastVerein;
        gefunden = true;
    }
}

TKartenTexte SchiedsrichterZusatzInfo::KartenTexte(KartenFundIndex k) const {
    const TKartenFund& f = Karte(k);
    // Spieltag 0 marks a find without a match; all texts then stay empty.
    if (f.Spieltag == 0) return {};
    TKartenTexte t;
    // A card of a player reads "first name surname (club)". With Spieler 0 the club stands alone,
    // and without a club the name stays empty while season and pairing are still filled.
    if (f.Spieler > 0) {
        if (!f.Vorname.isEmpty()) t.Name = f.Vorname + u' ';
        t.Name += f.Name + QStringLiteral(" (") + VereinsName(f.Verein) + u')';
    } else if (f.Verein > 0) {
        t.Name = VereinsName(f.Verein);
    }
    t.Saison = f.Saison.q();
    t.Spieltag = QString::number(f.Spieltag) + u'.';
    t.Paarung = VereinsName(f.HeimVerein) + QStringLiteral(" - ") + VereinsName(f.GastVerein);
    return t;
}

QStringList SchiedsrichterZusatzInfo::Ueberschriften() {
    // Headings without a text here stay empty. Index 8 needs at least nine columns, as many as
    // LigaZellen fills.
    QStringList t(ZusatzLigaSpalten);
    t[0] = QStringLiteral("Liga");
    t[8] = QStringLiteral("  Zwischen ");
    return t;
}

QStringList SchiedsrichterZusatzInfo::LigaZellen(int r) const {
    // Rows count from 1, so row 1 shows ligen_[0]; row 0 and rows past the end give blank cells.
    if (r < 1 || r > static_cast<int>(ligen_.size())) return QStringList(ZusatzLigaSpalten);
    const TSchiedsrichterLigaZeile& z = ligen_[static_cast<std::size_t>(r - 1)];
    const QString leer = QStringLiteral(" ");
    return {z.LigaName.q(),
            Zahlfeld(z.Spiele, leer, {7, 5, 3}),
            Zahlfeld(z.AssistentSpiele, leer, {7, 5, 3}),
            Zahlfeld(z.VierterSpiele, leer, {7, 5, 3}),
            Zahlfeld(z.Gelb, leer, {7, 5, 3}),
            Zahlfeld(z.GelbRot, leer, {6, 4, 2}),
            Zahlfeld(z.Rot, leer, {6, 4, 2}),
            Zahlfeld(z.Elfmeter, leer, {6, 4, 2}),
            z.ErstesJahr.q() + QStringLiteral(" - ") + z.LetztesJahr.q()};
}

QString SchiedsrichterZusatzInfo::ZaehlerVereinsName(std::uint16_t verein, const PString<3>& ligaExt) {
    if (ligaExt.empty()) return VereinsName(verein);
    // The number belongs to the other league's club file, where the plain VereinsName would look
    // up a different club.
    return VereinsNameInLiga(verein, LigaNameVonExt(ligaExt.sv()));
}

QStringList SchiedsrichterZusatzInfo::VereinsZeilen() const {
    QStringList zeilen;
    const QStringList namen = VereinsnamenDerZeilen();
    std::size_t k = 0;
    for (const TVereinsZaehler& z : vereine_) {
        if (z.Verein == 0) continue;
        // k moves on only for rows that are shown. It stays in step with namen because
        // VereinsnamenDerZeilen leaves out club 0 by the same test.
        zeilen << zaehlerText(z.Anzahl) + QStringLiteral(" x ") + namen[static_cast<qsizetype>(k++)];
    }
    return zeilen;
}

QStringList SchiedsrichterZusatzInfo::VereinsnamenDerZeilen() const {
    QStringList namen;
    for (const TVereinsZaehler& z : vereine_)
        if (z.Verein != 0) namen << ZaehlerVereinsName(z.Verein, z.LigaExt);
    return namen;
}

// Entry i belongs to line i of VereinsZeilen, so the test for club 0 must stay the same in all
// three methods. The numbers come without their league, which ZaehlerVereinsName needs for foreign
// clubs.
std::vector<std::uint16_t> SchiedsrichterZusatzInfo::VereineDerZeilen() const {
    std::vector<std::uint16_t> vereine;
    for (const TVereinsZaehler& z : vereine_)
        if (z.Verein != 0) vereine.push_back(z.Verein);
    return vereine;
}

QStringList SchiedsrichterZusatzInfo::BegegnungsZeilen() const {
    QStringList zeilen;
    for (const TBegegnungsZaehler& z : begegnungen_) {
        if (z.ErsterVerein == 0) continue;
        zeilen << zaehlerText(z.Anzahl) + QStringLiteral(" x ") + ZaehlerVereinsName(z.ErsterVerein, z.ErsteLigaExt) +
                      QStringLiteral(" - ") + ZaehlerVereinsName(z.ZweiterVerein, z.ZweiteLigaExt);
    }
    return zeilen;
}

// Writes the page into the global AusgabeZeilen and returns its number of lines. Lines and columns
// count from 1.
int SchiedsrichterZusatzInfo::Exportiere(const QString& titel, const QString& name) const {
    const int n = static_cast<int>(ligen_.size());
    // The last line of the league table, with at least four rows reserved: two leagues give 13,
    // six give 15. The blocks below are placed relative to it.
    const int l = 9 + std::max(n, 4);
    const bool rot = KarteGezeigt(ErsteRot);
    const bool gelbRot = KarteGezeigt(ErsteGelbRot);
    int p = l + 11;
    if (rot) p += 5;
    if (gelbRot) p += 4;
    if (!rot && !gelbRot) p += 2;
    // Many league rows push the pairings down: the page then grows to keep room for four.
    const int ende = std::max(SeitenZeilen, p + 7);
    AusgabeZeilen.vorbereiten(ende, ZeilenBreite);

    AusgabeZeilen[1].einfuegen(1, titel);
    AusgabeZeilen[2].einfuegen(1, QString(117, u'_'));
    AusgabeZeilen[4].einfuegen(40, QStringLiteral("Schiedsrichter Zusatz Information von"));
    // A name wider than the area would be centred to a column before the first; it then starts at
    // 1.
    AusgabeZeilen[5].einfuegen(std::max(1, ZentrierteSpalte(1, 116, static_cast<int>(name.size()))), name);
    AusgabeZeile& kopf = AusgabeZeilen[8];
    kopf.einfuegen(12, QStringLiteral("Liga"));
    kopf.einfuegen(51, QStringLiteral("SEinsätze"));
    kopf.einfuegen(61, QStringLiteral("AEinsätze"));
    kopf.einfuegen(72, QStringLiteral("Gelbe"));
    kopf.einfuegen(79, QStringLiteral("G-Rot"));
    kopf.einfuegen(86, QStringLiteral("Rot"));
    kopf.einfuegen(91, QStringLiteral("Elfm."));
    kopf.einfuegen(99, QStringLiteral("Zwischen"));
    AusgabeZeilen[9].einfuegen(12, QString(96, u'-'));
    for (int r = 1; r <= n; ++r) {
        const TSchiedsrichterLigaZeile& z = ligen_[static_cast<std::size_t>(r - 1)];
        AusgabeZeile& zeile = AusgabeZeilen[9 + r];
        zeile.einfuegen(12, z.LigaName.q());
        zahlEinfuegen(zeile, 55, z.Spiele);
        zahlEinfuegen(zeile, 65, z.AssistentSpiele);
        zahlEinfuegen(zeile, 74, z.Gelb);
        zahlEinfuegen(zeile, 81, z.GelbRot);
        zahlEinfuegen(zeile, 87, z.Rot);
        zahlEinfuegen(zeile, 93, z.Elfmeter);
        zeile.einfuegen(97, z.ErstesJahr.q() + QStringLiteral(" - ") + z.LetztesJahr.q());
    }

    AusgabeZeilen[l + 2].einfuegen(1, QStringLiteral("Anzahl gepfiffene Spiele pro Verein"));
    AusgabeZeilen[l + 2].einfuegen(40, QStringLiteral("Debüt"));
    AusgabeZeilen[l + 3].einfuegen(1, QString(35, u'-'));
    AusgabeZeilen[l + 3].einfuegen(40, QString(78, u'-'));
    int zeile = l + 4;
    for (const TVereinsZaehler& z : vereine_) {
        if (z.Verein == 0) continue;
        // Clubs that no longer fit are left out; as the list is sorted, these are the least
        // frequent.
        if (zeile > ende) break;
        const QString anzahl = (z.Anzahl < 10 ? QStringLiteral(" ") : QString()) + QString::number(z.Anzahl);
        AusgabeZeilen[zeile++].einfuegen(1, anzahl + QStringLiteral(" x ") + ZaehlerVereinsName(z.Verein, z.LigaExt));
    }

    const TDebuet& schiri = debuet_[0];
    AusgabeZeilen[l + 4].einfuegen(40, QStringLiteral("Schiedsrichter :"));
    if (schiri.Gefunden) {
        AusgabeZeile& z = AusgabeZeilen[l + 5];
        z.einfuegen(42, schiri.Datum);
        z.einfuegen(54, schiri.Saison);
        z.einfuegen(63, schiri.Spieltag);
        z.einfuegen(67, schiri.Paarung);
        AusgabeZeile& k = AusgabeZeilen[l + 6];
        k.einfuegen(42, QStringLiteral("Gelbe K.: ") + QString::number(schiri.Gelb));
        k.einfuegen(56, QStringLiteral("Gelb-Rote K.: ") + QString::number(schiri.GelbRot));
        k.einfuegen(75, QStringLiteral("Rote K.: ") + QString::number(schiri.Rot));
        k.einfuegen(88, QStringLiteral("Elfmeter : ") + QString::number(schiri.Elfmeter));
    }
    const TDebuet& assistent = debuet_[1];
    AusgabeZeilen[l + 7].einfuegen(40, QStringLiteral("Assistent :"));
    if (assistent.Gefunden) {
        AusgabeZeile& z = AusgabeZeilen[l + 8];
        z.einfuegen(42, assistent.Datum);
        z.einfuegen(54, assistent.Saison);
        // The matchday ends in a dot, which is cut off here: "7." is written as "7". The line of
        // the main referee keeps it.
        z.einfuegen(63, assistent.Spieltag.chopped(1));
        z.einfuegen(67, assistent.Paarung);
    }
    AusgabeZeilen[l + 10].einfuegen(40, QStringLiteral("Rote und Gelb-Rote Karten"));
    AusgabeZeilen[l + 11].einfuegen(40, QString(78, u'-'));

    p = l + 11;
    // p is captured by reference, so the second pair of blocks moves down with it. Each block
    // takes two lines: title and name, then season, matchday and pairing.
    const auto block = [&p](int versatz, const QString& titelText, const TKartenTexte& t, const TKartenFund& f) {
        AusgabeZeilen[p + versatz].einfuegen(40, titelText);
        AusgabeZeilen[p + versatz].einfuegen(59, t.Name);
        AusgabeZeile& z = AusgabeZeilen[p + versatz + 1];
        z.einfuegen(59, t.Saison);
        // Lines up the dots: "7." from column 68 and "12." from column 67 both have theirs in
        // column 69.
        z.einfuegen(f.Spieltag < 10 ? 68 : 67, t.Spieltag);
        z.einfuegen(71, t.Paarung);
    };
    if (rot) {
        block(1, QStringLiteral("Erste Rote K.: "), KartenTexte(ErsteRot), karten_[ErsteRot]);
        block(3, QStringLiteral("Letzte Rote K.: "), KartenTexte(LetzteRot), karten_[LetzteRot]);
        // The two red card blocks fill lines p + 1 to p + 4; the fifth leaves a blank line before
        // what follows.
        p += 5;
    }
    if (gelbRot) {
        block(1, QStringLiteral("Erste G.-Rote K.: "), KartenTexte(ErsteGelbRot), karten_[ErsteGelbRot]);
        block(3, QStringLiteral("Letzte G.-Rote K.: "), KartenTexte(LetzteGelbRot), karten_[LetzteGelbRot]);
        p += 4;
    }
    if (!rot && !gelbRot) p += 2;
    AusgabeZeilen[p + 2].einfuegen(40, QStringLiteral("Die häufigsten gepfiffenen Begegnungen"));
    AusgabeZeilen[p + 3].einfuegen(40, QString(78, u'-'));
    zeile = p + 4;
    for (const TBegegnungsZaehler& z : begegnungen_) {
        if (z.ErsterVerein == 0) continue;
        // At least four lines are left here, because ende was chosen as p + 7 or more.
        if (zeile > ende) break;
        const QString anzahl = (z.Anzahl < 10 ? QStringLiteral(" ") : QString()) + QString::number(z.Anzahl);
        AusgabeZeilen[zeile++].einfuegen(40, anzahl + QStringLiteral(" x ") +
                                                 ZaehlerVereinsName(z.ErsterVerein, z.ErsteLigaExt) +
                                                 QStringLiteral(" - ") +
                                                 ZaehlerVereinsName(z.ZweiterVerein, z.ZweiteLigaExt));
    }
    // Comes last, when all columns have been written.
    AusgabeZeilen.kuerzen(ZeilenBreite);
    return ende;
}
