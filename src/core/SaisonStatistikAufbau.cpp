/*
 * Rebuilds the two statistics files by replaying the season. BaueSaisonStatistikNeu collects the
 * club cautions, has a Dateipuffer hold the four files involved, lets DurchlaufeSaisonStatistik
 * add match after match, and saves only when the walk is through. The walk uses the global
 * SpielIndex and detail groups as its working space, loading them anew for each match with
 * details; DetailsBleiben gives the caller's contents back afterwards.
 */
#include "core/SaisonStatistikAufbau.h"

#include <QFileInfo>
#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "core/Dateipuffer.h"
#include "core/OffeneSaisonDatei.h"
#include "core/SpielDetailDatei.h"
#include "core/SpieltagStatistikPflege.h"
#include "core/TLigaControl.h"
#include "core/TSaisonDaten.h"

namespace {

// The slots of the matchday in the order of their match numbers (equal numbers in slot order).
std::vector<int> slotsNachSpielnummer(const TSpieltag& tag, int spiele) {
    std::vector<int> plaetze;
    for (int k = 1; k <= spiele; ++k) {
        if (tag.Paarungen[k].Spielnummer != 0) plaetze.push_back(k);
    }
    // Slots 1, 2, 3 with match numbers 12, 0, 9 come out as 3, 1: number 0 marks a slot without a
    // match and was left out above.
    std::stable_sort(plaetze.begin(), plaetze.end(),
                     [&tag](int a, int b) { return tag.Paarungen[a].Spielnummer < tag.Paarungen[b].Spielnummer; });
    return plaetze;
}

// The detail groups and SpielIndex as the caller had them, also when the build fails.
class DetailsBleiben {
public:
    DetailsBleiben() : index_(SpielIndex), gruppen_(GeladeneSpielDetails()) {}
    ~DetailsBleiben() {
        ClearSpielDetails();
        SetzeSpielDetails(gruppen_);
        SpielIndex = index_;
    }
    DetailsBleiben(const DetailsBleiben&) = delete;
    DetailsBleiben& operator=(const DetailsBleiben&) = delete;

private:
    TSpielIndex index_;
    TSpielDetailGruppen gruppen_;
};

}  // namespace

void DurchlaufeSaisonStatistik(SaisonSpiele& spiele, std::span<const TVereinsVerwarnung> verwarnungen,
                               SaisonStatistikDateien& dateien, const SaisonStatistikSchritte& schritte) {
    // One flag per caution, so that none is added twice, even when a match number turns up in two
    // slots.
    std::vector<bool> gebucht(verwarnungen.size(), false);
    // At most 12 slots are visited, whatever the season record says: a stored count of 20 gives
    // 12.
    const int proSpieltag = std::min<int>(SaisonDaten.SpieleProSpieltag, 12);
    for (int tag = 1; tag <= SaisonDaten.AnzahlSpieltage && Arr1<TSpieltag, 46>::gueltig(tag); ++tag) {
        // Each step may be an empty function, as with the default argument; calling it untested
        // would throw.
        if (schritte.spieltag) schritte.spieltag(tag);
        const auto spieltag = static_cast<std::uint8_t>(tag);
        for (const int k : slotsNachSpielnummer(Spieltage[tag], proSpieltag)) {
            // A copy, so the match stays the same for this pass even if a step changes Spieltage.
            const TSpielpaarung paarung = Spieltage[tag].Paarungen[k];
            // Without this clear, a match that has no details would still show the groups of the
            // one before.
            ClearSpielIndex();
            ClearSpielDetails();
            int position = 0;
            const bool details = spiele.suche(paarung.Spielnummer, position);
            if (details) {
                DetailAnzahlen anzahlen{};
                DetailSatznummern nummern{};
                spiele.ladeDetails(anzahlen, nummern);
                AktualisiereTorschuetzen(spieltag, paarung.Spielnummer, "Insert", false, dateien);
                AktualisiereSpieltagStatistik("PLUS", spieltag, dateien);
                if (schritte.spiel) schritte.spiel(spieltag, paarung);
            }
            // Runs for matches without details too: their cautions still count in the statistics,
            // only the extra step needs loaded details.
            for (std::size_t v = 0; v < verwarnungen.size(); ++v) {
                if (gebucht[v] || verwarnungen[v].SpielNummer != paarung.Spielnummer) continue;
                gebucht[v] = true;
                AktualisiereSpieltagStatistikVerwarnung("PLUS", verwarnungen[v], dateien);
                if (details && schritte.verwarnung) schritte.verwarnung(verwarnungen[v]);
            }
        }
    }
    // Here come the cautions whose match was not met, such as those with match number 0, which the
    // slot list leaves out.
    for (std::size_t v = 0; v < verwarnungen.size(); ++v) {
        if (!gebucht[v]) AktualisiereSpieltagStatistikVerwarnung("PLUS", verwarnungen[v], dateien);
    }
    ClearSpielIndex();
    ClearSpielDetails();
}

QStringList BaueSaisonStatistikNeu() {
    // Declared first and so destroyed last: the caller's details come back after everything else
    // here has ended, also when an exception leaves the function.
    const DetailsBleiben bleiben;
    std::vector<TVereinsVerwarnung> verwarnungen;
    {
        const TVerwarnungenVerein datei(SaisonDaten.Saison.sv(), SaisonDaten.LigaExt.sv(), LigaControl.DatenPfad);
        for (int i = 1; i <= datei.Anzahl(); ++i) verwarnungen.push_back(datei.Eintrag(static_cast<std::uint16_t>(i)));
    }
    // The index and the details read once for the walk; the two files built in memory and saved
    // together at the end.
    Dateipuffer puffer;
    for (const char art : {'I', 'D'}) HalteOffeneSaisonDatei(puffer, art);
    for (const char art : {'S', 'X'}) HalteOffeneSaisonDatei(puffer, art, true);
    {
        // The block ends the lives of both objects before the held bytes are compared below.
        SaisonSpiele spiele;
        SaisonStatistikDateien dateien;
        DurchlaufeSaisonStatistik(spiele, verwarnungen, dateien);
    }
    QStringList geaendert;
    for (const char art : {'S', 'X'}) {
        const std::optional<QString> pfad = OffeneSaisonDatei(art);
        const GehalteneDatei* datei = pfad ? Dateipuffer::gehalten(*pfad) : nullptr;
        // A file counts as changed when it appears, disappears or differs in its bytes; a rebuild
        // with the same result reports nothing.
        if (datei && (datei->vorhanden != datei->warVorhanden || datei->bytes != datei->alt))
            geaendert << QFileInfo(*pfad).fileName();
    }
    puffer.speichern();
    return geaendert;
}
