/*
 * Works out how far the texts of a band push each other down. The constructor measures the
 * printing labels through the functions passed in, sorts them by place and records the pushes; y()
 * adds up the pushes at or above a place and is already used while they are being collected. The
 * band is held by reference and grown labels by address, so the band must outlive this object.
 */
#include "platform/ReportBandLage.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace report {
namespace {

// Less than this (in the report's unit) is no overlap: sums of sizes differ in their last digits.
constexpr double Spiel = 1e-6;

struct Zeile {
    const Label* label;
    double oben;   // in the design
    double hoehe;  // of its lines as they print
    std::optional<std::pair<double, double>> spanne;  // left and right of the text, found when needed
};

}  // namespace

bool drucktMit(const Label& label, const Band& band) {
    // A label whose top is exactly at the band's height is left out. The constructor relies on
    // this: pushes are recorded only above that height, so y(band.hoehe) contains them all.
    return label.sichtbar && label.rahmen.top() < band.hoehe && (!label.text.isEmpty() || label.textBeimDruck);
}

BandLage::BandLage(const Band& band, const std::function<double(const QFont&)>& zeilenHoehe,
                   const std::function<double(const Label&, double breite)>& textHoehe,
                   const std::function<double(const Label&)>& textBreite)
    : band_(band) {
    std::vector<Zeile> zeilen;
    for (const auto& e : band.elemente()) {
        const auto* l = std::get_if<Label>(&e);
        if (!l || !drucktMit(*l, band)) continue;
        const QRectF& r = l->rahmen;
        double h = zeilenHoehe(l->schrift);
        if (l->umbruch) {
            const double breite = r.width() > 0 ? r.width() : band.breite() - r.left();
            const double rahmenHoehe = r.height() > 0 ? r.height() : band.hoehe - r.top();
            h = std::max(rahmenHoehe, textHoehe(*l, breite));
            if (h > rahmenHoehe + Spiel) umbruchHoehen_.emplace_back(l, h);
        }
        zeilen.push_back({l, r.top(), h, std::nullopt});
    }
    // y() stops at the first push beyond its place, so the pushes have to be recorded from top to
    // bottom.
    std::stable_sort(zeilen.begin(), zeilen.end(), [](const Zeile& a, const Zeile& b) { return a.oben < b.oben; });

    // Measured at most once per label, and only when the heights already collide. A right-aligned
    // text 50 wide in a frame from 100 to 300 spans 250 to 300.
    const auto spanne = [&textBreite, &band](Zeile& z) {
        if (!z.spanne) {
            const QRectF& r = z.label->rahmen;
            const double rahmenBreite = r.width() > 0 ? r.width() : band.breite() - r.left();
            double links = r.left();
            double breite = rahmenBreite;
            if (!z.label->umbruch) {
                breite = textBreite(*z.label);
                if (z.label->ausrichtung & Qt::AlignRight)
                    links = r.left() + rahmenBreite - breite;
                else if (z.label->ausrichtung & Qt::AlignHCenter)
                    links = r.left() + (rahmenBreite - breite) / 2;
            }
            z.spanne = std::make_pair(links, links + breite);
        }
        return *z.spanne;
    };
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        const double jetzt = y(zeilen[i].oben);
        double noetig = jetzt;
        for (std::size_t j = 0; j < i && zeilen[j].oben < zeilen[i].oben; ++j) {
            const double fuss = y(zeilen[j].oben) + zeilen[j].hoehe;
            if (fuss <= noetig + Spiel) continue;
            const auto [l1, r1] = spanne(zeilen[j]);
            const auto [l2, r2] = spanne(zeilen[i]);
            if (std::min(r1, r2) - std::max(l1, l2) > Spiel) noetig = fuss;
        }
        if (noetig > jetzt + Spiel) schuebe_.emplace_back(zeilen[i].oben, noetig - jetzt);
    }

    hoehe_ = y(band.hoehe);
    double oben = std::numeric_limits<double>::max();
    double unten = 0;
    for (const Zeile& z : zeilen) {
        oben = std::min(oben, y(z.oben));
        unten = std::max(unten, y(z.oben) + z.hoehe);
    }
    // Without printing labels the difference is hugely negative, and the height from the design
    // stands.
    hoehe_ = std::max(hoehe_, unten - oben);
}

double BandLage::y(double entwurf) const {
    double v = 0;
    for (const auto& [stelle, schub] : schuebe_) {
        if (stelle > entwurf) break;
        v += schub;
    }
    return entwurf + v;
}

QRectF BandLage::rahmen(const Label& label) const {
    const QRectF& r = label.rahmen;
    const double breite = r.width() > 0 ? r.width() : band_.breite() - r.left();
    const double oben = y(r.top());
    double hoehe = r.height() > 0 ? r.height() : std::max(hoehe_ - oben, 1.0);
    for (const auto& [l, h] : umbruchHoehen_)
        if (l == &label) hoehe = h;
    return QRectF(r.left(), oben, breite, hoehe);
}

}  // namespace report
