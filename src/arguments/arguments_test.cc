/*
 * Tests readArguments in process: readArgs puts "ballast" before the words, builds an argv that
 * points into them and reads it, so each test checks either the message in `problem` or the
 * request, header and action read. The first test pins the exact text of every refusal in the one
 * shape "option '--name': 'value' ...". The rest trace values typed in other units into the
 * model's units: inches, square inches, and teslas as ten thousand per tesla. They also cover
 * repeats, defaults and the first of --help or --version. Because readArguments resets getopt_long
 * each call, all these command lines can be read one after another in one process.
 */
#include "arguments/arguments.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "arguments_run.h"
#include "winding/wire.h"
#include "winding/wire_table.h"

namespace ballast {
namespace {

using namespace ballast::testing;

// Wraps each word in brackets so that an empty word, a leading or trailing space or a word holding
// a separator still shows in the trace: {"-g", ""} becomes "[-g][]" and {"-g", " 5"} becomes
// "[-g][ 5]".
std::string joined(const std::vector<std::string>& args) {
    std::string text;
    for (const std::string& arg : args) text += "[" + arg + "]";
    return text;
}

// Each case is a whole command line and the exact message readArgs returns for it, without the
// "ballast: " that is added only when the message is written. The cases run from getopt_long's
// refusals (unknown, ambiguous, missing or unwanted values), through operands and missing design
// values, to numbers, units, ranges and options that must or must not go together.
TEST(ReadArguments, EveryMistakeIsNamedInOneShape) {
    struct Case {
        std::vector<std::string> args;
        std::string problem;
    };
    // Of note: "-xy" names '-x', the first letter getopt_long could not take; "-gx" takes "x" as
    // the gap's value; "--=3" names no option, so none is listed as ambiguous. In the last case
    // the control byte and each of the two bytes above 0x7f are shown as '?', and the long value
    // is shortened. Several mistakes may be present at once, so the message expected is the one
    // the reader meets first.
    const Case cases[] = {
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"--bogus=3"}, "unknown option '--bogus'"},
        {{"-z"}, "unknown option '-z'"},
        {{"-V", "120", "-xy"}, "unknown option '-x'"},  // the letter itself, not a neighbour
        {{"-gx", "-Vq"}, "option '--gap': 'x' is not a number with a unit (in, mm, cm)"},
        {{"--help=yes"}, "option '--help' takes no value"},
        {{"--f=1"}, "option '--f' is ambiguous: --frequency, --flux, --format, --family"},
        {{"--=0:0.2:0.05"}, "unknown option '--=0:0.2:0.05'"},  // names no option, so none is listed
        {{"--gap"}, "option '--gap' needs a value"},
        {{"-g"}, "option '--gap' needs a value"},
        {{"4"}, "unexpected operand '4'"},
        {exampleWith({"-g", "0.1", "--", "0.2"}), "unexpected operand '0.2'"},
        {{"-V", "120", "-g", "0.1"},
         "the design needs --current, --frequency, --outside, --inside, --area, --permeability"},
        {kExample, "no gap to try: give --gap, --sweep, --flux, --turns or --least-loss"},
        {exampleWith({"-g", "1,2"}), "option '--gap': '1,2' is not a number with a unit (in, mm, cm)"},
        {exampleWith({"-g", "0x10"}), "option '--gap': '0x10' is not a number with a unit (in, mm, cm)"},
        {exampleWith({"-g", ""}), "option '--gap': '' is an empty value"},
        {exampleWith({"-g", " 5"}), "option '--gap': ' 5' is not a number with a unit (in, mm, cm)"},
        {exampleWith({"-V", "1e309", "-g", "0"}), "option '--voltage': '1e309' is not a finite number"},
        {exampleWith({"-V", "1e-400", "-g", "0"}), "option '--voltage': '1e-400' is not 0 but too small for a number"},
        {exampleWith({"-V", "inf", "-g", "0"}), "option '--voltage': 'inf' is not a number with a unit (V, mV, kV)"},
        {exampleWith({"-V", "nan", "-g", "0"}), "option '--voltage': 'nan' is not a number with a unit (V, mV, kV)"},
        {exampleWith({"-V", "120v", "-g", "0"}), "option '--voltage': '120v' is not a number with a unit (V, mV, kV)"},
        {exampleWith({"-f", "60 ", "-g", "0"}), "option '--frequency': '60 ' is not a number with a unit (Hz, kHz)"},
        {exampleWith({"--inductance=265mH", "-g", "0"}),
         "option '--inductance': '265mH' goes without --voltage: the voltage follows from the inductance"},
        {{"--inductance=0", "-I", "1", "-f", "60", "--outside=4", "--inside=2", "-A", "1", "-u", "2000", "-g", "0"},
         "option '--inductance': '0' is not above 0"},
        {{"-I", "1", "-f", "60", "--outside=4", "--inside=2", "-A", "1", "-u", "2000", "-g", "0"},
         "the design needs --voltage"},
        {exampleWith({"-V", "-0", "-g", "0"}), "option '--voltage': '-0' is not above 0"},
        {exampleWith({"-I", "0", "-g", "0"}), "option '--current': '0' is not above 0"},
        {exampleWith({"-f", "0", "-g", "0"}), "option '--frequency': '0' is not above 0"},
        {exampleWith({"-f", "-60", "-g", "0"}), "option '--frequency': '-60' is not above 0"},
        {exampleWith({"--outside=-4", "-g", "0"}), "option '--outside': '-4' is not above 0"},
        {exampleWith({"--outside=0", "-g", "0"}), "option '--outside': '0' is not above 0"},
        {exampleWith({"--inside=0mm", "-g", "0"}), "option '--inside': '0mm' is not above 0"},
        {exampleWith({"--inside=101.6mm", "-g", "0"}),
         "option '--inside': '101.6mm' is not below the outside diameter '4'"},
        {exampleWith({"-A", "0", "-g", "0"}), "option '--area': '0' is not above 0"},
        {exampleWith({"-u", "0.5", "-g", "0"}), "option '--permeability': '0.5' is below 1"},
        {exampleWith({"-g", "-0.01"}), "option '--gap': '-0.01' is below 0"},
        {exampleWith({"--sweep=-0.1:0.1:0.01"}), "option '--sweep': '-0.1:0.1:0.01' has a FROM below 0"},
        {exampleWith({"--sweep=0.1:0.01:0.01"}), "option '--sweep': '0.1:0.01:0.01' has a FROM above its TO"},
        {exampleWith({"--sweep=0:1:0"}), "option '--sweep': '0:1:0' has a STEP that is not above 0"},
        {exampleWith({"--sweep=0:1"}), "option '--sweep': '0:1' is not FROM:TO:STEP"},
        {exampleWith({"--sweep=0:1:1e-7"}), "option '--sweep': '0:1:1e-7' gives more than 10000000 gaps"},
        {exampleWith({"--sweep=1mm:2cm:1mm"}), "option '--sweep': '1mm:2cm:1mm' must have one unit for FROM, TO and STEP"},
        {exampleWith({"--sweep=0:1x:0.1"}),
         "option '--sweep': '0:1x:0.1' has '1x', which is not a number with a unit (in, mm, cm)"},
        {exampleWith({"--format=xml", "-g", "0"}), "option '--format': 'xml' is not table, csv or json"},
        {exampleWith({"--flux=0"}), "option '--flux': '0' is not above 0"},
        {exampleWith({"--flux=3kG"}), "option '--flux': '3kG' is not a number with a unit (G, mT, T)"},
        {exampleWith({"--turns=-5"}), "option '--turns': '-5' is not above 0"},
        {exampleWith({"-u", "1", "--flux=1T"}),
         "option '--flux': '1T' asks for a gap, but with a permeability of 1 the gap changes nothing"},
        {exampleWith({"-u", "1", "--turns=700"}),
         "option '--turns': '700' asks for a gap, but with a permeability of 1 the gap changes nothing"},
        {exampleWith({"-u", "1", "--measured=240", "--wound=650"}),
         "option '--measured': '240' asks for a gap, but with a permeability of 1 the gap changes nothing"},
        {exampleWith({"-g0", "--bsat=-1"}), "option '--bsat': '-1' is not above 0"},
        {exampleWith({"-g0", "--awg=57"}),
         "option '--awg': '57' is not in the NEMA MW 1000 C table for heavy build (AWG 4.5 to 56)"},
        {exampleWith({"-g0", "--awg=-1"}),
         "option '--awg': '-1' is not in the NEMA MW 1000 C table for heavy build (AWG 4.5 to 56)"},
        {exampleWith({"-g0", "--awg=20.25"}),
         "option '--awg': '20.25' is not in the NEMA MW 1000 C table for heavy build (AWG 4.5 to 56)"},
        {exampleWith({"-g0", "--awg=4", "--insulation=quad"}),
         "option '--awg': '4' is not in the NEMA MW 1000 C table for quad build (AWG 6 to 53)"},
        {exampleWith({"-g0", "--insulation=double"}), "option '--insulation': 'double' is not single, heavy, triple or quad"},
        {exampleWith({"-g0", "--insulation=single"}), "option '--insulation': 'single' goes with a wire, and none was asked for"},
        {exampleWith({"-g0", "--wire=1mm", "--build=0", "--insulation=single"}),
         "option '--insulation': 'single' goes without --build, which gives the enamel itself"},
        {exampleWith({"-g0", "--wire=0.05cm", "--insulation=quad"}),
         "option '--insulation': 'quad' is not an IEC 60317 grade, and '0.05cm' is an IEC 60317 wire: use single, "
         "heavy or triple (grade 1, 2 or 3), or give its enamel with --build"},
        {exampleWith({"-g0", "--height=0"}), "option '--height': '0' is not above 0"},
        {{"-V", "1", "-I", "1", "-f", "1", "-g0", "--core=0077083A7", "--outside=4"}, 
         "option '--outside': '4' goes without --core, whose part number gives it"},
        {{"-V", "1", "-I", "1", "-f", "1", "-g0", "--core=0077083A7", "--inside=1"},
         "option '--inside': '1' goes without --core, whose part number gives it"},
        {{"-V", "1", "-I", "1", "-f", "1", "-g0", "--core=0077083A7", "-A", "1"},
         "option '--area': '1' goes without --core, whose part number gives it"},
        {{"-V", "1", "-I", "1", "-f", "1", "-g0", "--core=0077083A7", "--height=1"},
         "option '--height': '1' goes without --core, whose part number gives it"},
        {{"-V", "1", "-I", "1", "-f", "1", "-g0", "--core=0077083A7", "--material=N87"},
         "option '--material': 'N87' goes without --core, whose part number gives it"},
        {{"-V", "1", "-I", "1", "-f", "1", "-g0", "--core=B64290L0022X831"},
         "option '--core': 'B64290L0022X831' is not a part number in the catalogue; the nearest are B64290L0022X830, "
         "B64290L0062X830, B64290L0082X830, B64290L0022X037 and B64290L0038X830"},
        {exampleWith({"-g0", "--material=kool mu 61"}),
         "option '--material': 'kool mu 61' is not a material in the library; the nearest are Kool M\xc2\xb5 60, "
         "Kool M\xc2\xb5 14, Kool M\xc2\xb5 26, Kool M\xc2\xb5 40 and Kool M\xc2\xb5 75"},
        {{"-V", "1", "-g0", "--core=0077083A7"}, "the design needs --current, --frequency"},
        {exampleWith({"-g0", "--awg=20", "--wire=1mm"}),
         "option '--wire': '1mm' goes without --awg, which names a wire too"},
        {exampleWith({"-g0", "--build=0.002"}), "option '--build': '0.002' goes with --wire, which was not given"},
        {exampleWith({"-g0", "--wire=0"}), "option '--wire': '0' is not above 0"},
        {exampleWith({"-g0", "--wire=1e-200"}), "option '--wire': '1e-200' is too thin for a copper area"},
        {exampleWith({"-g0", "--wire=1mm", "--build=-1"}), "option '--build': '-1' is below 0"},
        {exampleWith({"-g0", "--awg=20", "--current-density=3"}),
         "option '--current-density': '3' chooses the gauge, so it goes without --awg and --wire"},
        {exampleWith({"-g0", "--wire=0.5mm", "--current-density=3"}),
         "option '--current-density': '3' chooses the gauge, so it goes without --awg and --wire"},
        {exampleWith({"-g0", "--current-density=0.0001"}),
         "option '--current-density': '0.0001' needs a wire thicker than any whole AWG of heavy build in the table for the current"},
        // The default density was used, so the message names the current, which was given.
        {exampleWith({"-I", "1000", "-g0", "--max-fill=30"}),
         "option '--current': '1000' needs a wire thicker than any whole AWG of heavy build in the table at 3 A/mm2, the default "
         "current density"},
        {exampleWith({"-g0", "--max-fill=100.5"}), "option '--max-fill': '100.5' is above 100"},
        {exampleWith({"-g0", "--max-fill=0"}), "option '--max-fill': '0' is not above 0"},
        {exampleWith({"-g0", "--ambient=40"}), "option '--ambient': '40' goes with a wound trial, and no wire was asked for"},
        {exampleWith({"-g0", "--awg=21", "--ambient=-300C"}),
         "option '--ambient': '-300C' is not between -234 and 1000 C, where copper's resistance has its line"},
        {exampleWith({"-g0", "--awg=21", "--max-rise=0"}), "option '--max-rise': '0' is not above 0"},
        {exampleWith({"-g0", "--awg=21", "--core-loss-density=-1"}), "option '--core-loss-density': '-1' is below 0"},
        {exampleWith({"-g0", "--awg=21", "--core-loss-density=2W/kg"}),
         "option '--core-loss-density': '2W/kg' is per kilogram, and no material is named (--material or --core) "
         "whose density would turn it into a loss per volume"},
        {exampleWith({"-g0", "--awg=21", "--core-loss-density=2W/kg", "--material=N30"}),
         "option '--core-loss-density': '2W/kg' is per kilogram, and the density of the material N30 is not on "
         "record: give the loss in mW/cm3 or W/m3"},
        {exampleWith({"--least-loss", "--awg=21"}),
         "option '--least-loss' needs the core's loss: name a material with a loss model on record (--material or "
         "--core) or give --core-loss-density"},
        {exampleWith({"--least-loss", "--awg=21", "--material=M400-50A"}),
         "option '--least-loss' needs the core's loss: name a material with a loss model on record (--material or "
         "--core) or give --core-loss-density"},
        {exampleWith({"-u", "1", "--least-loss", "--core-loss-density=1"}),
         "option '--least-loss' asks for a gap, but with a permeability of 1 the gap changes nothing"},
        {exampleWith({"-g0", "--measured=240"}), "option '--measured': '240' goes with --wound, which was not given"},
        {exampleWith({"-g0", "--wound=650"}), "option '--wound': '650' goes with --measured, which was not given"},
        {{"--=3"}, "unknown option '--=3'"},  // not "ambiguous" between every option
        {{"--list-cores", "--plot=cores.svg"},
         "option '--plot': 'cores.svg' goes with rows or a search, not with --list-cores"},
        {{"--list-cores=3C94", "-g", "0.1"}, "option '--gap': '0.1' goes without --list-cores, which takes only --format"},
        {{"-V", "120", "--list-materials"}, "option '--voltage': '120' goes without --list-materials, which takes only --format"},
        {{"--list-materials", "--list-cores"}, "option '--list-materials' goes without --list-cores, which takes only --format"},
        {{"--list-cores", "--least-loss"}, "option '--least-loss' goes without --list-cores, which takes only --format"},
        {{"--list-cores", "--sweep=0:1:0.1"},
         "option '--sweep': '0:1:0.1' goes without --list-cores, which takes only --format"},
        {exampleWith({"-g0", "--maker=TDK"}), "option '--maker': 'TDK' goes with --search"},
        {exampleWith({"-g0", "--allow-gap"}), "option '--allow-gap' goes with --search"},
        {exampleWith({"--measured=240mHz", "--wound=650"}),
         "option '--measured': '240mHz' is not a number with a unit (mH, H, uH)"},
        {exampleWith({"--measured=0", "--wound=650"}), "option '--measured': '0' is not above 0"},
        {exampleWith({"-g", std::string("\x01\xc3\xa9") + std::string(60, 'x')}),
         "option '--gap': '???xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx' is not a number with a unit (in, mm, cm)"},
    };
    // Every case is read on its own; since each read resets getopt_long, the order of the cases
    // changes no message.
    for (const Case& c : cases) {
        // The joined words head any failure, so a mismatch shows which command line gave it.
        SCOPED_TRACE(joined(c.args));
        EXPECT_EQ(c.problem, readArgs(c.args).problem);
    }
}

