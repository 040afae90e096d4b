/*
 * These tests check placeLabels only through what it returns. Each test builds requests in graph
 * fractions, passes a square marker of side kMark, and rebuilds each label's rectangle with
 * labelBox. The checks then use overlaps and inside to test that rectangle against the other
 * labels, the markers and the graph's edges.
 */
#include "pictures/label_placement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <vector>

namespace ballast {
namespace {

// Side of each point's marker, as a fraction of the graph. The crowded test uses it both as the
// argument and to rebuild each marker's box.
constexpr double kMark = 0.02;

struct Box {
    double left, bottom, right, top;
};

// A place gives the left end and the vertical middle, so the box reaches the full width to the
// right and half the height each way. For example, height 0.04 at middle 0.5 gives a bottom of
// 0.48 and a top of 0.52.
Box labelBox(const LabelRequest& request, const LabelPlace& place) {
    return Box{place.left, place.middle - request.height / 2, place.left + request.width,
               place.middle + request.height / 2};
}

// The comparisons are strict, so boxes that only touch along an edge do not overlap. A box of no
// width or height overlaps nothing.
bool overlaps(const Box& a, const Box& b) {
    return std::min(a.right, b.right) > std::max(a.left, b.left) &&
           std::min(a.top, b.top) > std::max(a.bottom, b.bottom);
}

// A box lying exactly on the graph's border still counts as inside.
bool inside(const Box& box) {
    return box.left >= 0 && box.right <= 1 && box.bottom >= 0 && box.top <= 1;
}

TEST(LabelPlacement, ALoneLabelSitsJustRightOfItsPoint) {
    const std::vector<LabelRequest> requests = {{0.3, 0.5, 0.1, 0.04}};
    const std::vector<LabelPlace> places = placeLabels(requests, kMark, kMark);
    ASSERT_EQ(1u, places.size());
    EXPECT_FALSE(places[0].leader);
    // The left end must lie past the marker's right half, 0.31, and before 0.34.
    EXPECT_GT(places[0].left, 0.3 + kMark / 2);
    EXPECT_LT(places[0].left, 0.3 + 2 * kMark);
    EXPECT_DOUBLE_EQ(0.5, places[0].middle);
}

TEST(LabelPlacement, ALabelNearTheRightEdgeGoesLeftOfItsPointInsideTheGraph) {
    // At 0.97 a label 0.1 wide placed to the right would end near 1.07. At 0.99 its top would
    // reach 1.01, so both moves are needed to stay inside.
    const std::vector<LabelRequest> requests = {{0.97, 0.99, 0.1, 0.04}};
    const std::vector<LabelPlace> places = placeLabels(requests, kMark, kMark);
    const Box box = labelBox(requests[0], places[0]);
    EXPECT_TRUE(inside(box));
    EXPECT_LT(box.right, 0.97);
}

TEST(LabelPlacement, CrowdedPointsGetLabelsThatNeitherOverlapNorCoverAMarkedPoint) {
    // Ten points in a small cluster, as the best cores of a search often are.
    std::vector<LabelRequest> requests;
    // The x values cycle through 0.40 to 0.43 in steps of 0.01, and the y values rise from 0.5 to
    // 0.608 in steps of 0.012.
    for (int k = 0; k < 10; ++k) requests.push_back({0.4 + 0.01 * (k % 4), 0.5 + 0.012 * k, 0.1, 0.04});
    const std::vector<LabelPlace> places = placeLabels(requests, kMark, kMark);
    ASSERT_EQ(requests.size(), places.size());
    for (std::size_t i = 0; i < places.size(); ++i) {
        const Box box = labelBox(requests[i], places[i]);
        EXPECT_TRUE(inside(box)) << i;
        for (std::size_t j = 0; j < places.size(); ++j) {
            if (j != i) {
                EXPECT_FALSE(overlaps(box, labelBox(requests[j], places[j]))) << i << " and " << j;
            }
            // Here j equal to i is checked too, so a label must not cover its own point either.
            const Box mark{requests[j].x - kMark / 2, requests[j].y - kMark / 2, requests[j].x + kMark / 2,
                           requests[j].y + kMark / 2};
            EXPECT_FALSE(overlaps(box, mark)) << "label " << i << " covers point " << j;
        }
    }
    // The first, the best, keeps its place beside its point.
    EXPECT_FALSE(places[0].leader);
}

}  // namespace
}  // namespace ballast
