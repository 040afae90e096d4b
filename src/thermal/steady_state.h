// The winding's temperature in still air once it has stopped rising, in
// degrees C: the T at which T = ambient + dT(P(T)), where
// P(T) = core loss + copperLoss20 * (1 + 0.00393 * (T - 20)) (watts; the
// copper's loss grows with its resistance) and dT is the larger of the two
// rises of temperature_rise.h over the surface At (cm^2).
//
// How it is found: bisection on f(T) = ambient + dT(P(T)) - T over
// [ambient, kSteadyStateCeiling], to within kSteadyStateTolerance. f is
// continuous (P is a straight line in T, each rise a power of P) and
// f(ambient) = dT(P(ambient)) >= 0, so when f(ceiling) <= 0 the interval
// brackets a zero, and halving it keeps one end with f > 0 and the other with
// f <= 0: it converges, in about 20 halvings.
//
// Which zero: the lowest, the one a winding warming from ambient stops at,
// and the only one below the ceiling. The larger rise is the handbook's,
// 450 * (P/At)^0.826, at every loading below about 1e22 W/cm^2, that is at
// every rise below about 7e20 K; below such a rise it is a power of P below 1
// of a straight line in T, so concave in T, and f is concave. A concave f
// with f(ambient) >= 0 is >= 0 on [ambient, T*] and < 0 past T*: it crosses
// 0 once. (Should the loading pass that figure below the ceiling, f is far
// above 0 from there on, the rise only growing; before it f is concave, so at
// least the smaller of its values at the two ends, both >= 0: f never
// reaches 0, and the result is runaway.)
//
// The ceiling: 1000 degrees C, far above what any magnet wire's enamel
// survives, so a winding that would settle at a temperature its wire
// withstands is never reported as running away; a row that settles only
// above it fails on its temperature anyway. When f(ceiling) > 0 there is no
// steady state below the ceiling: up to there the rise at the loss, which
// the copper's grows, stays ahead of the temperature, and the result says
// thermal runaway.
//
// Awkward cases: no loss at all gives T = ambient exactly. A loss below 0, a
// surface not above 0, an input that is not finite, an ambient not below the
// ceiling, or one so cold that the copper's line gives a loss below 0 there
// (below about -234 degrees C), is no case to solve: settled and runaway are
// both false and every figure is NaN. On runaway every figure is NaN too.
#pragma once

#include <cmath>
#include <limits>

#include "thermal/copper_temperature.h"
#include "thermal/temperature_rise.h"

namespace ballast {

inline constexpr double kSteadyStateCeiling = 1000.0;   // degrees C
inline constexpr double kSteadyStateTolerance = 0.001;  // K, the last bracket's width

struct SteadyState {
    bool settled;       // a steady temperature below the ceiling was found
    bool runaway;       // none below the ceiling (and the inputs were a case to solve)
    double T;           // degrees C
    double dT;          // K, the larger rise at T
    double dTOther;     // K, the other rise at T
    double copperLoss;  // W, at T
    double totalLoss;   // W, core loss + copper loss at T
};

// f(T) = ambient + dT(P(T)) - T.
inline double steadyStateExcess(double ambient, double coreLoss, double copperLoss20, double At, double T) {
    return ambient + largerRise(temperatureRise(coreLoss + copperAt(copperLoss20, T), At)) - T;
}

inline SteadyState steadyState(double ambient, double coreLoss, double copperLoss20, double At) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    SteadyState none{false, false, nan, nan, nan, nan, nan};
    if (!std::isfinite(ambient) || !std::isfinite(coreLoss) || !std::isfinite(copperLoss20) || !std::isfinite(At)
        || coreLoss < 0 || copperLoss20 < 0 || At <= 0 || !(ambient < kSteadyStateCeiling)
        || copperAt(copperLoss20, ambient) < 0) {
        return none;
    }
    double T = ambient;
    if (steadyStateExcess(ambient, coreLoss, copperLoss20, At, ambient) > 0) {
        if (steadyStateExcess(ambient, coreLoss, copperLoss20, At, kSteadyStateCeiling) > 0) {
            none.runaway = true;
            return none;
        }
        double below = ambient;              // f > 0
        double above = kSteadyStateCeiling;  // f <= 0
        while (above - below > kSteadyStateTolerance) {
            const double middle = below + (above - below) / 2;
            if (steadyStateExcess(ambient, coreLoss, copperLoss20, At, middle) > 0) {
                below = middle;
            } else {
                above = middle;
            }
        }
        T = below + (above - below) / 2;
    }
    const double copperLoss = copperAt(copperLoss20, T);
    const double totalLoss = coreLoss + copperLoss;
    const TemperatureRise rise = temperatureRise(totalLoss, At);
    return SteadyState{true, false, T, largerRise(rise), smallerRise(rise), copperLoss, totalLoss};
}

}  // namespace ballast
