/*
 * Collects one club's figures season by season, for spectators, penalties, cards or goals, and
 * prepares them as grid cells and as a text export. `BerechneStatistik` walks the season list,
 * loads each entry into the global records, counts it and merges entries of one season into one
 * row. Its result stays in `eigene_`; `BerechneAndereLigen` fills `andere_`, and `WaehleLigen`
 * puts the shown rows in `zeilen_` together from both. The row type decides at compile time which
 * files are loaded and which figures are counted. Loading works on shared global state such as
 * `LigaControl`, `SaisonDaten` and `Spieltage`, so the order of the steps matters.
 */
#include "history/VereinsHistorie.h"

#include <QDir>
#include <algorithm>
#include <optional>

#include "core/KaderDatei.h"
#include "core/LigaAuswahl.h"
#include "core/LigaBackup.h"
#include "core/LigaLookups.h"
#include "core/MannschaftDatei.h"
#include "core/Pfade.h"
#include "core/SaisonDateien.h"
#include "core/SaisonDetailLeser.h"
#include "core/SaisonSpielIndex.h"
#include "core/Saisondatei.h"
#include "core/SeitenweiseAusgabe.h"
#include "core/SpielDetailDatei.h"
#include "core/TKaderEintrag.h"
#include "core/TLiga.h"
#include "core/TLigaControl.h"
#include "core/TLigaSaisonListClass.h"
#include "core/TMannschaft.h"
#include "core/TSaisonDaten.h"
#include "core/TSpielDetails.h"
#include "core/TSpielplanZusatzClass.h"
#include "core/TextRoutinen.h"
#include "core/VereinsLookups.h"
#include "core/ZPfad.h"
#include "history/HistorieKennzahlen.h"
#include "seasonstats/SaisonMasken.h"

