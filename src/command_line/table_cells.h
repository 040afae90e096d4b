// Cells as the tables for people show them, the rows' and the listings'
// alike: a number rounded as the dialogue rounds (halfway away from zero) and
// right-aligned in its width, a flag as yes or no and a text right-aligned
// the same way, or a text left-aligned two spaces after the cell before; a
// cell too wide for its column widens it and still stands a space apart.
// Widths count characters, not bytes: µ is one.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "command_line/cell.h"

namespace ballast {

// The characters of a UTF-8 text.
std::size_t displayWidth(std::string_view text);

// Appends `value` rounded to `decimals`, right-aligned in `width`; a wider
// text is preceded by one space.
void appendCell(std::string& out, double value, int width, int decimals);

// Appends `text` right-aligned in `width` likewise.
void appendRightText(std::string& out, std::string_view text, int width);

// Appends `text` after two spaces (none when `first`), left-aligned in `width`.
void appendLeftText(std::string& out, std::string_view text, int width, bool first);

// Appends `cell` in a column of `width` at `decimals` (-1: a text
// left-aligned); a cell that is not there shows `missing`.
void appendTableCell(std::string& out, const Cell& cell, int width, int decimals, std::string_view missing,
                     bool first);

}  // namespace ballast
