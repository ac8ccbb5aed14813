/*
 * Collects the matches two clubs played against each other over the seasons of one or more leagues
 * and turns them into table cells, a balance or a paged text. Suche fills EigeneZeilen and, on
 * request, FremdeZeilen and joins them in Zeilen; BaueHeimbilanz rebuilds Zeilen from the same two
 * lists. Sortiere and BerechneBilanz work on Zeilen as it stands, so they come after either one.
 * The search loads each season into the global SaisonDaten, and other leagues also replace the
 * league context and the clubs in memory.
 */
#include "clubs/ErgebnisChronik.h"
#include "clubs/AndereLigen.h"

#include <algorithm>
#include <optional>
#include <span>

#include "core/Auswahlsortierung.h"
#include "core/IoFehler.h"
#include "core/LigaAuswahl.h"
#include "core/LigaBackup.h"
#include "core/LigaLookups.h"
#include "core/LigaRoutinen.h"
#include "core/MannschaftDatei.h"
#include "core/Pfade.h"
#include "core/RecordDatei.h"
#include "core/SaisonDateien.h"
#include "core/Saisondatei.h"
#include "core/SeitenweiseAusgabe.h"
#include "core/TLiga.h"
#include "core/TLigaControl.h"
#include "core/TLigaSaisonListClass.h"
#include "core/TMannschaft.h"
#include "core/TSaisonDaten.h"
#include "core/TSportgerichtClass.h"
#include "core/TextRoutinen.h"
#include "core/VereinsLookups.h"
#include "core/ZPfad.h"
#include "results/TSpieltagTabelleNeu.h"

