/*
 * Computes, sorts and prints a league's history, one row a season, for four kinds of figures:
 * spectators, penalties, cards and goals. BerechneStatistik walks the season entries found, loads
 * each into the program-wide SaisonDaten and Spieltage, sums its matchdays and adds the sum to the
 * season's row; Sortiere then orders the rows. The walk overwrites these shared globals, so a
 * season held there before is lost. Zellen and schreibe only read the finished rows, and the kind
 * is chosen at compile time. Two free functions list the entries of one season and load one of
 * them as the selected season.
 */
#include "history/LigaHistorie.h"

#include <algorithm>
#include <map>

#include "core/IoFehler.h"
#include "core/LigaAuswahl.h"
#include "core/LigaLookups.h"
#include "core/Pfade.h"
#include "core/SaisonDateien.h"
#include "core/Saisondatei.h"
#include "core/SeitenweiseAusgabe.h"
#include "core/StatistikDateien.h"
#include "core/TLigaControl.h"
#include "core/TLigaSaisonListClass.h"
#include "core/TSaisonDaten.h"
#include "core/TStatistikSaetze.h"
#include "core/TextRoutinen.h"
#include "history/HistorieKennzahlen.h"
#include "seasonstats/SaisonMasken.h"

namespace {

using historie::Zahl;
using historie::ZahlOderLeer;

// The matchdays of the season in memory that can be read: 1 to `bis`, never beyond those the
// matchday array holds.
int Spieltagsgrenze(int bis) { return std::clamp(bis, 0, static_cast<int>(decltype(Spieltage)::groesse)); }

// The number of matches comes from the loaded season, so it is held to the size of Paarungen: a
// larger value would index past the array, and a negative one becomes 0, so that the loops over
// the matches do not run.
int Spielgrenze() {
    return std::clamp<int>(SaisonDaten.SpieleProSpieltag, 0, static_cast<int>(decltype(TSpieltag::Paarungen)::groesse));
}

// Played matches (status 1) of matchdays 1 to AnzahlSpieltage of the season in memory.
int GespielteSpiele() {
    int spiele = 0;
    for (int m = 1; m <= Spieltagsgrenze(SaisonDaten.AnzahlSpieltage); ++m) {
        for (int i = 1; i <= Spielgrenze(); ++i) {
            if (Spieltage[m].Paarungen[i].Spielstatus == 1) ++spiele;
        }
    }
    return spiele;
}

// The goals of the played matches of matchday m of the season in memory.
int GespielteTore(int m) {
    int tore = 0;
    for (int i = 1; i <= Spielgrenze(); ++i) {
        const TSpielpaarung& p = Spieltage[m].Paarungen[i];
        if (p.Spielstatus == 1) tore += p.HeimTore + p.GastTore;
    }
    return tore;
}

// The first statistics record of each matchday in the season's file in `verzeichnis` (the one
// the matchday search finds).
std::map<int, TSpieltagStatistik> ErsteSaetze(const QString& verzeichnis) {
    std::map<int, TSpieltagStatistik> saetze;
    // try_emplace leaves an existing key alone, so of two records for matchday 5 the earlier one
    // stays; an assignment would keep the later one.
    for (const TSpieltagStatistik& s : LeseSpieltagStatistiken(verzeichnis)) saetze.try_emplace(s.Spieltag, s);
    return saetze;
}

// Adds in int and narrows back to the field's type. The cast makes the wrap-around explicit: a
// 16-bit unsigned field holding 65530 becomes 4 when 10 is added.
template <typename T>
void addiere(T& feld, int wert) {
    feld = static_cast<T>(feld + wert);
}

// The counts a matchday's statistics record gives a row of the kind (penalties, cards; goals:
// the kinds of goals, their number comes from the results).
template <typename Zeile>
Zeile AusSatz(const TSpieltagStatistik& s) {
    Zeile z{};
    if constexpr (Zeile::Art == HistorieArt::Elfmeter) {
        // The record holds no sum of its own here: 3 scored and 1 missed penalty give 4 in all.
        z.Elfmeter = static_cast<std::uint16_t>(s.Elfmetertore + s.VerschosseneElfmeter);
        z.Verwandelt = s.Elfmetertore;
        z.Verschossen = s.VerschosseneElfmeter;
    } else if constexpr (Zeile::Art == HistorieArt::Karten) {
        z.Gelb = s.GelbeKarten;
        z.GelbRot = s.GelbRoteKarten;
        z.Rot = s.RoteKarten;
    } else {
        z.Elfmetertore = s.Elfmetertore;
        z.Freistosstore = s.Freistosstore;
        z.Kopfballtore = s.Kopfballtore;
        z.Eigentore = s.Eigentore;
    }
    return z;
}

// Adds `summe` into the row `z`, each count modulo its field's range.
template <typename Zeile>
void AddiereZeile(Zeile& z, const Zeile& summe) {
    historie::AddiereKennzahlen<Zeile::Art>(z, summe, [](auto& feld, auto wert) { addiere(feld, wert); });
}

QString Regel(int laenge, QChar zeichen = u'_') { return QString(laenge, zeichen); }

}  // namespace

