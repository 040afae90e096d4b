// How the permeability of a powder core moves with its drive: the makers'
// curve fits of data/powder_permeability.csv, built into the program, and
// the curve a material or a core follows.
//
// A curve gives the percentage %µ of the initial permeability µi
// (core_materials.csv) that the core keeps; the permeability is
// µi * %µ / 100. Two kinds:
// - against the PEAK AC flux density B in gauss (Micrometals' mixes):
//   %µ = 1 / (1/(a + b*B^c) + 1/(d*B^e) + 1/f);
// - against the DC magnetizing force H in oersted (Magnetics' powders):
//   %µ = 1/(a + b*H^c) + d.
// A row may give both (the Micrometals mixes do); the AC curve is then the
// one a trial follows. A row whose `appliesTo` names part-number stems holds
// the fit for the cores whose part numbers contain one of them (the large
// High Flux cores), in place of the material's own row.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace ballast {

struct PowderCurve {
    std::string_view material;   // as in core_materials.csv
    std::string_view appliesTo;  // space-separated part-number stems; empty: every core of the material
    bool hasAcFlux;              // a, b, c, d, e, f given
    double acA, acB, acC, acD, acE, acF;
    bool hasDcBias;              // a, b, c, d given
    double dcA, dcB, dcC, dcD;
    std::size_t materialIndex;   // its material's row in coreMaterials()
    std::string_view source;
};

// Which curve a trial follows.
enum class CurveKind { AcFlux, DcBias };

// Every row of the file, in its order.
std::span<const PowderCurve> powderCurves();

// The AC-flux curve when the row has one, else the DC-bias curve.
CurveKind curveKind(const PowderCurve& curve);

// The initial permeability µi of the curve's material (core_materials.csv);
// NaN when the material has none on record.
double initialPermeabilityOf(const PowderCurve& curve);

// The material's own curve (the row with no `appliesTo`), the name matched
// as material names are (see materialNameKey: case ignored, u or mu for µ,
// f for ƒ). nullptr when the material has no curve.
const PowderCurve* findCurve(std::string_view material);

// The curve a core of part number `partNumber` in `material` follows: the
// material's row whose `appliesTo` holds a stem the part number contains
// (case, spaces, dashes, dots and slashes ignored on both sides), else the
// material's own. nullptr when the material has no curve.
const PowderCurve* findCurveForCore(std::string_view partNumber, std::string_view material);

}  // namespace ballast
