/*
 * Adds up the spectators of each club's home matches and offers the result as ranked rows.
 * BerechneStatistik first lays out one row per club of the open season, then lets
 * FuerJedeLigaDerSaison visit the leagues of the season, adds their counted matches to these rows,
 * derives the averages and finally sorts. Grid cells and text export both read the rows through
 * HoleZeile, whose ranks start at 1, so both follow the last sort. The walk works on the season
 * held in global memory, which is why the rows and the headings are taken before it starts.
 */
#include "seasonstats/SaisonZuschauerTabelle.h"

#include <algorithm>

#include "core/Auswahlsortierung.h"
#include "core/Cp1252.h"
#include "core/Saisondatei.h"
#include "core/SpielDetailDatei.h"
#include "core/TLigaControl.h"
#include "core/TSaisonDaten.h"
#include "core/TSpielDetails.h"
#include "core/TextExport.h"
#include "core/TextRoutinen.h"
#include "core/VereinsLookups.h"
#include "seasonstats/SaisonLigen.h"

namespace {

const QString Unterstriche = QString(74, u'_');

// Club names in the order of their stored texts: by their Windows-1252 character codes, capitals
// before small letters and umlauts after every plain letter.
bool NameVor(const TZuschauerTabellenZeile& a, const TZuschauerTabellenZeile& b) {
    return cp1252::vonQString(a.Name) < cp1252::vonQString(b.Name);
}

}  // namespace

QString ZuschauerRundenText(const QString& ligaName) {
    // Compared in capitals, so the spelling of the league name in upper or lower case does not
    // matter.
    const QString gross = ligaName.toUpper();
    if (gross.contains(QStringLiteral("ABSTIEGSRUNDE")) || gross.contains(QStringLiteral("AUFSTIEGSRUNDE")))
        return QStringLiteral("Die Zuschauerzahlen der Hauptrunde wurden mit berücksichtigt !");
    return QStringLiteral("Die Zuschauerzahlen der Auf- bzw Abstiegsrunde wurden mit berücksichtigt !");
}

QString ZuschauerZahl(std::int64_t wert) { return Tausenderpunkte(QString::number(wert)); }

QStringList SaisonZuschauerTabelle::SortierTexte() {
    return {QStringLiteral("Mannschaft"), QStringLiteral("Zuschauerschnitt"), QStringLiteral("Zuschauer Gesamt")};
}

QString SaisonZuschauerTabelle::SortierTitel(int item) {
    static const char* const nach[] = {"Mannschaftsnamen", "Zuschauerschnitt", "Gesamtzuschauer"};
    // The clamp keeps the index inside the array of three: an item of 7 gives "Gesamtzuschauer", a
    // negative one "Mannschaftsnamen".
    return QStringLiteral("Zuschauertabelle sortiert nach ") + QString::fromLatin1(nach[std::clamp(item, 0, 2)]);
}

void SaisonZuschauerTabelle::BerechneStatistik(const Fortschritt& fortschritt) {
    zeilen_.clear();
    runde_ = false;
    kopf_ = LigaMitSaison();
    rundenText_ = ZuschauerRundenText(LigaControl.LigaName.q());
    // Slots count from 1, and no more than 24 are read whatever number the season states.
    const int vereine = std::min<int>(SaisonDaten.AnzahlVereine, 24);
    for (int slot = 1; slot <= vereine; ++slot) {
        TZuschauerTabellenZeile z;
        z.VereinsNummer = SaisonDaten.VereinsNummern[slot];
        z.Name = VereinsName(z.VereinsNummer).left(40);
        zeilen_.push_back(z);
    }

    FuerJedeLigaDerSaison(Saisondateiart::Detailindexdatei, fortschritt, [&](const TLigaSaisonEintrag& e) {
        const int letzter = SetzeLetztenSpielplanSpieltag();
        for (int d = 1; d <= letzter; ++d) {
            for (const TSpielpaarung& s : Spieltage[d].Paarungen) {
                int position = 0;
                // The index record is sought only for a played match. A successful search leaves
                // it in the global SpielIndex, which is read a few lines below, so no other search
                // may come between.
                if (s.Spielstatus != 1 || !SucheSpielIndex(s.Spielnummer, position)) continue;
                // Matched by club number, not by slot, because the slots were read from the open
                // season while the pairing may come from another league's. A home club without a
                // row is passed over.
                const auto zeile = std::find_if(zeilen_.begin(), zeilen_.end(), [&s](const TZuschauerTabellenZeile& z) {
                    return z.VereinsNummer == s.HeimVerein;
                });
                if (zeile == zeilen_.end()) continue;
                zeile->Gesamt += SpielIndex.Zuschauer;
                ++zeile->Heimspiele;
            }
        }
        // Set as soon as a round league is visited, even if none of its matches counted.
        if (e.IstRundenliga == 1) runde_ = true;
    });

    for (TZuschauerTabellenZeile& z : zeilen_) {
        // A club without a counted home match keeps the average 0, which also avoids a division by
        // zero. Halves go to the even number: 45001 spectators in 2 matches are 22500.5 and give
        // 22500, 45003 are 22501.5 and give 22502.
        if (z.Heimspiele > 0) z.Schnitt = RundeHalbGerade(static_cast<double>(z.Gesamt) / z.Heimspiele);
    }
    // Must follow the averages, since one of the sorts compares them.
    Sortiere(sortierung_);
}

