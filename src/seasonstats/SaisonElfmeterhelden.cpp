/*
 * Counts saved penalties per goalkeeper and turns the result into ranked rows, grid cells and a
 * paged text file. Berechne walks the season held in the global matchday table, loads each match's
 * details into the global missed-penalty record and adds to one row per goalkeeper. Names and
 * pictures are fetched afterwards for the numbers found, and the sort comes last because it needs
 * the surnames. SetzeKopf fills the header texts separately, so it has to run before the export as
 * well as Berechne. The readers address rows from 1.
 */
#include "seasonstats/SaisonElfmeterhelden.h"

#include <algorithm>

#include "core/Arr1.h"
#include "core/Auswahlsortierung.h"
#include "core/BildLookups.h"
#include "core/DatumRoutinen.h"
#include "core/SeitenweiseAusgabe.h"
#include "core/SpielDetailDatei.h"
#include "core/TLigaControl.h"
#include "core/TSaisonDaten.h"
#include "core/TSpielDetails.h"
#include "core/VereinsLookups.h"
#include "seasonstats/SpielerNachNummer.h"

namespace {

// The saves cell and column of the text file: the number after blanks, a single blank for none.
QString Paradentext(int paraden, int blanksEinstellig, int blanksZweistellig) {
    if (paraden == 0) return QStringLiteral(" ");
    // In the text file, with 3 and 2 blanks, 5 becomes three blanks and "5", 12 becomes two blanks
    // and "12", so the last digits line up.
    return QString(paraden < 10 ? blanksEinstellig : blanksZweistellig, u' ') + QString::number(paraden);
}

}  // namespace

void SaisonElfmeterhelden::SetzeKopf() {
    ligaText_ = LigaMitSaison(LigaControl.LigaName.q(), SaisonDaten.Saison.q());
    spieltagText_ = QString::number(spieltag_) + QStringLiteral(". Spieltag");
    // The matchday is checked before it is used as an index; an invalid one leaves the date empty
    // while the matchday text is still set.
    datumText_ = Arr1<TSpieltag, 46>::gueltig(spieltag_)
                     ? DatumUmwandeln(QStringLiteral("TT.MM.JJJJ"), QStringLiteral("TTMMJJJJ"),
                                      Spieltage[spieltag_].Datum.q())
                     : QString();
}

void SaisonElfmeterhelden::Berechne() {
    zeilen_.clear();
    // Maps a goalkeeper's number to his position in zeilen_. Positions stay right while the vector
    // grows, where pointers would not, but they no longer hold after the sort.
    std::map<std::uint16_t, std::size_t> zeileVon;
    // Both limits are capped to the bounds used for the tables. Matchday 0 makes the loop run zero
    // times and leaves the list empty.
    const int letzterTag = std::min<int>(spieltag_, 46);
    const int spiele = std::min<int>(SaisonDaten.SpieleProSpieltag, 12);
    for (int d = 1; d <= letzterTag; ++d) {
        for (int m = 1; m <= spiele; ++m) {
            const TSpielpaarung& s = Spieltage[d].Paarungen[m];
            int position = 0;
            // The index search stands directly before the load because LadeSpielDetails is given
            // no match number of its own.
            if ((s.Spielstatus != 1 && s.Spielstatus != 2) || s.Spielnummer == 0 ||
                !SucheSpielIndex(s.Spielnummer, position))
                continue;
            // Emptied first, so that entries of the previous match cannot be counted again for
            // this one.
            ClearVerschosseneElfmeter();
            DetailAnzahlen anzahlen{};
            DetailSatznummern satznummern{};
            LadeSpielDetails(anzahlen, satznummern);
            const TElfmeterDaten& e = VerschosseneElfmeter.Elfmeter;
            for (int i = 1; i <= 6; ++i) {
                const std::uint16_t torhueter = e.Torhueter[i];
                if (torhueter == 0) continue;
                // The record names the taker's club, so the goalkeeper belongs to the opponent:
                // with home club 12 and guest club 30, a taker of club 12 gives 30.
                const std::uint16_t verein = e.VereinsNummern[i] == s.HeimVerein ? s.GastVerein : s.HeimVerein;
                // The size before the insertion is exactly the position that push_back fills when
                // the number is new.
                const auto [it, neu] = zeileVon.try_emplace(torhueter, zeilen_.size());
                if (neu) {
                    TTorhueterZeile z;
                    z.SpielerNummer = torhueter;
                    z.Paraden = 1;
                    z.Verein = verein;
                    zeilen_.push_back(z);
                    continue;
                }
                TTorhueterZeile& z = zeilen_[it->second];
                // Stops at 65535 instead of wrapping round to 0.
                if (z.Paraden < 0xFFFF) ++z.Paraden;
                // Compared with the first club only. Saves for clubs 5, 8 and 9 in that order
                // leave 5 and 9, and a later save for 5 changes neither.
                if (verein != z.Verein) z.ZweiterVerein = verein;
            }
        }
    }
    std::vector<std::uint16_t> nummern;
    nummern.reserve(zeilen_.size());
    for (const TTorhueterZeile& z : zeilen_) nummern.push_back(z.SpielerNummer);
    const SpielerNachNummern saetze = LadeSpielerNachNummer(nummern);
    for (TTorhueterZeile& z : zeilen_) {
        const TSpieler* gelesen = saetze.finde(z.SpielerNummer);
        // A goalkeeper without a player record keeps his row and his count, with an empty name and
        // no picture.
        if (gelesen == nullptr) continue;
        z.Nachname = gelesen->Nachname.q();
        z.Vorname = gelesen->Vorname.q().left(15);
        // The found record is read-only and the picture routine wants a writable span, so it works
        // on a copy, passed as a span of one.
        TSpieler satz = *gelesen;
        SpielerBilderSetzen(std::span<TSpieler>(&satz, 1));
        z.Bild = satz.Bild.q();
    }
    auswahlSortiere(zeilen_, [](const TTorhueterZeile& a, const TTorhueterZeile& b) {
        if (a.Paraden != b.Paraden) return a.Paraden > b.Paraden;
        return a.Nachname < b.Nachname;  // character codes, first names not compared
    });
}

