/*
 * Runs the ballast program as a forked child with redirected standard streams, a chosen working
 * folder, extra environment entries and an optional file-size limit, then polls it against a
 * deadline for its exit status, signal and processor time. runProgram writes standard input to
 * hidden files in the given folder, reads the output files back once the child has ended, and
 * deletes them. startProgram instead hands the caller's own descriptors to the child and returns
 * at once, so the caller drives it and later calls awaitExit, awaitEnding or awaitAsleep.
 * TempFolder supplies a fresh folder that its destructor removes.
 */
#include "program_run.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

// The process environment, copied into the child's envp so that setup.env entries are added to it
// rather than replacing it.
extern char** environ;

namespace ballast::testing {
namespace {

// In the child: runs the program with `envp`, never returning.
[[noreturn]] void execProgram(const std::string& folder, const std::vector<std::string>& args, char** envp) {
    // Status 127 on a failed chdir or execve reaches awaitEnding as an ordinary exit status.
    if (::chdir(folder.c_str()) != 0) ::_exit(127);
    ::signal(SIGPIPE, SIG_DFL);
    // argv points into argText's strings, so argText must stay alive until execve, which replaces
    // the process before either is destroyed.
    std::vector<std::string> argText = {BALLAST_EXE};
    argText.insert(argText.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& arg : argText) argv.push_back(arg.data());
    argv.push_back(nullptr);
    ::execve(BALLAST_EXE, argv.data(), envp);
    ::_exit(127);
}

// Makes `from` the child's descriptor `to`, or closes `to` when `from` is -1.
void placeDescriptor(int from, int to) {
    // A from of -1 lets a test start the program with a standard stream closed; when from equals
    // to the descriptor is already in place.
    if (from < 0) {
        ::close(to);
    } else if (from != to) {
        ::dup2(from, to);
    }
}

}  // namespace

TempFolder::TempFolder() {
    // mkdtemp rewrites the six Xs in place, so the pattern must be a writable buffer; a failure
    // aborts the test run.
    std::string pattern = (std::filesystem::temp_directory_path() / "ballast-test-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    path = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // Owner permissions come back first so that remove_all can enter a folder whose permissions a
    // test took away; errors are ignored because a destructor cannot report them.
    std::filesystem::permissions(path, std::filesystem::perms::owner_all, ignored);
    std::filesystem::remove_all(path, ignored);
}

std::string readFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    // A file that could not be opened gives an empty buffer, so the result is "".
    text << file.rdbuf();
    return text.str();
}

ProgramRun runProgram(const ProgramSetup& setup, const std::string& folder) {
    const std::string inputPath = folder + "/.stdin";
    const std::string outPath = setup.stdoutPath.empty() ? folder + "/.stdout" : setup.stdoutPath;
    const std::string errPath = folder + "/.stderr";
    std::ofstream(inputPath, std::ios::binary) << setup.input;
    // Only in this case is standard output read back and removed; with a given path, a closed
    // stdout, a broken pipe or merged output, run.out stays "".
    const bool ownOut = setup.stdoutPath.empty() && !setup.closeStdout && !setup.stdoutBrokenPipe && !setup.mergeOutput;

    std::vector<std::string> envText;
    // The entries are copied into strings that outlive fork, since envp holds pointers into them.
    for (char** e = environ; *e != nullptr; ++e) envText.emplace_back(*e);
    for (const std::string& extra : setup.env) envText.push_back(extra);
    std::vector<char*> envp;
    for (std::string& entry : envText) envp.push_back(entry.data());
    envp.push_back(nullptr);

    int brokenPipe[2] = {-1, -1};
    if (setup.stdoutBrokenPipe) {
        // The reading end is closed at once, so every write the child makes to this pipe fails
        // with a broken pipe.
        if (::pipe(brokenPipe) != 0) std::abort();
        ::close(brokenPipe[0]);
    }

    const pid_t child = ::fork();
    if (child == 0) {
        // Opened in the child after fork, so the parent never holds these descriptors; if the open
        // fails, in is -1 and standard input starts closed.
        const int in = setup.closeStdin ? -1
                                        : ::open(setup.stdinPath.empty() ? inputPath.c_str() : setup.stdinPath.c_str(),
                                                 O_RDONLY);
        const int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // With mergeOutput none of the branches below changes out, so standard output and standard
        // error share the one .stderr file.
        int out = err;
        if (setup.closeStdout) {
            out = -1;
        } else if (setup.stdoutBrokenPipe) {
            out = brokenPipe[1];
        } else if (!setup.mergeOutput) {
            out = ::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        }
        placeDescriptor(in, 0);
        placeDescriptor(out, 1);
        placeDescriptor(err, 2);
        // Set after the output files are truncated, and inherited by the program through execve.
        if (setup.fileSizeLimit >= 0) {
            const rlimit limit = {static_cast<rlim_t>(setup.fileSizeLimit), static_cast<rlim_t>(setup.fileSizeLimit)};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        }
        execProgram(folder, setup.args, envp.data());
    }
    // The parent drops its writing end so that the child holds the only one.
    if (brokenPipe[1] >= 0) ::close(brokenPipe[1]);

    ProgramRun run;
    const Ending ending = awaitEnding(child, setup.seconds);
    run.exitStatus = ending.status;
    run.cpuSeconds = ending.cpuSeconds;
    // The files are read only after the child has ended, so they hold all of its output.
    if (ownOut) run.out = readFile(outPath);
    run.err = readFile(errPath);
    std::filesystem::remove(inputPath);
    std::filesystem::remove(errPath);
    if (ownOut) std::filesystem::remove(outPath);
    return run;
}

pid_t startProgram(const std::string& folder, int in, int out, int err, const std::vector<std::string>& args) {
    const pid_t child = ::fork();
    if (child == 0) {
        // Copied above 2 first, so that no placement overwrites another's source.
        const int moved[3] = {in < 0 ? -1 : ::fcntl(in, F_DUPFD, 10), out < 0 ? -1 : ::fcntl(out, F_DUPFD, 10),
                              err < 0 ? -1 : ::fcntl(err, F_DUPFD, 10)};
        for (int fd = 0; fd < 3; ++fd) placeDescriptor(moved[fd], fd);
        // The child keeps only its three standard streams, so that, for example, a pipe whose
        // other end the test holds sees end-of-file when the program ends.
        for (int fd = 3; fd < 256; ++fd) ::close(fd);
        execProgram(folder, args, environ);
    }
    return child;
}

Ending awaitEnding(pid_t child, int seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    int status = 0;
    rusage usage{};
    // WNOHANG makes wait4 return 0 while the child runs, so the loop polls every 2 ms; usage is
    // filled once the child is reaped.
    while (::wait4(child, &status, WNOHANG, &usage) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            // After the kill the child is reaped, and all three fields of Ending keep their
            // defaults: -1, -1 and 0.
            return {};
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // For example 1 s 500000 µs of user time and 0 s 250000 µs of system time give 1 + 750000 /
    // 1e6 = 1.75 seconds.
    const double cpu = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                       static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    // A normal exit reports signal 0.
    if (WIFEXITED(status)) return {WEXITSTATUS(status), 0, cpu};
    // Status -1, with the signal number when the child died by a signal.
    return {-1, WIFSIGNALED(status) ? WTERMSIG(status) : -1, cpu};
}

int awaitExit(pid_t child, int seconds) { return awaitEnding(child, seconds).status; }

bool awaitAsleep(pid_t child, int seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (std::chrono::steady_clock::now() < deadline) {
        // An empty read, as for a pid that has been reaped, has no ')' and counts as gone.
        const std::string stat = readFile("/proc/" + std::to_string(child) + "/stat");
        // The state follows the command name, which is in parentheses.
        const std::size_t close = stat.rfind(')');
        if (close == std::string::npos || close + 2 >= stat.size()) return true;  // gone
        // The state letter follows ") "; S means sleeping and Z means ended but not reaped, and
        // any other state is polled again after 1 ms.
        const char state = stat[close + 2];
        if (state == 'S' || state == 'Z') return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

}  // namespace ballast::testing
