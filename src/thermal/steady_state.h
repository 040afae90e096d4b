// The winding's temperature in still air once it has stopped rising, in
// degrees C: the T at which T = ambient + dT(P(T)), where
// P(T) = core loss + copperLoss20 * (1 + 0.00393 * (T - 20)) (watts; the
// copper's loss grows with its resistance) and dT is the larger of the two
// rises of temperature_rise.h over the surface At (cm^2).
//
// How it is found: bisection on f(T) = ambient + dT(P(T)) - T, to within
// kSteadyStateTolerance, first over [ambient, kSteadyStateCeiling]. f is
// continuous (P is a straight line in T, each rise a power of P) and
// f(ambient) = dT(P(ambient)) >= 0, so when f(ceiling) <= 0 the interval
// brackets a zero, and halving it keeps one end with f > 0 and the other with
// f <= 0: it converges, in about 20 halvings. When f(ceiling) > 0 the bracket
// is carried upward, its top doubled (2000, 4000, ... degrees) until f <= 0
// there, and the last interval is halved the same way, until it is
// kSteadyStateTolerance wide or no double lies between its ends.
//
// Which zero: the lowest, the one a winding warming from ambient stops at,
// and the only one. Each rise is a power of P below 1 of a straight line in
// T, so each g(T) = ambient + rise(P(T)) - T is concave, >= 0 at ambient and
// falling without bound: it crosses 0 once, at T_g, and stays below after.
// f, the larger of the two g, is >= 0 up to the larger T_g and below 0 past
// it: one crossing, which a finite steady state always has in exact numbers.
//
// The ceiling, 1000 degrees C, is far above what any magnet wire's enamel
// survives, and a temperature beyond it a row fails on anyway; it is where
// the first bracket ends (so every temperature below it is found exactly as
// it always was) and the ambient must be below it. Thermal runaway: the
// crossing lies beyond the largest double, or the loss or the rise
// overflows to infinity before it (the copper's loss, growing with its
// temperature, keeps the rise ahead of every temperature a double holds).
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
    bool settled;       // a steady temperature was found
    bool runaway;       // none in double (and the inputs were a case to solve)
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
        double below = ambient;              // f > 0
        double above = kSteadyStateCeiling;  // f <= 0
        double atAbove = steadyStateExcess(ambient, coreLoss, copperLoss20, At, above);
        while (atAbove > 0) {
            below = above;
            above = 2 * above;
            if (!std::isfinite(above)) break;
            atAbove = steadyStateExcess(ambient, coreLoss, copperLoss20, At, above);
        }
        if (!(atAbove <= 0) || !std::isfinite(above)) {
            none.runaway = true;
            return none;
        }
        while (above - below > kSteadyStateTolerance) {
            const double middle = below + (above - below) / 2;
            if (middle == below || middle == above) break;  // no double between them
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
