#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/core/Ref.h"

namespace engine {

class MonoBehaviour;
class Coroutine;
class CoroutineHandle;

// Wait instructions a coroutine yields.
struct WaitForSeconds {
  explicit WaitForSeconds(float s) : seconds(s) {}
  float seconds;  // scaled time to wait
};
struct WaitForSecondsRealtime {
  explicit WaitForSecondsRealtime(float s) : waitTime(s) {}
  float waitTime;  // real time to wait
};
struct WaitUntil {
  explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
  std::function<bool()> predicate;  // resumes once this is true
};
struct WaitWhile {
  explicit WaitWhile(std::function<bool()> p) : predicate(std::move(p)) {}
  std::function<bool()> predicate;  // resumes once this is false
};
struct WaitForEndOfFrame {};
struct WaitForFixedUpdate {};

// A yield instruction of the game's own: the coroutine waits while keepWaiting() is true.
class CustomYieldInstruction {
 public:
  virtual ~CustomYieldInstruction() = default;
  virtual bool keepWaiting() = 0;
};

using StartedCoroutine = std::shared_ptr<CoroutineHandle>;

// What a coroutine yielded last. monostate is a plain `co_yield nullptr` (wait one frame); a
// Coroutine is a nested routine run to its end before the yielding one continues. A plain float or
// int32 is a boxed number: the scheduler waits one frame on it, as on any object it does not know;
// hand-driven runners read it as seconds or frames.
using YieldInstruction =
    std::variant<std::monostate, WaitForSeconds, WaitForSecondsRealtime, WaitUntil, WaitWhile, WaitForEndOfFrame,
                 WaitForFixedUpdate, std::shared_ptr<Coroutine>, StartedCoroutine,
                 std::shared_ptr<CustomYieldInstruction>, float, int32_t>;

// An engine coroutine routine (the engine's enumerator): a C++20 coroutine that yields wait
// instructions. Started by MonoBehaviour::StartCoroutine, or stepped by hand with MoveNext.
class Coroutine {
 public:
  struct promise_type {
    YieldInstruction current;
    std::exception_ptr error;

    Coroutine get_return_object() { return Coroutine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    std::suspend_always yield_value(std::nullptr_t) {
      current = std::monostate{};
      return {};
    }
    std::suspend_always yield_value(Coroutine&& nested) {
      current = std::make_shared<Coroutine>(std::move(nested));
      return {};
    }
    template <class Y>
      requires std::is_constructible_v<YieldInstruction, Y&&>
    std::suspend_always yield_value(Y&& y) {
      current = YieldInstruction(std::forward<Y>(y));
      return {};
    }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };

  Coroutine() = default;
  Coroutine(Coroutine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Coroutine& operator=(Coroutine&& o) noexcept {
    if (this != &o) {
      Destroy();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  Coroutine(const Coroutine&) = delete;
  Coroutine& operator=(const Coroutine&) = delete;
  ~Coroutine() { Destroy(); }

  bool valid() const { return static_cast<bool>(h_); }
  bool done() const { return !h_ || h_.done(); }
  // Runs to the next yield. False once the routine has ended; an exception inside it is rethrown.
  bool MoveNext() {
    if (done()) return false;
    h_.resume();
    if (h_.promise().error) {
      auto e = std::exchange(h_.promise().error, nullptr);
      std::rethrow_exception(e);
    }
    return !h_.done();
  }
  // The instruction yielded last.
  YieldInstruction& Current() {
    if (!h_) throw NullReferenceException();
    return h_.promise().current;
  }
  [[noreturn]] void Reset() { throw NotSupportedException(); }

 private:
  explicit Coroutine(std::coroutine_handle<promise_type> h) : h_(h) {}
  void Destroy() {
    if (h_) h_.destroy();
    h_ = {};
  }
  std::coroutine_handle<promise_type> h_;
};

// A started coroutine: what StartCoroutine returns; StopCoroutine takes it, and another coroutine
// may yield it to wait for its end.
class CoroutineHandle {
 public:
  bool finished() const { return finished_; }
  bool running() const { return running_; }

 private:
  friend class CoroutineScheduler;
  enum class Wait { NextFrame, Seconds, Realtime, Until, While, EndOfFrame, FixedUpdate, Started, Custom };
  std::vector<std::shared_ptr<Coroutine>> stack_;
  MonoBehaviour* owner_ = nullptr;
  std::shared_ptr<detail::Liveness> ownerLive_;
  Wait wait_ = Wait::NextFrame;
  int64_t yieldFrame_ = 0;
  double resumeAt_ = 0;
  std::function<bool()> predicate_;
  StartedCoroutine waitingFor_;
  std::shared_ptr<CustomYieldInstruction> custom_;
  bool finished_ = false;
  bool running_ = false;
  bool stopRequested_ = false;
};

// Runs every started coroutine at its timing in the frame (used by the player loop).
class CoroutineScheduler {
 public:
  static StartedCoroutine Start(MonoBehaviour* owner, Coroutine routine);
  static void Stop(const StartedCoroutine& c);
  static void StopAll(const MonoBehaviour* owner);
  // Frame timings.
  static void RunAfterUpdate();
  static void RunAfterFixedUpdate();
  static void RunEndOfFrame();
  static size_t RunningCount();
  static void Resume(const StartedCoroutine& c);

 private:
  static void Step(const StartedCoroutine& c);
  static void Finish(const StartedCoroutine& c);
  static bool Ready(const CoroutineHandle& c);
};

}  // namespace engine
