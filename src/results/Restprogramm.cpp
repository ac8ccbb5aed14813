/*
 * Works out what a club still has to play and where it stands, and sets both out as text. The
 * table is rebuilt matchday by matchday with the calculation of TSpieltagTabelleNeu, and the open
 * matches are read through the same loader. TabellenInfo and RestspielTexte turn the results into
 * display texts. The export takes such texts back as slots and places them in two halves of four
 * columns, keeping track of the page depth as it goes.
 */
#include "results/Restprogramm.h"

#include <algorithm>

#include "core/TLigaControl.h"
#include "core/TSaisonDaten.h"
#include "core/TextExport.h"
#include "core/VereinsLookups.h"
#include "results/TSpieltagTabelleNeu.h"

namespace {

constexpr int Breite = 130;

// Gives columns 1, 34, 67 and 100. The lower half reuses them, so slot 5 starts at 34 just as slot
// 1 does.
int SlotSpalte(int slot) { return 1 + (slot % 4) * 33; }

// Line `zeile` of the export, growing it with blank lines as needed.
AusgabeZeile& Zeile(int zeile) {
    const int vorher = AusgabeZeilen.laenge();
    if (zeile >= vorher) {
        AusgabeZeilen.setzeLaenge(zeile + 1);
        // Only the added lines are blanked, so text already placed stays. Index 0 is left out
        // because the lines count from 1.
        for (int z = std::max(vorher, 1); z <= zeile; ++z) AusgabeZeilen[z].fuelleLeer(Breite);
    }
    return AusgabeZeilen[zeile];
}

}  // namespace

std::vector<TTabellenZeile> RestprogrammTabelle() {
    const int n = std::clamp<int>(SaisonDaten.AnzahlVereine, 0, 24);
    // Row 0 stays unused, so after sorting the row index is the table place that TabellenInfo
    // prints.
    std::vector<TTabellenZeile> tabelle(static_cast<std::size_t>(n) + 1);
    ClearTabellenZeilen(tabelle, static_cast<std::size_t>(n));
    for (int i = 1; i <= n; ++i) {
        TTabellenZeile& z = tabelle[static_cast<std::size_t>(i)];
        z.EigenerRang = 1;
        z.VereinsNummer = SaisonDaten.VereinsNummern[i];
        z.Name.setQ(VereinsName(z.VereinsNummer));
    }
    const TPunkteregel punkte = PunkteregelDerSaison();
    TabellenQuellen quellen;
    TSpieltagsSpiele spiele{};
    // One table is carried through the matchdays in order and sorted after each. With
    // AktuellerSpieltag 0 the loop does not run and the rows stay in slot order.
    for (int m = 1; m <= std::min<int>(SaisonDaten.AktuellerSpieltag, 46); ++m) {
        TSpieltagTabelleNeu::LadeSpieltag(m, spiele, quellen);
        TSpieltagTabelleNeu::BerechneTabelle(m, n, punkte.Sieg, punkte.Unentschieden, Tabellenart::Standard, spiele,
                                             tabelle, quellen);
        TSpieltagTabelleNeu::SortiereTabelle(n, tabelle);
    }
    return tabelle;
}

std::vector<TRestspiel> Restspiele(std::uint16_t verein) {
    std::vector<TRestspiel> liste;
    // Without this exit, a match whose HeimVerein is 0 would be taken for a match of club 0.
    if (verein == 0) return liste;
    TabellenQuellen quellen;
    TSpieltagsSpiele spiele{};
    // Starts at matchday 1 and not at the current one, so open matches left over from earlier
    // matchdays are included.
    for (int m = 1; m <= std::min<int>(LigaControl.LetzterSpielplanSpieltag, 46); ++m) {
        TSpieltagTabelleNeu::LadeSpieltag(m, spiele, quellen);
        for (int i = 1; i <= 12; ++i) {
            const TTabellenSpiel& s = spiele[static_cast<std::size_t>(i)];
            if (s.Spielstatus != 0 || s.GastVerein == 0 || s.Urteilsart != 0) continue;
            if (s.HeimVerein != verein && s.GastVerein != verein) continue;
            const bool heim = s.HeimVerein == verein;
            liste.push_back({s.SpielNummer, verein, heim ? s.GastVerein : s.HeimVerein,
                             heim ? QStringLiteral("(H)") : QStringLiteral("(A)")});
        }
    }
    return liste;
}

