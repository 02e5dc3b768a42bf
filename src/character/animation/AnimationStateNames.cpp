/*
 * Gives bounds-checked access to the animator's state names and compares a running state with one
 * of them by name.
 */
#include "character/animation/AnimationStateNames.h"

#include "character/animation/CharacterAnimation.h"

#include <stdexcept>

namespace orvane {

const std::string& AnimationStateNames::GetName(int index) {
    // Negatives must be rejected before the cast below, which would turn -1 into a huge index.
    if (index < 0 || index >= CharacterAnimation::StateCount)
        throw std::out_of_range("AnimationStateNames: state index " + std::to_string(index) + " is outside 0.." +
                                std::to_string(CharacterAnimation::StateCount - 1));
    return CharacterAnimation::StateNames()[static_cast<size_t>(index)];
}

bool AnimationStateNames::IsState(const engine::AnimatorStateInfo& info, int index) {
    return info.IsName(GetName(index));
}

}  // namespace orvane
