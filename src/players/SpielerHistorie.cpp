/*
 * Builds a player's career from the squad files of many seasons and leagues, and lays it out as
 * header, grid cells and text export. Berechne drives the work on two shared lists: SammleHistorie
 * fills Saisons and Ligen, and the later steps sort, merge and total them in place. Those steps
 * depend on their order, because the stays can be closed only while the rows are ordered by club,
 * and merged rows are just marked until the final sort by season removes them. The scan works
 * through global state (LigaControl, Kader, SaisonSpieler, SpielerPuffer), so it saves and
 * restores what it overwrites. The cell and export functions only read the finished lists.
 */
#include "players/SpielerHistorie.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <string>

#include "core/Auswahlsortierung.h"
#include "core/BildLookups.h"
#include "core/Cp1252.h"
#include "core/DatumRoutinen.h"
#include "core/KaderDatei.h"
#include "core/LigaAuswahl.h"
#include "core/LigaBackup.h"
#include "core/LigaLookups.h"
#include "core/MannschaftDatei.h"
#include "core/NamenVergleich.h"
#include "core/Pfade.h"
#include "core/Programmpfade.h"
#include "core/SpielerDatei.h"
#include "core/TKaderEintrag.h"
#include "core/TLaenderClass.h"
#include "core/TLiga.h"
#include "core/TLigaControl.h"
#include "core/TLigaSaisonListClass.h"
#include "core/TMannschaft.h"
#include "core/TextExport.h"
#include "core/TextRoutinen.h"
#include "core/VereinsLookups.h"

