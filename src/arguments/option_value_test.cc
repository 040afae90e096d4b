/*
 * Table-driven tests of the forms readOptionNumber accepts, how it handles suffixes and spaces,
 * its exact refusal messages and its never -0 result. Also tests that inQuotes cuts values at 40
 * characters and masks unprintable bytes.
 */
#include "arguments/option_value.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace ballast {
namespace {

TEST(ReadOptionNumber, ANumberInFullWithASuffixOfItsKind) {
    struct Case {
        const char* text;
        UnitKind kind;
        double value;       // NAN: refused
        const char* problem;
    };
    // Covers signs, bare points, exponents, spaced units, the case of units and each refusal
    // message. "2.5mT" gives 25 because flux is held in gauss, so "1e308T" is finite as typed but
    // overflows once multiplied by 10000. The long decimal is the exact value of the double 0.1
    // and reads back as it.
    const Case cases[] = {
        {"4", UnitKind::Length, 4, ""},
        {"4in", UnitKind::Length, 4, ""},
        {"101.6mm", UnitKind::Length, 4, ""},
        {"10.16cm", UnitKind::Length, 4, ""},
        {"645.16mm2", UnitKind::Area, 1, ""},
        {"2.5mT", UnitKind::Flux, 25, ""},
        {"250uH", UnitKind::Inductance, 0.25, ""},
        {"+5", UnitKind::None, 5, ""},
        {"5.", UnitKind::None, 5, ""},
        {".5e1", UnitKind::None, 5, ""},
        {"-0", UnitKind::None, 0, ""},
        {"0.1000000000000000055511151231257827021181583404541015625", UnitKind::None, 0.1, ""},
        {"12x", UnitKind::None, NAN, "is not a number"},
        {"1,2", UnitKind::None, NAN, "is not a number"},
        {"0x10", UnitKind::None, NAN, "is not a number"},
        {"", UnitKind::None, NAN, "is an empty value"},
        {" 5", UnitKind::None, NAN, "is not a number"},
        {"5 ", UnitKind::None, NAN, "is not a number"},
        {"inf", UnitKind::None, NAN, "is not a number"},
        {"1e", UnitKind::None, NAN, "is not a number"},
        {"1e400", UnitKind::None, NAN, "is not a finite number"},
        {"1e308T", UnitKind::Flux, NAN, "is not a finite number"},  // finite typed, not once converted
        {"1e-400", UnitKind::None, NAN, "is not 0 but too small for a number"},
        {"4mm", UnitKind::None, NAN, "is not a number"},
        {"4mm2", UnitKind::Length, NAN, "is not a number with a unit (in, mm, cm)"},
        {"4 mm", UnitKind::Length, 4 / 25.4, ""},  // a unit may stand a space apart
        {"4 ", UnitKind::Length, NAN, "is not a number with a unit (in, mm, cm)"},
        {"4 4", UnitKind::None, NAN, "is not a number"},
        {"50 Hz", UnitKind::Frequency, 50, ""},
        {"1.2kHz", UnitKind::Frequency, 1200, ""},
        {"120V", UnitKind::Voltage, 120, ""},
        {"500mA", UnitKind::Current, 0.5, ""},
        {"4MM", UnitKind::Length, NAN, "is not a number with a unit (in, mm, cm)"},
    };
    for (const Case& c : cases) {
        OptionNumber number;
        const std::string problem = readOptionNumber(c.text, c.kind, number);
        EXPECT_EQ(c.problem, problem) << c.text;
        // A refused case checks only its message. An accepted one also checks the value exactly
        // and that it is not -0, which the "-0" case tests.
        if (!std::isnan(c.value)) {
            EXPECT_EQ(c.value, number.value) << c.text;
            EXPECT_FALSE(std::signbit(number.value)) << c.text;
        }
    }
}

TEST(InQuotes, AtMostFortyCharactersAndOnlyPrintableOnes) {
    EXPECT_EQ("'1e309'", inQuotes("1e309"));
    EXPECT_EQ("''", inQuotes(""));
    // The tab becomes one '?', and the two UTF-8 bytes of the micro sign become two.
    EXPECT_EQ("'a?b??c'", inQuotes("a\tb\xc2\xb5" "c"));
    // A 100-character value shows only its first 40 characters.
    EXPECT_EQ("'" + std::string(40, '9') + "'", inQuotes(std::string(100, '9')));
}

}  // namespace
}  // namespace ballast
