// The gap whose wound part loses least once it has warmed up: the least
// steady-state total loss (core loss plus the copper's at its temperature)
// among the gaps whose winding fits and whose flux density is not above the
// saturation flux density at the winding's temperature (when one is known):
// a saturating core's loss is no loss of a working part.
//
// The candidates are gap 0 and the gaps that take a whole number of turns n,
// from the least the core needs up to the most that fit: the designs a winder
// makes, whose turns wound are the model's N, so that the row's inductance
// and flux density are those of the winding. A gap between two of them winds
// N rounded while its flux density is the model's at the unrounded N, not
// that of the turns it winds: rounded down, such a row shows a little less
// core loss than the whole-turn gap with the same winding, which no winding
// has. Gap 0 is the one candidate whose N need not be whole.
//
// How it is found, exactly: branch and bound over n. The core's loss falls as
// n grows (more turns, less flux), the copper's loss at 20 degrees C grows,
// and so does the surface (layers only add). The steady-state loss grows with
// either loss and falls with the surface, so over turns a..b it is at least
// the steady state of (core loss at b, copper at a, surface at b). A range
// whose bound is above the best found so far cannot hold a better design and
// is dropped; every other range is halved until it holds one n. Each n is
// worked out at most once, the ranges are finite, so it ends, and nothing
// better can have been dropped. The least n wins a tie.
#pragma once

#include <cstddef>

#include "trials/row.h"
#include "trials/wound_design.h"

namespace ballast {

// Why no gap was found: no winding fits at any gap; those that fit have no
// finite loss; they all saturate; they all run away thermally; or each does
// one or the other.
enum class LeastLossFailure { None, NoneFits, NoFiniteLoss, AllSaturate, AllRunAway, SaturateOrRunAway };

struct LeastLossGap {
    bool found = false;
    double G = 0;            // inches
    double mu = 0;           // on a curve, the permeability solved with it (0 at gap 0: found there)
    LeastLossFailure failure = LeastLossFailure::None;
    std::size_t examined = 0;  // the designs worked out, gap 0 among them
    double mostTurnsFitting = 0;  // the most whole turns whose winding fits; 0 when none above gap 0's does
};

// The least-loss gap of `design`, whose rows are wound and whose core loss is
// known.
LeastLossGap leastLossGap(const WoundDesign& design);

// The whole turns a least-loss gap is sought among: from the least above
// `noGapTurns`, those of no gap, up to one past the most the fill limit
// allows (fewer than the least when it allows none). That most is worked out
// in another order than the winding's own fill, and may come out one below
// the last that fits (a fill of exactly the limit), hence the one past it. No
// winding has more turns than a double counts, whatever the fill allows (a
// wire so thin that it allows infinitely many).
struct TurnsRange {
    double least;
    double most;
};
TurnsRange leastLossTurns(const WoundDesign& design, double noGapTurns);

// The same gap found with no bound: gap 0 and every whole number of turns up
// to the last of leastLossTurns, each worked out. Slow; it is what the
// branch and bound is checked against.
LeastLossGap leastLossGapByScan(const WoundDesign& design);

// The steady-state loss of a row, watts; infinity when it is no candidate
// (it does not fit, runs away or saturates).
double candidateLoss(const Row& row);

}  // namespace ballast