namespace {

// Season text of a row merged into another one. It counts as a marker only together with club
// number 0, see verschmolzen().
const QString Verschmolzen = QStringLiteral("9999/99");

// Texts are ordered by their stored Windows-1252 bytes (compared as unsigned characters): below
// 0, 0 or above 0. ASCII characters are their own bytes.
int vergleicheText(const QString& a, const QString& b) {
    const qsizetype n = std::min(a.size(), b.size());
    const QChar* x = a.constData();
    const QChar* y = b.constData();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t p = x[i].unicode();
        const char16_t q = y[i].unicode();
        if (p == q) continue;
        // Example: "Ä" is byte 196 and "Z" is 90, so "Ä" sorts after "Z"; as a signed char it
        // would be -60 and come before it. Different characters with the same byte count as equal
        // here and the next position decides.
        const int bp = p < 0x80 ? p : static_cast<unsigned char>(cp1252::vonUnicode(p));
        const int bq = q < 0x80 ? q : static_cast<unsigned char>(cp1252::vonUnicode(q));
        if (bp != bq) return bp < bq ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

// "1991/92" and "1991" both give 1991; a text that does not start with four digits gives 0.
int startJahr(const QString& saison) { return saison.left(4).toInt(); }

std::uint16_t summe(std::uint16_t a, std::uint32_t b) {
    // Added in 32 bits and capped, so a total never wraps around: 65000 + 1000 gives 65535, not
    // 464.
    return static_cast<std::uint16_t>(std::min<std::uint32_t>(a + b, std::numeric_limits<std::uint16_t>::max()));
}

bool verschmolzen(const THistorieSaison& z) { return z.VereinsNummer == 0 && z.Saison == Verschmolzen; }

// The country table: the program's own, or one of this unit's while none exists (tools and tests).
const TLaender& laender() {
    static const TLaender eigene;
    return Laender ? *Laender : eigene;
}

QString flaggenDatei(const QString& kuerzel) {
    const QString name = kuerzel + QStringLiteral(".gif");
    // An empty code would otherwise ask for a file called ".gif". The code comes from a player
    // record, so it must be a plain file name before it is joined to the directory.
    if (kuerzel.isEmpty() || !IstEinfacherDateiname(name) || FlaggenPfad.isEmpty()) return {};
    const std::optional<QString> datei = pfad::dateiIn(FlaggenPfad, name);
    return datei && pfad::istDatei(*datei) ? *datei : QString();
}

QString luecken(std::uint16_t wert, std::initializer_list<int> leer) { return NachStellenEingerueckt(wert, leer); }

QString nullOderEingerueckt(std::uint16_t wert, std::initializer_list<int> leer) {
    // Zero shows as blanks, which keeps the card and goal columns of the season grid easy to read;
    // the league sums go straight to luecken instead.
    return wert == 0 ? QStringLiteral("  ") : luecken(wert, leer);
}

}  // namespace

THistorieKopf HistorieKopf(const TSpieler& spieler) {
    THistorieKopf k;
    const QString vorname = spieler.Vorname.q().trimmed().isEmpty() ? QString() : spieler.Vorname.q();
    const QString spaeter = spieler.NeuerName.q();
    QString name = spaeter.trimmed().isEmpty()
                       ? vorname + u' ' + spieler.Nachname.q()
                       : vorname + u' ' + spaeter + QStringLiteral(" (geb. ") + spieler.Nachname.q() + u')';
    // Cut before the birth date is appended, so a long name never shortens the date. An artist
    // name is not affected by this limit.
    name = name.left(60);
    const QString datum = spieler.Geburtsdatum.q().trimmed();
    const QString geboren =
        datum.isEmpty() ? QString()
                        : u'(' + DatumUmwandeln(QStringLiteral("TT.MM.JJJJ"), QStringLiteral("TTMMJJJJ"), datum) + u')';
    const QString kuenstler = spieler.Kuenstlername.q();
    // With an artist name the civil name moves down beside the date: first line "Pelé", second
    // line "Edson Nascimento (23.10.1940)".
    if (!kuenstler.trimmed().isEmpty()) {
        k.SpielerName = kuenstler;
        k.SpielerGebDatum = name + u' ' + geboren;
    } else {
        k.SpielerName = name;
        k.SpielerGebDatum = geboren;
    }
    const QString code1 = spieler.Nationalitaet1.q().trimmed();
    const QString code2 = spieler.Nationalitaet2.q().trimmed();
    k.Flaggen = {flaggenDatei(code1), flaggenDatei(code2)};
    const QString land1 = laender().NameVonKuerzel(code1);
    k.SpielerNational = code2.isEmpty() ? land1 : land1 + QStringLiteral(" / ") + laender().NameVonKuerzel(code2);
    return k;
}

// spieler_ stays the record searched for, while aktuell_ is replaced during the scan by the record
// of each league in which the player is found.
SpielerHistorie::SpielerHistorie(const TSpieler& spieler) : spieler_(spieler), aktuell_(spieler) {}

void SpielerHistorie::Berechne() {
    SammleHistorie();
    SortiereNachVereinUndSaison();
    FasseZusammen();
    BildeStationsSummen();
    // Must come after the stays are closed: it gives up the order by club on which
    // BildeStationsSummen depends, and it erases the merged rows.
    SortiereNachSaison();
    SortiereLigaSummen();
}

void SpielerHistorie::SammleHistorie() {
    Saisons.clear();
    Ligen.clear();
    // Everything from an earlier run is reset here, so Berechne can be called again without
    // doubling rows or sums.
    andereLiga_ = 0;
    aktuell_ = spieler_;
    // The squad and the season players in memory are given back on every way out.
    struct Sicherung {
        decltype(Kader) kader = Kader;
        decltype(SaisonSpieler) spieler = SaisonSpieler;
        ~Sicherung() {
            Kader = kader;
            SaisonSpieler = spieler;
        }
    };
    // Declared before the context guard and therefore destroyed after it: the squad and season
    // players come back once the league context is restored, also when an exception leaves the
    // scan.
    const auto sicherung = std::make_unique<Sicherung>();
    // One scan is one operation of the file layer: each directory is looked at once.
    const pfad::Vorgang vorgang;
    KontextWache wache;
    // Taken before the loop, because WaehleLiga overwrites LigaControl with the league being
    // scanned.
    const std::uint8_t frauenLiga = LigaControl.FrauenLiga;
    // The open league family comes first, while andereLiga_ is still 0 and aktuell_ is the
    // original record.
    SammleSaisons();
    for (const TLiga& liga : LigenMitGleichenDateien()) {
        WaehleLiga(liga.LigaName.sv());
        // The women's flag is known only after the league has been chosen, hence the test at this
        // point. A skipped league needs no undoing, since the next round chooses its own and the
        // guard restores the first one.
        if (LigaControl.FrauenLiga != frauenLiga || !SpielerDateiVorhanden(liga.LigaName.sv())) continue;
        ClearSaisonSpieler();
        ClearMannschaften();
        LadeMannschaften();
        // The search terms come from aktuell_, so a hit in one league sets the spelling and later
        // name used for the leagues after it.
        const std::string vorname = cp1252::vonQString(GrossAscii(aktuell_.Vorname.q()));
        const std::string datum = aktuell_.Geburtsdatum.str();
        std::uint16_t treffer = 0;
        SucheSpieler(cp1252::vonQString(GrossAscii(aktuell_.Nachname.q())), vorname, datum, 'I', treffer);
        // Covers a league that lists the player under his later name; tried only when the surname
        // found nobody.
        if (treffer == 0 && !aktuell_.NeuerName.q().trimmed().isEmpty()) {
            SucheSpieler(cp1252::vonQString(GrossAscii(aktuell_.NeuerName.q())), vorname, datum, 'I', treffer);
        }
        if (treffer == 0) continue;
        andereLiga_ = 1;
        // Player numbers are valid only within their own player file, so the found record has to
        // replace aktuell_ before SammleSaisons compares numbers. Of several hits the first is
        // taken.
        aktuell_ = SaisonSpieler[1];
        SammleSaisons();
    }
    BildeLigaSummen();
    wache.beende();
    // When no other league holds the player, this is simply the record searched for.
    SpielerPuffer = aktuell_;
}

void SpielerHistorie::SammleSaisons() {
    const std::uint16_t nummer = aktuell_.SpielerNummer;
    // Number 0 stands for no player; comparing with it could pick up squad entries without one.
    if (nummer == 0) return;
    const QString datum = aktuell_.Geburtsdatum.q().trimmed();
    TLigaSaisonList liste(LigaControl);
    if (!datum.isEmpty()) {
        // Seasons that end before he could have played are not loaded: "05031970" gives 1970 + 4,
        // so the list starts at 1974. Without a birth date there is no lower limit.
        const int jahr = datum.mid(4, 4).toInt() + 4;
        liste.VonJahr = QStringLiteral("%1").arg(jahr, 4, 10, QChar(u'0'));
    }
    liste.Suchen(QStringLiteral("*C."));
    for (int i = 1; i <= liste.AnzahlSaisons(); ++i) {
        const TLigaSaisonEintrag e = liste.Eintrag(i);
        // Kader is shared by all rounds and is emptied so that the loop below sees the entries of
        // this season alone.
        ClearKader();
        LadeKader(e.Saison.sv(), e.LigaExt.sv(), e.DatenPfad);
        for (const TKaderEintrag& k : Kader) {
            // The loop goes on after a match, because a player can have several entries in one
            // season, for instance after changing clubs. Each becomes a row of its own.
            if (k.SpielerNummer != nummer) continue;
            THistorieSaison z;
            z.Saison = e.Saison.q();
            z.LigaName = e.LigaName.q().left(40);
            z.Gruppe = e.StammExt.q();
            z.LigaExt = e.LigaExt.q();
            z.SpielerNummer = nummer;
            z.VereinsNummer = k.VereinsNummer;
            // Looked up in the clubs currently in memory, which is why SammleHistorie loads the
            // other league's clubs before calling this method.
            z.VereinsName = VereinsName(k.VereinsNummer).left(40);
            z.KaderStatus = k.KaderStatus;
            z.Spiele = k.LigaZaehler.Spiele;
            z.Tore = k.LigaZaehler.Tore;
            z.Gelb = k.LigaZaehler.GelbeKarten;
            z.GelbRot = k.LigaZaehler.GelbRoteKarten;
            z.Rot = k.LigaZaehler.RoteKarten;
            z.AndereLiga = andereLiga_;
            Saisons.push_back(std::move(z));
        }
    }
    ClearKader();
}

// Has to run before FasseZusammen. A merged row keeps its own numbers after they were added to the
// first one, so summing later would count them twice. A family takes its displayed name from its
// first row.
void SpielerHistorie::BildeLigaSummen() {
    for (const THistorieSaison& z : Saisons) {
        auto it = std::find_if(Ligen.begin(), Ligen.end(), [&](const THistorieLiga& l) { return l.Gruppe == z.Gruppe; });
        if (it == Ligen.end()) {
            THistorieLiga l;
            l.LigaName = z.LigaName.left(35);
            l.Gruppe = z.Gruppe;
            // insert returns the place of the new entry, which stays right even when the vector
            // had to move its contents.
            it = Ligen.insert(Ligen.end(), l);
        }
        it->Spiele = summe(it->Spiele, z.Spiele);
        it->Tore = summe(it->Tore, z.Tore);
        it->Gelb = summe(it->Gelb, z.Gelb);
        it->GelbRot = summe(it->GelbRot, z.GelbRot);
        it->Rot = summe(it->Rot, z.Rot);
    }
}

void SpielerHistorie::SortiereNachVereinUndSaison() {
    // Brings the rows of a club together in order of time, as BildeStationsSummen needs them.
    // Seasons begin with a four-digit year, so comparing text also orders the years.
    auswahlSortiere(Saisons, [](const THistorieSaison& a, const THistorieSaison& b) {
        const int verein = vergleicheText(a.VereinsName, b.VereinsName);
        return verein != 0 ? verein < 0 : vergleicheText(a.Saison, b.Saison) < 0;
    });
}

void SpielerHistorie::FasseZusammen() {
    for (std::size_t i = 0; i < Saisons.size(); ++i) {
        THistorieSaison& z = Saisons[i];
        // A row that was already merged is left out as a target, otherwise two dropped rows could
        // collect numbers.
        for (std::size_t k = i + 1; k < Saisons.size() && !verschmolzen(z); ++k) {
            THistorieSaison& w = Saisons[k];
            if (w.VereinsNummer != z.VereinsNummer || verschmolzen(w) || w.Saison != z.Saison || w.LigaName != z.LigaName) {
                continue;
            }
            // Two entries for one club and season with 10 and 5 games and 2 and 1 goals become one
            // row with 15 games and 3 goals. The squad status of the first row is kept.
            z.Spiele = summe(z.Spiele, w.Spiele);
            z.Tore = summe(z.Tore, w.Tore);
            z.Gelb = summe(z.Gelb, w.Gelb);
            z.GelbRot = summe(z.GelbRot, w.GelbRot);
            z.Rot = summe(z.Rot, w.Rot);
            // The row is marked rather than erased, so the indexes of both loops and the reference
            // z stay valid.
            w.Saison = Verschmolzen;
            w.VereinsNummer = 0;
        }
    }
}

void SpielerHistorie::BildeStationsSummen() {
    // Pointers into Saisons, valid because nothing is added to or removed from it in this method.
    std::vector<THistorieSaison*> zeilen;
    for (THistorieSaison& z : Saisons) {
        if (!verschmolzen(z)) zeilen.push_back(&z);
    }
    const int anzahl = static_cast<int>(zeilen.size());
    // Whether a row of a club other than `name` begins in one of the years after `von`, looked at
    // one by one up to as many years as there are rows; the year of a return to the club counts.
    const auto andererVereinDazwischen = [&](const QString& name, int von) {
        for (int jahr = von + 1; jahr <= von + anzahl; ++jahr) {
            for (const THistorieSaison* z : zeilen) {
                if (z->VereinsName != name && startJahr(z->Saison) == jahr) return true;
            }
        }
        return false;
    };
    // Running totals of the open stay. They are kept in 32 bits and capped only when the stay is
    // closed.
    std::uint32_t spiele = 0;
    std::uint32_t tore = 0;
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        THistorieSaison& z = *zeilen[i];
        spiele += z.Spiele;
        tore += z.Tore;
        z.StationEnde = 0;
        z.StationSpiele = 0;
        z.StationTore = 0;
        bool weiter = false;
        if (i + 1 < zeilen.size()) {
            const THistorieSaison& n = *zeilen[i + 1];
            const int von = startJahr(z.Saison);
            const int bis = startJahr(n.Saison);
            // Example with three rows, club A in 1990 and 1993: if club B begins in 1991 or 1993,
            // the stay ends with 1990; if B begins in 1995, outside the years 1991 to 1993 that
            // are looked at, it goes on. Directly following years need no such check. A change of
            // league family ends a stay even at a club of the same name.
            weiter = n.VereinsName == z.VereinsName && n.Gruppe == z.Gruppe &&
                     (bis == von + 1 || !andererVereinDazwischen(z.VereinsName, von));
        }
        if (weiter) continue;
        // Reached by the last row in any case, so no stay remains open. Clearing the totals
        // afterwards starts the next stay at zero.
        z.StationEnde = 1;
        z.StationSpiele = summe(0, spiele);
        z.StationTore = summe(0, tore);
        spiele = 0;
        tore = 0;
    }
}

