// The search of the catalogue asked by its own record: what each filter
// keeps, the pruned search against every candidate worked out, the ranking,
// the designs' saturation and gaps, the skipped cores and the nearest design
// when none works.
#include "trials/search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "cores/core_catalogue.h"
#include "cores/core_materials.h"

namespace ballast {
namespace {

SearchRequest searchOf(Line line = {120, 1.2, 60}) {
    SearchRequest search;
    search.line = line;
    return search;
}

bool powder(const CoreMaterial& m) {
    return m.family == MaterialFamily::AlloyPowder || m.family == MaterialFamily::IronPowder;
}

// A size limit holds a core exactly its size: 33.02 mm is the outside
// diameter of thirteen stock cores and of the T130 and T131 sizes in each of
// six mixes, and 12.7 mm the height of fifteen stock cores and six T cores;
// a limit a hundredth below drops them, searched or skipped.
TEST(Search, ASizeLimitHoldsACoreOfExactlyThatSize) {
    const auto passing = [](std::optional<double> outside, std::optional<double> height) {
        SearchRequest search = searchOf();
        search.filters.maxOutsideMm = outside;
        search.filters.maxHeightMm = height;
        const SearchOutcome outcome = searchCatalogue(search);
        return outcome.coresSearched + outcome.skipped.size();
    };
    std::size_t across = 0, high = 0;
    for (const CatalogueCore& core : everyCore()) {
        across += core.outsideMm == 33.02 ? 1 : 0;
        high += core.heightMm == 12.7 ? 1 : 0;
    }
    EXPECT_EQ(13u + 12u, across);
    EXPECT_EQ(15u + 6u, high);
    EXPECT_EQ(across, passing(33.02, std::nullopt) - passing(33.01, std::nullopt));
    EXPECT_EQ(high, passing(std::nullopt, 12.7) - passing(std::nullopt, 12.69));
}

// Each filter keeps only its cores, the searched and the skipped alike, and
// the height limit is a filter of its own: 110 mm across keeps designs on
// T107/65/25-3C94 (107 mm across, 25 mm high), which 20 mm high then drops.
TEST(Search, FiltersKeepOnlyTheCoresAskedFor) {
    const struct {
        const char* name;
        std::function<void(SearchFilters&)> set;
        std::function<bool(const CatalogueCore&)> keeps;
    } cases[] = {
        {"maker", [](SearchFilters& f) { f.maker = "ferroxcube"; },
         [](const CatalogueCore& c) { return c.maker == "Ferroxcube"; }},
        {"material", [](SearchFilters& f) { f.material = "high flux"; },
         [](const CatalogueCore& c) { return c.material.starts_with("High Flux"); }},
        {"family", [](SearchFilters& f) { f.family = MaterialFamily::Ferrite; },
         [](const CatalogueCore& c) { return c.coreMaterial->family == MaterialFamily::Ferrite; }},
        {"size", [](SearchFilters& f) {
             f.maxOutsideMm = 110;
             f.maxHeightMm = 20;
         },
         [](const CatalogueCore& c) { return c.outsideMm <= 110 && c.heightMm <= 20; }},
    };
    const SearchOutcome all = searchCatalogue(searchOf());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SearchRequest search = searchOf();
        c.set(search.filters);
        const SearchOutcome outcome = searchCatalogue(search);
        ASSERT_FALSE(outcome.working.empty());
        EXPECT_LT(outcome.working.size(), all.working.size());
        for (const SearchDesign& d : outcome.working) EXPECT_TRUE(c.keeps(*d.design.core)) << d.design.core->partNumber;
        for (const SkippedCore& s : outcome.skipped) EXPECT_TRUE(c.keeps(*s.core)) << s.core->partNumber;
    }
    EXPECT_EQ(std::set<std::string_view>{"3C94"}, [] {
        SearchRequest search = searchOf();
        search.filters.family = MaterialFamily::Ferrite;
        std::set<std::string_view> materials;
        for (const SearchDesign& d : searchCatalogue(search).working) materials.insert(d.design.core->material);
        return materials;
    }());
    // Without the height limit, a core within 110 mm across but above 20 mm
    // high has designs that work.
    SearchRequest wide = searchOf();
    wide.filters.maxOutsideMm = 110;
    std::size_t high = 0;
    for (const SearchDesign& d : searchCatalogue(wide).working) high += d.design.core->heightMm > 20 ? 1 : 0;
    EXPECT_LT(0u, high);
}

// What the pruning leaves out could not have won: with every candidate worked
// out, every gauge and every whole number of turns of each, the search finds
// the same designs at the same gaps, in the same order, and comes as near when
// none works.
TEST(Search, ThePrunedSearchFindsWhatWorkingOutEveryCandidateFinds) {
    SearchRequest thin = searchOf({120, 0.25, 60});
    thin.maxCurrentDensity = 3;
    SearchRequest gapped = searchOf();
    gapped.allowGap = true;
    gapped.insulation = Insulation::Single;
    gapped.maxFillPercent = 30;
    gapped.heat = HeatSpec{60, 35};
    SearchRequest byRise = searchOf({230, 0.4, 50});
    byRise.rank = SearchRank::Rise;
    SearchRequest ferrite = searchOf({120, 5, 60});
    ferrite.filters.family = MaterialFamily::Ferrite;
    const struct {
        const char* name;
        SearchRequest search;
    } cases[] = {{"plain", searchOf()}, {"thin", thin}, {"gapped", gapped}, {"by rise", byRise}, {"ferrite", ferrite}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SearchOutcome pruned = searchCatalogue(c.search);
        const SearchOutcome full = searchCatalogue(c.search, SearchPruning::Off);
        EXPECT_EQ(full.candidates, full.examined);
        EXPECT_EQ(full.candidates, pruned.candidates);
        EXPECT_LT(pruned.examined, pruned.candidates);
        EXPECT_EQ(full.coresSearched, pruned.coresSearched);
        ASSERT_EQ(full.working.size(), pruned.working.size());
        for (std::size_t i = 0; i < full.working.size(); ++i) {
            const SearchDesign& a = full.working[i];
            const SearchDesign& b = pruned.working[i];
            EXPECT_EQ(a.design.core, b.design.core) << i;
            EXPECT_EQ(a.design.winding->wire.size, b.design.winding->wire.size) << i;
            EXPECT_EQ(a.row.trial.G, b.row.trial.G) << i;
            EXPECT_EQ(a.row.heat.state.totalLoss, b.row.heat.state.totalLoss) << i;
        }
        ASSERT_EQ(full.closest.has_value(), pruned.closest.has_value());
        if (full.closest) {
            EXPECT_EQ(full.closest->design.core, pruned.closest->design.core);
            EXPECT_EQ(full.closest->design.winding->wire.size, pruned.closest->design.winding->wire.size);
            EXPECT_EQ(full.closest->row.trial.G, pruned.closest->row.trial.G);
            EXPECT_EQ(full.closest->row.trial.B, pruned.closest->row.trial.B);
            EXPECT_EQ(full.closest->row.winding.fillPercent, pruned.closest->row.winding.fillPercent);
            EXPECT_EQ(full.closest->row.heat.state.T, pruned.closest->row.heat.state.T);
        }
    }
}

// Best first by the key asked for, ties by the core's volume, then by the
// loss: ranked by volume, one core's wires come least lossy first.
TEST(Search, BestFirstByTheRankAskedTiesByVolumeThenLoss) {
    for (const SearchRank rank : {SearchRank::Loss, SearchRank::Volume, SearchRank::Rise, SearchRank::Copper}) {
        SCOPED_TRACE(std::string(rankName(rank)));
        SearchRequest search = searchOf();
        search.rank = rank;
        const SearchOutcome outcome = searchCatalogue(search);
        ASSERT_LT(30u, outcome.working.size());
        std::size_t tiesByVolume = 0;
        for (std::size_t i = 1; i < outcome.working.size(); ++i) {
            const SearchDesign& before = outcome.working[i - 1];
            const SearchDesign& now = outcome.working[i];
            EXPECT_LE(rankKey(before, rank), rankKey(now, rank)) << i;
            if (rankKey(before, rank) != rankKey(now, rank)) continue;
            EXPECT_LE(before.design.coreVolumeCm3, now.design.coreVolumeCm3) << i;
            if (before.design.coreVolumeCm3 != now.design.coreVolumeCm3) continue;
            ++tiesByVolume;
            EXPECT_LE(before.row.heat.state.totalLoss, now.row.heat.state.totalLoss) << i;
        }
        if (rank == SearchRank::Volume) {
            EXPECT_LT(0u, tiesByVolume);
        }
    }
}

// Each key is the design's own figure.
TEST(Search, TheRankKeysAreTheDesignsFigures) {
    const SearchOutcome outcome = searchCatalogue(searchOf());
    ASSERT_FALSE(outcome.working.empty());
    const SearchDesign& d = outcome.working.front();
    EXPECT_EQ(d.row.heat.state.totalLoss, rankKey(d, SearchRank::Loss));
    EXPECT_EQ(d.design.coreVolumeCm3, rankKey(d, SearchRank::Volume));
    EXPECT_EQ(d.row.heat.state.dT, rankKey(d, SearchRank::Rise));
    EXPECT_EQ(d.copperVolumeCm3, rankKey(d, SearchRank::Copper));
}

// A material with both saturation figures is judged by its 100 C one: 3C94
// has 0.47 T at 25 C and 0.38 T at 100 C (data/core_materials.csv).
TEST(Search, ADesignIsJudgedByTheSaturationAt100C) {
    SearchRequest search = searchOf();
    search.filters.material = "3C94";
    const SearchOutcome outcome = searchCatalogue(search);
    ASSERT_FALSE(outcome.working.empty());
    for (const SearchDesign& d : outcome.working) {
        ASSERT_TRUE(d.design.Bsat);
        EXPECT_EQ(3800.0, *d.design.Bsat);
        EXPECT_EQ(BsatBasis::At100C, d.design.bsatBasis);
    }
}

// A powder core keeps its distributed gap, gap 0, unless gapping is allowed;
// then some are gapped to their least loss.
TEST(Search, APowderCoreIsGappedOnlyWhenAllowed) {
    SearchRequest search = searchOf();
    search.top = 1000;
    std::size_t powderDesigns = 0;
    for (const SearchDesign& d : searchCatalogue(search).working) {
        if (!powder(*d.design.material)) continue;
        ++powderDesigns;
        EXPECT_EQ(0.0, d.row.trial.G) << d.design.core->partNumber;
        EXPECT_EQ(GapKind::Given, d.row.gap.kind) << d.design.core->partNumber;
    }
    EXPECT_LT(0u, powderDesigns);
    search.allowGap = true;
    std::size_t gapped = 0;
    for (const SearchDesign& d : searchCatalogue(search).working) {
        if (!powder(*d.design.material)) continue;
        EXPECT_EQ(GapKind::LeastLoss, d.row.gap.kind) << d.design.core->partNumber;
        gapped += d.row.trial.G > 0 ? 1 : 0;
    }
    EXPECT_LT(0u, gapped);
}

// The cores whose material lacks a figure are set aside, each with what it
// lacks: the catalogue's own counts.
TEST(Search, SkippedCoresAreCountedByWhatTheyLack) {
    const SearchOutcome outcome = searchCatalogue(searchOf());
    std::size_t counts[4] = {};
    for (const SkippedCore& s : outcome.skipped) ++counts[static_cast<int>(s.reason)];
    EXPECT_EQ(145u, counts[static_cast<int>(SkipReason::NoPermeability)]);
    EXPECT_EQ(164u, counts[static_cast<int>(SkipReason::NoSaturation)]);
    EXPECT_EQ(40u, counts[static_cast<int>(SkipReason::NoLossModel)]);
    // The alloy powders whose DC bias curve ends below the flux the
    // inductance needs at every gap.
    EXPECT_EQ(228u, counts[static_cast<int>(SkipReason::CurveUnreached)]);
    EXPECT_EQ(everyCore().size(), outcome.coresSearched + outcome.skipped.size());
}

// Nothing works: the nearest design. A ferrite whose every gap saturates
// comes nearest at its most turns, where its flux density is least; with no
// core passing the filters there is none.
TEST(Search, NothingWorksGivesWhatCameNearest) {
    SearchRequest small = searchOf();
    small.filters.maxOutsideMm = 30;
    SearchRequest ferrite = searchOf({120, 5, 60});
    ferrite.filters.family = MaterialFamily::Ferrite;
    SearchRequest iron = searchOf();
    iron.filters.family = MaterialFamily::IronPowder;
    iron.filters.maxOutsideMm = 12;  // the least T size, T50, is 12.7 mm across
    const struct {
        const char* name;
        SearchRequest search;
        const char* part;  // nullptr: none comes near
        double awg;
        double G;
    } cases[] = {
        {"30 mm", small, "TX29/19/7.6-3C94", 23, 0},  // wound through the hole beats TX20/10/7-3C94, whose turns are not
        {"5 A ferrite", ferrite, "TX140/106/25-3C94", 15, 1.2038652875803035},
        {"iron powder", iron, nullptr, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SearchOutcome outcome = searchCatalogue(c.search);
        EXPECT_TRUE(outcome.working.empty());
        if (c.part == nullptr) {
            EXPECT_EQ(0u, outcome.coresSearched);
            EXPECT_FALSE(outcome.closest);
            continue;
        }
        ASSERT_TRUE(outcome.closest);
        EXPECT_EQ(c.part, outcome.closest->design.core->partNumber);
        EXPECT_EQ(c.awg, outcome.closest->design.winding->wire.size);
        EXPECT_EQ(c.G, outcome.closest->row.trial.G);
    }
}

// The top list shows each core once with its best design, unless more are
// asked for, and counts cores; the designs keep their order.
TEST(Search, TheTopListShowsCoresOnceEachBestFirst) {
    const SearchOutcome outcome = searchCatalogue(searchOf());
    ASSERT_LT(coresWorking(outcome), outcome.working.size());  // some core has several designs
    for (const std::size_t perCore : {std::size_t{1}, std::size_t{2}, std::size_t{1000}}) {
        SCOPED_TRACE(perCore);
        const std::vector<std::size_t> shown = shownDesigns(outcome, 5, perCore);
        std::vector<const CatalogueCore*> cores;
        std::size_t most = 0;
        for (std::size_t k = 0; k < shown.size(); ++k) {
            if (k > 0) {
                EXPECT_LT(shown[k - 1], shown[k]);
            }
            const CatalogueCore* core = outcome.working[shown[k]].design.core;
            const std::size_t count = static_cast<std::size_t>(std::count(cores.begin(), cores.end(), core));
            most = std::max(most, count + 1);
            cores.push_back(core);
        }
        std::sort(cores.begin(), cores.end());
        EXPECT_EQ(5, std::unique(cores.begin(), cores.end()) - cores.begin());
        EXPECT_LE(most, perCore);
        EXPECT_EQ(0u, shown[0]);  // the best design of all comes first
    }
    EXPECT_EQ(outcome.working.size(), shownDesigns(outcome, 1000000, 1000000).size());
    EXPECT_TRUE(shownDesigns(outcome, 0, 1).empty());
}

// By size, best first is the smallest wound envelope; a margin below the hot
// Bsat and the thickest gauge each keep only the designs within them, and
// drop some that work without them.
TEST(Search, SizeFirstAndTheMarginAndGaugeFilters) {
    const SearchOutcome all = searchCatalogue(searchOf());
    for (std::size_t i = 1; i < all.working.size(); ++i) {
        EXPECT_LE(woundEnvelopeCm3(all.working[i - 1].row), woundEnvelopeCm3(all.working[i].row));
    }
    SearchRequest margin = searchOf();
    margin.maxFluxPercent = 80;
    SearchRequest thin = searchOf();
    thin.thickestAwg = 22;
    const SearchOutcome kept = searchCatalogue(margin);
    const SearchOutcome thinner = searchCatalogue(thin);
    ASSERT_FALSE(kept.working.empty());
    ASSERT_FALSE(thinner.working.empty());
    EXPECT_LT(kept.working.size(), all.working.size());
    EXPECT_LT(thinner.working.size(), all.working.size());
    for (const SearchDesign& d : kept.working) EXPECT_LE(d.row.fluxPercentOfBsat, 80);
    for (const SearchDesign& d : thinner.working) EXPECT_GE(d.design.winding->wire.size, 22);
    std::size_t above = 0;
    for (const SearchDesign& d : all.working) above += d.row.fluxPercentOfBsat > 80 ? 1 : 0;
    EXPECT_EQ(all.working.size() - above, kept.working.size());
}

}  // namespace
}  // namespace ballast
