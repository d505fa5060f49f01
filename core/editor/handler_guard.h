#pragma once

namespace qlb {

// Refuses a handler called while another runs, which would act on half-changed state: while the
// guard lives, running names the handler that runs now. Only a handler that may run inside
// another (as the selector's notification runs inside the handler that moved the selector) is
// let in, and nothing runs inside it.
class HandlerGuard {
  public:
    enum class Nesting { Refused, InsideAnother };

    // Fails with std::logic_error naming both handlers.
    HandlerGuard(const char*& running, const char* handler, Nesting nesting = Nesting::Refused);
    HandlerGuard(const HandlerGuard&) = delete;
    HandlerGuard& operator=(const HandlerGuard&) = delete;
    ~HandlerGuard() { running_ = outer_; }

  private:
    const char*& running_;
    const char* outer_;
};

}  // namespace qlb
