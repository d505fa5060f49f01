/*
 * Turns the errno value at the moment of the call into a thrown generic-category error.
 */
#include "system_failure.h"

#include <cerrno>
#include <system_error>

namespace qlb {

void throwErrno() {
    throw std::system_error(errno, std::generic_category());
}

}  // namespace qlb
