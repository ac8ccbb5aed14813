/*
 * Holds the rules and steps for creating, changing and opening a season and for choosing and
 * adding clubs. The checks return the first rule broken as a number, a text and the name of a
 * control, and change nothing; the functions that act on input run them through ZeigeAblehnung
 * before they touch the global records. For a new season, BereiteNeueSaisonVor only fills
 * SaisonDaten and LigaControl, and SpeichereNeueSaison writes the record afterwards. Opening goes
 * from SichtbareLigen through SaisonenImVerzeichnis to OeffneGewaehlteSaison.
 */
#include "shell/SaisonVerwaltung.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <string>

#include "core/Cp1252.h"
#include "core/DatumRoutinen.h"
#include "core/IoFehler.h"
#include "core/LigaAuswahl.h"
#include "core/LigaLookups.h"
#include "core/MannschaftDatei.h"
#include "core/NamenVergleich.h"
#include "core/Programmpfade.h"
#include "core/SaisonDateien.h"
#include "core/SaisonOeffnen.h"
#include "core/TKaderEintrag.h"
#include "core/TLiga.h"
#include "core/TLigaControl.h"
#include "core/TMannschaft.h"
#include "core/TSaisonDaten.h"
#include "core/TSpielDetails.h"
#include "core/TSpieler.h"
#include "core/TSpielplanZusatzClass.h"
#include "core/TSportgerichtClass.h"
#include "core/TStatistikSaetze.h"
#include "core/TextRoutinen.h"
#include "core/VereinsLookups.h"
#include "core/ZPfad.h"

