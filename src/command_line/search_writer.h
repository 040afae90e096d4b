// The results of a search as a table, csv or json: the best designs first,
// at most --top of them. In the table four blocks keyed by the design's rank:
// the core, the trial, the winding and its heat, each within 80 columns. In
// csv and json each design is one row: its part, maker, material, the core's
// and the copper's volumes, then the columns of a single design's row.
#pragma once

#include "arguments/request.h"
#include "command_line/search.h"
#include "console/console.h"

namespace ballast {

void writeSearch(Console& console, const Request& request, const SearchOutcome& outcome);

}  // namespace ballast
