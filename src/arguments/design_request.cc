/*
 * Turns the parsed options into a TrialRequest and returns "" when it is complete, or else the
 * first problem's message. The core and material come first, because they decide which design
 * quantities count as given. Every missing quantity is then named in one message. After that the
 * design is built from the line and core, checked, and completed with height, saturation, current
 * limits, winding and heat. Last come the measured/wound trim pair and the gap requests. Along the
 * way it also records facts in r.header.
 */
#include "arguments/design_request.h"

#include <cmath>

#include "arguments/core_options.h"
#include "arguments/heat_options.h"
#include "arguments/line_options.h"
#include "arguments/winding_options.h"
#include "winding/winding.h"

namespace ballast {
namespace {

// The options of the design, in the order the help lists them.
constexpr OptionId kDesignOptions[] = {OptionId::Voltage, OptionId::Current, OptionId::Frequency, OptionId::Outside,
                                       OptionId::Inside,  OptionId::Area,    OptionId::Permeability};

// The rules of the design's quantities; "" or the message.
std::string checkDesign(const Reading& r, const Design& d) {
    using enum OptionId;
    // Written as !(x > 0) so that a NaN, for which every comparison is false, is also rejected.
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

std::string finishRequest(Reading& r, TrialRequest& request) {
    using enum OptionId;
    const CatalogueCore* core = nullptr;
    const CoreMaterial* material = nullptr;
    std::string problem = readCoreAndMaterial(r, core, material);
    if (!problem.empty()) return problem;
    // A material's permeability counts only when it is finite, so a non-finite entry means none is
    // on record.
    const bool materialPermeability = material != nullptr && std::isfinite(material->initialPermeability);
    std::string missing;
    for (OptionId id : kDesignOptions) {
        // A stock core supplies the outside and inside diameters and the area.
        const bool fromCore = core != nullptr && (id == Outside || id == Inside || id == Area);
        const bool fromMaterial = id == Permeability && materialPermeability;
        // Every missing quantity is collected, so the user learns all of them at once rather than
        // one per run.
        if (lineGiven(r, id) || fromCore || fromMaterial) continue;
        if (!missing.empty()) missing += ", ";
        missing += longName(id);
    }
    if (!missing.empty()) {
        std::string message = "the design needs " + missing;
        // The hint appears only when a material was found but lacks a permeability and none was
        // typed.
        if (material != nullptr && !materialPermeability && !r.has(Permeability)) {
            message += " (the material " + std::string(material->name) + " has no permeability on record)";
        }
        return message;
    }
    Line line;
    problem = readLine(r, line);
    if (!problem.empty()) return problem;
    // If Permeability was not given, the loop above only passed because the material's
    // permeability is finite, so material is non-null here.
    const double ur = r.has(Permeability) ? r.number(Permeability) : material->initialPermeability;
    WoundDesign& design = request.design;
    design = core != nullptr ? stockCoreDesign(line, *core, ur)
                             : typedCoreDesign(line, r.number(Outside), r.number(Inside), r.number(Area), ur, 0, material);
    // Passes the typed permeability, or nullopt when the value came from the material.
    choosePermeability(design, r.has(Permeability) ? std::optional<double>(r.number(Permeability)) : std::nullopt);
    problem = checkDesign(r, design.design);
    if (problem.empty()) problem = checkAbove(r, Height, 0, false);
    if (problem.empty()) problem = checkAbove(r, Bsat, 0, false);
    if (!problem.empty()) return problem;
    // A stock core's design already carries its height, so only a typed core takes --height or a
    // height derived from its area.
    if (core == nullptr) {
        design.height = r.has(Height) ? r.number(Height) : heightFromArea(design.design);
        r.header.heightGiven = r.has(Height);
    }
    judgeSaturationBy(design, r.has(Bsat) ? std::optional<double>(r.number(Bsat)) : std::nullopt);
    // Both current limits must be above 0 before either is stored.
    for (OptionId id : {MinCurrent, MaxCurrent}) {
        problem = checkAbove(r, id, 0, false);
        if (!problem.empty()) return problem;
    }
    if (r.has(MinCurrent)) design.Imin = r.number(MinCurrent);
    if (r.has(MaxCurrent)) design.Imax = r.number(MaxCurrent);
    problem = readWinding(r, design);
    if (problem.empty()) problem = readHeat(r, design);
    if (!problem.empty()) return problem;

    // --measured and --wound form one trim pair, so each demands the other.
    if (r.has(Measured) && !r.has(Wound)) return about(r, Measured, "goes with --wound, which was not given");
    if (r.has(Wound) && !r.has(Measured)) return about(r, Wound, "goes with --measured, which was not given");
    if (r.has(Measured)) {
        problem = checkAbove(r, Measured, 0, false);
        if (problem.empty()) problem = checkAbove(r, Wound, 0, false);
        if (!problem.empty()) return problem;
        request.trim = TrimSpec{r.number(Measured), r.number(Wound)};
        r.header.measuredText = r.at(Measured).text;
    }
    request.gaps = r.gaps;
    // Something must be tried: at least one gap request or a trim.
    if (request.gaps.empty() && !request.trim) {
        return "no gap to try: give --gap, --sweep, --flux, --turns or --least-loss";
    }
    // With a permeability of 1 the gap changes nothing, so none can be solved for.
    if (design.design.ur == 1) {
        for (std::size_t i = 0; i < request.gaps.size(); ++i) {
            // Only gap kinds that are solved for are refused; the message points at the i-th gap
            // as given.
            if (solvedGap(request.gaps[i].kind)) {
                return aboutGap(r, i, "asks for a gap, but with a permeability of 1 the gap changes nothing");
            }
        }
        if (request.trim) return about(r, Measured, "asks for a gap, but with a permeability of 1 the gap changes nothing");
    }
    // --least-loss is refused when the core loss is neither given directly nor available from a
    // loss model on record in the fit.
    if (r.has(LeastLoss) && coreLossSource(design) != CoreLossSource::Given && !coreLossOnRecord(design.fit)) {
        return "option '--least-loss' needs the core's loss: name a material with a loss model on record "
               "(--material or --core) or give --core-loss-density";
    }
    return "";
}

}  // namespace ballast
