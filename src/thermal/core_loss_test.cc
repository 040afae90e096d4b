/*
 * Checks each loss form against hand-worked figures, and the cases coreLoss must report as unknown
 * or as zero. The builders fill every field a model does not use with NaN, so each test also shows
 * those fields are ignored; kMix26, kKoolMu60 and k3C94 are fits shared across tests. Most cases
 * are tables run in a loop, with the case's label or inputs streamed into each failure message.
 */
#include "thermal/core_loss.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace ballast {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// fMin and fMax pass straight through, so NaN leaves that bound open.
CoreLossFit steinmetz(double k, double alpha, double beta, double fMin, double fMax) {
    return CoreLossFit{LossModel::Steinmetz, k, alpha, beta, kNaN, kNaN, kNaN, kNaN, fMin, fMax};
}

// No stated range, so every micrometals result here has the basis FitNoRange.
CoreLossFit micrometals(double a, double b, double c, double d) {
    return CoreLossFit{LossModel::Micrometals, kNaN, kNaN, kNaN, a, b, c, d, kNaN, kNaN};
}

// Grades get no range; a test sets one on its own copy when it needs one.
CoreLossFit grade(double k, double alpha, double beta) {
    return CoreLossFit{LossModel::Grade, k, alpha, beta, kNaN, kNaN, kNaN, kNaN, kNaN, kNaN};
}

const CoreLossFit kMix26 = micrometals(1e+09, 1.1e+08, 1.9e+06, 1.9e-13);
const CoreLossFit kKoolMu60 = steinmetz(1.05537, 1.541, 1.988, kNaN, kNaN);
// The only fit here with both bounds, 1 to 150000 Hz, which the range tests probe at and past each
// end.
const CoreLossFit k3C94 = steinmetz(2.06845, 1.45877, 2.94996, 1, 150000);

TEST(CoreLoss, MicrometalsMix26At60HzAnd10000Gauss) {
    // B = 10000 G: a/B^3 = 1e9/1e12 = 0.001; b/B^2.3 = 1.1e8/10^9.2
    // = 1.1e8/1.5848932e9 = 0.0694053; c/B^1.65 = 1.9e6/10^6.6
    // = 1.9e6/3.9810717e6 = 0.4772584; sum 0.5476637, 60/sum = 109.55628.
    // d*f^2*B^2 = 1.9e-13 * 3600 * 1e8 = 0.0684. Total 109.62468 mW/cm^3.
    EXPECT_NEAR(109.62468, micrometalsDensity(kMix26, 60, 10000), 1e-5);
    // The density argument is NaN because only a grade reads it.
    const CoreLoss loss = coreLoss(kMix26, 60, 10000, kNaN);
    EXPECT_TRUE(loss.known);
    // 109.62468 mW/cm^3 times 1000, with the tolerance scaled by the same factor.
    EXPECT_NEAR(109624.68, loss.density, 0.01);
    EXPECT_EQ(CoreLossBasis::FitNoRange, loss.basis);
}

TEST(CoreLoss, SteinmetzKoolMu60At50kHzAndATenthOfATesla) {
    // 50000^1.541 = e^(1.541 * 10.819778) = 1.7422592e7; 0.1^1.988 = 10^-1.988
    // = 0.01028016; times 1.05537: 189024.25 W/m^3 = 189.02 mW/cm^3.
    EXPECT_NEAR(189024.25, steinmetzDensity(kKoolMu60, 50000, 0.1), 0.01);
    const CoreLoss loss = coreLoss(kKoolMu60, 50000, 1000, kNaN);  // 0.1 T
    EXPECT_TRUE(loss.known);
    // Divided back to mW/cm^3 to compare with the worked 189.02.
    EXPECT_NEAR(189.02, loss.density / 1000, 0.01);
}

TEST(CoreLoss, GradeScalesItsFigureAt1Point5TeslaAnd50Hz) {
    // Round figures, no real steel: k = 2 W/kg, alpha = 1, beta = 2, 2500
    // kg/m^3. At 100 Hz and 7500 G = 0.75 T: 2 * (100/50)^1 * (0.75/1.5)^2
    // = 2 * 2 * 0.25 = 1 W/kg, so 2500 W/m^3 (exact in binary).
    const CoreLossFit fit = grade(2, 1, 2);
    // Exact comparison holds because 2, 0.5, 0.25 and their products are exact doubles.
    EXPECT_EQ(1.0, gradeSpecificLoss(fit, 100, 0.75));
    const CoreLoss loss = coreLoss(fit, 100, 7500, 2500);
    EXPECT_TRUE(loss.known);
    EXPECT_EQ(2500.0, loss.density);
}

// With no exponents on record, as for every grade in the data, the figure
// holds at its own 1.5 T and 50 Hz and nowhere else. M270-50A: 2.7 W/kg, 7600
// kg/m^3, so 20520 W/m^3 there, within its stated 50 to 50 Hz.
TEST(CoreLoss, AGradeWithNoExponentsIsItsFigureAtItsOwnFluxAndFrequency) {
    CoreLossFit m270 = grade(2.7, kNaN, kNaN);
    // Both bounds at 50 Hz make a one-point range, so 50 Hz lies within it and the basis is Fit.
    m270.fMinHz = m270.fMaxHz = 50;
    EXPECT_EQ(2.7, gradeSpecificLoss(m270, 50, 1.5));
    // 15000 G divides to exactly 1.5 T, so the equality test in gradeSpecificLoss matches.
    const CoreLoss loss = coreLoss(m270, 50, 15000, 7600);
    EXPECT_TRUE(loss.known);
    EXPECT_EQ(2.7 * 7600, loss.density);
    EXPECT_EQ(CoreLossBasis::Fit, loss.basis);
    const struct {
        double fHz, bGauss;
    } elsewhere[] = {{60, 15000}, {50, 14999.999}, {50, 15000.001}, {50, 10000}, {49.9, 15000}};
    for (const auto& c : elsewhere) {
        // Divides by 10000 as coreLoss does, so both calls see the same tesla.
        EXPECT_TRUE(std::isnan(gradeSpecificLoss(m270, c.fHz, c.bGauss / 10000))) << c.fHz << " " << c.bGauss;
        EXPECT_FALSE(coreLoss(m270, c.fHz, c.bGauss, 7600).known) << c.fHz << " " << c.bGauss;
    }
}

