/*
 * Goes through the seasons of a league family, builds each season's table in memory and keeps the
 * club with the most goals as one row. The rows are then sorted and served by 1-based number to
 * the grid, the printout and the text file. The table of one entry stays in a member after its row
 * is made, because a round of the split season continues counting on it. The entries must
 * therefore be processed in list order, base league before round. Reloading a row's season goes
 * back through the league extension stored in the row.
 */
#include "history/LigaMeistenSaisonTore.h"

#include <algorithm>
#include <span>

#include "core/Auswahlsortierung.h"
#include "core/IoFehler.h"
#include "core/LigaAuswahl.h"
#include "core/LigaLookups.h"
#include "core/ListenSaison.h"
#include "core/NamenVergleich.h"
#include "core/Pfade.h"
#include "core/SaisonDateien.h"
#include "core/SeitenweiseAusgabe.h"
#include "core/TLigaControl.h"
#include "core/TSaisonDaten.h"
#include "core/TSpielplanZusatzClass.h"
#include "core/TextRoutinen.h"
#include "core/VereinsLookups.h"
#include "history/RekordSaisons.h"
#include "results/Standardtabelle.h"
#include "results/TSpieltagTabelleNeu.h"
#include "seasonstats/GeteilteSaison.h"

// The position of each text is its number in SaisonToreOrdnung, so the two must be changed
// together.
QStringList LigaMeistenSaisonTore::Sortierungen() {
    return {QStringLiteral("Saison absteigend"), QStringLiteral("Saison aufsteigend"), QStringLiteral("Mannschaft"),
            QStringLiteral("Anzahl Tore")};
}

// Both season orders share the default branch, so the title does not tell ascending from
// descending.
QString LigaMeistenSaisonTore::SortTitel(int item) {
    const QString basis = QStringLiteral("Vereine mit den meisten Tore, sortiert nach ");
    switch (item) {
        case SaisonToreOrdnung::Mannschaft: return basis + QStringLiteral("Mannschaftsnamen");
        case SaisonToreOrdnung::AnzahlTore: return basis + QStringLiteral("Anzahl Tore");
        default: return basis + QStringLiteral("Saison");
    }
}

QString LigaMeistenSaisonTore::Region(const QString& ligaName) {
    const QString gross = GrossAscii(ligaName);
    QString region;
    if (gross.contains(QStringLiteral("NORD"))) region = QStringLiteral("Nord");
    // GrossAscii leaves the umlaut small: "Oberliga Süd" becomes "OBERLIGA SüD". A literal with a
    // capital umlaut would not match it.
    if (gross.contains(QStringLiteral("SüD"))) region = QStringLiteral("Süd");
    return region;
}

// Returns an index into tabelle_, which is also the club's place since the table is sorted. The
// strict comparison keeps the better-placed club on a tie: goals of 60, 72 and 72 in rows 1 to 3
// give 2.
int LigaMeistenSaisonTore::Torreichste(int vereine) const {
    int beste = 1;
    for (int r = 2; r <= vereine; ++r) {
        if (tabelle_[static_cast<std::size_t>(r)].Tore > tabelle_[static_cast<std::size_t>(beste)].Tore) beste = r;
    }
    return beste;
}

