/*
 * Looks up the built-in permeability curves. findCurve scans powderCurves() for the material's own
 * row, one with no appliesTo, by comparing normalized name keys. findCurveForCore first tries the
 * material's rows with stems whose key appears in the part number's key, then falls back to
 * findCurve.
 */
#include "permeability/powder_curve.h"

#include <string>

#include "cores/core_materials.h"
#include "cores/name_keys.h"

namespace ballast {

CurveKind curveKind(const PowderCurve& curve) { return curve.hasAcFlux ? CurveKind::AcFlux : CurveKind::DcBias; }

double initialPermeabilityOf(const PowderCurve& curve) {
    // The precondition is that materialIndex names a row of coreMaterials(); it is used as an
    // index as it stands.
    return coreMaterials()[curve.materialIndex].initialPermeability;
}

const PowderCurve* findCurve(std::string_view material) {
    const std::string key = materialNameKey(material);
    for (const PowderCurve& curve : powderCurves()) {
        // Rows with stems are skipped, so a material with only stem rows gives nullptr. The first
        // matching row wins.
        if (curve.appliesTo.empty() && materialNameKey(curve.material) == key) return &curve;
    }
    return nullptr;
}

const PowderCurve* findCurveForCore(std::string_view partNumber, std::string_view material) {
    const std::string key = materialNameKey(material);
    const std::string part = partNumberKey(partNumber);
    for (const PowderCurve& curve : powderCurves()) {
        if (curve.appliesTo.empty() || materialNameKey(curve.material) != key) continue;
        std::string_view stems = curve.appliesTo;
        while (!stems.empty()) {
            // Splits off one stem at a time. With no space left, the rest is the last stem, and
            // stems becomes empty to end the loop.
            const std::size_t space = stems.find(' ');
            const std::string stem = partNumberKey(stems.substr(0, space));
            // An empty stem key is skipped because find would match it in every part number.
            if (!stem.empty() && part.find(stem) != std::string::npos) return &curve;
            stems = space == std::string_view::npos ? std::string_view{} : stems.substr(space + 1);
        }
    }
    return findCurve(material);
}

}  // namespace ballast
