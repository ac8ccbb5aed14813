/*
 * Fills the working copy of the match-detail editor from the league, squad, player and detail
 * files. LadeSpiel empties the working copy and the global buffers, lets the league or the
 * relegation branch set clubs, squads and stored details, and then spreads the global detail
 * groups over the rows of the working copy. Sides are numbered 1 for home and 2 for away
 * throughout. Line-ups and substitutions have to be read before events, because they help decide
 * which side a player belongs to; players found in neither squad are read last, and names still
 * empty are filled in after that. SaisonSpieler, Kader and LigaControl are shared globals used as
 * work areas on the way, so the order of the calls matters.
 */
#include "matchdetails/DetailLaden.h"

#include <algorithm>
#include <memory>
#include <set>
#include <span>

#include "core/DatumRoutinen.h"
#include "core/KaderDatei.h"
#include "core/LigaAuswahl.h"
#include "core/LigaBackup.h"
#include "core/LigaLookups.h"
#include "core/Pfade.h"
#include "core/Programmpfade.h"
#include "core/RelegationsDatei.h"
#include "core/SpielDetailDatei.h"
#include "core/SpielerDatei.h"
#include "core/TKaderEintrag.h"
#include "core/TLigaControl.h"
#include "core/TLigaSortClass.h"
#include "core/TSaisonDaten.h"
#include "core/TSpielplanZusatzClass.h"
#include "core/TextRoutinen.h"
#include "core/VereinsLookups.h"
#include "matchdetails/DetailTrainer.h"

