/*
 * Gathers decisive matches season by season, ranks them by key goals and difference, cuts the list
 * to what the grid shows and turns the rows into cells, match references and text lines.
 * BerechneLiga or BerechneVerein must run first, then SortiereSiege, then Kuerze, because the cut
 * relies on the sorted order. Up to Kuerze the rows carry the club numbers as stored in the match;
 * Kuerze replaces them with those of the row's season, which the cells and the text file then look
 * up by name.
 */
#include "history/LigaHoechstenSiege.h"

#include <algorithm>
#include <cstdlib>

#include "core/AuswahlsortierungNachRang.h"
#include "core/SeitenweiseAusgabe.h"
#include "core/TSaisonDaten.h"
#include "core/TextExport.h"
#include "core/VereinsLookups.h"
#include "history/RekordSaisons.h"

namespace {

// Copies what a row needs out of the season, matchday and match records. The key is the higher
// score, whichever side it belongs to: 2:7 gives key 7 and difference 5. BerechneVerein overwrites
// the key afterwards.
THoechsterSieg Zeile(const TLigaSaisonEintrag& e, const TSpieltag& tag, const TSpielpaarung& s) {
    THoechsterSieg z;
    z.Saison = e.Saison;
    z.Spieltag = tag.Spieltagnummer;
    z.SpielNummer = s.Spielnummer;
    z.HeimVerein = s.HeimVerein;  // as stored; the season's number once the row is kept
    z.GastVerein = s.GastVerein;
    z.HeimTore = s.HeimTore;
    z.GastTore = s.GastTore;
    z.Differenz = static_cast<std::int8_t>(std::abs(s.HeimTore - s.GastTore));
    z.Schluesseltore = std::max(s.HeimTore, s.GastTore);
    z.LigaExt = e.LigaExt;
    return z;
}

}  // namespace

// In the league view `modus` has no effect; in the club view every value except Niederlagen gives
// the title for wins.
QString LigaHoechstenSiege::Ausgabetitel(bool verein, int modus) {
    if (!verein) return QStringLiteral("Drucken der höchsten Siege");
    return modus == SiegeModus::Niederlagen ? QStringLiteral("Drucken der höchsten Niederlagen eines Verein")
                                            : QStringLiteral("Drucken der höchsten Siege eines Verein");
}

QString LigaHoechstenSiege::ModusText(int modus) {
    return modus == SiegeModus::Niederlagen ? QStringLiteral("Die höchsten Niederlagen")
                                            : QStringLiteral("Die höchsten Siege");
}

QStringList LigaHoechstenSiege::Spaltentitel() {
    return {QStringLiteral("Saison"), QStringLiteral("Spielpaarung"), QStringLiteral("Ergebnis")};
}

void LigaHoechstenSiege::BerechneLiga(const Fortschritt& fortschritt) {
    // Rows of an earlier run are dropped first, so a repeated calculation does not add to them.
    zeilen_.clear();
    verein_ = false;
    modus_ = SiegeModus::Siege;
    FuerJedeRekordSaison(fortschritt, [this](const TLigaSaisonEintrag& e) {
        // A season that fails to load is left out and the remaining seasons still count.
        if (!LadeRekordSaison(e)) return;
        LadeRekordSpieltage(e);
        for (int t = 1; t <= RekordSpieltage(); ++t) {
            for (const TSpielpaarung& s : RekordSpieleAm(t)) {
                // A match without status 1 or with equal goals, such as 2:2, gives no row.
                if (s.Spielstatus == 1 && s.HeimTore != s.GastTore) zeilen_.push_back(Zeile(e, Spieltage[t], s));
            }
        }
    });
}

void LigaHoechstenSiege::BerechneVerein(std::uint16_t verein, int modus, const Fortschritt& fortschritt) {
    zeilen_.clear();
    verein_ = true;
    modus_ = modus;
    FuerJedeRekordSaison(fortschritt, [this, verein, modus](const TLigaSaisonEintrag& e) {
        if (!LadeRekordSaison(e)) return;
        // The chosen club may have another number in this season, so the matches below are
        // compared with `nummer`, not with `verein`.
        const std::uint16_t nummer = VereinsNummerZurSaison(e.Saison.sv(), verein);
        // Checked before the matchdays are loaded, which spares that work for seasons without the
        // club.
        if (!SpieltRekordSaison(nummer)) return;
        LadeRekordSpieltage(e);
        for (int t = 1; t <= RekordSpieltage(); ++t) {
            for (const TSpielpaarung& s : RekordSpieleAm(t)) {
                if (s.Spielstatus != 1 || (s.HeimVerein != nummer && s.GastVerein != nummer)) continue;
                const int eigene = s.HeimVerein == nummer ? s.HeimTore : s.GastTore;
                const int andere = s.HeimVerein == nummer ? s.GastTore : s.HeimTore;
                // Draws fail both tests. If the club loses 3:1 away, eigene is 1 and andere 3: the
                // row is kept for Niederlagen and skipped for Siege.
                if (modus == SiegeModus::Niederlagen ? eigene >= andere : eigene <= andere) continue;
                THoechsterSieg z = Zeile(e, Spieltage[t], s);
                // Replaces the winner's goals set by Zeile. For a win both are the same; a 1:6
                // defeat gets key 1 instead of 6.
                z.Schluesseltore = static_cast<std::uint16_t>(eigene);
                zeilen_.push_back(z);
                break;  // one row per matchday
            }
        }
    });
}

