/*
 * Collects the sports court rulings of all seasons of the league family and turns them into grid
 * rows and a paged text file. LadeUrteile copies the rulings out of the global Sportgericht into
 * zeilen_, which the sort methods then reorder in place. Zellen translates one ruling into ten
 * cells according to its kind, and SchreibeTextExport builds on these cells, so both outputs
 * follow the current order. Row numbers count from 1 throughout.
 */
#include "history/LigaSportgerichtsurteile.h"

#include "core/AuswahlsortierungNachRang.h"
#include "core/Cp1252.h"
#include "core/IoFehler.h"
#include "core/Pfade.h"
#include "core/SeitenweiseAusgabe.h"
#include "core/TLigaControl.h"
#include "core/TLigaSaisonListClass.h"
#include "core/TextExport.h"
#include "core/VereinsLookups.h"

namespace {

// The matchday as the grid shows it: 7 blanks before 1 to 9, else 5.
QString Spieltagtext(int tag) { return QString(tag >= 1 && tag <= 9 ? 7 : 5, u' ') + QString::number(tag) + u'.'; }

// A number after `b` blanks below 10, else after `c`.
QString Nach(int wert, int b, int c) { return QString(wert < 10 ? b : c, u' ') + QString::number(wert); }

// Cut to 30 characters, so a pairing takes at most 63 with its separator.
QString Name30(std::uint16_t verein) { return VereinsName(verein).left(30); }

QString Paarung(const TUrteil& u) { return Name30(u.Verein1) + QStringLiteral(" - ") + Name30(u.Verein2); }

// The rulings hold single bytes in code page 1252, which must be converted to Unicode for display.
QString Zeichen(char c) { return QString(cp1252::zuQChar(c)); }

}  // namespace

// The order of the captions is the index order of the cells in Zellen: 0 is the season, 9 the last
// column.
QStringList LigaSportgerichtsurteile::Spaltentitel() {
    return {QStringLiteral("Saison"),         QStringLiteral("Sportgerichtsurteil"),
            QStringLiteral("Spieltag"),       QStringLiteral("Mannschaft / Spielpaarung"),
            QStringLiteral("gewertetes Ergebnis"), QStringLiteral("Punkt- wertung"),
            QStringLiteral("Punkt- abzug"),   QStringLiteral("Tor- abzug"),
            QStringLiteral("Straf- punkte"),  QStringLiteral("Nä. Platz.")};
}

// The rank of a kind when sorting by kind, independent of the numeric value of its constant: a
// FairPlayWertung (3) comes before a Punktabzug (7). An unknown kind gets 0 and so sorts ahead of
// the known ones. A new kind needs a case here and one in Zellen.
std::uint8_t LigaSportgerichtsurteile::Ordnungsschluessel(std::uint8_t urteilsart) {
    switch (urteilsart) {
        case Urteilsart::SpielAnnuliert: return 1;
        case Urteilsart::Ergebniswertung: return 2;
        case Urteilsart::FairPlayWertung: return 3;
        case Urteilsart::Lizenzentzug: return 4;
        case Urteilsart::NichtAufstieg: return 5;
        case Urteilsart::NullPunkte: return 6;
        case Urteilsart::Punktabzug: return 7;
        case Urteilsart::Punktwertung: return 8;
        case Urteilsart::Tabellenkorrektur: return 9;
        case Urteilsart::Torabzug: return 10;
        case Urteilsart::Zwangsabstieg: return 11;
        case Urteilsart::AbstiegDirekterVergleich: return 12;
        default: return 0;
    }
}

// Replaces the rows by the rulings of every season file found. The global Sportgericht serves as
// the reading buffer: whatever it held before is lost, and it is empty afterwards.
void LigaSportgerichtsurteile::LadeUrteile(const Fortschritt& fortschritt) {
    zeilen_.clear();
    const pfad::Vorgang vorgang;
    TLigaSaisonList liste(LigaControl);
    liste.Suchen(QStringLiteral("*G."));
    FuerJedenListenEintrag(liste, fortschritt, [this](const TLigaSaisonEintrag& e) {
        try {
            Sportgericht.Oeffnen(e.Saison.sv(), e.LigaExt.sv(), e.DatenPfad);
        } catch (const IoFehler&) {
            // An unreadable rulings file contributes nothing.
            Sportgericht.Leeren();
            // Leaves just the callback for this season; the visit goes on with the next one.
            return;
        }
        for (int u = 1; u <= Sportgericht.Anzahl(); ++u) {
            TLigaUrteilZeile z;
            z.Saison = e.Saison;
            z.Urteil = Sportgericht.Eintrag(static_cast<std::uint16_t>(u));
            // The rank is stored with the row, so sorting by kind need not work it out at each
            // comparison.
            z.Ordnung = Ordnungsschluessel(z.Urteil.Urteilsart);
            zeilen_.push_back(z);
        }
    });
    Sportgericht.Leeren();
    // No sort runs here: the rows stand in the order the seasons were visited, and within a season
    // in the order of its file.
    item_ = UrteilSortierung::Saison;
}

