#include "history/LigaHistorie.h"

#include <algorithm>
#include <map>

#include "core/IoFehler.h"
#include "core/LigaAuswahl.h"
#include "core/LigaLookups.h"
#include "core/Pfade.h"
#include "core/SaisonDateien.h"
#include "core/Saisondatei.h"
#include "core/SeitenweiseAusgabe.h"
#include "core/StatistikDateien.h"
#include "core/TLigaControl.h"
#include "core/TLigaSaisonListClass.h"
#include "core/TSaisonDaten.h"
#include "core/TStatistikSaetze.h"
#include "core/TextRoutinen.h"
#include "history/HistorieKennzahlen.h"
#include "seasonstats/SaisonMasken.h"

namespace {

template <typename Zeile>
constexpr bool istElfmeter = std::is_same_v<Zeile, TLigaElfmeterZeile>;
template <typename Zeile>
constexpr bool istKarten = std::is_same_v<Zeile, TLigaKartenZeile>;
template <typename Zeile>
constexpr bool istTore = std::is_same_v<Zeile, TLigaToreZeile>;

using historie::Zahl;
using historie::ZahlOderLeer;

// The matchdays of the season in memory that can be read: 1 to `bis`, never beyond those the
// matchday array holds.
int Spieltagsgrenze(int bis) { return std::clamp(bis, 0, static_cast<int>(decltype(Spieltage)::groesse)); }

int Spielgrenze() {
    return std::clamp<int>(SaisonDaten.SpieleProSpieltag, 0, static_cast<int>(decltype(TSpieltag::Paarungen)::groesse));
}

// Played matches (status 1) of matchdays 1 to AnzahlSpieltage of the season in memory.
int GespielteSpiele() {
    int spiele = 0;
    for (int m = 1; m <= Spieltagsgrenze(SaisonDaten.AnzahlSpieltage); ++m) {
        for (int i = 1; i <= Spielgrenze(); ++i) {
            if (Spieltage[m].Paarungen[i].Spielstatus == 1) ++spiele;
        }
    }
    return spiele;
}

// The goals of the played matches of matchday m of the season in memory.
int GespielteTore(int m) {
    int tore = 0;
    for (int i = 1; i <= Spielgrenze(); ++i) {
        const TSpielpaarung& p = Spieltage[m].Paarungen[i];
        if (p.Spielstatus == 1) tore += p.HeimTore + p.GastTore;
    }
    return tore;
}

// The first statistics record of each matchday in the season's file in `verzeichnis` (the one
// the matchday search finds).
std::map<int, TSpieltagStatistik> ErsteSaetze(const QString& verzeichnis) {
    std::map<int, TSpieltagStatistik> saetze;
    for (const TSpieltagStatistik& s : LeseSpieltagStatistiken(verzeichnis)) saetze.try_emplace(s.Spieltag, s);
    return saetze;
}

template <typename T>
void addiere(T& feld, int wert) {
    feld = static_cast<T>(feld + wert);
}

QString Regel(int laenge, QChar zeichen = u'_') { return QString(laenge, zeichen); }

}  // namespace

template <typename Zeile>
QString LigaHistorie<Zeile>::Fenstertitel() {
    if constexpr (IstZuschauerHistorie<Zeile>) return QStringLiteral("Liga Zuschauer Historie");
    else if constexpr (istElfmeter<Zeile>) return QStringLiteral("Liga Elfmeter Historie");
    else if constexpr (istKarten<Zeile>) return QStringLiteral("Liga Karten Historie");
    else return QStringLiteral("Liga Tore Historie");
}

template <typename Zeile>
QString LigaHistorie<Zeile>::Ausgabetitel() {
    return Fenstertitel() + QStringLiteral(" ausgeben");
}

template <typename Zeile>
QString LigaHistorie<Zeile>::WarteText() {
    if constexpr (IstZuschauerHistorie<Zeile>)
        return QStringLiteral("Die Zuschauerdaten für die\rLiga-Historie werden ermittelt.\r\rBitte warten !");
    else if constexpr (istElfmeter<Zeile>)
        return QStringLiteral("Die Elfmeterstatistik für die Liga-Historie wird ermittelt.\r\rBitte warten !");
    else if constexpr (istKarten<Zeile>)
        return QStringLiteral("Die Kartenstatistik für die Liga Historie werden ermittelt.\r\rBitte warten !");
    else
        return QStringLiteral("Die Torestatistik für die Liga Historie werden ermittelt.\r\rBitte warten !");
}

