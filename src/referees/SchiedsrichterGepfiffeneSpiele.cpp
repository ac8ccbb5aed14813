/*
 * Collects the matches of one club under one main referee and turns them into grid cells and a
 * paged text file. Club and referee must be set first; the inherited scan then hands over one
 * league at a time to inLiga, which finds both in that league's files and lets SammleSpiele append
 * rows to gesammelt_. After the last league the rows are sorted. Filtere copies the wanted ones to
 * zeilen_, from which the cells and the text file are made. A changed filter therefore needs no
 * new scan, but newly collected rows reach the output only after Filtere has run again.
 */
#include "referees/SchiedsrichterGepfiffeneSpiele.h"

#include <algorithm>

#include "core/Auswahlsortierung.h"
#include "core/BildLookups.h"
#include "core/LigaLookups.h"
#include "core/LigaRoutinen.h"
#include "core/PersonenLookups.h"
#include "core/SchiedsrichterDatei.h"
#include "core/SeitenweiseAusgabe.h"
#include "core/TSaisonDaten.h"
#include "core/TextRoutinen.h"
#include "core/VereinsLookups.h"
#include "referees/SchiedsrichterEinsaetze.h"

namespace {

const QString AlleDaten = QStringLiteral("99999999");

// Zero becomes a blank, so the cell looks empty. Two blanks stand in for a missing digit: 7 gives
// two blanks and "7", 12 gives "12".
QString zahl(std::uint16_t wert) {
    if (wert == 0) return QStringLiteral(" ");
    return wert < 10 ? QStringLiteral("  ") + QString::number(wert) : QString::number(wert);
}

// A count of the text file: ends at column `ende` when it has one or two digits, else blank.
void zahlEinfuegen(AusgabeZeile& zeile, int ende, std::uint16_t wert) {
    if (wert == 0 || wert >= 100) return;
    zeile.rechtsbuendig(ende, QString::number(wert));
}

}  // namespace

// Asks twice: the first query only yields the count, the second fills a list sized for it. Records
// sit at 1 to anzahl, so the vector holds one element more than there are referees.
std::vector<TSchiedsrichter> HauptSchiedsrichterListe() {
    std::uint16_t anzahl = 0;
    std::vector<TSchiedsrichter> liste(1);
    SchiedsrichterAbfrage(QString(), "AnzHauptSchiri", anzahl, liste);
    liste.assign(static_cast<std::size_t>(anzahl) + 1, TSchiedsrichter{});
    SchiedsrichterAbfrage(QString(), "HauptSchiri", anzahl, liste);
    // The second query sets anzahl again; the list is brought to that count so that its size and
    // anzahl agree for the sort.
    liste.resize(static_cast<std::size_t>(anzahl) + 1);
    // Leaves out the placeholder at 0. Without any referee the list still has that one element, so
    // the span is simply empty.
    SchiedsrichterBilderSetzen(std::span<TSchiedsrichter>(liste).subspan(1));
    SortiereSchiedsrichterNachName(liste, anzahl);
    return liste;
}

QString SchiedsrichterListenText(const TSchiedsrichter& s) { return SchiedsrichterVollName(s, AlleDaten); }

int SchiedsrichterVorgabeIndex(const QStringList& texte, const TSchiedsrichter& vorgabe) {
    const QString gesucht = SchiedsrichterListenText(vorgabe).trimmed();
    for (int i = 0; i < texte.size(); ++i) {
        if (texte[i].section(u'(', 0, 0).trimmed() == gesucht) return i;
    }
    return -1;
}

int VereinsVorgabeIndex(const QStringList& texte, const QString& verein) {
    // An empty name means no preset; without this check it could match an entry that has nothing
    // before its bracket.
    if (verein.isEmpty()) return -1;
    for (int i = 0; i < texte.size(); ++i) {
        if (NameVorKlammer(texte[i]) == verein) return i;
    }
    return -1;
}

// Blocks until the last league is done. The sorting is not called here because it hangs on
// nachLetzterLiga, which serves the stepwise run as well.
void SchiedsrichterGepfiffeneSpiele::ErmittleSpiele() {
    StarteScan();
    while (!ScanFertig()) ScanSchritt();
}

// The filtered rows go too, so Anzahl is 0 until Filtere runs after the new scan.
void SchiedsrichterGepfiffeneSpiele::leereZeilen() {
    gesammelt_.clear();
    zeilen_.clear();
}

