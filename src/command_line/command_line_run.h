// The command line run in process for its tests: a whole run on a memory
// console with its status, its standard output and its messages.
#pragma once

#include <charconv>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "arguments/arguments_run.h"
#include "command_line/command_line.h"

namespace ballast::testing {

inline const std::string kTryHelp = "\nTry 'ballast --help' for more information.\n";

struct Outcome {
    int status;
    std::string out;
    std::string err;
};

inline Outcome run(const std::vector<std::string>& args) {
    Argv argv(args);
    Console console = memoryConsole("");
    const int status = runCommandLine(console, argv.count(), argv.pointers.data());
    return {status, keptOutput(console), keptMessages(console)};
}

inline double numberOf(const std::string& text) {
    double value = -1;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    EXPECT_TRUE(result.ec == std::errc{} && result.ptr == text.data() + text.size()) << "'" << text << "'";
    return value;
}

inline std::vector<std::string> split(const std::string& line, char separator) {
    std::vector<std::string> fields;
    std::string field;
    std::istringstream in(line);
    while (std::getline(in, field, separator)) fields.push_back(field);
    if (!line.empty() && line.back() == separator) fields.push_back("");
    return fields;
}

// The csv's lines without their LF; each must have had one, and no CR.
inline std::vector<std::string> csvLines(const std::string& out) {
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (at < out.size()) {
        const std::size_t end = out.find('\n', at);
        EXPECT_NE(std::string::npos, end) << "a line without LF";
        if (end == std::string::npos) break;
        lines.push_back(out.substr(at, end - at));
        EXPECT_EQ(std::string::npos, lines.back().find('\r')) << lines.back();
        at = end + 1;
    }
    return lines;
}

}  // namespace ballast::testing
