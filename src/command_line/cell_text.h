// The text of one cell of a program's row, shortest and unrounded, with the
// text of the last value kept for each column: a value that stays the same
// from row to row (the inductance, the wire) is converted once.
#pragma once

#include <cstdint>
#include <string>

#include "command_line/row_columns.h"
#include "numbers/shortest_text.h"

namespace ballast {

struct CellTextCache {
    std::uint64_t bits = 0;
    bool kept = false;
    unsigned char length = 0;
    char text[kMaxShortestText];
};

// Writes the shortest text of `value` at `at` through `cache`; returns its
// end. `at` must have room for kMaxShortestText characters, whatever the
// text's length: bytes past the end returned may be overwritten.
char* writeCachedShortest(char* at, double value, CellTextCache& cache);

}  // namespace ballast
