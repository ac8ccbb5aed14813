/*
 * Turns a club's squad into the lists the player dialogs show. LadeSpielerkader comes first and
 * fills the global SaisonSpieler; the list functions then filter those slots and build an entry
 * for each player kept, adding squad and shirt data from the Detailpuffer. Sorting and line texts
 * work on the finished entries alone, so a list can be reordered without loading again. After a
 * change to the line-up or the substitutions a list has to be built anew, because the filters run
 * only while it is built.
 */
#include "matchdetails/SpielerListe.h"

#include <algorithm>

#include "core/NamenVergleich.h"
#include "core/SpielerDatei.h"
#include "core/TKaderEintrag.h"
#include "core/TLigaControl.h"
#include "core/TSpieler.h"

namespace {

bool leer(const QString& s) { return s.trimmed().isEmpty(); }

// Dates are compared as text, which works because "JJJJMMTT" puts the year first. The comparison
// is strict: with NeuerNameAb "20200701" the old surname still holds on that day and the new one
// from "20200702". An empty NeuerNameAb lies before every date given, so the new name then applies
// at once.
QString nachnameAm(const TSpielerListenEintrag& e, const QString& datum) {
    if (!e.NeuerName.isEmpty() && e.NeuerNameAb < datum) return e.NeuerName;
    return e.Nachname;
}

// The prefix has no fixed width: 7 gives four characters, 23 gives three and no number gives five
// blanks.
QString rueckennummerText(int nummer) {
    if (nummer >= 1 && nummer <= 9) return QStringLiteral("  ") + QString::number(nummer) + QStringLiteral(" ");
    if (nummer >= 10) return QString::number(nummer) + QStringLiteral(" ");
    return QStringLiteral("     ");
}

QString positionsText(char position) {
    switch (position) {
        case 'A': return QStringLiteral("  (Abwehr)");
        case 'M': return QStringLiteral("  (Mittelfeld)");
        case 'S': return QStringLiteral("  (Sturm)");
        case 'T': return QStringLiteral("  (Tor)");
        default: return {};
    }
}

QString statusSuffix(char status) {
    switch (status) {
        case 'G': return QStringLiteral(" (Ausgeliehen)");
        case 'T': return QStringLiteral(" (Transfer)");
        case 'V': return QStringLiteral(" (Vertrag aufgelöst)");
        default: return {};
    }
}

// "99999999" lies after every real date, so a later name always counts for sorting. A player may
// therefore stand under the new name while the line still shows the old surname for the match
// date.
QString namensSchluessel(const TSpielerListenEintrag& e) {
    return SpielerListenName(e, QStringLiteral("99999999")).left(50);
}

bool inAufstellung(const TDetailpuffer& puffer, int seite, std::uint16_t spieler) {
    const TDetailAufstellung& a = puffer.Aufstellung[seite];
    return std::any_of(a.Spieler.begin(), a.Spieler.end(), [&](std::uint16_t s) { return s == spieler; });
}

// A substitution counts only once the player going off is entered; a place with just Eingewechselt
// set does not take that player out of the lists.
bool kommtInWechsel(const TDetailpuffer& puffer, int seite, std::uint16_t spieler) {
    const TDetailWechsel& w = puffer.Wechsel[seite];
    return std::any_of(w.Platz.begin(), w.Platz.end(),
                       [&](const TDetailWechselPlatz& p) { return p.Ausgewechselt != 0 && p.Eingewechselt == spieler; });
}

// `behalten` receives the player number and decides whether the player is listed. Slots start at
// 1, as LadeSpielerkader fills them, and an empty slot is skipped rather than ending the search.
template <typename Filter>
TSpielerListe liste(const TDetailpuffer& puffer, int seite, std::uint16_t verein, Filter behalten) {
    TSpielerListe ergebnis;
    for (int i = 1; i <= MaxListenSpieler; ++i) {
        const TSpieler& s = SaisonSpieler[static_cast<std::size_t>(i)];
        if (s.SpielerNummer == 0 || !behalten(s.SpielerNummer)) continue;
        ergebnis.push_back(SpielerListenEintrag(puffer, seite, verein, s));
    }
    return ergebnis;
}

// The squad entries a side's players are looked up in: the open league's squad in memory, or,
// for a side of another league, the entries read from that league's squad file when loading.
template <typename Aktion>
void fuerKadereintraege(const TDetailpuffer& puffer, int seite, Aktion aktion) {
    const std::string& ext = puffer.LigaExtensionen[seite];
    if (ext.empty() || ext == LigaControl.LigaExt.sv()) {
        for (const TKaderEintrag& k : Kader) aktion(k);
    } else {
        for (const TKaderEintrag& k : puffer.Kadereintraege[seite]) aktion(k);
    }
}

}  // namespace

