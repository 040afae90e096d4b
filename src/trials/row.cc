#include "trials/row.h"

#include <cmath>
#include <numbers>

#include "units/units.h"

namespace ballast {
namespace {

// The core's loss at the row's flux density, watts; NaN when not known.
double coreLossOf(const WoundDesign& design, const Trial& trial, CoreLossBasis& basis) {
    const double volumeCubicMetres = design.coreVolumeCm3 / kCubicCentimetresPerCubicMetre;
    if (design.givenLossDensity) {
        basis = CoreLossBasis::Given;
        return *design.givenLossDensity * volumeCubicMetres;
    }
    const double density = design.material != nullptr ? design.material->densityKgPerM3 : std::nan("");
    const CoreLoss loss = coreLoss(design.fit, design.design.freq, trial.B, density);
    basis = loss.basis;
    return loss.known ? loss.density * volumeCubicMetres : std::nan("");
}

void heatRow(const WoundDesign& design, Row& row) {
    const Winding& w = row.winding;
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
    in.buildCm = w.layers * design.winding->wire.insulated * kCentimetresPerInch;
    in.fluxGauss = row.trial.B;
    in.bsatGivenGauss = design.bsatBasis == BsatBasis::Given && design.Bsat ? *design.Bsat : std::nan("");
    in.bsat25T = design.material != nullptr ? design.material->bsat25T : std::nan("");
    in.bsat100T = design.material != nullptr ? design.material->bsat100T : std::nan("");
    row.heat = heatOf(in);
}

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

}  // namespace

Row evaluateRow(const WoundDesign& design, const GapPoint& gap) {
    Row row;
    row.gap = gap;
    row.trial = trialAt(design.design, gap.G);
    if (design.Bsat) {
        row.fluxPercentOfBsat = 100 * row.trial.B / *design.Bsat;
        row.saturates = row.trial.B > *design.Bsat;
    }
    if (design.winding) {
        const WindingSpec& w = *design.winding;
        row.winding = computeWinding(design.design, design.height, row.trial, w.wire, w.maxFillPercent);
        if (row.winding.layers > 0) heatRow(design, row);
        // Once the winding's temperature is known, saturation is judged at it.
        if (design.Bsat && row.heated && std::isfinite(row.heat.bsatHotGauss)) {
            row.fluxPercentOfBsat = 100 * row.trial.B / row.heat.bsatHotGauss;
            row.saturates = row.trial.B > row.heat.bsatHotGauss;
        } else if (design.Bsat && row.heated && row.heat.bsatBasis == SaturationBasis::BeyondFigures) {
            row.saturates = true;  // the percentage stays that of the figure the design names
        }
    }
    return row;
}

double woundEnvelopeCm3(const Row& row) {
    if (!row.heated) return std::nan("");
    const WoundSurface& s = row.heat.surface;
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
        if (w.layers > 0) {
            check(w.lengthFeet, Figure::WireLength);
            check(w.resistance, Figure::Resistance);
            check(w.copperLoss, Figure::CopperLoss);
            check(w.voltageDrop, Figure::VoltageDrop);
            check(row.heat.surface.At, Figure::Surface);
            if (row.heat.known) check(row.coreLossW, Figure::CoreLoss);
        }
    }
    return figures;
}

}  // namespace ballast
