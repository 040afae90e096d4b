// Where the labels of a few marked points go so that they stay readable:
// each beside its point, clear of the other labels and marked points and
// inside the graph if it can be, else a little further out with a leader
// line back to its point. All positions and sizes are fractions of the
// graph's width and height (0 to 1 across it). Labels are placed in the
// order given, so the first get the places nearest their points. The
// awkward case: points too crowded for every label to find a free place;
// each then takes the place where it overlaps least. A label of no width
// and height is a marked point only, kept clear like the others.
#pragma once

#include <vector>

namespace ballast {

struct LabelRequest {
    double x, y;           // the point
    double width, height;  // its label's size
};

struct LabelPlace {
    double left, middle;   // the label's left end and vertical middle
    bool leader;           // placed away from its point: draw a line to it
};

// `markWidth` and `markHeight` are the size of a marker around each point.
std::vector<LabelPlace> placeLabels(const std::vector<LabelRequest>& labels, double markWidth, double markHeight);

}  // namespace ballast
