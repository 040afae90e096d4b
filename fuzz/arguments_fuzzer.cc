// Fuzzes the command line with arbitrary arguments, in process on a memory
// console, and checks what must hold whatever is typed: the run returns 0, 1
// or 2; a refusal (2, or 1 for too few --turns or no least-loss gap) writes
// nothing on standard output and ends its message with the pointer to --help,
// which no other run writes; every other message line begins with "ballast: " and holds no
// control byte; output and messages are UTF-8 (what was typed is shown in
// ASCII, the catalogue's names are UTF-8); no figure on standard output or
// in a message is an infinity or a NaN; and what a run that succeeds writes
// is whole: json (it begins with '{' or '[') parses, and a sweep's trials in
// it all have the same fields; csv (its first line a header of keys: commas
// and no space) has the
// same number of fields in every record.
//
// The input is the argument words, each ended by a NUL (the last one need
// not be); argv[0] is "ballast". An input with no word, or more than
// kMostWords, is skipped, and so is one that asks for a picture.
//
// Bounding the work: a sweep may ask for up to 10 million rows, far too slow
// and too large for a fuzzer's input. Before the run, every word that could
// be a --sweep's value (the whole word, as in "--sweep 0:1:0.1", and what
// follows its first '=', as in "--sweep=0:1:0.1" or an abbreviation of it)
// and looks like FROM:TO:STEP, each part starting with a number, has its
// rows counted roughly as (TO - FROM) / STEP + 1 with strtod, which reads
// every number the program reads (and more), ignoring the unit suffix, which
// is one for all three parts. The input is skipped when these counts add up
// to more than kMostSweepRows, or when one cannot be counted (an infinite or
// NaN count). Strtod's rounding moves a count by at most one, so the bound
// holds up to a row or two. A part that is not a number makes the program
// refuse the sweep, so it gives no rows. Sweeps are thus fuzzed, up to
// kMostSweepRows rows in all; every other gap source gives one row per word.
#include <cctype>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "command_line/command_line.h"
#include "console/console.h"

namespace {

constexpr std::size_t kMostWords = 64;
constexpr double kMostSweepRows = 10000;

constexpr std::string_view kTryHelp = "Try 'ballast --help' for more information.";
constexpr std::string_view kPrefix = "ballast: ";

void require(bool holds) {
    if (!holds) std::abort();
}

bool startsWith(std::string_view text, std::string_view start) { return text.substr(0, start.size()) == start; }

bool endsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// The rows a sweep value `text` gives, roughly; 0 when it is no FROM:TO:STEP
// of numbers or gives no row; infinity or NaN when it cannot be told.
double roughSweepRows(const std::string& text) {
    const std::size_t first = text.find(':');
    if (first == std::string::npos) return 0;
    const std::size_t second = text.find(':', first + 1);
    if (second == std::string::npos || text.find(':', second + 1) != std::string::npos) return 0;
    const std::string parts[3] = {text.substr(0, first), text.substr(first + 1, second - first - 1),
                                  text.substr(second + 1)};
    double values[3];
    for (int i = 0; i < 3; ++i) {
        const char* start = parts[i].c_str();
        char* end = nullptr;
        values[i] = std::strtod(start, &end);
        if (end == start) return 0;  // not a number: the sweep is refused
    }
    const double from = values[0], to = values[1], step = values[2];
    if (std::isnan(from) || std::isnan(to) || std::isnan(step)) return std::numeric_limits<double>::quiet_NaN();
    if (!(step > 0) || from > to) return 0;  // refused: STEP not above 0, or FROM above TO
    return (to - from) / step + 1;
}

// Whether the words may ask for more sweep rows than a run of the fuzzer
// should write.
bool tooManyRows(const std::vector<std::string>& words) {
    double rows = 0;
    for (const std::string& word : words) {
        rows += roughSweepRows(word);
        const std::size_t equals = word.find('=');
        if (equals != std::string::npos) rows += roughSweepRows(word.substr(equals + 1));
        if (!(rows <= kMostSweepRows)) return true;
    }
    return false;
}

// Whether the words may ask for a picture: --plot or an abbreviation of it
// ("--pl" is already unique). A picture starts gnuplot and leaves a file
// where the fuzzer runs, so such inputs are skipped; the pictures have tests
// of their own.
bool asksForPicture(const std::vector<std::string>& words) {
    for (const std::string& word : words) {
        if (startsWith(word, "--pl")) return true;
    }
    return false;
}

// Whether `token` is an infinity or a NaN as a number formatter could write
// it: "inf", "-inf", "Infinity", "nan", "-nan", "NaN(...)".
bool isNotAFigure(std::string_view token) {
    if (!token.empty() && (token[0] == '+' || token[0] == '-')) token.remove_prefix(1);
    std::string lower;
    for (char c : token) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower == "inf" || lower == "infinity" || lower == "nan" || startsWith(lower, "nan(");
}

// The words of `text` between the separators of csv, json, tables and
// messages.
std::vector<std::string_view> tokens(std::string_view text) {
    constexpr std::string_view kSeparators = ",:;=[]{}() \t\r\n\"'";
    std::vector<std::string_view> found;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t start = text.find_first_not_of(kSeparators, at);
        if (start == std::string_view::npos) break;
        std::size_t end = text.find_first_of(kSeparators, start);
        if (end == std::string_view::npos) end = text.size();
        found.push_back(text.substr(start, end - start));
        at = end;
    }
    return found;
}

