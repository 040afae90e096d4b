// The edit distance between two texts, and the nearest of many texts to one:
// what the suggestions for a mistyped name are ranked by. Bytes are compared,
// so a two-byte UTF-8 character counts as two; the names are reduced to their
// lookup keys first (see name_keys.h), which are mostly ASCII.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace ballast {

// The least number of byte insertions, deletions and substitutions that turn
// `a` into `b` (Levenshtein).
std::size_t editDistance(std::string_view a, std::string_view b);

// The indices of up to `count` of `candidates` nearest to `text`, nearest
// first; of equally near ones, the earlier first.
std::vector<std::size_t> nearestIndices(std::string_view text, const std::vector<std::string>& candidates,
                                        std::size_t count);

}  // namespace ballast