namespace {

// Looks only at the active clubs of the season in SaisonDaten, entries 1 to 24 at most; the count
// comes from a file and is capped for that reason.
bool istAktiv(std::uint16_t verein) {
    const int aktive = std::min<int>(SaisonDaten.AnzahlVereine, 24);
    for (int s = 1; s <= aktive; ++s) {
        if (SaisonDaten.VereinsNummern[s] == verein) return true;
    }
    return false;
}

// `tage` becomes the matchdays 1 to `anzahl` of a season's matchday file; those the file does
// not hold are empty, as Spieltage holds them after ClearSpieltage and LadeSpieltage. The search
// reads them into a list of its own, kept from season to season: the open season's 46 matchdays
// are neither cleared nor copied. Throws IoFehler when the file cannot be read.
void leseSpieltage(const TLigaSaisonEintrag& e, int anzahl, std::vector<TSpieltag>& tage) {
    // The list is reused, so after resizing it can still hold matchdays of the season before.
    tage.resize(static_cast<std::size_t>(anzahl));
    qint64 gelesen = 0;
    std::optional<RecordDatei> datei = RecordDatei::lesenIn(
        e.DatenPfad, cp1252::zuQString(Saisondateiname(e.Saison.sv(), Saisondateiart::Spielplandatei, e.LigaExt.sv())),
        sizeof(TSpieltag));
    if (datei && datei->vorhanden()) gelesen = datei->leseSaetze(0, std::span<TSpieltag>(tage));
    // Clears whatever the file did not supply. With 34 matchdays wanted and 20 records read,
    // elements 20 to 33 are reset; without a file `gelesen` is 0 and the whole list is.
    std::fill(tage.begin() + gelesen, tage.end(), TSpieltag{});
}

// The rows of one league's seasons: both numbers followed season by season through the club
// file in Mannschaften; the first match of each matchday between the two clubs. A season
// whose record, matchdays or rulings cannot be read counts as empty. The rulings are read
// only for a season in which the two clubs met.
void sucheSaisons(const TLigaSaisonList& liste, std::uint16_t v1, std::uint16_t v2, std::vector<TChronikZeile>& ziel,
                  bool& sportgericht) {
    TSportgericht gericht;
    struct Treffen {
        int spieltag;
        int spiel;
    };
    std::vector<Treffen> treffen;
    std::vector<TSpieltag> tage;
    // The names of both numbers, looked up again when a name change gives one a new number.
    std::uint16_t benannt1 = 0;
    std::uint16_t benannt2 = 0;
    QString name1;
    QString name2;
    for (int i = 1; i <= liste.AnzahlSaisons(); ++i) {
        const TLigaSaisonEintrag e = liste.Eintrag(i);
        // The number found for one season is the starting point for the next, so the seasons must
        // be followed in list order, including those skipped below.
        v1 = VereinsNummerZurSaison(e.Saison.sv(), v1);
        v2 = VereinsNummerZurSaison(e.Saison.sv(), v2);
        // Without this a failed load could leave the previous season's record in place.
        ClearSaisonDaten();
        treffen.clear();
        try {
            if (!LadeSaisonDaten(e.Saison.sv(), e.LigaExt.sv(), e.DatenPfad)) continue;
            if (!istAktiv(v1) || !istAktiv(v2)) continue;
            // The match count comes from the file and is limited to 12 before it sizes the span
            // below.
            const int spiele = std::min<int>(SaisonDaten.SpieleProSpieltag, 12);
            leseSpieltage(e, std::min<int>(SaisonDaten.AnzahlSpieltage, 46), tage);
            for (std::size_t t = 0; t < tage.size(); ++t) {
                const std::span<const TSpielpaarung> paarungen(tage[t].Paarungen.begin(), static_cast<std::size_t>(spiele));
                const auto p = std::find_if(paarungen.begin(), paarungen.end(), [v1, v2](const TSpielpaarung& q) {
                    return (q.HeimVerein == v1 && q.GastVerein == v2) || (q.HeimVerein == v2 && q.GastVerein == v1);
                });
                // The positions are stored counting from 1, as Paarungen is indexed; `tage` counts
                // from 0, so matchday 1 is tage[0].
                if (p != paarungen.end()) treffen.push_back({static_cast<int>(t) + 1, static_cast<int>(p - paarungen.begin()) + 1});
            }
            if (treffen.empty()) continue;
            // Still inside the try block: rows are added only after the reads of the season have
            // succeeded, so a damaged file leaves no half season behind.
            gericht.Oeffnen(e.Saison.sv(), e.LigaExt.sv(), e.DatenPfad);
        } catch (const IoFehler&) {
            continue;
        }
        // The null check covers the first season that gets here, the comparison a later change of
        // number.
        if (name1.isNull() || benannt1 != v1) {
            benannt1 = v1;
            name1 = VereinsName(v1);
        }
        if (name2.isNull() || benannt2 != v2) {
            benannt2 = v2;
            name2 = VereinsName(v2);
        }
        const QString ligaName = e.LigaName.q();
        const QString saison = e.Saison.q();
        const QString ligaExt = e.LigaExt.q();
        for (const Treffen& t : treffen) {
            const TSpieltag& tag = tage[static_cast<std::size_t>(t.spieltag) - 1];
            const TSpielpaarung& p = tag.Paarungen[t.spiel];
            TChronikZeile z;
            z.LigaName = ligaName;
            z.Saison = saison;
            z.LigaExt = ligaExt;
            z.Verein1 = v1;
            z.Verein2 = v2;
            // Each of the two clubs is v1 or v2.
            z.HeimName = p.HeimVerein == v1 ? name1 : name2;
            z.GastName = p.GastVerein == v1 ? name1 : name2;
            // Copied into the row because the next season overwrites SaisonDaten, while the result
            // text is made from the row much later.
            z.Stand = {SaisonDaten.AktuellerSpieltag, SaisonDaten.AnzahlSpieltage, tag.Datum.str()};
            TTabellenSpiel& s = z.Spiel;
            s.Spieltag = static_cast<std::uint8_t>(t.spieltag);
            s.SpielNummer = p.Spielnummer;
            s.Spielstatus = p.Spielstatus;
            s.HeimVerein = p.HeimVerein;
            s.GastVerein = p.GastVerein;
            s.HeimTore = p.HeimTore;
            s.GastTore = p.GastTore;
            // -1 stands for no separate score on the pitch; only a ruling below replaces it.
            s.ErzielteHeimTore = -1;
            s.ErzielteGastTore = -1;
            // A match without a date of its own takes that of its matchday.
            s.Datum = p.Datum.empty() ? tag.Datum.sv() : p.Datum.sv();
            const QString datum = s.Datum.q();
            if (!datum.trimmed().isEmpty()) z.Datum = ChronikDatum(datum);
            TUrteil u{};
            if (gericht.SucheSpiel(p.Spielnummer, u) &&
                (u.Urteilsart == Urteilsart::Ergebniswertung || u.Urteilsart == Urteilsart::Punktwertung ||
                 u.Urteilsart == Urteilsart::NullPunkte)) {
                // The score played is kept here before a ruling replaces it. A 2:1 ruled as 0:2
                // ends with ErzielteHeimTore 2, ErzielteGastTore 1, HeimTore 0 and GastTore 2.
                s.ErzielteHeimTore = p.HeimTore;
                s.ErzielteGastTore = p.GastTore;
                s.Urteilsart = u.Urteilsart;
                // A ruling on points leaves the goals alone and brings two characters for the
                // clubs' points; the other two kinds replace the goals.
                if (u.Urteilsart == Urteilsart::Punktwertung) {
                    s.Wertung[0] = u.Wertung.zeichen[0];
                    s.Wertung[1] = u.Wertung.zeichen[1];
                } else {
                    s.HeimTore = u.Tore1;
                    s.GastTore = u.Tore2;
                }
                // Only ever set here, so the caller has to clear it before a new search.
                sportgericht = true;
            }
            ziel.push_back(std::move(z));
        }
    }
}

}  // namespace

