#include "history/VereinsHistorie.h"

#include <QDir>
#include <algorithm>
#include <optional>

#include "core/KaderDatei.h"
#include "core/LigaAuswahl.h"
#include "core/LigaBackup.h"
#include "core/LigaLookups.h"
#include "core/MannschaftDatei.h"
#include "core/Pfade.h"
#include "core/SaisonDateien.h"
#include "core/SaisonDetailLeser.h"
#include "core/Saisondatei.h"
#include "core/SeitenweiseAusgabe.h"
#include "core/SpielDetailDatei.h"
#include "core/TKaderEintrag.h"
#include "core/TLiga.h"
#include "core/TLigaControl.h"
#include "core/TLigaSaisonListClass.h"
#include "core/TMannschaft.h"
#include "core/TSaisonDaten.h"
#include "core/TSpielDetails.h"
#include "core/TSpielplanZusatzClass.h"
#include "core/TextRoutinen.h"
#include "core/VereinsLookups.h"
#include "core/ZPfad.h"
#include "history/HistorieKennzahlen.h"
#include "seasonstats/SaisonMasken.h"

namespace {

template <typename Zeile>
constexpr bool istElfmeter = std::is_same_v<Zeile, TVereinElfmeterZeile>;
template <typename Zeile>
constexpr bool istKarten = std::is_same_v<Zeile, TVereinKartenZeile>;
template <typename Zeile>
constexpr bool istTore = std::is_same_v<Zeile, TVereinToreZeile>;

using historie::Zahl;
using historie::ZahlOderLeer;

constexpr std::uint8_t Foulelfmeter = 3;
constexpr std::uint8_t Handelfmeter = 4;
constexpr std::uint8_t Freistoss = 5;
constexpr std::uint8_t Kopfball = 6;
constexpr std::uint8_t Eigentor = 99;

template <typename T>
void addiere(T& feld, std::int64_t wert) {
    feld = static_cast<T>(std::min<std::int64_t>(feld + wert, std::numeric_limits<T>::max()));
}

int Spieltagsgrenze() {
    return std::clamp<int>(SaisonDaten.AnzahlSpieltage, 0, static_cast<int>(decltype(Spieltage)::groesse));
}

bool SpieltInSaison(std::uint16_t verein) {
    const int anzahl = std::min<int>(SaisonDaten.AnzahlVereine, 24);
    for (int i = 1; i <= anzahl; ++i) {
        if (SaisonDaten.VereinsNummern[i] == verein) return true;
    }
    return false;
}

// The counts of one entry of the season list, for the club `verein` of that season; the
// records the kind needs are loaded. Spectators: the home matches in Heimspiele.
template <typename Zeile>
Zeile ZaehleEintrag(std::uint16_t verein) {
    Zeile z{};
    if constexpr (istKarten<Zeile>) {
        for (const TKaderEintrag& k : Kader) {
            if (k.VereinsNummer != verein) continue;
            addiere(z.Gelb, k.LigaZaehler.GelbeKarten);
            addiere(z.GelbRot, k.LigaZaehler.GelbRoteKarten);
            addiere(z.Rot, k.LigaZaehler.RoteKarten);
        }
        return z;
    } else {
        // The season's detail index and details, read once at the first match that needs them.
        std::optional<SaisonDetailLeser> details;
        const auto ladeSpiel = [&details](std::uint16_t spielnummer) {
            if (!details) details.emplace();
            return details->LadeSpiel(spielnummer);
        };
        for (int m = 1; m <= Spieltagsgrenze(); ++m) {
            for (const TSpielpaarung& s : Spieltage[m].Paarungen) {
                const bool heim = s.HeimVerein == verein;
                if constexpr (IstVereinsZuschauer<Zeile>) {
                    int position = 0;
                    if (!heim || s.Spielstatus != 1 || !SucheSpielIndex(s.Spielnummer, position)) continue;
                    addiere(z.Heimspiele, 1);
                    z.Zuschauer += SpielIndex.Zuschauer;
                    break;
                } else if constexpr (istElfmeter<Zeile>) {
                    if ((!heim && s.GastVerein != verein) || s.Spielstatus != 1 || !ladeSpiel(s.Spielnummer)) continue;
                    for (const TDetailDatensatz& satz : Ereignisse) {
                        if (satz.Detailart != 'T') continue;
                        for (const TSpielEreignis& ev : satz.Ereignis.Eintrag) {
                            if (ev.SpielerNummer == 0 || ev.VereinsNummer != verein) continue;
                            if (ev.Art != Foulelfmeter && ev.Art != Handelfmeter) continue;
                            addiere(z.Verwandelt, 1);
                            addiere(z.Elfmeter, 1);
                        }
                    }
                    if (VerschosseneElfmeter.Detailart == 'E') {
                        for (const std::uint16_t v : VerschosseneElfmeter.Elfmeter.VereinsNummern) {
                            if (v != verein) continue;
                            addiere(z.Verschossen, 1);
                            addiere(z.Elfmeter, 1);
                        }
                    }
                    break;
                } else {
                    if (!heim && s.GastVerein != verein) continue;
                    if (s.Spielstatus != 1 || (s.HeimTore == 0 && s.GastTore == 0)) continue;
                    addiere(z.Tore, heim ? s.HeimTore : s.GastTore);
                    if (!ladeSpiel(s.Spielnummer)) continue;
                    for (const TDetailDatensatz& satz : Ereignisse) {
                        if (satz.Detailart != 'T') continue;
                        for (const TSpielEreignis& ev : satz.Ereignis.Eintrag) {
                            if (ev.SpielerNummer == 0) continue;
                            if (ev.VereinsNummer == verein) {
                                if (ev.Art == Foulelfmeter || ev.Art == Handelfmeter) addiere(z.Elfmetertore, 1);
                                else if (ev.Art == Freistoss) addiere(z.Freistosstore, 1);
                                else if (ev.Art == Kopfball) addiere(z.Kopfballtore, 1);
                                else if (ev.Art == Eigentor) addiere(z.Eigentore, 1);
                            } else if (ev.Art == Eigentor) {
                                addiere(z.GegnerEigentore, 1);
                            }
                        }
                    }
                    break;
                }
            }
        }
        return z;
    }
}

// Walks the league family's season list of LigaControl with the mask, appending to `ziel`;
// `verein` is the club's number for the first entry and is followed from entry to entry.
// Entries of one season add into the row appended last.
template <typename Zeile>
void WalkeListe(const QString& maske, std::uint16_t verein, std::vector<Zeile>& ziel, const Fortschritt& fortschritt) {
    const pfad::Vorgang vorgang;
    // The detail lookups read the directory of LigaControl: each entry's own while it counts,
    // the league's again afterwards, also when a file cannot be read.
    struct PfadZurueck {
        QString pfad = LigaControl.DatenPfad;
        ~PfadZurueck() { LigaControl.DatenPfad = pfad; }
    } const zurueck;
    TLigaSaisonList liste(LigaControl);
    liste.Suchen(maske);
    const int anzahl = liste.AnzahlSaisons();
    QString letzteSaison;
    bool erste = true;
    for (int i = 1; i <= anzahl; ++i) {
        if (fortschritt) fortschritt(i, anzahl);
        const TLigaSaisonEintrag e = liste.Eintrag(i);
        ClearSaisonDaten();
        if constexpr (istKarten<Zeile>) ClearKader();
        else ClearSpieltage();
        const bool gelesen = LadeSaisonDaten(e.Saison.sv(), e.LigaExt.sv(), e.DatenPfad);
        verein = VereinsNummerZurSaison(e.Saison.sv(), verein);
        if (!gelesen || !SpieltInSaison(verein)) continue;
        if constexpr (istKarten<Zeile>) LadeKader(e.Saison.sv(), e.LigaExt.sv(), e.DatenPfad);
        else LadeSpieltage(e.Saison.sv(), e.LigaExt.sv(), e.DatenPfad);
        LigaControl.DatenPfad = e.DatenPfad;
        const Zeile summe = ZaehleEintrag<Zeile>(verein);
        if constexpr (IstVereinsZuschauer<Zeile>) {
            if (summe.Heimspiele == 0) continue;
        }
        const QString saison = e.Saison.q();
        if (erste || saison != letzteSaison) {
            erste = false;
            letzteSaison = saison;
            Zeile neu{};
            neu.Saison = e.Saison;
            if constexpr (IstVereinsZuschauer<Zeile>) {
                neu.LigaName = e.LigaName;
                neu.LigaKey = e.StammExt;
                neu.VereinsNummer = verein;
            } else if constexpr (istKarten<Zeile>) {
                neu.LigaExt = e.LigaExt;
            } else {
                neu.LigaExt = e.RundenStammExt.q().trimmed().isEmpty() ? e.LigaExt : e.RundenStammExt;
            }
            ziel.push_back(neu);
        }
        Zeile& z = ziel.back();
        if constexpr (IstVereinsZuschauer<Zeile>) {
            z.Zuschauer += summe.Zuschauer;
            addiere(z.Heimspiele, summe.Heimspiele);
            z.Schnitt = static_cast<std::int32_t>(RundeHalbGerade(double(z.Zuschauer) / z.Heimspiele));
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
            addiere(z.GegnerEigentore, summe.GegnerEigentore);
        }
    }
}

}  // namespace

