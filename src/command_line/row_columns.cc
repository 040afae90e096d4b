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

// What a solved row's gap was solved for.
Cell solvedFor(R r, Q q) {
    switch (q.gaps[r.gap.source].option) {
        case OptionId::Flux: return text("flux");
        case OptionId::Turns: return text("turns");
        case OptionId::LeastLoss: return text("least loss");
        default: return Cell{};
    }
}

constexpr Column kSolvedColumns[] = {
    {"solved_for", solvedFor},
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
    {"voltage_drop_V", [](R r, Q) { return numberIfThere(r.winding.voltageDrop); }},
    {"current_density_A_mm2", [](R r, Q) { return number(r.winding.currentDensity); }},
};

// Whether the row's temperature was worked out (its core loss is known).
bool warmed(R r) { return r.heated && r.heat.known; }

constexpr Column kHeatColumns[] = {
    {"core_loss_W", [](R r, Q) { return warmed(r) ? number(r.coreLossW) : Cell{}; }},
    {"core_loss_basis", [](R r, Q) { return warmed(r) ? text(coreLossBasisText(r.coreLossBasis)) : Cell{}; }},
    {"copper_loss_W", [](R r, Q) { return warmed(r) ? numberIfThere(r.heat.state.copperLoss) : Cell{}; }},
    {"copper_loss_20C_W", [](R r, Q) { return numberIfThere(r.winding.copperLoss); }},
    {"total_loss_W", [](R r, Q) { return warmed(r) ? numberIfThere(r.heat.state.totalLoss) : Cell{}; }},
    {"surface_cm2", [](R r, Q) { return r.heated ? number(r.heat.surface.At) : Cell{}; }},
    {"temperature_rise_C", [](R r, Q) { return warmed(r) ? numberIfThere(r.heat.state.dT) : Cell{}; }},
    {"temperature_rise_low_C", [](R r, Q) { return warmed(r) ? numberIfThere(r.heat.state.dTOther) : Cell{}; }},
    {"winding_temperature_C", [](R r, Q) { return warmed(r) ? numberIfThere(r.heat.state.T) : Cell{}; }},
    {"thermal_runaway", [](R r, Q) { return warmed(r) ? flag(r.heat.state.runaway) : Cell{}; }},
    {"bsat_hot_gauss", [](R r, Q) { return warmed(r) ? numberIfThere(r.heat.bsatHotGauss) : Cell{}; }},
    {"runs_cool", [](R r, Q) { return warmed(r) ? flag(r.heat.runsCool) : Cell{}; }},
};

}  // namespace

std::vector<Column> rowColumns(const Request& request) {
    std::vector<Column> columns;
    auto add = [&columns](const auto& group) {
        for (const Column& column : group) columns.push_back(column);
    };
    add(kTrialColumns);
    for (const GapSource& source : request.gaps) {
        if (source.option == OptionId::Flux || source.option == OptionId::Turns || source.option == OptionId::LeastLoss) {
            add(kSolvedColumns);
            break;
        }
    }
    if (request.Bsat) add(kSaturationColumns);
    if (request.winding) {
        add(kWindingColumns);
        add(kHeatColumns);
    }
    return columns;
}

}  // namespace ballast
