#include "command_line/plot_writer.h"

#include <algorithm>
#include <cmath>

#include "numbers/shortest_text.h"
#include "pictures/search_picture.h"

namespace ballast {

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

GapPicture beginRowsPicture(const WoundDesign& design) {
    return beginGapPicture(designTitle(design), design.Bsat ? *design.Bsat : std::nan(""));
}

void addRowToPicture(GapPicture& picture, const Row& row) {
    const bool warmed = row.heated && row.heat.known && row.heat.state.settled;
    addGapPoint(picture, {row.trial.G, row.trial.N, row.trial.B, warmed ? row.heat.state.T : std::nan("")});
}

std::string drawSearch(const SearchRequest& search, const SearchOutcome& outcome, const std::string& file) {
    std::string title;
    appendShortest(title, search.line.V);
    title += " V, ";
    appendShortest(title, search.line.I);
    title += " A, ";
    appendShortest(title, search.line.freq);
    title += " Hz: the " + std::to_string(outcome.working.size()) + " designs that work";
    const std::size_t top = std::min(search.top, outcome.working.size());
    const std::string key = "the best " + std::to_string(top) + " by " + std::string(rankName(search.rank));
    SearchPicture picture = beginSearchPicture(title, key);
    for (std::size_t i = 0; i < outcome.working.size(); ++i) {
        const SearchDesign& d = outcome.working[i];
        addSearchPoint(picture, {d.design.coreVolumeCm3, d.row.heat.state.totalLoss, std::string(d.design.core->partNumber),
                                 i < top});
    }
    return drawSearchPicture(picture, file);
}

}  // namespace ballast
