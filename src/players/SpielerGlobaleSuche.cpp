/*
 * Searches the leagues for players by name, first name and date of birth and turns the hits into
 * sorted display rows. SucheSpielerGlobal prepares the criteria once and has sucheInLiga run for
 * the leagues that DurchsuchePersonenLigen goes through. That step works on the global league
 * state and player list, so each hit copies what it needs from them. Sorting comes before
 * TrefferZeilen, whose grouping by league depends on the order; the last two functions deal with a
 * single hit that is edited or taken over.
 */
#include "players/SpielerGlobaleSuche.h"

#include "core/Auswahlsortierung.h"
#include "core/BildLookups.h"
#include "core/Cp1252.h"
#include "core/DatumRoutinen.h"
#include "core/MannschaftDatei.h"
#include "core/NamenVergleich.h"
#include "core/PersonenLookups.h"
#include "core/SpielerDatei.h"
#include "core/TLigaControl.h"
#include "core/TMannschaft.h"
#include "core/TextRoutinen.h"
#include "core/VereinsLookups.h"

namespace {

// The criteria ready for the stored bytes of a record.
struct Muster {
    // A date that doesn't survive the round trip through code page 1252 can't equal stored bytes,
    // so it matches no record. `datumDarstellbar` reads `geburtsdatum` and must stay declared
    // after it, since members are initialised in order of declaration.
    explicit Muster(const TGlobaleSuchKriterien& k)
        : name(k.name), vorname(k.vorname), geburtsdatum(cp1252::vonQString(k.geburtsdatum)),
          mitDatum(!k.geburtsdatum.isEmpty()), datumDarstellbar(cp1252::zuQString(geburtsdatum) == k.geburtsdatum) {}

    bool passt(const TSpieler& s) const {
        // One of the three surnames is enough, while first name and date must match as well. An
        // empty date sets no condition.
        const bool namePasst =
            name.passt(s.Nachname.sv()) || name.passt(s.NeuerName.sv()) || name.passt(s.Kuenstlername.sv());
        return namePasst && vorname.passt(s.Vorname.sv()) && (!mitDatum || (datumDarstellbar && s.Geburtsdatum.sv() == geburtsdatum));
    }

    TNamensMuster name;
    TNamensMuster vorname;
    std::string geburtsdatum;
    bool mitDatum;
    bool datumDarstellbar;
};

// Leading blanks move the shorter words towards the middle of the longest; an unknown letter gives
// a blank.
QString positionsText(char position) {
    switch (position) {
        case 'A': return QStringLiteral(" Abwehr");
        case 'M': return QStringLiteral("Mittelfeld");
        case 'S': return QStringLiteral("  Sturm");
        case 'T': return QStringLiteral("   Tor");
        default: return QStringLiteral(" ");
    }
}

void sucheInLiga(const TGlobaleSuchKriterien& k, const Muster& muster, std::vector<TSpielerSuchTreffer>& treffer) {
    // The lists are shared between leagues, so they are emptied before this league is loaded.
    ClearSaisonSpieler();
    ClearMannschaften();
    LadeMannschaften();
    std::uint16_t anzahl = 0;
    SucheSpieler(cp1252::vonQString(k.name.schluessel), cp1252::vonQString(k.vorname.schluessel),
                 cp1252::vonQString(k.geburtsdatum), 'G', anzahl);
    std::vector<TSpieler> passend;
    // Entries count from 1, and the second bound ends the loop at MaxSaisonSpieler even if
    // `anzahl` is larger.
    for (std::size_t i = 1; i <= anzahl && i <= MaxSaisonSpieler; ++i) {
        // Checks each record SucheSpieler delivered against the full criteria and copies it, as
        // the shared list is cleared for the next league.
        if (muster.passt(SaisonSpieler[i])) passend.push_back(SaisonSpieler[i]);
    }
    if (passend.empty()) return;
    // Has to come before the loop, which looks up the picture file from each candidate's `Bild`.
    SpielerBilderSetzen(passend);
    for (const TSpieler& kandidat : passend) {
        TSpielerSuchTreffer t;
        t.LigaName = LigaControl.LigaName;
        t.LigaExt = LigaControl.LigaExt;
        t.Spieler = kandidat;
        t.VereinsName = VereinsName(kandidat.LetzterVerein);
        // The directory is kept with the hit because UebernimmAenderung needs it later, when
        // another league may be open.
        t.BilderPfad = LigaControl.SpielerBilderPfad;
        t.Bilddatei = FindeBildDatei(t.BilderPfad, kandidat.Bild.q());
        treffer.push_back(std::move(t));
    }
}

}  // namespace

bool PasstZuKriterien(const TSpieler& s, const TGlobaleSuchKriterien& k) { return Muster(k).passt(s); }

