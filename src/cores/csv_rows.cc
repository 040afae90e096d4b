/*
 * Splits CSV text into rows of fields, recording the line each row starts on, and checks numeric
 * cells. readCsvRows skips the leading '#' lines, then reads one field at a time. A quoted field
 * runs to its closing quote, across line ends; an unquoted field runs to a comma or a line end.
 * Each field is checked as UTF-8 before it is kept. The first error stops reading and is returned
 * with its line, along with the rows completed so far.
 */
#include "cores/csv_rows.h"

namespace ballast {
namespace {

// Reads each sequence by its lead byte: C2 to DF starts two bytes, E0 to EF three, F0 to F4 four.
// C0, C1, stray continuation bytes and F5 and above fail at once. The continuation bytes are
// folded into the code point so that overlong forms, surrogates and values past U+10FFFF can be
// refused.
bool isValidUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto byte = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        unsigned codePoint = 0;
        if (byte < 0x80) {
            ++i;
            continue;
        } else if (byte >= 0xC2 && byte <= 0xDF) {
            length = 2;
            codePoint = byte & 0x1Fu;
        } else if (byte >= 0xE0 && byte <= 0xEF) {
            length = 3;
            codePoint = byte & 0x0Fu;
        } else if (byte >= 0xF0 && byte <= 0xF4) {
            length = 4;
            codePoint = byte & 0x07u;
        } else {
            return false;
        }
        // A sequence cut short by the end of the field fails.
        if (i + length > text.size()) return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0u) != 0x80u) return false;
            codePoint = (codePoint << 6) | (next & 0x3Fu);
        }
        // Leading with C2 or above already rules out overlong two-byte forms, so only three- and
        // four-byte forms need this check: E0 80 80 decodes to 0, which is below 0x800.
        const unsigned least = length == 3 ? 0x800u : 0x10000u;
        if (length > 2 && codePoint < least) return false;              // overlong
        if (codePoint >= 0xD800u && codePoint <= 0xDFFFu) return false;  // surrogate
        if (codePoint > 0x10FFFFu) return false;
        i += length;
    }
    return true;
}

// Only LF, or CR followed by LF, ends a line; a lone CR is ordinary text. `at` must lie inside
// `text`.
bool isLineEnd(std::string_view text, std::size_t at) {
    return text[at] == '\n' || (text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n');
}

}  // namespace

CsvRows readCsvRows(std::string_view text) {
    CsvRows read;
    std::size_t at = 0;
    int line = 1;
    // Each comment line adds one to the count, so the header's line number comes out right even
    // after several comment lines.
    while (at < text.size() && text[at] == '#') {
        const std::size_t end = text.find('\n', at);
        at = end == std::string_view::npos ? text.size() : end + 1;
        ++line;
    }
    read.firstLine = line;
    // Records the problem and its line, and returns the rows completed so far, without the row in
    // progress.
    auto fail = [&](int where, std::string problem) {
        read.problem = std::move(problem);
        read.problemLine = where;
        return read;
    };
    while (at < text.size()) {
        CsvRow row{line, {}};
        for (bool rowEnded = false; !rowEnded;) {
            std::string field;
            if (text[at] == '"') {
                // An unclosed quote is reported at the line where it opened, not at the end of the
                // text.
                const int quoteLine = line;
                ++at;
                for (;;) {
                    if (at >= text.size()) return fail(quoteLine, "a quoted field is not closed");
                    const char c = text[at++];
                    if (c == '"') {
                        // A quote followed by another quote is an escaped quote: both are consumed
                        // and one is kept, so "" inside a quoted field gives ".
                        if (at >= text.size() || text[at] != '"') break;
                        ++at;
                    } else if (c == '\n') {
                        // A line end inside quotes still advances the count, so the next row gets
                        // the right number.
                        ++line;
                    }
                    field += c;
                }
            } else {
                while (at < text.size() && text[at] != ',' && !isLineEnd(text, at)) {
                    // A quote is allowed only as the first character of a field.
                    if (text[at] == '"') return fail(line, "a quote inside a field that does not start with one");
                    field += text[at++];
                }
            }
            // Reported at the row's first line, even when a quoted field spans several lines.
            if (!isValidUtf8(field)) return fail(row.line, "a field is not valid UTF-8");
            row.fields.push_back(std::move(field));
            if (at >= text.size()) {
                rowEnded = true;
            } else if (text[at] == ',') {
                ++at;
                // Without this check, the next field would read text[at] past the end.
                if (at >= text.size()) {  // "a,b," at the very end: an empty last field
                    row.fields.emplace_back();
                    rowEnded = true;
                }
            } else if (isLineEnd(text, at)) {
                // CRLF takes two bytes, LF one.
                at += text[at] == '\r' ? std::size_t{2} : std::size_t{1};
                ++line;
                rowEnded = true;
            } else {
                // Only a quoted field can reach this point, with something other than a comma or a
                // line end after its closing quote, as in "b"c.
                return fail(line, "text after the closing quote of a field");
            }
        }
        read.rows.push_back(std::move(row));
    }
    return read;
}

// Reads an optional minus, digits, an optional point with more digits, then an optional exponent,
// and the whole cell must be used: "-.5" and "5." pass, while ".", "1e", "+1" and "" fail.
bool isDecimal(std::string_view cell) {
    std::size_t i = 0;
    auto digits = [&] {
        const std::size_t start = i;
        while (i < cell.size() && cell[i] >= '0' && cell[i] <= '9') ++i;
        return i - start;
    };
    if (i < cell.size() && cell[i] == '-') ++i;
    std::size_t mantissa = digits();
    if (i < cell.size() && cell[i] == '.') {
        ++i;
        mantissa += digits();
    }
    if (mantissa == 0) return false;
    if (i < cell.size() && (cell[i] == 'e' || cell[i] == 'E')) {
        ++i;
        if (i < cell.size() && (cell[i] == '+' || cell[i] == '-')) ++i;
        if (digits() == 0) return false;
    }
    return i == cell.size();
}

}  // namespace ballast
