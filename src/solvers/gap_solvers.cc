#include "solvers/gap_solvers.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace ballast {
namespace {

// A double as m * 2^e with 0.5 <= |m| < 1 (or m = 0): products and quotients
// of such values round as the plain ones do, but cannot overflow.
struct Scaled {
    double m;
    int e;
};

Scaled scaled(double x) {
    int e = 0;
    const double m = std::frexp(x, &e);
    return {m, e};
}

Scaled times(Scaled a, Scaled b) {
    Scaled r = scaled(a.m * b.m);
    r.e += a.e + b.e;
    return r;
}

Scaled over(Scaled a, Scaled b) {
    Scaled r = scaled(a.m / b.m);
    r.e += a.e - b.e;
    return r;
}

// a - b, rounded once as the plain subtraction is.
Scaled minus(Scaled a, double b) {
    const Scaled sb = scaled(b);
    if (a.m == 0 || sb.e > a.e) return scaled(std::ldexp(a.m, a.e) - b);  // b the larger: plainly representable
    Scaled r = scaled(a.m - std::ldexp(sb.m, sb.e - a.e));
    r.e += a.e;
    return r;
}

double valueOf(Scaled s) { return std::ldexp(s.m, s.e); }

// The square root, rounded once as the plain one is: an even power of two
// comes out of the root exactly.
Scaled root(Scaled s) {
    if (s.e % 2 != 0) {
        s.m *= 2;
        s.e -= 1;
    }
    Scaled r = scaled(std::sqrt(s.m));
    r.e += s.e / 2;
    return r;
}

// The gap at which `turns` turns give the inductance L: the trial's turns
// equation solved for G, its terms grouped as that equation groups them.
double gapFor(const Design& d, double L, Scaled turns) {
    const Scaled core = times(times(scaled(d.ur), scaled(d.A)), scaled(uo));
    const Scaled squared = over(times(times(turns, turns), core), scaled(L));
    return valueOf(over(minus(squared, PI * d.D), scaled(d.ur - 1)));
}

// The turns whose trial has the peak flux density `flux`.
Scaled turnsForFlux(const Design& d, double L, double flux) {
    const Scaled numerator = times(times(scaled(GAUSS_PER_TESLA), scaled(L)), times(scaled(PEAK_FACTOR), scaled(d.I)));
    return over(numerator, times(scaled(SQUARE_METRES_PER_SQUARE_INCH), times(scaled(d.A), scaled(flux))));
}

// Positive doubles in order, as integers: the next one up is one more.
std::uint64_t orderOf(double x) { return std::bit_cast<std::uint64_t>(x); }
double fromOrder(std::uint64_t n) { return std::bit_cast<double>(n); }

// The least double G from `start` on whose trial's flux is not above `flux`;
// the flux falls as the gap grows. Infinity when there is none.
double leastGapWithFluxAtMost(const Design& d, double start, double flux) {
    if (!(trialAt(d, start).B > flux)) return start;
    // Grow a step until the flux is low enough, then halve the interval.
    double low = start;
    double high = start;
    double step = start > 0 ? start * 0x1p-52 : std::numeric_limits<double>::min();
    for (;;) {
        high = low + step;
        if (!std::isfinite(high)) return std::numeric_limits<double>::infinity();
        if (!(trialAt(d, high).B > flux)) break;
        low = high;
        step *= 2;
    }
    std::uint64_t bad = orderOf(low);
    std::uint64_t good = orderOf(high);
    while (good - bad > 1) {
        const std::uint64_t middle = bad + (good - bad) / 2;
        if (trialAt(d, fromOrder(middle)).B > flux) {
            bad = middle;
        } else {
            good = middle;
        }
    }
    return fromOrder(good);
}

}  // namespace

SolvedGap gapForTurns(const Design& d, double turns) {
    const Trial atNoGap = trialAt(d, 0);
    if (turns < atNoGap.N) return {0, false, atNoGap};
    const double G = gapFor(d, atNoGap.L, scaled(turns));
    return {G > 0 ? G : 0, true, atNoGap};
}

SolvedGap gapForFlux(const Design& d, double flux) {
    const Trial atNoGap = trialAt(d, 0);
    if (flux >= atNoGap.B) return {0, flux == atNoGap.B, atNoGap};
    const double G = gapFor(d, atNoGap.L, turnsForFlux(d, atNoGap.L, flux));
    return {leastGapWithFluxAtMost(d, G > 0 ? G : 0, flux), true, atNoGap};
}

Trim trimFromMeasurement(const Design& d, double wound, double measuredHenries) {
    const double L = inductanceOf(d);
    const Scaled turns = times(scaled(wound), root(over(scaled(L), scaled(measuredHenries))));
    return {valueOf(turns), gapFor(d, measuredHenries, scaled(wound))};
}

double inductanceForTurns(const Design& d, double G, double turns) {
    return ((turns * turns) * ((d.ur * d.A) * uo)) / ((PI * d.D) + ((d.ur - 1) * G));
}

}  // namespace ballast
