/*
 * Searches the referee files of the leagues for records that fit the user's criteria and prepares
 * the hits for the grid. The input fields are first turned into criteria, which
 * SucheSchiedsrichter applies while it makes one league after another current, so the global
 * LigaControl changes during the search and is restored at its end. The hits are then sorted, and
 * the cell texts are built row by row for the same order. LadeSchiedsrichterKopf stands apart and
 * reads one referee from the current league.
 */
#include "referees/GlobaleSchiedsrichterSuche.h"

#include "core/Auswahlsortierung.h"
#include "core/BildLookups.h"
#include "core/Cp1252.h"
#include "core/DatumRoutinen.h"
#include "core/IoFehler.h"
#include "core/LigaAuswahl.h"
#include "core/LigaBackup.h"
#include "core/NamenVergleich.h"
#include "core/Pfade.h"
#include "core/PersonenLookups.h"
#include "core/SchiedsrichterDatei.h"
#include "core/TLiga.h"
#include "core/TLigaControl.h"
#include "core/TextRoutinen.h"
#include "core/ZPfad.h"

namespace {

// The date button's caption while no date is chosen; BildeSchiriKriterien takes it as "any date".
const QString KeinDatum = QStringLiteral("Datum");
const QString Ewig = QStringLiteral("99999999");

// The criterion's text is already upper-cased, so only the value is converted here. An empty
// generic text fits every value, an empty exact one only an empty value.
bool passt(const QString& wert, const TSchiriKriterium& k) {
    const QString gross = GrossAscii(wert);
    return k.Generisch ? gross.startsWith(k.Text) : gross == k.Text;
}

// Names that differ only after the 50th character count as equal in sorting.
QString sortName(const TSchiedsrichter& s) { return SchiedsrichterAnzeigeName(s, false, Ewig).left(50); }

std::string bytes(const QString& text) { return cp1252::vonQString(text); }

}  // namespace

TSchiriKriterium SchiriKriterium(const QString& feld, int maxLaenge) {
    const QString text = feld.trimmed();
    const qsizetype stern = text.indexOf(u'*') + 1;  // 1-based; 0 for none
    // For "Mei*" the star is at 4, equal to the size, giving "MEI" as generic. "Mei" gives 0
    // against 3 and is exact; "M*i*" gives 2 against 4 and is exact with its stars kept. An empty
    // text gives 0 against 0, so an empty field is generic and fits everything.
    if (stern == text.size()) return {GrossAscii(text.left(text.size() - 1)).left(maxLaenge), true};
    return {GrossAscii(text).left(maxLaenge), false};
}

TSchiriKriterienErgebnis BildeSchiriKriterien(const TSchiriSuchEingabe& e, bool meldung) {
    // Kriterien stays empty until every check has passed; on an early return only Feld says where
    // the input was refused.
    TSchiriKriterienErgebnis ergebnis;
    TSchiriSuchKriterien k;
    const auto gueltig = [&](const TSchiriKriterium& kriterium, SchiriSuchFeld feld) {
        if (SuchEingabeGueltig(kriterium.Text, meldung, false)) return true;
        ergebnis.Feld = feld;
        return false;
    };
    k.Name = SchiriKriterium(e.Nachname, 25);
    if (!gueltig(k.Name, SchiriSuchFeld::Nachname)) return ergebnis;
    if (e.OhneVorname) {
        // Exact and empty: only records without a first name fit. Going through SchiriKriterium,
        // an empty text would become generic and fit every first name.
        k.Vorname = {QString(), false};
    } else {
        k.Vorname = SchiriKriterium(e.Vorname, 15);
        if (!gueltig(k.Vorname, SchiriSuchFeld::Vorname)) return ergebnis;
    }
    const QString datum = e.Geburtsdatum.trimmed();
    // Brought into the stored form because records are compared by plain equality: "05.03.1960"
    // becomes "05031960".
    k.Geburtsdatum = datum == KeinDatum ? QString() : DatumUmwandeln(QStringLiteral("TTMMJJJJ"),
                                                                      QStringLiteral("TT.MM.JJJJ"), datum);
    k.Wohnort = SchiriKriterium(e.Wohnort, 40);
    if (!gueltig(k.Wohnort, SchiriSuchFeld::Wohnort)) return ergebnis;
    k.Verband = SchiriKriterium(e.Verband, 25);
    if (!gueltig(k.Verband, SchiriSuchFeld::Verband)) return ergebnis;
    ergebnis.Kriterien = k;
    return ergebnis;
}