namespace {

// Text made only of blanks counts as empty.
bool leer(const QString& text) { return text.trimmed().isEmpty(); }

// Clamps instead of wrapping: 300 becomes 255, where a plain cast would give 44.
std::uint8_t alsByte(int wert) { return static_cast<std::uint8_t>(std::clamp(wert, 0, 255)); }

// The first league of LigaListe with that name; nullptr when none.
const TLiga* ligaVonName(const QString& name) {
    const std::string gesucht = cp1252::vonQString(name);
    // LigaListe counts from 1. The pointer returned leads into the list itself, not to a copy.
    for (std::size_t i = 1; i <= LigenInListe(); ++i) {
        if (LigaListe[i].LigaName == gesucht) return &LigaListe[i];
    }
    return nullptr;
}

// The controls of one window that the shared checks name.
struct Feldnamen {
    const char* vereine;
    const char* aufsteiger;
    const char* absteiger;
    const char* qualifikanten;
    const char* auswechslungen;
    const char* uefaCup;
    const char* championsLeague;
    const char* clQualifikation;
    const char* spieltage;
    // Indexed by the pairing row, 0 or 1.
    std::array<const char*, 2> eigenerPlatz;
    std::array<const char*, 2> andererPlatz;
};

// The same input has different control names in the two windows: the club count is Edit2 when
// creating and Edit1 when changing. The shared checks take the name from these tables, so the
// order must follow the struct.
constexpr Feldnamen NeuFelder{"Edit2",
                              "Edit3",
                              "Edit4",
                              "Edit5",
                              "Edit6",
                              "Edit7",
                              "Edit8",
                              "Edit9",
                              "Edit10",
                              {"Edit11", "Edit14"},
                              {"Edit13", "Edit16"}};
constexpr Feldnamen AendernFelder{"Edit1",
                                  "Edit2",
                                  "Edit3",
                                  "Edit4",
                                  "Edit5",
                                  "Edit6",
                                  "Edit7",
                                  "Edit8",
                                  "Edit9",
                                  {"Edit10", "Edit13"},
                                  {"Edit12", "Edit15"}};

// The checks of the counts, numbered from `erste` (15 checks). The change window's text of the
// Champions League places has no final full stop.
std::optional<Ablehnung> pruefeZahlen(const SaisonFelder& e, const Feldnamen& f, int erste, char saisonendeModus,
                                      bool nurVereinsanzahl, bool clMitPunkt) {
    // FeldZahl makes 0 of a blank field, so blankness is tested separately to give its own
    // message. Letters are not blank but also yield 0 and fall to the range check.
    const int vereine = FeldZahl(e.vereine);
    if (leer(e.vereine))
        return Fehlerablehnung(erste, QStringLiteral("Bitte geben Sie die Anzahl der Mannschaften ein."), f.vereine);
    if (vereine < 4 || vereine > 24)
        return Fehlerablehnung(
            erste + 1, QStringLiteral("Anzahl der Mannschaft darf nicht kleiner 4 oder größer 24 sein."), f.vereine);
    // With only the club count wanted, the other fields are not looked at.
    if (nurVereinsanzahl) return std::nullopt;
    if (leer(e.aufsteiger))
        return Fehlerablehnung(erste + 2, QStringLiteral("Bitte geben Sie die Anzahl der Aufsteiger ein."),
                               f.aufsteiger);
    if (FeldZahl(e.aufsteiger) > vereine)
        return Fehlerablehnung(
            erste + 3, QStringLiteral("Die Eingabe Anzahl der Aufsteiger ist größer als die Anzahl der Mannschaften."),
            f.aufsteiger);
    // Compared as text, so in this mode only a plain "0" passes, not "00".
    if (saisonendeModus == 'M' && e.aufsteiger != u"0")
        return Fehlerablehnung(
            erste + 4,
            QStringLiteral("Die ausgewählte Liga ist die Meister Liga. Die Anzahl der Aufsteiger muß NULL sein."),
            f.aufsteiger);
    if (leer(e.absteiger))
        return Fehlerablehnung(erste + 5, QStringLiteral("Bitte geben Sie die Anzahl der Absteiger ein."), f.absteiger);
    if (FeldZahl(e.absteiger) > vereine)
        return Fehlerablehnung(
            erste + 6, QStringLiteral("Die Eingabe Anzahl der Absteiger ist größer als die Anzahl der Mannschaften."),
            f.absteiger);
    // There is no blank check for this field or the next one; left empty, both count as 0.
    if (FeldZahl(e.qualifikanten) > vereine)
        return Fehlerablehnung(
            erste + 7,
            QStringLiteral("Die Eingabe Anzahl der Qualifikanten ist größer als die Anzahl der Mannschaften."),
            f.qualifikanten);
    if (FeldZahl(e.auswechslungen) > 4)
        return Fehlerablehnung(erste + 8, QStringLiteral("Die Anzahl der Auswechslungen kann maximal 4 sein."),
                               f.auswechslungen);
    if (leer(e.uefaCup))
        return Fehlerablehnung(erste + 9, QStringLiteral("Bitte geben Sie die Anzahl der UEFA-Cup Plätze ein."),
                               f.uefaCup);
    if (FeldZahl(e.uefaCup) > 5)
        return Fehlerablehnung(erste + 10, QStringLiteral("Die Eingabe Anzahl UEFA Cup Plätze kann maximal 5 sein."),
                               f.uefaCup);
    if (leer(e.championsLeague))
        return Fehlerablehnung(erste + 11,
                               QStringLiteral("Bitte geben Sie die Anzahl der Champions League Plätze ein."),
                               f.championsLeague);
    if (FeldZahl(e.championsLeague) > 4)
        return Fehlerablehnung(erste + 12,
                               QStringLiteral("Die Eingabe Anzahl Champions League Plätze kann maximal 4 sein") +
                                   (clMitPunkt ? QStringLiteral(".") : QString()),
                               f.championsLeague);
    if (leer(e.clQualifikation))
        return Fehlerablehnung(
            erste + 13, QStringLiteral("Bitte geben Sie die Anzahl der Champions League Qualifikations Plätze ein."),
            f.clQualifikation);
    if (FeldZahl(e.clQualifikation) > 2)
        return Fehlerablehnung(
            erste + 14,
            QStringLiteral("Die Eingabe Anzahl Champions League Qualifikations Plätze kann maximal 2 sein."),
            f.clQualifikation);
    return std::nullopt;
}

// The checks of "Anz. Spieltage" of a double round, numbered from `erste` (3 checks). A number
// typed as zero ("0", "00") is refused, since a season without matchdays is of no use.
std::optional<Ablehnung> pruefeSpieltage(const SaisonFelder& e, const Feldnamen& f, int erste) {
    // `doppelrunde` is 1 for yes, 0 for no and negative while nothing is chosen. Without a double
    // round the typed number of matchdays is not used, so it is not checked.
    if (e.doppelrunde != 1) return std::nullopt;
    if (!leer(e.spieltage) && FeldZahl(e.spieltage) == 0)
        return Fehlerablehnung(erste, QStringLiteral("Eingabe 0 Spieltage ist nicht erlaubt."), f.spieltage);
    if (FeldZahl(e.spieltage) > MaxSpieltage)
        return Fehlerablehnung(
            erste + 1, QStringLiteral("Anzahl Spieltage übersteigt das Maximum von %1. Spieltage.").arg(MaxSpieltage),
            f.spieltage);
    // A blank field means twice the derived number, so the club count sets the limit: 12 clubs
    // give 44 matchdays, 13 already give 52.
    if (FeldZahl(e.vereine) > 12 && leer(e.spieltage))
        return Fehlerablehnung(
            erste + 2,
            QStringLiteral("Doppelrunde mit mehr als 12. Mannschaften übersteigt das Maximum von %1. Spieltage.")
                .arg(MaxSpieltage),
            f.spieltage);
    return std::nullopt;
}

std::optional<Ablehnung> pruefeAuswahl(const SaisonFelder& e, const Feldnamen& f, int erste) {
    // The rejection names the club count field, as Feldnamen has no entry for these two choices;
    // PruefeNeueSaison puts another control in its place.
    if (e.punktsystem < 0) return Fehlerablehnung(erste, QStringLiteral("Bitte ein Punktsystem auswählen."), f.vereine);
    if (e.doppelrunde < 0)
        return Fehlerablehnung(erste + 1, QStringLiteral("Bitte Ja oder Nein bei Doppelrunde auswählen."), f.vereine);
    return std::nullopt;
}

// The checks of the two pairing rows, numbered from `erste` (4 checks).
std::optional<Ablehnung> pruefeRelegation(const SaisonFelder& e, const Feldnamen& f, int erste) {
    const int vereine = FeldZahl(e.vereine);
    for (std::size_t zeile = 0; zeile < 2; ++zeile) {
        const RelegationsZeile& z = e.relegation[zeile];
        // Each row has two fixed numbers, whether or not the row before it is in use: from 25, the
        // first row has 25 and 26, the second 27 and 28.
        const int nummer = erste + 2 * static_cast<int>(zeile);
        if (!z.gewaehlt()) continue;
        const int eigener = FeldZahl(z.eigenerPlatz);
        // The own place is limited by the club count typed in the same window. The other league's
        // size is not looked up, so its place is held only to the general limit of 24.
        if (eigener == 0 || eigener > vereine)
            return Fehlerablehnung(nummer,
                                   QStringLiteral("Die Eingabe der Platzierung ist nicht korrekt.\rDie Eingabe muß "
                                                  "zwischen 1 und ") +
                                       e.vereine + QStringLiteral(" sein."),
                                   f.eigenerPlatz[zeile]);
        const int anderer = FeldZahl(z.andererPlatz);
        if (anderer < 1 || anderer > 24)
            return Fehlerablehnung(nummer + 1,
                                   QStringLiteral("Die Eingabe der Platzierung muß zwischen 1 und 24 sein."),
                                   f.andererPlatz[zeile]);
    }
    return std::nullopt;
}

void fuelleRelegation(const std::array<RelegationsZeile, 2>& zeilen) {
    // Both entries are emptied first, so a pairing taken out in the window does not survive from
    // the old record.
    for (int p = 1; p <= 2; ++p) {
        SaisonDaten.Relegation[p].EigenerPlatz = 0;
        SaisonDaten.Relegation[p].AndererPlatz = 0;
        SaisonDaten.Relegation[p].AndereLigaExt.clear();
    }
    int paarung = 1;
    for (const RelegationsZeile& z : zeilen) {
        if (!z.gewaehlt()) continue;
        // Chosen rows are stored without gaps: if only the second row is in use, it goes to
        // Relegation[1].
        TRelegationsPaarung& p = SaisonDaten.Relegation[paarung++];
        p.EigenerPlatz = alsByte(FeldZahl(z.eigenerPlatz));
        // The other league is kept by its extension, not by its name.
        p.AndereLigaExt = LigaExtVonName(cp1252::vonQString(z.liga));
        p.AndererPlatz = alsByte(FeldZahl(z.andererPlatz));
    }
}

void zeigeIoFehler(const IoFehler& e) { meldung::fehler(e.meldung()); }

// Writes SaisonDaten; false, told, when it was not written.
bool schreibeSaisonDaten() {
    try {
        // There are two ways to fail: false stands for a missing data directory, an IoFehler for
        // an error while writing. Both show their own message and end in false.
        if (SpeichereSaisonDaten()) return true;
        meldung::fehler(QStringLiteral("Das Datenverzeichnis der Liga ist nicht vorhanden.\r(") +
                        LigaControl.DatenPfad + QStringLiteral(")"));
    } catch (const IoFehler& e) {
        zeigeIoFehler(e);
    }
    return false;
}

// Creates the (native) data directory with its parents when it does not exist; false, told,
// when that fails.
bool legeDatenverzeichnisAn(const QString& verzeichnis, const TLiga& liga) {
    if (!verzeichnis.isEmpty() && QFileInfo(verzeichnis).isDir()) return true;
    if (!verzeichnis.isEmpty() && QDir().mkpath(verzeichnis)) return true;
    // When no native path could be formed, the message shows the path as stored in the league, so
    // that it still names something.
    meldung::fehler(QStringLiteral("Das Datenverzeichnis der Liga konnte nicht angelegt werden.\r(") +
                    (verzeichnis.isEmpty() ? liga.DatenPfad.q() : verzeichnis) + QStringLiteral(")"));
    return false;
}

}  // namespace

