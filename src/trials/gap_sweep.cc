#include "trials/gap_sweep.h"

#include <string>

#include "numbers/decimal_value.h"

namespace ballast {
namespace {

__extension__ typedef __int128 Wide;  // GCC and Clang's 128-bit integer

// The nearest double to whole * 10^exponent, for a whole number below 2^127.
double nearestTo(Wide whole, int exponent) {
    if (whole <= Wide{UINT64_MAX}) return nearestDouble(static_cast<std::uint64_t>(whole), exponent);
    std::string digits;
    for (; whole > 0; whole /= 10) digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(whole % 10)));
    return nearestDouble(digits, exponent);
}

// FROM + k * STEP, in units of 10^exponent. It stays below 2^63 + 10^7 *
// 2^63, so it fits in 128 bits; it is at most TO, which fits in 63.
Wide gapWhole(const GapSweep& sweep, std::uint64_t k) { return Wide{sweep.from} + Wide{k} * Wide{sweep.step}; }

}  // namespace

double sweepGap(const GapSweep& sweep, std::uint64_t k) {
    return toModelUnit(nearestTo(gapWhole(sweep, k), sweep.exponent), *sweep.unit);
}

double sweepGapMillimetres(const GapSweep& sweep, std::uint64_t k) {
    const ExactMillimetres mm = exactMillimetres(*sweep.unit);
    return nearestTo(gapWhole(sweep, k) * mm.multiplier, sweep.exponent + mm.exponent);
}

}  // namespace ballast
