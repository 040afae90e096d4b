// Whether a wound part runs cool: its surface, its steady temperature with
// the copper's loss at that temperature, the saturation flux density there,
// and the verdict. Temperatures in degrees C, losses in watts, lengths in
// centimetres, flux densities in gauss.
//
// The verdict: the winding settles at no more than ambient + the rise
// allowed, and the peak flux density is not above the saturation flux density
// at that temperature (when one is known). The awkward cases: a core loss not
// known gives no temperature and no verdict (the surface and the copper's
// loss at 20 degrees C are still there); a winding that runs away thermally
// has no temperature and its verdict is no; a winding so hot that the
// material's line through its saturation figures has reached 0 there has no
// saturation flux density known, and is taken as saturating (see
// hot_saturation.h).
#pragma once

#include "thermal/hot_saturation.h"
#include "thermal/steady_state.h"
#include "thermal/wound_surface.h"

namespace ballast {

struct HeatInputs {
    double ambientC;
    double maxRiseC;
    double coreLossW;         // NaN: not known
    double copperLoss20W;
    double outsideCm, insideCm, heightCm;  // the bare core
    double buildCm;           // the winding's radial build: layers * insulated diameter
    double fluxGauss;         // the peak flux density
    double bsatGivenGauss;    // a saturation flux density given by hand; NaN: the material's
    double bsat25T, bsat100T; // the material's figures; NaN: not on record
};

struct Heat {
    WoundSurface surface;
    bool known;            // the core loss is known, so the rest is worked out
    SteadyState state;     // settled or running away
    double bsatHotGauss;   // at the winding's temperature; NaN: not known, or beyond the figures
    bool runsCool;         // the verdict; false when not known
    SaturationBasis bsatBasis;  // how bsatHotGauss was found; None when given by hand or not worked out
    bool saturates;        // the flux is above bsatHotGauss, or it is beyond the material's figures
};

Heat heatOf(const HeatInputs& in);

}  // namespace ballast
