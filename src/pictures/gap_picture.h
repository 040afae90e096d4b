// The picture of the trials against the gap: turns (left axis) and peak
// flux density in gauss (right axis) against the gap in inches (bottom
// axis, millimetres on the top one), with the saturation flux density as a
// dashed level on the flux axis when it is known, kept off the graph's top
// and bottom edges, where the border would hide it. When the winding's
// temperature is known for any point it gets a panel of its own below, in
// degrees Celsius, sharing the gap axis: gauss and degrees have no scale in
// common, and a third axis on the same panel would leave the reader to work
// out which curve goes with which numbers. The points are kept in a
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

struct GapPicturePoint {
    double gapInches;
    double turns;
    double fluxGauss;       // peak flux density
    double windingCelsius;  // NaN when unknown
};

struct GapPicture {
    std::string title;      // the design, on top
    double bsatGauss;       // NaN: no saturation level is drawn
    PointsFile points;      // gap, turns, flux, temperature a line
    std::uint64_t turnsKnown = 0, fluxKnown = 0, temperaturesKnown = 0;
    bool ascending = true;  // each gap at least the one before
    double leastGap = std::numeric_limits<double>::infinity();
    double mostGap = -std::numeric_limits<double>::infinity();
    double leastFlux = std::numeric_limits<double>::infinity();
    double mostFlux = -std::numeric_limits<double>::infinity();
    double leastCelsius = std::numeric_limits<double>::infinity();
    double mostCelsius = -std::numeric_limits<double>::infinity();
};

GapPicture beginGapPicture(std::string title, double bsatGauss);

void addGapPoint(GapPicture& picture, const GapPicturePoint& point);

// Draws the picture into `file`, in the format its extension names; "" or
// what went wrong, for a message that names the file (see runGnuplot).
std::string drawGapPicture(GapPicture& picture, const std::string& file);

}  // namespace ballast