void SpielerHistorie::SortiereNachSaison() {
    auswahlSortiere(Saisons, [](const THistorieSaison& a, const THistorieSaison& b) {
        const int saison = vergleicheText(a.Saison, b.Saison);
        // Two leaving rows of one season each compare as coming before the other. That is not a
        // strict ordering, so this comparison must not be handed to std::sort.
        return saison < 0 || (saison == 0 && AbgangStatus.enthaelt(a.KaderStatus));
    });
    // From here on Saisons holds only rows to be displayed, which SaisonZellen and the export rely
    // on.
    Saisons.erase(std::remove_if(Saisons.begin(), Saisons.end(), verschmolzen), Saisons.end());
}

void SpielerHistorie::SortiereLigaSummen() {
    // League names go through VergleicheNamen, not through the byte order used for clubs and
    // seasons.
    auswahlSortiere(Ligen,
                    [](const THistorieLiga& a, const THistorieLiga& b) { return VergleicheNamen(a.LigaName, b.LigaName) < 0; });
}

QStringList SpielerHistorie::LigaTitel() {
    return {QStringLiteral("Liga"), QStringLiteral("Spiele"), QStringLiteral("Tore"), QString(), QString(), QString()};
}

QStringList SpielerHistorie::SaisonTitel() {
    // The three empty titles belong to the yellow, yellow-red and red cards. The order must match
    // SaisonZellen.
    return {QStringLiteral("Verein"), QStringLiteral(" Saison"), QStringLiteral(" Liga "), QStringLiteral("Spiele"),
            QStringLiteral("Tore"),   QString(),                 QString(),                QString(),
            QStringLiteral("Sp.Ges"), QStringLiteral("T.Ges")};
}

