/*
 * Drives PointerInput with virtual devices: a test changes a device, runs a frame with
 * Player::Step so that the change takes effect, then reads the static queries. The first test is a
 * table whose rows build on each other through one Devices object, so their order matters. The
 * second covers key lookup. Input devices are global state, so both tests reset the input system
 * at the start and at the end.
 */
#include <gtest/gtest.h>

#include "rendering/highlight/PointerInput.h"

#include "engine/Engine.h"
#include "inputsys/EnhancedTouch.h"
#include "inputsys/InputSystem.h"
#include "inputsys/Keyboard.h"
#include "inputsys/Mouse.h"
#include "inputsys/Touchscreen.h"

#include <functional>
#include <stdexcept>
#include <string>

namespace pointer_input_test {

using orvane::PointerInput;

// Filled in by the rows that add the devices and used by later rows, so a pointer is null until
// its row has run.
struct Devices {
    inputsys::Mouse* mouse = nullptr;
    inputsys::Touchscreen* screen = nullptr;
};

TEST(PointerInputTest, TouchWinsOverTheMouseAndTheLastPositionIsKept) {
    inputsys::InputSystem::Reset();
    // Switched off first so that the check below shows Initialize turning touch support on.
    inputsys::EnhancedTouchSupport::Disable();
    PointerInput::Initialize();
    EXPECT_TRUE(inputsys::EnhancedTouchSupport::enabled());
    Devices d;
    // Each row acts on the devices, runs a frame and reads the adapter; buttons 0, 1, 2 and 7.
    const struct {
        const char* what;
        // Runs before the row's frame, so whatever it queues is visible to the checks.
        std::function<void(Devices&)> act;
        engine::Vector3 position;
        // No row releases a mouse button. The right button therefore reads true in its own row and
        // false in the next while still down: the query reports the press, not the hold.
        bool pressed[4];
        int touches;
    } rows[] = {
        {"nothing yet", [](Devices&) {}, {0, 0, 0}, {false, false, false, false}, 0},
        {"a mouse", [](Devices& d) {
             d.mouse = inputsys::InputSystem::AddDevice<inputsys::Mouse>();
             d.mouse->position().QueueValue({100, 200});
         }, {100, 200, 0}, {false, false, false, false}, 0},
        {"right button", [](Devices& d) { d.mouse->rightButton().Press(); }, {100, 200, 0},
         {false, true, false, false}, 0},
        {"middle button", [](Devices& d) { d.mouse->middleButton().Press(); }, {100, 200, 0},
         {false, false, true, false}, 0},
        {"left button: any other number", [](Devices& d) { d.mouse->leftButton().Press(); }, {100, 200, 0},
         {true, false, false, true}, 0},
        {"a finger goes down: began, whatever the button", [](Devices& d) {
             d.screen = inputsys::InputSystem::AddDevice<inputsys::Touchscreen>();
             // Finger 3 is the index that the loop expects back from TouchFingerIndex.
             d.screen->SetTouch(3, true, {300, 400});
         }, {300, 400, 0}, {true, true, true, true}, 1},
        {"the finger stays", [](Devices&) {}, {300, 400, 0}, {false, false, false, false}, 1},
        {"the finger lifts: the mouse again", [](Devices& d) { d.screen->SetTouch(3, false, {300, 400}); },
         {300, 400, 0}, {false, false, false, false}, 1},
        {"after the lift", [](Devices&) {}, {100, 200, 0}, {false, false, false, false}, 0},
        {"no devices: the last position", [](Devices& d) {
             d.mouse->position().QueueValue({700, 10});
             // The new position needs a frame of its own and a read while the mouse still exists.
             // After both devices are gone, the row expects 700, 10 and not the earlier 100, 200.
             engine::Player::Step();
             PointerInput::Position();
             inputsys::InputSystem::RemoveDevice(d.mouse);
             inputsys::InputSystem::RemoveDevice(d.screen);
         }, {700, 10, 0}, {false, false, false, false}, 0},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        r.act(d);
        engine::Player::Step();
        EXPECT_TRUE(PointerInput::Position() == r.position) << PointerInput::Position().ToString();
        const int buttons[] = {0, 1, 2, 7};
        for (int i = 0; i < 4; ++i) EXPECT_EQ(PointerInput::ButtonPressedThisFrame(buttons[i]), r.pressed[i]) << i;
        // A lifted finger still counts in the frame of its lift, so that row expects 1 and the one
        // after it 0.
        EXPECT_EQ(PointerInput::TouchCount(), r.touches);
        if (r.touches > 0) {
            EXPECT_EQ(PointerInput::TouchFingerIndex(0), 3);
        }
        // The touch count is one past the last valid index: 0 is refused without touches, 1 with a
        // single finger.
        EXPECT_THROW(PointerInput::TouchFingerIndex(r.touches), std::out_of_range);
    }
    inputsys::InputSystem::Reset();
}

TEST(PointerInputTest, KeysAreLookedUpByPathOnTheCurrentKeyboard) {
    inputsys::InputSystem::Reset();
    // After the reset there is no current keyboard to look the key up on.
    EXPECT_THROW(PointerInput::KeyPressedThisFrame("f"), engine::NullReferenceException);
    auto* keyboard = inputsys::InputSystem::AddDevice<inputsys::Keyboard>();
    (*keyboard)[inputsys::Key::F].Press();
    engine::Player::Step();
    EXPECT_TRUE(PointerInput::KeyPressedThisFrame("f"));
    EXPECT_TRUE(PointerInput::KeyPressedThisFrame("F")) << "paths ignore case";
    EXPECT_FALSE(PointerInput::KeyPressedThisFrame("space"));
    // F is never released, so this second frame sees it held.
    engine::Player::Step();
    EXPECT_FALSE(PointerInput::KeyPressedThisFrame("f")) << "held, not pressed again";
    // An unknown name throws, whereas a known key that is not down, such as space above, just
    // gives false.
    EXPECT_THROW(PointerInput::KeyPressedThisFrame("noSuchKey"), std::invalid_argument);
    inputsys::InputSystem::Reset();
}

}  // namespace pointer_input_test
