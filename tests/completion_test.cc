// The bash completion as the shell runs it: completion/ballast.bash sourced,
// its function called on the words typed so far with the built program on
// PATH, and what it offers.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "program_run.h"

namespace ballast::testing {
namespace {

// The completions offered for `words` (the last one the word being typed),
// in a folder that holds the file sweep.png.
std::vector<std::string> completions(const std::vector<std::string>& words) {
    TempFolder folder;
    std::filesystem::create_directory(folder.path + "/bin");
    std::filesystem::create_symlink(BALLAST_EXE, folder.path + "/bin/ballast");
    std::ofstream(folder.path + "/sweep.png") << "";
    std::string command = "cd '" + folder.path + "' && PATH='" + folder.path +
                          "/bin':\"$PATH\" bash -c 'source " BALLAST_SOURCE_DIR
                          "/completion/ballast.bash; COMP_WORDS=(\"$@\"); COMP_CWORD=$(($# - 1)); _ballast; "
                          "printf \"%s\\n\" \"${COMPREPLY[@]}\"' _";
    for (const std::string& word : words) command += " '" + word + "'";
    std::FILE* pipe = ::popen(command.c_str(), "r");
    std::string out;
    std::array<char, 4096> chunk;
    for (std::size_t got; (got = std::fread(chunk.data(), 1, chunk.size(), pipe)) > 0;) out.append(chunk.data(), got);
    EXPECT_EQ(0, ::pclose(pipe));
    std::vector<std::string> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty()) lines.push_back(line);
    }
    return lines;
}

TEST(Completion, OptionsWordsPartsMaterialsAndFiles) {
    using Words = std::vector<std::string>;
    const struct {
        Words typed;
        Words offered;
    } cases[] = {
        {{"ballast", "--for"}, {"--format="}},
        {{"ballast", "--sea"}, {"--search"}},
        {{"ballast", "--format", "="}, {"table", "csv", "json"}},  // "--format=", split at "=" by bash
        {{"ballast", "--format", "=", "c"}, {"csv"}},
        {{"ballast", "--format", ""}, {"table", "csv", "json"}},
        {{"ballast", "--insulation", ""}, {"single", "heavy", "triple", "quad"}},
        {{"ballast", "--family", "i"}, {"iron_powder"}},
        {{"ballast", "--core", "T107"}, {"T107/65/25-3C94"}},
        {{"ballast", "--core", "t10"},
         {"T102/66/15-3C90", "T107/65/25-3C94", "T106-2", "T106-8", "T106-18", "T106-26", "T106-40", "T106-52"}},
        {{"ballast", "--material", "3C9"}, {"3C90", "3C94"}},
        {{"ballast", "--material", "Kool\\ M\xc2\xb5\\ H"},
         {"Kool\\ M\xc2\xb5\\ H\xc6\x92\\ 26", "Kool\\ M\xc2\xb5\\ H\xc6\x92\\ 40", "Kool\\ M\xc2\xb5\\ H\xc6\x92\\ 60"}},
        {{"ballast", "--plot", "sw"}, {"sweep.png"}},
        {{"ballast", "-V", ""}, {}},  // a number: nothing to offer
    };
    for (const auto& c : cases) {
        std::string typed;
        for (const std::string& word : c.typed) typed += word + " ";
        SCOPED_TRACE(typed);
        EXPECT_EQ(c.offered, completions(c.typed));
    }
}

}  // namespace
}  // namespace ballast::testing
