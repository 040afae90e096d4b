#include "cores/name_match.h"

#include <string>

#include "cores/name_keys.h"

namespace ballast {
namespace {

// The mu sign in a listed name once folded: a byte no typed text holds.
constexpr char kMuSign = '\x01';

// A name or a typed text as a listing compares them: ASCII case folded, the
// florin sign as f, and the mu sign as `mu` (kMuSign in a name, u in a text).
std::string folded(std::string_view name, char mu) {
    std::string key;
    for (std::size_t i = 0; i < name.size(); ++i) {
        char c = name[i];
        if (muSignAt(name, i) != 0) {
            c = mu;
            ++i;
        } else if (florinSignAt(name, i) != 0) {
            c = 'f';
            ++i;
        } else if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
        key += c;
    }
    return key;
}

// Whether the folded `name` begins with the folded `text`, where a u or mu of
// the text also stands for the mu sign, the m before it in the name or not:
// "u 6" and "mu 6" both begin "m\x01 60" ("M\u00b5 60").
bool beginsWith(std::string_view name, std::string_view text) {
    if (text.empty()) return true;
    const bool u = text[0] == 'u';
    if (u || (text[0] == 'm' && text.size() > 1 && text[1] == 'u')) {
        const std::string_view rest = text.substr(u ? 1 : 2);
        if (!name.empty() && name[0] == kMuSign && beginsWith(name.substr(1), rest)) return true;
        if (name.size() > 1 && name[0] == 'm' && name[1] == kMuSign && beginsWith(name.substr(2), rest)) return true;
    }
    return !name.empty() && name[0] == text[0] && beginsWith(name.substr(1), text.substr(1));
}

}  // namespace

bool holdsText(std::string_view field, std::string_view text) {
    const std::string name = folded(field, kMuSign);
    const std::string typed = folded(text, 'u');
    for (std::size_t at = 0; at <= name.size(); ++at) {
        if (beginsWith(std::string_view(name).substr(at), typed)) return true;
    }
    return false;
}

}  // namespace ballast
