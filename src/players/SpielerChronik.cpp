/*
 * Gathers the squad members a club had over its seasons and leagues and serves them as sorted,
 * filtered rows to a grid and a text export. Ermittle runs one pass per league family:
 * LigaDurchlauf adds up the seasons by player number, and Mische joins the passes by personal
 * data, because numbers are matched within a single pass only. chronik_ holds all rows and
 * ansicht_ the filtered copy the readers get, which Sortiere and UebernimmDatensatz renew through
 * Filtere. Much of this works on globals such as LigaControl and SpielerPuffer, so the order of
 * calls matters.
 */
#include "players/SpielerChronik.h"

#include <algorithm>
#include <map>
#include <optional>
#include <tuple>
#include <unordered_map>

#include "core/AuswahlsortierungNachRang.h"
#include "core/BildLookups.h"
#include "core/Cp1252.h"
#include "core/KaderDatei.h"
#include "core/LigaAuswahl.h"
#include "core/LigaBackup.h"
#include "core/LigaLookups.h"
#include "core/MannschaftDatei.h"
#include "core/NamenVergleich.h"
#include "core/Pfade.h"
#include "core/PersonenLookups.h"
#include "core/SeitenweiseAusgabe.h"
#include "core/SpielerDatei.h"
#include "core/TKaderEintrag.h"
#include "core/TLiga.h"
#include "core/TLigaControl.h"
#include "core/TLigaSaisonListClass.h"
#include "core/TMannschaft.h"
#include "core/TSpieler.h"
#include "core/TextExport.h"
#include "core/TextRoutinen.h"
#include "core/VereinsLookups.h"

namespace {

// The count with leading blanks: `unter10` below 10, two fewer below 100, four fewer above.
QString mitBlanks(int wert, int unter10) {
    // With 8 for `unter10`, 5 gets 8 blanks, 42 gets 6 and 137 gets 4. A number of four digits
    // also gets 4 and so reaches further right. `unter10` must be at least 4, or the count of
    // blanks turns negative.
    const int blanks = wert < 10 ? unter10 : (wert < 100 ? unter10 - 2 : unter10 - 4);
    return QString(blanks, u' ') + QString::number(wert);
}

// The rows of the chronicle that a row of a pass is the same player as: a row with a record of
// equal surname, first name and birth date, or of equal surname and picture when the pass's row
// names a picture. Each way finds the first such row by a hash; the earlier of the two is his.
class ErsteZeilen {
public:
    explicit ErsteZeilen(const std::vector<TSpielerChronikZeile>& chronik) {
        for (std::size_t i = 0; i < chronik.size(); ++i) nimm(chronik[i], i);
    }

    // Row `i` of the chronicle, in the order of the rows.
    void nimm(const TSpielerChronikZeile& z, std::size_t i) {
        // Rows without a record have no name, so two of them would count as the same player with
        // an empty one. They are kept out here and in von().
        if (!z.MitDatensatz) return;
        // try_emplace leaves an existing key alone. As the rows arrive in ascending order, each
        // map keeps the first row of its key.
        nachPerson_.try_emplace({z.Nachname, z.Vorname, z.Geburtsdatum}, i);
        nachBild_.try_emplace({z.Nachname, z.Bild}, i);
    }

