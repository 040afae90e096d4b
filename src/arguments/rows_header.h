// What only the typing knows, kept once for the writers and the messages:
// the output's format and picture, whether the core's height was typed, each
// gap's value as typed (for the messages that name it), the measurement as
// typed, and whether the skipped cores of a search are listed. The engine's
// own record holds the values; this holds the words.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "arguments/option_table.h"
#include "numbers/word_table.h"
#include "trials/trial_request.h"

namespace ballast {

enum class OutputFormat { Table, Csv, Json };

// The formats by their words, as --format takes them.
inline constexpr Word<OutputFormat> kOutputFormatWords[] = {
    {"table", OutputFormat::Table}, {"csv", OutputFormat::Csv}, {"json", OutputFormat::Json}};

inline constexpr OutputFormat kDefaultOutputFormat = OutputFormat::Table;

struct RowsHeader {
    OutputFormat format = kDefaultOutputFormat;
    std::string plotFile;                 // "" for no picture
    bool heightGiven = false;             // by --height
    std::vector<std::string> gapTexts;    // each gap's value as typed, in the request's order ("" for --least-loss)
    std::string measuredText;             // --measured as typed
    bool verbose = false;                 // a search lists the cores it skipped
    bool quiet = false;                   // no notes on standard error, only errors
};

// The option that asks for a gap of `kind`.
inline OptionId gapOption(GapKind kind) {
    switch (kind) {
        case GapKind::Given: return OptionId::Gap;
        case GapKind::Sweep: return OptionId::Sweep;
        case GapKind::Flux: return OptionId::Flux;
        case GapKind::Turns: return OptionId::Turns;
        case GapKind::LeastLoss: return OptionId::LeastLoss;
    }
    return OptionId::Gap;
}

}  // namespace ballast
