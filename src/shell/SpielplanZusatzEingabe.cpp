/*
 * Turns the input of the fixture-extras dialog into a match record, supplies the pairings and
 * venues it lists, and sets a match date in the global Spieltage. Matchdays and slots count from
 * 1, and a matchday outside 1 to 46 is turned away before it is used as an index. SpielDatumSetzen
 * changes memory only, so saving stays with the caller.
 */
#include "shell/SpielplanZusatzEingabe.h"

#include <QStringList>
#include <algorithm>

#include "core/TLiga.h"
#include "core/TLigaControl.h"
#include "core/VereinsLookups.h"

std::optional<TSpielplanZusatzEintrag> ZusatzEintragBauen(std::uint16_t spielNummer, std::uint8_t spieltag,
                                                           std::uint16_t heimVerein, const ZusatzAngaben& angaben) {
    const bool ohneStunde = angaben.stunde == QStringLiteral("00");
    const bool ohneMinute = angaben.minute == QStringLiteral("00");
    // The default-venue mark does not count as input: ticked with a blank venue, a blank number
    // and 00:00 it still gives no entry.
    if (angaben.nummerText.trimmed().isEmpty() && angaben.ort.trimmed().isEmpty() && ohneStunde && ohneMinute) {
        return std::nullopt;
    }
    TSpielplanZusatzEintrag eintrag = TSpielplanZusatz::LeererEintrag();
    eintrag.SpielNummer = spielNummer;
    eintrag.Spieltag = spieltag;
    eintrag.HeimVerein = heimVerein;
    // Hour "00" with minute "30" stores only the minute; "15" with "00" stores both, because the
    // minute is dropped only when both are "00".
    if (!ohneStunde) eintrag.AnstossStunde.setQ(angaben.stunde.left(2));
    if (!(ohneStunde && ohneMinute)) eintrag.AnstossMinute.setQ(angaben.minute.left(2));
    eintrag.SpielNummerText.setQ(angaben.nummerText.left(15));
    eintrag.Spielort.setQ(angaben.ort.left(50));
    eintrag.IstStandardOrt = angaben.standardOrt ? 1 : 0;
    return eintrag;
}

std::vector<TSpielpaarung> PaarungenDesSpieltags(int spieltag) {
    std::vector<TSpielpaarung> paarungen;
    if (spieltag < 1 || spieltag > 46) return paarungen;
    // The cap of 12 keeps r inside the twelve slots of a matchday, whatever the season data says.
    const int spiele = std::min<int>(12, SaisonDaten.SpieleProSpieltag);
    for (int r = 1; r <= spiele; ++r) paarungen.push_back(Spieltage[spieltag].Paarungen[r]);
    return paarungen;
}

QString PaarungsText(const TSpielpaarung& paarung) {
    return VereinsName(paarung.HeimVerein) + QStringLiteral(" - ") + VereinsName(paarung.GastVerein);
}

std::uint16_t VereinDerOffenenLiga(std::uint16_t verein, std::string_view ligaExt) {
    for (std::size_t i = 1; i <= LigenInListe(); ++i) {
        const TLiga& liga = LigaListe[i];
        if (!liga.LigaName.empty() && liga.LigaExt == ligaExt) return liga.StammExt == LigaControl.StammExt ? verein : 0;
    }
    return 0;
}

QStringList OrteDesVereinsListe(std::uint16_t verein) {
    if (verein == 0) return {};
    return SpielplanZusatz.OrteDesVereins(verein).split(u':', Qt::SkipEmptyParts);
}

bool SpielDatumSetzen(int spieltag, std::uint16_t spielNummer, const QString& datum) {
    if (spieltag < 1 || spieltag > 46 || spielNummer == 0) return false;
    const int spiele = std::min<int>(12, SaisonDaten.SpieleProSpieltag);
    for (int r = 1; r <= spiele; ++r) {
        TSpielpaarung& p = Spieltage[spieltag].Paarungen[r];
        if (p.Spielnummer != spielNummer) continue;
        // An unchanged date counts as no change, just like a match that is not found, so the
        // caller skips the file write.
        if (p.Datum.q() == datum) return false;
        p.Datum.setQ(datum);
        return true;
    }
    return false;
}