namespace {

using historie::Zahl;
using historie::ZahlOderLeer;

// The values of `Art` the counting tells apart. 3 and 4 both count as penalties; a goal with
// another value adds to no special kind.
constexpr std::uint8_t Foulelfmeter = 3;
constexpr std::uint8_t Handelfmeter = 4;
constexpr std::uint8_t Freistoss = 5;
constexpr std::uint8_t Kopfball = 6;
constexpr std::uint8_t Eigentor = 99;

// Adds and stops at the field's largest value instead of wrapping round. The sum is formed in 64
// bits first: in an unsigned 16-bit field, 65530 plus 10 gives 65535, not 4.
template <typename T>
void addiere(T& feld, std::int64_t wert) {
    feld = static_cast<T>(std::min<std::int64_t>(feld + wert, std::numeric_limits<T>::max()));
}

// Held to the size of `Spieltage`, so a count read from a file cannot lead the loop past the
// array; a negative count gives no matchday at all.
int Spieltagsgrenze() {
    return std::clamp<int>(SaisonDaten.AnzahlSpieltage, 0, static_cast<int>(decltype(Spieltage)::groesse));
}

bool SpieltInSaison(std::uint16_t verein) {
    // Only the slots up to the season's club count are compared, and at most 24 of them.
    const int anzahl = std::min<int>(SaisonDaten.AnzahlVereine, 24);
    for (int i = 1; i <= anzahl; ++i) {
        if (SaisonDaten.VereinsNummern[i] == verein) return true;
    }
    return false;
}

// The counts of one entry of the season list, for the club `verein` of that season; the
// records the kind needs are loaded. Spectators: the home matches in Heimspiele.
template <typename Zeile>
Zeile ZaehleEintrag(std::uint16_t verein) {
    // Starts from zero, as the caller adds the result to a row that may hold other entries of the
    // season. In the matchday loop below, `continue` tries the next pairing, while `break` ends
    // the matchday once the club's match has been counted in full.
    Zeile z{};
    if constexpr (Zeile::Art == HistorieArt::Karten) {
        for (const TKaderEintrag& k : Kader) {
            if (k.VereinsNummer != verein) continue;
            addiere(z.Gelb, k.LigaZaehler.GelbeKarten);
            addiere(z.GelbRot, k.LigaZaehler.GelbRoteKarten);
            addiere(z.Rot, k.LigaZaehler.RoteKarten);
        }
        return z;
    } else {
        // The season's detail index and details, read once at the first match that needs them.
        std::optional<SaisonSpielIndex> index;
        std::optional<SaisonDetailLeser> details;
        const auto ladeSpiel = [&details](std::uint16_t spielnummer) {
            // Created at the first call, so a season in which no match qualifies does not open its
            // details; later calls use the same reader.
            if (!details) details.emplace();
            return details->LadeSpiel(spielnummer);
        };
        for (int m = 1; m <= Spieltagsgrenze(); ++m) {
            for (const TSpielpaarung& s : Spieltage[m].Paarungen) {
                const bool heim = s.HeimVerein == verein;
                if constexpr (IstVereinsZuschauer<Zeile>) {
                    int position = 0;
                    if (!heim || s.Spielstatus != 1) continue;
                    if (!index) index.emplace();
                    // A match missing from the index adds neither to the number of home matches
                    // nor to the spectators, so it does not pull the average down.
                    if (!index->suche(s.Spielnummer, position)) continue;
                    addiere(z.Heimspiele, 1);
                    // Must follow the successful `suche`, as the number is taken from the global
                    // `SpielIndex` and not from a return value.
                    z.Zuschauer += SpielIndex.Zuschauer;
                    break;
                } else if constexpr (Zeile::Art == HistorieArt::Elfmeter) {
                    // The details are loaded last in the condition, so only played matches of this
                    // club cost a read. `Ereignisse` and `VerschosseneElfmeter` below are global
                    // and belong to the match loaded here.
                    if ((!heim && s.GastVerein != verein) || s.Spielstatus != 1 || !ladeSpiel(s.Spielnummer)) continue;
                    for (const TDetailDatensatz& satz : Ereignisse) {
                        if (satz.Detailart != 'T') continue;
                        for (const TSpielEreignis& ev : satz.Ereignis.Eintrag) {
                            if (ev.SpielerNummer == 0 || ev.VereinsNummer != verein) continue;
                            if (ev.Art != Foulelfmeter && ev.Art != Handelfmeter) continue;
                            // Scored and missed penalties each raise the total as well: two scored
                            // and one missed give 2 in `Verwandelt`, 1 in `Verschossen` and 3 in
                            // `Elfmeter`.
                            addiere(z.Verwandelt, 1);
                            addiere(z.Elfmeter, 1);
                        }
                    }
                    if (VerschosseneElfmeter.Detailart == 'E') {
                        // The list holds one club number per missed penalty, so a club that missed
                        // twice is found and counted twice.
                        for (const std::uint16_t v : VerschosseneElfmeter.Elfmeter.VereinsNummern) {
                            if (v != verein) continue;
                            addiere(z.Verschossen, 1);
                            addiere(z.Elfmeter, 1);
                        }
                    }
                    break;
                } else {
                    if (!heim && s.GastVerein != verein) continue;
                    // A goalless match has nothing to add, so its details are not read.
                    if (s.Spielstatus != 1 || (s.HeimTore == 0 && s.GastTore == 0)) continue;
                    // The goals come from the result and are added before the details are tried. A
                    // match without details thus still counts in `Tore`, and the kinds of goals
                    // may add up to less.
                    addiere(z.Tore, heim ? s.HeimTore : s.GastTore);
                    if (!ladeSpiel(s.Spielnummer)) continue;
                    for (const TDetailDatensatz& satz : Ereignisse) {
                        if (satz.Detailart != 'T') continue;
                        for (const TSpielEreignis& ev : satz.Ereignis.Eintrag) {
                            if (ev.SpielerNummer == 0) continue;
                            // `VereinsNummer` is the scorer's club. In a 3:1 home win with one own
                            // goal by a guest, the home club gets 3 in `Tore` and 1 in
                            // `GegnerEigentore`; that goal is already among the three. For the
                            // guests the same event counts in `Eigentore`.
                            if (ev.VereinsNummer == verein) {
                                if (ev.Art == Foulelfmeter || ev.Art == Handelfmeter) addiere(z.Elfmetertore, 1);
                                else if (ev.Art == Freistoss) addiere(z.Freistosstore, 1);
                                else if (ev.Art == Kopfball) addiere(z.Kopfballtore, 1);
                                else if (ev.Art == Eigentor) addiere(z.Eigentore, 1);
                            } else if (ev.Art == Eigentor) {
                                addiere(z.GegnerEigentore, 1);
                            }
                        }
                    }
                    break;
                }
            }
        }
        return z;
    }
}

// Walks the league family's season list of LigaControl with the mask, appending to `ziel`;
// `verein` is the club's number for the first entry and is followed from entry to entry.
// Entries of one season add into the row appended last.
template <typename Zeile>
void WalkeListe(const QString& maske, std::uint16_t verein, std::vector<Zeile>& ziel, const Fortschritt& fortschritt) {
    const pfad::Vorgang vorgang;
    // The detail lookups read the directory of LigaControl: each entry's own while it counts,
    // the league's again afterwards, also when a file cannot be read.
    struct PfadZurueck {
        QString pfad = LigaControl.DatenPfad;
        ~PfadZurueck() { LigaControl.DatenPfad = pfad; }
    } const zurueck;
    TLigaSaisonList liste(LigaControl);
    liste.Suchen(maske);
    historie::SaisonZeilen<Zeile> zeilen(ziel);
    FuerJedenListenEintrag(liste, fortschritt, [&](const TLigaSaisonEintrag& e) {
        // Cleared before loading, so that nothing of the previous entry is counted if this one
        // cannot be read.
        ClearSaisonDaten();
        if constexpr (Zeile::Art == HistorieArt::Karten) ClearKader();
        else ClearSpieltage();
        const bool gelesen = LadeSaisonDaten(e.Saison.sv(), e.LigaExt.sv(), e.DatenPfad);
        // Done before the return below, and `verein` is captured by reference: a skipped entry
        // still passes the number on to the next one, whose lookup starts from it.
        verein = VereinsNummerZurSaison(e.Saison.sv(), verein);
        if (!gelesen || !SpieltInSaison(verein)) return;
        if constexpr (Zeile::Art == HistorieArt::Karten) LadeKader(e.Saison.sv(), e.LigaExt.sv(), e.DatenPfad);
        else LadeSpieltage(e.Saison.sv(), e.LigaExt.sv(), e.DatenPfad);
        // `ZaehleEintrag` opens the index and details through this path, so it must be set before
        // the call; the loads above take the entry's path as an argument.
        LigaControl.DatenPfad = e.DatenPfad;
        const Zeile summe = ZaehleEintrag<Zeile>(verein);
        if constexpr (IstVereinsZuschauer<Zeile>) {
            // An entry without a counted home match gets no row. This also keeps the divisor of
            // the average below at 1 or more.
            if (summe.Heimspiele == 0) return;
        }
        Zeile& z = zeilen.ZeileFuer(e, [&e, verein] {
            Zeile neu{};
            neu.Saison = e.Saison;
            if constexpr (IstVereinsZuschauer<Zeile>) {
                neu.LigaName = e.LigaName;
                neu.LigaKey = e.StammExt;
                // Rows of several leagues can stand together in the view, so each one carries the
                // club number that fits its own league; `LadeSaisonInfo` starts from it.
                neu.VereinsNummer = verein;
            } else if constexpr (Zeile::Art == HistorieArt::Karten) {
                neu.LigaExt = e.LigaExt;
            } else {
                // A blank `RundenStammExt` means the entry's own extension is used. The one stored
                // here is what `LadeSaisonInfo` later selects the league by.
                neu.LigaExt = e.RundenStammExt.q().trimmed().isEmpty() ? e.LigaExt : e.RundenStammExt;
            }
            return neu;
        });
        if constexpr (IstVereinsZuschauer<Zeile>) {
            z.Zuschauer += summe.Zuschauer;
            addiere(z.Heimspiele, summe.Heimspiele);
            // Worked out anew from the totals, not from the averages of the entries: 300000 in 10
            // matches and 20000 in 2 give 320000 / 12, about 26667, whereas the mean of 30000 and
            // 10000 would be 20000.
            z.Schnitt = static_cast<std::int32_t>(RundeHalbGerade(double(z.Zuschauer) / z.Heimspiele));
        } else {
            // `addiere` is handed in, so merging entries stops at the field's limit just as
            // counting does.
            historie::AddiereKennzahlen<Zeile::Art>(z, summe, [](auto& feld, auto wert) { addiere(feld, wert); });
        }
    });
}

}  // namespace

