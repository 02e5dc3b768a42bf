#pragma once

#include "character/modules/GroundLockModule.h"
#include "states/kindc/KindCState.h"

#include <memory>

namespace orvane {

// Kind-C action state of id 5: plays the clip loaded into the animation wrapper's override slot
// until an event leaves it; event 5 plays it again.
class KindCOverrideClipState : public KindCStateOf<5> {
public:
    static constexpr int ClipWithToggle = 162;
    static constexpr int ClipWithoutToggle = 163;

protected:
    void CreateModules(Modules& modules) override {
        modules.push_back(std::make_unique<GroundLockModule>(engine::Ref<RootMotionBridge>(&Self().Motor())));
    }
    void OnEnter() override {
        KindCCharacter& owner = Self();
        owner.Motor().SetMoveInput(engine::Vector3::zero());
        owner.Animation().CrossFade(owner.Animation().SlotToggle() ? ClipWithToggle : ClipWithoutToggle, 0.0f, 0.0f);
    }
    void HandleCommand(int32_t command) override { Send(command); }
};

}  // namespace orvane
