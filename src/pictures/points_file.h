// The temporary file a picture's points are appended to as they come, one
// line a point, so that memory stays the same however many there are (a
// sweep may give ten million). Numbers are written in full precision in the
// C locale's form, separated by spaces; an unknown value (NaN, or an
// infinity) is written "?", which the scripts declare as gnuplot's missing
// value, so a line drawn through the points breaks there. The awkward case:
// the file may fail to open or fill the disk; the first such problem is kept,
// later points are dropped, and drawing reports it.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

#include "pictures/temporary_file.h"

namespace ballast {

struct PointsFile {
    FileHandle file;          // nullptr when it could not be made
    std::string problem;      // "" or the first thing that went wrong with it
    std::uint64_t lines = 0;  // the points written
};

PointsFile openPointsFile();

// Appends one line of `values`.
void appendPoint(PointsFile& points, std::initializer_list<double> values);

// Flushes the file for reading by another program; "" or what went wrong.
std::string finishPointsFile(PointsFile& points);

}  // namespace ballast
