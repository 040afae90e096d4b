#include "command_line/rows.h"

#include <cmath>
#include <vector>

namespace ballast {

Row evaluateRow(const Request& request, const GapPoint& gap) {
    Row row;
    row.gap = gap;
    row.trial = trialAt(request.design, gap.G);
    if (request.Bsat) {
        row.fluxPercentOfBsat = 100 * row.trial.B / *request.Bsat;
        row.saturates = row.trial.B > *request.Bsat;
    }
    if (request.winding) {
        const WindingRequest& w = *request.winding;
        row.winding = computeWinding(request.design, request.height, row.trial, w.wire, w.maxFillPercent);
    }
    return row;
}

std::string notFiniteIn(const Request& request, const Row& row) {
    std::vector<const char*> names;
    auto check = [&names](double value, const char* name) {
        if (!std::isfinite(value)) names.push_back(name);
    };
    check(row.trial.G, "gap");
    check(row.trial.L, "inductance");
    check(row.trial.N, "turns");
    check(row.trial.VT, "volts per turn");
    check(row.trial.B, "peak flux density");
    if (request.Bsat) check(row.fluxPercentOfBsat, "percentage of the saturation flux density");
    if (request.winding) {
        const Winding& w = row.winding;
        check(w.turnsWound, "turns wound");
        check(w.fillPercent, "fill");
        check(w.copperFillPercent, "copper fill");
        check(w.currentDensity, "current density");
        if (w.layers > 0) {
            check(w.lengthFeet, "wire's length");
            check(w.resistance, "resistance");
            check(w.copperLoss, "copper loss");
            check(w.voltageDrop, "voltage drop");
        }
    }
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i) {
        text += i == 0 ? "the " : (i + 1 == names.size() ? " and the " : ", the ");
        text += names[i];
    }
    return text;
}

}  // namespace ballast
