#include "pictures/gap_picture.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "pictures/axis_scale.h"
#include "pictures/gnuplot_run.h"
#include "pictures/gnuplot_text.h"
#include "pictures/picture_format.h"
#include "pictures/picture_size.h"
#include "units/units.h"

namespace ballast {
namespace {

// The layout, in fractions of the picture: the graphs' left and right
// edges, the upper panel's top, and the bottom of the lowest panel; the
// temperature panel takes the lower part when there is one.
constexpr double kLeft = 0.1, kRight = 0.88, kTop = 0.82, kBottom = 0.19;
constexpr double kUpperBottom = 0.43, kLowerTop = 0.41;

const char* const kTurnsColour = "'#1f5fa8'";
const char* const kFluxColour = "'#c0392b'";
const char* const kTemperatureColour = "'#2e7d32'";

// How one series is read and drawn: every `stride`-th point, sorted by the
// gap when the gaps came out of order, with markers when there are few.
std::string seriesStyle(const GapPicture& picture, int column, const char* colour) {
    const std::uint64_t lines = picture.points.lines;
    const std::uint64_t stride = std::max<std::uint64_t>(1, (lines + kMostPointsDrawn - 1) / kMostPointsDrawn);
    std::string text = "using 1:" + std::to_string(column);
    if (stride > 1) text += " every " + std::to_string(stride);
    if (!picture.ascending) text += " smooth unique";
    text += lines <= kFewPoints ? " with linespoints pt 7 ps 0.7" : " with lines";
    return text + " lw 2 lc rgb " + colour;
}

std::string gapPictureScript(const GapPicture& picture, PictureFormat format) {
    const bool temperature = picture.temperaturesKnown > 0;
    std::string s = "reset session\nset encoding utf8\n";
    s += terminalCommands(format, kPictureWidth, kPictureHeight);
    s += "set datafile missing '?'\n";
    s += "set multiplot title " + gnuplotQuoted(picture.title) + "\n";
    s += marginCommands(kLeft, kRight, kTop, temperature ? kUpperBottom : kBottom);
    s += "set grid xtics ytics lc rgb '#dddddd' lw 1 dt 1\n";

    // One gap alone gets a range around it, which does not go below 0.
    double low = picture.leastGap, high = picture.mostGap;
    if (!(low < high)) {
        low = low > 0 ? 0.9 * low : 0;
        high = high > 0 ? 1.1 * high : 0.001;
    }
    s += "set xrange [" + gnuplotNumber(low) + ":" + gnuplotNumber(high) + "]\n";
    // Tics counted from 0, so that one falls exactly on 0 mm.
    const std::string mmPerInch = gnuplotNumber(kMillimetresPerInch);
    s += "set link x2 via x*" + mmPerInch + " inverse x/" + mmPerInch + "\n";
    s += "set x2label 'gap (mm)'\nset x2tics 0, " + gnuplotNumber(niceStep(kMillimetresPerInch * (high - low), 10)) +
         "\nset mx2tics\n";
    s += "set xtics nomirror\nset mxtics\n";
    if (temperature) {
        s += "set format x ''\n";
    } else {
        s += "set xlabel 'gap (in)'\n";
    }
    if (picture.turnsKnown > 0) {
        s += std::string("set ylabel 'turns' textcolor rgb ") + kTurnsColour + "\n";
        s += std::string("set ytics nomirror textcolor rgb ") + kTurnsColour + "\n";
    } else {
        s += "unset ytics\n";
    }
    s += std::string("set y2label 'peak flux density (G)' textcolor rgb ") + kFluxColour + "\n";
    s += std::string("set y2tics textcolor rgb ") + kFluxColour + "\n";
    if (std::isfinite(picture.bsatGauss) && picture.fluxKnown > 0) {
        // The axis is scaled to round numbers, and a round saturation level
        // at an end of it would lie on the border: the scale takes in a
        // margin on both sides of it.
        const double span = std::max(picture.mostFlux, picture.bsatGauss) -
                            std::min(picture.leastFlux, picture.bsatGauss);
        const double margin = 0.04 * (span > 0 ? span : picture.bsatGauss);
        s += "set y2range [*<" + gnuplotNumber(picture.bsatGauss - margin) + ":" +
             gnuplotNumber(picture.bsatGauss + margin) + "<*]\n";
    }
    s += "set key at screen 0.49, 0.01 center bottom horizontal maxrows 2 Left reverse samplen 3 width 2\n";

    std::string plot;
    const auto add = [&plot](const std::string& series) {
        plot += (plot.empty() ? "plot " : ", \\\n     ") + series;
    };
    const std::string file = "'/dev/fd/3' ";
    if (picture.turnsKnown > 0) add(file + seriesStyle(picture, 2, kTurnsColour) + " title 'turns'");
    if (picture.fluxKnown > 0)
        add((picture.turnsKnown > 0 ? "'' " : file) + seriesStyle(picture, 3, kFluxColour) +
            " axes x1y2 title 'peak flux density'");
    if (std::isfinite(picture.bsatGauss))
        add(gnuplotNumber(picture.bsatGauss) + " axes x1y2 with lines lw 1.5 dt 2 lc rgb " + kFluxColour +
            " title " + gnuplotQuoted("saturation " + roundedText(picture.bsatGauss, 5) + " G"));
    if (temperature)
        add(std::string("keyentry with lines lw 2 lc rgb ") + kTemperatureColour + " title 'winding temperature'");
    s += plot + "\n";

    if (temperature) {
        s += "unset title\nunset x2label\nunset x2tics\nunset link x2\nunset y2label\nunset y2tics\nunset key\n";
        s += marginCommands(kLeft, kRight, kLowerTop, kBottom);
        s += "set xtics mirror\nset format x '% h'\nset xlabel 'gap (in)' offset 0,0.3\n";
        s += std::string("set ylabel 'winding (°C)' textcolor rgb ") + kTemperatureColour + "\n";
        s += std::string("set ytics mirror textcolor rgb ") + kTemperatureColour + "\n";
        const double step = niceStep(picture.mostCelsius - picture.leastCelsius, 4);
        s += step > 0 ? "set ytics " + gnuplotNumber(step) + "\nset mytics\n" : "set ytics autofreq\n";
        s += "plot '/dev/fd/3' " + seriesStyle(picture, 4, kTemperatureColour) + " title 'winding temperature'\n";
    }
    return s + "unset multiplot\n";
}

}  // namespace

GapPicture beginGapPicture(std::string title, double bsatGauss) {
    GapPicture picture;
    picture.title = std::move(title);
    picture.bsatGauss = bsatGauss;
    picture.points = openPointsFile();
    return picture;
}

void addGapPoint(GapPicture& picture, const GapPicturePoint& point) {
    appendPoint(picture.points, {point.gapInches, point.turns, point.fluxGauss, point.windingCelsius});
    if (!std::isfinite(point.gapInches)) return;
    if (point.gapInches < picture.mostGap) picture.ascending = false;
    picture.leastGap = std::min(picture.leastGap, point.gapInches);
    picture.mostGap = std::max(picture.mostGap, point.gapInches);
    if (std::isfinite(point.turns)) ++picture.turnsKnown;
    if (std::isfinite(point.fluxGauss)) {
        ++picture.fluxKnown;
        picture.leastFlux = std::min(picture.leastFlux, point.fluxGauss);
        picture.mostFlux = std::max(picture.mostFlux, point.fluxGauss);
    }
    if (std::isfinite(point.windingCelsius)) {
        ++picture.temperaturesKnown;
        picture.leastCelsius = std::min(picture.leastCelsius, point.windingCelsius);
        picture.mostCelsius = std::max(picture.mostCelsius, point.windingCelsius);
    }
}

std::string drawGapPicture(GapPicture& picture, const std::string& file) {
    const PictureFormat format = pictureFormat(file);
    if (format == PictureFormat::None) return pictureFileProblem(file);
    if (std::string problem = finishPointsFile(picture.points); !problem.empty()) return problem;
    if (picture.turnsKnown == 0 && picture.fluxKnown == 0)
        return "no gap has turns or a flux density to draw";
    return runGnuplot(gapPictureScript(picture, format), picture.points.file.get(), file);
}

}  // namespace ballast
