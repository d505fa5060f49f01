/*
 * Maps the exception being handled to a user message by rethrowing it and catching from most to
 * least specific.
 */
#include "failure_reason.h"

#include <exception>
#include <new>
#include <system_error>

namespace qlb {

std::string reasonForCurrentFailure() {
    try {
        // Rethrows the active exception; outside a catch block this calls std::terminate.
        throw;
    } catch (const std::bad_alloc&) {
        return "there is not enough memory";
    } catch (const std::system_error& error) {
        return error.code().message();
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "an unknown failure";
    }
}

}  // namespace qlb
