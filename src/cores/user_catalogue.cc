/*
 * Loads the CSV catalogue files a user names, checks every header and row, and passes the
 * materials and cores they add on to useUserTables. loadUserCatalogues first reads every file
 * through readFile, which caps the size, parses the rows and checks the header against data/'s
 * tables. It then seeds a Loading with the built-in materials' keys and part numbers, adds every
 * file's materials before any file's cores, and stops at the first row that throws a RowProblem.
 * The texts the entries point into are copied into the shared `kept` deque.
 */
#include "cores/user_catalogue.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <deque>
#include <map>
#include <string_view>

#include "cores/built_in_tables.h"
#include "cores/catalogue_tables.h"
#include "cores/csv_rows.h"
#include "cores/name_keys.h"

namespace ballast {
namespace {

// The columns of data/'s tables, and those of them a file must have.
constexpr std::string_view kCoreColumns[] = {
    "maker", "part_number", "material", "shape", "outside_mm", "inside_mm", "height_mm",
    "outside_min_mm", "outside_max_mm", "inside_min_mm", "inside_max_mm", "height_min_mm", "height_max_mm",
    "coating", "mas_name", "datasheet_url"};
// A cores file's header must name these; a row must also fill part_number, material and the three
// sizes, while maker and the other columns may be left empty.
constexpr std::string_view kCoreNeeds[] = {"maker", "part_number", "material", "outside_mm", "inside_mm",
                                           "height_mm"};
// A materials file's header must name every one of these but the last (see readFile), so `source`
// has to stay at the end.
constexpr std::string_view kMaterialColumns[] = {
    "material", "maker", "family", "initial_permeability", "bsat_25C_T", "bsat_100C_T", "density_kg_m3",
    "loss_model", "loss_k", "loss_alpha", "loss_beta", "loss_a", "loss_b", "loss_c", "loss_d",
    "loss_f_min_hz", "loss_f_max_hz", "source"};
// kLossModelWords, kLossModels and kLossModelNeeds are indexed alike: an empty loss_model cell
// picks None, which needs no coefficients, and "micrometals" needs loss_a to loss_d filled.
// Reordering one means reordering all three.
constexpr std::string_view kLossModelWords[] = {"", "steinmetz", "micrometals", "grade"};
constexpr LossModel kLossModels[] = {LossModel::None, LossModel::Steinmetz, LossModel::Micrometals, LossModel::Grade};
const std::vector<std::vector<std::string_view>> kLossModelNeeds = {
    {}, {"loss_k", "loss_alpha", "loss_beta"}, {"loss_a", "loss_b", "loss_c", "loss_d"}, {"loss_k"}};

// The most a file may hold: a file larger is no catalogue (or a device that
// never ends, as /dev/zero).
constexpr std::size_t kMostBytes = std::size_t{64} << 20;

// The texts the entries point into, for the program's life.
std::deque<std::string> kept;

// Copies `text` into `kept` and returns a view of the copy; a deque never moves its elements on
// emplace_back, so views into strings short enough to be held inline stay valid as more are kept.
std::string_view keep(std::string_view text) {
    // Nothing is stored for an empty text, and the empty view reads the same as an empty cell.
    if (text.empty()) return {};
    return kept.emplace_back(text);
}

// A row's problem, thrown to the file's loader.
struct RowProblem {
    int line;
    std::string message;
};

// How number() bounds a cell: Positive refuses zero too, NotNegative allows it, Any takes every
// finite value.
enum class Sign { Any, NotNegative, Positive };

// One file read: its name as given, its header's columns and its rows.
struct CsvFile {
    std::string path;
    std::string shownPath;  // for the messages: bytes that are not printable ASCII as ?
    CsvRows read;
    // The keys view the header's strings inside `read`, so a CsvFile must not be moved once read.
    std::map<std::string_view, std::size_t> columns;  // by name, into each row's fields
    // Set when the header has part_number; decides whether addCore or addMaterial takes the rows
    // and in which pass.
    bool ofCores;
};

// A row's cells by column name; a column the file leaves out reads empty.
struct RowCells {
    const CsvFile& file;
    const CsvRow& row;

    // The throw ends the whole load: loadUserCatalogues catches it and reports FILE:LINE: message.
    [[noreturn]] void fail(const std::string& message) const { throw RowProblem{row.line, message}; }

