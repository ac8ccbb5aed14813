/*
 * Builds the cross table in memory and turns its cells into text for the window, the printout and
 * the text export. BerechneMatrix has to run first: it fills the rows and the withdrawal notes,
 * which the other methods then just read. Rows and columns share one numbering from 1, so club i
 * is both row i and column i, and the diagonal is where a club would meet itself. The three text
 * forms start from the same cell values but differ in padding and position. Before the first
 * calculation there is no unused element 0 yet, and Anzahl() gives -1.
 */
#include "results/Kreuztabelle.h"

#include <algorithm>
#include <string>

#include "core/Auswahlsortierung.h"
#include "core/Cp1252.h"
#include "core/Pfade.h"
#include "core/Programmpfade.h"
#include "core/TLigaControl.h"
#include "core/TSaisonDaten.h"
#include "core/TSportgerichtClass.h"
#include "core/TextExport.h"
#include "core/TextRoutinen.h"
#include "core/VereinsLookups.h"

namespace {

// The key is compared byte by byte as Windows-1252, so umlauts sort behind Z: "Ö" is 0xD6, "Z" is
// 0x5A.
std::string sortierschluessel(const QString& name) { return cp1252::vonQString(GrossAscii(name)); }

// Two blanks take the place of the missing tens digit: 9 gives "  9. " and 10 gives "10. ".
QString nummerUndName(int i, const QString& name) {
    return (i < 10 ? QStringLiteral("  ") : QString()) + QString::number(i) + QStringLiteral(". ") + name;
}

// Dividing by 2.0 keeps the half for the rounding function; an integer division would cut it off
// first. A text of 12 in a width of 138 starts at 63.
int zentriert(int breite, int laenge) { return static_cast<int>(RundeHalbGerade((breite - laenge) / 2.0)); }

}  // namespace

void Kreuztabelle::SortiereVereine(std::vector<TKreuztabellenZeile>& zeilen) {
    auswahlSortiere(zeilen, [](const TKreuztabellenZeile& spaeter, const TKreuztabellenZeile& bisher) {
        return sortierschluessel(spaeter.Name) < sortierschluessel(bisher.Name);
    });
}

// Runs in a fixed order: clubs, played results, then rulings, because a ruling must replace the
// goals the matches have written. Rows and notes are rebuilt from scratch, so a repeated call
// leaves nothing of the former season behind.
void Kreuztabelle::BerechneMatrix() {
    const int n = std::min<int>(SaisonDaten.AnzahlVereine, 24);
    std::vector<TKreuztabellenZeile> zeilen;
    for (int slot = 1; slot <= n; ++slot) {
        TKreuztabellenZeile z;
        z.VereinsNummer = SaisonDaten.VereinsNummern[slot];
        z.Name = VereinsName(z.VereinsNummer);
        z.WappenDatei = WappenDatei(LigaControl.Saison.str(), z.VereinsNummer, LigaControl.LigaName.str());
        zeilen.push_back(std::move(z));
    }
    SortiereVereine(zeilen);
    // The empty element 0 lets row i stand at index i. It is put in after sorting, so the sort
    // cannot move it.
    zeilen_.assign(1, TKreuztabellenZeile{});
    for (TKreuztabellenZeile& z : zeilen) {
        if (!z.WappenDatei.isEmpty() && !WappenKleinPfad.isEmpty()) {
            const QString datei = pfad::datei(WappenKleinPfad, z.WappenDatei);
            // The path stays empty unless the file exists; ZeilenKopf relies on that to choose
            // between crest and number.
            if (pfad::istDatei(datei)) z.WappenPfad = datei;
        }
        z.Zellen.assign(static_cast<std::size_t>(n) + 1, TKreuztabellenZelle{});
        zeilen_.push_back(std::move(z));
    }

    // Gives the row of a club number, or 0 when the club has no row. The loop starts at 1 and so
    // never returns the unused element.
    const auto zeileVon = [this, n](std::uint16_t verein) {
        for (int i = 1; i <= n; ++i) {
            if (zeilen_[static_cast<std::size_t>(i)].VereinsNummer == verein) return i;
        }
        return 0;
    };
    // The limits match 24 clubs meeting twice: 2 * 23 = 46 matchdays with 24 / 2 = 12 matches.
    const int spieltage = std::min<int>(SaisonDaten.AnzahlSpieltage, 46);
    const int spiele = std::min<int>(SaisonDaten.SpieleProSpieltag, 12);
    for (int d = 1; d <= spieltage; ++d) {
        for (int s = 1; s <= spiele; ++s) {
            const TSpielpaarung& p = Spieltage[d].Paarungen[s];
            const int heim = zeileVon(p.HeimVerein);
            const int gast = zeileVon(p.GastVerein);
            // Club number 0 is tested separately, since a slot that itself holds 0 would give
            // zeileVon a valid row for an empty pairing.
            if (heim == 0 || gast == 0 || p.HeimVerein == 0 || p.GastVerein == 0) continue;
            TKreuztabellenZelle& zelle = zeilen_[static_cast<std::size_t>(heim)].Zellen[static_cast<std::size_t>(gast)];
            // The number is stored for unplayed matches too, because the rulings below are looked
            // up by it. A later meeting of the same pairing on the same ground replaces it.
            zelle.SpielNummer = p.Spielnummer;
            // Without status 1 the goals stay as they are: -1 for no result, or the score of an
            // earlier meeting.
            if (p.Spielstatus == 1) {
                zelle.HeimTore = p.HeimTore;
                zelle.GastTore = p.GastTore;
                zelle.Kennung = 0;
            }
        }
    }

    TSportgericht urteile;
    urteile.Oeffnen(LigaControl.Saison.sv(), LigaControl.LigaExt.sv(), LigaControl.DatenPfad);
    for (std::size_t i = 1; i < zeilen_.size(); ++i) {
        for (std::size_t k = 1; k < zeilen_[i].Zellen.size(); ++k) {
            TKreuztabellenZelle& zelle = zeilen_[i].Zellen[k];
            TUrteil urteil;
            if (zelle.SpielNummer == 0 || !urteile.SucheSpiel(zelle.SpielNummer, urteil)) continue;
            if (urteil.Urteilsart == Urteilsart::Ergebniswertung) {
                zelle.HeimTore = urteil.Tore1;
                zelle.GastTore = urteil.Tore2;
                zelle.Kennung = Urteilsart::Ergebniswertung;
            } else if (urteil.Urteilsart == Urteilsart::Punktwertung) {
                // Both goals go back to -1 so that a score actually played is not shown beside the
                // ruling; the text comes from KennText alone.
                zelle.HeimTore = -1;
                zelle.GastTore = -1;
                zelle.Kennung = Urteilsart::Punktwertung;
                zelle.KennText = urteil.Wertung.q().left(2);
            }
        }
    }

    rueckzug_.clear();
    // Walks all 24 slots, not just the first n, and follows slot order rather than the sorted
    // rows.
    for (int slot = 1; slot <= 24; ++slot) {
        const char status = SaisonDaten.VereinsStatus[slot];
        const QString name = VereinsName(SaisonDaten.VereinsNummern[slot]);
        if (status == 'I') rueckzug_.push_back(name + QStringLiteral(" wegen Vereinsinsolvenz zurückgezogen."));
        if (status == 'R') rueckzug_.push_back(name + QStringLiteral(" Verein zurückgezogen."));
    }
}