// The base class hands these values out through its static accessors. The texts are UTF-16
// literals because the accessors read them with QString::fromUtf16 up to the closing zero. The
// file kind given here does not steer BerechneStatistik, which picks its search mask by Art.
const historie::Ansicht TLigaZuschauerZeile::Ansicht{
    u"Liga Zuschauer Historie", u"Liga Zuschauer Historie ausgeben",
    u"Die Zuschauerdaten für die\rLiga-Historie werden ermittelt.\r\rBitte warten !",
    u"Keine Zuschauerdaten gefunden !", 6130, 1, Saisondateiart::Spieltagstatistikdatei};
const historie::Ansicht TLigaElfmeterZeile::Ansicht{
    u"Liga Elfmeter Historie", u"Liga Elfmeter Historie ausgeben",
    u"Die Elfmeterstatistik für die Liga-Historie wird ermittelt.\r\rBitte warten !",
    u"Keine Elfmeterdaten gefunden !", 6000, 8, Saisondateiart::Spielplandatei};
const historie::Ansicht TLigaKartenZeile::Ansicht{
    u"Liga Karten Historie", u"Liga Karten Historie ausgeben",
    u"Die Kartenstatistik für die Liga Historie werden ermittelt.\r\rBitte warten !",
    u"Keine Kartenstatistik gefunden !", 6040, 6, Saisondateiart::Spieltagstatistikdatei};
const historie::Ansicht TLigaToreZeile::Ansicht{
    u"Liga Tore Historie", u"Liga Tore Historie ausgeben",
    u"Die Torestatistik für die Liga Historie werden ermittelt.\r\rBitte warten !",
    u"Keine Torestatistik gefunden !", 6090, 4, Saisondateiart::Spielplandatei};

