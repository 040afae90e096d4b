#include "report/report_on_signal.h"

#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>

#include "report/report.h"

namespace ballast {
namespace {

constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};

// Two records, one being copied while the other is the one a signal writes.
BallastDesign trials[2];
volatile std::sig_atomic_t current = -1;  // which record is kept; -1: none yet
volatile std::sig_atomic_t reportFd = -1;

// The report's text, made in the handler.
char text[kMaxReportText];

void onSignal(int signal) {
    const int saved = errno;
    const int which = current;
    if (which >= 0 && reportFd >= 0) {
        const char* at = text;
        std::size_t left = static_cast<std::size_t>(writeDesignReportAt(text, trials[which]) - text);
        while (left > 0) {
            const ssize_t written = ::write(reportFd, at, left);
            if (written < 0 && errno == EINTR) continue;
            if (written <= 0) break;
            at += written;
            left -= static_cast<std::size_t>(written);
        }
        ::close(reportFd);
    }
    errno = saved;
    // The signal is blocked while its handler runs: raised again with its
    // default action, it ends the process as soon as the handler returns.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

sigset_t heldSignals() {
    sigset_t set;
    sigemptyset(&set);
    for (int signal : kSignals) sigaddset(&set, signal);
    return set;
}

}  // namespace

void armReportOnSignal(int fd) {
    reportFd = fd;
    struct sigaction action {};
    action.sa_handler = onSignal;
    action.sa_mask = heldSignals();  // one handler at a time
    action.sa_flags = SA_RESTART;
    for (int signal : kSignals) sigaction(signal, &action, nullptr);
}

void keepReportForSignal(const BallastDesign& trial) {
    const int next = current == 0 ? 1 : 0;
    trials[next] = trial;
    std::atomic_signal_fence(std::memory_order_seq_cst);
    current = next;
}

void holdSignals() {
    const sigset_t set = heldSignals();
    sigprocmask(SIG_BLOCK, &set, nullptr);
}

void releaseSignals() {
    const sigset_t set = heldSignals();
    sigprocmask(SIG_UNBLOCK, &set, nullptr);
}

}  // namespace ballast
