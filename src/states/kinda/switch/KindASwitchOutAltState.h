#pragma once

#include "character/modules/StateFlagAModule.h"
#include "character/modules/StateFlagBModule.h"
#include "states/kinda/switch/KindASwitchReversalOf.h"

namespace orvane {

// Kind-A unregistered switch-out (id 58; no table leads here): reverses the switch wait's 121 into
// 122, starting 122 at (1 - t) seconds (not scaled by the length), then leaves with 9 in the mode,
// else 0; at once when 121 does not play. Module flags B and A, held in place on the ground; only
// command 58 is sent on.
class KindASwitchOutAltState : public KindASwitchReversalOf<58, 121, 122, 58> {
protected:
    void CreateModules(Modules& modules) override {
        KindACharacter& owner = Owner();
        modules.push_back(std::make_unique<StateFlagBModule>(engine::Ref<CharacterBase>(&owner)));
        modules.push_back(std::make_unique<StateFlagAModule>(engine::Ref<CharacterBase>(&owner)));
        Parts::AddGroundLock(modules, owner);
    }
    int32_t LeaveAtOnceEvent() const override { return Owner().StanceMode() ? 9 : 0; }
    int32_t LeaveAfterReversalEvent() const override { return LeaveAtOnceEvent(); }
    float ReversalOffset(const engine::AnimatorStateInfo& info) const override {
        return 1.0f - info.normalizedTime();
    }
};

}  // namespace orvane
