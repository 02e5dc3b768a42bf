#pragma once

#include "foundation/scene/ICameraService.h"

namespace orvane {

// A camera service that does nothing: test cameras derive from it and override what they record.
class NullCameraService : public ICameraService {
public:
    void Shake(int32_t, float, float) override {}
    void StopShake() override {}
    void Detach() override {}
    void Reattach() override {}
    void PauseFollow(int32_t) override {}
    task::Task<void> ReturnFromDetachedAsync(float, task::CancellationToken) override { return task::CompletedTask(); }
    void SetView(float, const engine::Vector3&) override {}
    void TweenFieldOfView(float, float) override {}
    void FollowObject(const engine::Ref<engine::GameObject>&) override {}
    engine::Vector3 GetCameraPosition() const override { return {}; }
    float GetFieldOfView() const override { return 0.0f; }
    void SetPathPointX(int32_t, float) override {}
};

}  // namespace orvane
