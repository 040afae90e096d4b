/*
 * Lists core or material catalogue entries matching a text, as a table, csv or json. listCores and
 * listMaterials each pass writeListing their entries, a column table, a match test and a json
 * array name; only cores pass a footnote. writeListing writes the table heading, csv header line
 * or json opening, then one record per match, sending each to the console and stopping once output
 * has failed. Each column's function turns an entry into a Cell, which the format's own writer
 * renders. The table leaves out width-0 columns.
 */
#include "command_line/catalogue_listing.h"

#include <cmath>
#include <iterator>
#include <span>
#include <string>

#include "command_line/cell.h"
#include "command_line/csv_text.h"
#include "command_line/json_text.h"
#include "command_line/table_cells.h"
#include "cores/core_catalogue.h"
#include "cores/effective_parameters.h"
#include "cores/name_keys.h"
#include "cores/name_match.h"
#include "numbers/number_format.h"
#include "numbers/shortest_text.h"

namespace ballast {
namespace {

// One column of a listing: its key for csv and json, its heading and width in
// the table (a text left-aligned, a number right-aligned at `decimals`). The
// table keeps within 80 columns: a column of width 0 is in csv and json only
// (the window and Ve follow from the dimensions and Ae, le; the fit's range is
// a detail of the loss model; `user` marks an entry of a --catalogue file,
// listed after the built-in ones).
template <typename Entry>
struct ListColumn {
    // The csv header field and json key.
    std::string_view key;
    std::string_view heading;
    // 0 keeps the column out of the table but in csv and json.
    int width;
    int decimals;  // -1 for a text
    Cell (*cell)(const Entry& entry);
};

// A NaN figure becomes a missing cell: empty in csv, null in json, "-" in the table.
Cell number(double value) { return numberIfThere(value); }
Cell text(std::string_view value) { return textCell(value); }

using C = const CatalogueCore&;
using M = const CoreMaterial&;

// Recomputed for each derived column it feeds, once per cell.
EffectiveParameters parametersOf(C core) { return effectiveParameters(core.outsideMm, core.insideMm, core.heightMm); }

// Array order is the csv column order and json key order.
constexpr ListColumn<CatalogueCore> kCoreColumns[] = {
    {"part_number", "part number", 17, -1, [](C c) { return text(c.partNumber); }},
    {"maker", "maker", 11, -1, [](C c) { return text(c.maker); }},
    {"material", "material", 16, -1, [](C c) { return text(c.material); }},
    {"outside_mm", "OD mm", 7, 2, [](C c) { return number(c.outsideMm); }},
    {"inside_mm", "ID mm", 7, 2, [](C c) { return number(c.insideMm); }},
    {"height_mm", "H mm", 6, 2, [](C c) { return number(c.heightMm); }},
    {"window_mm2", "", 0, 1, [](C c) { return number(parametersOf(c).windowMm2); }},
    {"Ae_mm2", "Ae mm2", 7, 1, [](C c) { return number(parametersOf(c).AeMm2); }},
    {"le_mm", "", 0, 1, [](C c) { return number(parametersOf(c).leMm); }},
    {"Ve_mm3", "", 0, 0, [](C c) { return number(parametersOf(c).VeMm3); }},
    {"stock_on_record", "", 0, 0, [](C c) { return flagCell(!c.stockNotOnRecord); }},
    {"user", "", 0, 0, [](C c) { return flagCell(c.userCatalogue); }},
};

constexpr ListColumn<CoreMaterial> kMaterialColumns[] = {
    {"material", "material", 16, -1, [](M m) { return text(m.name); }},
    {"maker", "maker", 14, -1, [](M m) { return text(m.maker); }},
    {"family", "family", 13, -1, [](M m) { return text(familyName(m.family)); }},
    {"initial_permeability", "ui", 5, 0, [](M m) { return number(m.initialPermeability); }},
    {"bsat_25C_T", "Bsat25", 7, 3, [](M m) { return number(m.bsat25T); }},
    {"bsat_100C_T", "Bsat100", 8, 3, [](M m) { return number(m.bsat100T); }},
    {"loss_model", "loss model", 11, -1, [](M m) { return m.lossModel == LossModel::None ? Cell{} : text(lossModelName(m.lossModel)); }},
    {"loss_f_min_hz", "", 0, 0, [](M m) { return number(m.lossFMinHz); }},
    {"loss_f_max_hz", "", 0, 0, [](M m) { return number(m.lossFMaxHz); }},
    {"user", "", 0, 0, [](M m) { return flagCell(m.userCatalogue); }},
};

// A missing cell appends nothing, leaving an empty field between the commas.
void appendCsvCell(std::string& out, const Cell& cell) {
    if (cell.kind == Cell::Kind::Flag) {
        out += cell.flag ? "true" : "false";
    } else if (cell.kind == Cell::Kind::Number) {
        appendShortest(out, cell.number);
    } else if (cell.kind == Cell::Kind::Text) {
        writeCsvText(std::back_inserter(out), cell.text);
    }
}

void appendJsonCell(std::string& out, const Cell& cell) {
    if (cell.kind == Cell::Kind::Flag) {
        out += cell.flag ? "true" : "false";
    } else if (cell.kind == Cell::Kind::Number) {
        appendShortest(out, cell.number);
    } else if (cell.kind == Cell::Kind::Text) {
        appendJsonString(out, cell.text);
    } else {
        out += "null";
    }
}

template <typename Entry, std::size_t N>
void writeListing(Console& console, std::span<const Entry> entries, const ListColumn<Entry> (&columns)[N],
                  OutputFormat format, bool (*matches)(const Entry&, std::string_view), std::string_view text,
                  std::string_view jsonName, std::string_view (*footnote)(const Entry&)) {
    std::string out;
    // Points at the footnote's text; only the first non-empty one is kept.
    std::string_view note;  // the footnote of an entry listed, once
    switch (format) {
        case OutputFormat::Table:
            for (const ListColumn<Entry>& c : columns) {
                if (c.width == 0) continue;
                if (c.decimals < 0) {
                    // `&c == columns` marks the first column.
                    appendLeftText(out, c.heading, c.width, &c == columns);
                } else {
                    appendRightText(out, c.heading, c.width);
                }
            }
            break;
        case OutputFormat::Csv:
            for (const ListColumn<Entry>& c : columns) {
                if (&c != columns) out += ',';
                out += c.key;
            }
            break;
        case OutputFormat::Json:
            out += "{\"";
            out += jsonName;
            out += "\":[";
            break;
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    // Json gets no newline, so the first object follows "[" directly.
    if (format != OutputFormat::Json) out += '\n';
    // The heading, header or opening is written even when nothing matches, so csv keeps its header
    // and json closes to an empty array.
    writeText(console, out);
    out.clear();
    bool first = true;
    for (const Entry& entry : entries) {
        if (!matches(entry, text)) continue;
        // Checked once per matching entry, so a failed console stops the listing before the next
        // row.
        if (outputFailed(console)) return;
        // Asked again until an entry yields a non-empty footnote, so the first core with stock not
        // on record sets it.
        if (footnote != nullptr && note.empty()) note = footnote(entry);
        switch (format) {
            case OutputFormat::Table:
                for (const ListColumn<Entry>& c : columns) {
                    if (c.width == 0) continue;
                    appendTableCell(out, c.cell(entry), c.width, c.decimals, "-", &c == columns);
                }
                while (out.back() == ' ') out.pop_back();
                out += '\n';
                break;
            case OutputFormat::Csv:
                for (const ListColumn<Entry>& c : columns) {
                    if (&c != columns) out += ',';
                    appendCsvCell(out, c.cell(entry));
                }
                out += '\n';
                break;
            case OutputFormat::Json:
                // A comma goes before every object but the first.
                out += first ? "{" : ",{";
                for (const ListColumn<Entry>& c : columns) {
                    if (&c != columns) out += ',';
                    appendJsonString(out, c.key);
                    out += ':';
                    appendJsonCell(out, c.cell(entry));
                }
                out += '}';
                break;
        }
        first = false;
        writeText(console, out);
        out.clear();
    }
    if (format == OutputFormat::Json) writeText(console, "]}\n");
    // The footnote appears only in the table, after a blank line.
    if (format == OutputFormat::Table && !note.empty()) {
        writeText(console, "\n");
        writeText(console, note);
    }
}

bool coreMatches(const CatalogueCore& core, std::string_view text) {
    return nameHoldsText(core.partNumber, text) || nameHoldsText(core.maker, text) || nameHoldsText(core.material, text) ||
           partNumberKey(core.partNumber).find(partNumberKey(text)) != std::string::npos;
}

bool materialMatches(const CoreMaterial& material, std::string_view text) {
    return nameHoldsText(material.name, text) || nameHoldsText(material.maker, text) ||
           nameHoldsText(familyName(material.family), text);
}

}  // namespace

void listCores(Console& console, std::string_view text, OutputFormat format) {
    const auto footnote = [](const CatalogueCore& core) -> std::string_view {
        return core.stockNotOnRecord ? "A size in a mix (such as T131-40): whether the maker stocks it is not on record.\n"
                                     : "";
    };
    // The unary + turns the captureless lambda into a function pointer; template deduction does
    // not consider that conversion.
    writeListing(console, everyCore(), kCoreColumns, format, coreMatches, text, "cores", +footnote);
}

void listMaterials(Console& console, std::string_view text, OutputFormat format) {
    // Entry is given explicitly because the null footnote cannot be used to deduce it.
    writeListing<CoreMaterial>(console, coreMaterials(), kMaterialColumns, format, materialMatches, text, "materials",
                               nullptr);
}

}  // namespace ballast