template <typename Zeile>
QString LigaHistorie<Zeile>::LeerText() {
    if constexpr (IstZuschauerHistorie<Zeile>) return QStringLiteral("Keine Zuschauerdaten gefunden !");
    else if constexpr (istElfmeter<Zeile>) return QStringLiteral("Keine Elfmeterdaten gefunden !");
    else if constexpr (istKarten<Zeile>) return QStringLiteral("Keine Kartenstatistik gefunden !");
    else return QStringLiteral("Keine Torestatistik gefunden !");
}

template <typename Zeile>
QStringList LigaHistorie<Zeile>::Sortierungen() {
    return historie::Sortierungen(Art);
}

template <typename Zeile>
QStringList LigaHistorie<Zeile>::Spaltentitel() {
    return historie::Spaltentitel(Art);
}

template <typename Zeile>
int LigaHistorie<Zeile>::Hilfe() {
    if constexpr (IstZuschauerHistorie<Zeile>) return 6130;
    else if constexpr (istElfmeter<Zeile>) return 6000;
    else if constexpr (istKarten<Zeile>) return 6040;
    else return 6090;
}

template <typename Zeile>
int LigaHistorie<Zeile>::Grafikmodus() {
    if constexpr (IstZuschauerHistorie<Zeile>) return 1;
    else if constexpr (istElfmeter<Zeile>) return 8;
    else if constexpr (istKarten<Zeile>) return 6;
    else return 4;
}

template <typename Zeile>
char LigaHistorie<Zeile>::Dateiart() {
    return istElfmeter<Zeile> || istTore<Zeile> ? Saisondateiart::Spielplandatei
                                                : Saisondateiart::Spieltagstatistikdatei;
}

template <typename Zeile>
void LigaHistorie<Zeile>::BerechneStatistik(const Fortschritt& fortschritt) {
    zeilen_.clear();
    fehler_.clear();
    labelLiga_ = QString::fromStdString(LigaNameVonExt(LigaControl.StammExt.sv()));
    const pfad::Vorgang vorgang;
    TLigaSaisonList liste(LigaControl);
    liste.Suchen(AlleSaisonsMaske(istTore<Zeile> ? Saisondateiart::Spielplandatei
                                                 : Saisondateiart::Spieltagstatistikdatei));
    const int anzahl = liste.AnzahlSaisons();
    QString letzteSaison;
    bool ersteZeile = true;
    for (int i = 1; i <= anzahl; ++i) {
        if (fortschritt) fortschritt(i, anzahl);
        const TLigaSaisonEintrag e = liste.Eintrag(i);
        // The season's figures first, so that a season that cannot be read adds nothing.
        Zeile summe{};
        int spiele = 0;
        try {
            ClearSaisonDaten();
            ClearSpieltage();
            // A season without its season record counts as empty. Only the spectators (played
            // matches) and the goals (their results) need the matchdays.
            const bool gelesen = LadeSaisonDaten(e.Saison.sv(), e.LigaExt.sv(), e.DatenPfad);
            if (gelesen && (IstZuschauerHistorie<Zeile> || istTore<Zeile>))
                LadeSpieltage(e.Saison.sv(), e.LigaExt.sv(), e.DatenPfad);
            const std::map<int, TSpieltagStatistik> saetze =
                gelesen ? ErsteSaetze(e.DatenPfad) : std::map<int, TSpieltagStatistik>{};
            const int bis = istElfmeter<Zeile> ? SaisonDaten.AktuellerSpieltag : SaisonDaten.AnzahlSpieltage;
            for (int m = 1; m <= std::min(bis, 255); ++m) {
                if constexpr (istTore<Zeile>) {
                    if (m <= Spieltagsgrenze(bis)) addiere(summe.Tore, GespielteTore(m));
                }
                const auto it = saetze.find(m);
                if (it == saetze.end()) continue;
                const TSpieltagStatistik& s = it->second;
                if constexpr (IstZuschauerHistorie<Zeile>) {
                    summe.Zuschauer += s.Zuschauer;
                } else if constexpr (istElfmeter<Zeile>) {
                    addiere(summe.Elfmeter, s.Elfmetertore + s.VerschosseneElfmeter);
                    addiere(summe.Verwandelt, s.Elfmetertore);
                    addiere(summe.Verschossen, s.VerschosseneElfmeter);
                } else if constexpr (istKarten<Zeile>) {
                    addiere(summe.Gelb, s.GelbeKarten);
                    addiere(summe.GelbRot, s.GelbRoteKarten);
                    addiere(summe.Rot, s.RoteKarten);
                } else {
                    addiere(summe.Elfmetertore, s.Elfmetertore);
                    addiere(summe.Freistosstore, s.Freistosstore);
                    addiere(summe.Kopfballtore, s.Kopfballtore);
                    addiere(summe.Eigentore, s.Eigentore);
                }
            }
            if constexpr (IstZuschauerHistorie<Zeile>) spiele = GespielteSpiele();
        } catch (const IoFehler& f) {
            if (fehler_.isEmpty()) fehler_ = f.meldung();
            continue;
        }
        const QString saison = e.Saison.q();
        if (ersteZeile || saison != letzteSaison) {
            zeilen_.push_back({});
            zeilen_.back().Saison = e.Saison;
            letzteSaison = saison;
            ersteZeile = false;
        }
        Zeile& z = zeilen_.back();
        if constexpr (IstZuschauerHistorie<Zeile>) {
            z.Zuschauer += summe.Zuschauer;
            addiere(z.Spiele, spiele);
            z.Schnitt = z.Spiele == 0 ? 0 : static_cast<std::int32_t>(RundeHalbGerade(double(z.Zuschauer) / z.Spiele));
        } else if constexpr (istElfmeter<Zeile>) {
            addiere(z.Elfmeter, summe.Elfmeter);
            addiere(z.Verwandelt, summe.Verwandelt);
            addiere(z.Verschossen, summe.Verschossen);
        } else if constexpr (istKarten<Zeile>) {
            addiere(z.Gelb, summe.Gelb);
            addiere(z.GelbRot, summe.GelbRot);
            addiere(z.Rot, summe.Rot);
        } else {
            addiere(z.Tore, summe.Tore);
            addiere(z.Elfmetertore, summe.Elfmetertore);
            addiere(z.Freistosstore, summe.Freistosstore);
            addiere(z.Kopfballtore, summe.Kopfballtore);
            addiere(z.Eigentore, summe.Eigentore);
        }
    }
    item_ = HistorieOrdnung::SaisonAbsteigend;
    Sortiere(item_);
}

