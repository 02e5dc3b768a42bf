#include "foundation/core/coroutines/ManualCoroutine.h"

#include "engine/core/Time.h"

#include <stdexcept>
#include <utility>

namespace orvane {

ManualCoroutine::ManualCoroutine(engine::Coroutine routine, bool runNow) { Start(std::move(routine), runNow); }

ManualCoroutine::ManualCoroutine(Routine routine, bool runNow) { Start(std::move(routine), runNow); }

void ManualCoroutine::Start(engine::Coroutine routine, bool runNow) {
    Start(routine.valid() ? std::make_shared<engine::Coroutine>(std::move(routine)) : Routine(), runNow);
}

void ManualCoroutine::Start(Routine routine, bool runNow) {
    // Taken before the first step runs: that step's own tick must not hide that a step asked for this start.
    const bool fromStep = inStep_;
    Stop();
    restartedDuringStep_ = false;
    if (routine) {
        current_ = std::move(routine);
        isDone_ = false;
        if (runNow) Tick(0.0f);
    }
    if (fromStep) restartedDuringStep_ = true;
}

void ManualCoroutine::Stop() {
    waitSeconds_ = 0.0f;
    waitFrames_ = 0;
    parents_.clear();
    current_ = std::monostate{};
    isDone_ = true;
}

bool ManualCoroutine::ConsumeWaits(float seconds) {
    if (waitSeconds_ > 0.0f) {
        waitSeconds_ -= seconds;
        if (waitSeconds_ > 0.0f) return false;
        waitSeconds_ = 0.0f;
    }
    if (waitFrames_ > 0) {
        --waitFrames_;
        if (waitFrames_ > 0) return false;
    }
    return true;
}

void ManualCoroutine::Tick(float seconds) {
    while (true) {
        if (isDone_) return;
        if (!IsSet(current_)) {
            isDone_ = true;
            return;
        }
        if (!ConsumeWaits(seconds)) return;

        // The running routine stays alive through its step even when the step restarts or stops us.
        const Step running = current_;
        const bool outerStep = inStep_;  // a first step run by a Start from inside a step
        inStep_ = true;
        bool more = false;
        if (const auto* routine = std::get_if<Routine>(&running)) {
            more = (*routine)->MoveNext();
        } else {
            more = std::get<std::shared_ptr<engine::CustomYieldInstruction>>(running)->keepWaiting();
        }
        inStep_ = outerStep;

        if (restartedDuringStep_) {
            // The step belonged to the routine that was replaced; the new one runs from the next tick.
            restartedDuringStep_ = false;
            return;
        }
        if (!IsSet(current_)) return;  // stopped during its own step: stays done
        if (!more) {
            if (!parents_.empty()) {
                current_ = std::move(parents_.back());
                parents_.pop_back();
                continue;
            }
            isDone_ = true;
            return;
        }

        const auto* routine = std::get_if<Routine>(&running);
        if (!routine) return;  // a custom instruction yields nothing
        engine::YieldInstruction& yielded = (*routine)->Current();
        if (const float* s = std::get_if<float>(&yielded)) {
            waitSeconds_ += *s;
            return;
        }
        if (const int32_t* n = std::get_if<int32_t>(&yielded)) {
            waitFrames_ += *n;
            return;
        }
        if (const auto* nested = std::get_if<Routine>(&yielded); nested && *nested) {
            parents_.push_back(std::move(current_));
            current_ = *nested;
            continue;
        }
        if (const auto* custom = std::get_if<std::shared_ptr<engine::CustomYieldInstruction>>(&yielded);
            custom && *custom) {
            parents_.push_back(std::move(current_));
            current_ = *custom;
            continue;
        }
        if (const auto* wait = std::get_if<engine::WaitForSeconds>(&yielded)) {
            waitSeconds_ += wait->seconds;
            return;
        }
        return;
    }
}

bool ManualCoroutine::MoveNext() {
    Tick(engine::Time::deltaTime());
    return !isDone_;
}

void ManualCoroutine::Reset() { throw std::logic_error("ManualCoroutine cannot be reset"); }

}  // namespace orvane
