// The core materials of data/core_materials.csv, built into the program:
// permeability, saturation flux density (tesla), density (kg/m^3) and the
// loss model with its coefficients, each in the units the file's header
// states. A figure the file leaves empty is not known and is NaN here, never
// a guess: most ferrites have no saturation or loss figure at all. Names may
// hold µ (U+00B5) and ƒ (U+0192), as in "Kool Mµ Hƒ 60"; a user may type
// them as u (or mu) and f.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "numbers/word_table.h"

namespace ballast {

enum class MaterialFamily { Ferrite, AlloyPowder, IronPowder, SiliconSteel };
enum class LossModel { None, Steinmetz, Micrometals, Grade };

struct CoreMaterial {
    std::string_view name, maker;
    MaterialFamily family;
    double initialPermeability;  // NaN: not known
    double bsat25T, bsat100T;    // tesla, NaN: not known
    double densityKgPerM3;       // NaN: not known
    LossModel lossModel;
    double lossK, lossAlpha, lossBeta, lossA, lossB, lossC, lossD;  // NaN where empty
    double lossFMinHz, lossFMaxHz;                                   // NaN: no stated range
    std::string_view source;
    bool userCatalogue;  // from a --catalogue file (see user_catalogue.h), not built in
};

// Every row of the file, in its order, then the materials of the --catalogue
// files loaded (see user_catalogue.h).
std::span<const CoreMaterial> coreMaterials();

// The material named `name`, with ASCII case ignored and u or mu standing for
// µ, f for ƒ (see materialNameKey): "kool mu hf 60" is "Kool Mµ Hƒ 60".
// nullptr when there is none.
const CoreMaterial* findMaterial(std::string_view name);

// Up to `count` materials whose names are nearest to `name` by edit distance
// on those folded names, nearest first, ties in the file's order: the
// suggestions for an unknown material.
std::vector<const CoreMaterial*> nearestMaterials(std::string_view name, std::size_t count);

// The families by the file's words, as --family takes them and the output names them.
inline constexpr Word<MaterialFamily> kMaterialFamilyWords[] = {{"ferrite", MaterialFamily::Ferrite},
                                                              {"alloy_powder", MaterialFamily::AlloyPowder},
                                                              {"iron_powder", MaterialFamily::IronPowder},
                                                              {"silicon_steel", MaterialFamily::SiliconSteel}};

// "ferrite", "alloy_powder", "iron_powder", "silicon_steel".
inline std::string_view familyName(MaterialFamily family) {
    return wordOf(std::span<const Word<MaterialFamily>>(kMaterialFamilyWords), family);
}

// The file's words: "" (no loss model), "steinmetz", "micrometals", "grade".
std::string_view lossModelName(LossModel model);

}  // namespace ballast
