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
    if (!heat.known) return heat;
    heat.state = steadyState(in.ambientC, in.coreLossW, in.copperLoss20W, heat.surface.At);
    if (!heat.state.settled) return heat;
    if (std::isfinite(in.bsatGivenGauss)) {
        heat.bsatHotGauss = in.bsatGivenGauss;
    } else {
        heat.bsatHotGauss = kGaussPerTesla * saturationAt(in.bsat25T, in.bsat100T, heat.state.T).Bsat;
    }
    const bool cool = heat.state.T <= in.ambientC + in.maxRiseC;
    const bool belowSaturation = std::isnan(heat.bsatHotGauss) || !(in.fluxGauss > heat.bsatHotGauss);
    heat.runsCool = cool && belowSaturation;
    return heat;
}

}  // namespace ballast
