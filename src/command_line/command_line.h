// The command-line front end: the same calculator as the dialogue, driven by
// options, for scripts, sweeps and spreadsheets. A pipeline: the arguments
// are read into the engine's checked request and a header of what was typed
// (arguments/), the engine gives the request's gaps and each gap its row
// (trials/), and the writer of the format asked for writes the rows to
// standard output. It never touches the report file.
#pragma once

#include "console/console.h"

namespace ballast {

// Runs the command line `argv` (argc > 1) on `console`. Returns the exit
// status: 0 when every row was written; 1 when standard output failed, a
// picture could not be drawn, or a question has no answer (--turns fewer than
// the core needs, no least-loss gap, a search in which nothing works); 2 for
// a command line that cannot be carried out (with the message on standard
// error and a pointer to --help), among them a design whose results are not
// finite numbers.
int runCommandLine(Console& console, int argc, char** argv);

// The --version text.
extern const char* const kVersionText;

}  // namespace ballast
