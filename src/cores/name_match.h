// Whether a name of the catalogues (a part number, a maker, a material, a
// family) holds a text a user typed, as the listings and the search's
// filters match them: anywhere in the name, ASCII case ignored.
//
// The signs: a name's micro sign µ (U+00B5, or the Greek letter mu U+03BC
// that some catalogues print) may be typed as itself, or as `u` or `mu`, the
// m before it in the name or not: "µ 6", "u 6", "mu 6" and "Mµ 6" are all in
// "Kool Mµ 60". The florin sign ƒ (U+0192) likewise, as itself or `f`. A sign
// typed stands for that sign only: `µ` is not in "3C90 Ultra" nor in
// "Kool Mu" spelt with a u, and `ƒ` not in "XFlux"; the letters typed for a
// sign still match themselves (`u` is in "Ultra", `f` in "XFlux").
//
// The awkward cases: the signs are found by their UTF-8 bytes only; any
// other byte, ill-formed UTF-8 included, is compared as it is.
#pragma once

#include <string_view>

namespace ballast {

bool nameHoldsText(std::string_view name, std::string_view text);

}  // namespace ballast