// -V, -I and -f take their units, a space apart or none; --inductance
// replaces -V, which follows from it as 2 PI f L I, and is the design's L.
TEST(ReadArguments, TheLineWithItsUnitsOrItsInductance) {
    // "0.12kV" is 120 V and "1200mA" is 1.2 A; "60 Hz", a space between number and unit, is taken,
    // while "60 " with a trailing space is refused in the first test.
    const ArgumentsRead units = readArgs({"-V", "0.12kV", "-I", "1200mA", "-f", "60 Hz", "--outside=4", "--inside=2",
                                          "-A", "1", "-u", "2000", "-g", "0"});
    ASSERT_EQ("", units.problem);
    EXPECT_EQ(120, units.rows.design.design.V);
    EXPECT_EQ(1.2, units.rows.design.design.I);
    EXPECT_EQ(60, units.rows.design.design.freq);
    // With no --inductance the design's L stays 0.
    EXPECT_EQ(0, units.rows.design.design.L);
    // With --inductance the voltage is derived: 2 PI * 50 Hz * 0.02 H * 3 A, about 18.85 V.
    const ArgumentsRead inductance = readArgs({"--inductance=20mH", "-I", "3A", "-f", "50Hz", "--outside=4",
                                               "--inside=2", "-A", "1", "-u", "2000", "-g", "0"});
    ASSERT_EQ("", inductance.problem);
    const Design& d = inductance.rows.design.design;
    EXPECT_EQ(0.02, d.L);
    EXPECT_EQ(6.283185307 * 50 * 0.02 * 3, d.V);  // (2 PI f) L I, in that order
    // The trial at a 0.1 in gap reports the inductance that was typed.
    EXPECT_EQ(0.02, trialAt(d, 0.1).L);           // the inductance asked for, not one worked back from V
    // A search reads the same line options, and its line keeps the inductance too.
    const ArgumentsRead search = readArgs({"--search", "--inductance=20mH", "-I", "3", "-f", "50"});
    ASSERT_EQ("", search.problem);
    EXPECT_EQ(0.02, search.search.line.L);
}

