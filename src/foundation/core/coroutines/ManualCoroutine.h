#pragma once

#include "engine/core/Coroutine.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <variant>
#include <vector>

namespace orvane {

// Runs an engine coroutine by hand: one step per Tick with an explicit frame time, nested routines
// on an explicit stack. A yielded float waits that many seconds, an int32 that many ticks, a
// WaitForSeconds its seconds; a yielded routine (or custom yield instruction) runs nested, its first
// step in the same tick. Anything else continues at the next tick.
//
// It is itself a yield instruction that keeps waiting while it runs, so an engine coroutine can
// yield it: each frame it ticks with the scaled frame time.
class ManualCoroutine : public engine::CustomYieldInstruction {
public:
    using Routine = std::shared_ptr<engine::Coroutine>;

    ManualCoroutine() = default;
    ManualCoroutine(engine::Coroutine routine, bool runNow);
    ManualCoroutine(Routine routine, bool runNow);

    // Replaces whatever runs; with runNow the first step runs at once with frame time 0.
    void Start(engine::Coroutine routine, bool runNow);
    void Start(Routine routine, bool runNow);
    // Advances by one frame of the given length.
    void Tick(float seconds);
    // Clears the routine, its parents and the waits, and marks done.
    void Stop();
    // Marks done and keeps everything else.
    void Cancel() { isDone_ = true; }

    void AddWaitSeconds(float seconds) { waitSeconds_ += seconds; }
    void AddWaitFrames(int32_t frames) { waitFrames_ += frames; }
    // The waiting part of a tick: true once both waits are used up.
    bool ConsumeWaits(float seconds);

    bool IsDone() const { return isDone_; }
    void SetIsDone(bool value) { isDone_ = value; }
    float WaitSeconds() const { return waitSeconds_; }
    int32_t WaitFrames() const { return waitFrames_; }
    bool InStep() const { return inStep_; }
    bool RestartedDuringStep() const { return restartedDuringStep_; }
    // Routines suspended under the current one.
    size_t ParentCount() const { return parents_.size(); }

    // Enumerator members: a tick with the engine's scaled frame time; true while not done.
    bool MoveNext();
    std::nullptr_t Current() const { return nullptr; }
    // std::logic_error: a manual coroutine cannot be reset.
    [[noreturn]] void Reset();

    bool keepWaiting() override { return MoveNext(); }

private:
    // A routine on the stack: an engine coroutine, or a custom instruction stepped as a sequence
    // that yields nothing and ends once it stops waiting.
    using Step = std::variant<std::monostate, Routine, std::shared_ptr<engine::CustomYieldInstruction>>;

    static bool IsSet(const Step& s) { return !std::holds_alternative<std::monostate>(s); }

    bool isDone_ = true;
    Step current_;
    std::vector<Step> parents_;
    float waitSeconds_ = 0.0f;
    int32_t waitFrames_ = 0;
    bool inStep_ = false;
    bool restartedDuringStep_ = false;
};

}  // namespace orvane
