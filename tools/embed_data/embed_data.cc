// ballast_embed_data: turns the data files into C++ tables at build time.
//
//   ballast_embed_data CORES.csv MATERIALS.csv WIRES.csv SIZES.csv CURVES.csv
//                      CORE_DATA.cc WIRE_DATA.cc CURVE_DATA.cc
//
// Reads data/toroid_cores.csv, data/core_materials.csv, data/magnet_wire.csv,
// data/iron_powder_sizes.csv and data/powder_permeability.csv (UTF-8; `#`
// comment lines only at the top, then one header line, then rows; fields as
// RFC 4180 has them, read by src/cores/csv_rows.h as the program reads its
// --catalogue files), checks every row, and writes the cores with their
// materials into CORE_DATA.cc, the wires into WIRE_DATA.cc and the powder
// curves into CURVE_DATA.cc, as constant arrays. The cores are the stock
// toroids in their file's order, then each iron-powder size in each iron-powder
// mix that has a curve (sizes in their file's order, mixes in the curves'
// order), named size and mix together ("T131" in "-40" is "T131-40"), with
// the flag that the maker's stocking of that pair is not on record; the
// stock toroids and the sizes in their mixes are one array, cut in two. On the
// first problem it prints
// "FILE:LINE: what is wrong" to standard error, FILE as given here and LINE
// the line the row starts on, writes nothing and exits with status 1, so
// that the build stops there.
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cores/csv_rows.h"
#include "cores/name_keys.h"