QStringList VereinsHistorieVereine() { return AktuelleVereineMitNamenskette(); }

std::uint16_t VereinVonText(const QString& text) { return VereinsNummerVonName(NameVorKlammer(text)); }

template <typename Zeile>
QString VereinsHistorie<Zeile>::Fenstertitel() {
    if constexpr (IstVereinsZuschauer<Zeile>) return QStringLiteral("Liga Zuschauer Historie eines Vereins");
    else if constexpr (istElfmeter<Zeile>) return QStringLiteral("Liga Elfmeter Historie eines Vereins");
    else if constexpr (istKarten<Zeile>) return QStringLiteral("Liga Karten Historie eines Vereins");
    else return QStringLiteral("Liga Tore Historie eines Vereins");
}

template <typename Zeile>
QString VereinsHistorie<Zeile>::Ausgabetitel() {
    if constexpr (IstVereinsZuschauer<Zeile>) return QStringLiteral("Zuschauer Historie eines Vereins ausgeben");
    else return Fenstertitel() + QStringLiteral(" ausgeben");
}

template <typename Zeile>
QString VereinsHistorie<Zeile>::WarteText() {
    if constexpr (IstVereinsZuschauer<Zeile>)
        return QStringLiteral("Die Zuschauerdaten für die Liga-Historie werden ermittelt.\rBitte warten !");
    else if constexpr (istElfmeter<Zeile>)
        return QStringLiteral("Die Elfmeterstatistik für die Liga-Historie wird ermittelt.\r\rBitte warten !");
    else if constexpr (istKarten<Zeile>)
        return QStringLiteral("Die Kartenstatistik für die Liga-Historie wird ermittelt.\r\rBitte warten !");
    else
        return QStringLiteral("Die Tore für die Liga-Historie werden ermittelt.\r\rBitte warten !");
}

