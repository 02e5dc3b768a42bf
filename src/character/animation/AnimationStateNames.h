#pragma once

#include "engine/animation/AnimatorStateInfo.h"

#include <string>

namespace orvane {

// Reads of the character animator's state-name table (CharacterAnimation::StateNames).
class AnimationStateNames {
public:
    // The name at index; std::out_of_range outside the table.
    static const std::string& GetName(int index);
    // Whether the info is of the state named at index; std::out_of_range outside the table.
    static bool IsState(const engine::AnimatorStateInfo& info, int index);
};

}  // namespace orvane
