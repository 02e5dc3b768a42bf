#pragma once

#include "states/kinda/switch/KindASwitchParts.h"

#include "engine/core/GameObject.h"

namespace orvane {

// Kind-A unregistered unlinked pose (id 59; no table leads here): shows 119 and, once FlashDelay
// seconds of frame time have passed (and while less than one more has), makes one flash before
// the owner that flies into the flash point; leaving destroys a flash still there.
class KindAUnlinkedState : public KindASwitchStateOf<59> {
public:
    static constexpr int32_t PoseAnimation = 119;

    float Elapsed() const { return elapsed_; }
    float FlashDelay() const { return flashDelay_; }
    const engine::Ref<engine::GameObject>& SpawnedFlash() const { return flash_; }

protected:
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

private:
    float elapsed_ = 0.0f;
    engine::Ref<engine::GameObject> flash_;
    float flashDelay_ = 6.0f;
};

}  // namespace orvane
