/*
 * Answers questions about open matches, dates, cards, results and club histories from the global
 * season data, and settles table places by relegation matches. The matchday queries read Spieltage
 * and stop at the number of matches in use; the detail counts read the detail groups loaded at the
 * time. The season searches list season files and load them one after another into SaisonDaten, so
 * they replace what was there, and only the date query brackets this with PushLigaControl and
 * PopLigaControl. The relegation part takes table rows from the caller and changes them in place.
 */
#include "core/LigaRoutinen.h"

#include <algorithm>
#include <optional>
#include <tuple>
#include <utility>

#include "core/Cp1252.h"
#include "core/DatumRoutinen.h"
#include "core/LigaBackup.h"
#include "core/RelegationsDatei.h"
#include "core/SaisonDateien.h"
#include "core/TLigaControl.h"
#include "core/TLigaSaisonListClass.h"
#include "core/TSaisonDaten.h"
#include "core/TSpielplanZusatzClass.h"
#include "core/TSportgerichtClass.h"
#include "core/TVerwarnungenVereinClass.h"
#include "core/VereinsLookups.h"
#include "core/ZPfad.h"
#include "core/TextRoutinen.h"

namespace {

// The matches in use of a matchday: the first SpieleProSpieltag, never more than the 12 a
// matchday holds.
int spieleProSpieltag() { return std::min<int>(SaisonDaten.SpieleProSpieltag, 12); }

bool gueltigerSpieltag(long long spieltag) { return decltype(Spieltage)::gueltig(spieltag); }

// The season a coach-station date falls in while two-year seasons are played: from July on
// the season beginning in its year, before July the one ending in it. A year date and any
// date without a readable year and month stay as they are.
QString saisonZumDatum(const QString& datum) {
    if (datum.size() != 6 && datum.size() != 8) return datum;
    const auto jahr = GanzzahlAusText(datum.left(4));
    const auto monat = GanzzahlAusText(datum.mid(4, 2));
    if (!jahr || !monat) return datum;
    // Month 7 opens a new season: 20240315 belongs to 2023/24, 20240815 to 2024/25. The second
    // year is cut to two digits and padded, so 199908 gives 1999/00.
    const int erstesJahr = *monat > 6 ? *jahr : *jahr - 1;
    return QString::number(erstesJahr) + u'/' + QString::number((erstesJahr + 1) % 100).rightJustified(2, u'0');
}

// The first years of the seasons a station from `von` to `bis` reaches, as season-file names
// begin: both dates turned into seasons while two-year seasons are played; an empty `bis`
// leaves the station open.
std::pair<QString, QString> jahresbereich(const QString& von, const QString& bis, bool zweiJahre) {
    const QString ab = zweiJahre ? saisonZumDatum(von) : von;
    const QString bisSaison = zweiJahre ? saisonZumDatum(bis) : bis;
    // With two-year seasons, 20240315 to 20250820 becomes 2023 to 2025. The open end 9999 is the
    // highest four-digit year, and an empty start gives an empty lower bound.
    return {ab.left(4), bisSaison.isEmpty() ? QStringLiteral("9999") : bisSaison.left(4)};
}

// The club numbers in the slots of SaisonDaten in use.
std::vector<std::uint16_t> vereineDerSaison() {
    const int anzahl = std::min<int>(std::max(SaisonDaten.AnzahlVereine, SaisonDaten.ZweiteVereinsanzahl), 24);
    std::vector<std::uint16_t> vereine;
    for (int slot = 1; slot <= anzahl; ++slot) vereine.push_back(SaisonDaten.VereinsNummern[slot]);
    return vereine;
}

// The club's number among the clubs of a season: the number it had then, or the number itself
// where the club file tells no season of a name change; none when the season lists neither.
std::optional<std::uint16_t> nummerInDerSaison(const std::vector<std::uint16_t>& vereine, std::string_view saison,
                                               std::uint16_t verein) {
    const auto dabei = [&vereine](std::uint16_t nummer) {
        return std::find(vereine.begin(), vereine.end(), nummer) != vereine.end();
    };
    const std::uint16_t damals = VereinsNummerZurSaison(saison, verein);
    if (dabei(damals)) return damals;
    if (dabei(verein)) return verein;
    return std::nullopt;
}

}  // namespace

