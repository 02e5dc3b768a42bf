/*
 * Keeps a list of manual coroutines and advances them from last to first, dropping those that are
 * done after their step.
 */
#include "foundation/core/coroutines/ManualCoroutineRunner.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace orvane {

std::shared_ptr<ManualCoroutine> ManualCoroutineRunner::Start(engine::Coroutine routine) {
    if (!routine.valid()) return nullptr;
    return Start(std::make_shared<engine::Coroutine>(std::move(routine)));
}

std::shared_ptr<ManualCoroutine> ManualCoroutineRunner::Start(ManualCoroutine::Routine routine) {
    if (!routine) return nullptr;
    // The first step runs here, before the coroutine is listed; one that finishes in it is still
    // added, and leaves at the next Tick.
    auto coroutine = std::make_shared<ManualCoroutine>(std::move(routine), true);
    coroutines_.push_back(coroutine);
    return coroutine;
}

void ManualCoroutineRunner::Add(std::shared_ptr<ManualCoroutine> coroutine) {
    if (!coroutine) throw std::invalid_argument("coroutine");
    coroutines_.push_back(std::move(coroutine));
}

bool ManualCoroutineRunner::Remove(const std::shared_ptr<ManualCoroutine>& coroutine) {
    const auto it = std::find(coroutines_.begin(), coroutines_.end(), coroutine);
    if (it == coroutines_.end()) return false;
    coroutines_.erase(it);
    return true;
}

void ManualCoroutineRunner::Tick(float seconds) {
    for (size_t i = coroutines_.size(); i-- > 0;) {
        // A step may remove entries: if the one at index 2 removes two of three, index 1 is past
        // the end and index 0 still runs.
        if (i >= coroutines_.size()) continue;
        // This copy keeps the coroutine alive if its own step removes it from the list.
        const std::shared_ptr<ManualCoroutine> coroutine = coroutines_[i];
        coroutine->Tick(seconds);
        if (i < coroutines_.size() && coroutines_[i]->IsDone()) coroutines_.erase(coroutines_.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

}  // namespace orvane
