#include "history/LigaSiegesserien.h"

#include <algorithm>

#include "core/AuswahlsortierungNachRang.h"
#include "core/IoFehler.h"
#include "core/Pfade.h"
#include "core/SaisonDateien.h"
#include "core/SeitenweiseAusgabe.h"
#include "core/TLigaControl.h"
#include "core/TLigaSaisonListClass.h"
#include "core/TextExport.h"
#include "core/VereinsLookups.h"

namespace {

// The season entry's record and matchdays in memory; false when its record cannot be read (a
// missing or damaged file contributes nothing).
bool LadeSaison(const TLigaSaisonEintrag& e) {
    ClearSaisonDaten();
    ClearSpieltage();
    try {
        return LadeSaisonDaten(e.Saison.sv(), e.LigaExt.sv(), e.DatenPfad);
    } catch (const IoFehler&) {
        ClearSaisonDaten();
        return false;
    }
}

void LadeSpieltageDerSaison(const TLigaSaisonEintrag& e) {
    try {
        LadeSpieltage(e.Saison.sv(), e.LigaExt.sv(), e.DatenPfad);
    } catch (const IoFehler&) {
        ClearSpieltage();
    }
}

int AnzahlTage() { return std::min<int>(SaisonDaten.AnzahlSpieltage, 46); }
int SpieleProTag() { return std::min<int>(SaisonDaten.SpieleProSpieltag, 12); }

bool SpieltVerein(std::uint16_t verein) {
    for (int i = 1; i <= 24; ++i) {
        if (SaisonDaten.VereinsNummern[i] == verein) return true;
    }
    return false;
}

QString Zahl(int wert) { return QString::number(wert); }

// The length or a matchday as the grid shows it: `eins` blanks before one digit, else `mehr`.
QString Eingerueckt(int wert, int eins, int mehr, const QString& ende = {}) {
    return QString(wert <= 9 ? eins : mehr, u' ') + Zahl(wert) + ende;
}

QString Paarung(const TSpielpaarung& spiel) {
    return VereinsName(spiel.HeimVerein) + QStringLiteral(" - ") + VereinsName(spiel.GastVerein);
}

// The pages of a streak export: rows up to page line 56, the rule and "Seite n" ending in the
// last column after them, the last page's closing on lines 60 and 61.
TSeitenFormat SerienFormat(int breite, int schnitt, int kopfzeilen) {
    TSeitenFormat f;
    f.Breite = breite;
    f.Schnittbreite = schnitt;
    f.Kopfzeilen = kopfzeilen;
    f.LetzteEintragszeile = 56;
    f.RegelLaenge = schnitt;
    f.SeitenEnde = schnitt;
    return f;
}

}  // namespace

bool ZaehltFuerVerein(const TSpielpaarung& spiel, std::uint16_t verein, int modus) {
    int eigene = 0;
    int andere = 0;
    if (spiel.HeimVerein == verein) {
        eigene = spiel.HeimTore;
        andere = spiel.GastTore;
    } else if (spiel.GastVerein == verein) {
        eigene = spiel.GastTore;
        andere = spiel.HeimTore;
    } else {
        return false;
    }
    return modus == SerienModus::Niederlagen ? eigene < andere : eigene > andere;
}

QStringList SerienKopfZellen(const TSerienDaten& s) {
    return {Eingerueckt(s.Laenge, 7, 5), QStringLiteral("  ") + s.StartSaison.q(),
            Eingerueckt(s.StartSpieltag, 6, 4, QStringLiteral(".")), QStringLiteral("  ") + s.EndSaison.q(),
            Eingerueckt(s.EndSpieltag, 6, 4, QStringLiteral("."))};
}

QString SerienErgebnis(const TSpielpaarung& spiel, int einzug) {
    return QString(einzug + (spiel.HeimTore >= 10 ? 2 : 4), u' ') + Zahl(spiel.HeimTore) + u':' + Zahl(spiel.GastTore);
}

template <typename Serie>
void SerienListe<Serie>::LeereSerie(Serie& s) {
    s.StartSaison = std::string_view{};
    s.EndSaison = std::string_view{};
    s.StartSpieltag = s.EndSpieltag = 0;
    s.LetzterSpieltagStartSaison = s.LetzterSpieltagEndSaison = 0;
    s.Laenge = 0;
    s.LigaExt = std::string_view{};
    s.Saisons = 0;
    s.Spiele.clear();
}