    // The first row of the same player as `p`; none for a row without record.
    std::optional<std::size_t> von(const TSpielerChronikZeile& p) const {
        if (!p.MitDatensatz) return std::nullopt;
        std::optional<std::size_t> erste;
        if (const auto it = nachPerson_.find({p.Nachname, p.Vorname, p.Geburtsdatum}); it != nachPerson_.end()) {
            erste = it->second;
        }
        // A blank picture or "NONE" identifies nobody; otherwise players of one surname without a
        // picture would become one person. nimm() stores such keys too, but they are never looked
        // up.
        const QString bild = p.Bild.trimmed();
        if (!bild.isEmpty() && bild != u"NONE") {
            if (const auto it = nachBild_.find({p.Nachname, p.Bild}); it != nachBild_.end()) {
                // value_or makes the picture's row the answer when the personal data found none.
                // With both, the lower index wins: 7 by person and 3 by picture give 3.
                erste = std::min(erste.value_or(it->second), it->second);
            }
        }
        return erste;
    }

private:
    using Person = std::tuple<QString, QString, QString>;
    using NameUndBild = std::pair<QString, QString>;
    // The standard library has no hash for tuples or pairs; one functor with an overload for each
    // key type serves both maps.
    struct Streuung {
        std::size_t operator()(const Person& p) const {
            return qHashMulti(0, std::get<0>(p), std::get<1>(p), std::get<2>(p));
        }
        std::size_t operator()(const NameUndBild& p) const { return qHashMulti(0, p.first, p.second); }
    };
    std::unordered_map<Person, std::size_t, Streuung> nachPerson_;
    std::unordered_map<NameUndBild, std::size_t, Streuung> nachBild_;
};

// Copies the personal data only: number, StammExt, years and counts remain as the pass made them.
// MitDatensatz then admits the row to the matching and to a real display name.
void uebernimm(TSpielerChronikZeile& z, const TSpieler& s) {
    z.Nachname = s.Nachname.q();
    z.Vorname = s.Vorname.q();
    z.Kuenstlername = s.Kuenstlername.q();
    z.Geburtsdatum = s.Geburtsdatum.q();
    z.NeuerName = s.NeuerName.q();
    z.NeuerNameAb = s.NeuerNameAb.q();
    z.Bild = s.Bild.q();
    z.Nationalitaet = s.Nationalitaet1.q();
    z.MitDatensatz = true;
}

}  // namespace

QStringList SpielerChronik::VereinsListe() { return AktuelleVereineMitNamenskette(); }

// Takes the first year from characters 0 to 3 and the end from characters 5 and 6. "1998/99" gives
// 1998 and 1999. "1999/00" gives 1999 and 2000, a case of its own because the first two digits
// would make it 1900. A text shorter than 7 characters counts as a season within one year, which
// is both first and last.
std::pair<QString, QString> SpielerChronik::SaisonJahre(const QString& saison) {
    const QString erstes = saison.left(4);
    if (saison.size() < 7) return {erstes, erstes};
    const QString ende = saison.mid(5, 2);
    return {erstes, ende == u"00" ? QStringLiteral("2000") : saison.left(2) + ende};
}

QString SpielerChronik::OhneDatensatz() { return QStringLiteral("(Spieler nicht in der Datenbank)"); }

// Builds the name by way of the global SpielerPuffer, whose former content is lost, so a caller
// must not rely on it afterwards. It is cleared first to keep another player's fields out of the
// name.
QString SpielerChronik::AnzeigeName(const TSpielerChronikZeile& zeile, const QString& modus) {
    if (!zeile.MitDatensatz) return OhneDatensatz();
    ClearSpielerPuffer();
    TSpieler& s = SpielerPuffer;
    s.Nachname.setQ(zeile.Nachname);
    s.Vorname.setQ(zeile.Vorname);
    s.NeuerName.setQ(zeile.NeuerName);
    s.NeuerNameAb.setQ(zeile.NeuerNameAb);
    s.Kuenstlername.setQ(zeile.Kuenstlername);
    return SpielerAnzeigeName(s, modus == u"Anzeigen", QStringLiteral("99999999"));
}