QStringList VereinsHistorieVereine() { return AktuelleVereineMitNamenskette(); }

// Only the name before the bracket is looked up, since the list's texts carry former names after
// it.
std::uint16_t VereinVonText(const QString& text) { return VereinsNummerVonName(NameVorKlammer(text)); }

const historie::Ansicht TVereinZuschauerZeile::Ansicht{
    u"Liga Zuschauer Historie eines Vereins", u"Zuschauer Historie eines Vereins ausgeben",
    u"Die Zuschauerdaten für die Liga-Historie werden ermittelt.\rBitte warten !",
    u"Keine Zuschauerdaten gefunden !", 6140, 2, Saisondateiart::Spieltagstatistikdatei};
const historie::Ansicht TVereinElfmeterZeile::Ansicht{
    u"Liga Elfmeter Historie eines Vereins", u"Liga Elfmeter Historie eines Vereins ausgeben",
    u"Die Elfmeterstatistik für die Liga-Historie wird ermittelt.\r\rBitte warten !",
    u"Keine Elfmeterdaten gefunden !", 6010, 9, Saisondateiart::Detaildatei};
const historie::Ansicht TVereinKartenZeile::Ansicht{
    u"Liga Karten Historie eines Vereins", u"Liga Karten Historie eines Vereins ausgeben",
    u"Die Kartenstatistik für die Liga-Historie wird ermittelt.\r\rBitte warten !",
    u"Keine Kartenstatistik gefunden !", 6050, 7, Saisondateiart::Kaderdatei};
