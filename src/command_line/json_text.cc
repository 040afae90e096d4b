/*
 * Builds the inputs object of the json output by appending to one string. appendJsonInputs writes
 * the design's numbers, then nested core, material and wire objects and the heat figures when the
 * design has them. Each member goes through appendKey, which puts a comma before every key except
 * the first in its object. Strings go through the json library, numbers through the shortest text,
 * and NaN becomes null. Optional members are left out rather than written empty. The exception is
 * a material's saturation flux density, written as null when the design has none.
 */
#include "command_line/json_text.h"

#include <nlohmann/json.hpp>

#include <cmath>

#include "command_line/row_columns.h"
#include "cores/effective_parameters.h"
#include "numbers/shortest_text.h"

namespace ballast {

void appendJsonString(std::string& out, std::string_view text) {
    out += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

namespace {

void appendKey(std::string& out, std::string_view key) {
    // out must not be empty: each caller has already written a '{' or an earlier member. A '{'
    // just before means the first key of an object.
    if (out.back() != '{') out += ',';
    appendJsonString(out, key);
    out += ':';
}

// A number; one not on record (NaN) is null.
void appendMember(std::string& out, std::string_view key, double value) {
    appendKey(out, key);
    // NaN stands for a value not on record. Any other number, infinities included, goes to the
    // shortest text.
    if (std::isnan(value)) {
        out += "null";
    } else {
        appendShortest(out, value);
    }
}

void appendMember(std::string& out, std::string_view key, std::string_view text) {
    appendKey(out, key);
    appendJsonString(out, text);
}

void appendCore(std::string& out, const CatalogueCore& core) {
    appendKey(out, "core");
    out += '{';
    appendMember(out, "part_number", core.partNumber);
    appendMember(out, "maker", core.maker);
    appendMember(out, "material", core.material);
    appendMember(out, "outside_mm", core.outsideMm);
    appendMember(out, "inside_mm", core.insideMm);
    appendMember(out, "height_mm", core.heightMm);
    // Ae, le, Ve and window are computed from the core's millimetre dimensions, not read from the
    // record.
    const EffectiveParameters e = effectiveParameters(core.outsideMm, core.insideMm, core.heightMm);
    appendMember(out, "Ae_mm2", e.AeMm2);
    appendMember(out, "le_mm", e.leMm);
    appendMember(out, "Ve_mm3", e.VeMm3);
    appendMember(out, "window_mm2", e.windowMm2);
    appendKey(out, "stock_on_record");
    // The record flags stock not on record; the output states the reverse, whether it is on
    // record.
    out += core.stockNotOnRecord ? "false" : "true";
    out += '}';
}

void appendMaterial(std::string& out, const CoreMaterial& m) {
    appendKey(out, "material");
    out += '{';
    appendMember(out, "name", m.name);
    appendMember(out, "maker", m.maker);
    appendMember(out, "family", familyName(m.family));
    appendMember(out, "initial_permeability", m.initialPermeability);
    appendMember(out, "bsat_25C_T", m.bsat25T);
    appendMember(out, "bsat_100C_T", m.bsat100T);
    out += '}';
}

void appendWire(std::string& out, const WindingSpec& w) {
    appendKey(out, "wire");
    out += '{';
    switch (w.wire.kind) {
        case WireKind::Awg: appendMember(out, "awg", w.wire.size); break;
        case WireKind::Iec: appendMember(out, "iec_mm", w.wire.size); break;
        case WireKind::Bare: break;
    }
    // Insulation is left out only for a bare wire whose diameter was given.
    if (w.wire.kind != WireKind::Bare || w.wire.basis != DiameterBasis::Given) {
        appendMember(out, "insulation", insulationName(w.wire.insulation));
    }
    appendMember(out, "bare_in", w.wire.bare);
    appendMember(out, "diameter_in", w.wire.insulated);
    appendMember(out, "diameter_basis", diameterBasisName(w.wire.basis));
    out += '}';
    // Written after the wire object closes, so max_fill_percent is a member of the inputs object
    // itself.
    appendMember(out, "max_fill_percent", w.maxFillPercent);
}

std::string_view lossSourceName(CoreLossSource source) {
    switch (source) {
        case CoreLossSource::Given: return "given";
        case CoreLossSource::Fit: return "material fit";
        case CoreLossSource::GradeFigureOnly: return "grade figure at 1.5 T and 50 Hz only";
        // NotKnown breaks to the return below, which also answers any value the switch does not
        // name.
        case CoreLossSource::NotKnown: break;
    }
    return "not known";
}

// The air the part cools in and where its core loss comes from, which the
// verdict of each row was judged by.
void appendHeat(std::string& out, const WoundDesign& design) {
    appendMember(out, "ambient_C", design.heat.ambientC);
    appendMember(out, "max_rise_C", design.heat.maxRiseC);
    appendMember(out, "core_loss_source", lossSourceName(coreLossSource(design)));
    if (design.givenLossDensity) appendMember(out, "core_loss_density_W_m3", *design.givenLossDensity);
    appendMember(out, "core_volume_cm3", design.coreVolumeCm3);
    // Names where coreVolumeCm3 came from: a catalogue core's Ve, else the PI D A label.
    appendMember(out, "core_volume_basis", design.core != nullptr ? "Ve" : "PI D A");
}

std::string_view bsatBasisName(BsatBasis basis) {
    switch (basis) {
        case BsatBasis::Given: return "given";
        case BsatBasis::At100C: return "100 C";
        case BsatBasis::At25C: return "25 C";
    }
    return "";
}

}  // namespace

void appendJsonInputs(std::string& out, const WoundDesign& request, bool heightGiven) {
    const Design& d = request.design;
    out += '{';
    appendMember(out, "voltage_V", d.V);
    appendMember(out, "current_A", d.I);
    appendMember(out, "frequency_Hz", d.freq);
    // Inductance appears only when positive, converted from henries to millihenries.
    if (d.L > 0) appendMember(out, "inductance_mH", MILLIHENRIES_PER_HENRY * d.L);
    appendMember(out, "outside_in", d.Dout);
    appendMember(out, "inside_in", d.Din);
    appendMember(out, "area_in2", d.A);
    // With a permeability curve, mui is reported in place of d.ur.
    appendMember(out, "permeability", request.curve != nullptr ? request.mui : d.ur);
    appendMember(out, "permeability_basis", permeabilityBasisName(request.permeabilityBasis));
    if (request.curve != nullptr) appendMember(out, "permeability_curve", request.curve->material);
    // Height appears for a catalogue core, or when the user typed it.
    if (request.core != nullptr || heightGiven) appendMember(out, "height_in", request.height);
    if (request.core != nullptr) appendCore(out, *request.core);
    if (request.material != nullptr) appendMaterial(out, *request.material);
    if (request.Bsat) {
        appendMember(out, "bsat_gauss", *request.Bsat);
        appendMember(out, "bsat_basis", bsatBasisName(request.bsatBasis));
    } else if (request.material != nullptr) {
        appendKey(out, "bsat_gauss");
        out += "null";
    }
    // The wire and the heat figures appear only with a winding.
    if (request.winding) {
        appendWire(out, *request.winding);
        appendHeat(out, request);
    }
    out += '}';
}

}  // namespace ballast
