// Routines: work spread over frames, written as coroutines.
//
//   Routine Lamp::Blink(int times) {
//     for (int i = 0; i < times; ++i) {
//       Toggle();
//       co_yield WaitForSeconds{0.5};
//     }
//   }
//
// Take parameters by value, and never make a capturing lambda a routine: both would be gone after the first wait.
// g++ 12 destroys an aggregate or capturing-lambda temporary inside a co_yield expression twice, so build any such
// value that has a destructor in a named local first.
#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>
#include <variant>

namespace Orvane {

struct NextFrame {};
struct WaitForFixedUpdate {};
struct WaitForSeconds {
  double seconds;
};
struct WaitForRealSeconds {
  double seconds;
};

// Anything else that a routine can wait for; it is asked once a frame.
class IWaitable {
 public:
  virtual ~IWaitable() = default;
  virtual bool IsDone() const = 0;
};

// Owns a suspended coroutine. Nothing runs until the first Step().
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  // A yielded routine runs to its end before the one that yielded it goes on.
  using Wait = std::variant<NextFrame, WaitForFixedUpdate, WaitForSeconds, WaitForRealSeconds, Routine,
                            std::shared_ptr<IWaitable>>;

  Routine() = default;
  Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  ~Routine();

  // Runs to the next wait; false once the routine has ended. Its exception comes out here, and ends it.
  bool Step();
  // What the last Step() stopped at.
  Wait& Current();

 private:
  std::coroutine_handle<> frame;
};

struct Routine::promise_type {
  Routine get_return_object();
  std::suspend_always initial_suspend() noexcept { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  template <class T>
  std::suspend_always yield_value(T&& next) {
    wait = std::forward<T>(next);
    return {};
  }
  void return_void() {}
  void unhandled_exception() { error = std::current_exception(); }

  Wait wait;
  std::exception_ptr error;
};

}  // namespace Orvane
