/*
 * Runs --check on each file in turn, adding every diagnostic to the errors and, with --verbose, a
 * summary line for each file whose count() is set.
 */
#include "check_command.h"

#include "level_check.h"

namespace qlb {

CommandResult runCheck(const CheckRequest& request) {
    CommandResult result;
    for (const std::filesystem::path& file : request.files) {
        const LevelCheck check(file);
        for (const Diagnostic& diagnostic : check.diagnostics()) {
            result.errors += diagnostic.text(file) + "\n";
        }
        // One failing file sets the failure status, but the loop still goes on to check the files
        // after it.
        if (!check.count()) {
            result.status = CommandResult::kFailure;
        } else if (request.verbose) {
            result.output += check.summary(file) + "\n";
        }
    }
    return result;
}

}  // namespace qlb
