#pragma once

#include "states/kinda/switch/KindASwitchParts.h"

namespace orvane {

// Kind-A unlinked pose (id 59, animation 119, module flag B, held in place on the ground). Entering
// it forgets the partner. Command 71 restarts the pose even with another event pending; command 0
// sets the release flag before it is sent on; every other command is sent as its event.
class KindAUnlinkedPoseState : public KindASwitchStateOf<59> {
public:
    static constexpr int32_t PoseAnimation = 119;

protected:
    void CreateModules(Modules& modules) override { Parts::AddHeldModules(modules, Owner()); }
    void OnEnter() override;
    void HandleCommand(int32_t command) override;
};

}  // namespace orvane
