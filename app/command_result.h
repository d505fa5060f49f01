#pragma once

#include <string>

namespace qlb {

// What a run of the program without a window prints, and the status it ends with.
struct CommandResult {
    static constexpr int kSuccess = 0;
    static constexpr int kFailure = 1;       // a file that does not load, a picture not written
    static constexpr int kUsageMistake = 2;  // what the command line asks cannot be done

    std::string output;  // for standard output
    std::string errors;  // for standard error
    int status = kSuccess;
};

}  // namespace qlb
