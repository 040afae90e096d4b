/*
 * Holds deferred text in memory. Each time the text reaches kKeptInMemory, it is moved in one
 * write to a temporary file. writeDeferred is called once at the end: it plays back the file, then
 * the memory remainder, and releases both.
 */
#include "command_line/deferred_text.h"

#include <cerrno>

namespace ballast {

void defer(DeferredText& deferred, std::string_view text) {
    deferred.kept.append(text);
    if (deferred.kept.size() < kKeptInMemory || deferred.error != 0) return;
    if (deferred.spill == nullptr) deferred.spill = std::tmpfile();
    if (deferred.spill == nullptr ||
        std::fwrite(deferred.kept.data(), 1, deferred.kept.size(), deferred.spill) != deferred.kept.size()) {
        // errno may be 0 here, so EIO is reported instead. Once error is set, defer returns early
        // and text only grows in memory.
        deferred.error = errno != 0 ? errno : EIO;
    }
    // Cleared either way: the bytes are now in the file, or they are dropped after a failure.
    deferred.kept.clear();
}

int writeDeferred(Console& console, DeferredText& deferred) {
    if (deferred.spill != nullptr) {
        if (deferred.error == 0 && std::fflush(deferred.spill) == 0 && std::fseek(deferred.spill, 0, SEEK_SET) == 0) {
            char buffer[65536];
            std::size_t got;
            while (!outputFailed(console) && (got = std::fread(buffer, 1, sizeof buffer, deferred.spill)) > 0) {
                writeText(console, std::string_view(buffer, got));
            }
            if (std::ferror(deferred.spill)) deferred.error = errno != 0 ? errno : EIO;
        } else if (deferred.error == 0) {
            deferred.error = errno != 0 ? errno : EIO;
        }
        std::fclose(deferred.spill);
        deferred.spill = nullptr;
    }
    // The memory part goes last, since it is the tail that never reached the threshold. After any
    // failure, nothing of it is written.
    if (deferred.error == 0) writeText(console, deferred.kept);
    deferred.kept.clear();
    // Gives back the buffer, which can reach kKeptInMemory.
    deferred.kept.shrink_to_fit();
    return deferred.error;
}

}  // namespace ballast
