// Text written now and shown later, for the table's blocks that follow its
// rows: kept in memory up to kKeptInMemory bytes, and past that in a
// temporary file, so that memory stays flat however long the sweep.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "console/console.h"

namespace ballast {

inline constexpr std::size_t kKeptInMemory = std::size_t{16} * 1024 * 1024;

struct DeferredText {
    std::string kept;
    std::FILE* spill = nullptr;  // the temporary file, once memory is full
    int error = 0;               // errno of a failure of the temporary file
};

// Adds `text` at the end.
void defer(DeferredText& deferred, std::string_view text);

// Writes everything added to standard output, in order, and lets it go.
// Returns 0, or the errno of a failure of the temporary file.
int writeDeferred(Console& console, DeferredText& deferred);

}  // namespace ballast
