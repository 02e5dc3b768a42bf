#pragma once

#include "engine/animation/AnimatorStateInfo.h"

#include <string_view>

namespace orvane {

// The finished-animation tests the action states run on the state info of their frame: an
// animation has played through from normalized time 1 on (a looping state at every completed loop).
class AnimStateInfoExt {
public:
    static bool IsFinished(const engine::AnimatorStateInfo& info) { return info.normalizedTime() >= 1.0f; }
    // The state of that name (its short name or its full path) has played through.
    static bool IsFinishedNamed(const engine::AnimatorStateInfo& info, std::string_view name) {
        return info.IsName(name) && IsFinished(info);
    }
    // The state whose full-path hash is hash has played through.
    static bool IsFinishedHash(const engine::AnimatorStateInfo& info, int hash) {
        return info.fullPathHash() == hash && IsFinished(info);
    }
};

}  // namespace orvane
