/*
 * Counts, per referee, the matches of one club and prepares the result for a grid, a report and a
 * text file. A scan fills gesammelt_ family by family, Filtere copies the wanted rows into
 * zeilen_, and Sortiere orders those in place; cells, running numbers and export then read zeilen_
 * as it stands. The calls therefore have to come in that order, and a new filter needs a new sort.
 * Changing scope or order needs no new scan, because gesammelt_ stays untouched by both.
 */
#include "referees/SchiedsrichterVereinEinsatz.h"

#include <algorithm>

#include "core/Auswahlsortierung.h"
#include "core/LigaAuswahl.h"
#include "core/LigaLookups.h"
#include "core/ListenSaison.h"
#include "core/NamenVergleich.h"
#include "core/PersonenLookups.h"
#include "core/SchiedsrichterDatei.h"
#include "core/SeitenweiseAusgabe.h"
#include "core/TLigaSaisonListClass.h"
#include "core/TSaisonDaten.h"
#include "core/TSpielDetails.h"
#include "core/TextRoutinen.h"
#include "core/VereinsLookups.h"

namespace {

const QString AlleDaten = QStringLiteral("99999999");

// The sort key for names, cut to 50 characters: names that differ only after that count as equal
// here. The visible label comes from Bezeichnung and is not cut.
QString anzeigeName(const TSchiedsrichter& s) { return SchiedsrichterAnzeigeName(s, false, AlleDaten).left(50); }

}  // namespace

// The number belongs to the club file that is current during this call, so the open league has to
// be current. The scan goes by the name instead.
void SchiedsrichterVereinEinsatz::SetzeVerein(const QString& listenText) {
    vereinsName_ = NameVorKlammer(listenText);
    vereinsNummer_ = VereinsNummerVonName(vereinsName_);
}

void SchiedsrichterVereinEinsatz::ErmittleEinsaetze() {
    StarteScan();
    while (!ScanFertig()) ScanSchritt();
}

void SchiedsrichterVereinEinsatz::leereZeilen() {
    gesammelt_.clear();
    zeilen_.clear();
}

// Club numbers differ between club files, so the club is looked up again by its name in each
// family. 0 means this family does not know the club, and it adds no rows.
void SchiedsrichterVereinEinsatz::inLiga(const TLiga&) {
    const std::uint16_t verein = VereinsNummerVonName(vereinsName_);
    if (verein == 0) return;
    ZaehleEinsaetze(verein);
}

void SchiedsrichterVereinEinsatz::ZaehleEinsaetze(std::uint16_t verein) {
    // Copied before the loop, because the loop moves LigaControl from season to season while the
    // rows must keep the family's own identity.
    const PString<3> familie = LigaControl.StammExt;
    // Referee numbers hold only within one referee file. Searching from this row on keeps number
    // 17 of this family apart from number 17 of a family scanned earlier. It is an index, since
    // push_back may invalidate iterators.
    const std::size_t ersteZeile = gesammelt_.size();
    TLigaSaisonList liste(LigaControl);
    liste.Suchen(QStringLiteral("*D."));
    for (int k = 1; k <= liste.AnzahlSaisons(); ++k) {
        const TLigaSaisonEintrag e = liste.Eintrag(k);
        const bool geladen = LadeListenSaison(e);
        WaehleLigaNachExt(e.LigaExt.sv());
        LigaControl.Saison = e.Saison;
        // The number is carried from season to season, each lookup starting from the previous
        // result. It therefore comes before the test for a loaded season: skipping it there would
        // hand the next season an outdated number.
        verein = VereinsNummerZurSaison(e.Saison.sv(), verein);
        if (!geladen) continue;
        const std::uint8_t eigene = e.StammExt.sv() == offen_.StammExt.sv() ? 1 : 0;
        FuerGepfiffeneVereinsspiele(verein, [&](int, const TSpielpaarung&) {
            const std::uint16_t schiri = SpielSchiedsrichter.Schiedsrichter.Schiedsrichter;
            // 0 means that no main referee is entered, so the match counts for nobody.
            if (schiri == 0) return;
            const auto zeile = std::find_if(gesammelt_.begin() + static_cast<std::ptrdiff_t>(ersteZeile),
                                            gesammelt_.end(), [&](const TVereinEinsatzZeile& z) {
                                                return z.Schiedsrichter.SchiedsrichterNummer == schiri;
                                            });
            if (zeile != gesammelt_.end()) {
                ++zeile->Spiele;
                return;
            }
            TVereinEinsatzZeile neu;
            neu.EigeneDatei = eigene;
            neu.StammExt = familie;
            neu.LigaName.set(LigaNameVonExt(familie.sv()));
            neu.Spiele = 1;
            // Only the number is known for now; the loop after the scan puts the full record in
            // its place.
            neu.Schiedsrichter.SchiedsrichterNummer = schiri;
            gesammelt_.push_back(neu);
        });
    }
    // Without new rows the referee file need not be read.
    if (gesammelt_.size() == ersteZeile) return;
    std::uint16_t anzahl = 0;
    std::vector<TSchiedsrichter> schiris(1);
    SchiedsrichterAbfrage(QString(), "HauptSchiri", anzahl, schiris);
    for (std::size_t i = ersteZeile; i < gesammelt_.size(); ++i) {
        TVereinEinsatzZeile& z = gesammelt_[i];
        const std::uint16_t nummer = z.Schiedsrichter.SchiedsrichterNummer;
        // The records stand in elements 1 to `anzahl`, so the search ends there and not at the end
        // of the vector. A number without a record keeps its row and its count.
        const auto satz = std::find_if(schiris.begin() + 1, schiris.begin() + 1 + anzahl,
                                       [&](const TSchiedsrichter& s) { return s.SchiedsrichterNummer == nummer; });
        if (satz != schiris.begin() + 1 + anzahl) z.Schiedsrichter = *satz;
    }
}