template <typename Zeile>
QString VereinsHistorie<Zeile>::LeerText() {
    if constexpr (IstVereinsZuschauer<Zeile>) return QStringLiteral("Keine Zuschauerdaten gefunden !");
    else if constexpr (istElfmeter<Zeile>) return QStringLiteral("Keine Elfmeterdaten gefunden !");
    else if constexpr (istKarten<Zeile>) return QStringLiteral("Keine Kartenstatistik gefunden !");
    else return QStringLiteral("Keine Tordaten gefunden !");
}

template <typename Zeile>
QStringList VereinsHistorie<Zeile>::Sortierungen() {
    return historie::Sortierungen(Art);
}

template <typename Zeile>
QStringList VereinsHistorie<Zeile>::Spaltentitel() {
    // The club's spectators come from several leagues: the league leads.
    QStringList titel = historie::Spaltentitel(Art);
    if constexpr (IstVereinsZuschauer<Zeile>) titel.prepend(QStringLiteral("Liga"));
    return titel;
}

template <typename Zeile>
int VereinsHistorie<Zeile>::Hilfe() {
    if constexpr (IstVereinsZuschauer<Zeile>) return 6140;
    else if constexpr (istElfmeter<Zeile>) return 6010;
    else if constexpr (istKarten<Zeile>) return 6050;
    else return 6100;
}

template <typename Zeile>
int VereinsHistorie<Zeile>::Grafikmodus() {
    if constexpr (IstVereinsZuschauer<Zeile>) return 2;
    else if constexpr (istElfmeter<Zeile>) return 9;
    else if constexpr (istKarten<Zeile>) return 7;
    else return 5;
}

