#include "matchdetails/Feldordnung.h"

#include <QFontMetricsF>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <utility>

namespace {

// The room between two captions of a row.
constexpr int kAbstand = 2;

// The picture's lines lie this far inside its edges, as fractions of its width across the
// pitch and of its length.
constexpr double kRandQuer = 0.025;
constexpr double kRandLaengs = 0.017;

// The lines of a penalty box in the picture, as fractions with their width: its sides across the
// pitch, its front along it from the goal line.
constexpr double kSeiteVon = 0.294;
constexpr double kSeiteBis = 0.306;
constexpr double kVorneVon = 0.132;
constexpr double kVorneBis = 0.141;

struct Eintrag {
    int tag;
    QString text;
    int links;  // where its place begins
    int platz;  // the width of its place
};

// Where a row's captions may stand: its height, from `oben` to `unten` (the band, less a part a
// line crosses), and its parts across (first and last pixel), between the lines that cross the
// whole band.
struct Reihenraum {
    double oben;
    double unten;
    std::vector<std::pair<int, int>> teile;

    int mitte() const { return static_cast<int>((oben + unten) / 2); }
    int hoehe() const { return static_cast<int>(unten - oben); }
};

// The lines of both penalty boxes of the picture drawn upright into `bild`.
std::vector<QRect> strafraumlinien(const QRect& bild) {
    const auto quer = [&bild](double von, double bis) {
        const int links = bild.left() + static_cast<int>(std::floor(bild.width() * von));
        return std::pair{links, bild.left() + static_cast<int>(std::ceil(bild.width() * bis)) - links};
    };
    const auto laengs = [&bild](double von, double bis) {
        const int oben = bild.top() + static_cast<int>(std::floor(bild.height() * von));
        return std::pair{oben, bild.top() + static_cast<int>(std::ceil(bild.height() * bis)) - oben};
    };
    std::vector<QRect> linien;
    // The box at the top from its goal line, then the one at the bottom.
    for (const auto& [vorne, seiten] : {std::pair{laengs(kVorneVon, kVorneBis), laengs(0, kVorneBis)},
                                       std::pair{laengs(1 - kVorneBis, 1 - kVorneVon), laengs(1 - kVorneBis, 1)}}) {
        const auto links = quer(kSeiteVon, kSeiteBis);
        const auto rechts = quer(1 - kSeiteBis, 1 - kSeiteVon);
        linien.emplace_back(links.first, seiten.first, links.second, seiten.second);
        linien.emplace_back(rechts.first, seiten.first, rechts.second, seiten.second);
        linien.emplace_back(links.first, vorne.first, rechts.first + rechts.second - links.first, vorne.second);
    }
    return linien;
}

// The room of the band from `oben` to `unten` on the playing area `flaeche`, in the half whose
// goal line is at the top (`heim`) or at the bottom: a line that crosses the whole band parts it
// across; a line that crosses the band's side towards the goal moves the room as high as the band
// away from it, towards the halfway line; one on the other side leaves the rest of the band.
Reihenraum raumDerReihe(const QRect& flaeche, const std::vector<QRect>& linien, double oben, double unten, bool heim) {
    Reihenraum raum{oben, unten, {}};
    const double hoehe = unten - oben;
    std::vector<std::pair<int, int>> waende;
    for (const QRect& l : linien) {
        if (l.top() >= raum.unten || l.bottom() + 1 <= raum.oben) continue;
        if (l.top() <= raum.oben && l.bottom() + 1 >= raum.unten) {
            waende.emplace_back(l.left(), l.right());
            continue;
        }
        const bool oberhalb = l.top() + l.bottom() + 1 < raum.oben + raum.unten;
        if (oberhalb) {
            raum.oben = l.bottom() + 1;
            if (heim) raum.unten = raum.oben + hoehe;
        } else {
            raum.unten = l.top();
            if (!heim) raum.oben = raum.unten - hoehe;
        }
    }
    std::sort(waende.begin(), waende.end());
    int links = flaeche.left();
    for (const auto& [von, bis] : waende) {
        raum.teile.emplace_back(links, von - 1 - kAbstand);
        links = bis + 1 + kAbstand;
    }
    raum.teile.emplace_back(links, flaeche.right());
    return raum;
}

// Places the captions `plaetze` (each at its place, `noetig` wide at least) side by side within
// the part from `links` to `rechts`: each stays at its place or moves aside for a neighbour, or,
// where the places leave no room for that, takes its caption's width and a like share of what is
// left, side by side from the left. False when the captions are wider than the part.
bool legeInTeil(Feldplatz* plaetze, const int* noetig, std::size_t anzahl, int links, int rechts) {
    if (anzahl == 0) return true;
    int ende = links;
    for (std::size_t i = 0; i < anzahl; ++i) {
        plaetze[i].rect.moveLeft(std::max(plaetze[i].rect.left(), ende));
        ende = plaetze[i].rect.right() + 1 + kAbstand;
    }
    int grenze = rechts + 1;
    for (std::size_t i = anzahl; i-- > 0;) {
        plaetze[i].rect.moveLeft(std::min(plaetze[i].rect.left(), grenze - plaetze[i].rect.width()));
        grenze = plaetze[i].rect.left() - kAbstand;
    }
    if (plaetze[0].rect.left() >= links) return true;
    const int breite = rechts + 1 - links;
    int summe = kAbstand * static_cast<int>(anzahl - 1);
    for (std::size_t i = 0; i < anzahl; ++i) summe += noetig[i];
    if (summe > breite) return false;
    const int anteil = (breite - summe) / static_cast<int>(anzahl);
    for (std::size_t i = 0; i < anzahl; ++i) {
        plaetze[i].rect = QRect(links, 0, noetig[i] + anteil, 0);
        links = plaetze[i].rect.right() + 1 + kAbstand;
    }
    return true;
}

// The row's captions in font `schrift`, on two lines where `zwei` (those that have a blank):
// their places, or none when they do not fit the room's height or its parts. The captions keep
// their order across the parts; of the ways to share them out, the one that moves them least
// from their places wins.
std::vector<Feldplatz> versuche(const std::vector<Eintrag>& reihe, const Reihenraum& raum, const QFont& schrift,
                                bool zwei, const Feldmass& mass) {
    std::vector<Feldplatz> anfang;
    std::vector<int> noetig;
    int hoehe = 0;
    for (const Eintrag& e : reihe) {
        const QString zeilen = zwei ? ZweiZeilen(e.text, schrift) : e.text;
        const QSize s = mass.groesse(schrift, zeilen);
        hoehe = std::max(hoehe, s.height());
        noetig.push_back(s.width());
        anfang.push_back({QRect(e.links, 0, std::max(s.width(), e.platz), 0), schrift, zeilen, true});
    }
    // Rows a whole band apart: labels as high as the band stand clear of each other.
    if (hoehe > raum.hoehe()) return {};
    std::vector<Feldplatz> beste;
    long long besteAbweichung = 0;
    // The first caption of each part after the first, rising.
    std::vector<std::size_t> grenzen(raum.teile.size() - 1, 0);
    const std::function<void(std::size_t, std::size_t)> teileAuf = [&](std::size_t teil, std::size_t ab) {
        if (teil < grenzen.size()) {
            for (std::size_t g = ab; g <= reihe.size(); ++g) {
                grenzen[teil] = g;
                teileAuf(teil + 1, g);
            }
            return;
        }
        std::vector<Feldplatz> plaetze = anfang;
        std::size_t von = 0;
        for (std::size_t t = 0; t < raum.teile.size(); ++t) {
            const std::size_t bis = t < grenzen.size() ? grenzen[t] : reihe.size();
            if (!legeInTeil(plaetze.data() + von, noetig.data() + von, bis - von, raum.teile[t].first,
                            raum.teile[t].second))
                return;
            von = bis;
        }
        long long abweichung = 0;
        for (std::size_t i = 0; i < reihe.size(); ++i) {
            const QRect& r = plaetze[i].rect;
            abweichung += std::abs(2 * r.left() + r.width() - 2 * reihe[i].links - reihe[i].platz);
        }
        if (beste.empty() || abweichung < besteAbweichung) {
            beste = std::move(plaetze);
            besteAbweichung = abweichung;
        }
    };
    teileAuf(0, 0);
    for (Feldplatz& p : beste) {
        p.rect.setTop(raum.mitte() - hoehe / 2);
        p.rect.setHeight(hoehe);
    }
    return beste;
}

// The last resort of a row too full at the smallest font: the captions share the width in
// proportion to their lengths and are shortened.
std::vector<Feldplatz> teile(const std::vector<Eintrag>& reihe, const QRect& flaeche, const Reihenraum& raum,
                             const QFont& schrift, const Feldmass& mass) {
    const QSize rand = mass.groesse(schrift, QString());
    const int hoehe = std::min(raum.hoehe(), mass.groesse(schrift, QStringLiteral("Xg")).height());
    const int mitteY = raum.mitte();
    std::vector<int> texte;
    long long summe = 0;
    for (const Eintrag& e : reihe) {
        texte.push_back(std::max(1, mass.groesse(schrift, e.text).width() - rand.width()));
        summe += texte.back();
    }
    const int anzahl = static_cast<int>(reihe.size());
    const long long frei = std::max(0, flaeche.width() - anzahl * (rand.width() + kAbstand));
    std::vector<Feldplatz> plaetze;
    int links = flaeche.left();
    for (std::size_t i = 0; i < reihe.size(); ++i) {
        const int breite = rand.width() + static_cast<int>(texte[i] * frei / summe);
        plaetze.push_back({QRect(links, mitteY - hoehe / 2, breite, hoehe), schrift, reihe[i].text, false});
        links += breite + kAbstand;
    }
    return plaetze;
}

}  // namespace