void LigaHoechstenSiege::SortiereZeilen(std::vector<THoechsterSieg>& zeilen, int sichtbar) {
    // The order of the exchange selection sort by key goals, then difference, both descending,
    // for every decisive match of the league. Both are small numbers: the ranks come from
    // counting the rows of each pair of values, highest first, instead of comparing rows.
    const auto wert = [](const THoechsterSieg& z) {
        // Packs both sort criteria into one number, the key goals in the upper bits so that they
        // decide first. Adding 128 keeps a signed difference in order within the low byte. Key 7
        // with difference 5 gives 7 * 256 + 133 = 1925, ahead of key 6 with difference 6, which
        // gives 1670.
        return (static_cast<std::size_t>(z.Schluesseltore) << 8) | static_cast<std::uint8_t>(z.Differenz + 128);
    };
    const std::size_t anzahl = zeilen.size();
    if (anzahl < 2) return;
    std::size_t hoechster = 0;
    for (const THoechsterSieg& z : zeilen) hoechster = std::max(hoechster, wert(z));
    // Limits the counting table to 65536 entries; key goals up to 255 fit, 256 or more take the
    // comparing path.
    if (hoechster >= (std::size_t{1} << 16)) {
        // Key goals beyond any match's goals: ranked by comparing.
        auswahlSortiereNachRang(zeilen, [](const THoechsterSieg& spaeter, const THoechsterSieg& bisher) {
            if (spaeter.Schluesseltore != bisher.Schluesseltore) return spaeter.Schluesseltore > bisher.Schluesseltore;
            return spaeter.Differenz > bisher.Differenz;
        });
        KuerzeZeilen(zeilen, sichtbar);
        return;
    }
    // Per value first its number of rows, then its rank.
    std::vector<std::size_t> rangVon(hoechster + 1, 0);
    for (const THoechsterSieg& z : zeilen) ++rangVon[wert(z)];
    // The rows kept: all of them, or the ranks up to the one of row `sichtbar` - 1 with its ties.
    const bool gekuerzt = sichtbar >= 2 && anzahl > static_cast<std::size_t>(sichtbar);
    // With `sichtbar` 20 and 50 rows this is 19, the row whose whole tie group must still be
    // included.
    const std::size_t bisZeile = gekuerzt ? static_cast<std::size_t>(sichtbar - 1) : anzahl;
    std::size_t raenge = 0;
    std::size_t vordere = 0;
    std::size_t davor = 0;
    // Runs from the highest value down to 0; the test comes before the decrement takes effect, so
    // the unsigned counter ends the loop correctly.
    for (std::size_t w = hoechster + 1; w-- > 0;) {
        if (rangVon[w] == 0) continue;
        // The count has to be read before the next line overwrites the same slot with the rank.
        davor += rangVon[w];
        rangVon[w] = raenge++;
        // Fixed once, at the first group that reaches bisZeile. With bisZeile 19 and groups of 10,
        // 7 and 5 rows, davor goes 10, 17, 22, so three ranks and 22 rows are kept.
        if (vordere == 0 && davor >= bisZeile) vordere = raenge;
    }
    std::vector<std::size_t> rang(anzahl);
    for (std::size_t k = 0; k < anzahl; ++k) rang[k] = rangVon[wert(zeilen[k])];
    std::vector<THoechsterSieg> sortiert;
    // Yields row indices. An exchange selection sort can reorder equal rows, so a stable sort in
    // its place could list ties differently.
    const std::vector<std::size_t> folge = auswahlFolgeNachRang(rang, vordere);
    sortiert.reserve(folge.size());
    for (const std::size_t k : folge) sortiert.push_back(zeilen[k]);
    zeilen = std::move(sortiert);
}

void LigaHoechstenSiege::SortiereSiege(int sichtbar) { SortiereZeilen(zeilen_, sichtbar); }

