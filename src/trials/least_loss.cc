#include "trials/least_loss.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <queue>
#include <utility>
#include <vector>

#include "solvers/gap_solvers.h"
#include "thermal/copper_temperature.h"
#include "thermal/hot_saturation.h"
#include "thermal/steady_state.h"
#include "winding/winding.h"

namespace ballast {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// The rows of whole turns, each worked out once.
struct Turns {
    const WoundDesign& design;
    std::map<double, Row> rows;
    std::size_t examined = 0;

    const Row& at(double n) {
        auto found = rows.find(n);
        if (found != rows.end()) return found->second;
        ++examined;
        return rows.emplace(n, evaluateRow(design, turnsPoint(design, n))).first->second;
    }
};

bool fits(const Row& row) { return row.winding.fits; }

// The most the saturation flux density can be at any temperature of
// `lowestC` or above, which the winding may reach; infinity when none is
// known, or when it rises with the temperature (no ceiling bounds it then).
// The material's line falls, so its most is at `lowestC`.
double mostSaturationFrom(const WoundDesign& design, double lowestC) {
    if (design.Bsat && design.bsatBasis == BsatBasis::Given) return *design.Bsat;
    if (design.material == nullptr) return kInfinity;
    const CoreMaterial& m = *design.material;
    if (!(m.bsat100T <= m.bsat25T) && !std::isnan(m.bsat25T) && !std::isnan(m.bsat100T)) return kInfinity;
    // Past where the line reaches 0 every design saturates: none is below.
    if (beyondFiguresFrom(m.bsat25T, m.bsat100T, lowestC)) return 0;
    const double at = saturationAt(m.bsat25T, m.bsat100T, lowestC).Bsat;
    return std::isnan(at) ? kInfinity : GAUSS_PER_TESLA * at;
}

// The best candidate so far, and what kept the others out.
struct Best {
    double loss = kInfinity;
    double turns = -1;         // -1: gap 0
    bool saturating = false;   // a design that fits was found saturating
    bool runningAway = false;  // or running away
    bool noLoss = false;       // or with a loss that is no finite number (a wire too thin for one)

    void consider(const Row& row, double n);
};

}  // namespace

double candidateLoss(const Row& row) {
    if (!row.reached || !row.winding.fits || !row.heated || !row.heat.known || !row.heat.state.settled) return kInfinity;
    if (row.heat.saturates) return kInfinity;
    return row.heat.state.totalLoss;
}

TurnsRange leastLossTurns(const WoundDesign& design, double noGapTurns) {
    const Design& d = design.design;
    const Wire& wire = design.winding->wire;
    // No more than a winding is ever laid with: above 2^53 whole numbers are
    // no longer a double apart, and halving between them would never end.
    const double mostByFill = std::min(
        kMostTurns - 1,
        std::floor(design.winding->maxFillPercent / 100 * d.Din * d.Din / (wire.insulated * wire.insulated)));
    return {std::floor(noGapTurns) + 1, mostByFill + 1};
}

namespace {

// A tie goes to gap 0, then to the fewest turns.
void Best::consider(const Row& row, double n) {
    const double candidate = candidateLoss(row);
    if (candidate == kInfinity) {
        if (row.winding.fits) (row.heat.state.settled ? saturating : row.heat.state.runaway ? runningAway : noLoss) = true;
        return;
    }
    if (candidate < loss || (candidate == loss && turns >= 0 && n < turns)) {
        loss = candidate;
        turns = n;
    }
}

LeastLossGap finish(const WoundDesign& design, const Best& best, bool noneFits, double mostTurnsFitting) {
    LeastLossGap result;
    result.mostTurnsFitting = mostTurnsFitting;
    if (best.loss == kInfinity) {
        if (noneFits) {
            result.failure = LeastLossFailure::NoneFits;
        } else if (best.noLoss && !best.saturating && !best.runningAway) {
            result.failure = LeastLossFailure::NoFiniteLoss;
        } else if (!best.runningAway) {
            result.failure = LeastLossFailure::AllSaturate;
        } else if (!best.saturating) {
            result.failure = LeastLossFailure::AllRunAway;
        } else {
            result.failure = LeastLossFailure::SaturateOrRunAway;
        }
        return result;
    }
    result.found = true;
    if (best.turns >= 0) {
        const GapPoint point = turnsPoint(design, best.turns);
        result.G = point.G;
        result.mu = point.mu;
    }
    return result;
}

}  // namespace

