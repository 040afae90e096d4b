#include "command_line/table_writer.h"

#include "numbers/number_format.h"
#include "numbers/shortest_text.h"

namespace ballast {
namespace {

constexpr const char* kWindingHeader =
    "\n    gap in  wound  layers  fill %  fits  length ft     ohms  loss W  A/mm2\n";

void appendInput(std::string& out, const char* label, double value, const char* unit) {
    out += label;
    appendShortest(out, value);
    out += unit;
}

void appendWire(std::string& out, const WindingRequest& w) {
    out += "Wire                   ";
    if (w.wire.awg >= 0) {
        out += "AWG ";
        appendShortest(out, w.wire.awg);
        out += " heavy build, ";
    } else {
        appendShortest(out, w.wire.bare);
        out += " in bare, ";
    }
    appendFixed(out, w.wire.insulated, 0, 4);
    out += " in over the enamel\n";
    appendInput(out, "Fill limit             ", w.maxFillPercent, " %\n");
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
    appendInput(out, "Outside diameter       ", d.Dout, " in\n");
    appendInput(out, "Inside diameter        ", d.Din, " in\n");
    appendInput(out, "Core area              ", d.A, " in2\n");
    appendInput(out, "Relative permeability  ", d.ur, "\n");
    if (request.Bsat) appendInput(out, "Saturation flux        ", *request.Bsat, " gauss\n");
    if (request.winding) appendWire(out, *request.winding);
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
    if (!writer.anyWindingRow) defer(writer.windingBlock, kWindingHeader);
    writer.anyWindingRow = true;
    defer(writer.windingBlock, line);
}

int endTable(Console& console, TableWriter& writer, const TrimResult* trim) {
    const int error = writeDeferred(console, writer.windingBlock);
    if (trim != nullptr) {
        std::string out;
        appendTrim(out, *trim);
        writeText(console, out);
    }
    return error;
}

}  // namespace ballast
