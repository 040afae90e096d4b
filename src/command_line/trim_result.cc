/*
 * Solves the trim for a request's measurement and writes it as one sentence; trimResult feeds
 * trimSummary.
 */
#include "command_line/trim_result.h"

#include "numbers/number_format.h"
#include "numbers/shortest_text.h"

namespace ballast {

TrimResult trimResult(const Request& request) {
    const TrimRequest& t = *request.trim;
    // The measurement arrives in millihenries and the solver takes henries: 240 mH becomes 0.24 H.
    const double measuredHenries = t.measuredMillihenries / MILLIHENRIES_PER_HENRY;
    const double L = computeInductance(request.design.V, request.design.I, request.design.freq);
    // The result points into request.trim, so the request must outlive it; the required inductance
    // is returned in millihenries.
    return {&t, trimFromMeasurement(request.design, t.wound, measuredHenries), MILLIHENRIES_PER_HENRY * L};
}

std::string trimSummary(const TrimResult& t) {
    std::string line;
    appendShortest(line, t.request->wound);
    line += " turns measured ";
    appendShortest(line, t.request->measuredMillihenries);
    line += " mH: wind ";
    appendFixed(line, t.trim.turns, 0, 0);
    line += " turns for ";
    appendFixed(line, t.requiredMillihenries, 0, 1);
    line += " mH; effective gap ";
    appendFixed(line, t.trim.effectiveGap, 0, 4);
    line += " in";
    return line;
}

}  // namespace ballast