// Club numbers belong to one league's files, so the club is searched by name: first the part
// before the bracket, then the part inside it. Number 0 means unknown here, and the league is
// skipped.
void SchiedsrichterGepfiffeneSpiele::inLiga(const TLiga&) {
    std::uint16_t verein = VereinsNummerVonName(NameVorKlammer(verein_));
    if (verein == 0) verein = VereinsNummerVonName(TextInKlammer(verein_));
    if (verein == 0) return;
    // Every record whose name begins with his: a common surname finds many.
    std::uint16_t anzahl = 0;
    std::vector<TSchiedsrichter> treffer(1);
    SchiedsrichterAbfrage(GrossAscii(schiedsrichter_.Name.q()), "SearchName", anzahl, treffer);
    // The hits lie at 1 to anzahl. First name and birth date must be equal character for
    // character, and records without a match as main referee are passed over.
    const auto gefunden = std::find_if(treffer.begin() + 1, treffer.begin() + 1 + anzahl, [&](const TSchiedsrichter& s) {
        return s.EinsaetzeSchiedsrichter != 0 && s.Vorname.sv() == schiedsrichter_.Vorname.sv() &&
               s.Geburtsdatum.sv() == schiedsrichter_.Geburtsdatum.sv();
    });
    if (gefunden == treffer.begin() + 1 + anzahl) return;
    // His number is valid only for this league's file, and SammleSpiele takes it from this record;
    // so the record found here must replace the one from the league before.
    schiedsrichter_ = *gefunden;
    SammleSpiele(verein);
}

void SchiedsrichterGepfiffeneSpiele::SammleSpiele(std::uint16_t verein) {
    const std::uint16_t nummer = schiedsrichter_.SchiedsrichterNummer;
    SchiedsrichterSaisonGang gang(schiedsrichter_);
    while (!gang.Fertig()) {
        const TSchiedsrichterGangSchritt schritt = gang.Naechster();
        const TLigaSaisonEintrag& e = schritt.eintrag;
        // The number found for one season is the input for the next. This must therefore run
        // before the check below, even for a season that was not loaded, or the chain would break.
        verein = VereinsNummerZurSaison(e.Saison.sv(), verein);
        if (!schritt.geladen) continue;
        // Marks rows from the same league family as the open league; Filtere keeps only these when
        // alleLigen is off.
        const std::uint8_t eigene = e.StammExt.sv() == offen_.StammExt.sv() ? 1 : 0;
        FuerGepfiffeneVereinsspiele(verein, [&](int tag, const TSpielpaarung& p) {
            // SpielSchiedsrichter is shared program state and belongs to the match being visited,
            // so officials and cards have to be read inside this callback.
            if (SpielSchiedsrichter.Schiedsrichter.Schiedsrichter != nummer) return;
            const TKartenUndElfmeter k = ZaehleKartenUndElfmeter();
            TGepfiffenesSpiel z;
            z.Saison = e.Saison;
            z.Spieltag = static_cast<std::uint16_t>(tag);
            z.SpielNummer = p.Spielnummer;
            z.Gelb = static_cast<std::uint16_t>(k.Gelb);
            z.GelbRot = static_cast<std::uint16_t>(k.GelbRot);
            z.Rot = static_cast<std::uint16_t>(k.Rot);
            z.Elfmeter = static_cast<std::uint16_t>(k.Elfmeter);
            z.EigeneDatei = eigene;
            // Stored as text, cut to the 30 characters the field holds, because a club number
            // would mean nothing once the scan has moved to another league.
            z.HeimVerein.setQ(VereinsName(p.HeimVerein).left(30));
            z.GastVerein.setQ(VereinsName(p.GastVerein).left(30));
            z.LigaExt = e.LigaExt;
            gesammelt_.push_back(z);
        });
    }
}

// Seasons compare as text, matchdays as numbers, so within a season 9 comes before 12. Rows equal
// in both have no further order.
void SchiedsrichterGepfiffeneSpiele::SortiereSpiele() {
    auswahlSortiere(gesammelt_, [](const TGepfiffenesSpiel& a, const TGepfiffenesSpiel& b) {
        const int c = a.Saison.sv().compare(b.Saison.sv());
        return c < 0 || (c == 0 && a.Spieltag < b.Spieltag);
    });
}

// Starts again from the untouched gesammelt_, so a filter can be widened as well as narrowed. With
// alleLigen off and alleSaisons on, the open league's family stays with all its seasons.
void SchiedsrichterGepfiffeneSpiele::Filtere(bool alleLigen, bool alleSaisons) {
    zeilen_.clear();
    for (const TGepfiffenesSpiel& z : gesammelt_) {
        if (!alleLigen && z.EigeneDatei != 1) continue;
        if (!alleSaisons && z.Saison.sv() != offen_.Saison.sv()) continue;
        zeilen_.push_back(z);
    }
}

// The last four captions are empty because the window draws the card and penalty pictures over
// those columns. Order and number must match Zellen.
QStringList SchiedsrichterGepfiffeneSpiele::Ueberschriften() {
    return {QStringLiteral("Saison"), QStringLiteral("Spt."), QStringLiteral("Spielpaarung"), QStringLiteral("Liga"),
            QString(),               QString(),               QString(),                      QString()};
}