// "15081998" becomes "15.08.1998". Nothing is checked: a shorter text gives shorter parts but
// keeps both dots, so "1508" becomes "15.08.".
QString ChronikDatum(const QString& datum) {
    // DatumUmwandeln from "TTMMJJJJ" to "TT.MM.JJJJ" cuts the same three parts and joins them
    // with the dots; here in one string, as it is done for every row.
    const QStringView v(datum);
    QString text;
    text.reserve(10);
    text.append(v.mid(0, 2)).append(u'.').append(v.mid(2, 2)).append(u'.').append(v.mid(4, 4));
    return text;
}

// Drops whatever was derived from the previous pair. Resetting FremdeGesucht matters most:
// otherwise BaueHeimbilanz would take the empty FremdeZeilen for a finished search.
void TErgebnisChronik::SetzeVereine(std::uint16_t verein1, std::uint16_t verein2) {
    verein1_ = verein1;
    verein2_ = verein2;
    Zeilen.clear();
    EigeneZeilen.clear();
    FremdeZeilen.clear();
    Sportgericht = false;
    Heimbilanz = false;
    HeimbilanzVerein = 0;
    FremdeGesucht = false;
}

// Returns false when the number followed from verein1_ turns into verein2_ in some season: both
// then belong to one line of club numbers, and there is no opponent to search for. The test runs
// over every season before the first match is read.
bool TErgebnisChronik::sucheSpielpaarungen() {
    TLigaSaisonList liste(LigaControl);
    liste.Suchen(QStringLiteral("*E."));
    std::uint16_t v = verein1_;
    for (int i = 1; i <= liste.AnzahlSaisons(); ++i) {
        v = VereinsNummerZurSaison(liste.Eintrag(i).Saison.sv(), v);
        if (v == verein2_) return false;
    }
    sucheSaisons(liste, verein1_, verein2_, EigeneZeilen, Sportgericht);
    // A copy, since EigeneZeilen must stay complete for BaueHeimbilanz.
    Zeilen = EigeneZeilen;
    return true;
}

void TErgebnisChronik::sucheInAnderenLigen() {
    // Set before the search, so that a search without a hit is not repeated either.
    FremdeGesucht = true;
    FremdeZeilen.clear();
    // Context and names are taken before the first switch. Club numbers hold only within their own
    // league, so the clubs are found again elsewhere by name.
    const TLigaControl aktuell = LigaControl;
    const std::string basis = StammLigaName(aktuell);
    const QString name1 = VereinsName(verein1_);
    const QString name2 = VereinsName(verein2_);
    KontextWache wache;
    // Receives the flag of the search and is not used further; the callers derive Sportgericht
    // from the rows they take over.
    bool gericht = false;
    MitAnderenLigen(aktuell, basis, [&] {
        const std::uint16_t v1 = VereinsNummerVonName(name1);
        const std::uint16_t v2 = VereinsNummerVonName(name2);
        // 0 means that this league does not know the name; both clubs are needed for a match.
        if (v1 == 0 || v2 == 0) return;
        TLigaSaisonList liste(LigaControl);
        liste.Suchen(QStringLiteral("*E."));
        sucheSaisons(liste, v1, v2, FremdeZeilen, gericht);
    });
    wache.beende();
}

