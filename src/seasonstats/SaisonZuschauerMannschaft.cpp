/*
 * Collects the matches of one club with their spectators over the leagues of a season and turns
 * them into grid cells, sums and a text file. Berechne loads one league after another into the
 * shared season data, copies what it needs into zeilen_ and then adds up home and away. The other
 * methods read only these stored rows and sums, so they give the previous club's result until
 * Berechne runs again. SetzeKopf comes first, because it takes its note from the league that is
 * open at that time.
 */
#include "seasonstats/SaisonZuschauerMannschaft.h"

#include <algorithm>

#include "core/Saisondatei.h"
#include "core/SpielDetailDatei.h"
#include "core/TLigaControl.h"
#include "core/TSaisonDaten.h"
#include "core/TSpielDetails.h"
#include "core/TextExport.h"
#include "core/TextRoutinen.h"
#include "core/VereinsLookups.h"
#include "seasonstats/SaisonLigen.h"
#include "seasonstats/SaisonZuschauerTabelle.h"

namespace {

// The sum is made a double before dividing, since whole-number division would drop the half that
// the rounding needs. Halves go to the even neighbour: 5 spectators in 2 matches give 2, 7 in 2
// give 4. Without a match there is no division.
QString Schnitt(std::int64_t summe, int anzahl) {
    return anzahl > 0 ? ZuschauerZahl(RundeHalbGerade(static_cast<double>(summe) / anzahl)) : QStringLiteral("0");
}

}  // namespace

void SaisonZuschauerMannschaft::SetzeKopf(const QString& kopf, const QString& verein) {
    kopf_ = kopf;
    vereinsText_ = verein;
    rundenText_ = ZuschauerRundenText(LigaControl.LigaName.q());
}

void SaisonZuschauerMannschaft::Berechne(std::uint16_t verein, const Fortschritt& fortschritt) {
    verein_ = verein;
    zeilen_.clear();
    heimspiele_ = auswaertsspiele_ = 0;
    heimSumme_ = auswaertsSumme_ = 0;
    // Club 0 means no choice: rows and sums are already cleared, so the result is empty.
    if (verein == 0) return;

    FuerJedeLigaDerSaison(Saisondateiart::Detailindexdatei, fortschritt, [&](const TLigaSaisonEintrag& e) {
        const bool runde = e.IstRundenliga == 1;
        const int letzter = SetzeLetztenSpielplanSpieltag();
        for (int d = 1; d <= letzter; ++d) {
            for (const TSpielpaarung& s : Spieltage[d].Paarungen) {
                if (s.HeimVerein != verein && s.GastVerein != verein) continue;
                int position = 0;
                // A match counts only with status 1 and an entry in the detail index. The status
                // is tested first, which saves the search for other matches. A successful search
                // leaves the entry in the shared SpielIndex, so the spectators must be copied
                // before the next search.
                if (s.Spielstatus != 1 || !SucheSpielIndex(s.Spielnummer, position)) continue;
                TVereinSpielZeile z;
                // The shift keeps a round's matchdays apart from those of the league: matchday 3
                // of a round is stored as 25. Opening the match later needs Runde to undo it.
                z.Spieltag = static_cast<std::uint16_t>(runde ? d + 22 : d);
                z.SpielNummer = s.Spielnummer;
                z.HeimVerein = s.HeimVerein;
                z.GastVerein = s.GastVerein;
                z.Zuschauer = SpielIndex.Zuschauer;
                z.Heim = s.HeimVerein == verein;
                z.Gast = s.GastVerein == verein;
                z.Runde = runde;
                z.LigaName = e.LigaName.q();
                z.DatenPfad = e.DatenPfad;
                z.LigaExt = e.LigaExt.q();
                zeilen_.push_back(z);
            }
        }
    });

    // A match entered with 0 spectators still counts as a match and so lowers the average.
    for (const TVereinSpielZeile& z : zeilen_) {
        if (z.Heim) {
            ++heimspiele_;
            heimSumme_ += z.Zuschauer;
        } else if (z.Gast) {
            ++auswaertsspiele_;
            auswaertsSumme_ += z.Zuschauer;
        }
    }
}

// Rows count from 1. Any other k yields a shared empty row instead of an access outside the list.
// A reference to a real row ends with the next Berechne, which clears the list.
const TVereinSpielZeile& SaisonZuschauerMannschaft::HoleZeile(int k) const {
    static const TVereinSpielZeile leer{};
    if (k < 1 || k > Zeilenanzahl()) return leer;
    return zeilen_[static_cast<std::size_t>(k - 1)];
}

bool SaisonZuschauerMannschaft::MitRunden() const {
    return std::any_of(zeilen_.begin(), zeilen_.end(), [](const TVereinSpielZeile& z) { return z.Runde; });
}

QString SaisonZuschauerMannschaft::HeimSchnitt() const { return Schnitt(heimSumme_, heimspiele_); }
QString SaisonZuschauerMannschaft::AuswaertsSchnitt() const { return Schnitt(auswaertsSumme_, auswaertsspiele_); }
QString SaisonZuschauerMannschaft::HeimGesamt() const {
    return heimspiele_ > 0 ? ZuschauerZahl(heimSumme_) : QStringLiteral("0");
}
QString SaisonZuschauerMannschaft::AuswaertsGesamt() const {
    return auswaertsspiele_ > 0 ? ZuschauerZahl(auswaertsSumme_) : QStringLiteral("0");
}

