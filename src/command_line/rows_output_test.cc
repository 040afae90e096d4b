// What the rows of a single design write where the engine's figures meet
// the words: the least-loss gap marked as solved in every format, a runaway
// in the table, and a silicon-steel grade's one figure.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "command_line_run.h"
#include "numbers/shortest_text.h"
#include "trials/least_loss.h"

namespace ballast {
namespace {

using namespace ballast::testing;

// The csv rows of a run, each by its keys.
std::vector<std::map<std::string, std::string>> csvRows(const Outcome& r) {
    const std::vector<std::string> lines = csvLines(r.out);
    std::vector<std::map<std::string, std::string>> rows;
    if (lines.empty()) return rows;
    const std::vector<std::string> keys = split(lines[0], ',');
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::vector<std::string> fields = split(lines[i], ',');
        EXPECT_EQ(keys.size(), fields.size()) << lines[i];
        std::map<std::string, std::string> row;
        for (std::size_t k = 0; k < keys.size() && k < fields.size(); ++k) row[keys[k]] = fields[k];
        rows.push_back(row);
    }
    return rows;
}

// The option's row is the gap the engine finds, in full, marked as solved for
// the least loss, in every format.
TEST(RowsOutput, TheLeastLossRowIsTheGapFoundMarkedAsSolved) {
    std::vector<std::string> args = {"-V", "230", "-I", "0.4", "-f", "1000", "--outside=4", "--inside=2.25",
                                     "-A", "0.9", "--material=-26", "--least-loss", "--awg=24"};
    const LeastLossGap found = leastLossGap(requestOf(args).design);
    ASSERT_TRUE(found.found);
    std::string gapText;
    appendShortest(gapText, found.G);
    args.push_back("--format=csv");
    const Outcome csv = run(args);
    ASSERT_EQ(0, csv.status) << csv.err;
    const auto rows = csvRows(csv);
    ASSERT_EQ(1u, rows.size());
    EXPECT_EQ(gapText, rows[0].at("gap_in"));
    EXPECT_EQ("least loss", rows[0].at("solved_for"));
    args.back() = "--format=json";
    EXPECT_NE(std::string::npos, run(args).out.find("\"solved_for\":\"least loss\""));
    args.pop_back();
    const Outcome table = run(args);
    EXPECT_NE(std::string::npos, table.out.find("  least loss\n"));
}

// A runaway has no temperature and no total loss in the csv, and the table
// says so.
TEST(RowsOutput, ARunawayIsWrittenWithoutATemperature) {
    const std::vector<std::string> args =
        exampleWith({"-V", "1e36", "-I", "1e34", "-g", "0.05", "--awg=21", "--core-loss-density=1e6"});
    std::vector<std::string> withCsv = args;
    withCsv.push_back("--format=csv");
    const auto rows = csvRows(run(withCsv));
    ASSERT_EQ(1u, rows.size());
    EXPECT_EQ("true", rows[0].at("thermal_runaway"));
    EXPECT_EQ("", rows[0].at("winding_temperature_C"));
    EXPECT_EQ("", rows[0].at("total_loss_W"));
    EXPECT_EQ("false", rows[0].at("runs_cool"));
    EXPECT_NE(std::string::npos, run(args).out.find("  thermal runaway"));
}

// A silicon-steel grade's one figure, M270-50A's 2.7 W/kg at 1.5 T and 50 Hz:
// standard error says once where it holds, the row at that flux has its loss
// and a verdict, the other none, and the table says the basis.
TEST(RowsOutput, AGradesFigureIsSaidOnceAndWrittenWhereItHolds) {
    const std::vector<std::string> args = {"-V", "120", "-I", "1.2", "-f", "50", "--outside", "4", "--inside", "2",
                                           "-A", "1", "--material=M270-50A", "--flux=1.5T", "-g", "0.1", "--awg=20"};
    std::vector<std::string> withCsv = args;
    withCsv.push_back("--format=csv");
    const Outcome r = run(withCsv);
    ASSERT_EQ(0, r.status) << r.err;
    EXPECT_EQ("ballast: the core's loss is known only at 1.5 T and 50 Hz: the material M270-50A has its grade's figure "
              "there and no exponents on record to carry it to another flux or frequency; give --core-loss-density "
              "for the winding's temperature and the verdict\n",
              r.err);
    const auto rows = csvRows(r);
    ASSERT_EQ(2u, rows.size());
    EXPECT_EQ("15000", rows[0].at("flux_gauss"));
    EXPECT_EQ("3.1691999010948004", rows[0].at("core_loss_W"));  // see trials/row_test.cc
    EXPECT_EQ("fit", rows[0].at("core_loss_basis"));
    EXPECT_NE("", rows[0].at("runs_cool"));
    EXPECT_EQ("", rows[1].at("core_loss_W"));
    EXPECT_EQ("", rows[1].at("runs_cool"));
    EXPECT_NE("", rows[1].at("copper_loss_20C_W"));
    const Outcome table = run(args);
    EXPECT_NE(std::string::npos,
              table.out.find("\nCore loss              the material's grade, 2.7 W/kg at 1.5 T and 50 Hz only\n"));
}

}  // namespace
}  // namespace ballast
