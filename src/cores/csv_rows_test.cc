/*
 * Feeds small texts to readCsvRows. Accepted texts must give the expected fields and starting
 * lines with no problem; refused texts must give the expected message at the expected line.
 */
#include "cores/csv_rows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ballast {
namespace {

TEST(CsvRows, FieldsAsRfc4180HasThem) {
    const struct {
        std::string text;
        std::vector<std::vector<std::string>> rows;
        std::vector<int> lines;
    } cases[] = {
        {"a,b\n1,2\n", {{"a", "b"}, {"1", "2"}}, {1, 2}},
        {"a,b\r\n1,2\r\n", {{"a", "b"}, {"1", "2"}}, {1, 2}},               // CRLF
        {"a,b\n1,2", {{"a", "b"}, {"1", "2"}}, {1, 2}},                     // no last line end
        {"# note\n# more\na\n\"x,y\"\n", {{"a"}, {"x,y"}}, {3, 4}},          // comments at the top
        {"a,b\n\"say \"\"hi\"\"\",\n", {{"a", "b"}, {"say \"hi\"", ""}}, {1, 2}},  // doubled quotes, empty last field
        {"a\n\"two\nlines\"\nz\n", {{"a"}, {"two\nlines"}, {"z"}}, {1, 2, 4}},  // a row is numbered where it starts
        {"a,\n", {{"a", ""}}, {1}},
        {"a,b,", {{"a", "b", ""}}, {1}},
        {"x\r,y\n", {{"x\r", "y"}}, {1}},                                    // a lone CR is text
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.text);
        const CsvRows read = readCsvRows(test.text);
        EXPECT_EQ("", read.problem);
        ASSERT_EQ(test.rows.size(), read.rows.size());
        for (std::size_t i = 0; i < test.rows.size(); ++i) {
            EXPECT_EQ(test.rows[i], read.rows[i].fields);
            EXPECT_EQ(test.lines[i], read.rows[i].line);
        }
    }
}

TEST(CsvRows, WhatIsNotCsvIsRefusedAtItsLine) {
    const struct {
        std::string text;
        std::string problem;
        int line;
    } cases[] = {
        {"a\n\"open,\nstill\n", "a quoted field is not closed", 2},
        {"a\nb\"c\n", "a quote inside a field that does not start with one", 2},
        {"a\n\"b\"c\n", "text after the closing quote of a field", 2},
        {"a\nb\xff\n", "a field is not valid UTF-8", 2},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.text);
        const CsvRows read = readCsvRows(test.text);
        EXPECT_EQ(test.problem, read.problem);
        EXPECT_EQ(test.line, read.problemLine);
    }
}

}  // namespace
}  // namespace ballast