// Everything from an earlier run is dropped first, including the table, so that a round cannot add
// to a table of the previous computation. Rows are collected in list order and put in display
// order at the end.
void LigaMeistenSaisonTore::BerechneStatistik(const Fortschritt& fortschritt) {
    zeilen_.clear();
    tabelle_.clear();
    fehler_.clear();
    labelLiga_ = FamilienLigaName();
    const pfad::Vorgang vorgang;
    TLigaSaisonList liste(LigaControl);
    liste.Suchen(QStringLiteral("*E."));
    liste.Sortieren(2);
    FuerJedeListenSaison(liste, fortschritt, [this](const TLigaSaisonEintrag& e, bool geladen) {
        if (!geladen) return;
        // The start table and bonus points of a linked league lie in its own directory.
        const ImVerzeichnisDerSaison imVerzeichnis(e);
        try {
            // A round entry changes a row that already exists and must leave before the code
            // below, which would replace the table it builds on and append a second row.
            if (e.Saison.sv() == GeteilteSaison && !e.RundenStammExt.q().trimmed().isEmpty()) {
                RechneRundeHinzu(e);
                return;
            }
            if (SaisonDaten.AktuellerSpieltag == 0) return;
            StandardtabellenWahl wahl;
            wahl.Entscheidungsspiele = false;
            tabelle_ = Standardtabelle(wahl);
        } catch (const IoFehler& f) {
            // The first message is the one kept. Clearing the table also stops a round that
            // follows: with no elements its club count becomes -1 and RechneRundeHinzu returns
            // without touching a row.
            if (fehler_.isEmpty()) fehler_ = f.meldung();
            tabelle_.clear();
            return;
        }
        // Element 0 holds no club; places start at 1. A table of 19 elements has 18 clubs, and an
        // empty one gives -1, which the next line catches.
        const int vereine = static_cast<int>(tabelle_.size()) - 1;
        if (vereine < 1) return;
        const int beste = Torreichste(vereine);
        const TTabellenZeile& t = tabelle_[static_cast<std::size_t>(beste)];
        TMeistenSaisonToreZeile z;
        z.Saison = e.Saison;
        z.Platz = static_cast<std::uint8_t>(beste);
        z.VereinsNummer = t.VereinsNummer;
        z.VereinsName = VereinsName(t.VereinsNummer);
        // The field is unsigned with 16 bits, so a negative total would wrap, -1 to 65535, and
        // lead the order by goals.
        z.Tore = static_cast<std::uint16_t>(std::max(t.Tore, 0));
        z.LigaExt = e.LigaExt;
        z.Region = Region(e.LigaName.q());
        zeilen_.push_back(z);
    });
    item_ = SaisonToreOrdnung::SaisonAbsteigend;
    Sortiere(item_);
}

// Looks for the row whose season matches and whose extension is the base league named by the
// round, then adds the round's matchdays to tabelle_ and picks the leader again. Without such a
// row nothing happens.
void LigaMeistenSaisonTore::RechneRundeHinzu(const TLigaSaisonEintrag& e) {
    const auto gruppe = std::find_if(zeilen_.begin(), zeilen_.end(), [&e](const TMeistenSaisonToreZeile& z) {
        return z.Saison.sv() == e.Saison.sv() && z.LigaExt.sv() == e.RundenStammExt.sv();
    });
    if (gruppe == zeilen_.end()) return;
    // The rows the group's table left, without clearing them: the round's results are added.
    const int vereine = std::min<int>(SaisonDaten.AnzahlVereine, static_cast<int>(tabelle_.size()) - 1);
    if (vereine < 1) return;
    TabellenQuellen quellen;
    const int aktuell = std::min<int>(SaisonDaten.AktuellerSpieltag, static_cast<int>(decltype(Spieltage)::groesse));
    // The span views tabelle_ itself, so adding and sorting change the member and not a copy.
    const std::span<TTabellenZeile> zeilen(tabelle_);
    TSpieltagTabelleNeu::AddiereSpieltage(1, aktuell, vereine, PunkteregelDerSaison(), Tabellenart::Standard, zeilen,
                                          quellen);
    // Sorting has to come between adding and choosing, because the index found next is stored as
    // the place.
    TSpieltagTabelleNeu::SortiereTabelle(vereine, zeilen);
    const int beste = Torreichste(vereine);
    const TTabellenZeile& t = tabelle_[static_cast<std::size_t>(beste)];
    // LigaExt and Region keep the base league's values, so LadeZeilenSaison later opens the base
    // league for this row.
    gruppe->Saison = e.Saison;
    gruppe->Platz = static_cast<std::uint8_t>(beste);
    gruppe->VereinsNummer = t.VereinsNummer;
    gruppe->VereinsName = VereinsName(t.VereinsNummer);
    gruppe->Tore = static_cast<std::uint16_t>(std::max(t.Tore, 0));
}

// The corrected item is stored, not just used, since titles and the printout read it back; -1, for
// no choice, becomes 0.
void LigaMeistenSaisonTore::Sortiere(int item) {
    item_ = item >= SaisonToreOrdnung::SaisonAbsteigend && item <= SaisonToreOrdnung::AnzahlTore
                ? item
                : SaisonToreOrdnung::SaisonAbsteigend;
    SortiereZeilen(zeilen_, item_);
}