QStringList SpielerHistorie::LigaZellen(std::size_t i) const {
    const THistorieLiga& l = Ligen.at(i);
    return {l.LigaName,           luecken(l.Spiele, {6, 4, 2}), luecken(l.Tore, {4, 2, 0}),
            luecken(l.Gelb, {5, 3, 0}), luecken(l.GelbRot, {5, 3, 0}), luecken(l.Rot, {5, 3, 0})};
}

QStringList SpielerHistorie::SaisonZellen(std::size_t i) const {
    const THistorieSaison& z = Saisons.at(i);
    // Compares with the row directly above, so the name appears again when the player returns
    // after another club. It needs the final order of the rows.
    const bool neuerVerein = i == 0 || Saisons[i - 1].VereinsName != z.VereinsName;
    QStringList c;
    c << (neuerVerein ? z.VereinsName : QStringLiteral("   ")) << z.Saison << z.LigaName.left(29)
      << luecken(z.Spiele, {6, 4, 2}) << nullOderEingerueckt(z.Tore, {4, 2, 0})
      << nullOderEingerueckt(z.Gelb, {3, 1, 0}) << nullOderEingerueckt(z.GelbRot, {3, 1, 0})
      << nullOderEingerueckt(z.Rot, {3, 1, 0});
    // Only the row that closes a stay shows its totals; the others get a blank, which the export
    // trims away.
    c << (z.StationEnde == 1 ? luecken(z.StationSpiele, {6, 4, 2}) : QStringLiteral(" "));
    c << (z.StationEnde == 1 ? luecken(z.StationTore, {5, 3, 1}) : QStringLiteral(" "));
    return c;
}