namespace {

// A problem in a data file, where it is.
struct DataError {
    std::string file;
    int line;
    std::string message;
};

// ---------------------------------------------------------------- reading

struct Row {
    int line;  // 1-based, where the row starts
    std::vector<std::string> fields;
};

struct Table {
    std::string file;  // as given on the command line
    std::vector<std::string> header;
    std::vector<Row> rows;
};

Table readTable(const std::string& file, const std::vector<std::string_view>& columns) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw DataError{file, 0, "cannot be read"};
    const std::string text((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    if (stream.bad()) throw DataError{file, 0, "cannot be read"};

    Table table{file, {}, {}};
    ballast::CsvRows read = ballast::readCsvRows(text);
    if (!read.problem.empty()) throw DataError{file, read.problemLine, read.problem};
    std::vector<Row> rows;
    for (ballast::CsvRow& row : read.rows) rows.push_back({row.line, std::move(row.fields)});
    const int line = read.firstLine;
    std::string expected;
    for (std::string_view column : columns) {
        if (!expected.empty()) expected += ',';
        expected += column;
    }
    if (rows.empty() || rows.front().fields != std::vector<std::string>(columns.begin(), columns.end())) {
        throw DataError{file, line, "the header line is not \"" + expected + "\""};
    }
    table.header = rows.front().fields;
    table.rows.assign(std::make_move_iterator(rows.begin() + 1), std::make_move_iterator(rows.end()));
    for (const Row& row : table.rows) {
        if (row.fields.size() != columns.size()) {
            throw DataError{file, row.line, std::to_string(columns.size()) + " fields expected, " +
                                                std::to_string(row.fields.size()) + " found"};
        }
    }
    return table;
}

// ---------------------------------------------------------------- checking

enum class Sign { Any, NotNegative, Positive };

// One row of a table, with its cells read by column name.
struct RowReader {
    const Table& table;
    const Row& row;

    [[noreturn]] void fail(const std::string& message) const { throw DataError{table.file, row.line, message}; }

    const std::string& text(std::string_view column) const {
        for (std::size_t i = 0; i < table.header.size(); ++i) {
            if (table.header[i] == column) return row.fields[i];
        }
        throw DataError{table.file, row.line, "no column " + std::string(column)};  // not reached: header checked
    }

    const std::string& required(std::string_view column) const {
        const std::string& cell = text(column);
        if (cell.empty()) fail(std::string(column) + " is empty");
        return cell;
    }

    // The number in `column`, NaN when the cell is empty.
    double number(std::string_view column, Sign sign) const {
        const std::string& cell = text(column);
        if (cell.empty()) return std::nan("");
        const std::string quoted = std::string(column) + " \"" + cell + "\"";
        if (!ballast::isDecimal(cell)) fail(quoted + " is not a finite decimal number");
        double value = 0;
        const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
        if (error != std::errc() || end != cell.data() + cell.size() || !std::isfinite(value)) {
            fail(quoted + " is not a finite decimal number");
        }
        if (sign == Sign::Positive && !(value > 0)) fail(quoted + " is not positive");
        if (sign == Sign::NotNegative && value < 0) fail(quoted + " is negative");
        return value;
    }

    double requiredNumber(std::string_view column, Sign sign) const {
        required(column);
        return number(column, sign);
    }

    // The figures of `columns` that the row gives, each at most the next:
    // a minimum above its nominal or a nominal above its maximum is a row at
    // odds with itself. Empty cells are not compared.
    void inOrder(const std::vector<std::string_view>& columns) const {
        for (std::size_t i = 0; i < columns.size(); ++i) {
            for (std::size_t j = i + 1; j < columns.size(); ++j) {
                if (number(columns[i], Sign::Any) > number(columns[j], Sign::Any)) {
                    fail(std::string(columns[i]) + " " + text(columns[i]) + " is above " + std::string(columns[j]) +
                         " " + text(columns[j]));
                }
            }
        }
    }

    // Each figure of `columns` that the row gives is above `least`'s.
    void above(const std::vector<std::string_view>& columns, std::string_view least) const {
        for (std::string_view column : columns) {
            if (number(column, Sign::Any) <= number(least, Sign::Any)) {
                fail(std::string(column) + " " + text(column) + " is not above " + std::string(least) + " " +
                     text(least));
            }
        }
    }

    // The index of the cell's text in `values`.
    std::size_t oneOf(std::string_view column, const std::vector<std::string_view>& values) const {
        const std::string& cell = text(column);
        std::string list;
        for (std::size_t i = 0; i < values.size(); ++i) {
            if (cell == values[i]) return i;
            if (i > 0) list += ", ";
            if (values[i].empty()) {
                list += "empty";
            } else {
                list += '"';
                list += values[i];
                list += '"';
            }
        }
        fail(std::string(column) + " \"" + cell + "\" is not one of " + list);
    }

};

const std::vector<std::string_view> kCoreColumns = {
    "maker", "part_number", "material", "shape", "outside_mm", "inside_mm", "height_mm",
    "outside_min_mm", "outside_max_mm", "inside_min_mm", "inside_max_mm", "height_min_mm", "height_max_mm",
    "coating", "mas_name", "datasheet_url"};
const std::vector<std::string_view> kMaterialColumns = {
    "material", "maker", "family", "initial_permeability", "bsat_25C_T", "bsat_100C_T", "density_kg_m3",
    "loss_model", "loss_k", "loss_alpha", "loss_beta", "loss_a", "loss_b", "loss_c", "loss_d",
    "loss_f_min_hz", "loss_f_max_hz", "source"};
const std::vector<std::string_view> kWireColumns = {
    "standard", "size", "build", "bare_nominal_mm", "bare_min_mm", "bare_max_mm",
    "outer_nominal_mm", "outer_min_mm", "outer_max_mm", "source", "mas_name"};

const std::vector<std::string_view> kSizeColumns = {"size", "outside_mm", "inside_mm", "height_mm", "mas_shape",
                                                    "name_check"};
const std::vector<std::string_view> kCurveColumns = {
    "material", "applies_to", "ac_a", "ac_b", "ac_c", "ac_d", "ac_e", "ac_f", "dc_a", "dc_b", "dc_c", "dc_d", "source"};
const std::vector<std::string_view> kAcColumns = {"ac_a", "ac_b", "ac_c", "ac_d", "ac_e", "ac_f"};
const std::vector<std::string_view> kDcColumns = {"dc_a", "dc_b", "dc_c", "dc_d"};

const std::vector<std::string_view> kFamilies = {"ferrite", "alloy_powder", "iron_powder", "silicon_steel"};
const std::vector<std::string_view> kFamilyNames = {"MaterialFamily::Ferrite", "MaterialFamily::AlloyPowder",
                                                    "MaterialFamily::IronPowder", "MaterialFamily::SiliconSteel"};
const std::vector<std::string_view> kLossModels = {"", "steinmetz", "micrometals", "grade"};
const std::vector<std::string_view> kLossModelNames = {"LossModel::None", "LossModel::Steinmetz",
                                                       "LossModel::Micrometals", "LossModel::Grade"};
// The coefficients each loss model needs.
const std::vector<std::vector<std::string_view>> kLossModelNeeds = {
    {}, {"loss_k", "loss_alpha", "loss_beta"}, {"loss_a", "loss_b", "loss_c", "loss_d"}, {"loss_k"}};
const std::vector<std::string_view> kStandards = {"NEMA MW 1000 C", "IEC 60317", "IEC 60317-0-7 FIW"};
const std::vector<std::string_view> kStandardNames = {"WireStandard::Nema", "WireStandard::Iec",
                                                      "WireStandard::IecFiw"};

// ---------------------------------------------------------------- writing

// `text` as a C++ string literal: quotes, backslashes and question marks
// escaped, every byte outside printable ASCII as a three-digit octal escape,
// which no following character can extend.
std::string literal(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\' || c == '?') {
            out += '\\';
            out += c;
        } else if (byte < 0x20 || byte >= 0x7F) {
            out += '\\';
            out += static_cast<char>('0' + (byte >> 6));
            out += static_cast<char>('0' + ((byte >> 3) & 7));
            out += static_cast<char>('0' + (byte & 7));
        } else {
            out += c;
        }
    }
    return out + "\"";
}

