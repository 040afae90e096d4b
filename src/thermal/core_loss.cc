/*
 * Computes a core's loss density in W/m^3 from a material's published fit, and reports how far the
 * fit stands behind it at the frequency asked. coreLoss rejects bad inputs and fits missing a
 * coefficient their model needs, then dispatches on the model, converts each form's unit to W/m^3,
 * and tags the result with rangeBasis. fitBasisAt runs the same checks without a flux, so the
 * basis is known before a flux density is. NaN marks every figure not on record.
 */
#include "thermal/core_loss.h"

#include <cmath>
#include <limits>

#include "design/design.h"
#include "units/units.h"

namespace ballast {

namespace {

// The point a grade's figure k is stated at; gradeSpecificLoss scales from it, or matches only it
// exactly.
constexpr double kGradeHz = 50.0;
constexpr double kGradeTesla = 1.5;

// NaN is the only marker for a missing figure; an infinite coefficient counts as on record here.
bool onRecord(double x) { return !std::isnan(x); }

// Whether the coefficients that `fit`'s model uses are all on record.
bool coefficientsOnRecord(const CoreLossFit& fit) {
    switch (fit.model) {
        case LossModel::None: return false;
        case LossModel::Steinmetz: return onRecord(fit.k) && onRecord(fit.alpha) && onRecord(fit.beta);
        case LossModel::Grade: return onRecord(fit.k);  // the exponents only carry it elsewhere
        case LossModel::Micrometals:
            return onRecord(fit.a) && onRecord(fit.b) && onRecord(fit.c) && onRecord(fit.d);
    }
    // Reached only for a model value outside the enumerators, which counts as no model.
    return false;
}

// A bound not on record leaves that side open, and both bounds are inclusive: with only fMaxHz =
// 150000, 0.5 Hz is Fit; with only fMinHz = 1000, 60 Hz is FitOutsideRange; a range of 50 to 50 Hz
// accepts exactly 50.
CoreLossBasis rangeBasis(const CoreLossFit& fit, double fHz) {
    const bool hasMin = onRecord(fit.fMinHz);
    const bool hasMax = onRecord(fit.fMaxHz);
    if (!hasMin && !hasMax) {
        return CoreLossBasis::FitNoRange;
    }
    if ((hasMin && fHz < fit.fMinHz) || (hasMax && fHz > fit.fMaxHz)) {
        return CoreLossBasis::FitOutsideRange;
    }
    return CoreLossBasis::Fit;
}

}  // namespace

std::string_view coreLossBasisText(CoreLossBasis basis) {
    switch (basis) {
        case CoreLossBasis::Fit: return "fit";
        case CoreLossBasis::FitOutsideRange: return "fit outside its stated range";
        case CoreLossBasis::FitNoRange: return "fit with no stated range";
        case CoreLossBasis::Given: return "given";
    }
    return "";
}

bool gradeFigureOnly(const CoreLossFit& fit) {
    // Either missing exponent is enough, because gradeSpecificLoss needs both to scale k.
    return fit.model == LossModel::Grade && (!onRecord(fit.alpha) || !onRecord(fit.beta));
}

// Looks only at the model and a grade's exponents, not at k or the micrometals coefficients.
bool coreLossOnRecord(const CoreLossFit& fit) { return fit.model != LossModel::None && !gradeFigureOnly(fit); }

std::optional<CoreLossBasis> fitBasisAt(const CoreLossFit& fit, double fHz, double densityKgPerM3) {
    if (!std::isfinite(fHz) || fHz < 0 || !coefficientsOnRecord(fit)) return std::nullopt;
    // Stricter than coreLoss, which still gives a grade with no exponents its figure at exactly 50
    // Hz and 1.5 T.
    if (fit.model == LossModel::Grade && (gradeFigureOnly(fit) || !std::isfinite(densityKgPerM3))) return std::nullopt;
    return rangeBasis(fit, fHz);
}

double steinmetzDensity(const CoreLossFit& fit, double fHz, double bTesla) {
    return fit.k * std::pow(fHz, fit.alpha) * std::pow(bTesla, fit.beta);
}

double micrometalsDensity(const CoreLossFit& fit, double fHz, double bGauss) {
    // At B = 0 each a/B^n term is infinite, or 0/0 when its coefficient is 0, so the limit 0 is
    // returned before dividing.
    if (bGauss == 0) {
        return 0;
    }
    return fHz / (fit.a / std::pow(bGauss, 3.0) + fit.b / std::pow(bGauss, 2.3) + fit.c / std::pow(bGauss, 1.65))
           + fit.d * fHz * fHz * bGauss * bGauss;
}

double gradeSpecificLoss(const CoreLossFit& fit, double fHz, double bTesla) {
    if (!onRecord(fit.alpha) || !onRecord(fit.beta)) {
        // Exact equality: 15000 G divides to exactly 1.5 T, so the figure comes back there, while
        // 49.9 Hz or 14999.999 G gives NaN, which coreLoss turns into an unknown loss.
        return fHz == kGradeHz && bTesla == kGradeTesla ? fit.k : std::numeric_limits<double>::quiet_NaN();
    }
    // k = 2, alpha = 1, beta = 2 at 100 Hz and 0.75 T: 2 * 2 * 0.25 = 1 W/kg.
    return fit.k * std::pow(fHz / kGradeHz, fit.alpha) * std::pow(bTesla / kGradeTesla, fit.beta);
}

CoreLoss coreLoss(const CoreLossFit& fit, double fHz, double bGauss, double densityKgPerM3) {
    const CoreLoss unknown{false, std::numeric_limits<double>::quiet_NaN(), CoreLossBasis::FitNoRange};
    // A negative flux is turned away here; with a whole exponent it would otherwise give a finite
    // figure.
    if (!std::isfinite(fHz) || !std::isfinite(bGauss) || fHz < 0 || bGauss < 0 || !coefficientsOnRecord(fit)) {
        return unknown;
    }
    // Steinmetz and grade take tesla, micrometals keeps gauss: 10000 G is 1 T.
    const double bTesla = bGauss / GAUSS_PER_TESLA;
    double density = std::numeric_limits<double>::quiet_NaN();
    switch (fit.model) {
        case LossModel::None:
            break;
        case LossModel::Steinmetz:
            density = steinmetzDensity(fit, fHz, bTesla);
            break;
        case LossModel::Micrometals:
            // 109.62468 mW/cm^3 becomes 109624.68 W/m^3.
            density = kWattsPerCubicMetrePerMilliwattPerCubicCentimetre * micrometalsDensity(fit, fHz, bGauss);
            break;
        case LossModel::Grade:
            // 1 W/kg at 2500 kg/m^3 is 2500 W/m^3; a NaN density makes the product NaN.
            density = gradeSpecificLoss(fit, fHz, bTesla) * densityKgPerM3;
            break;
    }
    // Catches a grade off its point or without a density, and any overflow, so a known loss always
    // has a finite density.
    if (!std::isfinite(density)) {
        return unknown;
    }
    return CoreLoss{true, density, rangeBasis(fit, fHz)};
}

}  // namespace ballast