int SpielerHistorieExport(const SpielerHistorie& historie, const QString& titel) {
    const int s = static_cast<int>(historie.Ligen.size());
    const int n = static_cast<int>(historie.Saisons.size());
    const int letzte = 15 + s + n;
    AusgabeZeilen.vorbereiten(letzte, 120);
    const auto rechts = [](AusgabeZeile& zeile, int ende, const QString& text) {
        // Blank cells arrive here empty after trimming and leave the line untouched.
        if (!text.isEmpty()) zeile.einfuegen(RechtsbuendigeSpalte(ende, static_cast<int>(text.size())), text);
    };
    AusgabeZeilen[1].einfuegen(6, titel);
    AusgabeZeilen[2].einfuegen(6, QStringLiteral("Spieler Historie"));
    AusgabeZeilen[3].einfuegen(6, QString(108, u'_'));
    const THistorieKopf kopf = historie.Kopf();
    const std::pair<int, QString> kopfzeilen[] = {
        {5, kopf.SpielerName.left(55)}, {6, kopf.SpielerGebDatum.left(55)}, {7, kopf.SpielerNational.left(60)}};
    for (const auto& [zeile, text] : kopfzeilen) {
        AusgabeZeilen[zeile].einfuegen(ZentrierteSpalte(5, 115, static_cast<int>(text.size())), text);
    }
    const std::pair<int, const char*> ligaTitel[] = {{25, "Liga"},  {59, "Spiele"}, {68, "Tore"},
                                                     {75, "Gelbe"}, {83, "GRote"},  {91, "Rote"}};
    for (const auto& [spalte, text] : ligaTitel) AusgabeZeilen[9].einfuegen(spalte, QString::fromLatin1(text));
    AusgabeZeilen[10].einfuegen(25, QString(70, u'_'));
    for (int i = 0; i < s; ++i) {
        const THistorieLiga& l = historie.Ligen[static_cast<std::size_t>(i)];
        AusgabeZeile& zeile = AusgabeZeilen[11 + i];
        zeile.einfuegen(26, l.LigaName);
        // End columns in the same order as the values in werte; both lists must keep five entries.
        const int enden[] = {62, 70, 77, 85, 92};
        const std::uint16_t werte[] = {l.Spiele, l.Tore, l.Gelb, l.GelbRot, l.Rot};
        for (int k = 0; k < 5; ++k) rechts(zeile, enden[k], QString::number(werte[k]));
    }
    AusgabeZeilen[11 + s].einfuegen(25, QString(70, u'_'));
    const std::pair<int, const char*> saisonTitel[] = {{6, "Verein"}, {37, "Saison"}, {45, "Liga"},   {71, "Spiele"},
                                                       {79, "Tore"},  {85, "Gelb"},   {91, "GRot"},   {97, "Rot"},
                                                       {102, "S.Ges"}, {109, "T.Ges"}};
    for (const auto& [spalte, text] : saisonTitel) AusgabeZeilen[14 + s].einfuegen(spalte, QString::fromLatin1(text));
    AusgabeZeilen[15 + s].einfuegen(6, QString(108, u'_'));
    for (int i = 0; i < n; ++i) {
        const QStringList c = historie.SaisonZellen(static_cast<std::size_t>(i));
        AusgabeZeile& zeile = AusgabeZeilen[16 + s + i];
        zeile.einfuegen(6, c[0]);
        zeile.einfuegen(37, c[1]);
        zeile.einfuegen(45, c[2]);
        const int enden[] = {74, 81, 87, 93, 98, 105, 112};
        // Cells 3 to 9 of SaisonZellen carry padding meant for the grid. It is trimmed off so that
        // the digits line up at the right-hand columns.
        for (int k = 0; k < 7; ++k) rechts(zeile, enden[k], c[3 + k].trimmed());
    }
    AusgabeZeilen.kuerzen(115);
    return letzte;
}