void LigaMeistenSaisonTore::SortiereZeilen(std::vector<TMeistenSaisonToreZeile>& zeilen, int i) {
    // True means the later row belongs before the best one so far. Seasons compare as text, which
    // gives time order for values such as "1991/92" and "1992/93".
    auswahlSortiere(zeilen, [i](const TMeistenSaisonToreZeile& spaeter, const TMeistenSaisonToreZeile& bisher) {
        switch (i) {
            case SaisonToreOrdnung::SaisonAufsteigend: return spaeter.Saison.sv() < bisher.Saison.sv();
            case SaisonToreOrdnung::Mannschaft: return VergleicheNamen(spaeter.VereinsName, bisher.VereinsName) < 0;
            case SaisonToreOrdnung::AnzahlTore: return spaeter.Tore > bisher.Tore;
            default: return spaeter.Saison.sv() > bisher.Saison.sv();
        }
    });
}

// Row numbers start at 1. Any other number yields a shared empty row, so callers may read the
// fields without a check. A returned reference to a real row lasts until the rows are sorted or
// computed again.
const TMeistenSaisonToreZeile& LigaMeistenSaisonTore::HoleZeile(int k) const {
    static const TMeistenSaisonToreZeile leer{};
    if (k < 1 || k > Zeilenanzahl()) return leer;
    return zeilen_[static_cast<std::size_t>(k - 1)];
}

QStringList LigaMeistenSaisonTore::Zellen(int k) const {
    const TMeistenSaisonToreZeile& z = HoleZeile(k);
    // Two blanks make up for one missing digit: place 3 gets seven before "3.", place 12 gets five
    // before "12.".
    const QString platz = QString(z.Platz <= 9 ? 7 : 5, u' ') + QString::number(z.Platz) + u'.';
    const QString name = z.Region.isEmpty() ? z.VereinsName : z.VereinsName + QStringLiteral(" (") + z.Region +
                                                                  QStringLiteral(") ");
    const QString tore = z.Tore == 0 ? QStringLiteral(" ") : NachStellenEingerueckt(z.Tore, {5, 3, 1});
    return {z.Saison.q(), platz, name, tore};
}

bool LigaMeistenSaisonTore::LadeZeilenSaison(int k, std::uint16_t& verein) const {
    const TMeistenSaisonToreZeile& z = HoleZeile(k);
    // The empty row of HoleZeile ends here too, before anything is loaded and with `verein` left
    // as it was.
    if (z.Saison.q().trimmed().isEmpty()) return false;
    // The callback takes season and directory from LigaControl when it runs, so it depends on the
    // row's league being current by then.
    LadeSaisonDerZeile(z.LigaExt.sv(), z.Saison, [] {
        SpielplanZusatz.Oeffnen(LigaControl.Saison.sv(), LigaControl.LigaExt.sv(), LigaControl.DatenPfad);
    });
    verein = VereinsNummerZurSaison(z.Saison.sv(), z.VereinsNummer);
    return true;
}

int LigaMeistenSaisonTore::TextExport(const std::vector<TMeistenSaisonToreZeile>& zeilen, const QString& labelLiga,
                                      int item) {
    TSeitenFormat f;
    f.Breite = 80;
    f.Kopfzeilen = 8;
    f.LetzteEintragszeile = 56;  // 48 rows a page
    f.RegelLaenge = 74;
    f.SeitenSpalte = 68;
    SeitenweiseAusgabe aus(f);
    // Two blank lines close every page before its rule, so that the rule stands on line 59.
    aus.setzeFusszeilen({{1, QString()}, {1, QString()}});
    aus.kopf(1).einfuegen(1, labelLiga);
    aus.kopf(2).einfuegen(1, SortTitel(item));
    aus.kopf(3).einfuegen(1, QString(74, u'_'));
    aus.kopf(7).einfuegen(7, QStringLiteral("Saison"));
    aus.kopf(7).einfuegen(16, QStringLiteral("Tab.Platz"));
    aus.kopf(7).einfuegen(27, QStringLiteral("Mannschaft"));
    aus.kopf(7).einfuegen(66, QStringLiteral("Tore"));
    aus.kopf(8).einfuegen(7, QString(63, u'_'));
    for (const TMeistenSaisonToreZeile& z : zeilen) {
        AusgabeZeile& zeile = aus.neueZeile();
        zeile.einfuegen(7, z.Saison);
        // The blank before a single digit keeps the points in one column: " 3." and "12." are both
        // three characters wide.
        zeile.einfuegen(19, (z.Platz <= 9 ? QStringLiteral(" ") : QString()) + QString::number(z.Platz) + u'.');
        zeile.einfuegen(27, z.VereinsName);
        // Unlike the grid, the file writes 0 goals as "0" and leaves out the region.
        zeile.rechtsbuendig(68, QString::number(z.Tore));
    }
    return aus.abschliessen(57);
}
