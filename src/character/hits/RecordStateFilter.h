#pragma once

#include <cstdint>
#include <functional>
#include <optional>

namespace orvane {

// Passes attack records (TRecord has int32_t State()) in its own state: any other state reports
// MismatchEvent to Callback and yields nothing; a matching one yields the state.
template <class TRecord>
class RecordStateFilter {
public:
    static constexpr int32_t MismatchEvent = 40;

    int32_t State = 0;
    std::function<void(int32_t)> Callback;

    std::optional<int32_t> operator()(const TRecord& record) const {
        if (record.State() != State) {
            if (Callback) Callback(MismatchEvent);
            return std::nullopt;
        }
        return State;
    }
};

}  // namespace orvane
