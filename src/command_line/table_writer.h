// The rows as a table for people: the entered design, then a row a gap with
// the figures rounded as the dialogue rounds them (halfway away from zero),
// then, when each trial is wound, the winding and then its heat in blocks of
// their own after the rows (so the lines stay within 80 columns), then the
// trim. Columns are
// right-aligned in fixed widths; a figure too wide for its column widens it
// by what it needs, and always stands a space apart from the one before.
#pragma once

#include "command_line/deferred_text.h"
#include "arguments/request.h"
#include "command_line/rows.h"
#include "command_line/trim_result.h"
#include "console/console.h"

namespace ballast {

struct TableWriter {
    DeferredText windingBlock;  // its header comes with its first row
    DeferredText heatBlock;     // likewise
    bool anyWindingRow = false;
};

void beginTable(Console& console, TableWriter& writer, const Request& request);
void writeTableRow(Console& console, TableWriter& writer, const Request& request, const Row& row);
// Returns 0, or the errno of a failure of the temporary file of a long table.
int endTable(Console& console, TableWriter& writer, const TrimResult* trim);

// Appends `value` rounded to `decimals`, right-aligned in `width`; a wider
// text is preceded by one space.
void appendCell(std::string& out, double value, int width, int decimals);

}  // namespace ballast
