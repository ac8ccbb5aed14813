/*
 * Keeps a working copy of one club's squad and leaves the shared Kader array alone until saving.
 * LadeKaderListe fills the copy; adding and removing change only it, and a removed player stays in
 * it with status 'D'. Mitglieder filters those marks out, and its order is the line numbering that
 * Mitglied and Entferne expect. SpeichereKaderListe compares the members with the club's entries
 * in Kader, writes the difference, then brings the added players' records up to date through the
 * shared SaisonSpieler buffer.
 */
#include "players/SpielerkaderDatenbank.h"

#include <memory>

#include "core/Auswahlsortierung.h"
#include "core/IoFehler.h"
#include "core/KaderDatei.h"
#include "core/Pfade.h"
#include "core/SpielerDatei.h"
#include "core/TKaderEintrag.h"
#include "core/TLigaControl.h"
#include "core/TLigaSortClass.h"
#include "core/TSaisonDaten.h"
#include "core/VereinsLookups.h"
#include "players/KaderEintraege.h"
#include "players/KaderLoeschVerbot.h"
#include "players/SpielerNeu.h"

namespace {

// Limits only the player's part of a refusal; the club name is passed separately and is not cut
// here.
constexpr int MaxMeldungsText = 70;

// Number 0 is an empty record, and 'D' is the mark that Entferne sets.
bool mitglied(const TSpieler& s) { return s.SpielerNummer != 0 && s.SpielerStatus != 'D'; }

QString bereitsImKader(const TSpieler& spieler, std::uint16_t verein) {
    return SchonImKaderText(SpielerkaderDatenbankLogik::ListenText(spieler, true).left(MaxMeldungsText),
                            VereinsName(verein));
}

}  // namespace

QString SpielerkaderDatenbankLogik::ListenText(const TSpieler& spieler, bool mitVerein) {
    return SpielerListenText(spieler, mitVerein, VereinsName);
}

// Replaces the list and clears the change flag without asking, so a caller must settle unsaved
// changes first.
void SpielerkaderDatenbankLogik::LadeKaderListe(std::uint16_t verein) {
    verein_ = verein;
    geaendert_ = false;
    liste_ = LeseKaderSpieler(verein, true);
}

// The pointers lead into liste_. Reloading or adding can leave them dangling, and sorting can put
// another player behind them, so fetch them again after a change.
std::vector<const TSpieler*> SpielerkaderDatenbankLogik::Mitglieder() const {
    std::vector<const TSpieler*> m;
    for (const TSpieler& s : liste_) {
        if (mitglied(s)) m.push_back(&s);
    }
    return m;
}

std::vector<QString> SpielerkaderDatenbankLogik::KaderZeilen() const {
    std::vector<QString> zeilen;
    for (const TSpieler* s : Mitglieder()) zeilen.push_back(ListenText(*s, false));
    return zeilen;
}

std::optional<TSpieler> SpielerkaderDatenbankLogik::Mitglied(int zeile) const {
    const std::vector<const TSpieler*> m = Mitglieder();
    if (zeile < 0 || zeile >= static_cast<int>(m.size())) return std::nullopt;
    return *m[static_cast<std::size_t>(zeile)];
}

std::optional<QString> SpielerkaderDatenbankLogik::FuegeHinzu(const TSpieler& spieler) {
    if (spieler.SpielerNummer == 0) return std::nullopt;
    TSpieler* entfernt = nullptr;
    for (TSpieler& s : liste_) {
        if (s.SpielerNummer != spieler.SpielerNummer) continue;
        if (mitglied(s)) return bereitsImKader(spieler, verein_);
        // The removed record is remembered so that its place is reused, which keeps a player from
        // standing in the list twice.
        entfernt = &s;
    }
    // A player removed in this window comes back without looking at the other clubs.
    if (entfernt == nullptr) {
        if (const std::optional<std::uint16_t> verein = AktiverKaderVerein(spieler.SpielerNummer))
            return bereitsImKader(spieler, *verein);
    }
    if (entfernt != nullptr) {
        *entfernt = spieler;
    } else {
        liste_.push_back(spieler);
    }
    SortiereKaderListe();
    geaendert_ = !Mitglieder().empty();
    return std::nullopt;
}

std::optional<QString> SpielerkaderDatenbankLogik::Entferne(int zeile) {
    const std::vector<const TSpieler*> m = Mitglieder();
    if (zeile < 0 || zeile >= static_cast<int>(m.size())) return std::nullopt;
    const std::uint16_t nummer = m[static_cast<std::size_t>(zeile)]->SpielerNummer;
    // Goes through all squad entries of the player at this club, and one refusal is enough to stop
    // before anything is marked. A player added here but not yet saved has no entry at the club,
    // so nothing holds him back.
    for (std::size_t i = 1; i <= MaxKaderEintraege; ++i) {
        const TKaderEintrag& k = Kader[i];
        if (KaderEintragFrei(k.KaderStatus) || k.VereinsNummer != verein_ || k.SpielerNummer != nummer) continue;
        const QString verbot = KaderLoeschVerbot(k);
        if (!verbot.isEmpty()) return verbot;
    }
    for (TSpieler& s : liste_) {
        if (s.SpielerNummer == nummer && mitglied(s)) {
            // Marked rather than erased, so that FuegeHinzu can recognise him and take him back.
            s.SpielerStatus = 'D';
            break;
        }
    }
    SortiereKaderListe();
    geaendert_ = true;
    return std::nullopt;
}