// Rebuilds the rows from nothing. Each list entry is first summed into a local row and merged into
// zeilen_ only when its reading has succeeded; the sorting at the end also builds the printout's
// rows, which would otherwise still be those of the last run.
template <typename Zeile>
void LigaHistorie<Zeile>::BerechneStatistik(const Fortschritt& fortschritt) {
    zeilen_.clear();
    fehler_.clear();
    labelLiga_ = FamilienLigaName();
    const pfad::Vorgang vorgang;
    TLigaSaisonList liste(LigaControl);
    // Goals are counted from match results, so their seasons are looked up by the schedule file;
    // the other kinds live on the matchday statistics and look for that file.
    liste.Suchen(AlleSaisonsMaske(Art == HistorieArt::Tore ? Saisondateiart::Spielplandatei
                                                 : Saisondateiart::Spieltagstatistikdatei));
    historie::SaisonZeilen<Zeile> zeilen(zeilen_);
    FuerJedenListenEintrag(liste, fortschritt, [&](const TLigaSaisonEintrag& e) {
        // The season's figures first, so that a season that cannot be read adds nothing.
        Zeile summe{};
        int spiele = 0;
        try {
            // Both globals still hold the entry read before. Without emptying them, a season that
            // has no season record would count that entry's matches again.
            ClearSaisonDaten();
            ClearSpieltage();
            // A season without its season record counts as empty. Only the spectators (played
            // matches) and the goals (their results) need the matchdays.
            const bool gelesen = LadeSaisonDaten(e.Saison.sv(), e.LigaExt.sv(), e.DatenPfad);
            if (gelesen && (IstZuschauerHistorie<Zeile> || Art == HistorieArt::Tore))
                LadeSpieltage(e.Saison.sv(), e.LigaExt.sv(), e.DatenPfad);
            const std::map<int, TSpieltagStatistik> saetze =
                gelesen ? ErsteSaetze(e.DatenPfad) : std::map<int, TSpieltagStatistik>{};
            // Penalties are summed up to the current matchday, the other kinds over all matchdays
            // of the season. A value of 0 skips the loop and leaves the sum at zero.
            const int bis = Art == HistorieArt::Elfmeter ? SaisonDaten.AktuellerSpieltag : SaisonDaten.AnzahlSpieltage;
            for (int m = 1; m <= std::min(bis, 255); ++m) {
                if constexpr (Art == HistorieArt::Tore) {
                    // Only the access to the matchday array needs this bound; statistics records
                    // come from a map and are still added for matchdays beyond it.
                    if (m <= Spieltagsgrenze(bis)) addiere(summe.Tore, GespielteTore(m));
                }
                const auto it = saetze.find(m);
                // The goals were added above, so a matchday without a statistics record still
                // counts its goals and merely lacks their kinds.
                if (it == saetze.end()) continue;
                if constexpr (IstZuschauerHistorie<Zeile>) summe.Zuschauer += it->second.Zuschauer;
                else AddiereZeile(summe, AusSatz<Zeile>(it->second));
            }
            if constexpr (IstZuschauerHistorie<Zeile>) spiele = GespielteSpiele();
        } catch (const IoFehler& f) {
            // The first message is kept and later ones are dropped. The return comes before
            // ZeileFuer, so a partly summed season leaves no row and changes none.
            if (fehler_.isEmpty()) fehler_ = f.meldung();
            return;
        }
        // The reference points into zeilen_ and holds only until the next row is appended, so it
        // must not be kept beyond this entry.
        Zeile& z = zeilen.ZeileFuer(e, [&e] {
            Zeile neu{};
            neu.Saison = e.Saison;
            return neu;
        });
        if constexpr (IstZuschauerHistorie<Zeile>) {
            z.Zuschauer += summe.Zuschauer;
            addiere(z.Spiele, spiele);
            // The average is worked out anew from the season's running totals, not from the
            // averages of its entries: 90000 spectators in 9 matches plus 30000 in 1 give 120000 /
            // 10 = 12000, not the mean of 10000 and 30000. No played match gives 0 instead of a
            // division by zero.
            z.Schnitt = z.Spiele == 0 ? 0 : static_cast<std::int32_t>(RundeHalbGerade(double(z.Zuschauer) / z.Spiele));
        } else {
            AddiereZeile(z, summe);
        }
    });
    // A new computation drops the sort chosen before and starts with the latest season order.
    item_ = HistorieOrdnung::SaisonAbsteigend;
    Sortiere(item_);
}

template <typename Zeile>
void LigaHistorie<Zeile>::Sortiere(int item) {
    // Items count from 1, so 0 or a number past the list falls back to the descending season
    // order.
    item_ = item >= 1 && item <= this->Sortierungen().size() ? item : HistorieOrdnung::SaisonAbsteigend;
    // The number columns follow the ascending season item in the list of sort items, which makes
    // the next item the first of them.
    this->Ordne(HistorieOrdnung::SaisonAufsteigend + 1);
}

// Having rows is not enough for penalties and cards: seasons found with nothing but zeros count as
// no data. Spectators have no grand totals, so for them, as for goals, a single row is enough.
template <typename Zeile>
bool LigaHistorie<Zeile>::KeineDaten() const {
    if (zeilen_.empty()) return true;
    const std::vector<std::int64_t> summen = Gesamtwerte();
    if constexpr (Art == HistorieArt::Elfmeter) return summen[0] == 0;
    if constexpr (Art == HistorieArt::Karten) return summen[0] == 0 && summen[1] == 0 && summen[2] == 0;
    return false;
}

