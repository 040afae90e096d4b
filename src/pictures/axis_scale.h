// Where an axis of a picture runs and where its tics go, worked out here
// where gnuplot's own choice fails or is not known in advance: the step of
// the millimetre axis linked to the inch axis (gnuplot's automatic tics on a
// linked axis come out wrong), and the range of the catalogue picture, whose
// labels are placed by this program and so need the mapping from values to
// the graph. A logarithmic scale is taken when every value is above 0 and
// the largest is at least ten times the smallest. The awkward case: a single
// value, or all alike, which still gets a range of some width around it.
#pragma once

#include <string>

namespace ballast {

// A round step (1, 2 or 5 times a power of ten) giving about `intervals`
// intervals over `span`; 0 when `span` is not above 0 or not finite.
double niceStep(double span, int intervals);

struct AxisScale {
    bool logarithmic = false;
    double low = 0, high = 1;  // the range drawn, a little wider than the values
};

// The scale for values from `least` to `most` (finite, least <= most).
AxisScale chooseScale(double least, double most);

// Where `value` falls along the axis: 0 at its low end, 1 at its high end.
double axisFraction(const AxisScale& scale, double value);

// The gnuplot commands for `axis` ("x" or "y") on `scale`: its range, and on a
// logarithmic scale tics at 1, 2 and 5 times each power of ten over up to
// three decades (gnuplot's own are then too sparse), and at 3 times too over
// up to a decade and a half; at each power beyond three decades.
std::string axisCommands(const char* axis, const AxisScale& scale);

}  // namespace ballast
