#include "arguments/core_options.h"

#include <cmath>
#include <vector>

#include "units/units.h"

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
        if (i > 0) list += i + 1 == entries.size() ? " and " : ", ";
        list += name(*entries[i]);
    }
    return list;
}

}  // namespace

std::string readCoreAndMaterial(Reading& r) {
    using enum OptionId;
    Request& request = r.request;
    if (r.has(Core)) {
        for (OptionId id : kCoreOptions) {
            if (r.has(id)) return about(r, id, "goes without --core, whose part number gives it");
        }
        request.core = findCore(r.at(Core).text);
        if (request.core == nullptr) {
            return about(r, Core, "is not a part number in the catalogue; the nearest are " +
                                      nameList(nearestCores(r.at(Core).text, kNearestNames),
                                               [](const CatalogueCore& c) { return std::string(c.partNumber); }));
        }
        request.material = request.core->coreMaterial;
    } else if (r.has(Material)) {
        request.material = findMaterial(r.at(Material).text);
        if (request.material == nullptr) {
            return about(r, Material, "is not a material in the library; the nearest are " +
                                          nameList(nearestMaterials(r.at(Material).text, kNearestNames),
                                                   [](const CoreMaterial& m) { return std::string(m.name); }));
        }
    }
    return "";
}

void chooseBsat(Reading& r) {
    Request& request = r.request;
    if (r.has(OptionId::Bsat)) {
        request.Bsat = r.at(OptionId::Bsat).number.value;
        request.bsatBasis = BsatBasis::Given;
        return;
    }
    const CoreMaterial* material = request.material;
    if (material == nullptr) return;
    if (std::isfinite(material->bsat100T)) {
        request.Bsat = GAUSS_PER_TESLA * material->bsat100T;
        request.bsatBasis = BsatBasis::At100C;
    } else if (std::isfinite(material->bsat25T)) {
        request.Bsat = GAUSS_PER_TESLA * material->bsat25T;
        request.bsatBasis = BsatBasis::At25C;
    } else {
        request.notes.push_back("the material " + std::string(material->name) +
                                " has no saturation flux density on record: give --bsat for the rows to say how near "
                                "they come to it");
    }
}

}  // namespace ballast
