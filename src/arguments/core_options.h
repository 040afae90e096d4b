// The stock core (--core, by its part number) and the material (--material,
// or the core's own). The awkward case: an unknown name is told with the five
// nearest.
#pragma once

#include <string>

#include "arguments/reading.h"
#include "cores/core_catalogue.h"
#include "cores/core_materials.h"

namespace ballast {

// Finds the core and the material (nullptr for none); "" or the message.
std::string readCoreAndMaterial(const Reading& r, const CatalogueCore*& core, const CoreMaterial*& material);

}  // namespace ballast
