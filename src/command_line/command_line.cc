#include "command_line/command_line.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <variant>
#include <vector>

#include "arguments/arguments.h"
#include "command_line/catalogue_listing.h"
#include "command_line/csv_writer.h"
#include "command_line/json_writer.h"
#include "command_line/messages.h"
#include "command_line/plot_writer.h"
#include "command_line/search_writer.h"
#include "command_line/table_writer.h"
#include "trials/gaps.h"
#include "trials/search.h"
#include "trials/trim.h"

namespace ballast {

const char* const kVersionText =
    "ballast " BALLAST_VERSION "\n"
    "Copyright 2026 the ballast authors.\n"
    "License Apache-2.0: Apache License, Version 2.0\n"
    "<https://www.apache.org/licenses/LICENSE-2.0>.\n"
    "This is free software: you are free to change and redistribute it.\n"
    "There is NO WARRANTY, to the extent permitted by law.\n";

namespace {

// A command line that cannot be carried out: the message, the pointer to
// --help, and `status`.
int refuse(Console& console, const std::string& problem, int status) {
    writeMessage(console, "%s\nTry 'ballast --help' for more information.", problem.c_str());
    return status;
}

// The writer of the rows' format, chosen once; each writes through the
// overloads below.
using RowsWriter = std::variant<TableWriter, CsvWriter, JsonWriter>;

RowsWriter beginRows(Console& console, const TrialRequest& request, const RowsHeader& header) {
    switch (header.format) {
        case OutputFormat::Csv: return beginCsv(console, request);
        case OutputFormat::Json: return beginJson(console, request, header);
        case OutputFormat::Table: break;
    }
    TableWriter table;
    beginTable(console, table, request, header);
    return table;
}

void writeRow(Console& console, TableWriter& w, const TrialRequest& request, const Row& row) {
    writeTableRow(console, w, request, row);
}
void writeRow(Console& console, CsvWriter& w, const TrialRequest& request, const Row& row) {
    writeCsvRow(console, w, request.design, row);
}
void writeRow(Console& console, JsonWriter& w, const TrialRequest& request, const Row& row) {
    writeJsonRow(console, w, request.design, row);
}

int endRows(Console& console, TableWriter& w, const TrimResult* trim) { return endTable(console, w, trim); }
int endRows(Console& console, CsvWriter&, const TrimResult* trim) {
    endCsv(console, trim);
    return 0;
}
int endRows(Console& console, JsonWriter&, const TrimResult* trim) {
    endJson(console, trim);
    return 0;
}

// The rows worked out before any is written, so that one whose figures are
// not finite stops the run before its first byte: every gap given or solved,
// and the first and last of each sweep (between them the turns only grow and
// the flux only falls). Each is written from here, never computed again.
struct EarlyRows {
    std::vector<std::optional<Row>> first, last;
};

EarlyRows earlyRows(const TrialRequest& request, const GapPlan& plan) {
    EarlyRows early;
    for (std::size_t s = 0; s < request.gaps.size(); ++s) {
        const std::uint64_t count = gapCount(request, s);
        early.first.push_back(evaluateRow(request.design, gapPoint(request, plan, s, 0)));
        early.last.push_back(count > 1 ? std::optional<Row>(
                                             evaluateRow(request.design, gapPoint(request, plan, s, count - 1)))
                                       : std::nullopt);
    }
    return early;
}

// Whether every row wound through the hole has its core loss known: each
// gap gives its row early, none is in the middle of a sweep.
bool everyLossKnown(const TrialRequest& request, const EarlyRows& early) {
    for (std::size_t s = 0; s < request.gaps.size(); ++s) {
        if (gapCount(request, s) > 2) return false;
        for (const std::optional<Row>& row : {early.first[s], early.last[s]}) {
            if (row && row->heated && !row->heat.known) return false;
        }
    }
    return true;
}

// The message for a row with figures that are not finite, or whose curve
// reaches no trial, and its exit status; "" when there is none.
std::pair<std::string, int> rowProblem(const TrialRequest& request, const RowsHeader& header, const Row& row) {
    if (!row.reached) return {curveUnreachedMessage(request, header, row), 1};
    const std::vector<Figure> unfinite = unfiniteFigures(request.design, row);
    if (unfinite.empty()) return {"", 0};
    return {notFiniteMessage(request, header, row.gap.source, row.trial.G, unfinite), 2};
}

// Tells what went wrong in drawing the picture, if anything; whether it was drawn.
bool tellDrawn(Console& console, const std::string& file, const std::string& problem) {
    if (problem.empty()) return true;
    writeMessage(console, "cannot draw \"%s\": %s", file.c_str(), problem.c_str());
    return false;
}

int runRows(Console& console, const TrialRequest& request, const RowsHeader& header) {
    const GapPlan plan = planGaps(request);
    if (plan.refusal) return refuse(console, refusalMessage(request, header, *plan.refusal), refusalStatus(*plan.refusal));

    std::optional<TrimResult> trim;
    if (request.trim) {
        trim = trimResult(request.design, *request.trim);
        const std::string problem = trimNotFiniteMessage(*trim, header);
        if (!problem.empty()) return refuse(console, problem, 2);
    }
    const EarlyRows early = earlyRows(request, plan);
    for (const auto* rows : {&early.first, &early.last}) {
        for (const std::optional<Row>& row : *rows) {
            if (!row) continue;
            const auto [problem, status] = rowProblem(request, header, *row);
            if (!problem.empty()) return refuse(console, problem, status);
        }
    }
    const std::vector<std::string> notes = rowNotes(request, header, plan, everyLossKnown(request, early));
    for (const std::string& note : notes) {
        if (!header.quiet) writeMessage(console, "%s", note.c_str());
    }
    if (trim && !header.quiet) {
        const std::string note = trimNote(*trim, header);
        if (!note.empty()) writeMessage(console, "%s", note.c_str());
        const std::string judged = trimmedNote(*trim, request.design);
        if (!judged.empty()) writeMessage(console, "%s", judged.c_str());
    }

    RowsWriter writer = beginRows(console, request, header);
    std::optional<RowsPicture> picture;
    if (!header.plotFile.empty()) picture = beginRowsPicture(request.design);
    const auto write = [&](const Row& row) {
        std::visit([&](auto& w) { writeRow(console, w, request, row); }, writer);
        if (picture) addRowToPicture(*picture, request.design, row);
    };
    for (std::size_t s = 0; s < request.gaps.size() && !outputFailed(console); ++s) {
        const std::uint64_t count = gapCount(request, s);
        // Each row is written where it lies, never copied.
        for (std::uint64_t k = 0; k < count && !outputFailed(console); ++k) {
            if (k == 0) {
                write(*early.first[s]);
            } else if (k + 1 == count) {
                write(*early.last[s]);
            } else {
                const Row row = evaluateRow(request.design, gapPoint(request, plan, s, k));
                const auto [problem, status] = rowProblem(request, header, row);
                if (!problem.empty()) return refuse(console, problem, status);
                write(row);
            }
        }
    }
    const TrimResult* trimmed = trim ? &*trim : nullptr;
    const int spillError = std::visit([&](auto& w) { return endRows(console, w, trimmed); }, writer);
    if (spillError != 0) writeMessage(console, "cannot keep the table's winding block: %s", std::strerror(spillError));
    if (!picture) return spillError == 0 ? 0 : 1;
    // The rows are out before the picture is drawn, however long that takes.
    flushOutput(console);
    const bool drawn =
        tellDrawn(console, header.plotFile, drawRowsPicture(*picture, request.design, header.plotFile));
    return spillError == 0 && drawn ? 0 : 1;
}

// "212 cores skipped: no saturation on record", a line a reason, in the
// order the reasons first come; with --verbose each core skipped.
void tellSkipped(Console& console, const RowsHeader& header, const SearchOutcome& outcome) {
    std::vector<std::pair<SkipReason, std::size_t>> reasons;
    for (const SkippedCore& skipped : outcome.skipped) {
        auto found = std::find_if(reasons.begin(), reasons.end(), [&](const auto& r) { return r.first == skipped.reason; });
        if (found == reasons.end()) {
            reasons.emplace_back(skipped.reason, 1);
        } else {
            ++found->second;
        }
    }
    for (const auto& [reason, count] : reasons) {
        writeMessage(console, "%zu %s skipped: %s", count, count == 1 ? "core" : "cores", skipReasonText(reason).c_str());
    }
    if (!header.verbose) return;
    for (const SkippedCore& skipped : outcome.skipped) {
        const CatalogueCore& core = *skipped.core;
        writeMessage(console, "skipped %.*s (%.*s, %.*s): %s", static_cast<int>(core.partNumber.size()),
                     core.partNumber.data(), static_cast<int>(core.maker.size()), core.maker.data(),
                     static_cast<int>(core.material.size()), core.material.data(),
                     skipReasonText(skipped.reason).c_str());
    }
}

int runSearch(Console& console, const SearchRequest& search, const RowsHeader& header) {
    const SearchOutcome outcome = searchCatalogue(search);
    if (!header.quiet) tellSkipped(console, header, outcome);
    if (outcome.working.empty()) {
        writeMessage(console, "%s", nothingWorksMessage(search, outcome).c_str());
        return 1;
    }
    switch (header.format) {
        case OutputFormat::Table: writeSearchTable(console, search, outcome); break;
        case OutputFormat::Csv: writeSearchCsv(console, search, outcome); break;
        case OutputFormat::Json: writeSearchJson(console, search, outcome); break;
    }
    if (header.plotFile.empty()) return 0;
    flushOutput(console);
    return tellDrawn(console, header.plotFile, drawSearch(search, outcome, header.plotFile)) ? 0 : 1;
}

int run(Console& console, const ArgumentsRead& read) {
    if (!read.problem.empty()) return refuse(console, read.problem, 2);
    switch (read.action) {
        case Action::Help: writeText(console, helpText()); break;
        case Action::Version: writeText(console, kVersionText); break;
        case Action::ListCores: listCores(console, read.listText, read.header.format); break;
        case Action::ListMaterials: listMaterials(console, read.listText, read.header.format); break;
        case Action::Rows: return runRows(console, read.rows, read.header);
        case Action::Search: return runSearch(console, read.search, read.header);
    }
    return 0;
}

}  // namespace

int runCommandLine(Console& console, int argc, char** argv) {
    const int status = run(console, readArguments(argc, argv));
    // Every way out comes through here: the output is written out once, and a
    // run whose output failed does not end in success.
    const bool finished = finishConsole(console);
    return status == 0 && !finished ? 1 : status;
}

}  // namespace ballast