// Metric lengths and areas become inches and square inches: 101.6 mm is 4 in, 5.08 cm is 2 in,
// 645.16 mm2 is 1 in2.
TEST(ReadArguments, TheDesignInTheModelsUnits) {
    const ArgumentsRead read = readArgs({"-V", "230", "-I", "0.5", "-f", "50", "--outside=101.6mm", "--inside=5.08cm",
                                         "-A", "645.16mm2", "-u", "125", "-g", "0"});
    ASSERT_EQ("", read.problem);
    const Design& d = read.rows.design.design;
    EXPECT_EQ(230, d.V);
    EXPECT_EQ(0.5, d.I);
    EXPECT_EQ(50, d.freq);
    EXPECT_EQ(4, d.Dout);
    EXPECT_EQ(2, d.Din);
    EXPECT_EQ(1, d.A);
    EXPECT_EQ(125, d.ur);
    // D is 3 here, which is (4 + 2) / 2, the mean of the two diameters.
    EXPECT_EQ(3, d.D);
}

// Plain options keep their last value, but each of --gap, --sweep, --flux, --turns and -g adds one
// gap source in the order typed, five here.
TEST(ReadArguments, TheLastOfARepeatedOptionWinsButGapsAccumulateInOrder) {
    const ArgumentsRead read = readArgs(exampleWith(
        {"-V", "240", "--gap=0.05", "--sweep=0:0.1:0.05", "--flux=1T", "--turns=700", "-g1mm", "--bsat=1T",
         "--bsat=12000", "--bsat=0.5T", "--format=csv", "--format=json"}));
    ASSERT_EQ("", read.problem);
    const TrialRequest& r = read.rows;
    EXPECT_EQ(240, r.design.design.V);
    // --bsat was given three times: 1T, 12000 and 0.5T; the last, 0.5 T, is 5000 in the model's
    // units, as 1 T is 10000.
    EXPECT_EQ(5000, *r.design.Bsat);
    EXPECT_EQ(OutputFormat::Json, read.header.format);
    ASSERT_EQ(5u, r.gaps.size());
    EXPECT_EQ(GapKind::Given, r.gaps[0].kind);
    EXPECT_EQ(0.05, r.gaps[0].value);
    EXPECT_EQ(GapKind::Sweep, r.gaps[1].kind);
    // The sweep 0:0.1:0.05 gives 3 gaps: 0, 0.05 and 0.1 in.
    EXPECT_EQ(3u, r.gaps[1].sweep.count);
    EXPECT_EQ(GapKind::Flux, r.gaps[2].kind);
    EXPECT_EQ(10000, r.gaps[2].value);
    EXPECT_EQ(GapKind::Turns, r.gaps[3].kind);
    EXPECT_EQ(700, r.gaps[3].value);
    // -g1mm, with the value stuck to the letter, is 1 / 25.4 in.
    EXPECT_EQ(1 / 25.4, r.gaps[4].value);
    // The millimetres are kept from the typing rather than worked back from inches, so a table can
    // show "1" and not a rounded product.
    EXPECT_EQ(1.0, r.gaps[4].millimetres);  // as typed, not 25.4 * (1 / 25.4)
}

