/*
 * Writes the rows as csv through one reusable line buffer. beginCsv or beginCsvColumns fixes the
 * columns, sizes the buffer and writes the header of column keys. writeCsvRow then fills the
 * buffer from each column's cell and writes it in one piece. endCsv adds only the trim summary, as
 * a message, so the rows stay as they are. The writer carries the number caches and the line from
 * call to call, so begin must come first and the same writer must go to each row.
 */
#include "command_line/csv_writer.h"

#include <algorithm>

#include "command_line/csv_text.h"
#include "command_line/messages.h"

namespace ballast {
namespace {

// The longest text cell; a longer one is cut (no column holds one).
constexpr std::size_t kMostText = 64;

}  // namespace

CsvWriter beginCsv(Console& console, const TrialRequest& request) {
    return beginCsvColumns(console, rowColumns(shapeOf(request)));
}

CsvWriter beginCsvColumns(Console& console, std::vector<Column> columns) {
    CsvWriter writer;
    writer.columns = std::move(columns);
    // One cache a column, at the column's index. For a text cell, the line gets 2 * 64 + 3 bytes a
    // column: 64 quotes double to 128, plus the two enclosing quotes and a comma. Eight columns
    // give 8 * 131 + 2 = 1050 bytes.
    writer.cache.resize(writer.columns.size());
    // Room for every field at its longest, so a row is built without growing.
    writer.line.resize(writer.columns.size() * (2 * kMostText + 3) + 2);
    std::string header;
    for (const Column& column : writer.columns) {
        if (!header.empty()) header += ',';
        header += column.key;
    }
    header += '\n';
    writeText(console, header);
    return writer;
}

void writeCsvRow(Console& console, CsvWriter& writer, const WoundDesign& design, const Row& row) {
    char* const start = writer.line.data();
    char* at = start;
    for (std::size_t i = 0; i < writer.columns.size(); ++i) {
        if (i > 0) *at++ = ',';
        const Cell cell = writer.columns[i].cell(row, design);
        switch (cell.kind) {
            case Cell::Kind::Number: at = writeCachedShortest(at, cell.number, writer.cache[i]); break;
            case Cell::Kind::Flag: at = cell.flag ? std::copy_n("true", 4, at) : std::copy_n("false", 5, at); break;
            // The cut to kMostText comes before quoting, so even a text of all quotes stays within
            // the room reserved in beginCsvColumns.
            case Cell::Kind::Text: at = writeCsvText(at, cell.text.substr(0, kMostText)); break;
            // A missing value leaves the field empty between its commas.
            case Cell::Kind::Missing: break;
        }
    }
    *at++ = '\n';
    // Only the bytes built go out, not the whole buffer.
    writeText(console, std::string_view(start, static_cast<std::size_t>(at - start)));
}

void endCsv(Console& console, const TrimResult* trim) {
    if (trim != nullptr) writeMessage(console, "trim: %s", trimSummary(*trim).c_str());
}

}  // namespace ballast
