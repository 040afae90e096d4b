// The listings of the catalogue: the stock toroids (maker, part number,
// material, dimensions in millimetres, the window area and the IEC 60205
// effective parameters) and the core materials (initial permeability,
// saturation flux density at 25 and 100 degrees C in tesla, the loss model
// and the frequencies its fit was made for), as a table, csv or json. An
// entry is listed when its part number, maker or material (for a material:
// its name, maker or family) holds the text asked for, with case ignored, u
// or mu for the mu sign and f for the florin sign; a figure not on record is an empty field, a json
// null, a "-" in the table. Nothing matching is an empty list, not an error.
#pragma once

#include <string_view>

#include "arguments/rows_header.h"
#include "console/console.h"

namespace ballast {

void listCores(Console& console, std::string_view text, OutputFormat format);
void listMaterials(Console& console, std::string_view text, OutputFormat format);

}  // namespace ballast
