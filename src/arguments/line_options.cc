/*
 * Reads the line's voltage, current and frequency, each checked above 0. When --inductance is
 * given in place of --voltage, its millihenries become henries and the voltage follows from
 * voltageAcross at that current and frequency.
 */
#include "arguments/line_options.h"

#include <cmath>

#include "design/design.h"

namespace ballast {

bool lineGiven(const Reading& r, OptionId id) {
    // --inductance stands in for --voltage, so asking whether the voltage is given passes with
    // either one.
    return r.has(id) || (id == OptionId::Voltage && r.has(OptionId::Inductance));
}

std::string readLine(const Reading& r, Line& line) {
    using enum OptionId;
    // Giving both is refused before any value is read.
    if (r.has(Inductance) && r.has(Voltage)) {
        return about(r, Inductance, "goes without --voltage: the voltage follows from the inductance");
    }
    // Current and frequency are stored first and tested after the voltage, so a bad voltage is
    // reported ahead of them.
    line.I = r.number(Current);
    line.freq = r.number(Frequency);
    if (r.has(Voltage)) {
        line.V = r.number(Voltage);
        if (!(line.V > 0)) return about(r, Voltage, "is not above 0");
    }
    if (!(line.I > 0)) return about(r, Current, "is not above 0");
    if (!(line.freq > 0)) return about(r, Frequency, "is not above 0");
    if (r.has(Inductance)) {
        const std::string problem = checkAbove(r, Inductance, 0, false);
        if (!problem.empty()) return problem;
        // The option's value is in millihenries and line.L is in henries: 250 mH gives 0.25.
        line.L = r.number(Inductance) / MILLIHENRIES_PER_HENRY;
        line.V = voltageAcross(line.L, line.I, line.freq);
        if (!(std::isfinite(line.V) && line.V > 0)) {
            return about(r, Inductance, "gives at this current and frequency a voltage that is not a finite number "
                                        "above 0");
        }
    }
    return "";
}

}  // namespace ballast
