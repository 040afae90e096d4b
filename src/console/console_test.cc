#include "console/console.h"

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <string>
#include <thread>

namespace ballast {
namespace {

// Bytes waiting in the pipe whose reading end is `fd`.
std::string drain(int fd) {
    std::string text;
    char chunk[65536];
    for (;;) {
        pollfd ready = {fd, POLLIN, 0};
        if (::poll(&ready, 1, 0) != 1) return text;
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got <= 0) return text;
        text.append(chunk, static_cast<std::size_t>(got));
    }
}

struct Pipe {
    int fds[2] = {-1, -1};
    Pipe() {
        EXPECT_EQ(0, ::pipe(fds));
        ::fcntl(fds[1], F_SETPIPE_SZ, 1 << 20);
    }
    ~Pipe() {
        if (fds[0] >= 0) ::close(fds[0]);
        if (fds[1] >= 0) ::close(fds[1]);
    }
};

// Output is kept until the program is about to wait for input, or until
// 256 KiB of it has gathered: batch runs make few writes, and questions still
// arrive before their answers are awaited.
// A console on two pipes.
Console pipeConsole(const Pipe& in, const Pipe& out) {
    Console console = memoryConsole("");
    console.in.resize(4096);
    console.inEnded = false;
    console.inEnd = 0;
    console.inFd = in.fds[0];
    console.outFd = out.fds[1];
    return console;
}

TEST(Console, OutputWaitsForAWaitOrAFullBuffer) {
    Pipe in;
    Pipe out;
    ASSERT_EQ(1, ::write(in.fds[1], "7", 1));
    Console console = pipeConsole(in, out);
    writeText(console, "a question\n");
    EXPECT_EQ("", drain(out.fds[0]));  // nothing written yet
    EXPECT_EQ('7', peekByte(console, 0));  // about to read: written out first
    EXPECT_EQ("a question\n", drain(out.fds[0]));

    const std::string lots(100 * 1024, 'x');
    writeText(console, lots);
    writeText(console, lots);
    EXPECT_EQ("", drain(out.fds[0]));  // 200 KiB: still kept
    writeText(console, lots);
    EXPECT_EQ(3 * lots.size(), drain(out.fds[0]).size());  // 300 KiB: written out
    EXPECT_TRUE(finishConsole(console));
}

// The buffer is written out when it reaches 256 KiB, not a byte before.
TEST(Console, OutputIsWrittenOutAtExactly256KiB) {
    Pipe in;
    Pipe out;
    Console console = pipeConsole(in, out);
    writeText(console, std::string(256 * 1024 - 1, 'x'));
    EXPECT_EQ("", drain(out.fds[0]));
    writeText(console, "y");
    EXPECT_EQ(std::string(256 * 1024 - 1, 'x') + "y", drain(out.fds[0]));
    EXPECT_TRUE(finishConsole(console));
}

std::atomic<bool> interrupted{false};
void noteInterrupt(int) { interrupted = true; }

// SIGUSR1 noted in `interrupted` by a handler that asks no restart, so a
// read or write it interrupts returns EINTR; the handler before is put back
// at the end of the scope.
struct InterruptingSignal {
    struct sigaction before {};
    InterruptingSignal() {
        struct sigaction action {};
        action.sa_handler = noteInterrupt;
        action.sa_flags = 0;
        EXPECT_EQ(0, ::sigaction(SIGUSR1, &action, &before));
    }
    ~InterruptingSignal() { ::sigaction(SIGUSR1, &before, nullptr); }
    InterruptingSignal(const InterruptingSignal&) = delete;
    InterruptingSignal& operator=(const InterruptingSignal&) = delete;
};

// A read interrupted by a signal (whose handler asks no restart) is read
// again, not taken for the end of the input or an error.
TEST(Console, AnInterruptedReadIsReadAgain) {
    const InterruptingSignal interrupting;
    Pipe in;
    Pipe out;
    Console console = pipeConsole(in, out);
    const pthread_t reader = ::pthread_self();
    interrupted = false;
    std::thread other([&] {
        // Interrupt the read until the handler has run, then give it the answer.
        while (!interrupted) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            ::pthread_kill(reader, SIGUSR1);
        }
        ASSERT_EQ(3, ::write(in.fds[1], "42\n", 3));
        ::close(in.fds[1]);
        in.fds[1] = -1;
    });
    EXPECT_EQ('4', peekByte(console, 0));
    other.join();
    EXPECT_TRUE(interrupted);
    EXPECT_EQ('2', peekByte(console, 1));
    consumeBytes(console, 3);
    EXPECT_EQ(-1, peekByte(console, 0));
    EXPECT_TRUE(finishConsole(console));
}

// A message is written whole however long it is, with its line end.
TEST(Console, AMessageIsWrittenWholeWhateverItsLength) {
    for (const std::size_t length : {0u, 1u, 511u, 512u, 4000u}) {
        Console console = memoryConsole("");
        const std::string text(length, 'x');
        writeMessage(console, "%s|%s", text.c_str(), "end");
        EXPECT_EQ("ballast: " + text + "|end\n", keptMessages(console)) << length;
    }
}

// A write interrupted by a signal before it wrote anything (into a full pipe
// that nobody reads yet) is written again, not taken for a failed output.
TEST(Console, AnInterruptedWriteIsWrittenAgain) {
    const InterruptingSignal interrupting;
    Pipe in;
    Pipe out;
    // Fill the pipe to the brim, so the next write waits.
    const int flags = ::fcntl(out.fds[1], F_GETFL);
    ASSERT_EQ(0, ::fcntl(out.fds[1], F_SETFL, flags | O_NONBLOCK));
    const std::string block(4096, 'f');
    std::size_t filled = 0;
    for (ssize_t wrote; (wrote = ::write(out.fds[1], block.data(), block.size())) > 0;) {
        filled += static_cast<std::size_t>(wrote);
    }
    ASSERT_EQ(0, ::fcntl(out.fds[1], F_SETFL, flags));
    Console console = pipeConsole(in, out);
    const pthread_t writer = ::pthread_self();
    interrupted = false;
    std::string got;
    std::thread other([&] {
        // Interrupt the waiting write a few times, then read the pipe empty.
        for (int i = 0; i < 10 || !interrupted; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            ::pthread_kill(writer, SIGUSR1);
        }
        while (got.size() < filled + 6) {
            char chunk[65536];
            const ssize_t n = ::read(out.fds[0], chunk, sizeof chunk);
            if (n <= 0) break;
            got.append(chunk, static_cast<std::size_t>(n));
        }
    });
    writeText(console, "hello\n");
    EXPECT_TRUE(finishConsole(console));
    ::close(out.fds[1]);  // the reader stops at the end, whatever was written
    out.fds[1] = -1;
    other.join();
    EXPECT_TRUE(interrupted);
    ASSERT_EQ(filled + 6, got.size());
    EXPECT_EQ("hello\n", got.substr(filled));
    EXPECT_EQ("", keptMessages(console));
}

}  // namespace
}  // namespace ballast
