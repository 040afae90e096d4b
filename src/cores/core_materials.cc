/*
 * Looks up materials by folded name over coreMaterials(), offers nearest names by edit distance,
 * and gives the data file's word for each loss model.
 */
#include "cores/core_materials.h"

#include <string>

#include "cores/edit_distance.h"
#include "cores/name_keys.h"

namespace ballast {

// The first match in order wins, and the built-in rows come first, so a loaded material whose
// folded name equals a built-in one is not returned.
const CoreMaterial* findMaterial(std::string_view name) {
    const std::string key = materialNameKey(name);
    for (const CoreMaterial& material : coreMaterials()) {
        if (materialNameKey(material.name) == key) return &material;
    }
    return nullptr;
}

std::vector<const CoreMaterial*> nearestMaterials(std::string_view name, std::size_t count) {
    const std::span<const CoreMaterial> materials = coreMaterials();
    std::vector<std::string> keys;
    for (const CoreMaterial& material : materials) keys.push_back(materialNameKey(material.name));
    std::vector<const CoreMaterial*> nearest;
    // nearestIndices ranks by distance and then by index, so ties keep the table's order.
    for (std::size_t i : nearestIndices(materialNameKey(name), keys, count)) nearest.push_back(&materials[i]);
    return nearest;
}

std::string_view lossModelName(LossModel model) {
    switch (model) {
        case LossModel::None: return "";
        case LossModel::Steinmetz: return "steinmetz";
        case LossModel::Micrometals: return "micrometals";
        case LossModel::Grade: return "grade";
    }
    // Reached only for a value outside the four enumerators.
    return "";
}

}  // namespace ballast
