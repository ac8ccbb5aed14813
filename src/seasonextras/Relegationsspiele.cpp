/*
 * Works out who plays the relegation matches of the open season and turns the rows of the input
 * window into records of its relegation file. Pairings taken from SaisonDaten are checked against
 * the other league's data and then filled with the clubs at the configured table places. The rows
 * become match inputs, the inputs are merged with the stored main records into a plan, and a plan
 * without an error text is written. Checks and tables load other leagues into the global objects
 * of the open season, so they run under a KontextWache.
 */
#include "seasonextras/Relegationsspiele.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <cstring>
#include <optional>
#include <string>

#include "core/Cp1252.h"
#include "core/LigaAuswahl.h"
#include "core/LigaBackup.h"
#include "core/LigaLookups.h"
#include "core/MannschaftDatei.h"
#include "core/OffeneSaisonDatei.h"
#include "core/RelegationsDatei.h"
#include "core/Ruecksetzpruefung.h"
#include "core/SaisonDateien.h"
#include "core/TLigaControl.h"
#include "core/TMannschaft.h"
#include "core/TSaisonDaten.h"
#include "core/TSportgerichtClass.h"
#include "core/VereinsLookups.h"
#include "results/Standardtabelle.h"

namespace {

// Values of Satzart: the merge counts a record of the first kind as a match and uses the second
// kind for a slot that may be refilled or freed.
constexpr char Hauptsatzart = 'P';
constexpr char Geloescht = 'D';

bool leer(std::string_view text) { return text.find_first_not_of(' ') == std::string_view::npos; }

// The early return keeps npos out of the length calculation. In "  L2 " the text runs from 2 to 3,
// which gives a length of 2.
std::string ohneRand(std::string_view text) {
    const auto anfang = text.find_first_not_of(' ');
    if (anfang == std::string_view::npos) return {};
    return std::string(text.substr(anfang, text.find_last_not_of(' ') - anfang + 1));
}

// Number 1005 gives k = 4, so 4 % 3 = 1 picks the second leg and 4 / 3 + 1 = 2 the second pairing.
// The number must be at least 1001, as a smaller one would lead to a negative index.
QString spielBezeichnung(std::uint16_t nummer) {
    static const char* const arten[] = {"Hinspiel", "Rückspiel", "Entscheidungsspiel"};
    const int k = nummer - 1001;
    return QStringLiteral("%1 der %2. Relegationspaarung").arg(QString::fromUtf8(arten[k % 3])).arg(k / 3 + 1);
}

// Clears the record bytewise, so fields and padding that nobody sets afterwards are zero bytes and
// not leftovers from the stack.
TRelegationsHauptsatz leererHauptsatz() {
    TRelegationsHauptsatz satz;
    std::memset(&satz, 0, sizeof satz);
    return satz;
}

TRelegationsHauptsatz hauptsatzVon(const TRelegationsEingabe& spiel, const std::vector<TRelegationInfo>& paarungen) {
    TRelegationsHauptsatz satz = leererHauptsatz();
    satz.Satzart = Hauptsatzart;
    satz.Spielnummer = spiel.Spielnummer;
    satz.Datum = cp1252::vonQString(spiel.Datum);
    // ErgebnisKennung tells a real 0:0 from a match without result, because the goal fields are
    // zero in both cases. The lower bound of 0 keeps an away value of -1 from wrapping to 255 in
    // the byte.
    if (spiel.HeimTore >= 0) {
        satz.HeimTore = static_cast<std::uint8_t>(spiel.HeimTore);
        satz.GastTore = static_cast<std::uint8_t>(std::max(spiel.GastTore, 0));
        satz.ErgebnisKennung = 1;
    }
    satz.Verlaengerung = spiel.Verlaengerung ? 1 : 0;
    satz.Elfmeterschiessen = spiel.Elfmeter ? 1 : 0;
    const TRelegationInfo* p = PaarungDesSpiels(paarungen, spiel.Spielnummer);
    // Without its pairing a side number cannot be turned into a club, so the record keeps just
    // number, date, result and the two flags.
    if (!p) return satz;
    const auto seite = [](int s) { return static_cast<std::size_t>(s); };
    if (spiel.HeimSeite == 1 || spiel.HeimSeite == 2) {
        satz.HeimVerein = p->Vereinsnummern[seite(spiel.HeimSeite)];
        satz.HeimLigaExt = p->LigaExtensionen[seite(spiel.HeimSeite)];
    } else {
        // With no home club chosen the record still names both leagues of the pairing, this league
        // on the home side. The away extension is replaced below if an away side is chosen.
        satz.HeimLigaExt = p->LigaExtensionen[1];
        satz.GastLigaExt = p->LigaExtensionen[2];
    }
    if (spiel.GastSeite == 1 || spiel.GastSeite == 2) {
        satz.GastVerein = p->Vereinsnummern[seite(spiel.GastSeite)];
        satz.GastLigaExt = p->LigaExtensionen[seite(spiel.GastSeite)];
    }
    return satz;
}

// Whether a side of a stored record is a participant of its pairing; a side without club is.
bool seiteNimmtTeil(const TRelegationInfo* paarung, std::uint16_t verein, std::string_view ext) {
    // Club 0 passes even without a pairing, whereas a real club fails as soon as its pairing is
    // gone.
    return verein == 0 || (paarung && TeilnehmerDesVereins(*paarung, verein, ext) != 0);
}

// The name of club `verein` of the league with extension `ext`, or its number when it has none.
QString vereinsNameDerLiga(std::uint16_t verein, std::string_view ext) {
    const std::string liga = LigaNameVonExt(ext);
    const QString name = liga.empty() ? QString() : VereinsNameInLiga(verein, liga);
    return name.isEmpty() ? QStringLiteral("Verein %1").arg(verein) : name;
}

}  // namespace

