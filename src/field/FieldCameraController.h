#pragma once

#include "field/ICameraService.h"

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
    // The camera's noise stage found on wake, or null; a stage of VirtualCamera, valid while it lives.
    cine::CinemachineBasicMultiChannelPerlin* Noise() const { return VirtualCamera ? noise_ : nullptr; }
    // The dolly track whose waypoints can be moved.
    engine::Ref<cine::CinemachineSmoothPath> Path;

    void SetPathPointX(int32_t index, float x) override;
    // A timer of the run's timer manager ends the shake; a later shake does not cancel an earlier
    // timer, so the first to complete stops the noise.
    void Shake(int32_t frames, float amplitude, float frequency) override;

    static void DescribeFields(engine::Fields<FieldCameraController>& f) {
        f("VirtualCamera", &FieldCameraController::VirtualCamera)("Path", &FieldCameraController::Path);
    }

protected:
    void Awake() override;

private:
    void SetNoiseGains(float amplitude, float frequency) const;

    cine::CinemachineBasicMultiChannelPerlin* noise_ = nullptr;
};

}  // namespace orvane
