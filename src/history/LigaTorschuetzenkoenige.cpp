/*
 * Finds the top scorers by loading one season after another into the shared season data and
 * copying what is needed into zeilen_. The players' records are fetched together afterwards and
 * complete the rows. Sorting, cell texts and the text file then work from these rows, not from the
 * season data. LadeZeilenSaison goes the opposite way and brings the season of a finished row back
 * into memory.
 */
#include "history/LigaTorschuetzenkoenige.h"

#include <algorithm>
#include <map>

#include "core/Auswahlsortierung.h"
#include "core/KaderDatei.h"
#include "core/LigaAuswahl.h"
#include "core/LigaLookups.h"
#include "core/Pfade.h"
#include "core/SaisonDateien.h"
#include "core/Saisondatei.h"
#include "core/TKaderEintrag.h"
#include "core/TLigaControl.h"
#include "core/TSaisonDaten.h"
#include "core/TextRoutinen.h"
#include "core/VereinsLookups.h"
#include "history/RekordSaisons.h"
#include "seasonstats/SaisonMasken.h"

namespace {

// The date of the highest matchday with fixtures ("TTMMJJJJ" turned into "JJJJMMTT"); empty
// when that matchday carries no date.
QString DatumDesLetztenSpieltags() {
    // Counting down makes the first slot in use the highest matchday; a Spieltagnummer of 0 marks
    // an unused slot.
    for (long long tag = decltype(Spieltage)::groesse; tag >= 1; --tag) {
        const TSpieltag& t = Spieltage[tag];
        if (t.Spieltagnummer == 0) continue;
        const QString datum = t.Datum.q();
        const bool gueltig =
            datum.size() == 8 && std::all_of(datum.begin(), datum.end(), [](QChar c) { return c.isDigit(); });
        // "15052004" becomes "20040515", which sorts correctly as plain text. When the date is not
        // eight digits, the search ends here with an empty result instead of falling back to an
        // earlier matchday.
        return gueltig ? datum.mid(4, 4) + datum.mid(2, 2) + datum.mid(0, 2) : QString();
    }
    return {};
}

}  // namespace

void LigaTorschuetzenkoenige::BerechneStatistik(const Fortschritt& fortschritt) {
    zeilen_.clear();
    ueberschrift_ = KopfLiga();
    kopf_ = LigaControl.LigaName.q();
    const pfad::Vorgang vorgang;
    TLigaSaisonList liste(LigaControl);
    liste.Suchen(AlleSaisonsMaske(Saisondateiart::Kaderdatei));
    FuerJedenListenEintrag(liste, fortschritt, [this](const TLigaSaisonEintrag& e) {
        if (IstGeteilteSaisonRunde(e)) return;
        // Emptying all three stores first keeps leftovers of the previous season out of the goal
        // maximum and the reference date.
        ClearSaisonDaten();
        ClearSpieltage();
        ClearKader();
        LadeSaisonDaten(e.Saison.sv(), e.LigaExt.sv(), e.DatenPfad);
        LadeSpieltage(e.Saison.sv(), e.LigaExt.sv(), e.DatenPfad);
        LadeKader(e.Saison.sv(), e.LigaExt.sv(), e.DatenPfad);
        // Reads the shared Spieltage, so it must come after LadeSpieltage for this season.
        const QString bezug = DatumDesLetztenSpieltags();
        // The squad entries with the most goals, in squad order (the order the selection sort of
        // the squad by goals gives them).
        std::uint8_t meiste = 0;
        // Two passes are needed because the maximum is known only at the end of the first. With
        // goals of 18, 21 and 21, both entries with 21 become rows. An empty squad, or one without
        // goals, leaves the maximum at 0 and adds no row.
        for (const TKaderEintrag& k : Kader) meiste = std::max(meiste, k.LigaZaehler.Tore);
        if (meiste == 0) return;
        for (const TKaderEintrag& k : Kader) {
            if (k.LigaZaehler.Tore != meiste) continue;
            TTorschuetzenkoenigZeile z;
            z.Saison = e.Saison;
            z.LigaExt = e.LigaExt;
            z.Bezugsdatum = bezug;
            // Only the number is known from the squad; the names are filled in once all seasons
            // have been read.
            z.Spieler.SpielerNummer = k.SpielerNummer;
            z.Tore = k.LigaZaehler.Tore;
            z.VereinsNummer = k.VereinsNummer;
            zeilen_.push_back(z);
        }
    });
    // Collecting the numbers first allows one fetch for all seasons. A player who led several
    // seasons is in this list several times.
    std::vector<std::uint16_t> nummern;
    for (const TTorschuetzenkoenigZeile& z : zeilen_) nummern.push_back(z.Spieler.SpielerNummer);
    const SpielerNachNummern spieler = AllzeitSpielerHolen(nummern);
    for (TTorschuetzenkoenigZeile& z : zeilen_) {
        const TSpieler* satz = spieler.finde(z.Spieler.SpielerNummer);
        if (satz != nullptr) z.Spieler = ListenSpieler(z.Spieler.SpielerNummer, satz, true);
    }
}

