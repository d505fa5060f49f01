#pragma once

#include <memory>
#include <type_traits>
#include <utility>

namespace qlb {

template <typename Signature>
class CallbackRef;

// Refers to a callable without owning it, for callbacks made once per cell while a level file
// is read: one plain indirect call with the arguments in registers, where std::function adds a
// second call and passes them through memory, a large part of a load's time
// (bench/README.md). It must not outlive the callable it refers to, so take it as a parameter
// and never keep it.
template <typename Result, typename... Args>
class CallbackRef<Result(Args...)> {
  public:
    template <typename Callable>
    requires(!std::is_same_v<std::remove_cvref_t<Callable>, CallbackRef> &&
             std::is_invocable_r_v<Result, Callable&, Args...>)
        CallbackRef(Callable&& callable)  // implicit, as a lambda passed for it should read
        : object_(const_cast<void*>(static_cast<const void*>(std::addressof(callable)))),
          call_([](void* object, Args... args) -> Result {
              return (*static_cast<std::remove_reference_t<Callable>*>(object))(
                  std::forward<Args>(args)...);
          }) {}

    Result operator()(Args... args) const { return call_(object_, std::forward<Args>(args)...); }

  private:
    void* object_;
    Result (*call_)(void*, Args...);
};

}  // namespace qlb
