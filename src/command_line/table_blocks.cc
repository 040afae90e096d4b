/*
 * Builds one block of a table, used by both a single design's table and a search's. A heading is a
 * blank line, then the key right-aligned, then each column's heading: left-aligned for a text
 * column (negative decimals) and right-aligned otherwise. A row's cells come from each column's
 * own cell function. The heat cells switch to words when a row has no heat figures.
 */
#include "command_line/table_blocks.h"

#include "command_line/table_cells.h"

namespace ballast {

void appendBlockHeading(std::string& out, std::string_view key, int keyWidth, std::span<const Column> block) {
    out += '\n';
    appendRightText(out, key, keyWidth);
    for (const Column& column : block) {
        if (column.decimals < 0) {
            appendLeftText(out, column.heading, column.width, false);
        } else {
            appendRightText(out, column.heading, column.width);
        }
    }
    out += '\n';
}

void appendBlockCells(std::string& out, std::span<const Column> block, const Row& row, const WoundDesign& design) {
    for (const Column& column : block) {
        appendTableCell(out, column.cell(row, design), column.width, column.decimals, column.missing, false);
    }
}

void appendHeatCells(std::string& out, const Row& row, const WoundDesign& design) {
    if (!row.heated) {
        out += "  does not go through the hole";
        return;
    }
    if (!row.heat.known) {
        out += "  core loss not known";
        return;
    }
    const std::span<const Column> block = heatBlock();
    // A row whose heat never settled shows only the block's first column, followed by the runaway
    // words and a closing "no".
    if (!row.heat.state.settled) {
        appendBlockCells(out, block.first(1), row, design);
        out += "  thermal runaway                                    no";
        return;
    }
    appendBlockCells(out, block, row, design);
}

}  // namespace ballast