// Gives 0 for blank text and for text that is no whole number. Where a typed 0 must differ from a
// blank field, callers also ask `leer`.
int FeldZahl(const QString& text) { return GanzzahlAusText(text.trimmed()).value_or(0); }

SpieltagZahlen AbgeleiteteSpieltage(int vereine, bool doppelrunde, const QString& anzahlSpieltage) {
    SpieltagZahlen z{};
    // An even number of clubs plays home and away in 2 * (n - 1) matchdays: 18 clubs give 34 with
    // 9 matches each. With an odd number one club is free on each matchday, so 17 clubs also need
    // 34, and the rounding up to 9 counts the free club as a row.
    if (vereine % 2 == 0) {
        z.AnzahlSpieltage = 2 * (vereine - 1);
        z.SpieleProSpieltag = vereine / 2;
    } else {
        z.AnzahlSpieltage = 2 * vereine;
        z.SpieleProSpieltag = (vereine + 1) / 2;
    }
    // A double round doubles this, 34 to 68, unless a number was typed, which then replaces the
    // derived one. The matches per matchday stay the same.
    if (doppelrunde) z.AnzahlSpieltage = leer(anzahlSpieltage) ? 2 * z.AnzahlSpieltage : FeldZahl(anzahlSpieltage);
    return z;
}

