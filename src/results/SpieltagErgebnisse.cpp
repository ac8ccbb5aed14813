/*
 * Computes and stores what the results window of a matchday needs, working on the global season
 * data without any widget. The path runs from choosing the matchday through sorting its slots and
 * turning them into row texts to checking the typed texts, writing them into the slots and saving
 * the files. Slots count from 1 and the row vectors from 0, so row i sits at index i - 1. Storing
 * relies on a passed check, because a half-filled row would be reset to unplayed.
 */
#include "results/SpieltagErgebnisse.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "core/Cp1252.h"
#include "core/DatumRoutinen.h"
#include "core/SaisonDateien.h"
#include "core/SpielDetailsPflege.h"
#include "core/Auswahlsortierung.h"
#include "core/IoFehler.h"
#include "core/TLigaControl.h"
#include "core/TSpielplanZusatzClass.h"
#include "core/TSportgerichtClass.h"
#include "core/TextRoutinen.h"
#include "core/VereinsLookups.h"

namespace {

constexpr int SlotsProSpieltag = 12;

bool SpieltagGueltig(int spieltag) { return Arr1<TSpieltag, 46>::gueltig(spieltag); }

// The highest matchday the season may show: within the season's matchdays and the array.
int HoechsterSpieltag() { return std::min<int>(SaisonDaten.AnzahlSpieltage, 46); }

bool IstOffen(const TSpielpaarung& s) { return s.Spielstatus == 0 && s.HeimVerein != 0 && s.GastVerein != 0; }

}  // namespace

// Surrounding blanks are dropped, so " 7 " gives 7, while "100" and "-1" give none. The limit of
// 99 also keeps a typed value from meeting the 255 that KeineTore uses for an empty field.
std::optional<std::uint8_t> ToreAusText(const QString& text) {
    if (!IstNichtLeer(text)) return std::nullopt;
    const std::optional<int> zahl = GanzzahlAusText(text.trimmed());
    if (!zahl || *zahl < 0 || *zahl > 99) return std::nullopt;
    return static_cast<std::uint8_t>(*zahl);
}

int ErgebnisSpielAnzahl() {
    int anzahl = std::min<int>(SaisonDaten.SpieleProSpieltag, SlotsProSpieltag);
    if (SaisonDaten.ZweiteVereinsanzahl % 2 == 1 && anzahl > 0) --anzahl;
    return anzahl;
}

int ErgebnisZeilenAnzahl(int spieltag) {
    if (!SpieltagGueltig(spieltag)) return 0;
    int zeilen = 0;
    // Only the count is returned, and the callers then read slots 1 to that count, so occupied
    // slots have to lie together from slot 1 on.
    for (const TSpielpaarung& s : Spieltage[spieltag].Paarungen) {
        if (s.HeimVerein != 0) ++zeilen;
    }
    return zeilen;
}

// With 34 matchdays and AktuellerSpieltag 5, an open match in matchday 5 gives 5 and none gives 6;
// at 34 with nothing open the result stays 34 without rows. Annulled matches have status 2 and so
// do not hold a matchday open.
TErgebnisSpieltag ErgebnisSpieltagZumEingeben() {
    const int spieltag = std::max<int>(SaisonDaten.AktuellerSpieltag, 1);
    // A stored matchday above 46 must not index the array, so the highest one that may be shown
    // stands in, or 1 when the season has none.
    if (!SpieltagGueltig(spieltag)) return {HoechsterSpieltag() > 0 ? HoechsterSpieltag() : 1, true};
    const int anzahl = ErgebnisSpielAnzahl();
    bool offen = false;
    for (int i = 1; i <= anzahl; ++i) offen = offen || IstOffen(Spieltage[spieltag].Paarungen[i]);
    if (offen) return {spieltag, false};
    // With no current matchday yet, the next one is matchday 1 itself.
    const int naechster = SaisonDaten.AktuellerSpieltag + 1;
    if (naechster > HoechsterSpieltag()) return {spieltag, true};
    return {naechster, false};
}

// Date 15082024 with kick-off 15:30 gives "2024081515:30". Year first and fixed widths make plain
// text comparison run in order of time, and "24:00" places a match without a time behind the timed
// ones of its day.
std::string ErgebnisSortierSchluessel(const TSpielpaarung& spiel) {
    std::string schluessel =
        cp1252::vonQString(DatumUmwandeln(QStringLiteral("JJJJMMTT"), QStringLiteral("TTMMJJJJ"), spiel.Datum.q()));
    const QString anstoss = SpielplanZusatz.AnstossText(spiel.Spielnummer).left(5);
    schluessel += anstoss.trimmed().isEmpty() ? std::string("24:00") : cp1252::vonQString(anstoss);
    return schluessel;
}

