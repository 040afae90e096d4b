// Reading the command line's arguments into the engine's checked request
// (a design's rows, or a search) and the header the writers and messages
// take from the typing: every option of the option table with its value, the
// rules of the design (voltage, current, frequency and area above 0, the
// inside diameter above 0 and below the outside one, the permeability at
// least 1, gaps at least 0) and of the options that go together. The last of
// a repeated option wins, but gaps and --catalogue files accumulate in the
// order given.
//
// Every message about an option has one shape, naming the option by its long
// name and its value as typed: "option '--voltage': '1e309' is not a finite
// number"; a message names only options that were given.
#pragma once

#include <string>

#include "arguments/rows_header.h"
#include "trials/search_request.h"
#include "trials/trial_request.h"

namespace ballast {

enum class Action { Rows, Help, Version, ListCores, ListMaterials, Search };

struct ArgumentsRead {
    Action action = Action::Rows;
    TrialRequest rows;      // with Action::Rows
    SearchRequest search;   // with Action::Search
    RowsHeader header;      // the format, the picture and the texts as typed
    std::string listText;   // with a listing: what a listed entry must hold
    std::string problem;    // "" when the arguments were read; else the message, without "ballast: "
};

// Reads argv[1] to argv[argc - 1]. Not reentrant: it uses getopt_long.
ArgumentsRead readArguments(int argc, char* const argv[]);

}  // namespace ballast
