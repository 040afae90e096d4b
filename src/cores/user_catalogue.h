// Cores and materials of one's own, from CSV files with the header of data/'s
// table of the same kind (data/toroid_cores.csv or data/core_materials.csv),
// its columns in any order. Columns that are only notes may be left out: a
// core's shape, tolerances (*_min_mm, *_max_mm), coating, mas_name and
// datasheet_url, a material's source. Every row is checked as the build
// checks data/'s: numbers in full decimal form, positive where a size or a
// permeability, inside_mm below outside_mm, a loss model with its
// coefficients, no part number or material name that another entry has
// (keys as findCore and findMaterial match them), a core's material in the
// built-in table or a file of materials loaded with it (the material's own
// spelling is kept). The entries are served after the built-in ones by
// everyCore(), coreMaterials(), findCore and the rest, marked userCatalogue.
#pragma once

#include <string>
#include <vector>

namespace ballast {

// Loads the files of `paths` in place of any loaded before: the files of
// materials first, then those of cores, each in the order given. Returns ""
// or the first problem, "FILE:LINE: what is wrong" (LINE where the row
// starts; "FILE: cannot be read: REASON" for a file that cannot be read;
// FILE with its bytes that are not printable ASCII as ?, and the control
// bytes of a cell quoted in REASON as ?), and then nothing is loaded: the
// built-in tables are used alone.
std::string loadUserCatalogues(const std::vector<std::string>& paths);

}  // namespace ballast
