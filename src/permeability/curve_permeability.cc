/*
 * Evaluates both kinds of powder fit and solves µ at a flux density. On an AC-flux row it
 * evaluates the fit directly. On a DC-bias row it searches the field up to the fold for the least
 * field whose flux reaches B.
 */
#include "permeability/curve_permeability.h"

#include <cmath>
#include <limits>

#include "permeability/least_double.h"

namespace ballast {

double percentAtFlux(const PowderCurve& c, double B) {
    return 1 / ((1 / (c.acA + c.acB * std::pow(B, c.acC))) + (1 / (c.acD * std::pow(B, c.acE))) + (1 / c.acF));
}

double percentAtField(const PowderCurve& c, double H) { return (1 / (c.dcA + c.dcB * std::pow(H, c.dcC))) + c.dcD; }

double permeabilityOf(double mui, double percent) { return (mui * percent) / 100; }

double foldField(const PowderCurve& c) {
    const double infinity = std::numeric_limits<double>::infinity();
    const double a = c.dcA;
    const double d = c.dcD;
    // These are the coefficients of the quadratic d*u^2 + linear*u + constant in u = b*H^c, and a
    // fold needs a negative linear term.
    const double linear = (2 * a * d) + 1 - c.dcC;
    const double constant = a + (d * (a * a));
    double u = infinity;
    if (d == 0) {
        if (linear < 0) u = constant / -linear;
    } else {
        const double discriminant = (linear * linear) - (4 * d * constant);
        if (discriminant >= 0 && linear < 0) u = (-linear - std::sqrt(discriminant)) / (2 * d);
    }
    // This undoes u = b*H^c, giving H = (u/b)^(1/c).
    return std::isfinite(u) ? std::pow(u / c.dcB, 1 / c.dcC) : infinity;
}

double permeabilityAtFlux(const PowderCurve& c, double mui, double B) {
    if (curveKind(c) == CurveKind::AcFlux) return permeabilityOf(mui, percentAtFlux(c, B));
    auto flux = [&](double H) { return permeabilityOf(mui, percentAtField(c, H)) * H; };
    if (!(B > 0)) return permeabilityOf(mui, percentAtField(c, 0));
    double fold = foldField(c);
    // A curve that never folds is searched up to the largest double, so the bound stays finite.
    if (!std::isfinite(fold)) fold = std::numeric_limits<double>::max();
    // It is written with ! so that a NaN flux also yields NaN.
    if (!(flux(fold) >= B)) return std::nan("");
    const double H = leastDoubleWhere(0, fold, [&](double h) { return flux(h) >= B; });
    return permeabilityOf(mui, percentAtField(c, H));
}

}  // namespace ballast
