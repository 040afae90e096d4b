#include "pictures/gnuplot_run.h"

#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

#include "pictures/picture_format.h"
#include "pictures/temporary_file.h"

extern char** environ;

namespace ballast {
namespace {

// Closes its descriptor at the end of a scope.
struct Descriptor {
    int fd = -1;
    explicit Descriptor(int opened) : fd(opened) {}
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
};

std::string errorText(const std::string& what, int error) {
    return what + ": " + std::strerror(error);
}

bool writeAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t put = ::write(fd, text.data(), text.size());
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) return false;
        text.remove_prefix(static_cast<std::size_t>(put));
    }
    return true;
}

// Copies the whole file of `from` into `to`; "" or what went wrong.
std::string copyAll(int from, int to, const std::string& file) {
    char chunk[65536];
    for (off_t at = 0;;) {
        const ssize_t got = ::pread(from, chunk, sizeof chunk, at);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return errorText("cannot read the picture gnuplot drew", errno);
        if (got == 0) return "";
        if (!writeAll(to, std::string_view(chunk, static_cast<std::size_t>(got))))
            return errorText("cannot write " + file, errno);
        at += got;
    }
}

// What gnuplot wrote, when it is no picture of `format`: nothing at all, or
// something that does not begin as such a picture does.
std::string drawnProblem(int drawn, PictureFormat format, const std::string& program) {
    const std::string start = readFileStart(drawn, 4096);
    if (start.empty()) return program + " drew nothing";
    if (format == PictureFormat::Png && !start.starts_with("\x89PNG\r\n\x1a\n"))
        return program + " wrote something that is not a PNG picture";
    if (format == PictureFormat::Svg && start.find("<svg") == std::string::npos)
        return program + " wrote something that is not an SVG picture";
    return "";
}

// Puts the whole file of `from` in place of `file`: into a new file in the
// same folder, which is then renamed over it, so that `file` is never opened
// and is either as it was or the whole picture. A symbolic link is followed,
// and the file it names replaced.
std::string replaceWith(int from, const std::string& file) {
    std::string target = file;
    struct stat status;
    if (::lstat(file.c_str(), &status) == 0 && S_ISLNK(status.st_mode)) {
        if (char* real = ::realpath(file.c_str(), nullptr)) {
            target = real;
            std::free(real);
        }
    }
    const std::size_t slash = target.rfind('/');
    const std::string folder = slash == std::string::npos ? "" : target.substr(0, slash + 1);
    const std::string pattern = folder + "." + target.substr(folder.size()) + "-XXXXXX";
    std::vector<char> path(pattern.begin(), pattern.end());
    path.push_back('\0');
    Descriptor to(::mkostemp(path.data(), O_CLOEXEC));
    if (to.fd < 0) return errorText("cannot write " + file, errno);
    const std::string temporary = path.data();
    // As a file made by open(2) with mode 0666 would be.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    std::string problem = copyAll(from, to.fd, file);
    if (problem.empty() && ::fchmod(to.fd, 0666 & ~mask) != 0) problem = errorText("cannot write " + file, errno);
    const int fd = to.fd;
    to.fd = -1;
    if (::close(fd) != 0 && problem.empty()) problem = errorText("cannot write " + file, errno);
    if (problem.empty() && ::rename(temporary.c_str(), target.c_str()) != 0)
        problem = errorText("cannot write " + file, errno);
    if (!problem.empty()) ::unlink(temporary.c_str());
    return problem;
}

// The environment less HOME.
std::vector<char*> childEnvironment() {
    std::vector<char*> env;
    for (char** entry = environ; entry != nullptr && *entry != nullptr; ++entry)
        if (std::strncmp(*entry, "HOME=", 5) != 0) env.push_back(*entry);
    env.push_back(nullptr);
    return env;
}

