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
// A key of three rows takes this much more below the graphs.
constexpr double kLongKeyRoom = 0.04;

const char* const kTurnsColour = "'#1f5fa8'";
const char* const kFluxColour = "'#c0392b'";
const char* const kTemperatureColour = "'#2e7d32'";

const char* const kMarkColour = "'#222222'";
const char* const kNotFittingBand = "'#f2c46d'";
const char* const kNotWorkingBand = "'#c8c8c8'";

// Every how many points a series is read: the least that draws at most
// kMostPointsDrawn of them.
std::uint64_t pointStride(const GapPicture& picture) {
    const std::uint64_t lines = picture.points.lines;
    return std::max<std::uint64_t>(1, (lines + kMostPointsDrawn - 1) / kMostPointsDrawn);
}

// How one column is read: every `stride`-th point, sorted by the gap when
// the gaps came out of order.
std::string columnRead(const GapPicture& picture, int column) {
    const std::uint64_t stride = pointStride(picture);
    std::string text = "using 1:" + std::to_string(column);
    if (stride > 1) text += " every " + std::to_string(stride);
    if (!picture.ascending) text += " smooth unique";
    return text;
}

// How one series is read and drawn: with markers when there are few points.
std::string seriesStyle(const GapPicture& picture, int column, const char* colour) {
    std::string text = columnRead(picture, column);
    text += picture.points.lines <= kFewPoints ? " with linespoints pt 7 ps 0.7" : " with lines";
    return text + " lw 2 lc rgb " + colour;
}

// The marks of the points in `column`: a few points each get the gnuplot
// point type `type`; along a line of many, where marks would hide it, the
// points marked get a broad band of `band` behind it instead.
std::string markStyle(const GapPicture& picture, int column, int type, const char* band) {
    if (picture.points.lines > kFewPoints) return columnRead(picture, column) + " with lines lw 8 lc rgb " + band;
    return columnRead(picture, column) + " with points pt " + std::to_string(type) + " ps 1.2 lw 1.5 lc rgb " +
           kMarkColour;
}

// The range command of `axis` that takes in `least` to `most` with a margin
// on both sides, so that a level there is not drawn along the border: the
// axis is scaled to round numbers, which may otherwise end on it.
std::string rangeAround(const char* axis, double least, double most, double leastValue, double mostValue) {
    const double span = std::max(mostValue, most) - std::min(leastValue, least);
    const double margin = 0.04 * (span > 0 ? span : std::abs(most) > 0 ? std::abs(most) : 1);
    return std::string("set ") + axis + "range [*<" + gnuplotNumber(least - margin) + ":" +
           gnuplotNumber(most + margin) + "<*]\n";
}

