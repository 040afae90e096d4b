// A text field of csv (RFC 4180): as it is, or in quotes with its quotes
// doubled when it holds a comma, a quote or a line end. The rows' writer and
// the listings both write their texts with it. The awkward case: a part
// number or a maker's name of one's own may hold a comma.
#pragma once

#include <algorithm>
#include <string_view>

namespace ballast {

// Writes `text` as a field through `at` (a char* or an inserter); returns it advanced.
template <typename Out>
Out writeCsvText(Out at, std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::copy(text.begin(), text.end(), at);
    *at++ = '"';
    for (char c : text) {
        if (c == '"') *at++ = '"';
        *at++ = c;
    }
    *at++ = '"';
    return at;
}

}  // namespace ballast
