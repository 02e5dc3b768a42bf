/*
 * Reads pointer position, presses and keys from the input system, with the first active touch
 * taking precedence over the mouse. Touch reads need enhanced touch support, so Initialize has to
 * run first. Only the last position is kept between calls.
 */
#include "rendering/highlight/PointerInput.h"

#include "engine/core/Exceptions.h"
#include "inputsys/EnhancedTouch.h"
#include "inputsys/Keyboard.h"
#include "inputsys/Mouse.h"

#include <stdexcept>
#include <string>

namespace orvane {

// The check keeps repeated calls, such as those from each trigger's set-up, from enabling the
// support more than once.
void PointerInput::Initialize() {
    if (!inputsys::EnhancedTouchSupport::enabled()) inputsys::EnhancedTouchSupport::Enable();
}

engine::Vector3 PointerInput::Position() {
    const std::vector<inputsys::Touch> touches = inputsys::Touch::activeTouches();
    if (!touches.empty()) {
        const engine::Vector2 p = touches.front().screenPosition;
        lastPosition_ = engine::Vector3(p.x, p.y, 0.0f);
    } else if (const inputsys::Mouse* mouse = inputsys::Mouse::current()) {
        const engine::Vector2 p = mouse->position().ReadValue();
        lastPosition_ = engine::Vector3(p.x, p.y, 0.0f);
    }
    // With neither a touch nor a mouse, this is still the position from an earlier call.
    return lastPosition_;
}

bool PointerInput::ButtonPressedThisFrame(int32_t button) {
    const std::vector<inputsys::Touch> touches = inputsys::Touch::activeTouches();
    // During a touch the button number is ignored and the mouse is not read.
    if (!touches.empty()) return touches.front().phase == inputsys::TouchPhase::Began;
    const inputsys::Mouse* mouse = inputsys::Mouse::current();
    if (!mouse) return false;
    switch (button) {
        case 1: return mouse->rightButton().wasPressedThisFrame();
        case 2: return mouse->middleButton().wasPressedThisFrame();
        // Button 0 and any number other than 1 or 2 read the left button.
        default: return mouse->leftButton().wasPressedThisFrame();
    }
}

int32_t PointerInput::TouchCount() { return static_cast<int32_t>(inputsys::Touch::activeTouches().size()); }

int32_t PointerInput::TouchFingerIndex(int32_t i) {
    const std::vector<inputsys::Touch> touches = inputsys::Touch::activeTouches();
    if (i < 0 || static_cast<size_t>(i) >= touches.size())
        throw std::out_of_range("PointerInput: no active touch " + std::to_string(i));
    return touches[static_cast<size_t>(i)].finger.index;
}

bool PointerInput::KeyPressedThisFrame(std::string_view name) {
    const inputsys::Keyboard* keyboard = inputsys::Keyboard::current();
    if (!keyboard) throw engine::NullReferenceException();
    // The cast gives null both for an unknown name and for a control that is not a button, so both
    // end in the exception below.
    const auto* key = dynamic_cast<const inputsys::ButtonControl*>(keyboard->TryGetChildControl(name));
    if (!key) throw std::invalid_argument("PointerInput: the keyboard has no key '" + std::string(name) + "'");
    return key->wasPressedThisFrame();
}

}  // namespace orvane
