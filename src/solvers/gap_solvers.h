// The designer's questions turned round: the gap that gives a number of turns
// or a peak flux density, and what a trial winding's measured inductance says
// about the turns to wind and about the core. Units as in the model: inches,
// square inches, henries, gauss.
//
// Each formula is the trial's own equation solved for the gap,
// G = (N^2 * ur * A * uo / L - PI * D) / (ur - 1), and the trim's turns,
// with their products, quotients and square roots worked on a double's
// significand and exponent apart, so that a value too large or too small for
// a double on the way to an answer that is not does not become an infinity or
// a 0; where nothing overflows or underflows, the result is the plain double
// arithmetic's, bit for bit. A permeability of 1 makes every gap alike: no
// gap can be solved for.
#pragma once

#include "design/design.h"

namespace ballast {

// A gap solved for, and whether the target was reached. When it was not, the
// gap is 0 and `atNoGap` says how far the design stays from the target.
struct SolvedGap {
    double G;        // inches
    bool reached;
    Trial atNoGap;   // the trial with no gap
};

// The gap whose trial needs `turns` turns. Not reached when the core needs
// more turns than that even with no gap: the turns are compared, so turns
// equal to those with no gap are gap 0 (never a gap a rounding below 0).
SolvedGap gapForTurns(const Design& design, double turns);

// The gap whose trial has the peak flux density `flux` (gauss): the turns for
// that flux, Nt = (10000*L*1.414*I) / (0.00064516*A*flux), then the gap for
// them, moved up to the least double whose trial's flux is not above `flux`
// (the formula's rounding may land a hair short). Not reached when even no gap
// keeps the flux as high as `flux`; the flux densities are compared.
SolvedGap gapForFlux(const Design& design, double flux);

// What a trial winding of `wound` turns that measured `measuredHenries`
// implies: the turns that give the required inductance, wound *
// sqrt(L / measured) (the inductance goes as the square of the turns), and the
// gap that the measurement implies, (wound^2*ur*A*uo / measured - PI*D) /
// (ur - 1), below 0 when the winding measures more than it could with no gap:
// the core is then more permeable than stated.
struct Trim {
    double turns;
    double effectiveGap;  // inches
};
Trim trimFromMeasurement(const Design& design, double wound, double measuredHenries);

// The inductance (henries) that `turns` turns give on the design's core at
// the gap G (inches): the trial's turns equation solved for L,
// (N^2 * ((ur * A) * uo)) / ((PI * D) + ((ur - 1) * G)), in plain doubles.
double inductanceForTurns(const Design& design, double G, double turns);

}  // namespace ballast
