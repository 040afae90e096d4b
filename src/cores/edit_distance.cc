#include "cores/edit_distance.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace ballast {

std::size_t editDistance(std::string_view a, std::string_view b) {
    // One row of the table at a time: row[j] is the distance from the first
    // i bytes of a to the first j bytes of b.
    std::vector<std::size_t> row(b.size() + 1);
    std::iota(row.begin(), row.end(), std::size_t{0});
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];  // row i - 1, column j - 1
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t above = row[j];
            const std::size_t substitution = diagonal + (a[i - 1] == b[j - 1] ? 0 : 1);
            row[j] = std::min({above + 1, row[j - 1] + 1, substitution});
            diagonal = above;
        }
    }
    return row[b.size()];
}

std::vector<std::size_t> nearestIndices(std::string_view text, const std::vector<std::string>& candidates,
                                        std::size_t count) {
    std::vector<std::pair<std::size_t, std::size_t>> ranked;  // distance, index
    ranked.reserve(candidates.size());
    for (std::size_t i = 0; i < candidates.size(); ++i) ranked.emplace_back(editDistance(text, candidates[i]), i);
    std::sort(ranked.begin(), ranked.end());  // by distance, then by index
    std::vector<std::size_t> nearest;
    for (std::size_t i = 0; i < ranked.size() && i < count; ++i) nearest.push_back(ranked[i].second);
    return nearest;
}

}  // namespace ballast
