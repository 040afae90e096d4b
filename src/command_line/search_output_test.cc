// What a search writes: each result a single design of its own, the json's
// account of what was searched for, the csv and the json alike, the limits
// as typed in any unit, the messages of skipped cores and of a search where
// nothing works, and the options that go with a search and without it.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "command_line_run.h"
#include "trials/search.h"

namespace ballast {
namespace {

using namespace ballast::testing;

const std::vector<std::string> kLine = {"--search", "-V", "120", "-I", "1.2", "-f", "60"};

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
    EXPECT_EQ(0, r.status) << r.err;
    const std::vector<std::string> lines = csvLines(r.out);
    std::vector<Fields> rows;
    if (lines.empty()) return rows;
    const std::vector<std::string> keys = split(lines[0], ',');
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::vector<std::string> fields = split(lines[i], ',');
        EXPECT_EQ(keys.size(), fields.size()) << lines[i];
        Fields row;
        for (std::size_t k = 0; k < keys.size() && k < fields.size(); ++k) row[keys[k]] = fields[k];
        rows.push_back(row);
    }
    return rows;
}

// Each result, its part, gap and wire given to a single design with the
// search's own limits, prints the same figures to the last digit: the gap as
// the csv gives it reads back as the same double. Among them gaps of both
// kinds: a ferrite's least-loss gap, and with --allow-gap a powder core's.
TEST(SearchOutput, EveryResultIsASingleDesignOfItsOwn) {
    struct Case {
        std::vector<std::string> limits;  // given to the search and to each single design
        std::vector<std::string> search;  // given to the search only
        std::size_t top;
    };
    const Case cases[] = {
        {{}, {"--top=12"}, 12},
        {{"--insulation=single", "--max-fill=30", "--ambient=25", "--max-rise=40"},
         {"--allow-gap", "--rank=copper", "--top=8"},
         8},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = c.limits;
        args.insert(args.end(), c.search.begin(), c.search.end());
        const std::vector<Fields> results = csvRows(lineWith(args));
        ASSERT_EQ(c.top, results.size());
        std::set<std::string> gappedFamilies;
        for (const Fields& result : results) {
            SCOPED_TRACE(result.at("part_number") + " AWG " + result.at("awg") + " gap " + result.at("gap_in"));
            if (result.at("gap_in") != "0") gappedFamilies.insert(result.at("maker"));
            std::vector<std::string> single = {"-V", "120", "-I", "1.2", "-f", "60", "--core", result.at("part_number"),
                                               "--gap", result.at("gap_in"), "--awg", result.at("awg")};
            single.insert(single.end(), c.limits.begin(), c.limits.end());
            const std::vector<Fields> rows = csvRows(single);
            ASSERT_EQ(1u, rows.size());
            for (const auto& [key, value] : rows[0]) EXPECT_EQ(value, result.at(key)) << key;
            // And it works.
            EXPECT_EQ("true", result.at("fits"));
            EXPECT_EQ("false", result.at("saturates"));
            EXPECT_EQ("true", result.at("runs_cool"));
        }
        EXPECT_TRUE(gappedFamilies.count("Ferroxcube") == 1 || gappedFamilies.count("Magnetics") == 1);
    }
}

