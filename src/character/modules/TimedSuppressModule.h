#pragma once

#include "character/modules/StateModule.h"

#include "engine/core/Ref.h"

namespace orvane {

class CharacterBase;
class MoverCore;

// The knock-back of the last hit: on entry, when the hit's rate is above 0, root motion goes off and
// the body is pushed along x away from the attacker (factor x rate) and kept off the ground for
// 0.2 s; from 0.2 s on every update writes the root-motion flag found on entry back. Exit turns
// ground snapping on and, when the push turned root motion off, writes that flag back too, so a
// state left within 0.2 s does not keep root motion off.
class TimedSuppressModule : public StateModule {
public:
    static constexpr float SuppressSeconds = 0.2f;

    TimedSuppressModule(engine::Ref<CharacterBase> character, engine::Ref<MoverCore> mover, float factor);

    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

    float Timer() const { return timer_; }

private:
    engine::Ref<CharacterBase> character_;
    engine::Ref<MoverCore> mover_;
    float factor_;
    bool savedRootMotion_ = false;
    float timer_ = 0.0f;
    bool suppressed_ = false;
};

}  // namespace orvane
