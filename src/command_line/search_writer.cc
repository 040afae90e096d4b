#include "command_line/search_writer.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "command_line/csv_writer.h"
#include "command_line/json_text.h"
#include "command_line/json_writer.h"
#include "command_line/row_columns.h"
#include "command_line/table_writer.h"
#include "numbers/number_format.h"
#include "numbers/shortest_text.h"
#include "units/units.h"

namespace ballast {
namespace {

using R = const Row&;
using Q = const Request&;

Cell text(std::string_view value) { return {Cell::Kind::Text, 0, false, value}; }
Cell number(double value) { return {Cell::Kind::Number, value, false, {}}; }

double copperVolume(R r, Q q) {
    if (r.winding.layers == 0) return std::nan("");
    const double bareMm = q.winding->wire.bare * kMillimetresPerInch;
    const double lengthMm = r.winding.lengthFeet * kInchesPerFoot * kMillimetresPerInch;
    return PI / 4 * bareMm * bareMm * lengthMm / kCubicMillimetresPerCubicCentimetre;
}

constexpr Column kCoreColumns[] = {
    {"part_number", [](R, Q q) { return text(q.core->partNumber); }},
    {"maker", [](R, Q q) { return text(q.core->maker); }},
    {"material", [](R, Q q) { return text(q.core->material); }},
    {"core_volume_cm3", [](R, Q q) { return number(q.heat.coreVolumeCm3); }},
    {"copper_volume_cm3", [](R r, Q q) { return number(copperVolume(r, q)); }},
};

// The columns of every design: the core's, then a single design's row, which
// has the solved_for column (its gap is the least-loss one, or a powder core's 0).
std::vector<Column> searchColumns(const Request& first) {
    std::vector<Column> columns(std::begin(kCoreColumns), std::end(kCoreColumns));
    Request shape = first;
    GapSource leastLoss;
    leastLoss.option = OptionId::LeastLoss;
    shape.gaps = {leastLoss};
    for (const Column& column : rowColumns(shape)) columns.push_back(column);
    return columns;
}

std::size_t shown(const Request& request, const SearchOutcome& outcome) {
    return std::min(request.search.top, outcome.working.size());
}

void appendRank(std::string& out, std::size_t rank) { appendCell(out, static_cast<double>(rank), 4, 0); }

void writeTable(Console& console, const Request& request, const SearchOutcome& outcome) {
    const std::size_t count = shown(request, outcome);
    std::string out;
    appendShortest(out, request.design.V);
    out += " V rms, ";
    appendShortest(out, request.design.I);
    out += " A rms, ";
    appendShortest(out, request.design.freq);
    out += " Hz: ";
    out += std::to_string(outcome.working.size());
    out += outcome.working.size() == 1 ? " design works" : " designs work";
    out += " of " + std::to_string(outcome.coresSearched) + " cores searched";
    if (count < outcome.working.size()) out += "; the best " + std::to_string(count);
    out += "\n\n   #  part number        maker       material          Ve cm3   Bsat G  basis\n";
    for (std::size_t i = 0; i < count; ++i) {
        const SearchDesign& d = outcome.working[i];
        appendRank(out, i + 1);
        out += "  ";
        const std::string part(d.request.core->partNumber);
        out += part + std::string(part.size() < 17 ? 17 - part.size() : 0, ' ');
        out += "  ";
        const std::string maker(d.request.core->maker);
        out += maker + std::string(maker.size() < 10 ? 10 - maker.size() : 0, ' ');
        out += "  ";
        const std::string_view material = d.request.core->material;
        std::size_t width = 0;
        for (char c : material) width += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
        out += material;
        out += std::string(width < 16 ? 16 - width : 0, ' ');
        appendCell(out, d.coreVolumeCm3, 8, 2);
        appendCell(out, *d.request.Bsat, 9, 0);
        out += d.request.bsatBasis == BsatBasis::At100C ? "  100 C\n" : "  25 C\n";
    }
    out += "\n   #    gap in    gap mm      L mH   turns    V/turn   B gauss  % Bsat\n";
    for (std::size_t i = 0; i < count; ++i) {
        const SearchDesign& d = outcome.working[i];
        const Trial& t = d.row.trial;
        appendRank(out, i + 1);
        appendCell(out, t.G, 10, 4);
        appendCell(out, d.row.gap.millimetres, 10, 3);
        appendCell(out, MILLIHENRIES_PER_HENRY * t.L, 10, 1);
        appendCell(out, t.N, 8, 0);
        appendCell(out, t.VT, 10, 3);
        appendCell(out, t.B, 10, 0);
        appendCell(out, d.row.fluxPercentOfBsat, 8, 1);
        out += '\n';
    }
    out += "\n   #  AWG  wound  layers  fill %  Cu %  fits  length ft     ohms  W 20 C  A/mm2\n";
    for (std::size_t i = 0; i < count; ++i) {
        const SearchDesign& d = outcome.working[i];
        const Winding& w = d.row.winding;
        appendRank(out, i + 1);
        appendCell(out, d.request.winding->wire.size, 5, 0);
        appendCell(out, w.turnsWound, 7, 0);
        appendCell(out, w.layers, 8, 0);
        appendCell(out, w.fillPercent, 8, 1);
        appendCell(out, w.copperFillPercent, 6, 1);
        out += "   yes";
        appendCell(out, w.lengthFeet, 11, 1);
        appendCell(out, w.resistance, 9, 3);
        appendCell(out, w.copperLoss, 8, 2);
        appendCell(out, w.currentDensity, 7, 2);
        out += '\n';
    }
    out += "\n   #  core W    Cu W  total W  At cm2  rise C  low C  wind C  Bsat G  cool\n";
    for (std::size_t i = 0; i < count; ++i) {
        const SearchDesign& d = outcome.working[i];
        const SteadyState& s = d.row.heat.state;
        appendRank(out, i + 1);
        appendCell(out, d.row.coreLossW, 8, 2);
        appendCell(out, s.copperLoss, 8, 2);
        appendCell(out, s.totalLoss, 9, 2);
        appendCell(out, d.row.heat.surface.At, 8, 0);
        appendCell(out, s.dT, 8, 1);
        appendCell(out, s.dTOther, 7, 1);
        appendCell(out, s.T, 8, 1);
        appendCell(out, d.row.heat.bsatHotGauss, 8, 0);
        out += "   yes\n";
    }
    writeText(console, out);
}

void appendSearchInputs(std::string& out, const Request& request, const SearchOutcome& outcome) {
    out += "{\"voltage_V\":";
    appendShortest(out, request.design.V);
    out += ",\"current_A\":";
    appendShortest(out, request.design.I);
    out += ",\"frequency_Hz\":";
    appendShortest(out, request.design.freq);
    out += ",\"insulation\":";
    appendJsonString(out, insulationName(request.winding->wire.insulation));
    out += ",\"max_fill_percent\":";
    appendShortest(out, request.winding->maxFillPercent);
    out += ",\"max_current_density_A_mm2\":";
    appendShortest(out, request.search.maxCurrentDensity);
    out += ",\"ambient_C\":";
    appendShortest(out, request.heat.ambientC);
    out += ",\"max_rise_C\":";
    appendShortest(out, request.heat.maxRiseC);
    // What the search was asked to keep and how to rank it; a filter not
    // given is null.
    out += ",\"rank\":";
    appendJsonString(out, rankName(request.search.rank));
    out += ",\"top\":" + std::to_string(request.search.top);
    out += ",\"allow_gap\":";
    out += request.search.allowGap ? "true" : "false";
    const auto appendText = [&](const char* key, const std::string& text) {
        out += std::string(",\"") + key + "\":";
        if (text.empty()) {
            out += "null";
        } else {
            appendJsonString(out, text);
        }
    };
    appendText("maker", request.search.maker);
    appendText("material", request.search.material);
    appendText("family", request.search.family ? std::string(familyName(*request.search.family)) : "");
    const auto appendLength = [&](const char* key, const std::optional<double>& millimetres) {
        out += std::string(",\"") + key + "\":";
        if (millimetres) {
            appendShortest(out, *millimetres);
        } else {
            out += "null";
        }
    };
    appendLength("max_outside_mm", request.search.maxOutsideMm);
    appendLength("max_height_mm", request.search.maxHeightMm);
    out += ",\"cores_searched\":" + std::to_string(outcome.coresSearched);
    out += ",\"cores_skipped\":" + std::to_string(outcome.skipped.size());
    out += ",\"designs_working\":" + std::to_string(outcome.working.size()) + "}";
}

}  // namespace

void writeSearch(Console& console, const Request& request, const SearchOutcome& outcome) {
    const std::size_t count = shown(request, outcome);
    switch (request.format) {
        case OutputFormat::Table: writeTable(console, request, outcome); break;
        case OutputFormat::Csv: {
            if (outcome.working.empty()) break;
            CsvWriter writer = beginCsvColumns(console, searchColumns(outcome.working.front().request));
            for (std::size_t i = 0; i < count && !outputFailed(console); ++i) {
                writeCsvRow(console, writer, outcome.working[i].request, outcome.working[i].row);
            }
            break;
        }
        case OutputFormat::Json: {
            std::string head = "{\"search\":";
            appendSearchInputs(head, request, outcome);
            head += ",\"designs\":[";
            if (outcome.working.empty()) {
                writeText(console, head + "]}\n");
                break;
            }
            JsonWriter writer = beginJsonDocument(console, searchColumns(outcome.working.front().request), head);
            for (std::size_t i = 0; i < count && !outputFailed(console); ++i) {
                writeJsonRow(console, writer, outcome.working[i].request, outcome.working[i].row);
            }
            writeText(console, "]}\n");
            break;
        }
    }
}

}  // namespace ballast