// The result points into the caller's vector and must not be used after that vector has grown or
// been replaced.
const TRelegationInfo* PaarungDesSpiels(const std::vector<TRelegationInfo>& paarungen, std::uint16_t spielnummer) {
    if (spielnummer < 1001 || spielnummer > 1006) return nullptr;
    const std::size_t p = spielnummer <= 1003 ? 0 : 1;
    return p < paarungen.size() ? &paarungen[p] : nullptr;
}

int TeilnehmerDesVereins(const TRelegationInfo& paarung, std::uint16_t verein, std::string_view ext) {
    // Vereinsnummern is zero until ErmittleTeilnehmer has filled it, so without this check "no
    // club" would match a pairing whose participants are still unknown.
    if (verein == 0) return 0;
    for (std::size_t i = 1; i <= 2; ++i) {
        if (paarung.Vereinsnummern[i] == verein && paarung.LigaExtensionen[i] == ext) return static_cast<int>(i);
    }
    return 0;
}

std::vector<TRelegationInfo> RelegationsPaarungen() {
    std::vector<TRelegationInfo> paarungen;
    for (std::size_t i = 1; i <= 2; ++i) {
        const TRelegationsPaarung& p = SaisonDaten.Relegation[i];
        // Skipped entries leave no gap. If only entry 2 is configured, it becomes element 0 of the
        // result, and PaarungDesSpiels assigns it the numbers 1001 to 1003.
        if (leer(p.AndereLigaExt.sv())) continue;
        TRelegationInfo info;
        // Season and extensions are copied as strings because the later checks and tables clear
        // and reload SaisonDaten.
        info.Saison = std::string(SaisonDaten.Saison.sv());
        info.LigaExtensionen[1] = std::string(SaisonDaten.LigaExt.sv());
        info.LigaExtensionen[2] = ohneRand(p.AndereLigaExt.sv());
        info.EigenerPlatz = p.EigenerPlatz;
        info.AndererPlatz = p.AndererPlatz;
        paarungen.push_back(info);
    }
    return paarungen;
}

