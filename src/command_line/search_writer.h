// The results of a search as a table, csv or json: the best designs first,
// at most the number asked for. In the table four blocks keyed by the
// design's rank: the core, the trial, the winding and its heat, each within
// 80 columns, the last three those of a single design's table. In csv and
// json each design is one row: its part, maker, material, the core's and the
// copper's volumes, then the columns of a single design's row.
#pragma once

#include "arguments/rows_header.h"
#include "console/console.h"
#include "trials/search.h"
#include "trials/search_request.h"

namespace ballast {

void writeSearchTable(Console& console, const SearchRequest& search, const SearchOutcome& outcome);
void writeSearchCsv(Console& console, const SearchRequest& search, const SearchOutcome& outcome);
void writeSearchJson(Console& console, const SearchRequest& search, const SearchOutcome& outcome);

}  // namespace ballast
