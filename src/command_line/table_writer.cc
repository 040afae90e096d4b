/*
 * Writes one design's trials as a table for people, in three steps. beginTable writes the entered
 * design and the trial heading. writeTableRow writes each row's trial line at once, and defers its
 * range, winding and heat lines into the TableWriter's buffers. endTable writes those buffers in
 * winding, heat, range order, then the trim. Each deferred block gets its heading only with its
 * first line, tracked by the writer's flags, so one fresh TableWriter serves one table and the
 * calls come in that order.
 */
#include "command_line/table_writer.h"

#include <cmath>
#include <optional>
#include <vector>

#include "command_line/row_columns.h"
#include "command_line/table_blocks.h"
#include "command_line/table_cells.h"
#include "cores/effective_parameters.h"
#include "thermal/core_loss.h"
#include "numbers/number_format.h"
#include "numbers/shortest_text.h"
#include "units/units.h"

namespace ballast {
namespace {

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
    out += ")\n";
    if (core.stockNotOnRecord) out += "Stock                  whether the maker stocks this size in this mix is not on record\n";
    out += "Core size              ";
    appendShortest(out, core.outsideMm);
    out += " x ";
    appendShortest(out, core.insideMm);
    out += " x ";
    appendShortest(out, core.heightMm);
    out += " mm (outside x inside x height)\n";
    // Ae, le and Ve are worked out from the three dimensions alone and shown at 1, 1 and 0
    // decimals.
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

void appendBsat(std::string& out, const WoundDesign& design) {
    // Without a saturation flux, the line appears only when a material was chosen, saying it is
    // not on record; with neither, nothing is written.
    if (design.Bsat) {
        appendInput(out, "Saturation flux        ", *design.Bsat, " gauss");
        switch (design.bsatBasis) {
            case BsatBasis::Given: out += '\n'; break;
            case BsatBasis::At100C: out += " (the material's at 100 C)\n"; break;
            case BsatBasis::At25C: out += " (the material's at 25 C)\n"; break;
        }
    } else if (design.material != nullptr) {
        out += "Saturation flux        not on record\n";
    }
}

// A wire's diameter in inches: four decimals, or four significant digits for
// one below 0.001 in (a wire of 1e-12 in is never shown as 0.0000), or its
// shortest text below what fixed-point shows.
void appendDiameter(std::string& out, double inches) {
    // With 0.00012 in, the loop starts at 7 decimals and stops at once because 1.2e-4 is not below
    // 1e-4, giving 0.0001200, four significant digits. Once decimals passes 22 the value is below
    // 1e-19 and its shortest text is used instead.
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

void appendWire(std::string& out, const WindingSpec& w) {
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
            // The IEC grade is the insulation value printed as an integer.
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

void appendHeatInputs(std::string& out, const WoundDesign& design) {
    appendInput(out, "Ambient                ", design.heat.ambientC, " C; ");
    appendShortest(out, design.heat.maxRiseC);
    out += " C rise allowed\n";
    out += "Core loss              ";
    // Without a material, the density passed to fitBasisAt is NaN.
    const double density = design.material != nullptr ? design.material->densityKgPerM3 : std::nan("");
    const std::optional<CoreLossBasis> basis = fitBasisAt(design.fit, design.design.freq, density);
    // Fit and NotKnown share one branch. It names the material's fit when fitBasisAt found a basis
    // at the line frequency, and otherwise says "not known".
    switch (coreLossSource(design)) {
        case CoreLossSource::Given:
            // The given loss density is held in W/m3 and shown in mW/cm3 by dividing by the
            // conversion constant.
            appendShortest(out, *design.givenLossDensity / kWattsPerCubicMetrePerMilliwattPerCubicCentimetre);
            out += " mW/cm3, given\n";
            break;
        case CoreLossSource::GradeFigureOnly:
            out += "the material's grade, ";
            appendShortest(out, design.fit.k);
            out += " W/kg at 1.5 T and 50 Hz only\n";
            break;
        case CoreLossSource::Fit:
        case CoreLossSource::NotKnown:
            if (basis) {
                out += "the material's ";
                out += lossModelName(design.material->lossModel);
                out += " fit (";
                out += coreLossBasisText(*basis);
                out += ")\n";
            } else {
                out += "not known\n";
            }
            break;
    }
    // With a catalogue core the volume is Ve; otherwise it is labelled PI D A. For the tests' 4 x
    // 2 in core of 1 in2 this gives 154.44 cm3, which is pi x 3 in x 1 in2 = 9.425 in3.
    appendDerived(out, "Core volume            ", design.coreVolumeCm3, 2,
                  design.core != nullptr ? " cm3 (Ve)\n" : " cm3 (PI D A)\n");
}

void appendTrim(std::string& out, const TrimResult& t) {
    out += "\nTrim: a winding of ";
    appendShortest(out, t.measured.wound);
    out += " turns measured ";
    appendShortest(out, t.measured.measuredMillihenries);
    out += " mH\n  turns for ";
    appendFixed(out, t.requiredMillihenries, 0, 1);
    out += " mH  ";
    // The turns and the gap are right-aligned in 9 and 11 columns so that their figures line up.
    appendCell(out, t.trim.turns, 9, 0);
    out += "\n  effective gap    ";
    appendCell(out, t.trim.effectiveGap, 11, 4);
    out += " in\n";
    // Without a trimmed row, the trim shows only the turns and the effective gap.
    if (!t.trimmed) return;
    // The trimmed part judged as any row.
    const Row& row = *t.trimmed;
    out += "  at that gap      ";
    appendCell(out, row.trial.B, 9, 0);
    out += " gauss";
    // The percentage of Bsat appears only when positive. The verdict appears only when the row's
    // heat was worked out.
    if (row.fluxPercentOfBsat > 0) {
        out += ", ";
        appendFixed(out, row.fluxPercentOfBsat, 0, 1);
        out += " % of Bsat";
    }
    if (row.saturates) out += ", SATURATES";
    if (row.heated && row.heat.known) out += row.works ? "; works" : "; does not work";
    out += '\n';
}

// The permeability: as typed or the material's, or the curve followed.
void appendPermeability(std::string& out, const WoundDesign& w) {
    // Without a curve, the typed or material permeability is the only figure shown.
    if (w.curve == nullptr) {
        appendInput(out, "Relative permeability  ", w.design.ur, "\n");
        return;
    }
    appendInput(out, "Relative permeability  ", w.mui, " initially; the ");
    out += w.curve->material;
    out += w.permeabilityBasis == PermeabilityBasis::AcFluxCurve ? " AC flux curve at the peak B\n"
                                                                 : " DC bias curve at B / ur\n";
}

// The trial block: with the permeability each trial used on a curve.
std::vector<Column> trialColumns(const WoundDesign& w) {
    // The heading and every row take their columns from here, so appending the permeability column
    // last, and only on a curve, keeps the two in step.
    const std::span<const Column> block = trialBlock(w.Bsat.has_value());
    std::vector<Column> columns(block.begin(), block.end());
    if (w.curve != nullptr) columns.push_back(permeabilityColumn());
    return columns;
}

// The key of a single design's rows: the gap in inches.
void appendGap(std::string& out, const Row& row) {
    const Column& gap = gapColumn();
    appendCell(out, row.trial.G, gap.width, gap.decimals);
}

}  // namespace

void beginTable(Console& console, TableWriter&, const TrialRequest& request, const RowsHeader& header) {
    const WoundDesign& w = request.design;
    const Design& d = w.design;
    std::string out;
    appendInput(out, "Voltage                ", d.V, " V rms\n");
    appendInput(out, "Current                ", d.I, " A rms\n");
    appendInput(out, "Line frequency         ", d.freq, " Hz\n");
    // L is held in henries and shown in millihenries, and only when asked for, that is when
    // positive.
    if (d.L > 0) appendInput(out, "Inductance             ", MILLIHENRIES_PER_HENRY * d.L, " mH, asked for: the voltage follows\n");
    // A catalogue core's dimensions are derived and rounded to four decimals. Typed ones keep
    // their shortest text, and their height is shown only when given.
    if (w.core != nullptr) {
        appendCore(out, *w.core);
        appendDerived(out, "Outside diameter       ", d.Dout, 4, " in\n");
        appendDerived(out, "Inside diameter        ", d.Din, 4, " in\n");
        appendDerived(out, "Core area              ", d.A, 4, " in2\n");
        appendDerived(out, "Height                 ", w.height, 4, " in\n");
    } else {
        appendInput(out, "Outside diameter       ", d.Dout, " in\n");
        appendInput(out, "Inside diameter        ", d.Din, " in\n");
        appendInput(out, "Core area              ", d.A, " in2\n");
        if (header.heightGiven) appendInput(out, "Height                 ", w.height, " in\n");
    }
    appendPermeability(out, w);
    if (w.material != nullptr) appendMaterial(out, *w.material);
    appendBsat(out, w);
    // The wire, heat inputs and core loss lines appear only for a wound design.
    if (w.winding) {
        appendWire(out, *w.winding);
        appendHeatInputs(out, w);
    }
    // This heading matches writeTableRow's trial cells because both come from trialColumns(w).
    appendBlockHeading(out, gapColumn().heading, gapColumn().width, trialColumns(w));
    writeText(console, out);
}

void writeTableRow(Console& console, TableWriter& writer, const TrialRequest& request, const Row& row) {
    const WoundDesign& design = request.design;
    std::string out;
    // The trial line is written at once. The range, winding and heat lines wait in the writer
    // until endTable.
    appendGap(out, row);
    appendBlockCells(out, trialColumns(design), row, design);
    // SATURATES is added only when a saturation flux is known.
    if (design.Bsat && row.saturates) out += "  SATURATES";
    if (row.gap.kind == GapKind::LeastLoss) out += "  least loss";
    out += '\n';
    writeText(console, out);
    // Which range columns appear depends on whether Imin and Imax were given. With no columns,
    // nothing is deferred and anyRangeRow stays false.
    const std::span<const Column> range = rangeBlock(design.Imin.has_value(), design.Imax.has_value());
    if (!range.empty()) {
        // The range heading is deferred once, ahead of the first range line.
        if (!writer.anyRangeRow) {
            std::string heading;
            appendBlockHeading(heading, gapColumn().heading, gapColumn().width, range);
            defer(writer.rangeBlock, heading);
        }
        std::string line;
        appendGap(line, row);
        appendBlockCells(line, range, row, design);
        line += '\n';
        defer(writer.rangeBlock, line);
        writer.anyRangeRow = true;
    }
    // Without a winding, no winding or heat line is deferred.
    if (!design.winding) return;

    // Both headings are deferred together, since every wound row adds exactly one line to each
    // block.
    if (!writer.anyWindingRow) {
        std::string heading;
        appendBlockHeading(heading, gapColumn().heading, gapColumn().width, windingBlock());
        defer(writer.windingBlock, heading);
        heading.clear();
        appendBlockHeading(heading, gapColumn().heading, gapColumn().width, heatBlock());
        defer(writer.heatBlock, heading);
    }
    writer.anyWindingRow = true;
    std::string line;
    appendGap(line, row);
    appendBlockCells(line, windingBlock(), row, design);
    line += '\n';
    defer(writer.windingBlock, line);
    // The line buffer is cleared and reused for the heat line, keyed by the same gap.
    line.clear();
    appendGap(line, row);
    appendHeatCells(line, row, design);
    line += '\n';
    defer(writer.heatBlock, line);
}

int endTable(Console& console, TableWriter& writer, const TrimResult* trim) {
    // All three blocks are written even after a failure. The first nonzero error, in winding,
    // heat, range order, is the one returned.
    int error = writeDeferred(console, writer.windingBlock);
    const int heatError = writeDeferred(console, writer.heatBlock);
    const int rangeError = writeDeferred(console, writer.rangeBlock);
    if (error == 0) error = heatError;
    if (error == 0) error = rangeError;
    // The trim comes last, after every deferred block.
    if (trim != nullptr) {
        std::string out;
        appendTrim(out, *trim);
        writeText(console, out);
    }
    return error;
}

}  // namespace ballast