namespace {

const QString UnbekannterName = QStringLiteral("Unbekannter Torschütze");

QString anzeigeDatum(const QString& ttmmjjjj) {
    return DatumUmwandeln(QStringLiteral("TT.MM.JJJJ"), QStringLiteral("TTMMJJJJ"), ttmmjjjj);
}

// Year first, so that two dates can be compared as plain text; nachnameAm depends on this form.
QString vergleichsDatum(const QString& ttPunktMm) {
    return DatumUmwandeln(QStringLiteral("JJJJMMTT"), QStringLiteral("TT.MM.JJJJ"), ttPunktMm);
}

TVereinswappen wappen(std::uint16_t verein, const std::string& ligaExt, const std::string& ligaName) {
    TVereinswappen w;
    w.VereinsNummer = verein;
    w.LigaExt = ligaExt;
    w.Wappendatei = WappenDatei(LigaControl.Saison.str(), verein, ligaName);
    // Without a crest file both paths stay empty instead of pointing at the bare folder.
    if (!w.Wappendatei.isEmpty()) {
        w.GrossDatei = pfad::datei(WappenPfad, w.Wappendatei);
        w.KleinDatei = pfad::datei(WappenKleinPfad, w.Wappendatei);
    }
    return w;
}

// Number 0 marks an empty place and is never found. The pointer leads into the given list and is
// valid just until that list is refilled.
const TSpieler* inListe(const TKaderliste& liste, std::uint16_t spieler) {
    for (const TSpieler& s : liste) {
        if (s.SpielerNummer == spieler && spieler != 0) return &s;
    }
    return nullptr;
}

bool abgang(const TSpieler& s) { return AbgangStatus.enthaelt(s.SpielerStatus); }

// The side of a record of the detail groups: by club; when both sides carry the same club
// number, by the half its players stand on, else by its first player.
int seiteDesSatzes(const TDetailpuffer& puffer, std::uint16_t verein, int seiteDerPlaetze, std::uint16_t ersterSpieler) {
    // With two different clubs, a number that is not the home club's counts as away. With the same
    // club twice the number says nothing, which can happen when two teams of one club meet.
    if (puffer.Vereinsnummern[1] != puffer.Vereinsnummern[2]) return verein == puffer.Vereinsnummern[1] ? 1 : 2;
    return seiteDerPlaetze != 0 ? seiteDerPlaetze : SeiteDesSpielers(puffer, ersterSpieler);
}


// The later name counts once its valid-from date lies before the reference date.
QString nachnameAm(const TSpieler& s, const QString& datum) {
    const QString neu = s.NeuerName.q();
    // The comparison is strict: on the valid-from day itself the old name still holds, from the
    // next day the new one. An empty reference date makes it false in every case, so the old name
    // stays.
    if (!neu.trimmed().isEmpty() && s.NeuerNameAb.q() < datum) return neu;
    return s.Nachname.q();
}

// Gives an event row its name, first name and shirt number. Goals use the name valid on the match
// date, cautions the stored surname.
void nameDerZeile(const TDetailpuffer& puffer, TDetailEreignis& zeile, bool tor) {
    if (tor && zeile.SpielerNummer == UnbekannterTorschuetze) {
        zeile.AnzeigeName = UnbekannterName;
        zeile.Vorname.clear();
        zeile.RueckenNummer = 0;
        return;
    }
    const int seite = SeiteDerZeile(puffer, zeile);
    const TSpieler* s = SpielerImSpiel(puffer, zeile.SpielerNummer, seite);
    // AnzeigeName stays empty for a player not found. LadeSpiel uses this as the sign to try the
    // row again after ladeZusatzspieler.
    if (s == nullptr) return;
    zeile.AnzeigeName = (tor ? nachnameAm(*s, puffer.Spieldatum) : s->Nachname.q()).left(25);
    zeile.Vorname = s->Vorname.q().left(20);
    zeile.RueckenNummer = puffer.Rueckennummer(zeile.VereinsNummer, zeile.SpielerNummer, seite);
}

// Reads the players of the working copy that are in neither side's copy from the player file
// of their side's league.
void ladeZusatzspieler(TDetailpuffer& puffer) {
    // Sets, so that a player who appears in the line-up and in several events is read from the
    // file once per side.
    Arr1<std::set<std::uint16_t>, 2> fehlend{};
    const auto merke = [&](int seite, std::uint16_t spieler) {
        if (spieler == 0 || spieler == UnbekannterTorschuetze) return;
        // Both squads are checked whatever the side, because SpielerImSpiel also searches both
        // before it gives up.
        if (inListe(puffer.Kaderlisten[1], spieler) || inListe(puffer.Kaderlisten[2], spieler)) return;
        fehlend[seite].insert(spieler);
    };
    for (int seite = 1; seite <= 2; ++seite) {
        for (const std::uint16_t s : puffer.Aufstellung[seite].Spieler) merke(seite, s);
        for (const TDetailWechselPlatz& w : puffer.Wechsel[seite].Platz) {
            merke(seite, w.Ausgewechselt);
            merke(seite, w.Eingewechselt);
        }
    }
    const bool gleicheVereine = puffer.Vereinsnummern[1] == puffer.Vereinsnummern[2];
    const auto merkeZeile = [&](const TDetailEreignis& e) {
        if (!e.inGebrauch()) return;
        // SeiteImSpiel gives 0 for a player it cannot assign; max turns this into the home side,
        // since 0 is no valid index for fehlend.
        const int seite = gleicheVereine ? std::max(1, SeiteImSpiel(puffer.Aufstellung, puffer.Wechsel, e.SpielerNummer))
                                         : (e.VereinsNummer == puffer.Vereinsnummern[2] ? 2 : 1);
        merke(seite, e.SpielerNummer);
    };
    for (const TDetailEreignis& e : puffer.Torzeilen) merkeZeile(e);
    for (const TDetailEreignis& e : puffer.Verwarnungszeilen) merkeZeile(e);
    for (int seite = 1; seite <= 2; ++seite) {
        if (fehlend[seite].empty()) continue;
        // WaehleLigaNachExt changes the global LigaControl, and LeseSpieler depends on the chosen
        // league. The copy brings the open league back before the next side is handled.
        const TLigaControl offen = LigaControl;
        const std::string ext = puffer.LigaExtensionen[seite];
        const bool fremd = puffer.Spielmodus == 2 && !ext.empty() && ext != offen.LigaExt.sv();
        if (fremd) WaehleLigaNachExt(ext);
        for (const std::uint16_t nummer : fehlend[seite]) {
            // A number without a player record is skipped, so the rows of that player keep an
            // empty name.
            if (std::optional<TSpieler> s = LeseSpieler(nummer)) puffer.Zusatzspieler[seite].push_back(*s);
        }
        LigaControl = offen;
    }
}

// Finds the match in its matchday by number and loads clubs, squads, index record, detail groups
// and coach candidates. The date is settled first, because the coach candidates are chosen with
// it.
void ladeLigaspiel(TDetailpuffer& puffer, TSpielAnzeige& anzeige) {
    anzeige.SpieltagText = QString::number(puffer.Spieltag) + QStringLiteral(". Spieltag");
    const TSpielpaarung* spiel = nullptr;
    // Spieltag comes from outside and is used as an index into the 46 matchdays, so it is checked
    // first; an invalid one ends as "match not found".
    if (Arr1<TSpieltag, 46>::gueltig(puffer.Spieltag)) {
        const TSpieltag& tag = Spieltage[puffer.Spieltag];
        // SpieleProSpieltag is league data, so the loop is capped at 12 pairings.
        const int anzahl = std::min<int>(SaisonDaten.SpieleProSpieltag, 12);
        for (int i = 1; i <= anzahl; ++i) {
            if (tag.Paarungen[i].Spielnummer == puffer.SpielNummer) {
                spiel = &tag.Paarungen[i];
                break;
            }
        }
    }
    if (spiel == nullptr) {
        // LadeSpiel returns at once on this flag, leaving the working copy emptied and without
        // clubs.
        anzeige.SpielGefunden = false;
        return;
    }
    // The date typed in the editor comes first, then the match's own date, then that of the
    // matchday. If all three are empty, the button keeps its word "Datum" and Spieldatum stays
    // empty.
    QString datum = puffer.DatumText;
    if (datum.isEmpty() && !spiel->Datum.empty()) datum = anzeigeDatum(spiel->Datum.q());
    if (datum.isEmpty() && !Spieltage[puffer.Spieltag].Datum.empty()) {
        datum = anzeigeDatum(Spieltage[puffer.Spieltag].Datum.q());
    }
    if (!datum.isEmpty()) {
        anzeige.DatumKnopf = datum;
        puffer.Spieldatum = vergleichsDatum(datum);
    }

    // The match record's numbers: a club that took back a former name shares that name with
    // its old record, so a search by name could land on the wrong number.
    puffer.Vereinsnummern[1] = spiel->HeimVerein;
    puffer.Vereinsnummern[2] = spiel->GastVerein;
    const std::string ligaExt = SaisonDaten.LigaExt.str();
    for (int seite = 1; seite <= 2; ++seite) {
        puffer.Vereinsnamen[seite] = VereinsName(puffer.Vereinsnummern[seite]);
        // Set before the squads are loaded, because LadeKaderliste passes the extension on when it
        // reads the shirt numbers.
        puffer.LigaExtensionen[seite] = ligaExt;
    }
    anzeige.PaarungText = puffer.Vereinsnamen[1] + QStringLiteral(" - ") + puffer.Vereinsnamen[2];
    if (spiel->Spielstatus != 0) {
        anzeige.PaarungText += QStringLiteral("  ") + puffer.ToreText[1] + QStringLiteral(" : ") + puffer.ToreText[2];
    }
    for (int seite = 1; seite <= 2; ++seite) {
        puffer.Vereinswappen[seite] = wappen(puffer.Vereinsnummern[seite], ligaExt, LigaControl.LigaName.str());
    }
    LadeKaderliste(puffer, puffer.Vereinsnummern[1], 1);
    LadeKaderliste(puffer, puffer.Vereinsnummern[2], 2);

    int position = 0;
    if (SucheSpielIndex(puffer.SpielNummer, position)) {
        puffer.DetailsVorhanden = true;
        anzeige.LoeschenAktiv = true;
        // Fills the global detail groups that LadeAufstellungen, LadeWechsel, LadeEreignisse and
        // LadeBemerkungenUndSchiedsrichter later read.
        LadeSpielDetails(puffer.Detailanzahlen, puffer.Satznummern);
        anzeige.Zuschauer = Tausenderpunkte(QString::number(SpielIndex.Zuschauer));
        const char kennung = Aufstellungen[1].Aufstellung.Kennzeichen;
        // A blank or NUL mark in the stored line-up leaves the one in the working copy as it is.
        if (kennung != ' ' && kennung != '\0') puffer.Aufstellungskennung = kennung;
    } else {
        // No index record yet: a fresh one with the match number is prepared in the global
        // SpielIndex, while DetailsVorhanden stays false.
        ClearSpielIndex();
        SpielIndex.IndexStatus = 'A';
        SpielIndex.Spielnummer = puffer.SpielNummer;
    }
    puffer.IndexPosition = position;
    LadeTrainerKandidaten(puffer, puffer.Vereinsnummern[1], puffer.Vereinsnummern[2], puffer.Spieldatum);
    WaehleTrainerVor(puffer);
}

// Takes clubs, names, leagues and result from RelegationsSpiel instead of the fixture list. The
// two sides may belong to different leagues, so squads and crests are fetched per side.
void ladeRelegationsspiel(TDetailpuffer& puffer, TSpielAnzeige& anzeige) {
    const TRelegationsspielDaten& r = puffer.RelegationsSpiel;
    anzeige.SpieltagText = QStringLiteral("Relegationsspiel");
    puffer.SpielNummer = r.SpielNummer;
    puffer.Vereinsnummern[1] = r.HeimVerein;
    puffer.Vereinsnummern[2] = r.GastVerein;
    puffer.Vereinsnamen[1] = r.HeimName.q();
    puffer.Vereinsnamen[2] = r.GastName.q();
    puffer.LigaExtensionen[1] = r.HeimLigaExtension.str();
    puffer.LigaExtensionen[2] = r.GastLigaExtension.str();
    if (!r.Datum.q().trimmed().isEmpty()) {
        anzeige.DatumKnopf = anzeigeDatum(r.Datum.q());
        puffer.Spieldatum = vergleichsDatum(anzeige.DatumKnopf);
    }
    anzeige.PaarungText = puffer.Vereinsnamen[1] + QStringLiteral(" - ") + puffer.Vereinsnamen[2];
    // 255 home goals mean that there is no result yet, so the label ends after the names.
    if (r.HeimTore != 255) {
        anzeige.PaarungText +=
            QStringLiteral(" ") + QString::number(r.HeimTore) + QStringLiteral(" : ") + QString::number(r.GastTore);
        if (r.NachVerlaengerung == 1) anzeige.PaarungText += QStringLiteral("  (n.V.)");
        if (r.NachElfmeterschiessen == 1) anzeige.PaarungText += QStringLiteral("  (n.E.)");
    }
    for (int seite = 1; seite <= 2; ++seite) {
        const std::string& ext = puffer.LigaExtensionen[seite];
        puffer.Vereinswappen[seite] = wappen(puffer.Vereinsnummern[seite], ext, LigaNameVonExt(ext));
    }

    // Each side's players come from its own league's squad and player file. A side of the open
    // league reads the open league's squad, also when the other side was read before it.
    PushLigaControl();
    const TLigaControl offen = LigaControl;
    // The loop overwrites the global Kader when a side comes from another league; this copy lets
    // an away side of the open league get its squad back.
    const auto offenerKader = std::make_unique<Arr1<TKaderEintrag, MaxKaderEintraege>>(Kader);
    for (int seite = 1; seite <= 2; ++seite) {
        const std::string& ext = puffer.LigaExtensionen[seite];
        if (ext != offen.LigaExt.sv()) {
            WaehleLigaNachExt(ext);
            // Set after the league switch, so that the squad is read for the season of the open
            // league.
            LigaControl.Saison = offen.Saison.sv();
            ClearKader();
            LadeKader(offen.Saison.sv(), LigaControl.LigaExt.sv(), LigaControl.DatenPfad);
        } else {
            LigaControl = offen;
            Kader = *offenerKader;
        }
        // Has to run inside the loop, while Kader and LigaControl still belong to this side's
        // league.
        LadeKaderliste(puffer, puffer.Vereinsnummern[seite], seite);
    }
    PopLigaControl();

    RelegationsAbfrage("Detaildaten", puffer.SpielNummer, puffer.Detailanzahlen, puffer.RelegationsSaetze,
                       std::span(puffer.Satznummern).first(31), puffer.HauptsatzNummern);
    TRelegationsHauptsatz& haupt = puffer.RelegationsSaetze[1];
    // A record number of 0 means that the match has no main record yet; one is then started with
    // its kind and match number.
    if (puffer.HauptsatzNummern[1] != 0) {
        puffer.DetailsVorhanden = true;
        anzeige.Zuschauer = Tausenderpunkte(haupt.Zuschauer.q());
        const char kennung = Aufstellungen[1].Aufstellung.Kennzeichen;
        if (kennung != ' ' && kennung != '\0') puffer.Aufstellungskennung = kennung;
        // A main record may exist without a detail chain, and then there is nothing to delete.
        anzeige.LoeschenAktiv = haupt.ErsterDetailsatz != 0;
    } else {
        haupt.Satzart = 'P';
        haupt.Spielnummer = puffer.SpielNummer;
    }
    // Clubs and leagues are taken from the match on every load, also over the values of a stored
    // main record, because saving starts from this element.
    haupt.HeimVerein = r.HeimVerein;
    haupt.GastVerein = r.GastVerein;
    haupt.HeimLigaExt = puffer.LigaExtensionen[1];
    haupt.GastLigaExt = puffer.LigaExtensionen[2];

    LadeTrainerKandidatenRelegation(puffer);
    WaehleTrainerVor(puffer);
    anzeige.NeuerTrainerAktiv = false;
}

}  // namespace

