/*
 * Turns the command line into a Request. readArguments drives getopt_long. Each option passes
 * through readOption into a Reading, where the last value given wins, except that --format and
 * each gap source go straight into the Request. After the loop, stray operands are refused and
 * --help or --version end the reading. finishRequest then builds the design from its seven options
 * and checks it before the Bsat, winding and trim options, because the winding's height and chosen
 * gauge use the design's area, diameters and current. The first problem found becomes
 * ArgumentsRead.problem.
 */
#include "command_line/arguments.h"

#include <getopt.h>

#include <cmath>
#include <cstring>
#include <string_view>

#include "command_line/option_value.h"

namespace ballast {
namespace {

// The number of option slots, taken from OptionId::Version's position; Reading::given is indexed
// by an id cast to size_t.
constexpr std::size_t kOptionCount = static_cast<std::size_t>(OptionId::Version) + 1;

// The options of the design, in the order of Request::designTexts.
constexpr OptionId kDesignOptions[] = {OptionId::Voltage, OptionId::Current, OptionId::Frequency, OptionId::Outside,
                                       OptionId::Inside,  OptionId::Area,    OptionId::Permeability};

// The current density a gauge is chosen at when none is given, A/mm2.
constexpr double kDefaultCurrentDensity = 3;

// An option's value as given: the last one wins.
struct Given {
    // True once the option appears; a flag option sets only this.
    bool given = false;
    // The value as typed, kept for messages and for Request::designTexts.
    std::string text;
    OptionNumber number;
};

// The options read so far, plus the Request being built; operator[] writes a slot, while has and
// at read one.
struct Reading {
    Given given[kOptionCount];
    Request request;