template <typename Zeile>
QString LigaHistorie<Zeile>::ZeigeGesamtwerte() const {
    // The league name goes in last, so that a percent sign with a digit in it is not taken for a
    // placeholder.
    return QStringLiteral("Gesamtstatistik nach %1 Jahren %2").arg(Zeilenanzahl()).arg(labelLiga_);
}

template <typename Zeile>
QStringList LigaHistorie<Zeile>::Zellen(int k) const {
    // A k outside 1 to Zeilenanzahl() yields the cells of an empty row, not an error.
    const Zeile& z = Reihe(k);
    if constexpr (IstZuschauerHistorie<Zeile>) {
        return {z.Saison.q(), Zahl(z.Zuschauer, {21, 19, 17, 14, 12, 10, 7, 5}, true),
                Zahl(z.Schnitt, {17, 15, 13, 10, 8, 6, 4, 2}, true)};
    } else if constexpr (Art == HistorieArt::Elfmeter) {
        return {z.Saison.q(), Zahl(z.Elfmeter, {13, 11, 9, 7, 5}, true), Zahl(z.Verwandelt, {17, 15, 13, 10, 7}, true),
                Zahl(z.Verschossen, {17, 15, 13, 11, 9}, true)};
    } else if constexpr (Art == HistorieArt::Karten) {
        // Yellow, yellow-red and red must stay in columns 1 to 3, where ZeigeKartenImKopf draws
        // their pictures in the same order.
        return {z.Saison.q(), ZahlOderLeer(z.Gelb, {9, 7, 5, 3}), ZahlOderLeer(z.GelbRot, {9, 7, 5}),
                ZahlOderLeer(z.Rot, {7, 5, 3})};
    } else {
        return {z.Saison.q(),
                Zahl(z.Tore, {13, 11, 9, 7, 5}, false),
                ZahlOderLeer(z.Elfmetertore, {11, 9, 7, 5}),
                ZahlOderLeer(z.Freistosstore, {11, 9, 7, 5}),
                ZahlOderLeer(z.Kopfballtore, {11, 9, 7, 5}),
                ZahlOderLeer(z.Eigentore, {8, 6, 4, 2})};
    }
}

template <typename Zeile>
QString LigaHistorie<Zeile>::ExportTitel() const {
    if constexpr (IstZuschauerHistorie<Zeile>) {
        return TLigaZuschauerHistoryReport::SortTitel(item_ - 1);
    } else {
        // Turns the sort item into a position among the number columns: the first of them gives 0,
        // the ascending season order gives -1.
        return historie::ExportTitel(this->Fenstertitel(), Art, item_ - (HistorieOrdnung::SaisonAufsteigend + 1));
    }
}

// Prints rows held by the caller through a temporary history. They keep the order they come in;
// `item` only selects the title and sorts nothing.
template <typename Zeile>
int LigaHistorie<Zeile>::TextExport(const std::vector<Zeile>& zeilen, const QString& labelLiga, int item) {
    LigaHistorie h;
    h.zeilen_ = zeilen;
    h.labelLiga_ = labelLiga;
    h.item_ = item;
    return h.schreibe();
}

