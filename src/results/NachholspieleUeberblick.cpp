/*
 * Collects the open matches of past matchdays from league after league and turns them into grid
 * rows or a paged text export. The scan uses the global season model as its workspace: it selects
 * a league, clears the model, loads that league's files and copies what it needs into plain
 * entries. Sorting, grid cells and export then work on those entries alone. Both outputs leave out
 * a league name that repeats the entry above, so their look depends on the sort order.
 */
#include "results/NachholspieleUeberblick.h"

#include <algorithm>

#include "core/Cp1252.h"
#include "core/DatumRoutinen.h"
#include "core/IoFehler.h"
#include "core/LigaAuswahl.h"
#include "core/LigaBackup.h"
#include "core/MannschaftDatei.h"
#include "core/SaisonDateien.h"
#include "core/Auswahlsortierung.h"
#include "core/Saisondatei.h"
#include "core/SeitenweiseAusgabe.h"
#include "core/TLiga.h"
#include "core/TLigaControl.h"
#include "core/TMannschaft.h"
#include "core/TSaisonDaten.h"
#include "core/TSportgerichtClass.h"
#include "core/TextExport.h"
#include "core/TextRoutinen.h"
#include "core/VereinsLookups.h"
#include "core/ZPfad.h"
#include "results/Nachholspiele.h"

namespace {

void SammleOffeneSpiele(std::vector<TOffenesSpiel>& spiele) {
    // Matches of the current matchday do not count as overdue: with AktuellerSpieltag 10 the loop
    // covers 1 to 9, with 0 or 1 it does not run. The caps 46 and 12 bound the indexes used on
    // Spieltage and Paarungen.
    const int bis = std::min<int>(SaisonDaten.AktuellerSpieltag - 1, 46);
    const int anzahl = std::min<int>(SaisonDaten.SpieleProSpieltag, 12);
    for (int md = 1; md <= bis; ++md) {
        for (int i = 1; i <= anzahl; ++i) {
            const TSpielpaarung& s = Spieltage[md].Paarungen[i];
            TUrteil urteil{};
            if (s.Spielstatus != 0 || s.GastVerein == 0 || Sportgericht.SucheSpiel(s.Spielnummer, urteil)) continue;
            spiele.push_back({LigaControl.LigaName.q(), static_cast<std::uint16_t>(md), s.Datum.q(),
                              VereinsName(s.HeimVerein), VereinsName(s.GastVerein)});
        }
    }
}

// Puts the year first so that comparing the texts compares the dates: "05032024" becomes
// "20240305" and sorts before "20240401", while in the stored form "01042024" would come first.
QString SortierDatum(const QString& datum) {
    return DatumUmwandeln(QStringLiteral("JJJJMMTT"), QStringLiteral("TTMMJJJJ"), datum);
}

}  // namespace

TOffeneSpieleScan ScanneOffeneSpiele() {
    TOffeneSpieleScan scan;
    KontextWache wache;
    // Copied before the loop, because clearing and loading below overwrite SaisonDaten.
    const std::string saison = SaisonDaten.Saison.str();
    for (std::size_t l = 1; l <= LigenInListe(); ++l) {
        const std::string ligaName = LigaListe[l].LigaName.str();
        WaehleLiga(ligaName);
        LigaControl.Saison.set(saison);
        const TLigaControl& lc = LigaControl;
        if (!SaisonDateiVorhanden(lc.DatenPfad, saison, Saisondateiart::Spielplandatei, lc.LigaExt.sv())) continue;
        // Emptied before loading so that nothing of the previous league remains where this league
        // fills less.
        ClearSaisonDaten();
        ClearMannschaften();
        ClearSpieltage();
        try {
            LadeSaisonDaten(saison, lc.LigaExt.sv(), lc.DatenPfad);
            LadeMannschaften();
            LadeSpieltage(saison, lc.LigaExt.sv(), lc.DatenPfad);
            Sportgericht.Oeffnen(saison, lc.LigaExt.sv(), lc.DatenPfad);
        } catch (const IoFehler& fehler) {
            // The league is reported and skipped as a whole: collecting starts only after the four
            // steps above have succeeded, so a half-loaded season adds no matches.
            scan.fehlerhafteLigen << cp1252::zuQString(ligaName) + QStringLiteral(": ") + fehler.meldung();
            continue;
        }
        SammleOffeneSpiele(scan.spiele);
    }
    wache.beende();
    return scan;
}

