/*
 * Builds Wire values from the standard tables. A NEMA or IEC lookup comes back in millimetres,
 * with a flag saying whether the overall diameter is a maximum. fromTable turns that into inches
 * and a DiameterBasis. A bare diameter can instead borrow the enamel of the nearest NEMA gauge.
 * Insulation's numeric value is passed as the table's build or grade number, so Single through
 * Quad become 1 through 4.
 */
#include "winding/wire.h"

#include <cmath>

#include "design/design.h"
#include "units/units.h"
#include "winding/wire_table.h"

namespace ballast {
namespace {

Wire fromTable(WireKind kind, double size, Insulation insulation, const StandardWire& s) {
    Wire wire;
    wire.kind = kind;
    wire.size = size;
    wire.insulation = insulation;
    wire.bare = s.bareMm / kMillimetresPerInch;
    wire.insulated = s.overallMm / kMillimetresPerInch;
    wire.basis = s.overallIsMaximum ? DiameterBasis::Maximum : DiameterBasis::Nominal;
    return wire;
}

// A row with an empty figure gives NaN, and such a wire is treated as absent.
bool known(const StandardWire& s) { return std::isfinite(s.bareMm) && std::isfinite(s.overallMm); }

}  // namespace

std::string_view diameterBasisName(DiameterBasis basis) {
    switch (basis) {
        case DiameterBasis::Maximum: return "maximum";
        case DiameterBasis::Nominal: return "nominal";
        case DiameterBasis::Given: return "given";
    }
    // Reached only for a value outside the three enumerators.
    return "";
}

std::optional<Wire> awgWire(double awg, Insulation insulation) {
    const std::optional<StandardWire> s = nemaWire(awg, static_cast<int>(insulation));
    if (!s || !known(*s)) return std::nullopt;
    return fromTable(WireKind::Awg, awg, insulation, *s);
}

std::optional<Wire> iecWire(double millimetres, Insulation insulation) {
    // Quad is refused before the lookup, so grade 4 is never searched.
    if (insulation == Insulation::Quad) return std::nullopt;
    // The int argument makes this call resolve to the table's iecWire(double, int), not to this
    // function.
    const std::optional<StandardWire> s = iecWire(millimetres, static_cast<int>(insulation));
    if (!s || !known(*s)) return std::nullopt;
    return fromTable(WireKind::Iec, millimetres, insulation, *s);
}

Wire bareWire(double bare, double build) {
    Wire wire;
    wire.bare = bare;
    wire.insulated = bare + build;
    wire.basis = DiameterBasis::Given;
    return wire;
}

std::optional<Wire> bareWireWithNearestEnamel(double bare, Insulation insulation) {
    std::optional<Wire> nearest;
    // Thickest first, so that of two as near the thicker stays.
    for (double awg : nemaSizes(static_cast<int>(insulation))) {
        const std::optional<Wire> gauge = awgWire(awg, insulation);
        // The strict < keeps the earlier of two equally near gauges. nemaSizes runs in ascending
        // AWG, so the earlier is the thicker.
        if (gauge && (!nearest || std::fabs(gauge->bare - bare) < std::fabs(nearest->bare - bare))) nearest = gauge;
    }
    if (!nearest) return std::nullopt;
    // Only the enamel's thickness, insulated minus bare, is borrowed; the copper keeps the given
    // diameter.
    Wire wire = bareWire(bare, nearest->insulated - nearest->bare);
    wire.insulation = insulation;
    wire.basis = nearest->basis;
    return wire;
}

double copperAreaSquareMillimetres(double bare) {
    const double millimetres = bare * kMillimetresPerInch;
    return PI / 4 * millimetres * millimetres;
}

std::vector<double> wholeAwgSizes(Insulation insulation) {
    std::vector<double> sizes;
    for (double size : nemaSizes(static_cast<int>(insulation))) {
        // Half sizes such as 24.5 are dropped here.
        if (size == std::floor(size)) sizes.push_back(size);
    }
    return sizes;
}

std::optional<Wire> thinnestAwgFor(double amps, double ampsPerSquareMillimetre, Insulation insulation) {
    // Example: 1.2 A at 3 A/mm2 needs 0.4 mm2.
    const double needed = amps / ampsPerSquareMillimetre;
    const std::vector<double> sizes = wholeAwgSizes(insulation);
    // Walking in reverse starts at the highest AWG, which is the thinnest wire. The first wire
    // that carries the current is therefore the thinnest that does.
    for (auto size = sizes.rbegin(); size != sizes.rend(); ++size) {
        const std::optional<Wire> wire = awgWire(*size, insulation);
        if (wire && copperAreaSquareMillimetres(wire->bare) >= needed) return wire;
    }
    return std::nullopt;
}

}  // namespace ballast
