/*
 * Gathers a wound part's inductance and flux density against current and draws them with gnuplot.
 * beginCurrentPicture opens the points file. addCurrentPoint writes each point and keeps running
 * counts and extremes, and markCurrent collects the currents to mark. drawCurrentPicture finishes
 * the file and runs the script from currentPictureScript, which names '/dev/fd/3' for the points
 * while the file's handle goes to runGnuplot. The counts decide which series and ranges appear,
 * and the extremes set the axes, so all points must be added before drawing.
 */
#include "pictures/current_picture.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "pictures/axis_scale.h"
#include "pictures/gnuplot_run.h"
#include "pictures/gnuplot_text.h"
#include "pictures/picture_format.h"
#include "pictures/picture_size.h"

namespace ballast {
namespace {

// The graph's edges, in fractions of the picture; the key at the bottom,
// as in the picture against the gap.
constexpr double kLeft = 0.1, kRight = 0.88, kTop = 0.84, kBottom = 0.2;

const char* const kInductanceColour = "'#1f5fa8'";
const char* const kFluxColour = "'#c0392b'";

// The range of `axis` that takes in the values from `least` to `most` and
// the level `level` with a margin on both sides of the level, so that it is
// not drawn along the border.
std::string rangeWith(const char* axis, double level, double least, double most) {
    // The margin is 4% of the span from the lowest to the highest of the values and the level.
    // With no span it is 4% of the level's size, or 0.04. E.g. level 265.26 with values 200 to 270
    // gives span 70 and margin 2.8, so the range is at least 262.46 to 268.06.
    const double span = std::max(most, level) - std::min(least, level);
    const double margin = 0.04 * (span > 0 ? span : std::abs(level) > 0 ? std::abs(level) : 1);
    // In gnuplot, "*<a" lets autoscale pick the low end but no higher than a, and "b<*" the high
    // end no lower than b. The level is therefore always strictly inside the range.
    return std::string("set ") + axis + "range [*<" + gnuplotNumber(level - margin) + ":" +
           gnuplotNumber(level + margin) + "<*]\n";
}

std::string currentPictureScript(const CurrentPicture& picture, PictureFormat format) {
    std::string s = "reset session\nset encoding utf8\n";
    s += terminalCommands(format, kPictureWidth, kPictureHeight);
    s += "set datafile missing '?'\n";
    s += "set title " + gnuplotQuoted(picture.title) + "\n";
    s += marginCommands(kLeft, kRight, kTop, kBottom);
    s += "set grid xtics ytics lc rgb '#dddddd' lw 1 dt 1\n";
    double low = picture.leastCurrent, high = picture.mostCurrent;
    // When every current is alike the range would be empty. Widening by 10% each way gives it
    // width: 1 A gives 0.9 to 1.1.
    if (!(low < high)) {
        low = 0.9 * low;
        high = 1.1 * high;
    }
    // The scale is set here rather than by chooseScale, so it is always logarithmic and has no
    // margin. addCurrentPoint admits only currents above 0.
    AxisScale x;
    x.logarithmic = true;
    x.low = low;
    x.high = high;
    s += axisCommands("x", x);
    s += "set xlabel 'current (A rms)' offset 0,0.3\nset xtics nomirror\n";
    s += std::string("set ylabel 'inductance (mH)' textcolor rgb ") + kInductanceColour + "\n";
    s += std::string("set ytics nomirror textcolor rgb ") + kInductanceColour + "\n";
    s += std::string("set y2label 'peak flux density (G)' textcolor rgb ") + kFluxColour + "\n";
    s += std::string("set y2tics textcolor rgb ") + kFluxColour + "\n";
    const bool required = std::isfinite(picture.requiredMillihenries);
    const bool bsat = std::isfinite(picture.bsatGauss);
    // A level's range is set only when its axis has values to draw; otherwise gnuplot scales that
    // axis alone.
    if (required && picture.inductancesKnown > 0)
        s += rangeWith("y", picture.requiredMillihenries, picture.leastL, picture.mostL);
    if (bsat && picture.fluxesKnown > 0) s += rangeWith("y2", picture.bsatGauss, picture.leastFlux, picture.mostFlux);
    int arrow = 0;
    for (const MarkedCurrent& mark : picture.marked) {
        // Marks outside the drawn currents are skipped. The arrow and label numbers count only the
        // marks drawn, so they run from 1 with no gaps.
        if (!(mark.amperes >= low && mark.amperes <= high)) continue;
        ++arrow;
        const std::string at = gnuplotNumber(mark.amperes);
        s += "set arrow " + std::to_string(arrow) + " from first " + at + ", graph 0 to first " + at +
             ", graph 1 nohead lw 1 dt 3 lc rgb '#555555' back\n";
        s += "set label " + std::to_string(arrow) + " " + gnuplotQuoted(mark.name) + " at first " + at +
             ", graph 1 center offset 0,0.6 textcolor rgb '#555555'\n";
    }
    s += "set key at screen 0.49, 0.01 center bottom horizontal maxrows 2 Left reverse samplen 3 width 2\n";

    std::string plot;
    // The first series opens the plot command; each later one follows a comma and gnuplot's line
    // continuation.
    const auto add = [&plot](const std::string& series) {
        plot += (plot.empty() ? "plot " : ", \\\n     ") + series;
    };
    const char* style = picture.points.lines <= kFewPoints ? " with linespoints pt 7 ps 0.7" : " with lines";
    const std::string file = "'/dev/fd/3' ";
    if (picture.inductancesKnown > 0)
        add(file + "using 1:2" + style + " lw 2 lc rgb " + kInductanceColour + " title 'inductance'");
    if (picture.fluxesKnown > 0)
        add((picture.inductancesKnown > 0 ? "'' " : file) + "using 1:3" + style + " axes x1y2 lw 2 lc rgb " +
            kFluxColour + " title 'peak flux density'");
    if (required)
        add(gnuplotNumber(picture.requiredMillihenries) + " with lines lw 1.5 dt 2 lc rgb " + kInductanceColour +
            " title " + gnuplotQuoted("required " + roundedText(picture.requiredMillihenries, 5) + " mH"));
    if (bsat)
        add(gnuplotNumber(picture.bsatGauss) + " axes x1y2 with lines lw 1.5 dt 2 lc rgb " + kFluxColour +
            " title " + gnuplotQuoted("saturation " + roundedText(picture.bsatGauss, 5) + " G"));
    return s + plot + "\n";
}

}  // namespace

CurrentPicture beginCurrentPicture(std::string title, double requiredMillihenries, double bsatGauss) {
    CurrentPicture picture;
    picture.title = std::move(title);
    picture.requiredMillihenries = requiredMillihenries;
    picture.bsatGauss = bsatGauss;
    picture.points = openPointsFile();
    return picture;
}

void markCurrent(CurrentPicture& picture, double amperes, std::string name) {
    picture.marked.push_back({amperes, std::move(name)});
}

void addCurrentPoint(CurrentPicture& picture, const CurrentPicturePoint& point) {
    // Written as a negation so that NaN is dropped too. A current of 0 or less has no place on the
    // logarithmic axis.
    if (!(std::isfinite(point.amperes) && point.amperes > 0)) return;
    // The point is written even when both values are NaN; only the counts and extremes below skip
    // unknown values.
    appendPoint(picture.points, {point.amperes, point.millihenries, point.fluxGauss});
    picture.leastCurrent = std::min(picture.leastCurrent, point.amperes);
    picture.mostCurrent = std::max(picture.mostCurrent, point.amperes);
    if (std::isfinite(point.millihenries)) {
        ++picture.inductancesKnown;
        picture.leastL = std::min(picture.leastL, point.millihenries);
        picture.mostL = std::max(picture.mostL, point.millihenries);
    }
    if (std::isfinite(point.fluxGauss)) {
        ++picture.fluxesKnown;
        picture.leastFlux = std::min(picture.leastFlux, point.fluxGauss);
        picture.mostFlux = std::max(picture.mostFlux, point.fluxGauss);
    }
}

std::string drawCurrentPicture(CurrentPicture& picture, const std::string& file) {
    const PictureFormat format = pictureFormat(file);
    if (format == PictureFormat::None) return pictureFileProblem(file);
    // Any problem from finishing the points file is returned in place of drawing.
    if (std::string problem = finishPointsFile(picture.points); !problem.empty()) return problem;
    // Points whose inductance and flux are both unknown widen the current range but count for
    // neither here, so a picture made only of them is refused.
    if (picture.inductancesKnown == 0 && picture.fluxesKnown == 0)
        return "no current has an inductance or a flux density to draw";
    return runGnuplot(currentPictureScript(picture, format), picture.points.file.get(), file);
}

}  // namespace ballast
