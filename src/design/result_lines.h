// The four lines that show one trial's results: the inductance in millihenries,
// the number of turns (rounded only here), the volts per turn and the peak flux
// density in gauss. The screen shows them after every trial, the report once.
#pragma once

#include <string>

#include "design/design.h"
#include "numbers/number_format.h"

namespace ballast {

// Appends the result lines of the trial held in `design` to `out`, preceded by
// an empty line when `leadingEmptyLine` is set (as on the screen).
void writeResultLines(std::string& out, const BallastDesign& design, bool leadingEmptyLine);

// The most characters of the result lines: four labels and units, four
// numbers as wide as a double's, the empty line.
inline constexpr std::size_t kMaxResultLinesText = 4 * (64 + kMaxFixedText) + 1;

// Writes the same lines at `at`, which has room for kMaxResultLinesText
// characters, and returns their end. It allocates nothing, so a signal
// handler may call it.
char* writeResultLinesAt(char* at, const BallastDesign& design, bool leadingEmptyLine);

}  // namespace ballast