// No figure in `text` is an infinity or a NaN. A message may quote what was
// typed, so there a token found in some word is the user's own.
void checkFigures(std::string_view text, const std::vector<std::string>& typed) {
    for (std::string_view token : tokens(text)) {
        if (!isNotAFigure(token)) continue;
        bool quoted = false;
        for (const std::string& word : typed) quoted = quoted || word.find(token) != std::string::npos;
        require(quoted);
    }
}

std::vector<std::string_view> linesOf(std::string_view text, std::string_view end) {
    std::vector<std::string_view> lines;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t stop = text.find(end, at);
        require(stop != std::string_view::npos);  // every line is ended
        lines.push_back(text.substr(at, stop - at));
        at = stop + end.size();
    }
    return lines;
}

// Whether `text` is UTF-8: what is typed is shown in ASCII, the names of
// the catalogue are in UTF-8.
bool isUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        // The sequence's length, the least code point it may carry, and the
        // bits of its first byte.
        std::size_t length = 1;
        unsigned least = 0;
        unsigned code = lead;
        if (lead >= 0xf0 && lead < 0xf5) {
            length = 4;
            least = 0x10000;
            code = lead & 0x07u;
        } else if (lead >= 0xe0 && lead < 0xf0) {
            length = 3;
            least = 0x800;
            code = lead & 0x0fu;
        } else if (lead >= 0xc2 && lead < 0xe0) {
            length = 2;
            least = 0x80;
            code = lead & 0x1fu;
        } else if (lead >= 0x80) {
            return false;
        }
        if (text.size() - i < length) return false;
        for (std::size_t k = 1; k < length; ++k) {
            const unsigned char next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xc0u) != 0x80) return false;
            code = (code << 6) | (next & 0x3fu);
        }
        if (code < least || code > 0x10ffff || (code >= 0xd800 && code < 0xe000)) return false;
        i += length;
    }
    return true;
}

// Standard error: lines of "ballast: ..." with no control byte, and the
// pointer to --help last of all exactly when the command line was refused.
void checkMessages(std::string_view err, bool refused) {
    const std::vector<std::string_view> lines = linesOf(err, "\n");
    require(!refused || (lines.size() >= 2 && lines.back() == kTryHelp));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (refused && i + 1 == lines.size()) continue;
        require(startsWith(lines[i], kPrefix));
        for (char c : lines[i]) require(static_cast<unsigned char>(c) >= 0x20 && c != 0x7f);
    }
}

