/*
 * These tests draw search pictures through the real path into a temporary folder and check the
 * files that result. SVGs are checked with svgProblem and svgText, and PNGs by their signature.
 * search() builds a fixed set of fifty designs, while the other tests build small pictures of
 * their own. One test puts quotes, backslashes and backticks into a title and a part number and
 * expects them shown exactly as given.
 */
#include "pictures/search_picture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <set>
#include <string>

#include "picture_checks.h"
#include "program_run.h"

namespace ballast {
namespace {

using testing::readFile;
using testing::svgProblem;
using testing::svgText;
using testing::TempFolder;

const char* const kTitle = "cores for 120 V, 1.2 A, 60 Hz";

// For example, k of 0 gives "0077083A7" and k of 49 gives "00770132A7", so each design has its own
// number to search for.
std::string partNumber(int k) {
    std::string number = "00770" + std::to_string(83 + k) + "A7";
    return number;
}

// 50 designs from 1 to 200 cm3 and 0.5 to 20 W; the ten of least loss marked.
SearchPicture search() {
    // The volume 200^(k/49) runs from 1 at k 0 to 200 at k 49. The loss 0.5·40^frac(0.618k)
    // spreads between 0.5 and 20. Every k that is a multiple of five is marked, which gives ten
    // marks.
    SearchPicture picture = beginSearchPicture(kTitle, "the 10 of least loss");
    for (int k = 0; k < 50; ++k) {
        const double volume = std::pow(200.0, k / 49.0);
        const double loss = 0.5 * std::pow(40.0, std::fmod(k * 0.618, 1.0));
        addSearchPoint(picture, {volume, loss, partNumber(k), k % 5 == 0});
    }
    return picture;
}

TEST(SearchPicture, AnSvgCarriesTheTitleTheAxesTheKeyAndEveryMarkedPartNumber) {
    TempFolder folder;
    const std::string file = folder.path + "/search.svg";
    SearchPicture picture = search();
    ASSERT_EQ(10u, picture.tops.size());
    ASSERT_EQ("", drawSearchPicture(picture, file));
    const std::string svg = readFile(file);
    ASSERT_EQ("", svgProblem(svg));
    const std::string shown = svgText(svg);
    for (const char* text : {kTitle, "core volume (cm³)", "total loss (W)", "designs that work (50)",
                             "the 10 of least loss"})
        EXPECT_NE(std::string::npos, shown.find(text)) << text << " is not in:\n" << shown;
    // Each part number must appear exactly when its design is marked; unmarked designs are never
    // labelled.
    for (int k = 0; k < 50; ++k)
        EXPECT_EQ(k % 5 == 0, shown.find(partNumber(k)) != std::string::npos) << partNumber(k);
    // Logarithmic axes, numbered at 1, 2 and 5 times the powers of ten.
    for (const char* tic : {"\n1\n", "\n2\n", "\n5\n", "\n10\n", "\n20\n", "\n100\n", "\n200\n", "\n0.5\n"})
        EXPECT_NE(std::string::npos, shown.find(tic)) << tic;
}

// Where `text` is drawn in an SVG of gnuplot's: the translations of the
// groups that hold it (a boxed label is drawn twice at one place, its ground
// and its text).
std::set<std::string> placesOf(const std::string& svg, const std::string& text) {
    // For each occurrence of the text element, the nearest "translate(" before it is found and
    // kept up to, but not including, its ')'. The set merges a boxed label's two drawings at one
    // place into a single entry.
    std::set<std::string> places;
    const std::string element = "<text>" + text + "</text>";
    for (std::size_t at = svg.find(element); at != std::string::npos; at = svg.find(element, at + 1)) {
        const std::size_t translate = svg.rfind("translate(", at);
        if (translate == std::string::npos) continue;
        places.insert(svg.substr(translate, svg.find(')', translate) - translate));
    }
    return places;
}

// The same core wound with three wires is three marks straight above one
// another: its part number is shown once, beside the best of them.
TEST(SearchPicture, APartMarkedMoreThanOnceIsLabelledOnce) {
    TempFolder folder;
    const std::string file = folder.path + "/again.svg";
    SearchPicture picture = beginSearchPicture(kTitle, "the best 4");
    // This is one part at volume 234 with three losses. Only the first mark, at 3.8, is given a
    // label of non-zero size.
    for (const double loss : {3.8, 4.5, 5.5}) addSearchPoint(picture, {234, loss, "0077339A7", true});
    addSearchPoint(picture, {96, 4.4, "0058740A2", true});
    addSearchPoint(picture, {50, 9, "0058620A2", false});
    ASSERT_EQ("", drawSearchPicture(picture, file));
    const std::string svg = readFile(file);
    ASSERT_EQ("", svgProblem(svg));
    // A single place for the part means its label was placed once.
    for (const char* part : {"0077339A7", "0058740A2"}) EXPECT_EQ(1u, placesOf(svg, part).size()) << part;
    // All four best are marked.
    EXPECT_EQ(4u, picture.tops.size());
}

TEST(SearchPicture, APngHasThePngSignature) {
    TempFolder folder;
    const std::string file = folder.path + "/search.png";
    SearchPicture picture = search();
    ASSERT_EQ("", drawSearchPicture(picture, file));
    EXPECT_TRUE(testing::hasPngSignature(readFile(file)));
}

TEST(SearchPicture, APartNumberWithQuotesAndBackslashesIsShownAsItIs) {
    TempFolder folder;
    const std::string file = folder.path + "/quoted.svg";
    // The title holds double quotes and a backslash. The part number adds a single quote and
    // backticks around a command, and must appear as plain text.
    SearchPicture picture = beginSearchPicture("a \"title\" with a \\", "best");
    const std::string part = "A'B\"C\\D`echo RAN`";
    addSearchPoint(picture, {3, 2, part, true});
    addSearchPoint(picture, {4, 1, "other", false});
    ASSERT_EQ("", drawSearchPicture(picture, file));
    const std::string svg = readFile(file);
    ASSERT_EQ("", svgProblem(svg));
    const std::string shown = svgText(svg);
    EXPECT_NE(std::string::npos, shown.find(part)) << shown;
    EXPECT_NE(std::string::npos, shown.find("a \"title\" with a \\")) << shown;
    // The unmarked point's part number must not be drawn.
    EXPECT_EQ(std::string::npos, shown.find("other"));
}

TEST(SearchPicture, NothingIsDrawnWhenNoDesignWorks) {
    TempFolder folder;
    SearchPicture picture = beginSearchPicture(kTitle, "best");
    // A NaN volume makes addSearchPoint drop the point, so the file has no lines.
    // drawSearchPicture then stops before gnuplot runs, and no file is made.
    addSearchPoint(picture, {std::nan(""), 1, "X", true});
    EXPECT_EQ("no design works",
              drawSearchPicture(picture, folder.path + "/none.svg"));
    EXPECT_FALSE(std::filesystem::exists(folder.path + "/none.svg"));
}

}  // namespace
}  // namespace ballast
