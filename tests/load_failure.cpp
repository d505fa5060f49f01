/*
 * Turns a load into a gtest assertion result that succeeds only when load throws a LoadError with
 * exactly the expected message. Otherwise the failure says which other message, other exception or
 * lack of any failure came instead.
 */
#include "load_failure.h"

#include <exception>

#include "load_error.h"

namespace qlb {

testing::AssertionResult failsToLoad(const std::function<void()>& load,
                                     const std::string& message) {
    try {
        load();
    } catch (const LoadError& error) {
        // what() is compared with a std::string, so the text is compared, not the pointer.
        if (error.what() == message) {
            return testing::AssertionSuccess();
        }
        return testing::AssertionFailure()
               << "the load failed with \"" << error.what() << "\", not \"" << message << "\"";
    } catch (const std::exception& error) {
        return testing::AssertionFailure()
               << "the load failed with something other than a LoadError: " << error.what();
    }
    return testing::AssertionFailure() << "the load succeeded; expected \"" << message << "\"";
}

}  // namespace qlb
