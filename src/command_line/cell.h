// One cell of a row or a listing as its writers see it: a number (unrounded,
// the writer rounds or writes it shortest), a flag, a text of the program's
// own, or nothing (a figure not there: an empty csv field, a json null, a
// blank or a dash in a table).
#pragma once

#include <cmath>
#include <string_view>

namespace ballast {

struct Cell {
    enum class Kind { Number, Flag, Text, Missing };
    Kind kind = Kind::Missing;
    double number = 0;
    bool flag = false;
    std::string_view text;
};

inline Cell numberCell(double value) { return {Cell::Kind::Number, value, false, {}}; }
inline Cell flagCell(bool value) { return {Cell::Kind::Flag, 0, value, {}}; }
inline Cell textCell(std::string_view value) { return {Cell::Kind::Text, 0, false, value}; }
// A number, or nothing when it is not there (NaN).
inline Cell numberIfThere(double value) { return std::isnan(value) ? Cell{} : numberCell(value); }

}  // namespace ballast
