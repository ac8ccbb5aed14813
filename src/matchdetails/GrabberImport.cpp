/*
 * Turns the records of an import file into a list of open problems and into entries of the working
 * copy. GrabberProbleme only reads, while the import functions write into the buffer and append
 * what they refuse to `abgewiesen`. ImportiereAlles runs them in a fixed order, because the
 * substitutions look up sides and positions in the line-ups imported before. Line-up and
 * substitution records are left out for a problem code other than 0, goals, cautions and referees
 * only for the error codes 1 to 20. Records, sides and slots count from 1, and side 0 means that
 * no side was found.
 */
#include "matchdetails/GrabberImport.h"

#include <QDate>
#include <algorithm>

#include "core/TextRoutinen.h"
#include "matchdetails/DetailLaden.h"
#include "matchdetails/Ereignisarten.h"

namespace {

// Minute 120 itself is still accepted; the imports refuse a record above it.
constexpr std::uint8_t MaxMinute = 120;
constexpr int MaxSpieler = 11;
constexpr int MaxWechsel = 4;
constexpr int Schiedsrichterslots = 3;

// Problem codes 1 to 20 are errors that keep a goal, caution or referee record out.
bool istFehlercode(std::uint8_t code) { return code >= 1 && code <= 20; }

// The side of a club of the match; 0 when it is neither. When both sides carry the club's
// number (clubs of two leagues), the side of the player (SeiteDesSpielers).
int seiteVon(const TDetailpuffer& puffer, std::uint16_t verein, std::uint16_t spieler) {
    // Without this test, club 0 would match a side whose own number is 0.
    if (verein == 0) return 0;
    const bool heim = verein == puffer.Vereinsnummern[1];
    const bool gast = verein == puffer.Vereinsnummern[2];
    if (heim && gast) return SeiteDesSpielers(puffer, spieler);
    return heim ? 1 : gast ? 2 : 0;
}

// The side a line-up record's pitch tag belongs to; 0 for no pitch tag.
int seiteDesFeldes(std::uint8_t tag) {
    // Away tags are the home tags plus 100. Bench places such as 51 or 151 lie outside both ranges
    // and give 0, so a line-up record cannot carry one.
    if (tag >= 1 && tag <= 47) return 1;
    if (tag >= 101 && tag <= 147) return 2;
    return 0;
}

// Free slots hold 0, so player 0 counts as found while the line-up has a free slot. The imports
// refuse player number 0 on their own.
bool inAufstellung(const TDetailAufstellung& a, std::uint16_t spieler) {
    return std::find(a.Spieler.begin(), a.Spieler.end(), spieler) != a.Spieler.end();
}

TGrabberMeldung problemzeile(const QString& funktion, std::uint16_t verein, const QString& name, const QString& nachricht) {
    return {funktion, verein, name, nachricht};
}

const QString FunktionAufstellung = QStringLiteral("Aufstellung");
const QString FunktionEinwechslung = QStringLiteral("Einwechslung");
const QString FunktionTor = QStringLiteral("Torschütze");
const QString FunktionVerwarnung = QStringLiteral("Verwarnung");
const QString FunktionSchiedsrichter = QStringLiteral("Schiedsrichter");
const QString FunktionSpieldaten = QStringLiteral("Spieldaten");

// The message column of a record's code; code 22 carries its message in the name text.
QString nachrichtZu(std::uint8_t code, const QString& name) { return code == 22 ? name : GrabberMeldungstext(code); }

bool istZiffer(char c) { return c >= '0' && c <= '9'; }

// A kick-off "HH?MM" with hours 00-23 and minutes 00-59.
bool gueltigerAnstoss(std::string_view t) {
    // The length is tested first, so the indexing below stays inside the text. The character
    // between hours and minutes is free: "19:30" and "19.30" both pass, while "24:00" fails
    // because 24 is above 23.
    if (t.size() != 5 || !istZiffer(t[0]) || !istZiffer(t[1]) || !istZiffer(t[3]) || !istZiffer(t[4])) return false;
    return (t[0] - '0') * 10 + (t[1] - '0') <= 23 && (t[3] - '0') * 10 + (t[4] - '0') <= 59;
}

bool istLeer(const QString& text) { return text.trimmed().isEmpty(); }

}  // namespace

