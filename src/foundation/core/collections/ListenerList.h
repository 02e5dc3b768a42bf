#pragma once

#include <algorithm>
#include <vector>

namespace orvane {

// A list of listeners that each join once, told in list order; one that leaves while the others
// are told (or is left out by one of them) is not told any more.
template <class Listener>
class ListenerList {
public:
    void Add(Listener* listener) {
        if (listener && !Contains(listener)) items_.push_back(listener);
    }
    void Remove(Listener* listener) { std::erase(items_, listener); }
    void Clear() { items_.clear(); }
    bool Contains(Listener* listener) const { return std::find(items_.begin(), items_.end(), listener) != items_.end(); }
    const std::vector<Listener*>& Items() const { return items_; }

    template <class Fn>
    void Notify(Fn&& fn) const {
        const std::vector<Listener*> snapshot = items_;
        for (Listener* listener : snapshot)
            if (Contains(listener)) fn(*listener);
    }

private:
    std::vector<Listener*> items_;
};

}  // namespace orvane
