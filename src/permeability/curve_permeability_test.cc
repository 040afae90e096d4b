#include "permeability/curve_permeability.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "permeability/powder_curve.h"

namespace ballast {
namespace {

const PowderCurve& curveOf(const char* material) {
    const PowderCurve* curve = findCurve(material);
    if (curve == nullptr) throw std::logic_error(material);
    return *curve;
}

// The expected doubles were worked apart from this code, in Python's IEEE
// doubles with the same order of operations, from the coefficients of
// data/powder_permeability.csv:
//   -26:  a 131.6, b 0.571, c 0.8962, d 1.448e23, e -5.118, f 413.9
//   -8:   a 349.9, b 0.378, c 1.029, d 1.764e10, e -1.976, f 139.8; DC a 0.01, b 3.494e-6, c 1.425, d 0
//   Kool Mµ 60: DC a 0.01, b 2.1417191961868097e-6, c 1.8552832463136577, d 0
TEST(CurvePermeability, EachCurveAtAValueWorkedFromItsCoefficients) {
    // 1 / (1/(131.6 + 0.571*1000^0.8962) + 1/(1.448e23*1000^-5.118) + 1/413.9)
    EXPECT_EQ(206.06145140825691, percentAtFlux(curveOf("-26"), 1000));
    // At no flux the middle term vanishes: 1 / (1/131.6 + 1/413.9).
    EXPECT_EQ(99.85195233730522, percentAtFlux(curveOf("-26"), 0));
    // 1/(0.01 + 2.1417191961868097e-6 * 80^1.8552832463136577): the 58 % of Kool Mµ 60 at 80 Oe.
    EXPECT_EQ(57.9039307748887, percentAtField(curveOf("kool mu 60"), 80));

    // The checks data/SOURCES.md 7.1 states: mix 8 (µi 35) at 1000 G gives 41.50, and 28.06 at 100 Oe
    // on its DC fit.
    EXPECT_EQ(4150.349012826316, 35 * percentAtFlux(curveOf("-8"), 1000));
    EXPECT_EQ(28.05934535686489, permeabilityOf(35, percentAtField(curveOf("-8"), 100)));
}

TEST(CurvePermeability, TheDcCurvesFluxIsGreatestAtTheFold) {
    const PowderCurve& curve = curveOf("Kool M\u00B5 60");
    // (a / (b * (c - 1)))^(1/c) with d = 0.
    const double fold = foldField(curve);
    EXPECT_NEAR(103.35141320439841, fold, 1e-12 * fold);
    auto flux = [&](double H) { return permeabilityOf(60, percentAtField(curve, H)) * H; };
    EXPECT_LT(flux(fold * (1 - 1e-6)), flux(fold));
    EXPECT_LT(flux(fold * (1 + 1e-6)), flux(fold));
    // A fit whose exponent is at most 1 never folds.
    PowderCurve gentle = curve;
    gentle.dcC = 1;
    EXPECT_EQ(INFINITY, foldField(gentle));
}

TEST(CurvePermeability, AtAFluxDensityOnEachKindOfCurve) {
    // AC: the curve at the flux itself.
    EXPECT_EQ(209.02937252445187, permeabilityAtFlux(curveOf("-26"), 75, 8000));
    // DC: the least H whose flux 60 * %µ(H)/100 * H is at least 2000 G, found apart by halving the doubles
    // between 0 and the fold; µ(H) there. Its H is B / µ to the last bit: the fixed point holds exactly.
    const PowderCurve& powder = curveOf("Kool M\u00B5 60");
    const double mu = permeabilityAtFlux(powder, 60, 2000);
    EXPECT_EQ(49.94403967107598, mu);
    EXPECT_EQ(mu, permeabilityOf(60, percentAtField(powder, 2000 / mu)));
    // No flux: µi; above the most the curve carries (2858.69 G at the fold): none.
    EXPECT_EQ(60.0, permeabilityAtFlux(powder, 60, 0));
    EXPECT_TRUE(std::isnan(permeabilityAtFlux(powder, 60, 2860)));
    EXPECT_FALSE(std::isnan(permeabilityAtFlux(powder, 60, 2858)));
}

}  // namespace
}  // namespace ballast
