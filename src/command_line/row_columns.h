// The columns of a row for programs: the csv header and fields and the json
// keys and values come from this one list, in this order, so the two formats
// always carry the same figures under the same names. Each column's value is
// the row's own double, unrounded; a value that is not there is an empty csv
// field and a json null.
#pragma once

#include <string_view>
#include <vector>

#include "arguments/request.h"
#include "command_line/rows.h"

namespace ballast {

struct Cell {
    enum class Kind { Number, Flag, Text, Missing };
    Kind kind = Kind::Missing;
    double number = 0;
    bool flag = false;
    std::string_view text;
};

struct Column {
    std::string_view key;
    Cell (*cell)(const Row& row, const Request& request);
};

// The columns of the rows of `request`: the trial's always; saturation with
// a saturation flux density; the winding when each trial is wound.
std::vector<Column> rowColumns(const Request& request);

}  // namespace ballast