// Goes through the record kinds one after the other, so the list is grouped by kind and keeps the
// reader's order within each. It lists codes above 20 too, although goals, cautions and referees
// with such a code are still imported. The buffer is needed only for the coach check.
std::vector<TGrabberMeldung> GrabberProbleme(const TGrabberDaten& daten, const TDetailpuffer& puffer) {
    std::vector<TGrabberMeldung> liste;
    for (int i = 1; i <= daten.AnzahlA; ++i) {
        const auto a = daten.HoleAufstellung(i).als<TGrabberAufstellung>();
        if (a.Problemcode > 0)
            liste.push_back(problemzeile(FunktionAufstellung, a.VereinsNummer, a.Name.q(), nachrichtZu(a.Problemcode, a.Name.q())));
    }
    for (int i = 1; i <= daten.AnzahlE; ++i) {
        const auto e = daten.HoleEinwechslung(i).als<TGrabberEinwechslung>();
        if (e.Problemcode == 0) continue;
        // Code 2 shows the name of the player coming on, code 3 that of the player going off, and
        // code 3 also changes the label of the line. With other codes the name stays empty.
        const QString name = e.Problemcode == 2 ? e.NameEin.q() : e.Problemcode == 3 ? e.NameAus.q() : QString();
        liste.push_back(problemzeile(e.Problemcode == 3 ? QStringLiteral("Auswechslung") : FunktionEinwechslung, e.VereinsNummer,
                                name, nachrichtZu(e.Problemcode, name)));
    }
    for (int i = 1; i <= daten.AnzahlT; ++i) {
        const auto t = daten.HoleTor(i).als<TGrabberTor>();
        if (t.Problemcode > 0)
            liste.push_back(problemzeile(FunktionTor, t.VereinsNummer, t.Name.q(), nachrichtZu(t.Problemcode, t.Name.q())));
    }
    for (int i = 1; i <= daten.AnzahlV; ++i) {
        const auto v = daten.HoleVerwarnung(i).als<TGrabberVerwarnung>();
        if (v.Problemcode > 0)
            liste.push_back(problemzeile(FunktionVerwarnung, v.VereinsNummer, v.Name.q(), nachrichtZu(v.Problemcode, v.Name.q())));
    }
    for (int i = 1; i <= daten.AnzahlS; ++i) {
        const auto s = daten.HoleSchiedsrichter(i).als<TGrabberSchiedsrichter>();
        if (s.Problemcode > 0)
            liste.push_back(problemzeile(FunktionSchiedsrichter, 0, s.Name.q(), nachrichtZu(s.Problemcode, s.Name.q())));
    }
    for (int i = 1; i <= daten.AnzahlC; ++i) {
        const auto c = daten.HoleTrainer(i).als<TGrabberTrainer>();
        const QString name = c.Name.q();
        bool gefunden = false;
        // The coach's own problem code plays no part here; what counts is whether one of the
        // buffer's candidates bears the name.
        for (int k = 1; k <= puffer.TrainerAnzahl() && !gefunden; ++k) {
            const TTrainerKandidat kandidat = puffer.HoleTrainerKandidat(k);
            // Form 'K' is compared with the surname alone, 'W' with first name, blank and surname.
            // The comparison is exact, including case, and a record of another form finds no
            // candidate and is listed.
            if (c.Namensform == 'K') gefunden = kandidat.Nachname == name;
            else if (c.Namensform == 'W') gefunden = kandidat.Vorname + QLatin1Char(' ') + kandidat.Nachname == name;
        }
        if (!gefunden) liste.push_back(problemzeile(QStringLiteral("Trainer"), c.VereinsNummer, name, GrabberMeldungstext(7)));
    }
    if (daten.AnzahlB == 1) {
        const auto b = daten.HoleBemerkung().als<TGrabberBemerkung>();
        if (b.Problemcode > 0)
            liste.push_back(problemzeile(QStringLiteral("Bemerkung"), 0, b.Text.q(), nachrichtZu(b.Problemcode, b.Text.q())));
    }
    if (daten.AnzahlI == 1) {
        // Only the problem code is needed here, so the record is not converted to its specific
        // type.
        const TGrabberSatz s = daten.HoleSpieldaten();
        if (s.Problemcode > 0) liste.push_back(problemzeile(FunktionSpieldaten, 0, QString(), nachrichtZu(s.Problemcode, QString())));
    }
    for (int i = 1; i <= daten.AnzahlF; ++i) {
        const TGrabberSatz f = daten.HoleZusatzsatz(i);
        if (f.Problemcode > 0) liste.push_back(problemzeile(FunktionVerwarnung, 0, QString(), nachrichtZu(f.Problemcode, QString())));
    }
    return liste;
}