// Starts from nothing each time, by setting the same pair again. The rows of other leagues are
// appended after the own ones, unsorted.
bool TErgebnisChronik::Suche(bool alleLigen) {
    SetzeVereine(verein1_, verein2_);
    if (!sucheSpielpaarungen()) {
        Zeilen.clear();
        EigeneZeilen.clear();
        Sportgericht = false;
        return false;
    }
    if (alleLigen) {
        sucheInAnderenLigen();
        for (const TChronikZeile& z : FremdeZeilen) {
            if (z.Spiel.Urteilsart != 0) Sportgericht = true;
            Zeilen.push_back(z);
        }
    }
    return true;
}

// Keeps the matches in which one club was at home: `verein` 1 is the first club, any other value
// the second. The rows are put together anew, so an earlier order from Sortiere is lost.
void TErgebnisChronik::BaueHeimbilanz(int verein, bool alleLigen) {
    Heimbilanz = true;
    HeimbilanzVerein = verein;
    Sportgericht = false;
    Zeilen.clear();
    const auto nimm = [&](const TChronikZeile& z) {
        // Compared with the numbers in the row, not with verein1_ and verein2_, because a club's
        // number can differ between seasons and leagues.
        if (z.Spiel.HeimVerein != (verein == 1 ? z.Verein1 : z.Verein2)) return;
        if (z.Spiel.Urteilsart != 0) Sportgericht = true;
        Zeilen.push_back(z);
    };
    for (const TChronikZeile& z : EigeneZeilen) nimm(z);
    if (alleLigen) {
        // The other leagues are searched at most once per pair; switching between the home
        // balances reuses the rows.
        if (!FremdeGesucht) sucheInAnderenLigen();
        for (const TChronikZeile& z : FremdeZeilen) nimm(z);
    }
}

void TErgebnisChronik::Sortiere(bool absteigend) {
    // The seasons as their rank among the distinct season texts, so that the sort compares
    // numbers in the order the texts compare. The rows come in runs of one season, so a text
    // is taken and ranked once per run.
    std::vector<QString> saisons;
    for (const TChronikZeile& z : Zeilen) {
        if (saisons.empty() || saisons.back() != z.Saison) saisons.push_back(z.Saison);
    }
    std::sort(saisons.begin(), saisons.end());
    // A season returns in a later run when several leagues contributed rows, so duplicates go
    // after sorting; the rank is then the position in this list.
    saisons.erase(std::unique(saisons.begin(), saisons.end()), saisons.end());
    // Season rank and matchday (below 256) in one number that orders as the pair does; negated
    // for the descending order.
    struct Schluessel {
        int rang;
        std::size_t zeile;
    };
    std::vector<Schluessel> schluessel;
    schluessel.reserve(Zeilen.size());
    int saisonRang = 0;
    for (std::size_t i = 0; i < Zeilen.size(); ++i) {
        if (i == 0 || Zeilen[i].Saison != Zeilen[i - 1].Saison) {
            saisonRang = static_cast<int>(std::lower_bound(saisons.begin(), saisons.end(), Zeilen[i].Saison) - saisons.begin());
        }
        // Rank 2 and matchday 34 give 2 * 256 + 34 = 546, which stays below rank 3 with matchday
        // 1, 769. Descending order uses -546 and so turns the matchdays round as well.
        const int rang = saisonRang * 256 + Zeilen[i].Spiel.Spieltag;
        schluessel.push_back({absteigend ? -rang : rang, i});
    }
    auswahlSortiere(schluessel, [](const Schluessel& a, const Schluessel& b) { return a.rang < b.rang; });
    std::vector<TChronikZeile> sortiert;
    sortiert.reserve(Zeilen.size());
    // Each key holds a different row index, so no row is moved from twice. The old list is
    // unusable from here until it is replaced.
    for (const Schluessel& k : schluessel) sortiert.push_back(std::move(Zeilen[k.zeile]));
    Zeilen = std::move(sortiert);
}

