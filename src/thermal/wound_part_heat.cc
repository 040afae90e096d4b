/*
 * Works out the wound surface, then the steady temperature from the core and copper losses on that
 * surface, then the saturation flux density at that temperature, and from these the verdict. It
 * returns early when the core loss is not finite or the winding does not settle, leaving the NaN
 * and false defaults set at the start.
 */
#include "thermal/wound_part_heat.h"

#include <cmath>
#include <limits>

namespace ballast {
namespace {

constexpr double kGaussPerTesla = 10000;

}  // namespace

Heat heatOf(const HeatInputs& in) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    Heat heat;
    heat.surface = woundSurface(in.outsideCm, in.insideCm, in.heightCm, in.buildCm);
    heat.known = std::isfinite(in.coreLossW);
    heat.state = {false, false, nan, nan, nan, nan, nan};
    heat.bsatHotGauss = nan;
    heat.runsCool = false;
    heat.bsatBasis = SaturationBasis::None;
    heat.saturates = false;
    if (!heat.known) return heat;
    heat.state = steadyState(in.ambientC, in.coreLossW, in.copperLoss20W, heat.surface.At);
    if (!heat.state.settled) return heat;
    if (std::isfinite(in.bsatGivenGauss)) {
        heat.bsatHotGauss = in.bsatGivenGauss;
    } else {
        const HotSaturation hot = saturationAt(in.bsat25T, in.bsat100T, heat.state.T);
        // saturationAt gives tesla, and one tesla is 10000 gauss, so 0.4 T becomes 4000 gauss.
        heat.bsatHotGauss = kGaussPerTesla * hot.Bsat;
        heat.bsatBasis = hot.basis;
    }
    // The limit is inclusive: a winding settled exactly at ambient plus the allowed rise still
    // runs cool.
    const bool cool = heat.state.T <= in.ambientC + in.maxRiseC;
    // Above a saturation flux density that is known, or with none known
    // because the material's line has reached 0 at this temperature.
    heat.saturates = heat.bsatBasis == SaturationBasis::BeyondFigures || in.fluxGauss > heat.bsatHotGauss;
    heat.runsCool = cool && !heat.saturates;
    return heat;
}

}  // namespace ballast
