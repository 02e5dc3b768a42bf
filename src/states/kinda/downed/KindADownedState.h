#pragma once

#include "states/kinda/KindAHitParts.h"

namespace orvane {

// The kind-A downed poses (id 77): the pose that led here replayed by its hash (kept from the earlier
// entry when coming from the switch-in, 60), or the downed pose from its last frame when there is
// none; stopped; a decal at the owner after a collapse (72). Command 5 only while an event script
// plays; 71 restarts the pose even with another event pending.
class KindADownedState : public KindAHitStateOf<77> {
public:
    int32_t SavedHash() const { return savedHash_; }

protected:
    explicit KindADownedState(int32_t pose) : pose_(pose) {}

    void CreateModules(Modules& modules) override;
    void OnEnter() override;
    void HandleCommand(int32_t command) override;

private:
    int32_t pose_;
    int32_t savedHash_ = 0;
};

}  // namespace orvane