// Every kind of option given twice takes its last value: the names (a part,
// a material, a maker, a file), the words and the numbers alike.
TEST(ReadArguments, EveryKindOfRepeatedOptionTakesItsLast) {
    // A material, an insulation grade, a fill and a picture file, each given twice; the second of
    // each must win.
    const ArgumentsRead rows = readArgs(exampleWith({"-g0", "--material=N87", "--material=3C94", "--awg=21",
                                                     "--insulation=single", "--insulation=triple", "--max-fill=30",
                                                     "--max-fill=35", "--plot=a.svg", "--plot=b.png"}));
    ASSERT_EQ("", rows.problem);
    EXPECT_EQ("3C94", rows.rows.design.material->name);
    EXPECT_EQ(Insulation::Triple, rows.rows.design.winding->wire.insulation);
    EXPECT_EQ(35, rows.rows.design.winding->maxFillPercent);
    EXPECT_EQ("b.png", rows.header.plotFile);
    // Two part numbers: the second core's part number, material and sizes replace the first's.
    const ArgumentsRead core =
        readArgs({"-V", "120", "-I", "1.2", "-f", "60", "-g0", "--core=0077083A7", "--core=T107/65/25-3C94"});
    ASSERT_EQ("", core.problem);
    EXPECT_EQ("T107/65/25-3C94", core.rows.design.core->partNumber);
    // Three pairs of words for a search; the maker is kept in the case it was typed.
    const ArgumentsRead search =
        readArgs({"--search", "-V", "120", "-I", "1.2", "-f", "60", "--rank=volume", "--rank=rise", "--family=ferrite",
                  "--family=iron_powder", "--maker=tdk", "--maker=magnetics"});
    ASSERT_EQ("", search.problem);
    EXPECT_EQ(SearchRank::Rise, search.search.rank);
    EXPECT_EQ(MaterialFamily::IronPowder, search.search.filters.family);
    EXPECT_EQ("magnetics", search.search.filters.maker);
}

