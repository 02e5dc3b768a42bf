#pragma once

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

namespace orvane {

// A growable list of values whose backing array the trail reads and rewrites in place and reuses
// frame after frame: items at and above Count are left over from earlier use and never cleared.
template <class T>
class PointList {
public:
    // Visits the backing array's items while the running index is below the current Count (read
    // at every step, so items added meanwhile are visited).
    class Iterator {
    public:
        Iterator(PointList* list, int index) : list_(list), index_(index) {}
        T& operator*() const { return list_->items_[static_cast<size_t>(index_)]; }
        Iterator& operator++() {
            ++index_;
            return *this;
        }
        bool operator!=(const Iterator&) const { return index_ < list_->count_; }

    private:
        PointList* list_;
        int index_;
    };

    PointList() : items_(16) {}

    int Count() const { return count_; }
    bool IsReadOnly() const { return false; }
    // The backing array itself.
    std::vector<T>& Items() { return items_; }
    const std::vector<T>& Items() const { return items_; }

    // Checked against the backing array's length, not against Count.
    T& operator[](int index) { return items_[Checked(index)]; }
    const T& operator[](int index) const { return items_[Checked(index)]; }

    // Never lets the list fill its backing array: grows to (Count + 1) * 2 first.
    void Add(const T& item) {
        if (static_cast<size_t>(count_) + 1 >= items_.size()) items_.resize((static_cast<size_t>(count_) + 1) * 2);
        items_[static_cast<size_t>(count_)] = item;
        ++count_;
    }

    // Count 0; the backing array keeps its length and contents.
    void Clear() { count_ = 0; }

    // Moves the items after the index down one place; the last one stays behind beyond Count.
    void RemoveAt(int index) {
        if (index < 0 || index >= count_)
            throw std::out_of_range("PointList.RemoveAt: index " + std::to_string(index) + " is outside the " +
                                    std::to_string(count_) + " items");
        const auto at = items_.begin() + index;
        std::move(at + 1, items_.begin() + count_, at);
        --count_;
    }

    void Insert(int index, const T& item) {
        if (index < 0 || index > count_)
            throw std::out_of_range("PointList.Insert: index " + std::to_string(index) + " is outside 0.." +
                                    std::to_string(count_));
        ++count_;
        if (static_cast<size_t>(count_) >= items_.size()) items_.resize(static_cast<size_t>(count_) * 2);
        std::move_backward(items_.begin() + index, items_.begin() + count_ - 1, items_.begin() + count_);
        items_[static_cast<size_t>(index)] = item;
    }

    // Removes the first of the items equal to the item.
    bool Remove(const T& item) {
        const int index = IndexOf(item);
        if (index < 0) return false;
        RemoveAt(index);
        return true;
    }

    bool Contains(const T& item) const { return IndexOf(item) >= 0; }

    // Index of the first of the items equal to the item, or -1.
    int IndexOf(const T& item) const {
        for (int i = 0; i < count_; ++i)
            if (items_[static_cast<size_t>(i)] == item) return i;
        return -1;
    }

    // Copies the items into the array from the start index on.
    void CopyTo(std::vector<T>* array, int arrayIndex) const {
        if (!array) throw std::invalid_argument("PointList.CopyTo: the array is null");
        if (arrayIndex < 0)
            throw std::out_of_range("PointList.CopyTo: start index " + std::to_string(arrayIndex) + " is negative");
        if (static_cast<long long>(array->size()) - arrayIndex < count_)
            throw std::invalid_argument("PointList.CopyTo: the array has no room for " + std::to_string(count_) +
                                        " items from index " + std::to_string(arrayIndex));
        std::copy(items_.begin(), items_.begin() + count_, array->begin() + arrayIndex);
    }

    // Reverses the order of the items in place.
    void Reverse() { std::reverse(items_.begin(), items_.begin() + count_); }

    // Grows the backing array to 2 * n when n reaches its length; never shrinks it.
    void EnsureCapacity(int n) {
        if (n >= 0 && static_cast<size_t>(n) >= items_.size()) items_.resize(static_cast<size_t>(n) * 2);
    }

    // Items between the old and the new count are whatever the backing array holds.
    void SetCount(int n) {
        if (n < 0) throw std::out_of_range("PointList.SetCount: count " + std::to_string(n) + " is negative");
        EnsureCapacity(n);
        count_ = n;
    }

    Iterator begin() { return Iterator(this, 0); }
    Iterator end() { return Iterator(this, 0); }

private:
    size_t Checked(int index) const {
        if (index < 0 || static_cast<size_t>(index) >= items_.size())
            throw std::out_of_range("PointList: index " + std::to_string(index) + " is outside the backing array of " +
                                    std::to_string(items_.size()));
        return static_cast<size_t>(index);
    }

    std::vector<T> items_;
    int count_ = 0;
};

}  // namespace orvane
