/*
 * Adds up the seasons of a league into one ranked row per club, then turns that result into a
 * title, grid cells and a text export. BerechneEwigeTabelle builds rows from Mannschaften and
 * loads the seasons one after another into the global season model. Each season is counted in a
 * small SaisonZeilen table, whose totals go into the all-time rows before the next load overwrites
 * the model. Renamed clubs are merged after the last season, and only then are the goal values
 * computed, the rows sorted and clubs without a counted season dropped. In the row tables used
 * here, row 0 is an empty placeholder, so index 0 can mean "no row".
 */
#include "results/EwigeTabelle.h"

#include <algorithm>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <utility>

#include "core/IoFehler.h"
#include "core/LigaBackup.h"
#include "core/SaisonOeffnen.h"
#include "core/SaisonDateien.h"
#include "core/SeitenweiseAusgabe.h"
#include "core/TLigaControl.h"
#include "core/TLigaSaisonListClass.h"
#include "core/TMannschaft.h"
#include "core/TSaisonDaten.h"
#include "core/TSportgerichtClass.h"
#include "core/TStatistikSaetze.h"
#include "core/TextRoutinen.h"
#include "core/VereinsLookups.h"

namespace {

// Upper bound for AnzahlVereine, which comes from the season data and then limits the slots read
// from VereinsNummern.
constexpr int MaxVereineJeSaison = 24;

// The row of the club among rows 1 to the end; 0 when it has none.
std::size_t zeileVon(std::span<const TTabellenZeile> zeilen, std::uint16_t verein) {
    // Number 0 marks an empty slot or row; searching for it must not hit a row that has no club.
    if (verein == 0) return 0;
    for (std::size_t i = 1; i < zeilen.size(); ++i) {
        if (zeilen[i].VereinsNummer == verein) return i;
    }
    return 0;
}

// Both goal values of the row from its goal totals; the sort uses the one the season sorts by.
void torwerteNeu(TTabellenZeile& z) {
    z.Tordifferenz = z.Tore - z.Gegentore;
    // A total of 0 on either side gives 0.0, which also avoids the division by zero: 30:20 gives
    // 1.5, but 5:0 gives 0.0. The cast keeps the division from being done in integers.
    z.Torquotient = (z.Tore == 0 || z.Gegentore == 0) ? 0.0 : static_cast<double>(z.Tore) / z.Gegentore;
}

// The games, results, goals and points of `q` added to `z`.
void addiereBilanz(TTabellenZeile& z, const TTabellenZeile& q) {
    // Goal difference and quotient are left as they were, since they cannot be added; torwerteNeu
    // has to run on `z` before anything sorts by them or shows them.
    z.Spiele += q.Spiele;
    z.Siege += q.Siege;
    z.Unentschieden += q.Unentschieden;
    z.Niederlagen += q.Niederlagen;
    z.Tore += q.Tore;
    z.Gegentore += q.Gegentore;
    z.Punkte += q.Punkte;
    z.Minuspunkte += q.Minuspunkte;
}

// `ziel` keeps its own club number and name; only seasons and totals are taken over, and the goal
// values follow from the new sums.
void addiere(TEwigeZeile& ziel, const TEwigeZeile& quelle) {
    ziel.Jahre += quelle.Jahre;
    addiereBilanz(ziel.Zeile, quelle.Zeile);
    torwerteNeu(ziel.Zeile);
}

QString saisonText(const TLigaSaisonEintrag& e) { return e.Saison.q() + u' ' + e.LigaName.q(); }

// A season without its season record is named like an unreadable one.
void ladeSaison(const TLigaSaisonEintrag& e) {
    // Turning the false return into an IoFehler gives the season loop one single path for skipping
    // a season.
    if (!LadeSaisonEintrag(e)) throw IoFehler(e.DatenPfad, QStringLiteral("Die Saisondaten fehlen."));
}

// The rows one season adds to, so that a matchday finds its few clubs among a season's rows
// rather than among every club of the league: one row for each club of the season's slots, of
// its matches up to matchday `bis`, of its rulings and of its bonus points that has an all-time
// row. The season's totals are added to the all-time rows afterwards.
class SaisonZeilen {
public:
    // Reads the global season model, so the season must already be loaded. `zeilen` and `ziele_`
    // grow together: zeilen[i] is the season row of the club whose all-time row is ziele_[i].
    SaisonZeilen(std::span<const TTabellenZeile> alle, std::span<const std::uint16_t> zeileDes, int bis,
                 TabellenQuellen& quellen)
        : zeilen(1, TTabellenZeile{}), ziele_(1, 0) {
        std::vector<bool> genommen(alle.size(), false);
        const auto nimm = [&](std::uint16_t verein) {
            // `zeileDes` must cover the whole 16-bit range, as the number is used as an index
            // unchecked. Empty slots with number 0 and clubs outside the club file both give 0 and
            // are left out.
            const std::size_t z = zeileDes[verein];
            if (z == 0 || genommen[z]) return;
            genommen[z] = true;
            TTabellenZeile zeile{};
            zeile.VereinsNummer = verein;
            zeile.Name = alle[z].Name;
            zeilen.push_back(zeile);
            ziele_.push_back(z);
        };
        // The order of these sources fixes the order of the season rows, which has no effect on
        // the totals because addiereIn goes through `ziele_`.
        for (const std::uint16_t verein : SaisonDaten.VereinsNummern) nimm(verein);
        for (int m = 1; m <= bis; ++m) {
            for (const TSpielpaarung& p : Spieltage[m].Paarungen) {
                nimm(p.HeimVerein);
                nimm(p.GastVerein);
            }
        }
        for (const TUrteil& u : quellen.Urteile()) nimm(u.Verein1);
        for (const TBonuspunkteEintrag& b : quellen.Bonuspunkte()) {
            nimm(b.HeimVerein);
            nimm(b.GastVerein);
        }
    }

