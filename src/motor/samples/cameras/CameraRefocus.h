#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/rendering/Camera.h"

namespace orvane {

// Makes a camera look where a parent transform points: the first collider along the parent's
// forward (from the parent's position plus an offset, within kFocusDistance).
class CameraRefocus {
public:
    static constexpr float kFocusDistance = 100.0f;

    engine::Ref<engine::Camera> Camera;
    engine::Vector3 FocusPoint = engine::Vector3::zero();
    engine::Ref<engine::Transform> Parent;
    engine::Vector3 ParentOffset = engine::Vector3::zero();
    bool Refocus = false;

    CameraRefocus(const engine::Ref<engine::Camera>& camera, const engine::Ref<engine::Transform>& parent,
                  const engine::Vector3& offset)
        : Camera(camera), Parent(parent), ParentOffset(offset) {}

    void ChangeCamera(const engine::Ref<engine::Camera>& camera) { Camera = camera; }
    void ChangeParent(const engine::Ref<engine::Transform>& parent) { Parent = parent; }
    // Casts along the parent's forward: a hit becomes the focus point and sets Refocus, a miss clears it.
    void GetFocusPoint();
    // Turns the camera to the focus point while Refocus is set.
    void SetFocusPoint();
};

}  // namespace orvane
