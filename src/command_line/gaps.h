// The gaps a request tries, in the order its options gave them: each --gap,
// each gap of each --sweep, and the gaps solved for a flux density, a number
// of turns or the least loss. Solving happens once, before any row: a --turns
// below the turns the core needs with no gap, or a --least-loss with no gap
// whose winding fits, stops the run (exit status 1), and a --flux that even
// no gap reaches gives the gap 0 and a note. The awkward case: a design whose
// trial with no gap is not finite has nothing to solve from, and stops the
// run as a wrong command line does (exit status 2).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "command_line/gap_point.h"
#include "arguments/request.h"
#include "solvers/gap_solvers.h"

namespace ballast {

struct GapPlan {
    std::vector<SolvedGap> solved;  // for each source; used for --flux and --turns
    std::vector<std::string> notes; // what standard error is told before the rows
    std::string problem;            // "" or why no row can be written
    int status = 0;                 // the exit status that goes with the problem
};

// Solves the request's --flux and --turns.
GapPlan planGaps(const Request& request);

// How many gaps source `source` gives, and its k-th.
std::uint64_t gapCount(const Request& request, std::size_t source);
GapPoint gapPoint(const Request& request, const GapPlan& plan, std::size_t source, std::uint64_t k);

}  // namespace ballast