template <typename Zeile>
char VereinsHistorie<Zeile>::Dateiart() {
    if constexpr (IstVereinsZuschauer<Zeile>) return Saisondateiart::Spieltagstatistikdatei;
    else if constexpr (istKarten<Zeile>) return Saisondateiart::Kaderdatei;
    else return Saisondateiart::Detaildatei;
}

template <typename Zeile>
void VereinsHistorie<Zeile>::BerechneStatistik(std::uint16_t verein, const QString& vereinText,
                                                const Fortschritt& fortschritt) {
    eigene_.clear();
    andere_.clear();
    zeilen_.clear();
    druck_.clear();
    verein_ = verein;
    vereinText_ = vereinText;
    labelLiga_ = QString::fromStdString(LigaNameVonExt(LigaControl.StammExt.sv()));
    if (verein != 0) WalkeListe<Zeile>(AlleSaisonsMaske(Dateiart()), verein, eigene_, fortschritt);
    zeilen_ = eigene_;
    Sortiere(item_);
}

template <typename Zeile>
void VereinsHistorie<Zeile>::BerechneAndereLigen(const Fortschritt& fortschritt) {
    andere_.clear();
    if constexpr (IstVereinsZuschauer<Zeile>) {
        KontextWache wache;
        const std::string aktuelle = LigaControl.LigaName.str();
        const std::size_t ligen = LigenInListe();
        std::vector<std::string> namen;
        for (std::size_t i = 1; i <= ligen; ++i) {
            const TLiga& l = LigaListe[i];
            if (l.LigaExt.sv() != l.StammExt.sv() || l.LigaName.empty() || l.LigaName.sv() == aktuelle) continue;
            const QString verzeichnis = VonZPfad(l.DatenPfad.q());
            if (verzeichnis.isEmpty() || !QDir(verzeichnis).exists()) continue;
            namen.push_back(l.LigaName.str());
        }
        for (const std::string& name : namen) {
            WaehleLiga(name);
            ClearMannschaften();
            LadeMannschaften();
            const std::uint16_t verein = VereinVonText(vereinText_);
            if (verein == 0) continue;
            WalkeListe<Zeile>(AlleSaisonsMaske(Saisondateiart::Spielplandatei), verein, andere_, fortschritt);
        }
        wache.beende();
    } else {
        (void)fortschritt;
    }
}

template <typename Zeile>
void VereinsHistorie<Zeile>::WaehleLigen(bool alle) {
    zeilen_ = eigene_;
    if (alle) zeilen_.insert(zeilen_.end(), andere_.begin(), andere_.end());
    Sortiere(item_);
}

template <typename Zeile>
void VereinsHistorie<Zeile>::Sortiere(int item) {
    item_ = item >= 0 && item < Sortierungen().size() ? item : 0;
    historie::Sortiere<Art>(zeilen_, item_, 2);
    baueDruckZeilen();
}

template <typename Zeile>
const Zeile& VereinsHistorie<Zeile>::Reihe(int k) const {
    return historie::ZeileOderLeer(zeilen_, k);
}

template <typename Zeile>
bool VereinsHistorie<Zeile>::KeineDaten() const {
    if (zeilen_.empty()) return true;
    if constexpr (istKarten<Zeile>) {
        const std::vector<std::int64_t> s = Gesamtwerte();
        return s[0] == 0 && s[1] == 0 && s[2] == 0;
    }
    return false;
}

template <typename Zeile>
std::vector<std::int64_t> VereinsHistorie<Zeile>::Gesamtwerte() const {
    return historie::Gesamtwerte<Art>(zeilen_);
}

template <typename Zeile>
bool VereinsHistorie<Zeile>::ZeigtEigentoreHinweis() const {
    if constexpr (istTore<Zeile>) {
        return std::any_of(zeilen_.begin(), zeilen_.end(), [](const Zeile& z) { return z.GegnerEigentore != 0; });
    }
    return false;
}

template <typename Zeile>
QString VereinsHistorie<Zeile>::EigentoreText() {
    return QStringLiteral("Tore Gesamt beinhaltet auch die Eigentore durch anderer Mannschaften. Die Anzahl "
                          "dieser Eigentore wird in Klammern angezeigt.");
}