bool PasstZuKriterien(const TSchiedsrichter& s, const TSchiriSuchKriterien& k) {
    // Deleted records and the continuation records of a move carry no name of their own.
    if (s.SchiedsrichterStatus == 'D' || s.Hauptsatz != 0) return false;
    // A referee is found under his name or his new name, whichever fits the criterion.
    if (!passt(s.Name.q(), k.Name) && !passt(s.NeuerName.q(), k.Name)) return false;
    if (!passt(s.Vorname.q(), k.Vorname)) return false;
    if (!k.Geburtsdatum.isEmpty() && s.Geburtsdatum.q() != k.Geburtsdatum) return false;
    return passt(s.Wohnort.q(), k.Wohnort) && passt(s.Verband.q(), k.Verband);
}

std::vector<TSchiedsrichterTreffer> SucheSchiedsrichter(const TSchiriSuchKriterien& kriterien) {
    std::vector<TSchiedsrichterTreffer> treffer;
    KontextWache wache;
    for (std::size_t i = 1; i <= LigenInListe(); ++i) {
        // A copy, so the name and path stay the same while WaehleLiga switches leagues and when
        // the handler below compares the name.
        const TLiga liga = LigaListe[i];
        // A league that uses another league's referee file is skipped; otherwise the same referee
        // would appear once for each league sharing the file.
        if (liga.LigaName.empty() || !(liga.StammExt == liga.LigaExt)) continue;
        const QString verzeichnis = VonZPfad(liga.DatenPfad.q());
        if (verzeichnis.isEmpty() || !pfad::istVerzeichnis(verzeichnis)) continue;
        WaehleLiga(liga.LigaName.sv());
        try {
            // The first query only fetches the count, and the list is then sized for it. Records
            // start at index 1, so 120 referees need 121 elements.
            std::vector<TSchiedsrichter> liste(1);
            std::uint16_t anzahl = 0;
            SchiedsrichterAbfrage(QString(), "Anzahl", anzahl, liste);
            liste.resize(static_cast<std::size_t>(anzahl) + 1);
            ClearSchiedsrichterListe(liste);
            SchiedsrichterAbfrage(kriterien.Name.Text, "SearchName", anzahl, liste);
            for (std::size_t s = 1; s <= anzahl; ++s) {
                // A copy, since the picture name is replaced below by that of the file found.
                TSchiedsrichter satz = liste[s];
                if (!PasstZuKriterien(satz, kriterien)) continue;
                SchiedsrichterBilderSetzen(std::span(&satz, 1));
                satz.Bild.setQ(FindeBildDatei(LigaControl.SchiedsrichterBilderPfad, satz.Bild.q()));
                // League name, extension and picture path come from LigaControl, which describes
                // this league only because WaehleLiga ran before.
                treffer.push_back({LigaControl.LigaName.q(), LigaControl.LigaExt.q(),
                                   LigaControl.SchiedsrichterBilderPfad, satz});
            }
        } catch (const IoFehler&) {
            // A damaged referee file gives no hits; the other leagues are searched on.
            std::erase_if(treffer, [&](const TSchiedsrichterTreffer& t) { return t.LigaName == liga.LigaName.q(); });
        }
    }
    // Called explicitly and outside the try block, so that an IoFehler from reloading the previous
    // league reaches the caller instead of being swallowed.
    wache.beende();
    return treffer;
}

void SortiereTreffer(std::vector<TSchiedsrichterTreffer>& treffer, SchiriTrefferOrdnung ordnung) {
    if (ordnung == SchiriTrefferOrdnung::Liga) {
        auswahlSortiere(treffer, [](const TSchiedsrichterTreffer& a, const TSchiedsrichterTreffer& b) {
            if (const int c = VergleicheNamen(a.LigaName, b.LigaName); c != 0) return c < 0;
            if (const int c = VergleicheNamen(sortName(a.Schiedsrichter), sortName(b.Schiedsrichter)); c != 0) {
                return c < 0;
            }
            return VergleicheNamen(a.Schiedsrichter.Vorname.q(), b.Schiedsrichter.Vorname.q()) < 0;
        });
        return;
    }
    auswahlSortiere(treffer, [](const TSchiedsrichterTreffer& a, const TSchiedsrichterTreffer& b) {
        if (const int c = VergleicheNamen(sortName(a.Schiedsrichter), sortName(b.Schiedsrichter)); c != 0) return c < 0;
        if (const int c = VergleicheNamen(a.Schiedsrichter.Vorname.q(), b.Schiedsrichter.Vorname.q()); c != 0) {
            return c < 0;
        }
        // The stored form begins with the day, so this is not chronological: "01121970" comes
        // before "02011950". It only gives records of the same name a fixed order.
        if (const int c = a.Schiedsrichter.Geburtsdatum.sv().compare(b.Schiedsrichter.Geburtsdatum.sv()); c != 0) {
            return c < 0;
        }
        // Compares the cp1252 bytes, unlike the name comparison used in league order; "ä"
        // therefore comes after "z".
        return bytes(a.LigaName) < bytes(b.LigaName);
    });
}

