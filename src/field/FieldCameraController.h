#pragma once

#include "field/ICameraService.h"

#include "cine/CinemachineSmoothPath.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"

#include <cstdint>

namespace orvane {

// The field scene's camera service: registers itself in the hub when it wakes.
class FieldCameraController : public engine::MonoBehaviour, public ICameraService {
public:
    // The dolly track whose waypoints can be moved.
    engine::Ref<cine::CinemachineSmoothPath> Path;

    void SetPathPointX(int32_t index, float x) override;

    static void DescribeFields(engine::Fields<FieldCameraController>& f) { f("Path", &FieldCameraController::Path); }

protected:
    void Awake() override;
};

}  // namespace orvane