    // The placeholder row 0 is not counted, so the clubs stand in rows 1 to anzahl().
    int anzahl() const { return static_cast<int>(zeilen.size()) - 1; }

    // `alle` must have the same row order as the table given to the constructor, because `ziele_`
    // holds positions and not club numbers.
    void addiereIn(std::span<TTabellenZeile> alle) const {
        for (std::size_t i = 1; i < zeilen.size(); ++i) addiereBilanz(alle[ziele_[i]], zeilen[i]);
    }

    std::vector<TTabellenZeile> zeilen;

private:
    std::vector<std::size_t> ziele_;
};

}  // namespace

// Must run before the season is added to `zeilen` and `jahre`, as it copies the club's row and
// season count at that moment.
bool Sonderwertung1971::Sichern(std::span<TTabellenZeile> zeilen, std::span<int> jahre) {
    // Clears the row of an earlier call, so that Zuruecksetzen does nothing when no club is found
    // this time.
    zeile_ = 0;
    for (const TMannschaft& m : Mannschaften) {
        if (m.VereinsNummer == 0) continue;
        const QString name = m.Name.q().toUpper();
        if (!name.contains(QStringLiteral("ARMINIA")) || !name.contains(QStringLiteral("BIELEFELD"))) continue;
        const int anzahl = std::min<int>(SaisonDaten.AnzahlVereine, MaxVereineJeSaison);
        bool spielt = false;
        for (int slot = 1; slot <= anzahl; ++slot) spielt = spielt || SaisonDaten.VereinsNummern[slot] == m.VereinsNummer;
        // A matching name alone is not enough: a club of that name which is not in this season is
        // passed over and the search goes on.
        if (!spielt) continue;
        const std::size_t z = zeileVon(zeilen, m.VereinsNummer);
        if (z == 0 || z >= jahre.size()) return false;
        zeile_ = static_cast<int>(z);
        gesichert_ = zeilen[z];
        jahre_ = jahre[z];
        return true;
    }
    return false;
}

// Overwrites whatever the season added to the club's own row, while the opponents keep their
// results from these games. Without a successful Sichern `zeile_` is 0 and nothing changes.
bool Sonderwertung1971::Zuruecksetzen(std::span<TTabellenZeile> zeilen, std::span<int> jahre) const {
    const auto z = static_cast<std::size_t>(zeile_);
    if (z == 0 || z >= zeilen.size() || z >= jahre.size()) return false;
    zeilen[z] = gesichert_;
    jahre[z] = jahre_;
    return true;
}

