/*
 * Fills LigaControl from an entry of LigaListe. Both ways of choosing a league end in waehleNach,
 * which clears the context, finds the entry, copies its fields and then resolves the linked league
 * whose club and person files are used. The flag functions turn a league name or country code into
 * a picture path, with "NONE" standing for no picture.
 */
#include "core/LigaAuswahl.h"

#include <string>

#include <QFileInfo>

#include "core/Programmpfade.h"
#include "core/RecordDatei.h"
#include "core/Ruecksetzpruefung.h"
#include "core/TLiga.h"
#include "core/TLigaControl.h"
#include "core/ZPfad.h"

namespace {

enum class Suchfeld { Name, Ext };

// Searches from element 1 and returns the first match, or null when there is none. The result
// points into LigaListe itself, so it must not be kept across a change of the list.
const TLiga* ersteLiga(Suchfeld feld, std::string_view wert) {
    for (std::size_t i = 1; i <= LigenInListe(); ++i) {
        const TLiga& liga = LigaListe[i];
        if ((feld == Suchfeld::Name ? liga.LigaName.sv() : liga.LigaExt.sv()) == wert) return &liga;
    }
    return nullptr;
}

// `gesucht` is copied first: the clearing below empties LigaControl.
void waehleNach(Suchfeld feld, std::string_view gesucht, LigaWahl wahl) {
    const std::string wert{gesucht};
    ClearLigaControl();
    const TLiga* liga = ersteLiga(feld, wert);
    if (!liga) return;

    TLigaControl& lc = LigaControl;
    lc.LigaName = liga->LigaName;
    lc.LigaExt = liga->LigaExt;
    lc.LandKuerzel = liga->LandKuerzel;
    lc.StammExt = liga->StammExt;
    lc.DatenPfad = VonZPfad(liga->DatenPfad.q());
    if (wahl == LigaWahl::Ganz) {
        lc.SpielerBilderPfad = VonZPfad(liga->SpielerBilderPfad.q());
        lc.SchiedsrichterBilderPfad = VonZPfad(liga->SchiedsrichterBilderPfad.q());
        lc.TrainerBilderPfad = VonZPfad(liga->TrainerBilderPfad.q());
        lc.ChampionBilderPfad = VonZPfad(liga->ChampionBilderPfad.q());
    }
    lc.FrauenLiga = liga->FrauenLiga;
    lc.JuniorenLiga = liga->JuniorenLiga;
    lc.JuniorenKlasse = liga->JuniorenKlasse;
    if (wahl == LigaWahl::Ganz) lc.FlaggenBitmap = LigaFlaggenDatei(liga->LigaName.sv());
    // At most one of the two flags is set: 'M' gives 1 and 0, 'Q' gives 0 and 1, and another mode
    // leaves both at 0.
    lc.IstMeisterLiga = liga->SaisonendeModus == 'M' ? 1 : 0;
    lc.IstQualiLiga = liga->SaisonendeModus == 'Q' ? 1 : 0;

    // A league linked to itself needs no second search. Otherwise the linked league is looked up
    // by extension, and if the list has none, name and directory stay as ClearLigaControl left
    // them.
    if (lc.StammExt == lc.LigaExt) {
        lc.StammLigaName = lc.LigaName;
        lc.StammPfad = lc.DatenPfad;
    } else if (const TLiga* stamm = ersteLiga(Suchfeld::Ext, lc.StammExt.sv())) {
        lc.StammLigaName = stamm->LigaName;
        lc.StammPfad = VonZPfad(stamm->DatenPfad.q());
    }
}

}  // namespace

void WaehleLiga(std::string_view ligaName, LigaWahl wahl) {
    ruecksetzen::PruefeArgumente(ruecksetzen::Satz::LigaControl, "WaehleLiga", ligaName);
    waehleNach(Suchfeld::Name, ligaName, wahl);
}

void WaehleLigaNachExt(std::string_view ligaExt, LigaWahl wahl) {
    ruecksetzen::PruefeArgumente(ruecksetzen::Satz::LigaControl, "WaehleLigaNachExt", ligaExt);
    waehleNach(Suchfeld::Ext, ligaExt, wahl);
}

QString LigaFlaggenDatei(std::string_view ligaName) {
    const TLiga* liga = ersteLiga(Suchfeld::Name, ligaName);
    return liga ? LandFlaggenDatei(liga->LandKuerzel.q()) : QStringLiteral("NONE");
}

QString LandFlaggenDatei(const QString& kuerzel) {
    if (BasisPfad.isEmpty() || kuerzel.isEmpty()) return QStringLiteral("NONE");
    // The code becomes part of a file name, so one with a path separator or a zero character is
    // turned down before the disk is searched.
    if (kuerzel.contains(u'/') || kuerzel.contains(u'\\') || kuerzel.contains(QChar(0))) return QStringLiteral("NONE");
    // BasisPfad is joined directly to "BMP" and so has to end in a separator.
    const auto datei = dateiImVerzeichnis(BasisPfad + QStringLiteral("BMP"), kuerzel + QStringLiteral(".BMP"));
    // A directory that happens to bear the picture's name also gives "NONE".
    if (!datei || !QFileInfo(*datei).isFile()) return QStringLiteral("NONE");
    return *datei;
}
