// The request of rows for one design: the core and the material, the seven
// quantities of the design (from the options, the stock core or the
// material), their rules (voltage, current, frequency and area above 0, the
// inside diameter above 0 and below the outside one, the permeability at
// least 1), the winding, the heat, the trim and the gaps. The awkward case:
// with a permeability of 1 the gap changes nothing, so none can be solved for.
#pragma once

#include <string>

#include "arguments/reading.h"

namespace ballast {

// The request of rows, once every option is read; "" or the message.
std::string finishRequest(Reading& r, TrialRequest& request);

}  // namespace ballast