const std::vector<Feldreihe>& Feldreihen() {
    static const std::vector<Feldreihe> reihen = [] {
        const std::vector<double> fuenf{0.5, 1.5, 2.5, 3.5, 4.5};
        const std::vector<double> vier{1.0, 2.0, 3.0, 4.0};
        const auto folge = [](int von, int bis) {
            std::vector<int> t;
            for (int i = von; i <= bis; ++i) t.push_back(i);
            return t;
        };
        return std::vector<Feldreihe>{
            {{1}, {2.5}},
            {{2, 3, 4}, {1.5, 2.5, 3.5}},
            {{42, 43}, {2.0, 3.0}},
            {folge(5, 9), fuenf},
            {folge(10, 13), vier},
            {folge(14, 18), fuenf},
            {folge(19, 22), vier},
            {folge(23, 27), fuenf},
            {folge(28, 31), vier},
            {folge(32, 36), fuenf},
            {folge(44, 47), vier},
            {folge(37, 41), fuenf},
        };
    }();
    return reihen;
}

QRect Spielflaeche(const QRect& bild) {
    const int quer = static_cast<int>(std::ceil(bild.width() * kRandQuer));
    const int laengs = static_cast<int>(std::ceil(bild.height() * kRandLaengs));
    return bild.adjusted(quer, laengs, -quer, -laengs);
}

