// The columns of a row: each a key for csv and json, a heading, a width and
// decimals for the table, and the cell it takes from a row of its design.
// The csv header and fields, the json keys and values and the table's blocks
// all come from these lists, in this order, so every format carries the same
// figures under the same names, and a single design and a search share them.
// A cell's value is the row's own double, unrounded.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "command_line/cell.h"
#include "trials/row.h"
#include "trials/trial_request.h"
#include "trials/wound_design.h"

namespace ballast {

struct Column {
    std::string_view key;      // csv and json
    std::string_view heading;  // the table's, right-aligned
    int width;                 // the table's
    int decimals;              // the table's rounding of a number; -1 for a text left-aligned
    Cell (*cell)(const Row& row, const WoundDesign& design);
    std::string_view missing = "";  // what the table shows for a cell that is not there
};

// What a design's rows carry: the trial's always, with the permeability it
// used and where that comes from; what each gap was solved for when any was;
// saturation with a saturation flux density; the winding and its heat, with
// the verdict, when each trial is wound; the current range when asked.
// "typed", "material", "AC flux curve" or "DC bias curve at the peak field".
std::string_view permeabilityBasisName(PermeabilityBasis basis);

struct ColumnShape {
    bool solvedFor = false;
    bool saturation = false;
    bool wound = false;
    bool minCurrent = false;
    bool maxCurrent = false;
};

ColumnShape shapeOf(const TrialRequest& request);

// The columns of rows of `shape`, for csv and json.
std::vector<Column> rowColumns(const ColumnShape& shape);

// The table's blocks, each without the column that keys its rows (the gap,
// or a search's rank): the trial (with the percentage of saturation when
// `saturation`), the winding, the heat.
std::span<const Column> trialBlock(bool saturation);
std::span<const Column> windingBlock();
std::span<const Column> heatBlock();

// A stock core's columns, which come first in a search's csv and json rows:
// its part number, maker, material, volume and the copper's volume, the
// core's size and the wound part's, and the copper's mass; and the table's
// blocks of them: the core with the saturation flux density and its basis,
// and the sizes.
std::span<const Column> coreColumns();
std::span<const Column> coreBlock();
std::span<const Column> sizeBlock();

// The column of a row's gap in inches, which keys a single design's blocks,
// and that of the wire's gauge.
const Column& gapColumn();
// The column of the permeability a trial used, which a single design's
// table shows when it follows a curve.
const Column& permeabilityColumn();
// The table's block of the current range: the inductance at the least
// current, the flux at the most, each with its verdict, as asked.
std::span<const Column> rangeBlock(bool minCurrent, bool maxCurrent);
const Column& awgColumn();

}  // namespace ballast