template <typename Serie>
void SerienListe<Serie>::Verlaengere(Serie& s, const TLigaSaisonEintrag& e, int spieltag, const TSpielpaarung& spiel) {
    const auto tag = static_cast<std::uint16_t>(spieltag);
    if (s.Laenge == 0 || !(s.EndSaison == e.Saison)) ++s.Saisons;
    if (s.Laenge == 0) {
        s.StartSaison = e.Saison;
        s.StartSpieltag = tag;
    }
    if (s.StartSaison == e.Saison) s.LetzterSpieltagStartSaison = tag;
    s.EndSaison = e.Saison;
    s.EndSpieltag = tag;
    s.LetzterSpieltagEndSaison = tag;
    s.LigaExt = e.LigaExt;
    ++s.Laenge;
    s.Spiele.push_back({e.Saison, e.LigaExt, tag, spiel});
}

template <typename Serie>
void SerienListe<Serie>::Beende(Serie& laufend, int ohneSpieleUnter) {
    if (laufend.Laenge > 1 && laufend.Laenge < ohneSpieleUnter) {
        // Stored without its matches; the running streak keeps their room for the next one.
        std::vector<TSerienSpiel> spiele = std::move(laufend.Spiele);
        laufend.Spiele.clear();
        serien_.push_back(laufend);
        laufend.Spiele = std::move(spiele);
    } else if (laufend.Laenge > 1) {
        serien_.push_back(std::move(laufend));
    }
    LeereSerie(laufend);
}

template <typename Serie>
void SerienListe<Serie>::TeileSerien() {
    const std::size_t anzahl = serien_.size();
    for (std::size_t i = 0; i < anzahl; ++i) {
        if (serien_[i].StartSaison == serien_[i].EndSaison) continue;
        if (serien_[i].Spiele.empty()) {
            // Stored without its matches: its parts are shorter still; only their places count.
            const Serie teil = serien_[i];
            for (int t = 1; t < teil.Saisons; ++t) serien_.push_back(teil);
            continue;
        }
        const Serie alt = serien_[i];
        // One part per season, the matches of each season in order.
        std::vector<Serie> teile;
        for (const TSerienSpiel& spiel : alt.Spiele) {
            if (teile.empty() || !(teile.back().StartSaison == spiel.Saison)) {
                Serie teil = alt;
                teil.Spiele.clear();
                teil.StartSaison = spiel.Saison;
                teil.EndSaison = spiel.Saison;
                teil.StartSpieltag = spiel.Spieltag;
                teile.push_back(std::move(teil));
            }
            Serie& teil = teile.back();
            teil.Spiele.push_back(spiel);
            teil.EndSpieltag = spiel.Spieltag;
            teil.LetzterSpieltagStartSaison = spiel.Spieltag;
            teil.LetzterSpieltagEndSaison = spiel.Spieltag;
            teil.LigaExt = spiel.LigaExt;
            teil.Laenge = static_cast<std::uint16_t>(teil.Spiele.size());
        }
        serien_[i] = std::move(teile.front());
        for (std::size_t t = 1; t < teile.size(); ++t) serien_.push_back(std::move(teile[t]));
    }
}

template <typename Serie>
void SerienListe<Serie>::Schwelle(int minimum) {
    // The order of the exchange selection sort: longest first, among equal lengths the earlier
    // start season. Only the streaks kept are ranked; the thousands of short ones only hold places.
    const std::size_t lang = auswahlSortiereVorn(
        serien_,
        [](const Serie& spaeter, const Serie& bisher) {
            if (spaeter.Laenge != bisher.Laenge) return spaeter.Laenge > bisher.Laenge;
            return spaeter.StartSaison.sv() < bisher.StartSaison.sv();
        },
        [minimum](const Serie& s) { return s.Laenge >= minimum; });
    serien_.resize(lang);
}

template <typename Serie>
int SerienListe<Serie>::Spielzeilen() const {
    int n = 0;
    for (const Serie& s : serien_) n += static_cast<int>(s.Spiele.size());
    return n;
}

template <typename Serie>
bool SerienListe<Serie>::SpielDerZeile(int zeile, int& serie, int& spiel) const {
    if (zeile < 1) return false;
    int rest = zeile;
    for (std::size_t i = 0; i < serien_.size(); ++i) {
        const int n = static_cast<int>(serien_[i].Spiele.size());
        if (rest <= n) {
            serie = static_cast<int>(i) + 1;
            spiel = rest;
            return true;
        }
        rest -= n;
    }
    return false;
}

template <typename Serie>
const TSerienSpiel* SerienListe<Serie>::SpielZuZeile(int zeile) const {
    int i = 0;
    int j = 0;
    if (!SpielDerZeile(zeile, i, j)) return nullptr;
    return &serien_[static_cast<std::size_t>(i - 1)].Spiele[static_cast<std::size_t>(j - 1)];
}

