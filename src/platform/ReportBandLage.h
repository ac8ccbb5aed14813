#pragma once
// Where one print of a report band puts its elements, with the lines of its texts measured in the
// fonts they print in. A design places its texts for the lines of one font; in a font whose lines
// are higher, a text placed under another would print over it, and a text wrapped in its frame
// would be cut. So:
//  - a wrapped text's frame grows to hold all its lines;
//  - a text whose line reaches into a text below it (where the two share some width) pushes
//    that text down, and with it everything of the band at or below that text's place; frames
//    and lines that reach across the place stretch with it;
//  - the band is as high as the design says plus what was pushed, and never lower than the span
//    of its texts' lines (from the top of the highest to the foot of the lowest), so that rows
//    never print over each other.
// With a font whose lines fit the design, every element stays where the design put it.

#include <QFont>
#include <functional>
#include <utility>
#include <vector>

#include "platform/ReportBand.h"

namespace report {

class BandLage {
public:
    // The band as its handler left it for this print. `zeilenHoehe` gives the height of a line in
    // a font, `textHoehe` the height of a text wrapped at a width, both in the report's unit.
    BandLage(const Band& band, const std::function<double(const QFont&)>& zeilenHoehe,
             const std::function<double(const Label&, double breite)>& textHoehe,
             const std::function<double(const Label&)>& textBreite);

    // The height the band takes on the page.
    double hoehe() const { return hoehe_; }
    // Where a place `y` of the band's design stands in this print.
    double y(double entwurf) const;
    // The frame of a label as it prints (its height 0 for "down to the band's foot" made real).
    QRectF rahmen(const Label& label) const;

private:
    const Band& band_;
    std::vector<std::pair<double, double>> schuebe_;  // (place in the design, push), by place
    std::vector<std::pair<const Label*, double>> umbruchHoehen_;  // wrapped labels grown to their lines
    double hoehe_ = 0;
};

// Whether the label prints in this print of its band: visible, with a text, and not below the
// band's height.
bool drucktMit(const Label& label, const Band& band);

}  // namespace report