QStringList SaisonZuschauerMannschaft::Summen() const {
    return {HeimSchnitt(), AuswaertsSchnitt(), HeimGesamt(), AuswaertsGesamt()};
}

QString SaisonZuschauerMannschaft::Paarung(int k, bool kurz) const {
    const TVereinSpielZeile& z = HoleZeile(k);
    QString text = VereinsName(z.HeimVerein).left(30) + QStringLiteral(" - ") + VereinsName(z.GastVerein).left(30);
    if (z.Runde) {
        // Only the league's name tells the two kinds of round apart: without this part, in any
        // case of letters, a round is marked as promotion.
        const bool abstieg = z.LigaName.toUpper().contains(QStringLiteral("ABSTIEGSR"));
        if (kurz) text += abstieg ? QStringLiteral("  (Abstiegsr.)") : QStringLiteral("  (Aufstiegsr.)");
        else text += abstieg ? QStringLiteral("  (Abstiegsrunde)") : QStringLiteral("  (Aufstiegsrunde)");
    }
    return text;
}

QStringList SaisonZuschauerMannschaft::Zellen(int k) const {
    const TVereinSpielZeile& z = HoleZeile(k);
    const QString zuschauer = NachStellenEingerueckt(z.Zuschauer, {11, 9, 7, 4, 2, 0}, ZuschauerZahl(z.Zuschauer));
    // Two blanks stand in for the missing digit of matchdays 1 to 9. The column of the other side
    // gets a single blank.
    return {(z.Spieltag <= 9 ? QStringLiteral("  ") : QString()) + QString::number(z.Spieltag) + u'.', Paarung(k),
            z.Heim ? zuschauer : QStringLiteral(" "), z.Gast ? zuschauer : QStringLiteral(" ")};
}

// Writes into the shared AusgabeZeilen, so the lines have to be used before another export fills
// it. Line d starts the block of sums; the rows begin at d + 6.
int SaisonZuschauerMannschaft::SchreibeTextExport() const {
    const int n = Zeilenanzahl();
    const int d = n > 40 ? 10 : 11;
    // A list longer than the season data allow still keeps every row: the lines grow with it.
    AusgabeZeilen.vorbereiten(std::max(69, d + 8 + n), 80);
    AusgabeZeilen[1].einfuegen(1, kopf_);
    AusgabeZeilen[2].einfuegen(1, QString(80, u'_'));
    const QString titel = VereinsTitel().left(55);
    AusgabeZeilen[d - 4].einfuegen(ZentrierteSpalte(1, 80, static_cast<int>(titel.size())), titel);
    AusgabeZeile& heim = AusgabeZeilen[d];
    heim.einfuegen(1, QStringLiteral("Zuschauerschnitt Heimspiele  :"));
    heim.rechtsbuendig(37, HeimSchnitt());
    heim.einfuegen(41, QStringLiteral("Zuschauer Gesamt Heimspiele  :"));
    heim.rechtsbuendig(80, HeimGesamt());
    AusgabeZeile& gast = AusgabeZeilen[d + 1];
    gast.einfuegen(1, QStringLiteral("Zuschauerschnitt Auswärtssp. :"));
    gast.rechtsbuendig(37, AuswaertsSchnitt());
    gast.einfuegen(41, QStringLiteral("Zuschauer Gesamt Auswärtssp. :"));
    gast.rechtsbuendig(80, AuswaertsGesamt());
    AusgabeZeile& spalten = AusgabeZeilen[d + 4];
    spalten.einfuegen(5, QStringLiteral("Spt."));
    spalten.einfuegen(10, QStringLiteral("Spielpaarung"));
    spalten.einfuegen(61, QStringLiteral("Heim"));
    spalten.einfuegen(69, QStringLiteral("Auswärts"));
    AusgabeZeilen[d + 5].einfuegen(5, QString(72, u'_'));
    int letzte = d + 5;
    for (int k = 1; k <= n; ++k) {
        const TVereinSpielZeile& z = HoleZeile(k);
        AusgabeZeile& zeile = AusgabeZeilen[d + 5 + k];
        // The start column moves so that the dot is in column 8 for both "7." and "25.".
        zeile.einfuegen(z.Spieltag <= 9 ? 7 : 6, QString::number(z.Spieltag) + u'.');
        zeile.einfuegen(10, Paarung(k, true));
        if (z.Heim) zeile.rechtsbuendig(65, ZuschauerZahl(z.Zuschauer));
        if (z.Gast) zeile.rechtsbuendig(75, ZuschauerZahl(z.Zuschauer));
        letzte = d + 5 + k;
    }
    if (RundeAmEnde()) {
        // One line stays blank between the last row and the note.
        letzte += 2;
        AusgabeZeilen[letzte].einfuegen(5, rundenText_);
    }
    AusgabeZeilen.kuerzen(80);
    return letzte;
}
