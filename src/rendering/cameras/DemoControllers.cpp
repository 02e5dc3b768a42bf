/*
 * Keyboard and mouse controls for a demo scene: a walking player, a brush that paints a
 * world-space mask, and a switch between mask profiles. Each polls the legacy input in its own
 * Update and keeps its own state. The brush and the switch can work on the same mask, one painting
 * into it and the other rebuilding it with a new profile.
 */
#include "rendering/cameras/DemoControllers.h"

#include <limits>

#include "engine/core/Cursor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/CharacterController.h"
#include "engine/rendering/Camera.h"
#include "render/WorldSpaceMask.h"
#include "ui/Text.h"

namespace orvane {

using engine::Input;
using engine::KeyCode;
using engine::Vector3;

// The capsule's centre sits at half its height, 0.9 for 1.8, which puts the object's origin at the
// feet. The camera is placed at the top and levelled in world space first, then parented with its
// world pose kept.
void FirstPersonController::Start() {
    controller = gameObject()->AddComponent<engine::CharacterController>();
    if (engine::Camera* main = engine::Camera::main()) cameraTransform = main->transform();
    controller->set_height(height);
    controller->set_center({0.0f, height * 0.5f, 0.0f});
    if (cameraTransform) {
        cameraTransform->set_position(transform()->position() + Vector3(0.0f, height, 0.0f));
        cameraTransform->set_rotation(engine::Quaternion::identity());
        cameraTransform->SetParent(transform().get(), true);
    }
    engine::Cursor::set_lockState(engine::CursorLockMode::Locked);
    engine::Cursor::set_visible(false);
}

void FirstPersonController::Update() {
    const Vector3 pointer = Input::mousePosition();
    // With the pointer outside the window the whole step is skipped, so gravity and walking pause
    // along with the look.
    if (pointer.x < 0.0f || pointer.x >= static_cast<float>(engine::Screen::width()) || pointer.y < 0.0f ||
        pointer.y >= static_cast<float>(engine::Screen::height()))
        return;
    if (!controller) return;
    const float dt = engine::Time::deltaTime();
    grounded = controller->isGrounded();
    moveSideways = Input::GetAxis(MoveSidewaysAxis);
    moveForward = Input::GetAxis(MoveForwardAxis);
    lookYawInput = Input::GetAxis(LookYawAxis);
    lookPitchInput = Input::GetAxis(LookPitchAxis);

    // Yaw turns the body before its forward and right vectors are read, so walking follows the new
    // heading in the same frame.
    transform()->Rotate(Vector3(0.0f, lookSensitivity * lookYawInput * lookScale * yawSign, 0.0f));
    Vector3 walk = (transform()->forward() * moveForward + transform()->right() * moveSideways) * moveSpeed;
    if (grounded) {
        // The sprint factor ramps by 10 per second, so going from 1 to 2 takes about 0.1 s. In the
        // air it keeps its last value.
        if (Input::GetKey(KeyCode::LeftShift)) {
            if (speedFactor < maxSpeedFactor) speedFactor += dt * 10.0f;
        } else if (speedFactor > 1.0f) {
            speedFactor -= dt * 10.0f;
        }
        // A small downward speed on the ground keeps the capsule pressed to the floor instead of
        // letting fall speed build up. A jump at 10 against gravity 20 peaks near 10 * 10 / (2 *
        // 20) = 2.5 units.
        verticalMotion.y = Input::GetKeyDown(KeyCode::Space) ? jumpSpeed : -1.0f;
    } else {
        walk = walk * airControl;
    }
    verticalMotion.y -= dt * gravity;
    controller->Move(walk * speedFactor * dt);
    controller->Move(verticalMotion * dt);

    // Pitch goes to the camera alone, so looking up or down does not tilt the body or its walking
    // direction. The limit stops short of straight up and down.
    pitch = engine::Mathf::Clamp(pitch + lookSensitivity * lookPitchInput * lookScale * pitchSign, -85.0f, 85.0f);
    if (cameraTransform) cameraTransform->set_localEulerAngles({pitch, 0.0f, 0.0f});
}

MaskBrushMover::MaskBrushMover() : lastPaintPosition(std::numeric_limits<float>::max(), 0.0f, 0.0f) {}

// The two axes are tested separately, so diagonal travel is possible; left wins over right and up
// over down when both are held.
void MaskBrushMover::Update() {
    const float step = engine::Time::deltaTime() * moveSpeed;
    if (Input::GetKey(KeyCode::LeftArrow))
        transform()->Translate({-step, 0.0f, 0.0f});
    else if (Input::GetKey(KeyCode::RightArrow))
        transform()->Translate({step, 0.0f, 0.0f});
    if (Input::GetKey(KeyCode::UpArrow))
        transform()->Translate({0.0f, 0.0f, step});
    else if (Input::GetKey(KeyCode::DownArrow))
        transform()->Translate({0.0f, 0.0f, -step});

    const Vector3 position = transform()->position();
    // Measures the straight distance from the last painted point, not the path length. Moving
    // straight at 0.3 units a frame with a step of 1, it paints on the fourth frame, at 1.2.
    if (Vector3::Distance(position, lastPaintPosition) <= paintStep) return;
    lastPaintPosition = position;
    if (mask) mask->Paint(position, brushRadius, 0.0f, brushFade);
}

// The index wraps to 0 after the last profile; the empty test keeps Select from being asked for an
// entry that does not exist.
void MaskProfileCycler::Update() {
    if (Input::GetKeyDown(KeyCode::F) && !profiles.empty()) {
        current += 1;
        if (current >= static_cast<int>(profiles.size())) current = 0;
        Select(current);
    }
    if (Input::GetKeyDown(KeyCode::T) && mask) mask->gameObject()->SetActive(!mask->gameObject()->activeSelf());
}

// The mask gets its position and profile before Rebuild, which needs both in place. Indices 0 and
// 1 sit at height 25, the others at the origin. An empty profile entry leaves the bare prefix on
// the label. The index is not stored in current; that is the caller's job.
void MaskProfileCycler::Select(int index) {
    if (index < 0 || index >= static_cast<int>(profiles.size())) return;
    const engine::Ref<engine::Object>& profile = profiles[static_cast<size_t>(index)];
    if (mask) {
        mask->transform()->set_position(index < 2 ? Vector3(0.0f, 25.0f, 0.0f) : Vector3::zero());
        mask->profile = profile;
    }
    if (label) label->set_text(std::string(ProfileLabelPrefix) + (profile ? profile->name() : std::string()));
    if (mask) mask->Rebuild(false, false);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::FirstPersonController, FirstPersonController)
ENGINE_REGISTER_TYPE_NAMED(orvane::MaskBrushMover, MaskBrushMover)
ENGINE_REGISTER_TYPE_NAMED(orvane::MaskProfileCycler, MaskProfileCycler)
