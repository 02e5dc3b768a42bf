#pragma once

#include "character/modules/SoundCueModule.h"
#include "states/kinda/skills/KindASkillActs.h"
#include "states/kinda/skills/KindASkillState.h"

#include <memory>

namespace orvane {

// A skill action (state 23 unless Id says otherwise) whose hit is carried by what it throws or
// shoots, not by a hit module: the gauge cost, root motion (unless RootMotion is false), move input
// and the sound cues.
template <SkillForm Form, bool RootMotion = true, int32_t Id = 23>
class KindAShotState : public KindASkillState<Id, Form> {
protected:
    using typename KindASkillState<Id, Form>::Modules;

    void CreateModules(Modules& modules) override {
        KindACharacter& owner = this->Owner();
        modules.push_back(std::make_unique<TagCostModule>(owner.gameObject(), KindASkillParts::Cost(owner, Form.Gauge)));
        if constexpr (RootMotion) modules.push_back(std::make_unique<StateModule984>(KindASkillParts::Mover(owner)));
        modules.push_back(std::make_unique<MoveInputModule>(KindASkillParts::Mover(owner)));
        modules.push_back(std::make_unique<SoundCueModule>(engine::Ref<CharacterBase>(&owner)));
    }
};

namespace skillform {
inline constexpr SkillForm Shot23{.Entry = 61, .Gauge = SkillGauge::CostB, .EntryProfile = 2};
inline constexpr SkillForm Shot24{.Entry = 62, .Gauge = SkillGauge::CostC, .EntryProfile = 2};
}  // namespace skillform

}  // namespace orvane