QString SpielNichtGefundenText(std::uint16_t spieltag) {
    return QStringLiteral("Die Spielpaarung wurde am ") + QString::number(spieltag) +
           QStringLiteral(". Spieltag nicht gefunden.");
}

QString UeberzaehligText() {
    return QStringLiteral(
        "Diese Spielpaarung enthält mehr Tore oder Verwarnungen, als bearbeitet werden können; beim Speichern "
        "bleiben die ersten 30 Tore und 20 Verwarnungen erhalten.");
}

// Entry point for opening a match. Spielmodus, Spieltag, SpielNummer, DatumText and
// RelegationsSpiel are read after LeereDetailpuffer, so the caller sets them beforehand, and
// LeereDetailpuffer has to leave them alone.
TSpielAnzeige LadeSpiel(TDetailpuffer& puffer) {
    TSpielAnzeige anzeige;
    anzeige.DatumKnopf = QStringLiteral("Datum");
    anzeige.AnstossKnopf = QStringLiteral("Uhrzeit");
    puffer.LeereDetailpuffer();
    ClearSpielIndex();
    ClearSpielDetails();
    ClearSaisonSpieler();
    for (TKaderliste& liste : puffer.Kaderlisten) {
        // The lists are emptied by copying the SaisonSpieler entries that were cleared just
        // before.
        for (int i = 1; i <= MaxKaderliste; ++i) liste[i] = SaisonSpieler[i];
    }
    for (std::vector<TSpieler>& z : puffer.Zusatzspieler) z.clear();
    for (std::vector<TKaderEintrag>& k : puffer.Kadereintraege) k.clear();
    puffer.Rueckennummern.clear();
    puffer.EntfernteVerwarnungen.clear();
    puffer.LeereTrainerKandidaten();
    // A league match without an index record keeps these zeros, so FuelleDetailgruppen later takes
    // over a chain length of 0.
    puffer.Detailanzahlen.fill(0);
    puffer.IndexPosition = 0;
    puffer.DetailsVorhanden = puffer.DetailsGeaendert = puffer.IndexGeaendert = puffer.StatistikGeaendert = false;
    puffer.Spieldatum.clear();
    for (int seite = 1; seite <= 2; ++seite) {
        puffer.Vereinsnummern[seite] = 0;
        puffer.Vereinsnamen[seite].clear();
        puffer.LigaExtensionen[seite].clear();
        puffer.Vereinswappen[seite] = TVereinswappen{};
    }

    anzeige.LigaText = LigaMitSaison();
    if (puffer.Spielmodus == 2) {
        ladeRelegationsspiel(puffer, anzeige);
    } else {
        ladeLigaspiel(puffer, anzeige);
        if (!anzeige.SpielGefunden) return anzeige;
    }

    // Read after the branches, because the relegation branch sets SpielNummer itself.
    anzeige.Spielort = SpielplanZusatz.SpielortText(puffer.SpielNummer);
    const QString anstoss = SpielplanZusatz.AnstossText(puffer.SpielNummer);
    if (!anstoss.isEmpty()) anzeige.AnstossKnopf = anstoss;

    if (puffer.DetailsVorhanden) {
        // The order counts: line-ups first, as they help to assign substitutions when both sides
        // have the same club; then events, which look at both; the missing players last, as they
        // are collected from all these rows.
        LadeAufstellungen(puffer);
        LadeWechsel(puffer);
        anzeige.Ueberzaehlig = LadeEreignisse(puffer);
        LadeBemerkungenUndSchiedsrichter(puffer);
        ladeZusatzspieler(puffer);
        // The rows read before the missing players were known get their names now.
        for (TDetailEreignis& e : puffer.Torzeilen) {
            if (e.inGebrauch() && e.AnzeigeName.isEmpty()) nameDerZeile(puffer, e, true);
        }
        for (TDetailEreignis& e : puffer.Verwarnungszeilen) {
            if (e.inGebrauch() && e.AnzeigeName.isEmpty()) nameDerZeile(puffer, e, false);
        }
    } else {
        // The pairing label was built before this, so the zeros do not reach it.
        puffer.ToreText[1] = QStringLiteral("0");
        puffer.ToreText[2] = QStringLiteral("0");
    }
    // SaisonSpieler now holds whichever squad was loaded last. Zero makes the next BereiteSeiteVor
    // copy the wanted side in again.
    puffer.GeladenerVerein = 0;
    puffer.Eingabeart.clear();
    return anzeige;
}