// Rebuilds the shown rows in the order of the scan, so an earlier sort is lost and Sortiere has to
// follow.
void SchiedsrichterVereinEinsatz::Filtere(bool alleLigen) {
    zeilen_.clear();
    for (const TVereinEinsatzZeile& z : gesammelt_) {
        if (alleLigen || z.EigeneDatei == 1) zeilen_.push_back(z);
    }
}

// Works out each display name once and keeps it beside its row, as the comparisons need it again
// and again.
void SchiedsrichterVereinEinsatz::Sortiere(VereinEinsatzSortierung sortierung) {
    struct AngezeigteZeile {
        QString anzeige;
        TVereinEinsatzZeile zeile;
    };
    std::vector<AngezeigteZeile> liste;
    liste.reserve(zeilen_.size());
    for (const TVereinEinsatzZeile& z : zeilen_) liste.push_back({anzeigeName(z.Schiedsrichter), z});
    const auto vor = [](const QString& a, const QString& b) { return VergleicheNamen(a, b) < 0; };
    switch (sortierung) {
        case VereinEinsatzSortierung::Name:
            auswahlSortiere(liste, [&](const AngezeigteZeile& a, const AngezeigteZeile& b) {
                const int c = VergleicheNamen(a.anzeige, b.anzeige);
                return c < 0 || (c == 0 && vor(a.zeile.Schiedsrichter.Vorname.q(), b.zeile.Schiedsrichter.Vorname.q()));
            });
            break;
        case VereinEinsatzSortierung::Spiele:
            // Among equal counts a row goes before only when both its display name and its
            // surname do.
            auswahlSortiere(liste, [&](const AngezeigteZeile& a, const AngezeigteZeile& b) {
                if (a.zeile.Spiele != b.zeile.Spiele) return a.zeile.Spiele > b.zeile.Spiele;
                return vor(a.anzeige, b.anzeige) && vor(a.zeile.Schiedsrichter.Name.q(), b.zeile.Schiedsrichter.Name.q());
            });
            break;
        // Within a league a row goes before another only when display name and first name both do:
        // A with first name Z and B with first name C have no order between them. Such a rule is
        // no strict weak ordering, which std::sort would require, so auswahlSortiere cannot simply
        // be exchanged for it.
        case VereinEinsatzSortierung::Liga:
            auswahlSortiere(liste, [&](const AngezeigteZeile& a, const AngezeigteZeile& b) {
                const int c = VergleicheNamen(a.zeile.LigaName.q(), b.zeile.LigaName.q());
                if (c != 0) return c < 0;
                return vor(a.anzeige, b.anzeige) &&
                       vor(a.zeile.Schiedsrichter.Vorname.q(), b.zeile.Schiedsrichter.Vorname.q());
            });
            break;
    }
    for (std::size_t i = 0; i < liste.size(); ++i) zeilen_[i] = liste[i].zeile;
}

QString SchiedsrichterVereinEinsatz::Bezeichnung(const TSchiedsrichter& s) {
    return (s.DoktorTitel == 1 ? QStringLiteral("Dr. ") : QString()) + SchiedsrichterAnzeigeName(s, true, AlleDaten);
}

// Compares labels, not referee numbers, because one person may have different numbers in two
// files. Only neighbours are compared, so the result depends on the sort: labels A, A, B, A give
// 1, 0, 2, 3.
std::vector<int> SchiedsrichterVereinEinsatz::LaufendeNummern() const {
    std::vector<int> nummern;
    QString letzte;
    int nummer = 0;
    for (const TVereinEinsatzZeile& z : zeilen_) {
        const QString bezeichnung = Bezeichnung(z.Schiedsrichter);
        nummern.push_back(bezeichnung != letzte ? ++nummer : 0);
        letzte = bezeichnung;
    }
    return nummern;
}

QStringList SchiedsrichterVereinEinsatz::Ueberschriften() {
    return {QStringLiteral(" "), QStringLiteral("Name"), QStringLiteral("Spiele"), QStringLiteral("Liga")};
}