std::optional<Ablehnung> PruefeNeueSaison(const SaisonNeuEingabe& e, char saisonendeModus,
                                          const QString& datenVerzeichnis, const QString& ligaExt) {
    if (e.liga.isEmpty()) return Fehlerablehnung(1, QStringLiteral("Bitte wählen Sie eine Liga aus."), "ComboBox1");
    if (leer(e.saison)) return Fehlerablehnung(2, QStringLiteral("Bitte geben Sie eine Saison ein."), "Edit1");
    // Comes before the file lookup, so only a valid season is used to search for an existing file.
    if (!SaisonGueltig(e.saison)) return Fehlerablehnung(3, QStringLiteral("Fehlerhafte Saisoneingabe."), "Edit1");
    if (SaisonDateiVorhanden(datenVerzeichnis, cp1252::vonQString(e.saison), 'C', cp1252::vonQString(ligaExt)))
        return Fehlerablehnung(4,
                               QStringLiteral("Die Saison ") + e.saison +
                                   QStringLiteral(" wurde für diese Liga bereits angelegt, und kann nicht nochmal "
                                                  "angelegt werden."),
                               "Edit1");
    // The start numbers must leave room for the checks before them: counts take 5 to 19, choices
    // 20 and 21, matchdays 22 to 24 and pairings 25 to 28.
    if (auto a = pruefeZahlen(e, NeuFelder, 5, saisonendeModus, false, true)) return a;
    if (auto a = pruefeAuswahl(e, NeuFelder, 20)) {
        a->fokus = QStringLiteral("ComboBox1");
        return a;
    }
    if (auto a = pruefeSpieltage(e, NeuFelder, 22)) return a;
    return pruefeRelegation(e, NeuFelder, 25);
}

int HoechsterSpieltagMitPaarungen() {
    // Searches from the top, so gaps further down do not matter. A matchday number of 0 marks an
    // entry without pairings, and 0 is returned when there are none at all.
    for (int tag = MaxSpieltage; tag >= 1; --tag) {
        if (Spieltage[tag].Spieltagnummer != 0) return tag;
    }
    return 0;
}

