// The toroids of data/toroid_cores.csv, built into the program: maker, part
// number, material and the outside diameter, inside diameter and height in
// millimetres as the file gives them. Those figures are not all of one kind:
// for Magnetics parts they are the limits over the coating (largest outside,
// smallest inside, greatest height), for TDK and most ferrite makers the
// nominal of the bare core, without its coating (see data/SOURCES.md). The
// file's min/max columns are empty throughout and are not kept.
//
// Beside them, the iron-powder sizes of data/iron_powder_sizes.csv in each
// iron-powder mix that has a curve in data/powder_permeability.csv, sizes in
// their file's order and mixes in the curves': "T131-40" is size T131 in mix
// -40, with the bare core's nominal dimensions, no coating and no datasheet
// on record. Which of those pairs the maker stocks is not on record, and
// `stockNotOnRecord` says so for each of them. A part number is looked up
// among both, the stock toroids first.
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
    bool stockNotOnRecord;                 // a size in a mix: whether the maker stocks it is not on record
    bool userCatalogue;                    // from a --catalogue file (see user_catalogue.h), not built in
};

// Every row of the file, in its order: the stock toroids.
std::span<const CatalogueCore> catalogueCores();

// The iron-powder sizes in their mixes, sizes in the sizes' file order and
// each size's mixes in the curves' order (no core of a --catalogue file).
std::span<const CatalogueCore> ironPowderCores();

// Every core: the stock toroids, then the iron-powder sizes in their mixes,
// then the cores of the --catalogue files loaded (see user_catalogue.h).
std::span<const CatalogueCore> everyCore();

// The core whose part number is `partNumber` with case, spaces, dashes,
// dots and slashes ignored (see partNumberKey): "b64290-l0022-x830" is
// "B64290L0022X830", "t131 40" is "T131-40".
// nullptr when there is none.
const CatalogueCore* findCore(std::string_view partNumber);

// Up to `count` cores whose part numbers are nearest to `partNumber` by edit
// distance on those keys, nearest first, ties in the file's order: the
// suggestions for an unknown part.
std::vector<const CatalogueCore*> nearestCores(std::string_view partNumber, std::size_t count);

}  // namespace ballast
