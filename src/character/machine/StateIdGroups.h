#pragma once

#include <cstdint>

namespace orvane {

// Fixed sets of state ids (CharacterEvent values, usually a character's current state id) that action
// states, event steps and the game flow gate on.
class StateIdGroups {
public:
    // 9 and 10.
    static constexpr bool InGroupA(int32_t stateId) { return stateId == 9 || stateId == 10; }
    // 72 to 77.
    static constexpr bool InGroupB(int32_t stateId) { return stateId >= 72 && stateId <= 77; }
    // 0, 5, 51, 58, 59 and 60.
    static constexpr bool InGroupC(int32_t stateId) {
        return stateId == 0 || stateId == 5 || stateId == 51 || (stateId >= 58 && stateId <= 60);
    }
};

}  // namespace orvane