void LigaHoechstenSiege::KuerzeZeilen(std::vector<THoechsterSieg>& zeilen, int sichtbar) {
    if (sichtbar < 2 || static_cast<int>(zeilen.size()) <= sichtbar) return;
    // With `sichtbar` 20 and 25 rows, 19 rows are kept at first; if the next two tie with the
    // 19th, 21 remain. Ties can thus take the list past `sichtbar`.
    std::size_t ende = static_cast<std::size_t>(sichtbar - 1);
    const THoechsterSieg& letzte = zeilen[ende - 1];
    while (ende < zeilen.size() && zeilen[ende].Schluesseltore == letzte.Schluesseltore &&
           zeilen[ende].Differenz == letzte.Differenz) {
        ++ende;
    }
    zeilen.resize(ende);
}

// After SortiereSiege with the same `sichtbar` the cut changes nothing more, but the club numbers
// still have to be converted. Call it once per calculation: a second call would look up numbers
// that are already converted.
void LigaHoechstenSiege::Kuerze(int sichtbar) {
    KuerzeZeilen(zeilen_, sichtbar);
    // The clubs of the rows kept, under their numbers of that season.
    for (THoechsterSieg& z : zeilen_) {
        z.HeimVerein = VereinsNummerZurSaison(z.Saison.sv(), z.HeimVerein);
        z.GastVerein = VereinsNummerZurSaison(z.Saison.sv(), z.GastVerein);
    }
}

const THoechsterSieg& LigaHoechstenSiege::HoleZeile(int k) const { return ZeileOderLeer(zeilen_, k); }

std::optional<TGelistetesSpiel> LigaHoechstenSiege::Spiel(int k) const {
    // Rows count from 1, so 0 and anything past the last row name no match.
    if (k < 1 || k > Zeilenanzahl()) return std::nullopt;
    const THoechsterSieg& z = HoleZeile(k);
    return TGelistetesSpiel{z.LigaExt.q(), z.Saison.q(), z.Spieltag, z.SpielNummer};
}

QStringList LigaHoechstenSiege::Zellen(int k) const {
    const THoechsterSieg& z = HoleZeile(k);
    const QString paarung = VereinsName(z.HeimVerein) + QStringLiteral(" - ") + VereinsName(z.GastVerein);
    // A one-digit home score gets two more leading spaces than a two-digit one: with einzug_ 0,
    // 7:2 is led by four and 10:2 by two.
    const QString ergebnis = QString(einzug_ + (z.HeimTore >= 10 ? 2 : 4), u' ') + QString::number(z.HeimTore) + u':' +
                             QString::number(z.GastTore);
    return {z.Saison.q(), paarung, ergebnis};
}

int LigaHoechstenSiege::SchreibeTextExport() const {
    TSeitenFormat f;
    f.Breite = 120;
    f.Schnittbreite = 80;
    f.Kopfzeilen = 8;
    f.LetzteEintragszeile = 59;
    f.RegelLaenge = 80;
    f.SeitenSpalte = 74;
    SeitenweiseAusgabe aus(f);
    aus.kopf(1).einfuegen(1, labelLiga_);
    // The heading follows verein_ and modus_ as the last calculation left them.
    const QString titel = !verein_ ? QStringLiteral("Die höchsten Siege")
                                   : (modus_ == SiegeModus::Niederlagen ? QStringLiteral("Die höchsten Niederlagen des ")
                                                                       : QStringLiteral("Die höchsten Siege des ")) +
                                         vereinsName_;
    aus.kopf(2).einfuegen(1, titel);
    aus.kopf(3).einfuegen(1, QString(80, u'_'));
    aus.kopf(7).einfuegen(6, QStringLiteral("Saison"));
    aus.kopf(7).einfuegen(15, QStringLiteral("Spielpaarung"));
    aus.kopf(7).einfuegen(68, QStringLiteral("Ergebnis"));
    aus.kopf(8).einfuegen(6, QString(70, u'_'));
    for (int k = 1; k <= Zeilenanzahl(); ++k) {
        const THoechsterSieg& r = HoleZeile(k);
        AusgabeZeile& z = aus.neueZeile();
        z.einfuegen(6, r.Saison);
        z.einfuegen(15, VereinsName(r.HeimVerein) + QStringLiteral(" - ") + VereinsName(r.GastVerein));
        // Home goals end in column 71 and the colon stands in column 72, so the results line up at
        // the colon for any number of digits.
        z.rechtsbuendig(71, QString::number(r.HeimTore));
        z.einfuegen(72, u':' + QString::number(r.GastTore));
    }
    return aus.abschliessen(60);
}