// The flags start as true and are only lowered here. Each check needs the one before it: league,
// then directory, then season, then place.
void PruefePaarungen(std::vector<TRelegationInfo>& paarungen) {
    // The loop overwrites LigaControl and SaisonDaten for each pairing. That the open season is
    // unchanged afterwards depends on this guard.
    KontextWache wache;
    for (TRelegationInfo& p : paarungen) {
        WaehleLigaNachExt(p.LigaExtensionen[2]);
        p.DatenPfad = LigaControl.DatenPfad;
        // An empty data path after the selection counts as an unknown league. Both flags fall, so
        // Paarungsfehler lists the missing path and the missing league together.
        if (p.DatenPfad.isEmpty()) {
            p.LigaVorhanden = false;
            p.PfadVorhanden = false;
            continue;
        }
        if (!QDir(p.DatenPfad).exists()) p.PfadVorhanden = false;
        if (!p.PfadVorhanden) continue;
        // Success is judged by the club count below, so the count of the previously loaded league
        // must not survive a load that reads nothing.
        ClearSaisonDaten();
        LadeSaisonDaten(p.Saison, LigaControl.LigaExt.sv(), p.DatenPfad);
        // A season without clubs also fails the place check for a place of 1 or more. With 18
        // clubs loaded, place 16 passes and place 19 fails.
        if (SaisonDaten.AnzahlVereine == 0) p.SaisonVorhanden = false;
        if (SaisonDaten.AnzahlVereine < p.AndererPlatz) p.PlatzVorhanden = false;
    }
    wache.beende();
}

// Adds one line for each lowered flag, so several reasons can stand in the same text; the hint at
// the end is added in any case.
QString Paarungsfehler(const TRelegationInfo& paarung) {
    QString text = QStringLiteral("Für diese Relegationspaarung konnten keine genauen Daten ermittelt werden.\r\r"
                                  "Dies kann folgenden Gründe haben : \r\r");
    if (!paarung.PfadVorhanden) text += QStringLiteral("- Der Datenpfad für die Liga existiert nicht.\r");
    if (!paarung.LigaVorhanden) text += QStringLiteral("- Die Liga für die Relegation existiert nicht.\r");
    if (!paarung.SaisonVorhanden) {
        text += QStringLiteral("- Für die ") + LigaNameTextVonExt(paarung.LigaExtensionen[2]) +
                QStringLiteral(" ist keine Saison ") + cp1252::zuQString(paarung.Saison) +
                QStringLiteral(" vorhanden.\r");
    }
    if (!paarung.PlatzVorhanden) {
        text += QStringLiteral("- Die zur Relegation berechtigte Platzierung (%1. Platz) kann nicht ermittelt werden.\r")
                    .arg(paarung.AndererPlatz);
    }
    text += QStringLiteral("\rÜber die Funktion \"Saison - Ändern\" können Sie die Angaben zu den Relegationsspielen "
                           "\rüberprüfen.");
    return text;
}

