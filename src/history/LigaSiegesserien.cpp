#include "history/LigaSiegesserien.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <iterator>
#include <type_traits>
#include <unordered_map>

#include "core/AuswahlsortierungNachRang.h"
#include "core/SeitenweiseAusgabe.h"
#include "core/TextExport.h"
#include "core/VereinsLookups.h"
#include "history/RekordSaisons.h"

namespace {

QString Zahl(int wert) { return QString::number(wert); }

// Appends `wert` as QString::number writes it.
void HaengeZahlAn(QString& text, int wert) {
    char ziffern[12];
    const char* const ende = std::to_chars(std::begin(ziffern), std::end(ziffern), wert).ptr;
    text.append(QLatin1StringView(ziffern, ende - ziffern));
}

// The length or a matchday as the grid shows it: `eins` blanks before one digit, else `mehr`;
// built in one text.
QString Eingerueckt(int wert, int eins, int mehr, QLatin1StringView ende = {}) {
    const int blanks = wert <= 9 ? eins : mehr;
    QString text;
    text.reserve(blanks + 11 + ende.size());
    text.resize(blanks, u' ');
    HaengeZahlAn(text, wert);
    text.append(ende);
    return text;
}

// The names of the clubs of a list's lines, each looked up and converted once.
class VereinsNamen {
public:
    const QString& operator()(std::uint16_t verein) {
        const auto [platz, neu] = namen_.try_emplace(verein);
        if (neu) platz->second = VereinsName(verein);
        return platz->second;
    }

private:
    std::unordered_map<std::uint16_t, QString> namen_;
};

// "Heim - Gast", built in one text.
QString Paarung(const TSpielpaarung& spiel, VereinsNamen& namen) {
    const QString& heim = namen(spiel.HeimVerein);
    const QString& gast = namen(spiel.GastVerein);
    QString text;
    text.reserve(heim.size() + 3 + gast.size());
    text.append(heim).append(QLatin1StringView(" - ")).append(gast);
    return text;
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

// The column titles of a streak export on header lines `zeile` and `zeile` + 1: the length's
// from column `links` on, the pairing's at column `paarung`.
void SchreibeSerienKopf(SeitenweiseAusgabe& aus, int zeile, int links, int paarung) {
    aus.kopf(zeile).einfuegen(links, QStringLiteral("Anzahl"));
    aus.kopf(zeile).einfuegen(links + 8, QStringLiteral("Start"));
    aus.kopf(zeile).einfuegen(links + 26, QStringLiteral("Ende"));
    aus.kopf(zeile + 1).einfuegen(links, QStringLiteral("Spiele"));
    aus.kopf(zeile + 1).einfuegen(links + 8, QStringLiteral("Saison"));
    aus.kopf(zeile + 1).einfuegen(links + 16, QStringLiteral("von Spt."));
    aus.kopf(zeile + 1).einfuegen(links + 26, QStringLiteral("Saison"));
    aus.kopf(zeile + 1).einfuegen(links + 34, QStringLiteral("bis Spt."));
    aus.kopf(zeile + 1).einfuegen(paarung, QStringLiteral("Spielpaarung"));
    aus.kopf(zeile + 1).einfuegen(links + 99, QStringLiteral("Ergebnis"));
}

// The lines of the streaks in a streak export, one per match: on a streak's first match what
// `vorne` writes of it, its length ending at column `links` + 3 and its start and end (season
// and matchday); the pairing at column `paarung` and the result.
template <typename Serie, typename Vorne>
void SchreibeSerien(SeitenweiseAusgabe& aus, const std::vector<Serie>& serien, int links, int paarung, Vorne vorne) {
    VereinsNamen namen;
    for (const Serie& s : serien) {
        bool erste = true;
        for (const TSerienSpiel& spiel : s.Spiele) {
            AusgabeZeile& z = aus.neueZeile();
            if (erste) {
                vorne(z, s);
                z.rechtsbuendig(links + 3, Zahl(s.Laenge));
                z.einfuegen(links + 8, s.StartSaison);
                z.rechtsbuendig(links + 21, Zahl(s.StartSpieltag) + u'.');
                z.einfuegen(links + 26, s.EndSaison);
                z.rechtsbuendig(links + 39, Zahl(s.EndSpieltag) + u'.');
            }
            z.einfuegen(paarung, Paarung(spiel.Spiel, namen));
            z.rechtsbuendig(links + 102, Zahl(spiel.Spiel.HeimTore));
            z.einfuegen(links + 103, u':' + Zahl(spiel.Spiel.GastTore));
            erste = false;
        }
    }
}

// The pairing and result texts of grid lines: a pairing or result met again is the same text,
// built once and shared.
class SpielTexte {
public:
    explicit SpielTexte(int einzug) : einzug_(einzug) {}

    const QString& Name(std::uint16_t verein) { return namen_(verein); }
    const QString& Paarung(const TSpielpaarung& spiel) {
        const auto [platz, neu] = paarungen_.try_emplace(std::uint32_t{spiel.HeimVerein} << 16 | spiel.GastVerein);
        if (neu) platz->second = ::Paarung(spiel, namen_);
        return platz->second;
    }
    const QString& Ergebnis(const TSpielpaarung& spiel) {
        const auto [platz, neu] = ergebnisse_.try_emplace(std::uint16_t(spiel.HeimTore << 8 | spiel.GastTore));
        if (neu) platz->second = SerienErgebnis(spiel, einzug_);
        return platz->second;
    }

private:
    int einzug_;
    VereinsNamen namen_;
    std::unordered_map<std::uint32_t, QString> paarungen_;
    std::unordered_map<std::uint16_t, QString> ergebnisse_;
};

// The grid lines of the streaks, one per match: on a streak's first match the cells `kopf`
// gives of it (as many blank cells on the others), then the pairing and the result.
template <typename Serie, typename Kopf>
std::vector<QStringList> SpielZellen(const std::vector<Serie>& serien, int einzug, Kopf kopf) {
    std::size_t zeilen = 0;
    for (const Serie& s : serien) zeilen += s.Spiele.size();
    std::vector<QStringList> zellen;
    zellen.reserve(zeilen);
    SpielTexte texte(einzug);
    for (const Serie& s : serien) {
        if (s.Spiele.empty()) continue;
        const QStringList vorne = kopf(s, texte);
        bool erste = true;
        for (const TSerienSpiel& spiel : s.Spiele) {
            QStringList z;
            z.reserve(vorne.size() + 2);
            if (erste) {
                z.append(vorne);
            } else {
                z.resize(vorne.size());
            }
            z.append(texte.Paarung(spiel.Spiel));
            z.append(texte.Ergebnis(spiel.Spiel));
            zellen.push_back(std::move(z));
            erste = false;
        }
    }
    return zellen;
}

// Extends `s` by the matches of matchdays `von` to `bis` of season `e` as Verlaengere does one by
// one, without taking the matches into its list.
void VerlaengereUmTage(TSerienDaten& s, const TLigaSaisonEintrag& e, int von, int bis) {
    // Match by match: the season counts on the run's first match unless the streak's last one
    // was played in a season of the same name; the later ones of the run add no season.
    if (s.Laenge == 0 || !(s.EndSaison == e.Saison)) ++s.Saisons;
    if (s.Laenge == 0) {
        s.StartSaison = e.Saison;
        s.StartSpieltag = static_cast<std::uint16_t>(von);
    }
    const auto letzter = static_cast<std::uint16_t>(bis);
    if (s.StartSaison == e.Saison) s.LetzterSpieltagStartSaison = letzter;
    s.EndSaison = e.Saison;
    s.EndSpieltag = letzter;
    s.LetzterSpieltagEndSaison = letzter;
    s.LigaExt = e.LigaExt;
    s.Laenge = static_cast<std::uint16_t>(s.Laenge + bis - von + 1);
}

}  // namespace

std::uint16_t GezaehlterVerein(const TSpielpaarung& spiel, int modus) {
    const int differenz =
        modus == SerienModus::Niederlagen ? spiel.GastTore - spiel.HeimTore : spiel.HeimTore - spiel.GastTore;
    if (differenz > 0) return spiel.HeimVerein;
    if (differenz < 0 && spiel.GastVerein != spiel.HeimVerein) return spiel.GastVerein;
    return 0;
}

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
            Eingerueckt(s.StartSpieltag, 6, 4, QLatin1StringView(".")), QStringLiteral("  ") + s.EndSaison.q(),
            Eingerueckt(s.EndSpieltag, 6, 4, QLatin1StringView("."))};
}