// `value` as a C++ double literal that reads back as the same double, or
// kUnknown for NaN.
std::string literal(double value) {
    if (std::isnan(value)) return "kUnknown";
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    std::string text(buffer.data(), result.ptr);
    if (text.find_first_of(".e") == std::string::npos) text += ".0";
    return text;
}

std::string numbers(const RowReader& reader, const std::vector<std::string_view>& columns, Sign sign) {
    std::string out;
    for (std::string_view column : columns) out += ", " + literal(reader.number(column, sign));
    return out;
}

const char* const kPreamble =
    "// Generated by ballast_embed_data from the data folder's CSV files: do not edit.\n";

// A material's row: its index in the materials' table and its family.
struct MaterialEntry {
    std::size_t index;
    std::size_t family;  // in kFamilies
    std::string maker;
};

// The materials by name, their rows not yet checked beyond their family.
std::map<std::string, MaterialEntry> materialEntries(const Table& materials) {
    std::map<std::string, MaterialEntry> entries;
    for (const Row& row : materials.rows) {
        const RowReader reader{materials, row};
        entries.emplace(reader.text("material"),
                        MaterialEntry{entries.size(), reader.oneOf("family", kFamilies), reader.text("maker")});
    }
    return entries;
}

// One checked row of the curves' file.
struct CurveEntry {
    const Row* row;
    std::string material;
    MaterialEntry materialEntry;
    bool hasAc, hasDc;
};

// The rows of the curves' file, checked: a material of the materials' file,
// each group of coefficients given whole or not at all and at least one
// given, and no material with two rows for the same cores.
std::vector<CurveEntry> checkedCurves(const Table& curves, const Table& materials) {
    const std::map<std::string, MaterialEntry> entries = materialEntries(materials);
    std::map<std::string, const Row*> keys;
    std::vector<CurveEntry> checked;
    for (const Row& row : curves.rows) {
        const RowReader reader{curves, row};
        const std::string& material = reader.required("material");
        const auto found = entries.find(material);
        if (found == entries.end()) reader.fail("material \"" + material + "\" is not in " + materials.file);
        const std::string& appliesTo = reader.text("applies_to");
        const auto [seen, isNew] = keys.emplace(ballast::materialNameKey(material) + "," + appliesTo, &row);
        if (!isNew) {
            reader.fail("material \"" + material + "\" for \"" + appliesTo + "\" repeats line " +
                        std::to_string(seen->second->line));
        }
        auto given = [&](const std::vector<std::string_view>& columns) {
            std::size_t count = 0;
            for (std::string_view column : columns) {
                reader.number(column, Sign::Any);
                if (!reader.text(column).empty()) ++count;
            }
            if (count != 0 && count != columns.size()) {
                for (std::string_view column : columns) {
                    if (reader.text(column).empty()) {
                        reader.fail(std::string(column) + " is empty where " + std::string(columns.front()) + " to " +
                                    std::string(columns.back()) + " are given in part");
                    }
                }
            }
            return count != 0;
        };
        const bool hasAc = given(kAcColumns);
        const bool hasDc = given(kDcColumns);
        if (!hasAc && !hasDc) reader.fail("neither the ac_ nor the dc_ coefficients are given");
        checked.push_back({&row, material, found->second, hasAc, hasDc});
    }
    return checked;
}