// Counts from the first club's side and only matches with Spielstatus 1. Goals replaced by a
// ruling count as ruled. If the first club is the guest in a 2:1, `eigene` is 1 and `andere` 2,
// which is a defeat.
TChronikBilanz TErgebnisChronik::BerechneBilanz() const {
    TChronikBilanz b;
    for (const TChronikZeile& z : Zeilen) {
        if (z.Spiel.Spielstatus != 1) continue;
        const bool heim = z.Spiel.HeimVerein == z.Verein1;
        const int eigene = heim ? z.Spiel.HeimTore : z.Spiel.GastTore;
        const int andere = heim ? z.Spiel.GastTore : z.Spiel.HeimTore;
        ++b.Spiele;
        if (eigene > andere) ++b.Gewonnen;
        else if (eigene == andere) ++b.Unentschieden;
        else ++b.Verloren;
        b.Tore += eigene;
        b.Gegentore += andere;
    }
    return b;
}

// The seventh title is empty; ChronikZellen supplies cells for the first six columns.
QStringList ChronikSpaltentitel() {
    return {QStringLiteral("Liga"),  QStringLiteral("Saison"),       QStringLiteral("Spt."),
            QStringLiteral("Datum"), QStringLiteral("Spielpaarung"), QStringLiteral("Ergebnis"),
            QString()};
}

// A ruled match ends in an asterisk, whatever its status; otherwise only Spielstatus 1 shows a
// result. The leading spaces line up the colons: a second home digit takes the place of two
// spaces, so "2:1" gets five and "10:1" three.
QString ChronikErgebnisZelle(const TChronikZeile& z) {
    const QString text = TSpieltagTabelleNeu::ErgebnisText(z.Spiel, 2, z.Stand);
    if (z.Spiel.Urteilsart != 0) return (text.size() == 3 ? QStringLiteral("     ") : QString()) + text + u'*';
    if (z.Spiel.Spielstatus == 1) return QString(z.Spiel.HeimTore > 9 ? 3 : 5, u' ') + text;
    return QStringLiteral(" ");
}

std::vector<QStringList> ChronikZellen(const std::vector<TChronikZeile>& zeilen) {
    std::vector<QStringList> zellen;
    QString letzteLiga;
    for (const TChronikZeile& z : zeilen) {
        QString liga = QStringLiteral(" ");
        // The league name appears only where it changes from the row above, so after sorting by
        // season one league can be named several times.
        if (z.LigaName != letzteLiga) {
            liga = z.LigaName;
            letzteLiga = z.LigaName;
        }
        // A one-digit matchday gets three leading spaces and a two-digit one gets one, by the same
        // trade of two spaces for a digit.
        zellen.push_back({liga, z.Saison,
                          QString(z.Spiel.Spieltag > 9 ? 1 : 3, u' ') + QString::number(z.Spiel.Spieltag) + u'.',
                          z.Datum, z.HeimName + QStringLiteral(" - ") + z.GastName, ChronikErgebnisZelle(z)});
    }
    return zellen;
}

// The letter is seen from the home club, whichever of the two clubs that is.
char ChronikHeimBuchstabe(const TChronikZeile& z) { return SpielErgebnisBuchstabe(z.Spiel, z.Spiel.HeimVerein); }

// Like the table cell, but without padding and without hiding matches by status. Only "X:0" and
// "0:X" get a leading space, as in " X:0*".
QString ChronikReportErgebnis(const TChronikZeile& z) {
    const QString text = TSpieltagTabelleNeu::ErgebnisText(z.Spiel, 2, z.Stand);
    if (z.Spiel.Urteilsart == 0) return text;
    if (text == QStringLiteral("X:0") || text == QStringLiteral("0:X")) return u' ' + text + u'*';
    return text + u'*';
}

