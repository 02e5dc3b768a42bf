#pragma once

#include "event/player/flow/IFlowAction.h"

#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace orvane {

class IBattleHub;

// What a script asked the game flow to do once the event is over: actions in the order they were
// queued and a value. Only a request that was given a value is applied.
class PendingFlowRequest {
public:
    std::int32_t Value = 0;
    bool IsPending = false;
    std::vector<std::shared_ptr<const IFlowAction>> Actions;

    // Appends a copy of the action; the request does not become pending.
    template <class T>
    void Add(T action) {
        static_assert(std::is_base_of_v<IFlowAction, T>, "a flow action");
        Actions.push_back(std::make_shared<const T>(std::move(action)));
    }
    // Marks the request pending; a later value replaces the earlier.
    void SetValue(std::int32_t value) {
        IsPending = true;
        Value = value;
    }
    // Every action in order, then the value (SetWave); always true.
    bool Apply(IBattleHub& context) const;
    // The game flow's part once the event is over: a pending request is applied and the flow goes
    // on with its value (SetPhaseCount). False when nothing was applied.
    static bool ApplyAfterEvent(const std::shared_ptr<PendingFlowRequest>& request, IBattleHub& context);
};

}  // namespace orvane
