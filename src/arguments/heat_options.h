// The air a wound part cools in (--ambient, --max-rise) and the core's loss
// given by hand (--core-loss-density). The awkward case: a loss given per
// kilogram becomes one per volume only with the material's density, which
// may not be on record.
#pragma once

#include <string>

#include "arguments/reading.h"
#include "trials/wound_design.h"

namespace ballast {

// The ambient and the rise allowed; "" or the message.
std::string readHeatLimits(const Reading& r, HeatSpec& heat);

// The heat of a design's rows: refused without a wire, else its limits and
// a loss given by hand; "" or the message.
std::string readHeat(const Reading& r, WoundDesign& design);

}  // namespace ballast
