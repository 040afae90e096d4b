// Whether a name in the catalogue (a part number, a maker, a material or a
// family) holds a text a user typed, as the listings and the search's
// filters ask: with ASCII case ignored, u or mu standing for the mu sign µ
// and f for the florin sign ƒ. The awkward case: the m before a µ in a name
// ("Kool Mµ") may or may not be typed, so "kool u", "kool mu" and "kool µ"
// all find it.
#pragma once

#include <string_view>

namespace ballast {

bool holdsText(std::string_view field, std::string_view text);

}  // namespace ballast