void LigaSportgerichtsurteile::SortiereNachSaison() {
    item_ = UrteilSortierung::Saison;
    // The function answers whether the later row belongs before the one held so far. Seasons are
    // compared as text; within one season matchday 3 goes before matchday 12. Equal rows answer
    // false, so neither displaces the other.
    auswahlSortiereNachRang(zeilen_, [](const TLigaUrteilZeile& spaeter, const TLigaUrteilZeile& bisher) {
        if (spaeter.Saison.sv() != bisher.Saison.sv()) return spaeter.Saison.sv() < bisher.Saison.sv();
        return spaeter.Urteil.Spieltag < bisher.Urteil.Spieltag;
    });
}

void LigaSportgerichtsurteile::SortiereNachUrteilsart() {
    item_ = UrteilSortierung::Urteilsart;
    // Within one kind the season text decides; the matchday is not compared.
    auswahlSortiereNachRang(zeilen_, [](const TLigaUrteilZeile& spaeter, const TLigaUrteilZeile& bisher) {
        if (spaeter.Ordnung != bisher.Ordnung) return spaeter.Ordnung < bisher.Ordnung;
        return spaeter.Saison.sv() < bisher.Saison.sv();
    });
}

// Any value other than Urteilsart sorts by season.
void LigaSportgerichtsurteile::Sortiere(int item) {
    if (item == UrteilSortierung::Urteilsart) {
        SortiereNachUrteilsart();
    } else {
        SortiereNachSaison();
    }
}

const TLigaUrteilZeile& LigaSportgerichtsurteile::HoleZeile(int k) const {
    // Static, so the reference returned for a row number out of range stays valid. A reference to
    // a real row, in contrast, holds only until the rows are loaded or sorted again.
    static const TLigaUrteilZeile leer{};
    if (k < 1 || k > Zeilenanzahl()) return leer;
    return zeilen_[static_cast<std::size_t>(k - 1)];
}

// Returns ten cells in every case, all empty for a row number out of range. Each kind fills just
// the columns that apply to it; SchreibeTextExport relies on the fixed number and skips the
// matchday and value cells left blank.
QStringList LigaSportgerichtsurteile::Zellen(int k) const {
    QStringList c(10);
    if (k < 1 || k > Zeilenanzahl()) return c;
    const TLigaUrteilZeile& z = HoleZeile(k);
    const TUrteil& u = z.Urteil;
    c[0] = z.Saison.q();
    c[1] = TSportgericht::UrteilText(u.Urteilsart);
    // Prepared for the kinds tied to one matchday. Lizenzentzug and Zwangsabstieg leave the cell
    // empty, and SpielAnnuliert writes its own range.
    const QString m = Spieltagtext(u.Spieltag);
    switch (u.Urteilsart) {
        case Urteilsart::Punktabzug:
            c[2] = m;
            c[3] = VereinsName(u.Verein1);
            // A deduction of 3 is written after five blanks, one of 12 after three.
            c[6] = Nach(u.Punktabzug, 5, 3);
            break;
        case Urteilsart::Ergebniswertung:
            c[2] = m;
            c[3] = Paarung(u);
            c[4] = Nach(u.Tore1, 5, 3) + QStringLiteral(" : ") + QString::number(u.Tore2);
            break;
        case Urteilsart::Lizenzentzug:
            c[3] = (u.Freiwillig == 1 ? QStringLiteral("Freiwillige Lizenzrückgabe von ")
                                      : QStringLiteral("Lizenzentzug für ")) +
                   Name30(u.Verein1);
            break;
        case Urteilsart::Punktwertung:
            c[2] = m;
            c[3] = Paarung(u);
            // The two ratings are characters, not numbers: '2' and '0' give "2 : 0" after three
            // blanks.
            c[5] = QStringLiteral("   ") + Zeichen(u.WertungAnfang[0]) + QStringLiteral(" : ") +
                   Zeichen(u.WertungAnfang[1]);
            break;
        case Urteilsart::NichtAufstieg:
            c[2] = m;
            c[3] = VereinsName(u.Verein1) + (u.DirekterVergleich == 1
                                                 ? QStringLiteral(" ist wegen direktem Vergleich nicht aufgesteigen.")
                                                 : QStringLiteral(" ist nicht aufgesteigen"));
            c[9] = u.NaechsterAufgestiegen == 1 ? QStringLiteral("  Ja") : QStringLiteral("Nein");
            break;
        case Urteilsart::NullPunkte:
            c[2] = m;
            c[3] = Paarung(u);
            c[4] = Nach(u.Tore1, 5, 4) + QStringLiteral(" : ") + QString::number(u.Tore2);
            break;
        case Urteilsart::Tabellenkorrektur:
            c[2] = m;
            c[3] = VereinsName(u.Verein1);
            c[4] = QStringLiteral("     ") + QString::number(u.Tore1) + QStringLiteral(" : ") + QString::number(u.Tore2);
            // A correction without a points deduction shows a blank instead of 0; the text export
            // treats that blank as an empty cell.
            c[6] = u.Punktabzug == 0 ? QStringLiteral(" ") : Nach(u.Punktabzug, 5, 3);
            break;
        case Urteilsart::Torabzug:
            c[2] = m;
            c[3] = VereinsName(u.Verein1);
            c[7] = Nach(u.Torabzug, 4, 2);
            break;
        case Urteilsart::Zwangsabstieg:
            c[3] = (u.Freiwillig == 1 ? QStringLiteral("Freiwillige Lizenzrückgabe von ")
                                      : QStringLiteral("Zwangsabstieg für ")) +
                   Name30(u.Verein1);
            break;
        case Urteilsart::FairPlayWertung:
            c[2] = m;
            c[3] = VereinsName(u.Verein1);
            c[8] = Nach(u.Strafpunkte, 5, 3);
            break;
        case Urteilsart::SpielAnnuliert:
            // A single matchday is shown as "5.", a range as "3. - 7.".
            c[2] = u.VonSpieltag == u.BisSpieltag
                       ? QStringLiteral("      ") + QString::number(u.VonSpieltag) + u'.'
                       : QStringLiteral(" ") + QString::number(u.VonSpieltag) + QStringLiteral(". - ") +
                             QString::number(u.BisSpieltag) + u'.';
            c[3] = VereinsName(u.Verein1);
            break;
        case Urteilsart::AbstiegDirekterVergleich:
            c[2] = m;
            c[3] = VereinsName(u.Verein1) + QStringLiteral(" ist wegen direktem Vergleich abgestiegen.");
            break;
        // An unknown kind keeps its season and the text of UrteilText; the other cells stay empty.
        default: break;
    }
    return c;
}