void FasseNamensaenderungenZusammen(std::vector<TEwigeZeile>& zeilen) {
    std::map<std::uint16_t, std::size_t> zeileDesVereins;
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        // emplace keeps the first entry, so if a club number occurs twice its first row is the one
        // that counts. The placeholder with number 0 stays out of the map.
        if (zeilen[i].Zeile.VereinsNummer != 0) zeileDesVereins.emplace(zeilen[i].Zeile.VereinsNummer, i);
    }
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        const std::uint16_t verein = zeilen[i].Zeile.VereinsNummer;
        // Only the row registered in the map is merged; a further row with the same number is left
        // alone.
        if (verein == 0 || zeileDesVereins.at(verein) != i) continue;
        // Every predecessor goes straight to the end of its chain, so the order of rows does not
        // matter: with A renamed to B and B to C, both A and B are added to C.
        const std::uint16_t ziel = AktuelleVereinsNummer(verein);
        const auto gefunden = zeileDesVereins.find(ziel);
        // A club that is its own final name stays as it is, and so does one whose successor has no
        // row, because its totals would otherwise be lost.
        if (ziel == verein || gefunden == zeileDesVereins.end()) continue;
        addiere(zeilen[gefunden->second], zeilen[i]);
        // The emptied row has 0 seasons, which later keeps it out of the ranked result. Number and
        // name are copied before the row is overwritten.
        TEwigeZeile leer{};
        leer.Zeile.VereinsNummer = verein;
        leer.Zeile.Name = zeilen[i].Zeile.Name;
        zeilen[i] = leer;
    }
}

EwigeTabellenStand BerechneEwigeTabelle(Tabellenart art) {
    EwigeTabellenStand ergebnis;
    // Held until the function returns, so that the early return without seasons also leaves
    // LigaControl as it was.
    const LigaControlSicherung zurueck;

    std::vector<TTabellenZeile> zeilen(1, TTabellenZeile{});
    std::set<std::uint16_t> vereine;
    for (const TMannschaft& m : Mannschaften) {
        // The first entry of a club number wins; a second row for the same club would split its
        // totals.
        if (m.VereinsNummer == 0 || !vereine.insert(m.VereinsNummer).second) continue;
        TTabellenZeile z{};
        z.EigenerRang = 1;
        z.VereinsNummer = m.VereinsNummer;
        z.Name = m.Name;
        zeilen.push_back(z);
    }
    std::vector<int> jahre(zeilen.size(), 0);
    const int n = static_cast<int>(zeilen.size()) - 1;
    // One entry for each possible 16-bit number, so club numbers from season files can be looked
    // up without a bounds check. The row index fits the element type because rows have distinct
    // numbers other than 0.
    std::vector<std::uint16_t> zeileDes(std::numeric_limits<std::uint16_t>::max() + 1, 0);
    for (int i = 1; i <= n; ++i) zeileDes[zeilen[static_cast<std::size_t>(i)].VereinsNummer] = static_cast<std::uint16_t>(i);

    TLigaSaisonList liste(LigaControl);
    liste.Suchen(QStringLiteral("*E."));
    const int saisons = liste.AnzahlSaisons();
    // The result then has no rows and an empty LetzteSaison.
    if (saisons == 0) return ergebnis;

    const TLigaSaisonEintrag letzte = liste.Eintrag(saisons);
    ergebnis.LetzteSaison = letzte.Saison.q();
    // The most recent season is loaded ahead of the loop because its points rule is needed for
    // counting every season, the first one included.
    try {
        ClearSaisonDaten();
        if (LadeSaisonDaten(letzte.Saison.sv(), letzte.LigaExt.sv(), letzte.DatenPfad)) {
            ergebnis.Punkte = PunkteregelDerSaison();
        }
    } catch (const IoFehler&) {
        // Named below, where the season itself is skipped.
    }

    for (int i = 1; i <= saisons; ++i) {
        const TLigaSaisonEintrag e = liste.Eintrag(i);
        // Created only after the season is loaded, and inside the try block, but needed beyond it;
        // hence the optional.
        std::optional<TabellenQuellen> quellen;
        try {
            ladeSaison(e);
            quellen.emplace();
            // The result is not used here. The call stands inside the try block so that an
            // IoFehler from it skips the season before any of its games has been added.
            quellen->Bonuspunkte();
        } catch (const IoFehler& fehler) {
            ergebnis.FehlerhafteSaisons << saisonText(e) + QStringLiteral(": ") + fehler.meldung();
            continue;
        }
        const bool ist1971 = e.Saison == "1971/72";
        Sonderwertung1971 regel;
        // Taken before the season touches the rows; the matching Zuruecksetzen stands after both
        // the totals and the season count.
        if (ist1971) ergebnis.Sonderwertung1971 = regel.Sichern(zeilen, jahre);
        // The current matchday comes from the season data and is cut to the size of Spieltage,
        // which is indexed with it.
        const int bis = std::min<int>(SaisonDaten.AktuellerSpieltag, decltype(Spieltage)::groesse);
        SaisonZeilen saison(zeilen, zeileDes, bis, *quellen);
        TSpieltagTabelleNeu::AddiereSpieltage(1, bis, saison.anzahl(), ergebnis.Punkte, art, saison.zeilen, *quellen);
        saison.addiereIn(zeilen);
        // A Rundenliga adds its games and points but no season to the clubs.
        if (e.IstRundenliga == 0) {
            const int anzahl = std::min<int>(SaisonDaten.AnzahlVereine, MaxVereineJeSaison);
            for (int slot = 1; slot <= anzahl; ++slot) {
                const std::size_t z = zeileDes[SaisonDaten.VereinsNummern[slot]];
                // Has to follow addiereIn, as the test reads the all-time total: a club in its
                // first season would still stand at 0 games and miss that season.
                if (z != 0 && zeilen[z].Spiele > 0) ++jahre[z];
            }
        }
        if (ist1971) regel.Zuruecksetzen(zeilen, jahre);
    }

    std::vector<TEwigeZeile> ewige(zeilen.size());
    for (std::size_t i = 0; i < zeilen.size(); ++i) ewige[i] = {zeilen[i], jahre[i]};
    FasseNamensaenderungenZusammen(ewige);
    // Sorting moves the table rows, which carry no season count, so the count is found again by
    // club number. That works because each number has one row.
    std::map<std::uint16_t, int> jahreDesVereins;
    for (std::size_t i = 1; i < ewige.size(); ++i) {
        zeilen[i] = ewige[i].Zeile;
        // The season additions left the goal values alone; the sort may need either of them, so
        // both are set for every row now.
        torwerteNeu(zeilen[i]);
        jahreDesVereins[zeilen[i].VereinsNummer] = ewige[i].Jahre;
    }
    TSpieltagTabelleNeu::SortiereTabelle(n, zeilen);
    for (std::size_t i = 1; i < zeilen.size(); ++i) {
        const int j = jahreDesVereins[zeilen[i].VereinsNummer];
        // Drops merged predecessors and clubs of the club file that never got a season counted.
        if (j > 0) ergebnis.Zeilen.push_back({zeilen[i], j});
    }
    Sportgericht.Leeren();
    return ergebnis;
}

