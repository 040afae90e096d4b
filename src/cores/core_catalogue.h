// The toroids of data/toroid_cores.csv, built into the program: maker, part
// number, material and the outside diameter, inside diameter and height in
// millimetres as the file gives them. Those figures are not all of one kind:
// for Magnetics parts they are the limits over the coating (largest outside,
// smallest inside, greatest height), for TDK and most ferrite makers the
// nominal of the bare core, without its coating (see data/SOURCES.md). The
// file's min/max columns are empty throughout and are not kept.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "cores/core_materials.h"

namespace ballast {

struct CatalogueCore {
    std::string_view maker, partNumber, material, shape, coating;
    double outsideMm, insideMm, heightMm;  // the file's figures, millimetres
    const CoreMaterial* coreMaterial;      // its row in coreMaterials()
    std::string_view datasheetUrl;
};

// Every row of the file, in its order.
std::span<const CatalogueCore> catalogueCores();

// The core whose part number is `partNumber` with case, spaces, dashes and
// dots ignored (see partNumberKey): "b64290-l0022-x830" is "B64290L0022X830".
// nullptr when there is none.
const CatalogueCore* findCore(std::string_view partNumber);

// Up to `count` cores whose part numbers are nearest to `partNumber` by edit
// distance on those keys, nearest first, ties in the file's order: the
// suggestions for an unknown part.
std::vector<const CatalogueCore*> nearestCores(std::string_view partNumber, std::size_t count);

}  // namespace ballast
