/*
 * Reads and changes the global squad array Kader, whose entries run from 1 to MaxKaderEintraege,
 * and builds texts for the editors. KaderEintragFrei decides what counts as in use, and the range,
 * the reading of a club's players and the club lookup rest on it. A save has two steps:
 * SchreibeGeaendertenKader first, SchreibeNeueKaderspieler after it, whose error text takes the
 * squad as already written. SaisonSpieler is a global work buffer here, so LeseKaderSpieler
 * destroys what it held.
 */
#include "players/KaderEintraege.h"

#include <memory>

#include "core/DatumRoutinen.h"
#include "core/IoFehler.h"
#include "core/KaderDatei.h"
#include "core/PersonenLookups.h"
#include "core/SpielerDatei.h"
#include "core/TKaderEintrag.h"
#include "core/TLigaSortClass.h"

bool KaderEintragFrei(char status) { return status == 'D' || status == ' ' || status == '\0'; }

// Gaps count as part of the range: with entries 1, 2 and 5 in use the result is 5. An empty squad
// gives 0.
int BelegteKaderEintraege() {
    int letzter = 0;
    for (std::size_t i = 1; i <= MaxKaderEintraege; ++i) {
        if (!KaderEintragFrei(Kader[i].KaderStatus)) letzter = static_cast<int>(i);
    }
    return letzter;
}

QString PositionsWort(char position) {
    switch (position) {
        case 'T': return QStringLiteral("Tor");
        case 'A': return QStringLiteral("Abwehr");
        case 'M': return QStringLiteral("Mittelfeld");
        case 'S': return QStringLiteral("Sturm");
        default: return QString();
    }
}

int PositionsEintrag(char position) {
    switch (position) {
        case 'T': return 1;
        case 'A': return 2;
        case 'M': return 3;
        case 'S': return 4;
        default: return 0;
    }
}

void SchreibeGeaendertenKader(std::span<const std::size_t> frei, const std::function<void()>& trageEin) {
    // A full copy taken before the first change, since both the freeing and the sort alter the
    // array in place.
    const auto vorher = std::make_unique<Arr1<TKaderEintrag, MaxKaderEintraege>>(Kader);
    // Freed before `trageEin` runs, so that the new entries can take these places. Each index must
    // lie within 1 to MaxKaderEintraege.
    for (const std::size_t k : frei) {
        Kader[k].KaderStatus = 'D';
        Kader[k].VereinsNummer = 0;
        Kader[k].SpielerNummer = 0;
    }
    trageEin();
    // The range is worked out only now because `trageEin` may have filled entries beyond the old
    // end. Sorting can move entries, so an index taken before this call may name another player
    // afterwards.
    SortiereKaderNachVerein(1, BelegteKaderEintraege());
    try {
        SpeichereKader();
    } catch (const IoFehler&) {
        // Brings back the old order along with the old contents, so indices the caller still holds
        // fit again.
        Kader = *vorher;
        throw;
    }
}

std::vector<TSpieler> LeseKaderSpieler(std::uint16_t verein, bool nachPosition, std::string_view ohneStatus) {
    ClearSaisonSpieler();
    std::size_t n = 0;
    // Stops at MaxSaisonSpieler, the size of the buffer; further players of the club are not read.
    for (std::size_t i = 1; i <= MaxKaderEintraege && n < MaxSaisonSpieler; ++i) {
        const TKaderEintrag& k = Kader[i];
        // An empty `ohneStatus` finds no status and so leaves none out.
        if (!KaderEintragFrei(k.KaderStatus) && k.VereinsNummer == verein && k.SpielerNummer != 0 &&
            ohneStatus.find(k.KaderStatus) == std::string_view::npos)
            SaisonSpieler[++n].SpielerNummer = k.SpielerNummer;
    }
    // Only the numbers are in the buffer so far; the records must be loaded before a sort can use
    // their position.
    LadeSaisonSpieler();
    if (nachPosition) SortiereSaisonSpieler('P');
    std::vector<TSpieler> spieler;
    for (const TSpieler& s : SaisonSpieler) {
        // The players are packed at the front, so the first number 0 ends the list.
        if (s.SpielerNummer == 0) break;
        spieler.push_back(s);
    }
    ClearSaisonSpieler();
    return spieler;
}

