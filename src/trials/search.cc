#include "trials/search.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "cores/name_match.h"
#include "solvers/gap_solvers.h"
#include "thermal/material_loss_fit.h"
#include "trials/least_loss.h"
#include "units/units.h"
#include "winding/winding.h"

namespace ballast {
namespace {

// Why a core cannot be judged: none when it can.
std::optional<SkipReason> missingFigures(const CoreMaterial& m) {
    if (!std::isfinite(m.initialPermeability)) return SkipReason::NoPermeability;
    if (!std::isfinite(m.bsat25T) && !std::isfinite(m.bsat100T)) return SkipReason::NoSaturation;
    if (!coreLossOnRecord(lossFitOf(m))) return SkipReason::NoLossModel;
    return std::nullopt;
}

bool wanted(const SearchFilters& filters, const CatalogueCore& core) {
    if (!filters.maker.empty() && !nameHoldsText(core.maker, filters.maker)) return false;
    if (!filters.material.empty() && !nameHoldsText(core.material, filters.material)) return false;
    if (filters.family && core.coreMaterial->family != *filters.family) return false;
    if (filters.maxOutsideMm && core.outsideMm > *filters.maxOutsideMm) return false;
    if (filters.maxHeightMm && core.heightMm > *filters.maxHeightMm) return false;
    return true;
}

// The single design of `core` for the search's line and limits, its wire
// still to be chosen.
WoundDesign designFor(const SearchRequest& search, const CatalogueCore& core) {
    WoundDesign w = stockCoreDesign(search.line, core, core.coreMaterial->initialPermeability);
    choosePermeability(w, std::nullopt);
    judgeSaturationBy(w, std::nullopt);
    w.winding = WindingSpec{Wire{}, search.maxFillPercent};
    w.winding->wire.insulation = search.insulation;
    w.heat = search.heat;
    w.Imin = search.Imin;
    w.Imax = search.Imax;
    return w;
}

bool works(const SearchRequest& search, const Row& row) {
    return row.works && row.fluxPercentOfBsat <= search.maxFluxPercent;
}

// How far a design misses working, as a pair compared in order: first
// whether it is a winding at all (0: its turns go through the hole and its
// heat settles; 1: it runs away, or its heat is not known; 2: its turns do
// not go through the hole), then the largest of its fill, its flux density
// and its rise over what is allowed (1 and below is within).
struct Miss {
    int tier;
    double by;
    bool operator<(const Miss& other) const { return tier != other.tier ? tier < other.tier : by < other.by; }
};

Miss missBy(const WoundDesign& w, const Row& row) {
    const double maxFill = w.winding->maxFillPercent;
    const double fill = row.winding.fillPercent / maxFill;
    if (row.winding.layers == 0) return {2, fill};
    if (!row.heated || !row.heat.known || !row.heat.state.settled) return {1, fill};
    double miss = fill;
    if (std::isfinite(row.heat.bsatHotGauss)) miss = std::max(miss, row.trial.B / row.heat.bsatHotGauss);
    return {0, std::max(miss, row.heat.state.dT / w.heat.maxRiseC)};
}

// The point of a gap in inches as a single design reads it back from its
// shortest text, the csv's: its millimetres are those of that text, as for a
// gap typed, so that the single design prints the same gap_mm.
GapPoint gapAsPrinted(double G, GapKind kind) {
    GapPoint point;
    point.G = G;
    point.millimetres = millimetresAsPrinted(G);
    point.kind = kind;
    return point;
}

SearchDesign searchDesign(const WoundDesign& w, const Row& row) {
    const double copper = copperVolumeCm3(row.winding, w.winding->wire);
    return {w, row, std::isnan(copper) ? 0 : copper};
}

}  // namespace

double rankKey(const SearchDesign& d, SearchRank rank) {
    switch (rank) {
        case SearchRank::Size: return woundEnvelopeCm3(d.row);
        case SearchRank::Loss: return d.row.heat.state.totalLoss;
        case SearchRank::Volume: return d.design.coreVolumeCm3;
        case SearchRank::Rise: return d.row.heat.state.dT;
        case SearchRank::Copper: return d.copperVolumeCm3;
    }
    return 0;
}

SearchOutcome searchCatalogue(const SearchRequest& search, SearchPruning pruning) {
    SearchOutcome outcome;
    const std::vector<double> gauges = wholeAwgSizes(search.insulation);
    const double neededArea = search.line.I / search.maxCurrentDensity;
    Miss closestMiss{};
    // A design that does not work may still be the nearest so far.
    auto consider = [&](const WoundDesign& w, const Row& row) {
        if (!outcome.working.empty()) return;
        const Miss miss = missBy(w, row);
        if (!outcome.closest || miss < closestMiss) {
            closestMiss = miss;
            outcome.closest = searchDesign(w, row);
        }
    };
    for (const CatalogueCore& core : everyCore()) {
        if (!wanted(search.filters, core)) continue;
        if (const std::optional<SkipReason> missing = missingFigures(*core.coreMaterial)) {
            outcome.skipped.push_back({&core, *missing});
            continue;
        }
        WoundDesign w = designFor(search, core);
        const MaterialFamily family = core.coreMaterial->family;
        const bool gapped =
            search.allowGap || (family != MaterialFamily::AlloyPowder && family != MaterialFamily::IronPowder);
        // What each design's gap is, as its rows say.
        const GapKind kind = gapped ? GapKind::LeastLoss : GapKind::Given;
        const Row noGapRow = evaluateRow(w, GapPoint{});
        if (!noGapRow.reached) {
            outcome.skipped.push_back({&core, SkipReason::CurveUnreached});
            continue;
        }
        ++outcome.coresSearched;
        const double noGapTurns = noGapRow.trial.N;
        bool tooThick = false;  // a thinner gauge's winding did not fit even with no gap
        // The thinnest gauge the current density allows first, then thicker.
        for (auto gauge = gauges.rbegin(); gauge != gauges.rend(); ++gauge) {
            if (search.thickestAwg && *gauge < *search.thickestAwg) continue;
            const std::optional<Wire> wire = awgWire(*gauge, search.insulation);
            if (!wire || copperAreaSquareMillimetres(wire->bare) < neededArea) continue;
            w.winding->wire = *wire;
            const TurnsRange turns = leastLossTurns(w, noGapTurns);
            outcome.candidates +=
                1 + (gapped && turns.most >= turns.least ? static_cast<std::uint64_t>(turns.most - turns.least + 1) : 0);
            // The fewest turns do not fit a thinner wire: no gap and no thicker gauge can.
            if (tooThick && pruning == SearchPruning::On) continue;
            GapPoint noGap;
            noGap.kind = kind;
            const Row atNoGap = evaluateRow(w, noGap);
            ++outcome.examined;
            tooThick = tooThick || !atNoGap.winding.fits;
            Row row = atNoGap;
            if (gapped && (atNoGap.winding.fits || pruning == SearchPruning::Off)) {
                const LeastLossGap leastLoss = pruning == SearchPruning::On ? leastLossGap(w) : leastLossGapByScan(w);
                outcome.examined += leastLoss.examined - 1;  // its gap 0 is counted
                if (leastLoss.found) {
                    row = evaluateRow(w, gapAsPrinted(leastLoss.G, kind));
                } else if (leastLoss.mostTurnsFitting > 0) {
                    // None works: the flux density is least at the most turns that fit.
                    consider(w, evaluateRow(w, gapAsPrinted(turnsPoint(w, leastLoss.mostTurnsFitting).G, kind)));
                }
            }
            if (works(search, row)) {
                outcome.working.push_back(searchDesign(w, row));
            } else {
                consider(w, row);
            }
        }
    }
    const SearchRank rank = search.rank;
    std::stable_sort(outcome.working.begin(), outcome.working.end(),
                     [rank](const SearchDesign& a, const SearchDesign& b) {
                         const double ka = rankKey(a, rank);
                         const double kb = rankKey(b, rank);
                         if (ka != kb) return ka < kb;
                         if (a.design.coreVolumeCm3 != b.design.coreVolumeCm3) {
                             return a.design.coreVolumeCm3 < b.design.coreVolumeCm3;
                         }
                         return a.row.heat.state.totalLoss < b.row.heat.state.totalLoss;
                     });
    return outcome;
}

std::vector<std::size_t> shownDesigns(const SearchOutcome& outcome, std::size_t top, std::size_t designsPerCore) {
    std::vector<std::size_t> shown;
    std::vector<std::pair<const CatalogueCore*, std::size_t>> cores;  // each core shown, and its designs so far
    for (std::size_t i = 0; i < outcome.working.size(); ++i) {
        const CatalogueCore* core = outcome.working[i].design.core;
        auto found = std::find_if(cores.begin(), cores.end(), [core](const auto& c) { return c.first == core; });
        if (found == cores.end()) {
            if (cores.size() == top) continue;
            cores.emplace_back(core, 0);
            found = cores.end() - 1;
        }
        if (found->second == designsPerCore) continue;
        ++found->second;
        shown.push_back(i);
    }
    return shown;
}

std::size_t coresWorking(const SearchOutcome& outcome) {
    std::vector<const CatalogueCore*> cores;
    for (const SearchDesign& d : outcome.working) cores.push_back(d.design.core);
    std::sort(cores.begin(), cores.end());
    return static_cast<std::size_t>(std::unique(cores.begin(), cores.end()) - cores.begin());
}

}  // namespace ballast
