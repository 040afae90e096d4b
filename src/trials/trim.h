// A trim worked out from a trial winding's measurement: the turns to wind
// for the required inductance and the gap the measurement implies (see
// solvers/gap_solvers.h). Inductances in millihenries. The awkward case: a
// measurement above what the turns give with no gap implies a gap below 0.
#pragma once

#include "design/design.h"
#include "solvers/gap_solvers.h"
#include "trials/trial_request.h"

namespace ballast {

struct TrimResult {
    TrimSpec measured;             // what was wound and measured
    Trim trim;                     // the turns to wind and the effective gap
    double requiredMillihenries;   // the inductance the design needs
};

TrimResult trimResult(const Design& design, const TrimSpec& measured);

}  // namespace ballast
