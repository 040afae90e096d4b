/*
 * planGaps runs first and solves each flux, turns or least-loss spec for its gap and, on a curve,
 * its µ, keeping only the first refusal. gapCount and gapPoint then give each spec's number of
 * gaps and its k-th gap, reading the plan for the solved kinds and the sweep or typed value for
 * the rest. gapPoint indexes the plan by source, so the plan must come from the same request.
 */
#include "trials/gaps.h"

#include <cmath>

#include "permeability/curve_trials.h"
#include "units/units.h"

namespace ballast {

GapPlan planGaps(const TrialRequest& request) {
    GapPlan plan;
    // Both vectors are sized to every spec so they can be indexed by source; the entries of given
    // and sweep specs stay default.
    plan.solved.resize(request.gaps.size());
    plan.mu.resize(request.gaps.size());
    const WoundDesign& wound = request.design;
    const Design& design = wound.design;
    // Later refusals are dropped, so the plan reports the earliest refusing spec in gap order,
    // whatever its kind.
    auto refuse = [&plan](GapRefusal refusal) {
        if (!plan.refusal) plan.refusal = std::move(refusal);
    };
    for (std::size_t i = 0; i < request.gaps.size(); ++i) {
        const GapSpec& gap = request.gaps[i];
        if (!solvedGap(gap.kind)) continue;
        // Every solver starts from the trial with no gap: one that is not
        // finite leaves nothing to solve, or to tell, with.
        const Row noGap = evaluateRow(wound, GapPoint{});
        const std::vector<Figure> unfinite = unfiniteFigures(noGap.trial);
        if (!unfinite.empty()) {
            refuse({GapRefusal::Reason::NotFinite, i, unfinite});
            continue;
        }
        if (!noGap.reached) {
            GapRefusal refusal{GapRefusal::Reason::CurveUnreached, i, {}};
            refuse(refusal);
            continue;
        }
        // On a curve: the gap solved with µ at the flux the question fixes.
        const auto onCurve = [&](const CurveGap& solved) {
            plan.solved[i] = solved.gap;
            plan.mu[i] = solved.mu;
            // A NaN µ means the curve was not reached; returning false makes the switch break
            // before the reached check.
            if (std::isnan(solved.mu)) refuse({GapRefusal::Reason::CurveUnreached, i, {}});
            return !std::isnan(solved.mu);
        };
        switch (gap.kind) {
            case GapKind::Turns:
                if (wound.curve != nullptr) {
                    if (!onCurve(curveGapForTurns(design, *wound.curve, wound.mui, gap.value))) break;
                } else {
                    plan.solved[i] = gapForTurns(design, gap.value);
                }
                // The refusal carries the no-gap turns, the fewest any gap allows.
                if (!plan.solved[i].reached) {
                    GapRefusal refusal{GapRefusal::Reason::TooFewTurns, i, {}};
                    refusal.leastTurns = plan.solved[i].atNoGap.N;
                    refuse(refusal);
                }
                break;
            case GapKind::LeastLoss: {
                const LeastLossGap least = leastLossGap(request.design);
                plan.solved[i] = {least.G, least.found, noGap.trial};
                plan.mu[i] = least.mu;
                if (!least.found) {
                    GapRefusal refusal{GapRefusal::Reason::NoLeastLoss, i, {}};
                    refusal.leastLoss = least.failure;
                    refuse(refusal);
                }
                break;
            }
            case GapKind::Flux:
                if (wound.curve != nullptr) {
                    if (!onCurve(curveGapForFlux(design, *wound.curve, wound.mui, gap.value))) break;
                } else {
                    plan.solved[i] = gapForFlux(design, gap.value);
                }
                if (!plan.solved[i].reached) {
                    plan.mu[i] = 0;  // its row is that of no gap, µ found there
                    // An unreached flux does not refuse the rows; it is listed with the no-gap
                    // flux so the rows can say why the gap is 0.
                    plan.unreached.push_back({i, noGap.trial.B});
                }
                break;
            case GapKind::Given:
            case GapKind::Sweep: break;
        }
    }
    return plan;
}

std::uint64_t gapCount(const TrialRequest& request, std::size_t source) {
    const GapSpec& gap = request.gaps[source];
    // Only a sweep gives more than one gap; every other kind gives exactly one.
    return gap.kind == GapKind::Sweep ? gap.sweep.count : 1;
}

GapPoint gapPoint(const TrialRequest& request, const GapPlan& plan, std::size_t source, std::uint64_t k) {
    const GapSpec& gap = request.gaps[source];
    GapPoint point;
    point.source = source;
    point.kind = gap.kind;
    switch (gap.kind) {
        case GapKind::Sweep:
            // Inches and millimetres are each rounded once from the exact decimal, not one worked
            // from the other.
            point.G = sweepGap(gap.sweep, k);
            point.millimetres = sweepGapMillimetres(gap.sweep, k);
            break;
        case GapKind::Given:
            point.G = gap.value;
            point.millimetres = gap.millimetres;
            break;
        case GapKind::Flux:
        case GapKind::Turns:
        case GapKind::LeastLoss:
            point.G = plan.solved[source].G;
            // Solved gaps have no typed millimetres, so they are converted from inches, as 0.05 in
            // gives 1.27 mm.
            point.millimetres = kMillimetresPerInch * point.G;
            point.mu = plan.mu[source];
            break;
    }
    return point;
}

}  // namespace ballast