std::vector<RelegationsTeilnehmer> BerechneStandardtabelle(std::string_view extText, std::string_view saisonText) {
    ruecksetzen::PruefeArgumente(ruecksetzen::GeladeneSaison, "BerechneStandardtabelle", extText, saisonText);
    // Copies: the context and the season in memory are cleared below.
    const std::string ext(extText);
    const std::string saison(saisonText);
    KontextWache wache;
    // The table is computed from these global objects, so nothing of the open season may remain in
    // them when the other league is loaded.
    ClearLigaControl();
    ClearSaisonDaten();
    ClearMannschaften();
    ClearSpieltage();
    WaehleLigaNachExt(ext);
    std::vector<RelegationsTeilnehmer> zeilen;
    if (!LigaControl.DatenPfad.isEmpty() && QDir(LigaControl.DatenPfad).exists()) {
        // The league was selected by its extension alone, so the season is entered separately.
        // LadeMannschaften and Standardtabelle get no season passed in, and what they need has to
        // be in the global objects before they run.
        LigaControl.Saison = saison;
        if (LadeSaisonDaten(saison, LigaControl.LigaExt.sv(), LigaControl.DatenPfad) && SaisonDaten.AnzahlVereine > 0) {
            LadeMannschaften();
            LadeSpieltage(saison, LigaControl.LigaExt.sv(), LigaControl.DatenPfad);
            Sportgericht.Oeffnen(saison, LigaControl.LigaExt.sv(), LigaControl.DatenPfad);
            StandardtabellenWahl wahl;
            wahl.Entscheidungsspiele = false;
            const std::vector<TTabellenZeile> tabelle = Standardtabelle(wahl);
            // Row 0 stays empty so that the index equals the place; 18 clubs give 19 elements.
            zeilen.resize(tabelle.size());
            for (std::size_t r = 1; r < tabelle.size(); ++r) {
                const std::uint16_t verein = tabelle[r].VereinsNummer;
                // Name and crest are looked up while this league is still loaded. After the guard
                // has ended, the same club number would be searched in the open league.
                zeilen[r] = {verein, VereinsName(verein), WappenDatei(saison, verein, LigaControl.LigaName.str())};
            }
        }
    }
    wache.beende();
    return zeilen;
}

bool ErmittleTeilnehmer(TRelegationInfo& paarung) {
    // Entry 0 becomes the blank first item of the window's club lists, which makes a list index
    // equal to the number of the side.
    paarung.Vereinsnamen[0].clear();
    // Each side costs a full load of its league. If the second side fails, the entries of the
    // first stay filled, so callers have to go by the return value.
    for (std::size_t seite = 1; seite <= 2; ++seite) {
        const std::vector<RelegationsTeilnehmer> tabelle =
            BerechneStandardtabelle(paarung.LigaExtensionen[seite], paarung.Saison);
        const int platz = seite == 1 ? paarung.EigenerPlatz : paarung.AndererPlatz;
        // Element 0 is unused, so the last valid place is size - 1: with 19 elements place 18
        // passes and 19 fails. An empty table turns down every place, and a row without a club is
        // turned down as well.
        if (platz < 1 || static_cast<std::size_t>(platz) >= tabelle.size() ||
            tabelle[static_cast<std::size_t>(platz)].Verein == 0) {
            paarung.PlatzVorhanden = false;
            return false;
        }
        const RelegationsTeilnehmer& t = tabelle[static_cast<std::size_t>(platz)];
        paarung.Vereinsnamen[seite] = t.Name;
        paarung.Vereinsnummern[seite] = t.Verein;
        paarung.Wappendateien[seite] = t.Wappendatei;
    }
    return true;
}

