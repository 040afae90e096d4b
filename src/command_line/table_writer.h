// The rows as a table for people: the entered design, then a row a gap with
// the figures rounded as the dialogue rounds them (halfway away from zero),
// then, when each trial is wound, the winding and then its heat in blocks of
// their own after the rows (so the lines stay within 80 columns), then the
// trim. The blocks are those a search shows too (table_blocks.h).
#pragma once

#include "arguments/rows_header.h"
#include "command_line/deferred_text.h"
#include "console/console.h"
#include "trials/row.h"
#include "trials/trial_request.h"
#include "trials/trim.h"

namespace ballast {

struct TableWriter {
    DeferredText windingBlock;  // its header comes with its first row
    DeferredText heatBlock;     // likewise
    DeferredText rangeBlock;    // the current range, when asked
    bool anyWindingRow = false;
    bool anyRangeRow = false;
};

void beginTable(Console& console, TableWriter& writer, const TrialRequest& request, const RowsHeader& header);
void writeTableRow(Console& console, TableWriter& writer, const TrialRequest& request, const Row& row);
// Returns 0, or the errno of a failure of the temporary file of a long table.
int endTable(Console& console, TableWriter& writer, const TrimResult* trim);

}  // namespace ballast
