#pragma once

#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/serialization/Fields.h"
#include "render/WorldSpaceMask.h"
#include "ui/Text.h"

namespace engine {
class CharacterController;
}  // namespace engine

namespace render {
class WorldSpaceMask;
}  // namespace render

namespace ui {
class Text;
}  // namespace ui

namespace orvane {

// Walks a character-controller capsule with mouse look, a jump and a sprint ramp, from the legacy input.
class FirstPersonController : public engine::MonoBehaviour {
public:
    static constexpr const char* MoveSidewaysAxis = "Horizontal";
    static constexpr const char* MoveForwardAxis = "Vertical";
    static constexpr const char* LookYawAxis = "Mouse X";
    static constexpr const char* LookPitchAxis = "Mouse Y";

    engine::Ref<engine::CharacterController> controller;
    engine::Ref<engine::Transform> cameraTransform;
    float moveSideways = 0.0f;
    float moveForward = 0.0f;
    float lookYawInput = 0.0f;
    float lookPitchInput = 0.0f;
    float yawSign = 1.0f;
    float pitchSign = -1.0f;
    float pitch = 0.0f;
    bool grounded = false;
    engine::Vector3 verticalMotion;  // only y (the vertical speed) changes
    float speedFactor = 1.0f;
    float maxSpeedFactor = 2.0f;
    float airControl = 1.5f;
    float jumpSpeed = 10.0f;
    float gravity = 20.0f;
    float height = 1.8f;
    float moveSpeed = 15.0f;
    float lookSensitivity = 2.0f;
    float lookScale = 1.0f;

    static void DescribeFields(engine::Fields<FirstPersonController>& f) {
        f("maxSpeedFactor", &FirstPersonController::maxSpeedFactor)("airControl", &FirstPersonController::airControl)(
            "jumpSpeed", &FirstPersonController::jumpSpeed)("gravity", &FirstPersonController::gravity)(
            "height", &FirstPersonController::height)("moveSpeed", &FirstPersonController::moveSpeed)(
            "lookSensitivity", &FirstPersonController::lookSensitivity)("lookScale", &FirstPersonController::lookScale);
    }

protected:
    void Start() override;
    void Update() override;
};

// Moves its object with the arrow keys and paints a soft circle into the mask at every paintStep of travel.
class MaskBrushMover : public engine::MonoBehaviour {
public:
    engine::Ref<render::WorldSpaceMask> mask;
    float moveSpeed = 10.0f;
    float brushRadius = 8.0f;
    float brushFade = 0.2f;
    float paintStep = 1.0f;
    engine::Vector3 lastPaintPosition;  // far away at first, so the first frame paints

    MaskBrushMover();

    static void DescribeFields(engine::Fields<MaskBrushMover>& f) {
        f("mask", &MaskBrushMover::mask)("moveSpeed", &MaskBrushMover::moveSpeed)(
            "brushRadius", &MaskBrushMover::brushRadius)("brushFade", &MaskBrushMover::brushFade)(
            "paintStep", &MaskBrushMover::paintStep);
    }

protected:
    void Update() override;
};

// Cycles the mask through its profiles on F and toggles it on T, naming the current profile on a label.
class MaskProfileCycler : public engine::MonoBehaviour {
public:
    static constexpr const char* ProfileLabelPrefix = "Profile: ";

    std::vector<engine::Ref<engine::Object>> profiles;
    engine::Ref<render::WorldSpaceMask> mask;
    engine::Ref<ui::Text> label;
    int current = 0;

    // Places the mask, gives it the profile and rebuilds it; nothing without profiles.
    void Select(int index);

    static void DescribeFields(engine::Fields<MaskProfileCycler>& f) {
        f("profiles", &MaskProfileCycler::profiles)("mask", &MaskProfileCycler::mask)("label", &MaskProfileCycler::label);
    }

protected:
    void Start() override { Select(current); }
    void Update() override;
};

}  // namespace orvane