void SortiereSpieltag(int spieltag) {
    if (!SpieltagGueltig(spieltag)) return;
    TSpieltag& tag = Spieltage[spieltag];
    const int zeilen = ErgebnisZeilenAnzahl(spieltag);
    if (SaisonDaten.AnzahlVereine % 2 == 1) {
        for (int i = 1; i <= zeilen; ++i) {
            TSpielpaarung& s = tag.Paarungen[i];
            if (s.HeimVerein != 0 && s.GastVerein == 0) s.Datum.set("99999999");
        }
    }
    std::vector<std::pair<std::string, TSpielpaarung>> plaetze;
    for (int i = 1; i <= zeilen; ++i) plaetze.emplace_back(ErgebnisSortierSchluessel(tag.Paarungen[i]), tag.Paarungen[i]);
    auswahlSortiere(plaetze, [](const auto& spaeter, const auto& bisher) { return spaeter.first < bisher.first; });
    for (int i = 1; i <= zeilen; ++i) tag.Paarungen[i] = plaetze[static_cast<std::size_t>(i - 1)].second;
}

void SortiereUndSpeichereSpieltag(int spieltag) {
    SortiereSpieltag(spieltag);
    GespeichertOderFehler(SpeichereSpieltage(), LigaControl.DatenPfad);
}

std::vector<TErgebnisZeile> ErgebnisZeilen(int spieltag) {
    std::vector<TErgebnisZeile> zeilen;
    const int anzahl = ErgebnisZeilenAnzahl(spieltag);
    for (int i = 1; i <= anzahl; ++i) {
        const TSpielpaarung& s = Spieltage[spieltag].Paarungen[i];
        TErgebnisZeile z;
        z.spielNummer = s.Spielnummer;
        z.spielstatus = s.Spielstatus;
        z.heimVerein = s.HeimVerein;
        z.gastVerein = s.GastVerein;
        z.heimName = VereinsName(s.HeimVerein);
        z.gastName = s.GastVerein != 0 ? VereinsName(s.GastVerein) : QString();
        z.anstoss = SpielplanZusatz.AnstossText(s.Spielnummer).left(10);
        // An unplayed match is stored as 0:0, so the status decides whether goals are shown;
        // without this test it would appear as a goalless draw.
        if (s.Spielstatus == 1 && s.HeimTore != KeineTore) {
            z.heimTore = QString::number(s.HeimTore);
            z.gastTore = QString::number(s.GastTore);
        }
        if (!s.Datum.empty() && z.hatGast())
            z.datum = DatumUmwandeln(QStringLiteral("TT.MM.JJJJ"), QStringLiteral("TTMMJJJJ"), s.Datum.q());
        zeilen.push_back(z);
    }
    SetzeUrteilsmarken(zeilen);
    return zeilen;
}

bool SetzeUrteilsmarken(std::vector<TErgebnisZeile>& zeilen) {
    bool eines = false;
    for (TErgebnisZeile& z : zeilen) {
        TUrteil urteil{};
        z.urteil = Sportgericht.SucheSpiel(z.spielNummer, urteil);
        eines = eines || z.urteil;
    }
    return eines;
}

// Text that is no valid goal counts as empty: "3" against "x" is a fault with heimLeer false. The
// first faulty row ends the check, and with no rows at all the answer is KeineErgebnisse.
TErgebnisPruefung PruefeErgebnisse(const std::vector<TErgebnisEingabe>& eingaben, int spielAnzahl) {
    const int anzahl = std::min<int>(spielAnzahl, static_cast<int>(eingaben.size()));
    bool alleLeer = true;
    for (int i = 1; i <= anzahl; ++i) {
        const TErgebnisEingabe& e = eingaben[static_cast<std::size_t>(i - 1)];
        const bool heim = ToreAusText(e.heimTore).has_value();
        const bool gast = ToreAusText(e.gastTore).has_value();
        if (heim != gast) return {TErgebnisPruefung::Art::Fehlerhaft, i, !heim};
        alleLeer = alleLeer && !heim;
    }
    if (alleLeer) return {TErgebnisPruefung::Art::KeineErgebnisse, 0, false};
    return {};
}