std::string coreSource(const Table& cores, const Table& materials, const Table& sizes, const Table& curves) {
    std::ostringstream out;
    out << kPreamble << "#include <cstddef>\n#include <limits>\n#include <span>\n\n"
        << "#include \"cores/built_in_tables.h\"\n\n"
        << "namespace ballast {\nnamespace {\n\n"
        << "[[maybe_unused]] constexpr double kUnknown = std::numeric_limits<double>::quiet_NaN();\n\n";

    std::map<std::string, std::size_t> materialIndex;  // by name
    std::map<std::string, const Row*> materialKeys;
    if (!materials.rows.empty()) out << "constexpr CoreMaterial kCoreMaterials[] = {\n";
    for (const Row& row : materials.rows) {
        const RowReader reader{materials, row};
        const std::string& name = reader.required("material");
        const auto [seen, isNew] = materialKeys.emplace(ballast::materialNameKey(name), &row);
        if (!isNew) {
            const RowReader first{materials, *seen->second};
            reader.fail("material \"" + name + "\" repeats \"" + first.text("material") + "\" of line " +
                        std::to_string(seen->second->line));
        }
        materialIndex.emplace(name, materialIndex.size());
        const std::size_t family = reader.oneOf("family", kFamilies);
        const std::size_t lossModel = reader.oneOf("loss_model", kLossModels);
        for (std::string_view needed : kLossModelNeeds[lossModel]) {
            if (reader.text(needed).empty()) {
                reader.fail("loss_model " + std::string(kLossModels[lossModel]) + " needs " + std::string(needed));
            }
        }
        out << "    {" << literal(name) << ", " << literal(reader.text("maker")) << ", " << kFamilyNames[family]
            << numbers(reader, {"initial_permeability", "bsat_25C_T", "bsat_100C_T", "density_kg_m3"}, Sign::Positive)
            << ", " << kLossModelNames[lossModel]
            << numbers(reader, {"loss_k", "loss_alpha", "loss_beta", "loss_a", "loss_b", "loss_c", "loss_d"}, Sign::Any)
            << numbers(reader, {"loss_f_min_hz", "loss_f_max_hz"}, Sign::NotNegative) << ",\n     "
            << literal(reader.text("source")) << ", false},\n";
        reader.inOrder({"loss_f_min_hz", "loss_f_max_hz"});
    }
    if (!materials.rows.empty()) out << "};\n\n";

    struct Seen {
        std::string partNumber;
        const Table* table;
        int line;
    };
    std::map<std::string, Seen> partKeys;  // by key
    auto checkUnique = [&](const RowReader& reader, const std::string& partNumber) {
        const auto [seen, isNew] =
            partKeys.emplace(ballast::partNumberKey(partNumber), Seen{partNumber, &reader.table, reader.row.line});
        if (isNew) return;
        const Seen& first = seen->second;
        const std::string where = first.table == &reader.table ? "" : first.table->file + " ";
        reader.fail("part number \"" + partNumber + "\" repeats \"" + first.partNumber + "\" of " + where + "line " +
                    std::to_string(first.line));
    };
    const bool anyCore = !cores.rows.empty() || !sizes.rows.empty();
    if (anyCore) out << "constexpr CatalogueCore kCatalogueCores[] = {\n";
    for (const Row& row : cores.rows) {
        const RowReader reader{cores, row};
        const std::string& partNumber = reader.required("part_number");
        checkUnique(reader, partNumber);
        const std::string& material = reader.required("material");
        const auto found = materialIndex.find(material);
        if (found == materialIndex.end()) {
            reader.fail("material \"" + material + "\" is not in " + materials.file);
        }
        const double outside = reader.requiredNumber("outside_mm", Sign::Positive);
        const double inside = reader.requiredNumber("inside_mm", Sign::Positive);
        reader.requiredNumber("height_mm", Sign::Positive);
        numbers(reader, {"outside_min_mm", "outside_max_mm", "inside_min_mm", "inside_max_mm", "height_min_mm",
                         "height_max_mm"},
                Sign::Positive);
        if (!(inside < outside)) {
            reader.fail("inside_mm " + reader.text("inside_mm") + " is not below outside_mm " +
                        reader.text("outside_mm"));
        }
        reader.inOrder({"outside_min_mm", "outside_mm", "outside_max_mm"});
        reader.inOrder({"inside_min_mm", "inside_mm", "inside_max_mm"});
        reader.inOrder({"height_min_mm", "height_mm", "height_max_mm"});
        out << "    {" << literal(reader.text("maker")) << ", " << literal(partNumber) << ", " << literal(material)
            << ", " << literal(reader.text("shape")) << ", " << literal(reader.text("coating"))
            << numbers(reader, {"outside_mm", "inside_mm", "height_mm"}, Sign::Positive) << ", &kCoreMaterials["
            << found->second << "],\n     " << literal(reader.text("datasheet_url")) << ", false, false},\n";
    }

    // The iron-powder mixes that have a curve of their own, in the curves' order.
    std::vector<CurveEntry> mixes;
    for (const CurveEntry& curve : checkedCurves(curves, materials)) {
        const bool ironPowder = kFamilies[curve.materialEntry.family] == "iron_powder";
        if (ironPowder && RowReader{curves, *curve.row}.text("applies_to").empty()) mixes.push_back(curve);
    }
    std::map<std::string, const Row*> sizeNames;
    for (const Row& row : sizes.rows) {
        const RowReader reader{sizes, row};
        const std::string& size = reader.required("size");
        if (size.size() < 2 || size[0] != 'T' || size.find_first_not_of("0123456789", 1) != std::string::npos) {
            reader.fail("size \"" + size + "\" is not T and a whole number");
        }
        const auto [seen, isNew] = sizeNames.emplace(size, &row);
        if (!isNew) reader.fail("size \"" + size + "\" repeats line " + std::to_string(seen->second->line));
        const double outside = reader.requiredNumber("outside_mm", Sign::Positive);
        const double inside = reader.requiredNumber("inside_mm", Sign::Positive);
        reader.requiredNumber("height_mm", Sign::Positive);
        if (!(inside < outside)) {
            reader.fail("inside_mm " + reader.text("inside_mm") + " is not below outside_mm " +
                        reader.text("outside_mm"));
        }
        for (const CurveEntry& mix : mixes) {
            const std::string partNumber = size + mix.material;
            checkUnique(reader, partNumber);
            out << "    {" << literal(mix.materialEntry.maker) << ", " << literal(partNumber) << ", "
                << literal(mix.material) << ", " << literal(reader.text("mas_shape")) << ", \"\""
                << numbers(reader, {"outside_mm", "inside_mm", "height_mm"}, Sign::Positive) << ", &kCoreMaterials["
                << mix.materialEntry.index << "], \"\", true, false},\n";
        }
    }
    if (anyCore) out << "};\n\n";

    const std::size_t stock = cores.rows.size();
    const std::string all =
        anyCore ? "std::span<const CatalogueCore>(kCatalogueCores)" : "std::span<const CatalogueCore>()";
    out << "}  // namespace\n\n"
        << "std::span<const CoreMaterial> builtInMaterials() { return "
        << (materials.rows.empty() ? "{}" : "kCoreMaterials") << "; }\n"
        << "std::span<const CatalogueCore> builtInCores() { return " << all << "; }\n"
        << "std::size_t builtInStockCount() { return " << stock << "; }\n\n"
        << "}  // namespace ballast\n";
    return out.str();
}