    // A column the header lacks and an empty cell both give an empty view, so callers cannot tell
    // them apart.
    std::string_view text(std::string_view column) const {
        const auto found = file.columns.find(column);
        return found == file.columns.end() ? std::string_view{} : std::string_view(row.fields[found->second]);
    }

    std::string_view required(std::string_view column) const {
        const std::string_view cell = text(column);
        if (cell.empty()) fail(std::string(column) + " is empty");
        return cell;
    }

    // The number in `column`, NaN when the cell is empty.
    double number(std::string_view column, Sign sign) const {
        const std::string_view cell = text(column);
        if (cell.empty()) return std::nan("");
        // Built before parsing so each message quotes the cell, as in: outside_mm "12mm" is not a
        // finite decimal number.
        const std::string quoted = std::string(column) + " \"" + std::string(cell) + "\"";
        double value = 0;
        const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
        // from_chars stops at the first byte it cannot take, so "12mm" leaves `end` short of the
        // cell's end; "1e999" comes back as out of range; an infinity or NaN it parses fails
        // isfinite. isDecimal must accept the cell as well.
        if (!isDecimal(cell) || error != std::errc() || end != cell.data() + cell.size() || !std::isfinite(value)) {
            fail(quoted + " is not a finite decimal number");
        }
        // Written as !(value > 0) so zero fails too; the value is already finite here.
        if (sign == Sign::Positive && !(value > 0)) fail(quoted + " is not positive");
        if (sign == Sign::NotNegative && value < 0) fail(quoted + " is negative");
        return value;
    }

    // Calls required first so an empty cell fails as "is empty" instead of passing as the NaN
    // number() gives it.
    double requiredNumber(std::string_view column, Sign sign) const {
        required(column);
        return number(column, sign);
    }

