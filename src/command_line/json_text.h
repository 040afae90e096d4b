// Pieces of json text: a string, escaped by the json library, and the inputs
// object of the rows, its numbers the shortest text of each double.
#pragma once

#include <string>
#include <string_view>

#include "trials/wound_design.h"

namespace ballast {

// Appends `text` (UTF-8) as a json string, quoted and escaped.
void appendJsonString(std::string& out, std::string_view text);

// Appends the inputs object: the design in the model's units, and the
// saturation flux density and the wire when the design has them; the height
// of a core typed by hand only when it was typed.
void appendJsonInputs(std::string& out, const WoundDesign& design, bool heightGiven);

}  // namespace ballast