std::vector<TSpielerSuchTreffer> SucheSpielerGlobal(const TGlobaleSuchKriterien& kriterien,
                                                    const std::function<void(const QString&)>& fehler,
                                                    const std::function<void(int, int)>& fortschritt) {
    std::vector<TSpielerSuchTreffer> treffer;
    const Muster muster(kriterien);
    DurchsuchePersonenLigen([&] { sucheInLiga(kriterien, muster, treffer); }, fehler, fortschritt);
    return treffer;
}

// Compares the stored bytes, so capital umlauts sort after "z". Hits with the same league name end
// up next to each other, as TrefferZeilen needs for its grouping.
void SortiereNachLiga(std::vector<TSpielerSuchTreffer>& treffer) {
    auswahlSortiere(treffer, [](const TSpielerSuchTreffer& a, const TSpielerSuchTreffer& b) {
        if (a.LigaName.sv() != b.LigaName.sv()) return a.LigaName.sv() < b.LigaName.sv();
        if (a.Spieler.Nachname.sv() != b.Spieler.Nachname.sv()) return a.Spieler.Nachname.sv() < b.Spieler.Nachname.sv();
        return a.Spieler.Vorname.sv() < b.Spieler.Vorname.sv();
    });
}

// The league decides last, so hits with equal names and date of birth stand together, ordered by
// league.
void SortiereNachName(std::vector<TSpielerSuchTreffer>& treffer) {
    auswahlSortiere(treffer, [](const TSpielerSuchTreffer& a, const TSpielerSuchTreffer& b) {
        if (const int n = VergleicheNamen(a.Spieler.Nachname.q(), b.Spieler.Nachname.q()); n != 0) return n < 0;
        if (const int v = VergleicheNamen(a.Spieler.Vorname.q(), b.Spieler.Vorname.q()); v != 0) return v < 0;
        if (a.Spieler.Geburtsdatum.sv() != b.Spieler.Geburtsdatum.sv())
            return a.Spieler.Geburtsdatum.sv() < b.Spieler.Geburtsdatum.sv();
        return a.LigaName.sv() < b.LigaName.sv();
    });
}

std::vector<TTrefferZeile> TrefferZeilen(const std::vector<TSpielerSuchTreffer>& treffer, bool nachLiga) {
    std::vector<TTrefferZeile> zeilen;
    zeilen.reserve(treffer.size());
    for (std::size_t i = 0; i < treffer.size(); ++i) {
        const TSpielerSuchTreffer& t = treffer[i];
        // With `nachLiga` only the first row of a run names the league: hits from A, A, B show
        // "A", "", "B". The hits must already be sorted by league, otherwise a name appears again
        // at each change.
        const bool ersteDerLiga = i == 0 || !(treffer[i - 1].LigaName == t.LigaName);
        const QString geburt = t.Spieler.Geburtsdatum.q().trimmed();
        // A blank date of birth gives an empty cell without a conversion, and the picture name
        // "NONE" is shown as a blank.
        zeilen.push_back({!nachLiga || ersteDerLiga ? t.LigaName.q() : QString(),
                          SpielerAnzeigeName(t.Spieler, true, QStringLiteral("99999999")).left(75),
                          geburt.isEmpty() ? QString()
                                           : DatumUmwandeln(QStringLiteral("TT.MM.JJJJ"), QStringLiteral("TTMMJJJJ"), geburt),
                          positionsText(t.Spieler.Spielerposition),
                          t.Bilddatei == QStringLiteral("NONE") ? QStringLiteral(" ") : t.Bilddatei, t.VereinsName});
    }
    return zeilen;
}

// Takes over the personal data only; league, last club and the remaining fields of the hit stay as
// found. The picture file is looked up again because `Bild` may have changed.
void UebernimmAenderung(TSpielerSuchTreffer& treffer, const TSpieler& g) {
    TSpieler& s = treffer.Spieler;
    s.Nachname = g.Nachname;
    s.Vorname = g.Vorname;
    s.NeuerName = g.NeuerName;
    s.NeuerNameAb = g.NeuerNameAb;
    s.Kuenstlername = g.Kuenstlername;
    s.Geburtsdatum = g.Geburtsdatum;
    s.Spielerposition = g.Spielerposition;
    s.Bild = g.Bild;
    s.Nationalitaet1 = g.Nationalitaet1;
    s.Nationalitaet2 = g.Nationalitaet2;
    treffer.Bilddatei = FindeBildDatei(treffer.BilderPfad, g.Bild.q());
}

// The hit's league extension must equal `stammExt` exactly for the database route.
UebernahmeWeg WegDerUebernahme(const TSpielerSuchTreffer& treffer, std::string_view stammExt) {
    return treffer.LigaExt.sv() == stammExt ? UebernahmeWeg::Datenbank : UebernahmeWeg::AndereLiga;
}
