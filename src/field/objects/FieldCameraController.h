#pragma once

#include "field/objects/ICameraService.h"

#include "cine/CinemachineComponentBase.h"
#include "cine/CinemachineSmoothPath.h"
#include "cine/CinemachineVirtualCamera.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"

#include <cstdint>

namespace orvane {

// The field scene's camera service: registers itself in the hub when it wakes.
class FieldCameraController : public engine::MonoBehaviour, public ICameraService {
public:
    // The scene's virtual camera (the one on this object when not set).
    engine::Ref<cine::CinemachineVirtualCamera> VirtualCamera;
    // The dolly track whose waypoints can be moved.
    engine::Ref<cine::CinemachineSmoothPath> Path;

    // Each shake runs its own timer; the first to end stills the noise.
    void Shake(int32_t frames, float amplitude, float frequency) override;
    void SetPathPointX(int32_t index, float x) override;

    // The virtual camera's noise stage, or null when it has none.
    cine::CinemachineBasicMultiChannelPerlin* Noise() const;

    static void DescribeFields(engine::Fields<FieldCameraController>& f) {
        f("VirtualCamera", &FieldCameraController::VirtualCamera)("Path", &FieldCameraController::Path);
    }

protected:
    void Awake() override;

private:
    void SetNoiseGains(float amplitude, float frequency) const;
};

}  // namespace orvane
