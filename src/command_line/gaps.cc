/*
 * Turns the request's gap sources into the gaps of the rows, in two steps. planGaps runs once,
 * before any row. It solves each --turns, --flux and --least-loss source into plan.solved at the
 * source's index, and collects notes and the first problem with its exit status. gapCount and
 * gapPoint then give each source's gaps, reading plan.solved only for solved sources. Entries for
 * --gap and --sweep stay default. Only the first problem is kept; later failing sources are passed
 * over without a message.
 */
#include "command_line/gaps.h"

#include <cmath>

#include "command_line/least_loss.h"
#include "arguments/option_value.h"
#include "command_line/rows.h"
#include "numbers/number_format.h"
#include "numbers/shortest_text.h"
#include "units/units.h"

namespace ballast {

GapPlan planGaps(const Request& request) {
    GapPlan plan;
    plan.solved.resize(request.gaps.size());
    for (std::size_t i = 0; i < request.gaps.size(); ++i) {
        const GapSource& source = request.gaps[i];
        // Every solver starts from the trial with no gap: one that is not
        // finite leaves nothing to solve, or to tell, with.
        if (source.option != OptionId::Gap && source.option != OptionId::Sweep) {
            // Checked again for each solved source, but only the first failure is reported. A
            // --flux then a --turns on such a design give one message, status 2, and both solved
            // entries left default.
            const std::string what = notFiniteInTrial(trialAt(request.design, 0));
            if (!what.empty()) {
                if (plan.problem.empty()) {
                    plan.problem = notFiniteMessage(source, 0, what);
                    plan.status = 2;
                }
                continue;
            }
        }
        if (source.option == OptionId::Turns) {
            plan.solved[i] = gapForTurns(request.design, source.value);
            if (!plan.solved[i].reached && plan.problem.empty()) {
                // The least turns accepted are the core's own with no gap,
                // unrounded: 197.9 may be, 197.5 may not, and "198" alone
                // would tell neither.
                const double least = plan.solved[i].atNoGap.N;
                // The limit is written at full precision, then rounded up in parentheses: 197.9
                // shows as 197.9 and 198 whole turns.
                plan.problem = "option '--turns': " + inQuotes(source.text) + " is fewer than the ";
                appendShortest(plan.problem, least);
                plan.problem += " turns the core needs with no gap (" + formatFixed(std::ceil(least), 0, 0) +
                                " whole turns)";
                plan.status = 1;
            }
        } else if (source.option == OptionId::LeastLoss) {
            const LeastLossGap least = leastLossGap(request);
            // The least-loss result brings no trial of its own, so the trial with no gap is stored
            // beside its G and found flag.
            plan.solved[i] = {least.G, least.found, trialAt(request.design, 0)};
            if (!least.found && plan.problem.empty()) {
                plan.problem = "option '--least-loss' finds no gap: " + least.problem;
                plan.status = 1;
            }
        } else if (source.option == OptionId::Flux) {
            plan.solved[i] = gapForFlux(request.design, source.value);
            // An unreached flux is only a note: the status stays 0 and the row still uses the
            // solved G.
            if (!plan.solved[i].reached) {
                plan.notes.push_back("option '--flux': " + inQuotes(source.text) +
                                     " is above the peak flux density with no gap, " +
                                     formatFixed(plan.solved[i].atNoGap.B, 0, 0) + " gauss; its row has no gap");
            }
        }
    }
    return plan;
}

std::uint64_t gapCount(const Request& request, std::size_t source) {
    const GapSource& s = request.gaps[source];
    // Only a sweep gives more than one gap; every other source gives one, at k = 0.
    return s.option == OptionId::Sweep ? s.sweep.count : 1;
}

GapPoint gapPoint(const Request& request, const GapPlan& plan, std::size_t source, std::uint64_t k) {
    const GapSource& s = request.gaps[source];
    GapPoint point;
    point.source = source;
    switch (s.option) {
        case OptionId::Sweep:
            // A sweep's k-th gap and its millimetres are both computed from the sweep, so the
            // millimetres follow the steps as typed.
            point.G = sweepGap(s.sweep, k);
            point.millimetres = sweepGapMillimetres(s.sweep, k);
            break;
        case OptionId::Gap:
            point.G = s.value;
            point.millimetres = s.millimetres;
            break;
        default:
            point.G = plan.solved[source].G;
            // A solved gap was never typed, so its millimetres come from G: 0.05 in gives 1.27 mm.
            point.millimetres = kMillimetresPerInch * point.G;
            break;
    }
    return point;
}

}  // namespace ballast
