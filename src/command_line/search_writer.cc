/*
 * Writes a search's outcome as a text table, as csv or as json. All three take their designs from
 * shown(), which hands the request's top and designsPerCore to shownDesigns and returns indices
 * into outcome.working in printing order. The table starts with a summary of how many designs and
 * cores work, then prints five column blocks, each starting again from rank 1. Csv and json share
 * searchColumns, so their rows carry the same columns, and json puts the search's inputs and
 * counts under "search" before the designs. When nothing works, csv writes nothing and json writes
 * the inputs with an empty designs array.
 */
#include "command_line/search_writer.h"

#include <algorithm>
#include <optional>
#include <string>

#include "command_line/csv_writer.h"
#include "command_line/json_text.h"
#include "command_line/json_writer.h"
#include "command_line/row_columns.h"
#include "command_line/table_blocks.h"
#include "command_line/table_cells.h"
#include "numbers/shortest_text.h"

namespace ballast {
namespace {

// The columns of every design: the core's, then a single design's row, which
// has the solved_for column (its gap is the least-loss one, or a powder core's 0).
std::vector<Column> searchColumns(const SearchRequest& search) {
    std::vector<Column> columns(coreColumns().begin(), coreColumns().end());
    // The last two shape flags add the current-range columns only when Imin or Imax was given, so
    // a search without them has no such columns.
    const std::vector<Column> row = rowColumns(ColumnShape{true, true, true, search.Imin.has_value(), search.Imax.has_value()});
    columns.insert(columns.end(), row.begin(), row.end());
    return columns;
}

std::vector<std::size_t> shown(const SearchRequest& search, const SearchOutcome& outcome) {
    return shownDesigns(outcome, search.top, search.designsPerCore);
}

// Width of the "#" column; ranks are printed with 0 decimals.
constexpr int kRankWidth = 4;

void appendRank(std::string& out, std::size_t rank) { appendCell(out, static_cast<double>(rank), kRankWidth, 0); }

}  // namespace

void writeSearchTable(Console& console, const SearchRequest& search, const SearchOutcome& outcome) {
    const std::vector<std::size_t> designs = shown(search, outcome);
    std::string out;
    appendShortest(out, search.line.V);
    out += " V rms, ";
    appendShortest(out, search.line.I);
    out += " A rms, ";
    appendShortest(out, search.line.freq);
    out += " Hz: ";
    // For example: "120 V rms, 1.2 A rms, 60 Hz: 1 design works on 1 of N cores searched".
    out += std::to_string(outcome.working.size());
    out += outcome.working.size() == 1 ? " design works" : " designs work";
    const std::size_t cores = coresWorking(outcome);
    out += " on " + std::to_string(cores) + " of " + std::to_string(outcome.coresSearched) + " cores searched";
    // The second line appears only when fewer designs are shown than work, and top is capped by
    // the cores that work; for example, top 10 with 3 working cores reads "the best 3 cores".
    if (designs.size() < outcome.working.size()) {
        const std::size_t best = std::min(search.top, cores);
        out += ";\nthe best " + std::to_string(best) + (best == 1 ? " core" : " cores");
        if (search.designsPerCore > 1) out += ", up to " + std::to_string(search.designsPerCore) + " designs each";
    }
    out += '\n';
    // Each block writes its own heading and repeats the rank on every row, so a design keeps the
    // same number in every block.
    const auto block = [&](std::span<const Column> columns, auto appendCells) {
        appendBlockHeading(out, "#", kRankWidth, columns);
        for (std::size_t i = 0; i < designs.size(); ++i) {
            const SearchDesign& d = outcome.working[designs[i]];
            appendRank(out, i + 1);
            appendCells(d);
            out += '\n';
        }
    };
    const auto cellsOf = [&out](std::span<const Column> columns) {
        return [&out, columns](const SearchDesign& d) { appendBlockCells(out, columns, d.row, d.design); };
    };
    block(coreBlock(), cellsOf(coreBlock()));
    // The note is printed at most once, under the core block, if any shown design's core has
    // stockNotOnRecord.
    for (std::size_t i : designs) {
        if (!outcome.working[i].design.core->stockNotOnRecord) continue;
        out += "   ? a size in a mix: whether the maker stocks it is not on record\n";
        break;
    }
    block(sizeBlock(), cellsOf(sizeBlock()));
    std::vector<Column> trial{gapColumn()};
    trial.insert(trial.end(), trialBlock(true).begin(), trialBlock(true).end());
    block(trial, cellsOf(trial));
    std::vector<Column> winding{awgColumn()};
    winding.insert(winding.end(), windingBlock().begin(), windingBlock().end());
    block(winding, cellsOf(winding));
    // The heat block fills its cells through appendHeatCells rather than through the generic
    // column cells.
    block(heatBlock(), [&out](const SearchDesign& d) { appendHeatCells(out, d.row, d.design); });
    // The whole table is built in out and written in a single call.
    writeText(console, out);
}

namespace {

// Hand-built JSON with keys in a fixed order; numbers go through appendShortest and strings
// through appendJsonString.
void appendSearchInputs(std::string& out, const SearchRequest& search, const SearchOutcome& outcome) {
    out += "{\"voltage_V\":";
    appendShortest(out, search.line.V);
    out += ",\"current_A\":";
    appendShortest(out, search.line.I);
    out += ",\"frequency_Hz\":";
    appendShortest(out, search.line.freq);
    // inductance_mH appears only when line.L is above 0; L is held in henries and converted here.
    if (search.line.L > 0) {
        out += ",\"inductance_mH\":";
        appendShortest(out, MILLIHENRIES_PER_HENRY * search.line.L);
    }
    out += ",\"insulation\":";
    appendJsonString(out, insulationName(search.insulation));
    out += ",\"max_fill_percent\":";
    appendShortest(out, search.maxFillPercent);
    out += ",\"max_current_density_A_mm2\":";
    appendShortest(out, search.maxCurrentDensity);
    out += ",\"ambient_C\":";
    appendShortest(out, search.heat.ambientC);
    out += ",\"max_rise_C\":";
    appendShortest(out, search.heat.maxRiseC);
    // What the search was asked to keep and how to rank it; a filter not
    // given is null.
    out += ",\"rank\":";
    appendJsonString(out, rankName(search.rank));
    // top and designs_per_core are written as integers, and max_flux_percent through
    // appendShortest.
    out += ",\"top\":" + std::to_string(search.top);
    out += ",\"designs_per_core\":" + std::to_string(search.designsPerCore);
    out += ",\"max_flux_percent\":";
    appendShortest(out, search.maxFluxPercent);
    out += ",\"thickest_awg\":";
    if (search.thickestAwg) {
        appendShortest(out, *search.thickestAwg);
    } else {
        out += "null";
    }
    out += ",\"allow_gap\":";
    out += search.allowGap ? "true" : "false";
    // An empty text means the filter was not given and is written as null; an absent family
    // becomes an empty string, and so null.
    const auto appendText = [&](const char* key, const std::string& text) {
        out += std::string(",\"") + key + "\":";
        if (text.empty()) {
            out += "null";
        } else {
            appendJsonString(out, text);
        }
    };
    appendText("maker", search.filters.maker);
    appendText("material", search.filters.material);
    appendText("family", search.filters.family ? std::string(familyName(*search.filters.family)) : "");
    // Lengths are in millimetres, or null when no limit was given.
    const auto appendLength = [&](const char* key, const std::optional<double>& millimetres) {
        out += std::string(",\"") + key + "\":";
        if (millimetres) {
            appendShortest(out, *millimetres);
        } else {
            out += "null";
        }
    };
    appendLength("max_outside_mm", search.filters.maxOutsideMm);
    appendLength("max_height_mm", search.filters.maxHeightMm);
    out += ",\"cores_searched\":" + std::to_string(outcome.coresSearched);
    out += ",\"cores_skipped\":" + std::to_string(outcome.skipped.size());
    out += ",\"designs_working\":" + std::to_string(outcome.working.size());
    out += ",\"cores_working\":" + std::to_string(coresWorking(outcome)) + "}";
}

}  // namespace

void writeSearchCsv(Console& console, const SearchRequest& search, const SearchOutcome& outcome) {
    // No header is written when no design works.
    if (outcome.working.empty()) return;
    CsvWriter writer = beginCsvColumns(console, searchColumns(search));
    for (std::size_t i : shown(search, outcome)) {
        // Checked before each row, so writing stops at the first failure of the console.
        if (outputFailed(console)) break;
        writeCsvRow(console, writer, outcome.working[i].design, outcome.working[i].row);
    }
}

void writeSearchJson(Console& console, const SearchRequest& search, const SearchOutcome& outcome) {
    std::string head = "{\"search\":";
    appendSearchInputs(head, search, outcome);
    head += ",\"designs\":[";
    // With no working design, the designs array and the document are closed in one write.
    if (outcome.working.empty()) {
        writeText(console, head + "]}\n");
        return;
    }
    JsonWriter writer = beginJsonDocument(console, searchColumns(search), head);
    for (std::size_t i : shown(search, outcome)) {
        if (outputFailed(console)) break;
        writeJsonRow(console, writer, outcome.working[i].design, outcome.working[i].row);
    }
    // The closing is written even when the row loop stopped early because output failed.
    writeText(console, "]}\n");
}

}  // namespace ballast
