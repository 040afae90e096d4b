// The gaps a request tries, in the order it asks for them: each gap given,
// each gap of each sweep, and the gaps solved for a flux density, a number
// of turns or the least loss (on a permeability curve, µ solved with each).
// A core whose curve cannot reach the inductance at a gap refuses its rows. Solving happens once, before any row: turns
// below those the core needs with no gap, or a least loss with no gap whose
// winding fits, refuse the rows; a flux density that even no gap reaches
// gives the gap 0, and the plan says so. The awkward case: a design whose
// trial with no gap is not finite has nothing to solve from, and refuses the
// rows as well.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "solvers/gap_solvers.h"
#include "trials/least_loss.h"
#include "trials/row.h"
#include "trials/trial_request.h"

namespace ballast {

// Why no row can be written.
struct GapRefusal {
    enum class Reason { NotFinite, TooFewTurns, NoLeastLoss, CurveUnreached };
    Reason reason;
    std::size_t source;               // the request's gap that refuses
    std::vector<Figure> unfinite;     // NotFinite: what of the trial with no gap is not finite
    double leastTurns = 0;            // TooFewTurns: the turns of no gap, unrounded
    LeastLossFailure leastLoss = LeastLossFailure::None;  // NoLeastLoss: why
    double G = 0;                     // CurveUnreached: the gap, inches
};

// A flux density above the peak flux density with no gap, the most any gap
// gives: its row is the trial with no gap.
struct UnreachedFlux {
    std::size_t source;
    double noGapFlux;  // gauss
};

struct GapPlan {
    std::vector<SolvedGap> solved;        // for each of the request's gaps; used by the solved ones
    std::vector<double> mu;               // and on a curve the permeability solved with each; 0 otherwise
    std::vector<UnreachedFlux> unreached;
    std::optional<GapRefusal> refusal;    // the first, in the order of the gaps
};

// Solves the request's flux densities, turns and least loss.
GapPlan planGaps(const TrialRequest& request);

// How many gaps the request's gap `source` gives, and its k-th.
std::uint64_t gapCount(const TrialRequest& request, std::size_t source);
GapPoint gapPoint(const TrialRequest& request, const GapPlan& plan, std::size_t source, std::uint64_t k);

}  // namespace ballast