// A search winds each core within the fill and the current density given,
// else within 40 % and 6 A/mm2; and it checks the line as rows do.
TEST(ReadArguments, ASearchsLimitsAndItsLine) {
    // A search needs only the line: voltage, current and frequency, with no core sizes.
    const std::vector<std::string> line = {"--search", "-V", "120", "-I", "1.2", "-f", "60"};
    const ArgumentsRead plain = readArgs(line);
    ASSERT_EQ("", plain.problem);
    // A search's defaults are 40 % fill and 6 A/mm2, not the 3 A/mm2 that rows use to choose a
    // gauge.
    EXPECT_EQ(40, plain.search.maxFillPercent);
    EXPECT_EQ(6, plain.search.maxCurrentDensity);
    std::vector<std::string> limited = line;
    limited.insert(limited.end(), {"--max-fill=30", "--max-current-density=4"});
    const ArgumentsRead given = readArgs(limited);
    ASSERT_EQ("", given.problem);
    EXPECT_EQ(30, given.search.maxFillPercent);
    EXPECT_EQ(4, given.search.maxCurrentDensity);
    struct Case {
        std::vector<std::string> more;
        std::string problem;
    };
    // The line's checks and the fill's bound refuse a search with the same messages as rows.
    const Case cases[] = {
        {{"-V", "-0"}, "option '--voltage': '-0' is not above 0"},
        {{"-I", "0"}, "option '--current': '0' is not above 0"},
        {{"-f", "0"}, "option '--frequency': '0' is not above 0"},
        {{"--max-fill=100.5"}, "option '--max-fill': '100.5' is above 100"},
    };
    // Each case adds its words after the plain search line, so the later value overrides the valid
    // one given first.
    for (const Case& c : cases) {
        std::vector<std::string> args = line;
        args.insert(args.end(), c.more.begin(), c.more.end());
        SCOPED_TRACE(joined(args));
        EXPECT_EQ(c.problem, readArgs(args).problem);
    }
}