// One pass over the seasons of the league LigaControl currently stands for, with `verein` as the
// club's number in that league. The result has one row per player number, in the order in which
// the players first turn up. First and last year follow from the order of the list, which
// therefore has to run from the oldest season to the newest.
std::vector<TSpielerChronikZeile> SpielerChronik::LigaDurchlauf(std::uint16_t verein) {
    std::vector<TSpielerChronikZeile> zeilen;
    std::unordered_map<std::uint16_t, std::size_t> zeileDerNummer;
    TLigaSaisonList liste(LigaControl);
    liste.Suchen(QStringLiteral("*N."));
    const QString stammExt = LigaControl.StammExt.q();
    std::vector<TKaderEintrag> kader;
    for (int i = 1; i <= liste.AnzahlSaisons(); ++i) {
        const TLigaSaisonEintrag e = liste.Eintrag(i);
        // The club is looked up for each season, as its number need not be the same throughout; 0
        // skips the season.
        verein = VereinsNummerZurSaison(e.Saison.sv(), verein);
        if (verein == 0) continue;
        LeseKaderSaetze(e.Saison.sv(), e.LigaExt.sv(), e.DatenPfad, kader);
        const auto [erstes, letztes] = SaisonJahre(e.Saison.q());
        for (const TKaderEintrag& k : kader) {
            if (k.VereinsNummer != verein || k.SpielerNummer == 0) continue;
            // zeilen.size() is the position a new row is about to take. For a known number
            // try_emplace ignores it and returns the stored position. Positions are kept rather
            // than pointers because push_back may move the rows.
            const auto [it, neu] = zeileDerNummer.try_emplace(k.SpielerNummer, zeilen.size());
            if (neu) {
                TSpielerChronikZeile z;
                z.ErstesJahr = erstes;
                z.SpielerNummer = k.SpielerNummer;
                z.StammExt = stammExt;
                zeilen.push_back(std::move(z));
            }
            TSpielerChronikZeile& z = zeilen[it->second];
            // Overwritten by each further season, while ErstesJahr stays. Seasons 1995/96 and
            // 1997/98 thus give 1995 and 1998, with the gap between them not visible.
            z.LetztesJahr = letztes;
            z.GesamtSpiele += k.LigaZaehler.Spiele;
            z.GesamtTore += k.LigaZaehler.Tore;
        }
    }
    if (zeilen.empty()) return zeilen;

    // The records by number: a number the player file does not hold (deleted, beyond the file)
    // leaves its row without personal data.
    std::vector<std::uint16_t> nummern;
    nummern.reserve(zeilen.size());
    for (const TSpielerChronikZeile& z : zeilen) nummern.push_back(z.SpielerNummer);
    const std::map<std::uint16_t, TSpieler> gelesen = LeseSpielerNachNummern(nummern);
    std::vector<TSpieler> spieler;
    spieler.reserve(gelesen.size());
    for (const auto& [nummer, s] : gelesen) spieler.push_back(s);
    // Has to run before uebernimm(), which copies the picture's name from the record into the row.
    SpielerBilderSetzen(spieler);
    // Holds pointers into `spieler`, so that vector must not change from here on.
    std::unordered_map<std::uint16_t, const TSpieler*> nachNummer;
    for (const TSpieler& s : spieler) nachNummer.emplace(s.SpielerNummer, &s);
    for (TSpielerChronikZeile& z : zeilen) {
        const auto it = nachNummer.find(z.SpielerNummer);
        if (it != nachNummer.end()) {
            uebernimm(z, *it->second);
        } else {
            // Such a row still counts its matches and goals, but Mische appends it unmatched and
            // AnzeigeName shows the fixed text for it.
            z.MitDatensatz = false;
            z.Bild = QStringLiteral("NONE");
        }
    }
    return zeilen;
}

// Joins the rows of one pass to the chronicle. A player already there gets the counts added and
// his years widened to cover both; any other row is appended and made known to `erste` at once, so
// a later row of the same pass can match it as well.
void SpielerChronik::Mische(const std::vector<TSpielerChronikZeile>& durchlauf) {
    ErsteZeilen erste(chronik_);
    for (const TSpielerChronikZeile& p : durchlauf) {
        if (const std::optional<std::size_t> i = erste.von(p)) {
            TSpielerChronikZeile& gleich = chronik_[*i];
            gleich.GesamtSpiele += p.GesamtSpiele;
            gleich.GesamtTore += p.GesamtTore;
            // Years of four digits compare as text just as they do as numbers: 1995 to 1998 joined
            // with 1992 to 1996 becomes 1992 to 1998.
            if (p.ErstesJahr < gleich.ErstesJahr) gleich.ErstesJahr = p.ErstesJahr;
            if (p.LetztesJahr > gleich.LetztesJahr) gleich.LetztesJahr = p.LetztesJahr;
            continue;
        }
        TSpielerChronikZeile z = p;
        // The figures for the open league are taken when its row is appended. Ermittle merges that
        // league first, so the totals do not yet contain matches from others.
        if (z.StammExt == offeneStammExt_) {
            z.LigaSpiele = z.GesamtSpiele;
            z.LigaTore = z.GesamtTore;
            z.LigaErstesJahr = z.ErstesJahr;
            z.LigaLetztesJahr = z.LetztesJahr;
        }
        chronik_.push_back(std::move(z));
        // `z` has been moved from, so the row is entered from its place in chronik_.
        erste.nimm(chronik_.back(), chronik_.size() - 1);
    }
}

