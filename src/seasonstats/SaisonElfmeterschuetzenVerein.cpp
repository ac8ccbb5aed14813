/*
 * Counts, for one club, the penalties each player converted and missed, and formats the result for
 * the grid and a paged text file. Berechne goes through the season's leagues, finds the club's
 * match on each matchday and loads its details into global records, which ZaehleSpiel then reads.
 * One map from player to row serves the whole run, so a player who appears in several leagues
 * still gets a single row. After sorting, the player records are loaded, and Name and SpielerSatz
 * depend on them.
 */
#include "seasonstats/SaisonElfmeterschuetzenVerein.h"

#include <algorithm>

#include "core/Auswahlsortierung.h"
#include "core/SeitenweiseAusgabe.h"
#include "core/SpielDetailDatei.h"
#include "core/TLigaControl.h"
#include "core/TSaisonDaten.h"
#include "core/TSpielDetails.h"
#include "core/TextRoutinen.h"
#include "core/VereinsLookups.h"
#include "seasonstats/SaisonLigen.h"

namespace {

// The two event kinds that count as converted penalties; other kinds are passed over in
// ZaehleSpiel.
constexpr std::uint8_t Foulelfmeter = 3;
constexpr std::uint8_t Handelfmeter = 4;

// Stays at 255 instead of wrapping to 0, as the counters are one byte wide.
std::uint8_t plusEins(std::uint8_t wert) { return wert == 0xFF ? wert : static_cast<std::uint8_t>(wert + 1); }

// Finds the player's row or appends an empty one. The reference holds only until the next call,
// since appending may move the vector's contents.
TElfmeterschuetzeZeile& ZeileVon(std::vector<TElfmeterschuetzeZeile>& zeilen,
                                 std::map<std::uint16_t, std::size_t>& zeileVon, std::uint16_t spieler) {
    const auto [it, neu] = zeileVon.try_emplace(spieler, zeilen.size());
    if (neu) zeilen.push_back({.SpielerNummer = spieler});
    return zeilen[it->second];
}

// A count of the grid: the number after `einstellig` blanks below 10, else `mehrstellig`.
QString Zahl(int wert, int einstellig, int mehrstellig) {
    // Zahl(7, 13, 11) gives 13 blanks before the 7, Zahl(12, 13, 11) gives 11 before the 12.
    return QString(wert < 10 ? einstellig : mehrstellig, u' ') + QString::number(wert);
}

}  // namespace

QString SaisonElfmeterschuetzenVerein::VereinText() const { return VereinsName(verein_).left(30); }

// Works on the details of the match loaded last, so Berechne has to clear and load them before
// each call.
void SaisonElfmeterschuetzenVerein::ZaehleSpiel(std::map<std::uint16_t, std::size_t>& zeileVon) {
    for (const TDetailDatensatz& satz : Ereignisse) {
        if (satz.Detailart != 'T') continue;
        for (const TSpielEreignis& ev : satz.Ereignis.Eintrag) {
            // The events of both clubs stand in the same records, so the opponent's are dropped
            // here, along with entries that name no player.
            if (ev.SpielerNummer == 0 || ev.VereinsNummer != verein_) continue;
            if (ev.Art != Foulelfmeter && ev.Art != Handelfmeter) continue;
            TElfmeterschuetzeZeile& z = ZeileVon(zeilen_, zeileVon, ev.SpielerNummer);
            z.Verwandelt = plusEins(z.Verwandelt);
            z.Gesamt = plusEins(z.Gesamt);
        }
    }
    // Missed penalties come from a record of their own with six places. Both parts raise Gesamt,
    // which makes it the sum of the other two counters until one of them reaches its limit.
    const TElfmeterDaten& e = VerschosseneElfmeter.Elfmeter;
    for (int i = 1; i <= 6; ++i) {
        if (e.VereinsNummern[i] != verein_ || e.Schuetzen[i] == 0) continue;
        TElfmeterschuetzeZeile& z = ZeileVon(zeilen_, zeileVon, e.Schuetzen[i]);
        z.Verschossen = plusEins(z.Verschossen);
        z.Gesamt = plusEins(z.Gesamt);
    }
}

