/*
 * Builds pieces of gnuplot script: strings as single-quoted pieces joined by '.', numbers in the
 * shortest form that reads back, margin commands, and numbers rounded for a key.
 */
#include "pictures/gnuplot_text.h"

#include <charconv>
#include <cmath>

#include "numbers/shortest_text.h"

namespace ballast {

std::string gnuplotQuoted(std::string_view text) {
    std::string quoted;
    bool open = false;  // inside a single-quoted piece
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // For "it's": 'it is closed to 'it', "'" is joined as 'it'."'", then s opens .'s and the
        // end closes it, giving 'it'."'".'s'.
        if (c == '\'') {
            if (open) quoted += '\'';
            quoted += quoted.empty() ? "\"'\"" : ".\"'\"";
            open = false;
            continue;
        }
        if (!open) quoted += quoted.empty() ? "'" : ".'";
        open = true;
        quoted += byte < 0x20 || byte == 0x7f ? ' ' : c;
    }
    if (open) quoted += '\'';
    // Empty text still gives a valid string, ''.
    return quoted.empty() ? "''" : quoted;
}

std::string gnuplotNumber(double value) {
    if (!std::isfinite(value)) return "NaN";
    std::string text;
    appendShortest(text, value);
    return text;
}

std::string marginCommands(double left, double right, double top, double bottom) {
    return "set lmargin at screen " + gnuplotNumber(left) + "\nset rmargin at screen " + gnuplotNumber(right) +
           "\nset tmargin at screen " + gnuplotNumber(top) + "\nset bmargin at screen " + gnuplotNumber(bottom) +
           "\n";
}

std::string roundedText(double value, int digits) {
    if (!std::isfinite(value)) return "NaN";
    // -0 compares equal to 0, so this makes it +0.
    if (value == 0) value = 0;  // no "-0"
    char text[64];
    const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::general, digits).ptr;
    return std::string(text, end);
}

}  // namespace ballast
