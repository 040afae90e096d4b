#include "pictures/gnuplot_run.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <string>

#include "picture_checks.h"
#include "pictures/gap_picture.h"
#include "pictures/picture_format.h"
#include "pictures/points_file.h"
#include "program_run.h"

namespace ballast {
namespace {

using testing::readFile;
using testing::ScopedEnvironment;
using testing::TempFolder;

GapPicture twoPoints() {
    GapPicture picture = beginGapPicture("two points", 15000);
    addGapPoint(picture, {0.01, 400, 17000, 60});
    addGapPoint(picture, {0.02, 500, 13000, 70});
    return picture;
}

void writeFile(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

TEST(GnuplotRun, AMissingGnuplotIsNamedWithItsPackageAndNoFileIsMade) {
    ScopedEnvironment missing("BALLAST_GNUPLOT", "ballast-test-no-such-gnuplot");
    TempFolder folder;
    GapPicture picture = twoPoints();
    EXPECT_EQ("gnuplot is not installed (Debian package gnuplot-nox)",
              drawGapPicture(picture, folder.path + "/picture.svg"));
    EXPECT_FALSE(std::filesystem::exists(folder.path + "/picture.svg"));
}

TEST(GnuplotRun, AFailingGnuplotGivesItsStatusAndComplaintAndLeavesTheFileAlone) {
    TempFolder folder;
    const std::string file = folder.path + "/picture.svg";
    writeFile(file, "drawn before");
    PointsFile points = openPointsFile();
    appendPoint(points, {1, 2});
    ASSERT_EQ("", finishPointsFile(points));
    const std::string script = "reset session\nset terminal svg\nplot '/dev/fd/3' using 1:2 with nonsense\n";
    const std::string said = runGnuplot(script, points.file.get(), file);
    // gnuplot numbers the lines it reads on its standard input from 0.
    EXPECT_EQ("gnuplot failed (exit status 1): line 0: unrecognized plot type", said);
    EXPECT_EQ("drawn before", readFile(file));
}

TEST(GnuplotRun, TheComplaintSkipsTheEchoedCommandAndItsCaret) {
    EXPECT_EQ("line 0: undefined variable: foo",
              gnuplotComplaint("\ngnuplot> plot foo\n              ^\n"
                               "         line 0: undefined variable: foo\n\n"));
    EXPECT_EQ("gnuplot> plot foo", gnuplotComplaint("gnuplot> plot foo\n   ^\n"));
    EXPECT_EQ("", gnuplotComplaint(""));
}

TEST(GnuplotRun, TheUsersGnuplotStartupFileIsNotRead) {
    TempFolder home;
    writeFile(home.path + "/.gnuplot", "exit status 3\n");
    ScopedEnvironment user("HOME", home.path.c_str());
    TempFolder folder;
    GapPicture picture = twoPoints();
    EXPECT_EQ("", drawGapPicture(picture, folder.path + "/picture.svg"));
    EXPECT_EQ("", testing::svgProblem(readFile(folder.path + "/picture.svg")));
}

TEST(GnuplotRun, PointsAreWrittenInFullPrecisionWithUnknownValuesAsQuestionMarks) {
    PointsFile points = openPointsFile();
    appendPoint(points, {0.1, std::numeric_limits<double>::quiet_NaN(), 123456789.12345679, -0.0});
    appendPoint(points, {1e-300, std::numeric_limits<double>::infinity(), 2000});
    ASSERT_EQ("", finishPointsFile(points));
    EXPECT_EQ(2u, points.lines);
    std::rewind(points.file.get());
    char text[200] = {};
    const std::size_t got = std::fread(text, 1, sizeof text - 1, points.file.get());
    EXPECT_EQ("0.1 ? 123456789.12345679 0\n1e-300 ? 2000\n", std::string(text, got));
}

TEST(GnuplotRun, OnlyNamesEndingInSvgOrPngAreDrawable) {
    EXPECT_EQ(PictureFormat::Svg, pictureFormat("out/sweep.svg"));
    EXPECT_EQ(PictureFormat::Png, pictureFormat("SWEEP.PNG"));
    for (const char* name : {"sweep.pdf", "sweep.svg.txt", "svg", ".svg", "out/.png", "sweepsvg", ""}) {
        EXPECT_EQ(PictureFormat::None, pictureFormat(name)) << name;
        EXPECT_NE("", pictureFileProblem(name)) << name;
    }
}

}  // namespace
}  // namespace ballast