LeastLossGap leastLossGap(const WoundDesign& design) {
    GapPoint noGap;
    const Row atNoGap = evaluateRow(design, noGap);
    Best best;
    best.consider(atNoGap, -1);

    // The whole turns from the least above those of no gap, while they fit:
    // the fill and the layers only grow with the turns, so the last that fits
    // is found by halving, below the first past the most the fill limit
    // allows that does not fit.
    Turns turns{design, {}, 0};
    const auto [least, most] = leastLossTurns(design, atNoGap.trial.N);
    const double low = least;
    double high = least - 1;  // the last that fits; none yet
    if (fits(turns.at(least))) {
        high = least;
        double beyond = std::max(least, most);  // does not fit, once checked
        while (fits(turns.at(beyond))) {
            high = beyond;
            if (!(beyond + 1 > beyond)) break;  // past the whole numbers a double counts: none further
            beyond += 1;
        }
        while (beyond - high > 1) {
            const double middle = std::floor(high + (beyond - high) / 2);
            if (fits(turns.at(middle))) {
                high = middle;
            } else {
                beyond = middle;
            }
        }
    }

    auto consider = [&](double n) { best.consider(turns.at(n), n); };
    if (high >= low) {
        consider(low);
        consider(high);
        // Best first: the range whose bound is lowest is halved next, so
        // that the best found so far soon drops the others.
        struct Range {
            double a, b, bound;
            bool operator<(const Range& other) const {
                return bound != other.bound ? bound > other.bound : a > other.a;
            }
        };
        std::priority_queue<Range> ranges;
        // Puts the range a..b in the queue with its bound, unless it can hold
        // no better design.
        const auto push = [&](double a, double b) {
            if (b - a <= 1) return;
            const Row& first = turns.at(a);
            const Row& last = turns.at(b);
            // The best the range could do.
            const double copper20 = first.winding.copperLoss;
            const SteadyState bound =
                steadyState(design.heat.ambientC, last.coreLossW, copper20, last.heat.surface.At);
            if (!bound.settled) {  // every design of the range runs away, or has no finite loss
                (bound.runaway ? best.runningAway : best.noLoss) = true;
                return;
            }
            // No design of the range is cooler than the bound (less its
            // bisection's bracket), where the saturation flux density is at
            // its most: a range whose least flux is above that saturates,
            // every design of it that settles. That none runs away instead is
            // known when the worst it could do settles (the core's loss at
            // its fewest turns, the copper's at its most, the least surface);
            // else the range is halved on, to tell which.
            if (last.trial.B > mostSaturationFrom(design, bound.T - kSteadyStateTolerance)) {
                const SteadyState worst =
                    steadyState(design.heat.ambientC, first.coreLossW, last.winding.copperLoss, first.heat.surface.At);
                if (worst.settled) {
                    best.saturating = true;
                    return;
                }
            }
            // Each steady state is found to within half the bisection's last
            // bracket, so its loss to within the copper's change over that:
            // the bound's may stand that much above its exact value, and a
            // design's of the range that much below its own, with copper up
            // to that at the range's most turns. Both allowed for, twice over.
            const double slack = (copper20 + last.winding.copperLoss) * kCopperTemperatureCoefficient
                                 * kSteadyStateTolerance;
            ranges.push({a, b, bound.totalLoss - slack});
        };
        push(low, high);
        while (!ranges.empty()) {
            const Range range = ranges.top();
            ranges.pop();
            if (range.bound > best.loss) continue;
            const double middle = std::floor(range.a + (range.b - range.a) / 2);
            consider(middle);
            push(range.a, middle);
            push(middle, range.b);
        }
    }
    LeastLossGap result = finish(design, best, high < low && !fits(atNoGap), high >= low ? high : 0);
    result.examined = 1 + turns.examined;
    return result;
}

LeastLossGap leastLossGapByScan(const WoundDesign& design) {
    GapPoint noGap;
    const Row atNoGap = evaluateRow(design, noGap);
    Best best;
    best.consider(atNoGap, -1);
    const auto [least, most] = leastLossTurns(design, atNoGap.trial.N);
    double mostFitting = 0;
    std::size_t examined = 1;
    for (double n = least; n <= most; ++n) {
        const Row row = evaluateRow(design, turnsPoint(design, n));
        ++examined;
        best.consider(row, n);
        if (row.winding.fits) mostFitting = n;
    }
    LeastLossGap result = finish(design, best, mostFitting == 0 && !fits(atNoGap), mostFitting);
    result.examined = examined;
    return result;
}

}  // namespace ballast
