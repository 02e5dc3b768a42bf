#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

namespace orvane {

// A growable list of values whose backing array the trail reads and rewrites in place and reuses
// frame after frame: items at and above Count are left over from earlier use.
template <class T>
class PointList {
public:
    PointList() : items_(16) {}

    int Count() const { return count_; }
    // The backing array itself.
    std::vector<T>& Items() { return items_; }
    const std::vector<T>& Items() const { return items_; }

    // Checked against the backing array's length, not against Count.
    T& operator[](int index) { return items_.at(Checked(index)); }
    const T& operator[](int index) const { return items_.at(Checked(index)); }

    void Add(const T& item) {
        if (static_cast<size_t>(count_) + 1 >= items_.size()) items_.resize((static_cast<size_t>(count_) + 1) * 2);
        items_[static_cast<size_t>(count_)] = item;
        ++count_;
    }
    // Count 0; the backing array keeps its length and contents.
    void Clear() { count_ = 0; }

private:
    static size_t Checked(int index) {
        if (index < 0) throw std::out_of_range("PointList: index " + std::to_string(index) + " is negative");
        return static_cast<size_t>(index);
    }

    std::vector<T> items_;
    int count_ = 0;
};

}  // namespace orvane
