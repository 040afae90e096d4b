#include "arguments/search_request.h"

#include <cmath>

#include "arguments/heat_options.h"
#include "arguments/winding_options.h"
#include "design/design.h"

namespace ballast {
namespace {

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

}  // namespace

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
    problem = readFillLimit(r, winding);
    if (!problem.empty()) return problem;
    request.winding = winding;
    return readHeat(r);
}

std::string searchOnlyGiven(const Reading& r) {
    for (OptionId id : kSearchOnly) {
        if (r.has(id)) return aboutGiven(r, id, "goes with --search");
    }
    return "";
}

}  // namespace ballast
