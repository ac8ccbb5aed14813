#include "matchdetails/Feldordnung.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

namespace {

// The room between two captions of a row.
constexpr int kAbstand = 2;

// The picture's lines lie this far inside its edges, as fractions of its width across the
// pitch and of its length.
constexpr double kRandQuer = 0.025;
constexpr double kRandLaengs = 0.017;

struct Eintrag {
    int tag;
    QString text;
    int links;  // where its place begins
    int platz;  // the width of its place
};

// The row's captions in font `schrift`, on two lines where `zwei` (those that have a blank):
// their places, or none when they do not fit the band `band` high or the area's width.
std::vector<Feldplatz> versuche(const std::vector<Eintrag>& reihe, const QRect& flaeche, int mitteY, double band,
                                const QFont& schrift, bool zwei, const Feldmass& mass) {
    std::vector<Feldplatz> plaetze;
    std::vector<int> noetig;
    int hoehe = 0;
    for (const Eintrag& e : reihe) {
        const QString zeilen = zwei ? ZweiZeilen(e.text, schrift) : e.text;
        const QSize s = mass.groesse(schrift, zeilen);
        hoehe = std::max(hoehe, s.height());
        noetig.push_back(s.width());
        plaetze.push_back({QRect(e.links, 0, std::max(s.width(), e.platz), 0), schrift, zeilen, true});
    }
    // Rows a whole band apart: labels as high as the band stand clear of each other.
    if (hoehe > static_cast<int>(band)) return {};
    int ende = flaeche.left();
    for (Feldplatz& p : plaetze) {
        p.rect.moveLeft(std::max(p.rect.left(), ende));
        ende = p.rect.right() + 1 + kAbstand;
    }
    int grenze = flaeche.right() + 1;
    for (auto p = plaetze.rbegin(); p != plaetze.rend(); ++p) {
        p->rect.moveLeft(std::min(p->rect.left(), grenze - p->rect.width()));
        grenze = p->rect.left() - kAbstand;
    }
    if (!plaetze.empty() && plaetze.front().rect.left() < flaeche.left()) {
        // The places do not leave room for every caption: each takes its caption's width and a
        // like share of what is left, side by side from the left.
        int summe = kAbstand * static_cast<int>(plaetze.size() - 1);
        for (const int n : noetig) summe += n;
        if (summe > flaeche.width()) return {};
        const int anteil = (flaeche.width() - summe) / static_cast<int>(plaetze.size());
        int links = flaeche.left();
        for (std::size_t i = 0; i < plaetze.size(); ++i) {
            plaetze[i].rect = QRect(links, 0, noetig[i] + anteil, 0);
            links = plaetze[i].rect.right() + 1 + kAbstand;
        }
    }
    for (Feldplatz& p : plaetze) {
        p.rect.setTop(mitteY - hoehe / 2);
        p.rect.setHeight(hoehe);
    }
    return plaetze;
}

// The last resort of a row too full at the smallest font: the captions share the width in
// proportion to their lengths and are shortened.
std::vector<Feldplatz> teile(const std::vector<Eintrag>& reihe, const QRect& flaeche, int mitteY, double band,
                             const QFont& schrift, const Feldmass& mass) {
    const QSize rand = mass.groesse(schrift, QString());
    const int hoehe = std::min(static_cast<int>(band), mass.groesse(schrift, QStringLiteral("Xg")).height());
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

std::map<int, Feldplatz> OrdneFeld(const QRect& flaeche, const std::map<int, QString>& texte, const Feldmass& mass) {
    std::map<int, Feldplatz> ergebnis;
    const double band = flaeche.height() / 24.0;
    const double fuenftel = flaeche.width() / 5.0;
    const int platz = std::max(1, static_cast<int>(fuenftel) - kAbstand);
    const auto& reihen = Feldreihen();
    for (std::size_t r = 0; r < reihen.size(); ++r) {
        // The twelve rows of a half take bands 0 to 11 (home) and 23 down to 12 (away).
        for (const bool heim : {true, false}) {
            const double mitte = (static_cast<double>(r) + 0.5) * band;
            const int mitteY = static_cast<int>(heim ? flaeche.top() + mitte : flaeche.top() + flaeche.height() - mitte);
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
                plaetze = versuche(reihe, flaeche, mitteY, band, schrift, false, mass);
                if (plaetze.empty() && brechbar)
                    plaetze = versuche(reihe, flaeche, mitteY, band, schrift, true, mass);
                if (punkte - 0.5 < KleinsteFeldschrift) break;
            }
            if (plaetze.empty()) plaetze = teile(reihe, flaeche, mitteY, band, schrift, mass);
            for (std::size_t i = 0; i < reihe.size(); ++i) ergebnis[reihe[i].tag] = plaetze[i];
        }
    }
    return ergebnis;
}
