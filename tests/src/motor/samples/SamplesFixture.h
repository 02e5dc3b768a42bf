#pragma once
// Shared set-up of the sample tests: the motor scenes (one fixed step of 0.02 s per frame) and the
// virtual devices behind the engine's legacy input.
#include "src/motor/MotorFixture.h"

#include "motor/samples/input/VirtualInputHub.h"

#include "engine/input/Input.h"
#include "inputsys/Accelerometer.h"
#include "inputsys/InputSystem.h"
#include "inputsys/Keyboard.h"
#include "inputsys/Mouse.h"
#include "inputsys/Touchscreen.h"

namespace samplestest {

using namespace motortest;
using inputsys::Key;

struct Devices {
    inputsys::Keyboard* keyboard = nullptr;
    inputsys::Mouse* mouse = nullptr;
    inputsys::Touchscreen* touches = nullptr;
    inputsys::Accelerometer* accelerometer = nullptr;

    Devices() {
        inputsys::InputSystem::Reset();
        Input::GetKey(KeyCode::A);  // the legacy input hooks in behind the devices
        keyboard = inputsys::InputSystem::AddDevice<inputsys::Keyboard>();
        mouse = inputsys::InputSystem::AddDevice<inputsys::Mouse>();
        touches = inputsys::InputSystem::AddDevice<inputsys::Touchscreen>();
        accelerometer = inputsys::InputSystem::AddDevice<inputsys::Accelerometer>();
    }
    ~Devices() { inputsys::InputSystem::Reset(); }
    Devices(const Devices&) = delete;
    Devices& operator=(const Devices&) = delete;

    void Press(Key k) { (*keyboard)[k].Press(); }
    void Release(Key k) { (*keyboard)[k].Release(); }
    // The mouse moves by this much in the next frame ("Mouse X" and "Mouse Y" read a tenth of it).
    void MoveMouse(const Vector2& delta) { mouse->delta().QueueValue(delta); }
};

// Scenes come from code: "Sandbox" is the one scene, each load of it counted and making a crate.
inline void UseSandboxScene(int& loads) {
    SceneManager::SetSceneSource([&loads](const std::string& name, Scene) {
        if (name != "Sandbox") return false;
        ++loads;
        GameObject::Create("Crate");
        return true;
    });
}

// The virtual input answers from the touch backend's own axes and buttons.
inline void UseTouch() { VirtualInputHub::SwitchActiveInputMethod(static_cast<int32_t>(InputMethodKind::Touch)); }

}  // namespace samplestest
