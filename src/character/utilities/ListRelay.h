#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace orvane {

// Relays a list's head when activated: clears both counters, reports an empty value, then the first
// entry when the list has one (T's default value is the empty one, such as a null reference).
template <class T>
class ListRelay {
public:
    int32_t FirstCount = 0;
    int32_t SecondCount = 0;
    std::vector<T> Entries;
    std::function<void(const T&)> Callback;

    void Activate() {
        FirstCount = 0;
        SecondCount = 0;
        if (!Callback) return;
        Callback(T{});
        if (!Entries.empty()) Callback(Entries.front());
    }
};

}  // namespace orvane
