// A sweep over gap sizes as typed, FROM:TO:STEP, read into its grid
// (trials/gap_sweep.h): TO is included when it lies on the grid. The awkward
// case: FROM, TO and STEP with their decimal places far apart, whose grid
// would need more than 63 bits, are refused rather than rounded.
#pragma once

#include <string>
#include <string_view>

#include "trials/gap_sweep.h"

namespace ballast {

// Reads "FROM:TO:STEP", each a number with an optional length suffix; the
// suffixes given must agree, and one applies to all three. Checks that STEP
// is above 0, that FROM is at least 0 and at most TO, and that there are at
// most kMaxSweepGaps gaps. Returns "" and stores the sweep, or returns what
// is wrong.
std::string readGapSweep(std::string_view text, GapSweep& sweep);

}  // namespace ballast
