// The rows drawn as a picture, beside their text: for gaps and sweeps the
// turns and the peak flux density against the gap, with the saturation flux
// density each row is judged by (its winding's temperature's once known)
// and the winding's temperature against the one allowed when worked out,
// the rows that do not fit or do not work marked; for a single row whose
// design asks about a range of current (--min-current, --max-current),
// instead, its inductance and peak flux density against the current, from a
// tenth of the least current asked (of that and -I) to the most, with the
// inductance required and the saturation flux density; for a
// search the total loss against the core's volume of every design that
// works, the best marked with their part numbers. Drawn by gnuplot into the
// file given with --plot; the rows are written whether or not it can be.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "pictures/gap_picture.h"
#include "trials/row.h"
#include "trials/search.h"
#include "trials/search_request.h"
#include "trials/wound_design.h"

namespace ballast {

// The design in a few words, for a picture's title: "120 V, 1.2 A, 60 Hz;
// 0077083A7 (Kool Mu 60)" or "...; 4 x 2 in, 1 in2, ur 2000".
std::string designTitle(const WoundDesign& design);

// How many currents the picture over the current range is drawn at.
inline constexpr int kCurrentsDrawn = 200;

// The picture of a run's rows as they come: against the gap, and the first
// row kept in case it stays the only one.
struct RowsPicture {
    GapPicture gaps;
    std::uint64_t rows = 0;
    std::optional<Row> first;
};

RowsPicture beginRowsPicture(const WoundDesign& design);
void addRowToPicture(RowsPicture& picture, const WoundDesign& design, const Row& row);

// Draws the rows into `file`: over the current range when there was one row
// and the design asks about one, else against the gap; "" or what went wrong.
std::string drawRowsPicture(RowsPicture& picture, const WoundDesign& design, const std::string& file);

// Draws a search's designs into `file`; "" or what went wrong.
std::string drawSearch(const SearchRequest& search, const SearchOutcome& outcome, const std::string& file);

}  // namespace ballast