void SpielerkaderDatenbankLogik::SortiereKaderListe() {
    auswahlSortiere(liste_, [](const TSpieler& a, const TSpieler& b) {
        const int ga = PositionsGruppe(a.Spielerposition);
        const int gb = PositionsGruppe(b.Spielerposition);
        if (ga != gb) return ga < gb;
        if (a.Nachname.sv() != b.Nachname.sv()) return a.Nachname.sv() < b.Nachname.sv();
        return a.Vorname.sv() < b.Vorname.sv();
    });
}

UebernahmeErgebnis SpielerkaderDatenbankLogik::SpeichereKaderListe() {
    const QString saison = SaisonDaten.Saison.q();
    const std::vector<const TSpieler*> mitglieder = Mitglieder();
    // One flag per member, set once a squad entry has been found for him; members still unflagged
    // after the loop are the added ones.
    std::vector<bool> erledigt(mitglieder.size(), false);
    std::vector<std::size_t> geloescht;
    std::size_t freie = 0;
    for (std::size_t i = 1; i <= MaxKaderEintraege; ++i) {
        const TKaderEintrag& k = Kader[i];
        if (KaderEintragFrei(k.KaderStatus)) {
            ++freie;
            continue;
        }
        if (k.VereinsNummer != verein_) continue;
        bool behalten = false;
        for (std::size_t j = 0; j < mitglieder.size() && !behalten; ++j) {
            // A member claims one entry only. If he stands once in the list but has two entries,
            // the second finds him already claimed and goes to geloescht.
            if (!erledigt[j] && mitglieder[j]->SpielerNummer == k.SpielerNummer) erledigt[j] = behalten = true;
        }
        if (!behalten) geloescht.push_back(i);
    }
    std::vector<TSpieler> neue;
    for (std::size_t j = 0; j < mitglieder.size(); ++j) {
        if (!erledigt[j]) neue.push_back(*mitglieder[j]);
    }
    // Entries about to be deleted count as room: with 2 free and 1 to delete, 3 added players fit,
    // while 4 are refused with the numbers 4 and 3. Nothing has been changed up to here.
    if (neue.size() > freie + geloescht.size())
        return {false, KaderOhneRaumText(saison, neue.size(), freie + geloescht.size())};

    // Both folders are checked before Kader is touched. The one for the player records matters
    // only when there are added players.
    GespeichertOderFehler(pfad::verzeichnis(LigaControl.DatenPfad).has_value(), LigaControl.DatenPfad);
    if (!neue.empty())
        GespeichertOderFehler(pfad::verzeichnis(LigaControl.StammPfad).has_value(), LigaControl.StammPfad);

    std::vector<QString> seit;
    SchreibeGeaendertenKader(geloescht, [&] {
        for (const TSpieler& s : neue) {
            // A player whose last club is this one keeps his stored start; for others it is the
            // first four characters of the season, so a season beginning with "2003" gives "2003".
            const QString imVereinSeit = s.LetzterVerein == verein_ ? s.ImVereinSeit.q() : saison.left(4);
            seit.push_back(imVereinSeit);
            const std::optional<std::size_t> platz = FreierKaderEintrag();
            // Using platz unchecked rests on the room check above, which counts the deleted
            // entries as free; they must therefore be cleared before this callback runs.
            Kader[*platz] = NeuerKaderEintrag(s, verein_, imVereinSeit, KaderKennung(saison, imVereinSeit), 0);
        }
    });
    // Reset before the player records are written: if that later step throws, the squad itself is
    // already saved and does not count as changed.
    geaendert_ = false;

    // The added players move to the club unless their record names a later start; their last
    // season moves forward only.
    ClearSaisonSpieler();
    // The numbers go into the cleared buffer from index 1, and the loop below stops at the first
    // number 0.
    for (std::size_t j = 0; j < neue.size(); ++j) SaisonSpieler[j + 1].SpielerNummer = neue[j].SpielerNummer;
    LadeSaisonSpieler();
    std::vector<TSpieler> saetze;
    for (const TSpieler& s : SaisonSpieler) {
        if (s.SpielerNummer == 0) break;
        QString gewaehlt;
        for (std::size_t j = 0; j < neue.size(); ++j) {
            // Matched by number, so the order of the loaded records need not be that of neue; seit
            // runs parallel to neue.
            if (neue[j].SpielerNummer == s.SpielerNummer) gewaehlt = seit[j];
        }
        TSpieler& satz = saetze.emplace_back(s);
        // Compared as text, which suits four-digit years: with "2003" chosen, a record saying
        // "2005" keeps its club and start, while "2001" or an empty start is overwritten.
        if (!(s.ImVereinSeit.q() > gewaehlt)) {
            satz.LetzterVerein = verein_;
            satz.ImVereinSeit.setQ(gewaehlt);
        }
        if (s.LetzteSaison.q() < saison) satz.LetzteSaison.setQ(saison);
    }
    ClearSaisonSpieler();
    SchreibeNeueKaderspieler(saetze, saison);
    return {true, SpeicherText(saison)};
}

QString SpielerkaderDatenbankLogik::SpeicherText(const QString& saison) {
    return QStringLiteral("Der Spielerkader für die Saison ") + saison + QStringLiteral(" wurde gespeichert.");
}

QString SpielerkaderDatenbankLogik::KeinVereinText() {
    return QStringLiteral("Sie müssen einen Mannschaft auswählen.");
}

QString SpielerkaderDatenbankLogik::FrageText() {
    return QStringLiteral(
        "Der geänderte Spielerkader wurde nicht gespeichert.\rSoll der neue Spielerkader gespeichert werden?");
}

QString SpielerkaderDatenbankLogik::LoeschFrage(const QString& zeile) {
    return QStringLiteral("Wollen Sie den Spieler ") + zeile + QStringLiteral("\rwirklich löschen ?");
}
