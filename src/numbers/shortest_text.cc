/*
 * Writes a double's shortest round-trip text through std::to_chars.
 */
#include "numbers/shortest_text.h"

#include <charconv>

namespace ballast {

char* writeShortest(char* at, double value) {
    // The comparison is true for -0.0, and assigning 0 makes it +0.
    if (value == 0) value = 0;  // no "-0"
    return std::to_chars(at, at + kMaxShortestText, value).ptr;
}

void appendShortest(std::string& out, double value) {
    char text[kMaxShortestText];
    out.append(text, static_cast<std::size_t>(writeShortest(text, value) - text));
}

}  // namespace ballast
