/*
 * Checks and completes a search request from a Reading. finishSearch first refuses anything the
 * search chooses itself, such as any gap, the core's geometry, the wire or a measurement, and the
 * list actions. It then requires voltage, current and frequency, reads the line, and refuses a
 * line with no usable inductance. Only after that does it fill the filters, ranking, counts and
 * limits. Each step returns at its first message, so only one problem is reported. searchOnlyGiven
 * makes the reverse check for commands without --search.
 */
#include "arguments/search_request.h"

#include <cmath>

#include "arguments/heat_options.h"
#include "arguments/line_options.h"
#include "arguments/winding_options.h"
#include "design/design.h"
#include "units/units.h"

namespace ballast {
namespace {

// The options a search chooses itself, and those that only a search takes.
constexpr OptionId kChosenBySearch[] = {OptionId::Outside, OptionId::Inside,  OptionId::Area,     OptionId::Permeability,
                                        OptionId::Core,    OptionId::Height,  OptionId::Gap,      OptionId::Sweep,
                                        OptionId::Flux,    OptionId::Turns,   OptionId::LeastLoss, OptionId::Bsat,
                                        OptionId::Awg,     OptionId::Wire,    OptionId::Build,    OptionId::CurrentDensity,
                                        OptionId::CoreLossDensity, OptionId::Measured, OptionId::Wound};

// "option '--core': 'X' goes without --search, which chooses it".
std::string chosenBySearch(const Reading& r, OptionId id) {
    // A flag or optional-text option has no value to quote, so the message names the option alone.
    const OptionSpec& option = optionSpec(id);
    if (option.value == ValueKind::None || option.value == ValueKind::OptionalText) {
        return "option '" + longName(id) + "' goes without --search, which chooses the gap";
    }
    return about(r, id, "goes without --search, which chooses it");
}

}  // namespace

std::string finishSearch(Reading& r, SearchRequest& search) {
    using enum OptionId;
    // Gaps are checked on their own, because readOption puts --gap, --sweep, --flux and --turns
    // into r.gaps without marking them given, so r.has would not report them; the first gap given
    // is the one named.
    if (!r.gaps.empty()) {
        if (r.gaps.front().kind == GapKind::LeastLoss) return chosenBySearch(r, LeastLoss);
        return aboutGap(r, 0, "goes without --search, which chooses it");
    }
    for (OptionId id : kChosenBySearch) {
        if (r.has(id)) return chosenBySearch(r, id);
    }
    for (OptionId id : {ListCores, ListMaterials}) {
        if (r.has(id)) return aboutGiven(r, id, "goes without --search");
    }
    std::string missing;
    // Every missing quantity is collected; with only --voltage given, the message lists --current
    // and --frequency together.
    for (OptionId id : {Voltage, Current, Frequency}) {
        if (lineGiven(r, id)) continue;
        if (!missing.empty()) missing += ", ";
        missing += longName(id);
    }
    if (!missing.empty()) return "the search needs " + missing;
    std::string problem = readLine(r, search.line);
    if (!problem.empty()) return problem;
    const Line& line = search.line;
    // Every design of the search needs this inductance; with none, no core is
    // worth trying.
    const double L = line.L > 0 ? line.L : computeInductance(line.V, line.I, line.freq);
    // The negated test also catches NaN and infinity, as well as 0 or below.
    if (!(std::isfinite(L) && L > 0)) {
        return "the search's inductance, (V / I) / (2 PI freq), is not a finite number above 0 (the design's "
               "quantities are out of range)";
    }
    for (OptionId id : {MaxOutside, MaxHeight, MaxCurrentDensity, MaxFill, Top, DesignsPerCore, MaxFluxPercent,
                        ThickestAwg}) {
        // Each of these limits must be strictly above 0 when given.
        problem = checkAbove(r, id, 0, false);
        if (!problem.empty()) return problem;
    }
    SearchFilters& filters = search.filters;
    // Maker and material are copied even when not given, in which case their text is empty.
    filters.maker = r.at(Maker).text;
    filters.material = r.at(Material).text;
    if (r.has(Family)) {
        // Only a family that was given is stored; readOption already refused words outside the
        // table, so the lookup finds it.
        filters.family = valueOfWord(std::span<const Word<MaterialFamily>>(kMaterialFamilyWords), r.at(Family).text);
    }
    // In millimetres as typed, as the catalogue's figures are: 1.3in is the
    // 33.02 mm of a core, not the 33.019999999999996 of 1.3 * 25.4.
    if (r.has(MaxOutside)) filters.maxOutsideMm = millimetresAsTyped(r.at(MaxOutside).number);
    if (r.has(MaxHeight)) filters.maxHeightMm = millimetresAsTyped(r.at(MaxHeight).number);
    search.allowGap = r.has(AllowGap);
    if (r.has(MaxCurrentDensity)) search.maxCurrentDensity = r.number(MaxCurrentDensity);
    search.rank = wordValue(r, Rank, std::span<const Word<SearchRank>>(kSearchRankWords), kDefaultSearchRank);
    if (r.has(Top)) {
        const double top = r.number(Top);
        // Top is already above 0, so this leaves whole numbers from 1 to 1000000: 2.5 is refused
        // and 10 gives top 10, and the bound keeps the cast in range.
        if (top != std::floor(top) || top > 1000000) return about(r, Top, "is not a whole number up to 1000000");
        search.top = static_cast<std::size_t>(top);
    }
    if (r.has(DesignsPerCore)) {
        const double n = r.number(DesignsPerCore);
        if (n != std::floor(n) || n > 1000000) {
            return about(r, DesignsPerCore, "is not a whole number up to 1000000");
        }
        search.designsPerCore = static_cast<std::size_t>(n);
    }
    if (r.has(MaxFluxPercent)) search.maxFluxPercent = r.number(MaxFluxPercent);
    if (r.has(ThickestAwg)) search.thickestAwg = r.number(ThickestAwg);
    // Each current bound must be above 0 on its own; they are not compared with each other here.
    for (OptionId id : {MinCurrent, MaxCurrent}) {
        problem = checkAbove(r, id, 0, false);
        if (!problem.empty()) return problem;
    }
    if (r.has(MinCurrent)) search.Imin = r.number(MinCurrent);
    if (r.has(MaxCurrent)) search.Imax = r.number(MaxCurrent);
    // Verbose goes into the header for the writers, not into the search.
    r.header.verbose = r.has(Verbose);
    search.insulation = insulationOf(r);
    // readFillLimit adds the upper bound of 100 to the above-0 check made earlier; readHeatLimits
    // gives the last message or "".
    problem = readFillLimit(r, search.maxFillPercent);
    if (!problem.empty()) return problem;
    return readHeatLimits(r, search.heat);
}

// The first such option in table order is named; aboutGiven names a flag alone.
std::string searchOnlyGiven(const Reading& r) {
    for (const OptionSpec& option : optionTable()) {
        if (searchOnly(option.id) && r.has(option.id)) return aboutGiven(r, option.id, "goes with --search");
    }
    return "";
}

}  // namespace ballast
