#pragma once
// Virtual keyboard, mouse and gamepad for the camera and showcase tests, behind both the input
// system and the legacy input functions. Presses and moves take effect at the next frame.
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "inputsys/Gamepad.h"
#include "inputsys/InputSystem.h"
#include "inputsys/Keyboard.h"
#include "inputsys/Mouse.h"

namespace camera_devices {

struct CameraDevices {
    inputsys::Keyboard* keyboard = nullptr;
    inputsys::Mouse* mouse = nullptr;
    inputsys::Gamepad* gamepad = nullptr;

    explicit CameraDevices(bool withGamepad = false) {
        inputsys::InputSystem::Reset();
        engine::Input::GetKey(engine::KeyCode::A);  // the legacy input hooks in behind the devices
        keyboard = inputsys::InputSystem::AddDevice<inputsys::Keyboard>();
        mouse = inputsys::InputSystem::AddDevice<inputsys::Mouse>();
        if (withGamepad) gamepad = inputsys::InputSystem::AddDevice<inputsys::Gamepad>();
    }
    ~CameraDevices() { inputsys::InputSystem::Reset(); }
    CameraDevices(const CameraDevices&) = delete;
    CameraDevices& operator=(const CameraDevices&) = delete;

    void Press(inputsys::Key k) { (*keyboard)[k].Press(); }
    void Release(inputsys::Key k) { (*keyboard)[k].Release(); }
    // Screen space, origin at the bottom left.
    void PointAt(engine::Vector2 p) { mouse->position().QueueValue(p); }
    // The next frame's motion ("Mouse X" and "Mouse Y" read a tenth of it).
    void MoveMouse(engine::Vector2 d) { mouse->delta().QueueValue(d); }
    // The next frame's scroll ("Mouse ScrollWheel" reads a tenth of its y).
    void Scroll(float y) { mouse->scroll().QueueValue({0.0f, y}); }
};

}  // namespace camera_devices
