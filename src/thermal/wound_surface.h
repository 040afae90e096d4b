// The outer surface of a wound toroid, the area its heat leaves by, in square
// centimetres. The bare core (OD, ID, height, cm) grows by the winding's
// radial build b = layers * insulated wire diameter (cm) on every face:
// ODw = OD + 2b, IDw = ID - 2b, Hw = height + 2b, and
// At = (pi/2)(ODw^2 - IDw^2) + pi * Hw * (ODw + IDw): the two annular faces,
// the outer wall and the wall of the hole. The awkward case: a build that
// fills the hole (ID - 2b below 0) leaves no hole, and IDw is then 0.
#pragma once

#include <numbers>

namespace ballast {

struct WoundSurface {
    double ODw;  // cm
    double IDw;  // cm; 0 when the winding fills the hole
    double Hw;   // cm
    double At;   // cm^2
};

inline WoundSurface woundSurface(double OD, double ID, double height, double b) {
    const double ODw = OD + 2 * b;
    double IDw = ID - 2 * b;
    if (IDw < 0) {
        IDw = 0;
    }
    const double Hw = height + 2 * b;
    const double At = (std::numbers::pi / 2) * (ODw * ODw - IDw * IDw) + std::numbers::pi * Hw * (ODw + IDw);
    return WoundSurface{ODw, IDw, Hw, At};
}

}  // namespace ballast