const historie::Ansicht TVereinToreZeile::Ansicht{
    u"Liga Tore Historie eines Vereins", u"Liga Tore Historie eines Vereins ausgeben",
    u"Die Tore für die Liga-Historie werden ermittelt.\r\rBitte warten !",
    u"Keine Tordaten gefunden !", 6100, 5, Saisondateiart::Detaildatei};

// Starts over for a new club: the rows of other leagues are dropped too, so they have to be
// computed again. Number 0 stands for no club and leaves an empty result, but the club text and
// league name are set all the same. `eigene_` keeps the club's rows apart from the shown ones, so
// `WaehleLigen` can return to them.
template <typename Zeile>
void VereinsHistorie<Zeile>::BerechneStatistik(std::uint16_t verein, const QString& vereinText,
                                                const Fortschritt& fortschritt) {
    eigene_.clear();
    andere_.clear();
    zeilen_.clear();
    this->druck_.clear();
    verein_ = verein;
    vereinText_ = vereinText;
    labelLiga_ = FamilienLigaName();
    if (verein != 0) WalkeListe<Zeile>(AlleSaisonsMaske(this->Dateiart()), verein, eigene_, fortschritt);
    zeilen_ = eigene_;
    this->BaueDruckZeilen();
}

// Fills `andere_` for the spectator rows and does nothing else for the other kinds. It relies on
// the club text stored by `BerechneStatistik`, so that must run first. The new rows are not shown
// until `WaehleLigen(true)` is called.
template <typename Zeile>
void VereinsHistorie<Zeile>::BerechneAndereLigen(const Fortschritt& fortschritt) {
    andere_.clear();
    if constexpr (IstVereinsZuschauer<Zeile>) {
        KontextWache wache;
        const std::string aktuelle = LigaControl.LigaName.str();
        const std::size_t ligen = LigenInListe();
        // The names are gathered as copies before the first `WaehleLiga`, so switching leagues in
        // the second loop cannot disturb the search through the list.
        std::vector<std::string> namen;
        for (std::size_t i = 1; i <= ligen; ++i) {
            const TLiga& l = LigaListe[i];
            // Takes only leagues that are their own stem, have a name and are not the current
            // league, whose rows are already in `eigene_`.
            if (l.LigaExt.sv() != l.StammExt.sv() || l.LigaName.empty() || l.LigaName.sv() == aktuelle) continue;
            const QString verzeichnis = VonZPfad(l.DatenPfad.q());
            // The test for an empty path is needed because QDir takes an empty path as the working
            // directory, which would pass as existing.
            if (verzeichnis.isEmpty() || !QDir(verzeichnis).exists()) continue;
            namen.push_back(l.LigaName.str());
        }
        for (const std::string& name : namen) {
            WaehleLiga(name);
            ClearMannschaften();
            LadeMannschaften();
            // The lookup works on the clubs just loaded, so it has to come after
            // `LadeMannschaften`. The number from the first league cannot be reused; 0 means the
            // club is not known in this one.
            const std::uint16_t verein = VereinVonText(vereinText_);
            if (verein == 0) continue;
            WalkeListe<Zeile>(AlleSaisonsMaske(Saisondateiart::Spielplandatei), verein, andere_, fortschritt);
        }
        wache.beende();
    } else {
        (void)fortschritt;
    }
}