std::string curveSource(const Table& curves, const Table& materials) {
    std::ostringstream out;
    out << kPreamble << "#include <limits>\n#include <span>\n\n#include \"permeability/powder_curve.h\"\n\n"
        << "namespace ballast {\nnamespace {\n\n"
        << "[[maybe_unused]] constexpr double kUnknown = std::numeric_limits<double>::quiet_NaN();\n\n";
    const std::vector<CurveEntry> entries = checkedCurves(curves, materials);
    if (!entries.empty()) out << "constexpr PowderCurve kPowderCurves[] = {\n";
    for (const CurveEntry& entry : entries) {
        const RowReader reader{curves, *entry.row};
        out << "    {" << literal(entry.material) << ", " << literal(reader.text("applies_to")) << ", "
            << (entry.hasAc ? "true" : "false") << numbers(reader, kAcColumns, Sign::Any) << ", "
            << (entry.hasDc ? "true" : "false") << numbers(reader, kDcColumns, Sign::Any) << ", "
            << entry.materialEntry.index << ",\n     " << literal(reader.text("source")) << "},\n";
    }
    if (!entries.empty()) out << "};\n\n";
    out << "}  // namespace\n\n"
        << "std::span<const PowderCurve> powderCurves() { return " << (entries.empty() ? "{}" : "kPowderCurves")
        << "; }\n\n}  // namespace ballast\n";
    return out.str();
}

