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
    std::memcpy(at, cache.text, cache.length);
    return at + cache.length;
}

}  // namespace ballast
