#include "command_line/deferred_text.h"

#include <gtest/gtest.h>

#include <string>

namespace ballast {
namespace {

// Text past what memory keeps goes through a temporary file and comes back
// whole and in order.
TEST(DeferredText, ComesBackWholeAndInOrderPastWhatMemoryKeeps) {
    for (std::size_t total : {std::size_t{10}, kKeptInMemory + 12345}) {
        DeferredText deferred;
        std::string expected;
        for (std::size_t i = 0; expected.size() < total; ++i) {
            const std::string line = "row " + std::to_string(i) + "\n";
            defer(deferred, line);
            expected += line;
        }
        EXPECT_EQ(total > kKeptInMemory, deferred.spill != nullptr);
        EXPECT_LE(deferred.kept.size(), kKeptInMemory);
        Console console = memoryConsole("");
        EXPECT_EQ(0, writeDeferred(console, deferred));
        EXPECT_EQ(expected, keptOutput(console));
        EXPECT_EQ(nullptr, deferred.spill);
    }
}

}  // namespace
}  // namespace ballast
