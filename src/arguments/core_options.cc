/*
 * Reads the stock core and its material from the parsed options. A --core part number fixes the
 * shape and material, so it cannot be combined with those options, and the core supplies the
 * material. Without --core, --material alone picks a material from the library. An unknown name
 * returns a message listing the nearest matches.
 */
#include "arguments/core_options.h"

#include <vector>

namespace ballast {
namespace {

// The options a stock core's part number stands for.
constexpr OptionId kCoreOptions[] = {OptionId::Outside, OptionId::Inside, OptionId::Area, OptionId::Height,
                                     OptionId::Material};

// How many nearest names an unknown part or material is told with.
constexpr std::size_t kNearestNames = 5;

// "A, B, C, D and E".
template <typename Entry, typename Name>
std::string nameList(const std::vector<const Entry*>& entries, Name name) {
    std::string list;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // Puts " and " before the last entry and ", " before the others, so three entries give "A,
        // B and C" and a single entry gives just its name.
        if (i > 0) list += i + 1 == entries.size() ? " and " : ", ";
        list += name(*entries[i]);
    }
    return list;
}

}  // namespace

std::string readCoreAndMaterial(const Reading& r, const CatalogueCore*& core, const CoreMaterial*& material) {
    using enum OptionId;
    // Both outputs are cleared first so that every early return, and the case with neither option,
    // leaves nullptr.
    core = nullptr;
    material = nullptr;
    if (r.has(Core)) {
        for (OptionId id : kCoreOptions) {
            // Reports the first conflicting option in the order of kCoreOptions and stops there.
            if (r.has(id)) return about(r, id, "goes without --core, whose part number gives it");
        }
        core = findCore(r.at(Core).text);
        if (core == nullptr) {
            return about(r, Core, "is not a part number in the catalogue; the nearest are " +
                                      nameList(nearestCores(r.at(Core).text, kNearestNames),
                                               [](const CatalogueCore& c) { return std::string(c.partNumber); }));
        }
        material = core->coreMaterial;
    } else if (r.has(Material)) {
        material = findMaterial(r.at(Material).text);
        if (material == nullptr) {
            return about(r, Material, "is not a material in the library; the nearest are " +
                                          nameList(nearestMaterials(r.at(Material).text, kNearestNames),
                                                   [](const CoreMaterial& m) { return std::string(m.name); }));
        }
    }
    return "";
}

}  // namespace ballast
