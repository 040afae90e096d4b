// The rows drawn as a picture, beside their text: for gaps and sweeps the
// turns and the peak flux density against the gap, with the saturation flux
// density when known and the winding's temperature when worked out; for a
// search the total loss against the core's volume of every design that
// works, the best marked with their part numbers. Drawn by gnuplot into the
// file given with --plot; the rows are written whether or not it can be.
#pragma once

#include <optional>
#include <string>

#include "arguments/request.h"
#include "command_line/rows.h"
#include "command_line/search.h"
#include "pictures/gap_picture.h"

namespace ballast {

// The design in a few words, for a picture's title: "120 V, 1.2 A, 60 Hz;
// 0077083A7 (Kool Mu 60)" or "...; 4 x 2 in, 1 in2, ur 2000".
std::string designTitle(const Request& request);

GapPicture beginRowsPicture(const Request& request);
void addRowToPicture(GapPicture& picture, const Row& row);

// Draws a search's designs into the request's file; "" or what went wrong.
std::string drawSearch(const Request& request, const SearchOutcome& outcome);

}  // namespace ballast