// Builds one side's squad by way of the global SaisonSpieler: numbers from Kader go in,
// LadeSaisonSpieler completes them, and the sorted result is copied to the side's list. Kader must
// already hold the squad of the side's league; afterwards SaisonSpieler still holds this side.
void LadeKaderliste(TDetailpuffer& puffer, std::uint16_t verein, int seite) {
    ClearSaisonSpieler();
    TKaderliste& liste = puffer.Kaderlisten[seite];
    // Emptied before the test for club 0, so a side without a club ends with an empty list and not
    // with old players.
    for (int i = 1; i <= MaxKaderliste; ++i) liste[i] = SaisonSpieler[i];
    puffer.Kadereintraege[seite].clear();
    if (verein == 0) return;
    std::size_t n = 0;
    for (const TKaderEintrag& k : Kader) {
        // Every entry of the club is kept here, also those with status "D" that the player list
        // leaves out.
        if (k.VereinsNummer == verein) puffer.Kadereintraege[seite].push_back(k);
        // n is tested before it is raised, so the highest place written is MaxSaisonSpieler;
        // further players are left out of the list.
        if (k.VereinsNummer == verein && k.KaderStatus != 'D' && n < MaxSaisonSpieler) {
            SaisonSpieler[++n].SpielerNummer = k.SpielerNummer;
        }
    }
    puffer.LadeRueckennummern(verein, puffer.LigaExtensionen[seite]);
    LadeSaisonSpieler();
    SortiereSaisonSpieler('N');
    for (int i = 1; i <= MaxKaderliste; ++i) liste[i] = SaisonSpieler[i];
}