std::string gapPictureScript(const GapPicture& picture, PictureFormat format) {
    const bool temperature = picture.temperaturesKnown > 0;
    std::string s = "reset session\nset encoding utf8\n";
    s += terminalCommands(format, kPictureWidth, kPictureHeight);
    s += "set datafile missing '?'\n";
    s += "set multiplot title " + gnuplotQuoted(picture.title) + "\n";
    const bool bsat = picture.bsatKnown > 0;
    const bool bsatLevel = bsat && picture.leastBsat == picture.mostBsat;
    const bool allowed = temperature && std::isfinite(picture.allowedCelsius);
    const bool marks = picture.turnsKnown > 0 && picture.notFitting + picture.notWorking > 0;
    const bool longKey = allowed || marks || (bsat && !bsatLevel);
    const double room = longKey ? kLongKeyRoom : 0;
    s += marginCommands(kLeft, kRight, kTop, (temperature ? kUpperBottom : kBottom) + room);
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
    if (bsat && picture.fluxKnown > 0)
        s += rangeAround("y2", picture.leastBsat, picture.mostBsat, picture.leastFlux, picture.mostFlux);
    s += std::string("set key at screen 0.49, 0.01 center bottom horizontal maxrows ") + (longKey ? "3" : "2") +
         " Left reverse samplen 3 width 2\n";

    std::string plot;
    const auto add = [&plot](const std::string& series) {
        plot += (plot.empty() ? "plot " : ", \\\n     ") + series;
    };
    // The first series names the file of points, the others read it again.
    bool named = false;
    const auto source = [&named]() {
        const char* text = named ? "'' " : "'/dev/fd/3' ";
        named = true;
        return std::string(text);
    };
    // Marks of many points are bands behind the turns, keyed after the
    // lines; marks of a few points are drawn on top.
    const bool bands = picture.points.lines > kFewPoints;
    const auto addMarks = [&](bool keyOnly) {
        const struct {
            std::uint64_t count;
            int column, type;
            const char* band;
            const char* title;
        } kinds[] = {{picture.notFitting, 6, 6, kNotFittingBand, "'winding does not fit'"},
                     {picture.notWorking, 7, 2, kNotWorkingBand, "'does not work'"}};
        for (const auto& kind : kinds) {
            if (!marks || kind.count == 0) continue;
            if (keyOnly) {
                add(std::string("keyentry with lines lw 8 lc rgb ") + kind.band + " title " + kind.title);
            } else {
                add(source() + markStyle(picture, kind.column, kind.type, kind.band) +
                    (bands ? std::string(" notitle") : std::string(" title ") + kind.title));
            }
        }
    };
    if (bands) addMarks(false);
    if (picture.turnsKnown > 0) add(source() + seriesStyle(picture, 2, kTurnsColour) + " title 'turns'");
    if (picture.fluxKnown > 0)
        add(source() + seriesStyle(picture, 3, kFluxColour) + " axes x1y2 title 'peak flux density'");
    if (bsatLevel) {
        add(gnuplotNumber(picture.leastBsat) + " axes x1y2 with lines lw 1.5 dt 2 lc rgb " + kFluxColour +
            " title " + gnuplotQuoted("saturation " + roundedText(picture.leastBsat, 5) + " G"));
    } else if (bsat) {
        add(source() + columnRead(picture, 5) + " axes x1y2 with lines lw 1.5 dt 2 lc rgb " + kFluxColour +
            " title 'saturation when hot'");
    }
    addMarks(bands);
    if (temperature)
        add(std::string("keyentry with lines lw 2 lc rgb ") + kTemperatureColour + " title 'winding temperature'");
    if (allowed)
        add(std::string("keyentry with lines lw 1.5 dt 2 lc rgb ") + kTemperatureColour + " title " +
            gnuplotQuoted("allowed " + roundedText(picture.allowedCelsius, 4) + " °C"));
    s += plot + "\n";

    if (temperature) {
        s += "unset title\nunset x2label\nunset x2tics\nunset link x2\nunset y2label\nunset y2tics\nunset key\n";
        s += marginCommands(kLeft, kRight, kLowerTop + room, kBottom + room);
        s += "set xtics mirror\nset format x '% h'\nset xlabel 'gap (in)' offset 0,0.3\n";
        s += std::string("set ylabel 'winding (°C)' textcolor rgb ") + kTemperatureColour + "\n";
        s += std::string("set ytics mirror textcolor rgb ") + kTemperatureColour + "\n";
        const double least = allowed ? std::min(picture.leastCelsius, picture.allowedCelsius) : picture.leastCelsius;
        const double most = allowed ? std::max(picture.mostCelsius, picture.allowedCelsius) : picture.mostCelsius;
        const double step = niceStep(most - least, 4);
        s += step > 0 ? "set ytics " + gnuplotNumber(step) + "\nset mytics\n" : "set ytics autofreq\n";
        if (allowed)
            s += rangeAround("y", picture.allowedCelsius, picture.allowedCelsius, picture.leastCelsius,
                             picture.mostCelsius);
        s += "plot '/dev/fd/3' " + seriesStyle(picture, 4, kTemperatureColour) + " title 'winding temperature'";
        if (allowed)
            s += ", \\\n     " + gnuplotNumber(picture.allowedCelsius) + " with lines lw 1.5 dt 2 lc rgb " +
                 kTemperatureColour + " title 'allowed'";
        s += "\n";
    }
    return s + "unset multiplot\n";
}

}  // namespace

GapPicture beginGapPicture(std::string title, double bsatGauss, double allowedCelsius) {
    GapPicture picture;
    picture.title = std::move(title);
    picture.bsatGauss = bsatGauss;
    picture.allowedCelsius = allowedCelsius;
    picture.points = openPointsFile();
    return picture;
}

void addGapPoint(GapPicture& picture, const GapPicturePoint& point) {
    const double bsat = std::isfinite(point.bsatGauss) ? point.bsatGauss : picture.bsatGauss;
    const double unknown = std::numeric_limits<double>::quiet_NaN();
    appendPoint(picture.points, {point.gapInches, point.turns, point.fluxGauss, point.windingCelsius, bsat,
                                 point.mark == GapMark::DoesNotFit ? point.turns : unknown,
                                 point.mark == GapMark::DoesNotWork ? point.turns : unknown});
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
    if (std::isfinite(bsat)) {
        ++picture.bsatKnown;
        picture.leastBsat = std::min(picture.leastBsat, bsat);
        picture.mostBsat = std::max(picture.mostBsat, bsat);
    }
    if (std::isfinite(point.turns)) {
        picture.notFitting += point.mark == GapMark::DoesNotFit;
        picture.notWorking += point.mark == GapMark::DoesNotWork;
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