    Given& operator[](OptionId id) { return given[static_cast<std::size_t>(id)]; }
    bool has(OptionId id) const { return given[static_cast<std::size_t>(id)].given; }
    const Given& at(OptionId id) const { return given[static_cast<std::size_t>(id)]; }
};

// "option '--current': '0' is not above 0".
std::string about(OptionId id, std::string_view text, const std::string& reason) {
    return "option '" + longName(id) + "': " + inQuotes(text) + " " + reason;
}

std::string about(const Reading& r, OptionId id, const std::string& reason) { return about(id, r.at(id).text, reason); }

// The message for an option getopt_long could not take: `argument` is the
// word it stood in.
std::string unknownOption(std::string_view argument) {
    // A short-option word: only the dash and letter are quoted, so "-xyz" is reported as "-x".
    if (argument.substr(0, 2) != "--") return "unknown option " + inQuotes(argument.substr(0, 2));
    // The name runs from after "--" to '=' or the end; with no '=', find gives npos and substr
    // takes the rest, so "--cur=3" and "--cur" both give "cur".
    const std::string_view name = argument.substr(2, argument.find('=') - 2);
    std::string matches;
    int count = 0;
    for (const OptionSpec& spec : optionTable()) {
        if (spec.name.substr(0, name.size()) != name) continue;
        if (count++ > 0) matches += ", ";
        matches += longName(spec.id);
    }
    // Two or more long names starting with the typed prefix make it ambiguous; none or one is
    // reported as unknown.
    if (count > 1) return "option " + inQuotes(argument.substr(0, name.size() + 2)) + " is ambiguous: " + matches;
    return "unknown option " + inQuotes(argument.substr(0, name.size() + 2));
}

OptionId idOfCode(int code) {
    // A long-only option's code is kFirstOptionCode plus its id's position; smaller codes are
    // short letters found in the table.
    if (code >= kFirstOptionCode) return static_cast<OptionId>(code - kFirstOptionCode);
    for (const OptionSpec& spec : optionTable()) {
        if (spec.letter == code) return spec.id;
    }
    return OptionId::Help;  // not reached: every short letter is in the table
}

// The options that each add a GapSource to the request instead of filling a slot.
bool isGapSource(OptionId id) { return id == OptionId::Gap || id == OptionId::Flux || id == OptionId::Turns; }

// Reads one option and its value into `r`. Returns "" or the message.
std::string readOption(Reading& r, OptionId id, const char* value) {
    const OptionSpec& spec = optionSpec(id);
    const std::string_view text = value != nullptr ? value : "";
    // Flags, --format and sweeps are handled and return here; only Number options continue past
    // the switch.
    switch (spec.value) {
        case ValueKind::None:
            r[id].given = true;
            return "";
        case ValueKind::Word: {  // --format
            if (text == "table") {
                // --format writes the request directly, so its slot stays unset.
                r.request.format = OutputFormat::Table;
            } else if (text == "csv") {
                r.request.format = OutputFormat::Csv;
            } else if (text == "json") {
                r.request.format = OutputFormat::Json;
            } else {
                return about(id, text, "is not table, csv or json");
            }
            return "";
        }
        case ValueKind::Sweep: {
            GapSource source;
            source.option = id;
            source.text = text;
            const std::string problem = readGapSweep(text, source.sweep);
            if (!problem.empty()) return about(id, text, problem);
            // Each --sweep appends another source, so repeated sweeps accumulate rather than
            // replace.
            r.request.gaps.push_back(source);
            return "";
        }
        case ValueKind::Number: break;
    }
    OptionNumber number;
    const std::string problem = readOptionNumber(text, spec.unit, number);
    if (!problem.empty()) return about(id, text, problem);
    if (isGapSource(id)) {
        // A gap may be 0 but flux and turns must be above it; the negated form also refuses NaN.
        if (id == OptionId::Gap ? number.value < 0 : !(number.value > 0)) {
            return about(id, text, id == OptionId::Gap ? "is below 0" : "is not above 0");
        }
        GapSource source;
        source.option = id;
        source.text = text;
        source.value = number.value;
        if (id == OptionId::Gap) {
            // The millimetres come from the number's decimal digits and the unit's exact
            // multiplier and exponent, not from the double value.
            const ExactMillimetres mm = exactMillimetres(*number.unit);
            source.millimetres = valueOf(scaledExactly(number.decimal, mm.multiplier, mm.exponent));
            // Comparing -0 equal to 0 and assigning 0 turns a typed "-0" into +0.
            if (source.millimetres == 0) source.millimetres = 0;  // no -0
        }
        r.request.gaps.push_back(source);
        return "";
    }
    // A repeat overwrites the slot, so the last value wins.
    r[id] = {true, std::string(text), number};
    return "";
}

// The rules of the design's quantities; "" or the message.
std::string checkDesign(const Reading& r) {
    const Design& d = r.request.design;
    using enum OptionId;
    // Each test is negated so NaN fails too; the first broken rule is the one reported.
    if (!(d.V > 0)) return about(r, Voltage, "is not above 0");
    if (!(d.I > 0)) return about(r, Current, "is not above 0");
    if (!(d.freq > 0)) return about(r, Frequency, "is not above 0");
    if (!(d.Dout > 0)) return about(r, Outside, "is not above 0");
    if (!(d.Din > 0)) return about(r, Inside, "is not above 0");
    // The message quotes the outside diameter as typed.
    if (!(d.Din < d.Dout)) return about(r, Inside, "is not below the outside diameter " + inQuotes(r.at(Outside).text));
    if (!(d.A > 0)) return about(r, Area, "is not above 0");
    // A permeability of exactly 1 passes; finishRequest treats it specially.
    if (!(d.ur >= 1)) return about(r, Permeability, "is below 1");
    return "";
}

// A positive number option: "" or the message.
std::string checkAbove(const Reading& r, OptionId id, double least, bool orEqual) {
    if (!r.has(id)) return "";
    const double value = r.at(id).number.value;
    if (orEqual ? value >= least : value > least) return "";
    // The message prints "0" when least is 0 and "1" otherwise, so it matches only for those two
    // bounds.
    return about(r, id, std::string(orEqual ? "is below " : "is not above ") + (least == 0 ? "0" : "1"));
}

// The wire and the limit of the fill; "" or the message.
std::string readWinding(Reading& r) {
    using enum OptionId;
    const bool wanted = r.has(Awg) || r.has(Wire) || r.has(CurrentDensity) || r.has(MaxFill);
    // --build alone is refused even when no winding is asked for.
    if (r.has(Build) && !r.has(Wire)) return about(r, Build, "goes with --wire, which was not given");
    if (!wanted) return "";
    if (r.has(Awg) && r.has(Wire)) return "options '--awg' and '--wire' cannot both be given";
    if (r.has(CurrentDensity) && (r.has(Awg) || r.has(Wire))) {
        return about(r, CurrentDensity, "chooses the gauge, so it goes without --awg and --wire");
    }
    // These must be strictly above 0; the build, checked next, may be 0.
    for (OptionId id : {Wire, CurrentDensity, MaxFill}) {
        const std::string problem = checkAbove(r, id, 0, false);
        if (!problem.empty()) return problem;
    }
    const std::string buildProblem = checkAbove(r, Build, 0, true);
    if (!buildProblem.empty()) return buildProblem;
    WindingRequest winding;
    if (r.has(MaxFill)) {
        if (r.at(MaxFill).number.value > 100) return about(r, MaxFill, "is above 100");
        winding.maxFillPercent = r.at(MaxFill).number.value;
    }
    const Design& d = r.request.design;
    // For a ring of rectangular section, A = h·(OD−ID)/2, so with A = 50, OD = 40, ID = 20 the
    // height is 5.
    winding.height = 2 * d.A / (d.Dout - d.Din);
    if (r.has(Awg)) {
        const double awg = r.at(Awg).number.value;
        // The gauge must be whole and within kThickestGauge..kThinnestGauge.
        if (awg != std::floor(awg) || awg < kThickestGauge || awg > kThinnestGauge) {
            return about(r, Awg, "is not a gauge from 0 to 40");
        }
        winding.wire = gaugeWire(static_cast<int>(awg));
    } else if (r.has(Wire)) {
        const double bare = r.at(Wire).number.value;
        // Without --build, the enamel is heavyBuildNear of the bare diameter.
        winding.wire = diameterWire(bare, r.has(Build) ? r.at(Build).number.value : heavyBuildNear(bare));
        if (!(copperAreaSquareMillimetres(bare) > 0)) return about(r, Wire, "is too thin for a copper area");
    } else {
        const bool given = r.has(CurrentDensity);
        const double density = given ? r.at(CurrentDensity).number.value : kDefaultCurrentDensity;
        // A negative result means no gauge down to AWG 0 carries the current at that density; the
        // message then names whichever option set the density.
        const int gauge = thinnestGaugeFor(d.I, density);
        if (gauge < 0) {
            if (given) return about(r, CurrentDensity, "needs a wire thicker than AWG 0 for the current");
            return about(r, Current, "needs a wire thicker than AWG 0 at 3 A/mm2, the default current density");
        }
        winding.wire = gaugeWire(gauge);
    }
    r.request.winding = winding;
    return "";
}

// The rest of the request once every option is read; "" or the message.
std::string finishRequest(Reading& r) {
    using enum OptionId;
    Request& request = r.request;
    std::string missing;
    // Every missing design option is collected, so one message names them all; designTexts is
    // filled either way.
    for (std::size_t i = 0; i < std::size(kDesignOptions); ++i) {
        const OptionId id = kDesignOptions[i];
        if (!r.has(id)) {
            if (!missing.empty()) missing += ", ";
            missing += longName(id);
        }
        request.designTexts[i] = r.at(id).text;
    }
    if (!missing.empty()) return "the design needs " + missing;
    auto value = [&r](OptionId id) { return r.at(id).number.value; };
    request.design = designOf(value(Voltage), value(Current), value(Frequency), value(Outside), value(Inside),
                              value(Area), value(Permeability));
    // Each check runs only while none has failed, so the first problem is reported.
    std::string problem = checkDesign(r);
    if (problem.empty()) problem = checkAbove(r, Bsat, 0, false);
    if (problem.empty()) problem = readWinding(r);
    if (!problem.empty()) return problem;
    if (r.has(Bsat)) request.Bsat = value(Bsat);

    // Both or neither, checked before their values.
    if (r.has(Measured) != r.has(Wound)) return "options '--measured' and '--wound' go together";
    if (r.has(Measured)) {
        problem = checkAbove(r, Measured, 0, false);
        if (problem.empty()) problem = checkAbove(r, Wound, 0, false);
        if (!problem.empty()) return problem;
        request.trim = TrimRequest{value(Measured), value(Wound), r.at(Measured).text};
    }
    // At least one gap source or a trim is needed.
    if (request.gaps.empty() && !request.trim) return "no gap to try: give --gap, --sweep, --flux or --turns";
    // With a permeability of 1 the gap changes nothing, so none can be solved for.
    if (request.design.ur == 1) {
        for (const GapSource& source : request.gaps) {
            if (source.option == Flux || source.option == Turns) {
                // --gap and --sweep pass with ur = 1; only --flux, --turns and a trim ask for a
                // gap to be solved.
                return about(source.option, source.text, "asks for a gap, but with a permeability of 1 the gap changes nothing");
            }
        }
        if (request.trim) return about(r, Measured, "asks for a gap, but with a permeability of 1 the gap changes nothing");
    }
    return "";
}

}  // namespace

ArgumentsRead readArguments(int argc, char* const argv[]) {
    Reading r;
    ArgumentsRead read;
    ::opterr = 0;
    ::optind = 0;  // a full reset of getopt_long's state
    for (;;) {
        ::optopt = 0;
        const int code = ::getopt_long(argc, argv, getoptShortOptions(), getoptTable(), nullptr);
        if (code == -1) break;
        if (code == '?' || code == ':') {
            std::string problem;
            // A long-only option: ':' means its value is missing, '?' means it was given one it
            // does not take.
            if (::optopt >= kFirstOptionCode) {
                const std::string name = longName(idOfCode(::optopt));
                problem = code == ':' ? "option '" + name + "' needs a value" : "option '" + name + "' takes no value";
            } else if (::optopt != 0) {
                const std::string name = longName(idOfCode(::optopt));
                problem = code == ':' ? "option '" + name + "' needs a value"
                                      : "unknown option " + inQuotes(std::string("-") + static_cast<char>(::optopt));
            } else {
                // The word that failed is the one just before optind.
                problem = unknownOption(argv[::optind - 1]);
            }
            read.problem = problem;
            return read;
        }
        const OptionId id = idOfCode(code);
        const std::string problem = readOption(r, id, ::optarg);
        if (!problem.empty()) {
            read.problem = problem;
            return read;
        }
    }
    // The first word getopt_long left unread is refused as an operand.
    if (::optind < argc) {
        read.problem = "unexpected operand " + inQuotes(argv[::optind]);
        return read;
    }
    // --help outranks --version, and both skip the design checks, so `--help` alone succeeds.
    if (r.has(OptionId::Help)) {
        read.request.action = Request::Action::Help;
        return read;
    }
    if (r.has(OptionId::Version)) {
        read.request.action = Request::Action::Version;
        return read;
    }
    // The request is moved out even when a problem is set.
    read.problem = finishRequest(r);
    read.request = std::move(r.request);
    return read;
}

}  // namespace ballast
