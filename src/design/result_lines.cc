/*
 * Builds the four result lines in a buffer the caller owns, with no allocation: put copies each
 * fixed label and writeFixed writes each number in a field of width 5, each step returning the end
 * the next one starts at. writeResultLines writes into a stack buffer of kMaxResultLinesText bytes
 * and appends the written span.
 */
#include "design/result_lines.h"

#include <algorithm>
#include <string_view>

namespace ballast {
namespace {

char* put(char* at, std::string_view text) { return std::copy(text.begin(), text.end(), at); }

}  // namespace

char* writeResultLinesAt(char* at, const BallastDesign& design, bool leadingEmptyLine) {
    if (leadingEmptyLine) *at++ = '\n';
    at = put(at, "Required Inductance      = ");
    // The only place henries become millihenries; N is rounded to no decimals only below, in
    // print.
    at = writeFixed(at, MILLIHENRIES_PER_HENRY * design.trial.L, 5, 1);
    at = put(at, " mh\nRequired Number of Turns = ");
    at = writeFixed(at, design.trial.N, 5, 0);
    at = put(at, "\nVolts per Turn           = ");
    at = writeFixed(at, design.trial.VT, 5, 1);
    at = put(at, " volts\nPeak Flux Density        = ");
    at = writeFixed(at, design.trial.B, 5, 0);
    return put(at, " gauss\n");
}

void writeResultLines(std::string& out, const BallastDesign& design, bool leadingEmptyLine) {
    char text[kMaxResultLinesText];
    out.append(text, static_cast<std::size_t>(writeResultLinesAt(text, design, leadingEmptyLine) - text));
}

}  // namespace ballast
