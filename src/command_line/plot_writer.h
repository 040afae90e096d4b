// The rows drawn as a picture, beside their text: for gaps and sweeps the
// turns and the peak flux density against the gap, with the saturation flux
// density each row is judged by (its winding's temperature's once known)
// and the winding's temperature against the one allowed when worked out,
// the rows that do not fit or do not work marked; for a
// search the total loss against the core's volume of every design that
// works, the best marked with their part numbers. Drawn by gnuplot into the
// file given with --plot; the rows are written whether or not it can be.
#pragma once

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

GapPicture beginRowsPicture(const WoundDesign& design);
void addRowToPicture(GapPicture& picture, const WoundDesign& design, const Row& row);

// Draws a search's designs into `file`; "" or what went wrong.
std::string drawSearch(const SearchRequest& search, const SearchOutcome& outcome, const std::string& file);

}  // namespace ballast
