#pragma once

#include "character/modules/GroundLockModule.h"
#include "states/kindb/KindBStateOf.h"

namespace orvane {

// Kind-B action state of id 5: plays the override clip the animation's slot toggle selects, at
// once, and lasts until an event leaves it (event 5 replays it).
class KindBOverrideClipState : public KindBStateOf<5> {
public:
    static constexpr int SlotAnimationA = 162;
    static constexpr int SlotAnimationB = 163;

protected:
    void CreateModules(Modules& modules) override {
        modules.push_back(std::make_unique<GroundLockModule>(engine::Ref<RootMotionBridge>(&Kind().Motor())));
    }
    void OnEnter() override {
        Stop();
        CharacterAnimation& animation = Kind().Animation();
        animation.CrossFade(animation.SlotToggle() ? SlotAnimationA : SlotAnimationB, 0.0f, 0.0f);
    }
    void HandleCommand(int32_t command) override { Send(command); }
};

}  // namespace orvane
