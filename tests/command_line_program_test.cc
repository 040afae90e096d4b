// The command line as a process: what only a process shows, its exit status,
// its standard streams at their edges, and the report file it never touches.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "program_run.h"

namespace ballast::testing {
namespace {

const std::vector<std::string> kExample = {"-V", "120", "-I", "1.2", "-f", "60", "--outside", "4",
                                           "--inside", "2", "-A", "1", "-u", "2000"};

std::vector<std::string> exampleWith(std::vector<std::string> more) {
    std::vector<std::string> args = kExample;
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

// Whatever the command line does, an earlier run's report stays as it was.
TEST(CommandLineProgram, StatusesAndStreamsAndTheReportLeftAlone) {
    struct Case {
        std::vector<std::string> args;
        int status;
        bool rows;
    };
    const Case cases[] = {
        {exampleWith({"-g", "0.05"}), 0, true},
        {exampleWith({"-g", "0.05", "--format=csv"}), 0, true},
        {{"--version"}, 0, true},
        {exampleWith({"--bogus"}), 2, false},
        {exampleWith({"--turns=150"}), 1, false},
        {exampleWith({"-V", "1e308", "-g", "0.05"}), 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.back());
        TempFolder folder;
        std::ofstream(folder.path + "/ballast_out.txt") << "an earlier run's report\n";
        ProgramSetup setup;
        setup.args = c.args;
        const ProgramRun run = runProgram(setup, folder.path);
        EXPECT_EQ(c.status, run.exitStatus);
        EXPECT_EQ(c.rows, !run.out.empty());
        EXPECT_EQ(c.status != 0, !run.err.empty());
        EXPECT_EQ("an earlier run's report\n", readFile(folder.path + "/ballast_out.txt"));
    }
}

// A wire far too thin for the hole is decided at once, whatever is asked of
// it: even the search for the least loss, which would otherwise halve between
// turn counts too large for a double to tell apart, and never end (the run is
// killed after 20 seconds). Such a winding settles only at an absurd
// temperature, far beyond any enamel, but one a double holds: with no
// saturation flux density known that is gap 0, the least loss of a part that
// does not run cool; with 3C94's, the line through its figures has long
// reached 0 there, so every gap saturates and there is none.
TEST(CommandLineProgram, AWireFarTooThinIsDecidedAtOnce) {
    const struct {
        std::vector<std::string> wire;
        bool found;
    } cases[] = {
        {{"--wire=1e-12", "--build=0", "--core-loss-density=1"}, true},
        {{"--wire=1e-12", "--build=0", "--material=3C94"}, false},
        {{"--wire=1e-9", "--build=0", "--core-loss-density=1"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wire[0] + " " + c.wire[2]);
        TempFolder folder;
        ProgramSetup setup;
        setup.args = exampleWith(c.wire);
        setup.args.push_back("--least-loss");
        const ProgramRun run = runProgram(setup, folder.path);
        if (c.found) {
            EXPECT_EQ(0, run.exitStatus);
            const std::string row = "    0.0000     0.000     265.3     198     0.606     35253  least loss\n";
            EXPECT_NE(std::string::npos, run.out.find(row)) << run.out;
            EXPECT_TRUE(run.out.ends_with("    no\n")) << run.out;
        } else {
            EXPECT_EQ(1, run.exitStatus);
            EXPECT_EQ("", run.out);
            EXPECT_EQ(0u, run.err.find("ballast: option '--least-loss' finds no gap: ")) << run.err;
        }
    }
}

TEST(CommandLineProgram, AWriteErrorIsReported) {
    TempFolder folder;
    ProgramSetup setup;
    setup.args = exampleWith({"--sweep=0:1:0.0001", "--format=csv"});
    setup.stdoutPath = "/dev/full";
    const ProgramRun run = runProgram(setup, folder.path);
    EXPECT_EQ(1, run.exitStatus);
    EXPECT_EQ("ballast: write error on standard output: No space left on device\n", run.err);
}

// Once standard output has failed, the sweep stops: ten million rows take
// seconds to compute, the few thousand before the first failed write take
// milliseconds.
TEST(CommandLineProgram, ASweepStopsOnceItsOutputHasFailed) {
    TempFolder folder;
    ProgramSetup setup;
    setup.args = exampleWith({"--sweep=0:9.999999:0.000001", "--format=csv"});
    setup.stdoutBrokenPipe = true;
    setup.seconds = 120;
    const ProgramRun run = runProgram(setup, folder.path);
    EXPECT_EQ(1, run.exitStatus);
    EXPECT_EQ("ballast: write error on standard output: Broken pipe\n", run.err);
    EXPECT_LT(run.cpuSeconds, 0.5);
}

}  // namespace
}  // namespace ballast::testing
