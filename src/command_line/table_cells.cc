/*
 * Appends cells to a table line, padding by UTF-8 characters rather than bytes. Right-aligned text
 * gets enough leading spaces to fill its width, or a single space when it fills or overflows the
 * width, so neighbours never touch. Left-aligned text comes two spaces after the cell before (none
 * when first) and is padded after. appendTableCell picks the form from the column's decimals and
 * the cell's kind.
 */
#include "command_line/table_cells.h"

#include "numbers/number_format.h"

namespace ballast {

std::size_t displayWidth(std::string_view text) {
    std::size_t width = 0;
    // Counts every byte that is not a continuation byte (10xxxxxx): the two bytes of µ count as
    // one.
    for (char c : text) width += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    return width;
}

void appendRightText(std::string& out, std::string_view text, int width) {
    const std::size_t w = static_cast<std::size_t>(width);
    const std::size_t length = displayWidth(text);
    // With width 6, "abc" gets three spaces. Any text of six or more characters gets one space and
    // widens the column.
    out.append(length < w ? w - length : 1, ' ');
    out += text;
}

void appendCell(std::string& out, double value, int width, int decimals) {
    appendRightText(out, formatFixed(value, 0, decimals), width);
}

void appendLeftText(std::string& out, std::string_view text, int width, bool first) {
    if (!first) out += "  ";
    out += text;
    const std::size_t w = static_cast<std::size_t>(width);
    const std::size_t length = displayWidth(text);
    if (length < w) out.append(w - length, ' ');
}

void appendTableCell(std::string& out, const Cell& cell, int width, int decimals, std::string_view missing,
                     bool first) {
    if (decimals < 0) {
        appendLeftText(out, cell.kind == Cell::Kind::Text ? cell.text : missing, width, first);
        return;
    }
    switch (cell.kind) {
        case Cell::Kind::Number: appendCell(out, cell.number, width, decimals); break;
        case Cell::Kind::Flag: appendRightText(out, cell.flag ? "yes" : "no", width); break;
        case Cell::Kind::Text: appendRightText(out, cell.text, width); break;
        case Cell::Kind::Missing:
            // An empty missing text leaves the column blank with exactly `width` spaces and no
            // separating space.
            if (missing.empty()) {
                out.append(static_cast<std::size_t>(width), ' ');
            } else {
                appendRightText(out, missing, width);
            }
            break;
    }
}

}  // namespace ballast
