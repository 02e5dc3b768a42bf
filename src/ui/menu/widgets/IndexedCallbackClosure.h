#pragma once

#include <cstdint>
#include <functional>
#include <utility>

namespace orvane {

// A click listener bound to one index: invoking it passes the index to the callback, when one is set.
struct IndexedCallbackClosure {
    std::function<void(int32_t)> Callback;
    int32_t Index = 0;

    IndexedCallbackClosure() = default;
    IndexedCallbackClosure(std::function<void(int32_t)> callback, int32_t index)
        : Callback(std::move(callback)), Index(index) {}

    void Invoke() const {
        if (Callback) Callback(Index);
    }
    void operator()() const { Invoke(); }
};

}  // namespace orvane