std::vector<QStringList> SchiedsrichterVereinEinsatz::Zellen() const {
    std::vector<QStringList> zellen;
    const std::vector<int> nummern = LaufendeNummern();
    for (std::size_t i = 0; i < zeilen_.size(); ++i) {
        const TVereinEinsatzZeile& z = zeilen_[i];
        const int n = nummern[i];
        // A row numbered 0 leaves number and name blank, so several rows of one referee read as a
        // group under the first.
        zellen.push_back({n != 0 ? NachStellenEingerueckt(n, {4, 2, 0}) + QStringLiteral(".") : QString(),
                          n != 0 ? Bezeichnung(z.Schiedsrichter) : QString(),
                          z.Spiele == 0 ? QStringLiteral(" ") : NachStellenEingerueckt(z.Spiele, {5, 3}),
                          z.LigaName.q()});
    }
    return zellen;
}

QString SchiedsrichterVereinEinsatz::KopfText(bool alleLigen) const {
    return alleLigen ? QStringLiteral("Schiedsrichter Einsätze aus allen Ligen")
                     : QStringLiteral("Schiedsrichter Einsätze aus der ") + offen_.LigaName.q();
}

QString SchiedsrichterVereinEinsatz::SortierText(VereinEinsatzSortierung sortierung) {
    switch (sortierung) {
        case VereinEinsatzSortierung::Spiele: return QStringLiteral("Sortiert nach Anzahl gepfiffene Spiele");
        case VereinEinsatzSortierung::Liga: return QStringLiteral("Sortiert nach Liga");
        case VereinEinsatzSortierung::Name: break;
    }
    return QStringLiteral("Sortiert nach Schiedsrichter Namen");
}

QString SchiedsrichterVereinEinsatz::VereinsZeile(const QString& listenText) const {
    return QStringLiteral("Schiedsrichter Einsätze bei Spielen des ") + listenText;
}

// `alleLigen` and `sortierung` only choose the heading texts; the rows are taken from zeilen_ as
// they are. Pass the values last given to Filtere and Sortiere, or the heading will not fit the
// rows.
int SchiedsrichterVereinEinsatz::Exportiere(bool alleLigen, VereinEinsatzSortierung sortierung,
                                           const QString& listenText) const {
    TSeitenFormat f;
    f.Breite = 120;
    f.Schnittbreite = 85;
    f.Kopfzeilen = 10;
    f.Wiederholung = {1, 2, 3};
    f.LetzteEintragszeile = 58;
    f.RegelLaenge = 120;
    f.SeitenEnde = 85;  // "Seite 9" from column 79; a longer number keeps its end in the line
    f.SchlussLetzteSeite = 59;
    SeitenweiseAusgabe aus(f);
    aus.kopf(1).einfuegen(1, KopfText(alleLigen));
    aus.kopf(2).einfuegen(1, SortierText(sortierung));
    aus.kopf(3).einfuegen(1, QString(120, u'_'));
    const QString verein = VereinsZeile(listenText);
    // std::max keeps the start at column 1 or later, however long the club's text is.
    aus.kopf(6).einfuegen(std::max(1, ZentrierteSpalte(1, 85, static_cast<int>(verein.size()))), verein);
    AusgabeZeile& titel = aus.kopf(9);
    // Each text goes in at its column of the line as it stands, from left to right.
    titel.einfuegen(1, QStringLiteral("Lfd."));
    titel.einfuegen(6, QStringLiteral("Name"));
    titel.einfuegen(40, QStringLiteral("Spiele"));
    titel.einfuegen(48, QStringLiteral("Liga"));
    aus.kopf(10).einfuegen(1, QString(120, u'_'));
    const std::vector<int> nummern = LaufendeNummern();
    for (std::size_t i = 0; i < zeilen_.size(); ++i) {
        const TVereinEinsatzZeile& z = zeilen_[i];
        AusgabeZeile& zeile = aus.neueZeile();
        if (nummern[i] != 0) {
            zeile.rechtsbuendig(4, QString::number(nummern[i]) + QStringLiteral("."));
            zeile.einfuegen(6, Bezeichnung(z.Schiedsrichter));
        }
        // Counts up to three digits end in column 44; longer ones keep their start in column 42
        // and grow to the right. 7 ends in 44, 100 in 42 + 3 - 1 = 44, 1000 in 45. The largest
        // 16-bit count ends in 46, short of the league in 48.
        zeile.rechtsbuendig(z.Spiele >= 100 ? 42 + Stellenzahl(z.Spiele) - 1 : 44, QString::number(z.Spiele));
        zeile.einfuegen(48, z.LigaName.q());
    }
    // Read before abschliessen, while the output still stands on the line of the last entry. The
    // replaced rule has 2 blanks and 83 strokes, together the cut width of 85.
    const bool vollerSchluss = aus.seitenzeile() == f.LetzteEintragszeile;
    const int zeilen = aus.abschliessen();
    // The rule closing a partly filled last page stands two columns in.
    if (!vollerSchluss) AusgabeZeilen[zeilen - 1].setze(QStringLiteral("  ") + QString(83, u'_'));
    return zeilen;
}