template <typename Zeile>
QString VereinsHistorie<Zeile>::EigentoreHinweis() const {
    return ZeigtEigentoreHinweis() ? EigentoreText() : QString();
}

template <typename Zeile>
QStringList VereinsHistorie<Zeile>::Summen() const {
    return historie::SummenTexte(Gesamtwerte());
}

template <typename Zeile>
QStringList VereinsHistorie<Zeile>::Zellen(int k) const {
    const Zeile& z = Reihe(k);
    if constexpr (IstVereinsZuschauer<Zeile>) {
        const bool neueLiga = k == 1 || Reihe(k - 1).LigaName.sv() != z.LigaName.sv();
        return {neueLiga ? z.LigaName.q() : QStringLiteral(" "), z.Saison.q(),
                Zahl(z.Zuschauer, {21, 19, 17, 14, 12, 10, 7, 5}, true),
                Zahl(z.Schnitt, {17, 15, 13, 10, 8, 6, 4}, true)};
    } else if constexpr (istElfmeter<Zeile>) {
        return {z.Saison.q(), Zahl(z.Elfmeter, {13, 11, 9, 7, 5}), Zahl(z.Verwandelt, {17, 15, 13, 11, 9}),
                Zahl(z.Verschossen, {17, 15, 13, 11, 9})};
    } else if constexpr (istKarten<Zeile>) {
        return {z.Saison.q(), ZahlOderLeer(z.Gelb, {8, 6, 4, 2}), ZahlOderLeer(z.GelbRot, {7, 5, 3, 1}),
                ZahlOderLeer(z.Rot, {7, 5, 3, 1})};
    } else {
        const QString klammer = z.GegnerEigentore == 0
                                    ? QStringLiteral(" ")
                                    : QString(z.GegnerEigentore < 10 ? 6 : 4, u' ') +
                                          QStringLiteral("(%1)").arg(z.GegnerEigentore);
        return {z.Saison.q(),
                ZahlOderLeer(z.Tore, {8, 6, 4, 2}) + klammer,
                ZahlOderLeer(z.Elfmetertore, {9, 7, 5, 3}),
                ZahlOderLeer(z.Freistosstore, {9, 7, 5, 3}),
                ZahlOderLeer(z.Kopfballtore, {9, 7, 5, 3}),
                ZahlOderLeer(z.Eigentore, {7, 5, 3, 1})};
    }
}

template <typename Zeile>
QString VereinsHistorie<Zeile>::ExportTitel() const {
    // The cards' title says "eines Verein", as it always has.
    const QString titel = istKarten<Zeile> ? QStringLiteral("Liga Karten Historie eines Verein") : Fenstertitel();
    return titel + QStringLiteral(", sortiert nach ") + historie::SortiertNach(Art, item_ - 2);
}

template <typename Zeile>
QString VereinsHistorie<Zeile>::VereinsZeile() const {
    QString praefix;
    if constexpr (IstVereinsZuschauer<Zeile>) praefix = QStringLiteral("Zuschauerstatistik für ");
    else if constexpr (istElfmeter<Zeile>) praefix = QStringLiteral("Elfmeterstatistik für ");
    else if constexpr (istKarten<Zeile>) praefix = QStringLiteral("Kartenstatistik für ");
    else praefix = QStringLiteral("Torstatistik für ");
    return praefix + vereinText_.left(90);
}

template <typename Zeile>
int VereinsHistorie<Zeile>::VereinsSpalte() const {
    const auto h = RundeHalbGerade((74.0 - static_cast<double>(VereinsZeile().size())) / 2.0);
    // A club line too long to be centred starts at the first column.
    return std::max<int>(1, static_cast<int>(h) + (istKarten<Zeile> ? 1 : 5));
}