// Rebuilds the chronicle for the club named in `vereinsText`: first the open league, while
// LigaControl still stands for it, then the other families one after another. `fortschritt` may be
// empty; otherwise it gets the number of the family and their total, beginning with 1.
void SpielerChronik::Ermittle(const QString& vereinsText, const Fortschritt& fortschritt) {
    chronik_.clear();
    ansicht_.clear();
    // The loop below switches the league and reloads the teams; the guard covers that stretch and
    // is ended before the sorting.
    KontextWache wache;
    // Noted now, because WaehleLiga replaces what LigaControl holds.
    const std::uint8_t frauenLiga = LigaControl.FrauenLiga;
    offeneStammExt_ = LigaControl.StammExt.q();
    const std::vector<TLiga> andere = LigenMitGleichenDateien();
    const int familien = 1 + static_cast<int>(andere.size());
    {
        // The block confines this object to the open league's pass; in the loop each family gets
        // one of its own.
        const pfad::Vorgang vorgang;
        if (fortschritt) fortschritt(1, familien);
        Mische(LigaDurchlauf(VereinsNummerVonName(NameVorKlammer(vereinsText))));
    }
    int familie = 1;
    for (const TLiga& liga : andere) {
        ++familie;
        const pfad::Vorgang vorgang;
        WaehleLiga(liga.LigaName.sv());
        // Can only be compared once the league is selected. The family has already been counted,
        // so the progress leaves out its number.
        if (LigaControl.FrauenLiga != frauenLiga) continue;
        if (fortschritt) fortschritt(familie, familien);
        // The club is looked up by name among the teams, so those of the newly selected league
        // have to be loaded before.
        ClearMannschaften();
        LadeMannschaften();
        // The number found in the open league means nothing here, so the name is looked up again:
        // first the part before the bracket, then the one inside it. If both give 0, the league
        // adds nothing.
        std::uint16_t verein = VereinsNummerVonName(NameVorKlammer(vereinsText));
        if (verein == 0) verein = VereinsNummerVonName(TextInKlammer(vereinsText));
        if (verein == 0) continue;
        Mische(LigaDurchlauf(verein));
    }
    wache.beende();
    // Also fills ansicht_, which has been empty since the start of this method.
    Sortiere(NachName);
}

// Reorders chronik_ itself and then applies the current filter again, since ansicht_ is a copy. A
// value outside the known sorts changes neither the order nor the text.
void SpielerChronik::Sortiere(Sortierung art) {
    // By a count, the larger first; equal counts by surname.
    static constexpr std::pair<int TSpielerChronikZeile::*, const char*> Zaehler[] = {
        {&TSpielerChronikZeile::LigaSpiele, "Sortiert nach Anzahl Spiele in dieser Liga."},
        {&TSpielerChronikZeile::LigaTore, "Sortiert nach Anzahl Tore in dieser Liga."},
        {&TSpielerChronikZeile::GesamtSpiele, "Sortiert nach Anzahl Spiele Gesamt für den Verein."},
        {&TSpielerChronikZeile::GesamtTore, "Sortiert nach Anzahl Tore Gesamt für den Verein."},
    };
    if (art == NachName) {
        // The display names are built once per row.
        std::vector<std::pair<QString, std::size_t>> namen;
        namen.reserve(chronik_.size());
        for (std::size_t i = 0; i < chronik_.size(); ++i) namen.emplace_back(AnzeigeName(chronik_[i], QStringLiteral("Sortieren")), i);
        // Equal display names are decided by first name, read from chronik_ through the index, so
        // chronik_ must stay untouched until the sort is done. Only then are the rows moved, each
        // index occurring once.
        auswahlSortiereNachRang(namen, [this](const auto& a, const auto& b) {
            const int name = VergleicheNamen(a.first, b.first);
            return name != 0 ? name < 0 : VergleicheNamen(chronik_[a.second].Vorname, chronik_[b.second].Vorname) < 0;
        });
        std::vector<TSpielerChronikZeile> sortiert;
        sortiert.reserve(chronik_.size());
        for (const auto& [name, i] : namen) sortiert.push_back(std::move(chronik_[i]));
        chronik_ = std::move(sortiert);
        sortierText_ = QStringLiteral("Sortiert nach Spielernamen");
    } else if (art >= NachSpiele && art <= NachToreGesamt) {
        // The enum's values from NachSpiele on must stand in the same order as Zaehler: NachSpiele
        // picks entry 0, the next value entry 1.
        const auto& [feld, text] = Zaehler[art - NachSpiele];
        auswahlSortiereNachRang(chronik_, [feld](const TSpielerChronikZeile& a, const TSpielerChronikZeile& b) {
            const int x = a.*feld;
            const int y = b.*feld;
            return x != y ? x > y : VergleicheNamen(a.Nachname, b.Nachname) < 0;
        });
        sortierText_ = QString::fromUtf8(text);
    }
    Filtere(filter_);
}

