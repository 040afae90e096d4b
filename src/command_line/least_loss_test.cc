#include "command_line/least_loss.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "command_line/arguments.h"
#include "solvers/gap_solvers.h"

namespace ballast {
namespace {

Request requestOf(std::vector<std::string> args) {
    std::vector<std::string> words = {"ballast"};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    const ArgumentsRead read = readArguments(static_cast<int>(words.size()), argv.data());
    EXPECT_EQ("", read.problem);
    return read.request;
}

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
