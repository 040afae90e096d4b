/*
 * Streams the rows as one json document. beginJson writes the inputs object and opens the trials
 * array. writeJsonRow writes each row as an object, with a comma before every row but the first.
 * endJson closes the array, adds the trim object if there is one, and closes the document with a
 * newline. The writer keeps quoted keys, number and text caches, and one line buffer sized once.
 * Calls must go begin, rows, end, with the same writer for every row.
 */
#include "command_line/json_writer.h"

#include <algorithm>

#include "command_line/json_text.h"
#include "numbers/shortest_text.h"

namespace ballast {

JsonWriter beginJson(Console& console, const TrialRequest& request, const RowsHeader& header) {
    std::string head = "{\"inputs\":";
    appendJsonInputs(head, request.design, header.heightGiven);
    head += ",\"trials\":[";
    return beginJsonDocument(console, rowColumns(shapeOf(request)), head);
}

JsonWriter beginJsonDocument(Console& console, std::vector<Column> columns, const std::string& head) {
    JsonWriter writer;
    writer.columns = std::move(columns);
    writer.cache.resize(writer.columns.size());
    writer.texts.resize(writer.columns.size());
    // The 2 is for the row's comma and opening brace.
    std::size_t longest = 2;
    for (const Column& column : writer.columns) {
        std::string key;
        appendJsonString(key, column.key);
        key += ':';
        longest += key.size() + 6 * kMostJsonText + kMaxShortestText + 3;
        writer.keys.push_back(key);
    }
    // Room for every field at its longest, so a row is built without growing.
    writer.line.resize(longest + 1);
    writeText(console, head);
    return writer;
}

void writeJsonRow(Console& console, JsonWriter& writer, const WoundDesign& design, const Row& row) {
    char* const start = writer.line.data();
    char* at = start;
    // The comma goes before a row rather than after it, so endJson needs nothing to undo.
    if (writer.anyRow) *at++ = ',';
    writer.anyRow = true;
    *at++ = '{';
    for (std::size_t i = 0; i < writer.columns.size(); ++i) {
        if (i > 0) *at++ = ',';
        at = std::copy(writer.keys[i].begin(), writer.keys[i].end(), at);
        const Cell cell = writer.columns[i].cell(row, design);
        switch (cell.kind) {
            case Cell::Kind::Number: at = writeCachedShortest(at, cell.number, writer.cache[i]); break;
            case Cell::Kind::Flag: at = cell.flag ? std::copy_n("true", 4, at) : std::copy_n("false", 5, at); break;
            case Cell::Kind::Text: {
                // The texts are the program's own words, the same from row to row.
                JsonTextCache& kept = writer.texts[i];
                // Matches by address and length, not content. The same words held in other storage
                // are quoted again, which is still correct.
                if (kept.source.data() != cell.text.data() || kept.source.size() != cell.text.size()) {
                    kept.source = cell.text;
                    kept.quoted.clear();
                    // Cut to kMostJsonText before escaping, which keeps it within the six-to-one
                    // room reserved per column.
                    appendJsonString(kept.quoted, cell.text.substr(0, kMostJsonText));
                }
                at = std::copy(kept.quoted.begin(), kept.quoted.end(), at);
                break;
            }
            // A missing value is null here, where csv leaves the field empty.
            case Cell::Kind::Missing: at = std::copy_n("null", 4, at); break;
        }
    }
    *at++ = '}';
    writeText(console, std::string_view(start, static_cast<std::size_t>(at - start)));
}

void endJson(Console& console, const TrimResult* trim) {
    std::string tail = "]";
    if (trim != nullptr) {
        tail += ",\"trim\":{\"measured_mH\":";
        appendShortest(tail, trim->measured.measuredMillihenries);
        tail += ",\"wound\":";
        appendShortest(tail, trim->measured.wound);
        tail += ",\"turns\":";
        appendShortest(tail, trim->trim.turns);
        tail += ",\"effective_gap_in\":";
        appendShortest(tail, trim->trim.effectiveGap);
        if (trim->trimmed) {
            // The trimmed part judged as any row.
            const Row& row = *trim->trimmed;
            tail += ",\"flux_gauss\":";
            appendShortest(tail, row.trial.B);
            tail += ",\"saturates\":";
            tail += row.saturates ? "true" : "false";
            tail += ",\"works\":";
            // works is null unless the trimmed row was heated and its heat is known; only then is
            // it true or false.
            tail += row.heated && row.heat.known ? (row.works ? "true" : "false") : "null";
        }
        tail += '}';
    }
    // This brace closes the object opened by {"inputs": in beginJson.
    tail += "}\n";
    writeText(console, tail);
}

}  // namespace ballast