// Checks one matchday, the one in LigaControl.LetzterSpielplanSpieltag; an invalid number counts
// as nothing open. Unlike OffeneSpieleBisSpieltag it does not ask Sportgericht, so a match with a
// verdict but status 0 still counts as open here.
bool SpieltagHatOffeneSpiele() {
    const int spieltag = LigaControl.LetzterSpielplanSpieltag;
    if (!gueltigerSpieltag(spieltag)) return false;
    const TSpieltag& tag = Spieltage[spieltag];
    for (int k = 1; k <= spieleProSpieltag(); ++k) {
        const TSpielpaarung& p = tag.Paarungen[k];
        if (p.HeimVerein != 0 && p.GastVerein != 0 && p.Spielstatus == 0) return true;
    }
    return false;
}

bool OffeneSpieleBisSpieltag(int spieltag) {
    // A number beyond the last matchday is cut to the size of Spieltage, and 0 or less skips the
    // loop, so the answer is then false.
    const int bis = std::min<int>(spieltag, static_cast<int>(decltype(Spieltage)::groesse));
    for (int tag = 1; tag <= bis; ++tag) {
        for (int k = 1; k <= spieleProSpieltag(); ++k) {
            const TSpielpaarung& p = Spieltage[tag].Paarungen[k];
            if (p.HeimVerein == 0 || p.GastVerein == 0 || p.Spielstatus != 0) continue;
            TUrteil urteil;
            // A match with status 0 counts as open only if Sportgericht has no verdict for it;
            // what the verdict says does not matter, urteil just receives it.
            if (!Sportgericht.SucheSpiel(p.Spielnummer, urteil)) return true;
        }
    }
    return false;
}

QString SpielDatumVonVerein(int spieltag, std::uint16_t verein) {
    if (!gueltigerSpieltag(spieltag)) return {};
    const TSpieltag& tag = Spieltage[spieltag];
    for (int k = 1; k <= spieleProSpieltag(); ++k) {
        const TSpielpaarung& p = tag.Paarungen[k];
        if (p.HeimVerein == verein || p.GastVerein == verein) return p.Datum.q();
    }
    return {};
}

QString LetztesSpieltagsDatum(const QString& saison) {
    QString datum;
    // The state is pushed first because the search below loads another season into the globals; if
    // that fails, nothing is loaded and the date stays empty.
    if (!PushLigaControl()) return datum;
    try {
        TLigaSaisonList liste(LigaControl);
        liste.VonJahr = saison.left(4);
        liste.BisJahr = saison.left(4);
        liste.Suchen(QStringLiteral("*C."));
        if (liste.AnzahlSaisons() > 0) {
            const TLigaSaisonEintrag e = liste.Eintrag(1);
            ClearSaisonDaten();
            ClearSpieltage();
            LadeSaisonDaten(e.Saison.sv(), e.LigaExt.sv(), e.DatenPfad);
            LadeSpieltage(e.Saison.sv(), e.LigaExt.sv(), e.DatenPfad);
            if (gueltigerSpieltag(SaisonDaten.AnzahlSpieltage)) {
                datum = DatumUmwandeln(QStringLiteral("JJJJMMTT"), QStringLiteral("TTMMJJJJ"),
                                       Spieltage[SaisonDaten.AnzahlSpieltage].Datum.q());
            }
        }
    } catch (...) {
        // Each successful push needs exactly one pop, so it is done here as well before the
        // exception goes on to the caller.
        PopLigaControl();
        throw;
    }
    PopLigaControl();
    return datum;
}

namespace {

// A record of a detail group is in use when it carries a kind letter.
bool inGebrauch(const TDetailDatensatz& satz) { return satz.Detailart != ' ' && satz.Detailart != '\0'; }

template <typename Gruppe>
std::uint8_t anzahlInGebrauch(const Gruppe& gruppe) {
    return static_cast<std::uint8_t>(std::count_if(gruppe.begin(), gruppe.end(), inGebrauch));
}

}  // namespace

