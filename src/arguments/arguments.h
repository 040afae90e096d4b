// Reading the command line's arguments into a checked request: every option
// of the option table with its value, the rules of the design (voltage,
// current, frequency and area above 0, the inside diameter above 0 and below
// the outside one, the permeability at least 1, gaps at least 0) and of the
// options that go together. The last of a repeated option wins, but gaps
// accumulate in the order given.
//
// Every message about an option has one shape, naming the option by its long
// name and its value as typed: "option '--voltage': '1e309' is not a finite
// number"; a message names only options that were given.
#pragma once

#include <string>

#include "arguments/request.h"

namespace ballast {

struct ArgumentsRead {
    Request request;
    std::string problem;  // "" when the arguments were read; else the message, without "ballast: "
};

// Reads argv[1] to argv[argc - 1]. Not reentrant: it uses getopt_long.
ArgumentsRead readArguments(int argc, char* const argv[]);

}  // namespace ballast
