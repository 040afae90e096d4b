// Text and numbers written into a gnuplot script. Text goes in single
// quotes: inside them gnuplot runs no `command` substitution and reads no
// backslash escapes, whereas inside double quotes a title holding `...`
// would run it. A single quote is joined on as "'" ('it'."'".'s'), since
// gnuplot misreads two doubled quotes in a row ('a '''' b'). Numbers are
// written in the C locale's form, in full precision. The awkward cases: a
// line break or other control character in a title would end the command,
// so it becomes a space; a NaN or an infinity has no number form and is
// written as NaN.
#pragma once

#include <string>
#include <string_view>

namespace ballast {

// `text` as a gnuplot string expression: 'text', or pieces joined by '.'.
std::string gnuplotQuoted(std::string_view text);

// The shortest text that reads back as `value`: "0.05", "15000", "1e-07".
std::string gnuplotNumber(double value);

// The commands that put a graph's edges at fractions of the picture.
std::string marginCommands(double left, double right, double top, double bottom);

// `value` to `digits` significant digits, as a person reads it in a key:
// "15000", "1.2346e+05" for 123456 at 5 digits.
std::string roundedText(double value, int digits);

}  // namespace ballast