template class SerienListe<TLigaSerie>;
template class SerienListe<TVereinsSerie>;

// ---- league view

QString LigaSiegesserien::ModusText(int modus, int teilung) {
    const bool siege = modus != SerienModus::Niederlagen;
    if (teilung == SerienModus::InnerhalbSaison) {
        return siege ? QStringLiteral("Die längsten Siegesserien innerhalb einer Saison.")
                     : QStringLiteral("Die längsten Niederlagenserien innerhalb einer Saison.");
    }
    return siege ? QStringLiteral("Saison übergreifende Siegesserien.")
                 : QStringLiteral("Saison übergreifende Niederlagenserien.");
}

QString LigaSiegesserien::ExportTitel(int modus, int teilung) {
    const bool siege = modus != SerienModus::Niederlagen;
    if (teilung == SerienModus::InnerhalbSaison) {
        return siege ? QStringLiteral("Die längste Siegesserien innerhalb einer Saison")
                     : QStringLiteral("Die längste Niederlagenserie innerhalb einer Saison");
    }
    return siege ? QStringLiteral("Die längste Saison übergreifende Siegesserien")
                 : QStringLiteral("Die längste Saison übergreifende Niederlagenserien");
}

void LigaSiegesserien::BerechneStatistik(int modus, const Fortschritt& fortschritt, int ohneSpieleUnter) {
    serien_.clear();
    modus_ = modus;
    const pfad::Vorgang vorgang;
    TLigaSaisonList liste(LigaControl);
    liste.Suchen(QStringLiteral("*E."));
    std::vector<TLigaSerie> laufend;
    // The place in `laufend` of every club number met, -1 for the others.
    std::vector<int> platzVon(std::size_t{1} << 16, -1);
    // Per running streak and matchday of the season: the club's first match that counts, or
    // nullptr; found in one pass over each matchday's matches.
    std::vector<const TSpielpaarung*> zaehlt;
    const int anzahl = liste.AnzahlSaisons();
    for (int i = 1; i <= anzahl; ++i) {
        if (fortschritt) fortschritt(i, anzahl);
        const TLigaSaisonEintrag e = liste.Eintrag(i);
        if (!LadeSaison(e)) continue;
        LadeSpieltageDerSaison(e);
        const int vereine = std::min<int>(SaisonDaten.AnzahlVereine, 24);
        for (int v = 1; v <= vereine; ++v) {
            const std::uint16_t nummer = SaisonDaten.VereinsNummern[v];
            if (nummer == 0 || platzVon[nummer] >= 0) continue;
            platzVon[nummer] = static_cast<int>(laufend.size());
            TLigaSerie neu;
            neu.VereinsNummer = nummer;
            laufend.push_back(std::move(neu));
        }
        const int tage = AnzahlTage();
        const int spiele = SpieleProTag();
        zaehlt.assign(laufend.size() * static_cast<std::size_t>(tage), nullptr);
        for (int tag = 1; tag <= tage; ++tag) {
            for (int p = 1; p <= spiele; ++p) {
                const TSpielpaarung& spiel = Spieltage[tag].Paarungen[p];
                for (const std::uint16_t verein : {spiel.HeimVerein, spiel.GastVerein}) {
                    const int platz = platzVon[verein];
                    if (platz < 0) continue;
                    const TSpielpaarung*& erstes =
                        zaehlt[static_cast<std::size_t>(platz) * static_cast<std::size_t>(tage) +
                               static_cast<std::size_t>(tag - 1)];
                    if (erstes == nullptr && ZaehltFuerVerein(spiel, verein, modus)) erstes = &spiel;
                }
            }
        }
        // Club by club, each through the season's matchdays: the order in which streaks end.
        for (std::size_t k = 0; k < laufend.size(); ++k) {
            TLigaSerie& s = laufend[k];
            const TSpielpaarung* const* tagesSpiele = zaehlt.data() + k * static_cast<std::size_t>(tage);
            for (int tag = 1; tag <= tage; ++tag) {
                const TSpielpaarung* spiel = tagesSpiele[tag - 1];
                if (spiel != nullptr) {
                    Verlaengere(s, e, tag, *spiel);
                } else {
                    Beende(s, ohneSpieleUnter);
                }
            }
        }
    }
    // Streaks still running at the end of the last season.
    for (TLigaSerie& s : laufend) Beende(s, ohneSpieleUnter);
}

