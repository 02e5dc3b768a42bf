/*
 * Camera movement in three forms: a smoothed fly camera, a first-person walker and an object that
 * follows a camera. The fly camera adds input to a target pose, eases a second pose towards it and
 * writes that one to the transform, so the transform is output and is not read back between
 * enables. The walker turns legacy axes into a body yaw, a view pitch and a controller move. The
 * follower derives its place from two positions recorded at start, so errors do not build up from
 * frame to frame.
 */
#include "rendering/cameras/FreeCameras.h"

#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/Cursor.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/CharacterController.h"
#include "engine/rendering/Camera.h"
#include "inputsys/Gamepad.h"
#include "inputsys/InputAction.h"
#include "inputsys/InputActionMap.h"
#include "inputsys/Keyboard.h"
#include "inputsys/Mouse.h"

namespace orvane {

using engine::Vector2;
using engine::Vector3;

void CameraPose::SetFromTransform(const engine::Transform& t) {
    const Vector3 e = t.eulerAngles();
    pitch = e.x;
    yaw = e.y;
    roll = e.z;
    const Vector3 p = t.position();
    x = p.x;
    y = p.y;
    z = p.z;
}

// Turns the local step into world axes first, so a step along z goes where the pose is facing,
// including up or down with the pitch.
void CameraPose::Translate(const Vector3& t) {
    const Vector3 d = engine::Quaternion::Euler(pitch, yaw, roll) * t;
    x += d.x;
    y += d.y;
    z += d.z;
}

// Moves each number by a share of its remaining gap: yaw 0 towards 90 with factor 0.5 gives 45.
// The clamp means a factor above 1 lands on the target instead of passing it.
void CameraPose::LerpTowards(const CameraPose& target, float positionFactor, float rotationFactor) {
    const float p = engine::Mathf::Clamp01(positionFactor);
    const float r = engine::Mathf::Clamp01(rotationFactor);
    yaw += (target.yaw - yaw) * r;
    pitch += (target.pitch - pitch) * r;
    roll += (target.roll - roll) * r;
    x += (target.x - x) * p;
    y += (target.y - y) * p;
    z += (target.z - z) * p;
}

void CameraPose::ApplyTo(engine::Transform& t) const {
    t.set_eulerAngles({pitch, yaw, roll});
    t.set_position({x, y, z});
}

// Both are defined here because the header only forward-declares InputActionMap, and destroying
// the unique_ptr needs the complete type.
FreeFlyCamera::FreeFlyCamera() = default;
FreeFlyCamera::~FreeFlyCamera() = default;

// Builds the bindings in code. The map is owned by actions_, while the action members are plain
// pointers that this class does not delete. The actions are enabled last, once their bindings are
// complete.
void FreeFlyCamera::Start() {
    actions_ = std::make_unique<inputsys::InputActionMap>(ActionMapName);
    lookAction = actions_->AddAction("look", inputsys::InputActionType::Value, "<Mouse>/delta");
    // A stick axis reaches about 1 while a mouse delta counts pixels, so the stick is scaled up to
    // a comparable size.
    lookAction->AddBinding("<Gamepad>/rightStick").WithProcessor("scaleVector2(x=15, y=15)");
    moveAction = actions_->AddAction("move", inputsys::InputActionType::Value, "<Gamepad>/leftStick");
    moveAction->AddCompositeBinding("Dpad")
        .With("Up", "<Keyboard>/w")
        .With("Up", "<Keyboard>/upArrow")
        .With("Down", "<Keyboard>/s")
        .With("Down", "<Keyboard>/downArrow")
        .With("Left", "<Keyboard>/a")
        .With("Left", "<Keyboard>/leftArrow")
        .With("Right", "<Keyboard>/d")
        .With("Right", "<Keyboard>/rightArrow");
    // Only the up and down parts are bound, so the value arrives in y and x stays 0.
    verticalAction = actions_->AddAction("vertical", inputsys::InputActionType::Value);
    verticalAction->AddCompositeBinding("Dpad")
        .With("Up", "<Keyboard>/pageUp")
        .With("Up", "<Keyboard>/e")
        .With("Up", "<Gamepad>/rightShoulder")
        .With("Down", "<Keyboard>/pageDown")
        .With("Down", "<Keyboard>/q")
        .With("Down", "<Gamepad>/leftShoulder");
    boostAction = actions_->AddAction("boost", inputsys::InputActionType::Value, "<Mouse>/scroll");
    boostAction->AddBinding("<Gamepad>/dpad").WithProcessor("scaleVector2(x=1, y=4)");
    for (inputsys::InputAction* a : {lookAction, moveAction, verticalAction, boostAction}) a->Enable();
}

// Both poses start from the current transform, so enabling the camera does not make it glide in
// from an old pose, even if something else moved it while disabled.
void FreeFlyCamera::OnEnable() {
    targetPose.SetFromTransform(*transform());
    smoothedPose.SetFromTransform(*transform());
}

// Gives zero until Start has created the action, as do the other action readers here.
Vector2 FreeFlyCamera::GetLookDelta() const {
    return lookAction ? lookAction->ReadValue<Vector2>() * 0.5f * 0.1f : Vector2::zero();
}

// The stick or key pair's y becomes forward motion along z, leaving the y axis to the vertical
// action.
Vector3 FreeFlyCamera::GetTranslationDirection() const {
    const Vector2 move = moveAction ? moveAction->ReadValue<Vector2>() : Vector2::zero();
    const Vector2 vertical = verticalAction ? verticalAction->ReadValue<Vector2>() : Vector2::zero();
    return {move.x, vertical.y, move.y};
}

// A scroll reading of 120 adds 1.2 to the exponent, which makes the camera about 2.3 times faster.
float FreeFlyCamera::GetBoostDelta() const { return boostAction ? boostAction->ReadValue<Vector2>().y * 0.01f : 0.0f; }

bool FreeFlyCamera::IsBoostPressed() {
    const auto* keyboard = inputsys::Keyboard::current();
    const auto* gamepad = inputsys::Gamepad::current();
    return (keyboard && keyboard->leftShiftKey().isPressed()) || (gamepad && gamepad->buttonWest().isPressed());
}

// Mouse look needs the right button held, while a deflected right stick turns the camera by
// itself.
bool FreeFlyCamera::IsRotationAllowed() {
    const auto* gamepad = inputsys::Gamepad::current();
    return IsRightMouseDown() || (gamepad && gamepad->rightStick().ReadValue().magnitude() > 0.0f);
}

bool FreeFlyCamera::IsEscapePressed() {
    const auto* keyboard = inputsys::Keyboard::current();
    return keyboard && keyboard->escapeKey().isPressed();
}

bool FreeFlyCamera::IsRightMouseDown() {
    const auto* mouse = inputsys::Mouse::current();
    return mouse && mouse->rightButton().isPressed();
}

// Not the plain opposite of IsRightMouseDown: without a mouse both are false, so Update then
// leaves the cursor alone.
bool FreeFlyCamera::IsRightMouseUp() {
    const auto* mouse = inputsys::Mouse::current();
    return mouse && !mouse->rightButton().isPressed();
}

void FreeFlyCamera::Update() {
    if (IsEscapePressed()) engine::Application::Quit();
    if (IsRightMouseDown()) engine::Cursor::set_lockState(engine::CursorLockMode::Locked);
    if (IsRightMouseUp()) {
        engine::Cursor::set_visible(true);
        engine::Cursor::set_lockState(engine::CursorLockMode::None);
    }
    if (IsRotationAllowed()) {
        // With the default sensitivity of 60, a mouse delta of 10 pixels gives 10 * 0.05 * 0.01 *
        // 60 = 0.3. The curve is read at that length, so its gain depends on how fast the look
        // moves.
        Vector2 d = GetLookDelta() * 0.01f * lookSensitivity;
        if (invertY) d.y = -d.y;
        const float f = sensitivityCurve.Evaluate(d.magnitude());
        targetPose.yaw += d.x * f;
        targetPose.pitch += d.y * f;
    }
    const float dt = engine::Time::deltaTime();
    Vector3 t = GetTranslationDirection() * dt;
    if (IsBoostPressed()) t = t * 10.0f;
    boost += GetBoostDelta();
    // The default exponent 3.5 gives about 11.3 units per second, and each further 1 doubles it.
    // The held boost multiplies by 10 on top.
    t = t * std::pow(2.0f, boost);
    targetPose.Translate(t);

    // k is ln(0.01), so the factor equals 1 - 0.01^(dt / lerpTime): 99% of the gap closes within
    // the lerp time at any frame rate. With 0.2 s and a frame of 0.02 s the position factor is
    // about 0.37.
    const float k = std::log(1.0f - 0.99f);
    const float positionFactor = 1.0f - std::exp(k / positionLerpTime * dt);
    const float rotationFactor = 1.0f - std::exp(k / rotationLerpTime * dt);
    smoothedPose.LerpTowards(targetPose, positionFactor, rotationFactor);
    smoothedPose.ApplyTo(*transform());
}

// Switches input off whatever the member held before, so code that enables it must do so after
// Start has run.
void FirstPersonMover::Start() {
    engine::Debug::Log(StartLogText);
    inputEnabled = false;
    controller = GetComponent<engine::CharacterController>();
}

// With input off the look and move amounts are zero, but the stored pitch is still written to the
// view.
void FirstPersonMover::Update() {
    const float dt = engine::Time::deltaTime();
    const float lx = inputEnabled ? engine::Input::GetAxis(LookXAxis) * lookSpeed * dt : 0.0f;
    const float ly = inputEnabled ? engine::Input::GetAxis(LookYAxis) * lookSpeed * dt : 0.0f;
    pitch = engine::Mathf::Clamp(pitch - ly, -90.0f, 90.0f);
    // Pitch turns the view locally and yaw turns the body about world up, so an upright body stays
    // upright and walks level while the view tilts.
    if (viewTransform) viewTransform->set_localRotation(engine::Quaternion::Euler(pitch, 0.0f, 0.0f));
    transform()->Rotate(Vector3::up(), lx, engine::Space::World);

    const float a = inputEnabled ? engine::Input::GetAxis(SidewaysAxis) : 0.0f;
    const float b = inputEnabled ? engine::Input::GetAxis(ForwardAxis) : 0.0f;
    if (controller) controller->Move((transform()->right() * a + transform()->forward() * b) * moveSpeed * dt);
}

// Records both starting positions as the reference for later offsets; a camera already assigned
// takes precedence over the main one.
void CameraOffsetFollower::Start() {
    if (!followedCamera) followedCamera = engine::Ref<engine::Camera>(engine::Camera::main());
    if (followedCamera) cameraStart = followedCamera->transform()->position();
    ownStart = transform()->position();
}

void CameraOffsetFollower::Update() {
    if (!followedCamera) return;  // no camera in the scene: stays where it is
    const auto& cam = *followedCamera->transform();
    // Works from the total camera travel: with factor 0.5, a camera that went from x = 10 to 14
    // puts this object 2 units from its own start. The rotation below is copied in full, whatever
    // the factor.
    transform()->set_position(ownStart + (cam.position() - cameraStart) * followFactor);
    transform()->set_rotation(cam.rotation());
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::FreeFlyCamera, FreeFlyCamera)
ENGINE_REGISTER_TYPE_NAMED(orvane::FirstPersonMover, FirstPersonMover)
ENGINE_REGISTER_TYPE_NAMED(orvane::CameraOffsetFollower, CameraOffsetFollower)
