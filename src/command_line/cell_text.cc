#include "command_line/cell_text.h"

#include <bit>
#include <cstring>

namespace ballast {

char* writeCachedShortest(char* at, double value, CellTextCache& cache) {
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(value);
    if (!cache.kept || cache.bits != bits) {
        cache.length = static_cast<unsigned char>(writeShortest(cache.text, value) - cache.text);
        cache.bits = bits;
        cache.kept = true;
    }
    // The whole room is copied, a fixed size the compiler moves in two
    // stores; a copy of the text's own length was a string instruction whose
    // start-up cost doubled the time of a csv row.
    std::memcpy(at, cache.text, kMaxShortestText);
    return at + cache.length;
}

}  // namespace ballast