std::optional<std::uint16_t> AktiverKaderVerein(std::uint16_t spieler, std::optional<std::uint16_t> ausser) {
    for (std::size_t i = 1; i <= MaxKaderEintraege; ++i) {
        const TKaderEintrag& k = Kader[i];
        // An empty `ausser` compares unequal to any club number, so without it no club is left
        // out.
        if (k.SpielerNummer == spieler && k.VereinsNummer != ausser && !KaderEintragFrei(k.KaderStatus) &&
            !AbgangStatus.enthaelt(k.KaderStatus))
            return k.VereinsNummer;
    }
    return std::nullopt;
}

// Builds the line in parts, with `offen` remembering whether the bracket still needs closing. A
// forward with a last club ends in " (Sturm, <club>)", without `mitVerein` in " (Sturm)", and one
// without a position in " (<club>)".
QString SpielerListenText(const TSpieler& spieler, bool mitVerein,
                          const std::function<QString(std::uint16_t)>& vereinsName) {
    // The latest name a player bears.
    QString text = SpielerAnzeigeName(spieler, true, QStringLiteral("99999999"));
    const QString geburt = spieler.Geburtsdatum.q().trimmed();
    if (!geburt.isEmpty())
        text += QStringLiteral(", ") + DatumUmwandeln(QStringLiteral("TT.MM.JJJJ"), QStringLiteral("TTMMJJJJ"), geburt);
    const bool position = spieler.Spielerposition != ' ' && spieler.Spielerposition != '\0';
    bool offen = false;
    if (position) {
        text += QStringLiteral(" (") + PositionsWort(spieler.Spielerposition);
        offen = true;
    }
    if (mitVerein) {
        if (!offen) text += QStringLiteral(" (");
        offen = true;
        // The comma stands only between two parts, so it needs both a position and a club.
        if (position && spieler.LetzterVerein != 0) text += QStringLiteral(", ");
        if (spieler.LetzterVerein != 0) text += vereinsName(spieler.LetzterVerein);
    }
    if (offen) text += QStringLiteral(")");
    return text;
}

QString SchonImKaderText(const QString& name, const QString& verein, const QString& schluss) {
    return QStringLiteral("Der Spieler ") + name + QStringLiteral("\rist bereits im Kader von ") + verein +
           QStringLiteral(".\r\r") + schluss;
}

QString KaderOhneRaumText(const QString& saison, std::size_t neue, std::size_t freie) {
    return QStringLiteral("Der Spielerkader der Saison ") + saison + QStringLiteral(" hat nur noch ") +
           QString::number(freie) + QStringLiteral(" freie Einträge für ") + QString::number(neue) +
           QStringLiteral(" neue Spieler.\rDer Spielerkader wurde nicht gespeichert.");
}

void SchreibeNeueKaderspieler(std::span<const TSpieler> saetze, const QString& saison) {
    try {
        SchreibeSpielerUpdates(saetze);
    } catch (const IoFehler& fehler) {
        // Keeps file and reason of the first error and adds what the user has to know: the squad
        // is stored and must not be entered again, only the players' data are behind. Call it only
        // after the squad was written.
        throw IoFehler(fehler.datei(),
                       fehler.grund() + QStringLiteral("\rDer Spielerkader der Saison %1 wurde gespeichert, die Daten "
                                                       "der neuen Spieler in der Spieler Datenbank (letzter Verein, "
                                                       "letzte Saison) aber nicht.\rDas holt \"Vereinszugehörigkeit "
                                                       "der Spieler ermitteln\" im Menü Service nach.")
                                            .arg(saison));
    }
}