// Elements 0 to 5 and 7 hold one count per group, and element 8 their sum: 22 line-up records, 6
// substitutions, 4 events, no remarks or missed penalties, a referee record and a trainer record
// give 34. Element 6 keeps the caller's value and does not enter the sum.
void ZaehleSpielDetails(DetailAnzahlen& anzahlen) {
    for (const int i : {0, 1, 2, 3, 4, 5, 7}) anzahlen[i] = 0;
    anzahlen[0] = static_cast<std::uint8_t>(std::count_if(Aufstellungen.begin(), Aufstellungen.end(),
                                                          [](const TDetailDatensatz& s) {
                                                              return s.Aufstellung.VereinsNummer != 0;
                                                          }));
    anzahlen[1] = anzahlInGebrauch(Auswechslungen);
    anzahlen[2] = anzahlInGebrauch(Ereignisse);
    anzahlen[3] = anzahlInGebrauch(BemerkungsZeilen);
    anzahlen[4] = VerschosseneElfmeter.Elfmeter.VereinsNummern[1] != 0 ? 1 : 0;
    const TSchiedsrichterDaten& schiri = SpielSchiedsrichter.Schiedsrichter;
    anzahlen[5] = (schiri.Schiedsrichter != 0 || schiri.Assistent1 != 0 || schiri.Assistent2 != 0) ? 1 : 0;
    anzahlen[7] = (SpielTrainer.Trainer.HeimVerein != 0 || SpielTrainer.Trainer.GastVerein != 0) ? 1 : 0;
    anzahlen[8] = static_cast<std::uint8_t>(anzahlen[0] + anzahlen[1] + anzahlen[2] + anzahlen[3] + anzahlen[4] +
                                            anzahlen[5] + anzahlen[7]);
}

// Cards come from records of kind V, penalties from records of kind T with Art 3, 4 or 7 plus each
// club number set among the missed ones: two such goals and one missed penalty give Elfmeter 3.
TKartenUndElfmeter ZaehleKartenUndElfmeter() {
    TKartenUndElfmeter z{0, 0, 0, 0};
    for (const TDetailDatensatz& satz : Ereignisse) {
        for (const TSpielEreignis& e : satz.Ereignis.Eintrag) {
            if (satz.Detailart == 'V') {
                if (e.Art == 1) ++z.Rot;
                if (e.Art == 2) ++z.GelbRot;
                if (e.Art == 3) ++z.Gelb;
            } else if (satz.Detailart == 'T' && (e.Art == 3 || e.Art == 4 || e.Art == 7)) {
                ++z.Elfmeter;
            }
        }
    }
    for (const std::uint16_t verein : VerschosseneElfmeter.Elfmeter.VereinsNummern) {
        if (verein != 0) ++z.Elfmeter;
    }
    return z;
}

QString SpielBilanzKennung(std::uint16_t heimVerein, std::uint16_t gastVerein) {
    constexpr std::uint8_t eigentor = 99;
    int heimTore = 0;
    int gastTore = 0;
    for (const TDetailDatensatz& satz : Ereignisse) {
        if (satz.Detailart != 'T') continue;
        for (const TSpielEreignis& e : satz.Ereignis.Eintrag) {
            if (e.SpielerNummer == 0) continue;
            // An own goal is stored with the club of the player who scored it and counts for the
            // other side; an entry that is not for the home club goes to the guests.
            const bool fuerHeim = (e.VereinsNummer == heimVerein && e.Art != eigentor) ||
                                  (e.VereinsNummer == gastVerein && e.Art == eigentor);
            ++(fuerHeim ? heimTore : gastTore);
        }
    }
    // The two trainer slots need not follow home and guest: the first may hold the guest club. The
    // first letter of the result belongs to the first slot, G when its club scored more and V when
    // it scored fewer. With 2:1 for the home club and the guest club in the first slot the result
    // is VG.
    const std::uint16_t vereinErsterTrainer = SpielTrainer.Trainer.HeimVerein;
    const std::uint16_t vereinZweiterTrainer = SpielTrainer.Trainer.GastVerein;
    if (heimTore == gastTore) return QStringLiteral("UU");
    const bool heimVorn = heimTore > gastTore;
    if (heimVorn && vereinErsterTrainer == heimVerein) return QStringLiteral("GV");
    if (!heimVorn && vereinZweiterTrainer == gastVerein) return QStringLiteral("VG");
    if (heimVorn && vereinErsterTrainer == gastVerein) return QStringLiteral("VG");
    if (!heimVorn && vereinErsterTrainer == gastVerein) return QStringLiteral("GV");
    if (!heimVorn && vereinErsterTrainer == heimVerein) return QStringLiteral("VG");
    return QStringLiteral("  ");
}

