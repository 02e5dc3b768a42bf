#pragma once

#include "foundation/character/HitDefinition.h"
#include "states/kindb/KindBCombatState.h"

#include <memory>

namespace orvane {

// Kind-B action state of id 68: the finishing blow out of the guard (animation 157). Faces the
// character that hit it last, runs at normal world speed on the fixed layer with a heavy gravity,
// and on its strike signal lunges at that character and hands it the blow (the hit definition the
// animation handed over); the partner's gauge gains the weapon's field 39. Without a character to
// strike (none hit it, or it is gone) the facing stays and the strike does nothing.
class KindBFinishingBlowState : public KindBCombatState<68> {
public:
    static constexpr int BlowAnimation = 157;

    const std::shared_ptr<HitDefinition>& Definition() const { return definition_; }

protected:
    void CreateModules(Modules& modules) override;
    void OnEnter() override;
    void OnRelayEvent1(const std::any& payload) override;
    void OnRelayTick1() override { Strike(); }
    void OnAnimatorState(const engine::AnimatorStateInfo& info) override {
        if (IsFinished(info, BlowAnimation)) Send(0);
    }
    void OnExit() override;

private:
    void FaceAttacker() const;
    void Strike();

    std::shared_ptr<HitDefinition> definition_;
    engine::Ref<HitTargetLog> target_;
    int32_t savedLayer_ = 0;
};

}  // namespace orvane