QString EwigeTabelleTitel(const QString& ligaName, bool frauenLiga, const QString& letzteSaison) {
    QString name = ligaName;
    // Comparing four-character years as text orders them like numbers: "1993/94" stays below the
    // limit and "1994/95" passes. An empty season, when none was found, leaves the name unchanged.
    if (name.contains(QStringLiteral("Regionalliga")) && !frauenLiga && letzteSaison.left(4) > QStringLiteral("1993")) {
        const auto davor = [&name](const QString& wort) { return name.left(name.indexOf(wort)).trimmed(); };
        // The longer word must be tested first, since "Nordost" also contains "Nord"; the same
        // holds for "Südwest" and "Süd". "Regionalliga Nordost" becomes "Regionalliga Nord /
        // Nordost".
        if (name.contains(QStringLiteral("Nordost"))) {
            name = davor(QStringLiteral("Nordost")) + QStringLiteral(" Nord / Nordost");
        } else if (name.contains(QStringLiteral("Nord"))) {
            name += QStringLiteral(" / Nordost");
        } else if (name.contains(QStringLiteral("Südwest"))) {
            name = davor(QStringLiteral("Südwest")) + QStringLiteral(" Süd / Südwest");
        } else if (name.contains(QStringLiteral("Süd"))) {
            name += QStringLiteral(" / Südwest");
        }
    }
    return QStringLiteral("Die EwigeTabelle der ") + name;
}

QString EwigeTabelleBilanz(Tabellenart art) {
    switch (art) {
    case Tabellenart::Heim:
        return QStringLiteral("Heimbilanz");
    case Tabellenart::Auswaerts:
        return QStringLiteral("Auswärtsbilanz");
    default:
        return QStringLiteral("Gesamtbilanz");
    }
}

QStringList EwigeTabelleSpaltentitel() {
    return {QStringLiteral("  Pl"),    QStringLiteral("Mannschaft"), QStringLiteral("  Jahre"),
            QStringLiteral("   Sp"),   QStringLiteral("   Ge"),      QStringLiteral("   Un"),
            QStringLiteral("   Ve"),   QStringLiteral("       Tore"), QStringLiteral("     Punkte")};
}

