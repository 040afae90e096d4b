// The manual page as a reader gets it: it documents every option of the
// option table, renders within 80 columns, and each example command runs when
// pasted, its continued lines joined as the shell joins them.
#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "arguments/option_table.h"
#include "arguments/rows_header.h"
#include "numbers/shortest_text.h"
#include "program_run.h"
#include "trials/search_request.h"
#include "trials/wound_design.h"
#include "winding/wire.h"

namespace ballast::testing {
namespace {

const std::string kPage = BALLAST_SOURCE_DIR "/man/ballast.1";

std::vector<std::string> sourceLines() {
    std::ifstream file(kPage);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    return lines;
}

// "--max-fill" as roff writes it: "\-\-max\-fill".
std::string inRoff(const std::string& text) {
    std::string roff;
    for (char c : text) roff += c == '-' ? std::string("\\-") : std::string(1, c);
    return roff;
}

// What `command` writes on standard output, and its exit status.
std::string outputOf(const std::string& command, int& status) {
    std::FILE* pipe = ::popen(command.c_str(), "r");
    std::string out;
    std::array<char, 4096> chunk;
    for (std::size_t got; (got = std::fread(chunk.data(), 1, chunk.size(), pipe)) > 0;) out.append(chunk.data(), got);
    status = ::pclose(pipe);
    return out;
}

// The page rendered for a terminal of 80 columns on `device` (ascii or utf8):
// what a reader sees, and apart from it what troff says about the page.
struct Rendering {
    std::string page;
    std::string warnings;
};

Rendering renderedOn(const std::string& device) {
    const std::string groff = "groff -ww -man -T" + device + " -rLL=80n -P-cbu '" + kPage + "'";
    Rendering rendering;
    int status = -1;
    rendering.page = outputOf(groff + " 2>/dev/null", status);
    EXPECT_EQ(0, status) << device;
    rendering.warnings = outputOf(groff + " 2>&1 >/dev/null", status);
    return rendering;
}

std::string rendered() { return renderedOn("ascii").page; }

// Every option is the tag of an entry of its own: the line after a .TP names
// it, with its short letter when it has one.
TEST(ManualPage, EveryOptionOfTheTableHasAnEntry) {
    const std::vector<std::string> lines = sourceLines();
    ASSERT_FALSE(lines.empty());
    for (const OptionSpec& option : optionTable()) {
        const std::string name = inRoff("--" + std::string(option.name));
        bool found = false;
        for (std::size_t i = 1; i < lines.size() && !found; ++i) {
            if (lines[i - 1] != ".TP") continue;
            const std::string& tag = lines[i];
            const std::size_t at = tag.find(name);
            if (at == std::string::npos) continue;
            const std::size_t after = at + name.size();
            if (after < tag.size() && (std::isalnum(static_cast<unsigned char>(tag[after])) || tag[after] == '\\')) {
                continue;  // "--max" in "--max-fill"
            }
            found = option.letter == 0 || tag.find(std::string("\\-") + option.letter + " ") != std::string::npos;
        }
        EXPECT_TRUE(found) << option.name;
    }
}

// On a terminal that shows ASCII only, and on one that shows UTF-8, troff
// finds every sign the page uses and has nothing to say; each line fits in 80
// columns (counted in characters, not bytes).
TEST(ManualPage, RendersWithin80ColumnsWithoutWarnings) {
    for (const std::string device : {"ascii", "utf8"}) {
        const Rendering rendering = renderedOn(device);
        EXPECT_EQ("", rendering.warnings) << device;
        std::istringstream lines(rendering.page);
        std::size_t count = 0;
        for (std::string line; std::getline(lines, line); ++count) {
            std::size_t columns = 0;
            for (char c : line) columns += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
            EXPECT_LE(columns, 80u) << device << ": " << line;
        }
        EXPECT_GT(count, 100u) << device;
    }
}

// Words stand apart: a phrase left unquoted on a font-alternating line
// (.RB, .BR, ...) is rendered with its words run together ("fits,the").
TEST(ManualPage, NoWordsRunTogether) {
    const std::string page = rendered();
    for (std::size_t i = 1; i + 1 < page.size(); ++i) {
        const bool between = std::islower(static_cast<unsigned char>(page[i - 1])) &&
                             std::islower(static_cast<unsigned char>(page[i + 1]));
        if (between && (page[i] == ',' || page[i] == ';')) {
            const std::size_t from = page.rfind('\n', i);
            ADD_FAILURE() << page.substr(from + 1, page.find('\n', i) - from - 1);
        }
    }
}

// Each "$ " line of the rendered page, with the lines a backslash continues,
// runs as pasted: a backslash written as a bare "\" at the end of a roff line
// would instead join the lines in the rendering and leave none.
TEST(ManualPage, EveryExampleRunsAsPasted) {
    std::istringstream lines(rendered());
    std::vector<std::string> commands;
    bool continued = false;
    for (std::string line; std::getline(lines, line);) {
        const std::size_t start = line.find_first_not_of(' ');
        if (start == std::string::npos) continue;
        std::string text = line.substr(start);
        if (continued) {
            commands.back() += "\n" + text;
        } else if (text.rfind("$ ", 0) == 0) {
            commands.push_back(text.substr(2));
        } else {
            continue;
        }
        continued = !text.empty() && text.back() == '\\';
    }
    ASSERT_GE(commands.size(), 4u);
    std::size_t joined = 0;
    for (const std::string& command : commands) {
        SCOPED_TRACE(command);
        if (command.find("\\\n") != std::string::npos) ++joined;
        TempFolder folder;
        std::filesystem::create_directory(folder.path + "/bin");
        std::filesystem::create_symlink(BALLAST_EXE, folder.path + "/bin/ballast");
        int status = -1;
        const std::string inFolder = "cd '" + folder.path + "' && PATH='" + folder.path + "/bin':\"$PATH\" && ";
        outputOf(inFolder + command + " >/dev/null 2>&1", status);
        EXPECT_EQ(0, status);
    }
    EXPECT_GE(joined, 2u);  // the examples written on two lines are two
}

// The lines of option `name`'s entry in `lines` (the page's source, or the
// --help text), from the one that names it to the next entry, joined by
// spaces: a phrase may be broken across lines.
std::string entryOf(const std::vector<std::string>& lines, const std::string& name, bool roff) {
    const std::string tag = roff ? inRoff("--" + name) + " =" : "--" + name + "=";
    const std::string bareTag = roff ? inRoff("--" + name) : "--" + name;
    std::string entry;
    bool in = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (!in) {
            const bool tagLine = roff ? i > 0 && lines[i - 1] == ".TP" : line.rfind("  ", 0) == 0 && line.find(" -") < 8;
            const std::size_t at = line.find(tag);
            const std::size_t bare = line.find(bareTag);
            const bool named = at != std::string::npos ||
                               (bare != std::string::npos && bare + bareTag.size() == line.size());
            if (tagLine && named) {
                in = true;
                entry = line;
            }
            continue;
        }
        const bool next = roff ? line.rfind(".TP", 0) == 0 || line.rfind(".PP", 0) == 0 || line.rfind(".SS", 0) == 0
                               : line.empty() || line[0] != ' ' || line.find_first_not_of(' ') < 8;
        if (next) break;
        entry += " " + line;
    }
    return entry;
}

std::string withDefault(std::string phrase, const std::string& value) {
    return phrase.replace(phrase.find("{}"), 2, value);
}

std::string numberText(double value) {
    std::string text;
    appendShortest(text, value);
    return text;
}

// The defaults the page and --help state are the code's named constants:
// each phrase, with the constant's number or word where "{}" stands, is in
// the option's entry of the page and in its lines of --help.
TEST(ManualPage, TheDefaultsAreTheCodes) {
    const struct {
        const char* option;
        std::string value;
        const char* onPage;
        const char* inHelp;
    } cases[] = {
        {"max-fill", numberText(kDefaultMaxFillPercent), "(default {};", "(default {};"},
        {"current-density", numberText(kDefaultCurrentDensity), "(default {})", "(default {})"},
        {"ambient", numberText(kDefaultAmbientC), "(default {},", "(default {},"},
        {"max-rise", numberText(kDefaultMaxRiseC), "(default {})", "(default {})"},
        {"max-current-density", numberText(kDefaultMaxCurrentDensity), "(default {})", "(default {})"},
        {"top", std::to_string(kDefaultTop), "(default {};", "(default {})"},
        {"rank", std::string(rankName(kDefaultSearchRank)), "by {} (the default", "by {} (the default"},
        {"designs-per-core", std::to_string(kDefaultDesignsPerCore), "(default {})", "(default {})"},
        {"max-flux-percent", numberText(kDefaultMaxFluxPercent), "(default {})", "(default {})"},
        {"insulation", std::string(insulationName(kDefaultInsulation)), "({} by default;", " {} (the default)"},
        {"format", std::string(wordOf(std::span<const Word<OutputFormat>>(kOutputFormatWords), kDefaultOutputFormat)),
         "; {} is the default", " {} (the default)"},
    };
    const std::vector<std::string> page = sourceLines();
    std::vector<std::string> help;
    std::istringstream helpLines(helpText());
    for (std::string line; std::getline(helpLines, line);) help.push_back(line);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option);
        const std::string onPage = entryOf(page, c.option, true);
        const std::string inHelp = entryOf(help, c.option, false);
        ASSERT_NE("", onPage);
        ASSERT_NE("", inHelp);
        EXPECT_NE(std::string::npos, onPage.find(withDefault(c.onPage, c.value))) << onPage;
        EXPECT_NE(std::string::npos, inHelp.find(withDefault(c.inHelp, c.value))) << inHelp;
    }
}

}  // namespace
}  // namespace ballast::testing
