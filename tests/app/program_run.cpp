/*
 * Runs a program in a forked child with its standard output and standard error sent to two unnamed
 * temporary files. After the child ends, both files are read back with its exit status. Since the
 * child writes to files, not pipes, it never blocks on output the parent has not yet read.
 */
#include "program_run.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <system_error>

namespace qlb {

namespace {

using File = std::unique_ptr<std::FILE, decltype(&std::fclose)>;

File temporaryFile() {
    File file(std::tmpfile(), &std::fclose);
    if (!file) {
        throw std::system_error(errno, std::generic_category(), "tmpfile");
    }
    return file;
}

// The child shares each file's offset, which it leaves at the end, so the file is rewound before
// it is read.
std::string contentOf(std::FILE* file) {
    std::rewind(file);
    std::string content;
    char piece[4096];
    for (std::size_t got; (got = std::fread(piece, 1, sizeof piece, file)) > 0;) {
        content.append(piece, got);
    }
    return content;
}

[[noreturn]] void runChild(const std::string& program, std::vector<std::string> arguments,
                           int output, int errors) {
    ::dup2(output, STDOUT_FILENO);
    ::dup2(errors, STDERR_FILENO);
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        ::unsetenv(name);
    }
    ::alarm(20);  // kept across exec
    arguments.insert(arguments.begin(), program);
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    ::execv(program.c_str(), argv.data());
    // execv returns only on failure. _exit(127) then ends the child without flushing stdio buffers
    // copied from the parent.
    std::perror(("could not start " + program).c_str());
    ::_exit(127);
}

}  // namespace

ProgramRun runWithoutDisplay(const std::string& program,
                             const std::vector<std::string>& arguments) {
    const File output = temporaryFile();
    const File errors = temporaryFile();
    // Or what is still buffered would be printed by both processes.
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child < 0) {
        throw std::system_error(errno, std::generic_category(), "fork");
    }
    if (child == 0) {
        runChild(program, arguments, ::fileno(output.get()), ::fileno(errors.get()));
    }
    int status = 0;
    // A wait cut short by a signal is retried. Any other failure throws.
    while (::waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) {
            throw std::system_error(errno, std::generic_category(), "waitpid");
        }
    }
    ProgramRun run;
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    run.output = contentOf(output.get());
    run.errors = contentOf(errors.get());
    return run;
}

}  // namespace qlb
