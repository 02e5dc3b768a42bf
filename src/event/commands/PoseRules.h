#pragma once

#include "event/ScriptCommand.h"

namespace orvane {

// The commands that pose a named actor carry this rule: while one runs, another of them naming the
// same actor (argument 0, compared as raw text; both absent count as the same) waits, even on a
// line that does not wait.
class SameActorRule {
public:
    virtual ~SameActorRule() = default;

    static bool Blocks(const ScriptCommand& self, const ScriptCommand& other) {
        return dynamic_cast<const SameActorRule*>(&other) != nullptr && self.Args.Get(0) == other.Args.Get(0);
    }
};

// The commands that pose the player carry this mark. Those that use Blocks below hold back every
// other marked command while they run; one that does not (the player's stop) is still held back.
class PlayerPoseRule {
public:
    virtual ~PlayerPoseRule() = default;

    static bool Blocks(const ScriptCommand& other) { return dynamic_cast<const PlayerPoseRule*>(&other) != nullptr; }
};

}  // namespace orvane
