// The ballast inductor model: the constants of the design equations, a
// design's fixed quantities and one trial's results as plain values, the pure
// computation of a trial from them, and the dialogue's record of one run.
//
// Units: volts and amperes rms, hertz, inches and square inches for the core;
// the inductance in henries (printed in millihenries), turns, volts per turn and
// gauss. The permeability of free space `uo` is in henries per inch so that the
// core's lengths can stay in inches.
#pragma once

namespace ballast {

// Pi cut (not rounded) after ten decimals; every pi of the model is this value.
inline constexpr double PI = 3.1415926535;
// Two pi, as the one constant of the inductance equation.
inline constexpr double TWO_PI = 6.283185307;
// Permeability of free space, 4 pi 1e-7 H/m over 39.37 inches per metre, H/in.
inline constexpr double uo = 3.1918645196850396e-08;
// Peak over rms of the current (deliberately 1.414, not the square root of 2).
inline constexpr double PEAK_FACTOR = 1.414;
// Square metres per square inch.
inline constexpr double SQUARE_METRES_PER_SQUARE_INCH = 0.00064516;
// Gauss per tesla.
inline constexpr double GAUSS_PER_TESLA = 10000.0;
// Millihenries per henry; applied only where the inductance is printed.
inline constexpr double MILLIHENRIES_PER_HENRY = 1000.0;

// The fixed quantities of a design: the seven entered and the mean diameter
// D derived from them, units as in BallastDesign below; and the inductance L
// (henries) when it is asked for itself, V then following from it (0: the
// inductance is that of V, I and freq, as the dialogue has it).
struct Design {
    double V = 0;
    double I = 0;
    double freq = 0;
    double Dout = 0;
    double Din = 0;
    double A = 0;
    double ur = 0;
    double D = 0;
    double L = 0;
};

// One trial's results at the gap G (inches): the inductance L (henries), the
// real number of turns N, the volts per turn VT and the peak flux density B
// (gauss).
struct Trial {
    double G = 0;
    double L = 0;
    double N = 0;
    double VT = 0;
    double B = 0;
};

// The dialogue's record of one run: the seven inputs entered once and the
// mean diameter D derived from them once (its inductance L stays 0: that of
// V, I and freq), and the gap G entered for each trial with that trial's
// results L, N, VT and B. N is the real number of turns and is never rounded
// here.
struct BallastDesign {
    Design design;
    Trial trial;
};

// The mean diameter (Din + Dout) / 2 of the toroid, in inches.
double computeMeanDiameter(double Din, double Dout);

// The inductance (henries) whose reactance at `freq` is V / I: the first
// step of a trial, which does not depend on the gap.
double computeInductance(double V, double I, double freq);

// The peak flux density (gauss) in a core of area A (square inches) wound
// with N turns that carry I amperes rms through the inductance L (henries):
// L * Ipeak / (N * A), the area in square metres. The last step of a trial.
double computeFlux(double L, double I, double A, double N);

// The inductance `design` requires, henries: its L when given, else
// computeInductance of its V, I and freq.
double inductanceOf(const Design& design);

// The voltage (rms volts) across the inductance L (henries) carrying I amperes
// rms at `freq` hertz: (TWO_PI * freq) * L * I.
double voltageAcross(double L, double I, double freq);

// The design whose seven inputs are those given, with its mean diameter.
Design designOf(double V, double I, double freq, double Dout, double Din, double A, double ur);

// The trial of `design` at the gap G: L, N, VT and B in that order, each
// from the ones before. Nothing is validated: a zero current or frequency
// gives infinities, a negative radicand NaN, and they flow on.
Trial trialAt(const Design& design, double G);

// The fixed quantities held in a run's record.
Design designIn(const BallastDesign& record);

// Computes the trial at the record's gap G from its fixed quantities and
// stores L, N, VT and B in it: trialAt, bit for bit.
void computeTrial(BallastDesign& record);

}  // namespace ballast
