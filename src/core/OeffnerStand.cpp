/*
 * Takes a copy of the program's shared season, player and match data together with a digest of
 * each season file, and later puts the copy back. On the way back the context stack and
 * LigaControl are settled first, because they name the files. Fresh digests are then compared with
 * the old ones: a part whose file changed is read from disk, the others keep the copied state.
 * Players and match details come back last, from the copy alone.
 */
#include "core/OeffnerStand.h"

#include <QCryptographicHash>
#include <QFile>
#include <QtGlobal>
#include <array>
#include <optional>
#include <utility>

#include "core/Arr1.h"
#include "core/Cp1252.h"
#include "core/Dateinamen.h"
#include "core/IoFehler.h"
#include "core/KaderDatei.h"
#include "core/LigaBackup.h"
#include "core/MannschaftDatei.h"
#include "core/Pfade.h"
#include "core/SaisonDateien.h"
#include "core/SaisonOeffnen.h"
#include "core/Saisondatei.h"
#include "core/TKaderEintrag.h"
#include "core/TLigaControl.h"
#include "core/TMannschaft.h"
#include "core/TSaisonDaten.h"
#include "core/TSpielDetails.h"
#include "core/TSpieler.h"
#include "core/TSpielplanZusatzClass.h"
#include "core/TSportgerichtClass.h"
#include "platform/Meldungen.h"

namespace {

// The league, season and files a context names; its other fields may change while it stays the
// same league and season.
bool selbeLigaUndSaison(const TLigaControl& a, const TLigaControl& b) {
    // The extensions and paths compared here are the ones dateiStand builds its file names from,
    // so two contexts that pass this test lead to the same files.
    return a.LigaName == b.LigaName && a.LigaExt == b.LigaExt && a.Saison == b.Saison && a.DatenPfad == b.DatenPfad &&
           a.StammLigaName == b.StammLigaName && a.StammExt == b.StammExt && a.StammPfad == b.StammPfad &&
           a.IstRundenliga == b.IstRundenliga && a.RundenStammExt == b.RundenStammExt;
}

// The parts of the open season in memory, each read from one file.
enum Teil { SaisonSatz, Vereine, Spielplan, Kaderliste, Urteile, Zusatz, TeilAnzahl };

// The bytes of the file a part of the season of the context `lc` is read from, as a digest (a
// missing file counts as empty).
QByteArray dateiStand(const TLigaControl& lc, Teil teil) {
    const auto saisonDatei = [&lc](char art, std::string_view ext) {
        return std::pair{lc.DatenPfad, cp1252::zuQString(Saisondateiname(lc.Saison.sv(), art, ext))};
    };
    std::pair<QString, QString> ort;
    switch (teil) {
        case SaisonSatz: ort = saisonDatei(Saisondateiart::Saisondatei, lc.LigaExt.sv()); break;
        case Vereine: ort = {lc.StammPfad, Stammdateiname("Mannschaft", lc.StammExt.sv())}; break;
        case Spielplan: ort = saisonDatei(Saisondateiart::Spielplandatei, lc.LigaExt.sv()); break;
        case Kaderliste:
            // In a round league the squad is kept under RundenStammExt. The LadeKader call in
            // gibZurueck makes the same choice; if the two differed, the digest would watch
            // another file than the one read again.
            ort = saisonDatei(Saisondateiart::Kaderdatei, lc.IstRundenliga ? lc.RundenStammExt.sv() : lc.LigaExt.sv());
            break;
        case Urteile: ort = saisonDatei(Saisondateiart::Sportgerichtsdatei, lc.LigaExt.sv()); break;
        case Zusatz: ort = saisonDatei(Saisondateiart::Spielplanzusatzdatei, lc.LigaExt.sv()); break;
        // Not a part but their number; the loop in dateienStand stops before it.
        case TeilAnzahl: break;
    }
    QCryptographicHash summe(QCryptographicHash::Sha256);
    const std::optional<QString> pfad = pfad::dateiIn(ort.first, ort.second);
    QFile datei(pfad.value_or(QString()));
    if (pfad && datei.open(QIODevice::ReadOnly)) {
        // The leading mark keeps an existing file without content apart from one that is missing
        // or cannot be opened. A window that creates or removes an empty file therefore still
        // changes the digest.
        summe.addData(QByteArrayLiteral("+"));
        summe.addData(&datei);
    } else {
        summe.addData(QByteArrayLiteral("-"));
    }
    return summe.result();
}

std::array<QByteArray, TeilAnzahl> dateienStand(const TLigaControl& lc) {
    std::array<QByteArray, TeilAnzahl> staende;
    // The enumerators run from 0 without gaps, so each serves as the index of its digest; a new
    // part has to stand before TeilAnzahl to be included.
    for (int t = 0; t < TeilAnzahl; ++t) staende[static_cast<std::size_t>(t)] = dateiStand(lc, static_cast<Teil>(t));
    return staende;
}

}  // namespace

