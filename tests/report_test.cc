/*
 * Tests the report text and the report file the program leaves in its folder. The text tests
 * compare designReportText with the fixed example and check how single entered values are rounded
 * and widened. The file tests run the program in a temporary folder with typed answers and read
 * the file afterwards. They check that it holds the last completed trial and is emptied at the
 * start. They also check signals, and failures to create, write or close the file, which must
 * leave the screen conversation unchanged and end with status 1. Several tests drive the child
 * through pipes and wait until it sleeps, so the file is read at a known point in the
 * conversation.
 */
#include "report/report.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "program_run.h"
#include "example_run.h"

namespace ballast {
namespace {

using namespace ballast::testing;

// The line of the report that starts with `label`.
std::string reportLine(const std::string& report, const std::string& label) {
    // Finds the label's first occurrence anywhere in the report, not only at a line start; with no
    // newline after it, find gives npos and substr takes the rest of the report.
    const std::size_t start = report.find(label);
    if (start == std::string::npos) return "";
    return report.substr(start, report.find('\n', start) - start);
}

TEST(DesignReportText, ExampleTrial) { EXPECT_EQ(kExampleReport, designReportText(exampleDesign(0.1))); }

TEST(DesignReportText, EnteredValuesAreRoundedHalfAwayFromZeroAndWidenTheirField) {
    struct Case {
        // Each case picks its quantity through a function that returns a pointer into the design,
        // so one table can set fields of both design and trial.
        double* (*field)(BallastDesign&);  // the quantity set
        double value;
        const char* line;
    };
    using D = BallastDesign&;
    const Case cases[] = {
        {[](D d) { return &d.design.I; }, 2.5, "Ballast Current         =    3 Amps  rms"},
        {[](D d) { return &d.design.I; }, 0.5, "Ballast Current         =    1 Amps  rms"},
        {[](D d) { return &d.design.I; }, -0.5, "Ballast Current         =   -1 Amps  rms"},
        {[](D d) { return &d.trial.G; }, 0.125, "GAP Size                = 0.13 inches"},
        {[](D d) { return &d.design.Dout; }, 1.25, "Outside Toroid Diameter =  1.3 inches"},
        {[](D d) { return &d.design.Din; }, 0.05, "Inside  Toroid Diameter =  0.1 inches"},
        {[](D d) { return &d.design.ur; }, 12000, "Relative Permeability   = 12000"},
        {[](D d) { return &d.design.V; }, 277.5, "Ballast Voltage         =  278 Volts rms"},
        {[](D d) { return &d.design.freq; }, 1e6, "Line Frequency          = 1000000 Hz"},
    };
    for (const Case& c : cases) {
        // Each case starts from a fresh example, so only one entered value differs from the
        // example trial.
        BallastDesign d = exampleDesign(0.1);
        *c.field(d) = c.value;
        const std::string text = designReportText(d);
        // The first 24 characters are the padded name up to just before "=". This keeps "Inside
        // Toroid" and "Outside Toroid" apart when searching.
        const std::string label = std::string(c.line).substr(0, 24);
        EXPECT_EQ(c.line, reportLine(text, label)) << c.value;
    }
}

// The report file the program leaves in `folder`, or "(none)".
std::string reportIn(const TempFolder& folder) {
    const std::string path = folder.path + "/" + kReportFileName;
    // "(none)" keeps a missing file apart from an empty one, which the failing cases expect as "".
    return std::filesystem::exists(path) ? readFile(path) : "(none)";
}

ProgramRun runWithInput(const TempFolder& folder, const std::string& input) {
    ProgramSetup setup;
    setup.input = input;
    return runProgram(setup, folder.path);
}

TEST(ReportFile, HoldsTheLastCompletedTrialWheneverTheTrialsEnd) {
    // The answers before the first gap, in the order the program asks them; each case then stops
    // the input at a different question.
    const std::string fixed = "120 1.2 60 4 2 1 2000 ";
    struct Case {
        const char* name;
        std::string input;
        int status;
        std::string report;
    };
    // Ending after a completed trial gives status 0 and that trial's report. Ending before any
    // trial gives status 1 and an empty file, not the earlier run's text.
    const Case cases[] = {
        {"stopped with 0", kExampleAnswers, 0, kExampleReport},
        {"input ends at try again", fixed + "0.05 1 0.1", 0, kExampleReport},
        {"input ends at the next gap", fixed + "0.05 1 0.1 7", 0, kExampleReport},
        {"input ends before the first trial", fixed + "gap?", 1, ""},
        {"input ends at once", "", 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        // The earlier content is there so that an empty or replaced file shows the program rewrote
        // it.
        std::ofstream(folder.path + "/" + kReportFileName) << "an earlier run's report\n";
        const ProgramRun run = runWithInput(folder, c.input);
        EXPECT_EQ(c.status, run.exitStatus);
        EXPECT_EQ(c.report, reportIn(folder));
    }
}

TEST(ReportFile, TwoRunsInARowLeaveOnlyTheSecondsReport) {
    TempFolder folder;
    // Current 12.5 and gap 0.125 check the rounding in a real run: they must read 13 and 0.13.
    ASSERT_EQ(0, runWithInput(folder, "240 12.5 50 8 3.5 2 12000 0.125 0").exitStatus);
    const std::string first = reportIn(folder);
    EXPECT_EQ("Ballast Current         =   13 Amps  rms", reportLine(first, "Ballast Current"));
    EXPECT_EQ("Relative Permeability   = 12000", reportLine(first, "Relative Permeability"));
    EXPECT_EQ("GAP Size                = 0.13 inches", reportLine(first, "GAP Size"));
    ASSERT_EQ(0, runWithInput(folder, kExampleAnswers).exitStatus);
    EXPECT_EQ(kExampleReport, reportIn(folder));
}

// Creating fails when a folder holds the name, with a note that results stay on screen. Writing
// fails through a symlink to /dev/full, whose writes end in ENOSPC.
TEST(ReportFile, AReportThatCannotBeCreatedOrWrittenIsAnError) {
    struct Case {
        const char* name;
        void (*prepare)(const std::string& path);
        std::string err;
    };
    const Case cases[] = {
        {"its name is taken by a folder", [](const std::string& path) { std::filesystem::create_directory(path); },
         "ballast: cannot create report \"ballast_out.txt\": Is a directory; the results are shown on the screen "
         "only\n"},
        {"it leads to a full disk",
         [](const std::string& path) { std::filesystem::create_symlink("/dev/full", path); },
         "ballast: could not write report \"ballast_out.txt\": No space left on device\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        c.prepare(folder.path + "/" + kReportFileName);
        const ProgramRun run = runWithInput(folder, kExampleAnswers);
        EXPECT_EQ(1, run.exitStatus);
        EXPECT_EQ(kExampleTranscript, run.out);  // the conversation is unchanged
        EXPECT_EQ(c.err, run.err);
        // The folder must hold only the prepared folder or symlink: the failure must leave no
        // other file behind.
        std::size_t entries = 0;
        for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.path)) ++entries;
        EXPECT_EQ(1u, entries);  // nothing else was created
    }
}

}  // namespace
}  // namespace ballast

