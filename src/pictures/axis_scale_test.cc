#include "pictures/axis_scale.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace ballast {
namespace {

// Where the tics of a logarithmic axis over values from `least` to `most` go.
std::vector<double> logTics(double least, double most) {
    const AxisScale scale = chooseScale(least, most);
    EXPECT_TRUE(scale.logarithmic);
    const std::string commands = axisCommands("x", scale);
    const std::size_t start = commands.find("set xtics (");
    std::vector<double> tics;
    if (start == std::string::npos) return tics;
    std::istringstream list(commands.substr(start + 11, commands.find(')', start) - start - 11));
    for (std::string tic; std::getline(list, tic, ',');) tics.push_back(std::stod(tic));
    return tics;
}

// A catalogue's cores span about a decade of volume: numbered at 1, 2, 3
// and 5 times the powers of ten there, 1, 2 and 5 over up to three decades,
// the powers alone over more.
TEST(AxisScale, LogarithmicTicsThickenAsTheAxisNarrows) {
    EXPECT_EQ((std::vector<double>{50, 100, 200, 300}), logTics(33, 330));
    EXPECT_EQ((std::vector<double>{0.5, 1, 2, 5, 10, 20, 50, 100}), logTics(0.5, 100));
    EXPECT_EQ((std::vector<double>{0.01, 0.1, 1, 10, 100, 1000, 10000}), logTics(0.01, 10000));
}

}  // namespace
}  // namespace ballast
