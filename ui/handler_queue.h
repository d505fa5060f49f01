#pragma once

#include <deque>
#include <functional>

namespace qlb {

// Runs the window's handlers one at a time. A handler that comes while another runs, as a focus
// change or a message box's own event loop inside it sets one off, waits until that one is done,
// and then runs in its turn.
class HandlerQueue {
  public:
    void run(std::function<void()> handler);

  private:
    std::deque<std::function<void()>> waiting_;
    bool running_ = false;
};

}  // namespace qlb