QString SerienErgebnis(const TSpielpaarung& spiel, int einzug) {
    QString text;
    const int blanks = einzug + (spiel.HeimTore >= 10 ? 2 : 4);
    text.reserve(std::max(blanks, 0) + 23);
    text.resize(std::max(blanks, 0), u' ');
    HaengeZahlAn(text, spiel.HeimTore);
    text.append(u':');
    HaengeZahlAn(text, spiel.GastTore);
    return text;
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
    VerlaengereUmTage(s, e, spieltag, spieltag);
    s.Spiele.push_back({e.Saison, e.LigaExt, static_cast<std::uint16_t>(spieltag), spiel});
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
            // In the league view each part is the club's under its name of that season.
            if constexpr (std::is_same_v<Serie, TLigaSerie>) {
                if (teil.Spiele.empty()) teil.VereinsNummer = GezaehlterVerein(spiel.Spiel, modus_);
            }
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

template <typename Serie>
std::optional<TGelistetesSpiel> SerienListe<Serie>::Spiel(int zeile) const {
    const TSerienSpiel* spiel = SpielZuZeile(zeile);
    if (spiel == nullptr) return std::nullopt;
    return TGelistetesSpiel{spiel->LigaExt.q(), spiel->Saison.q(), spiel->Spieltag, spiel->Spiel.Spielnummer};
}

template <typename Serie>
const QStringList& SerienListe<Serie>::HoleZeile(int k) const {
    // A blank line of the grid's columns: a club's own streaks have no club column.
    static const QStringList leer(std::is_same_v<Serie, TLigaSerie> ? 8 : 7, QString());
    if (k < 1 || k > Zeilenanzahl()) return leer;
    return zellen_[static_cast<std::size_t>(k - 1)];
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
    std::vector<TLigaSerie> laufend;
    // The place in `laufend` of every club number met, -1 for the others: a club keeps its place
    // under all its names (AktuelleVereinsNummer), so that a run goes on through a name change.
    std::vector<int> platzVon(std::size_t{1} << 16, -1);
    std::vector<int> platzDesVereins(std::size_t{1} << 16, -1);
    // Per running streak: its row of the season's matchdays, -1 while no match of the season
    // counts for its club; and the first matchday of the season whose match it holds only in
    // that row (0: all its matches are in its list).
    std::vector<int> zeileVon;
    std::vector<std::uint16_t> offenAb;
    std::vector<int> mitZeile;  // the places given a row this season
    // Per row: the matchdays with a match that counts (bit tag - 1), and per matchday the
    // club's first such match; found in one pass over each matchday's matches.
    std::vector<std::uint64_t> tageMit;
    std::vector<const TSpielpaarung*> zaehlt;
    FuerJedeRekordSaison(fortschritt, [&](const TLigaSaisonEintrag& e) {
        if (!LadeRekordSaison(e)) return;
        LadeRekordSpieltage(e);
        const int vereine = std::min<int>(SaisonDaten.AnzahlVereine, 24);
        for (int v = 1; v <= vereine; ++v) {
            const std::uint16_t nummer = SaisonDaten.VereinsNummern[v];
            if (nummer == 0 || platzVon[nummer] >= 0) continue;
            int& platz = platzDesVereins[AktuelleVereinsNummer(nummer)];
            if (platz < 0) {
                platz = static_cast<int>(laufend.size());
                TLigaSerie neu;
                neu.VereinsNummer = nummer;
                laufend.push_back(std::move(neu));
                zeileVon.push_back(-1);
                offenAb.push_back(0);
            }
            platzVon[nummer] = platz;
        }
        const int tage = RekordSpieltage();  // at most 46: one bit each
        const auto tageZ = static_cast<std::size_t>(tage);
        for (int tag = 1; tag <= tage; ++tag) {
            const std::uint64_t bit = std::uint64_t{1} << (tag - 1);
            for (const TSpielpaarung& spiel : RekordSpieleAm(tag)) {
                const std::uint16_t verein = GezaehlterVerein(spiel, modus);
                if (verein == 0) continue;
                const int platz = platzVon[verein];
                if (platz < 0) continue;
                int& zeile = zeileVon[static_cast<std::size_t>(platz)];
                if (zeile < 0) {
                    zeile = static_cast<int>(mitZeile.size());
                    mitZeile.push_back(platz);
                    tageMit.push_back(0);
                    zaehlt.resize(zaehlt.size() + tageZ, nullptr);
                }
                std::uint64_t& mit = tageMit[static_cast<std::size_t>(zeile)];
                if ((mit & bit) == 0) {
                    mit |= bit;
                    zaehlt[static_cast<std::size_t>(zeile) * tageZ + static_cast<std::size_t>(tag - 1)] = &spiel;
                }
            }
        }
        // The matches of a streak's days `offenAb` up to its last one, from the club's row, into
        // its list: before its matchdays are read over, or when it is stored with its matches.
        const auto holeSpiele = [&](std::size_t k) {
            TLigaSerie& s = laufend[k];
            const TSpielpaarung* const* reihe = zaehlt.data() + static_cast<std::size_t>(zeileVon[k]) * tageZ;
            for (int tag = offenAb[k]; tag <= s.EndSpieltag; ++tag) {
                s.Spiele.push_back({e.Saison, e.LigaExt, static_cast<std::uint16_t>(tag), *reihe[tag - 1]});
            }
            offenAb[k] = 0;
        };
        // Club by club, each through the season's matchdays: the order in which streaks end. A
        // matchday without a match that counts ends a running streak; for a club without a
        // streak running it changes nothing. A run of matchdays with a match that counts extends
        // the streak by all of them at once; their matches are taken into its list only when it
        // is stored with them (Beende) or runs on past the season.
        for (std::size_t k = 0; k < laufend.size(); ++k) {
            TLigaSerie& s = laufend[k];
            const int zeile = zeileVon[k];
            if (zeile < 0 && s.Laenge == 0) continue;
            const std::uint64_t mit = zeile < 0 ? 0 : tageMit[static_cast<std::size_t>(zeile)];
            int tag = 0;  // the matchdays before tag + 1 are done
            while (tag < tage) {
                const std::uint64_t rest = mit >> tag;
                const int ohne = std::countr_zero(rest);  // 64 when no later matchday counts
                if (ohne > 0) {
                    if (s.Laenge > 0) {
                        if (offenAb[k] != 0) {
                            if (s.Laenge > 1 && s.Laenge >= ohneSpieleUnter) holeSpiele(k);
                            offenAb[k] = 0;
                        }
                        Beende(s, ohneSpieleUnter);
                    }
                    tag += ohne;
                    continue;
                }
                const int lauf = std::countr_one(rest);
                // A streak is the club's under the name of its first match.
                if (s.Laenge == 0)
                    s.VereinsNummer = GezaehlterVerein(
                        *zaehlt[static_cast<std::size_t>(zeile) * tageZ + static_cast<std::size_t>(tag)], modus);
                if (offenAb[k] == 0) offenAb[k] = static_cast<std::uint16_t>(tag + 1);
                VerlaengereUmTage(s, e, tag + 1, tag + lauf);
                tag += lauf;
            }
            if (offenAb[k] != 0) holeSpiele(k);
        }
        for (const int platz : mitZeile) zeileVon[static_cast<std::size_t>(platz)] = -1;
        mitZeile.clear();
        tageMit.clear();
        zaehlt.clear();
    });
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
    zellen_ = SpielZellen(serien_, einzug_, [](const TLigaSerie& s, SpielTexte& texte) {
        return QStringList{texte.Name(s.VereinsNummer)} << SerienKopfZellen(s);
    });
}

int LigaSiegesserien::SchreibeTextExport() const {
    SeitenweiseAusgabe aus(SerienFormat(138, 137, 8));
    aus.kopf(1).einfuegen(1, labelLiga_);
    aus.kopf(2).einfuegen(1, ExportTitel(modus_, teilung_));
    aus.kopf(3).einfuegen(1, QString(138, u'_'));
    aus.kopf(6).einfuegen(1, QStringLiteral("Mannschaft"));
    SchreibeSerienKopf(aus, 6, 31, 74);
    aus.kopf(8).einfuegen(1, QString(138, u'_'));
    SchreibeSerien(aus, serien_, 31, 74,
                   [](AusgabeZeile& z, const TLigaSerie& s) { z.einfuegen(1, VereinsName(s.VereinsNummer)); });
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
    TVereinsSerie laufend;
    FuerJedeRekordSaison(fortschritt, [&](const TLigaSaisonEintrag& e) {
        const std::uint16_t nummer = VereinsNummerZurSaison(e.Saison.sv(), verein);
        // A season without the club is passed over: its run goes on in the next season it plays.
        if (!LadeRekordSaison(e) || !SpieltRekordSaison(nummer)) return;
        LadeRekordSpieltage(e);
        for (int tag = 1; tag <= RekordSpieltage(); ++tag) {
            const TSpielpaarung* gespielt = nullptr;
            for (const TSpielpaarung& spiel : RekordSpieleAm(tag)) {
                if (spiel.Spielstatus == 1 && (spiel.HeimVerein == nummer || spiel.GastVerein == nummer)) {
                    gespielt = &spiel;
                    break;
                }
            }
            if (gespielt != nullptr && ZaehltFuerVerein(*gespielt, nummer, modus)) {
                Verlaengere(laufend, e, tag, *gespielt);
            } else {
                Beende(laufend);
            }
        }
    });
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
    zellen_ = SpielZellen(serien_, einzug_, [](const TVereinsSerie& s, SpielTexte&) { return SerienKopfZellen(s); });
}

int LigaSiegesserieVerein::SchreibeTextExport() const {
    SeitenweiseAusgabe aus(SerienFormat(120, 107, 9));
    aus.kopf(1).einfuegen(1, labelLiga_);
    aus.kopf(2).einfuegen(1, ExportTitel(modus_, teilung_) + vereinsName_);
    aus.kopf(3).einfuegen(1, QString(120, u'_'));
    SchreibeSerienKopf(aus, 7, 1, 45);
    aus.kopf(9).einfuegen(1, QString(120, u'_'));
    SchreibeSerien(aus, serien_, 1, 45, [](AusgabeZeile&, const TVereinsSerie&) {});
    return aus.abschliessen(60);
}
