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

}  // namespace

double candidateLoss(const Row& row) {
    if (!row.winding.fits || !row.heated || !row.heat.known || !row.heat.state.settled) return kInfinity;
    if (row.trial.B > row.heat.bsatHotGauss) return kInfinity;  // false when none is known
    return row.heat.state.totalLoss;
}

LeastLossGap leastLossGap(const Request& request) {
    LeastLossGap result;
    const Design& d = request.design;
    GapPoint noGap;
    const Row atNoGap = evaluateRow(request, noGap);
    double bestLoss = candidateLoss(atNoGap);
    double bestTurns = -1;  // -1: gap 0
    result.examined = 1;

    // The whole turns from the least above those of no gap, while they fit:
    // the fill and the layers only grow with the turns, so the last that fits
    // is found by halving, below the most the fill limit allows.
    Turns turns{request, {}, 0};
    const double least = std::floor(atNoGap.trial.N) + 1;
    const Wire& wire = request.winding->wire;
    // No more than a winding is ever laid with: above 2^53 whole numbers are
    // no longer a double apart, and halving between them would never end.
    const double mostByFill = std::min(
        kMostTurns - 1,
        std::floor(request.winding->maxFillPercent / 100 * d.Din * d.Din / (wire.insulated * wire.insulated)));
    double low = least;
    double high = least - 1;  // the last that fits; none yet
    if (least <= mostByFill && fits(turns.at(least))) {
        high = least;
        double beyond = mostByFill + 1;  // does not fit
        while (beyond - high > 1) {
            const double middle = std::floor(high + (beyond - high) / 2);
            if (fits(turns.at(middle))) {
                high = middle;
            } else {
                beyond = middle;
            }
        }
    }

    bool saturating = false;   // a design that fits was found saturating
    bool runningAway = false;  // or running away
    auto noteWhyNot = [&](const Row& row) {
        if (candidateLoss(row) < kInfinity || !row.winding.fits) return;
        (row.heat.state.settled ? saturating : runningAway) = true;
    };
    noteWhyNot(atNoGap);
    auto consider = [&](double n) {
        const Row& row = turns.at(n);
        noteWhyNot(row);
        const double loss = candidateLoss(row);
        if (loss == kInfinity) return;
        if (loss < bestLoss || (loss == bestLoss && bestTurns >= 0 && n < bestTurns)) {
            bestLoss = loss;
            bestTurns = n;
        }
    };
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
                saturating = true;
                continue;
            }
            // The best the range could do; the bisection's tolerance allowed for.
            const double copper20 = first.winding.copperLoss;
            const SteadyState bound =
                steadyState(request.heat.ambientC, last.coreLossW, copper20, last.heat.surface.At);
            if (!bound.settled) {  // every design of the range runs away
                runningAway = true;
                continue;
            }
            const double slack = 2 * copper20 * kCopperTemperatureCoefficient * kSteadyStateTolerance;
            if (bound.totalLoss - slack > bestLoss) continue;
            const double middle = std::floor(a + (b - a) / 2);
            consider(middle);
            ranges.emplace_back(a, middle);
            ranges.emplace_back(middle, b);
        }
    }
    result.examined += turns.examined;
    if (bestLoss == kInfinity) {
        if (high < low && !fits(atNoGap)) {
            result.problem = "no gap has a winding that fits";
        } else if (!runningAway) {
            result.problem = "every gap whose winding fits saturates the core";
        } else if (!saturating) {
            result.problem = "every gap whose winding fits runs away thermally";
        } else {
            result.problem = "every gap whose winding fits saturates the core or runs away thermally";
        }
        return result;
    }
    result.found = true;
    result.G = bestTurns < 0 ? 0 : gapForTurns(d, bestTurns).G;
    return result;
}

}  // namespace ballast