// A row that fits none of the three cases keeps number 0 and drops out of the merge. Saving passes
// k = 0, which matches no row, so clubs without goals or date are then not stored.
RelegationsUebernahme UebernimmEingaben(const RelegationsspielZeilen& zeilen, int k) {
    RelegationsUebernahme ergebnis;
    const QString ohneDatum = QStringLiteral("Datum");
    for (int m = 1; m <= AnzahlRelegationsspiele; ++m) {
        const RelegationsspielZeile& z = zeilen[static_cast<std::size_t>(m)];
        TRelegationsEingabe& s = ergebnis.Spiele[static_cast<std::size_t>(m)];
        const bool clubGewaehlt = z.HeimWahl == 1 || z.HeimWahl == 2;
        const bool hatDatum = z.DatumText != ohneDatum;
        // The caption "12.05.2024" becomes "12052024", the form in which dates are stored.
        const QString datum = hatDatum ? QString(z.DatumText).remove(QLatin1Char('.')) : QString();
        if (clubGewaehlt && (!z.HeimTore.trimmed().isEmpty() || hatDatum)) {
            s.Spielnummer = RelegationsSpielnummer(m);
            s.HeimSeite = z.HeimWahl;
            s.GastSeite = z.GastWahl;
            s.HeimName = z.HeimName;
            s.GastName = z.GastName;
            s.Verlaengerung = z.Verlaengerung;
            s.Elfmeter = z.Elfmeter;
            s.Datum = datum;
            if (!z.HeimTore.trimmed().isEmpty()) s.HeimTore = z.HeimTore.trimmed().toInt();
            if (!z.GastTore.trimmed().isEmpty()) s.GastTore = z.GastTore.trimmed().toInt();
        } else if (m == k) {
            s.Spielnummer = RelegationsSpielnummer(m);
            s.HeimSeite = z.HeimWahl;
            s.GastSeite = z.GastWahl;
            s.HeimName = z.HeimName;
            s.GastName = z.GastName;
        } else if (hatDatum) {
            s.Spielnummer = RelegationsSpielnummer(m);
            s.Datum = datum;
        }
    }
    for (int m = 1; m <= AnzahlRelegationsspiele && ergebnis.FehlerSpiel == 0; ++m) {
        const TRelegationsEingabe& s = ergebnis.Spiele[static_cast<std::size_t>(m)];
        // True when exactly one of the two goals is missing: 2 and -1 is an error, while 0:0 and a
        // match without any goals pass. The loop ends at the first hit, which the window uses to
        // set the focus.
        if ((s.HeimTore < 0) != (s.GastTore < 0)) ergebnis.FehlerSpiel = m;
    }
    return ergebnis;
}

RelegationsBestand LadeRelegationsBestand() {
    RelegationsBestand bestand;
    const std::optional<QString> pfad = OffeneSaisonDatei(Saisondateiart::Relegationsdatei);
    // No open season file and no file on disk both give an empty stock, so callers need no
    // separate case for a first save.
    if (!pfad || !QFileInfo(*pfad).isFile()) return bestand;
    const qint64 saetze = QFileInfo(*pfad).size() / static_cast<qint64>(sizeof(TRelegationsHauptsatz));
    DetailAnzahlen anzahlen{};
    RelegationsAbfrage("AnzahlHauptRecord", 0, anzahlen, {}, {}, {});
    // Element 6 holds the number of main records, both here and when writing.
    const std::size_t anzahl = anzahlen[6];
    if (anzahl == 0) return bestand;
    // The query fills its arrays from index 1, hence one element more than there are records.
    std::vector<TRelegationsHauptsatz> gelesen(anzahl + 1, leererHauptsatz());
    std::vector<std::uint16_t> nummern(anzahl + 1);
    RelegationsAbfrage("HauptRecord", 0, anzahlen, gelesen, {}, nummern);
    // The second query sets the count again. Taking the smaller value keeps the loop inside
    // vectors that were sized by the first one.
    for (std::size_t i = 1; i <= std::min<std::size_t>(anzahlen[6], anzahl); ++i) {
        const TRelegationsHauptsatz& satz = gelesen[i];
        if (satz.Spielnummer < 1001 || satz.Spielnummer > 1006) continue;
        // In a file with 40 records a first detail record of 39 is accepted and 40 is not. The
        // value 0 means that the match has no details.
        if (satz.ErsterDetailsatz >= saetze) continue;
        bestand.Saetze.push_back(satz);
        // Both vectors grow together, because a record and its number are matched by index from
        // here to the writing of the plan.
        bestand.Satznummern.push_back(nummern[i]);
    }
    return bestand;
}

