// The command-line front end: the same calculator as the dialogue, driven by
// options, for scripts, sweeps and spreadsheets. A pipeline: the arguments
// are read into a checked request, the request gives its gaps, each gap its
// row, and one writer per format writes the rows to standard output. It
// never touches the report file.
#pragma once

#include "console/console.h"

namespace ballast {

// Runs the command line `argv` (argc > 1) on `console`. Returns the exit
// status: 0 when every row was written; 1 when standard output failed or
// --turns asks fewer turns than the core needs; 2 for a command line that
// cannot be carried out (with the message on standard error and a pointer to
// --help), among them a design whose results are not finite numbers.
int runCommandLine(Console& console, int argc, char** argv);

// The --version text.
extern const char* const kVersionText;

}  // namespace ballast