// A loss density typed in any of its units is the same watts per cubic metre:
// 1 mW/cm3 is 1e-3 W in 1e-6 m3, 1000 W/m3; one per kilogram takes the
// material's mass density from data/core_materials.csv (N87 4850 kg/m3, 3C94
// 4800 kg/m3).
TEST(ReadArguments, ALossDensityInEachUnitIsWattsPerCubicMetre) {
    // A loss density needs a wound trial, hence the gauge added to each case; the case lists only
    // the density and the material.
    struct Case {
        std::vector<std::string> more;
        double wattsPerCubicMetre;
    };
    // A bare number is mW/cm3: 10 becomes 10000 W/m3. Per kilogram it is multiplied by the mass
    // density: 2 * 4850 = 9700 and 0.5 * 4800 = 2400.
    const Case cases[] = {
        {{"--core-loss-density=10"}, 10000},
        {{"--core-loss-density=10mW/cm3"}, 10000},
        {{"--core-loss-density=5000W/m3"}, 5000},
        {{"--core-loss-density=2W/kg", "--material=N87"}, 9700},     // 2 * 4850
        {{"--core-loss-density=0.5W/kg", "--material=3C94"}, 2400},  // 0.5 * 4800
    };
    for (const Case& c : cases) {
        std::vector<std::string> more = {"-g0", "--awg=21"};
        more.insert(more.end(), c.more.begin(), c.more.end());
        SCOPED_TRACE(joined(more));
        const ArgumentsRead read = readArgs(exampleWith(more));
        ASSERT_EQ("", read.problem);
        ASSERT_TRUE(read.rows.design.givenLossDensity);
        EXPECT_EQ(c.wattsPerCubicMetre, *read.rows.design.givenLossDensity);
    }
}

// Each gap is checked twice: in inches for the model, and in millimetres as typed for the tables.
TEST(ReadArguments, AGapShowsItsMillimetresAsTyped) {
    struct Case {
        const char* gap;
        double inches;
        double millimetres;
    };
    // A bare number is inches: 0.05 in is 1.27 mm. "-0" is read as 0 and must come out as +0 in
    // both units.
    const Case cases[] = {
        {"1cm", 1 / 2.54, 10}, {"0.5cm", 0.5 / 2.54, 5}, {"2.54mm", 2.54 / 25.4, 2.54},
        {"0.05", 0.05, 1.27},  {"0.05in", 0.05, 1.27},   {"-0", 0, 0},
    };
    for (const Case& c : cases) {
        const ArgumentsRead read = readArgs(exampleWith({"-g", c.gap}));
        ASSERT_EQ("", read.problem) << c.gap;
        EXPECT_EQ(c.inches, read.rows.gaps[0].value) << c.gap;
        EXPECT_EQ(c.millimetres, read.rows.gaps[0].millimetres) << c.gap;
        // signbit tells -0 from +0, which == cannot, so a "-0" typed never shows as "-0" in
        // output.
        EXPECT_FALSE(std::signbit(read.rows.gaps[0].value)) << c.gap;
        EXPECT_FALSE(std::signbit(read.rows.gaps[0].millimetres)) << c.gap;
    }
}