// Builds the shown rows from `eigene_` each time, so calling it twice with true does not list the
// other leagues twice.
template <typename Zeile>
void VereinsHistorie<Zeile>::WaehleLigen(bool alle) {
    zeilen_ = eigene_;
    if (alle) zeilen_.insert(zeilen_.end(), andere_.begin(), andere_.end());
    this->BaueDruckZeilen();
}

template <typename Zeile>
void VereinsHistorie<Zeile>::Sortiere(int item) {
    // An item outside the list of sort orders falls back to 0.
    item_ = item >= 0 && item < this->Sortierungen().size() ? item : 0;
    this->Ordne(2);
}

template <typename Zeile>
bool VereinsHistorie<Zeile>::KeineDaten() const {
    if (zeilen_.empty()) return true;
    // A season the club played in gets a cards row even if there were no cards, so rows alone
    // prove nothing here; the view counts as empty when the totals of all three kinds are 0.
    if constexpr (Art == HistorieArt::Karten) {
        const std::vector<std::int64_t> s = Gesamtwerte();
        return s[0] == 0 && s[1] == 0 && s[2] == 0;
    }
    return false;
}

template <typename Zeile>
bool VereinsHistorie<Zeile>::ZeigtEigentoreHinweis() const {
    if constexpr (Art == HistorieArt::Tore) {
        // Looks at the shown rows, so the note depends on what `zeilen_` holds at the moment.
        return std::any_of(zeilen_.begin(), zeilen_.end(), [](const Zeile& z) { return z.GegnerEigentore != 0; });
    }
    return false;
}

template <typename Zeile>
QString VereinsHistorie<Zeile>::EigentoreText() {
    return QStringLiteral("Tore Gesamt beinhaltet auch die Eigentore durch anderer Mannschaften. Die Anzahl "
                          "dieser Eigentore wird in Klammern angezeigt.");
}