// The json says what was searched for: the line, the winding's limits, the
// rank, the number shown and every filter, null when not given.
TEST(SearchOutput, TheJsonSaysWhatWasSearchedFor) {
    const auto searchOf = [](const std::vector<std::string>& more) {
        std::vector<std::string> args = lineWith(more);
        args.push_back("--format=json");
        const Outcome outcome = run(args);
        EXPECT_EQ(0, outcome.status) << outcome.err;
        return nlohmann::json::parse(outcome.out).at("search");
    };
    const nlohmann::json plain = searchOf({});
    EXPECT_EQ(nlohmann::json::parse(R"({"voltage_V":120,"current_A":1.2,"frequency_Hz":60,"insulation":"heavy",
        "max_fill_percent":40,"max_current_density_A_mm2":6,"ambient_C":40,"max_rise_C":50,"rank":"size","top":10,
        "allow_gap":false,"maker":null,"material":null,"family":null,"max_outside_mm":null,"max_height_mm":null})"),
              nlohmann::json({{"voltage_V", plain["voltage_V"]}, {"current_A", plain["current_A"]},
                              {"frequency_Hz", plain["frequency_Hz"]}, {"insulation", plain["insulation"]},
                              {"max_fill_percent", plain["max_fill_percent"]},
                              {"max_current_density_A_mm2", plain["max_current_density_A_mm2"]},
                              {"ambient_C", plain["ambient_C"]}, {"max_rise_C", plain["max_rise_C"]},
                              {"rank", plain["rank"]}, {"top", plain["top"]}, {"allow_gap", plain["allow_gap"]},
                              {"maker", plain["maker"]}, {"material", plain["material"]}, {"family", plain["family"]},
                              {"max_outside_mm", plain["max_outside_mm"]}, {"max_height_mm", plain["max_height_mm"]}}));
    const nlohmann::json filtered =
        searchOf({"--rank=volume", "--top=3", "--allow-gap", "--maker=Micrometals", "--material=26", "--family=iron_powder",
                  "--max-outside=5in", "--max-height=30mm", "--insulation=single", "--max-fill=45", "--ambient=25C",
                  "--max-rise=60", "--max-current-density=8", "--designs-per-core=2", "--max-flux-percent=99",
                  "--thickest-awg=10"});
    EXPECT_EQ(2, filtered["designs_per_core"]);
    EXPECT_EQ(99, filtered["max_flux_percent"]);
    EXPECT_EQ(10, filtered["thickest_awg"]);
    EXPECT_EQ(1, plain["designs_per_core"]);
    EXPECT_EQ(100, plain["max_flux_percent"]);
    EXPECT_EQ(nullptr, plain["thickest_awg"]);
    EXPECT_EQ("volume", filtered["rank"]);
    EXPECT_EQ(3, filtered["top"]);
    EXPECT_EQ(true, filtered["allow_gap"]);
    EXPECT_EQ("Micrometals", filtered["maker"]);
    EXPECT_EQ("26", filtered["material"]);
    EXPECT_EQ("iron_powder", filtered["family"]);
    EXPECT_EQ(127, filtered["max_outside_mm"]);
    EXPECT_EQ(30, filtered["max_height_mm"]);
    EXPECT_EQ("single", filtered["insulation"]);
    EXPECT_EQ(45, filtered["max_fill_percent"]);
    EXPECT_EQ(25, filtered["ambient_C"]);
    EXPECT_EQ(60, filtered["max_rise_C"]);
    EXPECT_EQ(8, filtered["max_current_density_A_mm2"]);
}

// The json's designs are the csv's rows: the same keys in the same order,
// the same values (a number as the same double, an empty field as null).
TEST(SearchOutput, TheCsvAndTheJsonCarryTheSameDesigns) {
    const std::vector<std::string> args = lineWith({"--top=7", "--allow-gap"});
    std::vector<std::string> csvArgs = args;
    csvArgs.push_back("--format=csv");
    const std::vector<std::string> lines = csvLines(run(csvArgs).out);
    std::vector<std::string> jsonArgs = args;
    jsonArgs.push_back("--format=json");
    const Outcome json = run(jsonArgs);
    ASSERT_EQ(0, json.status);
    const nlohmann::ordered_json document = nlohmann::ordered_json::parse(json.out);
    const nlohmann::ordered_json& designs = document.at("designs");
    ASSERT_EQ(8u, lines.size());
    ASSERT_EQ(7u, designs.size());
    EXPECT_LT(7, document.at("search").at("designs_working").get<int>());
    const std::vector<std::string> keys = split(lines[0], ',');
    for (std::size_t i = 0; i < designs.size(); ++i) {
        const std::vector<std::string> fields = split(lines[i + 1], ',');
        ASSERT_EQ(keys.size(), fields.size());
        ASSERT_EQ(keys.size(), designs[i].size());
        std::size_t k = 0;
        for (const auto& [key, value] : designs[i].items()) {
            SCOPED_TRACE(key);
            EXPECT_EQ(keys[k], key);
            const std::string& field = fields[k];
            if (value.is_null()) {
                EXPECT_EQ("", field);
            } else if (value.is_boolean()) {
                EXPECT_EQ(value.get<bool>() ? "true" : "false", field);
            } else if (value.is_number()) {
                EXPECT_EQ(value.get<double>(), numberOf(field));
            } else {
                EXPECT_EQ(value.get<std::string>(), field);
            }
            ++k;
        }
    }
}

