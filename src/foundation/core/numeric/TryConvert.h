#pragma once

#include <utility>

namespace orvane {

// Runs the conversion into result; false (result set to its default) when the conversion throws
// TError. Other errors pass on.
template <class TError, class TConvert, class TResult>
bool TryConvert(TConvert&& convert, TResult& result) {
    try {
        result = std::forward<TConvert>(convert)();
        return true;
    } catch (const TError&) {
        result = TResult{};
        return false;
    }
}

}  // namespace orvane
