#include "command_line/least_loss.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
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
constexpr double kGaussPerTesla = 10000;

// The rows of whole turns, each worked out once.
struct Turns {
    const Request& request;
    std::map<double, Row> rows;
    std::size_t examined = 0;

    const Row& at(double n) {
        auto found = rows.find(n);
        if (found != rows.end()) return found->second;
        ++examined;
        GapPoint point;
        point.G = gapForTurns(request.design, n).G;
        return rows.emplace(n, evaluateRow(request, point)).first->second;
    }
};

bool fits(const Row& row) { return row.winding.fits; }

// The most the saturation flux density can be at any temperature the winding
// may reach (the material's line is straight, so at one end); infinity when
// none is known.
double mostSaturation(const Request& request) {
    if (request.Bsat && request.bsatBasis == BsatBasis::Given) return *request.Bsat;
    if (request.material == nullptr) return kInfinity;
    const CoreMaterial& m = *request.material;
    const double atAmbient = saturationAt(m.bsat25T, m.bsat100T, request.heat.ambientC).Bsat;
    const double atCeiling = saturationAt(m.bsat25T, m.bsat100T, kSteadyStateCeiling).Bsat;
    if (std::isnan(atAmbient)) return kInfinity;
    return kGaussPerTesla * std::max(atAmbient, atCeiling);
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
    if (!row.winding.fits || !row.heated || !row.heat.known || !row.heat.state.settled) return kInfinity;
    if (row.trial.B > row.heat.bsatHotGauss) return kInfinity;  // false when none is known
    return row.heat.state.totalLoss;
}

TurnsRange leastLossTurns(const Request& request, double noGapTurns) {
    const Design& d = request.design;
    const Wire& wire = request.winding->wire;
    // No more than a winding is ever laid with: above 2^53 whole numbers are
    // no longer a double apart, and halving between them would never end.
    const double mostByFill = std::min(
        kMostTurns - 1,
        std::floor(request.winding->maxFillPercent / 100 * d.Din * d.Din / (wire.insulated * wire.insulated)));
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

LeastLossGap finish(const Request& request, const Best& best, bool noneFits, double mostTurnsFitting) {
    LeastLossGap result;
    result.mostTurnsFitting = mostTurnsFitting;
    if (best.loss == kInfinity) {
        if (noneFits) {
            result.problem = "no gap has a winding that fits";
        } else if (best.noLoss && !best.saturating && !best.runningAway) {
            result.problem = "no gap whose winding fits has a loss that is a finite number (the design's quantities "
                             "are out of range)";
        } else if (!best.runningAway) {
            result.problem = "every gap whose winding fits saturates the core";
        } else if (!best.saturating) {
            result.problem = "every gap whose winding fits runs away thermally";
        } else {
            result.problem = "every gap whose winding fits saturates the core or runs away thermally";
        }
        return result;
    }
    result.found = true;
    result.G = best.turns < 0 ? 0 : gapForTurns(request.design, best.turns).G;
    return result;
}

}  // namespace

LeastLossGap leastLossGap(const Request& request) {
    GapPoint noGap;
    const Row atNoGap = evaluateRow(request, noGap);
    Best best;
    best.consider(atNoGap, -1);

    // The whole turns from the least above those of no gap, while they fit:
    // the fill and the layers only grow with the turns, so the last that fits
    // is found by halving, below the first past the most the fill limit
    // allows that does not fit.
    Turns turns{request, {}, 0};
    const auto [least, most] = leastLossTurns(request, atNoGap.trial.N);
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
    const double saturationCeiling = mostSaturation(request);
    if (high >= low) {
        consider(low);
        consider(high);
        std::vector<std::pair<double, double>> ranges = {{low, high}};
        while (!ranges.empty()) {
            const auto [a, b] = ranges.back();
            ranges.pop_back();
            if (b - a <= 1) continue;
            const Row& first = turns.at(a);
            const Row& last = turns.at(b);
            // The flux only falls as the turns grow: when the range's least is
            // above any saturation flux density the winding could see, every
            // design of it saturates.
            if (last.trial.B > saturationCeiling) {
                best.saturating = true;
                continue;
            }
            // The best the range could do.
            const double copper20 = first.winding.copperLoss;
            const SteadyState bound =
                steadyState(request.heat.ambientC, last.coreLossW, copper20, last.heat.surface.At);
            if (!bound.settled) {  // every design of the range runs away, or has no finite loss
                (bound.runaway ? best.runningAway : best.noLoss) = true;
                continue;
            }
            // Each steady state is found to within half the bisection's last
            // bracket, so its loss to within the copper's change over that:
            // the bound's may stand that much above its exact value, and a
            // design's of the range that much below its own, with copper up
            // to that at the range's most turns. Both allowed for, twice over.
            const double slack = (copper20 + last.winding.copperLoss) * kCopperTemperatureCoefficient
                                 * kSteadyStateTolerance;
            if (bound.totalLoss - slack > best.loss) continue;
            const double middle = std::floor(a + (b - a) / 2);
            consider(middle);
            ranges.emplace_back(a, middle);
            ranges.emplace_back(middle, b);
        }
    }
    LeastLossGap result = finish(request, best, high < low && !fits(atNoGap), high >= low ? high : 0);
    result.examined = 1 + turns.examined;
    return result;
}

LeastLossGap leastLossGapByScan(const Request& request) {
    GapPoint noGap;
    const Row atNoGap = evaluateRow(request, noGap);
    Best best;
    best.consider(atNoGap, -1);
    const auto [least, most] = leastLossTurns(request, atNoGap.trial.N);
    double mostFitting = 0;
    std::size_t examined = 1;
    for (double n = least; n <= most; ++n) {
        GapPoint point;
        point.G = gapForTurns(request.design, n).G;
        const Row row = evaluateRow(request, point);
        ++examined;
        best.consider(row, n);
        if (row.winding.fits) mostFitting = n;
    }
    LeastLossGap result = finish(request, best, mostFitting == 0 && !fits(atNoGap), mostFitting);
    result.examined = examined;
    return result;
}

}  // namespace ballast