template <typename Zeile>
void LigaHistorie<Zeile>::Sortiere(int item) {
    item_ = item >= 1 && item <= Sortierungen().size() ? item : HistorieOrdnung::SaisonAbsteigend;
    historie::Sortiere<Art>(zeilen_, item_, HistorieOrdnung::SaisonAufsteigend + 1);
    baueDruckZeilen();
}

template <typename Zeile>
const Zeile& LigaHistorie<Zeile>::Reihe(int k) const {
    return historie::ZeileOderLeer(zeilen_, k);
}

template <typename Zeile>
bool LigaHistorie<Zeile>::KeineDaten() const {
    if (zeilen_.empty()) return true;
    const std::vector<std::int64_t> summen = Gesamtwerte();
    if constexpr (istElfmeter<Zeile>) return summen[0] == 0;
    if constexpr (istKarten<Zeile>) return summen[0] == 0 && summen[1] == 0 && summen[2] == 0;
    return false;
}

template <typename Zeile>
std::vector<std::int64_t> LigaHistorie<Zeile>::Gesamtwerte() const {
    return historie::Gesamtwerte<Art>(zeilen_);
}

template <typename Zeile>
QString LigaHistorie<Zeile>::ZeigeGesamtwerte() const {
    return QStringLiteral("Gesamtstatistik nach %1 Jahren %2").arg(Zeilenanzahl()).arg(labelLiga_);
}

template <typename Zeile>
QStringList LigaHistorie<Zeile>::Summen() const {
    return historie::SummenTexte(Gesamtwerte());
}

