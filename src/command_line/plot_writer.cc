/*
 * Builds the pictures of rows and searches from the engine's results and hands them to the picture
 * drawers. A run begins with beginRowsPicture, passes each row through addRowToPicture, and ends
 * with drawRowsPicture, which chooses between the gap picture built along the way and a sweep over
 * current of the one row kept. drawSearch stands apart and draws a search's working designs in one
 * call. designTitle heads every picture, and rowBsat gives each row the saturation line it is
 * judged by.
 */
#include "command_line/plot_writer.h"

#include <algorithm>
#include <cmath>

#include "numbers/number_format.h"
#include "numbers/shortest_text.h"
#include "units/units.h"
#include "pictures/current_picture.h"
#include "pictures/search_picture.h"
#include "trials/current_sweep.h"

namespace ballast {

// A core, when given, is told by its part number and material in place of its dimensions; the
// gauge is added only for an AWG wire, so any other kind of wire leaves nothing in the title.
std::string designTitle(const WoundDesign& request) {
    const Design& d = request.design;
    std::string title;
    appendShortest(title, d.V);
    title += " V, ";
    appendShortest(title, d.I);
    title += " A, ";
    appendShortest(title, d.freq);
    title += " Hz; ";
    if (request.core != nullptr) {
        title += request.core->partNumber;
        title += " (";
        title += request.core->material;
        title += ")";
    } else {
        appendShortest(title, d.Dout);
        title += " x ";
        appendShortest(title, d.Din);
        title += " in, ";
        appendShortest(title, d.A);
        title += " in2, ur ";
        appendShortest(title, d.ur);
    }
    if (request.winding && request.winding->wire.kind == WireKind::Awg) {
        title += "; AWG ";
        appendShortest(title, request.winding->wire.size);
    }
    return title;
}

namespace {

// The saturation flux density `row` is judged by: at its winding's
// temperature once that is known, else the design's; NaN when neither is.
double rowBsat(const WoundDesign& design, const Row& row) {
    // The hot figure is used only when the heat was worked out and came out finite; a row not
    // heated, or whose hot figure is NaN or infinite, falls back to the design's.
    if (row.heated && row.heat.known && std::isfinite(row.heat.bsatHotGauss)) return row.heat.bsatHotGauss;
    return design.Bsat ? *design.Bsat : std::nan("");
}

// The one row's part from a tenth of the least current asked to the most.
std::string drawCurrentRange(const WoundDesign& design, const Row& row, const std::string& file) {
    // Worked: with -I 1.2, --min-current 0.5 and no maximum, least is 0.5 and most is 1.2, so the
    // sweep runs from 0.05 A to 1.2 A over kCurrentsDrawn points.
    const double I = design.design.I;
    const double least = design.Imin ? std::min(*design.Imin, I) : I;
    const double most = design.Imax ? std::max(*design.Imax, I) : I;
    std::string title = designTitle(design);
    title += "; ";
    appendFixed(title, row.trial.N, 0, 0);
    title += " turns, gap ";
    appendShortest(title, row.trial.G);
    title += " in";
    // The required inductance is drawn in millihenries, as inductanceOf's henries times
    // MILLIHENRIES_PER_HENRY; the sweep's inductances are scaled the same way below so both share
    // one axis.
    CurrentPicture picture = beginCurrentPicture(title, MILLIHENRIES_PER_HENRY * inductanceOf(design.design),
                                                 rowBsat(design, row));
    if (design.Imin) markCurrent(picture, *design.Imin, "min");
    // The design's own current, unless a limit asked is the same.
    if (design.Imin != I && design.Imax != I) markCurrent(picture, I, "I");
    if (design.Imax) markCurrent(picture, *design.Imax, "max");
    for (const CurrentPoint& point : currentSweep(design, row, least / 10, most, kCurrentsDrawn))
        addCurrentPoint(picture, {point.I, MILLIHENRIES_PER_HENRY * point.L, point.B});
    return drawCurrentPicture(picture, file);
}

}  // namespace

RowsPicture beginRowsPicture(const WoundDesign& design) {
    // The allowed winding temperature is the ambient plus the rise allowed; with no winding there
    // is no temperature to judge, so NaN is passed instead.
    const double allowed = design.heat.ambientC + design.heat.maxRiseC;
    RowsPicture picture;
    picture.gaps = beginGapPicture(designTitle(design), design.Bsat ? *design.Bsat : std::nan(""),
                                   design.winding ? allowed : std::nan(""));
    return picture;
}

void addRowToPicture(RowsPicture& rows, const WoundDesign& design, const Row& row) {
    // A copy of the first row is kept because drawRowsPicture may draw it alone over current if no
    // second row arrives.
    if (rows.rows++ == 0) rows.first = row;
    GapPicture& picture = rows.gaps;
    const bool known = row.heated && row.heat.known;
    const bool warmed = known && row.heat.state.settled;
    // A temperature is plotted only once the heat state settled; unknown or unsettled heat gives
    // NaN.
    GapPicturePoint point{row.trial.G, row.trial.N, row.trial.B, warmed ? row.heat.state.T : std::nan("")};
    point.bsatGauss = rowBsat(design, row);
    // Not fitting is checked first, so a row that neither fits nor works is marked as not fitting;
    // a row whose heat is unknown is never marked as not working.
    if (design.winding && !row.winding.fits) {
        point.mark = GapMark::DoesNotFit;
    } else if (known && !row.works) {
        point.mark = GapMark::DoesNotWork;
    }
    addGapPoint(picture, point);
}

std::string drawRowsPicture(RowsPicture& picture, const WoundDesign& design, const std::string& file) {
    // Both a count of one and a current limit are needed; with no limit asked even a lone row goes
    // on the gap picture.
    if (picture.rows == 1 && picture.first && (design.Imin || design.Imax))
        return drawCurrentRange(design, *picture.first, file);
    return drawGapPicture(picture.gaps, file);
}

std::string drawSearch(const SearchRequest& search, const SearchOutcome& outcome, const std::string& file) {
    std::string title;
    appendShortest(title, search.line.V);
    title += " V, ";
    appendShortest(title, search.line.I);
    title += " A, ";
    appendShortest(title, search.line.freq);
    // The title counts every working design, while the key counts only those shownDesigns picks by
    // the search's top, per-core limit and rank.
    title += " Hz: the " + std::to_string(outcome.working.size()) + " designs that work";
    const std::vector<std::size_t> shown = shownDesigns(outcome, search.top, search.designsPerCore);
    const std::string key = "the best " + std::to_string(shown.size()) + " by " + std::string(rankName(search.rank));
    SearchPicture picture = beginSearchPicture(title, key);
    for (std::size_t i = 0; i < outcome.working.size(); ++i) {
        const SearchDesign& d = outcome.working[i];
        // Labelled with what an engineer orders by: the part, its material
        // and the wound part's outside diameter.
        std::string label(d.design.core->partNumber);
        label += " (";
        label += d.design.core->material;
        label += ", ";
        // The wound outside diameter, kept in centimetres, is shown in whole millimetres.
        appendFixed(label, kMillimetresPerCentimetre * d.row.heat.surface.ODw, 0, 0);
        label += " mm)";
        // Every working design is plotted; the flag only sets apart those whose index is in
        // `shown`, found by a linear search of that list.
        const bool best = std::find(shown.begin(), shown.end(), i) != shown.end();
        addSearchPoint(picture, {d.design.coreVolumeCm3, d.row.heat.state.totalLoss, label, best});
    }
    return drawSearchPicture(picture, file);
}

}  // namespace ballast