QString ZweiZeilen(const QString& text, const QFont& schrift) {
    const QFontMetricsF mass(schrift);
    QString beste = text;
    double breite = mass.horizontalAdvance(text);
    for (qsizetype i = text.indexOf(u' '); i > 0; i = text.indexOf(u' ', i + 1)) {
        const double b = std::max(mass.horizontalAdvance(text.left(i)), mass.horizontalAdvance(text.mid(i + 1)));
        if (b < breite) {
            breite = b;
            beste = text.left(i) + u'\n' + text.mid(i + 1);
        }
    }
    return beste;
}

std::map<int, Feldplatz> OrdneFeld(const QRect& bild, const std::map<int, QString>& texte, const Feldmass& mass) {
    std::map<int, Feldplatz> ergebnis;
    const QRect flaeche = Spielflaeche(bild);
    const std::vector<QRect> linien = strafraumlinien(bild);
    const double band = flaeche.height() / 24.0;
    const double fuenftel = flaeche.width() / 5.0;
    const int platz = std::max(1, static_cast<int>(fuenftel) - kAbstand);
    const auto& reihen = Feldreihen();
    // Per half, home and away, the edge towards the halfway line of the row before: a row moved
    // away from a line keeps clear of it.
    std::array<double, 2> vorher{static_cast<double>(flaeche.top()), static_cast<double>(flaeche.bottom() + 1)};
    for (std::size_t r = 0; r < reihen.size(); ++r) {
        // The twelve rows of a half take bands 0 to 11 (home) and 23 down to 12 (away).
        for (const bool heim : {true, false}) {
            const double mitte = (static_cast<double>(r) + 0.5) * band;
            const double mitteY = heim ? flaeche.top() + mitte : flaeche.top() + flaeche.height() - mitte;
            Reihenraum raum = raumDerReihe(flaeche, linien, mitteY - band / 2, mitteY + band / 2, heim);
            if (heim)
                raum.oben = std::max(raum.oben, vorher[0]);
            else
                raum.unten = std::min(raum.unten, vorher[1]);
            std::vector<Eintrag> reihe;
            for (std::size_t i = 0; i < reihen[r].tags.size(); ++i) {
                const int tag = reihen[r].tags[i] + (heim ? 0 : 100);
                const auto t = texte.find(tag);
                if (t == texte.end()) continue;
                // The goalkeeper stands alone in his row and may take two places' width.
                const int b = reihen[r].tags.size() == 1 ? 2 * platz : platz;
                reihe.push_back({tag, t->second, flaeche.left() + static_cast<int>(reihen[r].mitten[i] * fuenftel - b / 2.0), b});
            }
            if (reihe.empty()) continue;
            const bool brechbar = std::any_of(reihe.begin(), reihe.end(), [](const Eintrag& e) { return e.text.contains(u' '); });
            std::vector<Feldplatz> plaetze;
            QFont schrift = mass.schrift;
            for (double punkte = mass.schrift.pointSizeF(); plaetze.empty(); punkte -= 0.5) {
                schrift.setPointSizeF(punkte);
                plaetze = versuche(reihe, raum, schrift, false, mass);
                if (plaetze.empty() && brechbar) plaetze = versuche(reihe, raum, schrift, true, mass);
                if (punkte - 0.5 < KleinsteFeldschrift) break;
            }
            if (plaetze.empty()) plaetze = teile(reihe, flaeche, raum, schrift, mass);
            for (std::size_t i = 0; i < reihe.size(); ++i) {
                ergebnis[reihe[i].tag] = plaetze[i];
                if (heim)
                    vorher[0] = std::max(vorher[0], static_cast<double>(plaetze[i].rect.bottom() + 1));
                else
                    vorher[1] = std::min(vorher[1], static_cast<double>(plaetze[i].rect.top()));
            }
        }
    }
    return ergebnis;
}