const TTorhueterZeile& SaisonElfmeterhelden::HoleZeile(int k) const {
    // Static, so the reference handed out for a row outside the list stays valid after the return.
    static const TTorhueterZeile leer{};
    if (k < 1 || k > Zeilenanzahl()) return leer;
    return zeilen_[static_cast<std::size_t>(k - 1)];
}

QString SaisonElfmeterhelden::Name(int k) const {
    const TTorhueterZeile& z = HoleZeile(k);
    return z.Vorname.isEmpty() ? z.Nachname : z.Nachname + QStringLiteral(", ") + z.Vorname;
}

QString SaisonElfmeterhelden::VereinText(int k) const {
    const TTorhueterZeile& z = HoleZeile(k);
    QString text = VereinsName(z.Verein);
    if (z.ZweiterVerein != 0) text += QStringLiteral(" / ") + VereinsName(z.ZweiterVerein);
    return text;
}

QStringList SaisonElfmeterhelden::Zellen(int k) const {
    return {Name(k), Paradentext(HoleZeile(k).Paraden, 7, 5), VereinText(k)};
}

int SaisonElfmeterhelden::SchreibeTextExport() const {
    TSeitenFormat f;
    f.Breite = 90;
    f.Kopfzeilen = 7;
    f.LetzteEintragszeile = 7 + ExportZeilenJeSeite;
    f.RegelLaenge = 90;
    SeitenweiseAusgabe aus(f);
    aus.kopf(1).einfuegen(1, ligaText_);
    aus.kopf(2).einfuegen(1, spieltagText_);
    // The ten characters of the date fill columns 81 to 90 and end flush with the rule.
    aus.kopf(2).einfuegen(81, datumText_);
    aus.kopf(3).einfuegen(1, QString(90, u'_'));
    aus.kopf(5).einfuegen(37, QStringLiteral("Gehaltene"));
    AusgabeZeile& titel = aus.kopf(6);
    titel.einfuegen(1, QStringLiteral("Spielername"));
    titel.einfuegen(37, QStringLiteral("Elfmeter"));
    titel.einfuegen(51, QStringLiteral("Mannschaft"));
    aus.kopf(7).einfuegen(1, QString(90, u'_'));
    for (int k = 1; k <= Zeilenanzahl(); ++k) {
        AusgabeZeile& zeile = aus.neueZeile();
        zeile.einfuegen(1, Name(k).left(50));
        zeile.einfuegen(38, Paradentext(HoleZeile(k).Paraden, 3, 2));
        zeile.einfuegen(51, VereinText(k).left(50));
    }
    // Every page ends with a blank line after its rule, the last one too.
    const int letzte = aus.abschliessen();
    aus.aufSeite(60);
    return letzte + 1;
}
