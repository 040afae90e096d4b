#include "command_line/row_columns.h"

#include <cmath>

#include "units/units.h"

namespace ballast {
namespace {

Cell number(double value) { return {Cell::Kind::Number, value, false, {}}; }
Cell flag(bool value) { return {Cell::Kind::Flag, 0, value, {}}; }
Cell text(std::string_view value) { return {Cell::Kind::Text, 0, false, value}; }
Cell numberIfThere(double value) { return std::isnan(value) ? Cell{} : number(value); }

using R = const Row&;
using Q = const Request&;

constexpr Column kTrialColumns[] = {
    {"gap_in", [](R r, Q) { return number(r.trial.G); }},
    {"gap_mm", [](R r, Q) { return number(r.gap.millimetres); }},
    {"inductance_mH", [](R r, Q) { return number(MILLIHENRIES_PER_HENRY * r.trial.L); }},
    {"turns", [](R r, Q) { return number(r.trial.N); }},
    {"volts_per_turn", [](R r, Q) { return number(r.trial.VT); }},
    {"flux_gauss", [](R r, Q) { return number(r.trial.B); }},
};

constexpr Column kSaturationColumns[] = {
    {"flux_percent_of_bsat", [](R r, Q) { return number(r.fluxPercentOfBsat); }},
    {"saturates", [](R r, Q) { return flag(r.saturates); }},
};

constexpr Column kWindingColumns[] = {
    {"awg", [](R, Q q) { return q.winding->wire.kind == WireKind::Awg ? number(q.winding->wire.size) : Cell{}; }},
    {"wire_bare_in", [](R, Q q) { return number(q.winding->wire.bare); }},
    {"wire_diameter_in", [](R, Q q) { return number(q.winding->wire.insulated); }},
    {"wire_diameter_basis", [](R, Q q) { return text(diameterBasisName(q.winding->wire.basis)); }},
    {"turns_wound", [](R r, Q) { return number(r.winding.turnsWound); }},
    {"layers", [](R r, Q) { return r.winding.layers == 0 ? Cell{} : number(r.winding.layers); }},
    {"fill_percent", [](R r, Q) { return number(r.winding.fillPercent); }},
    {"copper_fill_percent", [](R r, Q) { return number(r.winding.copperFillPercent); }},
    {"fits", [](R r, Q) { return flag(r.winding.fits); }},
    {"wire_length_ft", [](R r, Q) { return numberIfThere(r.winding.lengthFeet); }},
    {"resistance_ohm", [](R r, Q) { return numberIfThere(r.winding.resistance); }},
    {"copper_loss_W", [](R r, Q) { return numberIfThere(r.winding.copperLoss); }},
    {"voltage_drop_V", [](R r, Q) { return numberIfThere(r.winding.voltageDrop); }},
    {"current_density_A_mm2", [](R r, Q) { return number(r.winding.currentDensity); }},
};

}  // namespace

std::vector<Column> rowColumns(const Request& request) {
    std::vector<Column> columns;
    auto add = [&columns](const auto& group) {
        for (const Column& column : group) columns.push_back(column);
    };
    add(kTrialColumns);
    if (request.Bsat) add(kSaturationColumns);
    if (request.winding) add(kWindingColumns);
    return columns;
}

}  // namespace ballast
