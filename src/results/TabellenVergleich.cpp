/*
 * Turns table positions into chart curves, for one club over several seasons or for several clubs
 * in the open season, and checks and prepares the choices offered for it. Each curve holds one
 * value per matchday, counted upwards from the bottom of the axis, with 0 for no point; all curves
 * of a chart share its number of places and its step labels. The season comparison loads one
 * season after another into the global season model, so tables and their sources are created anew
 * after each load. The club comparison works on the season already loaded. The two list searches
 * overwrite only the season record and put it back when they end.
 */
#include "results/TabellenVergleich.h"

#include <algorithm>
#include <optional>
#include <string>

#include "core/Cp1252.h"
#include "core/LigaAuswahl.h"
#include "core/LigaBackup.h"
#include "core/LigaLookups.h"
#include "core/SaisonDateien.h"
#include "core/SaisonOeffnen.h"
#include "core/TLigaControl.h"
#include "core/TSaisonDaten.h"
#include "core/TSportgerichtClass.h"
#include "core/TStatistikSaetze.h"
#include "core/VereinsLookups.h"
#include "results/TabellenHistorie.h"

namespace {

// Added to the round's matchdays for the axis labels when several seasons are charted: matchday 1
// of the round becomes "23".
constexpr int HauptrundenSpieltage = 22;
constexpr int MaxRundenZeilen = 12;
// The winner of a relegation round is charted as place 7: with 12 places, 12 - 1 + 1 - 6 = 6, the
// same height as 12 - 7 + 1.
constexpr int AbstiegsrundenVersatz = 6;

// Looks in the season record loaded last, so the right season has to be in SaisonDaten before the
// call. Slots holding 0 are skipped, and club number 0 is never found.
bool spieltInSaison(std::uint16_t verein) {
    for (const std::uint16_t v : SaisonDaten.VereinsNummern) {
        if (v != 0 && v == verein) return true;
    }
    return false;
}

// Gives SaisonDaten back on every way out, after season records of other seasons were read.
class SaisonDatenZurueck {
public:
    // Has to be created before the first foreign record is read, since it copies whatever
    // SaisonDaten holds at that moment.
    SaisonDatenZurueck() : gesichert_(SaisonDaten) {}
    ~SaisonDatenZurueck() { SaisonDaten = gesichert_; }
    SaisonDatenZurueck(const SaisonDatenZurueck&) = delete;
    SaisonDatenZurueck& operator=(const SaisonDatenZurueck&) = delete;

private:
    TSaisonDaten gesichert_;
};

// Reads just the season record, which is enough for the numbers of clubs and matchdays and the
// list of clubs. It replaces the contents of SaisonDaten.
bool ladeSaisonsatz(const TLigaSaisonEintrag& e) {
    ClearSaisonDaten();
    return LadeSaisonDaten(e.Saison.sv(), e.LigaExt.sv(), e.DatenPfad);
}

// The step `schritt` (from 0) of a curve gets a value; the label of a step is written by the
// first curve that reaches it.
void setzePunkt(TabellenVergleichDaten& d, VergleichsKurve& k, std::size_t schritt, int wert, const QString& label) {
    // Steps skipped on the way are filled with 0 and so show no point.
    if (k.Werte.size() <= schritt) k.Werte.resize(schritt + 1, 0);
    k.Werte[schritt] = wert;
    while (d.Labels.size() <= static_cast<qsizetype>(schritt)) d.Labels << QString();
    // A label once set stays. If the first curve ends at step 30 and the second at 34, the second
    // labels only the last four.
    if (d.Labels[static_cast<qsizetype>(schritt)].isEmpty()) d.Labels[static_cast<qsizetype>(schritt)] = label;
}

// The round of 1991/92 after the main season of curve `k`: the round league made current, its
// season loaded, each of its matchdays a further step of the curve.
void rundenverlauf(TabellenVergleichDaten& d, VergleichsKurve& k, std::uint16_t verein, const QString& rundenLigaName,
                   int anzahlSaisons) {
    const bool abstieg = rundenLigaName.toUpper().contains(QStringLiteral("ABSTIEGSR"));
    // WaehleLiga below overwrites LigaControl, so the state on entry is kept here; the season and
    // then the whole record are taken back from it.
    const LigaControlSicherung sicherung;
    const std::string name = cp1252::vonQString(rundenLigaName);
    WaehleLiga(name);
    if (LigaControl.LigaName.empty()) return;  // not in the league index: no round to chart
    TLigaSaisonEintrag e;
    e.LigaName = LigaControl.LigaName;
    e.LigaExt = LigaControl.LigaExt;
    e.DatenPfad = LigaControl.DatenPfad;
    e.Saison = sicherung.gesichert().Saison;
    const QString spielerBilder = LigaControl.SpielerBilderPfad;
    // Only name, extension and data path of the round league were needed, and they are in `e` by
    // now. The picture path is the one setting that stays with the round league.
    LigaControl = sicherung.gesichert();
    LigaControl.SpielerBilderPfad = spielerBilder;
    if (!LadeSaisonEintrag(e)) return;
    if (const std::optional<std::string> basis = IstAufAbstiegsrunde(name)) {
        LigaControl.IstRundenliga = 1;
        LigaControl.RundenStammExt = *basis;
    }
    // Created after the load, because the constructor copies the rulings of the season then
    // current.
    TabellenQuellen quellen;
    TTabellenHistorien historien(quellen);
    TTabellenHistorie& historie = historien.Art(Tabellenart::Standard);
    // The main season has filled its steps up to its last matchday, so the round follows directly:
    // after 22 matchdays its first one is step 22, counted from 0.
    const std::size_t erster = k.Werte.size();
    for (int u = 1; u <= std::min<int>(SaisonDaten.AktuellerSpieltag, Spieltage.groesse); ++u) {
        const int p = TabellenPlatz(historie.Tabelle(u), std::min(MaxRundenZeilen, historie.Vereine()), verein);
        const QString label = anzahlSaisons == 1 ? RundenLabel(u) : QString::number(u + HauptrundenSpieltage);
        const std::size_t schritt = erster + static_cast<std::size_t>(u - 1);
        setzePunkt(d, k, schritt, p == 0 ? 0 : d.Plaetze - p + 1 - (abstieg ? AbstiegsrundenVersatz : 0), label);
    }
}

}  // namespace

