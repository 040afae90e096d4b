/*
 * Defines every column a row of results can be written with, each a constant pairing a name and
 * header with a function that reads the cell from the row and its design. The columns sit in group
 * arrays: rowColumns stitches groups together for one run according to a ColumnShape that shapeOf
 * works out from the request, while the block accessors hand out fixed groups for layouts that
 * write a core's, size's, trial's, winding's or heat's figures together. Most heat cells stay
 * empty unless the row's temperature was worked out. The winding and core columns read the
 * design's winding or core directly, so they suit only designs that have one.
 */
#include "command_line/row_columns.h"

#include <cmath>

#include "units/units.h"
#include "winding/winding.h"

namespace ballast {
namespace {

using R = const Row&;
using W = const WoundDesign&;

// Whether the row's temperature was worked out (its core loss is known).
bool warmed(R r) { return r.heated && r.heat.known; }

// What a solved row's gap was solved for.
Cell solvedFor(R r, W) {
    // Only the kinds that solve for something get words; a given gap, a sweep or any other value
    // leaves the cell empty.
    switch (r.gap.kind) {
        case GapKind::Flux: return textCell("flux");
        case GapKind::Turns: return textCell("turns");
        case GapKind::LeastLoss: return textCell("least loss");
        case GapKind::Given:
        case GapKind::Sweep: break;
    }
    return Cell{};
}

// The inch gap comes from the trial, while the millimetre gap is read from the row's gap as it
// stands, not converted from r.trial.G here.
constexpr Column kGapIn{"gap_in", "gap in", 10, 4, [](R r, W) { return numberCell(r.trial.G); }};
constexpr Column kGapMm{"gap_mm", "gap mm", 10, 3, [](R r, W) { return numberCell(r.gap.millimetres); }};
// The trial's inductance is in henries and shown in millihenries.
constexpr Column kInductance{"inductance_mH", "L mH", 10, 1,
                             [](R r, W) { return numberCell(MILLIHENRIES_PER_HENRY * r.trial.L); }};
constexpr Column kTurns{"turns", "turns", 8, 0, [](R r, W) { return numberCell(r.trial.N); }};
constexpr Column kVoltsPerTurn{"volts_per_turn", "V/turn", 10, 3, [](R r, W) { return numberCell(r.trial.VT); }};
constexpr Column kFlux{"flux_gauss", "B gauss", 10, 0, [](R r, W) { return numberCell(r.trial.B); }};
}  // namespace

// A basis outside the four listed gives an empty name.
std::string_view permeabilityBasisName(PermeabilityBasis basis) {
    switch (basis) {
        case PermeabilityBasis::Typed: return "typed";
        case PermeabilityBasis::Material: return "material";
        case PermeabilityBasis::AcFluxCurve: return "AC flux curve";
        case PermeabilityBasis::DcBiasCurve: return "DC bias curve at the peak field";
    }
    return "";
}

namespace {

// The permeability is the row's own, while the basis beside it is the design's, the same on every
// row.
constexpr Column kPermeability{"permeability", "ur", 8, 1, [](R r, W) { return numberCell(r.mu); }};
constexpr Column kPermeabilityBasis{"permeability_basis", "", 0, 0,
                                    [](R, W w) { return textCell(permeabilityBasisName(w.permeabilityBasis)); }};
// These current-range cells come in pairs: rowColumns adds L min and holds only with a minimum
// current, B max and sat max only with a maximum.
constexpr Column kLminCurrent{"inductance_at_min_current_mH", "L min mH", 10, 1,
                              [](R r, W) { return numberIfThere(MILLIHENRIES_PER_HENRY * r.LminCurrent); }};
constexpr Column kHolds{"holds_inductance", "holds", 7, 0, [](R r, W) { return flagCell(r.holdsInductance); }};
constexpr Column kBmaxCurrent{"flux_at_max_current_gauss", "B max G", 10, 0,
                              [](R r, W) { return numberIfThere(r.BmaxCurrent); }};
constexpr Column kSaturatesAtMax{"saturates_at_max_current", "sat max", 9, 0,
                                 [](R r, W) { return flagCell(r.saturatesAtMaxCurrent); }};
// Works is blank, not false, when the temperature was not worked out, so such a row reads neither
// yes nor no.
constexpr Column kWorks{"works", "works", 7, 0, [](R r, W) { return warmed(r) ? flagCell(r.works) : Cell{}; }};

constexpr Column kSolvedFor{"solved_for", "", 0, 0, solvedFor};
constexpr Column kPercentOfBsat{"flux_percent_of_bsat", "% Bsat", 8, 1,
                                [](R r, W) { return numberCell(r.fluxPercentOfBsat); }};
constexpr Column kSaturates{"saturates", "", 0, 0, [](R r, W) { return flagCell(r.saturates); }};

// The winding columns read w.winding directly; rowColumns adds them only when the request's design
// has a winding. The gauge cell is empty for any wire not given by AWG.
constexpr Column kAwg{"awg", "AWG", 5, 0, [](R, W w) {
                          return w.winding->wire.kind == WireKind::Awg ? numberCell(w.winding->wire.size) : Cell{};
                      }};
constexpr Column kWireBare{"wire_bare_in", "", 0, 0, [](R, W w) { return numberCell(w.winding->wire.bare); }};
constexpr Column kWireDiameter{"wire_diameter_in", "", 0, 0,
                               [](R, W w) { return numberCell(w.winding->wire.insulated); }};
constexpr Column kWireBasis{"wire_diameter_basis", "", 0, 0,
                            [](R, W w) { return textCell(diameterBasisName(w.winding->wire.basis)); }};
constexpr Column kTurnsWound{"turns_wound", "wound", 7, 0, [](R r, W) { return numberCell(r.winding.turnsWound); }};
// A row with no layers gets an empty cell rather than 0, and "none" is passed as the column's last
// argument.
constexpr Column kLayers{"layers", "layers", 8, 0,
                         [](R r, W) { return r.winding.layers == 0 ? Cell{} : numberCell(r.winding.layers); }, "none"};
constexpr Column kFill{"fill_percent", "fill %", 8, 1, [](R r, W) { return numberCell(r.winding.fillPercent); }};
constexpr Column kCopperFill{"copper_fill_percent", "Cu %", 6, 1,
                             [](R r, W) { return numberCell(r.winding.copperFillPercent); }};
constexpr Column kFits{"fits", "fits", 6, 0, [](R r, W) { return flagCell(r.winding.fits); }};
constexpr Column kWireLength{"wire_length_ft", "length ft", 11, 1,
                             [](R r, W) { return numberIfThere(r.winding.lengthFeet); }};
constexpr Column kResistance{"resistance_ohm", "ohms", 9, 3, [](R r, W) { return numberIfThere(r.winding.resistance); }};
constexpr Column kVoltageDrop{"voltage_drop_V", "", 0, 0, [](R r, W) { return numberIfThere(r.winding.voltageDrop); }};
constexpr Column kCurrentDensity{"current_density_A_mm2", "A/mm2", 7, 2,
                                 [](R r, W) { return numberCell(r.winding.currentDensity); }};

// Heat cells are gated on warmed(r), heated with its heat known, and are empty otherwise.
constexpr Column kCoreLoss{"core_loss_W", "core W", 8, 2,
                           [](R r, W) { return warmed(r) ? numberCell(r.coreLossW) : Cell{}; }};
constexpr Column kCoreLossBasis{"core_loss_basis", "", 0, 0, [](R r, W) {
                                    return warmed(r) ? textCell(coreLossBasisText(r.coreLossBasis)) : Cell{};
                                }};
constexpr Column kCopperLoss{"copper_loss_W", "Cu W", 8, 2,
                             [](R r, W) { return warmed(r) ? numberIfThere(r.heat.state.copperLoss) : Cell{}; }};
// The copper loss at 20 C comes from the winding alone, so it is shown whether or not the heat was
// worked out.
constexpr Column kCopperLoss20{"copper_loss_20C_W", "W 20 C", 8, 2,
                               [](R r, W) { return numberIfThere(r.winding.copperLoss); }};
constexpr Column kTotalLoss{"total_loss_W", "total W", 9, 2,
                            [](R r, W) { return warmed(r) ? numberIfThere(r.heat.state.totalLoss) : Cell{}; }};
// The surface needs only the row heated, not its heat known.
constexpr Column kSurface{"surface_cm2", "At cm2", 8, 0,
                          [](R r, W) { return r.heated ? numberCell(r.heat.surface.At) : Cell{}; }};
constexpr Column kRise{"temperature_rise_C", "rise C", 8, 1,
                       [](R r, W) { return warmed(r) ? numberIfThere(r.heat.state.dT) : Cell{}; }};
constexpr Column kRiseLow{"temperature_rise_low_C", "low C", 7, 1,
                          [](R r, W) { return warmed(r) ? numberIfThere(r.heat.state.dTOther) : Cell{}; }};
constexpr Column kWindingTemperature{"winding_temperature_C", "wind C", 8, 1,
                                     [](R r, W) { return warmed(r) ? numberIfThere(r.heat.state.T) : Cell{}; }};
constexpr Column kRunaway{"thermal_runaway", "", 0, 0,
                          [](R r, W) { return warmed(r) ? flagCell(r.heat.state.runaway) : Cell{}; }};
// The hot saturation flux density is blanked unless warmed, and its column carries "-" as last
// argument.
constexpr Column kBsatHot{"bsat_hot_gauss", "Bsat G", 8, 0,
                          [](R r, W) { return warmed(r) ? numberIfThere(r.heat.bsatHotGauss) : Cell{}; }, "-"};
constexpr Column kRunsCool{"runs_cool", "cool", 6, 0, [](R r, W) { return warmed(r) ? flagCell(r.heat.runsCool) : Cell{}; }};

// The groups rowColumns lays out; the heat group ends with works.
constexpr Column kTrialColumns[] = {kGapIn, kGapMm, kInductance, kTurns, kVoltsPerTurn, kFlux, kPermeability,
                                    kPermeabilityBasis};
constexpr Column kSaturationColumns[] = {kPercentOfBsat, kSaturates};
constexpr Column kWindingColumns[] = {kAwg,      kWireBare, kWireDiameter, kWireBasis,  kTurnsWound,
                                      kLayers,   kFill,     kCopperFill,   kFits,       kWireLength,
                                      kResistance, kVoltageDrop, kCurrentDensity};
constexpr Column kHeatColumns[] = {kCoreLoss, kCoreLossBasis, kCopperLoss, kCopperLoss20, kTotalLoss, kSurface,
                                   kRise,     kRiseLow,       kWindingTemperature, kRunaway, kBsatHot, kRunsCool,
                                   kWorks};

// Given and any value outside the enum both read "given".
std::string_view bsatBasisWords(BsatBasis basis) {
    switch (basis) {
        case BsatBasis::At100C: return "100 C";
        case BsatBasis::At25C: return "25 C";
        case BsatBasis::Given: break;
    }
    return "given";
}

// The core columns dereference w.core, so they serve only designs that carry a core.
constexpr Column kPartNumber{"part_number", "part number", 17, -1, [](R, W w) { return textCell(w.core->partNumber); }};
constexpr Column kMaker{"maker", "maker", 11, -1, [](R, W w) { return textCell(w.core->maker); }};
constexpr Column kMaterial{"material", "material", 16, -1, [](R, W w) { return textCell(w.core->material); }};
constexpr Column kCoreVolume{"core_volume_cm3", "Ve cm3", 8, 2, [](R, W w) { return numberCell(w.coreVolumeCm3); }};
constexpr Column kCopperVolume{"copper_volume_cm3", "", 0, 0, [](R r, W w) {
                                   return numberCell(copperVolumeCm3(r.winding, w.winding->wire));
                               }};
constexpr Column kBsat{"bsat_gauss", "Bsat G", 9, 0, [](R, W w) { return w.Bsat ? numberCell(*w.Bsat) : Cell{}; }};
constexpr Column kBsatBasis{"bsat_basis", "basis", 5, -1, [](R, W w) { return textCell(bsatBasisWords(w.bsatBasis)); }};

// The wound part's size: the core's, then its own over the winding.
double woundMm(R r, double WoundSurface::*cm) { return r.heated ? kMillimetresPerCentimetre * (r.heat.surface.*cm) : std::nan(""); }
constexpr Column kOutside{"outside_mm", "OD mm", 7, 1, [](R, W w) { return numberCell(w.core->outsideMm); }};
constexpr Column kInside{"inside_mm", "ID mm", 7, 1, [](R, W w) { return numberCell(w.core->insideMm); }};
constexpr Column kHeight{"height_mm", "H mm", 7, 1, [](R, W w) { return numberCell(w.core->heightMm); }};
constexpr Column kWoundOutside{"wound_outside_mm", "wound OD", 10, 1,
                               [](R r, W) { return numberIfThere(woundMm(r, &WoundSurface::ODw)); }};
constexpr Column kWoundHeight{"wound_height_mm", "wound H", 9, 1,
                              [](R r, W) { return numberIfThere(woundMm(r, &WoundSurface::Hw)); }};
constexpr Column kEnvelope{"wound_envelope_cm3", "size cm3", 10, 1,
                           [](R r, W) { return numberIfThere(woundEnvelopeCm3(r)); }};
// Copper mass is the copper's volume, from the row's winding and the wire, times kCopperDensity.
constexpr Column kCopperMass{"copper_mass_g", "Cu g", 7, 0, [](R r, W w) {
                                 return numberIfThere(kCopperDensity * copperVolumeCm3(r.winding, w.winding->wire));
                             }};

// Two columns share the name stock_on_record: this one writes "?" or "yes" in the core block,
// while kStockFlag writes a flag that is true when stock is on record, the inverse of
// stockNotOnRecord.
constexpr Column kStock{"stock_on_record", "stock", 0, -1,
                        [](R, W w) { return textCell(w.core->stockNotOnRecord ? "?" : "yes"); }};
constexpr Column kStockFlag{"stock_on_record", "", 0, 0, [](R, W w) { return flagCell(!w.core->stockNotOnRecord); }};

constexpr Column kUser{"user", "", 0, 0, [](R, W w) { return flagCell(w.core->userCatalogue); }};

// The flat core list carries the stock flag rather than the text, and the user flag beside it.
constexpr Column kCoreColumns[] = {kPartNumber, kStockFlag, kUser, kMaker,        kMaterial,     kCoreVolume, kCopperVolume,
                                   kOutside,    kInside,       kHeight,       kWoundOutside, kWoundHeight,
                                   kEnvelope,   kCopperMass};
// The core block keeps the saturation flux density and its basis with the part; the size block
// ends with the core's volume.
constexpr Column kCoreBlock[] = {kPartNumber, kMaker, kMaterial, kBsat, kBsatBasis, kStock};
constexpr Column kSizeBlock[] = {kOutside,  kInside,    kHeight,     kWoundOutside,
                                 kWoundHeight, kEnvelope, kCopperMass, kCoreVolume};

// The trial block leaves out the inch gap, which gapColumn gives on its own, and ends with % Bsat
// so trialBlock can drop it.
constexpr Column kTrialBlock[] = {kGapMm, kInductance, kTurns, kVoltsPerTurn, kFlux, kPercentOfBsat};
constexpr Column kWindingBlock[] = {kTurnsWound, kLayers,     kFill,         kCopperFill, kFits,
                                    kWireLength, kResistance, kCopperLoss20, kCurrentDensity};
constexpr Column kHeatBlock[] = {kCoreLoss, kCopperLoss, kTotalLoss, kSurface, kRise, kRiseLow,
                                 kWindingTemperature, kBsatHot, kRunsCool};

}  // namespace

ColumnShape shapeOf(const TrialRequest& request) {
    ColumnShape shape;
    // One solved gap anywhere in the request adds the solved-for column to every row; rows of
    // given or swept gaps then get an empty cell.
    for (const GapSpec& gap : request.gaps) shape.solvedFor = shape.solvedFor || solvedGap(gap.kind);
    // Each flag follows only whether the request's design holds the optional value, not what the
    // value is.
    shape.saturation = request.design.Bsat.has_value();
    shape.wound = request.design.winding.has_value();
    shape.minCurrent = request.design.Imin.has_value();
    shape.maxCurrent = request.design.Imax.has_value();
    return shape;
}

// The order is fixed: trial columns, solved-for, saturation, winding then heat, then the
// minimum-current pair and the maximum-current pair. Worked: a design with no solved gap, no Bsat,
// no winding and only a maximum current gets the 8 trial columns and 2 maximum-current ones, 10 in
// all.
std::vector<Column> rowColumns(const ColumnShape& shape) {
    std::vector<Column> columns;
    auto add = [&columns](std::span<const Column> group) { columns.insert(columns.end(), group.begin(), group.end()); };
    add(kTrialColumns);
    if (shape.solvedFor) columns.push_back(kSolvedFor);
    if (shape.saturation) add(kSaturationColumns);
    // Heat columns are only ever added together with the winding ones.
    if (shape.wound) {
        add(kWindingColumns);
        add(kHeatColumns);
    }
    if (shape.minCurrent) {
        columns.push_back(kLminCurrent);
        columns.push_back(kHolds);
    }
    if (shape.maxCurrent) {
        columns.push_back(kBmaxCurrent);
        columns.push_back(kSaturatesAtMax);
    }
    return columns;
}

std::span<const Column> trialBlock(bool saturation) {
    // Without a saturation flux density the last column, % Bsat, is cut, so 6 columns become 5.
    return std::span<const Column>(kTrialBlock).first(std::size(kTrialBlock) - (saturation ? 0 : 1));
}
std::span<const Column> windingBlock() { return kWindingBlock; }
std::span<const Column> coreColumns() { return kCoreColumns; }
std::span<const Column> coreBlock() { return kCoreBlock; }
std::span<const Column> sizeBlock() { return kSizeBlock; }
std::span<const Column> heatBlock() { return kHeatBlock; }
const Column& gapColumn() { return kGapIn; }
const Column& permeabilityColumn() { return kPermeability; }
// Worked: both flags give all 4; only the minimum gives the first 2; only the maximum gives the
// last 2; neither gives subspan(2, 0), an empty span.
std::span<const Column> rangeBlock(bool minCurrent, bool maxCurrent) {
    static constexpr Column kBoth[] = {kLminCurrent, kHolds, kBmaxCurrent, kSaturatesAtMax};
    if (minCurrent && maxCurrent) return kBoth;
    return minCurrent ? std::span<const Column>(kBoth).first(2) : std::span<const Column>(kBoth).subspan(2, maxCurrent ? 2 : 0);
}
const Column& awgColumn() { return kAwg; }

}  // namespace ballast