// Adds the line-up records to what the buffer already holds, one free slot for each record that
// passes the checks. It has to run before ImportiereWechsel, which searches these slots.
void ImportiereAufstellungen(TDetailpuffer& puffer, const TGrabberDaten& daten, std::vector<TGrabberMeldung>& abgewiesen) {
    for (int i = 1; i <= daten.AnzahlA; ++i) {
        const auto a = daten.HoleAufstellung(i).als<TGrabberAufstellung>();
        if (a.Problemcode != 0) continue;
        // The pitch tag tells the side where both sides carry the club's number.
        int seite = seiteVon(puffer, a.VereinsNummer, a.SpielerNummer);
        // The test for 0 keeps a foreign club refused: its tag 105 would otherwise name side 2
        // although the club does not play in this match.
        if (seite != 0 && puffer.Vereinsnummern[1] == puffer.Vereinsnummern[2]) seite = seiteDesFeldes(a.Position);
        // A tag taken or a player placed already: the editor would not place a second one.
        const bool belegt = seite != 0 && (std::find(puffer.Aufstellung[seite].Position.begin(),
                                                      puffer.Aufstellung[seite].Position.end(),
                                                      a.Position) != puffer.Aufstellung[seite].Position.end() ||
                                           inAufstellung(puffer.Aufstellung[seite], a.SpielerNummer));
        // The tag must belong to the club's side: a home record with tag 105 has side 1 but a
        // field of side 2 and is refused. The refusal becomes a line for the user, and the loop
        // goes on with the next record.
        if (seite == 0 || a.SpielerNummer == 0 || seiteDesFeldes(a.Position) != seite || belegt) {
            abgewiesen.push_back(problemzeile(FunktionAufstellung, a.VereinsNummer, a.Name.q(), UngueltigeImportangaben));
            continue;
        }
        TDetailAufstellung& aufstellung = puffer.Aufstellung[seite];
        for (int k = 1; k <= MaxSpieler; ++k) {
            // Player number 0 marks a free slot. Taking the first free one leaves entries made
            // earlier untouched.
            if (aufstellung.Spieler[k] != 0) continue;
            aufstellung.Spieler[k] = a.SpielerNummer;
            aufstellung.Position[k] = a.Position;
            aufstellung.VereinsNummer = a.VereinsNummer;
            break;
        }
    }
}