Grafikfarbe KurvenFarbe(int kurve) {
    static constexpr Grafikfarbe farben[] = {Grafikfarbe::Teal, Grafikfarbe::Aqua, Grafikfarbe::Blau, Grafikfarbe::Rot};
    // Numbers outside 1 to 4 take the nearest end: 0 gives teal, 9 gives red.
    return farben[std::clamp(kurve, 1, MaxVergleichsKurven) - 1];
}

TabellenVergleichDaten BerechneSaisonvergleich(std::uint16_t verein, const QString& vereinsText,
                                               const std::vector<TLigaSaisonEintrag>& saisons,
                                               const QString& rundenLigaName) {
    TabellenVergleichDaten d;
    d.Kopf = LigaControl.LigaName.q();
    d.Titel = QStringLiteral("Saisonvergleich des ") + vereinsText;
    d.Anzahl = std::min<int>(static_cast<int>(saisons.size()), MaxVergleichsKurven);

    // A first pass over the season records finds the largest number of clubs, because every point
    // is measured from that common top. With seasons of 18 and 20 clubs, first place is 20 in
    // both, and place 18 is 3 in both.
    int groessteSpieltage = 0;
    for (int i = 0; i < d.Anzahl; ++i) {
        if (!ladeSaisonsatz(saisons[static_cast<std::size_t>(i)])) continue;
        d.Plaetze = std::max<int>(d.Plaetze, SaisonDaten.AnzahlVereine);
        groessteSpieltage = std::max<int>(groessteSpieltage, SaisonDaten.AnzahlSpieltage);
    }
    const bool ohnePunkt = groessteSpieltage > 43;

    for (int i = 0; i < d.Anzahl; ++i) {
        const TLigaSaisonEintrag& e = saisons[static_cast<std::size_t>(i)];
        VergleichsKurve& k = d.Kurven[static_cast<std::size_t>(i)];
        k.Aktiv = true;
        k.Legende = QStringLiteral("Saison ") + e.Saison.q();
        // A season that cannot be loaded keeps its legend but gets no points.
        if (!LadeSaisonEintrag(e)) continue;
        const std::uint16_t nummer = VereinsNummerZurSaison(e.Saison.sv(), verein);
        // New for each season: sources keep what they have read, and would otherwise carry the
        // rulings of one season into the next.
        TabellenQuellen quellen;
        TTabellenHistorien historien(quellen);
        TTabellenHistorie& historie = historien.Art(Tabellenart::Standard);
        const int aktuell = std::min<int>(SaisonDaten.AktuellerSpieltag, Spieltage.groesse);
        const int letzter = std::min<int>(SaisonDaten.AnzahlSpieltage, Spieltage.groesse);
        for (int u = 1; u <= aktuell; ++u) {
            const int p =
                TabellenPlatz(historie.Tabelle(u), std::min<int>(SaisonDaten.AnzahlVereine, historie.Vereine()), nummer);
            setzePunkt(d, k, static_cast<std::size_t>(u - 1), p == 0 ? 0 : d.Plaetze - p + 1, SpieltagsLabel(u, ohnePunkt));
        }
        // Matchdays still to come get empty points, so that the axis covers the whole season and a
        // round appended afterwards starts behind it.
        for (int u = aktuell + 1; u <= letzter; ++u) {
            setzePunkt(d, k, static_cast<std::size_t>(u - 1), 0, QString::number(u));
        }
        const QString gross = rundenLigaName.toUpper();
        if (e.Saison == std::string_view("1991/92") &&
            (gross.contains(QStringLiteral("ABSTIEGSR")) || gross.contains(QStringLiteral("AUFSTIEGSR")))) {
            // Has to stay the last step for this season, since it loads the round league over the
            // season model that `historie` was built from.
            rundenverlauf(d, k, nummer, rundenLigaName, d.Anzahl);
        }
    }
    return d;
}

