// The picture of a wound part over a range of current: its inductance in
// millihenries (left axis) and its peak flux density in gauss (right axis)
// against the rms current in amperes on a logarithmic scale, with the
// inductance required and the saturation flux density as dashed levels on
// their axes, kept off the graph's edges, and the currents asked about
// (the least, the design's own, the most) as dotted uprights named at the
// top. The points are kept in a temporary file. The awkward cases: a value
// not known (NaN, past the end of a core's curve) breaks its line, and a
// level not known is not drawn.
#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "pictures/points_file.h"

namespace ballast {

struct CurrentPicturePoint {
    double amperes;
    double millihenries;  // NaN when unknown
    double fluxGauss;     // peak flux density; NaN when unknown
};

// A current asked about, drawn as an upright named `name` ("min", "I").
struct MarkedCurrent {
    double amperes;
    std::string name;
};

struct CurrentPicture {
    std::string title;
    double requiredMillihenries;  // NaN: no level drawn
    double bsatGauss;             // NaN: no level drawn
    std::vector<MarkedCurrent> marked;
    PointsFile points;            // current, inductance, flux a line
    std::uint64_t inductancesKnown = 0, fluxesKnown = 0;
    double leastCurrent = std::numeric_limits<double>::infinity();
    double mostCurrent = -std::numeric_limits<double>::infinity();
    double leastL = std::numeric_limits<double>::infinity();
    double mostL = -std::numeric_limits<double>::infinity();
    double leastFlux = std::numeric_limits<double>::infinity();
    double mostFlux = -std::numeric_limits<double>::infinity();
};

CurrentPicture beginCurrentPicture(std::string title, double requiredMillihenries, double bsatGauss);

void markCurrent(CurrentPicture& picture, double amperes, std::string name);

// Points whose current is not a finite number above 0 are left out.
void addCurrentPoint(CurrentPicture& picture, const CurrentPicturePoint& point);

// Draws the picture into `file`, in the format its extension names; "" or
// what went wrong, for a message that names the file (see runGnuplot).
std::string drawCurrentPicture(CurrentPicture& picture, const std::string& file);

}  // namespace ballast