template <typename Zeile>
int LigaHistorie<Zeile>::schreibe() const {
    TSeitenFormat f;
    f.Breite = 80;
    f.LetzteEintragszeile = 58;
    f.RegelLaenge = 74;
    const QStringList summen = Summen();
    const int links = IstZuschauerHistorie<Zeile> ? 6 : 1;
    if constexpr (IstZuschauerHistorie<Zeile>) {
        f.Kopfzeilen = 7;
        f.RegelSpalte = 6;
        f.SeitenSpalte = 73;
    } else if constexpr (Art == HistorieArt::Elfmeter) {
        f.Kopfzeilen = 13;
        f.Wiederholung = {1, 2, 3, 4, 11, 12, 13};
        f.SeitenSpalte = 68;
    } else {
        f.Kopfzeilen = 12;
        f.Wiederholung = {1, 2, 3, 4, 10, 11, 12};
        f.SeitenSpalte = 68;
    }
    SeitenweiseAusgabe aus(f);
    aus.kopf(1).einfuegen(links, labelLiga_);
    aus.kopf(2).einfuegen(links, ExportTitel());
    // The 74 characters must fit the width of 80: from column 6 they end at 79, from column 1 at
    // 74.
    aus.kopf(3).einfuegen(links, Regel(74));
    if constexpr (IstZuschauerHistorie<Zeile>) {
        aus.kopf(6).einfuegen(20, QStringLiteral("Saison"));
        aus.kopf(6).einfuegen(29, QStringLiteral("Zuschauer Gesamt"));
        aus.kopf(6).einfuegen(49, QStringLiteral("Zuschauerschnitt"));
        // From column 20 the 45 characters end at 64, just where the 16 letters of the last title,
        // begun at 49, end too.
        aus.kopf(7).einfuegen(20, Regel(45));
    } else if constexpr (Art == HistorieArt::Elfmeter) {
        aus.kopf(5).einfuegen(8, Regel(64, u'-'));
        aus.kopf(6).einfuegen(8, ZeigeGesamtwerte() + QStringLiteral(" :"));
        historie::SchreibeSummenKopf(HistorieArt::Elfmeter, aus, 8, summen);
    } else if constexpr (Art == HistorieArt::Karten) {
        aus.kopf(6).einfuegen(6, Regel(65, u'-'));
        historie::SchreibeSummenKopf(HistorieArt::Karten, aus, 7, summen);
    } else {
        aus.kopf(6).einfuegen(5, ZeigeGesamtwerte() + QStringLiteral(" :"));
        historie::SchreibeToreKopf(aus, 5, 5, summen);
    }
    for (const Zeile& z : zeilen_) {
        if constexpr (IstZuschauerHistorie<Zeile>) {
            AusgabeZeile& zeile = aus.neueZeile();
            zeile.einfuegen(20, z.Saison);
            zeile.rechtsbuendig(41, Tausenderpunkte(QString::number(z.Zuschauer)));
            zeile.rechtsbuendig(59, Tausenderpunkte(QString::number(z.Schnitt)));
        } else if constexpr (Art == HistorieArt::Tore) {
            historie::SchreibeToreZeile(aus, z, 16, 70);
        } else {
            historie::SchreibeZeile<Art>(aus, z);
        }
    }
    return aus.abschliessen();
}

std::vector<TLigaSaisonEintrag> SaisonInfoEintraege(const QString& saison, char art) {
    std::vector<TLigaSaisonEintrag> eintraege;
    const pfad::Vorgang vorgang;
    TLigaSaisonList liste(LigaControl);
    liste.Suchen(ZeilenSaisonMaske(saison, art));
    // The list counts from 1. Its entries are copied into the vector, as the list itself ends with
    // this function; no match gives an empty vector.
    for (int i = 1; i <= liste.AnzahlSaisons(); ++i) eintraege.push_back(liste.Eintrag(i));
    return eintraege;
}

// Makes the entry's league and season the selected ones in the global LigaControl, which outlasts
// the call. SaisonDaten is emptied before loading, so that figures of a season read earlier do not
// remain when this one has no record.
void LadeSaisonInfo(const TLigaSaisonEintrag& eintrag) {
    WaehleLigaNachExt(eintrag.LigaExt.sv());
    LigaControl.Saison = eintrag.Saison;
    ClearSaisonDaten();
    LadeSaisonDaten(eintrag.Saison.sv(), eintrag.LigaExt.sv(), eintrag.DatenPfad);
}

QString SaisonNichtGefundenText() {
    return QStringLiteral("Fehler in der Internen Saisontabelle. Die Saison konnte nicht gefunden werden.");
}

// The member templates are defined in this source file, so other units can link only the row types
// instantiated here. A further row type needs its own line, placed after the definitions, and its
// Ansicht.
template class LigaHistorie<TLigaZuschauerZeile>;
template class LigaHistorie<TLigaElfmeterZeile>;
template class LigaHistorie<TLigaKartenZeile>;
template class LigaHistorie<TLigaToreZeile>;
