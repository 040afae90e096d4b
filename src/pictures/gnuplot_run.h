// Runs gnuplot, a program of its own, on a script, to draw one picture into
// a file. The program is "gnuplot" found on PATH, or the value of the
// environment variable BALLAST_GNUPLOT when it is set and not empty. It runs
// with no shell: its standard input is the script (in a temporary file, so
// it never waits for input), its descriptor 3 is the file of points (the
// script reads it as "/dev/fd/3"), its standard output the picture and its
// standard error a temporary file. HOME is removed from its environment so
// that it reads no ~/.gnuplot, and the script should begin with `reset
// session`. The picture goes into `file` only when gnuplot succeeds and what
// it wrote begins as a picture of the file's format does (a PNG's signature,
// an SVG's <svg element); it is written to a new file in the same folder and
// renamed over `file`, so a file already there is left alone when anything
// fails, and `file` itself is never opened. The awkward cases: gnuplot
// missing, which posix_spawnp tells by ENOENT, or some C libraries by the
// child's exit status 127 (said as such only for the default "gnuplot"; a
// program BALLAST_GNUPLOT names is named as the one that could not start);
// and a `file` that is there but no regular file (a FIFO no one reads would
// never let a writer go on), which is refused.
#pragma once

#include <cstdio>
#include <string>

namespace ballast {

inline constexpr const char* kGnuplotMissing = "gnuplot is not installed (Debian package gnuplot-nox)";

// "" when `file` is not there or is a regular file, else why no picture may
// go there ("it is a FIFO, not a regular file"), for a message that names
// the file. It only looks at the file (stat), never opens it.
std::string pictureTargetProblem(const std::string& file);

// Returns "" or what went wrong: a file name of no picture format, a file
// that is no regular file, gnuplot missing or not starting, gnuplot failing
// (its exit status and the first line of its complaint) or drawing nothing
// of the format, or a file that could not be made or written.
std::string runGnuplot(const std::string& script, std::FILE* points, const std::string& file);

// The line of gnuplot's standard error worth telling: the first that is not
// an echo of the failing command ("gnuplot> ...") nor the caret under it.
std::string gnuplotComplaint(const std::string& standardError);

}  // namespace ballast