std::optional<Ablehnung> PruefeSaisonAenderung(const SaisonAendernEingabe& e, char saisonendeModus,
                                               bool nurVereinsanzahl) {
    // The counts take numbers 1 to 15 here, followed by matchdays 16 to 18, the club comparison
    // 19, choices 20 and 21, pairings 22 to 25 and the last check 26.
    if (auto a = pruefeZahlen(e, AendernFelder, 1, saisonendeModus, nurVereinsanzahl, false)) return a;
    if (nurVereinsanzahl) return std::nullopt;
    if (auto a = pruefeSpieltage(e, AendernFelder, 16)) return a;
    // Compares the typed count with the clubs actually assigned, counted as the slots other than
    // 0. With a second club count set, the typed number is not the one in force, so the comparison
    // is left out.
    if (SaisonDaten.ZweiteVereinsanzahl == 0) {
        const auto gesetzt = std::count_if(SaisonDaten.VereinsNummern.begin(), SaisonDaten.VereinsNummern.end(),
                                           [](std::uint16_t n) { return n != 0; });
        if (gesetzt != FeldZahl(e.vereine))
            return Fehlerablehnung(19,
                                   QStringLiteral("Die Anzahl der ausgewählten Mannschaften ist nicht identisch mit "
                                                  "der Anzahl der Mannschaften."),
                                   "Edit1");
    }
    if (auto a = pruefeAuswahl(e, AendernFelder, 20)) return a;
    if (auto a = pruefeRelegation(e, AendernFelder, 22)) return a;

    // Must be the same count that SpeichereSaisonAenderung passes on when saving, or the check
    // would judge another number of matchdays than the one stored.
    const int vereine = SaisonDaten.ZweiteVereinsanzahl == 0
                            ? FeldZahl(e.vereine)
                            : std::max<int>(SaisonDaten.AnzahlVereine, SaisonDaten.ZweiteVereinsanzahl);
    const int spieltage = AbgeleiteteSpieltage(vereine, e.doppelrunde == 1, e.spieltage).AnzahlSpieltage;
    const int hoechster = HoechsterSpieltagMitPaarungen();
    // Fewer matchdays would cut off pairings already entered: going from 18 to 16 clubs gives 30,
    // which is refused when matchday 34 has pairings. The focus goes to the field that set the
    // number, and the single argument fills both places in the text.
    if (spieltage < hoechster)
        return Fehlerablehnung(
            26,
            QStringLiteral("Die Saison hat Spielpaarungen bis zum %1. Spieltag.\rDie Anzahl der "
                           "Spieltage darf nicht kleiner als %1 sein.")
                .arg(hoechster),
            e.doppelrunde == 1 && !leer(e.spieltage) ? AendernFelder.spieltage : AendernFelder.vereine);
    return std::nullopt;
}

// Relies on the checks having passed and converts without messages. The club count comes as a
// parameter and is not stored here, since a season with a second count derives its matchdays from
// the larger one.
void UebernehmeSaisonFelder(const SaisonFelder& e, int vereine) {
    TSaisonDaten& s = SaisonDaten;
    s.AnzahlAufsteiger = alsByte(FeldZahl(e.aufsteiger));
    s.AnzahlAbsteiger = alsByte(FeldZahl(e.absteiger));
    s.AnzahlQualifikanten = alsByte(FeldZahl(e.qualifikanten));
    s.AuswechslungenProSpiel = alsByte(FeldZahl(e.auswechslungen));
    s.UEFACupPlaetze = alsByte(FeldZahl(e.uefaCup));
    s.ChampionsLeaguePlaetze = alsByte(FeldZahl(e.championsLeague));
    s.CLQualifikationsPlaetze = alsByte(FeldZahl(e.clQualifikation));
    // Choice 0 is stored as "310", any other as "210".
    s.Punktesystem = e.punktsystem == 0 ? "310" : "210";
    s.Doppelrunde = e.doppelrunde == 1 ? 'J' : 'N';
    const SpieltagZahlen z = AbgeleiteteSpieltage(vereine, e.doppelrunde == 1, e.spieltage);
    s.AnzahlSpieltage = alsByte(z.AnzahlSpieltage);
    s.SpieleProSpieltag = alsByte(z.SpieleProSpieltag);
    fuelleRelegation(e.relegation);
}

char SaisonendeModusVonLiga(const QString& ligaName) {
    const TLiga* liga = ligaVonName(ligaName);
    return liga ? liga->SaisonendeModus : ' ';
}

