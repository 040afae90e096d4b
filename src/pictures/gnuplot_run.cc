#include "pictures/gnuplot_run.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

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

// Copies the whole file of `from` into a new or emptied `file`.
std::string copyInto(int from, const std::string& file) {
    Descriptor to(::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
    if (to.fd < 0) return errorText("cannot write " + file, errno);
    char chunk[65536];
    for (off_t at = 0;;) {
        const ssize_t got = ::pread(from, chunk, sizeof chunk, at);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return errorText("cannot read the picture gnuplot drew", errno);
        if (got == 0) break;
        if (!writeAll(to.fd, std::string_view(chunk, static_cast<std::size_t>(got))))
            return errorText("cannot write " + file, errno);
        at += got;
    }
    const int fd = to.fd;
    to.fd = -1;
    if (::close(fd) != 0) return errorText("cannot write " + file, errno);
    return "";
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

std::string runGnuplot(const std::string& script, std::FILE* points, const std::string& file) {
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
    const char* program = (chosen != nullptr && *chosen != '\0') ? chosen : "gnuplot";
    pid_t pid = -1;
    if (const int error = startGnuplot(program, in.fd, out.fd, err.fd, pointsFd.fd, pid); error != 0) {
        if (error == ENOENT) return kGnuplotMissing;
        return errorText(std::string("cannot start ") + program, error);
    }
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) return errorText(std::string("cannot wait for ") + program, errno);
    }
    if (WIFSIGNALED(status))
        return std::string(program) + " was killed by signal " + std::to_string(WTERMSIG(status));
    const int exitStatus = WEXITSTATUS(status);
    if (exitStatus == 127) return kGnuplotMissing;
    if (exitStatus != 0) {
        std::string said = gnuplotComplaint(readFileStart(err.fd, 65536));
        return std::string(program) + " failed (exit status " + std::to_string(exitStatus) + ")" +
               (said.empty() ? "" : ": " + said);
    }
    return copyInto(out.fd, file);
}

}  // namespace ballast
