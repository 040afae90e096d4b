/*
 * This writes points to the temporary file one text line at a time and keeps the first error in
 * PointsFile::problem. Once a problem is recorded or there is no file, appendPoint does nothing.
 * finishPointsFile then returns that same first problem.
 */
#include "pictures/points_file.h"

#include <cerrno>
#include <cmath>
#include <cstring>

#include "numbers/shortest_text.h"

namespace ballast {
namespace {

// A problem already recorded is kept, so later failures do not replace the first cause.
void fail(PointsFile& points, int error) {
    if (points.problem.empty())
        points.problem = std::string("cannot write the temporary file of points: ") + std::strerror(error);
}

}  // namespace

PointsFile openPointsFile() {
    PointsFile points;
    points.file = openTemporaryStream(points.problem);
    return points;
}

void appendPoint(PointsFile& points, std::initializer_list<double> values) {
    if (!points.problem.empty() || !points.file) return;
    char line[8 * (kMaxShortestText + 1)];
    char* at = line;
    for (const double value : values) {
        // The line has room for eight values with their separators and the newline. Values after
        // the eighth are left out of the line.
        if (at + kMaxShortestText + 1 > line + sizeof line) break;
        if (at != line) *at++ = ' ';
        if (std::isfinite(value)) {
            at = writeShortest(at, value);
        } else {
            *at++ = '?';
        }
    }
    *at++ = '\n';
    const auto length = static_cast<std::size_t>(at - line);
    if (std::fwrite(line, 1, length, points.file.get()) != length) {
        fail(points, errno);
        return;
    }
    // lines counts only lines written in full.
    ++points.lines;
}

std::string finishPointsFile(PointsFile& points) {
    if (!points.problem.empty()) return points.problem;
    // The flush makes the points visible to the program that reads them. ferror also catches an
    // earlier write that failed.
    if (std::fflush(points.file.get()) != 0 || std::ferror(points.file.get())) fail(points, errno);
    return points.problem;
}

}  // namespace ballast