std::vector<VerwaistesRelegationsspiel> VerwaisteSpiele(const RelegationsBestand& bestand,
                                                         const RelegationsEingaben& spiele,
                                                         const std::vector<TRelegationInfo>& paarungen) {
    std::vector<VerwaistesRelegationsspiel> verwaist;
    for (const TRelegationsHauptsatz& satz : bestand.Saetze) {
        if (satz.Satzart != Hauptsatzart || (satz.HeimVerein == 0 && satz.GastVerein == 0)) continue;
        if (satz.Spielnummer < 1001 || satz.Spielnummer > 1006) continue;
        const TRelegationsEingabe& spiel = spiele[static_cast<std::size_t>(satz.Spielnummer - 1000)];
        // A row that names a club on either side replaces the stored match with that choice, so
        // there is nothing to ask about.
        if (spiel.Spielnummer != 0 && (spiel.HeimSeite != 0 || spiel.GastSeite != 0)) continue;
        const TRelegationInfo* paarung = PaarungDesSpiels(paarungen, satz.Spielnummer);
        if (seiteNimmtTeil(paarung, satz.HeimVerein, satz.HeimLigaExt.sv()) &&
            seiteNimmtTeil(paarung, satz.GastVerein, satz.GastLigaExt.sv())) {
            continue;
        }
        const auto seite = [](std::uint16_t verein, std::string_view ext) {
            return verein == 0 ? QStringLiteral("?") : vereinsNameDerLiga(verein, ext);
        };
        QString text = spielBezeichnung(satz.Spielnummer) + QStringLiteral(" (") +
                       seite(satz.HeimVerein, satz.HeimLigaExt.sv()) + QStringLiteral(" - ") +
                       seite(satz.GastVerein, satz.GastLigaExt.sv());
        // Without this test a match that has no result would be shown as 0:0.
        if (satz.ErgebnisKennung == 1) text += QStringLiteral(" %1:%2").arg(satz.HeimTore).arg(satz.GastTore);
        verwaist.push_back({satz.Spielnummer, text + QLatin1Char(')')});
    }
    return verwaist;
}

// Works in three passes on a copy of the stock: mark the old records, fill in the inputs, then
// collect what is still marked. The file is not touched, so an error found in the last pass can
// still stop the whole save.
RelegationsSpeicherplan MischeRelegationsspiele(const RelegationsBestand& bestand, const RelegationsEingaben& spiele,
                                                const std::vector<TRelegationInfo>& paarungen,
                                                const std::vector<std::uint16_t>& unveraendert) {
    const auto bleibt = [&](std::uint16_t nummer) {
        return std::find(unveraendert.begin(), unveraendert.end(), nummer) != unveraendert.end();
    };
    RelegationsSpeicherplan plan;
    plan.Saetze = bestand.Saetze;
    plan.Satznummern = bestand.Satznummern;
    std::vector<std::uint16_t> behalten;  // the first stored record of each number kept
    for (TRelegationsHauptsatz& satz : plan.Saetze) {
        // If a kept number is stored twice, only its first record survives, and the duplicate is
        // marked like the others.
        if (satz.Satzart == Hauptsatzart && bleibt(satz.Spielnummer) &&
            std::find(behalten.begin(), behalten.end(), satz.Spielnummer) == behalten.end()) {
            behalten.push_back(satz.Spielnummer);
            continue;
        }
        satz.Satzart = Geloescht;
    }
    for (int m = 1; m <= AnzahlRelegationsspiele; ++m) {
        const TRelegationsEingabe& spiel = spiele[static_cast<std::size_t>(m)];
        // A kept number already has its record, and adding the input as well would store the match
        // twice.
        if (spiel.Spielnummer == 0 || bleibt(spiel.Spielnummer)) continue;
        TRelegationsHauptsatz neu = hauptsatzVon(spiel, paarungen);
        // Only records still marked as deleted qualify. With two stored records for 1002 the first
        // is refilled and the second stays marked.
        auto gleich = std::find_if(plan.Saetze.begin(), plan.Saetze.end(), [&](const TRelegationsHauptsatz& s) {
            return s.Spielnummer == spiel.Spielnummer && s.Satzart == Geloescht;
        });
        if (gleich != plan.Saetze.end()) {
            // The inputs carry neither value, so both are taken from the old record before it is
            // overwritten; otherwise the match would lose its link to its details.
            neu.Zuschauer = gleich->Zuschauer;
            neu.ErsterDetailsatz = gleich->ErsterDetailsatz;
            *gleich = neu;
        } else {
            plan.Saetze.push_back(neu);
            plan.Satznummern.push_back(0);
        }
    }
    std::size_t haupt = 0;
    for (std::size_t i = 0; i < plan.Saetze.size(); ++i) {
        const TRelegationsHauptsatz& satz = plan.Saetze[i];
        if (satz.Satzart == Hauptsatzart) {
            ++haupt;
            continue;
        }
        // Freeing this record would leave its detail records without a match that leads to them,
        // so the plan is refused. Only the first such match is named.
        if (satz.ErsterDetailsatz != 0 && plan.Fehler.isEmpty()) {
            plan.Fehler = QStringLiteral("Das %1 hat Spieldetails und kann nicht ohne Vereine, Ergebnis und Datum "
                                         "gespeichert werden.\rLöschen Sie zuerst die Spieldetails des Spiels in "
                                         "der Detaileingabe.\rEs wurde nichts gespeichert.")
                              .arg(spielBezeichnung(satz.Spielnummer));
        }
        // Record number 0 means that the record has no place in the file yet, so there is nothing
        // to free.
        if (plan.Satznummern[i] != 0) plan.FreieSaetze.push_back(plan.Satznummern[i]);
    }
    if (plan.Fehler.isEmpty() && haupt > AnzahlRelegationsspiele) {
        plan.Fehler = QStringLiteral("Die Relegationsdatei hielte %1 Spiele, mehr als die sechs Relegationsspiele "
                                     "einer Saison.\rEs wurde nichts gespeichert.")
                          .arg(haupt);
    }
    return plan;
}

