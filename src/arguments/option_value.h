// The value of a number option, read whole: a number written in full
// (decimal digits with an optional sign, point and exponent; no hexadecimal,
// no infinity or NaN, no blanks) followed directly by nothing or by a unit
// suffix of its kind, converted once into the model's unit. And how a value
// is shown in a message: quoted, as typed, but at most 40 characters, with
// control and non-ASCII bytes shown as '?'.
#pragma once

#include <string>
#include <string_view>

#include "numbers/decimal_scan.h"
#include "units/units.h"

namespace ballast {

struct OptionNumber {
    DecimalNumber decimal;  // the number exactly as written
    const Unit* unit = nullptr;
    bool suffixGiven = false;
    double value = 0;       // in the model's unit, finite; never -0
};

// Reads `text` as a number of `kind`. Returns "" and stores it, or returns
// why it is no such number: "is an empty value", "is not a number", "is not
// a number with a unit (in, mm, cm)", "is not a finite number", "is not 0 but
// too small for a number".
std::string readOptionNumber(std::string_view text, UnitKind kind, OptionNumber& number);

// A length read by readOptionNumber in millimetres, from its decimal as
// written scaled exactly and rounded once (never -0): 0.1 in is 2.54 mm.
double millimetresAsTyped(const OptionNumber& length);

// How many characters of a value a message shows.
inline constexpr std::size_t kShownValueLength = 40;

// `text` in single quotes as a message shows it.
std::string inQuotes(std::string_view text);

}  // namespace ballast
