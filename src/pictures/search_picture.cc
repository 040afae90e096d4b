#include "pictures/search_picture.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <utility>

#include "pictures/axis_scale.h"
#include "pictures/gnuplot_run.h"
#include "pictures/gnuplot_text.h"
#include "pictures/label_placement.h"
#include "pictures/picture_format.h"
#include "pictures/picture_size.h"

namespace ballast {
namespace {

// The graph's edges, in fractions of the picture; the key is at the
// bottom, below the volume axis, as in the picture against the gap.
constexpr double kLeft = 0.1, kRight = 0.97, kTop = 0.90, kBottom = 0.18;

// Sizes in pixels at which labels are placed: a character of a part number
// (digits and capitals, as wide as the PNG's font draws them; the SVG's is
// a little narrower), a line of text, and a marked point.
constexpr double kCharacterWidth = 8.3, kLabelHeight = 17, kMarkSize = 15;

const char* const kTopColour = "'#c0392b'";

std::string labelCommands(const SearchPicture& picture, const AxisScale& xScale, const AxisScale& yScale) {
    const double graphWidth = (kRight - kLeft) * kPictureWidth;
    const double graphHeight = (kTop - kBottom) * kPictureHeight;
    // A part marked again (the same core with another wire, straight above
    // or below) keeps the label of its first, best mark.
    std::vector<LabelRequest> requests;
    std::set<std::string> labelled;
    for (const SearchPicturePoint& top : picture.tops) {
        const bool first = labelled.insert(top.label).second;
        const double characters = static_cast<double>(top.label.size()) + 1;  // and the ground's margins
        requests.push_back(LabelRequest{axisFraction(xScale, top.volumeCm3), axisFraction(yScale, top.totalLossW),
                                        first ? characters * kCharacterWidth / graphWidth : 0,
                                        first ? kLabelHeight / graphHeight : 0});
    }
    const std::vector<LabelPlace> places = placeLabels(requests, kMarkSize / graphWidth, kMarkSize / graphHeight);
    std::string s = "set style textbox opaque fillcolor rgb 'white' noborder margins 2,1\n";
    for (std::size_t i = 0; i < places.size(); ++i) {
        const LabelPlace& place = places[i];
        const LabelRequest& request = requests[i];
        if (request.width == 0) continue;
        // The label's left end, less half a character of margin on each side.
        const double textLeft = place.left + 0.5 * kCharacterWidth / graphWidth;
        s += "set label " + std::to_string(i + 1) + " " + gnuplotQuoted(picture.tops[i].label) + " at graph " +
             gnuplotNumber(textLeft) + "," + gnuplotNumber(place.middle) + " left front boxed\n";
        if (!place.leader) continue;
        // From the point to the nearest point of the label's box.
        const double toX = std::clamp(request.x, place.left, place.left + request.width);
        const double halfHeight = request.height / 2;
        const double toY = std::clamp(request.y, place.middle - halfHeight, place.middle + halfHeight);
        s += "set arrow " + std::to_string(i + 1) + " from graph " + gnuplotNumber(request.x) + "," +
             gnuplotNumber(request.y) + " to graph " + gnuplotNumber(toX) + "," + gnuplotNumber(toY) +
             " nohead lw 1 lc rgb '#777777' back\n";
    }
    return s;
}

std::string searchPictureScript(const SearchPicture& picture, PictureFormat format) {
    const AxisScale xScale = chooseScale(picture.leastVolume, picture.mostVolume);
    const AxisScale yScale = chooseScale(picture.leastLoss, picture.mostLoss);
    std::string s = "reset session\nset encoding utf8\n";
    s += terminalCommands(format, kPictureWidth, kPictureHeight);
    s += "set datafile missing '?'\n";
    s += "set title " + gnuplotQuoted(picture.title) + "\n";
    s += marginCommands(kLeft, kRight, kTop, kBottom);
    s += axisCommands("x", xScale) + axisCommands("y", yScale);
    s += "set xlabel 'core volume (cm³)' offset 0,0.3\nset ylabel 'total loss (W)'\n";
    s += "set grid xtics ytics lc rgb '#dddddd' lw 1 dt 1\n";
    s += "set key at screen 0.5, 0.01 center bottom horizontal maxrows 1 Left reverse samplen 1 width 3\n";
    s += labelCommands(picture, xScale, yScale);

    if (!picture.tops.empty()) {
        s += "$top << EOD\n";
        for (const SearchPicturePoint& top : picture.tops)
            s += gnuplotNumber(top.volumeCm3) + " " + gnuplotNumber(top.totalLossW) + "\n";
        s += "EOD\n";
    }
    s += "plot '/dev/fd/3' using 1:2 with points pt 7 ps 0.6 lc rgb '#999999' title " +
         gnuplotQuoted("designs that work (" + std::to_string(picture.points.lines) + ")");
    if (!picture.tops.empty())
        s += ", \\\n     $top using 1:2 with points pt 7 ps 1.3 lc rgb " + std::string(kTopColour) + " title " +
             gnuplotQuoted(picture.topKey);
    return s + "\n";
}

}  // namespace

SearchPicture beginSearchPicture(std::string title, std::string topKey) {
    SearchPicture picture;
    picture.title = std::move(title);
    picture.topKey = std::move(topKey);
    picture.points = openPointsFile();
    return picture;
}

void addSearchPoint(SearchPicture& picture, const SearchPicturePoint& point) {
    if (!std::isfinite(point.volumeCm3) || !std::isfinite(point.totalLossW)) return;
    appendPoint(picture.points, {point.volumeCm3, point.totalLossW});
    picture.leastVolume = std::min(picture.leastVolume, point.volumeCm3);
    picture.mostVolume = std::max(picture.mostVolume, point.volumeCm3);
    picture.leastLoss = std::min(picture.leastLoss, point.totalLossW);
    picture.mostLoss = std::max(picture.mostLoss, point.totalLossW);
    if (point.top) picture.tops.push_back(point);
}

std::string drawSearchPicture(SearchPicture& picture, const std::string& file) {
    const PictureFormat format = pictureFormat(file);
    if (format == PictureFormat::None) return pictureFileProblem(file);
    if (std::string problem = finishPointsFile(picture.points); !problem.empty()) return problem;
    if (picture.points.lines == 0) return "no design works";
    return runGnuplot(searchPictureScript(picture, format), picture.points.file.get(), file);
}

}  // namespace ballast
