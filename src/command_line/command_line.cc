#include "command_line/command_line.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <vector>

#include "arguments/arguments.h"
#include "command_line/catalogue_listing.h"
#include "command_line/csv_writer.h"
#include "command_line/gaps.h"
#include "command_line/json_writer.h"
#include "arguments/option_value.h"
#include "command_line/plot_writer.h"
#include "command_line/rows.h"
#include "command_line/search.h"
#include "command_line/search_writer.h"
#include "command_line/table_writer.h"
#include "command_line/trim_result.h"
#include "numbers/shortest_text.h"

namespace ballast {

const char* const kVersionText =
    "ballast " BALLAST_VERSION "\n"
    "Copyright 2026 the ballast authors.\n"
    "License Apache-2.0: Apache License, Version 2.0 <https://www.apache.org/licenses/LICENSE-2.0>.\n"
    "This is free software: you are free to change and redistribute it.\n"
    "There is NO WARRANTY, to the extent permitted by law.\n";

namespace {

// A command line that cannot be carried out: the message, the pointer to
// --help, and `status`.
int refuse(Console& console, const std::string& problem, int status) {
    writeMessage(console, "%s\nTry 'ballast --help' for more information.", problem.c_str());
    finishConsole(console);
    return status;
}

// The message for a row that is not finite.
std::string rowNotFiniteMessage(const Request& request, const Row& row, const std::string& what) {
    return notFiniteMessage(request.gaps[row.gap.source], row.trial.G, what);
}

// The rows written by the writer of the request's format.
struct Writers {
    OutputFormat format;
    TableWriter table;
    CsvWriter csv;
    JsonWriter json;
};

void beginRows(Console& console, Writers& w, const Request& request) {
    switch (w.format) {
        case OutputFormat::Table: beginTable(console, w.table, request); break;
        case OutputFormat::Csv: w.csv = beginCsv(console, request); break;
        case OutputFormat::Json: w.json = beginJson(console, request); break;
    }
}

void writeRow(Console& console, Writers& w, const Request& request, const Row& row) {
    switch (w.format) {
        case OutputFormat::Table: writeTableRow(console, w.table, request, row); break;
        case OutputFormat::Csv: writeCsvRow(console, w.csv, request, row); break;
        case OutputFormat::Json: writeJsonRow(console, w.json, request, row); break;
    }
}

int endRows(Console& console, Writers& w, const TrimResult* trim) {
    switch (w.format) {
        case OutputFormat::Table: return endTable(console, w.table, trim);
        case OutputFormat::Csv: endCsv(console, trim); break;
        case OutputFormat::Json: endJson(console, trim); break;
    }
    return 0;
}

// The rows worked out before any is written, so that one whose figures are
// not finite stops the run before its first byte: every gap of a --gap,
// --flux or --turns, and the first and last of each sweep (between them the
// turns only grow and the flux only falls). Each is written from here, never
// computed again.
struct EarlyRows {
    std::vector<std::optional<Row>> first, last;
};

EarlyRows earlyRows(const Request& request, const GapPlan& plan) {
    EarlyRows early;
    for (std::size_t s = 0; s < request.gaps.size(); ++s) {
        const std::uint64_t count = gapCount(request, s);
        early.first.push_back(evaluateRow(request, gapPoint(request, plan, s, 0)));
        early.last.push_back(count > 1 ? std::optional<Row>(evaluateRow(request, gapPoint(request, plan, s, count - 1)))
                                       : std::nullopt);
    }
    return early;
}

// Tells what went wrong in drawing the picture, if anything; whether it was drawn.
bool drawPicture(Console& console, const Request& request, const std::string& problem) {
    if (problem.empty()) return true;
    writeMessage(console, "cannot draw \"%s\": %s", request.plotFile.c_str(), problem.c_str());
    return false;
}

int runRows(Console& console, const Request& request) {
    const GapPlan plan = planGaps(request);
    if (!plan.problem.empty()) return refuse(console, plan.problem, plan.status);

    std::optional<TrimResult> trim;
    if (request.trim) {
        trim = trimResult(request);
        const bool turns = std::isfinite(trim->trim.turns);
        const bool gap = std::isfinite(trim->trim.effectiveGap);
        if (!turns || !gap) {
            const std::string what = !turns && !gap ? "the turns and the effective gap"
                                     : !turns       ? "the turns"
                                                    : "the effective gap";
            return refuse(console,
                          "option '--measured': " + inQuotes(request.trim->measuredText) +
                              " gives a trim with no finite value for " + what +
                              " (the design's quantities are out of range)",
                          2);
        }
    }
    const EarlyRows early = earlyRows(request, plan);
    for (const auto* rows : {&early.first, &early.last}) {
        for (const std::optional<Row>& row : *rows) {
            if (!row) continue;
            const std::string what = notFiniteIn(request, *row);
            if (!what.empty()) return refuse(console, rowNotFiniteMessage(request, *row, what), 2);
        }
    }
    for (const std::string& note : request.notes) writeMessage(console, "%s", note.c_str());
    for (const std::string& note : plan.notes) writeMessage(console, "%s", note.c_str());
    if (trim && trim->trim.effectiveGap < 0) {
        writeMessage(console,
                     "option '--measured': %s is more than the winding gives with no gap: the core is more "
                     "permeable than stated, and the gap it implies is below 0",
                     inQuotes(request.trim->measuredText).c_str());
    }

    Writers writers{request.format, {}, {}, {}};
    beginRows(console, writers, request);
    std::optional<GapPicture> picture;
    if (!request.plotFile.empty()) picture = beginRowsPicture(request);
    for (std::size_t s = 0; s < request.gaps.size() && !outputFailed(console); ++s) {
        const std::uint64_t count = gapCount(request, s);
        // Each row is written where it lies, never copied.
        const auto write = [&](const Row& row) {
            writeRow(console, writers, request, row);
            if (picture) addRowToPicture(*picture, row);
        };
        for (std::uint64_t k = 0; k < count && !outputFailed(console); ++k) {
            if (k == 0) {
                write(*early.first[s]);
            } else if (k + 1 == count) {
                write(*early.last[s]);
            } else {
                const Row row = evaluateRow(request, gapPoint(request, plan, s, k));
                const std::string what = notFiniteIn(request, row);
                if (!what.empty()) return refuse(console, rowNotFiniteMessage(request, row, what), 2);
                write(row);
            }
        }
    }
    const int spillError = endRows(console, writers, trim ? &*trim : nullptr);
    if (spillError != 0) writeMessage(console, "cannot keep the table's winding block: %s", std::strerror(spillError));
    const bool drawn = !picture || drawPicture(console, request, drawGapPicture(*picture, request.plotFile));
    return finishConsole(console) && spillError == 0 && drawn ? 0 : 1;
}

// "212 cores skipped: no saturation on record", a line a reason.
void tellSkipped(Console& console, const Request& request, const SearchOutcome& outcome) {
    std::vector<std::pair<std::string, std::size_t>> reasons;
    for (const SkippedCore& skipped : outcome.skipped) {
        auto found = std::find_if(reasons.begin(), reasons.end(), [&](const auto& r) { return r.first == skipped.reason; });
        if (found == reasons.end()) {
            reasons.emplace_back(skipped.reason, 1);
        } else {
            ++found->second;
        }
    }
    for (const auto& [reason, count] : reasons) {
        writeMessage(console, "%zu %s skipped: %s", count, count == 1 ? "core" : "cores", reason.c_str());
    }
    if (!request.search.verbose) return;
    for (const SkippedCore& skipped : outcome.skipped) {
        writeMessage(console, "skipped %.*s (%.*s, %.*s): %s", static_cast<int>(skipped.core->partNumber.size()),
                     skipped.core->partNumber.data(), static_cast<int>(skipped.core->maker.size()),
                     skipped.core->maker.data(), static_cast<int>(skipped.core->material.size()),
                     skipped.core->material.data(), skipped.reason.c_str());
    }
}

int runSearch(Console& console, const Request& request) {
    const SearchOutcome outcome = searchCatalogue(request);
    tellSkipped(console, request, outcome);
    if (outcome.working.empty()) {
        std::string message = "no design works";
        if (outcome.closest) {
            const SearchDesign& c = *outcome.closest;
            message += "; the nearest is " + std::string(c.request.core->partNumber) + " (" +
                       std::string(c.request.core->material) + ") with AWG ";
            appendShortest(message, c.request.winding->wire.size);
            message += " at the gap ";
            appendShortest(message, c.row.trial.G);
            message += " in: " + outcome.closestMisses;
        } else if (outcome.coresSearched == 0) {
            // The cores skipped for their figures have been counted above.
            message += outcome.skipped.empty() ? ": no core of the catalogue passes the filters"
                                               : ": no core of the catalogue was searched";
        }
        writeMessage(console, "%s", message.c_str());
        finishConsole(console);
        return 1;
    }
    writeSearch(console, request, outcome);
    const bool drawn = request.plotFile.empty() || drawPicture(console, request, drawSearch(request, outcome));
    return finishConsole(console) && drawn ? 0 : 1;
}

}  // namespace

int runCommandLine(Console& console, int argc, char** argv) {
    const ArgumentsRead read = readArguments(argc, argv);
    if (!read.problem.empty()) return refuse(console, read.problem, 2);
    switch (read.request.action) {
        case Request::Action::Help: writeText(console, helpText()); break;
        case Request::Action::Version: writeText(console, kVersionText); break;
        case Request::Action::ListCores: listCores(console, read.request.listText, read.request.format); break;
        case Request::Action::ListMaterials: listMaterials(console, read.request.listText, read.request.format); break;
        case Request::Action::Rows: return runRows(console, read.request);
        case Request::Action::Search: return runSearch(console, read.request);
    }
    return finishConsole(console) ? 0 : 1;
}

}  // namespace ballast
