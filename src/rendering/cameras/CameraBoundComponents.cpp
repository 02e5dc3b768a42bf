/*
 * Three separate components driven by a camera or the pointer. The orbiting one turns axis input
 * into yaw, pitch and distance, then derives its whole transform from them and the target's
 * position. The dragging one turns GUI events into a world point for its target. The probe one
 * copies the main camera's position with y negated and renders from there.
 */
#include "rendering/cameras/CameraBoundComponents.h"

#include <cmath>

#include "engine/core/Cursor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/TypeRegistry.h"
#include "engine/gui/GUI.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/ReflectionProbe.h"

namespace orvane {

using engine::Vector3;

namespace {

// Stays at 1 below 200 dpi and grows in proportion above it: at 300 dpi it is 1.5, so a 380 pixel
// margin becomes 570.
float GuiScale() {
    const float dpi = engine::Screen::dpi();
    return dpi < 200.0f ? 1.0f : dpi / 200.0f;
}

}  // namespace

// The turn is removed before the limits apply, so 370 becomes 10 and stays inside -20..80 instead
// of stopping at 80.
float OrbitCamera::ClampAngle(float angle, float min, float max) {
    if (angle < -360.0f) angle += 360.0f;
    if (angle > 360.0f) angle -= 360.0f;
    return engine::Mathf::Clamp(angle, min, max);
}

void OrbitCamera::Start() {
    const Vector3 e = transform()->eulerAngles();
    yaw = e.y;
    pitch = e.x;
}

// Dereferences target without a test, so callers must check it first.
void OrbitCamera::Place() {
    const engine::Quaternion rotation = engine::Quaternion::Euler(pitch, yaw, 0.0f);
    transform()->set_rotation(rotation);
    transform()->set_position(rotation * Vector3(0.0f, 0.0f, -distance) + target->transform()->position());
}

void OrbitCamera::UpdateOrbit() {
    if (distance < 2.0f) distance = 2.0f;
    distance -= engine::Input::GetAxis(ZoomAxisName) * 2.0f;

    if (target && (engine::Input::GetMouseButton(0) || engine::Input::GetMouseButton(1))) {
        const float scale = GuiScale();
        const Vector3 pointer = engine::Input::mousePosition();
        // Mouse y counts up from the bottom edge, so it is subtracted from the height to measure
        // from the top. Returning here keeps a changed distance for a later frame.
        if (pointer.x < 380.0f * scale && static_cast<float>(engine::Screen::height()) - pointer.y < 250.0f * scale)
            return;  // the showcase's controls
        engine::Cursor::set_visible(false);
        engine::Cursor::set_lockState(engine::CursorLockMode::Locked);
        yaw += engine::Input::GetAxis(LookXAxisName) * xSpeed * 0.02f;
        pitch -= engine::Input::GetAxis(LookYAxisName) * ySpeed * 0.02f;
        pitch = ClampAngle(pitch, yMinLimit, yMaxLimit);
        Place();
    } else {
        engine::Cursor::set_visible(true);
        engine::Cursor::set_lockState(engine::CursorLockMode::None);
    }

    // appliedDistance starts at 0, so the camera is placed on the target without waiting for a
    // drag. Later this catches zooming while no button is held.
    if (target && std::abs(appliedDistance - distance) > 0.001f) {
        appliedDistance = distance;
        Place();
    }
}

void PointerDragPlacer::OnPointerEvent() {
    engine::GUIEvent* ev = engine::GUIEvent::current();
    if (!ev) return;
    // The flag is updated before the early returns below, so a button released outside the view
    // still ends the drag.
    if (ev->type == engine::EventType::MouseDown) dragging = true;
    if (ev->type == engine::EventType::MouseUp) dragging = false;
    if (!targetCamera || !target) return;
    const float width = static_cast<float>(targetCamera->pixelWidth());
    const float height = static_cast<float>(targetCamera->pixelHeight());
    const float x = ev->mousePosition.x;
    // GUI events count y down from the top, while ScreenToWorldPoint takes it up from the bottom.
    const float screenY = height - ev->mousePosition.y;
    if (x <= 0.0f || x >= width || screenY <= 0.0f || screenY >= height) return;
    const Vector3 world = targetCamera->ScreenToWorldPoint({x, screenY, targetCamera->nearClipPlane()});
    if (dragging) target->set_position(world);
}

void MirroredReflectionProbe::Start() {
    probe = GetComponent<engine::ReflectionProbe>();
    if (engine::Camera* main = engine::Camera::main()) cameraTransform = main->transform();
}

void MirroredReflectionProbe::Update() {
    // A scene without a main camera at start: take the first one that appears.
    if (!cameraTransform) {
        engine::Camera* main = engine::Camera::main();
        if (!main) return;
        cameraTransform = main->transform();
    }
    // A camera at (3, 5, 2) puts the probe at (3, -5, 2). The move comes before the render so the
    // capture uses this frame's position.
    const Vector3 p = cameraTransform->position();
    transform()->set_position({p.x, -p.y, p.z});
    if (probe) probe->RenderProbe();
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::OrbitCamera, OrbitCamera)
ENGINE_REGISTER_TYPE_NAMED(orvane::PointerDragPlacer, PointerDragPlacer)
ENGINE_REGISTER_TYPE_NAMED(orvane::MirroredReflectionProbe, MirroredReflectionProbe)