// The member initialisers do the whole capture: constructing a Stand copies every global named
// here as it is at that moment. The digests belong to the same moment, so a file changed
// afterwards shows up as a difference.
struct OeffnerStand::Stand {
    TLigaControl kontext = LigaControl;
    int tiefe = LigaControlTiefe();
    std::array<QByteArray, TeilAnzahl> dateien = dateienStand(LigaControl);
    TSaisonDaten saisonDaten = SaisonDaten;
    TMannschaftsListe mannschaften = Mannschaften;
    Arr1<TSpieltag, 46> spieltage = Spieltage;
    Arr1<TKaderEintrag, MaxKaderEintraege> kader = Kader;
    TSportgericht urteile = Sportgericht;
    TSpielplanZusatz zusatz = SpielplanZusatz;
    Arr1<TSpieler, MaxSaisonSpieler> spieler = SaisonSpieler;
    TSpieler puffer = SpielerPuffer;
    TSpielIndex index = SpielIndex;
    TSpielDetailGruppen details = GeladeneSpielDetails();
};

OeffnerStand::OeffnerStand() : stand_(std::make_unique<Stand>()) {}

// Defined here and not in the header because unique_ptr needs the complete Stand to delete it.
// After an explicit gibZurueck this call finds nothing left to do.
OeffnerStand::~OeffnerStand() { gibZurueck(); }

void OeffnerStand::gibZurueck() {
    if (!stand_) return;
    // Emptying stand_ before anything else makes the return happen once, even when a later step
    // fails.
    const std::unique_ptr<Stand> s = std::move(stand_);
    try {
        // Contexts a window left on the stack: each pop reads the season of the one below again.
        while (LigaControlTiefe() > s->tiefe) PopLigaControl();
        if (LigaControlTiefe() < s->tiefe)
            qWarning("OeffnerStand: a window took %d contexts of its opener off the stack", s->tiefe - LigaControlTiefe());
        // When league, season and files still agree, LigaControl is left alone, so changes the
        // window made to its other fields survive. This has to come before the digests below,
        // which take their paths from LigaControl.
        if (!selbeLigaUndSaison(LigaControl, s->kontext)) LigaControl = s->kontext;
        // Each part comes back as the opener held it, unless the window wrote its file: that
        // part is read again (the opener's changes to the other parts, saved or not, stay).
        const std::array<QByteArray, TeilAnzahl> jetzt = dateienStand(LigaControl);
        const auto geschrieben = [&](Teil teil) { return jetzt[teil] != s->dateien[teil]; };
        const TLigaControl& lc = LigaControl;
        // All copies go back first, also over what popping a context has read from the files. If
        // the window wrote only the squad file, only Kader is then replaced from disk, while
        // unsaved changes in Spieltage stay.
        SaisonDaten = s->saisonDaten;
        Mannschaften = s->mannschaften;
        Spieltage = s->spieltage;
        Kader = s->kader;
        Sportgericht = s->urteile;
        SpielplanZusatz = s->zusatz;
        try {
            // Record, clubs, matchdays and squad are cleared before they are read, so that nothing
            // of the copy remains where the file now holds less or is gone.
            if (geschrieben(SaisonSatz)) {
                ClearSaisonDaten();
                LadeSaisonDaten(lc.Saison.sv(), lc.LigaExt.sv(), lc.DatenPfad);
            }
            if (geschrieben(Vereine)) {
                ClearMannschaften();
                LadeMannschaften();
            }
            if (geschrieben(Spielplan)) {
                ClearSpieltage();
                LadeSpieltage(lc.Saison.sv(), lc.LigaExt.sv(), lc.DatenPfad);
            }
            if (geschrieben(Kaderliste)) {
                ClearKader();
                LadeKader(lc.Saison.sv(), lc.IstRundenliga ? lc.RundenStammExt.sv() : lc.LigaExt.sv(), lc.DatenPfad);
            }
            if (geschrieben(Urteile)) Sportgericht.Oeffnen(lc.Saison.sv(), lc.LigaExt.sv(), lc.DatenPfad);
            if (geschrieben(Zusatz)) SpielplanZusatz.Oeffnen(lc.Saison.sv(), lc.LigaExt.sv(), lc.DatenPfad);
        } catch (const IoFehler&) {
            // A failed read would leave a mix of copied and newly read parts, so the season is
            // closed here; the error is passed on to the outer handler, which shows it.
            SchliesseSaison();
            throw;
        }
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
    }
    // Outside the try block on purpose of order: these belong to no season file checked above and
    // are given back even after a read error.
    SaisonSpieler = s->spieler;
    SpielerPuffer = s->puffer;
    SpielIndex = s->index;
    SetzeSpielDetails(s->details);
}