// Csv: records of fields, a field in double quotes when it must be (a
// quote inside doubled), "\n" after every record, the same number of
// fields in each, and no field an infinity or a NaN.
void checkCsv(std::string_view out) {
    require(endsWith(out, "\n"));
    std::size_t columns = 0;  // of the first record
    std::size_t fields = 1;
    std::string field;
    bool quoted = false;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const char c = out[i];
        if (quoted) {
            if (c != '"') {
                field += c;
            } else if (i + 1 < out.size() && out[i + 1] == '"') {
                field += c;
                ++i;
            } else {
                quoted = false;
                require(i + 1 < out.size() && (out[i + 1] == ',' || out[i + 1] == '\n'));
            }
        } else if (c == '"') {
            require(field.empty() && (i == 0 || out[i - 1] == ',' || out[i - 1] == '\n'));
            quoted = true;
        } else if (c == ',' || c == '\n') {
            require(!isNotAFigure(field));
            field.clear();
            if (c == ',') {
                ++fields;
                continue;
            }
            if (columns == 0) columns = fields;
            require(fields == columns);
            fields = 1;
        } else {
            require(c != '\n');
            field += c;
        }
    }
    require(!quoted);
}

// No string of a json document is an infinity or a NaN (no number can be).
void checkJsonStrings(const nlohmann::json& value) {
    if (value.is_string()) {
        require(!isNotAFigure(value.get<std::string>()));
    } else if (value.is_structured()) {
        for (const nlohmann::json& item : value) checkJsonStrings(item);
    }
}

// Json: one document that parses; the trials of a sweep all have the same
// fields.
void checkJson(std::string_view out) {
    require(endsWith(out, "\n"));
    nlohmann::json document;
    try {
        document = nlohmann::json::parse(out);
    } catch (const nlohmann::json::exception&) {
        require(false);
    }
    checkJsonStrings(document);
    if (!document.is_object() || !document.contains("trials")) return;
    require(document.contains("inputs") && document["inputs"].is_object());
    const nlohmann::json& trials = document["trials"];
    require(trials.is_array());
    for (const nlohmann::json& trial : trials) {
        require(trial.is_object() && trial.size() == trials[0].size());
        for (const auto& field : trial.items()) require(trials[0].contains(field.key()));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> words;
    for (std::size_t at = 0; at < input.size();) {
        std::size_t end = input.find('\0', at);
        if (end == std::string_view::npos) end = input.size();
        words.emplace_back(input.substr(at, end - at));
        if (words.size() > kMostWords) return 0;
        at = end + 1;
    }
    if (words.empty() || tooManyRows(words) || asksForPicture(words)) return 0;

    std::string program = "ballast";
    std::vector<char*> argv{program.data()};
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    // getopt_long may reorder argv; the words keep their text.
    ballast::Console console = ballast::memoryConsole("");
    const int status = ballast::runCommandLine(console, static_cast<int>(argv.size() - 1), argv.data());
    const std::string& out = ballast::keptOutput(console);
    const std::string& err = ballast::keptMessages(console);

    require(status == 0 || status == 1 || status == 2);
    const bool refused = endsWith(err, std::string("\n") + std::string(kTryHelp) + "\n");
    require(status != 2 || refused);
    require(!refused || (status != 0 && out.empty()));
    require(isUtf8(out) && isUtf8(err));
    checkMessages(err, refused);
    checkFigures(err, words);

    // What a run that succeeded wrote: json, csv, or text (a table, a
    // listing, the help or the version).
    if (status != 0) return 0;
    if (startsWith(out, "{") || startsWith(out, "[")) {
        checkJson(out);
    } else if (const std::string_view first = std::string_view(out).substr(0, out.find('\n'));
               first.find(',') != std::string_view::npos && first.find(' ') == std::string_view::npos) {
        checkCsv(out);
    } else {
        checkFigures(out, {});
    }
    return 0;
}