bool BereiteNeueSaisonVor(const SaisonNeuEingabe& e, QString& fokus) {
    fokus.clear();
    // An unknown or unchosen league stays null on purpose up to the check below, which then gives
    // the message for a missing choice.
    const TLiga* liga = e.liga.isEmpty() ? nullptr : ligaVonName(e.liga);
    const char modus = liga ? liga->SaisonendeModus : ' ';
    const QString verzeichnis = liga ? VonZPfad(liga->DatenPfad.q()) : QString();
    // Runs before the check, so a directory made here remains even when the input is then refused.
    if (liga && !legeDatenverzeichnisAn(verzeichnis, *liga)) return false;
    if (ZeigeAblehnung(PruefeNeueSaison(e, modus, verzeichnis, liga ? liga->LigaExt.q() : QString()), fokus))
        return false;
    // Reached when a name was given that is not in LigaListe; the check itself tests only for an
    // empty name.
    if (!liga) return false;
    // Copied before the records are reset; `liga` is not used from here on.
    const std::string ligaName = liga->LigaName.str();

    // The input has passed, so the season open until now is dropped from memory. The clearing has
    // to come before the assignments below, which it would otherwise wipe out.
    ClearLigaControl();
    // A new record: its reserved bytes are zero, not those of a season open before.
    SaisonDaten = TSaisonDaten{};
    ClearSaisonDaten();
    ClearSpieltage();
    ClearStarttabelle();
    ClearKader();
    ClearSpielerPuffer();
    ClearSpielDetails();
    Sportgericht.Leeren();
    SpielplanZusatz.Leeren();

    const int vereine = FeldZahl(e.vereine);
    SaisonDaten.Saison.setQ(e.saison);
    SaisonDaten.AnzahlVereine = alsByte(vereine);
    UebernehmeSaisonFelder(e, vereine);
    SaisonDaten.SaisonendeModus = modus;
    SaisonDaten.Torquotient = 0;

    // LigaControl was cleared above and gets its league back here, so its extension can be copied
    // to SaisonDaten only after this call.
    WaehleLiga(ligaName);
    LigaControl.Saison.setQ(e.saison);
    LigaControl.FlaggenBitmap = LigaFlaggenDatei(ligaName);
    SaisonDaten.LigaExt = LigaControl.LigaExt;
    return true;
}

bool SpeichereNeueSaison() {
    if (!schreibeSaisonDaten()) return false;
    meldung::information(QStringLiteral("Die Saison ") + LigaControl.Saison.q() + QStringLiteral(" wurde für die ") +
                         LigaControl.LigaName.q() + QStringLiteral(" angelegt."));
    return true;
}

bool SpeichereSaisonAenderung(const SaisonAendernEingabe& e, char saisonendeModus, QString& fokus) {
    fokus.clear();
    if (ZeigeAblehnung(PruefeSaisonAenderung(e, saisonendeModus, false), fokus)) return false;
    TSaisonDaten& s = SaisonDaten;
    // With a second club count the typed number is ignored and the stored one kept.
    if (s.ZweiteVereinsanzahl == 0) s.AnzahlVereine = alsByte(FeldZahl(e.vereine));
    // The larger of the two counts decides, so the matchdays suffice for the bigger field.
    UebernehmeSaisonFelder(e, std::max(s.AnzahlVereine, s.ZweiteVereinsanzahl));
    s.SaisonendeModus = saisonendeModus;
    s.Torquotient = e.torquotient == 1 ? 1 : 0;
    if (!schreibeSaisonDaten()) return false;
    meldung::information(QStringLiteral("Die Saison ") + s.Saison.q() + QStringLiteral(" wurde für die \r") +
                         LigaControl.LigaName.q() + QStringLiteral(" geändert."));
    return true;
}

QStringList VereineDerSaison() {
    QStringList namen;
    // An empty first slot is taken to mean that no clubs have been chosen yet.
    if (SaisonDaten.VereinsNummern[1] == 0) return namen;
    // Limited to the size of the array, in case the stored count is larger than the number of
    // slots.
    const int anzahl = std::min<int>(SaisonDaten.AnzahlVereine, static_cast<int>(SaisonDaten.VereinsNummern.groesse));
    for (int slot = 1; slot <= anzahl; ++slot) {
        if (const std::uint16_t nr = SaisonDaten.VereinsNummern[slot]) namen << VereinsName(nr);
    }
    SortiereNamen(namen);
    return namen;
}

QStringList WaehlbareVereine(const QStringList& gewaehlt) {
    QStringList namen;
    for (const TMannschaft& m : Mannschaften) {
        // Skips free records and clubs that are no longer current.
        if (m.Name.empty() || !IstAktuellerVerein(Mannschaften, m)) continue;
        // A club with a predecessor is offered under the part of its name chain before the
        // bracket. The comparison with `gewaehlt` uses this same form, so the chosen names must
        // have it too.
        const QString text = m.Vorgaenger != 0 ? NameVorKlammer(VereinsNamenskette(m.VereinsNummer)) : m.Name.q();
        if (!gewaehlt.contains(text)) namen << text;
    }
    SortiereNamen(namen);
    return namen;
}

