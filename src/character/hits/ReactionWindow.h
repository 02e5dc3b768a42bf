#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace orvane {

// A reaction window driven by hit events of kind 12, 17 or 20 with an attack record (TRecord has
// int32_t State() and bool IsActive()). A kind-20 event with a record not yet active switches to
// the window's third record and reports it; the window ends (EndEvent to Callback) when the
// event's record has state 0 for kinds 12 and 17, or state 1 for kind 20.
template <class TRecord>
class ReactionWindow {
public:
    static constexpr int32_t EndEvent = 38;
    static constexpr int32_t SwitchedRecordIndex = 2;

    std::vector<std::shared_ptr<TRecord>> Records;
    // The record switched to.
    std::function<void(const std::shared_ptr<TRecord>&)> Switched;
    std::function<void(int32_t)> Callback;

    // std::out_of_range when a switch finds fewer than three records; a null access without a record.
    void OnHitEvent(int32_t kind, const std::shared_ptr<TRecord>& record) {
        const TRecord& r = *record;
        if (kind == 20 && !r.IsActive()) {
            const std::shared_ptr<TRecord>& next = Records.at(SwitchedRecordIndex);
            if (Switched) Switched(next);
        }
        const bool ends = ((kind == 12 || kind == 17) && r.State() == 0) || (kind == 20 && r.State() == 1);
        if (ends && Callback) Callback(EndEvent);
    }
};

}  // namespace orvane
