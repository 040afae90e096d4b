/*
 * Searches the stock-core catalogue for designs that meet the search's line, current density,
 * fill, saturation and temperature limits. Each core passing the filters and having the needed
 * material figures becomes a single-design Request; each gauge whose copper carries the current is
 * then tried at no gap and, where the core may be gapped, at its least-loss gap. Rows that work
 * are collected and sorted by the chosen rank. While none works, the design missing by the least
 * is kept, and its reasons are written out at the end. Pruning skips thicker gauges once a thinner
 * one does not fit even with no gap.
 */
#include "command_line/search.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "command_line/catalogue_listing.h"
#include "command_line/least_loss.h"
#include "arguments/option_value.h"
#include "cores/effective_parameters.h"
#include "design/design.h"
#include "numbers/number_format.h"
#include "numbers/shortest_text.h"
#include "solvers/gap_solvers.h"
#include "thermal/material_loss_fit.h"
#include "units/units.h"
#include "winding/winding.h"

namespace ballast {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Why a core cannot be judged: "" when it can.
std::string missingFigures(const CoreMaterial& m) {
    // The checks run in this order, so a core lacking several figures is reported by the first
    // missing one.
    if (!std::isfinite(m.initialPermeability)) return "no permeability on record";
    if (!std::isfinite(m.bsat25T) && !std::isfinite(m.bsat100T)) return "no saturation on record";
    const CoreLossFit fit = lossFitOf(m);
    // A grade's single figure holds at only one flux and frequency, too little to judge the
    // designs the search makes.
    if (fit.model == LossFitModel::None || gradeFigureOnly(fit)) return "no loss model on record";
    return "";
}

bool wanted(const SearchRequest& search, const CatalogueCore& core) {
    // An empty maker or material filter passes every core; the size limits are in millimetres,
    // like the catalogue's.
    if (!search.maker.empty() && !holdsText(core.maker, search.maker)) return false;
    if (!search.material.empty() && !holdsText(core.material, search.material)) return false;
    if (search.family && core.coreMaterial->family != *search.family) return false;
    if (search.maxOutsideMm && core.outsideMm > *search.maxOutsideMm) return false;
    if (search.maxHeightMm && core.heightMm > *search.maxHeightMm) return false;
    return true;
}

// The single design of `core` for the search's line and limits, its wire
// still to be chosen.
Request requestFor(const Request& search, const CatalogueCore& core) {
    Request r;
    r.core = &core;
    r.material = core.coreMaterial;
    const CoreMaterial& m = *core.coreMaterial;
    // The cross-section is the radial wall times the height; for example, 40 mm outside, 24 mm
    // inside and 15 mm high give 8 * 15 = 120 mm2.
    const double areaMm2 = (core.outsideMm - core.insideMm) / 2 * core.heightMm;
    r.design = designOf(search.design.V, search.design.I, search.design.freq, core.outsideMm / kMillimetresPerInch,
                        core.insideMm / kMillimetresPerInch, areaMm2 / kSquareMillimetresPerSquareInch,
                        m.initialPermeability);
    r.height = core.heightMm / kMillimetresPerInch;
    // The 100 C figure is used when the material has it, and the 25 C figure otherwise;
    // missingFigures has already ruled out a material with neither.
    if (std::isfinite(m.bsat100T)) {
        r.Bsat = GAUSS_PER_TESLA * m.bsat100T;
        r.bsatBasis = BsatBasis::At100C;
    } else {
        r.Bsat = GAUSS_PER_TESLA * m.bsat25T;
        r.bsatBasis = BsatBasis::At25C;
    }
    r.winding = search.winding;
    r.heat = search.heat;
    // The heat settings come from the search, but the core's volume is this core's effective
    // volume, converted from mm3 to cm3.
    r.heat.coreVolumeCm3 =
        effectiveParameters(core.outsideMm, core.insideMm, core.heightMm).VeMm3 / kCubicMillimetresPerCubicCentimetre;
    r.heat.fit = lossFitOf(m);
    r.format = search.format;
    return r;
}

bool works(const Row& row) {
    // A row works only when it fits, does not saturate, has a known heat that settles, and runs
    // cool.
    return row.winding.fits && !row.saturates && row.heated && row.heat.known && row.heat.state.settled &&
           row.heat.runsCool;
}

// How far a design misses working: the largest of its fill, its flux density
// and its rise over what is allowed (1 and below is within).
double missBy(const Request& r, const Row& row) {
    const WindingRequest& w = *r.winding;
    // Turns that do not go through the hole count as a miss of at least 2, so any winding with
    // layers ranks ahead of them unless its own fill is worse; for example, 80 % filled of 40 %
    // allowed is 2.
    double miss = row.winding.layers == 0 ? std::max(2.0, row.winding.fillPercent / w.maxFillPercent)
                                          : row.winding.fillPercent / w.maxFillPercent;
    if (!row.heated || !row.heat.known) return miss;
    if (std::isfinite(row.heat.bsatHotGauss)) miss = std::max(miss, row.trial.B / row.heat.bsatHotGauss);
    // A thermal runaway is the worst miss, whatever the fill or flux.
    if (!row.heat.state.settled) return kInfinity;
    // For example, a fill of 30 % against 40 % allowed (0.75) and a rise of 60 C against 50 C
    // (1.2) give 1.2.
    return std::max(miss, row.heat.state.dT / r.heat.maxRiseC);
}

std::string missesOf(const Request& r, const Row& row) {
    std::string why;
    // Reasons are joined with "; ", and an empty string means nothing was found to say.
    auto add = [&why](const std::string& reason) { why += (why.empty() ? "" : "; ") + reason; };
    const Winding& w = row.winding;
    if (!w.fits) {
        add(w.layers == 0 ? "its turns do not go through the hole"
                          : "it does not fit: " + formatFixed(w.fillPercent, 0, 1) + " % of the hole, " +
                                formatFixed(r.winding->maxFillPercent, 0, 1) + " % allowed");
    }
    if (row.heated && row.heat.known) {
        // A runaway has no settled temperature, so saturation and rise are not judged at it.
        if (!row.heat.state.settled) {
            add("it runs away thermally");
        } else {
            if (row.saturates) {
                add("it saturates: " + formatFixed(row.trial.B, 0, 0) + " gauss, " +
                    formatFixed(row.heat.bsatHotGauss, 0, 0) + " at " + formatFixed(row.heat.state.T, 0, 1) + " C");
            }
            if (row.heat.state.T > r.heat.ambientC + r.heat.maxRiseC) {
                add("it runs hot: " + formatFixed(row.heat.state.dT, 0, 1) + " C above the air, " +
                    formatFixed(r.heat.maxRiseC, 0, 1) + " C allowed");
            }
        }
    }
    return why;
}

// The point of a gap in inches as a single design reads it back from its
// shortest text, the csv's: its millimetres are those of that text, as for a
// typed --gap, so that the single design prints the same gap_mm.
GapPoint gapAsPrinted(double G) {
    std::string text;
    appendShortest(text, G);
    OptionNumber typed;
    readOptionNumber(text, UnitKind::Length, typed);
    GapPoint point;
    point.G = G;
    point.millimetres = millimetresAsTyped(typed);
    return point;
}

SearchDesign designOf(const Request& r, const Row& row) {
    SearchDesign d{r, row, r.heat.coreVolumeCm3, 0};
    if (row.winding.layers > 0) {
        const double bareMm = r.winding->wire.bare * kMillimetresPerInch;
        const double lengthMm = row.winding.lengthFeet * kInchesPerFoot * kMillimetresPerInch;
        // The copper's volume is the bare wire's cross-section times its length; for example, 0.5
        // mm bare over 10000 mm gives PI/4 * 0.25 * 10000 = 490.9 mm3, or 0.4909 cm3. It stays 0
        // when the turns do not go through the hole.
        d.copperVolumeCm3 = PI / 4 * bareMm * bareMm * lengthMm / kCubicMillimetresPerCubicCentimetre;
    }
    return d;
}

}  // namespace