VereinsSuche SucheVereine(const QString& eingabe, const QStringList& gewaehlt, bool zeigtTreffer) {
    const QString text = eingabe.trimmed().toUpper();
    // Fewer than three characters are no search. If hits are on display, the full list is returned
    // to replace them, otherwise an empty result.
    if (text.size() < 3) {
        if (!zeigtTreffer) return {};
        return {VereinsSuche::AlleVereine, WaehlbareVereine(gewaehlt)};
    }
    if (!SuchEingabeGueltig(text, true, true)) return {};
    bool gefunden = false;
    QStringList namen;
    for (const TMannschaft& m : Mannschaften) {
        const QString name = m.Name.q();
        if (name.isEmpty() || !name.toUpper().contains(text)) continue;
        // Noted before chosen clubs are left out: a hit that is already chosen gives a result with
        // an empty list, which differs from finding nothing.
        gefunden = true;
        if (!gewaehlt.contains(name)) namen << name;
    }
    if (!gefunden) return {};
    SortiereNamen(namen);
    return {VereinsSuche::Treffer, namen};
}

void UebernehmeVereinsauswahl(const QStringList& gewaehlt) {
    auto& nummern = SaisonDaten.VereinsNummern;
    // Slots count from 1 and the list from 0, so slot 1 takes the first name. Slots past the end
    // of the list are set to 0, which removes clubs of an earlier, longer selection.
    for (int slot = 1; slot <= static_cast<int>(nummern.groesse); ++slot)
        nummern[slot] = slot <= gewaehlt.size() ? VereinsNummerVonName(gewaehlt[slot - 1]) : 0;
}

std::optional<Ablehnung> PruefeNeuenVerein(const QString& name, const QString& wappen) {
    if (leer(name))
        return Fehlerablehnung(1, QStringLiteral("Bitte geben Sie den neue Mannschaftsnamen ein."), "Edit1");
    // Only the first 30 characters of the new name take part in the comparison, and both sides go
    // through Suchschluessel.
    const QString schluessel = Suchschluessel(name.left(30));
    for (const TMannschaft& m : Mannschaften) {
        if (!m.Name.empty() && Suchschluessel(m.Name.q()) == schluessel)
            return Fehlerablehnung(
                2,
                QStringLiteral("Der eingegebene Mannschaftsnamen ") + name + QStringLiteral(" ist bereits vorhanden."),
                "Edit1");
    }
    // Looks at the first 15 characters without regard to case, so "abc.bmp" is refused and "abc"
    // passes.
    if (wappen.toUpper().left(15).endsWith(QStringLiteral(".BMP")))
        return Fehlerablehnung(
            3, QStringLiteral("Bitte das Vereinswappen ohne die Datei Erweiterung \".BMP\" angegeben."), "Edit2");
    return std::nullopt;
}

bool NimmVereinAuf(const QString& name, const QString& wappen, QString& fokus) {
    fokus.clear();
    if (ZeigeAblehnung(PruefeNeuenVerein(name, wappen), fokus)) return false;
    std::uint16_t hoechste = 0;
    TMannschaft* frei = nullptr;
    // Runs through the whole table even after a free record is found, because the highest number
    // in use may come later. With numbers 1, 2 and 7 taken, the new club gets 8.
    for (TMannschaft& m : Mannschaften) {
        if (!m.Name.empty()) {
            hoechste = std::max(hoechste, m.VereinsNummer);
        } else if (!frei) {
            frei = &m;
        }
    }
    // At 0xFFFF the next number would wrap to 0, which stands for an empty slot in VereinsNummern.
    if (!frei || hoechste == 0xFFFF) {
        meldung::fehler(QStringLiteral("Die Vereinsdatei ist voll.\rEs können höchstens %1 Vereine gespeichert "
                                       "werden; die Mannschaft ")
                            .arg(MaxMannschaften) +
                        name + QStringLiteral(" wurde nicht aufgenommen."));
        fokus = QStringLiteral("Edit1");
        return false;
    }
    // Kept so the record can be put back if saving fails.
    const TMannschaft vorher = *frei;
    *frei = TMannschaft{};
    frei->VereinsNummer = static_cast<std::uint16_t>(hoechste + 1);
    frei->Name.setQ(name);
    frei->Wappen.setQ(wappen.isEmpty() ? QStringLiteral("NONE") : wappen.toUpper());
    frei->AltesWappen = "NONE";
    bool gespeichert = false;
    try {
        gespeichert = SpeichereMannschaften();
        if (!gespeichert)
            meldung::fehler(QStringLiteral("Das Datenverzeichnis der Vereinsdatei ist nicht vorhanden.\r(") +
                            LigaControl.StammPfad + QStringLiteral(")"));
    } catch (const IoFehler& e) {
        zeigeIoFehler(e);
    }
    // Both a missing directory and a write error arrive here. The old record is restored, so
    // memory does not list a club that the file lacks.
    if (!gespeichert) {
        *frei = vorher;
        return false;
    }
    meldung::information(QStringLiteral("Die Mannschaft ") + name + QStringLiteral(" wurde aufgenommen."));
    return true;
}

