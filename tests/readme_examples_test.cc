// Every example of the README runs as written: each line "    $ COMMAND" of
// the README is run by the shell in a fresh folder where build/ballast is the
// built program and tests/fixtures the project's, must end with exit status
// 0, and must print exactly the lines shown under it (when any are shown).
#include <gtest/gtest.h>

#include <unistd.h>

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

struct Example {
    std::string command;
    std::string shown;  // the lines under it, "" when none are
};

std::vector<Example> readmeExamples() {
    std::ifstream file(BALLAST_SOURCE_DIR "/README.md");
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    std::vector<Example> examples;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].rfind("    $ ", 0) != 0) continue;
        Example example{lines[i].substr(6), ""};
        std::size_t j = i + 1;
        // The output: lines indented by four, and the empty lines among them.
        for (; j < lines.size() && lines[j].rfind("    $ ", 0) != 0; ++j) {
            if (!lines[j].empty() && lines[j].rfind("    ", 0) != 0) break;
            example.shown += (lines[j].empty() ? "" : lines[j].substr(4)) + "\n";
        }
        while (example.shown.size() >= 2 && example.shown.substr(example.shown.size() - 2) == "\n\n") {
            example.shown.pop_back();
        }
        if (example.shown == "\n") example.shown.clear();
        examples.push_back(example);
        i = j - 1;
    }
    return examples;
}

// Runs `command` with the shell in `folder`; its standard output, lines
// without their trailing blanks, and its exit status.
std::string runCommand(const std::string& folder, const std::string& command, int& status) {
    const std::string line = "cd '" + folder + "' && " + command;
    std::FILE* pipe = ::popen(line.c_str(), "r");
    std::string out;
    std::array<char, 4096> chunk;
    for (std::size_t got; (got = std::fread(chunk.data(), 1, chunk.size(), pipe)) > 0;) out.append(chunk.data(), got);
    status = ::pclose(pipe);
    std::string tidy;
    std::istringstream in(out);
    for (std::string text; std::getline(in, text);) {
        if (!text.empty() && text.back() == '\r') text.pop_back();
        while (!text.empty() && text.back() == ' ') text.pop_back();
        tidy += text + "\n";
    }
    return tidy;
}

TEST(Readme, EveryExampleRunsAndPrintsWhatItShows) {
    const std::vector<Example> examples = readmeExamples();
    ASSERT_GE(examples.size(), 10u);
    for (const Example& example : examples) {
        SCOPED_TRACE(example.command);
        EXPECT_EQ(std::string::npos, example.command.find("...")) << "a placeholder";
        TempFolder folder;
        std::filesystem::create_directory(folder.path + "/build");
        std::filesystem::create_symlink(BALLAST_EXE, folder.path + "/build/ballast");
        std::filesystem::create_directory(folder.path + "/tests");
        std::filesystem::create_directory_symlink(BALLAST_SOURCE_DIR "/tests/fixtures", folder.path + "/tests/fixtures");
        int status = -1;
        const std::string out = runCommand(folder.path, example.command, status);
        EXPECT_EQ(0, status);
        if (!example.shown.empty()) {
            EXPECT_EQ(example.shown, out);
        }
    }
}

}  // namespace
}  // namespace ballast::testing