int SeiteImSpiel(const Arr1<TDetailAufstellung, 2>& aufstellung, const Arr1<TDetailWechsel, 2>& wechsel,
                 std::uint16_t spieler) {
    // Empty line-up and bench places hold 0, so without this test player 0 would seem to have
    // played.
    if (spieler == 0) return 0;
    int gefunden = 0;
    for (int seite = 1; seite <= 2; ++seite) {
        const TDetailAufstellung& a = aufstellung[seite];
        const bool spielte = std::find(a.Spieler.begin(), a.Spieler.end(), spieler) != a.Spieler.end() ||
                             std::any_of(wechsel[seite].Platz.begin(), wechsel[seite].Platz.end(),
                                         [spieler](const TDetailWechselPlatz& p) { return p.Eingewechselt == spieler; });
        if (!spielte) continue;
        // A player found on both sides cannot be assigned; 0 then means the same as "did not
        // play", and callers fall back to other signs.
        if (gefunden != 0) return 0;
        gefunden = seite;
    }
    return gefunden;
}

void LadeAufstellungen(TDetailpuffer& puffer) {
    bool belegt[3] = {false, false, false};
    for (int i = 1; i <= 2; ++i) {
        const TAufstellungDaten& a = Aufstellungen[i].Aufstellung;
        if (a.VereinsNummer == 0) continue;
        int seite = seiteDesSatzes(puffer, a.VereinsNummer, SeiteDerPositionen(a), a.SpielerNummern[1]);
        // If both records point to the same side, the second takes the other one (3 - 1 = 2, 3 - 2
        // = 1), so it cannot overwrite the first.
        if (belegt[seite]) seite = 3 - seite;
        belegt[seite] = true;
        TDetailAufstellung& ziel = puffer.Aufstellung[seite];
        ziel.VereinsNummer = a.VereinsNummer;
        for (int k = 1; k <= 11; ++k) {
            ziel.Spieler[k] = a.SpielerNummern[k];
            ziel.Position[k] = a.Positionen[k];
        }
    }
}

