// The magnet wires of data/magnet_wire.csv, built into the program, and the
// standard wire a winder must assume for a size and build. Diameters in
// millimetres; NEMA sizes in AWG, half sizes included (24.5); IEC sizes as
// the nominal bare diameter in millimetres. A figure the file leaves empty
// is NaN. The awkward case: for most ballast sizes (NEMA AWG 23 and thicker
// except quad build, IEC 0.56 mm and thicker) no maker gives a maximum
// overall diameter, only a nominal, and the wire says so.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace ballast {

enum class WireStandard { Nema, Iec, IecFiw };

struct MagnetWire {  // one row of data/magnet_wire.csv; millimetres, NaN where empty
    WireStandard standard;
    double size;  // AWG (half sizes occur) or nominal bare mm
    int build;    // NEMA 1 single, 2 heavy, 3 triple, 4 quad; IEC grade; FIW grade
    double bareNominalMm, bareMinMm, bareMaxMm, outerNominalMm, outerMinMm, outerMaxMm;
    std::string_view source;
};

// Every row of the file, in its order.
std::span<const MagnetWire> magnetWires();

// A standard wire as a winder must assume it: the copper's nominal bare
// diameter, and the overall diameter over the enamel: the largest maximum
// among the rows of that size and build (several makers may give the same
// wire); where no row has a maximum, the largest overall figure on record
// (nominal, minimum or maximum) and `overallIsMaximum` false. Should makers
// give different bare nominals, the smallest is taken (the least copper
// the wire may have); in the file they agree. NaN where no row gives a
// figure.
struct StandardWire {
    double bareMm;
    double overallMm;
    bool overallIsMaximum;
};

// The standard wire of `standard`, `size` and `build` among `rows`, by the
// rule above, or none when no row is of it: what nemaWire and iecWire look up
// in magnetWires().
std::optional<StandardWire> standardWire(std::span<const MagnetWire> rows, WireStandard standard, double size,
                                         int build);

// NEMA MW 1000 C wire of AWG `awg` (a half size such as 24.5 included) and
// build `build`, or none when the file has no such wire.
std::optional<StandardWire> nemaWire(double awg, int build);

// IEC 60317 wire of nominal bare diameter `bareMm` and grade `grade` (the
// IEC 60317-0-7 FIW rows are not looked at), or none.
std::optional<StandardWire> iecWire(double bareMm, int grade);

// The NEMA sizes the file has in build `build`, thickest (lowest AWG) first,
// each once; empty for a build it does not have.
std::vector<double> nemaSizes(int build);

}  // namespace ballast