TVerwarnungsSummen VerwarnungenVereinSummen(std::uint16_t spielNummer) {
    TVerwarnungsSummen summen{0, 0, 0};
    const TLigaControl& lc = LigaControl;
    if (!SaisonDateiVorhanden(lc.DatenPfad, lc.Saison.sv(), Saisondateiart::Verwarnungsdatei, lc.LigaExt.sv())) {
        return summen;
    }
    const TVerwarnungenVerein verwarnungen(lc.Saison.sv(), lc.LigaExt.sv(), lc.DatenPfad);
    verwarnungen.Summen(spielNummer, summen.Gelb, summen.GelbRot, summen.Rot);
    return summen;
}

std::vector<TVereinsSaison> SaisonsDesVereins(const QString& von, const QString& bis, std::uint16_t verein) {
    TLigaSaisonList liste(LigaControl);
    std::tie(liste.VonJahr, liste.BisJahr) = jahresbereich(von, bis, LigaControl.Saison.size() == 7);
    liste.Suchen(QStringLiteral("*C."));

    std::vector<TVereinsSaison> saisons;
    for (int i = 1; i <= liste.AnzahlSaisons(); ++i) {
        const TLigaSaisonEintrag e = liste.Eintrag(i);
        if (e.IstRundenliga) continue;
        ClearSaisonDaten();
        LadeSaisonDaten(e.Saison.sv(), e.LigaExt.sv(), e.DatenPfad);
        // SaisonDaten holds this season's clubs only until the next pass clears it, so they are
        // taken now. The number returned is the one the club has in that season, which can differ
        // from verein.
        if (const std::optional<std::uint16_t> nummer = nummerInDerSaison(vereineDerSaison(), e.Saison.sv(), verein))
            saisons.push_back({e.Saison, e.LigaName, e.LigaExt, *nummer});
    }
    return saisons;
}

// Only lists the seasons and leaves them unread; their clubs follow when a query first needs them.
// The length of the first season's name settles for the whole object whether two-year seasons are
// played, and round leagues are left out here, so queries need no test for them.
VereinsSaisons::VereinsSaisons() {
    TLigaSaisonList liste(LigaControl);
    liste.Suchen(QStringLiteral("*C."));
    zweiJahre_ = liste.AnzahlSaisons() > 0 && liste.Eintrag(1).Saison.size() == 7;
    saisons_.reserve(static_cast<std::size_t>(liste.AnzahlSaisons()));
    for (int i = 1; i <= liste.AnzahlSaisons(); ++i) {
        const TLigaSaisonEintrag e = liste.Eintrag(i);
        if (!e.IstRundenliga) saisons_.push_back({e, false, {}});
    }
}