namespace ballast {
namespace {

using namespace ballast::testing;

// Opening the earlier report must empty it before any answer is read, so a run stopped at the
// first question leaves "".
TEST(ReportFile, IsEmptiedBeforeTheFirstQuestionIsAnswered) {
    TempFolder folder;
    const std::string path = folder.path + "/" + kReportFileName;
    std::ofstream(path) << "an earlier run's report\n";
    int toProgram[2];
    int fromProgram[2];
    ASSERT_EQ(0, ::pipe(toProgram));
    ASSERT_EQ(0, ::pipe(fromProgram));
    const int devNull = ::open("/dev/null", O_WRONLY);
    const pid_t child = startProgram(folder.path, toProgram[0], fromProgram[1], devNull);
    ::close(toProgram[0]);
    ::close(fromProgram[1]);
    ::close(devNull);
    const std::string firstQuestion = kBanner + "\nBallast voltage (rms volts)?\n";
    std::string shown(firstQuestion.size(), '\0');
    // The banner and first question must come in one read of exactly their length; a short read
    // fails the test.
    ASSERT_EQ(static_cast<ssize_t>(shown.size()), ::read(fromProgram[0], shown.data(), shown.size()));
    EXPECT_EQ(firstQuestion, shown);
    // Once the child sleeps it is blocked on the first answer, so the empty file cannot be a later
    // trial's doing. Closing its input then ends it with status 1.
    ASSERT_TRUE(awaitAsleep(child));  // waiting for the first answer
    EXPECT_EQ("", readFile(path));
    ::close(toProgram[1]);
    ::close(fromProgram[0]);
    EXPECT_EQ(1, awaitExit(child));
}

// An interrupt, a termination request or a hang-up after a completed trial
// leaves that trial's report, and the run ends by the same signal; before any
// completed trial the report stays empty.
TEST(ReportFile, ASignalAfterATrialLeavesItsReportAndEndsTheRunByThatSignal) {
    struct Case {
        int signal;
        const char* answers;  // what is typed before the signal
        std::string report;
    };
    const std::string afterFirstTrial = designReportText(exampleDesign(0.05));
    // Each case types answers up to one question and then sends the signal. The report is that of
    // the last completed trial: gap 0.05 until the 0.1 trial is done, and empty before any trial.
    const Case cases[] = {
        {SIGINT, "120 1.2 60 4 2 1 2000 0.05\n", afterFirstTrial},
        {SIGTERM, "120 1.2 60 4 2 1 2000 0.05 1\n", afterFirstTrial},  // waiting for the second gap
        {SIGHUP, "120 1.2 60 4 2 1 2000 0.05 1 0.1\n", designReportText(exampleDesign(0.1))},
        {SIGINT, "120 1.2 60 4 2 1 2000\n", ""},  // waiting for the first gap
        {SIGTERM, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.signal << " after \"" << c.answers << "\"");
        TempFolder folder;
        const std::string path = folder.path + "/" + kReportFileName;
        std::ofstream(path) << "an earlier run's report\n";
        int toProgram[2];
        ASSERT_EQ(0, ::pipe(toProgram));
        const int devNull = ::open("/dev/null", O_WRONLY);
        const pid_t child = startProgram(folder.path, toProgram[0], devNull, devNull);
        ::close(toProgram[0]);
        ::close(devNull);
        const std::string answers = c.answers;
        ASSERT_EQ(static_cast<ssize_t>(answers.size()), ::write(toProgram[1], answers.data(), answers.size()));
        // Asleep with every answer taken: waiting for the next one.
        ASSERT_TRUE(awaitAsleep(child));
        // A second check after a pause keeps a child still reading answers from passing as waiting
        // merely because it was briefly asleep.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        ASSERT_TRUE(awaitAsleep(child));
        ::kill(child, c.signal);
        const Ending ending = awaitEnding(child);
        ::close(toProgram[1]);
        EXPECT_EQ(c.signal, ending.signal);
        EXPECT_EQ(c.report, readFile(path));
    }
}

TEST(ReportFile, TheCannotCreateMessageComesBeforeTheBanner) {
    TempFolder folder;
    std::filesystem::create_directory(folder.path + "/" + kReportFileName);
    ProgramSetup setup;
    setup.input = kExampleAnswers;
    setup.mergeOutput = true;
    // With output merged into one stream, the create message must precede the banner and the whole
    // transcript.
    const ProgramRun run = runProgram(setup, folder.path);
    EXPECT_EQ(1, run.exitStatus);
    EXPECT_EQ("ballast: cannot create report \"ballast_out.txt\": Is a directory; the results are shown on the screen "
              "only\n" + kExampleTranscript,
              run.err);
}

TEST(ReportFile, AFifoIsWrittenWhenItHasAReaderAndNeverWaitedFor) {
    for (const bool withReader : {false, true}) {
        SCOPED_TRACE(withReader ? "with a reader" : "without a reader");
        TempFolder folder;
        const std::string path = folder.path + "/" + kReportFileName;
        ASSERT_EQ(0, ::mkfifo(path.c_str(), 0644));
        // The reader is opened non-blocking before the run, so the program's open finds a reader.
        // Without one, the expected ENXIO message shows the open failing at once rather than
        // waiting.
        const int reader = withReader ? ::open(path.c_str(), O_RDONLY | O_NONBLOCK) : -1;
        ProgramSetup setup;
        setup.input = kExampleAnswers;
        const ProgramRun run = runProgram(setup, folder.path);
        EXPECT_EQ(kExampleTranscript, run.out);
        if (withReader) {
            EXPECT_EQ(0, run.exitStatus);
            EXPECT_EQ("", run.err);
            // One byte more than expected is asked for, so extra output shows as a mismatch; a
            // failed read counts as zero bytes.
            std::string report(kExampleReport.size() + 1, '\0');
            report.resize(static_cast<std::size_t>(std::max<ssize_t>(0, ::read(reader, report.data(), report.size()))));
            EXPECT_EQ(kExampleReport, report);
            ::close(reader);
        } else {
            EXPECT_EQ(1, run.exitStatus);
            EXPECT_EQ("ballast: cannot create report \"ballast_out.txt\": No such device or address; the results are "
                      "shown on the screen only\n",
                      run.err);
        }
    }
}

TEST(ReportFile, AFileSizeLimitIsAWriteErrorNotASignal) {
    TempFolder folder;
    ProgramSetup setup;
    setup.input = kExampleAnswers;
    // With stdout sent to /dev/null, only the report meets the 200-byte limit; the error message
    // stays below it.
    setup.stdoutPath = "/dev/null";
    // The run must end with status 1 and the EFBIG message rather than being killed by the
    // file-size signal.
    setup.fileSizeLimit = 200;  // below the report's size, above the message's
    const ProgramRun run = runProgram(setup, folder.path);
    EXPECT_EQ(1, run.exitStatus);
    EXPECT_EQ("ballast: could not write report \"ballast_out.txt\": File too large\n", run.err);
}

TEST(WriteDesignReport, AFailingCloseIsAnError) {
    cookie_io_functions_t failingClose{};
    // Writes all succeed and only close fails with EIO. The returned EIO shows writeDesignReport
    // closes the stream itself and reports the close's error number.
    failingClose.write = [](void*, const char*, std::size_t size) -> ssize_t { return static_cast<ssize_t>(size); };
    failingClose.close = [](void*) {
        errno = EIO;
        return -1;
    };
    std::FILE* f = ::fopencookie(nullptr, "w", failingClose);
    ASSERT_NE(nullptr, f);
    EXPECT_EQ(EIO, writeDesignReport(f, exampleDesign(0.1)));
}

}  // namespace
}  // namespace ballast
