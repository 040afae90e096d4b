// The shortest decimal text that reads back as the same double, as csv, json
// and the table's inputs write numbers: "0.05", "674.1488692007913", "1e-07",
// "2000" (a whole number has no ".0"). Negative zero is written "0": no output
// of the program means anything by its sign. Infinities and NaNs are never
// passed here; the command line refuses them before anything is written.
#pragma once

#include <string>

namespace ballast {

// The longest text writeShortest writes.
inline constexpr std::size_t kMaxShortestText = 32;

// Writes the text of `value` at `at`, which has room for kMaxShortestText
// characters, and returns its end.
char* writeShortest(char* at, double value);

// Appends the text of `value` to `out`.
void appendShortest(std::string& out, double value);

}  // namespace ballast
