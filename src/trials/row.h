// One row: the trial of a design at one gap and what the design asks of it,
// how near saturation it comes and, when each trial is wound, its winding and
// its heat. A row is worked out once and handed to whoever writes it. Units
// as in wound_design.h; losses in watts.
//
// Saturation is judged against the design's saturation flux density, and
// once the winding's temperature is known against the material's at that
// temperature. The awkward case: a design whose quantities are far out of
// range gives rows with figures that are no finite numbers; unfiniteFigures
// names them, so that no such figure is ever written.
#pragma once

#include <cmath>
#include <cstddef>
#include <vector>

#include "design/design.h"
#include "thermal/core_loss.h"
#include "thermal/wound_part_heat.h"
#include "trials/trial_request.h"
#include "winding/winding.h"

namespace ballast {

// One gap to try: in inches, in millimetres as written (25.4 G for a solved
// gap, whose millimetres were never written), which of the request's gaps
// gave it and what kind it is.
struct GapPoint {
    double G = 0;
    double millimetres = 0;
    std::size_t source = 0;  // its place in TrialRequest::gaps
    GapKind kind = GapKind::Given;
    double mu = 0;           // the permeability solved with the gap on a curve; 0: found at the gap
};

struct Row {
    GapPoint gap;
    Trial trial;
    double mu = 0;                 // the permeability the trial used
    bool reached = true;           // false: the core's curve gives no trial that reaches L at this gap
    double fluxPercentOfBsat = 0;  // with a saturation flux density: at the winding's
    bool saturates = false;        // temperature once known; the flux density is above it
    Winding winding{};             // when the design winds each trial
    bool heated = false;           // wound through the hole: its heat is worked out
    double coreLossW = 0;          // NaN: not known
    CoreLossBasis coreLossBasis = CoreLossBasis::Fit;
    Heat heat{};
    // The current range asked about, with the trial's turns (unrounded) and
    // gap: the inductance at the least current (henries) and whether it is at
    // least the required one; the peak flux density at the most (gauss) and
    // whether it is above the saturation flux density the row is judged by.
    // NaN and false when not asked; NaN where the curve ends first.
    double LminCurrent = std::nan("");
    bool holdsInductance = false;
    double BmaxCurrent = std::nan("");
    bool saturatesAtMaxCurrent = false;
    // The verdict: the winding fits, the part runs cool, its core does not
    // saturate, and it holds its inductance and does not saturate over the
    // current range asked about. Only of a row whose heat is worked out.
    bool works = false;
};

Row evaluateRow(const WoundDesign& design, const GapPoint& gap);

// The gap that takes `turns` turns (gapForTurns), and on a curve the
// permeability solved with it; mu NaN when the curve reaches no such trial.
GapPoint turnsPoint(const WoundDesign& design, double turns);

// The wound part's outside envelope, the cylinder of its outside diameter
// and height over the winding: pi / 4 * ODw^2 * Hw, cubic centimetres; NaN
// when the turns do not go through the hole.
double woundEnvelopeCm3(const Row& row);

// The figures of a row that may fail to be finite numbers, in the order a
// message names them.
enum class Figure {
    Gap,
    Inductance,
    Turns,
    VoltsPerTurn,
    PeakFlux,
    PercentOfBsat,
    TurnsWound,
    Fill,
    CopperFill,
    CurrentDensity,
    WireLength,
    Resistance,
    CopperLoss,
    VoltageDrop,
    Surface,
    CoreLoss,
};

// The figures of `row` that are not finite numbers; none when all are.
// Figures that are not there (the copper of turns that do not go through the
// hole) do not count.
std::vector<Figure> unfiniteFigures(const WoundDesign& design, const Row& row);

// The same of a trial alone: its gap, inductance, turns, volts per turn and
// peak flux density.
std::vector<Figure> unfiniteFigures(const Trial& trial);

}  // namespace ballast
