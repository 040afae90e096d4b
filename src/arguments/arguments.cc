#include "arguments/arguments.h"

#include <getopt.h>

#include <cmath>
#include <cstring>
#include <string_view>

#include "arguments/option_value.h"
#include "cores/effective_parameters.h"
#include "numbers/shortest_text.h"
#include "pictures/picture_format.h"
#include "thermal/material_loss_fit.h"
#include "thermal/steady_state.h"
#include "winding/wire_table.h"
#include "winding/winding.h"

namespace ballast {
namespace {

constexpr std::size_t kOptionCount = static_cast<std::size_t>(OptionId::Version) + 1;

// The options of the design, in the order the help lists them.
constexpr OptionId kDesignOptions[] = {OptionId::Voltage, OptionId::Current, OptionId::Frequency, OptionId::Outside,
                                       OptionId::Inside,  OptionId::Area,    OptionId::Permeability};

// The options a stock core's part number stands for.
constexpr OptionId kCoreOptions[] = {OptionId::Outside, OptionId::Inside, OptionId::Area, OptionId::Height,
                                     OptionId::Material};

// How many nearest names an unknown part or material is told with.
constexpr std::size_t kNearestNames = 5;

// The current density a gauge is chosen at when none is given, A/mm2.
constexpr double kDefaultCurrentDensity = 3;

// An option's value as given: the last one wins.
struct Given {
    bool given = false;
    std::string text;
    OptionNumber number;
};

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

// The same for an option that may have been given with no value: a flag, or
// --list-cores without its text, is named alone ("option '--verbose' ...").
std::string aboutGiven(const Reading& r, OptionId id, const std::string& reason) {
    const ValueKind kind = optionSpec(id).value;
    if (kind == ValueKind::None || (kind == ValueKind::OptionalText && r.at(id).text.empty())) {
        return "option '" + longName(id) + "' " + reason;
    }
    return about(r, id, reason);
}

// The message for an option getopt_long could not take: `argument` is the
// word it stood in.
std::string unknownOption(std::string_view argument) {
    if (argument.substr(0, 2) != "--") return "unknown option " + inQuotes(argument.substr(0, 2));
    const std::string_view name = argument.substr(2, argument.find('=') - 2);
    // "--=VALUE" names no option at all; every option would match it.
    if (name.empty()) return "unknown option " + inQuotes(argument);
    std::string matches;
    int count = 0;
    for (const OptionSpec& option : optionTable()) {
        if (option.name.substr(0, name.size()) != name) continue;
        if (count++ > 0) matches += ", ";
        matches += longName(option.id);
    }
    if (count > 1) return "option " + inQuotes(argument.substr(0, name.size() + 2)) + " is ambiguous: " + matches;
    return "unknown option " + inQuotes(argument.substr(0, name.size() + 2));
}

OptionId idOfCode(int code) {
    if (code >= kFirstOptionCode) return static_cast<OptionId>(code - kFirstOptionCode);
    for (const OptionSpec& option : optionTable()) {
        if (option.letter == code) return option.id;
    }
    return OptionId::Help;  // not reached: every short letter is in the table
}

bool isGapSource(OptionId id) { return id == OptionId::Gap || id == OptionId::Flux || id == OptionId::Turns; }

// Cubic centimetres in a cubic inch: 2.54^3.
constexpr double kCubicCentimetresPerCubicInch = kCentimetresPerInch * kCentimetresPerInch * kCentimetresPerInch;

// Copper's resistance line, 1 + 0.00393 (T - 20), reaches 0 just below this.
constexpr double kColdestAmbient = -234;

// Reads one option and its value into `r`. Returns "" or the message.
std::string readOption(Reading& r, OptionId id, const char* value) {
    const OptionSpec& option = optionSpec(id);
    const std::string_view text = value != nullptr ? value : "";
    switch (option.value) {
        case ValueKind::None:
            r[id].given = true;
            if (id == OptionId::LeastLoss) {
                GapSource source;
                source.option = id;
                r.request.gaps.push_back(source);
            }
            return "";
        case ValueKind::Text:
        case ValueKind::OptionalText:
            r[id] = {true, std::string(text), {}};
            return "";
        case ValueKind::Word:
            if (id == OptionId::Family) {
                if (text != "ferrite" && text != "alloy_powder" && text != "iron_powder" && text != "silicon_steel") {
                    return about(id, text, "is not ferrite, alloy_powder, iron_powder or silicon_steel");
                }
                r[id] = {true, std::string(text), {}};
                return "";
            }
            if (id == OptionId::Rank) {
                if (text != "loss" && text != "volume" && text != "rise" && text != "copper") {
                    return about(id, text, "is not loss, volume, rise or copper");
                }
                r[id] = {true, std::string(text), {}};
                return "";
            }
            if (id == OptionId::Insulation) {
                if (text != "single" && text != "heavy" && text != "triple" && text != "quad") {
                    return about(id, text, "is not single, heavy, triple or quad");
                }
                r[id] = {true, std::string(text), {}};
                return "";
            }
            if (text == "table") {
                r.request.format = OutputFormat::Table;
            } else if (text == "csv") {
                r.request.format = OutputFormat::Csv;
            } else if (text == "json") {
                r.request.format = OutputFormat::Json;
            } else {
                return about(id, text, "is not table, csv or json");
            }
            return "";
        case ValueKind::Sweep: {
            GapSource source;
            source.option = id;
            source.text = text;
            const std::string problem = readGapSweep(text, source.sweep);
            if (!problem.empty()) return about(id, text, problem);
            r.request.gaps.push_back(source);
            return "";
        }
        case ValueKind::Number: break;
    }
    OptionNumber number;
    const std::string problem = readOptionNumber(text, option.unit, number);
    if (!problem.empty()) return about(id, text, problem);
    if (isGapSource(id)) {
        if (id == OptionId::Gap ? number.value < 0 : !(number.value > 0)) {
            return about(id, text, id == OptionId::Gap ? "is below 0" : "is not above 0");
        }
        GapSource source;
        source.option = id;
        source.text = text;
        source.value = number.value;
        if (id == OptionId::Gap) {
            source.millimetres = millimetresAsTyped(number);
        }
        r.request.gaps.push_back(source);
        return "";
    }
    r[id] = {true, std::string(text), number};
    return "";
}

// The rules of the design's quantities; "" or the message.
std::string checkDesign(const Reading& r) {
    const Design& d = r.request.design;
    using enum OptionId;
    if (!(d.V > 0)) return about(r, Voltage, "is not above 0");
    if (!(d.I > 0)) return about(r, Current, "is not above 0");
    if (!(d.freq > 0)) return about(r, Frequency, "is not above 0");
    if (!(d.Dout > 0)) return about(r, Outside, "is not above 0");
    if (!(d.Din > 0)) return about(r, Inside, "is not above 0");
    if (!(d.Din < d.Dout)) return about(r, Inside, "is not below the outside diameter " + inQuotes(r.at(Outside).text));
    if (!(d.A > 0)) return about(r, Area, "is not above 0");
    if (!(d.ur >= 1)) return about(r, Permeability, "is below 1");
    return "";
}

// A positive number option: "" or the message.
std::string checkAbove(const Reading& r, OptionId id, double least, bool orEqual) {
    if (!r.has(id)) return "";
    const double value = r.at(id).number.value;
    if (orEqual ? value >= least : value > least) return "";
    return about(r, id, std::string(orEqual ? "is below " : "is not above ") + (least == 0 ? "0" : "1"));
}

Insulation insulationOf(const Reading& r) {
    const std::string& name = r.at(OptionId::Insulation).text;
    if (name == "single") return Insulation::Single;
    if (name == "triple") return Insulation::Triple;
    if (name == "quad") return Insulation::Quad;
    return Insulation::Heavy;
}

// "AWG 4.5 to 44", the sizes the table has for a build.
std::string awgRange(Insulation insulation) {
    const std::vector<double> sizes = nemaSizes(static_cast<int>(insulation));
    if (sizes.empty()) return "none";
    std::string range = "AWG ";
    appendShortest(range, sizes.front());
    range += " to ";
    appendShortest(range, sizes.back());
    return range;
}

// Whether the IEC 60317 table has a wire of nominal bare diameter
// `millimetres`, in any grade.
bool inIecTable(double millimetres) {
    for (int grade : {1, 2, 3}) {
        if (iecWire(millimetres, grade)) return true;
    }
    return false;
}

// The wire and the limit of the fill; "" or the message.
std::string readWinding(Reading& r) {
    using enum OptionId;
    const bool wanted = r.has(Awg) || r.has(Wire) || r.has(CurrentDensity) || r.has(MaxFill) || r.has(LeastLoss);
    if (r.has(Build) && !r.has(Wire)) return about(r, Build, "goes with --wire, which was not given");
    if (r.has(Insulation) && !wanted) return about(r, Insulation, "goes with a wire, and none was asked for");
    if (!wanted) return "";
    if (r.has(Awg) && r.has(Wire)) return about(r, Wire, "goes without --awg, which names a wire too");
    if (r.has(CurrentDensity) && (r.has(Awg) || r.has(Wire))) {
        return about(r, CurrentDensity, "chooses the gauge, so it goes without --awg and --wire");
    }
    if (r.has(Build) && r.has(Insulation)) {
        return about(r, Insulation, "goes without --build, which gives the enamel itself");
    }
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
    const ballast::Insulation insulation = insulationOf(r);
    const std::string build = std::string(insulationName(insulation)) + " build";
    if (r.has(Awg)) {
        const std::optional<ballast::Wire> wire = awgWire(r.at(Awg).number.value, insulation);
        if (!wire) {
            return about(r, Awg, "is not in the NEMA MW 1000 C table for " + build + " (" + awgRange(insulation) + ")");
        }
        winding.wire = *wire;
    } else if (r.has(Wire)) {
        const OptionNumber& typed = r.at(Wire).number;
        if (!(copperAreaSquareMillimetres(typed.value) > 0)) return about(r, Wire, "is too thin for a copper area");
        const ExactMillimetres mm = exactMillimetres(*typed.unit);
        const double millimetres = valueOf(scaledExactly(typed.decimal, mm.multiplier, mm.exponent));
        std::optional<ballast::Wire> wire;
        if (r.has(Build)) {
            wire = bareWire(typed.value, r.at(Build).number.value);
        } else {
            // IEC 60317 has grades 1 to 3 only: its wires come in no quad build.
            if (insulation == ballast::Insulation::Quad && inIecTable(millimetres)) {
                return about(r, Insulation, "is not an IEC 60317 grade, and " + inQuotes(r.at(Wire).text) +
                                                " is an IEC 60317 wire: use single, heavy or triple (grade 1, 2 "
                                                "or 3), or give its enamel with --build");
            }
            wire = iecWire(millimetres, insulation);
            if (!wire) wire = bareWireWithNearestEnamel(typed.value, insulation);
        }
        if (!wire) return about(r, Wire, "has no enamel on record for " + build + ": give --build");
        winding.wire = *wire;
    } else {
        const bool given = r.has(CurrentDensity);
        const double density = given ? r.at(CurrentDensity).number.value : kDefaultCurrentDensity;
        const std::optional<ballast::Wire> wire = thinnestAwgFor(r.request.design.I, density, insulation);
        if (!wire) {
            const std::string thickest = "needs a wire thicker than any of " + build + " in the table";
            if (given) return about(r, CurrentDensity, thickest + " for the current");
            return about(r, Current, thickest + " at 3 A/mm2, the default current density");
        }
        winding.wire = *wire;
    }
    r.request.winding = winding;
    return "";
}

// "A, B, C, D and E".
template <typename Entry, typename Name>
std::string nameList(const std::vector<const Entry*>& entries, Name name) {
    std::string list;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (i > 0) list += i + 1 == entries.size() ? " and " : ", ";
        list += name(*entries[i]);
    }
    return list;
}

// The stock core and the material; "" or the message.
std::string readCoreAndMaterial(Reading& r) {
    using enum OptionId;
    Request& request = r.request;
    if (r.has(Core)) {
        for (OptionId id : kCoreOptions) {
            if (r.has(id)) return about(r, id, "goes without --core, whose part number gives it");
        }
        request.core = findCore(r.at(Core).text);
        if (request.core == nullptr) {
            return about(r, Core, "is not a part number in the catalogue; the nearest are " +
                                      nameList(nearestCores(r.at(Core).text, kNearestNames),
                                               [](const CatalogueCore& c) { return std::string(c.partNumber); }));
        }
        request.material = request.core->coreMaterial;
    } else if (r.has(Material)) {
        request.material = findMaterial(r.at(Material).text);
        if (request.material == nullptr) {
            return about(r, Material, "is not a material in the library; the nearest are " +
                                          nameList(nearestMaterials(r.at(Material).text, kNearestNames),
                                                   [](const CoreMaterial& m) { return std::string(m.name); }));
        }
    }
    return "";
}

// The saturation flux density: as given, else the material's at 100 C, else
// at 25 C; else none, and a note says so.
void chooseBsat(Reading& r) {
    Request& request = r.request;
    if (r.has(OptionId::Bsat)) {
        request.Bsat = r.at(OptionId::Bsat).number.value;
        request.bsatBasis = BsatBasis::Given;
        return;
    }
    const CoreMaterial* material = request.material;
    if (material == nullptr) return;
    if (std::isfinite(material->bsat100T)) {
        request.Bsat = GAUSS_PER_TESLA * material->bsat100T;
        request.bsatBasis = BsatBasis::At100C;
    } else if (std::isfinite(material->bsat25T)) {
        request.Bsat = GAUSS_PER_TESLA * material->bsat25T;
        request.bsatBasis = BsatBasis::At25C;
    } else {
        request.notes.push_back("the material " + std::string(material->name) +
                                " has no saturation flux density on record: give --bsat for the rows to say how near "
                                "they come to it");
    }
}

// Whether a fit gives a loss at any flux and frequency.
bool coreLossOnRecord(const CoreLossFit& fit) { return fit.model != LossFitModel::None && !gradeFigureOnly(fit); }

// The temperatures and the core's loss; "" or the message.
std::string readHeat(Reading& r) {
    using enum OptionId;
    Request& request = r.request;
    HeatRequest& heat = request.heat;
    if (!request.winding) {
        for (OptionId id : {Ambient, MaxRise, CoreLossDensity}) {
            if (r.has(id)) return about(r, id, "goes with a wound trial, and no wire was asked for");
        }
        return "";
    }
    if (r.has(Ambient)) {
        const double ambient = r.at(Ambient).number.value;
        if (!(ambient > kColdestAmbient && ambient < kSteadyStateCeiling)) {
            return about(r, Ambient, "is not between -234 and 1000 C, where copper's resistance has its line");
        }
        heat.ambientC = ambient;
    }
    std::string problem = checkAbove(r, MaxRise, 0, false);
    if (!problem.empty()) return problem;
    if (r.has(MaxRise)) heat.maxRiseC = r.at(MaxRise).number.value;
    const Design& d = request.design;
    heat.coreVolumeCm3 = request.core != nullptr
                             ? effectiveParameters(request.core->outsideMm, request.core->insideMm,
                                                   request.core->heightMm).VeMm3 / kCubicMillimetresPerCubicCentimetre
                             : (PI * d.D) * d.A * kCubicCentimetresPerCubicInch;
    const CoreMaterial* material = request.material;
    if (material != nullptr) heat.fit = lossFitOf(*material);
    if (r.has(CoreLossDensity)) {
        const OptionNumber& given = r.at(CoreLossDensity).number;
        if (!(given.value >= 0)) return about(r, CoreLossDensity, "is below 0");
        double wattsPerCubicMetre = given.value * kWattsPerCubicMetrePerMilliwattPerCubicCentimetre;
        if (given.unit->operation == UnitOperation::PerKilogram) {
            if (material == nullptr) {
                return about(r, CoreLossDensity,
                             "is per kilogram, and no material is named (--material or --core) whose density would "
                             "turn it into a loss per volume");
            }
            if (!std::isfinite(material->densityKgPerM3)) {
                return about(r, CoreLossDensity,
                             "is per kilogram, and the density of the material " + std::string(material->name) +
                                 " is not on record: give the loss in mW/cm3 or W/m3");
            }
            wattsPerCubicMetre = given.value * material->densityKgPerM3;
        }
        heat.givenLossDensity = wattsPerCubicMetre;
    } else if (gradeFigureOnly(heat.fit)) {
        request.notes.push_back("the core's loss is known only at 1.5 T and 50 Hz: the material " +
                                std::string(material->name) +
                                " has its grade's figure there and no exponents on record to carry it to another flux "
                                "or frequency; give --core-loss-density for the winding's temperature and the verdict");
    } else if (!coreLossOnRecord(heat.fit)) {
        request.notes.push_back(
            material == nullptr
                ? std::string("the core's loss is not known: give --material or --core-loss-density for the winding's "
                              "temperature and the verdict")
                : "the core's loss is not known: the material " + std::string(material->name) +
                      " has no loss model on record that holds at this flux and frequency; give --core-loss-density "
                      "for the winding's temperature and the verdict");
    }
    return "";
}

// The rest of the request once every option is read; "" or the message.
std::string finishRequest(Reading& r) {
    using enum OptionId;
    Request& request = r.request;
    std::string problem = readCoreAndMaterial(r);
    if (!problem.empty()) return problem;
    const CoreMaterial* material = request.material;
    const bool materialPermeability = material != nullptr && std::isfinite(material->initialPermeability);
    std::string missing;
    for (OptionId id : kDesignOptions) {
        const bool fromCore = request.core != nullptr && (id == Outside || id == Inside || id == Area);
        const bool fromMaterial = id == Permeability && materialPermeability;
        if (r.has(id) || fromCore || fromMaterial) continue;
        if (!missing.empty()) missing += ", ";
        missing += longName(id);
    }
    if (!missing.empty()) {
        std::string message = "the design needs " + missing;
        if (material != nullptr && !materialPermeability && !r.has(Permeability)) {
            message += " (the material " + std::string(material->name) + " has no permeability on record)";
        }
        return message;
    }
    auto value = [&r](OptionId id) { return r.at(id).number.value; };
    const double ur = r.has(Permeability) ? value(Permeability) : material->initialPermeability;
    if (request.core != nullptr) {
        const CatalogueCore& core = *request.core;
        const double areaMm2 = (core.outsideMm - core.insideMm) / 2 * core.heightMm;
        request.design = designOf(value(Voltage), value(Current), value(Frequency), core.outsideMm / kMillimetresPerInch,
                                  core.insideMm / kMillimetresPerInch, areaMm2 / kSquareMillimetresPerSquareInch, ur);
        request.height = core.heightMm / kMillimetresPerInch;
    } else {
        request.design = designOf(value(Voltage), value(Current), value(Frequency), value(Outside), value(Inside),
                                  value(Area), ur);
    }
    problem = checkDesign(r);
    if (problem.empty()) problem = checkAbove(r, Height, 0, false);
    if (problem.empty()) problem = checkAbove(r, Bsat, 0, false);
    if (!problem.empty()) return problem;
    if (request.core == nullptr) {
        request.height = r.has(Height) ? value(Height) : heightFromArea(request.design);
        request.heightGiven = r.has(Height);
    }
    chooseBsat(r);
    problem = readWinding(r);
    if (problem.empty()) problem = readHeat(r);
    if (!problem.empty()) return problem;

    if (r.has(Measured) && !r.has(Wound)) return about(r, Measured, "goes with --wound, which was not given");
    if (r.has(Wound) && !r.has(Measured)) return about(r, Wound, "goes with --measured, which was not given");
    if (r.has(Measured)) {
        problem = checkAbove(r, Measured, 0, false);
        if (problem.empty()) problem = checkAbove(r, Wound, 0, false);
        if (!problem.empty()) return problem;
        request.trim = TrimRequest{value(Measured), value(Wound), r.at(Measured).text};
    }
    if (request.gaps.empty() && !request.trim) {
        return "no gap to try: give --gap, --sweep, --flux, --turns or --least-loss";
    }
    // With a permeability of 1 the gap changes nothing, so none can be solved for.
    if (request.design.ur == 1) {
        for (const GapSource& source : request.gaps) {
            if (source.option == Flux || source.option == Turns || source.option == LeastLoss) {
                if (source.option == LeastLoss) return "option '--least-loss' asks for a gap, but with a permeability of 1 the gap changes nothing";
                return about(source.option, source.text, "asks for a gap, but with a permeability of 1 the gap changes nothing");
            }
        }
        if (request.trim) return about(r, Measured, "asks for a gap, but with a permeability of 1 the gap changes nothing");
    }
    if (r.has(LeastLoss) && !request.heat.givenLossDensity && !coreLossOnRecord(request.heat.fit)) {
        return "option '--least-loss' needs the core's loss: name a material with a loss model on record "
               "(--material or --core) or give --core-loss-density";
    }
    return "";
}

// The options a search chooses itself, and those that only a search takes.
constexpr OptionId kChosenBySearch[] = {OptionId::Outside, OptionId::Inside,  OptionId::Area,     OptionId::Permeability,
                                        OptionId::Core,    OptionId::Height,  OptionId::Gap,      OptionId::Sweep,
                                        OptionId::Flux,    OptionId::Turns,   OptionId::LeastLoss, OptionId::Bsat,
                                        OptionId::Awg,     OptionId::Wire,    OptionId::Build,    OptionId::CurrentDensity,
                                        OptionId::CoreLossDensity, OptionId::Measured, OptionId::Wound};
constexpr OptionId kSearchOnly[] = {OptionId::Maker,     OptionId::Family,            OptionId::MaxOutside,
                                    OptionId::MaxHeight, OptionId::AllowGap,          OptionId::MaxCurrentDensity,
                                    OptionId::Rank,      OptionId::Top,               OptionId::Verbose};

// "option '--core': 'X' goes without --search, which chooses it".
std::string chosenBySearch(const Reading& r, OptionId id) {
    const OptionSpec& option = optionSpec(id);
    if (option.value == ValueKind::None || option.value == ValueKind::OptionalText) {
        return "option '" + longName(id) + "' goes without --search, which chooses the gap";
    }
    return about(r, id, "goes without --search, which chooses it");
}

// A search's request; "" or the message.
std::string finishSearch(Reading& r) {
    using enum OptionId;
    Request& request = r.request;
    if (!request.gaps.empty()) {
        const GapSource& first = request.gaps.front();
        if (first.option == LeastLoss) return chosenBySearch(r, LeastLoss);
        return about(first.option, first.text, "goes without --search, which chooses it");
    }
    for (OptionId id : kChosenBySearch) {
        if (r.has(id)) return chosenBySearch(r, id);
    }
    for (OptionId id : {ListCores, ListMaterials}) {
        if (r.has(id)) return aboutGiven(r, id, "goes without --search");
    }
    std::string missing;
    for (OptionId id : {Voltage, Current, Frequency}) {
        if (r.has(id)) continue;
        if (!missing.empty()) missing += ", ";
        missing += longName(id);
    }
    if (!missing.empty()) return "the search needs " + missing;
    request.design = designOf(r.at(Voltage).number.value, r.at(Current).number.value, r.at(Frequency).number.value, 0,
                              0, 0, 0);
    const Design& d = request.design;
    if (!(d.V > 0)) return about(r, Voltage, "is not above 0");
    if (!(d.I > 0)) return about(r, Current, "is not above 0");
    if (!(d.freq > 0)) return about(r, Frequency, "is not above 0");
    // Every design of the search needs this inductance; with none, no core is
    // worth trying.
    const double L = computeInductance(d.V, d.I, d.freq);
    if (!(std::isfinite(L) && L > 0)) {
        return "the search's inductance, (V / I) / (2 PI freq), is not a finite number above 0 (the design's "
               "quantities are out of range)";
    }
    SearchRequest& search = request.search;
    std::string problem;
    for (OptionId id : {MaxOutside, MaxHeight, MaxCurrentDensity, MaxFill, Top}) {
        problem = checkAbove(r, id, 0, false);
        if (!problem.empty()) return problem;
    }
    search.maker = r.at(Maker).text;
    search.material = r.at(Material).text;
    if (r.has(Family)) {
        for (MaterialFamily family : {MaterialFamily::Ferrite, MaterialFamily::AlloyPowder, MaterialFamily::IronPowder,
                                      MaterialFamily::SiliconSteel}) {
            if (familyName(family) == r.at(Family).text) search.family = family;
        }
    }
    // In millimetres as typed, as the catalogue's figures are: 1.3in is the
    // 33.02 mm of a core, not the 33.019999999999996 of 1.3 * 25.4.
    if (r.has(MaxOutside)) search.maxOutsideMm = millimetresAsTyped(r.at(MaxOutside).number);
    if (r.has(MaxHeight)) search.maxHeightMm = millimetresAsTyped(r.at(MaxHeight).number);
    search.allowGap = r.has(AllowGap);
    if (r.has(MaxCurrentDensity)) search.maxCurrentDensity = r.at(MaxCurrentDensity).number.value;
    if (r.has(Rank)) {
        const std::string& rank = r.at(Rank).text;
        search.rank = rank == "volume" ? SearchRank::Volume
                      : rank == "rise" ? SearchRank::Rise
                      : rank == "copper" ? SearchRank::Copper
                                         : SearchRank::Loss;
    }
    if (r.has(Top)) {
        const double top = r.at(Top).number.value;
        if (top != std::floor(top) || top > 1000000) return about(r, Top, "is not a whole number up to 1000000");
        search.top = static_cast<std::size_t>(top);
    }
    search.verbose = r.has(Verbose);
    WindingRequest winding;
    winding.wire.insulation = insulationOf(r);
    if (r.has(MaxFill)) {
        if (r.at(MaxFill).number.value > 100) return about(r, MaxFill, "is above 100");
        winding.maxFillPercent = r.at(MaxFill).number.value;
    }
    request.winding = winding;
    return readHeat(r);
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
            if (::optopt >= kFirstOptionCode) {
                const std::string name = longName(idOfCode(::optopt));
                problem = code == ':' ? "option '" + name + "' needs a value" : "option '" + name + "' takes no value";
            } else if (::optopt != 0) {
                const std::string name = longName(idOfCode(::optopt));
                problem = code == ':' ? "option '" + name + "' needs a value"
                                      : "unknown option " + inQuotes(std::string("-") + static_cast<char>(::optopt));
            } else {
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
    if (::optind < argc) {
        read.problem = "unexpected operand " + inQuotes(argv[::optind]);
        return read;
    }
    if (r.has(OptionId::Help)) {
        read.request.action = Request::Action::Help;
        return read;
    }
    if (r.has(OptionId::Version)) {
        read.request.action = Request::Action::Version;
        return read;
    }
    if (r.has(OptionId::Plot)) {
        if (pictureFormat(r.at(OptionId::Plot).text) == PictureFormat::None) {
            read.problem = about(r, OptionId::Plot, "is not a file name ending in .svg or .png");
            return read;
        }
        r.request.plotFile = r.at(OptionId::Plot).text;
    }
    if (r.has(OptionId::Search)) {
        read.problem = finishSearch(r);
        read.request = std::move(r.request);
        read.request.action = Request::Action::Search;
        return read;
    }
    for (OptionId id : kSearchOnly) {
        if (r.has(id)) {
            read.problem = aboutGiven(r, id, "goes with --search");
            return read;
        }
    }
    for (OptionId id : {OptionId::ListCores, OptionId::ListMaterials}) {
        if (!r.has(id)) continue;
        if (r.has(OptionId::Plot)) {
            read.problem = about(r, OptionId::Plot, "goes with rows or a search, not with " + longName(id));
            return read;
        }
        // A listing takes nothing but its format: any other option would be
        // dropped unseen.
        const std::string reason = "goes without " + longName(id) + ", which takes only --format";
        for (const OptionSpec& option : optionTable()) {
            if (option.id == id || option.id == OptionId::Format || !r.has(option.id)) continue;
            read.problem = aboutGiven(r, option.id, reason);
            return read;
        }
        if (!r.request.gaps.empty()) {  // the gaps are kept apart, in their order
            const GapSource& gap = r.request.gaps.front();
            read.problem = gap.option == OptionId::LeastLoss ? "option '" + longName(gap.option) + "' " + reason
                                                             : about(gap.option, gap.text, reason);
            return read;
        }
        read.request.action = id == OptionId::ListCores ? Request::Action::ListCores : Request::Action::ListMaterials;
        read.request.listText = r.at(id).text;
        read.request.format = r.request.format;
        return read;
    }
    read.problem = finishRequest(r);
    read.request = std::move(r.request);
    return read;
}

}  // namespace ballast