std::vector<QStringList> SchiedsrichterGepfiffeneSpiele::Zellen() const {
    std::vector<QStringList> zellen;
    for (const TGepfiffenesSpiel& z : zeilen_) {
        zellen.push_back({z.Saison.q(), NachStellenEingerueckt(z.Spieltag, {3, 1}) + QStringLiteral("."),
                          z.HeimVerein.q() + QStringLiteral(" - ") + z.GastVerein.q(),
                          LigaNameTextVonExt(z.LigaExt.sv()), zahl(z.Gelb), zahl(z.GelbRot),
                          zahl(z.Rot), zahl(z.Elfmeter)});
    }
    return zellen;
}

QString SchiedsrichterGepfiffeneSpiele::SchiedsrichterText() const {
    return SchiedsrichterVollName(schiedsrichter_, AlleDaten);
}

QString SchiedsrichterGepfiffeneSpiele::KopfText(bool alleLigen, bool alleSaisons) const {
    // The plus binds tighter than the conditional, so the league name is appended only to the
    // second text.
    QString text = alleLigen ? QStringLiteral("Gepfiffene Spiele aus allen Ligen")
                             : QStringLiteral("Gepfiffene Spiele aus der ") + offen_.LigaName.q();
    if (!alleSaisons) text += QStringLiteral(" Saison ") + offen_.Saison.q();
    return text;
}

QString SchiedsrichterGepfiffeneSpiele::KeineDatenText() const {
    return QStringLiteral("Für die ausgewählte Kombination konnten keine Daten in der ") + offen_.LigaName.q() +
           QStringLiteral(" ermittelt werden.");
}

// Writes the rows of the last Filtere call. The two flags only shape the heading, so the caller
// must pass the values it filtered with.
int SchiedsrichterGepfiffeneSpiele::Exportiere(bool alleLigen, bool alleSaisons) const {
    TSeitenFormat f;
    f.Breite = 120;
    f.Kopfzeilen = 16;
    f.Wiederholung = {1, 2, 3, 4};
    f.LetzteEintragszeile = 43;
    f.RegelLaenge = 120;
    f.SeitenSpalte = 114;
    f.SchlussLetzteSeite = 44;
    SeitenweiseAusgabe aus(f);
    aus.kopf(2).einfuegen(1, KopfText(alleLigen, alleSaisons));
    aus.kopf(3).einfuegen(1, QString(120, u'_'));
    const auto zentriert = [&aus](int zeile, const QString& text) {
        // Columns count from 1; the lower limit keeps a text wider than the 120 columns from
        // starting before the line.
        aus.kopf(zeile).einfuegen(std::max(1, ZentrierteSpalte(1, 120, static_cast<int>(text.size()))), text);
    };
    zentriert(6, QStringLiteral("Gepfiffene Spiele von"));
    zentriert(8, SchiedsrichterText());
    zentriert(10, QStringLiteral("gegen den"));
    zentriert(12, verein_);
    AusgabeZeile& titel = aus.kopf(15);
    titel.einfuegen(1, QStringLiteral("Saison"));
    titel.einfuegen(9, QStringLiteral("Spt."));
    titel.einfuegen(15, QStringLiteral("Spielpaarung"));
    titel.einfuegen(60, QStringLiteral("Liga"));
    titel.einfuegen(100, QStringLiteral("GK"));
    titel.einfuegen(104, QStringLiteral("GRK"));
    titel.einfuegen(109, QStringLiteral("RK"));
    titel.einfuegen(113, QStringLiteral("Elfmeter"));
    aus.kopf(16).einfuegen(1, QString(120, u'_'));
    for (const TGepfiffenesSpiel& z : zeilen_) {
        AusgabeZeile& zeile = aus.neueZeile();
        zeile.einfuegen(1, z.Saison.q());
        // Ends at column 12 under the caption that starts at 9: "7." fills columns 11 and 12,
        // "34." fills 10 to 12.
        zeile.rechtsbuendig(12, QString::number(z.Spieltag) + QStringLiteral("."));
        zeile.einfuegen(15, z.HeimVerein.q() + QStringLiteral(" - ") + z.GastVerein.q());
        zeile.einfuegen(60, LigaNameTextVonExt(z.LigaExt.sv()));
        zahlEinfuegen(zeile, 101, z.Gelb);
        zahlEinfuegen(zeile, 106, z.GelbRot);
        zahlEinfuegen(zeile, 110, z.Rot);
        zahlEinfuegen(zeile, 117, z.Elfmeter);
    }
    return aus.abschliessen();
}
