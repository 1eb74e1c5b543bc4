// Routine: a timed routine written as a C++20 coroutine.
//
//   Routine Blink(int times) {
//     for (int i = 0; i < times; ++i) { Toggle(); co_await Wait(0.5f); }
//   }
//
// Waits: Wait (scaled time: stops while the time scale is 0), WaitRealtime, NextFrame,
// EndOfFrame, Until(condition), and co_await on a started routine's handle. Every wait
// resumes on a later frame, never the one it was issued in. Pass state as parameters:
// a lambda coroutine's captures die with the lambda.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace qm {

struct RoutineWait {
  enum class Kind { None, Scaled, Realtime, Frame, EndOfFrame, Until, Routine };
  Kind kind = Kind::None;
  double seconds = 0.0;               // Scaled, Realtime: how long, measured from the wait
  std::function<bool()> condition;    // Until
  uint64_t routine = 0;               // Routine: the id waited for
};

class Routine {
 public:
  struct promise_type {
    RoutineWait wait;
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { std::terminate(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle handle) : handle_(handle) {}
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  Handle Release() { return std::exchange(handle_, {}); }

 private:
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

// The awaitable every wait builds: it records what to wait for in the promise.
struct RoutineAwaiter {
  RoutineWait wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle handle) { handle.promise().wait = std::move(wait); }
  void await_resume() const noexcept {}
};

inline RoutineAwaiter Wait(double seconds) { return {{RoutineWait::Kind::Scaled, seconds, {}, 0}}; }
inline RoutineAwaiter WaitRealtime(double seconds) { return {{RoutineWait::Kind::Realtime, seconds, {}, 0}}; }
inline RoutineAwaiter NextFrame() { return {{RoutineWait::Kind::Frame, 0.0, {}, 0}}; }
inline RoutineAwaiter EndOfFrame() { return {{RoutineWait::Kind::EndOfFrame, 0.0, {}, 0}}; }
inline RoutineAwaiter Until(std::function<bool()> condition) {
  return {{RoutineWait::Kind::Until, 0.0, std::move(condition), 0}};
}

// What StartCoroutine gives back: stops the routine, or is awaited until it ends.
struct RoutineId {
  uint64_t value = 0;
  explicit operator bool() const { return value != 0; }
  RoutineAwaiter operator co_await() const { return {{RoutineWait::Kind::Routine, 0.0, {}, value}}; }
};

}  // namespace qm
