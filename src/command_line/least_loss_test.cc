#include "command_line/least_loss.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "arguments/arguments.h"
#include "command_line_run.h"
#include "numbers/shortest_text.h"
#include "solvers/gap_solvers.h"

namespace ballast {
namespace {

using namespace ballast::testing;

const std::vector<std::string> kInteriorMix26 = {"-V", "230", "-I", "0.4", "-f", "1000", "--outside=4",
                                                 "--inside=2.25", "-A", "0.9", "--material=-26", "--least-loss",
                                                 "--awg=24"};
const std::vector<std::string> kInteriorHighFlux = {"-V", "120", "-I", "1.2", "-f", "10000", "--core=0058740A2",
                                                    "--least-loss", "--awg=21"};
// Wire 0.1 in overall in a hole 1 in across: 40 turns fill it 100 * 40 * 0.1^2 / 1^2
// = 40 %, exactly the limit, in two layers (28 and 21 turns). The core's loss
// falls faster than the copper's grows, so the more turns the better.
const std::vector<std::string> kAtTheFillLimit = {"-V", "10", "-I", "5", "-f", "1000", "--outside=2", "--inside=1",
                                                  "-A", "0.5", "--material=-26", "--least-loss", "--wire=0.1",
                                                  "--build=0"};

// Every candidate worked out: gap 0 and each whole number of turns from the
// least above those of no gap up to well past the most that fit.
struct Scan {
    double G = 0;
    double loss = std::numeric_limits<double>::infinity();
};

Scan scanAll(const Request& request) {
    Scan best;
    GapPoint noGap;
    best.loss = candidateLoss(evaluateRow(request, noGap));
    const double least = std::floor(trialAt(request.design, 0).N) + 1;
    for (double n = least; n < least + 20000; ++n) {
        GapPoint point;
        point.G = gapForTurns(request.design, n).G;
        const Row row = evaluateRow(request, point);
        const double loss = candidateLoss(row);
        if (loss < best.loss) {
            best.loss = loss;
            best.G = point.G;
        }
        if (!row.winding.fits && row.winding.layers == 0) break;  // past the hole: none further fits
    }
    return best;
}

TEST(LeastLoss, TheBranchAndBoundFindsWhatAScanOfEveryTurnFinds) {
    const std::vector<std::vector<std::string>> cases = {
        // A ferrite whose copper dominates: the least gap that does not saturate when hot.
        {"-V", "120", "-I", "1.2", "-f", "60", "--core=T107/65/25-3C94", "--least-loss", "--awg=21"},
        {"-V", "120", "-I", "1.2", "-f", "60", "--core=T107/65/25-3C94", "--least-loss", "--awg=22", "--ambient=60"},
        // A typed core of iron powder -26 at 50 Hz: its loss falls steeply with the flux.
        {"-V", "230", "-I", "0.4", "-f", "50", "--outside=4", "--inside=2.25", "-A", "0.9", "--material=-26",
         "--least-loss", "--awg=24"},
        // A loss density given by hand is the same at every gap: the least copper wins.
        {"-V", "120", "-I", "1.2", "-f", "60", "--outside=4", "--inside=2", "-A", "1", "-u", "2000",
         "--core-loss-density=2", "--least-loss", "--awg=22"},
        // The least within a range of turns, where the core's loss falling and the
        // copper's growing balance: iron powder -26 at 1 kHz on a typed core, and a
        // stock High Flux 125 toroid at 10 kHz (see TheLeastCanLieWithinTheTurns).
        kInteriorMix26, kInteriorHighFlux,
        // The least at the most turns that fit, a fill of exactly the limit.
        kAtTheFillLimit,
    };
    for (const std::vector<std::string>& args : cases) {
        SCOPED_TRACE(args[6] + " " + args.back());
        const Request request = requestOf(args);
        const LeastLossGap found = leastLossGap(request);
        const Scan scan = scanAll(request);
        ASSERT_TRUE(found.found) << found.problem;
        EXPECT_EQ(scan.G, found.G);
        GapPoint point;
        point.G = found.G;
        EXPECT_EQ(scan.loss, candidateLoss(evaluateRow(request, point)));
    }
}

// The two designs above have their least loss strictly within the turns that
// fit, away from a new layer (whose added surface cools the part): the whole
// turns on either side fit, do not saturate, have as many layers, and lose
// more.
TEST(LeastLoss, TheLeastCanLieWithinTheTurns) {
    for (const std::vector<std::string>& args : {kInteriorMix26, kInteriorHighFlux}) {
        SCOPED_TRACE(args[5]);
        const Request request = requestOf(args);
        const LeastLossGap found = leastLossGap(request);
        ASSERT_TRUE(found.found) << found.problem;
        ASSERT_GT(found.G, 0);
        GapPoint point;
        point.G = found.G;
        const Row best = evaluateRow(request, point);
        const double n = best.winding.turnsWound;
        EXPECT_GT(n - 1, trialAt(request.design, 0).N);
        for (const double beside : {n - 1, n + 1}) {
            point.G = gapForTurns(request.design, beside).G;
            const Row row = evaluateRow(request, point);
            EXPECT_EQ(best.winding.layers, row.winding.layers) << beside;
            EXPECT_GT(candidateLoss(row), candidateLoss(best)) << beside;
            EXPECT_LT(candidateLoss(row), std::numeric_limits<double>::infinity()) << beside;
        }
    }
}

// The most turns that fit are found whatever the rounding of the fill limit:
// 40 turns at exactly 40 % fit, and win.
TEST(LeastLoss, TheMostTurnsThatFitAreCandidates) {
    const Request request = requestOf(kAtTheFillLimit);
    const LeastLossGap found = leastLossGap(request);
    ASSERT_TRUE(found.found) << found.problem;
    GapPoint point;
    point.G = found.G;
    const Row best = evaluateRow(request, point);
    EXPECT_EQ(40.0, best.winding.turnsWound);
    EXPECT_EQ(40.0, best.winding.fillPercent);
    EXPECT_TRUE(best.winding.fits);
    point.G = gapForTurns(request.design, 41).G;
    EXPECT_FALSE(evaluateRow(request, point).winding.fits);
}

// The option's row is the gap found, marked as solved for the least loss, in
// every format.
TEST(LeastLoss, TheRowIsTheGapFoundMarkedAsSolved) {
    const LeastLossGap found = leastLossGap(requestOf(kInteriorMix26));
    ASSERT_TRUE(found.found);
    std::string gapText;
    appendShortest(gapText, found.G);
    std::vector<std::string> args = kInteriorMix26;
    args.push_back("--format=csv");
    const testing::Outcome csv = testing::run(args);
    ASSERT_EQ(0, csv.status) << csv.err;
    const std::vector<std::string> lines = testing::csvLines(csv.out);
    ASSERT_EQ(2u, lines.size());
    const std::vector<std::string> keys = testing::split(lines[0], ',');
    const std::vector<std::string> fields = testing::split(lines[1], ',');
    ASSERT_EQ(keys.size(), fields.size());
    std::map<std::string, std::string> row;
    for (std::size_t i = 0; i < keys.size(); ++i) row[keys[i]] = fields[i];
    EXPECT_EQ(gapText, row["gap_in"]);
    EXPECT_EQ("least loss", row["solved_for"]);
    args.back() = "--format=json";
    EXPECT_NE(std::string::npos, testing::run(args).out.find("\"solved_for\":\"least loss\""));
    args.pop_back();
    const testing::Outcome table = testing::run(args);
    EXPECT_NE(std::string::npos, table.out.find("  least loss\n"));
}

// The bound drops most of the range: far fewer designs are worked out than
// the scan's every turn.
TEST(LeastLoss, ItNeedsFewDesigns) {
    const Request request = requestOf(
        {"-V", "120", "-I", "1.2", "-f", "60", "--core=T107/65/25-3C94", "--least-loss", "--awg=21"});
    EXPECT_LT(leastLossGap(request).examined, 500u);  // of some 2200 whole turns that fit
}

TEST(LeastLoss, NoGapWhoseWindingFits) {
    const Request request =
        requestOf({"-V", "120", "-I", "1.2", "-f", "60", "--core=0077083A7", "--least-loss", "--awg=14"});
    const LeastLossGap found = leastLossGap(request);
    EXPECT_FALSE(found.found);
    EXPECT_EQ("no gap has a winding that fits", found.problem);
}

}  // namespace
}  // namespace ballast
