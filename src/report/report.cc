/*
 * Creates and fills the design report. The file is opened without blocking, then switched back to
 * blocking writes. writeDesignReportAt formats the text into a caller's buffer with no allocation,
 * and designReportText and writeDesignReport are built on it. writeDesignReport reports the errno
 * of the first write or close that failed.
 */
#include "report/report.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string_view>

#include "design/result_lines.h"
#include "numbers/number_format.h"

namespace ballast {

std::FILE* openDesignReport(int& error) {
    // As fopen's "w" does, but without waiting for a FIFO's reader; once open,
    // the descriptor blocks again so that every write is whole.
    const int fd = ::open(kReportFileName, O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_CLOEXEC, 0666);
    // On failure the errno of open is handed back, and nothing is left open.
    if (fd < 0) {
        error = errno;
        return nullptr;
    }
    std::FILE* f = nullptr;
    const int flags = ::fcntl(fd, F_GETFL);
    // fdopen is tried only when clearing O_NONBLOCK succeeded; otherwise the fcntl errno is
    // reported and the descriptor closed.
    if (flags != -1 && ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != -1) f = ::fdopen(fd, "w");
    if (f == nullptr) {
        error = errno;
        ::close(fd);
    }
    return f;
}

namespace {

// std::copy returns the end of what it wrote, so calls chain, each starting where the last
// stopped.
char* put(char* at, std::string_view text) { return std::copy(text.begin(), text.end(), at); }

// "Label = value unit", the value right-aligned in at least four characters.
char* putLine(char* at, std::string_view label, double value, int decimals, std::string_view unit) {
    // The label comes first, then the value right-aligned to width 4, then the unit: 120 with 0
    // decimals becomes " 120".
    return put(writeFixed(put(at, label), value, 4, decimals), unit);
}

}  // namespace

char* writeDesignReportAt(char* at, const BallastDesign& d) {
    at = put(at, "\n\n******************** BALLAST DATA ********************\n\n");
    at = putLine(at, "Ballast Voltage         = ", d.design.V, 0, " Volts rms\n");
    at = putLine(at, "Ballast Current         = ", d.design.I, 0, " Amps  rms\n");
    at = putLine(at, "Line Frequency          = ", d.design.freq, 0, " Hz\n");
    at = putLine(at, "Outside Toroid Diameter = ", d.design.Dout, 1, " inches\n");
    at = putLine(at, "Inside  Toroid Diameter = ", d.design.Din, 1, " inches\n");
    at = putLine(at, "Toroid Core Area        = ", d.design.A, 1, " square inches\n");
    at = putLine(at, "Relative Permeability   = ", d.design.ur, 0, "\n\n");
    at = putLine(at, "GAP Size                = ", d.trial.G, 2, " inches\n");
    at = put(at, "\n********************** RESULTS **********************\n\n");
    return writeResultLinesAt(at, d, false);
}

std::string designReportText(const BallastDesign& d) {
    std::string text(kMaxReportText, '\0');
    // The buffer is sized for the longest possible report, then cut back to where writing stopped.
    text.resize(static_cast<std::size_t>(writeDesignReportAt(text.data(), d) - text.data()));
    return text;
}

int writeDesignReport(std::FILE* f, const BallastDesign& design) {
    const std::string text = designReportText(design);
    // fflush pushes buffered text out, so a write failure is caught here rather than only at
    // close.
    const bool written = std::fwrite(text.data(), 1, text.size(), f) == text.size() && std::fflush(f) == 0;
    const int writeError = written ? 0 : errno;
    const int closeError = closeEmptyDesignReport(f);
    // f is closed even after a failed write, and the write's errno wins over the close's.
    return writeError != 0 ? writeError : closeError;
}

int closeEmptyDesignReport(std::FILE* f) { return std::fclose(f) == 0 ? 0 : errno; }

}  // namespace ballast
