#pragma once

#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <ranges>
#include <stdexcept>
#include <string>
#include <vector>

namespace orvane {

// A list of fixed length over one array. Built from a shared array it uses that array
// itself (writes through the list reach it); built from any other sequence it copies.
template <typename T>
class FixedArrayList {
public:
    FixedArrayList() : array_(std::make_shared<std::vector<T>>()) {}

    explicit FixedArrayList(std::shared_ptr<std::vector<T>> array) : array_(std::move(array)) {
        if (!array_) throw std::invalid_argument("FixedArrayList: array is null");
    }

    FixedArrayList(std::initializer_list<T> items) : array_(std::make_shared<std::vector<T>>(items)) {}

    template <std::ranges::input_range R>
        requires(!std::same_as<std::remove_cvref_t<R>, FixedArrayList>)
    explicit FixedArrayList(R&& items)
        : array_(std::make_shared<std::vector<T>>(std::ranges::begin(items), std::ranges::end(items))) {}

    T& operator[](int32_t index) { return (*array_)[Checked(index)]; }
    const T& operator[](int32_t index) const { return (*array_)[Checked(index)]; }

    int32_t Count() const { return static_cast<int32_t>(array_->size()); }

    auto begin() { return array_->begin(); }
    auto end() { return array_->end(); }
    auto begin() const { return array_->cbegin(); }
    auto end() const { return array_->cend(); }

private:
    size_t Checked(int32_t index) const {
        if (index < 0 || index >= Count()) {
            throw std::out_of_range("FixedArrayList: index " + std::to_string(index) + " outside 0.." +
                                    std::to_string(Count() - 1));
        }
        return static_cast<size_t>(index);
    }

    std::shared_ptr<std::vector<T>> array_;
};

}  // namespace orvane