std::vector<TVereinsSaison> VereinsSaisons::SaisonsDesVereins(const QString& von, const QString& bis,
                                                              std::uint16_t verein) {
    const auto [ab, bisJahr] = jahresbereich(von, bis, zweiJahre_);
    // Compared as the file names hold them, character by character.
    const std::string erstes = cp1252::vonQString(ab);
    const std::string letztes = cp1252::vonQString(bisJahr);
    std::vector<TVereinsSaison> saisons;
    for (Saison& s : saisons_) {
        const std::string_view jahr = s.eintrag.Saison.sv().substr(0, 4);
        if (jahr < erstes || jahr > letztes) continue;
        // Each season is loaded successfully at most once per object: the clubs are copied from
        // SaisonDaten and later queries use the copy, so a season file changed afterwards is not
        // noticed. The flag is set last, so a load that throws is tried again by the next query.
        if (!s.gelesen) {
            ClearSaisonDaten();
            LadeSaisonDaten(s.eintrag.Saison.sv(), s.eintrag.LigaExt.sv(), s.eintrag.DatenPfad);
            s.vereine = vereineDerSaison();
            s.gelesen = true;
        }
        if (const std::optional<std::uint16_t> nummer = nummerInDerSaison(s.vereine, s.eintrag.Saison.sv(), verein))
            saisons.push_back({s.eintrag.Saison, s.eintrag.LigaName, s.eintrag.LigaExt, *nummer});
    }
    return saisons;
}

QString HaeufigsteAnstosszeit(int spieltag, const TSpieltagsSpiele& spiele, int anzahl) {
    if (!gueltigerSpieltag(spieltag)) return {};
    const std::string_view datum = Spieltage[spieltag].Datum.sv();
    std::vector<std::pair<QString, int>> zeiten;
    const int bis = std::min<int>(anzahl, static_cast<int>(spiele.size()) - 1);
    for (int i = 1; i <= bis; ++i) {
        const TTabellenSpiel& s = spiele[static_cast<std::size_t>(i)];
        if (s.Datum.sv() != datum) continue;
        const QString zeit = SpielplanZusatz.AnstossText(s.SpielNummer).left(5);
        const auto it = std::find_if(zeiten.begin(), zeiten.end(), [&](const auto& z) { return z.first == zeit; });
        if (it == zeiten.end()) {
            zeiten.emplace_back(zeit, 1);
        } else {
            ++it->second;
        }
    }
    if (zeiten.empty()) return {};
    // max_element returns the first of equal maxima, so on a tie the time met first in spiele
    // wins: times A, B, B, A give A.
    const auto haeufigste = std::max_element(zeiten.begin(), zeiten.end(),
                                             [](const auto& a, const auto& b) { return a.second < b.second; });
    return haeufigste->first + QStringLiteral(" Uhr");
}

char SpielErgebnisBuchstabe(const TTabellenSpiel& spiel, std::uint16_t verein) {
    const bool heim = verein != 0 && verein == spiel.HeimVerein;
    const bool gast = verein != 0 && verein == spiel.GastVerein;
    if (!heim && !gast) return ' ';
    // A verdict comes before the score: with Punktwertung only the marks count, and NullPunkte is
    // a defeat for either club, whatever the goals.
    if (spiel.Urteilsart == Urteilsart::Punktwertung) {
        // The marks give the win: "X" for the club awarded it.
        const char eigene = heim ? spiel.Wertung[0] : spiel.Wertung[1];
        const char andere = heim ? spiel.Wertung[1] : spiel.Wertung[0];
        if (eigene == 'X') return 'S';
        if (andere == 'X') return 'N';
        return ' ';
    }
    if (spiel.Urteilsart == Urteilsart::NullPunkte) return 'N';
    // Without one of these verdicts the goals count only at status 1; a 2:1 then gives S for the
    // home club and N for the guests.
    if (spiel.Spielstatus != 1) return ' ';
    const int eigene = heim ? spiel.HeimTore : spiel.GastTore;
    const int andere = heim ? spiel.GastTore : spiel.HeimTore;
    if (eigene > andere) return 'S';
    return eigene == andere ? 'U' : 'N';
}

std::vector<TRelegationsHauptsatz> RelegationsHauptsaetze() { return RelegationsHauptsaetzeLesen(); }

