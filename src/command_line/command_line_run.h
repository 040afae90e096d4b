// The command line run in process for its tests: arguments read into a
// request, or a whole run on a memory console with its status, its standard
// output and its messages.
#pragma once

#include <charconv>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "command_line/arguments.h"
#include "command_line/command_line.h"
#include "design/design.h"

namespace ballast::testing {

inline const std::vector<std::string> kExample = {"-V", "120", "-I", "1.2", "-f", "60", "--outside", "4",
                                           "--inside", "2", "-A", "1", "-u", "2000"};
inline const Design kExampleDesign = designOf(120, 1.2, 60, 4, 2, 1, 2000);
inline const std::string kTryHelp = "\nTry 'ballast --help' for more information.\n";

inline std::vector<std::string> exampleWith(std::vector<std::string> more) {
    std::vector<std::string> args = kExample;
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

// The argument words of `args` after the program's name, as main gets them:
// the words and their argv, which points into them.
struct Argv {
    std::vector<std::string> words;
    std::vector<char*> pointers;

    explicit Argv(const std::vector<std::string>& args) : words{"ballast"} {
        words.insert(words.end(), args.begin(), args.end());
        for (std::string& word : words) pointers.push_back(word.data());
        pointers.push_back(nullptr);
    }
    int count() const { return static_cast<int>(words.size()); }
};

// The arguments `args` read into a request, or the problem with them.
inline ArgumentsRead readArgs(const std::vector<std::string>& args) {
    Argv argv(args);
    return readArguments(argv.count(), argv.pointers.data());
}

// The request of arguments that must be right.
inline Request requestOf(const std::vector<std::string>& args) {
    const ArgumentsRead read = readArgs(args);
    EXPECT_EQ("", read.problem);
    return read.request;
}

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

// The csv's lines without their CRLF; each must have had one.
inline std::vector<std::string> csvLines(const std::string& out) {
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (at < out.size()) {
        const std::size_t end = out.find("\r\n", at);
        EXPECT_NE(std::string::npos, end) << "a line without CRLF";
        if (end == std::string::npos) break;
        lines.push_back(out.substr(at, end - at));
        at = end + 2;
    }
    return lines;
}

}  // namespace ballast::testing