// The empty row is static so that the returned reference stays valid. A reference to a real row
// holds until the next BerechneMatrix.
const TKreuztabellenZeile& Kreuztabelle::HoleZeile(int i) const {
    static const TKreuztabellenZeile leer;
    if (i >= 1 && i <= Anzahl()) return zeilen_[static_cast<std::size_t>(i)];
    return leer;
}

// The eight blanks keep room for the crest that the window paints at the left of the cell.
QString Kreuztabelle::ZeilenKopf(int i) const {
    const TKreuztabellenZeile& z = HoleZeile(i);
    return z.WappenPfad.isEmpty() ? nummerUndName(i, z.Name) : QString(8, u' ') + z.Name;
}

QString Kreuztabelle::DruckZeilenKopf(int i) const { return nummerUndName(i, HoleZeile(i).Name); }

// The points ruling is tested first because its goals are -1 and the next check would return an
// empty text. A score of 2:1 becomes "  2:1", 10:0 stays "10:0", and a ruled 2:1 becomes "  2:1*".
QString Kreuztabelle::ZellText(int zeile, int spalte) const {
    const TKreuztabellenZeile& z = HoleZeile(zeile);
    if (spalte < 1 || static_cast<std::size_t>(spalte) >= z.Zellen.size()) return {};
    const TKreuztabellenZelle& c = z.Zellen[static_cast<std::size_t>(spalte)];
    if (c.Kennung == Urteilsart::Punktwertung) return QStringLiteral("  ") + c.KennText + u'*';
    if (c.HeimTore < 0) return {};
    QString text = QString::number(c.HeimTore) + u':' + QString::number(c.GastTore);
    if (c.Kennung == Urteilsart::Ergebniswertung) text += u'*';
    return c.HeimTore < 10 ? QStringLiteral("  ") + text : text;
}

