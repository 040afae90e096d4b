// A sweep over gap sizes, the grid FROM, FROM + STEP, ... up to TO held as
// whole numbers of a power of ten: the k-th gap is the double nearest to the
// exact decimal FROM + k * STEP (so 0.01:0.1:0.01 gives exactly the doubles of
// 0.01, 0.02, ..., 0.1, as if each were typed), converted once from the
// sweep's unit into inches. Its millimetres are likewise the decimal's own,
// rounded once, so a sweep in millimetres shows them as typed. The awkward
// case: FROM + k * STEP may pass 2^63 of its unit long before a double
// notices, so it is summed in 128 bits.
#pragma once

#include <cstdint>

#include "units/units.h"

namespace ballast {

// The most gaps one sweep may give.
inline constexpr std::uint64_t kMaxSweepGaps = 10'000'000;

struct GapSweep {
    std::int64_t from = 0;     // FROM / 10^exponent
    std::int64_t step = 0;     // STEP / 10^exponent
    int exponent = 0;          // the finest decimal place of FROM, TO and STEP
    std::uint64_t count = 0;   // the number of gaps
    const Unit* unit = nullptr;  // the unit of all three
};

// The k-th gap of `sweep` (k below sweep.count), in inches and in millimetres.
double sweepGap(const GapSweep& sweep, std::uint64_t k);
double sweepGapMillimetres(const GapSweep& sweep, std::uint64_t k);

}  // namespace ballast
