// A core material's saturation flux density at a temperature, in tesla, from
// the figures its maker gives at 25 and 100 degrees C: the straight line
// through both, B(T) = B25 + (B100 - B25) * (T - 25) / 75, T in degrees C.
// The awkward cases: only one figure known, which is then used as it is at
// any temperature (and the result says which); neither known, NaN; and a
// temperature outside 25..100 degrees C, past what the figures span: the line
// is carried on there while it stays above 0 (and the result says it was
// carried beyond the figures), but where it reaches 0 or below, which no
// material does, the saturation flux density is not known from the figures:
// NaN, with the basis BeyondFigures, which a verdict takes as saturating.
#pragma once

#include <cmath>
#include <limits>
#include <string_view>

namespace ballast {

enum class SaturationBasis { None, At25C, At100C, Interpolated, CarriedBeyond, BeyondFigures };

// "", "25 C", "100 C", "interpolated", "carried beyond the figures",
// "beyond the figures".
inline std::string_view saturationBasisText(SaturationBasis basis) {
    switch (basis) {
        case SaturationBasis::None: return "";
        case SaturationBasis::At25C: return "25 C";
        case SaturationBasis::At100C: return "100 C";
        case SaturationBasis::Interpolated: return "interpolated";
        case SaturationBasis::CarriedBeyond: return "carried beyond the figures";
        case SaturationBasis::BeyondFigures: return "beyond the figures";
    }
    return "";
}

struct HotSaturation {
    double Bsat;  // T; NaN when neither figure is known or beyond the figures
    SaturationBasis basis;
};

// B25 and B100 in tesla, NaN when not known; T in degrees C.
inline HotSaturation saturationAt(double B25, double B100, double T) {
    const bool has25 = !std::isnan(B25);
    const bool has100 = !std::isnan(B100);
    if (has25 && has100) {
        const double B = B25 + (B100 - B25) * (T - 25) / 75;
        if (T >= 25 && T <= 100) return HotSaturation{B, SaturationBasis::Interpolated};
        if (B > 0) return HotSaturation{B, SaturationBasis::CarriedBeyond};
        return HotSaturation{std::numeric_limits<double>::quiet_NaN(), SaturationBasis::BeyondFigures};
    }
    if (has25) {
        return HotSaturation{B25, SaturationBasis::At25C};
    }
    if (has100) {
        return HotSaturation{B100, SaturationBasis::At100C};
    }
    return HotSaturation{std::numeric_limits<double>::quiet_NaN(), SaturationBasis::None};
}

// Whether the line through both figures has reached 0 at T and stays there at
// every temperature above it (a line falling with temperature): a winding
// known to be at least this hot saturates, whatever its flux density.
inline bool beyondFiguresFrom(double B25, double B100, double T) {
    return B100 < B25 && saturationAt(B25, B100, T).basis == SaturationBasis::BeyondFigures;
}

}  // namespace ballast