// Padding depends on where the colon stands: in "2:1*" it is at index 1, so two blanks go in
// front; in "10:0" it is at index 2 and nothing is added. A points ruling has no colon at that
// place unless its mark contains one, so it normally prints unpadded.
QString Kreuztabelle::DruckText(int zeile, int spalte) const {
    const TKreuztabellenZeile& z = HoleZeile(zeile);
    if (spalte < 1 || static_cast<std::size_t>(spalte) >= z.Zellen.size()) return {};
    const TKreuztabellenZelle& c = z.Zellen[static_cast<std::size_t>(spalte)];
    QString text;
    if (c.Kennung == Urteilsart::Punktwertung) {
        text = c.KennText;
    } else if (c.HeimTore >= 0 && c.GastTore >= 0) {
        text = QString::number(c.HeimTore) + u':' + QString::number(c.GastTore);
    }
    if (c.Kennung != 0) text += u'*';
    if (text.indexOf(u':') == 1) text.prepend(QStringLiteral("  "));
    return text;
}

bool Kreuztabelle::Markiert() const {
    for (std::size_t i = 1; i < zeilen_.size(); ++i) {
        for (std::size_t k = 1; k < zeilen_[i].Zellen.size(); ++k) {
            if (zeilen_[i].Zellen[k].Kennung != 0) return true;
        }
    }
    return false;
}

// The name column is 30 wide and each club adds 6, so 18 clubs give a width of 138. The matrix
// must have been calculated, since the cells are read by index without a check.
int Kreuztabelle::Export(const QString& ligaText) const {
    const int n = Anzahl();
    const int w = 30 + 6 * n;
    // Nine heading lines, a rule and a text line per club, the closing rule, two lines for the
    // footnote and the gap before the notes, the notes, and one spare. For 18 clubs without notes
    // that is 49.
    const int zeilen = 9 + 2 * n + 1 + 2 + static_cast<int>(rueckzug_.size()) + 1;
    AusgabeZeilen.vorbereiten(zeilen, w);
    AusgabeZeilen[2].einfuegen(1, ligaText);
    AusgabeZeilen[3].setze(QString(w, u'_'));
    AusgabeZeilen[6].einfuegen(zentriert(w, 12), QStringLiteral("Kreuztabelle"));
    AusgabeZeilen[8].setze(QString(w, u'-'));
    AusgabeZeilen[9].einfuegen(30, QStringLiteral("|"));
    for (int k = 1; k <= n; ++k) {
        const int c = 30 + 6 * (k - 1);
        // Two-digit numbers start one place further left so that the full stops line up: "1." goes
        // to 33 and "10." to 84 + 2 = 86.
        AusgabeZeilen[9].einfuegen(k <= 9 ? c + 3 : c + 2, SpaltenKopf(k));
        AusgabeZeilen[9].einfuegen(c + 6, QStringLiteral("|"));
    }
    // Holds the last line written; each ++zeile moves on before writing.
    int zeile = 9;
    for (int i = 1; i <= n; ++i) {
        AusgabeZeilen[++zeile].setze(QString(w, u'-'));
        AusgabeZeile& z = AusgabeZeilen[++zeile];
        // Number, full stop and blank take positions 1 to 4, so 25 letters fill 5 to 29 and end
        // right before the bar at 30.
        const QString name = HoleZeile(i).Name.left(25);
        z.einfuegen(1, (i <= 9 ? QStringLiteral(" ") : QString()) + QString::number(i) + QStringLiteral(". ") + name);
        z.einfuegen(30, QStringLiteral("|"));
        for (int k = 1; k <= n; ++k) {
            const int c = 30 + 6 * (k - 1);
            const TKreuztabellenZelle& zelle = HoleZeile(i).Zellen[static_cast<std::size_t>(k)];
            if (zelle.Kennung == Urteilsart::Punktwertung) {
                z.einfuegen(c + 2, zelle.KennText + u'*');
            } else if (zelle.HeimTore >= 0) {
                QString text = QString::number(zelle.HeimTore) + u':' + QString::number(zelle.GastTore);
                if (zelle.Kennung == Urteilsart::Ergebniswertung) text += u'*';
                // Keeps the colon at c + 3 for one and two digits of home goals. Even "10:0*" then
                // ends at c + 5, before the bar at c + 6.
                z.einfuegen(zelle.HeimTore < 10 ? c + 2 : c + 1, text);
            }
            z.einfuegen(c + 6, QStringLiteral("|"));
        }
    }
    AusgabeZeilen[++zeile].setze(QString(w, u'-'));
    if (Markiert()) AusgabeZeilen[++zeile].einfuegen(1, SportgerichtHinweis);
    if (!rueckzug_.isEmpty()) {
        // Leaves a blank line between the table or footnote and the notes.
        ++zeile;
        // The first club's note stands lowest, as in the window.
        for (auto it = rueckzug_.crbegin(); it != rueckzug_.crend(); ++it) {
            AusgabeZeilen[++zeile].einfuegen(zentriert(w, static_cast<int>(it->size())), *it);
        }
    }
    AusgabeZeilen.kuerzen(w);
    // The lines actually used, not the number prepared: 46 of 49 for 18 clubs without rulings or
    // notes.
    return zeile;
}