// Starts `program` with `in`, `out`, `err` and `points` as its descriptors
// 0, 1, 2 and 3; all four are 10 or above, so no duplication undoes another.
// Returns 0 and its pid, or the error of posix_spawnp.
int startGnuplot(const char* program, int in, int out, int err, int points, pid_t& pid) {
    posix_spawn_file_actions_t actions;
    if (const int error = posix_spawn_file_actions_init(&actions); error != 0) return error;
    int error = posix_spawn_file_actions_adddup2(&actions, in, 0);
    if (error == 0) error = posix_spawn_file_actions_adddup2(&actions, out, 1);
    if (error == 0) error = posix_spawn_file_actions_adddup2(&actions, err, 2);
    if (error == 0) error = posix_spawn_file_actions_adddup2(&actions, points, 3);
    if (error == 0) {
        std::vector<char*> env = childEnvironment();
        std::string name = program;
        char* argv[] = {name.data(), nullptr};
        error = posix_spawnp(&pid, program, &actions, nullptr, argv, env.data());
    }
    posix_spawn_file_actions_destroy(&actions);
    return error;
}

}  // namespace

std::string gnuplotComplaint(const std::string& standardError) {
    std::string first;
    std::size_t start = 0;
    while (start < standardError.size()) {
        std::size_t end = standardError.find('\n', start);
        if (end == std::string::npos) end = standardError.size();
        std::string_view line(standardError.data() + start, end - start);
        start = end + 1;
        while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
        while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.remove_suffix(1);
        if (line.empty()) continue;
        if (first.empty()) first = line;
        if (line.starts_with("gnuplot>") || line.find_first_not_of('^') == std::string_view::npos) continue;
        return std::string(line);
    }
    return first;
}

std::string pictureTargetProblem(const std::string& file) {
    struct stat status;
    if (::stat(file.c_str(), &status) != 0 || S_ISREG(status.st_mode)) return "";
    const char* kind = S_ISDIR(status.st_mode)    ? "a folder"
                       : S_ISFIFO(status.st_mode) ? "a FIFO"
                       : S_ISSOCK(status.st_mode) ? "a socket"
                       : S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode) ? "a device"
                                                                             : "something";
    return std::string("it is ") + kind + ", not a regular file";
}

std::string runGnuplot(const std::string& script, std::FILE* points, const std::string& file) {
    const PictureFormat format = pictureFormat(file);
    if (format == PictureFormat::None) return pictureFileProblem(file);
    if (std::string problem = pictureTargetProblem(file); !problem.empty()) return problem;
    std::string problem;
    Descriptor in(openTemporaryFile(problem));
    Descriptor out(in.fd < 0 ? -1 : openTemporaryFile(problem));
    Descriptor err(out.fd < 0 ? -1 : openTemporaryFile(problem));
    if (err.fd < 0) return problem;
    if (!writeAll(in.fd, script) || ::lseek(in.fd, 0, SEEK_SET) != 0)
        return errorText("cannot write gnuplot's script to a temporary file", errno);
    // Linux opens "/dev/fd/3" anew, at the start; elsewhere it may share the
    // offset of the descriptor, which is therefore put at the start and back.
    Descriptor pointsFd(::fcntl(fileno(points), F_DUPFD_CLOEXEC, 10));
    if (pointsFd.fd < 0 || ::lseek(pointsFd.fd, 0, SEEK_SET) != 0)
        return errorText("cannot read the temporary file of points", errno);
    struct BackToTheEnd {
        int fd;
        ~BackToTheEnd() { ::lseek(fd, 0, SEEK_END); }
    } backToTheEnd{pointsFd.fd};

    const char* chosen = std::getenv("BALLAST_GNUPLOT");
    const bool ownChoice = chosen != nullptr && *chosen != '\0';
    const std::string program = ownChoice ? chosen : "gnuplot";
    pid_t pid = -1;
    if (const int error = startGnuplot(program.c_str(), in.fd, out.fd, err.fd, pointsFd.fd, pid); error != 0) {
        if (error == ENOENT && !ownChoice) return kGnuplotMissing;
        return errorText("cannot start " + program, error);
    }
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) return errorText("cannot wait for " + program, errno);
    }
    if (WIFSIGNALED(status)) return program + " was killed by signal " + std::to_string(WTERMSIG(status));
    const int exitStatus = WEXITSTATUS(status);
    if (exitStatus == 127) return ownChoice ? "cannot start " + program + " (exit status 127)" : kGnuplotMissing;
    if (exitStatus != 0) {
        std::string said = gnuplotComplaint(readFileStart(err.fd, 65536));
        return program + " failed (exit status " + std::to_string(exitStatus) + ")" +
               (said.empty() ? "" : ": " + said);
    }
    if (std::string drawn = drawnProblem(out.fd, format, program); !drawn.empty()) return drawn;
    return replaceWith(out.fd, file);
}

}  // namespace ballast
