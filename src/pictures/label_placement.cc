#include "pictures/label_placement.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace ballast {
namespace {

struct Box {
    double left, bottom, right, top;
};

double overlap(const Box& a, const Box& b) {
    const double width = std::min(a.right, b.right) - std::max(a.left, b.left);
    const double height = std::min(a.top, b.top) - std::max(a.bottom, b.bottom);
    return width > 0 && height > 0 ? width * height : 0;
}

// How much of `box` lies outside the graph.
double outside(const Box& box) {
    const double area = (box.right - box.left) * (box.top - box.bottom);
    return area - overlap(box, Box{0, 0, 1, 1});
}

bool contains(const Box& box, double x, double y) {
    return x > box.left && x < box.right && y > box.bottom && y < box.top;
}

struct Candidate {
    Box box;
    double reach;  // in marks from the point; above 1 needs a leader line
};

// The places tried for a label. Right beside its point only level with it
// or centred above or below, where it cannot be taken for another point's;
// further out also higher and lower, and off-centre, since a leader line
// then shows whose it is.
std::vector<Candidate> candidates(const LabelRequest& label, double markWidth, double markHeight) {
    const double w = label.width, h = label.height;
    std::vector<Candidate> all;
    for (const double reach : {1.0, 2.0, 3.5, 5.0}) {
        const double gapX = reach * markWidth, gapY = 0.7 * reach * markHeight;
        const bool near = reach <= 1;
        for (const double shift : {0.0, 0.7, -0.7, 1.4, -1.4, 2.1, -2.1, 2.8, -2.8}) {
            if (near && shift != 0) break;
            const double bottom = label.y - h / 2 + shift * h;
            all.push_back({Box{label.x + gapX, bottom, label.x + gapX + w, bottom + h}, reach});
            all.push_back({Box{label.x - gapX - w, bottom, label.x - gapX, bottom + h}, reach});
        }
        for (const double along : {-0.5, -0.1, -0.9}) {
            if (near && along != -0.5) break;
            const double left = label.x + along * w;
            all.push_back({Box{left, label.y + gapY, left + w, label.y + gapY + h}, reach});
            all.push_back({Box{left, label.y - gapY - h, left + w, label.y - gapY}, reach});
        }
    }
    return all;
}

struct Segment {
    double x0, y0, x1, y1;
};

// The leader line from a label's point to the nearest point of `box`.
Segment leader(const Box& box, const LabelRequest& label) {
    return Segment{label.x, label.y, std::clamp(label.x, box.left, box.right),
                   std::clamp(label.y, box.bottom, box.top)};
}

// Points along `line`, its ends left out.
std::vector<std::pair<double, double>> pointsAlong(const Segment& line) {
    std::vector<std::pair<double, double>> points;
    for (int step = 1; step < 10; ++step)
        points.emplace_back(line.x0 + (line.x1 - line.x0) * step / 10, line.y0 + (line.y1 - line.y0) * step / 10);
    return points;
}

double turn(double ax, double ay, double bx, double by, double cx, double cy) {
    return (bx - ax) * (cy - ay) - (by - ay) * (cx - ax);
}

// Whether two lines cross (touching at an end does not count).
bool cross(const Segment& a, const Segment& b) {
    const double d1 = turn(a.x0, a.y0, a.x1, a.y1, b.x0, b.y0);
    const double d2 = turn(a.x0, a.y0, a.x1, a.y1, b.x1, b.y1);
    const double d3 = turn(b.x0, b.y0, b.x1, b.y1, a.x0, a.y0);
    const double d4 = turn(b.x0, b.y0, b.x1, b.y1, a.x1, a.y1);
    return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}

struct Layout {
    const std::vector<LabelRequest>& labels;
    std::vector<Box> marks;
    std::vector<Candidate> chosen;
    std::vector<bool> placed;
};

// What is wrong with label `i` at `candidate`, given the others placed:
// leaving the graph is worst, then hiding another label, then hiding a
// marked point, then leader lines crossing labels, points or each other; a
// little is added for the distance from the point, so that of two clear
// places the nearer wins.
double cost(const Layout& layout, std::size_t i, const Candidate& candidate) {
    const LabelRequest& label = layout.labels[i];
    const Box& box = candidate.box;
    const double area = label.width * label.height;
    const bool hasLeader = candidate.reach > 1;
    const Segment line = leader(box, label);
    const std::vector<std::pair<double, double>> along =
        hasLeader ? pointsAlong(line) : std::vector<std::pair<double, double>>{};
    double total = 1000 * outside(box) + 0.01 * area * candidate.reach;
    for (std::size_t j = 0; j < layout.marks.size(); ++j) {
        total += 5 * overlap(box, layout.marks[j]);
        if (j == i) continue;
        for (const auto& [x, y] : along)
            if (contains(layout.marks[j], x, y)) total += 0.05 * area;
    }
    for (std::size_t j = 0; j < layout.chosen.size(); ++j) {
        if (j == i || !layout.placed[j]) continue;
        const Candidate& other = layout.chosen[j];
        total += 20 * overlap(box, other.box);
        for (const auto& [x, y] : along)
            if (contains(other.box, x, y)) total += 0.05 * area;
        if (other.reach <= 1) continue;
        const Segment otherLine = leader(other.box, layout.labels[j]);
        for (const auto& [x, y] : pointsAlong(otherLine))
            if (contains(box, x, y)) total += 0.05 * area;
        if (hasLeader && cross(line, otherLine)) total += 0.3 * area;
    }
    return total;
}

void place(Layout& layout, std::size_t i, double markWidth, double markHeight) {
    double best = -1;
    for (const Candidate& candidate : candidates(layout.labels[i], markWidth, markHeight)) {
        const double c = cost(layout, i, candidate);
        if (best < 0 || c < best) {
            best = c;
            layout.chosen[i] = candidate;
        }
    }
    layout.placed[i] = true;
}

}  // namespace

std::vector<LabelPlace> placeLabels(const std::vector<LabelRequest>& labels, double markWidth, double markHeight) {
    Layout layout{labels, {}, std::vector<Candidate>(labels.size()), std::vector<bool>(labels.size(), false)};
    for (const LabelRequest& label : labels)
        layout.marks.push_back(Box{label.x - markWidth / 2, label.y - markHeight / 2, label.x + markWidth / 2,
                                   label.y + markHeight / 2});
    // Each in turn, seeing those before it; then each again, seeing all.
    for (int pass = 0; pass < 4; ++pass)
        for (std::size_t i = 0; i < labels.size(); ++i) place(layout, i, markWidth, markHeight);
    std::vector<LabelPlace> places;
    for (const Candidate& candidate : layout.chosen)
        places.push_back(LabelPlace{candidate.box.left, (candidate.box.bottom + candidate.box.top) / 2,
                                    candidate.reach > 1});
    return places;
}

}  // namespace ballast
