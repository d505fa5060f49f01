/*
 * Saves the handler that was running, refuses a nested call unless it is let in, and marks this
 * handler as running until the destructor puts back the outer one.
 */
#include "handler_guard.h"

#include <stdexcept>
#include <string>

namespace qlb {

HandlerGuard::HandlerGuard(const char*& running, const char* handler, Nesting nesting)
    : running_(running), outer_(running) {
    if (outer_ != nullptr && nesting == Nesting::Refused) {
        throw std::logic_error(std::string("The editor's ") + handler + " was called while its " +
                               outer_ + " was running");
    }
    running_ = handler;
}

}  // namespace qlb