// A size limit is the same in whatever unit it is typed: 1.3 in is exactly
// the 33.02 mm of thirteen cores, though 1.3 * 25.4 falls short of it in the
// last bit, and the search keeps the same cores.
TEST(SearchOutput, ASizeLimitIsTheSameInEveryUnit) {
    const auto limits = [](const std::string& option) {
        const ArgumentsRead read = readArgs(lineWith({option}));
        EXPECT_EQ("", read.problem) << option;
        return read.search.filters;
    };
    for (const std::string limit : {"33.02mm", "1.3in", "1.3", "3.302cm"}) {
        SCOPED_TRACE(limit);
        const SearchFilters filters = limits("--max-outside=" + limit);
        ASSERT_TRUE(filters.maxOutsideMm);
        EXPECT_EQ(33.02, *filters.maxOutsideMm);
    }
    for (const std::string limit : {"12.7mm", "0.5in", "0.5", "1.27cm"}) {
        SCOPED_TRACE(limit);
        const SearchFilters filters = limits("--max-height=" + limit);
        ASSERT_TRUE(filters.maxHeightMm);
        EXPECT_EQ(12.7, *filters.maxHeightMm);
    }
}

// The cores whose material lacks a figure are counted, a line a reason: the
// catalogue's own counts.
TEST(SearchOutput, SkippedCoresAreCountedAndListedWhenAsked) {
    const Outcome r = run(lineWith({"--top=1"}));
    EXPECT_EQ(0, r.status);
    EXPECT_EQ(
        "ballast: 145 cores skipped: no permeability on record\n"
        "ballast: 164 cores skipped: no saturation on record\n"
        "ballast: 40 cores skipped: no loss model on record\n"
        "ballast: 228 cores skipped: its permeability curve cannot reach the inductance\n",
        r.err);
    const Outcome verbose = run(lineWith({"--top=1", "--verbose", "--maker=tdk"}));
    EXPECT_NE(std::string::npos, verbose.err.find("ballast: skipped B64290L0022X830 (TDK, N30): no saturation on record\n"));
}

// Nothing works: the nearest design and what it misses. A ferrite whose every
// gap saturates comes nearest at its most turns, where its flux density is least.
TEST(SearchOutput, NothingWorksSaysWhatCameNearest) {
    struct Case {
        std::vector<std::string> more;
        std::string last;  // the last line of standard error
    };
    const Case cases[] = {
        {{"--max-outside=30mm"},
         "ballast: no design works; the nearest is TX29/19/7.6-3C94 (3C94) with AWG 23 at the gap 0 in: it does not fit: "
         "45.7 % of the hole, 40.0 % allowed; it saturates: 263400 gauss, beyond the material's figures at 479.2 C; it runs hot: 439.2 C above "
         "the air, 50.0 C allowed\n"},
        {{"-I", "5", "--family=ferrite"},
         "ballast: no design works; the nearest is TX140/106/25-3C94 (3C94) with AWG 15 at the gap 1.2038652875803035 "
         "in: it saturates: 5533 gauss, 3681 at 109.9 C; it runs hot: 69.9 C above the air, 50.0 C allowed\n"},
        {{"--family=iron_powder", "--max-outside=12mm"},
         "ballast: no design works: no core of the catalogue passes the filters\n"},
    };
    for (const Case& c : cases) {
        const Outcome r = run(lineWith(c.more));
        EXPECT_EQ(1, r.status);
        EXPECT_EQ("", r.out);
        ASSERT_GE(r.err.size(), c.last.size());
        EXPECT_EQ(c.last, r.err.substr(r.err.size() - c.last.size()));
    }
}

TEST(SearchOutput, OptionsThatGoWithItAndWithoutIt) {
    struct Case {
        std::vector<std::string> args;
        std::string err;
    };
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
        {lineWith({"--list-cores"}), "ballast: option '--list-cores' goes without --search" + kTryHelp},
        {lineWith({"--list-materials=3C"}), "ballast: option '--list-materials': '3C' goes without --search" + kTryHelp},
        {lineWith({"--family=glass"}),
         "ballast: option '--family': 'glass' is not ferrite, alloy_powder, iron_powder or silicon_steel" + kTryHelp},
        {lineWith({"--rank=price"}), "ballast: option '--rank': 'price' is not size, loss, volume, rise or copper" + kTryHelp},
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

// A search asked about a current range gives each design's figures over it,
// every design holding over it.
TEST(SearchOutput, ACurrentRangeAskedIsInEachRow) {
    const auto rows = csvRows(lineWith({"--top=2", "--min-current=0.12", "--max-current=2", "-q"}));
    ASSERT_EQ(2u, rows.size());
    for (const auto& row : rows) {
        EXPECT_EQ("true", row.at("holds_inductance"));
        EXPECT_EQ("false", row.at("saturates_at_max_current"));
        EXPECT_LE(265.25823849407398, numberOf(row.at("inductance_at_min_current_mH")));
        EXPECT_NE("", row.at("flux_at_max_current_gauss"));
    }
    EXPECT_EQ(0u, csvRows(lineWith({"--top=1", "-q"}))[0].count("holds_inductance"));
}

}  // namespace
}  // namespace ballast
