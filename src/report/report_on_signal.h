// The report when the run is ended by a signal: an interrupt (Ctrl-C), a
// termination request or a hang-up after at least one completed trial leaves
// that trial's report, as the end of input does, and the process then ends by
// the same signal; before any completed trial the report stays empty, as it
// was made at the start.
//
// The report's text is made after every completed trial, so the signal's
// handler only writes bytes already made (write, close and raise are safe in a
// handler). The awkward case: a signal while the report is being written the
// ordinary way. The signals are held back for that time, and one that came
// meanwhile ends the process once the report is whole.
#pragma once

#include <string_view>

namespace ballast {

// Installs the handlers for SIGINT, SIGTERM and SIGHUP; `reportFd` is the open
// report's descriptor, or -1 when there is none.
void armReportOnSignal(int reportFd);

// Keeps `text` as the report a signal writes from now on.
void keepReportForSignal(std::string_view text);

// Holds the signals back while the report is written the ordinary way, and
// lets them through again.
void holdSignals();
void releaseSignals();

}  // namespace ballast
