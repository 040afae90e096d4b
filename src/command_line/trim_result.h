// A trim worked out from a measurement, for the end of the output: the turns
// to wind for the required inductance and the gap the measurement implies.
#pragma once

#include <string>

#include "arguments/request.h"
#include "solvers/gap_solvers.h"

namespace ballast {

struct TrimResult {
    const TrimRequest* request;
    Trim trim;
    double requiredMillihenries;
};

TrimResult trimResult(const Request& request);

// The trim in one line: "650 turns measured 240 mH: wind 683 turns for
// 265.3 mH; effective gap 0.0515 in".
std::string trimSummary(const TrimResult& trim);

}  // namespace ballast