// Each row lacks something its model needs; the no-model row has every coefficient set, so the
// model alone decides. The micrometals rows at 0 G show a missing d is caught before the B = 0
// shortcut could return 0.
TEST(CoreLoss, WhereTheFitIsNoModelTheLossIsUnknown) {
    const struct {
        const char* what;
        CoreLossFit fit;
        double fHz, bGauss, density;
    } cases[] = {
        {"no model", CoreLossFit{LossModel::None, 1, 1, 1, 1, 1, 1, 1, kNaN, kNaN}, 60, 10000, 1000},
        {"grade with no exponents", grade(2, kNaN, kNaN), 100, 7500, 1000},
        {"grade with no exponents and no density, at its own 50 Hz, 1.5 T", grade(2, kNaN, kNaN), 50, 15000, kNaN},
        {"grade with no figure", grade(kNaN, 1, 2), 50, 15000, 1000},
        {"grade with no density", grade(2, 1, 2), 100, 7500, kNaN},
        {"steinmetz with no k", steinmetz(kNaN, 1.5, 2.9, kNaN, kNaN), 60, 1000, kNaN},
        {"micrometals with no d", micrometals(1e+09, 1.1e+08, 1.9e+06, kNaN), 60, 10000, kNaN},
        {"micrometals with no d, no flux", micrometals(1e+09, 1.1e+08, 1.9e+06, kNaN), 60, 0, kNaN},
        // Whole exponents would give these a finite figure.
        {"flux below 0", grade(2, 1, 2), 100, -7500, 1000},
        {"frequency below 0", grade(2, 1, 2), -100, 7500, 1000},
        {"frequency not finite", kKoolMu60, kNaN, 1000, kNaN},
    };
    for (const auto& c : cases) {
        const CoreLoss loss = coreLoss(c.fit, c.fHz, c.bGauss, c.density);
        EXPECT_FALSE(loss.known) << c.what;
        // An unknown loss must carry NaN, not a zero or partial density.
        EXPECT_TRUE(std::isnan(loss.density)) << c.what;
    }
}

TEST(CoreLoss, NoFluxNoLoss) {
    // The micrometals form has a/B^3 infinite at B = 0; its limit is 0. With a
    // term's coefficient 0 that term is 0/0 there, not infinite.
    const CoreLossFit twoTerms = micrometals(1e+09, 0, 1.9e+06, 1.9e-13);
    // Steinmetz and the grade give 0 from 0 raised to a positive beta, micrometals from its early
    // return; the density 1000 is read only by the grade.
    for (const CoreLossFit& fit : {kMix26, twoTerms, kKoolMu60, grade(2, 1, 2)}) {
        const CoreLoss loss = coreLoss(fit, 60, 0, 1000);
        EXPECT_TRUE(loss.known);
        EXPECT_EQ(0.0, loss.density);
    }
}

TEST(CoreLoss, TheBasisSaysWhetherTheFrequencyIsWithinTheFitsRange) {
    const struct {
        CoreLossFit fit;
        double fHz;
        CoreLossBasis basis;
    } cases[] = {
        {k3C94, 60, CoreLossBasis::Fit},
        {k3C94, 1, CoreLossBasis::Fit},
        {k3C94, 150000, CoreLossBasis::Fit},
        {k3C94, 0.5, CoreLossBasis::FitOutsideRange},
        {k3C94, 200000, CoreLossBasis::FitOutsideRange},
        {steinmetz(2.06845, 1.45877, 2.94996, kNaN, 150000), 0.5, CoreLossBasis::Fit},
        {steinmetz(2.06845, 1.45877, 2.94996, 1000, kNaN), 60, CoreLossBasis::FitOutsideRange},
        {kKoolMu60, 60, CoreLossBasis::FitNoRange},
    };
    for (const auto& c : cases) {
        // Flux is fixed at 1000 G because the basis depends on frequency alone.
        const CoreLoss loss = coreLoss(c.fit, c.fHz, 1000, kNaN);
        EXPECT_TRUE(loss.known) << c.fHz;
        EXPECT_EQ(c.basis, loss.basis) << c.fHz << " Hz, range " << c.fit.fMinHz << " to " << c.fit.fMaxHz;
    }
}

TEST(CoreLoss, BasisTexts) {
    EXPECT_EQ("fit", coreLossBasisText(CoreLossBasis::Fit));
    EXPECT_EQ("fit outside its stated range", coreLossBasisText(CoreLossBasis::FitOutsideRange));
    EXPECT_EQ("fit with no stated range", coreLossBasisText(CoreLossBasis::FitNoRange));
    EXPECT_EQ("given", coreLossBasisText(CoreLossBasis::Given));
}

}  // namespace
}  // namespace ballast
