/*
 * Drives the whole dialogue with scripted input on an in-memory console and checks three things it
 * leaves behind: the standard output transcript, the messages on standard error, and the final
 * design record. The expected transcripts are built from prompt and trial-result pieces taken from
 * the shared example run. Each test feeds one input string through converse, so every case starts
 * from a fresh console and a default record.
 */
#include "dialogue/dialogue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "example_run.h"

namespace ballast {
namespace {

using namespace ballast::testing;

// Holds what one run left: the dialogue's return value, the kept output, the kept messages and the
// record as it ended.
struct Conversation {
    bool trialShown;
    std::string out;
    std::string err;
    BallastDesign design;
};

// Runs the dialogue without an afterTrial callback, so only the console and the record show its
// effects.
Conversation converse(const std::string& input) {
    Console console = memoryConsole(input);
    Conversation run;
    run.trialShown = runDesignDialogue(console, run.design);
    run.out = keptOutput(console);
    run.err = keptMessages(console);
    return run;
}

// The seven fixed answers in question order. The trailing space lets a gap answer be appended
// directly. Inner diameter 2 and outer 4 give the mean diameter 3 that is checked below.
const std::string kFixedAnswers = "120 1.2 60 4 2 1 2000 ";

TEST(Dialogue, ExampleRunWritesTheTranscriptExactly) {
    // All three inputs must give the same transcript. Carriage returns, tabs and blank lines
    // between answers are skipped, and nothing after the final 0 is read, so "99 junk" raises no
    // message.
    for (const std::string& input : {kExampleAnswers, std::string("120 1.2 60 4 2 1 2000 0.05 1 0.1 0"),
                                     std::string("\r\n 120\t1.2\n\n60 4 2 1 2000 0.05\n1 0.1 0 99 junk")}) {
        const Conversation run = converse(input);
        EXPECT_TRUE(run.trialShown);
        EXPECT_EQ(kExampleTranscript, run.out);
        EXPECT_EQ("", run.err);
        EXPECT_EQ(0.1, run.design.trial.G);
        EXPECT_EQ(3.0, run.design.design.D);
    }
}

TEST(Dialogue, AnyTryAgainAnswerButZeroRunsAnotherTrial) {
    // Only zero stops the trials. A value beyond int's range, such as 2147483648, and padded or
    // signed forms still count as nonzero.
    for (const char* retry : {"1", "2", "-1", "+7", "2147483648", "-0000001"}) {
        const Conversation run = converse(kFixedAnswers + "0.05 " + retry + " 0.1 0");
        EXPECT_EQ(kBanner + kFixedPrompts + kGapPrompt + kTrialGap005 + kTryAgainPrompt + kGapPrompt +
                      kTrialGap01 + kTryAgainPrompt,
                  run.out)
            << retry;
    }
    // "-0" reads as zero, so only one trial runs.
    const Conversation stopped = converse(kFixedAnswers + "0.05 -0 0.1 0");
    EXPECT_EQ(kBanner + kFixedPrompts + kGapPrompt + kTrialGap005 + kTryAgainPrompt, stopped.out);
}

TEST(Dialogue, FractionalTryAgainLeavesItsFractionForTheNextGap) {
    // The integer reader takes the "1" of "1.5" and leaves ".5". The next gap question then reads
    // that as 0.5, and the final "0" answers the following try-again.
    const Conversation run = converse(kFixedAnswers + "0.05 1.5 0");
    const std::string firstTrial = kBanner + kFixedPrompts + kGapPrompt + kTrialGap005 + kTryAgainPrompt + kGapPrompt;
    EXPECT_EQ(firstTrial, run.out.substr(0, firstTrial.size()));
    EXPECT_EQ(0.5, run.design.trial.G);
    EXPECT_EQ(kTryAgainPrompt, run.out.substr(run.out.size() - kTryAgainPrompt.size()));
    EXPECT_EQ("", run.err);
}

TEST(Dialogue, ZeroCurrentStillShowsItsResults) {
    // With zero current, the required inductance comes out infinite and prints as inf, yet the
    // trial still counts as shown.
    const Conversation run = converse("120 0 60 4 2 1 2000 0.05 0");
    EXPECT_TRUE(run.trialShown);
    EXPECT_TRUE(std::isinf(run.design.trial.L));
    EXPECT_NE(std::string::npos, run.out.find("Required Inductance      =   inf mh\n"
                                              "Required Number of Turns =   inf\n"
                                              "Volts per Turn           =   0.0 volts\n"));
}

TEST(Dialogue, AWordThatIsNotANumberIsReportedAndItsQuestionAskedAgain) {
    // At the first fixed question, at the gap, and at the try-again question.
    const Conversation run = converse("volts 120 1.2 60 4 2 1 2000 wide 0.05 yes 0");
    const std::string voltage = "\nBallast voltage (rms volts)?\n";
    // The voltage prompt appears once more before the fixed prompts, and the gap and try-again
    // prompts each appear twice.
    EXPECT_EQ(kBanner + voltage + kFixedPrompts + kGapPrompt + kGapPrompt + kTrialGap005 + kTryAgainPrompt +
                  kTryAgainPrompt,
              run.out);
    EXPECT_EQ(
        "ballast: \"volts\" is not a number; please type a number\n"
        "ballast: \"wide\" is not a number; please type a number\n"
        "ballast: \"yes\" is not a number; please type a number\n",
        run.err);
    EXPECT_EQ(120, run.design.design.V);
    EXPECT_EQ(0.05, run.design.trial.G);
}

TEST(Dialogue, EndOfInputBeforeTheFirstResultsIsAnError) {
    const std::string ended = "ballast: input ended before the first trial was complete\n";
    struct Case {
        std::string input;
        std::string err;
    };
    // The input ends during the fixed questions, before any gap, or after a rejected gap. Each
    // case adds the early-end message.
    const Case cases[] = {
        {"", ended},
        {"120 1.2", ended},
        {kFixedAnswers, ended},
        {kFixedAnswers + "x", "ballast: \"x\" is not a number; please type a number\n" + ended},
    };
    for (const Case& c : cases) {
        const Conversation run = converse(c.input);
        EXPECT_FALSE(run.trialShown) << c.input;
        EXPECT_EQ(0u, run.out.find(kBanner));
        EXPECT_EQ(c.err, run.err) << c.input;
    }
}

TEST(Dialogue, EndOfInputAfterATrialEndsTheTrialsKeepingTheLastOne) {
    struct Case {
        const char* ending;
        double gap;
        double turns;
        const char* err;
    };
    // The input ends at a try-again or gap question after a completed trial. The record keeps the
    // last completed trial, and no early-end message is written.
    const Case cases[] = {
        {"", 0.05, 674.1488692, ""},
        {" 1", 0.05, 674.1488692, ""},
        {" 1 0.1 1", 0.1, 932.6260, ""},
        {" 1 0.1 1 nope", 0.1, 932.6260, "ballast: \"nope\" is not a number; please type a number\n"},
    };
    for (const Case& c : cases) {
        const Conversation run = converse(kFixedAnswers + "0.05" + c.ending);
        EXPECT_TRUE(run.trialShown) << c.ending;
        EXPECT_EQ(c.gap, run.design.trial.G) << c.ending;
        EXPECT_NEAR(c.turns, run.design.trial.N, 1e-4) << c.ending;
        EXPECT_EQ(c.err, run.err) << c.ending;
    }
}

}  // namespace
}  // namespace ballast
