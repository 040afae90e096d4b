#include "arguments/heat_options.h"

#include <cmath>

#include "cores/effective_parameters.h"
#include "thermal/material_loss_fit.h"
#include "thermal/steady_state.h"
#include "units/units.h"

namespace ballast {
namespace {

// Cubic centimetres in a cubic inch: 2.54^3.
constexpr double kCubicCentimetresPerCubicInch = kCentimetresPerInch * kCentimetresPerInch * kCentimetresPerInch;

// Copper's resistance line, 1 + 0.00393 (T - 20), reaches 0 just below this.
constexpr double kColdestAmbient = -234;

}  // namespace

bool coreLossOnRecord(const CoreLossFit& fit) { return fit.model != LossFitModel::None && !gradeFigureOnly(fit); }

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

}  // namespace ballast
