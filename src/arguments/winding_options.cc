/*
 * Turns the wire options into the winding of a wound design and checks the fill limit. readWinding
 * decides whether a winding is wanted, then refuses combinations that name the wire two ways. It
 * chooses the wire by one of three routes: an AWG from the NEMA table, a diameter matched in the
 * IEC table or given its enamel, or the thinnest AWG that carries the design's current at the
 * current density. design.winding is written only when every check passes.
 */
#include "arguments/winding_options.h"

#include <optional>
#include <vector>

#include "numbers/shortest_text.h"
#include "winding/winding.h"
#include "winding/wire_table.h"

namespace ballast {
namespace {

// "AWG 4.5 to 44", the sizes the table has for a build.
std::string awgRange(Insulation insulation) {
    // The first and last sizes listed for the insulation are taken as the ends of the range.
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
    // A diameter found in any of grades 1 to 3 counts.
    for (int grade : {1, 2, 3}) {
        if (iecWire(millimetres, grade)) return true;
    }
    return false;
}

}  // namespace

std::string readFillLimit(const Reading& r, double& maxFillPercent) {
    // When the option is not given, the caller's default stays in place; its lower bound is
    // checked by the callers through checkAbove.
    if (!r.has(OptionId::MaxFill)) return "";
    const double percent = r.number(OptionId::MaxFill);
    if (percent > 100) return about(r, OptionId::MaxFill, "is above 100");
    maxFillPercent = percent;
    return "";
}

std::string readWinding(const Reading& r, WoundDesign& design) {
    using enum OptionId;
    // --least-loss asks for a winding too; --insulation or --build alone do not.
    const bool wanted = r.has(Awg) || r.has(Wire) || r.has(CurrentDensity) || r.has(MaxFill) || r.has(LeastLoss);
    // This comes before the wanted test, so --build without --wire is refused even when no winding
    // is wanted.
    if (r.has(Build) && !r.has(Wire)) return about(r, Build, "goes with --wire, which was not given");
    if (r.has(Insulation) && !wanted) return about(r, Insulation, "goes with a wire, and none was asked for");
    if (!wanted) return "";
    // The order of these refusals decides which option a message names when several conflict.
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
    // Build may be 0, unlike the wire, the current density and the fill.
    const std::string buildProblem = checkAbove(r, Build, 0, true);
    if (!buildProblem.empty()) return buildProblem;
    WindingSpec winding;
    const std::string fillProblem = readFillLimit(r, winding.maxFillPercent);
    if (!fillProblem.empty()) return fillProblem;
    const ballast::Insulation insulation = insulationOf(r);
    const std::string build = std::string(insulationName(insulation)) + " build";
    if (r.has(Awg)) {
        const std::optional<ballast::Wire> wire = awgWire(r.number(Awg), insulation);
        if (!wire) {
            return about(r, Awg, "is not in the NEMA MW 1000 C table for " + build + " (" + awgRange(insulation) + ")");
        }
        winding.wire = *wire;
    } else if (r.has(Wire)) {
        const OptionNumber& typed = r.at(Wire).number;
        // The wire's value is in inches; the negated test also refuses a NaN area.
        if (!(copperAreaSquareMillimetres(typed.value) > 0)) return about(r, Wire, "is too thin for a copper area");
        const ExactMillimetres mm = exactMillimetres(*typed.unit);
        // Millimetres are scaled exactly from the decimal as typed, so the IEC lookup sees the
        // diameter as typed rather than after a round trip through inches.
        const double millimetres = valueOf(scaledExactly(typed.decimal, mm.multiplier, mm.exponent));
        std::optional<ballast::Wire> wire;
        if (r.has(Build)) {
            // With --build the enamel is given directly, and the IEC table is not consulted.
            wire = bareWire(typed.value, r.number(Build));
        } else {
            // IEC 60317 has grades 1 to 3 only: its wires come in no quad build.
            if (insulation == ballast::Insulation::Quad && inIecTable(millimetres)) {
                return about(r, Insulation, "is not an IEC 60317 grade, and " + inQuotes(r.at(Wire).text) +
                                                " is an IEC 60317 wire: use single, heavy or triple (grade 1, 2 "
                                                "or 3), or give its enamel with --build");
            }
            wire = iecWire(millimetres, insulation);
            // A diameter not in the IEC table falls back to the nearest enamel on record for the
            // insulation.
            if (!wire) wire = bareWireWithNearestEnamel(typed.value, insulation);
        }
        if (!wire) return about(r, Wire, "has no enamel on record for " + build + ": give --build");
        winding.wire = *wire;
    } else {
        // Without --awg or --wire, the gauge comes from the current and the density; the message
        // names --current-density when it was given, else --current with the default density.
        const bool given = r.has(CurrentDensity);
        const double density = given ? r.number(CurrentDensity) : kDefaultCurrentDensity;
        const std::optional<ballast::Wire> wire = thinnestAwgFor(design.design.I, density, insulation);
        if (!wire) {
            const std::string thickest = "needs a wire thicker than any whole AWG of " + build + " in the table";
            if (given) return about(r, CurrentDensity, thickest + " for the current");
            std::string defaultDensity;
            appendShortest(defaultDensity, kDefaultCurrentDensity);
            return about(r, Current, thickest + " at " + defaultDensity + " A/mm2, the default current density");
        }
        winding.wire = *wire;
    }
    // Assigned only here, so a refused winding leaves the design unchanged.
    design.winding = winding;
    return "";
}

}  // namespace ballast