std::string wireSource(const Table& wires) {
    std::ostringstream out;
    out << kPreamble << "#include <limits>\n#include <span>\n\n#include \"winding/wire_table.h\"\n\n"
        << "namespace ballast {\nnamespace {\n\n"
        << "[[maybe_unused]] constexpr double kUnknown = std::numeric_limits<double>::quiet_NaN();\n\n";
    if (!wires.rows.empty()) out << "constexpr MagnetWire kMagnetWires[] = {\n";
    for (const Row& row : wires.rows) {
        const RowReader reader{wires, row};
        const std::size_t standard = reader.oneOf("standard", kStandards);
        reader.requiredNumber("size", Sign::Positive);
        const std::string& build = reader.required("build");
        const double buildNumber = reader.number("build", Sign::Positive);
        if (build.find_first_not_of("0123456789") != std::string::npos || buildNumber > 1000) {
            reader.fail("build \"" + build + "\" is not a whole number");
        }
        out << "    {" << kStandardNames[standard] << numbers(reader, {"size"}, Sign::Positive) << ", "
            << static_cast<int>(buildNumber)
            << numbers(reader, {"bare_nominal_mm", "bare_min_mm", "bare_max_mm", "outer_nominal_mm", "outer_min_mm",
                                "outer_max_mm"},
                       Sign::Positive)
            << ", " << literal(reader.text("source")) << "},\n";
        reader.inOrder({"bare_min_mm", "bare_nominal_mm", "bare_max_mm"});
        reader.inOrder({"outer_min_mm", "outer_nominal_mm", "outer_max_mm"});
        reader.above({"outer_min_mm", "outer_nominal_mm", "outer_max_mm"}, "bare_nominal_mm");
    }
    if (!wires.rows.empty()) out << "};\n\n";
    out << "}  // namespace\n\n"
        << "std::span<const MagnetWire> magnetWires() { return " << (wires.rows.empty() ? "{}" : "kMagnetWires")
        << "; }\n\n}  // namespace ballast\n";
    return out.str();
}

void writeFile(const std::string& path, const std::string& text) {
    std::ofstream stream(path, std::ios::binary | std::ios::trunc);
    stream << text;
    stream.close();
    if (!stream) throw DataError{path, 0, "cannot be written"};
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 9) {
        std::cerr << "usage: ballast_embed_data CORES.csv MATERIALS.csv WIRES.csv SIZES.csv CURVES.csv"
                     " CORE_DATA.cc WIRE_DATA.cc CURVE_DATA.cc\n";
        return 2;
    }
    const std::vector<std::string> args(argv + 1, argv + argc);
    try {
        const Table materials = readTable(args[1], kMaterialColumns);
        const Table cores = readTable(args[0], kCoreColumns);
        const Table wires = readTable(args[2], kWireColumns);
        const Table sizes = readTable(args[3], kSizeColumns);
        const Table curves = readTable(args[4], kCurveColumns);
        const std::string coreText = coreSource(cores, materials, sizes, curves);
        const std::string wireText = wireSource(wires);
        const std::string curveText = curveSource(curves, materials);
        writeFile(args[5], coreText);
        writeFile(args[6], wireText);
        writeFile(args[7], curveText);
    } catch (const DataError& error) {
        std::cerr << error.file << ':' << error.line << ": " << error.message << '\n';
        return 1;
    }
    return 0;
}