// Works in two passes: the first puts the records into free places, the second finds the position
// each player left. The second needs the finished places, because a player going off may himself
// have come on as a substitute.
void ImportiereWechsel(TDetailpuffer& puffer, const TGrabberDaten& daten, std::vector<TGrabberMeldung>& abgewiesen) {
    Arr1<std::uint8_t, 2> bankplatz{};
    // One counter for each side, raised before use: the first imported home substitute gets bench
    // place 51, the first away one 151.
    bankplatz[1] = 50;
    bankplatz[2] = 150;
    for (int i = 1; i <= daten.AnzahlE; ++i) {
        const auto e = daten.HoleEinwechslung(i).als<TGrabberEinwechslung>();
        if (e.Problemcode != 0) continue;
        int seite = seiteVon(puffer, e.VereinsNummer, e.SpielerAus);
        // With the same club number on both sides the number cannot tell them apart, so the player
        // going off decides. If he is found on neither side, the result of seiteVon stands.
        if (seite != 0 && puffer.Vereinsnummern[1] == puffer.Vereinsnummern[2]) {
            // The side whose line-up or bench the player going off stands on.
            for (int s = 1; s <= 2; ++s) {
                // A player who came on through an earlier record may go off again, so the line-up
                // alone is not enough.
                const bool kamRein = std::any_of(puffer.Wechsel[s].Platz.begin(), puffer.Wechsel[s].Platz.end(),
                                                 [&e](const TDetailWechselPlatz& p) { return p.Eingewechselt == e.SpielerAus; });
                if (inAufstellung(puffer.Aufstellung[s], e.SpielerAus) || kamRein) {
                    seite = s;
                    break;
                }
            }
        }
        // A player who stands in the line-up or came on already does not come on again.
        const bool schonDa = seite != 0 && (inAufstellung(puffer.Aufstellung[seite], e.SpielerEin) ||
                                            std::any_of(puffer.Wechsel[seite].Platz.begin(), puffer.Wechsel[seite].Platz.end(),
                                                        [&e](const TDetailWechselPlatz& p) { return p.Eingewechselt == e.SpielerEin; }));
        // Both players are required, as a place with number 0 would read as free or as having
        // nobody going off.
        if (seite == 0 || e.SpielerEin == 0 || e.SpielerAus == 0 || e.Minute > MaxMinute || schonDa) {
            abgewiesen.push_back(problemzeile(FunktionEinwechslung, e.VereinsNummer, e.NameEin.q(), UngueltigeImportangaben));
            continue;
        }
        TDetailWechsel& wechsel = puffer.Wechsel[seite];
        for (int k = 1; k <= MaxWechsel; ++k) {
            TDetailWechselPlatz& platz = wechsel.Platz[k];
            // A place is free as long as nobody came on in it.
            if (platz.Eingewechselt != 0) continue;
            wechsel.VereinsNummer = e.VereinsNummer;
            platz.Ausgewechselt = e.SpielerAus;
            platz.Eingewechselt = e.SpielerEin;
            platz.Minute = e.Minute;
            platz.Bankplatz = ++bankplatz[seite];
            break;
        }
    }
    for (int seite = 1; seite <= 2; ++seite) {
        TDetailWechsel& wechsel = puffer.Wechsel[seite];
        const TDetailAufstellung& aufstellung = puffer.Aufstellung[seite];
        for (int k = 1; k <= MaxWechsel; ++k) {
            TDetailWechselPlatz& platz = wechsel.Platz[k];
            // Unused places are skipped, because their 0 would match the 0 of free line-up slots
            // and of other unused places.
            if (platz.Ausgewechselt == 0) continue;
            for (int s = 1; s <= MaxSpieler; ++s) {
                if (aufstellung.Spieler[s] == platz.Ausgewechselt) platz.PositionAus = aufstellung.Position[s];
            }
            for (int j = 1; j <= MaxWechsel; ++j) {
                // Example: a player comes on in place 1 with bench place 51 and goes off again in
                // place 2, so place 2 gets PositionAus 51. This runs after the line-up search and
                // therefore wins over it. The test j != k keeps a place from being matched with
                // itself.
                if (j != k && wechsel.Platz[j].Eingewechselt == platz.Ausgewechselt) platz.PositionAus = wechsel.Platz[j].Bankplatz;
            }
        }
    }
}

void ImportiereTore(TDetailpuffer& puffer, const TGrabberDaten& daten, std::vector<TGrabberMeldung>& abgewiesen) {
    // The table depends on the kind of match, so goal kind 8 is accepted in a relegation match and
    // refused in others.
    const std::vector<TArtEintrag> torarten = TorartTabelle(puffer.Spielmodus == SpielmodusRelegation);
    // The row index only moves forward and is not raised after a row is written. The search for
    // the next goal relies on inGebrauch reporting the written row as used; otherwise that goal
    // would overwrite it.
    int zeile = 1;
    for (int i = 1; i <= daten.AnzahlT; ++i) {
        const auto t = daten.HoleTor(i).als<TGrabberTor>();
        if (istFehlercode(t.Problemcode)) continue;
        const bool bekannteArt = std::any_of(torarten.begin(), torarten.end(),
                                             [&t](const TArtEintrag& e) { return e.Code == t.Torart; });
        // The side serves only as a test that the club plays in this match; the goal row keeps the
        // club number, not the side.
        if (seiteVon(puffer, t.VereinsNummer, t.SpielerNummer) == 0 || t.SpielerNummer == 0 || !bekannteArt ||
            t.Minute > MaxMinute) {
            abgewiesen.push_back(problemzeile(FunktionTor, t.VereinsNummer, t.Name.q(), UngueltigeImportangaben));
            continue;
        }
        while (zeile <= MaxTorzeilen && puffer.Torzeilen[zeile].inGebrauch()) ++zeile;
        // The loop goes on when the rows are full, so each further goal that passes the checks
        // gets its own refusal line.
        if (zeile > MaxTorzeilen) {
            abgewiesen.push_back(problemzeile(FunktionTor, t.VereinsNummer, t.Name.q(), ZuVieleImporteintraege));
            continue;
        }
        TDetailEreignis& z = puffer.Torzeilen[zeile];
        // Clears the row first, so that fields not set below start from their defaults and hold
        // nothing left over.
        z = TDetailEreignis{};
        z.Art = 'T';
        z.VereinsNummer = t.VereinsNummer;
        z.SpielerNummer = t.SpielerNummer;
        z.TorOderKartenart = t.Torart;
        z.Minute = t.Minute;
        z.ErgebnisAnzeigen = 1;
    }
}

