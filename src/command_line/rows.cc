/*
 * Builds one output row per gap: evaluateRow takes the request's design at that gap, judges
 * saturation against the saturation flux density, winds the trial when a wire was asked for and,
 * when the turns go through the hole, works out its core loss and heat. Saturation is judged first
 * at the request's figure and then again at the winding's temperature once heat gives one. The
 * not-finite helpers gather the names of a row's or trial's values that are not finite numbers,
 * and notFiniteMessage wraps them in a message naming the option that produced the gap.
 */
#include "command_line/rows.h"

#include <cmath>
#include <vector>

#include "arguments/option_value.h"
#include "numbers/shortest_text.h"
#include "units/units.h"

namespace ballast {

namespace {

// The core's loss at the row's flux density, watts; NaN when not known.
double coreLossOf(const Request& request, const Trial& trial, CoreLossBasis& basis) {
    const HeatRequest& heat = request.heat;
    // The core's volume is carried in cubic centimetres; the loss density is taken per cubic
    // metre, hence the conversion.
    const double volumeCubicMetres = heat.coreVolumeCm3 / kCubicCentimetresPerCubicMetre;
    // A loss density typed by the user outranks any material fit.
    if (heat.givenLossDensity) {
        basis = CoreLossBasis::Given;
        return *heat.givenLossDensity * volumeCubicMetres;
    }
    // Without a material there is no mass density, so a loss known only per kilogram cannot become
    // a loss per volume.
    const double density = request.material != nullptr ? request.material->densityKgPerM3 : std::nan("");
    const CoreLoss loss = coreLoss(heat.fit, request.design.freq, trial.B, density);
    basis = loss.basis;
    // The basis is set even when the loss is not known, so the output can still say which model
    // was tried.
    return loss.known ? loss.density * volumeCubicMetres : std::nan("");
}

void heatRow(const Request& request, Row& row) {
    const Winding& w = row.winding;
    row.heated = true;
    row.coreLossW = coreLossOf(request, row.trial, row.coreLossBasis);
    const Design& d = request.design;
    HeatInputs in;
    in.ambientC = request.heat.ambientC;
    in.maxRiseC = request.heat.maxRiseC;
    in.coreLossW = row.coreLossW;
    in.copperLoss20W = w.copperLoss;
    in.outsideCm = d.Dout * kCentimetresPerInch;
    in.insideCm = d.Din * kCentimetresPerInch;
    in.heightCm = request.height * kCentimetresPerInch;
    // The build is the number of layers times the insulated wire's diameter; in the hand-worked
    // test, 4 layers of 0.0787 cm give 0.3148 cm.
    in.buildCm = w.layers * request.winding->wire.insulated * kCentimetresPerInch;
    in.fluxGauss = row.trial.B;
    // The user's saturation flux density is passed only when it was typed; a figure taken from the
    // material reaches heatOf through the 25 C and 100 C values instead.
    in.bsatGivenGauss = request.bsatBasis == BsatBasis::Given && request.Bsat ? *request.Bsat : std::nan("");
    in.bsat25T = request.material != nullptr ? request.material->bsat25T : std::nan("");
    in.bsat100T = request.material != nullptr ? request.material->bsat100T : std::nan("");
    row.heat = heatOf(in);
}

}  // namespace

Row evaluateRow(const Request& request, const GapPoint& gap) {
    Row row;
    row.gap = gap;
    row.trial = trialAt(request.design, gap.G);
    // With no saturation flux density, the percentage stays 0 and saturates stays false.
    if (request.Bsat) {
        row.fluxPercentOfBsat = 100 * row.trial.B / *request.Bsat;
        row.saturates = row.trial.B > *request.Bsat;
    }
    if (request.winding) {
        const WindingRequest& w = *request.winding;
        row.winding = computeWinding(request.design, request.height, row.trial, w.wire, w.maxFillPercent);
        // Heat is worked out only for turns that go through the hole (at least one layer); heatRow
        // dereferences request.winding, which is present here.
        if (row.winding.layers > 0) heatRow(request, row);
        // Once the winding's temperature is known, saturation is judged at it.
        if (request.Bsat && row.heated && std::isfinite(row.heat.bsatHotGauss)) {
            // This replaces the percentage taken at the request's saturation flux density.
            row.fluxPercentOfBsat = 100 * row.trial.B / row.heat.bsatHotGauss;
            row.saturates = row.trial.B > row.heat.bsatHotGauss;
        }
    }
    return row;
}

namespace {

// "the A, the B and the C".
std::string nameList(const std::vector<const char*>& names) {
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i) {
        // With three names this gives "the gap, the inductance and the peak flux density"; with
        // none it gives "".
        text += i == 0 ? "the " : (i + 1 == names.size() ? " and the " : ", the ");
        text += names[i];
    }
    return text;
}

void checkTrial(std::vector<const char*>& names, const Trial& trial) {
    auto check = [&names](double value, const char* name) {
        if (!std::isfinite(value)) names.push_back(name);
    };
    check(trial.G, "gap");
    check(trial.L, "inductance");
    check(trial.N, "turns");
    check(trial.VT, "volts per turn");
    check(trial.B, "peak flux density");
}

}  // namespace

std::string notFiniteInTrial(const Trial& trial) {
    std::vector<const char*> names;
    checkTrial(names, trial);
    return nameList(names);
}

std::string notFiniteMessage(const GapSource& source, double G, const std::string& what) {
    std::string message = "option '" + longName(source.option) + "'";
    // Options that take no value, such as --least-loss, show no text in quotes.
    if (optionSpec(source.option).value != ValueKind::None) message += ": " + inQuotes(source.text);
    if (!std::isfinite(G)) {
        return message + " gives a gap that is not a finite number (the design's quantities are out of range)";
    }
    message += " gives";
    // For --gap the typed text already is the gap, so it is not repeated.
    if (source.option != OptionId::Gap) {
        message += ", at the gap ";
        appendShortest(message, G);
        message += " in,";
    }
    return message + " a trial with no finite value for " + what + " (the design's quantities are out of range)";
}

std::string notFiniteIn(const Request& request, const Row& row) {
    std::vector<const char*> names;
    auto check = [&names](double value, const char* name) {
        if (!std::isfinite(value)) names.push_back(name);
    };
    checkTrial(names, row.trial);
    if (request.Bsat) check(row.fluxPercentOfBsat, "percentage of the saturation flux density");
    if (request.winding) {
        const Winding& w = row.winding;
        check(w.turnsWound, "turns wound");
        check(w.fillPercent, "fill");
        check(w.copperFillPercent, "copper fill");
        check(w.currentDensity, "current density");
        // The wire's length, resistance, losses and surface exist only when the turns go through
        // the hole.
        if (w.layers > 0) {
            check(w.lengthFeet, "wire's length");
            check(w.resistance, "resistance");
            check(w.copperLoss, "copper loss");
            check(w.voltageDrop, "voltage drop");
            check(row.heat.surface.At, "surface");
            // The core loss is NaN whenever it is not known, so it is checked only when the heat
            // is known.
            if (row.heat.known) check(row.coreLossW, "core loss");
        }
    }
    return nameList(names);
}

}  // namespace ballast
