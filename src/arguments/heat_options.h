// The temperatures a wound request is judged at (--ambient, -234 to 1000 C,
// where copper's resistance has its line; --max-rise) and the core's loss:
// the material's fit over the core's volume (Ve for a stock core, PI D A in
// cubic centimetres for one typed by hand), or --core-loss-density. The
// awkward case: a loss per kilogram needs the material's density on record.
#pragma once

#include <string>

#include "arguments/reading.h"
#include "thermal/core_loss.h"

namespace ballast {

// Whether a fit gives a loss at any flux and frequency.
bool coreLossOnRecord(const CoreLossFit& fit);

// Reads r.request.heat, or refuses its options when nothing is wound; "" or
// the message. The core, the material and the winding must be read first.
std::string readHeat(Reading& r);

}  // namespace ballast