template <typename Zeile>
int VereinsHistorie<Zeile>::SchreibeTextExport() const {
    TSeitenFormat f;
    f.Breite = 80;
    f.LetzteEintragszeile = 58;
    f.RegelLaenge = 74;
    f.SeitenSpalte = 68;
    const QString regel74(74, u'_');
    const QStringList summen = Summen();
    if constexpr (IstVereinsZuschauer<Zeile>) {
        f.Breite = 83;
        f.Kopfzeilen = 10;
        f.Wiederholung = {1, 2, 3, 4, 5, 6, 7};
        f.RegelLaenge = 80;
        f.RegelSpalte = 3;
        f.SeitenSpalte = 76;
    } else if constexpr (istTore<Zeile>) {
        f.Kopfzeilen = 12;
        f.LetzteEintragszeile = 56;
        f.Wiederholung = {1, 2, 3, 4, 5, 6, 11, 12};
    } else {
        f.Kopfzeilen = 14;
        f.Wiederholung = {1, 2, 3, 4, 5, 6, 7, 13, 14};
    }
    SeitenweiseAusgabe aus(f);
    const int links = IstVereinsZuschauer<Zeile> ? 3 : 1;
    aus.kopf(1).einfuegen(links, labelLiga_);
    aus.kopf(2).einfuegen(links, ExportTitel());
    aus.kopf(3).einfuegen(links, IstVereinsZuschauer<Zeile> ? QString(80, u'_') : regel74);
    aus.kopf(istTore<Zeile> ? 5 : 6).einfuegen(VereinsSpalte(), VereinsZeile());
    if constexpr (IstVereinsZuschauer<Zeile>) {
        aus.kopf(9).einfuegen(3, QStringLiteral("Liga"));
        aus.kopf(9).einfuegen(40, QStringLiteral("Saison"));
        aus.kopf(9).einfuegen(49, QStringLiteral("Zuschauer Gesamt"));
        aus.kopf(9).einfuegen(67, QStringLiteral("Zuschauerschnitt"));
        aus.kopf(10).einfuegen(3, QString(80, u'_'));
        QString vorige;
        bool erste = true;
        for (const Zeile& z : zeilen_) {
            AusgabeZeile& zeile = aus.neueZeile();
            const QString liga = z.LigaName.q();
            if (erste || liga != vorige) zeile.einfuegen(3, liga.left(35));
            erste = false;
            vorige = liga;
            zeile.einfuegen(40, z.Saison.q());
            zeile.rechtsbuendig(60, Tausenderpunkte(QString::number(z.Zuschauer)));
            zeile.rechtsbuendig(76, Tausenderpunkte(QString::number(z.Schnitt)));
        }
    } else if constexpr (istElfmeter<Zeile> || istKarten<Zeile>) {
        aus.kopf(8).einfuegen(istElfmeter<Zeile> ? 8 : 6, QString(istElfmeter<Zeile> ? 64 : 65, u'-'));
        historie::SchreibeSummenKopf(Art, aus, 9, summen);
        for (const Zeile& z : zeilen_) historie::SchreibeZeile<Art>(aus, z);
    } else {
        aus.kopf(7).einfuegen(7, QString(62, u'-'));
        aus.kopf(8).einfuegen(7, QStringLiteral("Tore Gesamt: ") + summen[0]);
        aus.kopf(8).einfuegen(32, QStringLiteral("Elfmetertore: ") + summen[1]);
        aus.kopf(8).einfuegen(56, QStringLiteral("Eigentore: ") + summen[2]);
        aus.kopf(9).einfuegen(7, QString(62, u'-'));
        aus.kopf(11).einfuegen(1, QStringLiteral("Saison"));
        aus.kopf(11).einfuegen(10, QStringLiteral("Tore Gesamt"));
        aus.kopf(11).einfuegen(23, QStringLiteral("Elfmetertore"));
        aus.kopf(11).einfuegen(37, QStringLiteral("Freistoßtore"));
        aus.kopf(11).einfuegen(51, QStringLiteral("Kopfballtore"));
        aus.kopf(11).einfuegen(65, QStringLiteral("Eigentore"));
        aus.kopf(12).einfuegen(1, QString(73, u'_'));
        const auto wennGesetzt = [](AusgabeZeile& zeile, int spalte, std::int64_t wert) {
            if (wert != 0) zeile.rechtsbuendig(spalte, QString::number(wert));
        };
        const bool hinweis = ZeigtEigentoreHinweis();
        // The note's two lines, or two blank lines, stand above every page's rule.
        const QString text = hinweis ? EigentoreText() : QString();
        aus.setzeFusszeilen({{1, text.left(70)}, {1, text.mid(70, 55)}});
        for (const Zeile& z : zeilen_) {
            AusgabeZeile& zeile = aus.neueZeile();
            zeile.einfuegen(1, z.Saison.q());
            zeile.rechtsbuendig(hinweis ? 13 : 16, QString::number(z.Tore));
            if (z.GegnerEigentore != 0) zeile.rechtsbuendig(19, QStringLiteral("(%1)").arg(z.GegnerEigentore));
            wennGesetzt(zeile, 29, z.Elfmetertore);
            wennGesetzt(zeile, 43, z.Freistosstore);
            wennGesetzt(zeile, 57, z.Kopfballtore);
            wennGesetzt(zeile, 69, z.Eigentore);
        }
    }
    return aus.abschliessen();
}