template <typename Zeile>
QString VereinsHistorie<Zeile>::EigentoreHinweis() const {
    return ZeigtEigentoreHinweis() ? EigentoreText() : QString();
}

template <typename Zeile>
QStringList VereinsHistorie<Zeile>::Zellen(int k) const {
    const Zeile& z = Reihe(k);
    if constexpr (IstVereinsZuschauer<Zeile>) {
        // Rows count from 1, and the first has no predecessor to compare with. A league is named
        // at its first row in a run of equal names; the others get a single blank.
        const bool neueLiga = k == 1 || Reihe(k - 1).LigaName.sv() != z.LigaName.sv();
        return {neueLiga ? z.LigaName.q() : QStringLiteral(" "), z.Saison.q(),
                Zahl(z.Zuschauer, {21, 19, 17, 14, 12, 10, 7, 5}, true),
                Zahl(z.Schnitt, {17, 15, 13, 10, 8, 6, 4}, true)};
    } else if constexpr (Art == HistorieArt::Elfmeter) {
        return {z.Saison.q(), Zahl(z.Elfmeter, {13, 11, 9, 7, 5}), Zahl(z.Verwandelt, {17, 15, 13, 11, 9}),
                Zahl(z.Verschossen, {17, 15, 13, 11, 9})};
    } else if constexpr (Art == HistorieArt::Karten) {
        return {z.Saison.q(), ZahlOderLeer(z.Gelb, {8, 6, 4, 2}), ZahlOderLeer(z.GelbRot, {7, 5, 3, 1}),
                ZahlOderLeer(z.Rot, {7, 5, 3, 1})};
    } else {
        // Own goals by opponents follow the total in brackets: 3 gives six blanks and "(3)", 12
        // gives four blanks and "(12)", and 0 gives one blank without brackets.
        const QString klammer = z.GegnerEigentore == 0
                                    ? QStringLiteral(" ")
                                    : QString(z.GegnerEigentore < 10 ? 6 : 4, u' ') +
                                          QStringLiteral("(%1)").arg(z.GegnerEigentore);
        return {z.Saison.q(),
                ZahlOderLeer(z.Tore, {8, 6, 4, 2}) + klammer,
                ZahlOderLeer(z.Elfmetertore, {9, 7, 5, 3}),
                ZahlOderLeer(z.Freistosstore, {9, 7, 5, 3}),
                ZahlOderLeer(z.Kopfballtore, {9, 7, 5, 3}),
                ZahlOderLeer(z.Eigentore, {7, 5, 3, 1})};
    }
}

template <typename Zeile>
QString VereinsHistorie<Zeile>::ExportTitel() const {
    // The cards' title says "eines Verein", as it always has.
    const QString titel =
        Art == HistorieArt::Karten ? QStringLiteral("Liga Karten Historie eines Verein") : this->Fenstertitel();
    return historie::ExportTitel(titel, Art, item_ - 2);
}

template <typename Zeile>
QString VereinsHistorie<Zeile>::VereinsZeile() const {
    QString praefix;
    if constexpr (IstVereinsZuschauer<Zeile>) praefix = QStringLiteral("Zuschauerstatistik für ");
    else if constexpr (Art == HistorieArt::Elfmeter) praefix = QStringLiteral("Elfmeterstatistik für ");
    else if constexpr (Art == HistorieArt::Karten) praefix = QStringLiteral("Kartenstatistik für ");
    else praefix = QStringLiteral("Torstatistik für ");
    // The club text is cut to 90 characters; the prefix comes on top of that.
    return praefix + vereinText_.left(90);
}

