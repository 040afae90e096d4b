// What a search of the catalogue is asked: the line, which cores to try
// (maker and material by a part of their names, family, largest outside
// diameter and height in millimetres), the enamel and the fill its windings
// may reach, the air they cool in, whether powder cores are gapped, the
// densest current a gauge may carry, and how the designs that work are
// ranked and how many of them are wanted.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "cores/core_materials.h"
#include "numbers/word_table.h"
#include "trials/wound_design.h"
#include "winding/wire.h"

namespace ballast {

// The densest current a search winds with when no other is asked for, A/mm2.
inline constexpr double kDefaultMaxCurrentDensity = 6;
// How many cores a search shows when no other number is asked for, and how
// many designs of each.
inline constexpr std::size_t kDefaultTop = 10;
inline constexpr std::size_t kDefaultDesignsPerCore = 1;
// The most of the hot saturation flux density a design's peak may reach.
inline constexpr double kDefaultMaxFluxPercent = 100;

// Which results of a search come first.
enum class SearchRank { Size, Loss, Volume, Rise, Copper };

// The ranks by their words, as --rank takes them and the output names them.
inline constexpr Word<SearchRank> kSearchRankWords[] = {
    {"size", SearchRank::Size},     {"loss", SearchRank::Loss}, {"volume", SearchRank::Volume}, {"rise", SearchRank::Rise}, {"copper", SearchRank::Copper}};

inline constexpr SearchRank kDefaultSearchRank = SearchRank::Size;

// "size", "loss", "volume", "rise" or "copper".
inline std::string_view rankName(SearchRank rank) {
    return wordOf(std::span<const Word<SearchRank>>(kSearchRankWords), rank);
}

// The cores a search tries: all, or those that pass every filter given.
struct SearchFilters {
    std::string maker;                       // held in the maker's name; "" any
    std::string material;                    // held in the material's name; "" any
    std::optional<MaterialFamily> family;
    std::optional<double> maxOutsideMm, maxHeightMm;
};

struct SearchRequest {
    Line line;
    SearchFilters filters;
    Insulation insulation = kDefaultInsulation;
    double maxFillPercent = kDefaultMaxFillPercent;
    HeatSpec heat;
    bool allowGap = false;                   // gap powder cores too
    double maxCurrentDensity = kDefaultMaxCurrentDensity;  // A/mm2
    SearchRank rank = kDefaultSearchRank;
    std::size_t top = kDefaultTop;                        // cores shown
    std::size_t designsPerCore = kDefaultDesignsPerCore;  // designs shown of each
    double maxFluxPercent = kDefaultMaxFluxPercent;       // of the hot Bsat
    std::optional<double> thickestAwg;                    // no gauge number below it
    std::optional<double> Imin, Imax;                     // the current range each design must hold over, A
};

}  // namespace ballast
