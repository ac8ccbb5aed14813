#include "core/LigaRoutinen.h"

#include <algorithm>

#include "core/DatumRoutinen.h"
#include "core/LigaBackup.h"
#include "core/SaisonDateien.h"
#include "core/TLigaControl.h"
#include "core/TLigaSaisonListClass.h"
#include "core/TSaisonDaten.h"
#include "core/TSportgerichtClass.h"
#include "core/TVerwarnungenVereinClass.h"
#include "core/ZPfad.h"
#include "core/TextRoutinen.h"

namespace {

// The matches in use of a matchday: the first SpieleProSpieltag, never more than the 12 a
// matchday holds.
int spieleProSpieltag() { return std::min<int>(SaisonDaten.SpieleProSpieltag, 12); }

bool gueltigerSpieltag(long long spieltag) { return decltype(Spieltage)::gueltig(spieltag); }

// The season a coach-station date falls in while two-year seasons are played: from July on
// the season beginning in its year, before July the one ending in it. A year date and any
// date without a readable year and month stay as they are.
QString saisonZumDatum(const QString& datum) {
    if (datum.size() != 6 && datum.size() != 8) return datum;
    const auto jahr = GanzzahlAusText(datum.left(4));
    const auto monat = GanzzahlAusText(datum.mid(4, 2));
    if (!jahr || !monat) return datum;
    const int erstesJahr = *monat > 6 ? *jahr : *jahr - 1;
    return QString::number(erstesJahr) + u'/' + QString::number((erstesJahr + 1) % 100).rightJustified(2, u'0');
}

}  // namespace

bool SpieltagHatOffeneSpiele() {
    const int spieltag = LigaControl.LetzterSpielplanSpieltag;
    if (!gueltigerSpieltag(spieltag)) return false;
    const TSpieltag& tag = Spieltage[spieltag];
    for (int k = 1; k <= spieleProSpieltag(); ++k) {
        const TSpielpaarung& p = tag.Paarungen[k];
        if (p.HeimVerein != 0 && p.GastVerein != 0 && p.Spielstatus == 0) return true;
    }
    return false;
}

bool OffeneSpieleBisSpieltag(int spieltag) {
    const int bis = std::min<int>(spieltag, static_cast<int>(decltype(Spieltage)::groesse));
    for (int tag = 1; tag <= bis; ++tag) {
        for (int k = 1; k <= spieleProSpieltag(); ++k) {
            const TSpielpaarung& p = Spieltage[tag].Paarungen[k];
            if (p.HeimVerein == 0 || p.GastVerein == 0 || p.Spielstatus != 0) continue;
            TUrteil urteil;
            if (!Sportgericht.SucheSpiel(p.Spielnummer, urteil)) return true;
        }
    }
    return false;
}

QString SpielDatumVonVerein(int spieltag, std::uint16_t verein) {
    if (!gueltigerSpieltag(spieltag)) return {};
    const TSpieltag& tag = Spieltage[spieltag];
    for (int k = 1; k <= spieleProSpieltag(); ++k) {
        const TSpielpaarung& p = tag.Paarungen[k];
        if (p.HeimVerein == verein || p.GastVerein == verein) return p.Datum.q();
    }
    return {};
}

QString LetztesSpieltagsDatum(const QString& saison) {
    QString datum;
    if (!PushLigaControl()) return datum;
    try {
        TLigaSaisonList liste(LigaControl);
        liste.VonJahr = saison.left(4);
        liste.BisJahr = saison.left(4);
        liste.Suchen(QStringLiteral("*C."));
        if (liste.AnzahlSaisons() > 0) {
            const TLigaSaisonEintrag e = liste.Eintrag(1);
            ClearSaisonDaten();
            ClearSpieltage();
            LadeSaisonDaten(e.Saison.sv(), e.LigaExt.sv(), e.DatenPfad);
            LadeSpieltage(e.Saison.sv(), e.LigaExt.sv(), e.DatenPfad);
            if (gueltigerSpieltag(SaisonDaten.AnzahlSpieltage)) {
                datum = DatumUmwandeln(QStringLiteral("JJJJMMTT"), QStringLiteral("TTMMJJJJ"),
                                       Spieltage[SaisonDaten.AnzahlSpieltage].Datum.q());
            }
        }
    } catch (...) {
        PopLigaControl();
        throw;
    }
    PopLigaControl();
    return datum;
}

TVerwarnungsSummen VerwarnungenVereinSummen(std::uint16_t spielNummer) {
    TVerwarnungsSummen summen{0, 0, 0};
    const TLigaControl& lc = LigaControl;
    if (!SaisonDateiVorhanden(lc.DatenPfad, lc.Saison.sv(), Saisondateiart::Verwarnungsdatei, lc.LigaExt.sv())) {
        return summen;
    }
    const TVerwarnungenVerein verwarnungen(lc.Saison.sv(), lc.LigaExt.sv(), lc.DatenPfad);
    verwarnungen.Summen(spielNummer, summen.Gelb, summen.GelbRot, summen.Rot);
    return summen;
}

std::vector<TVereinsSaison> SaisonsDesVereins(const QString& von, const QString& bis, std::uint16_t verein) {
    QString ab = von;
    QString bisSaison = bis;
    if (LigaControl.Saison.size() == 7) {
        ab = saisonZumDatum(ab);
        bisSaison = saisonZumDatum(bisSaison);
    }
    TLigaSaisonList liste(LigaControl);
    liste.VonJahr = ab.left(4);
    liste.BisJahr = bisSaison.isEmpty() ? QStringLiteral("9999") : bisSaison.left(4);
    liste.Suchen(QStringLiteral("*C."));

    std::vector<TVereinsSaison> saisons;
    for (int i = 1; i <= liste.AnzahlSaisons(); ++i) {
        const TLigaSaisonEintrag e = liste.Eintrag(i);
        if (e.IstRundenliga) continue;
        ClearSaisonDaten();
        LadeSaisonDaten(e.Saison.sv(), e.LigaExt.sv(), e.DatenPfad);
        const int vereine =
            std::min<int>(std::max(SaisonDaten.AnzahlVereine, SaisonDaten.ZweiteVereinsanzahl), 24);
        for (int slot = 1; slot <= vereine; ++slot) {
            if (SaisonDaten.VereinsNummern[slot] == verein) {
                saisons.push_back({e.Saison, e.LigaName, e.LigaExt});
                break;
            }
        }
    }
    return saisons;
}
