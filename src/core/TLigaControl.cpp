/*
 * Keeps the one global league context and resets contexts to blank. The constructor hands over to
 * ClearLigaControl, so a new object and a cleared one start alike; the number and flag fields have
 * no initialisers of their own, so a new field of that kind must be reset there too.
 */
#include "core/TLigaControl.h"

#include "core/Bytes.h"

TLigaControl LigaControl;

TLigaControl::TLigaControl() { ClearLigaControl(*this); }

QString LigaMitSaison(const QString& liga, const QString& saison) {
    // A season of blanks counts as none, but a given one is appended untrimmed.
    if (saison.trimmed().isEmpty()) return liga;
    return liga + QStringLiteral(" Saison ") + saison;
}

QString LigaMitSaison() { return LigaMitSaison(LigaControl.LigaName.q(), LigaControl.Saison.q()); }

void ClearLigaControl(TLigaControl& lc) {
    nullen(lc.LigaName);
    nullen(lc.LigaExt);
    nullen(lc.LandKuerzel);
    nullen(lc.Saison);
    lc.FlaggenBitmap = QStringLiteral("NONE");
    lc.DatenPfad.clear();
    lc.SpielerBilderPfad.clear();
    lc.SchiedsrichterBilderPfad.clear();
    lc.TrainerBilderPfad.clear();
    lc.ChampionBilderPfad.clear();
    nullen(lc.StammLigaName);
    nullen(lc.StammExt);
    lc.StammPfad.clear();
    nullen(lc.RundenStammExt);
    lc.LetzterSpielplanSpieltag = 0;
    lc.IstMeisterLiga = 0;
    lc.IstQualiLiga = 0;
    lc.IstRundenliga = 0;
    lc.FrauenLiga = 0;
    lc.JuniorenLiga = 0;
    lc.JuniorenKlasse = ' ';
}

void ClearLigaControl() { ClearLigaControl(LigaControl); }
