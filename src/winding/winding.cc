/*
 * Lays a trial's rounded turns through the toroid's hole, one layer at a time, using the insulated
 * diameter. From the laid length it derives the copper's resistance, loss and voltage drop. Fill
 * and current density are computed before the layering, so they are set even when the turns do not
 * fit. Zero layers marks turns that do not go through. In that case computeWinding and
 * copperVolumeCm3 give NaN for the figures that depend on length.
 */
#include "winding/winding.h"

#include <cmath>
#include <limits>

#include "units/units.h"

namespace ballast {

// Example: A 0.5, Dout 2 and Din 1 give 2 * 0.5 / 1 = 1 in high.
double heightFromArea(const Design& d) { return 2 * d.A / (d.Dout - d.Din); }

Winding computeWinding(const Design& design, double height, const Trial& trial, const Wire& wire,
                       double maxFillPercent) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double d = wire.insulated;
    Winding w{};
    w.turnsWound = std::round(trial.N);
    w.fillPercent = 100 * w.turnsWound * d * d / (design.Din * design.Din);
    w.copperFillPercent = 100 * w.turnsWound * wire.bare * wire.bare / (design.Din * design.Din);
    w.currentDensity = design.I / copperAreaSquareMillimetres(wire.bare);

    // Summed over every layer the hole has, PI * (Din - (2k - 1) d) / d is
    // PI * Din^2 / (4 d^2) at most: turns beyond that cannot go through.
    const double holeHolds = PI * design.Din * design.Din / (4 * d * d);
    double left = w.turnsWound;
    double lengthInches = 0;
    // Testing both caps first rejects turns beyond the hole's area or beyond 2^53 without running
    // the loop.
    if (w.turnsWound <= holeHolds && w.turnsWound <= kMostTurns) {
        for (int k = 1; left > 0 && k <= kMostLayers; ++k) {
            // Example: Din 1 and d 0.1 give floor(PI * 0.9 / 0.1) = 28 turns for k = 1 and 21 for
            // k = 2.
            const double holds = std::floor(PI * (design.Din - (2 * k - 1) * d) / d);
            if (!(holds > 0)) break;  // no room for another layer
            const double placed = holds < left ? holds : left;
            // A turn crosses both faces (Dout - Din) and both sides (2 height), plus 2 PI (k -
            // 0.5) d for the layers beneath it.
            lengthInches += placed * ((design.Dout - design.Din) + 2 * height + 2 * PI * (k - 0.5) * d);
            left -= placed;
            w.layers = k;
        }
    }
    // Turns left over mark the winding as not going through. They remain when a cap was exceeded,
    // a layer had no room, or kMostLayers was reached.
    if (left != 0) w.layers = 0;
    w.fits = w.layers > 0 && w.fillPercent <= maxFillPercent;
    if (w.layers == 0) {
        w.lengthFeet = w.resistance = w.copperLoss = w.voltageDrop = nan;
        return w;
    }
    w.lengthFeet = lengthInches / kInchesPerFoot;
    // Resistance is rho L / A, with L in metres and A in square metres.
    const double bareAreaSquareMetres = PI / 4 * wire.bare * wire.bare * SQUARE_METRES_PER_SQUARE_INCH;
    w.resistance = kCopperResistivity * (lengthInches * kMetresPerInch) / bareAreaSquareMetres;
    w.copperLoss = design.I * design.I * w.resistance;
    w.voltageDrop = design.I * w.resistance;
    return w;
}

double copperVolumeCm3(const Winding& winding, const Wire& wire) {
    if (winding.layers == 0) return std::numeric_limits<double>::quiet_NaN();
    const double bareMm = wire.bare * kMillimetresPerInch;
    const double lengthMm = winding.lengthFeet * kInchesPerFoot * kMillimetresPerInch;
    return PI / 4 * bareMm * bareMm * lengthMm / kCubicMillimetresPerCubicCentimetre;
}

}  // namespace ballast
