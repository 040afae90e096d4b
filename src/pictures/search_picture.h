// The picture of a catalogue search: total loss in watts against core
// volume in cubic centimetres, one point for every design that works, the
// best few marked apart and labelled with their part numbers, a part marked
// more than once (one core, several wires) once. Both axes are
// logarithmic when their values span a factor of ten or more. The points
// go to a temporary file as they come; only the marked ones are kept in
// memory, for their labels, so the caller marks a few (tens, not
// thousands). The awkward case: marked points crowded together; their
// labels are spread out, with leader lines where they had to move away
// (see label_placement.h), and sit on an opaque ground so points under
// them do not hide the text.
#pragma once

#include <limits>
#include <string>
#include <vector>

#include "pictures/points_file.h"

namespace ballast {

struct SearchPicturePoint {
    double volumeCm3;
    double totalLossW;
    std::string label;  // the part number; shown only when `top`
    bool top;           // one of the best, marked and labelled
};

struct SearchPicture {
    std::string title;                   // on top
    std::string topKey;                  // the key's words for the marked points, e.g. "the 10 least lossy"
    PointsFile points;                   // volume and loss a line
    std::vector<SearchPicturePoint> tops;  // the marked points, in the order given
    double leastVolume = std::numeric_limits<double>::infinity();
    double mostVolume = -std::numeric_limits<double>::infinity();
    double leastLoss = std::numeric_limits<double>::infinity();
    double mostLoss = -std::numeric_limits<double>::infinity();
};

SearchPicture beginSearchPicture(std::string title, std::string topKey);

// A point with an unknown (NaN) volume or loss is left out.
void addSearchPoint(SearchPicture& picture, const SearchPicturePoint& point);

// Draws the picture into `file`, in the format its extension names; "" or
// what went wrong, for a message that names the file (see runGnuplot).
std::string drawSearchPicture(SearchPicture& picture, const std::string& file);

}  // namespace ballast
