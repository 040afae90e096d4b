#include "command_line/catalogue_listing.h"

#include <cmath>
#include <span>
#include <string>

#include "command_line/json_text.h"
#include "command_line/row_columns.h"
#include "cores/core_catalogue.h"
#include "cores/effective_parameters.h"
#include "cores/name_keys.h"
#include "numbers/number_format.h"
#include "numbers/shortest_text.h"

namespace ballast {
namespace {

// One column of a listing: its key for csv and json, its heading and width in
// the table (a text left-aligned, a number right-aligned at `decimals`).
template <typename Entry>
struct ListColumn {
    std::string_view key;
    std::string_view heading;
    int width;
    int decimals;  // -1 for a text
    Cell (*cell)(const Entry& entry);
};

Cell number(double value) { return std::isnan(value) ? Cell{} : Cell{Cell::Kind::Number, value, false, {}}; }
Cell text(std::string_view value) { return {Cell::Kind::Text, 0, false, value}; }

using C = const CatalogueCore&;
using M = const CoreMaterial&;

EffectiveParameters parametersOf(C core) { return effectiveParameters(core.outsideMm, core.insideMm, core.heightMm); }

constexpr ListColumn<CatalogueCore> kCoreColumns[] = {
    {"part_number", "part number", 17, -1, [](C c) { return text(c.partNumber); }},
    {"maker", "maker", 10, -1, [](C c) { return text(c.maker); }},
    {"material", "material", 16, -1, [](C c) { return text(c.material); }},
    {"outside_mm", "OD mm", 7, 2, [](C c) { return number(c.outsideMm); }},
    {"inside_mm", "ID mm", 7, 2, [](C c) { return number(c.insideMm); }},
    {"height_mm", "H mm", 7, 2, [](C c) { return number(c.heightMm); }},
    {"window_mm2", "window mm2", 11, 1, [](C c) { return number(parametersOf(c).windowMm2); }},
    {"Ae_mm2", "Ae mm2", 8, 1, [](C c) { return number(parametersOf(c).AeMm2); }},
    {"le_mm", "le mm", 7, 1, [](C c) { return number(parametersOf(c).leMm); }},
    {"Ve_mm3", "Ve mm3", 9, 0, [](C c) { return number(parametersOf(c).VeMm3); }},
};

constexpr ListColumn<CoreMaterial> kMaterialColumns[] = {
    {"material", "material", 16, -1, [](M m) { return text(m.name); }},
    {"maker", "maker", 14, -1, [](M m) { return text(m.maker); }},
    {"family", "family", 13, -1, [](M m) { return text(familyName(m.family)); }},
    {"initial_permeability", "ui", 8, 0, [](M m) { return number(m.initialPermeability); }},
    {"bsat_25C_T", "Bsat 25C T", 11, 3, [](M m) { return number(m.bsat25T); }},
    {"bsat_100C_T", "Bsat 100C T", 12, 3, [](M m) { return number(m.bsat100T); }},
    {"loss_model", "loss model", 11, -1, [](M m) { return m.lossModel == LossModel::None ? Cell{} : text(lossModelName(m.lossModel)); }},
    {"loss_f_min_hz", "fit from Hz", 12, 0, [](M m) { return number(m.lossFMinHz); }},
    {"loss_f_max_hz", "fit to Hz", 10, 0, [](M m) { return number(m.lossFMaxHz); }},
};

// The characters of a UTF-8 text, for its width in the table.
std::size_t displayWidth(std::string_view text) {
    std::size_t width = 0;
    for (char c : text) width += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    return width;
}

// A text left-aligned after two spaces (none first), a number right-aligned
// in its width; either stands at least a space apart from the one before.
void appendTableCell(std::string& out, const Cell& cell, bool text, int width, int decimals, bool first) {
    const std::size_t w = static_cast<std::size_t>(width);
    if (text) {
        if (!first) out += "  ";
        const std::string_view shown = cell.kind == Cell::Kind::Text ? cell.text : "-";
        out += shown;
        const std::size_t length = displayWidth(shown);
        if (length < w) out.append(w - length, ' ');
        return;
    }
    const std::string figure = cell.kind == Cell::Kind::Number ? formatFixed(cell.number, 0, decimals) : "-";
    out.append(figure.size() < w ? w - figure.size() : 1, ' ');
    out += figure;
}

// The mu sign in a listed name once folded: a byte no typed text holds.
constexpr char kMuSign = '\x01';

// A name or a typed text as a listing compares them: ASCII case folded, the
// florin sign as f, and the mu sign as `mu` (kMuSign in a name, u in a text).
std::string folded(std::string_view name, char mu) {
    std::string key;
    for (std::size_t i = 0; i < name.size(); ++i) {
        char c = name[i];
        if (muSignAt(name, i) != 0) {
            c = mu;
            ++i;
        } else if (florinSignAt(name, i) != 0) {
            c = 'f';
            ++i;
        } else if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
        key += c;
    }
    return key;
}

// Whether the folded `name` begins with the folded `text`, where a u or mu of
// the text also stands for the mu sign, the m before it in the name or not:
// "u 6" and "mu 6" both begin "m\x01 60" ("M\u00b5 60").
bool beginsWith(std::string_view name, std::string_view text) {
    if (text.empty()) return true;
    const bool u = text[0] == 'u';
    if (u || (text[0] == 'm' && text.size() > 1 && text[1] == 'u')) {
        const std::string_view rest = text.substr(u ? 1 : 2);
        if (!name.empty() && name[0] == kMuSign && beginsWith(name.substr(1), rest)) return true;
        if (name.size() > 1 && name[0] == 'm' && name[1] == kMuSign && beginsWith(name.substr(2), rest)) return true;
    }
    return !name.empty() && name[0] == text[0] && beginsWith(name.substr(1), text.substr(1));
}

void appendCsvCell(std::string& out, const Cell& cell) {
    if (cell.kind == Cell::Kind::Number) {
        appendShortest(out, cell.number);
    } else if (cell.kind == Cell::Kind::Text) {
        if (cell.text.find_first_of(",\"\r\n") == std::string_view::npos) {
            out += cell.text;
        } else {
            out += '"';
            for (char c : cell.text) {
                if (c == '"') out += '"';
                out += c;
            }
            out += '"';
        }
    }
}

void appendJsonCell(std::string& out, const Cell& cell) {
    if (cell.kind == Cell::Kind::Number) {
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
                  std::string_view jsonName) {
    std::string out;
    switch (format) {
        case OutputFormat::Table:
            for (const ListColumn<Entry>& c : columns) {
                const Cell heading{Cell::Kind::Text, 0, false, c.heading};
                if (c.decimals < 0) {
                    appendTableCell(out, heading, true, c.width, 0, &c == columns);
                } else {
                    const std::size_t width = static_cast<std::size_t>(c.width);
                    out.append(c.heading.size() < width ? width - c.heading.size() : 1, ' ');
                    out += c.heading;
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
    out += format == OutputFormat::Csv ? "\r\n" : format == OutputFormat::Table ? "\n" : "";
    writeText(console, out);
    out.clear();
    bool first = true;
    for (const Entry& entry : entries) {
        if (!matches(entry, text)) continue;
        if (outputFailed(console)) return;
        switch (format) {
            case OutputFormat::Table:
                for (const ListColumn<Entry>& c : columns) {
                    appendTableCell(out, c.cell(entry), c.decimals < 0, c.width, c.decimals, &c == columns);
                }
                while (out.back() == ' ') out.pop_back();
                out += '\n';
                break;
            case OutputFormat::Csv:
                for (const ListColumn<Entry>& c : columns) {
                    if (&c != columns) out += ',';
                    appendCsvCell(out, c.cell(entry));
                }
                out += "\r\n";
                break;
            case OutputFormat::Json:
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
}

bool coreMatches(const CatalogueCore& core, std::string_view text) {
    return holdsText(core.partNumber, text) || holdsText(core.maker, text) || holdsText(core.material, text) ||
           partNumberKey(core.partNumber).find(partNumberKey(text)) != std::string::npos;
}

bool materialMatches(const CoreMaterial& material, std::string_view text) {
    return holdsText(material.name, text) || holdsText(material.maker, text) ||
           holdsText(familyName(material.family), text);
}

}  // namespace

bool holdsText(std::string_view field, std::string_view text) {
    const std::string name = folded(field, kMuSign);
    const std::string typed = folded(text, 'u');
    for (std::size_t at = 0; at <= name.size(); ++at) {
        if (beginsWith(std::string_view(name).substr(at), typed)) return true;
    }
    return false;
}

void listCores(Console& console, std::string_view text, OutputFormat format) {
    writeListing(console, catalogueCores(), kCoreColumns, format, coreMatches, text, "cores");
}

void listMaterials(Console& console, std::string_view text, OutputFormat format) {
    writeListing(console, coreMaterials(), kMaterialColumns, format, materialMatches, text, "materials");
}

}  // namespace ballast
