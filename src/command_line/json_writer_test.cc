// The json rows: the same columns and number texts as csv.
#include "command_line/json_writer.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "command_line_run.h"

namespace ballast {
namespace {

using namespace ballast::testing;

// json carries the same columns as csv, each number the same text.
TEST(JsonWriter, JsonIsTheCsvsFiguresInTheSameText) {
    const std::vector<std::string> args = exampleWith({"--gap=0.05", "--sweep=0:0.1:0.03", "--gap=0.5cm", "--flux=1T",
                                                       "--bsat=1.2T", "--awg=21", "--max-fill=30"});
    std::vector<std::string> csvArgs = args;
    csvArgs.push_back("--format=csv");
    std::vector<std::string> jsonArgs = args;
    jsonArgs.push_back("--format=json");
    const Outcome csv = run(csvArgs);
    const Outcome json = run(jsonArgs);
    ASSERT_EQ(0, csv.status);
    ASSERT_EQ(0, json.status);
    const std::vector<std::string> lines = csvLines(csv.out);
    const std::vector<std::string> keys = split(lines[0], ',');
    const nlohmann::ordered_json document = nlohmann::ordered_json::parse(json.out);
    const nlohmann::ordered_json& trials = document.at("trials");
    ASSERT_EQ(lines.size() - 1, trials.size());
    for (std::size_t row = 0; row < trials.size(); ++row) {
        const std::vector<std::string> fields = split(lines[row + 1], ',');
        ASSERT_EQ(keys.size(), fields.size());
        std::vector<std::string> jsonKeys;
        for (const auto& item : trials[row].items()) jsonKeys.push_back(item.key());
        EXPECT_EQ(keys, jsonKeys);
        for (std::size_t c = 0; c < keys.size(); ++c) {
            const nlohmann::ordered_json& value = trials[row].at(keys[c]);
            // The text json carries is the library's dump of the value it read;
            // the raw text must be csv's, so look it up in the document's text.
            const std::string expected = fields[c].empty() ? "null" : value.is_string() ? "\"" + fields[c] + "\"" : fields[c];
            EXPECT_NE(std::string::npos, json.out.find("\"" + keys[c] + "\":" + expected)) << keys[c];
            if (!fields[c].empty() && value.is_number()) {
                EXPECT_EQ(numberOf(fields[c]), value.get<double>()) << keys[c];
            }
        }
    }
    // Whole numbers are written without ".0".
    EXPECT_NE(std::string::npos, json.out.find("\"voltage_V\":120,"));
    EXPECT_NE(std::string::npos, json.out.find("\"awg\":21,"));
    EXPECT_EQ(std::string::npos, json.out.find(".0,"));
}

}  // namespace
}  // namespace ballast
