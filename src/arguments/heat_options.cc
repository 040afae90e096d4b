/*
 * Reads the heat options of a wound trial into its design. readHeat refuses all three when no wire
 * is asked for; otherwise it takes the ambient and the allowed rise through readHeatLimits, then
 * turns a core loss given by hand into watts per cubic metre. A loss given per kilogram is instead
 * multiplied by the material's density, so it needs a named material whose density is a finite
 * number.
 */
#include "arguments/heat_options.h"

#include <cmath>

#include "thermal/steady_state.h"
#include "units/units.h"

namespace ballast {
namespace {

// Copper's resistance line, 1 + 0.00393 (T - 20), reaches 0 just below this.
constexpr double kColdestAmbient = -234;

}  // namespace

std::string readHeatLimits(const Reading& r, HeatSpec& heat) {
    using enum OptionId;
    if (r.has(Ambient)) {
        const double ambient = r.number(Ambient);
        // The negated test also refuses NaN. Both ends are excluded, so an ambient of exactly -234
        // or exactly kSteadyStateCeiling is refused.
        if (!(ambient > kColdestAmbient && ambient < kSteadyStateCeiling)) {
            return about(r, Ambient, "is not between -234 and 1000 C, where copper's resistance has its line");
        }
        heat.ambientC = ambient;
    }
    // The rise is checked before it is stored, so heat keeps its earlier rise whenever a message
    // is returned.
    const std::string problem = checkAbove(r, MaxRise, 0, false);
    if (!problem.empty()) return problem;
    if (r.has(MaxRise)) heat.maxRiseC = r.number(MaxRise);
    return "";
}

std::string readHeat(const Reading& r, WoundDesign& design) {
    using enum OptionId;
    if (!design.winding) {
        for (OptionId id : {Ambient, MaxRise, CoreLossDensity}) {
            if (r.has(id)) return about(r, id, "goes with a wound trial, and no wire was asked for");
        }
        return "";
    }
    const std::string problem = readHeatLimits(r, design.heat);
    if (!problem.empty()) return problem;
    if (!r.has(CoreLossDensity)) return "";
    const OptionNumber& given = r.at(CoreLossDensity).number;
    // The negated test refuses NaN as well as negatives; a loss of 0 passes.
    if (!(given.value >= 0)) return about(r, CoreLossDensity, "is below 0");
    // The value is in mW/cm3 and is scaled to W/m3. For a per-kilogram unit, this product is
    // replaced below by value times density in kg/m3.
    double wattsPerCubicMetre = given.value * kWattsPerCubicMetrePerMilliwattPerCubicCentimetre;
    if (given.unit->operation == UnitOperation::PerKilogram) {
        const CoreMaterial* material = design.material;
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
    design.givenLossDensity = wattsPerCubicMetre;
    return "";
}

}  // namespace ballast
