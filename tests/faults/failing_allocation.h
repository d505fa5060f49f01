#pragma once

namespace qlb {

// While it lives, the nth allocation through operator new from now on throws std::bad_alloc,
// once; every other allocation goes through. The program that links it has its operator new
// replaced, so use it in a test program of its own.
class FailingAllocation {
  public:
    explicit FailingAllocation(long nth);
    FailingAllocation(const FailingAllocation&) = delete;
    FailingAllocation& operator=(const FailingAllocation&) = delete;
    ~FailingAllocation();

    // Whether the allocation failed: false when fewer than n allocations came.
    bool happened() const;
};

}  // namespace qlb
