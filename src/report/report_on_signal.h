// The report when the run is ended by a signal: an interrupt (Ctrl-C), a
// termination request or a hang-up after at least one completed trial leaves
// that trial's report, as the end of input does, and the process then ends by
// the same signal; before any completed trial the report stays empty, as it
// was made at the start.
//
// The record of the last completed trial is kept after every trial, a copy of
// a few numbers, and the handler makes the report's text from it with the
// formatter that allocates nothing (it, write, close and raise are safe in a
// handler): a trial costs the dialogue no more than that copy. The awkward case: a signal while the report is being written the
// ordinary way. The signals are held back for that time, and one that came
// meanwhile ends the process once the report is whole.
#pragma once

#include "design/design.h"

namespace ballast {

// Installs the handlers for SIGINT, SIGTERM and SIGHUP; `reportFd` is the open
// report's descriptor, or -1 when there is none.
void armReportOnSignal(int reportFd);

// Keeps `trial`, a completed trial, as the one whose report a signal writes
// from now on.
void keepReportForSignal(const BallastDesign& trial);

// Holds the signals back while the report is written the ordinary way, and
// lets them through again.
void holdSignals();
void releaseSignals();

}  // namespace ballast