// Fills caution rows in the same way as ImportiereTore fills goal rows, but also adds the player's
// names and shirt number, for which it needs the side as well as the club.
void ImportiereVerwarnungen(TDetailpuffer& puffer, const TGrabberDaten& daten, std::vector<TGrabberMeldung>& abgewiesen) {
    int zeile = 1;
    for (int i = 1; i <= daten.AnzahlV; ++i) {
        const auto v = daten.HoleVerwarnung(i).als<TGrabberVerwarnung>();
        if (istFehlercode(v.Problemcode)) continue;
        const int seite = seiteVon(puffer, v.VereinsNummer, v.SpielerNummer);
        // Card kinds run from 0 to 4, as in KartenartTabelle; 0 is valid and not a missing value.
        if (seite == 0 || v.SpielerNummer == 0 || v.Kartenart > 4 || v.Minute > MaxMinute) {
            abgewiesen.push_back(problemzeile(FunktionVerwarnung, v.VereinsNummer, v.Name.q(), UngueltigeImportangaben));
            continue;
        }
        while (zeile <= MaxVerwarnungszeilen && puffer.Verwarnungszeilen[zeile].inGebrauch()) ++zeile;
        if (zeile > MaxVerwarnungszeilen) {
            abgewiesen.push_back(problemzeile(FunktionVerwarnung, v.VereinsNummer, v.Name.q(), ZuVieleImporteintraege));
            continue;
        }
        TDetailEreignis& z = puffer.Verwarnungszeilen[zeile];
        z = TDetailEreignis{};
        z.Art = 'V';
        z.VereinsNummer = v.VereinsNummer;
        z.SpielerNummer = v.SpielerNummer;
        z.TorOderKartenart = v.Kartenart;
        z.Minute = v.Minute;
        z.Kartenzaehler = v.Kartenzaehler;
        // The names come from the squad list of the side, not from the import record. A player
        // missing there still gets his caution, with both names left empty.
        for (const TSpieler& s : puffer.Kaderlisten[seite]) {
            if (s.SpielerNummer != v.SpielerNummer) continue;
            // Longer names are cut: a surname of 27 characters loses its last two.
            z.AnzeigeName = s.Nachname.q().left(25);
            z.Vorname = s.Vorname.q().left(20);
            break;
        }
        // The side goes along because the club number alone is ambiguous when both sides carry it.
        z.RueckenNummer = puffer.Rueckennummer(v.VereinsNummer, v.SpielerNummer, seite);
    }
}

// Writes the referee numbers straight into the team and replaces what stood there. Officials
// without a record keep their present entry.
void ImportiereSchiedsrichter(TDetailpuffer& puffer, const TGrabberDaten& daten, std::vector<TGrabberMeldung>& abgewiesen) {
    int slot = 0;
    TSchiedsrichterDaten& team = puffer.Schiedsrichterteam;
    for (int i = 1; i <= daten.AnzahlS; ++i) {
        const auto s = daten.HoleSchiedsrichter(i).als<TGrabberSchiedsrichter>();
        // A record 'A' with a problem still uses up a slot, so those after it do not move up. If
        // it comes first, the next 'L' record gets slot 2 and becomes Assistent2, while Assistent1
        // stays unchanged. This must precede the skip below, which would pass over the record.
        if (s.Funktion == 'A' && s.Problemcode != 0) ++slot;
        if (istFehlercode(s.Problemcode)) continue;
        if (s.Funktion == 'S') {
            team.Schiedsrichter = s.SchiedsrichterNummer;
        } else if (s.Funktion == 'L') {
            // Slots follow the order of the records: 1 and 2 are the assistants, 3 is the fourth
            // official, and a further one is refused.
            ++slot;
            if (slot == 1) team.Assistent1 = s.SchiedsrichterNummer;
            else if (slot == 2) team.Assistent2 = s.SchiedsrichterNummer;
            else if (slot == Schiedsrichterslots) team.VierterOffizieller = s.SchiedsrichterNummer;
            else abgewiesen.push_back(problemzeile(FunktionSchiedsrichter, 0, s.Name.q(), ZuVieleImporteintraege));
        }
    }
}