void LigaSiegesserien::Berechne(int modus, int teilung, const Fortschritt& fortschritt) {
    BerechneStatistik(modus, fortschritt, Mindestlaenge);
    teilung_ = teilung;
    if (teilung == SerienModus::InnerhalbSaison) TeileSerien();
    Schwelle(Mindestlaenge);
    FuelleZellen();
}

void LigaSiegesserien::FuelleZellen() {
    zellen_.clear();
    for (const TLigaSerie& s : serien_) {
        bool erste = true;
        for (const TSerienSpiel& spiel : s.Spiele) {
            QStringList z;
            if (erste) {
                z << VereinsName(s.VereinsNummer) << SerienKopfZellen(s);
            } else {
                z << QString() << QString() << QString() << QString() << QString() << QString();
            }
            z << Paarung(spiel.Spiel) << SerienErgebnis(spiel.Spiel, einzug_);
            zellen_.push_back(z);
            erste = false;
        }
    }
}

const QStringList& LigaSiegesserien::HoleZeile(int k) const {
    static const QStringList leer{QString(), QString(), QString(), QString(),
                                  QString(), QString(), QString(), QString()};
    if (k < 1 || k > Zeilenanzahl()) return leer;
    return zellen_[static_cast<std::size_t>(k - 1)];
}

int LigaSiegesserien::SchreibeTextExport() const {
    SeitenweiseAusgabe aus(SerienFormat(138, 137, 8));
    aus.kopf(1).einfuegen(1, labelLiga_);
    aus.kopf(2).einfuegen(1, ExportTitel(modus_, teilung_));
    aus.kopf(3).einfuegen(1, QString(138, u'_'));
    aus.kopf(6).einfuegen(1, QStringLiteral("Mannschaft"));
    aus.kopf(6).einfuegen(31, QStringLiteral("Anzahl"));
    aus.kopf(6).einfuegen(39, QStringLiteral("Start"));
    aus.kopf(6).einfuegen(57, QStringLiteral("Ende"));
    aus.kopf(7).einfuegen(31, QStringLiteral("Spiele"));
    aus.kopf(7).einfuegen(39, QStringLiteral("Saison"));
    aus.kopf(7).einfuegen(47, QStringLiteral("von Spt."));
    aus.kopf(7).einfuegen(57, QStringLiteral("Saison"));
    aus.kopf(7).einfuegen(65, QStringLiteral("bis Spt."));
    aus.kopf(7).einfuegen(74, QStringLiteral("Spielpaarung"));
    aus.kopf(7).einfuegen(130, QStringLiteral("Ergebnis"));
    aus.kopf(8).einfuegen(1, QString(138, u'_'));
    for (const TLigaSerie& s : serien_) {
        bool erste = true;
        for (const TSerienSpiel& spiel : s.Spiele) {
            AusgabeZeile& z = aus.neueZeile();
            if (erste) {
                z.einfuegen(1, VereinsName(s.VereinsNummer));
                z.rechtsbuendig(34, Zahl(s.Laenge));
                z.einfuegen(39, s.StartSaison);
                z.rechtsbuendig(52, Zahl(s.StartSpieltag) + u'.');
                z.einfuegen(57, s.EndSaison);
                z.rechtsbuendig(70, Zahl(s.EndSpieltag) + u'.');
            }
            z.einfuegen(74, Paarung(spiel.Spiel));
            z.rechtsbuendig(133, Zahl(spiel.Spiel.HeimTore));
            z.einfuegen(134, u':' + Zahl(spiel.Spiel.GastTore));
            erste = false;
        }
    }
    return aus.abschliessen(60);
}

// ---- club view

QString LigaSiegesserieVerein::ExportTitel(int modus, int teilung) {
    const bool siege = modus != SerienModus::Niederlagen;
    if (teilung == SerienModus::InnerhalbSaison) {
        return siege ? QStringLiteral("Die längsten Siegesserien innerhalb einer Saison des ")
                     : QStringLiteral("Die längste Niederlagenserie innerhalb einer Saison des ");
    }
    return siege ? QStringLiteral("Saison übergreifende Siegesserien des ")
                 : QStringLiteral("Saison übergreifende Niederlagenserien des ");
}