template <typename Zeile>
QStringList LigaHistorie<Zeile>::Zellen(int k) const {
    const Zeile& z = Reihe(k);
    if constexpr (IstZuschauerHistorie<Zeile>) {
        return {z.Saison.q(), Zahl(z.Zuschauer, {21, 19, 17, 14, 12, 10, 7, 5}, true),
                Zahl(z.Schnitt, {17, 15, 13, 10, 8, 6, 4, 2}, true)};
    } else if constexpr (istElfmeter<Zeile>) {
        return {z.Saison.q(), Zahl(z.Elfmeter, {13, 11, 9, 7, 5}, true), Zahl(z.Verwandelt, {17, 15, 13, 10, 7}, true),
                Zahl(z.Verschossen, {17, 15, 13, 11, 9}, true)};
    } else if constexpr (istKarten<Zeile>) {
        return {z.Saison.q(), ZahlOderLeer(z.Gelb, {9, 7, 5, 3}), ZahlOderLeer(z.GelbRot, {9, 7, 5}),
                ZahlOderLeer(z.Rot, {7, 5, 3})};
    } else {
        return {z.Saison.q(),
                Zahl(z.Tore, {13, 11, 9, 7, 5}, false),
                ZahlOderLeer(z.Elfmetertore, {11, 9, 7, 5}),
                ZahlOderLeer(z.Freistosstore, {11, 9, 7, 5}),
                ZahlOderLeer(z.Kopfballtore, {11, 9, 7, 5}),
                ZahlOderLeer(z.Eigentore, {8, 6, 4, 2})};
    }
}

template <typename Zeile>
QString LigaHistorie<Zeile>::ExportTitel() const {
    if constexpr (IstZuschauerHistorie<Zeile>) {
        return TLigaZuschauerHistoryReport::SortTitel(item_ - 1);
    } else {
        const int spalte = item_ - (HistorieOrdnung::SaisonAufsteigend + 1);
        return Fenstertitel() + QStringLiteral(", sortiert nach ") + historie::SortiertNach(Art, spalte);
    }
}

template <typename Zeile>
int LigaHistorie<Zeile>::TextExport(const std::vector<Zeile>& zeilen, const QString& labelLiga, int item) {
    LigaHistorie h;
    h.zeilen_ = zeilen;
    h.labelLiga_ = labelLiga;
    h.item_ = item;
    return h.schreibe();
}

template <typename Zeile>
int LigaHistorie<Zeile>::schreibe() const {
    TSeitenFormat f;
    f.Breite = 80;
    f.LetzteEintragszeile = 58;
    f.RegelLaenge = 74;
    const QStringList summen = Summen();
    const int links = IstZuschauerHistorie<Zeile> ? 6 : 1;
    if constexpr (IstZuschauerHistorie<Zeile>) {
        f.Kopfzeilen = 7;
        f.RegelSpalte = 6;
        f.SeitenSpalte = 73;
    } else if constexpr (istElfmeter<Zeile>) {
        f.Kopfzeilen = 13;
        f.Wiederholung = {1, 2, 3, 4, 11, 12, 13};
        f.SeitenSpalte = 68;
    } else {
        f.Kopfzeilen = 12;
        f.Wiederholung = {1, 2, 3, 4, 10, 11, 12};
        f.SeitenSpalte = 68;
    }
    SeitenweiseAusgabe aus(f);
    aus.kopf(1).einfuegen(links, labelLiga_);
    aus.kopf(2).einfuegen(links, ExportTitel());
    aus.kopf(3).einfuegen(links, Regel(74));
    if constexpr (IstZuschauerHistorie<Zeile>) {
        aus.kopf(6).einfuegen(20, QStringLiteral("Saison"));
        aus.kopf(6).einfuegen(29, QStringLiteral("Zuschauer Gesamt"));
        aus.kopf(6).einfuegen(49, QStringLiteral("Zuschauerschnitt"));
        aus.kopf(7).einfuegen(20, Regel(45));
    } else if constexpr (istElfmeter<Zeile>) {
        aus.kopf(5).einfuegen(8, Regel(64, u'-'));
        aus.kopf(6).einfuegen(8, ZeigeGesamtwerte() + QStringLiteral(" :"));
        historie::SchreibeSummenKopf(HistorieArt::Elfmeter, aus, 8, summen);
    } else if constexpr (istKarten<Zeile>) {
        aus.kopf(6).einfuegen(6, Regel(65, u'-'));
        historie::SchreibeSummenKopf(HistorieArt::Karten, aus, 7, summen);
    } else {
        aus.kopf(5).einfuegen(5, Regel(64, u'-'));
        aus.kopf(6).einfuegen(5, ZeigeGesamtwerte() + QStringLiteral(" :"));
        aus.kopf(8).einfuegen(5, QStringLiteral("Tore Gesamt: ") + summen[0]);
        aus.kopf(8).einfuegen(30, QStringLiteral("Elfmetertore: ") + summen[1]);
        aus.kopf(8).einfuegen(54, QStringLiteral("Eigentore: ") + summen[2]);
        aus.kopf(9).einfuegen(5, Regel(64, u'-'));
        aus.kopf(11).einfuegen(1, QStringLiteral("Saison"));
        aus.kopf(11).einfuegen(10, QStringLiteral("Tore Gesamt"));
        aus.kopf(11).einfuegen(23, QStringLiteral("Elfmetertore"));
        aus.kopf(11).einfuegen(37, QStringLiteral("Freistoßtore"));
        aus.kopf(11).einfuegen(51, QStringLiteral("Kopfballtore"));
        aus.kopf(11).einfuegen(65, QStringLiteral("Eigentore"));
        aus.kopf(12).einfuegen(1, Regel(73));
    }
    for (const Zeile& z : zeilen_) {
        if constexpr (IstZuschauerHistorie<Zeile>) {
            AusgabeZeile& zeile = aus.neueZeile();
            zeile.einfuegen(20, z.Saison);
            zeile.rechtsbuendig(41, Tausenderpunkte(QString::number(z.Zuschauer)));
            zeile.rechtsbuendig(59, Tausenderpunkte(QString::number(z.Schnitt)));
        } else if constexpr (istTore<Zeile>) {
            const auto wennGesetzt = [](AusgabeZeile& zeile, int spalte, std::int64_t wert) {
                if (wert > 0) zeile.rechtsbuendig(spalte, QString::number(wert));
            };
            AusgabeZeile& zeile = aus.neueZeile();
            zeile.einfuegen(1, z.Saison);
            zeile.rechtsbuendig(16, QString::number(z.Tore));
            wennGesetzt(zeile, 29, z.Elfmetertore);
            wennGesetzt(zeile, 43, z.Freistosstore);
            wennGesetzt(zeile, 57, z.Kopfballtore);
            wennGesetzt(zeile, 70, z.Eigentore);
        } else {
            historie::SchreibeZeile<Art>(aus, z);
        }
    }
    return aus.abschliessen();
}

