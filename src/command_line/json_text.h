// Pieces of json text: a string, escaped by the json library, and the inputs
// object of the rows, its numbers the shortest text of each double.
#pragma once

#include <string>
#include <string_view>

#include "arguments/request.h"

namespace ballast {

// Appends `text` (UTF-8) as a json string, quoted and escaped.
void appendJsonString(std::string& out, std::string_view text);

// Appends the inputs object: the design in the model's units, and the
// saturation flux density and the wire when the request has them.
void appendJsonInputs(std::string& out, const Request& request);

}  // namespace ballast
