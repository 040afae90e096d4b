/*
 * Turns one gap point of a wound design into a Row: it solves the trial (gap, inductance, turns,
 * flux) at a permeability given with the point, along the design's curve, or at the design's own.
 * Then it winds the trial and, once any layer is laid, works out the core loss and the steady heat
 * state and judges saturation at the winding's temperature. It finishes by checking the current
 * range and gathering everything into works. heatRow runs before currentRange because currentRange
 * reads the hot saturation figure. turnsPoint gives evaluateRow the gap for a number of turns, and
 * unfiniteFigures reports which figures came out non-finite.
 */
#include "trials/row.h"

#include <cmath>
#include <numbers>

#include "permeability/curve_trials.h"
#include "solvers/gap_solvers.h"
#include "units/units.h"

namespace ballast {
namespace {

// The core's loss at the row's flux density, watts; NaN when not known.
double coreLossOf(const WoundDesign& design, const Trial& trial, CoreLossBasis& basis) {
    // Loss densities are per cubic metre, so the volume is converted first and density times
    // volume comes out in watts.
    const double volumeCubicMetres = design.coreVolumeCm3 / kCubicCentimetresPerCubicMetre;
    // A loss density given by hand is used at every flux density, ahead of any material fit.
    if (design.givenLossDensity) {
        basis = CoreLossBasis::Given;
        return *design.givenLossDensity * volumeCubicMetres;
    }
    // With no material the density passed on is NaN.
    const double density = design.material != nullptr ? design.material->densityKgPerM3 : std::nan("");
    const CoreLoss loss = coreLoss(design.fit, design.design.freq, trial.B, density);
    basis = loss.basis;
    return loss.known ? loss.density * volumeCubicMetres : std::nan("");
}

void heatRow(const WoundDesign& design, Row& row) {
    const Winding& w = row.winding;
    // Marked heated before anything else; evaluateRow calls this only when at least one layer is
    // wound.
    row.heated = true;
    row.coreLossW = coreLossOf(design, row.trial, row.coreLossBasis);
    const Design& d = design.design;
    HeatInputs in;
    in.ambientC = design.heat.ambientC;
    in.maxRiseC = design.heat.maxRiseC;
    in.coreLossW = row.coreLossW;
    in.copperLoss20W = w.copperLoss;
    in.outsideCm = d.Dout * kCentimetresPerInch;
    in.insideCm = d.Din * kCentimetresPerInch;
    in.heightCm = design.height * kCentimetresPerInch;
    // The winding's build is its layers times the insulated wire's diameter; 2 layers of 0.1 in
    // wire build 0.2 in, 0.508 cm.
    in.buildCm = w.layers * design.winding->wire.insulated * kCentimetresPerInch;
    in.fluxGauss = row.trial.B;
    // NaN unless a saturation figure was given outright.
    in.bsatGivenGauss = design.bsatBasis == BsatBasis::Given && design.Bsat ? *design.Bsat : std::nan("");
    in.bsat25T = design.material != nullptr ? design.material->bsat25T : std::nan("");
    in.bsat100T = design.material != nullptr ? design.material->bsat100T : std::nan("");
    row.heat = heatOf(in);
}

// Appends each of the trial's five figures that is infinite or NaN, in a fixed order.
void checkTrial(std::vector<Figure>& figures, const Trial& trial) {
    auto check = [&figures](double value, Figure figure) {
        if (!std::isfinite(value)) figures.push_back(figure);
    };
    check(trial.G, Figure::Gap);
    check(trial.L, Figure::Inductance);
    check(trial.N, Figure::Turns);
    check(trial.VT, Figure::VoltsPerTurn);
    check(trial.B, Figure::PeakFlux);
}

// The design with the permeability `mu`.
Design withPermeability(const Design& design, double mu) {
    Design d = design;
    d.ur = mu;
    return d;
}

// The current range: the inductance at the least current and the flux at
// the most, µ and B solved together on a curve.
void currentRange(const WoundDesign& design, Row& row) {
    // The design at the row's permeability, whose area A computeFlux uses below.
    const Design at = withPermeability(design.design, row.mu);
    if (design.Imin) {
        if (design.curve != nullptr) {
            const CurveWound wound =
                curveWoundAt(design.design, *design.curve, design.mui, row.trial.N, row.trial.G, *design.Imin);
            row.LminCurrent = wound.reached ? wound.L : std::nan("");
        } else {
            row.LminCurrent = row.trial.L;  // a constant permeability: the same at any current
        }
        // A NaN inductance at the least current compares false, so it does not hold.
        row.holdsInductance = row.LminCurrent >= row.trial.L;
    }
    if (design.Imax) {
        if (design.curve != nullptr) {
            const CurveWound wound =
                curveWoundAt(design.design, *design.curve, design.mui, row.trial.N, row.trial.G, *design.Imax);
            row.BmaxCurrent = wound.reached ? wound.B : std::nan("");
        } else {
            row.BmaxCurrent = computeFlux(row.trial.L, *design.Imax, at.A, row.trial.N);
        }
        double Bsat = design.Bsat ? *design.Bsat : std::nan("");
        // The saturation figure at the winding's temperature replaces the cold one whenever the
        // heat state gives a finite one.
        if (row.heated && row.heat.known && std::isfinite(row.heat.bsatHotGauss)) Bsat = row.heat.bsatHotGauss;
        const bool beyond = row.heated && row.heat.bsatBasis == SaturationBasis::BeyondFigures;
        // An unknown flux at the most current counts as saturating; a NaN Bsat makes the
        // comparison false.
        row.saturatesAtMaxCurrent = std::isnan(row.BmaxCurrent) || beyond || row.BmaxCurrent > Bsat;
    }
}

}  // namespace

GapPoint turnsPoint(const WoundDesign& design, double turns) {
    GapPoint point;
    if (design.curve != nullptr) {
        const CurveGap gap = curveGapForTurns(design.design, *design.curve, design.mui, turns);
        point.G = gap.gap.G;
        point.mu = std::isnan(gap.mu) ? std::nan("") : gap.mu;
    } else {
        point.G = gapForTurns(design.design, turns).G;
    }
    return point;
}

Row evaluateRow(const WoundDesign& design, const GapPoint& gap) {
    Row row;
    row.gap = gap;
    // A NaN permeability marks turns the curve never reaches: the trial is still solved so that
    // its figures can be shown.
    if (std::isnan(gap.mu)) {
        // On a curve that reaches no trial of these turns: nothing to wind.
        row.reached = false;
        row.mu = gap.mu;
        row.trial = trialAt(withPermeability(design.design, gap.mu), gap.G);
    } else if (gap.mu > 0) {
        row.mu = gap.mu;
        row.trial = trialAt(withPermeability(design.design, gap.mu), gap.G);
    } else if (design.curve != nullptr) {
        const CurveTrial trial = curveTrialAt(design.design, *design.curve, design.mui, gap.G);
        row.reached = trial.reached;
        row.mu = trial.mu;
        row.trial = trial.trial;
    } else {
        row.mu = design.design.ur;
        row.trial = trialAt(design.design, gap.G);
    }
    // A first judgement at the cold figure, which the hot one below replaces once it is known.
    if (design.Bsat) {
        row.fluxPercentOfBsat = 100 * row.trial.B / *design.Bsat;
        row.saturates = row.trial.B > *design.Bsat;
    }
    if (design.winding) {
        const WindingSpec& w = *design.winding;
        row.winding = computeWinding(design.design, design.height, row.trial, w.wire, w.maxFillPercent);
        // With no layers nothing is heated, so the row never works and its candidate loss is
        // infinite.
        if (row.winding.layers > 0) heatRow(design, row);
        // Once the winding's temperature is known, saturation is judged at it.
        if (design.Bsat && row.heated && std::isfinite(row.heat.bsatHotGauss)) {
            row.fluxPercentOfBsat = 100 * row.trial.B / row.heat.bsatHotGauss;
            row.saturates = row.trial.B > row.heat.bsatHotGauss;
        } else if (design.Bsat && row.heated && row.heat.bsatBasis == SaturationBasis::BeyondFigures) {
            // Past where the material's line reaches zero, every flux saturates.
            row.saturates = true;  // the percentage stays that of the figure the design names
        }
    }
    currentRange(design, row);
    // A row works only when every check passes; the current-range checks count only when that
    // current is given.
    row.works = row.reached && row.winding.fits && row.heated && row.heat.known && row.heat.state.settled &&
                row.heat.runsCool && !row.saturates && (!design.Imin || row.holdsInductance) &&
                (!design.Imax || !row.saturatesAtMaxCurrent);
    return row;
}

double woundEnvelopeCm3(const Row& row) {
    if (!row.heated) return std::nan("");
    const WoundSurface& s = row.heat.surface;
    // The wound part's envelope as a cylinder: pi/4 times its outside diameter squared times its
    // height.
    return std::numbers::pi / 4 * (s.ODw * s.ODw) * s.Hw;
}

std::vector<Figure> unfiniteFigures(const Trial& trial) {
    std::vector<Figure> figures;
    checkTrial(figures, trial);
    return figures;
}

std::vector<Figure> unfiniteFigures(const WoundDesign& design, const Row& row) {
    std::vector<Figure> figures;
    auto check = [&figures](double value, Figure figure) {
        if (!std::isfinite(value)) figures.push_back(figure);
    };
    checkTrial(figures, row.trial);
    if (design.Bsat) check(row.fluxPercentOfBsat, Figure::PercentOfBsat);
    if (design.winding) {
        const Winding& w = row.winding;
        check(w.turnsWound, Figure::TurnsWound);
        check(w.fillPercent, Figure::Fill);
        check(w.copperFillPercent, Figure::CopperFill);
        check(w.currentDensity, Figure::CurrentDensity);
        // Wire and heat figures mean something only once a layer is wound.
        if (w.layers > 0) {
            check(w.lengthFeet, Figure::WireLength);
            check(w.resistance, Figure::Resistance);
            check(w.copperLoss, Figure::CopperLoss);
            check(w.voltageDrop, Figure::VoltageDrop);
            check(row.heat.surface.At, Figure::Surface);
            // The core loss is reported only when the heat state is known.
            if (row.heat.known) check(row.coreLossW, Figure::CoreLoss);
        }
    }
    return figures;
}

}  // namespace ballast
