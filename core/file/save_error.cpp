/*
 * Builds the "Could not save" error from a name and the failure being handled.
 */
#include "save_error.h"

#include "failure_reason.h"

namespace qlb {

SaveError SaveError::couldNotSave(std::string_view name) {
    return SaveError("Could not save " + std::string(name) + ": " + reasonForCurrentFailure());
}

}  // namespace qlb