void SpielerChronik::Filtere(Filter filter) {
    filter_ = filter;
    ansicht_.clear();
    for (const TSpielerChronikZeile& z : chronik_) {
        // A joined row keeps the StammExt of the pass that created it. The open league goes first,
        // so its players remain in this view even when other leagues added to their totals.
        if (filter == AlleLigen || z.StammExt == offeneStammExt_) ansicht_.push_back(z);
    }
}

// Rows count from 1 and refer to the filtered view, not to chronik_. Outside the range an empty
// row comes back.
TSpielerChronikZeile SpielerChronik::HoleZeile(int n) const {
    if (n < 1 || n > AnzahlZeilen()) return {};
    return ansicht_[static_cast<std::size_t>(n - 1)];
}

// Brings a changed record into the chronicle. Numbers identify a player only together with
// StammExt, and a row joined from several leagues is found only under the pair it was created
// with. The filter is applied again but not the sort, so a changed name stays in its old place.
void SpielerChronik::UebernimmDatensatz(const QString& stammExt, std::uint16_t nummer, const TSpieler& spieler) {
    for (TSpielerChronikZeile& z : chronik_) {
        if (z.SpielerNummer != nummer || z.StammExt != stammExt) continue;
        uebernimm(z, spieler);
        break;
    }
    Filtere(filter_);
}

// Ten heads for the ten cells of Zellen: number, name and nation, three for the open league, an
// empty one as a gap, and three for the totals. A change to one list needs the same change in the
// other.
QStringList SpielerChronik::Titel() {
    return {QStringLiteral(" "),      QStringLiteral("Name"),   QStringLiteral(" Nat."), QStringLiteral("Spiele"),
            QStringLiteral("Tore"),   QStringLiteral("Zwischen"), QString(),            QStringLiteral("Spiele"),
            QStringLiteral("Tore"),   QStringLiteral("Zwischen")};
}

QStringList SpielerChronik::Zellen(int n) const {
    const TSpielerChronikZeile z = HoleZeile(n);
    QStringList c;
    c << (n < 10 ? QStringLiteral("    ") : (n < 100 ? QStringLiteral("  ") : QString())) + QString::number(n) +
             QStringLiteral(".");
    c << AnzeigeName(z, QStringLiteral("Anzeigen")).left(75);
    c << QString();
    // Mische sets this year only for rows from the open league, so a blank one marks a player
    // known from other leagues alone; his three cells stay empty.
    if (z.LigaErstesJahr.trimmed().isEmpty()) {
        c << QString() << QString() << QString();
    } else {
        c << mitBlanks(z.LigaSpiele, 8);
        c << (z.LigaTore == 0 ? QStringLiteral("  ") : mitBlanks(z.LigaTore, 7));
        c << QStringLiteral("    ") + z.LigaErstesJahr + QStringLiteral(" - ") + z.LigaLetztesJahr;
    }
    c << QString();
    c << mitBlanks(z.GesamtSpiele, 8);
    c << (z.GesamtTore == 0 ? QStringLiteral("  ") : mitBlanks(z.GesamtTore, 7));
    c << QStringLiteral("    ") + z.ErstesJahr + QStringLiteral(" - ") + z.LetztesJahr;
    return c;
}

namespace {

constexpr int Breite = 100;
constexpr int Schnitt = 102;
constexpr int KopfZeilen = 11;

// Places a number of up to three digits so that it ends in column `ende`: 42 with 50 starts at 49.
// A longer one starts where three digits would and runs on to the right: 1234 with 88 covers 86 to
// 89.
void bisSpalte(AusgabeZeile& zeile, int ende, int wert) {
    const QString text = QString::number(wert);
    const int laenge = std::min<int>(static_cast<int>(text.size()), 3);
    zeile.einfuegen(ende - laenge + 1, text);
}

}  // namespace

