// A wound part over a range of current, its ends against figures worked by
// hand (python3, in the model's order) and, on a curve, against the part's
// own trial at its own current.
#include "trials/current_sweep.h"

#include <gtest/gtest.h>

#include <cmath>

#include "permeability/powder_curve.h"

namespace ballast {
namespace {

const Line kLine{120, 1.2, 60};

Row rowAt(const WoundDesign& w, double G) {
    GapPoint point;
    point.G = G;
    return evaluateRow(w, point);
}

// The example core (4 in, 2 in, 1 in2) at 0.05 in: with a constant
// permeability of 2000, N = 674.1488692007913 and L = 0.2652582384940738 H
// at every current; B = (1e4 L) (1.414 I) / (0.00064516 A N) grows with I.
TEST(CurrentSweep, AConstantPermeabilityKeepsItsInductanceAndItsFluxFollowsTheCurrent) {
    const WoundDesign w = typedCoreDesign(kLine, 4, 2, 1, 2000, 1, nullptr);
    const Row row = rowAt(w, 0.05);
    const std::vector<CurrentPoint> points = currentSweep(w, row, 0.12, 2.4, 5);
    ASSERT_EQ(5u, points.size());
    EXPECT_EQ(0.12, points.front().I);
    EXPECT_EQ(2.4, points.back().I);
    // Evenly on a logarithmic scale: 0.12 * 20^(1/4).
    EXPECT_EQ(0.25376910322573537, points[1].I);
    for (const CurrentPoint& p : points) EXPECT_EQ(0.2652582384940738, p.L) << p.I;
    EXPECT_EQ(1034.8473530458616, points.front().B);
    EXPECT_EQ(20696.94706091723, points.back().B);
    // At its own current, the row's own flux.
    EXPECT_EQ(row.trial.B, currentSweep(w, row, 0.12, 1.2, 200).back().B);
}

// On a curve, µ, L and B solved together at each current (the doubles of
// curve_trials_test.cc, worked apart from the code); at the design's own
// current the row's trial comes back.
TEST(CurrentSweep, OnACurveTheInductanceAndFluxFollowTheCurve) {
    const struct {
        double Dout, Din, A;
        const char* material;
        double mui, Ilow, Ihigh;
        double Llow, Blow, Lhigh, Bhigh;
    } cases[] = {
        {4, 2, 1, "-26", 75, 0.12, 1.2, 0.20823062688127963, 618.5693896539236, 0.2652582384940738,
         7879.754728851818},
        {8, 4, 2, "Kool M\u00B5 60", 60, 0.12, 1.5, 0.35176607601076887, 326.223065118982, 0.23317604540932668,
         2703.0535856527836},
    };
    for (const auto& c : cases) {
        WoundDesign w = typedCoreDesign(kLine, c.Dout, c.Din, c.A, 1, 1, nullptr);
        w.curve = findCurve(c.material);
        ASSERT_NE(nullptr, w.curve) << c.material;
        w.mui = c.mui;
        const Row row = rowAt(w, 0.05);
        const std::vector<CurrentPoint> points = currentSweep(w, row, c.Ilow, c.Ihigh, 200);
        ASSERT_EQ(200u, points.size());
        EXPECT_EQ(c.Llow, points.front().L) << c.material;
        EXPECT_EQ(c.Blow, points.front().B) << c.material;
        EXPECT_EQ(c.Lhigh, points.back().L) << c.material;
        EXPECT_EQ(c.Bhigh, points.back().B) << c.material;
    }
}

// 3 A drives the Kool Mµ part past the end of its curve: no figures there.
TEST(CurrentSweep, PastTheEndOfTheCurveNothingIsKnown) {
    WoundDesign w = typedCoreDesign(kLine, 8, 4, 2, 1, 1, nullptr);
    w.curve = findCurve("Kool M\u00B5 60");
    w.mui = 60;
    const std::vector<CurrentPoint> points = currentSweep(w, rowAt(w, 0.05), 1.2, 3.0, 3);
    ASSERT_EQ(3u, points.size());
    EXPECT_TRUE(std::isfinite(points.front().L));
    EXPECT_TRUE(std::isnan(points.back().L));
    EXPECT_TRUE(std::isnan(points.back().B));
}

TEST(CurrentSweep, OneCurrentOrNone) {
    const WoundDesign w = typedCoreDesign(kLine, 4, 2, 1, 2000, 1, nullptr);
    const Row row = rowAt(w, 0.05);
    EXPECT_TRUE(currentSweep(w, row, 0.12, 2.4, 0).empty());
    const std::vector<CurrentPoint> one = currentSweep(w, row, 0.12, 2.4, 1);
    ASSERT_EQ(1u, one.size());
    EXPECT_EQ(0.12, one.front().I);
}

}  // namespace
}  // namespace ballast