template <typename Zeile>
void LigaHistorie<Zeile>::baueDruckZeilen() {
    druck_.clear();
    for (const Zeile& z : zeilen_) {
        DruckZeile d{};
        d.Saison = z.Saison.q();
        if constexpr (IstZuschauerHistorie<Zeile>) {
            d.Zuschauer = z.Zuschauer;
            d.Schnitt = z.Schnitt;
        } else {
            d.Werte = historie::DruckWerte<Art>(z);
        }
        druck_.push_back(d);
    }
}

template <typename Zeile>
const typename LigaHistorie<Zeile>::DruckZeile& LigaHistorie<Zeile>::HoleZeile(int k) const {
    return historie::ZeileOderLeer(druck_, k);
}

template <typename Zeile>
LigaHistoryQuellZeile LigaHistorie<Zeile>::GrafikZeile(int k) const {
    return historie::GrafikWerte<Art>(Reihe(k));
}

std::vector<TLigaSaisonEintrag> SaisonInfoEintraege(const QString& saison, char art) {
    std::vector<TLigaSaisonEintrag> eintraege;
    const pfad::Vorgang vorgang;
    TLigaSaisonList liste(LigaControl);
    liste.Suchen(ZeilenSaisonMaske(saison, art));
    for (int i = 1; i <= liste.AnzahlSaisons(); ++i) eintraege.push_back(liste.Eintrag(i));
    return eintraege;
}

void LadeSaisonInfo(const TLigaSaisonEintrag& eintrag) {
    WaehleLigaNachExt(eintrag.LigaExt.sv());
    LigaControl.Saison = eintrag.Saison;
    ClearSaisonDaten();
    LadeSaisonDaten(eintrag.Saison.sv(), eintrag.LigaExt.sv(), eintrag.DatenPfad);
}

QString SaisonNichtGefundenText() {
    return QStringLiteral("Fehler in der Internen Saisontabelle. Die Saison konnte nicht gefunden werden.");
}

template class LigaHistorie<TLigaZuschauerZeile>;
template class LigaHistorie<TLigaElfmeterZeile>;
template class LigaHistorie<TLigaKartenZeile>;
template class LigaHistorie<TLigaToreZeile>;
