/*
 * Tests the command line's search by running it as a user would and reading what it prints. Each
 * test starts from the same 120 V, 1.2 A, 60 Hz search, adds options, and reads the csv output
 * into maps keyed by the header's names. The tests check that each result rebuilds as a single
 * design with the same figures, that results are ordered by the rank asked with core volume
 * breaking ties, and that filters keep only matching cores. They also check the skipped-core lines
 * on standard error, exit status 1 when no design works, and exit status 2 with an exact message
 * for options that do not belong.
 */
#include "command_line/search.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "command_line_run.h"

namespace ballast {
namespace {

using namespace ballast::testing;

// The base search line that every lineWith call starts from, so changing any of these numbers
// changes every count and figure the tests expect.
const std::vector<std::string> kLine = {"--search", "-V", "120", "-I", "1.2", "-f", "60"};

// The extra options go after the base line; for example, lineWith({"--top=3"}) gives eight
// arguments ending in "--top=3".
std::vector<std::string> lineWith(std::vector<std::string> more) {
    std::vector<std::string> args = kLine;
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

using Fields = std::map<std::string, std::string>;

// The csv rows of a run, each by its keys.
std::vector<Fields> csvRows(const std::vector<std::string>& args) {
    std::vector<std::string> withCsv = args;
    withCsv.push_back("--format=csv");
    const Outcome r = run(withCsv);
    // EXPECT rather than ASSERT, so a failed run is reported and the function still returns
    // whatever rows it could read, possibly none.
    EXPECT_EQ(0, r.status) << r.err;
    const std::vector<std::string> lines = csvLines(r.out);
    std::vector<Fields> rows;
    if (lines.empty()) return rows;
    // The first line is the header, and each later line is paired field by field with its keys; a
    // row with fewer fields than keys lacks the missing keys, and at() on such a key throws.
    const std::vector<std::string> keys = split(lines[0], ',');
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::vector<std::string> fields = split(lines[i], ',');
        Fields row;
        for (std::size_t k = 0; k < keys.size() && k < fields.size(); ++k) row[keys[k]] = fields[k];
        rows.push_back(row);
    }
    return rows;
}

// Each result, its part, gap and wire given to a single design, prints the
// same figures to the last digit.
TEST(Search, EveryResultIsASingleDesignOfItsOwn) {
    const std::vector<Fields> results = csvRows(lineWith({"--top=12"}));
    ASSERT_EQ(12u, results.size());
    bool gapped = false;
    for (const Fields& result : results) {
        SCOPED_TRACE(result.at("part_number") + " AWG " + result.at("awg"));
        gapped = gapped || result.at("gap_in") != "0";
        // The same line without --search, fixed to the result's part, printed gap and wire, must
        // give exactly one row.
        const std::vector<Fields> single = csvRows({"-V", "120", "-I", "1.2", "-f", "60", "--core", result.at("part_number"),
                                                    "--gap", result.at("gap_in"), "--awg", result.at("awg")});
        ASSERT_EQ(1u, single.size());
        for (const auto& [key, value] : single[0]) {
            if (key == "gap_mm" || key == "solved_for") continue;  // the gap typed in inches; a given gap is not solved
            EXPECT_EQ(value, result.at(key)) << key;
        }
        // And it works.
        EXPECT_EQ("true", result.at("fits"));
        EXPECT_EQ("false", result.at("saturates"));
        EXPECT_EQ("true", result.at("runs_cool"));
    }
    EXPECT_TRUE(gapped);  // a ferrite's least-loss gap among them
}

// For each rank, the ranked column must never fall from one row to the next, and where two rows
// are equal the core volume must not fall either.
TEST(Search, BestFirstByTheRankAskedTiesByVolume) {
    struct Case {
        const char* rank;
        const char* key;
    };
    for (const Case& c : {Case{"loss", "total_loss_W"}, Case{"volume", "core_volume_cm3"},
                          Case{"rise", "temperature_rise_C"}, Case{"copper", "copper_volume_cm3"}}) {
        const std::vector<Fields> results = csvRows(lineWith({std::string("--rank=") + c.rank, "--top=30"}));
        ASSERT_FALSE(results.empty()) << c.rank;
        // Each row is compared with the one before it; for example, two rows with total_loss_W of
        // 0.5 and 0.5 pass only if the second core's volume is no smaller.
        for (std::size_t i = 1; i < results.size(); ++i) {
            const double before = numberOf(results[i - 1].at(c.key));
            const double now = numberOf(results[i].at(c.key));
            EXPECT_LE(before, now) << c.rank << " " << i;
            if (before == now) {
                EXPECT_LE(numberOf(results[i - 1].at("core_volume_cm3")), numberOf(results[i].at("core_volume_cm3")));
            }
        }
    }
}

TEST(Search, FiltersKeepOnlyTheCoresAskedFor) {
    // The maker is typed in lower case and matched against "Ferroxcube", and the material prefix
    // "high flux" must match material names beginning with "High Flux".
    for (const Fields& r : csvRows(lineWith({"--maker=ferroxcube"}))) EXPECT_EQ("Ferroxcube", r.at("maker"));
    for (const Fields& r : csvRows(lineWith({"--material=high flux", "--top=50"}))) {
        EXPECT_EQ(0u, r.at("material").find("High Flux"));
    }
    for (const Fields& r : csvRows(lineWith({"--family=ferrite", "--top=50"}))) EXPECT_EQ("3C94", r.at("material"));
    const std::vector<Fields> small = csvRows(lineWith({"--max-outside=80mm", "--max-height=40mm", "--top=50"}));
    ASSERT_FALSE(small.empty());
    for (const Fields& r : small) {
        // Each kept core is looked up with --list-cores; the first data row's fields at indices 3
        // and 5 are checked against the 80 mm and 40 mm limits.
        const Outcome core = run({"--list-cores=" + r.at("part_number"), "--format=csv"});
        const std::vector<std::string> f = split(csvLines(core.out)[1], ',');
        EXPECT_LE(numberOf(f[3]), 80.0);
        EXPECT_LE(numberOf(f[5]), 40.0);
    }
}

// The cores whose material lacks a figure are counted, a line a reason: the
// catalogue's own counts.
TEST(Search, SkippedCoresAreCountedAndListedWhenAsked) {
    const Outcome r = run(lineWith({"--top=1"}));
    EXPECT_EQ(0, r.status);
    // Standard error must hold exactly these three lines, so any change to the catalogue changes
    // these counts.
    EXPECT_EQ(
        "ballast: 145 cores skipped: no permeability on record\n"
        "ballast: 164 cores skipped: no saturation on record\n"
        "ballast: 40 cores skipped: no loss model on record\n",
        r.err);
    // With --verbose each skipped core gets its own line naming part, maker and material; only the
    // presence of this one line is checked.
    const Outcome verbose = run(lineWith({"--top=1", "--verbose", "--maker=tdk"}));
    EXPECT_NE(std::string::npos, verbose.err.find("ballast: skipped B64290L0022X830 (TDK, N30): no saturation on record\n"));
}

TEST(Search, NothingWorksSaysWhatCameNearest) {
    // A 30 mm outside limit leaves no working design: the run exits 1, prints nothing to standard
    // output, and only the message's opening is checked.
    const Outcome r = run(lineWith({"--max-outside=30mm"}));
    EXPECT_EQ(1, r.status);
    EXPECT_EQ("", r.out);
    EXPECT_NE(std::string::npos, r.err.find("ballast: no design works; the nearest is ")) << r.err;
}

TEST(Search, OptionsThatGoWithItAndWithoutIt) {
    struct Case {
        std::vector<std::string> args;
        std::string err;
    };
    // Usage errors exit 2. In the inductance cases, 1e-300 / 1 / (2 PI 1e300) underflows to 0, and
    // 1e308 / 1e-300 overflows to infinity; both are rejected.
    const Case cases[] = {
        {{"--top=3", "-V", "1"}, "ballast: option '--top': '3' goes with --search" + kTryHelp},
        {lineWith({"--max-fill=101"}), "ballast: option '--max-fill': '101' is above 100" + kTryHelp},
        {{"--search", "-V", "1e-300", "-I", "1", "-f", "1e300"},
         "ballast: the search's inductance, (V / I) / (2 PI freq), is not a finite number above 0 (the design's "
         "quantities are out of range)" + kTryHelp},
        {{"--search", "-V", "1e308", "-I", "1e-300", "-f", "60"},
         "ballast: the search's inductance, (V / I) / (2 PI freq), is not a finite number above 0 (the design's "
         "quantities are out of range)" + kTryHelp},
        {lineWith({"--core=0077083A7"}), "ballast: option '--core': '0077083A7' goes without --search, which chooses it" + kTryHelp},
        {lineWith({"-g", "0.1"}), "ballast: option '--gap': '0.1' goes without --search, which chooses it" + kTryHelp},
        {lineWith({"--least-loss"}), "ballast: option '--least-loss' goes without --search, which chooses the gap" + kTryHelp},
        {lineWith({"--family=glass"}),
         "ballast: option '--family': 'glass' is not ferrite, alloy_powder, iron_powder or silicon_steel" + kTryHelp},
        {lineWith({"--rank=price"}), "ballast: option '--rank': 'price' is not loss, volume, rise or copper" + kTryHelp},
        {lineWith({"--top=2.5"}), "ballast: option '--top': '2.5' is not a whole number up to 1000000" + kTryHelp},
        {{"--search", "-V", "120"}, "ballast: the search needs --current, --frequency" + kTryHelp},
        {lineWith({"--plot=out.pdf"}), "ballast: option '--plot': 'out.pdf' is not a file name ending in .svg or .png" + kTryHelp},
    };
    for (const Case& c : cases) {
        const Outcome r = run(c.args);
        EXPECT_EQ(2, r.status);
        EXPECT_EQ(c.err, r.err);
    }
}

}  // namespace
}  // namespace ballast
