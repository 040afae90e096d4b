// The least double at which a condition holds, by halving the interval of
// the doubles' bit patterns: for non-negative doubles the patterns are in the
// doubles' order, the next double up is the next pattern, and at most 64
// halvings settle on one double. Deterministic and exact: the answer is a
// double where the condition holds whose next double down does not.
#pragma once

#include <bit>
#include <cstdint>

namespace ballast {

// The least x in (low, high] at which `holds(x)` is true, given that it is
// false at `low` and true at `high` (0 <= low < high) and changes once
// between them.
template <class Condition>
double leastDoubleWhere(double low, double high, Condition holds) {
    std::uint64_t no = std::bit_cast<std::uint64_t>(low);
    std::uint64_t yes = std::bit_cast<std::uint64_t>(high);
    while (yes - no > 1) {
        const std::uint64_t middle = no + (yes - no) / 2;
        if (holds(std::bit_cast<double>(middle))) {
            yes = middle;
        } else {
            no = middle;
        }
    }
    return std::bit_cast<double>(yes);
}

}  // namespace ballast
