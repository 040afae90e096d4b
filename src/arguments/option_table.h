// The command line's options in one table: each option's long name, short
// letter, the kind and unit of its value, its help line and its default.
// getopt_long's table, the --help text and every message take their names
// from here, so an option is spelled once; the defaults are the engine's own
// constants, so --help says what the code does.
//
// The awkward case: getopt_long keeps its state in globals, so options are
// read by one caller at a time (readArguments resets that state first).
#pragma once

#include <getopt.h>

#include <cstddef>
#include <limits>
#include <span>
#include <string>
#include <string_view>

#include "units/units.h"

namespace ballast {

enum class OptionId {
    Voltage,
    Current,
    Frequency,
    Inductance,
    Outside,
    Inside,
    Area,
    Permeability,
    Core,
    Material,
    Height,
    Gap,
    Sweep,
    Flux,
    Turns,
    LeastLoss,
    Bsat,
    Awg,
    Wire,
    Build,
    Insulation,
    CurrentDensity,
    MaxFill,
    Ambient,
    MaxRise,
    CoreLossDensity,
    MinCurrent,
    MaxCurrent,
    Measured,
    Wound,
    Format,
    Plot,
    Quiet,
    Search,
    Maker,
    Family,
    MaxOutside,
    MaxHeight,
    AllowGap,
    MaxCurrentDensity,
    Rank,
    Top,
    DesignsPerCore,
    MaxFluxPercent,
    ThickestAwg,
    Verbose,
    ListCores,
    ListMaterials,
    Catalogue,
    Help,
    Version,
    Count,  // not an option: how many there are
};

inline constexpr std::size_t kOptionCount = static_cast<std::size_t>(OptionId::Count);

enum class ValueKind {
    None,          // a flag
    Number,        // a number in full, with a suffix of `unit`
    Word,          // one of a few words
    Text,          // any text: a part number, a material's name
    OptionalText,  // a flag that may take a text: --list-cores[=TEXT]
    Sweep,         // FROM:TO:STEP
};

// The help text's headings, in order.
enum class OptionGroup { Design, Gaps, Questions, Trim, Output, Search, Catalogue };

struct OptionSpec {
    OptionId id;
    std::string_view name;    // the long name, without "--"
    char letter;              // the short letter, 0 for none
    ValueKind value;
    UnitKind unit;            // for ValueKind::Number
    std::string_view valueName;  // shown in --help: "VOLTS", "LENGTH"
    OptionGroup group;
    std::string_view help;    // the help line; '\n' starts a continuation line, "{}" stands for the default
    double defaultNumber = std::numeric_limits<double>::quiet_NaN();  // NaN: none, or not a number
};

std::span<const OptionSpec> optionTable();
const OptionSpec& optionSpec(OptionId id);

// "--voltage".
std::string longName(OptionId id);

// Whether `id` goes only with --search: the options of its heading but
// --search itself.
bool searchOnly(OptionId id);

// getopt_long's table and short-option string, made from optionTable(). An
// option's getopt code is kFirstOptionCode + its OptionId.
inline constexpr int kFirstOptionCode = 1000;
const ::option* getoptTable();
const char* getoptShortOptions();

// The whole --help text, every line within 80 columns.
std::string helpText();

}  // namespace ballast
