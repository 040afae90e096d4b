// The wire of a request and the limit of its fill, from --awg (NEMA MW 1000
// C), --wire (IEC 60317, or any diameter with --build or the nearest AWG's
// enamel) or the gauge chosen at a current density (3 A/mm2 unless
// --current-density is given). The awkward case: an IEC 60317 wire in a quad
// build, which that standard does not make, is refused.
#pragma once

#include <string>

#include "arguments/reading.h"
#include "trials/wound_design.h"

namespace ballast {

// Reads the winding into design.winding when a wire is asked for; "" or the
// message. The design must be read first: the current chooses a gauge.
std::string readWinding(const Reading& r, WoundDesign& design);

// The limit of the fill into `maxFillPercent` when --max-fill is given: at
// most 100 (that it is above 0 is checked with the other numbers); "" or the
// message.
std::string readFillLimit(const Reading& r, double& maxFillPercent);

}  // namespace ballast
