/*
 * Turns a trial winding's measurement into a trim, then judges the design again as an ordinary row
 * at the gap that measurement implies.
 */
#include "trials/trim.h"

#include <cmath>

namespace ballast {

TrimResult trimResult(const WoundDesign& wound, const TrimSpec& measured) {
    const Design& design = wound.design;
    const double measuredHenries = measured.measuredMillihenries / MILLIHENRIES_PER_HENRY;
    const double L = inductanceOf(design);
    TrimResult result{measured, trimFromMeasurement(design, measured.wound, measuredHenries),
                      MILLIHENRIES_PER_HENRY * L, std::nullopt};
    // A gap below 0 or one that is not finite leaves trimmed empty.
    if (result.trim.effectiveGap >= 0 && std::isfinite(result.trim.effectiveGap)) {
        GapPoint point;
        point.G = result.trim.effectiveGap;
        result.trimmed = evaluateRow(wound, point);
    }
    return result;
}

}  // namespace ballast
