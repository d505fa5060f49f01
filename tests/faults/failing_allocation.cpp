#include "failing_allocation.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// Allocations left before the one that fails; 0 when none is to fail. Process-wide, as the
// operator new it drives.
std::atomic<long> allocationsLeft{0};
std::atomic<bool> failed{false};

}  // namespace

void* operator new(std::size_t size) {
    long left = allocationsLeft.load();
    while (left > 0 && !allocationsLeft.compare_exchange_weak(left, left - 1)) {
    }
    if (left == 1) {
        failed = true;
        throw std::bad_alloc();
    }
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace qlb {

FailingAllocation::FailingAllocation(long nth) {
    failed = false;
    allocationsLeft = nth;
}

FailingAllocation::~FailingAllocation() {
    allocationsLeft = 0;
}

bool FailingAllocation::happened() const {
    return failed;
}

}  // namespace qlb