int ChronikTextExport(const std::vector<TChronikZeile>& zeilen, const TChronikAusgabe& a) {
    const TSeitenFormat f{.Breite = 120,
                          .Schnittbreite = 122,
                          .Kopfzeilen = 16,
                          .Wiederholung = {1, 2, 3, 4, 5, 13, 14, 15},
                          .LetzteEintragszeile = 44,
                          .RegelLaenge = 120,
                          .SeitenSpalte = 113};
    SeitenweiseAusgabe aus(f);
    const QString regel(120, u'_');
    aus.kopf(1).einfuegen(1, QStringLiteral("Vereins Ergebnis Chronik"));
    if (a.Heimbilanz && !zeilen.empty())
        aus.kopf(2).einfuegen(1, QStringLiteral("Heimbilanz ") + zeilen.front().HeimName);
    aus.kopf(3).einfuegen(1, regel);
    // Each club is centred in its half of the 120 columns, 1 to 60 and 61 to 120.
    aus.kopf(6).einfuegen(ZentrierteSpalte(1, 60, static_cast<int>(a.Verein1.size())), a.Verein1);
    aus.kopf(6).einfuegen(ZentrierteSpalte(61, 60, static_cast<int>(a.Verein2.size())), a.Verein2);
    aus.kopf(8).einfuegen(18, QStringLiteral("Spiele  Ge  Un  Ve   Tore"));
    aus.kopf(8).einfuegen(78, QStringLiteral("Spiele  Ge  Un  Ve   Tore"));
    const TChronikBilanz& b1 = a.Bilanz;
    const TChronikBilanz b2 = b1.Gegner();
    // Goals longer than five characters, such as "102:98", start one column further left. The
    // first club's text decides for both sides.
    const bool breiteTore = b1.ToreText().size() > 5;
    AusgabeZeile& werte = aus.kopf(9);
    // Aligns one- and two-digit numbers on the right: at column 20 a 12 starts there and a 7 at
    // 21.
    const auto zahl = [&werte](int spalte, int wert) {
        werte.einfuegen(wert > 9 ? spalte : spalte + 1, QString::number(wert));
    };
    zahl(20, b1.Spiele);
    zahl(26, b1.Gewonnen);
    zahl(30, b1.Unentschieden);
    zahl(34, b1.Verloren);
    werte.einfuegen(breiteTore ? 38 : 39, b1.ToreText());
    zahl(80, b2.Spiele);
    zahl(86, b2.Gewonnen);
    zahl(90, b2.Unentschieden);
    zahl(94, b2.Verloren);
    werte.einfuegen(breiteTore ? 98 : 99, b2.ToreText());
    aus.kopf(11).einfuegen(1, regel);
    AusgabeZeile& titel = aus.kopf(14);
    titel.einfuegen(1, QStringLiteral("Liga"));
    titel.einfuegen(37, QStringLiteral("Saison"));
    titel.einfuegen(45, QStringLiteral("Spt."));
    titel.einfuegen(51, QStringLiteral("Datum"));
    titel.einfuegen(63, QStringLiteral("Spielpaarung"));
    titel.einfuegen(113, QStringLiteral("Ergebnis"));
    aus.kopf(15).einfuegen(1, regel);

    QString letzteLiga;
    for (const TChronikZeile& z : zeilen) {
        AusgabeZeile& l = aus.neueZeile();
        if (z.LigaName != letzteLiga) {
            // Cut to 35 characters, so that column 36 stays blank before the season at 37.
            l.einfuegen(1, z.LigaName.left(35));
            letzteLiga = z.LigaName;
        }
        l.einfuegen(37, z.Saison);
        // The full stop lands in column 48 for both "9." and "10.".
        l.einfuegen(z.Spiel.Spieltag > 9 ? 46 : 47, QString::number(z.Spiel.Spieltag) + u'.');
        l.einfuegen(51, z.Datum);
        // 50 characters from column 63 end at 112, just before the title "Ergebnis".
        l.einfuegen(63, (z.HeimName + QStringLiteral(" - ") + z.GastName).left(50));
        const QString text = TSpieltagTabelleNeu::ErgebnisText(z.Spiel, 2, z.Stand);
        // Ruled results start at 113, or at 112 when longer than three characters. Unruled ones
        // keep the colon in column 117: "2:1" starts at 116, "10:1" at 115. Other matches get no
        // result.
        if (z.Spiel.Urteilsart != 0)
            l.einfuegen(text.size() == 3 ? 113 : 112, text + u'*');
        else if (z.Spiel.Spielstatus == 1)
            l.einfuegen(z.Spiel.HeimTore > 9 ? 115 : 116, text);
    }
    // The footnote takes the last entry line of the page and is left out when the rows already
    // reach it.
    if (a.Fussnote && aus.seitenzeile() < f.LetzteEintragszeile)
        aus.aufSeite(f.LetzteEintragszeile).einfuegen(3, ChronikFussnote);
    return aus.abschliessen();
}