// A gauge alone gives heavy build and a 40 % fill; with no --height, the height follows from the
// ring: 2 * A / (Dout - Din).
TEST(ReadArguments, TheWireAndItsLimits) {
    {
        const ArgumentsRead read = readArgs(exampleWith({"-g0", "--awg=21"}));
        ASSERT_EQ("", read.problem);
        ASSERT_TRUE(read.rows.design.winding);
        EXPECT_EQ(WireKind::Awg, read.rows.design.winding->wire.kind);
        EXPECT_EQ(21, read.rows.design.winding->wire.size);
        EXPECT_EQ(Insulation::Heavy, read.rows.design.winding->wire.insulation);
        EXPECT_EQ(40, read.rows.design.winding->maxFillPercent);
        // 2 * 1 in2 / (4 in - 2 in) = 1 in.
        EXPECT_EQ(1, read.rows.design.height);  // 2 * 1 in2 / (4 in - 2 in)
    }
    {
        // Half gauges are taken, and --insulation and --height override their defaults.
        const ArgumentsRead read = readArgs(exampleWith({"-g0", "--awg=24.5", "--insulation=single", "--height=1.5"}));
        ASSERT_EQ("", read.problem);
        EXPECT_EQ(24.5, read.rows.design.winding->wire.size);
        EXPECT_EQ(Insulation::Single, read.rows.design.winding->wire.insulation);
        EXPECT_EQ(1.5, read.rows.design.height);
    }
    {
        // --max-fill alone winds with the gauge for the default 3 A/mm2: 1.2 A needs 0.4 mm2, AWG 21.
        const ArgumentsRead read = readArgs(exampleWith({"-g0", "--max-fill=100"}));
        // The gauge is chosen even though no wire was named, since a fill limit needs a winding to
        // fill.
        ASSERT_EQ("", read.problem);
        EXPECT_EQ(21, read.rows.design.winding->wire.size);
        EXPECT_EQ(100, read.rows.design.winding->maxFillPercent);
    }
    {
        // 1.2 A / 6 A/mm2 = 0.2 mm2, and AWG 24 with 0.205 mm2 is the thinnest gauge with at least
        // that area.
        const ArgumentsRead read = readArgs(exampleWith({"-g0", "--current-density=6"}));
        ASSERT_EQ("", read.problem);
        EXPECT_EQ(24, read.rows.design.winding->wire.size);  // 0.2 mm2: AWG 24 has 0.205
    }
    {
        // A metric wire of the IEC table, in the grade of the insulation.
        const ArgumentsRead iec = readArgs(exampleWith({"-g0", "--wire=0.5mm"}));
        ASSERT_EQ("", iec.problem);
        EXPECT_EQ(WireKind::Iec, iec.rows.design.winding->wire.kind);
        EXPECT_EQ(0.5, iec.rows.design.winding->wire.size);
        EXPECT_EQ(iecWire(0.5, Insulation::Heavy)->insulated, iec.rows.design.winding->wire.insulated);
        // A diameter not in the table is bare, with the nearest gauge's enamel.
        const ArgumentsRead other = readArgs(exampleWith({"-g0", "--wire=0.0285"}));
        ASSERT_EQ("", other.problem);
        EXPECT_EQ(WireKind::Bare, other.rows.design.winding->wire.kind);
        EXPECT_EQ(bareWireWithNearestEnamel(0.0285, Insulation::Heavy)->insulated,
                  other.rows.design.winding->wire.insulated);
        // IEC 60317 has no quad build; a diameter not in its table takes the nearest gauge's quad enamel.
        const ArgumentsRead quad = readArgs(exampleWith({"-g0", "--wire=0.51mm", "--insulation=quad"}));
        ASSERT_EQ("", quad.problem);
        EXPECT_EQ(WireKind::Bare, quad.rows.design.winding->wire.kind);
        EXPECT_EQ(bareWireWithNearestEnamel(0.51 / 25.4, Insulation::Quad)->insulated,
                  quad.rows.design.winding->wire.insulated);
        // With --build the diameter is bare and the enamel as given, in the table or not.
        const ArgumentsRead given = readArgs(exampleWith({"-g0", "--wire=0.5mm", "--build=0"}));
        ASSERT_EQ("", given.problem);
        EXPECT_EQ(WireKind::Bare, given.rows.design.winding->wire.kind);
        EXPECT_EQ(0.5 / 25.4, given.rows.design.winding->wire.bare);
        EXPECT_EQ(0.5 / 25.4, given.rows.design.winding->wire.insulated);
    }
    // Without --awg, --wire, --current-density or --max-fill there is no winding at all.
    EXPECT_FALSE(readArgs(exampleWith({"-g0"})).rows.design.winding);
}