void LigaTorschuetzenkoenige::Sortiere(int ordnung) {
    const auto name = [](const TTorschuetzenkoenigZeile& a, const TTorschuetzenkoenigZeile& b) {
        return a.Spieler.Nachname.sv() < b.Spieler.Nachname.sv();
    };
    // The comparison is true only when the later row must go ahead of the best one so far. By
    // goals, 30 beats 28 whatever the season; the surname decides only between equal goals of the
    // same season, and equal goals of different seasons are not ranked against each other.
    auswahlSortiere(zeilen_, [ordnung, name](const TTorschuetzenkoenigZeile& spaeter,
                                             const TTorschuetzenkoenigZeile& bisher) {
        const std::string_view a = spaeter.Saison.sv();
        const std::string_view b = bisher.Saison.sv();
        switch (ordnung) {
            case KoenigOrdnung::SaisonAufsteigend: return a < b || (a == b && name(spaeter, bisher));
            case KoenigOrdnung::NachToren:
                return spaeter.Tore > bisher.Tore || (spaeter.Tore == bisher.Tore && a == b && name(spaeter, bisher));
            // Besides SaisonAbsteigend, a value outside KoenigOrdnung also ends up here and sorts
            // descending.
            default: return a > b || (a == b && name(spaeter, bisher));
        }
    });
}

QString LigaTorschuetzenkoenige::Name(const TTorschuetzenkoenigZeile& zeile) {
    return AllzeitName(zeile.Spieler, zeile.Bezugsdatum);
}

QString LigaTorschuetzenkoenige::SaisonZelle(int k) const {
    const QString saison = HoleZeile(k).Saison.q();
    // Rows count from 1, so the first has no predecessor to compare with. A repeated season gives
    // a single blank rather than an empty string, and SchreibeTextExport tests for exactly that
    // blank.
    return k > 1 && HoleZeile(k - 1).Saison.q() == saison ? QStringLiteral(" ") : saison;
}

QStringList LigaTorschuetzenkoenige::Zellen(int k, int einzug) const {
    const TTorschuetzenkoenigZeile& z = HoleZeile(k);
    // The second cell stays empty because the window paints the flag there. einzug widens the
    // first two indents only: 0 gives 4, 2 and 0, while 3 gives 7, 5 and 0.
    return {SaisonZelle(k), QString(), Name(z), NachStellenEingerueckt(z.Tore, {einzug + 4, einzug + 2, 0}),
            VereinsName(z.VereinsNummer)};
}

bool LigaTorschuetzenkoenige::LadeZeilenSaison(const TTorschuetzenkoenigZeile& zeile) {
    if (zeile.Saison.q().trimmed().isEmpty()) return false;
    // The row stores no data path, so the squad is loaded through LigaControl, which by then
    // points to the row's league.
    LadeSaisonDerZeile(zeile.LigaExt.sv(), zeile.Saison, [&zeile] {
        ClearKader();
        LadeKader(zeile.Saison.sv(), LigaControl.LigaExt.sv(), LigaControl.DatenPfad);
    });
    return true;
}

int LigaTorschuetzenkoenige::SchreibeTextExport() const {
    TSeitenFormat f;
    f.Breite = 80;
    f.Kopfzeilen = 7;
    f.LetzteEintragszeile = 58;  // 51 rows a page
    f.RegelLaenge = 80;
    f.SeitenEnde = 80;
    SeitenweiseAusgabe aus(f);
    aus.kopf(1).einfuegen(1, ueberschrift_);
    aus.kopf(2).einfuegen(1, QStringLiteral("Die Torschützenkönige"));
    aus.kopf(3).einfuegen(1, QString(80, u'_'));
    aus.kopf(6).einfuegen(2, QStringLiteral("Saison"));
    aus.kopf(6).einfuegen(11, QStringLiteral("Nat."));
    aus.kopf(6).einfuegen(16, QStringLiteral("Name"));
    aus.kopf(6).einfuegen(50, QStringLiteral("Tore"));
    aus.kopf(6).einfuegen(56, QStringLiteral("Verein"));
    aus.kopf(7).einfuegen(2, QString(80, u'_'));
    for (int k = 1; k <= Zeilenanzahl(); ++k) {
        const TTorschuetzenkoenigZeile& z = HoleZeile(k);
        AusgabeZeile& zeile = aus.neueZeile();
        const QString saison = SaisonZelle(k);
        if (saison != u" ") zeile.einfuegen(2, saison);
        // The text file prints the code of the nationality where the grid shows a flag.
        zeile.einfuegen(11, z.Spieler.Nationalitaet1);
        zeile.einfuegen(16, Name(z).left(55));
        // A single digit moves one place to the right, so that the 9 stands under the 1 of 21.
        zeile.einfuegen(51, NachStellenEingerueckt(z.Tore, {1, 0}));
        zeile.einfuegen(56, VereinsName(z.VereinsNummer));
    }
    return aus.abschliessen();
}
