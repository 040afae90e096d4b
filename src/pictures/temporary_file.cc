/*
 * Makes files with no name: mkstemp creates one under TMPDIR, or /tmp when that is unset or empty,
 * and it is unlinked at once. Its descriptor is then moved to 10 or above with close-on-exec.
 * openTemporaryStream wraps such a descriptor in a stdio stream, and readFileStart reads a file's
 * beginning by offset, leaving the descriptor's position where it was.
 */
#include "pictures/temporary_file.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <algorithm>
#include <cstring>
#include <vector>

namespace ballast {

int openTemporaryFile(std::string& problem) {
    const char* folder = std::getenv("TMPDIR");
    std::string pattern = (folder != nullptr && *folder != '\0') ? folder : "/tmp";
    pattern += "/ballast-picture-XXXXXX";
    // mkstemp rewrites the XXXXXX in place, so it is given a writable, NUL-terminated copy of the
    // pattern.
    std::vector<char> path(pattern.begin(), pattern.end());
    path.push_back('\0');
    const int made = ::mkstemp(path.data());
    if (made < 0) {
        problem = "cannot make a temporary file in " + pattern.substr(0, pattern.rfind('/')) + ": " +
                  std::strerror(errno);
        return -1;
    }
    ::unlink(path.data());
    const int fd = ::fcntl(made, F_DUPFD_CLOEXEC, 10);
    // errno is kept before close, which may overwrite it.
    const int error = errno;
    ::close(made);
    if (fd < 0) problem = std::string("cannot make a temporary file: ") + std::strerror(error);
    return fd;
}

FileHandle openTemporaryStream(std::string& problem) {
    const int fd = openTemporaryFile(problem);
    if (fd < 0) return nullptr;
    // On success the stream owns fd; when fdopen fails, fd is closed here instead.
    FileHandle stream(::fdopen(fd, "w+"));
    if (!stream) {
        problem = std::string("cannot make a temporary file: ") + std::strerror(errno);
        ::close(fd);
    }
    return stream;
}

std::string readFileStart(int fd, std::size_t limit) {
    std::string text;
    char chunk[65536];
    for (off_t at = 0; text.size() < limit;) {
        const std::size_t want = std::min(sizeof chunk, limit - text.size());
        // pread reads at the explicit offset, so the file is read from 0 whatever its current
        // position; with limit 100000 it asks for 65536, then 34464.
        const ssize_t got = ::pread(fd, chunk, want, at);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return text;
        text.append(chunk, static_cast<std::size_t>(got));
        at += got;
    }
    return text;
}

}  // namespace ballast