// Centres the club line over 74 columns and then shifts it by 5, or by 1 for the cards. A line of
// 30 characters gives (74 - 30) / 2 = 22 and so column 27, or 23 for the cards.
template <typename Zeile>
int VereinsHistorie<Zeile>::VereinsSpalte() const {
    const auto h = RundeHalbGerade((74.0 - static_cast<double>(VereinsZeile().size())) / 2.0);
    // A club line too long to be centred starts at the first column.
    return std::max<int>(1, static_cast<int>(h) + (Art == HistorieArt::Karten ? 1 : 5));
}

template <typename Zeile>
int VereinsHistorie<Zeile>::SchreibeTextExport() const {
    // These values suit the penalties and cards; the branches below set the heading lines for each
    // kind and replace what differs for spectators and goals.
    TSeitenFormat f;
    f.Breite = 80;
    f.LetzteEintragszeile = 58;
    f.RegelLaenge = 74;
    f.SeitenSpalte = 68;
    const QString regel74(74, u'_');
    const QStringList summen = Summen();
    if constexpr (IstVereinsZuschauer<Zeile>) {
        f.Breite = 83;
        f.Kopfzeilen = 10;
        f.Wiederholung = {1, 2, 3, 4, 5, 6, 7};
        f.RegelLaenge = 80;
        f.RegelSpalte = 3;
        f.SeitenSpalte = 76;
    } else if constexpr (Art == HistorieArt::Tore) {
        f.Kopfzeilen = 12;
        // Two lines earlier than for the other kinds, which matches the two foot lines set further
        // down.
        f.LetzteEintragszeile = 56;
        f.Wiederholung = {1, 2, 3, 4, 5, 6, 11, 12};
    } else {
        f.Kopfzeilen = 14;
        f.Wiederholung = {1, 2, 3, 4, 5, 6, 7, 13, 14};
    }
    SeitenweiseAusgabe aus(f);
    const int links = IstVereinsZuschauer<Zeile> ? 3 : 1;
    aus.kopf(1).einfuegen(links, labelLiga_);
    aus.kopf(2).einfuegen(links, ExportTitel());
    aus.kopf(3).einfuegen(links, IstVereinsZuschauer<Zeile> ? QString(80, u'_') : regel74);
    aus.kopf(Art == HistorieArt::Tore ? 5 : 6).einfuegen(VereinsSpalte(), VereinsZeile());
    if constexpr (IstVereinsZuschauer<Zeile>) {
        aus.kopf(9).einfuegen(3, QStringLiteral("Liga"));
        aus.kopf(9).einfuegen(40, QStringLiteral("Saison"));
        aus.kopf(9).einfuegen(49, QStringLiteral("Zuschauer Gesamt"));
        aus.kopf(9).einfuegen(67, QStringLiteral("Zuschauerschnitt"));
        aus.kopf(10).einfuegen(3, QString(80, u'_'));
        QString vorige;
        bool erste = true;
        for (const Zeile& z : zeilen_) {
            AusgabeZeile& zeile = aus.neueZeile();
            const QString liga = z.LigaName.q();
            // Cut to 35 characters, the name fills columns 3 to 37 and stays clear of the season
            // at column 40. Only the previous row is compared, so a page break alone does not
            // bring the name again.
            if (erste || liga != vorige) zeile.einfuegen(3, liga.left(35));
            erste = false;
            vorige = liga;
            zeile.einfuegen(40, z.Saison.q());
            zeile.rechtsbuendig(60, Tausenderpunkte(QString::number(z.Zuschauer)));
            zeile.rechtsbuendig(76, Tausenderpunkte(QString::number(z.Schnitt)));
        }
    } else if constexpr (Art == HistorieArt::Elfmeter || Art == HistorieArt::Karten) {
        const bool elfmeter = Art == HistorieArt::Elfmeter;
        aus.kopf(8).einfuegen(elfmeter ? 8 : 6, QString(elfmeter ? 64 : 65, u'-'));
        historie::SchreibeSummenKopf(Art, aus, 9, summen);
        for (const Zeile& z : zeilen_) historie::SchreibeZeile<Art>(aus, z);
    } else {
        historie::SchreibeToreKopf(aus, 7, 7, summen);
        const bool hinweis = ZeigtEigentoreHinweis();
        // The note's two lines, or two blank lines, stand above every page's rule.
        const QString text = hinweis ? EigentoreText() : QString();
        // The cuts fit the wording of `EigentoreText`: its first 70 characters are the first
        // sentence with the blank after it, the remaining 55 the second. Changing that text means
        // changing these numbers.
        aus.setzeFusszeilen({{1, text.left(70)}, {1, text.mid(70, 55)}});
        for (const Zeile& z : zeilen_) historie::SchreibeToreZeile(aus, z, hinweis ? 13 : 16, 69);
    }
    return aus.abschliessen();
}

