// The line a ballast runs from, as a design and a search both read it: -V, -I
// and -f in volts, amperes and hertz (each with its unit or none), or
// --inductance with -I and -f in place of -V, the voltage then following from
// it. The awkward case: an inductance so large at that current and frequency
// that the voltage is no finite number, which is refused.
#pragma once

#include <string>

#include "arguments/reading.h"
#include "trials/wound_design.h"

namespace ballast {

// Whether the line's option `id` (--voltage, --current or --frequency) is
// given, --voltage by --inductance too.
bool lineGiven(const Reading& r, OptionId id);

// Reads the line into `line`; "" or the message. Its options must be given.
std::string readLine(const Reading& r, Line& line);

}  // namespace ballast
