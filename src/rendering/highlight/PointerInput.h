#pragma once

#include "engine/math/Vector3.h"

#include <cstdint>
#include <string_view>

namespace orvane {

// The pointer, touch and key input of the picking components and the samples, read from the input
// system: the first active touch wins over the mouse.
class PointerInput {
public:
    // Turns the input system's touch tracking on when it is off.
    static void Initialize();
    // The first active touch's position, else the mouse's; without either the last position read
    // (zero at start). z is 0.
    static engine::Vector3 Position();
    // With a touch, whether the first touch began this frame (the button is then ignored); else
    // whether the mouse button went down this frame: 1 right, 2 middle, any other value left. False
    // without a mouse.
    static bool ButtonPressedThisFrame(int32_t button);
    static int32_t TouchCount();
    // The finger index of active touch i; throws std::out_of_range past the last.
    static int32_t TouchFingerIndex(int32_t i);
    // Whether the current keyboard's control at that path ("space", "f") went down this frame.
    // Throws engine::NullReferenceException without a keyboard and std::invalid_argument for a path
    // that names no key.
    static bool KeyPressedThisFrame(std::string_view name);
    // Forgets the last position (tests running one after another in one process).
    static void ResetForTests() { lastPosition_ = engine::Vector3(); }

private:
    static inline engine::Vector3 lastPosition_{};
};

}  // namespace orvane
