// The cores and materials built into the program, as ballast_embed_data
// generates them from data/ (see core_catalogue.h and core_materials.h):
// for the files of this folder that serve them with the --catalogue files'
// entries after them. A built-in core's material points into
// builtInMaterials().
#pragma once

#include <cstddef>
#include <span>

#include "cores/core_catalogue.h"
#include "cores/core_materials.h"

namespace ballast {

std::span<const CoreMaterial> builtInMaterials();

// The stock toroids, then the iron-powder sizes in their mixes.
std::span<const CatalogueCore> builtInCores();

// How many of builtInCores() are stock toroids.
std::size_t builtInStockCount();

}  // namespace ballast
