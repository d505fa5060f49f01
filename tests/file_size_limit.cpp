/*
 * Lowers the soft RLIMIT_FSIZE for one test body inside a child process, and passes the body's
 * gtest failures back through the exit status. The parent flushes, forks and waits. The child
 * ignores SIGXFSZ, then builds a FileSizeLimit, which records the soft limit in force before
 * setting the new one so that lift can restore it.
 */
#include "file_size_limit.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <exception>
#include <system_error>

namespace qlb {

namespace {

rlim_t softLimit() {
    rlimit limit{};
    if (::getrlimit(RLIMIT_FSIZE, &limit) != 0) {
        throw std::system_error(errno, std::generic_category(), "getrlimit");
    }
    return limit.rlim_cur;
}

// Only the soft limit changes: the hard limit read back is passed to setrlimit unchanged, since it
// takes both.
void setSoftLimit(rlim_t bytes) {
    rlimit limit{};
    if (::getrlimit(RLIMIT_FSIZE, &limit) != 0) {
        throw std::system_error(errno, std::generic_category(), "getrlimit");
    }
    limit.rlim_cur = bytes;
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) {
        throw std::system_error(errno, std::generic_category(), "setrlimit");
    }
}

[[noreturn]] void runChild(rlim_t bytes, const std::function<void(FileSizeLimit&)>& body) {
    try {
        // SIGXFSZ would end the process by default; ignored, a write past the limit fails with
        // EFBIG instead.
        std::signal(SIGXFSZ, SIG_IGN);
        FileSizeLimit limit(bytes);
        body(limit);
    } catch (const std::exception& error) {
        ADD_FAILURE() << "the child failed: " << error.what();
    } catch (...) {
        ADD_FAILURE() << "the child failed with an exception of unknown type";
    }
    // _exit skips the flush that exit would do, so stdout is flushed by hand first.
    std::fflush(stdout);
    ::_exit(testing::Test::HasFailure() ? 1 : 0);
}

}  // namespace

FileSizeLimit::FileSizeLimit(rlim_t bytes) : before_(softLimit()) {
    setSoftLimit(bytes);
}

void FileSizeLimit::lift() {
    setSoftLimit(before_);
}

void runUnderFileSizeLimit(rlim_t bytes, const std::function<void(FileSizeLimit&)>& body) {
    // Or what is still buffered would be printed by both processes.
    std::fflush(stdout);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0) << "fork failed";
    if (child == 0) {
        runChild(bytes, body);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    const bool passed = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    EXPECT_TRUE(passed) << "the child process failed (see above), status " << status;
}

}  // namespace qlb