QString WappenPfadFehltText() {
    return QStringLiteral("Der Daten Pfad für die Wappen ist nicht vorhanden.\r(") + WappenPfad + QStringLiteral(")");
}

QStringList SaisonenAusDateinamen(const QStringList& dateinamen) {
    QStringList saisons;
    for (const QString& datei : dateinamen) {
        const QString name = datei.toUpper();
        if (!name.startsWith(QStringLiteral("19")) && !name.startsWith(QStringLiteral("20"))) continue;
        // Tells the two forms of file name apart: "2003_04C.XYZ" has "C." at position 7 and
        // becomes "2003/04", while "2004C.XYZ" becomes "2004". The character at position 4 is
        // skipped.
        if (name.mid(7, 2) == u"C.") {
            saisons << name.left(4) + u'/' + name.mid(5, 2);
        } else {
            saisons << name.left(4);
        }
    }
    // Sorted as text and then turned round, which puts the latest season first: 2004, 2003/04,
    // 2003.
    saisons.sort();
    std::reverse(saisons.begin(), saisons.end());
    return saisons;
}

QStringList SaisonenImVerzeichnis(const QString& verzeichnis, const QString& ext) {
    if (verzeichnis.isEmpty() || ext.isEmpty()) return {};
    const QString endung = QStringLiteral("C.") + ext.toUpper();
    QStringList namen;
    for (const QString& datei : QDir(verzeichnis).entryList(QDir::Files, QDir::Name)) {
        // Compared in capitals, so the case of the file name does not matter. The length test
        // leaves out a file that is nothing but the ending.
        if (datei.toUpper().endsWith(endung) && datei.size() > endung.size()) namen << datei;
    }
    return SaisonenAusDateinamen(namen);
}

QStringList SichtbareLigen() {
    QStringList namen;
    for (std::size_t i = 1; i <= LigenInListe(); ++i) {
        const TLiga& l = LigaListe[i];
        // Leagues flagged to be kept out of season opening are not offered.
        if (!l.LigaName.empty() && l.SaisonOeffnenUnterdruecken == 0) namen << l.LigaName.q();
    }
    SortiereNamen(namen);
    return namen;
}

QString DatenverzeichnisVonLiga(const QString& ligaName) {
    const TLiga* liga = ligaVonName(ligaName);
    // Empty when the league is unknown, which callers must expect; otherwise the stored path in
    // native form.
    return liga ? VonZPfad(liga->DatenPfad.q()) : QString();
}

bool OeffneGewaehlteSaison(const QString& ligaName, const QString& saison) {
    const TLiga* liga = ligaVonName(ligaName);
    if (!liga) return false;
    const QString verzeichnis = VonZPfad(liga->DatenPfad.q());
    // Looks in the league's own directory, while the name may come from a list made for another
    // directory in the tree. A season found only there ends with this message.
    if (!SaisonDateiVorhanden(verzeichnis, cp1252::vonQString(saison), 'C', liga->LigaExt.sv())) {
        meldung::information(QStringLiteral("Die Saison ") + saison + QStringLiteral(" ist im Datenverzeichnis der ") +
                             ligaName + QStringLiteral(" nicht vorhanden.\r(") + verzeichnis + QStringLiteral(")"));
        return false;
    }
    try {
        // A false from OeffneSaison is passed on without a message from here; only an IoFehler is
        // reported.
        return OeffneSaison(liga->LigaName.str(), cp1252::vonQString(saison));
    } catch (const IoFehler& e) {
        zeigeIoFehler(e);
        return false;
    }
}