void LadeWechsel(TDetailpuffer& puffer) {
    bool belegt[3] = {false, false, false};
    for (int i = 1; i <= 2; ++i) {
        const TAuswechslungDaten& w = Auswechslungen[i].Auswechslung;
        // The club number is stored per slot and the first slot may be empty, so the first number
        // other than 0 counts. A record without one is skipped.
        const auto* erster =
            std::find_if(w.VereinsNummern.begin(), w.VereinsNummern.end(), [](std::uint16_t v) { return v != 0; });
        if (erster == w.VereinsNummern.end()) continue;
        const std::uint16_t verein = *erster;
        // For two sides with the same club this may look up the first player who went off in the
        // line-ups, which therefore have to be loaded already.
        int seite = seiteDesSatzes(puffer, verein, SeiteDerPositionen(w), w.SpielerRaus[1]);
        if (belegt[seite]) seite = 3 - seite;
        belegt[seite] = true;
        TDetailWechsel& ziel = puffer.Wechsel[seite];
        ziel.VereinsNummer = verein;
        for (int k = 1; k <= 4; ++k) {
            TDetailWechselPlatz& p = ziel.Platz[k];
            p.Ausgewechselt = w.SpielerRaus[k];
            // The working copy keeps positions and bench numbers in one byte; bench numbers up to
            // 154 fit.
            p.PositionAus = static_cast<std::uint8_t>(w.PositionenRaus[k] & 0xFF);
            p.Eingewechselt = w.SpielerRein[k];
            p.Bankplatz = static_cast<std::uint8_t>(w.Banknummern[k] & 0xFF);
            p.Minute = w.Minuten[k];
        }
    }
}

