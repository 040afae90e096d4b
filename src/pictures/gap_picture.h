// The picture of the trials against the gap: turns (left axis) and peak
// flux density in gauss (right axis) against the gap in inches (bottom
// axis, millimetres on the top one), with the saturation flux density each
// point is judged by dashed on the flux axis when it is known: a level when
// it is the same for every point, else a line through each point's own (the
// material's at that point's winding temperature). Either is kept off the
// graph's top and bottom edges, where the border would hide it. When the
// winding's temperature is known for any point it gets a panel of its own
// below, in degrees Celsius, sharing the gap axis, with the temperature
// allowed as a dashed level: gauss and degrees have no scale in common, and a
// third axis on the same panel would leave the reader to work out which
// curve goes with which numbers. Points whose winding does not fit are
// marked on the turns with an open circle, points that fit but do not work
// with a cross, each with its key entry; along a line of more than
// kFewPoints, where marks would hide it, as broad bands behind the turns
// instead. The points are kept in a
// temporary file, not in memory. The awkward cases: any value may be
// unknown (NaN), and its line breaks there; gaps that do not come in
// ascending order (several lists and sweeps of gaps) are drawn sorted by
// gnuplot, whose sorting joins the line across an unknown value instead;
// and a sweep of millions of points is thinned to a few thousand when drawn.
#pragma once

#include <cstdint>
#include <limits>
#include <string>

#include "pictures/points_file.h"

namespace ballast {

// What a point is marked as, beside its turns.
enum class GapMark { None, DoesNotFit, DoesNotWork };

struct GapPicturePoint {
    double gapInches;
    double turns;
    double fluxGauss;       // peak flux density
    double windingCelsius;  // NaN when unknown
    double bsatGauss = std::numeric_limits<double>::quiet_NaN();  // its own; NaN: the picture's
    GapMark mark = GapMark::None;
};

struct GapPicture {
    std::string title;      // the design, on top
    double bsatGauss;       // of the points that carry none; NaN: not known
    double allowedCelsius;  // the winding's temperature allowed; NaN: none drawn
    // A line: gap, turns, flux, temperature, saturation flux density, and
    // the turns again when the point is marked as not fitting, or as not
    // working ("?" otherwise).
    PointsFile points;
    std::uint64_t turnsKnown = 0, fluxKnown = 0, temperaturesKnown = 0, bsatKnown = 0;
    std::uint64_t notFitting = 0, notWorking = 0;  // points marked so
    bool ascending = true;  // each gap at least the one before
    double leastGap = std::numeric_limits<double>::infinity();
    double mostGap = -std::numeric_limits<double>::infinity();
    double leastFlux = std::numeric_limits<double>::infinity();
    double mostFlux = -std::numeric_limits<double>::infinity();
    double leastCelsius = std::numeric_limits<double>::infinity();
    double mostCelsius = -std::numeric_limits<double>::infinity();
    double leastBsat = std::numeric_limits<double>::infinity();
    double mostBsat = -std::numeric_limits<double>::infinity();
};

GapPicture beginGapPicture(std::string title, double bsatGauss,
                           double allowedCelsius = std::numeric_limits<double>::quiet_NaN());

void addGapPoint(GapPicture& picture, const GapPicturePoint& point);

// Draws the picture into `file`, in the format its extension names; "" or
// what went wrong, for a message that names the file (see runGnuplot).
std::string drawGapPicture(GapPicture& picture, const std::string& file);

}  // namespace ballast
