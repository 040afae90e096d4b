// A trim worked out from a trial winding's measurement: the turns to wind
// for the required inductance and the gap the measurement implies (see
// solvers/gap_solvers.h). Inductances in millihenries. The awkward case: a
// measurement above what the turns give with no gap implies a gap below 0.
#pragma once

#include <optional>

#include "design/design.h"
#include "solvers/gap_solvers.h"
#include "trials/row.h"
#include "trials/trial_request.h"

namespace ballast {

struct TrimResult {
    TrimSpec measured;             // what was wound and measured
    Trim trim;                     // the turns to wind and the effective gap
    double requiredMillihenries;   // the inductance the design needs
    std::optional<Row> trimmed;    // the part at the effective gap, judged as any row; none below gap 0
};

// The trim of `design` from a measurement, and the trimmed part judged at the
// effective gap: its flux, saturation and, when wound, its heat and verdict.
TrimResult trimResult(const WoundDesign& design, const TrimSpec& measured);

}  // namespace ballast