TabellenVergleichDaten BerechneMannschaftsvergleich(const std::vector<std::uint16_t>& vereine) {
    TabellenVergleichDaten d;
    d.Kopf = LigaControl.LigaName.q() + QStringLiteral(" Saison ") + LigaControl.Saison.q();
    d.Titel = QStringLiteral("Mannschaftsvergleichsgrafik");
    d.Plaetze = SaisonDaten.AnzahlVereine;
    d.Anzahl = std::min<int>(static_cast<int>(vereine.size()), MaxVergleichsKurven);
    for (int l = 0; l < d.Anzahl; ++l) {
        VergleichsKurve& k = d.Kurven[static_cast<std::size_t>(l)];
        k.Aktiv = true;
        k.Legende = VereinsName(vereine[static_cast<std::size_t>(l)]);
    }

    // The shared pointer has to live as long as `historie`, which refers into it.
    const std::shared_ptr<TTabellenHistorien> historien = TTabellenHistorien::DerSaison();
    TTabellenHistorie& historie = historien->Art(Tabellenart::Standard);
    const int aktuell = std::min<int>(SaisonDaten.AktuellerSpieltag, Spieltage.groesse);
    const int letzter = std::min<int>(SaisonDaten.AnzahlSpieltage, Spieltage.groesse);
    const bool ohnePunkt = aktuell > 43;
    // Matchdays form the outer loop, so each table is fetched once and then searched for every
    // club.
    for (int o = 1; o <= aktuell; ++o) {
        const std::vector<TTabellenZeile>& tabelle = historie.Tabelle(o);
        for (int l = 0; l < d.Anzahl; ++l) {
            const int p = TabellenPlatz(tabelle, std::min(d.Plaetze, historie.Vereine()), vereine[static_cast<std::size_t>(l)]);
            setzePunkt(d, d.Kurven[static_cast<std::size_t>(l)], static_cast<std::size_t>(o - 1),
                       p == 0 ? 0 : d.Plaetze - p + 1, SpieltagsLabel(o, ohnePunkt));
        }
    }
    for (int o = aktuell + 1; o <= letzter; ++o) {
        for (int l = 0; l < d.Anzahl; ++l) {
            setzePunkt(d, d.Kurven[static_cast<std::size_t>(l)], static_cast<std::size_t>(o - 1), 0, QString::number(o));
        }
    }
    return d;
}

