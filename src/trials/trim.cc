#include "trials/trim.h"

namespace ballast {

TrimResult trimResult(const Design& design, const TrimSpec& measured) {
    const double measuredHenries = measured.measuredMillihenries / MILLIHENRIES_PER_HENRY;
    const double L = inductanceOf(design);
    return {measured, trimFromMeasurement(design, measured.wound, measuredHenries), MILLIHENRIES_PER_HENRY * L};
}

}  // namespace ballast
