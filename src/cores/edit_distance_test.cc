// The edit distance the suggestions for a mistyped name are ranked by, and
// the order of the nearest: nearest first, ties by their place.
#include "cores/edit_distance.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ballast {
namespace {

TEST(EditDistance, InsertionsDeletionsAndSubstitutions) {
    const struct {
        const char* a;
        const char* b;
        std::size_t distance;
    } cases[] = {
        {"", "", 0},
        {"", "abc", 3},            // three insertions
        {"abc", "", 3},            // three deletions
        {"N87", "N87", 0},
        {"3C95", "3C90", 1},       // one substitution
        {"3C9", "3C94", 1},        // one insertion at the end
        {"C94", "3C94", 1},        // one at the start
        {"kitten", "sitting", 3},  // two substitutions and an insertion
        {"flaw", "lawn", 2},       // a deletion and an insertion
        // Two bytes swapped are two edits: no transposition.
        {"ab", "ba", 2},
        {"0077083a7", "0077038a7", 2},
        // Bytes are compared: a two-byte UTF-8 character is two.
        {"\xC2\xB5", "u", 2},      // µ against u
        {"\xC2\xB5", "", 2},
        {"\xC2\xB5", "\xCE\xBC", 2},  // the micro sign against the Greek mu
        {"\xC2\xB5" "60", "\xC2\xB5" "26", 2},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.distance, editDistance(c.a, c.b)) << "'" << c.a << "' '" << c.b << "'";
        EXPECT_EQ(c.distance, editDistance(c.b, c.a)) << "'" << c.b << "' '" << c.a << "'";
    }
}

TEST(EditDistance, TheNearestComeFirstAndTiesByTheirPlace) {
    const std::vector<std::string> names = {"3c94", "3c90", "n87", "3c9", "3c95", ""};
    const struct {
        const char* text;
        std::size_t count;
        std::vector<std::size_t> nearest;
    } cases[] = {
        // 3c95 is 0 away; 3c94, 3c90 and 3c9 all 1, in their order.
        {"3c95", 4, {4, 0, 1, 3}},
        {"3c95", 2, {4, 0}},
        {"3c95", 0, {}},
        // More than there are: every one, n87 and the empty name both 4 away,
        // in their order.
        {"3c95", 100, {4, 0, 1, 3, 2, 5}},
        // From the empty text each is as far as it is long: "" 0, 3c9 and n87 3, the rest 4.
        {"", 6, {5, 2, 3, 0, 1, 4}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.nearest, nearestIndices(c.text, names, c.count)) << "'" << c.text << "' " << c.count;
    }
    EXPECT_TRUE(nearestIndices("x", {}, 3).empty());
}

}  // namespace
}  // namespace ballast
