#include "report/report.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "design/result_lines.h"
#include "numbers/number_format.h"
#include "example_run.h"

namespace ballast {
namespace {

// The report as its lines spell it, each number through formatFixed.
std::string reportOfLines(const BallastDesign& d) {
    std::string text = "\n\n******************** BALLAST DATA ********************\n\n";
    text += "Ballast Voltage         = " + formatFixed(d.design.V, 4, 0) + " Volts rms\n";
    text += "Ballast Current         = " + formatFixed(d.design.I, 4, 0) + " Amps  rms\n";
    text += "Line Frequency          = " + formatFixed(d.design.freq, 4, 0) + " Hz\n";
    text += "Outside Toroid Diameter = " + formatFixed(d.design.Dout, 4, 1) + " inches\n";
    text += "Inside  Toroid Diameter = " + formatFixed(d.design.Din, 4, 1) + " inches\n";
    text += "Toroid Core Area        = " + formatFixed(d.design.A, 4, 1) + " square inches\n";
    text += "Relative Permeability   = " + formatFixed(d.design.ur, 4, 0) + "\n\n";
    text += "GAP Size                = " + formatFixed(d.trial.G, 4, 2) + " inches\n";
    text += "\n********************** RESULTS **********************\n\n";
    writeResultLines(text, d, false);
    return text;
}

// The report written into a buffer of its stated room, as a signal's handler
// writes it, is the report's text, even with every number as wide as a
// double's.
TEST(DesignReport, TheTextFitsItsRoomWhateverTheNumbers) {
    const double widest = -std::numeric_limits<double>::max();
    BallastDesign wide;
    for (double Design::*field :
         {&Design::V, &Design::I, &Design::freq, &Design::Dout, &Design::Din, &Design::A, &Design::ur}) {
        wide.design.*field = widest;
    }
    for (double Trial::*field : {&Trial::G, &Trial::L, &Trial::N, &Trial::VT, &Trial::B}) wide.trial.*field = widest;
    for (const BallastDesign& d : {testing::exampleDesign(0.1), wide}) {
        const std::string expected = reportOfLines(d);
        EXPECT_EQ(expected, designReportText(d));
        std::string room(kMaxReportText, '#');
        char* end = writeDesignReportAt(room.data(), d);
        EXPECT_EQ(expected, std::string(room.data(), end));
    }
    EXPECT_GT(reportOfLines(wide).size(), 12u * 309);  // twelve numbers of 309 digits and more
}

}  // namespace
}  // namespace ballast
