#include "design/design.h"

#include <cmath>

namespace ballast {

double computeMeanDiameter(double Din, double Dout) { return (Din + Dout) / 2.0; }

double computeInductance(double V, double I, double freq) { return (V / I) / (TWO_PI * freq); }

double computeFlux(double L, double I, double A, double N) {
    return ((GAUSS_PER_TESLA * L) * (PEAK_FACTOR * I)) / (SQUARE_METRES_PER_SQUARE_INCH * (A * N));
}

double inductanceOf(const Design& d) { return d.L > 0 ? d.L : computeInductance(d.V, d.I, d.freq); }

double voltageAcross(double L, double I, double freq) { return ((TWO_PI * freq) * L) * I; }

Design designOf(double V, double I, double freq, double Dout, double Din, double A, double ur) {
    return {V, I, freq, Dout, Din, A, ur, computeMeanDiameter(Din, Dout), 0};
}

Trial trialAt(const Design& d, double G) {
    Trial t;
    t.G = G;
    t.L = inductanceOf(d);
    // Turns for that inductance: the mean path PI * D around the toroid plus the
    // gap, which takes the place of (ur - 1) times its length of core.
    t.N = std::sqrt(((PI * d.D) + ((d.ur - 1) * G)) * t.L / ((d.ur * d.A) * uo));
    t.VT = d.V / t.N;
    t.B = computeFlux(t.L, d.I, d.A, t.N);
    return t;
}

Design designIn(const BallastDesign& r) { return r.design; }

void computeTrial(BallastDesign& r) { r.trial = trialAt(r.design, r.trial.G); }

}  // namespace ballast
