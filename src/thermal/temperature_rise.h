// The temperature rise of a wound part in still air for a total loss P
// (watts) leaving by its surface At (cm^2), by two published forms:
// the transformer-design handbook's dT = 450 * (P/At)^0.826, P/At in W/cm^2,
// and the powder-core makers' dT = (P[mW]/At)^0.833, P in milliwatts. Rises in
// kelvin. A verdict uses the larger; with these coefficients that is the
// handbook's at every loading below about 1e22 W/cm^2. The awkward cases: no
// loss gives 0; a loss below 0 gives NaN; a surface of 0 gives an infinite
// rise for any loss above 0.
#pragma once

#include <algorithm>
#include <cmath>

namespace ballast {

struct TemperatureRise {
    double handbook;    // K, 450 * (P/At)^0.826
    double powderCore;  // K, (1000 P/At)^0.833
};

inline TemperatureRise temperatureRise(double P, double At) {
    const double psi = P / At;
    return TemperatureRise{450 * std::pow(psi, 0.826), std::pow(P * 1000 / At, 0.833)};
}

// The rise a verdict uses. NaN when either form is NaN.
inline double largerRise(const TemperatureRise& rise) {
    if (std::isnan(rise.handbook) || std::isnan(rise.powderCore)) {
        return rise.handbook + rise.powderCore;
    }
    return std::max(rise.handbook, rise.powderCore);
}

// The rise a verdict does not use.
inline double smallerRise(const TemperatureRise& rise) {
    if (std::isnan(rise.handbook) || std::isnan(rise.powderCore)) {
        return rise.handbook + rise.powderCore;
    }
    return std::min(rise.handbook, rise.powderCore);
}

}  // namespace ballast