TSpielerListenEintrag SpielerListenEintrag(const TDetailpuffer& puffer, int seite, std::uint16_t verein,
                                           const TSpieler& spieler) {
    // Only here is a side other than 1 or 2 replaced by the club's; the line-up and substitution
    // filters index with `seite` as given.
    if (seite != 1 && seite != 2) seite = puffer.VereinsSeite(verein);
    TSpielerListenEintrag e;
    e.SpielerNummer = spieler.SpielerNummer;
    e.Nachname = spieler.Nachname.q();
    e.Vorname = spieler.Vorname.q();
    e.Kuenstlername = spieler.Kuenstlername.q();
    e.NeuerName = spieler.NeuerName.q();
    e.NeuerNameAb = spieler.NeuerNameAb.q();
    // Stands as the default and is overwritten below if a squad entry is found.
    e.Position = spieler.Spielerposition;
    bool gefunden = false;
    fuerKadereintraege(puffer, seite, [&](const TKaderEintrag& k) {
        // The visitor cannot stop the loop, so `gefunden` makes the first matching entry win and
        // later ones for the same player are passed over.
        if (gefunden || k.SpielerNummer != spieler.SpielerNummer || k.VereinsNummer != verein || spieler.SpielerNummer == 0)
            return;
        e.Position = k.Spielerposition;
        e.Status = k.KaderStatus;
        gefunden = true;
    });
    e.RueckenNummer = puffer.Rueckennummer(verein, spieler.SpielerNummer, seite);
    return e;
}

// With Kuenstlername "Kuno", surname "Berg" and first name "Anton" the result is "Kuno (Berg,
// Anton)"; without a first name, "Kuno (Berg)". Fields at their full length add up to 20 + 2 + 25
// + 2 + 20 + 1 = 70 characters, so the limit of 75 leaves them whole.
QString SpielerListenName(const TSpielerListenEintrag& eintrag, const QString& datum) {
    const bool kuenstler = !leer(eintrag.Kuenstlername);
    QString name;
    if (kuenstler) name = eintrag.Kuenstlername + QStringLiteral(" (");
    name += nachnameAm(eintrag, datum);
    if (!leer(eintrag.Vorname)) name += QStringLiteral(", ") + eintrag.Vorname;
    if (kuenstler) name += QStringLiteral(")");
    return name.left(75);
}

QString SpielerListenZeile(const TSpielerListenEintrag& eintrag, const QString& datum, Listenart art) {
    if (eintrag.SpielerNummer == 0) return {};
    QString zeile = rueckennummerText(eintrag.RueckenNummer);
    if (art == Listenart::TorVerwarnung) zeile += QStringLiteral(" ");
    zeile += SpielerListenName(eintrag, datum) + positionsText(eintrag.Position);
    if (art != Listenart::TorVerwarnung) zeile += statusSuffix(eintrag.Status);
    // The cut comes last and takes from the end, so a long name costs the status first, then the
    // position.
    return zeile.left(60);
}

QString SpielerAnzeigeNameAm(const TSpielerListenEintrag& eintrag, const QString& datum) {
    if (!leer(eintrag.Kuenstlername)) return eintrag.Kuenstlername;
    return nachnameAm(eintrag, datum);
}

QString SpielerStatusText(char status) {
    switch (status) {
        case 'G': return QStringLiteral("Ausgeliehen !");
        case 'T': return QStringLiteral("Transfer !");
        case 'V': return QStringLiteral("Vertrag aufgelöst !");
        default: return {};
    }
}

void SortiereNachName(TSpielerListe& liste) {
    std::stable_sort(liste.begin(), liste.end(), [](const TSpielerListenEintrag& a, const TSpielerListenEintrag& b) {
        return VergleicheNamen(namensSchluessel(a), namensSchluessel(b)) < 0;
    });
}

