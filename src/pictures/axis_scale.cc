/*
 * Works out axis scales for gnuplot pictures. niceStep rounds a step to 1, 2 or 5 times a power of
 * ten. chooseScale widens a value range by 4% of its span, measured in decades on a logarithmic
 * scale. axisFraction maps a value to 0..1 of a scale, and axisCommands turns a scale into gnuplot
 * range and tic commands. On a logarithmic scale both rely on low and high being above 0.
 */
#include "pictures/axis_scale.h"

#include <cmath>

#include "pictures/gnuplot_text.h"

namespace ballast {
namespace {

constexpr double kMargin = 0.04;  // of the span, at each end

}  // namespace

double niceStep(double span, int intervals) {
    // Written as a negation so that a NaN span also returns 0.
    if (!(span > 0) || !std::isfinite(span) || intervals < 1) return 0;
    const double rough = span / intervals;
    // E.g. span 37 over 4 intervals gives rough 9.25 and power 1. None of 1, 2 or 5 covers 9.25,
    // so the step is 10.
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (const double multiple : {1.0, 2.0, 5.0})
        if (rough <= multiple * power * 1.0000001) return multiple * power;
    return 10 * power;
}

AxisScale chooseScale(double least, double most) {
    AxisScale scale;
    // E.g. 33 to 330 is logarithmic, because 330 >= 330, while 33 to 329 is linear.
    scale.logarithmic = least > 0 && most >= 10 * least;
    if (scale.logarithmic) {
        const double low = std::log10(least);
        const double high = std::log10(most);
        const double margin = kMargin * (high - low);
        scale.low = std::pow(10.0, low - margin);
        scale.high = std::pow(10.0, high + margin);
        return scale;
    }
    double margin = kMargin * (most - least);
    // All values alike gets 10% of the value on each side, or 1 at zero: 5 gives 4.5 to 5.5.
    if (!(margin > 0)) margin = least != 0 ? 0.1 * std::fabs(least) : 1;
    scale.low = least - margin;
    scale.high = most + margin;
    return scale;
}

double axisFraction(const AxisScale& scale, double value) {
    if (scale.logarithmic)
        return (std::log10(value) - std::log10(scale.low)) / (std::log10(scale.high) - std::log10(scale.low));
    return (value - scale.low) / (scale.high - scale.low);
}

std::string axisCommands(const char* axis, const AxisScale& scale) {
    const std::string name = axis;
    std::string text =
        "set " + name + "range [" + gnuplotNumber(scale.low) + ":" + gnuplotNumber(scale.high) + "]\n";
    if (!scale.logarithmic) return text + "unset logscale " + name + "\nset " + name + "tics autofreq\n";
    text += "set logscale " + name + "\nset " + name + "tics (";
    const int first = static_cast<int>(std::floor(std::log10(scale.low)));
    const int last = static_cast<int>(std::ceil(std::log10(scale.high)));
    const double decades = std::log10(scale.high / scale.low);
    const bool fine = decades <= 3;
    // E.g. values 33 to 330 widen to about 30.1 to 361.7, which is 1.08 decades, so the tics are
    // 50, 100, 200 and 300.
    const bool finer = decades <= 1.5;  // 1, 2 and 5 alone leave three or four tics
    bool any = false;
    for (int power = first; power <= last; ++power) {
        for (const double multiple : {1.0, 2.0, 3.0, 5.0}) {
            if (multiple != 1 && !fine) continue;
            if (multiple == 3 && !finer) continue;
            const double tic = multiple * std::pow(10.0, power);
            // Starting from the floor and ending at the ceiling power covers every decade touched.
            // This test drops tics outside the range.
            if (tic < scale.low || tic > scale.high) continue;
            if (any) text += ", ";
            text += roundedText(tic, 1);
            any = true;
        }
    }
    return text + ")\n";
}

}  // namespace ballast