bool LadeEreignisse(TDetailpuffer& puffer) {
    bool ueberzaehlig = false;
    int tore = 0;
    int verwarnungen = 0;
    for (const TDetailDatensatz& satz : Ereignisse) {
        if (satz.Detailart != 'T' && satz.Detailart != 'V') continue;
        const bool tor = satz.Detailart == 'T';
        for (const TSpielEreignis& e : satz.Ereignis.Eintrag) {
            if (e.VereinsNummer == 0 || e.SpielerNummer == 0) continue;
            int& zaehler = tor ? tore : verwarnungen;
            // Tested before counting: the 31st goal sets the flag and is dropped, but reading goes
            // on, so the cautions behind it are still loaded.
            if (zaehler == (tor ? MaxTorzeilen : MaxVerwarnungszeilen)) {
                ueberzaehlig = true;
                continue;
            }
            ++zaehler;
            TDetailEreignis& zeile = tor ? puffer.Torzeilen[zaehler] : puffer.Verwarnungszeilen[zaehler];
            zeile.VereinsNummer = e.VereinsNummer;
            zeile.Art = satz.Detailart;
            zeile.SpielerNummer = e.SpielerNummer;
            zeile.TorOderKartenart = e.Art;
            zeile.Minute = e.Minute;
            // The stored running score is not taken over, because ZeigeTore counts it again from
            // the ordered rows.
            if (tor) {
                zeile.ErgebnisAnzeigen = e.Kennzeichen;
            } else {
                zeile.Kartenzaehler = e.LaufendeZahl;
            }
            nameDerZeile(puffer, zeile, tor);
        }
    }
    return ueberzaehlig;
}

void LadeBemerkungenUndSchiedsrichter(TDetailpuffer& puffer) {
    puffer.Schiedsrichterteam = SpielSchiedsrichter.Schiedsrichter;
    puffer.UebrigeBemerkungen.clear();
    for (int i = 1; i <= 53; ++i) {
        const TDetailDatensatz& satz = BemerkungsZeilen[i];
        // "B" lines in the first places can be edited and keep their place number. Other used
        // records, also "B" lines further back, are kept whole so that fuelleBemerkungen can write
        // them back.
        if (satz.Detailart == 'B' && i <= MaxBemerkungen) {
            puffer.Bemerkungen[i].Art = 'B';
            puffer.Bemerkungen[i].Text = satz.Bemerkung.Text.q();
        } else if (satz.Detailart != ' ' && satz.Detailart != '\0') {
            puffer.UebrigeBemerkungen.push_back(satz);
        }
    }
    if (VerschosseneElfmeter.Detailart == 'E') {
        const TElfmeterDaten& e = VerschosseneElfmeter.Elfmeter;
        for (int i = 1; i <= MaxFehlelfmeter; ++i) {
            // The values are assigned by position, with the goalkeeper before the minute; a change
            // to the field order of the target type must be followed here.
            puffer.Fehlelfmeter[i] = {e.VereinsNummern[i], e.Schuetzen[i], e.Torhueter[i], e.Minuten[i]};
        }
    }
}

// The club number decides as long as the clubs differ. A result other than 1 or 2 is allowed,
// since SpielerImSpiel then looks for the side itself.
int SeiteDerZeile(const TDetailpuffer& puffer, const TDetailEreignis& zeile) {
    if (puffer.Vereinsnummern[1] != puffer.Vereinsnummern[2]) return puffer.VereinsSeite(zeile.VereinsNummer);
    return SeiteDesSpielers(puffer, zeile.SpielerNummer);
}

// Goes from the strongest sign to the weakest: took part in the match, is in a squad without
// having left, was read as an additional player. Without any sign the answer is 1, so callers can
// use the result directly as an index.
int SeiteDesSpielers(const TDetailpuffer& puffer, std::uint16_t spieler) {
    if (const int seite = SeiteImSpiel(puffer.Aufstellung, puffer.Wechsel, spieler)) return seite;
    for (int seite = 1; seite <= 2; ++seite) {
        const TSpieler* s = inListe(puffer.Kaderlisten[seite], spieler);
        // A player who has left may still be listed at his old club, and that entry must not
        // decide the side.
        if (s != nullptr && !abgang(*s)) return seite;
    }
    for (int seite = 1; seite <= 2; ++seite) {
        for (const TSpieler& s : puffer.Zusatzspieler[seite]) {
            if (s.SpielerNummer == spieler) return seite;
        }
    }
    return 1;
}