void LigaSiegesserieVerein::BerechneStatistik(std::uint16_t verein, int modus, const Fortschritt& fortschritt) {
    serien_.clear();
    modus_ = modus;
    const pfad::Vorgang vorgang;
    TLigaSaisonList liste(LigaControl);
    liste.Suchen(QStringLiteral("*E."));
    TVereinsSerie laufend;
    const int anzahl = liste.AnzahlSaisons();
    for (int i = 1; i <= anzahl; ++i) {
        if (fortschritt) fortschritt(i, anzahl);
        const TLigaSaisonEintrag e = liste.Eintrag(i);
        const std::uint16_t nummer = VereinsNummerZurSaison(e.Saison.sv(), verein);
        // A season without the club is passed over: its run goes on in the next season it plays.
        if (!LadeSaison(e) || nummer == 0 || !SpieltVerein(nummer)) continue;
        LadeSpieltageDerSaison(e);
        for (int tag = 1; tag <= AnzahlTage(); ++tag) {
            const TSpielpaarung* gespielt = nullptr;
            for (int p = 1; p <= SpieleProTag() && gespielt == nullptr; ++p) {
                const TSpielpaarung& spiel = Spieltage[tag].Paarungen[p];
                if (spiel.Spielstatus == 1 && (spiel.HeimVerein == nummer || spiel.GastVerein == nummer)) {
                    gespielt = &spiel;
                }
            }
            if (gespielt != nullptr && ZaehltFuerVerein(*gespielt, nummer, modus)) {
                Verlaengere(laufend, e, tag, *gespielt);
            } else {
                Beende(laufend);
            }
        }
    }
    Beende(laufend);
}

void LigaSiegesserieVerein::Berechne(std::uint16_t verein, int modus, int teilung, const Fortschritt& fortschritt) {
    BerechneStatistik(verein, modus, fortschritt);
    teilung_ = teilung;
    if (teilung == SerienModus::InnerhalbSaison) TeileSerien();
    Schwelle(Mindestlaenge);
    FuelleZellen();
}

void LigaSiegesserieVerein::FuelleZellen() {
    zellen_.clear();
    for (const TVereinsSerie& s : serien_) {
        bool erste = true;
        for (const TSerienSpiel& spiel : s.Spiele) {
            QStringList z = erste ? SerienKopfZellen(s)
                                  : QStringList{QString(), QString(), QString(), QString(), QString()};
            z << Paarung(spiel.Spiel) << SerienErgebnis(spiel.Spiel, einzug_);
            zellen_.push_back(z);
            erste = false;
        }
    }
}

const QStringList& LigaSiegesserieVerein::HoleZeile(int k) const {
    static const QStringList leer{QString(), QString(), QString(), QString(), QString(), QString(), QString()};
    if (k < 1 || k > Zeilenanzahl()) return leer;
    return zellen_[static_cast<std::size_t>(k - 1)];
}

int LigaSiegesserieVerein::SchreibeTextExport() const {
    SeitenweiseAusgabe aus(SerienFormat(120, 107, 9));
    aus.kopf(1).einfuegen(1, labelLiga_);
    aus.kopf(2).einfuegen(1, ExportTitel(modus_, teilung_) + vereinsName_);
    aus.kopf(3).einfuegen(1, QString(120, u'_'));
    aus.kopf(7).einfuegen(1, QStringLiteral("Anzahl"));
    aus.kopf(7).einfuegen(9, QStringLiteral("Start"));
    aus.kopf(7).einfuegen(27, QStringLiteral("Ende"));
    aus.kopf(8).einfuegen(1, QStringLiteral("Spiele"));
    aus.kopf(8).einfuegen(9, QStringLiteral("Saison"));
    aus.kopf(8).einfuegen(17, QStringLiteral("von Spt."));
    aus.kopf(8).einfuegen(27, QStringLiteral("Saison"));
    aus.kopf(8).einfuegen(35, QStringLiteral("bis Spt."));
    aus.kopf(8).einfuegen(45, QStringLiteral("Spielpaarung"));
    aus.kopf(8).einfuegen(100, QStringLiteral("Ergebnis"));
    aus.kopf(9).einfuegen(1, QString(120, u'_'));
    for (const TVereinsSerie& s : serien_) {
        bool erste = true;
        for (const TSerienSpiel& spiel : s.Spiele) {
            AusgabeZeile& z = aus.neueZeile();
            if (erste) {
                z.rechtsbuendig(4, Zahl(s.Laenge));
                z.einfuegen(9, s.StartSaison);
                z.rechtsbuendig(22, Zahl(s.StartSpieltag) + u'.');
                z.einfuegen(27, s.EndSaison);
                z.rechtsbuendig(40, Zahl(s.EndSpieltag) + u'.');
            }
            z.einfuegen(45, Paarung(spiel.Spiel));
            z.rechtsbuendig(103, Zahl(spiel.Spiel.HeimTore));
            z.einfuegen(104, u':' + Zahl(spiel.Spiel.GastTore));
            erste = false;
        }
    }
    return aus.abschliessen(60);
}