// Makes the season of row `k` the current one and returns the club's number in it. `LigaControl`
// and the global records are left on that season; nothing is put back here.
template <typename Zeile>
std::uint16_t VereinsHistorie<Zeile>::LadeSaisonInfo(int k) const {
    const Zeile& z = Reihe(k);
    const pfad::Vorgang vorgang;
    if constexpr (IstVereinsZuschauer<Zeile>) {
        // Spectator rows may come from different leagues, so both the league and the starting club
        // number are taken from the row itself, not from `verein_`.
        WaehleLiga(z.LigaName.sv());
        LigaControl.Saison = z.Saison;
        ClearSaisonDaten();
        ClearMannschaften();
        LadeSaisonDaten(z.Saison.sv(), LigaControl.LigaExt.sv(), LigaControl.DatenPfad);
        LadeMannschaften();
        return VereinsNummerZurSaison(z.Saison.sv(), z.VereinsNummer);
    } else {
        WaehleLigaNachExt(z.LigaExt.sv());
        LigaControl.Saison = z.Saison;
        ClearSaisonDaten();
        ClearSpieltage();
        if constexpr (Art == HistorieArt::Karten) ClearKader();
        // A view into `LigaControl`, so it may only be taken after the league has been selected
        // above.
        const std::string_view ext = LigaControl.LigaExt.sv();
        LadeSaisonDaten(z.Saison.sv(), ext, LigaControl.DatenPfad);
        LadeSpieltage(z.Saison.sv(), ext, LigaControl.DatenPfad);
        if constexpr (Art == HistorieArt::Tore) SpielplanZusatz.Oeffnen(z.Saison.sv(), ext, LigaControl.DatenPfad);
        if constexpr (Art == HistorieArt::Karten) LadeKader(z.Saison.sv(), ext, LigaControl.DatenPfad);
        // Needs the matchdays loaded above, so it stays behind `LadeSpieltage`.
        SetzeLetztenSpielplanSpieltag();
        return VereinsNummerZurSaison(z.Saison.sv(), verein_);
    }
}

// Builds a history from finished rows without reading a file. The rows go into `eigene_` as well,
// so `WaehleLigen(false)` keeps them. They stay in the order given: `item` is stored unchecked and
// does not sort, and `verein_` is not set.
template <typename Zeile>
VereinsHistorie<Zeile> VereinsHistorie<Zeile>::MitZeilen(std::vector<Zeile> zeilen, const QString& labelLiga,
                                                          const QString& verein, int item) {
    VereinsHistorie h;
    // Copied before the next line moves the vector away.
    h.eigene_ = zeilen;
    h.zeilen_ = std::move(zeilen);
    h.labelLiga_ = labelLiga;
    h.vereinText_ = verein;
    h.item_ = item;
    h.BaueDruckZeilen();
    return h;
}

// The member templates are defined in this source file, so other sources can link only the kinds
// instantiated here; a new row type needs its own line.
template class VereinsHistorie<TVereinZuschauerZeile>;
template class VereinsHistorie<TVereinElfmeterZeile>;
template class VereinsHistorie<TVereinToreZeile>;
template class VereinsHistorie<TVereinKartenZeile>;
