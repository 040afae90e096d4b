/*
 * Checks that --help shows each option as the table spells it, with its letter when it has one,
 * and keeps every line within 80 columns. Also checks that getopt_long's array and short string
 * mirror the table row for row.
 */
#include "arguments/option_table.h"

#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>

namespace ballast {
namespace {

TEST(OptionTable, HelpNamesEveryOptionWithin80Columns) {
    const std::string help = helpText();
    EXPECT_EQ(0u, help.find("Usage: ballast [OPTION]...\n"));
    std::istringstream lines(help);
    // Each line is held to the 80-column limit that the header promises.
    for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 80u) << line;
    // The expected form is rebuilt the way helpText writes it, so a change to that layout must be
    // made in both places.
    for (const OptionSpec& option : optionTable()) {
        std::string shown = "--";
        shown += option.name;
        if (option.value == ValueKind::OptionalText) {
            shown += "[=";
            shown += option.valueName;
            shown += ']';
        } else if (option.value != ValueKind::None) {
            shown += '=';
            shown += option.valueName;
        }
        EXPECT_NE(std::string::npos, help.find(shown)) << shown;
        if (option.letter != 0) {
            std::string withLetter = "-";
            withLetter += option.letter;
            withLetter += ", ";
            withLetter += shown;
            EXPECT_NE(std::string::npos, help.find(withLetter)) << shown;
        }
    }
    // The fill counts the insulated wire.
    EXPECT_NE(std::string::npos, help.find("fill,\n                             counted over their enamel"));
}

TEST(OptionTable, GetoptsTablesComeFromIt) {
    std::size_t count = 0;
    // Walks getopt's array up to its null terminator, so count ends as the number of real entries
    // and must equal the table's size.
    for (const ::option* o = getoptTable(); o->name != nullptr; ++o, ++count) {
        const OptionSpec& option = optionTable()[count];
        EXPECT_STREQ(option.name.data(), o->name);
        const int hasArg = option.value == ValueKind::None           ? no_argument
                           : option.value == ValueKind::OptionalText ? optional_argument
                                                                   : required_argument;
        EXPECT_EQ(hasArg, o->has_arg);
        EXPECT_EQ(kFirstOptionCode + static_cast<int>(option.id), o->val);
    }
    EXPECT_EQ(optionTable().size(), count);
    // Only lettered options appear, in table order, after the leading ':'; each one taking a value
    // is followed by ':'.
    EXPECT_STREQ(":V:I:f:A:u:g:qh", getoptShortOptions());
    EXPECT_EQ("--current-density", longName(OptionId::CurrentDensity));
}

}  // namespace
}  // namespace ballast