// Players without a shirt number carry 0 and so come first.
void SortiereNachRueckennummer(TSpielerListe& liste) {
    std::stable_sort(liste.begin(), liste.end(), [](const TSpielerListenEintrag& a, const TSpielerListenEintrag& b) {
        return a.RueckenNummer < b.RueckenNummer;
    });
}

// Within a group the surname of the record decides; artist name and later name, which
// SortiereNachName does use, play no part here.
void SortiereNachPosition(TSpielerListe& liste) {
    std::stable_sort(liste.begin(), liste.end(), [](const TSpielerListenEintrag& a, const TSpielerListenEintrag& b) {
        const int ra = PositionsGruppe(a.Position);
        const int rb = PositionsGruppe(b.Position);
        if (ra != rb) return ra < rb;
        return VergleicheNamen(a.Nachname.left(50), b.Nachname.left(50)) < 0;
    });
}

// Any value other than 1 or 2 sorts by name.
void SortiereSpielerListe(TSpielerListe& liste, std::uint8_t sortierung) {
    switch (static_cast<Listenordnung>(sortierung)) {
        case Listenordnung::Rueckennummer: SortiereNachRueckennummer(liste); break;
        case Listenordnung::Position: SortiereNachPosition(liste); break;
        default: SortiereNachName(liste); break;
    }
}

// The player numbers must be in their slots before LadeSaisonSpieler reads the records for them.
// Clearing first keeps players of a previously loaded club out of the slots behind the new ones.
void LadeSpielerkader(TDetailpuffer& puffer, std::uint16_t verein) {
    ClearSaisonSpieler();
    std::size_t n = 0;
    for (const TKaderEintrag& k : Kader) {
        if (k.VereinsNummer == verein && verein != 0 && k.KaderStatus != 'D' && n < MaxSaisonSpieler) {
            // `n` is raised before use, so slot 0 stays free and the last slot written is
            // MaxSaisonSpieler itself.
            SaisonSpieler[++n].SpielerNummer = k.SpielerNummer;
        }
    }
    puffer.LadeRueckennummern(verein, puffer.LigaExtensionen[puffer.VereinsSeite(verein)]);
    LadeSaisonSpieler();
}

TSpielerListe GanzerKader(const TDetailpuffer& puffer, int seite, std::uint16_t verein) {
    return liste(puffer, seite, verein, [](std::uint16_t) { return true; });
}

// Substitutions are not looked at, so a player entered as coming on can still be picked for the
// line-up.
TSpielerListe AufstellungsListe(const TDetailpuffer& puffer, int seite, std::uint16_t verein) {
    return liste(puffer, seite, verein, [&](std::uint16_t s) { return !inAufstellung(puffer, seite, s); });
}

TSpielerListe WechselListe(const TDetailpuffer& puffer, int seite, std::uint16_t verein, std::uint16_t eingewechselt) {
    return liste(puffer, seite, verein, [&](std::uint16_t s) {
        // Asked first, because a player already entered in the substitution being edited would be
        // dropped by kommtInWechsel. With 0 nobody is exempted, as empty slots never reach this
        // filter.
        if (s == eingewechselt) return true;
        return !inAufstellung(puffer, seite, s) && !kommtInWechsel(puffer, seite, s);
    });
}

TSpielerListe TorVerwarnungsListe(const TDetailpuffer& puffer, int seite, std::uint16_t verein,
                                  std::uint16_t aktuell) {
    const TDetailAufstellung& a = puffer.Aufstellung[seite];
    // A line-up holding only zeros counts as not entered.
    const bool mitAufstellung = std::any_of(a.Spieler.begin(), a.Spieler.end(), [](std::uint16_t s) { return s != 0; });
    if (!mitAufstellung) return GanzerKader(puffer, seite, verein);
    TSpielerListe gespielt = liste(puffer, seite, verein, [&](std::uint16_t s) {
        return inAufstellung(puffer, seite, s) || kommtInWechsel(puffer, seite, s);
    });
    // 0 and UnbekannterTorschuetze name no squad player; without this test they would never be
    // found in `gespielt` and would always bring up the whole squad.
    const bool spieler = aktuell != 0 && aktuell != UnbekannterTorschuetze;
    if (spieler && std::none_of(gespielt.begin(), gespielt.end(),
                                [&](const TSpielerListenEintrag& e) { return e.SpielerNummer == aktuell; })) {
        return GanzerKader(puffer, seite, verein);
    }
    return gespielt;
}
