#pragma once

#include "states/kinda/skills/KindAShotState.h"

#include "presentation/scene/PrefabList.h"

#include "engine/core/Ref.h"

#include <any>
#include <memory>

namespace orvane {

class BreakableMapObject;
class HitDefinition;

// Kind 17: takes element 0 of the owner's prefab list onto its hand bone (signal A), throws it with
// an impulse and a spin at the battle's player unit (the hit cue), then, once the throw animation
// has run, chases the unit and plays the finishing animation when closer than CloseDistance; its
// end ends the state. The thrown object carries the hit; its touch of an obstacle breaks it.
class ActionState23_05 : public KindAShotState<skillform::Shot23> {
public:
    static constexpr float CloseDistance = 4.0f;
    static constexpr int32_t ChaseEntry = 159;
    static constexpr int32_t FinishEntry = 160;

    float throwForce = 4.0f;
    float spinTorque = 7.0f;

    const engine::Ref<BreakableMapObject>& ThrownObject() const { return thrownObject; }
    bool Waiting() const { return waiting; }
    bool Closed() const { return closed; }

    void Spawn();
    void Throw(const std::shared_ptr<HitDefinition>& cue);

protected:
    void OnEnter() override;
    void OnExit() override;
    void OnUpdate() override;
    void OnAnimatorState(const engine::AnimatorStateInfo& info) override;
    void OnRelayTick1() override { Spawn(); }
    void OnRelayEvent1(const std::any& payload) override;

private:
    engine::Ref<PrefabList> prefabSource;
    engine::Ref<BreakableMapObject> thrownObject;
    bool waiting = false;
    bool closed = false;
};

}  // namespace orvane
