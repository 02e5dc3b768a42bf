/*
 * Records the frames of presses and releases, from which the down and up queries are derived.
 */
#include "motor/samples/input/ButtonChannel.h"

#include "motor/samples/input/VirtualInputHub.h"

#include "engine/core/Time.h"

namespace orvane {

void ButtonChannel::Press() {
    // Without this, repeated presses would renew the frame and report down again.
    if (pressed_) return;
    pressed_ = true;
    lastPressedFrame_ = engine::Time::frameCount();
}

void ButtonChannel::Release() {
    pressed_ = false;
    releasedFrame_ = engine::Time::frameCount();
}

void ButtonChannel::Remove() const { VirtualInputHub::UnregisterButton(name_); }

// A press in frame 10 reads as down in frame 11 only.
bool ButtonChannel::IsDown() const { return engine::Time::frameCount() == lastPressedFrame_ + 1; }

bool ButtonChannel::IsUp() const { return engine::Time::frameCount() == releasedFrame_ + 1; }

}  // namespace orvane
