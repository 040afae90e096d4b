// Runs gnuplot, a program of its own, on a script, to draw one picture into
// a file. The program is "gnuplot" found on PATH, or the value of the
// environment variable BALLAST_GNUPLOT when it is set and not empty. It runs
// with no shell: its standard input is the script (in a temporary file, so
// it never waits for input), its descriptor 3 is the file of points (the
// script reads it as "/dev/fd/3"), its standard output the picture and its
// standard error a temporary file. HOME is removed from its environment so
// that it reads no ~/.gnuplot, and the script should begin with `reset
// session`. The picture goes into `file` only when gnuplot succeeds; a file
// already there is left alone when it fails. The awkward case: gnuplot
// missing, which posix_spawnp tells by ENOENT, or some C libraries by the
// child's exit status 127.
#pragma once

#include <cstdio>
#include <string>

namespace ballast {

inline constexpr const char* kGnuplotMissing = "gnuplot is not installed (Debian package gnuplot-nox)";

// Returns "" or what went wrong: gnuplot missing, gnuplot failing (its exit
// status and the first line of its complaint), or a file that could not be
// made or written.
std::string runGnuplot(const std::string& script, std::FILE* points, const std::string& file);

// The line of gnuplot's standard error worth telling: the first that is not
// an echo of the failing command ("gnuplot> ...") nor the caret under it.
std::string gnuplotComplaint(const std::string& standardError);

}  // namespace ballast
