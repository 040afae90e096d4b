/*
 * Reads a FROM:TO:STEP sweep into an integer grid. All three parts are rescaled to a common power
 * of ten, the finest of their exponents and 0, so each gap is from + k * step units of 10^exponent
 * with no rounding. 128-bit integers hold the intermediate values, so growth past 63 bits is
 * detected instead of wrapping.
 */
#include "arguments/sweep_text.h"

#include "arguments/option_value.h"
#include "numbers/decimal_value.h"

namespace ballast {
namespace {

__extension__ typedef __int128 Wide;  // GCC and Clang's 128-bit integer

// The most significant digits a part may have: 19 fit in 63 bits.
constexpr std::size_t kMostDigits = 19;

// A part as a whole number of 10^exponent, when it fits in 63 bits.
bool align(const DecimalNumber& value, int exponent, Wide& whole) {
    // A part has at most 19 digits (checked by the caller), so n stays below 10^19, well inside
    // 128 bits.
    Wide n = 0;
    for (char digit : value.digits) n = n * 10 + (digit - '0');
    // Multiplies by 10 for each place the part's exponent lies above the target; for example 0.3
    // aligned to 10^-2 gives 30. The loop stops once n passes INT64_MAX, so a far-apart exponent
    // cannot run it on.
    for (std::int64_t e = value.exponent; e > exponent && n <= Wide{INT64_MAX}; --e) n *= 10;
    if (n > Wide{INT64_MAX}) return false;
    whole = value.negative ? -n : n;
    return true;
}

}  // namespace

std::string readGapSweep(std::string_view text, GapSweep& sweep) {
    OptionNumber parts[3];
    const Unit* unit = nullptr;
    std::string_view rest = text;
    for (int i = 0; i < 3; ++i) {
        const std::size_t colon = rest.find(':');
        // The first two parts must end at a colon and the third must not, so "1:2" and "1:2:3:4"
        // are both refused.
        if ((i < 2) != (colon != std::string_view::npos)) return "is not FROM:TO:STEP";
        const std::string_view part = rest.substr(0, colon);
        const std::string problem = readOptionNumber(part, UnitKind::Length, parts[i]);
        if (!problem.empty()) return "has " + inQuotes(part) + ", which " + problem;
        if (parts[i].decimal.digits.size() > kMostDigits) return "has " + inQuotes(part) + ", which has more than 19 digits";
        // Parts without a suffix take the unit of those that have one, or the default length unit
        // when none has.
        if (parts[i].suffixGiven) {
            if (unit != nullptr && unit != parts[i].unit) return "must have one unit for FROM, TO and STEP";
            unit = parts[i].unit;
        }
        if (colon != std::string_view::npos) rest.remove_prefix(colon + 1);
    }
    std::int64_t exponent = 0;
    for (const OptionNumber& part : parts) exponent = part.decimal.exponent < exponent ? part.decimal.exponent : exponent;
    Wide from, to, step;
    // The -400 bound keeps the exponent within an int and limits the number of multiplications in
    // align.
    if (exponent < -400 || !align(parts[0].decimal, static_cast<int>(exponent), from) ||
        !align(parts[1].decimal, static_cast<int>(exponent), to) ||
        !align(parts[2].decimal, static_cast<int>(exponent), step)) {
        return "has too many digits between its largest and its finest decimal place";
    }
    if (step <= 0) return "has a STEP that is not above 0";
    if (from < 0) return "has a FROM below 0";
    if (from > to) return "has a FROM above its TO";
    // Integer division drops a TO that is off the grid: for 0:0.1:0.03 the exponent is -2, from 0,
    // to 10 and step 3, so the count is 10 / 3 + 1 = 4.
    const Wide count = (to - from) / step + 1;
    if (count > Wide{kMaxSweepGaps}) return "gives more than 10000000 gaps";
    sweep.from = static_cast<std::int64_t>(from);
    sweep.step = static_cast<std::int64_t>(step);
    sweep.exponent = static_cast<int>(exponent);
    sweep.count = static_cast<std::uint64_t>(count);
    sweep.unit = unit != nullptr ? unit : findUnit(UnitKind::Length, "");
    return "";
}

}  // namespace ballast
