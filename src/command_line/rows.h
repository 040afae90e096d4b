// One row of the command line's output: the trial at one gap and what the
// request asks of it (how near saturation it comes, how it is wound). A row
// is computed once and handed to the writer of the output's format.
#pragma once

#include <string>

#include "command_line/gap_point.h"
#include "arguments/request.h"
#include "design/design.h"
#include "thermal/core_loss.h"
#include "thermal/wound_part_heat.h"
#include "winding/winding.h"

namespace ballast {

struct Row {
    GapPoint gap;
    Trial trial;
    double fluxPercentOfBsat = 0;  // with a saturation flux density: at the winding's
    bool saturates = false;        // temperature once known; the flux density is above it
    Winding winding{};             // when the request winds each trial
    bool heated = false;           // wound through the hole: its heat is worked out
    double coreLossW = 0;          // NaN: not known
    CoreLossBasis coreLossBasis = CoreLossBasis::Fit;
    Heat heat{};
};

Row evaluateRow(const Request& request, const GapPoint& gap);

// What of `row` is not a finite number, for a message: "" when all is, else
// e.g. "the peak flux density and the volts per turn". Values that are not
// there (the copper of turns that do not go through the hole) do not count.
std::string notFiniteIn(const Request& request, const Row& row);

// The same of a trial alone: its gap, inductance, turns, volts per turn and
// peak flux density.
std::string notFiniteInTrial(const Trial& trial);

// The message for a gap of `source` whose trial at the gap G has `what` not
// finite: "option '--turns': '5' gives, at the gap 0 in, a trial with no
// finite value for the turns (...)"; a gap that is itself no finite number is
// told as such, and never shown.
std::string notFiniteMessage(const GapSource& source, double G, const std::string& what);

}  // namespace ballast
