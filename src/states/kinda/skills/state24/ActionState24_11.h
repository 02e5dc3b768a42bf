#pragma once

#include "states/kinda/skills/KindAShotState.h"

#include "presentation/scene/PrefabList.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <any>
#include <memory>
#include <vector>

namespace orvane {

class HitDefinition;

// Kind 18 (outline profile 2): every hit cue launches a trigger box under the owner (the cue's
// offset, rotation and size) carrying element 0 of the owner's prefab list as its visual; it steps
// ProjectileStepD along its own forward every interval of its timer (the owner's moves carry it
// too), ends after 2 s or on touching the ground tag, and leaves the end effect where it ends. A
// launched box outlives the state.
class ActionState24_11 : public KindAShotState<skillform::Shot24, true, 24> {
public:
    static constexpr const char* AreaName = "TravellingHitBox";
    static constexpr const char* EndEffectName = "TravelEnd";
    static constexpr int32_t VisualIndex = 0;
    static constexpr float Lifetime = 2.0f;

    // The boxes launched by the current or last run.
    const std::vector<engine::Ref<engine::GameObject>>& Launched() const { return launched; }

    void Launch(const std::shared_ptr<HitDefinition>& definition);

protected:
    void OnEnter() override;
    void OnRelayEvent1(const std::any& payload) override { Launch(KindASkillActs::HitCue(payload)); }

private:
    engine::Ref<PrefabList> prefabSource;
    std::vector<engine::Ref<engine::GameObject>> launched;
};

}  // namespace orvane