// Writes the filtered view in its current order, the heading first and then one line per row. For
// an empty view the result is the 11 lines of the heading, otherwise what closing the last page
// returns.
int SpielerChronikExport(const SpielerChronik& chronik, const QString& vereinsText, const QString& ligaName) {
    TSeitenFormat f;
    f.Breite = Breite;
    f.Schnittbreite = Schnitt;
    f.Kopfzeilen = KopfZeilen;
    f.LetzteEintragszeile = 59;              // 48 rows on the first page, lines 12 to 59
    f.LetzteEintragszeileFolgeseiten = 58;  // 47 on each further page
    f.RegelLaenge = Schnitt;
    f.SeitenSpalte = 96;
    SeitenweiseAusgabe aus(f);

    aus.kopf(1).einfuegen(1, QStringLiteral("Spieler Chronik des ") + vereinsText);
    aus.kopf(2).einfuegen(1, chronik.AktuellerFilter() == SpielerChronik::AlleLigen
                                 ? QStringLiteral("Spieler aus allen Ligen.")
                                 : QStringLiteral("Spieler aus der ") + ligaName + QStringLiteral("."));
    aus.kopf(4).einfuegen(1, chronik.SortierText());
    aus.kopf(5).einfuegen(1, QString(Schnitt, u'_'));
    AusgabeZeile& ligen = aus.kopf(8);
    const int laenge = static_cast<int>(ligaName.size());
    // A name of up to 27 characters is centred in the 28 columns from 44 on: 18 characters start
    // at 44 + 5 = 49. A longer one is moved left so that it ends in column 64: 30 characters start
    // at 35.
    ligen.einfuegen(laenge <= 27 ? 44 + (28 - laenge) / 2 : 65 - laenge, ligaName);
    // The head of the totals over their columns, ending with the line.
    ligen.rechtsbuendig(Schnitt, QStringLiteral("Gesamt für Verein in allen Ligen"));
    AusgabeZeile& spalten = aus.kopf(9);
    spalten.einfuegen(1, QStringLiteral("Nr. "));
    spalten.einfuegen(6, QStringLiteral("Spielername"));
    spalten.einfuegen(41, QStringLiteral("Nat."));
    spalten.einfuegen(46, QStringLiteral("Spiele"));
    spalten.einfuegen(54, QStringLiteral("Tore"));
    spalten.einfuegen(61, QStringLiteral("Zwischen"));
    spalten.einfuegen(76, QStringLiteral("Spiele"));
    spalten.einfuegen(84, QStringLiteral(" Tore "));
    spalten.einfuegen(93, QStringLiteral("Zwischen"));
    aus.kopf(10).einfuegen(1, QString(Schnitt, u'_'));

    const int anzahl = chronik.AnzahlZeilen();
    if (anzahl == 0) {
        // The heading alone: no page is closed.
        AusgabeZeilen.kuerzen(Schnitt);
        return KopfZeilen;
    }
    for (int n = 1; n <= anzahl; ++n) {
        const TSpielerChronikZeile z = chronik.HoleZeile(n);
        AusgabeZeile& zeile = aus.neueZeile();
        const QString nummer = QString::number(n) + QStringLiteral(".");
        // Up to 999 the point after the number always falls in column 4: "7." starts at 3, "42."
        // at 2, "137." at 1.
        zeile.einfuegen(n < 10 ? 3 : (n < 100 ? 2 : 1), nummer);
        zeile.einfuegen(6, SpielerChronik::AnzeigeName(z, QStringLiteral("Anzeigen")).left(35));
        zeile.einfuegen(41, z.Nationalitaet);
        bisSpalte(zeile, 50, z.LigaSpiele);
        bisSpalte(zeile, 57, z.LigaTore);
        zeile.einfuegen(60, z.LigaErstesJahr + QStringLiteral(" - ") + z.LigaLetztesJahr);
        bisSpalte(zeile, 80, z.GesamtSpiele);
        bisSpalte(zeile, 88, z.GesamtTore);
        zeile.einfuegen(92, z.ErstesJahr + QStringLiteral(" - ") + z.LetztesJahr);
    }
    return aus.abschliessen();
}
