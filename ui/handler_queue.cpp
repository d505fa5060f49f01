/*
 * Runs a handler at once, or queues it while another runs; the outermost call then drains the
 * queue in arrival order.
 */
#include "handler_queue.h"

#include <utility>

namespace qlb {

void HandlerQueue::run(std::function<void()> handler) {
    if (running_) {
        waiting_.push_back(std::move(handler));
        return;
    }
    running_ = true;
    // Clears running_ even when a handler throws.
    struct Done {
        bool& running;
        ~Done() { running = false; }
    } done{running_};
    handler();
    while (!waiting_.empty()) {
        const std::function<void()> next = std::move(waiting_.front());
        waiting_.pop_front();
        next();
    }
}

}  // namespace qlb
