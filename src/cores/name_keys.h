// The keys under which cores and materials are looked up: what is left of a
// name once the differences a user may type are taken out. Both sides of a
// lookup are reduced to keys, and the build's data generator checks that no
// two rows share one. Case is folded for ASCII letters only; other bytes are
// kept as they are, so an ill-formed UTF-8 name still has a key.
#pragma once

#include <string>
#include <string_view>

namespace ballast {

// A part number with case, spaces, dashes, dots and slashes ignored:
// "B64290-L0022-X830" and "b64290l0022x830" are both "b64290l0022x830", and
// "t107-65-25-3c94" is "T107/65/25-3C94".
inline std::string partNumberKey(std::string_view partNumber) {
    std::string key;
    for (char c : partNumber) {
        if (c == ' ' || c == '-' || c == '.' || c == '/') continue;
        key += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return key;
}

// How many bytes of `name` at `i` spell the micro sign µ (U+00B5) or the Greek
// letter mu (U+03BC) that some catalogues print for it: 2, or 0 for neither.
inline std::size_t muSignAt(std::string_view name, std::size_t i) {
    if (i + 1 >= name.size()) return 0;
    const bool micro = name[i] == '\xC2' && name[i + 1] == '\xB5';
    const bool greek = name[i] == '\xCE' && name[i + 1] == '\xBC';
    return micro || greek ? 2 : 0;
}

// How many bytes of `name` at `i` spell the florin sign ƒ (U+0192): 2 or 0.
inline std::size_t florinSignAt(std::string_view name, std::size_t i) {
    return i + 1 < name.size() && name[i] == '\xC6' && name[i + 1] == '\x92' ? 2 : 0;
}

// A material name with ASCII case ignored, where `u` or `mu` may stand for
// µ (U+00B5, or the Greek letter U+03BC that some catalogues print) and `f`
// for ƒ (U+0192): µ becomes u, ƒ becomes f, and the m's
// just before a u are dropped, so "Kool Mµ 60", "kool mu 60" and "Kool u 60"
// are all "kool u 60". Nothing else is folded: "-26" keeps its dash.
inline std::string materialNameKey(std::string_view name) {
    std::string key;
    for (std::size_t i = 0; i < name.size(); ++i) {
        char c = name[i];
        if (muSignAt(name, i) != 0) {
            c = 'u';
            ++i;
        } else if (florinSignAt(name, i) != 0) {
            c = 'f';
            ++i;
        } else if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
        if (c == 'u') {
            while (!key.empty() && key.back() == 'm') key.pop_back();
        }
        key += c;
    }
    return key;
}

}  // namespace ballast
