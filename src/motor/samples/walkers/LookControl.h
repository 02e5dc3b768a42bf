#pragma once

#include "engine/input/KeyCode.h"
#include "engine/math/Quaternion.h"

namespace orvane {

// What the first-person look rigs share: the pitch clamp of a camera rotation and the cursor lock.
class LookControl {
public:
    // The rotation with its pitch (about x) clamped to minPitch..maxPitch; always a unit rotation.
    // The pitch is read as twice the angle whose tangent is x / w, taken with atan2 on the rotation
    // with w >= 0 (q and -q are one rotation) rather than by dividing by w, so a half turn (w = 0)
    // gives a finite pitch.
    static engine::Quaternion ClampPitch(engine::Quaternion q, float minPitch, float maxPitch);
    // The unlock key released this frame frees the cursor, else a left click released locks it;
    // the engine cursor follows (locked: hidden).
    static void PollCursorKeys(bool& locked, engine::KeyCode unlockKey);
    // Frees the cursor at once and shows it.
    static void FreeCursor();
};

}  // namespace orvane
