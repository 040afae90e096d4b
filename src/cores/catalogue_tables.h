// Where coreMaterials() and everyCore() find their entries: the built-in
// tables alone, or those with the --catalogue files' entries after them, in
// one copy of the whole so that the spans stay contiguous. For
// user_catalogue.cc only. The awkward case: a copy made for one load is
// kept for the program's life, so a pointer taken from an earlier one stays
// valid (it no longer is what the lookups return).
#pragma once

#include <cstddef>
#include <span>

#include "cores/core_catalogue.h"
#include "cores/core_materials.h"

namespace ballast {

// The built-in entries, then `materials` and `cores`; a core of `cores` is in
// the material at its index of `coreMaterialIndex` among the built-in
// materials and `materials` together (its coreMaterial is not read).
void useUserTables(std::span<const CoreMaterial> materials, std::span<const CatalogueCore> cores,
                   std::span<const std::size_t> coreMaterialIndex);

// The built-in entries alone.
void useBuiltInTables();

}  // namespace ballast