QStringList RestspielTexte(const std::vector<TRestspiel>& spiele) {
    QStringList texte;
    for (const TRestspiel& s : spiele) texte << s.Ort + u' ' + VereinsName(s.Gegner);
    return texte;
}

std::optional<QString> TabellenInfo(const std::vector<TTabellenZeile>& tabelle, std::uint16_t verein) {
    if (SaisonDaten.AktuellerSpieltag == 0) return std::nullopt;
    for (std::size_t p = 1; p < tabelle.size(); ++p) {
        const TTabellenZeile& z = tabelle[p];
        if (z.VereinsNummer != verein) continue;
        return QString::number(p) + QStringLiteral(". - Tore: ") + QString::number(z.Tore) + u':' +
               QString::number(z.Gegentore) + QStringLiteral(" - Punkte: ") + QString::number(z.Punkte);
    }
    return std::nullopt;
}

int RestprogrammExport(const QString& ligaText, const TRestprogrammSlots& plaetze) {
    AusgabeZeilen.vorbereiten(199, Breite);
    AusgabeZeilen[1].einfuegen(1, ligaText);
    AusgabeZeilen[3].einfuegen(1, QString(Breite, u'_'));
    AusgabeZeilen[5].einfuegen(54, QStringLiteral("R e s t p r o g r a m m"));
    // z is the line reached, b the line where the next block starts, m the furthest line over the
    // four columns, and s the rows used on the current page, beginning with the seven heading
    // lines. fussOffen holds while the page still needs its foot.
    int z = 0;
    int b = 8;
    int m = 1;
    int s = 7;
    bool fussOffen = true;
    int seite = 0;
    const auto hatVerein = [&plaetze](int slot) { return !plaetze[static_cast<std::size_t>(slot)].Verein.isEmpty(); };
    for (int haelfte = 0; haelfte < 2; ++haelfte) {
        bool einer = false;
        for (int slot = haelfte * 4; slot < haelfte * 4 + 4; ++slot) {
            if (!hatVerein(slot)) continue;
            einer = true;
            const TRestprogrammSlot& x = plaetze[static_cast<std::size_t>(slot)];
            z = b;
            Zeile(z).einfuegen(SlotSpalte(slot), x.Verein);
            Zeile(z + 1).einfuegen(SlotSpalte(slot), QString(x.Verein.size(), u'-'));
            Zeile(z + 2).einfuegen(SlotSpalte(slot), x.TabText.left(38));
            m = b + 3;
        }
        z = einer ? m : b + 4;
        b = z + 1;

        s += 3;
        int laengste = 0;
        for (int slot = haelfte * 4; slot < haelfte * 4 + 4; ++slot) {
            const QStringList& liste = plaetze[static_cast<std::size_t>(slot)].Liste;
            const int k = hatVerein(slot) ? static_cast<int>(liste.size()) : 0;
            for (int e = 0; e < k; ++e) Zeile(b + e).einfuegen(SlotSpalte(slot), liste[e].left(38));
            m = std::max(m, b + k);
            laengste = std::max(laengste, k);
        }
        s += laengste;
        z = m;
        b = m + 2;

        if (haelfte == 0 && z <= 24) {
            s += 2;
        } else if (s < 44 && fussOffen) {
            z += 42 - s;
            Zeile(z).einfuegen(1, QString(Breite, u'_'));
            ++z;
            ++seite;
            Zeile(z).einfuegen(124, QStringLiteral("Seite ") + QString::number(seite));
            b = z + 2;
            fussOffen = false;
            if (hatVerein(4) || hatVerein(5) || hatVerein(6) || hatVerein(7)) {
                for (int k = 1; k <= 7; ++k) {
                    // Copied first, because Zeile() may grow AusgabeZeilen while the heading is
                    // being repeated.
                    const AusgabeZeile kopie = AusgabeZeilen[k];
                    Zeile(b + k) = kopie;
                }
                b += 8;
                s = 7;
                fussOffen = true;
            }
        }
    }
    AusgabeZeilen.kuerzen(Breite);
    return z;
}

TFuellHoehe RestprogrammFuellHoehe(int zeilen) {
    if (zeilen < 11) return {100, false};
    if (zeilen < 15) return {75, false};
    if (zeilen < 21) return {50, false};
    if (zeilen == 24) return {15, false};
    if (zeilen > 24) return {std::nullopt, true};
    // Totals of 21 to 23 arrive here and leave the filler as it is, without a new page.
    return {};
}
