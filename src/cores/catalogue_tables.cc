/*
 * Serves either the built-in tables or a copy of them with one load's materials and cores
 * appended, chosen by `current`. useUserTables builds each copy in a deque that only grows and
 * then points `current` at it; useBuiltInTables only clears `current`. The lookups read whichever
 * tables `current` selects. catalogueCores and ironPowderCores cut that span by the built-in
 * counts, so loaded cores appear only in everyCore.
 */
#include "cores/catalogue_tables.h"

#include <deque>
#include <vector>

#include "cores/built_in_tables.h"

namespace ballast {
namespace {

struct Tables {
    std::vector<CoreMaterial> materials;
    std::vector<CatalogueCore> cores;
};

// Every copy made, never freed; `current` is the one in use, nullptr for the
// built-in tables alone.
std::deque<Tables> copies;
const Tables* current = nullptr;

}  // namespace

void useUserTables(std::span<const CoreMaterial> materials, std::span<const CatalogueCore> cores,
                   std::span<const std::size_t> coreMaterialIndex) {
    // Unlike a vector, a deque does not move its elements on emplace_back, so the tables of
    // earlier calls, and pointers into them, keep their addresses.
    Tables& tables = copies.emplace_back();
    const std::span<const CoreMaterial> builtInMaterialSpan = builtInMaterials();
    tables.materials.assign(builtInMaterialSpan.begin(), builtInMaterialSpan.end());
    tables.materials.insert(tables.materials.end(), materials.begin(), materials.end());
    for (const CatalogueCore& core : builtInCores()) {
        CatalogueCore copy = core;
        // The built-in materials come first in the copy, so a core's offset into
        // builtInMaterials() is also its index here.
        copy.coreMaterial = &tables.materials[static_cast<std::size_t>(core.coreMaterial - builtInMaterialSpan.data())];
        tables.cores.push_back(copy);
    }
    for (std::size_t i = 0; i < cores.size(); ++i) {
        CatalogueCore copy = cores[i];
        copy.coreMaterial = &tables.materials[coreMaterialIndex[i]];
        tables.cores.push_back(copy);
    }
    current = &tables;
}

void useBuiltInTables() { current = nullptr; }

std::span<const CoreMaterial> coreMaterials() {
    return current == nullptr ? builtInMaterials() : std::span<const CoreMaterial>(current->materials);
}

std::span<const CatalogueCore> everyCore() {
    return current == nullptr ? builtInCores() : std::span<const CatalogueCore>(current->cores);
}

std::span<const CatalogueCore> catalogueCores() { return everyCore().first(builtInStockCount()); }

std::span<const CatalogueCore> ironPowderCores() {
    return everyCore().subspan(builtInStockCount(), builtInCores().size() - builtInStockCount());
}

}  // namespace ballast