void SchreibeRelegationsspiele(const RelegationsSpeicherplan& plan) {
    if (!plan.Fehler.isEmpty()) return;
    const std::size_t n = plan.Saetze.size();
    // The count is handed over in a single byte below; 256 would arrive there as 0.
    if (n > 0xFF) return;
    // Records and numbers move up by one, since the writing routine also counts from index 1.
    std::vector<TRelegationsHauptsatz> saetze(n + 1, leererHauptsatz());
    std::vector<std::uint16_t> nummern(n + 1);
    std::copy(plan.Saetze.begin(), plan.Saetze.end(), saetze.begin() + 1);
    std::copy(plan.Satznummern.begin(), plan.Satznummern.end(), nummern.begin() + 1);
    DetailAnzahlen anzahlen{};
    anzahlen[6] = static_cast<std::uint8_t>(n);
    anzahlen[8] = 0;
    if (n > 0) SpeichereRelegationsDaten(anzahlen, saetze, {}, nummern);
    // Slots are freed after the save, so an exception while saving leaves them unreleased.
    if (!plan.FreieSaetze.empty()) {
        std::vector<std::uint16_t> freie = plan.FreieSaetze;
        LoescheRelegationsDatensaetze(freie);
    }
}

QString AndereLigenListe(const std::vector<TRelegationInfo>& paarungen, const QString& ligaName) {
    QStringList namen;
    for (const TRelegationInfo& p : paarungen) {
        const std::string name = LigaNameVonExt(p.LigaExtensionen[2]);
        const QString q = name.empty() ? QStringLiteral("[Liga nicht vorhanden]") : cp1252::zuQString(name);
        // A leading bracket marks a placeholder instead of a league name, such as the one set just
        // above.
        if (q.startsWith(QLatin1Char('[')) || q == ligaName) continue;
        namen << q;
    }
    return namen.join(QStringLiteral(" und ")).left(100);
}