namespace {

std::optional<QString> pruefe(const std::array<QString, MaxVergleichsKurven>& boxen, const QString& leer,
                              const QString& doppelt) {
    // Blank boxes are dropped before the comparison, so two empty ones are no duplicate, while "A"
    // and "A " are.
    std::vector<QString> gewaehlt;
    for (const QString& b : boxen) {
        if (!b.trimmed().isEmpty()) gewaehlt.push_back(b.trimmed());
    }
    if (gewaehlt.empty()) return leer;
    for (std::size_t i = 0; i < gewaehlt.size(); ++i) {
        for (std::size_t j = i + 1; j < gewaehlt.size(); ++j) {
            if (gewaehlt[i] == gewaehlt[j]) return doppelt;
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<QString> PruefeSaisonWahl(const std::array<QString, MaxVergleichsKurven>& boxen) {
    return pruefe(boxen, QStringLiteral("Bitte wählen Sie eine Saisons aus !"),
                  QStringLiteral("Es wurden Saisons doppelt ausgewählt !"));
}

std::optional<QString> PruefeMannschaftWahl(const std::array<QString, MaxVergleichsKurven>& boxen) {
    return pruefe(boxen, QStringLiteral("Bitte wählen Sie eine oder mehrere Mannschaften aus !"),
                  QStringLiteral("Mannschaften wurden doppelt ausgewählt !"));
}

std::vector<int> SaisonsDesVereins(const TLigaSaisonList& liste, std::uint16_t verein) {
    const SaisonDatenZurueck zurueck;
    std::vector<int> gefunden;
    // The number found for one season is the starting point for the next older one, so a club that
    // was renumbered several times is followed step by step. It is carried on even when the club
    // did not play in that season.
    std::uint16_t nummer = verein;
    for (int i = liste.AnzahlSaisons(); i >= 1; --i) {
        const TLigaSaisonEintrag e = liste.Eintrag(i);
        if (e.IstRundenliga != 0) continue;
        nummer = VereinsNummerZurSaison(e.Saison.sv(), nummer);
        // The order matters: spieltInSaison reads the record that ladeSaisonsatz has just loaded.
        if (ladeSaisonsatz(e) && spieltInSaison(nummer)) gefunden.push_back(i);
    }
    return gefunden;
}

QString RundenLiga1991(const TLigaSaisonList& liste, std::uint16_t verein) {
    const SaisonDatenZurueck zurueck;
    const std::uint16_t nummer = VereinsNummerZurSaison("1991/92", verein);
    for (int i = 1; i <= liste.AnzahlSaisons(); ++i) {
        const TLigaSaisonEintrag e = liste.Eintrag(i);
        if (e.IstRundenliga == 0 || !(e.Saison == std::string_view("1991/92"))) continue;
        // The first matching round in list order is returned and ends the search.
        if (ladeSaisonsatz(e) && spieltInSaison(nummer)) return e.LigaName.q();
    }
    return {};
}