void SortiereOffeneSpieleNachLiga(std::vector<TOffenesSpiel>& liste) {
    auswahlSortiere(liste, [](const TOffenesSpiel& spaeter, const TOffenesSpiel& bisher) {
        // The names are compared as Windows-1252 bytes, not by German rules: a name starting with
        // "Ü" (0xDC) comes after one starting with "Z" (0x5A).
        const std::string a = cp1252::vonQString(spaeter.LigaName);
        const std::string b = cp1252::vonQString(bisher.LigaName);
        if (a != b) return a < b;
        if (spaeter.Spieltag != bisher.Spieltag) return spaeter.Spieltag < bisher.Spieltag;
        return SortierDatum(spaeter.Datum) < SortierDatum(bisher.Datum);
    });
}

void SortiereOffeneSpieleNachDatum(std::vector<TOffenesSpiel>& liste) {
    auswahlSortiere(liste, [](const TOffenesSpiel& spaeter, const TOffenesSpiel& bisher) {
        return SortierDatum(spaeter.Datum) < SortierDatum(bisher.Datum);
    });
}

QStringList OffenesSpielZellen(const std::vector<TOffenesSpiel>& liste, std::size_t zeile) {
    const TOffenesSpiel& s = liste.at(zeile);
    const bool neueLiga = zeile == 0 || liste[zeile - 1].LigaName != s.LigaName;
    return {neueLiga ? s.LigaName : QString(), SpieltagSpalte(s.Spieltag),
            DatumUmwandeln(QStringLiteral("TT.MM.JJJJ"), QStringLiteral("TTMMJJJJ"), s.Datum),
            s.HeimName + QStringLiteral(" - ") + s.GastName};
}

int OffeneSpieleExport(const std::vector<TOffenesSpiel>& liste, const QString& titel, const QString& saisonText) {
    const TSeitenFormat format{
        .Breite = 100, .Kopfzeilen = 8, .LetzteEintragszeile = 58, .RegelLaenge = 100, .SeitenSpalte = 94};
    SeitenweiseAusgabe aus(format);
    aus.kopf(2).einfuegen(1, titel);
    aus.kopf(3).einfuegen(1, saisonText);
    aus.kopf(4).setze(QString(format.Breite, u'_'));
    aus.kopf(7).einfuegen(1, QStringLiteral("Liga"));
    aus.kopf(7).einfuegen(37, QStringLiteral("Spt."));
    aus.kopf(7).einfuegen(42, QStringLiteral("Datum"));
    aus.kopf(7).einfuegen(54, QStringLiteral("Nachholspiel"));
    aus.kopf(8).setze(QString(format.Breite, u'_'));
    for (std::size_t i = 0; i < liste.size(); ++i) {
        const TOffenesSpiel& s = liste[i];
        AusgabeZeile& zeile = aus.neueZeile();
        // Cut to columns 1 to 30, the name stays clear of the matchday at column 37.
        if (i == 0 || liste[i - 1].LigaName != s.LigaName) zeile.einfuegen(1, s.LigaName.left(30));
        // A single digit starts one column further right so that the full stops line up: "9."
        // fills columns 38 and 39, "10." columns 37 to 39.
        zeile.einfuegen(s.Spieltag >= 1 && s.Spieltag <= 9 ? 38 : 37, QString::number(s.Spieltag) + u'.');
        if (IstNichtLeer(s.Datum))
            zeile.einfuegen(42, DatumUmwandeln(QStringLiteral("TT.MM.JJJJ"), QStringLiteral("TTMMJJJJ"), s.Datum));
        zeile.einfuegen(54, s.HeimName + QStringLiteral(" - ") + s.GastName);
    }
    return aus.abschliessen();
}

QString FehlerhafteLigenText(const QStringList& ligen) {
    if (ligen.isEmpty()) return {};
    return QStringLiteral("Die Saisondateien folgender Ligen konnten nicht gelesen werden;\r"
                          "ihre Nachholspiele fehlen in der Liste:\r") +
           ligen.join(u'\r');
}
