// The wire a trial is wound with, from the standard tables in
// data/magnet_wire.csv: NEMA MW 1000 C round copper by its AWG and build, IEC
// 60317 by its nominal bare diameter and grade, or a bare diameter typed with
// its enamel. Diameters in inches (the model's unit), areas in square
// millimetres, current densities in amperes per square millimetre.
//
// The winding assumes the fattest wire a winder may get: the overall diameter
// is the table's maximum, or where the table has none for that wire the
// largest overall figure it has (a nominal), and the wire says which. The
// copper is the nominal bare diameter.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "numbers/word_table.h"

namespace ballast {

// The insulation's build: NEMA single, heavy, triple and quad build; the IEC
// grades 1, 2 and 3 for single, heavy and triple (IEC has no fourth).
enum class Insulation { Single = 1, Heavy = 2, Triple = 3, Quad = 4 };

// The builds by their words, as --insulation takes them and the output names them.
inline constexpr Word<Insulation> kInsulationWords[] = {
    {"single", Insulation::Single}, {"heavy", Insulation::Heavy}, {"triple", Insulation::Triple}, {"quad", Insulation::Quad}};

// The build a winding has when none is asked for.
inline constexpr Insulation kDefaultInsulation = Insulation::Heavy;

// "single", "heavy", "triple", "quad".
inline std::string_view insulationName(Insulation insulation) {
    return wordOf(std::span<const Word<Insulation>>(kInsulationWords), insulation);
}

enum class WireKind { Awg, Iec, Bare };

// What the overall diameter is: the table's maximum, its nominal (no maximum
// on record), or a build typed with --build.
enum class DiameterBasis { Maximum, Nominal, Given };

// "maximum", "nominal", "given".
std::string_view diameterBasisName(DiameterBasis basis);

struct Wire {
    WireKind kind = WireKind::Bare;
    double size = 0;          // the AWG or the IEC nominal bare millimetres; 0 for a bare wire
    Insulation insulation = Insulation::Heavy;
    double bare = 0;          // copper diameter, in
    double insulated = 0;     // overall diameter over the enamel, in
    DiameterBasis basis = DiameterBasis::Given;
};

// NEMA MW 1000 C wire of AWG `awg` (half sizes as the table has them), or none
// when the table has no such wire.
std::optional<Wire> awgWire(double awg, Insulation insulation);

// IEC 60317 wire of nominal bare diameter `millimetres` and the grade of
// `insulation`, or none (quad build has no grade).
std::optional<Wire> iecWire(double millimetres, Insulation insulation);

// A wire of copper diameter `bare` (in) whose enamel adds `build` (in).
Wire bareWire(double bare, double build);

// A wire of copper diameter `bare` (in) with the enamel of the AWG of
// `insulation` whose bare diameter is nearest, half sizes included where the
// build has them (the thicker of two as near); its basis is that gauge's.
// None when the table has no wire of that build.
std::optional<Wire> bareWireWithNearestEnamel(double bare, Insulation insulation);

// The copper area of a wire of bare diameter `bare` inches, mm^2.
double copperAreaSquareMillimetres(double bare);

// The thinnest whole AWG of `insulation` whose copper carries `amps` at
// `ampsPerSquareMillimetre`, or none when even the thickest in the table is
// too thin.
std::optional<Wire> thinnestAwgFor(double amps, double ampsPerSquareMillimetre, Insulation insulation);

// The whole AWG sizes the table has in `insulation`, thickest first.
std::vector<double> wholeAwgSizes(Insulation insulation);

}  // namespace ballast