void SpeichereErgebnisse(int spieltag, const std::vector<TErgebnisZeile>& zeilen,
                         const std::vector<TErgebnisEingabe>& eingaben, int spielAnzahl) {
    if (!SpieltagGueltig(spieltag)) return;
    // BucheVerlegteSpiele is given the state before the edits, so this copy has to be made before
    // the loop writes a slot.
    const auto vorher = std::make_unique<Arr1<TSpieltag, 46>>(Spieltage);
    TSpieltag& tag = Spieltage[spieltag];
    const int anzahl = std::min({spielAnzahl, static_cast<int>(zeilen.size()), static_cast<int>(eingaben.size())});
    for (int i = 1; i <= anzahl; ++i) {
        const TErgebnisZeile& z = zeilen[static_cast<std::size_t>(i - 1)];
        if (z.annulliert()) continue;
        const TErgebnisEingabe& e = eingaben[static_cast<std::size_t>(i - 1)];
        for (int slot = 1; slot <= std::min(spielAnzahl, SlotsProSpieltag); ++slot) {
            TSpielpaarung& s = tag.Paarungen[slot];
            // The match number, not the row position, finds the slot, so the result lands on its
            // match even if the order of the slots has changed.
            if (s.Spielnummer != z.spielNummer) continue;
            const QString datum =
                DatumUmwandeln(QStringLiteral("TTMMJJJJ"), QStringLiteral("TT.MM.JJJJ"), e.datum.trimmed());
            if (datum.isEmpty()) {
                s.Datum = tag.Datum;
            } else {
                s.Datum.setQ(datum);
            }
            const std::optional<std::uint8_t> heim = ToreAusText(e.heimTore);
            const std::optional<std::uint8_t> gast = ToreAusText(e.gastTore);
            if (heim && gast) {
                s.HeimTore = *heim;
                s.GastTore = *gast;
                s.Spielstatus = 1;
            } else {
                s.HeimTore = 0;
                s.GastTore = 0;
                s.Spielstatus = 0;
            }
            break;
        }
    }
    // A match with details on another date counts for its coaches and in the order of the cards
    // as on that date.
    BucheVerlegteSpiele(*vorher);
}

// In the enter mode the matchday is set even when it is lower than the current one. The season
// record goes first; if that save throws, the matchday is neither sorted nor written.
void SpeichereErgebnisseEndgueltig(ErgebnisModus modus, int spieltag) {
    if (modus == ErgebnisModus::Eingeben) SaisonDaten.AktuellerSpieltag = static_cast<std::uint8_t>(spieltag);
    GespeichertOderFehler(SpeichereSaisonDaten(), LigaControl.DatenPfad);
    SortiereUndSpeichereSpieltag(spieltag);
}

// The current matchday can only rise here, and the slots keep their order, since the window sorts
// a matchday when it builds its rows.
void SpeichereErgebnisseWeiter(ErgebnisModus modus, int spieltag) {
    if (modus == ErgebnisModus::Eingeben && SaisonDaten.AktuellerSpieltag < spieltag)
        SaisonDaten.AktuellerSpieltag = static_cast<std::uint8_t>(spieltag);
    GespeichertOderFehler(SpeichereSaisonDaten(), LigaControl.DatenPfad);
    GespeichertOderFehler(SpeichereSpieltage(), LigaControl.DatenPfad);
}

// In the enter mode both limits apply: with fixtures up to matchday 17 of 34, 16 may move on and
// 17 may not. The change mode needs no limit here because the user picks the next matchday.
bool NaechsterSpieltagMoeglich(ErgebnisModus modus, int spieltag, bool ohneZeilen) {
    if (modus == ErgebnisModus::Vorgezogen || ohneZeilen) return false;
    if (modus == ErgebnisModus::Eingeben)
        return spieltag < LigaControl.LetzterSpielplanSpieltag && spieltag < HoechsterSpieltag();
    return true;
}

QString ErgebnisseGespeichertText(int spieltag) {
    return QStringLiteral("Die Ergebnisse für den %1. Spieltag wurden gespeichert.").arg(spieltag);
}

QString KeineErgebnisseFrage(int spieltag) {
    return QStringLiteral("Es wurden keine Ergebnisse für den %1. Spieltag eingegeben,\r"
                          "soll der Spieltag trotzdem gespeichert werden ?")
        .arg(spieltag);
}