// A part number gives the core's dimensions, its rectangular section and its
// material; the material gives the permeability and Bsat unless they are given.
TEST(ReadArguments, AStockCoreAndItsMaterial) {
    // The line and a zero gap, with no core sizes, so that a part number must supply them.
    const std::vector<std::string> line = {"-V", "120", "-I", "1.2", "-f", "60", "-g", "0"};
    // Adds the case's words after the line and reads the whole.
    auto with = [&line](std::vector<std::string> more) {
        std::vector<std::string> args = line;
        args.insert(args.end(), more.begin(), more.end());
        return readArgs(args);
    };
    // TDK B64290L0022X830, N30: 41.8 / 26.2 / 12.5 mm; N30 has ui 4300 and no Bsat on record.
    const ArgumentsRead tdk = with({"--core=b64290-l0022-x830"});
    ASSERT_EQ("", tdk.problem);
    const WoundDesign& r = tdk.rows.design;
    EXPECT_EQ("B64290L0022X830", r.core->partNumber);
    EXPECT_EQ(41.8 / 25.4, r.design.Dout);
    EXPECT_EQ(26.2 / 25.4, r.design.Din);
    // The section is the ring's width times its height, (41.8 - 26.2) / 2 * 12.5 = 97.5 mm2,
    // turned to square inches by dividing by 645.16.
    EXPECT_EQ((41.8 - 26.2) / 2 * 12.5 / 645.16, r.design.A);
    EXPECT_EQ(12.5 / 25.4, r.height);
    EXPECT_EQ(4300, r.design.ur);
    // No Bsat is set when the material has none on record and none is typed.
    EXPECT_FALSE(r.Bsat);
    // Magnetics 0077083A7, Kool Mu 60: ui 60, Bsat 1.05 T on record at 25 C only.
    const ArgumentsRead kool = with({"--core=0077083A7"});
    ASSERT_EQ("", kool.problem);
    EXPECT_EQ(60, kool.rows.design.design.ur);
    EXPECT_EQ(10500, *kool.rows.design.Bsat);
    EXPECT_EQ(BsatBasis::At25C, kool.rows.design.bsatBasis);
    // N87 has both: the 100 C figure (0.39 T) serves until the temperature is known.
    const ArgumentsRead n87 = readArgs(exampleWith({"--material=n87", "-g", "0"}));
    ASSERT_EQ("", n87.problem);
    EXPECT_EQ(2000, n87.rows.design.design.ur);  // --permeability was given and wins
    EXPECT_EQ(3900, *n87.rows.design.Bsat);
    EXPECT_EQ(BsatBasis::At100C, n87.rows.design.bsatBasis);
    // Values typed beside a part number override its material's: -u and --bsat win, and the basis
    // becomes Given.
    const ArgumentsRead overridden = with({"--core=0077083A7", "-u", "75", "--bsat=1T"});
    EXPECT_EQ(75, overridden.rows.design.design.ur);
    EXPECT_EQ(10000, *overridden.rows.design.Bsat);
    EXPECT_EQ(BsatBasis::Given, overridden.rows.design.bsatBasis);
    // A material without a permeability on record needs one typed.
    EXPECT_EQ("the design needs --permeability (the material 43 has no permeability on record)",
              with({"--outside=1", "--inside=0.5", "-A", "0.1", "--material=43"}).problem);
}

// Help is reached by its full name, by the unique abbreviation "--hel" and by its letter.
TEST(ReadArguments, HelpAndVersionNeedNothingElse) {
    EXPECT_EQ(Action::Help, readArgs({"--help"}).action);
    EXPECT_EQ(Action::Help, readArgs({"--hel"}).action);
    EXPECT_EQ(Action::Help, readArgs({"-h"}).action);
    // The first of them is carried out, and nothing after it is read.
    struct Case {
        std::vector<std::string> args;
        Action action;
    };
    // Once the first of --help and --version is met the read stops, so a later unknown option, an
    // operand or a gap below 0 is never seen and no problem is set.
    const Case firstWins[] = {
        {{"--version", "--help"}, Action::Version},
        {{"--help", "--version"}, Action::Help},
        {{"--help", "--bogus"}, Action::Help},
        {{"--help", "foo"}, Action::Help},
        {{"-V", "120", "--version", "-g", "-1"}, Action::Version},
    };
    // The first word identifies each case in a failure.
    for (const Case& c : firstWins) {
        const ArgumentsRead read = readArgs(c.args);
        EXPECT_EQ("", read.problem) << c.args[0];
        EXPECT_EQ(c.action, read.action) << c.args[0];
    }
    // What comes before them is read as ever.
    EXPECT_EQ("unknown option '--bogus'", readArgs({"--bogus", "--help"}).problem);
    // "--he" could be --height or --help, so it is refused rather than taken as help.
    EXPECT_EQ("option '--he' is ambiguous: --height, --help", readArgs({"--he"}).problem);
    EXPECT_EQ(Action::Version, readArgs({"--version"}).action);
    EXPECT_EQ("", readArgs({"--version"}).problem);
    // Read again and again in one process, getopt's state is reset each time.
    EXPECT_EQ("unknown option '-x'", readArgs({"-V", "1", "-xy"}).problem);
    EXPECT_EQ("unknown option '-x'", readArgs({"-V", "1", "-xy"}).problem);
}

}  // namespace
}  // namespace ballast