bool RelegationsBilanz(int paarung, std::span<const TRelegationsHauptsatz> hauptsaetze,
                       std::span<TTabellenZeile> zeilen) {
    if (paarung < 1 || paarung > 2) return false;
    const TRelegationsPaarung& p = SaisonDaten.Relegation[paarung];
    const std::size_t eigenerPlatz = p.EigenerPlatz;
    const std::size_t andererPlatz = p.AndererPlatz;
    if (eigenerPlatz == 0 || andererPlatz == 0 || eigenerPlatz == andererPlatz || eigenerPlatz >= zeilen.size() ||
        andererPlatz >= zeilen.size()) {
        return false;
    }
    const std::uint16_t verein = zeilen[eigenerPlatz].VereinsNummer;
    const std::uint16_t gegner = zeilen[andererPlatz].VereinsNummer;
    if (verein == 0 || gegner == 0) return false;

    // Each pairing owns three match numbers: 1001 to 1003 for the first, 1004 to 1006 for the
    // second.
    const int ersteNummer = paarung == 1 ? 1001 : 1004;
    int eigeneTore = 0;
    int gegnerTore = 0;
    bool gefunden = false;
    for (const TRelegationsHauptsatz& s : hauptsaetze) {
        if (s.Spielnummer < ersteNummer || s.Spielnummer > ersteNummer + 2) continue;
        if (s.HeimLigaExt.sv() != s.GastLigaExt.sv()) continue;
        // Either club can be at home, so the goals are read from the side of verein: a 1:2 with
        // verein as guest is fuer 2 and gegen 1.
        const bool heim = s.HeimVerein == verein && s.GastVerein == gegner;
        if (!heim && !(s.HeimVerein == gegner && s.GastVerein == verein)) continue;
        const int fuer = heim ? s.HeimTore : s.GastTore;
        const int gegen = heim ? s.GastTore : s.HeimTore;
        // A match with extra time or a shoot-out decides alone: its goals replace the sum so far
        // and the search ends. After 1:0 and 0:1 the sum is 1:1; a third match of 0:1 after extra
        // time then makes it 0:1 and the rows are exchanged.
        if (s.Verlaengerung == 1 || s.Elfmeterschiessen == 1) {
            eigeneTore = fuer;
            gegnerTore = gegen;
            gefunden = true;
            break;
        }
        eigeneTore += fuer;
        gegnerTore += gegen;
        gefunden = true;
    }
    if (!gefunden || eigeneTore >= gegnerTore) return false;

    std::swap(zeilen[eigenerPlatz], zeilen[andererPlatz]);
    // The rank marks of the places around the exchanged rows follow their new neighbours; the
    // two clubs of the decider never share a rank.
    for (const std::size_t platz : {eigenerPlatz, eigenerPlatz + 1, andererPlatz, andererPlatz + 1}) {
        // Place 1 has no row above it, and a place past the end has no row at all. For places 15
        // and 16 the list is 15, 16, 16, 17; the repeated 16 just gets the same mark again.
        if (platz < 2 || platz >= zeilen.size()) continue;
        const TTabellenZeile& z = zeilen[platz];
        const TTabellenZeile& v = zeilen[platz - 1];
        const bool entschieden = (z.VereinsNummer == verein && v.VereinsNummer == gegner) ||
                                 (z.VereinsNummer == gegner && v.VereinsNummer == verein);
        const bool gleich = z.Punkte == v.Punkte && z.Minuspunkte == v.Minuspunkte && z.Tore == v.Tore &&
                            z.Gegentore == v.Gegentore;
        zeilen[platz].EigenerRang = (gleich && !entschieden) ? 0 : 1;
    }
    return true;
}

void ZaehleRelegationsspiele(std::span<TTabellenZeile> zeilen) {
    // The relegation file is read only when a pairing is one of this league's own deciders.
    std::optional<std::vector<TRelegationsHauptsatz>> saetze;
    for (int paarung = 1; paarung <= 2; ++paarung) {
        const std::string_view andere = SaisonDaten.Relegation[paarung].AndereLigaExt.sv();
        // The other league must be the current one for both places to lie in this table; a blank
        // extension drops out even if LigaControl held a blank one too.
        if (andere.find_first_not_of(' ') == std::string_view::npos || andere != LigaControl.LigaExt.sv()) continue;
        if (!saetze) saetze = RelegationsHauptsaetze();
        // The second pairing works on rows that the first may already have exchanged, so the order
        // of the pairings matters.
        RelegationsBilanz(paarung, *saetze, zeilen);
    }
}
