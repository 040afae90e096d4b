/*
 * Tests the running of gnuplot from the outside: with PATH pointed at an empty folder, with
 * BALLAST_GNUPLOT naming small shell programs made by writeFakeGnuplot, whose body decides what
 * they print and how they exit, and with the gnuplot found on PATH. Each case makes its own
 * folders and sets its environment variables within a scope. The checks cover the message
 * returned, whether the target holds the new picture or its old text, the mode of a new file, that
 * no temporary file is left beside it, and that a name that is no regular file is refused before
 * any program starts.
 */
#include "pictures/gnuplot_run.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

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
using testing::writeFakeGnuplot;

// A fresh picture with two points, so that each case has something to plot.
GapPicture twoPoints() {
    GapPicture picture = beginGapPicture("two points", 15000);
    addGapPoint(picture, {0.01, 400, 17000, 60});
    addGapPoint(picture, {0.02, 500, 13000, 70});
    return picture;
}

// Truncates and writes `text` as it is, with nothing added.
void writeFile(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// The names in `folder`, sorted.
std::vector<std::string> namesIn(const std::string& folder) {
    // Sorted, so that the comparison with an expected list does not depend on the order the folder
    // yields; a temporary ".name-XXXXXX" file left behind would show here.
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(GnuplotRun, AMissingGnuplotIsNamedWithItsPackageAndNoFileIsMade) {
    TempFolder nothing;
    // With PATH an empty folder, posix_spawnp finds no "gnuplot"; an unset and an empty
    // BALLAST_GNUPLOT both count as no choice of the user's, so both give kGnuplotMissing.
    ScopedEnvironment path("PATH", nothing.path.c_str());
    for (const char* chosen : {static_cast<const char*>(nullptr), ""}) {
        ScopedEnvironment none("BALLAST_GNUPLOT", chosen);
        TempFolder folder;
        GapPicture picture = twoPoints();
        EXPECT_EQ("gnuplot is not installed (Debian package gnuplot-nox)",
                  drawGapPicture(picture, folder.path + "/picture.svg"));
        // Nothing is made, since the picture is only ever renamed into place after a successful
        // run.
        EXPECT_FALSE(std::filesystem::exists(folder.path + "/picture.svg"));
    }
}

// A program of the user's choice that cannot start is named as such: it is
// no sign that gnuplot is missing.
TEST(GnuplotRun, AChosenProgramThatCannotStartIsNamed) {
    TempFolder programs;
    const std::string notExecutable = programs.path + "/not-executable";
    // Written without an execute bit, so starting it fails with EACCES.
    writeFile(notExecutable, "#!/bin/sh\nexit 0\n");
    // Exit status 127 from a chosen program is reported with the status, not as gnuplot missing.
    const std::string exits127 = writeFakeGnuplot(programs.path, "exits-127", "exit 127");
    const struct {
        std::string program, said;
    } cases[] = {
        {"ballast-test-no-such-gnuplot", "cannot start ballast-test-no-such-gnuplot: No such file or directory"},
        {programs.path + "/no-such-program",
         "cannot start " + programs.path + "/no-such-program: No such file or directory"},
        {notExecutable, "cannot start " + notExecutable + ": Permission denied"},
        {exits127, "cannot start " + exits127 + " (exit status 127)"},
    };
    for (const auto& c : cases) {
        ScopedEnvironment chosen("BALLAST_GNUPLOT", c.program.c_str());
        TempFolder folder;
        GapPicture picture = twoPoints();
        EXPECT_EQ(c.said, drawGapPicture(picture, folder.path + "/picture.svg"));
        // The folder stays empty: no picture and no temporary file.
        EXPECT_TRUE(namesIn(folder.path).empty()) << c.program;
    }
}

// What gnuplot wrote replaces the file only when it begins as a picture of
// the file's format; else the file is as it was, or not there when it was
// not before, and no temporary file is left beside it.
TEST(GnuplotRun, OnlyAPictureOfTheFilesFormatReplacesTheFile) {
    // Holds "<svg", which is what the SVG check looks for.
    const std::string svg = "<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\"></svg>\n";
    const struct {
        const char* name;
        std::string body;  // of the stand-in for gnuplot
        std::string said;  // after the program's name; "" when drawn
        std::string drawn;
    } cases[] = {
        {"picture.svg", "printf '%s' '" + svg + "'", "", svg},
        {"picture.png", "printf '\\211PNG\\r\\n\\032\\nrest'", "", "\x89PNG\r\n\x1a\nrest"},
        {"picture.svg", "exit 0", " drew nothing", ""},
        {"picture.svg", "printf 'set terminal svg'", " wrote something that is not an SVG picture", ""},
        {"picture.png", "printf '%s' '" + svg + "'", " wrote something that is not a PNG picture", ""},
        {"picture.png", "printf 'PNG'", " wrote something that is not a PNG picture", ""},
        {"picture.svg", "printf '%s' '" + svg + "'; exit 1", " failed (exit status 1)", ""},
    };
    TempFolder programs;
    // Read and put back at once, to expect 0666 & ~mask as replaceWith sets it.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    for (const auto& c : cases) {
        const std::string program = writeFakeGnuplot(programs.path, "fake", c.body);
        ScopedEnvironment chosen("BALLAST_GNUPLOT", program.c_str());
        for (const bool before : {false, true}) {
            SCOPED_TRACE(c.body + (before ? ", a file there before" : ""));
            TempFolder folder;
            const std::string file = folder.path + "/" + c.name;
            if (before) {
                // Mode 0600, so a successful run must show the new file's mode: the old file was
                // replaced by a rename, not rewritten.
                writeFile(file, "drawn before");
                ::chmod(file.c_str(), 0600);
            }
            GapPicture picture = twoPoints();
            const std::string said = drawGapPicture(picture, file);
            if (c.said.empty()) {
                EXPECT_EQ("", said);
                EXPECT_EQ(c.drawn, readFile(file));
                struct stat status {};
                ASSERT_EQ(0, ::stat(file.c_str(), &status));
                // For a umask of 022, 0666 & ~022 gives 0644.
                EXPECT_EQ(0666 & ~mask, status.st_mode & 0777);
            } else {
                EXPECT_EQ(program + c.said, said);
                EXPECT_EQ(before, std::filesystem::exists(file));
                if (before) {
                    EXPECT_EQ("drawn before", readFile(file));
                }
            }
            // Only the target's own name is left, when it was there before or the drawing
            // succeeded; no temporary file in either case.
            EXPECT_EQ(before || c.said.empty() ? std::vector<std::string>{c.name} : std::vector<std::string>{},
                      namesIn(folder.path));
        }
    }
}

// A name that is no regular file is refused before gnuplot runs, and never
// opened: a FIFO no one reads would hold a writer for ever. A symbolic link
// to a regular file is followed, and stays a link.
TEST(GnuplotRun, ANameThatIsNoRegularFileIsRefusedWithoutOpeningIt) {
    TempFolder programs;
    const std::string ran = programs.path + "/ran";
    const std::string program =
        writeFakeGnuplot(programs.path, "fake", "touch '" + ran + "'; printf '<svg></svg>'");
    ScopedEnvironment chosen("BALLAST_GNUPLOT", program.c_str());
    TempFolder folder;
    const std::string fifo = folder.path + "/fifo.svg";
    ASSERT_EQ(0, ::mkfifo(fifo.c_str(), 0666));
    // A reader, so that code which did open it would write and go on, and
    // fail here, rather than wait for ever.
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    const std::string directory = folder.path + "/folder.svg";
    std::filesystem::create_directory(directory);
    const std::string toFifo = folder.path + "/to-fifo.svg";
    // stat follows the link, so a link to a FIFO is refused as a FIFO.
    std::filesystem::create_symlink(fifo, toFifo);
    const struct {
        std::string file, said;
    } cases[] = {
        {fifo, "it is a FIFO, not a regular file"},
        {toFifo, "it is a FIFO, not a regular file"},
        {directory, "it is a folder, not a regular file"},
    };
    for (const auto& c : cases) {
        GapPicture picture = twoPoints();
        EXPECT_EQ(c.said, drawGapPicture(picture, c.file)) << c.file;
        // The same text comes back from the check alone as from drawing.
        EXPECT_EQ(c.said, pictureTargetProblem(c.file)) << c.file;
    }
    char got[64];
    EXPECT_EQ(0, ::read(reader, got, sizeof got));  // no writer came, nothing was written
    ::close(reader);
    EXPECT_TRUE(std::filesystem::is_fifo(fifo));
    EXPECT_TRUE(std::filesystem::is_directory(directory));
    // The program never ran: refusal comes before gnuplot is started.
    EXPECT_FALSE(std::filesystem::exists(ran));
    // A name not there is allowed, since stat fails and "" is returned.
    EXPECT_EQ("", pictureTargetProblem(folder.path + "/not-there.svg"));

    const std::string real = folder.path + "/real.svg";
    writeFile(real, "drawn before");
    const std::string link = folder.path + "/link.svg";
    std::filesystem::create_symlink(real, link);
    GapPicture picture = twoPoints();
    // replaceWith resolves the link with realpath and renames over real.svg, so the link is kept
    // and its target gets the picture.
    EXPECT_EQ("", drawGapPicture(picture, link));
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ("<svg></svg>", readFile(real));
}

TEST(GnuplotRun, AFailingGnuplotGivesItsStatusAndComplaintAndLeavesTheFileAlone) {
    TempFolder folder;
    const std::string file = folder.path + "/picture.svg";
    writeFile(file, "drawn before");
    PointsFile points = openPointsFile();
    appendPoint(points, {1, 2});
    ASSERT_EQ("", finishPointsFile(points));
    const std::string script = "reset session\nset terminal svg\nplot '/dev/fd/3' using 1:2 with nonsense\n";
    // Runs the gnuplot found on PATH with an unknown plot style, so it exits 1 and explains why on
    // standard error.
    const std::string said = runGnuplot(script, points.file.get(), file);
    // gnuplot numbers the lines it reads on its standard input from 0.
    EXPECT_EQ("gnuplot failed (exit status 1): line 0: unrecognized plot type", said);
    EXPECT_EQ("drawn before", readFile(file));
}

TEST(GnuplotRun, TheComplaintSkipsTheEchoedCommandAndItsCaret) {
    // Blank lines, the echo and the caret line are skipped, and leading spaces trimmed from the
    // line returned.
    EXPECT_EQ("line 0: undefined variable: foo",
              gnuplotComplaint("\ngnuplot> plot foo\n              ^\n"
                               "         line 0: undefined variable: foo\n\n"));
    // When every line is echo or caret, the first non-blank line is returned instead.
    EXPECT_EQ("gnuplot> plot foo", gnuplotComplaint("gnuplot> plot foo\n   ^\n"));
    EXPECT_EQ("", gnuplotComplaint(""));
}

TEST(GnuplotRun, TheUsersGnuplotStartupFileIsNotRead) {
    TempFolder home;
    // If gnuplot read this file it would exit with status 3; HOME is dropped from its environment,
    // so the drawing succeeds.
    writeFile(home.path + "/.gnuplot", "exit status 3\n");
    ScopedEnvironment user("HOME", home.path.c_str());
    TempFolder folder;
    GapPicture picture = twoPoints();
    EXPECT_EQ("", drawGapPicture(picture, folder.path + "/picture.svg"));
    EXPECT_EQ("", testing::svgProblem(readFile(folder.path + "/picture.svg")));
}

TEST(GnuplotRun, PointsAreWrittenInFullPrecisionWithUnknownValuesAsQuestionMarks) {
    PointsFile points = openPointsFile();
    // NaN and infinity become "?", -0.0 is written as "0", and 123456789.12345679 keeps all its
    // digits; rows may have different lengths.
    appendPoint(points, {0.1, std::numeric_limits<double>::quiet_NaN(), 123456789.12345679, -0.0});
    appendPoint(points, {1e-300, std::numeric_limits<double>::infinity(), 2000});
    ASSERT_EQ("", finishPointsFile(points));
    EXPECT_EQ(2u, points.lines);
    // Back to the start, to read what was written.
    std::rewind(points.file.get());
    char text[200] = {};
    const std::size_t got = std::fread(text, 1, sizeof text - 1, points.file.get());
    EXPECT_EQ("0.1 ? 123456789.12345679 0\n1e-300 ? 2000\n", std::string(text, got));
}

TEST(GnuplotRun, OnlyNamesEndingInSvgOrPngAreDrawable) {
    EXPECT_EQ(PictureFormat::Svg, pictureFormat("out/sweep.svg"));
    EXPECT_EQ(PictureFormat::Png, pictureFormat("SWEEP.PNG"));
    // The extension may be upper case, but a name that is only an extension, or one with more
    // after it, is not drawable and has a message.
    for (const char* name : {"sweep.pdf", "sweep.svg.txt", "svg", ".svg", "out/.png", "sweepsvg", ""}) {
        EXPECT_EQ(PictureFormat::None, pictureFormat(name)) << name;
        EXPECT_NE("", pictureFileProblem(name)) << name;
    }
}

}  // namespace
}  // namespace ballast