std::string_view rankName(SearchRank rank) {
    switch (rank) {
        case SearchRank::Loss: return "loss";
        case SearchRank::Volume: return "volume";
        case SearchRank::Rise: return "rise";
        case SearchRank::Copper: return "copper";
    }
    // Reached only for a value outside the enumeration.
    return "";
}

double rankKey(const SearchDesign& d, SearchRank rank) {
    switch (rank) {
        case SearchRank::Loss: return d.row.heat.state.totalLoss;
        case SearchRank::Volume: return d.coreVolumeCm3;
        case SearchRank::Rise: return d.row.heat.state.dT;
        case SearchRank::Copper: return d.copperVolumeCm3;
    }
    return 0;
}

SearchOutcome searchCatalogue(const Request& search, SearchPruning pruning) {
    SearchOutcome outcome;
    const ballast::Insulation insulation = search.winding->wire.insulation;
    const std::vector<double> gauges = wholeAwgSizes(insulation);
    // The copper a wire needs to carry the current within the allowed density; for example, 2 A at
    // 4 A/mm2 needs 0.5 mm2.
    const double neededArea = search.design.I / search.search.maxCurrentDensity;
    double closestMiss = kInfinity;
    // A design that does not work may still be the nearest so far.
    auto consider = [&](const Request& r, const Row& row) {
        // Once any design works, the closest miss is no longer tracked; it is only reported when
        // nothing works.
        if (!outcome.working.empty()) return;
        const double miss = missBy(r, row);
        if (miss < closestMiss) {
            closestMiss = miss;
            outcome.closest = designOf(r, row);
        }
    };
    for (const CatalogueCore& core : catalogueCores()) {
        if (!wanted(search.search, core)) continue;
        const std::string missing = missingFigures(*core.coreMaterial);
        if (!missing.empty()) {
            outcome.skipped.push_back({&core, missing});
            continue;
        }
        ++outcome.coresSearched;
        Request r = requestFor(search, core);
        const MaterialFamily family = core.coreMaterial->family;
        // Powder cores are searched only without a gap unless the search allows one; every other
        // family is gapped.
        const bool gapped = search.search.allowGap ||
                            (family != MaterialFamily::AlloyPowder && family != MaterialFamily::IronPowder);
        // Where each design's gap comes from, as its rows say.
        GapSource source;
        source.option = gapped ? OptionId::LeastLoss : OptionId::Gap;
        source.text = gapped ? "" : "0";
        r.gaps = {source};
        const Design& d = r.design;
        // The turns at no gap depend only on the core's design, so they are worked out once per
        // core, before the gauges.
        const double noGapTurns = trialAt(d, 0).N;
        bool tooThick = false;  // a thinner gauge's winding did not fit even with no gap
        // The thinnest gauge the current density allows first, then thicker.
        for (auto gauge = gauges.rbegin(); gauge != gauges.rend(); ++gauge) {
            const std::optional<Wire> wire = awgWire(*gauge, insulation);
            // A gauge too thin for the current density is skipped without counting as a candidate.
            if (!wire || copperAreaSquareMillimetres(wire->bare) < neededArea) continue;
            r.winding->wire = *wire;
            const TurnsRange turns = leastLossTurns(r, noGapTurns);
            // Each gauge counts as one candidate at no gap, plus one per turn count in the
            // least-loss range when gapped; a range whose most is below its least adds nothing.
            outcome.candidates +=
                1 + (gapped && turns.most >= turns.least ? static_cast<std::uint64_t>(turns.most - turns.least + 1) : 0);
            // The fewest turns do not fit a thinner wire: no gap and no thicker gauge can.
            if (tooThick && pruning == SearchPruning::On) continue;
            GapPoint noGap;
            const Row atNoGap = evaluateRow(r, noGap);
            ++outcome.examined;
            // This is set after the current gauge's row is evaluated, so it prunes only the
            // thicker gauges that follow.
            tooThick = tooThick || !atNoGap.winding.fits;
            Row row = atNoGap;
            // Without pruning, the least-loss gap is scanned even when the no-gap winding does not
            // fit.
            if (gapped && (atNoGap.winding.fits || pruning == SearchPruning::Off)) {
                const LeastLossGap leastLoss =
                    pruning == SearchPruning::On ? leastLossGap(r) : leastLossGapByScan(r);
                outcome.examined += leastLoss.examined - 1;  // its gap 0 is counted
                if (leastLoss.found) {
                    // The gap is rounded through its printed text so that a single design run with
                    // that gap reproduces this row.
                    row = evaluateRow(r, gapAsPrinted(leastLoss.G));
                } else if (leastLoss.mostTurnsFitting > 0) {
                    // None works: the flux density is least at the most turns that fit.
                    consider(r, evaluateRow(r, gapAsPrinted(gapForTurns(d, leastLoss.mostTurnsFitting).G)));
                }
            }
            // When no least-loss gap was found, row is still the no-gap row and is judged as such.
            if (works(row)) {
                outcome.working.push_back(designOf(r, row));
            } else {
                consider(r, row);
            }
        }
    }
    const SearchRank rank = search.search.rank;
    // Ties on the rank key fall back to the smaller core and then to the lower total loss;
    // stable_sort keeps catalogue order for complete ties.
    std::stable_sort(outcome.working.begin(), outcome.working.end(),
                     [rank](const SearchDesign& a, const SearchDesign& b) {
                         const double ka = rankKey(a, rank);
                         const double kb = rankKey(b, rank);
                         if (ka != kb) return ka < kb;
                         if (a.coreVolumeCm3 != b.coreVolumeCm3) return a.coreVolumeCm3 < b.coreVolumeCm3;
                         return a.row.heat.state.totalLoss < b.row.heat.state.totalLoss;
                     });
    if (outcome.working.empty() && outcome.closest) {
        outcome.closestMisses = missesOf(outcome.closest->request, outcome.closest->row);
    }
    return outcome;
}

}  // namespace ballast
