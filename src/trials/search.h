// The search of the catalogue: for the line's voltage, current and frequency,
// every stock toroid whose material's permeability, saturation flux density
// and core loss are on record, wound with every whole AWG whose current
// density is at most the limit (and no thicker than the thickest asked for),
// up to the thickest that fits; each at its
// gap with the least loss (a powder core at its distributed gap, gap 0,
// unless gapping is allowed). A design works when its winding fits, its core
// does not saturate at the winding's temperature (its peak is at most the
// share of the hot Bsat asked for) and it runs cool. The
// designs that work come ranked, best first: by the key asked for, then the
// core's volume, then the total loss (so that among one core's wires the
// least lossy comes first, whatever the key).
//
// Each design is a single design of its own: its core, its gap printed in
// full and its wire, with the same enamel, fill limit and air, give the same
// row.
//
// What is not worked out: a gauge thicker than one whose winding does not fit
// even with no gap (the fewest turns) cannot fit either; and the least-loss
// gap drops the turns it can show cannot win (least_loss.h). With the pruning
// off every candidate is worked out, for checking that it finds the same.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "trials/row.h"
#include "trials/search_request.h"
#include "trials/wound_design.h"

namespace ballast {

struct SearchDesign {
    WoundDesign design;      // the single design: the core, its material, the wire, the air
    Row row;
    double copperVolumeCm3;  // the copper's, its length times its bare area
};

// Why a core was not searched: what its material lacks for a verdict.
// Or that its permeability curve cannot reach the inductance at any gap.
enum class SkipReason { NoPermeability, NoSaturation, NoLossModel, CurveUnreached };

struct SkippedCore {
    const CatalogueCore* core;
    SkipReason reason;
};

struct SearchOutcome {
    std::vector<SearchDesign> working;  // every design that works, best first
    std::vector<SkippedCore> skipped;   // cores without the figures a verdict needs
    std::size_t coresSearched = 0;
    // Windings in reach: each core and gauge the current density allows at
    // gap 0 and, when gapped, at each whole turns up to the fill limit.
    std::uint64_t candidates = 0;
    std::uint64_t examined = 0;           // those worked out, each once
    std::optional<SearchDesign> closest;  // when none works: the one that came nearest
};

enum class SearchPruning { On, Off };

SearchOutcome searchCatalogue(const SearchRequest& search, SearchPruning pruning = SearchPruning::On);

// The designs a search shows, as places in outcome.working: the best first,
// at most `designsPerCore` of each core, until `top` cores are shown.
std::vector<std::size_t> shownDesigns(const SearchOutcome& outcome, std::size_t top, std::size_t designsPerCore);

// How many cores have a design that works.
std::size_t coresWorking(const SearchOutcome& outcome);

// The key a design is ranked by: its wound part's envelope, its total loss,
// its core's volume, its rise or its copper's volume.
double rankKey(const SearchDesign& design, SearchRank rank);

}  // namespace ballast
