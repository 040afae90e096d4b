#include "arguments/design_request.h"

#include <cmath>

#include "arguments/core_options.h"
#include "arguments/heat_options.h"
#include "arguments/winding_options.h"
#include "units/units.h"
#include "winding/winding.h"

namespace ballast {
namespace {

// The options of the design, in the order the help lists them.
constexpr OptionId kDesignOptions[] = {OptionId::Voltage, OptionId::Current, OptionId::Frequency, OptionId::Outside,
                                       OptionId::Inside,  OptionId::Area,    OptionId::Permeability};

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

}  // namespace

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

}  // namespace ballast
