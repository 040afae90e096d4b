// The command line's arguments read in process for their tests: the example
// design's words, the argv that main would get, and the request read from it.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "arguments/arguments.h"
#include "design/design.h"

namespace ballast::testing {

inline const std::vector<std::string> kExample = {"-V", "120", "-I", "1.2", "-f", "60", "--outside", "4",
                                           "--inside", "2", "-A", "1", "-u", "2000"};
inline const Design kExampleDesign = designOf(120, 1.2, 60, 4, 2, 1, 2000);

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

// The design's request of arguments that must be right.
inline TrialRequest requestOf(const std::vector<std::string>& args) {
    const ArgumentsRead read = readArgs(args);
    EXPECT_EQ("", read.problem);
    return read.rows;
}

}  // namespace ballast::testing
