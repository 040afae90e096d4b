// The core's loss density at the line frequency, from the fit a material's
// maker publishes: steinmetz (W/m^3 from hertz and tesla), micrometals
// (mW/cm^3 from hertz and gauss), or a silicon-steel grade (W/kg). Results in
// W/m^3; 1 mW/cm^3 = 1000 W/m^3, 1 T = 10000 G. The awkward cases: a fit
// used outside the frequencies it was made for (still computed, but said so);
// the micrometals form at B = 0, where a/B^3 is infinite and the loss is 0;
// and a grade, which is one figure at 1.5 T and 50 Hz (that figure there,
// exactly) and no model elsewhere unless its exponents are on record.
#pragma once

#include <optional>
#include <string_view>

#include "cores/core_materials.h"

namespace ballast {

struct CoreLossFit {            // a material's fit; NaN where not on record
    LossModel model;           // the material's own word for its fit
    double k, alpha, beta;      // steinmetz: P[W/m^3] = k * f[Hz]^alpha * Bpk[T]^beta
                                // grade: P[W/kg] = k * (f/50 Hz)^alpha * (Bpk/1.5 T)^beta
    double a, b, c, d;          // micrometals: P[mW/cm^3] = f/(a/B^3 + b/B^2.3 + c/B^1.65) + d*f^2*B^2,
                                // B peak in gauss, f in Hz
    double fMinHz, fMaxHz;      // the fit's stated range; NaN: none stated
};

// Where a loss density came from.
enum class CoreLossBasis { Fit, FitOutsideRange, FitNoRange, Given };

// "fit", "fit outside its stated range", "fit with no stated range", "given".
std::string_view coreLossBasisText(CoreLossBasis basis);

// k * f^alpha * B^beta, W/m^3; f in Hz, B peak in tesla.
double steinmetzDensity(const CoreLossFit& fit, double fHz, double bTesla);

// f/(a/B^3 + b/B^2.3 + c/B^1.65) + d*f^2*B^2, mW/cm^3; f in Hz, B peak in
// gauss. 0 at B = 0 (the limit of the first term; the second is 0 there).
double micrometalsDensity(const CoreLossFit& fit, double fHz, double bGauss);

// k * (f/50)^alpha * (B/1.5)^beta, W/kg; f in Hz, B peak in tesla. When
// alpha or beta is not on record, k at exactly 50 Hz and 1.5 T and NaN
// elsewhere: k alone says nothing away from its own flux and frequency.
double gradeSpecificLoss(const CoreLossFit& fit, double fHz, double bTesla);

// Whether `fit` is a grade with no exponents on record: one figure, at 1.5 T
// and 50 Hz only.
bool gradeFigureOnly(const CoreLossFit& fit);

// Whether `fit` gives a loss away from one point: a model is on record, and
// it is not a grade's figure alone.
bool coreLossOnRecord(const CoreLossFit& fit);

// What `fit` says of a loss at `fHz` for a material of density
// `densityKgPerM3` at whatever flux: its basis there (within, outside or
// without a stated range), or none when it gives no loss (a coefficient not
// on record, a grade without the material's density or without exponents, a
// frequency below 0 or not finite).
std::optional<CoreLossBasis> fitBasisAt(const CoreLossFit& fit, double fHz, double densityKgPerM3);

struct CoreLoss {
    bool known;           // false: no model, a coefficient not on record, or a bad input
    double density;       // W/m^3; NaN when not known
    CoreLossBasis basis;  // Fit, FitOutsideRange or FitNoRange when known
};

// The loss density of `fit` at `fHz` and the peak flux density `bGauss`.
// `densityKgPerM3` is the material's density, used only by a grade (W/kg to
// W/m^3); NaN there makes a grade's loss unknown. A range is stated when
// fMinHz or fMaxHz is on record; a bound not on record does not limit it.
// A frequency or flux density below 0 or not finite gives an unknown loss.
CoreLoss coreLoss(const CoreLossFit& fit, double fHz, double bGauss, double densityKgPerM3);

}  // namespace ballast
