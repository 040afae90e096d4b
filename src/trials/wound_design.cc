/*
 * Builds a WoundDesign either from a stock core or from dimensions typed by hand, then lets
 * callers choose where its permeability and saturation flux density come from. Both builders
 * convert to the model's inches, fill in volume and loss fit, and leave the permeability and Bsat
 * choices to the two setters. Each setter clears its earlier result first, so it can be called
 * again. coreLossSource only reads the finished design.
 */
#include "trials/wound_design.h"

#include <cmath>

#include "cores/effective_parameters.h"
#include "thermal/material_loss_fit.h"
#include "units/units.h"

namespace ballast {

// Half the radial width times the height: OD 20, ID 10 and height 7 give 5 * 7 = 35 mm2.
double stockCoreAreaMm2(const CatalogueCore& core) { return (core.outsideMm - core.insideMm) / 2 * core.heightMm; }

WoundDesign stockCoreDesign(const Line& line, const CatalogueCore& core, double ur) {
    WoundDesign w;
    // Millimetres and mm2 are converted to inches and square inches before designOf; the line's L
    // is set afterwards because designOf is not given it.
    w.design = designOf(line.V, line.I, line.freq, core.outsideMm / kMillimetresPerInch,
                        core.insideMm / kMillimetresPerInch, stockCoreAreaMm2(core) / kSquareMillimetresPerSquareInch,
                        ur);
    w.design.L = line.L;
    w.height = core.heightMm / kMillimetresPerInch;
    w.core = &core;
    w.material = core.coreMaterial;
    // Effective volume from the catalogue dimensions, mm3 divided by 1000 to give cm3.
    w.coreVolumeCm3 =
        effectiveParameters(core.outsideMm, core.insideMm, core.heightMm).VeMm3 / kCubicMillimetresPerCubicCentimetre;
    if (w.material != nullptr) w.fit = lossFitOf(*w.material);
    return w;
}

WoundDesign typedCoreDesign(const Line& line, double Dout, double Din, double A, double ur, double height,
                            const CoreMaterial* material) {
    WoundDesign w;
    w.design = designOf(line.V, line.I, line.freq, Dout, Din, A, ur);
    w.design.L = line.L;
    w.height = height;
    w.material = material;
    // PI * D * A in cubic inches, times 2.54^3 to give cubic centimetres.
    w.coreVolumeCm3 = (PI * w.design.D) * w.design.A * kCubicCentimetresPerCubicInch;
    if (material != nullptr) w.fit = lossFitOf(*material);
    return w;
}

void choosePermeability(WoundDesign& w, std::optional<double> typed) {
    // Cleared first so that a typed value or a missing curve never leaves an earlier curve in use.
    w.curve = nullptr;
    if (typed) {
        w.design.ur = *typed;
        w.permeabilityBasis = PermeabilityBasis::Typed;
        return;
    }
    w.permeabilityBasis = PermeabilityBasis::Material;
    if (w.material == nullptr) return;
    const PowderCurve* curve =
        w.core != nullptr ? findCurveForCore(w.core->partNumber, w.material->name) : findCurve(w.material->name);
    // Without a usable curve the basis stays Material and design.ur is left unchanged.
    if (curve == nullptr || !std::isfinite(initialPermeabilityOf(*curve))) return;
    w.curve = curve;
    w.mui = initialPermeabilityOf(*curve);
    w.permeabilityBasis =
        curveKind(*curve) == CurveKind::AcFlux ? PermeabilityBasis::AcFluxCurve : PermeabilityBasis::DcBiasCurve;
}

void judgeSaturationBy(WoundDesign& w, std::optional<double> givenGauss) {
    // Reset first so that a material with neither figure leaves no Bsat from an earlier call.
    w.Bsat.reset();
    if (givenGauss) {
        w.Bsat = *givenGauss;
        w.bsatBasis = BsatBasis::Given;
        return;
    }
    if (w.material == nullptr) return;
    // Tesla figures become gauss, with the 100 C one preferred when it is finite: 0.38 T gives
    // 3800 G.
    if (std::isfinite(w.material->bsat100T)) {
        w.Bsat = GAUSS_PER_TESLA * w.material->bsat100T;
        w.bsatBasis = BsatBasis::At100C;
    } else if (std::isfinite(w.material->bsat25T)) {
        w.Bsat = GAUSS_PER_TESLA * w.material->bsat25T;
        w.bsatBasis = BsatBasis::At25C;
    }
}

// A hand-given density wins over any fit, and a grade's lone figure is reported before the fit is
// checked.
CoreLossSource coreLossSource(const WoundDesign& w) {
    if (w.givenLossDensity) return CoreLossSource::Given;
    if (gradeFigureOnly(w.fit)) return CoreLossSource::GradeFigureOnly;
    return coreLossOnRecord(w.fit) ? CoreLossSource::Fit : CoreLossSource::NotKnown;
}

}  // namespace ballast