template <typename Zeile>
void VereinsHistorie<Zeile>::baueDruckZeilen() {
    druck_.clear();
    for (const Zeile& z : zeilen_) {
        DruckZeile d{};
        d.Saison = z.Saison.q();
        if constexpr (IstVereinsZuschauer<Zeile>) {
            d.Liga = z.LigaName.q();
            d.Zuschauer = z.Zuschauer;
            d.Schnitt = z.Schnitt;
        } else {
            d.Werte = historie::DruckWerte<Art>(z);
            if constexpr (istTore<Zeile>) d.AndereEigentore = z.GegnerEigentore;
        }
        druck_.push_back(d);
    }
}

template <typename Zeile>
const typename VereinsHistorie<Zeile>::DruckZeile& VereinsHistorie<Zeile>::HoleZeile(int k) const {
    return historie::ZeileOderLeer(druck_, k);
}

template <typename Zeile>
LigaHistoryQuellZeile VereinsHistorie<Zeile>::GrafikZeile(int k) const {
    const Zeile& z = Reihe(k);
    LigaHistoryQuellZeile g = historie::GrafikWerte<Art>(z);
    if constexpr (IstVereinsZuschauer<Zeile>) g.LigaExt = z.LigaKey.q();
    else g.LigaExt = z.LigaExt.q();
    return g;
}

template <typename Zeile>
std::uint16_t VereinsHistorie<Zeile>::LadeSaisonInfo(int k) const {
    const Zeile& z = Reihe(k);
    const pfad::Vorgang vorgang;
    if constexpr (IstVereinsZuschauer<Zeile>) {
        WaehleLiga(z.LigaName.sv());
        LigaControl.Saison = z.Saison;
        ClearSaisonDaten();
        ClearMannschaften();
        LadeSaisonDaten(z.Saison.sv(), LigaControl.LigaExt.sv(), LigaControl.DatenPfad);
        LadeMannschaften();
        return VereinsNummerZurSaison(z.Saison.sv(), z.VereinsNummer);
    } else {
        WaehleLigaNachExt(z.LigaExt.sv());
        LigaControl.Saison = z.Saison;
        ClearSaisonDaten();
        ClearSpieltage();
        if constexpr (istKarten<Zeile>) ClearKader();
        const std::string_view ext = LigaControl.LigaExt.sv();
        LadeSaisonDaten(z.Saison.sv(), ext, LigaControl.DatenPfad);
        LadeSpieltage(z.Saison.sv(), ext, LigaControl.DatenPfad);
        if constexpr (istTore<Zeile>) SpielplanZusatz.Oeffnen(z.Saison.sv(), ext, LigaControl.DatenPfad);
        if constexpr (istKarten<Zeile>) LadeKader(z.Saison.sv(), ext, LigaControl.DatenPfad);
        SetzeLetztenSpielplanSpieltag();
        return VereinsNummerZurSaison(z.Saison.sv(), verein_);
    }
}

template <typename Zeile>
VereinsHistorie<Zeile> VereinsHistorie<Zeile>::MitZeilen(std::vector<Zeile> zeilen, const QString& labelLiga,
                                                          const QString& verein, int item) {
    VereinsHistorie h;
    h.eigene_ = zeilen;
    h.zeilen_ = std::move(zeilen);
    h.labelLiga_ = labelLiga;
    h.vereinText_ = verein;
    h.item_ = item;
    h.baueDruckZeilen();
    return h;
}

template class VereinsHistorie<TVereinZuschauerZeile>;
template class VereinsHistorie<TVereinElfmeterZeile>;
template class VereinsHistorie<TVereinToreZeile>;
template class VereinsHistorie<TVereinKartenZeile>;
