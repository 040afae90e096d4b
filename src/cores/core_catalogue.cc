/*
 * Looks up cores by folded part-number keys over whatever span everyCore() serves at the time of
 * the call.
 */
#include "cores/core_catalogue.h"

#include <string>

#include "cores/edit_distance.h"
#include "cores/name_keys.h"

namespace ballast {

// The scan is linear and the first match wins, so stock toroids take precedence over later entries
// with the same key.
const CatalogueCore* findCore(std::string_view partNumber) {
    const std::string key = partNumberKey(partNumber);
    for (const CatalogueCore& core : everyCore()) {
        if (partNumberKey(core.partNumber) == key) return &core;
    }
    return nullptr;
}

// keys[i] belongs to cores[i], so each index nearestIndices returns maps straight back into the
// span.
std::vector<const CatalogueCore*> nearestCores(std::string_view partNumber, std::size_t count) {
    const std::span<const CatalogueCore> cores = everyCore();
    std::vector<std::string> keys;
    for (const CatalogueCore& core : cores) keys.push_back(partNumberKey(core.partNumber));
    std::vector<const CatalogueCore*> nearest;
    for (std::size_t i : nearestIndices(partNumberKey(partNumber), keys, count)) nearest.push_back(&cores[i]);
    return nearest;
}

}  // namespace ballast
