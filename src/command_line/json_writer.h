// The rows as one json document, {"inputs": {...}, "trials": [...]} and,
// with a trim, "trim": {...}. Written as the rows come, so memory stays flat
// however long the sweep. Every number is the same shortest text as in csv
// (a whole number without ".0"); a value that is not there is null.
#pragma once

#include <string>
#include <vector>

#include "command_line/cell_text.h"
#include "arguments/rows_header.h"
#include "command_line/row_columns.h"
#include "trials/row.h"
#include "trials/trial_request.h"
#include "trials/trim.h"
#include "console/console.h"

namespace ballast {

// The longest text cell a row holds; escaped, each byte may take six.
inline constexpr std::size_t kMostJsonText = 64;

// A text cell's json, kept while the column's text stays the same.
struct JsonTextCache {
    std::string_view source;
    std::string quoted;
};

struct JsonWriter {
    std::vector<Column> columns;
    std::vector<std::string> keys;     // "\"gap_in\":" for each column
    std::vector<CellTextCache> cache;  // one a column
    std::vector<JsonTextCache> texts;  // one a column
    std::string line;                  // the row being built
    bool anyRow = false;
};

JsonWriter beginJson(Console& console, const TrialRequest& request, const RowsHeader& header);
// The same with columns of the caller's choosing, after `head`, which opens
// the document and its array of rows.
JsonWriter beginJsonDocument(Console& console, std::vector<Column> columns, const std::string& head);
void writeJsonRow(Console& console, JsonWriter& writer, const WoundDesign& design, const Row& row);
void endJson(Console& console, const TrimResult* trim);

}  // namespace ballast
