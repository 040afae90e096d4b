// The units the command line reads values in and shows them in: each kind of
// quantity with the model's own unit first (volts, amperes, hertz, inches,
// square inches, gauss,
// millihenries, degrees Celsius, amperes per square millimetre, milliwatts per
// cubic centimetre) and the factor of every other suffix, each applied by one
// multiplication or division. The model's own constants (the 39.37 inches to
// the metre inside uo, the 0.00064516 square metres in a square inch, the
// 10000 gauss in a tesla) stay with the model in design/design.h.
//
// The awkward case: a loss density given per kilogram becomes one per volume
// only with the core material's density, so that unit is converted where the
// material is known, not here.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "numbers/decimal_scan.h"

namespace ballast {

enum class UnitKind {
    None,            // a plain number: permeability, turns, percent, a gauge
    Voltage,         // volts; V, mV, kV
    Current,         // amperes; A, mA
    Frequency,       // hertz; Hz, kHz
    Length,          // inches; in, mm, cm
    Area,            // square inches; in2, mm2, cm2
    Flux,            // gauss; G, mT, T
    Inductance,      // millihenries; mH, H, uH
    Temperature,     // degrees Celsius; C
    CurrentDensity,  // amperes per square millimetre; A/mm2
    LossDensity,     // milliwatts per cubic centimetre; mW/cm3, W/m3, W/kg
};

enum class UnitOperation { Same, Multiply, Divide, PerKilogram };

struct Unit {
    UnitKind kind;
    std::string_view suffix;
    UnitOperation operation;  // how a value in this unit becomes one in the model's
    double factor;
};

inline constexpr double kMillimetresPerInch = 25.4;
inline constexpr double kCentimetresPerInch = 2.54;
inline constexpr double kMillimetresPerCentimetre = 10;
inline constexpr double kMetresPerInch = 0.0254;
inline constexpr double kSquareMillimetresPerSquareInch = 645.16;
inline constexpr double kSquareCentimetresPerSquareInch = 6.4516;
inline constexpr double kCubicMillimetresPerCubicCentimetre = 1000;
inline constexpr double kCubicCentimetresPerCubicMetre = 1e6;
// Cubic centimetres in a cubic inch: 2.54^3.
inline constexpr double kCubicCentimetresPerCubicInch = kCentimetresPerInch * kCentimetresPerInch * kCentimetresPerInch;
// W/m3 per mW/cm3: 1 mW/cm3 is 1e-3 W per 1e-6 m3.
inline constexpr double kWattsPerCubicMetrePerMilliwattPerCubicCentimetre = 1000;
inline constexpr double kInchesPerFoot = 12;

inline constexpr Unit kUnits[] = {
    {UnitKind::Voltage, "V", UnitOperation::Same, 1},
    {UnitKind::Voltage, "mV", UnitOperation::Divide, 1000},
    {UnitKind::Voltage, "kV", UnitOperation::Multiply, 1000},
    {UnitKind::Current, "A", UnitOperation::Same, 1},
    {UnitKind::Current, "mA", UnitOperation::Divide, 1000},
    {UnitKind::Frequency, "Hz", UnitOperation::Same, 1},
    {UnitKind::Frequency, "kHz", UnitOperation::Multiply, 1000},
    {UnitKind::Length, "in", UnitOperation::Same, 1},
    {UnitKind::Length, "mm", UnitOperation::Divide, kMillimetresPerInch},
    {UnitKind::Length, "cm", UnitOperation::Divide, kCentimetresPerInch},
    {UnitKind::Area, "in2", UnitOperation::Same, 1},
    {UnitKind::Area, "mm2", UnitOperation::Divide, kSquareMillimetresPerSquareInch},
    {UnitKind::Area, "cm2", UnitOperation::Divide, kSquareCentimetresPerSquareInch},
    {UnitKind::Flux, "G", UnitOperation::Same, 1},
    {UnitKind::Flux, "mT", UnitOperation::Multiply, 10},
    {UnitKind::Flux, "T", UnitOperation::Multiply, 10000},
    {UnitKind::Inductance, "mH", UnitOperation::Same, 1},
    {UnitKind::Inductance, "H", UnitOperation::Multiply, 1000},
    {UnitKind::Inductance, "uH", UnitOperation::Divide, 1000},
    {UnitKind::Temperature, "C", UnitOperation::Same, 1},
    {UnitKind::CurrentDensity, "A/mm2", UnitOperation::Same, 1},
    {UnitKind::LossDensity, "mW/cm3", UnitOperation::Same, 1},
    {UnitKind::LossDensity, "W/m3", UnitOperation::Divide, kWattsPerCubicMetrePerMilliwattPerCubicCentimetre},
    {UnitKind::LossDensity, "W/kg", UnitOperation::PerKilogram, 1},
};

// The unit of `kind` written `suffix`; "" is the model's own unit. nullptr
// when `kind` has no such unit.
const Unit* findUnit(UnitKind kind, std::string_view suffix);

// The suffixes of `kind`, for messages: "in, mm, cm"; "" for UnitKind::None.
std::string unitList(UnitKind kind);

// `value` in `unit` converted into the model's unit by its one operation
// (PerKilogram units are returned unchanged).
double toModelUnit(double value, const Unit& unit);

// A length unit's exact relation to millimetres: one of its units is
// `multiplier` * 10^`exponent` mm (an inch is 254e-1 mm). So a length typed
// in any unit can be shown in millimetres as typed, rounded once.
struct ExactMillimetres {
    std::uint32_t multiplier;
    int exponent;
};
ExactMillimetres exactMillimetres(const Unit& lengthUnit);

// A length written as `decimal` in `lengthUnit`, in millimetres: the decimal
// scaled exactly and rounded once (never -0), so 0.1 in is 2.54 mm.
double millimetresOf(const DecimalNumber& decimal, const Unit& lengthUnit);

// A length of `inches` in millimetres as its shortest text reads: what a gap
// printed in full and typed back shows, 0.4486 in as 11.39444 mm.
double millimetresAsPrinted(double inches);

}  // namespace ballast