QStringList EwigeTabelleZellen(const TEwigeZeile& zeile, int rang, TPunkteregel punkte) {
    const TTabellenZeile& z = zeile.Zeile;
    // The numbers in braces step down by two per further digit.
    const auto anzahl = [](int wert) { return NachStellenEingerueckt(wert, {7, 5, 3, 1}); };
    const QString tore = QString::number(z.Tore) + QStringLiteral(" : ") + QString::number(z.Gegentore);
    const QString punkteText =
        punkte.Sieg == 3 ? NachStellenEingerueckt(z.Punkte, {13, 11, 9, 7})
                         : NachStellenEingerueckt(z.Punkte, {7, 5, 3, 1},
                                                  QString::number(z.Punkte) + QStringLiteral(" : ") +
                                                      QString::number(z.Minuspunkte));
    // The order of the cells is fixed: the printout takes cells 2 to 8 by index, and the window
    // reads the club name from column 1.
    return {NachStellenEingerueckt(rang, {4, 2, 0}, QString::number(rang) + u'.'),
            z.Name.q(),
            NachStellenEingerueckt(zeile.Jahre, {6, 4, 3, 0}),
            anzahl(z.Spiele),
            anzahl(z.Siege),
            anzahl(z.Unentschieden),
            anzahl(z.Niederlagen),
            NachStellenEingerueckt(z.Tore, {7, 5, 3, 1}, tore),
            punkteText};
}

int EwigeTabelleExport(const EwigeTabellenStand& tabelle, const QString& titel) {
    SeitenweiseAusgabe aus(
        {.Breite = 90, .Kopfzeilen = 8, .LetzteEintragszeile = 60, .KopfNachVollerLetzterSeite = true});
    aus.kopf(2).einfuegen(3, titel.left(60));
    aus.kopf(3).einfuegen(3, QString(82, u'_'));
    aus.kopf(6).setze(
        QStringLiteral("  PL  Mannschaften              Jahre   SP    GE    UN    VE       Tore     Punkte"));
    aus.kopf(7).einfuegen(3, QString(82, u'_'));
    // The column at which a number starts: `spalten` lists it for 1, 2, 3 ... digits.
    const auto spalte = [](std::int64_t wert, std::initializer_list<int> spalten) {
        // Numbers with more digits than the list has entries start at its last column and run on
        // to the right. With {43, 42, 41, 40}, 7 starts at 43 and 1234 at 40, so both end in
        // column 43.
        const std::size_t stufe = std::min<std::size_t>(static_cast<std::size_t>(Stellenzahl(wert)), spalten.size());
        return *(spalten.begin() + (stufe - 1));
    };
    int rang = 0;
    for (const TEwigeZeile& e : tabelle.Zeilen) {
        const TTabellenZeile& z = e.Zeile;
        ++rang;
        AusgabeZeile& zeile = aus.neueZeile();
        zeile.einfuegen(spalte(rang, {4, 3, 2}), QString::number(rang) + u'.');
        // 27 characters from column 7 end at column 33, just clear of the season count, which
        // starts at 35 or 36.
        zeile.einfuegen(7, z.Name.q().left(27));
        zeile.einfuegen(spalte(e.Jahre, {36, 35}), QString::number(e.Jahre));
        zeile.einfuegen(spalte(z.Spiele, {43, 42, 41, 40}), QString::number(z.Spiele));
        zeile.einfuegen(spalte(z.Siege, {49, 48, 47}), QString::number(z.Siege));
        zeile.einfuegen(spalte(z.Unentschieden, {55, 54, 53}), QString::number(z.Unentschieden));
        zeile.einfuegen(spalte(z.Niederlagen, {61, 60, 59}), QString::number(z.Niederlagen));
        // The start columns line up the colon: with up to four digits before it, it stands in
        // column 69.
        zeile.einfuegen(spalte(z.Tore, {68, 67, 66, 65}),
                        QString::number(z.Tore) + u':' + QString::number(z.Gegentore));
        // Under a three-point rule only the points are shown, ending in column 81; otherwise plus
        // and minus points stand around a colon in column 80.
        if (tabelle.Punkte.Sieg == 3) {
            zeile.einfuegen(spalte(z.Punkte, {81, 80, 79, 78}), QString::number(z.Punkte));
        } else {
            zeile.einfuegen(spalte(z.Punkte, {79, 78, 77, 76}),
                            QString::number(z.Punkte) + u':' + QString::number(z.Minuspunkte));
        }
    }
    return aus.abschliessen();
}

QString Sonderwertung1971Text() {
    return QStringLiteral("In der Saison 1971/72 wurde alle Spiele von Arminia Bielefeld nur für den Gegner gewertet. ");
}