    // The figures of `columns` that the row gives, each at most the next.
    void inOrder(std::initializer_list<std::string_view> columns) const {
        // Every pair is compared, not just neighbours, so with the middle cell empty, min 10 and
        // max 5 still fail; an empty cell reads as NaN, and NaN > x is false, so any pair holding
        // one passes.
        for (auto i = columns.begin(); i != columns.end(); ++i) {
            for (auto j = i + 1; j != columns.end(); ++j) {
                if (number(*i, Sign::Any) > number(*j, Sign::Any)) {
                    fail(std::string(*i) + " " + std::string(text(*i)) + " is above " + std::string(*j) + " " +
                         std::string(text(*j)));
                }
            }
        }
    }

};

// "a", "b" or "c" (empty shown as empty).
template <typename Words>
std::string wordList(const Words& words) {
    std::string list;
    for (std::string_view word : words) {
        if (!list.empty()) list += ", ";
        // An empty word is shown unquoted as the word empty: {"", "steinmetz"} gives empty,
        // "steinmetz".
        list += word.empty() ? std::string("empty") : "\"" + std::string(word) + "\"";
    }
    return list;
}

// Where an entry is from: its name as written and its file and line,
// file nullptr for the built-in tables.
struct Origin {
    // The name as written, not its key, so a message shows what the earlier entry spelt.
    std::string name;
    // nullptr for a built-in entry, whose line is then 0 and unused.
    const CsvFile* file;
    int line;
};

// What the files loaded so far hold, the built-in tables' entries first.
struct Loading {
    std::vector<CoreMaterial> materials;
    std::vector<CatalogueCore> cores;
    // Parallel to `cores`: an index below builtInMaterials().size() is a built-in material, any
    // other is loading.materials[index - that size].
    std::vector<std::size_t> coreMaterialIndex;         // of each of `cores`, among all materials
    std::map<std::string, std::size_t> materialByKey;  // all materials, by materialNameKey
    std::map<std::string, Origin> materialOrigin;      // the same, where each is from
    // Seeded with the built-in cores too, so a user's part number may not repeat a built-in one.
    std::map<std::string, Origin> partOrigin;          // all cores, by partNumberKey
};

// " repeats "NAME" of line N" (of FILE line N, of the built-in table).
std::string repeats(const CsvFile& file, const Origin& first) {
    const std::string where = first.file == nullptr ? "the built-in table"
                              : first.file == &file ? "line " + std::to_string(first.line)
                                                    : first.file->shownPath + " line " + std::to_string(first.line);
    return "\" repeats \"" + first.name + "\" of " + where;
}

// Checks a materials row in order (name, repeated key, family, loss model and its coefficients,
// the numbers, the frequency range) and registers the material only after all of them pass.
void addMaterial(Loading& loading, const CsvFile& file, const CsvRow& row) {
    const RowCells cells{file, row};
    const std::string_view name = cells.required("material");
    const std::string key = materialNameKey(name);
    // Repeats are found by key across the built-ins and earlier files, so "Kool Mµ 60" and "kool
    // mu 60" collide, both being "kool u 60".
    if (const auto seen = loading.materialOrigin.find(key); seen != loading.materialOrigin.end()) {
        cells.fail("material \"" + std::string(name) + repeats(file, seen->second));
    }
    // size() marks no match; the comparison is byte for byte, so family words are not case-folded.
    std::size_t family = std::size(kMaterialFamilyWords);
    for (std::size_t i = 0; i < std::size(kMaterialFamilyWords); ++i) {
        if (cells.text("family") == kMaterialFamilyWords[i].text) family = i;
    }
    if (family == std::size(kMaterialFamilyWords)) {
        std::vector<std::string_view> words;
        for (const auto& word : kMaterialFamilyWords) words.push_back(word.text);
        cells.fail("family \"" + std::string(cells.text("family")) + "\" is not one of " + wordList(words));
    }
    // The same search: an empty cell matches the "" word and picks LossModel::None.
    std::size_t model = std::size(kLossModelWords);
    for (std::size_t i = 0; i < std::size(kLossModelWords); ++i) {
        if (cells.text("loss_model") == kLossModelWords[i]) model = i;
    }
    if (model == std::size(kLossModelWords)) {
        cells.fail("loss_model \"" + std::string(cells.text("loss_model")) + "\" is not one of " +
                   wordList(kLossModelWords));
    }
    // Only presence is checked here; the values are parsed while the material is built below.
    for (std::string_view needed : kLossModelNeeds[model]) {
        if (cells.text(needed).empty()) {
            cells.fail("loss_model " + std::string(kLossModelWords[model]) + " needs " + std::string(needed));
        }
    }
    const auto positive = [&](std::string_view column) { return cells.number(column, Sign::Positive); };
    const auto any = [&](std::string_view column) { return cells.number(column, Sign::Any); };
    const auto notNegative = [&](std::string_view column) { return cells.number(column, Sign::NotNegative); };
    // The cells are parsed inside this braced list, whose elements are evaluated in order, so the
    // first bad column in that order is the one reported.
    const CoreMaterial material{
        keep(name), keep(cells.text("maker")), kMaterialFamilyWords[family].value,
        positive("initial_permeability"), positive("bsat_25C_T"), positive("bsat_100C_T"),
        positive("density_kg_m3"), kLossModels[model], any("loss_k"), any("loss_alpha"), any("loss_beta"),
        any("loss_a"), any("loss_b"), any("loss_c"), any("loss_d"), notNegative("loss_f_min_hz"),
        notNegative("loss_f_max_hz"), keep(cells.text("source")), true};
    // Both bounds are already parsed as non-negative here; an empty one is NaN and passes.
    cells.inOrder({"loss_f_min_hz", "loss_f_max_hz"});
    // User materials are numbered after every built-in one, the same numbering coreMaterialIndex
    // uses.
    loading.materialByKey.emplace(key, builtInMaterials().size() + loading.materials.size());
    loading.materialOrigin.emplace(key, Origin{std::string(name), &file, row.line});
    loading.materials.push_back(material);
}

// Runs only after every file's materials are in, so the material lookup sees them all.
void addCore(Loading& loading, const CsvFile& file, const CsvRow& row) {
    const RowCells cells{file, row};
    const std::string_view partNumber = cells.required("part_number");
    const std::string key = partNumberKey(partNumber);
    if (const auto seen = loading.partOrigin.find(key); seen != loading.partOrigin.end()) {
        cells.fail("part number \"" + std::string(partNumber) + repeats(file, seen->second));
    }
    const std::string_view materialName = cells.required("material");
    // Looked up by key, so a row may write "kool mu 60" for a material spelt "Kool Mµ 60".
    const auto found = loading.materialByKey.find(materialNameKey(materialName));
    if (found == loading.materialByKey.end()) {
        cells.fail("material \"" + std::string(materialName) +
                   "\" is neither built in nor in a --catalogue file of materials");
    }
    const double outside = cells.requiredNumber("outside_mm", Sign::Positive);
    const double inside = cells.requiredNumber("inside_mm", Sign::Positive);
    const double height = cells.requiredNumber("height_mm", Sign::Positive);
    // The tolerance columns are only checked as positive when present; the values are dropped, and
    // inOrder below parses them again.
    for (std::string_view column : {"outside_min_mm", "outside_max_mm", "inside_min_mm", "inside_max_mm",
                                    "height_min_mm", "height_max_mm"}) {
        cells.number(column, Sign::Positive);
    }
    // Negated so that equal diameters fail too.
    if (!(inside < outside)) {
        cells.fail("inside_mm " + std::string(cells.text("inside_mm")) + " is not below outside_mm " +
                   std::string(cells.text("outside_mm")));
    }
    // E.g. outside_min_mm 40, outside_mm 41.8, outside_max_mm 41 fails with "outside_mm 41.8 is
    // above outside_max_mm 41".
    cells.inOrder({"outside_min_mm", "outside_mm", "outside_max_mm"});
    cells.inOrder({"inside_min_mm", "inside_mm", "inside_max_mm"});
    cells.inOrder({"height_min_mm", "height_mm", "height_max_mm"});
    // The core takes the stored material's name, not the row's spelling; a user material's name
    // views `kept`, not loading.materials, so it stays valid as that vector grows.
    const std::size_t index = found->second;
    const std::string_view material = index < builtInMaterials().size()
                                          ? builtInMaterials()[index].name
                                          : loading.materials[index - builtInMaterials().size()].name;
    loading.cores.push_back({keep(cells.text("maker")), keep(partNumber), material, keep(cells.text("shape")),
                             keep(cells.text("coating")), outside, inside, height, nullptr,
                             keep(cells.text("datasheet_url")), false, true});
    loading.coreMaterialIndex.push_back(index);
    loading.partOrigin.emplace(key, Origin{std::string(partNumber), &file, row.line});
}

// The file at `path` read and its header checked; "" or the problem.
std::string readFile(const std::string& path, CsvFile& file) {
    file.path = path;
    // Bytes outside printable ASCII become ?, non-ASCII ones included whether char is signed or
    // not.
    for (char c : path) file.shownPath += c >= 0x20 && c < 0x7f ? c : '?';
    std::string text;
    // Binary mode, so the bytes reach readCsvRows unchanged.
    std::FILE* stream = std::fopen(path.c_str(), "rb");
    bool failed = stream == nullptr;
    char buffer[4096];
    // Reads 4096 bytes at a time until a short read, an error, or more than kMostBytes: a file of
    // exactly 64 MiB ends on an empty read and is kept, while a device that never ends stops at 64
    // MiB plus 4096 bytes and fails the size check.
    for (std::size_t got = sizeof buffer; !failed && got == sizeof buffer && text.size() <= kMostBytes;) {
        got = std::fread(buffer, 1, sizeof buffer, stream);
        text.append(buffer, got);
        failed = std::ferror(stream) != 0;
    }
    // Saved before fclose, which may set errno itself.
    const int error = errno;
    if (stream != nullptr) std::fclose(stream);
    if (failed) return file.shownPath + ": cannot be read: " + std::strerror(error);
    if (text.size() > kMostBytes) return file.shownPath + ": is larger than 64 MiB, which no catalogue is";
    file.read = readCsvRows(text);
    const auto at = [&](int line, const std::string& message) {
        return file.shownPath + ":" + std::to_string(line) + ": " + message;
    };
    if (!file.read.problem.empty()) return at(file.read.problemLine, file.read.problem);
    if (file.read.rows.empty()) return at(file.read.firstLine, "no header line");
    const CsvRow& header = file.read.rows.front();
    for (std::size_t i = 0; i < header.fields.size(); ++i) {
        // emplace refuses a repeated key, which is how a column named twice is caught.
        if (!file.columns.emplace(header.fields[i], i).second) {
            return at(header.line, "the header names " + header.fields[i] + " twice");
        }
    }
    // A header with part_number counts as cores even if it names family, which the cores' known
    // columns then refuse.
    file.ofCores = file.columns.count("part_number") != 0;
    if (!file.ofCores && file.columns.count("family") == 0) {
        return at(header.line,
                  "the header is neither of cores (no part_number) nor of materials (no family), as in data/");
    }
    const std::span<const std::string_view> known =
        file.ofCores ? std::span<const std::string_view>(kCoreColumns) : std::span<const std::string_view>(kMaterialColumns);
    for (const std::string& name : header.fields) {
        bool isKnown = false;
        for (std::string_view column : known) isKnown = isKnown || column == name;
        if (!isKnown) return at(header.line, "column \"" + name + "\" is not one of data/'s table of " +
                                                 (file.ofCores ? "cores" : "materials"));
    }
    // Cores need only kCoreNeeds; materials need every column but the last, source.
    const std::span<const std::string_view> needs =
        file.ofCores ? std::span<const std::string_view>(kCoreNeeds)
                     : std::span<const std::string_view>(kMaterialColumns).first(std::size(kMaterialColumns) - 1);
    for (std::string_view column : needs) {
        if (file.columns.count(column) == 0) return at(header.line, "the header has no column " + std::string(column));
    }
    // Field counts are checked for every row here, and every file is read before any row is added,
    // so a short row in any file is reported before any cell's problem.
    for (std::size_t i = 1; i < file.read.rows.size(); ++i) {
        const CsvRow& row = file.read.rows[i];
        if (row.fields.size() != header.fields.size()) {
            return at(row.line, std::to_string(header.fields.size()) + " fields expected, " +
                                    std::to_string(row.fields.size()) + " found");
        }
    }
    return "";
}

}  // namespace

std::string loadUserCatalogues(const std::vector<std::string>& paths) {
    // Called before anything else, even when there are no paths.
    useBuiltInTables();
    if (paths.empty()) return "";
    // Sized once and never grown, so no CsvFile moves and each one's column keys keep viewing its
    // header.
    std::vector<CsvFile> files(paths.size());
    // Every file is read and its header checked before any row is added; the first failure is
    // returned.
    for (std::size_t i = 0; i < paths.size(); ++i) {
        const std::string problem = readFile(paths[i], files[i]);
        if (!problem.empty()) return problem;
    }
    Loading loading;
    // Built-in materials keep indices 0 to size-1, with a nullptr file as origin, so repeats of
    // them name the built-in table.
    for (std::size_t i = 0; i < builtInMaterials().size(); ++i) {
        const std::string key = materialNameKey(builtInMaterials()[i].name);
        loading.materialByKey.emplace(key, i);
        loading.materialOrigin.emplace(key, Origin{std::string(builtInMaterials()[i].name), nullptr, 0});
    }
    for (const CatalogueCore& core : builtInCores()) {
        loading.partOrigin.emplace(partNumberKey(core.partNumber), Origin{std::string(core.partNumber), nullptr, 0});
    }
    // All files' materials first, then their cores, so a cores file may come before the file of
    // its materials in `paths`.
    for (bool cores : {false, true}) {
        for (const CsvFile& file : files) {
            if (file.ofCores != cores) continue;
            for (std::size_t i = 1; i < file.read.rows.size(); ++i) {
                try {
                    (cores ? addCore : addMaterial)(loading, file, file.read.rows[i]);
                } catch (const RowProblem& problem) {
                    std::string message = problem.message;  // a cell's line end or tab would break the line
                    // Control bytes 0x00 to 0x1f and 0x7f become ?; bytes above 0x7f, as in UTF-8
                    // names, are kept whether char is signed or not.
                    for (char& c : message) c = (c >= 0 && c < 0x20) || c == 0x7f ? '?' : c;
                    // The first bad row ends the load before useUserTables is called, so nothing
                    // from any file is passed on.
                    return file.shownPath + ":" + std::to_string(problem.line) + ": " + message;
                }
            }
        }
    }
    // The three vectors go over together; the cores and their material indices are parallel.
    useUserTables(loading.materials, loading.cores, loading.coreMaterialIndex);
    return "";
}

}  // namespace ballast
