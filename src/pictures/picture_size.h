// The size every picture is drawn at, in pixels, and how many of its points
// are drawn at most: a line through more points than the picture is wide
// looks no different, and gnuplot keeps in memory each point it draws. The
// awkward case: a sweep of millions of points is read every n-th point, so
// its very last point may be left out of the line.
#pragma once

#include <cstdint>

namespace ballast {

inline constexpr int kPictureWidth = 800;
inline constexpr int kPictureHeight = 500;

// A series of more points than this is thinned to every n-th.
inline constexpr std::uint64_t kMostPointsDrawn = 4000;

// Up to this many points, each is marked, not only joined.
inline constexpr std::uint64_t kFewPoints = 40;

}  // namespace ballast