void SaisonZuschauerTabelle::Sortiere(int item) {
    // The choice is kept even while there are no rows yet, so a call before BerechneStatistik
    // decides the order of its result. Numbers sort from high to low; each comparison looks at one
    // field only, so ties have no second criterion.
    sortierung_ = std::clamp(item, 0, 2);
    using Z = TZuschauerTabellenZeile;
    switch (sortierung_) {
        case NachName:
            auswahlSortiere(zeilen_, NameVor);
            break;
        case NachSchnitt:
            auswahlSortiere(zeilen_, [](const Z& a, const Z& b) { return a.Schnitt > b.Schnitt; });
            break;
        default:
            auswahlSortiere(zeilen_, [](const Z& a, const Z& b) { return a.Gesamt > b.Gesamt; });
            break;
    }
}

const TZuschauerTabellenZeile& SaisonZuschauerTabelle::HoleZeile(int k) const {
    // A rank out of range yields this shared empty row with club number 0, so callers need no
    // check of their own. A reference to a real row must not be kept over a new sort or
    // computation, which puts other contents in its place.
    static const TZuschauerTabellenZeile leer{};
    if (k < 1 || k > Zeilenanzahl()) return leer;
    return zeilen_[static_cast<std::size_t>(k - 1)];
}

QStringList SaisonZuschauerTabelle::Zellen(int k) const {
    const TZuschauerTabellenZeile& z = HoleZeile(k);
    // The lists give the leading blanks by number of digits, starting with one digit. Each further
    // digit takes 2 blanks away, but 3 where a grouping dot joins: 14 to 11 from three to four
    // digits, 10 to 7 from six to seven.
    return {(k <= 9 ? QStringLiteral("  ") : QString()) + QString::number(k) + u'.', z.Name,
            NachStellenEingerueckt(z.Schnitt, {18, 16, 14, 11, 9, 7}, ZuschauerZahl(z.Schnitt)),
            NachStellenEingerueckt(z.Gesamt, {21, 19, 17, 14, 12, 10, 7, 5}, ZuschauerZahl(z.Gesamt))};
}

int SaisonZuschauerTabelle::SchreibeTextExport() const {
    AusgabeZeilen.vorbereiten(64, 80);
    AusgabeZeilen[2].einfuegen(1, kopf_);
    AusgabeZeilen[3].einfuegen(1, SortierTitel(sortierung_));
    AusgabeZeilen[4].einfuegen(1, Unterstriche);
    AusgabeZeile& titel = AusgabeZeilen[10];
    titel.einfuegen(1, QStringLiteral("Pl."));
    titel.einfuegen(5, QStringLiteral("Mannschaft"));
    titel.einfuegen(40, QStringLiteral("Zuschauerschnitt"));
    titel.einfuegen(59, QStringLiteral("Zuschauer Gesamt"));
    AusgabeZeilen[11].einfuegen(1, Unterstriche);
    for (int k = 1; k <= Zeilenanzahl() && 11 + k <= 58; ++k) {
        const TZuschauerTabellenZeile& z = HoleZeile(k);
        AusgabeZeile& zeile = AusgabeZeilen[11 + k];
        zeile.einfuegen(k <= 9 ? 2 : 1, QString::number(k) + u'.');
        zeile.einfuegen(5, z.Name);
        zeile.rechtsbuendig(50, ZuschauerZahl(z.Schnitt));
        zeile.rechtsbuendig(70, ZuschauerZahl(z.Gesamt));
    }
    if (runde_) AusgabeZeilen[59].einfuegen(1, rundenText_);
    AusgabeZeilen[60].einfuegen(1, Unterstriche);
    AusgabeZeilen.kuerzen(80);
    return 60;
}