QStringList TrefferUeberschriften() {
    return {QStringLiteral("Liga"),           QStringLiteral("Schiedsrichtername"), QStringLiteral("Geb.Datum"),
            QStringLiteral("Wohnort/Verband"), QStringLiteral("Zugeordnetes Bitmap"), QStringLiteral("Status"),
            QString()};
}

QStringList TrefferZellen(const std::vector<TSchiedsrichterTreffer>& treffer, std::size_t i,
                          SchiriTrefferOrdnung ordnung) {
    const TSchiedsrichterTreffer& t = treffer.at(i);
    const TSchiedsrichter& s = t.Schiedsrichter;
    // Compares with the row before, so league order needs hits already sorted by league. Testing i
    // == 0 first keeps treffer[i - 1] inside the vector.
    const bool blockAnfang = ordnung == SchiriTrefferOrdnung::Name || i == 0 || treffer[i - 1].LigaName != t.LigaName;
    QString wohnort = s.Wohnort.q();
    // The slash depends only on the association, so a referee without a home town shows "/"
    // followed by it.
    if (!s.Verband.empty()) wohnort += QStringLiteral("/") + s.Verband.q();
    QString status;
    if (s.SchiedsrichterStatus == 'A') status = QStringLiteral(" Aktiv");
    if (s.SchiedsrichterStatus == 'I') status = QStringLiteral("Inaktiv");
    QString symbol;
    if (s.SchiedsrichterFunktion == 'S' || s.SchiedsrichterFunktion == 'B') symbol = QStringLiteral("SCHIRIPFEIFE");
    if (s.SchiedsrichterFunktion == 'L') symbol = QStringLiteral("SCHIRIFAHNE");
    return {blockAnfang ? t.LigaName : QString(),
            (s.DoktorTitel == 1 ? QStringLiteral("Dr. ") : QString()) + SchiedsrichterAnzeigeName(s, true, Ewig).left(75),
            DatumUmwandeln(QStringLiteral("TT.MM.JJJJ"), QStringLiteral("TTMMJJJJ"), s.Geburtsdatum.q()),
            wohnort.left(75),
            s.Bild == std::string_view("NONE") ? QStringLiteral(" ") : s.Bild.q(),
            status,
            symbol};
}

bool SchiriSuchenAktiv(const QString& nachname, const QString& geaendert, bool datumGesetzt) {
    // A surname is enough by itself and is not checked for characters here; BildeSchiriKriterien
    // does that when the criteria are built.
    if (!nachname.isEmpty()) return true;
    const QString text = GrossAscii(geaendert.trimmed());
    if (text.isEmpty()) return datumGesetzt;
    // Without a surname only the field just changed counts. The check runs without a message box,
    // and at(0) is valid because empty text has returned above.
    return text.at(0) != u'-' && SuchEingabeGueltig(text, false, false);
}

std::optional<TSchiedsrichter> LadeSchiedsrichterKopf(std::uint16_t nummer) {
    std::vector<TSchiedsrichter> kette(3);
    ClearSchiedsrichterListe(kette);
    // Element 0 carries the number searched for into the query, and the result is read from
    // element 1. It must be set after the clearing, which would wipe it.
    kette[0].SchiedsrichterNummer = nummer;
    std::uint16_t anzahl = 0;
    SchiedsrichterAbfrage(QString(), "SearchNummer", anzahl, kette);
    // Number 0 names no referee, so it gives none whatever the query returned.
    if (anzahl == 0 || nummer == 0) return std::nullopt;
    SchiedsrichterBilderSetzen(std::span(kette).subspan(1, 1));
    return kette[1];
}
