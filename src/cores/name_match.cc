#include "cores/name_match.h"

#include <span>
#include <vector>

#include "cores/name_keys.h"

namespace ballast {
namespace {

// A name or a text folded: bytes as 0..255, ASCII case folded, and each sign
// as a value no byte has.
constexpr int kMicro = 256;
constexpr int kFlorin = 257;

std::vector<int> folded(std::string_view name) {
    std::vector<int> out;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(name[i]);
        if (muSignAt(name, i) != 0) {
            out.push_back(kMicro);
            ++i;
        } else if (florinSignAt(name, i) != 0) {
            out.push_back(kFlorin);
            ++i;
        } else {
            out.push_back(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        }
    }
    return out;
}

// Whether the folded `name` begins with the folded `text`: each value of the
// text matches itself; a micro sign, u or mu of the text matches a micro
// sign, with an m before it in the name or not; an f matches a florin sign
// too.
bool beginsWith(std::span<const int> name, std::span<const int> text) {
    if (text.empty()) return true;
    if (name.empty()) return false;
    const bool one = text[0] == 'u' || text[0] == kMicro;
    if (one || (text[0] == 'm' && text.size() > 1 && text[1] == 'u')) {
        const std::span<const int> rest = text.subspan(one ? 1 : 2);
        if (name[0] == kMicro && beginsWith(name.subspan(1), rest)) return true;
        if (name.size() > 1 && name[0] == 'm' && name[1] == kMicro && beginsWith(name.subspan(2), rest)) return true;
    }
    const bool same = name[0] == text[0] || (text[0] == 'f' && name[0] == kFlorin);
    return same && beginsWith(name.subspan(1), text.subspan(1));
}

}  // namespace

bool nameHoldsText(std::string_view name, std::string_view text) {
    const std::vector<int> n = folded(name);
    const std::vector<int> t = folded(text);
    const std::span<const int> all(n);
    for (std::size_t at = 0; at <= all.size(); ++at) {
        if (beginsWith(all.subspan(at), t)) return true;
    }
    return false;
}

}  // namespace ballast
