// The table's blocks, as a single design and a search both show them: a
// heading line of right-aligned column headings after the column that keys
// the rows, and a row's cells under them. The heat block tells a row whose
// heat was not worked out in words instead of figures: turns that do not go
// through the hole, a core loss not known, a thermal runaway.
#pragma once

#include <span>
#include <string>

#include "command_line/row_columns.h"

namespace ballast {

// "\n" then `key` (right-aligned in `keyWidth`) and each column's heading,
// then "\n".
void appendBlockHeading(std::string& out, std::string_view key, int keyWidth, std::span<const Column> block);

// The cells of `row` under the block's columns, without the key and the line end.
void appendBlockCells(std::string& out, std::span<const Column> block, const Row& row, const WoundDesign& design);

// The heat block's cells of `row`, or the words for why it has none.
void appendHeatCells(std::string& out, const Row& row, const WoundDesign& design);

}  // namespace ballast
