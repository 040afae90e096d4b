/*
 * Holds every command-line option in one constexpr table indexed by OptionId. From it the file
 * builds getopt_long's long-option array and short-option string, once on first use, and the
 * --help text grouped under headings. Lookups by id index the table directly, which the
 * static_asserts keep valid. helpWithDefault fills each help line's "{}" with the shortest text of
 * its default, so --help shows the engine's own constants.
 */
#include "arguments/option_table.h"

#include <vector>

#include "numbers/shortest_text.h"
#include "trials/search_request.h"
#include "trials/wound_design.h"

namespace ballast {
namespace {

using enum OptionId;
using K = ValueKind;
using U = UnitKind;
using G = OptionGroup;

// Rows must keep OptionId's order, one row per id, as the asserts below check. A row's group picks
// its heading, and its place in the table sets its place under that heading. Help may hold '\n'
// for continuation lines and one "{}" that the trailing defaultNumber fills.
constexpr OptionSpec kOptions[] = {
    {Voltage, "voltage", 'V', K::Number, U::Voltage, "VOLTS", G::Design, "rms voltage across the ballast"},
    {Current, "current", 'I', K::Number, U::Current, "AMPS", G::Design, "rms current through the ballast"},
    {Frequency, "frequency", 'f', K::Number, U::Frequency, "HZ", G::Design, "line frequency"},
    {Inductance, "inductance", 0, K::Number, U::Inductance, "INDUCTANCE", G::Design,
     "the inductance asked for, instead of -V (mH,\nH, uH; the voltage follows from -I and -f)"},
    {Outside, "outside", 0, K::Number, U::Length, "LENGTH", G::Design, "outside diameter of the toroid"},
    {Inside, "inside", 0, K::Number, U::Length, "LENGTH", G::Design, "inside diameter of the toroid"},
    {Area, "area", 'A', K::Number, U::Area, "AREA", G::Design, "cross-sectional area of the core"},
    {Permeability, "permeability", 'u', K::Number, U::None, "UR", G::Design,
     "relative permeability of the core material"},
    {Core, "core", 0, K::Text, U::None, "PART", G::Design,
     "a stock toroid by its part number, for the\ndiameters, the area, the height and the material"},
    {Material, "material", 0, K::Text, U::None, "NAME", G::Design,
     "the core material, for UR and the saturation\nflux density (any case; u or mu for the mu sign)"},
    {Height, "height", 0, K::Number, U::Length, "LENGTH", G::Design,
     "height of a toroid typed by hand, for the\nwinding (default: 2 AREA / (OUTSIDE - INSIDE))"},
    {Gap, "gap", 'g', K::Number, U::Length, "LENGTH", G::Gaps, "a trial gap"},
    {Sweep, "sweep", 0, K::Sweep, U::Length, "FROM:TO:STEP", G::Gaps,
     "gaps FROM, FROM+STEP, ... up to TO (LENGTHs)"},
    {Flux, "flux", 0, K::Number, U::Flux, "FLUX", G::Gaps, "the gap whose peak flux density is FLUX"},
    {Turns, "turns", 0, K::Number, U::None, "N", G::Gaps, "the gap that takes N turns"},
    {LeastLoss, "least-loss", 0, K::None, U::None, "", G::Gaps,
     "the gap with the least loss when the part has\nwarmed up, among those whose winding fits"},
    {Bsat, "bsat", 0, K::Number, U::Flux, "FLUX", G::Questions, "saturation flux density of the core material"},
    {Awg, "awg", 0, K::Number, U::None, "GAUGE", G::Questions, "wind with NEMA MW 1000 C wire of AWG GAUGE"},
    {Wire, "wire", 0, K::Number, U::Length, "LENGTH", G::Questions,
     "wind with IEC 60317 wire of this bare diameter,\nor copper of this diameter not in the table..."},
    {Build, "build", 0, K::Number, U::Length, "LENGTH", G::Questions,
     "...whose enamel adds this to it (default: the\nnearest gauge's; with --build, --wire is bare)"},
    {Insulation, "insulation", 0, K::Word, U::None, "BUILD", G::Questions,
     "the enamel: single, heavy (the default), triple\nor quad build (IEC 60317 wire: no quad)"},
    {CurrentDensity, "current-density", 0, K::Number, U::CurrentDensity, "A_MM2", G::Questions,
     "wind with the thinnest whole AWG that carries\nthe current at this many A/mm2 (default {})", kDefaultCurrentDensity},
    {MaxFill, "max-fill", 0, K::Number, U::None, "PERCENT", G::Questions,
     "the most of the hole's area the turns may fill,\ncounted over their enamel (default {}; at\nmost 100)",
     kDefaultMaxFillPercent},
    {Ambient, "ambient", 0, K::Number, U::Temperature, "CELSIUS", G::Questions,
     "the air around the part (default {}, a closed\nfitting)", kDefaultAmbientC},
    {MaxRise, "max-rise", 0, K::Number, U::Temperature, "CELSIUS", G::Questions,
     "the most the winding may rise above it\n(default {})", kDefaultMaxRiseC},
    {CoreLossDensity, "core-loss-density", 0, K::Number, U::LossDensity, "DENSITY", G::Questions,
     "the core's loss at the operating point, for a\nmaterial with no loss model (mW/cm3)"},
    {MinCurrent, "min-current", 0, K::Number, U::Current, "AMPS", G::Questions,
     "the inductance at this least current, and\nwhether it holds the one required"},
    {MaxCurrent, "max-current", 0, K::Number, U::Current, "AMPS", G::Questions,
     "the peak flux density at this most current,\nand whether it saturates the core"},
    {Measured, "measured", 0, K::Number, U::Inductance, "INDUCTANCE", G::Trim, "what the trial winding measured"},
    {Wound, "wound", 0, K::Number, U::None, "TURNS", G::Trim, "the turns of the trial winding"},
    {Format, "format", 0, K::Word, U::None, "FORMAT", G::Output, "table (the default), csv or json"},
    {Plot, "plot", 0, K::Text, U::None, "FILE", G::Output,
     "also draw the rows into FILE (.svg or .png)\nwith gnuplot"},
    {Quiet, "quiet", 'q', K::None, U::None, "", G::Output, "write no notes on standard error, only errors"},
    {Search, "search", 0, K::None, U::None, "", G::Search,
     "the stock toroids, gaps and wires that work for\n-V, -I and -f, best first"},
    {Maker, "maker", 0, K::Text, U::None, "TEXT", G::Search, "only cores whose maker holds TEXT"},
    {Family, "family", 0, K::Word, U::None, "FAMILY", G::Search,
     "only ferrite, alloy_powder, iron_powder or\nsilicon_steel (--material=TEXT: whose material\nholds TEXT)"},
    {MaxOutside, "max-outside", 0, K::Number, U::Length, "LENGTH", G::Search, "only cores at most this wide"},
    {MaxHeight, "max-height", 0, K::Number, U::Length, "LENGTH", G::Search, "only cores at most this high"},
    {AllowGap, "allow-gap", 0, K::None, U::None, "", G::Search,
     "gap powder cores too (their gap is otherwise\nthe distributed one: gap 0)"},
    {MaxCurrentDensity, "max-current-density", 0, K::Number, U::CurrentDensity, "A_MM2", G::Search,
     "wind with every AWG at most this dense\n(default {}), up to the thickest that fits", kDefaultMaxCurrentDensity},
    {Rank, "rank", 0, K::Word, U::None, "KEY", G::Search,
     "best first by size (the default: the smallest\nwound part), loss, volume, rise or copper; ties\nby volume, then loss"},
    {Top, "top", 0, K::Number, U::None, "N", G::Search, "show the best N cores (default {})", double{kDefaultTop}},
    {DesignsPerCore, "designs-per-core", 0, K::Number, U::None, "N", G::Search,
     "show up to N designs of each core (default {})", double{kDefaultDesignsPerCore}},
    {MaxFluxPercent, "max-flux-percent", 0, K::Number, U::None, "PERCENT", G::Search,
     "only designs whose peak flux density is at most\nthis much of the hot Bsat (default {})",
     kDefaultMaxFluxPercent},
    {ThickestAwg, "thickest-awg", 0, K::Number, U::None, "GAUGE", G::Search,
     "wind with no wire thicker than AWG GAUGE"},
    {Verbose, "verbose", 0, K::None, U::None, "", G::Search, "list the cores skipped, and why"},
    {ListCores, "list-cores", 0, K::OptionalText, U::None, "TEXT", G::Catalogue,
     "list the stock toroids whose part number, maker\nor material holds TEXT (all without it)"},
    {ListMaterials, "list-materials", 0, K::OptionalText, U::None, "TEXT", G::Catalogue,
     "list the core materials whose name, maker or\nfamily holds TEXT (all without it)"},
    {Catalogue, "catalogue", 0, K::Text, U::None, "FILE", G::Catalogue,
     "add the cores or materials of FILE, a csv with\ndata/'s header (repeatable)"},
    {Help, "help", 'h', K::None, U::None, "", G::Output, "show this help and exit"},
    {Version, "version", 0, K::None, U::None, "", G::Output, "show the version and exit"},
};

// optionSpec finds an option by its place in the table.
constexpr bool inOrderOfTheirIds() {
    // Row i must carry id i; one row out of place fails the build.
    for (std::size_t i = 0; i < std::size(kOptions); ++i) {
        if (static_cast<std::size_t>(kOptions[i].id) != i) return false;
    }
    return true;
}
static_assert(inOrderOfTheirIds(), "kOptions must list the options in the order of OptionId");
// Together with the order check, this makes the table exactly one row per id, with Count excluded.
static_assert(std::size(kOptions) == kOptionCount, "kOptions must list every option of OptionId");

// Indexed by OptionGroup's value: helpText prints heading g above the options whose group is g, so
// these must keep that enum's order and count.
constexpr std::string_view kHeadings[] = {
    "The design (all seven are needed; a stock core and its material give some):",
    "The gaps (at least one; rows come in the order given; each repeatable):",
    "Questions of each trial (any of the wire's options winds each trial, and a\nwound trial says whether it runs cool):",
    "Trim after measuring a trial winding (the two go together):",
    "Output:",
    "Searching the catalogue (with --search; --insulation, --max-fill, --ambient\nand --max-rise apply):",
    "The catalogue (in the format of --format):",
};

// Printed before every heading; kHelpTail follows the last option.
constexpr std::string_view kHelpHead =
    "Usage: ballast [OPTION]...\n"
    "Size the winding of a ballast inductor on a gapped toroidal core.\n"
    "With no option, ask for the design on the console and write the last trial\n"
    "to ballast_out.txt; with options, print one row a trial gap on standard output.\n";

constexpr std::string_view kHelpTail =
    "\n"
    "LENGTH is in inches, or ends in in, mm or cm; AREA is in square inches, or\n"
    "ends in in2, mm2 or cm2; FLUX is in gauss, or ends in G, mT or T; INDUCTANCE\n"
    "is in millihenries, or ends in mH, H or uH; CELSIUS may end in C; A_MM2 may\n"
    "end in A/mm2; DENSITY is in mW/cm3, or ends in mW/cm3, W/m3 or W/kg (with\n"
    "the material's density).\n"
    "\n"
    "Example:\n"
    "  ballast -V 120 -I 1.2 -f 60 --outside 4 --inside 2 -A 1 -u 2000 \\\n"
    "          --sweep=0.01:0.1:0.01 --format=csv > sweep.csv\n"
    "\n"
    "Exit status: 0 when all went well. With options, 1 when standard output\n"
    "failed, --turns asks fewer turns than the core needs, --least-loss finds no\n"
    "gap, a search finds nothing that works or a picture was not drawn; 2 when the\n"
    "command line is wrong or a design's results are not finite numbers. With no\n"
    "option, 1 when the input ended before a trial or the output or the report\n"
    "failed.\n";

// Where the help lines begin.
constexpr std::size_t kHelpColumn = 29;

// getopt_long needs a null-terminated ::option array and a short-option string; both are built
// together from kOptions.
struct GetoptTables {
    std::vector<::option> options;
    std::string shortOptions;
};

const GetoptTables& getoptTables() {
    // Built on the first call and kept in a function-local static. The long names point into
    // kOptions' string_views, which view string literals, so each is NUL-terminated as getopt_long
    // needs.
    static const GetoptTables tables = [] {
        GetoptTables t;
        // ':' first: a missing value is told apart from an unknown option.
        t.shortOptions = ":";
        for (const OptionSpec& option : kOptions) {
            // A flag takes no value, --list-cores-style text is optional, and every other kind
            // requires a value.
            const int hasValue = option.value == ValueKind::None           ? no_argument
                                 : option.value == ValueKind::OptionalText ? optional_argument
                                                                         : required_argument;
            // The flag pointer is nullptr, so getopt_long returns val: kFirstOptionCode plus the
            // id, which maps back to the OptionId by subtraction.
            t.options.push_back({option.name.data(), hasValue, nullptr, kFirstOptionCode + static_cast<int>(option.id)});
            if (option.letter != 0) {
                // Only lettered options join the short string, and a required value adds ':' after
                // the letter. With this table that gives ":V:I:f:A:u:g:qh", where q and h take
                // none. An optional value adds nothing.
                t.shortOptions += option.letter;
                if (hasValue == required_argument) t.shortOptions += ':';
            }
        }
        // The all-zero entry ends the array, as getopt_long requires.
        t.options.push_back({nullptr, 0, nullptr, 0});
        return t;
    }();
    return tables;
}

// An option's help line with its default written where "{}" stands.
std::string helpWithDefault(const OptionSpec& option) {
    std::string help(option.help);
    // Only the first "{}" is replaced. Help without one comes back unchanged and never reads
    // defaultNumber, which is NaN for such rows.
    const std::size_t at = help.find("{}");
    if (at == std::string::npos) return help;
    std::string number;
    // The default is written as the shortest text appendShortest gives for the double.
    appendShortest(number, option.defaultNumber);
    return help.replace(at, 2, number);
}

}  // namespace

std::span<const OptionSpec> optionTable() { return kOptions; }

// id must be a real option and not Count, which would index one past the table.
const OptionSpec& optionSpec(OptionId id) { return kOptions[static_cast<std::size_t>(id)]; }

std::string longName(OptionId id) { return "--" + std::string(optionSpec(id).name); }

// Every option under the Search heading except --search itself, such as --maker or --top.
bool searchOnly(OptionId id) { return optionSpec(id).group == OptionGroup::Search && id != OptionId::Search; }

// Points into the static tables, so the pointer stays valid for the rest of the program.
const ::option* getoptTable() { return getoptTables().options.data(); }

const char* getoptShortOptions() { return getoptTables().shortOptions.c_str(); }

std::string helpText() {
    std::string text(kHelpHead);
    // Headings go in enum order. Each pass scans all of kOptions for its group, so options under
    // one heading keep table order.
    for (std::size_t group = 0; group < std::size(kHeadings); ++group) {
        text += '\n';
        text += kHeadings[group];
        text += '\n';
        for (const OptionSpec& option : kOptions) {
            if (static_cast<std::size_t>(option.group) != group) continue;
            // A lettered option begins "  -V, " and an unlettered one begins six spaces, so every
            // long name starts at column 6.
            std::string line = option.letter != 0 ? std::string("  -") + option.letter + ", " : "      ";
            line += "--";
            line += option.name;
            if (option.value == ValueKind::OptionalText) {
                line += "[=";
                line += option.valueName;
                line += ']';
            } else if (option.value != ValueKind::None) {
                line += '=';
                line += option.valueName;
            }
            // When the name and value leave fewer than two spaces before column 29, they stand on
            // their own line and the help starts on the next. For example, "
            // --max-current-density=A_MM2" is 33 characters and stands alone, while "  -V,
            // --voltage=VOLTS" is 21 characters and keeps its help beside it.
            if (line.size() + 2 > kHelpColumn) {
                text += line + '\n';
                line.clear();
            }
            // Pads to the help column, or fills an emptied line with 29 spaces, so the help always
            // starts at column 29.
            line.resize(kHelpColumn, ' ');
            const std::string help = helpWithDefault(option);
            // Each '\n' in the help ends one output line and starts the next at column 29; the
            // last segment, having no '\n', ends the loop.
            for (std::string_view rest = help;;) {
                const std::size_t end = rest.find('\n');
                line += rest.substr(0, end);
                text += line + '\n';
                if (end == std::string_view::npos) break;
                rest.remove_prefix(end + 1);
                line.assign(kHelpColumn, ' ');
            }
        }
    }
    // The unit notes, example and exit statuses follow the last group.
    text += kHelpTail;
    return text;
}

}  // namespace ballast