// Splits the match data: venue and kick-off go into the buffer's supplementary entry, while venue,
// attendance and date are returned to the caller. A field that is blank or invalid stays unset in
// the result, and the valid ones are still taken over. Without exactly one such record nothing is
// changed and nothing returned.
std::optional<TImportSpieldaten> ImportiereSpieldaten(TDetailpuffer& puffer, const TGrabberDaten& daten,
                                                      const TSpielplanZusatz& zusatz,
                                                      std::vector<TGrabberMeldung>& abgewiesen) {
    if (daten.AnzahlI != 1) return std::nullopt;
    const auto d = daten.HoleSpieldaten().als<TGrabberSpieldaten>();
    TImportSpieldaten ergebnis;
    bool ungueltig = false;

    // An entry from an earlier import is continued if there is one, else the stored one is the
    // base, so fields the file leaves blank keep their values.
    TSpielplanZusatzEintrag eintrag = puffer.ImportierterZusatz.value_or(zusatz.Eintrag(puffer.SpielNummer));
    // The key fields are set again from the buffer, so the entry belongs to this match whatever
    // its source held.
    eintrag.SpielNummer = puffer.SpielNummer;
    eintrag.Spieltag = static_cast<std::uint8_t>(puffer.Spieltag);
    eintrag.HeimVerein = puffer.Vereinsnummern[1];
    const QString ort = d.Spielort.q();
    if (!istLeer(ort)) {
        eintrag.Spielort.setQ(ort);
        ergebnis.Spielort = ort;
    }
    const std::string_view anstoss = d.Anstoss.sv();
    if (!istLeer(d.Anstoss.q())) {
        if (gueltigerAnstoss(anstoss)) {
            // From "19:30" the parts are "19" at index 0 and "30" at index 3. An invalid kick-off
            // leaves both old values in place.
            eintrag.AnstossStunde.set(anstoss.substr(0, 2));
            eintrag.AnstossMinute.set(anstoss.substr(3, 2));
        } else {
            ungueltig = true;
        }
    }
    puffer.ImportierterZusatz = eintrag;

    // 9,999,999 is the highest figure accepted. Zero counts as not given: it is neither refused
    // nor returned.
    if (d.Zuschauer > 9'999'999u) ungueltig = true;
    else if (d.Zuschauer > 0) ergebnis.Zuschauer = Tausenderpunkte(QString::number(d.Zuschauer));

    const QString datum = d.Datum.q();
    if (!istLeer(datum)) {
        // The length forces two-digit days and months, and the calendar check refuses days that do
        // not exist, such as 30.02.
        if (datum.size() == 10 && QDate::fromString(datum, QStringLiteral("dd.MM.yyyy")).isValid()) ergebnis.Datum = datum;
        else ungueltig = true;
    }
    // One line stands for all invalid fields together, so a wrong kick-off and a wrong date give a
    // single refusal.
    if (ungueltig) abgewiesen.push_back(problemzeile(FunktionSpieldaten, 0, QString(), UngueltigeImportangaben));
    return ergebnis;
}

std::optional<TImportSpieldaten> ImportiereAlles(TDetailpuffer& puffer, const TGrabberDaten& daten,
                                                 const TSpielplanZusatz& zusatz,
                                                 std::vector<TGrabberMeldung>& abgewiesen) {
    // Line-ups must come first: the substitutions take the side and the position of the player
    // going off from them.
    ImportiereAufstellungen(puffer, daten, abgewiesen);
    ImportiereWechsel(puffer, daten, abgewiesen);
    ImportiereTore(puffer, daten, abgewiesen);
    ImportiereVerwarnungen(puffer, daten, abgewiesen);
    ImportiereSchiedsrichter(puffer, daten, abgewiesen);
    std::optional<TImportSpieldaten> spieldaten = ImportiereSpieldaten(puffer, daten, zusatz, abgewiesen);
    // Both marks are set even when every record was refused.
    puffer.DetailsGeaendert = true;
    puffer.StatistikGeaendert = true;
    return spieldaten;
}