int LigaSportgerichtsurteile::SchreibeTextExport() const {
    TSeitenFormat f;
    f.Breite = 160;
    f.Schnittbreite = 138;
    f.Kopfzeilen = 9;
    f.LetzteEintragszeile = 43;
    f.RegelLaenge = 138;
    f.SeitenSpalte = 132;
    SeitenweiseAusgabe aus(f);
    aus.kopf(1).einfuegen(1, labelLiga_);
    aus.kopf(2).einfuegen(1, Fenstertitel());
    aus.kopf(3).einfuegen(1, QString(138, u'_'));
    aus.kopf(6).einfuegen(1, QString(138, u'-'));
    // Column, upper and lower caption line. An empty upper text marks a caption of one line, which
    // then stands in the lower one.
    const struct {
        int spalte;
        const char* oben;
        const char* unten;
    } titel[] = {{1, "", "Saison"},         {9, "", "Sportgerichtsurteil"},
                 {30, "", "Spieltag"},      {40, "", "Mannschaft / Spielpaarung"},
                 {90, "gewertetes", "Ergebnis"}, {102, "Punkt", "Wertung"},
                 {111, "Punkt", "abzug"},   {118, "Tor-", "abzug"},
                 {125, "Straf-", "punkte"}, {132, "Nächst.", "Platz."}};
    for (const auto& t : titel) {
        if (*t.oben != 0) aus.kopf(7).einfuegen(t.spalte, QString::fromUtf8(t.oben));
        aus.kopf(8).einfuegen(t.spalte, QString::fromUtf8(t.unten));
    }
    aus.kopf(9).einfuegen(1, QString(138, u'-'));
    // The start columns of cells 4 to 9. Most lie left of their captions because the cells bring
    // leading blanks: a points deduction of 3 starts at 109 and, after five blanks, has its digit
    // in column 114, under "abzug" from 111.
    static constexpr int spalten[] = {87, 100, 109, 116, 123, 133};
    for (int k = 1; k <= Zeilenanzahl(); ++k) {
        const QStringList c = Zellen(k);
        const TUrteil& u = HoleZeile(k).Urteil;
        AusgabeZeile& z = aus.neueZeile();
        z.einfuegen(1, c[0]);
        // The longest kind ("Abstieg direkten Vergleich") would run into the matchday at column 30.
        z.einfuegen(9, c[1].left(21));
        if (!c[2].trimmed().isEmpty()) {
            // The grid's blanks are not reused here. With fixed character widths, four blanks
            // before one digit and three before two put the full stop in column 35 for both 5 and
            // 12.
            z.einfuegen(30, QString(u.Spieltag >= 1 && u.Spieltag <= 9 ? 4 : 3, u' ') + QString::number(u.Spieltag) + u'.');
        }
        z.einfuegen(40, c[3]);
        for (int s = 4; s <= 9; ++s) {
            // Testing the trimmed text also skips cells consisting of blanks, such as the one of a
            // Tabellenkorrektur without a points deduction.
            if (!c[s].trimmed().isEmpty()) z.einfuegen(spalten[s - 4], c[s]);
        }
    }
    return aus.abschliessen(44);
}
