// Files of no name in $TMPDIR (or /tmp when it is unset or empty), for the
// points, the script and what gnuplot writes: each is unlinked as soon as it
// is made, so it goes when its descriptor is closed, even if the program is
// killed. The awkward case: the program may have been started with some of
// descriptors 0, 1 and 2 closed; the descriptors given here are 10 or above,
// so that they never collide with the standard streams of a child.
#pragma once

#include <cstddef>
#include <cstdio>
#include <memory>
#include <string>

namespace ballast {

// A descriptor of a new empty file, open for reading and writing, closed on
// exec; -1 with `problem` set when none can be made.
int openTemporaryFile(std::string& problem);

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

// The same as a stdio stream; nullptr with `problem` set when none can be made.
FileHandle openTemporaryStream(std::string& problem);

// The first `limit` bytes of the file of `fd` (all of it when shorter).
std::string readFileStart(int fd, std::size_t limit);

}  // namespace ballast
