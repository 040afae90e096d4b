// The rows as csv (RFC 4180): a header line of the column keys, then a line
// a row, each field the shortest text of its double, an empty field for a
// value that is not there, LF line ends, as Unix tools expect. A trim has no place in the rows:
// it goes to standard error as one line, and the rows stay as they are.
#pragma once

#include <string>
#include <vector>

#include "command_line/cell_text.h"
#include "command_line/row_columns.h"
#include "console/console.h"
#include "trials/row.h"
#include "trials/trial_request.h"
#include "trials/trim.h"

namespace ballast {

struct CsvWriter {
    std::vector<Column> columns;
    std::vector<CellTextCache> cache;  // one a column
    std::string line;                  // the row being built
};

CsvWriter beginCsv(Console& console, const TrialRequest& request);
// The same with columns of the caller's choosing.
CsvWriter beginCsvColumns(Console& console, std::vector<Column> columns);
void writeCsvRow(Console& console, CsvWriter& writer, const WoundDesign& design, const Row& row);
void endCsv(Console& console, const TrimResult* trim);

}  // namespace ballast
