// One gap to try, as a row is told it: the gap in inches, in millimetres as
// the user typed it (25.4 G for a solved gap, whose millimetres were never
// typed), and the option of the request that gave it.
#pragma once

#include <cstddef>

namespace ballast {

struct GapPoint {
    double G = 0;            // inches
    double millimetres = 0;  // as typed for --gap and --sweep; 25.4 G for a solved gap
    std::size_t source = 0;  // its place in Request::gaps
};

}  // namespace ballast
