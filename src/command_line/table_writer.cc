#include "command_line/table_writer.h"

#include <cmath>

#include "cores/effective_parameters.h"
#include "thermal/core_loss.h"
#include "numbers/number_format.h"
#include "numbers/shortest_text.h"
#include "units/units.h"

namespace ballast {
namespace {

constexpr const char* kWindingHeader =
    "\n    gap in  wound  layers  fill %  Cu %  fits  length ft     ohms  W 20 C  A/mm2\n";

constexpr const char* kHeatHeader =
    "\n    gap in  core W    Cu W  total W  At cm2  rise C  low C  wind C  Bsat G  cool\n";

// A figure as typed: its shortest text.
void appendInput(std::string& out, const char* label, double value, const char* unit) {
    out += label;
    appendShortest(out, value);
    out += unit;
}

// A figure worked out from the catalogue: rounded to `decimals`.
void appendDerived(std::string& out, const char* label, double value, int decimals, const char* unit) {
    out += label;
    appendFixed(out, value, 0, decimals);
    out += unit;
}

void appendCore(std::string& out, const CatalogueCore& core) {
    out += "Core                   ";
    out += core.partNumber;
    out += " (";
    out += core.maker;
    out += ", ";
    out += core.material;
    out += ")\nCore size              ";
    appendShortest(out, core.outsideMm);
    out += " x ";
    appendShortest(out, core.insideMm);
    out += " x ";
    appendShortest(out, core.heightMm);
    out += " mm (outside x inside x height)\n";
    const EffectiveParameters e = effectiveParameters(core.outsideMm, core.insideMm, core.heightMm);
    out += "Effective (IEC 60205)  Ae ";
    appendFixed(out, e.AeMm2, 0, 1);
    out += " mm2, le ";
    appendFixed(out, e.leMm, 0, 1);
    out += " mm, Ve ";
    appendFixed(out, e.VeMm3, 0, 0);
    out += " mm3\n";
}

void appendMaterial(std::string& out, const CoreMaterial& m) {
    out += "Material               ";
    out += m.name;
    out += " (";
    out += m.maker;
    out += ", ";
    out += familyName(m.family);
    out += ")\n";
}

void appendBsat(std::string& out, const Request& request) {
    if (request.Bsat) {
        appendInput(out, "Saturation flux        ", *request.Bsat, " gauss");
        switch (request.bsatBasis) {
            case BsatBasis::Given: out += '\n'; break;
            case BsatBasis::At100C: out += " (the material's at 100 C)\n"; break;
            case BsatBasis::At25C: out += " (the material's at 25 C)\n"; break;
        }
    } else if (request.material != nullptr) {
        out += "Saturation flux        not on record\n";
    }
}

// A wire's diameter in inches: four decimals, or four significant digits for
// one below 0.001 in (a wire of 1e-12 in is never shown as 0.0000), or its
// shortest text below what fixed-point shows.
void appendDiameter(std::string& out, double inches) {
    constexpr int kMostDecimals = 22;
    int decimals = 4;
    if (inches < 0.001) {
        decimals = 7;
        while (decimals <= kMostDecimals && inches < std::pow(10.0, 3 - decimals)) ++decimals;
    }
    if (decimals > kMostDecimals) {
        appendShortest(out, inches);
    } else {
        appendFixed(out, inches, 0, decimals);
    }
}

void appendWire(std::string& out, const WindingRequest& w) {
    out += "Wire                   ";
    switch (w.wire.kind) {
        case WireKind::Awg:
            out += "AWG ";
            appendShortest(out, w.wire.size);
            out += ' ';
            out += insulationName(w.wire.insulation);
            out += ", ";
            break;
        case WireKind::Iec:
            out += "IEC ";
            appendShortest(out, w.wire.size);
            out += " mm grade ";
            appendShortest(out, static_cast<int>(w.wire.insulation));
            out += ", ";
            break;
        case WireKind::Bare:
            appendShortest(out, w.wire.bare);
            out += " in copper, ";
            break;
    }
    appendDiameter(out, w.wire.insulated);
    out += " in overall";
    switch (w.wire.basis) {
        case DiameterBasis::Maximum: out += " (maximum)\n"; break;
        case DiameterBasis::Nominal: out += " (nominal, no maximum)\n"; break;
        case DiameterBasis::Given: out += '\n'; break;
    }
    appendInput(out, "Fill limit             ", w.maxFillPercent, " %\n");
}

void appendHeatInputs(std::string& out, const Request& request) {
    const HeatRequest& heat = request.heat;
    appendInput(out, "Ambient                ", heat.ambientC, " C; ");
    appendShortest(out, heat.maxRiseC);
    out += " C rise allowed\n";
    out += "Core loss              ";
    if (heat.givenLossDensity) {
        appendShortest(out, *heat.givenLossDensity / kWattsPerCubicMetrePerMilliwattPerCubicCentimetre);
        out += " mW/cm3, given\n";
    } else if (gradeFigureOnly(heat.fit)) {
        out += "the material's grade, ";
        appendShortest(out, heat.fit.k);
        out += " W/kg at 1.5 T and 50 Hz only\n";
    } else {
        const double density = request.material != nullptr ? request.material->densityKgPerM3 : std::nan("");
        const CoreLoss loss = coreLoss(heat.fit, request.design.freq, 1, density);
        if (loss.known) {
            out += "the material's ";
            out += lossModelName(request.material->lossModel);
            out += " fit (";
            out += coreLossBasisText(loss.basis);
            out += ")\n";
        } else {
            out += "not known\n";
        }
    }
    appendDerived(out, "Core volume            ", heat.coreVolumeCm3, 2,
                  request.core != nullptr ? " cm3 (Ve)\n" : " cm3 (PI D A)\n");
}

void appendHeatRow(std::string& out, const Row& row) {
    appendCell(out, row.trial.G, 10, 4);
    if (!row.heated) {
        out += "  does not go through the hole\n";
        return;
    }
    if (!row.heat.known) {
        out += "  core loss not known\n";
        return;
    }
    appendCell(out, row.coreLossW, 8, 2);
    const SteadyState& state = row.heat.state;
    if (!state.settled) {
        out += "  thermal runaway                                    no\n";
        return;
    }
    appendCell(out, state.copperLoss, 8, 2);
    appendCell(out, state.totalLoss, 9, 2);
    appendCell(out, row.heat.surface.At, 8, 0);
    appendCell(out, state.dT, 8, 1);
    appendCell(out, state.dTOther, 7, 1);
    appendCell(out, state.T, 8, 1);
    if (std::isnan(row.heat.bsatHotGauss)) {
        out += "       -";
    } else {
        appendCell(out, row.heat.bsatHotGauss, 8, 0);
    }
    out += row.heat.runsCool ? "   yes\n" : "    no\n";
}

void appendTrim(std::string& out, const TrimResult& t) {
    out += "\nTrim: a winding of ";
    appendShortest(out, t.request->wound);
    out += " turns measured ";
    appendShortest(out, t.request->measuredMillihenries);
    out += " mH\n  turns for ";
    appendFixed(out, t.requiredMillihenries, 0, 1);
    out += " mH  ";
    appendCell(out, t.trim.turns, 9, 0);
    out += "\n  effective gap    ";
    appendCell(out, t.trim.effectiveGap, 11, 4);
    out += " in\n";
}

}  // namespace

void appendCell(std::string& out, double value, int width, int decimals) {
    const std::string text = formatFixed(value, 0, decimals);
    if (text.size() >= static_cast<std::size_t>(width)) {
        out += ' ';
    } else {
        out.append(static_cast<std::size_t>(width) - text.size(), ' ');
    }
    out += text;
}

void beginTable(Console& console, TableWriter&, const Request& request) {
    const Design& d = request.design;
    std::string out;
    appendInput(out, "Voltage                ", d.V, " V rms\n");
    appendInput(out, "Current                ", d.I, " A rms\n");
    appendInput(out, "Line frequency         ", d.freq, " Hz\n");
    if (request.core != nullptr) {
        appendCore(out, *request.core);
        appendDerived(out, "Outside diameter       ", d.Dout, 4, " in\n");
        appendDerived(out, "Inside diameter        ", d.Din, 4, " in\n");
        appendDerived(out, "Core area              ", d.A, 4, " in2\n");
        appendDerived(out, "Height                 ", request.height, 4, " in\n");
    } else {
        appendInput(out, "Outside diameter       ", d.Dout, " in\n");
        appendInput(out, "Inside diameter        ", d.Din, " in\n");
        appendInput(out, "Core area              ", d.A, " in2\n");
        if (request.heightGiven) appendInput(out, "Height                 ", request.height, " in\n");
    }
    appendInput(out, "Relative permeability  ", d.ur, "\n");
    if (request.material != nullptr) appendMaterial(out, *request.material);
    appendBsat(out, request);
    if (request.winding) {
        appendWire(out, *request.winding);
        appendHeatInputs(out, request);
    }
    out += "\n    gap in    gap mm      L mH   turns    V/turn   B gauss";
    out += request.Bsat ? "  % Bsat\n" : "\n";
    writeText(console, out);
}

void writeTableRow(Console& console, TableWriter& writer, const Request& request, const Row& row) {
    std::string out;
    const Trial& t = row.trial;
    appendCell(out, t.G, 10, 4);
    appendCell(out, row.gap.millimetres, 10, 3);
    appendCell(out, MILLIHENRIES_PER_HENRY * t.L, 10, 1);
    appendCell(out, t.N, 8, 0);
    appendCell(out, t.VT, 10, 3);
    appendCell(out, t.B, 10, 0);
    if (request.Bsat) {
        appendCell(out, row.fluxPercentOfBsat, 8, 1);
        if (row.saturates) out += "  SATURATES";
    }
    if (request.gaps[row.gap.source].option == OptionId::LeastLoss) out += "  least loss";
    out += '\n';
    writeText(console, out);
    if (!request.winding) return;

    const Winding& w = row.winding;
    std::string line;
    appendCell(line, t.G, 10, 4);
    appendCell(line, w.turnsWound, 7, 0);
    if (w.layers == 0) {
        line += "    none";
    } else {
        appendCell(line, w.layers, 8, 0);
    }
    appendCell(line, w.fillPercent, 8, 1);
    appendCell(line, w.copperFillPercent, 6, 1);
    line += w.fits ? "   yes" : "    no";
    if (w.layers != 0) {
        appendCell(line, w.lengthFeet, 11, 1);
        appendCell(line, w.resistance, 9, 3);
        appendCell(line, w.copperLoss, 8, 2);
    } else {
        line += std::string(28, ' ');
    }
    appendCell(line, w.currentDensity, 7, 2);
    line += '\n';
    if (!writer.anyWindingRow) {
        defer(writer.windingBlock, kWindingHeader);
        defer(writer.heatBlock, kHeatHeader);
    }
    writer.anyWindingRow = true;
    defer(writer.windingBlock, line);
    line.clear();
    appendHeatRow(line, row);
    defer(writer.heatBlock, line);
}

int endTable(Console& console, TableWriter& writer, const TrimResult* trim) {
    int error = writeDeferred(console, writer.windingBlock);
    const int heatError = writeDeferred(console, writer.heatBlock);
    if (error == 0) error = heatError;
    if (trim != nullptr) {
        std::string out;
        appendTrim(out, *trim);
        writeText(console, out);
    }
    return error;
}

}  // namespace ballast