// Looks in the given side's squad and additional players first, since a player may be listed on
// both sides, and then in both. The pointer leads into the working copy and becomes invalid when
// its lists are reloaded or extended.
const TSpieler* SpielerImSpiel(const TDetailpuffer& puffer, std::uint16_t spieler, int seite) {
    if (spieler == 0 || spieler == UnbekannterTorschuetze) return nullptr;
    if (seite != 1 && seite != 2) seite = SeiteDesSpielers(puffer, spieler);
    if (const TSpieler* s = inListe(puffer.Kaderlisten[seite], spieler)) return s;
    for (const TSpieler& s : puffer.Zusatzspieler[seite]) {
        if (s.SpielerNummer == spieler) return &s;
    }
    for (int i = 1; i <= 2; ++i) {
        if (const TSpieler* s = inListe(puffer.Kaderlisten[i], spieler)) return s;
    }
    for (const std::vector<TSpieler>& liste : puffer.Zusatzspieler) {
        for (const TSpieler& s : liste) {
            if (s.SpielerNummer == spieler) return &s;
        }
    }
    return nullptr;
}

// Namesakes share the surname and the first letter of the first name: Jan and Jens with one
// surname would both be shown as "J.". A player who is not in the list has no namesake by this
// test.
bool NamensvetterVorhanden(std::uint16_t spieler, const TKaderliste& liste) {
    const TSpieler* s = inListe(liste, spieler);
    if (s == nullptr) return false;
    return std::any_of(liste.begin(), liste.end(), [&](const TSpieler& anderer) {
        return anderer.SpielerNummer != 0 && anderer.SpielerNummer != spieler && anderer.Nachname == s->Nachname &&
               anderer.Vorname.at1(1) == s->Vorname.at1(1);
    });
}

// The stage name goes before everything else, then the full first name if the initial would fit a
// namesake too, otherwise initial and surname. A player without a first name gets the surname
// alone, an unknown number an empty text.
QString AnzeigeNameImSpiel(const TDetailpuffer& puffer, std::uint16_t spieler, const QString& datum, int seite) {
    if (spieler == UnbekannterTorschuetze) return UnbekannterName;
    if (seite != 1 && seite != 2) seite = SeiteDesSpielers(puffer, spieler);
    const TSpieler* s = SpielerImSpiel(puffer, spieler, seite);
    if (s == nullptr) return {};
    if (!s->Kuenstlername.q().trimmed().isEmpty()) return s->Kuenstlername.q();
    const QString vorname = s->Vorname.q();
    const bool mitVorname = !vorname.trimmed().isEmpty();
    if (mitVorname && NamensvetterVorhanden(spieler, puffer.Kaderlisten[seite])) {
        return vorname + QStringLiteral(" ") + s->Nachname.q();
    }
    QString name;
    if (mitVorname) name = vorname.left(1) + QStringLiteral(". ");
    return name + nachnameAm(*s, datum);
}

void KaderlisteInSaisonSpieler(const TDetailpuffer& puffer, int seite) {
    ClearSaisonSpieler();
    for (int i = 1; i <= MaxKaderliste; ++i) SaisonSpieler[i] = puffer.Kaderlisten[seite][i];
}

// The way back from KaderlisteInSaisonSpieler. Sorting happens before copying, so the global list
// and the side's list end in the same order.
void SaisonSpielerAlsKaderliste(TDetailpuffer& puffer, int seite) {
    SortiereSaisonSpieler('N');
    for (int i = 1; i <= MaxKaderliste; ++i) puffer.Kaderlisten[seite][i] = SaisonSpieler[i];
}

void BereiteSeiteVor(TDetailpuffer& puffer, int seite) {
    puffer.Seite = static_cast<std::uint8_t>(seite);
    const std::uint16_t verein = puffer.Vereinsnummern[seite];
    // The club number is the sign for "already loaded". If both sides have the same number it
    // cannot tell them apart, so it is reset and the squad is copied on every call.
    if (puffer.Spielmodus == 2 && puffer.Vereinsnummern[1] == puffer.Vereinsnummern[2]) puffer.GeladenerVerein = 0;
    // With the club already loaded, SaisonSpieler is left as it is, including changes made to it
    // since.
    if (puffer.GeladenerVerein != verein) {
        KaderlisteInSaisonSpieler(puffer, seite);
        puffer.GeladenerVerein = verein;
    }
}