void SaisonElfmeterschuetzenVerein::Berechne(std::uint16_t verein, const Fortschritt& fortschritt) {
    verein_ = verein;
    zeilen_.clear();
    saetze_.Leere();
    // Without a club the list stays empty; the old rows and player records are already gone by
    // then.
    if (verein == 0) return;
    std::map<std::uint16_t, std::size_t> zeileVon;
    FuerJedeDetailLigaDerSaison(fortschritt, [this, verein, &zeileVon](const TLigaSaisonEintrag&, const QString&) {
        // Taken anew for each league, as the number of matchdays may differ. It is capped at 46.
        const int letzter = std::min<int>(SaisonDaten.AnzahlSpieltage, 46);
        for (int d = 1; d <= letzter; ++d) {
            for (const TSpielpaarung& s : Spieltage[d].Paarungen) {
                if (s.HeimVerein != verein && s.GastVerein != verein) continue;
                // The club's first match of the matchday is its match there.
                int position = 0;
                if (s.Spielstatus == 1 && s.Spielnummer != 0 && SucheSpielIndex(s.Spielnummer, position)) {
                    // Both records are emptied before loading, so that nothing from the previous
                    // match is counted twice.
                    ClearEreignisse();
                    ClearVerschosseneElfmeter();
                    DetailAnzahlen anzahlen{};
                    DetailSatznummern satznummern{};
                    LadeSpielDetails(anzahlen, satznummern);
                    ZaehleSpiel(zeileVon);
                }
                // Reached even if the match was not counted, so a second pairing of the club on
                // that matchday is not considered.
                break;
            }
        }
    });
    auswahlSortiere(zeilen_, [](const TElfmeterschuetzeZeile& a, const TElfmeterschuetzeZeile& b) {
        // Only the total decides; converted penalties do not break a tie.
        return a.Gesamt > b.Gesamt;
    });
    saetze_.Lade(zeilen_, [](const TElfmeterschuetzeZeile& z) { return z.SpielerNummer; });
}

const TElfmeterschuetzeZeile& SaisonElfmeterschuetzenVerein::HoleZeile(int k) const {
    return ZeileOderLeer(zeilen_, k);
}

TSpieler SaisonElfmeterschuetzenVerein::SpielerSatz(int k) const { return saetze_.Satz(HoleZeile(k).SpielerNummer); }

QString SaisonElfmeterschuetzenVerein::Name(int k) const { return saetze_.Name(HoleZeile(k).SpielerNummer).left(45); }

QStringList SaisonElfmeterschuetzenVerein::Zellen(int k) const {
    const TElfmeterschuetzeZeile& z = HoleZeile(k);
    return {Name(k), Zahl(z.Gesamt, 13, 11), Zahl(z.Verwandelt, 17, 15), Zahl(z.Verschossen, 17, 15)};
}

int SaisonElfmeterschuetzenVerein::SchreibeTextExport() const {
    TSeitenFormat f;
    f.Breite = 80;
    f.Kopfzeilen = 10;
    f.LetzteEintragszeile = 10 + ExportZeilenJeSeite;
    f.RegelLaenge = 74;
    f.SeitenSpalte = 68;
    SeitenweiseAusgabe aus(f);
    aus.kopf(1).einfuegen(1, kopf_);
    aus.kopf(2).einfuegen(1, QString(74, u'_'));
    const QString titel = QStringLiteral("Saison Elfmeterschützen vom ") + VereinText().left(90);
    // Centres the title over 72 columns, with halves rounded to the even number. A club name of 10
    // characters makes a title of 38, so (72 - 38) / 2 = 17 and it starts in column 19; with 11
    // characters 16.5 becomes 16 and it starts in column 18.
    aus.kopf(5).einfuegen(static_cast<int>(RundeHalbGerade((72.0 - static_cast<double>(titel.size())) / 2.0)) + 2,
                          titel);
    AusgabeZeile& z8 = aus.kopf(8);
    z8.einfuegen(39, QStringLiteral("Gesamt"));
    z8.einfuegen(48, QStringLiteral("Verwandelte"));
    z8.einfuegen(61, QStringLiteral("Verschossene"));
    AusgabeZeile& z9 = aus.kopf(9);
    z9.einfuegen(3, QStringLiteral("Spieler"));
    z9.einfuegen(38, QStringLiteral("Elfmeter"));
    z9.einfuegen(50, QStringLiteral("Elfmeter"));
    z9.einfuegen(63, QStringLiteral("Elfmeter"));
    aus.kopf(10).einfuegen(3, QString(70, u'_'));
    const auto rechts = [](AusgabeZeile& zeile, int spalte, int wert) {
        const QString text = QString::number(wert);
        // Puts the last digit in column spalte + 1: for 40, a 7 stands in column 41 and a 12 in
        // columns 40 and 41.
        zeile.einfuegen(spalte + 2 - static_cast<int>(text.size()), text);
    };
    for (int k = 1; k <= Zeilenanzahl(); ++k) {
        const TElfmeterschuetzeZeile& z = HoleZeile(k);
        AusgabeZeile& zeile = aus.neueZeile();
        zeile.einfuegen(3, Name(k));
        rechts(zeile, 40, z.Gesamt);
        // Zeros are left blank in the text file, whereas the grid cells show them.
        if (z.Verwandelt != 0) rechts(zeile, 52, z.Verwandelt);
        if (z.Verschossen != 0) rechts(zeile, 65, z.Verschossen);
    }
    return aus.abschliessen();
}
