#pragma once

#include <cstdint>
#include <string>

namespace orvane {

// A named virtual button of the sample input layer. A press or release made in frame N is
// reported as down or up during frame N + 1 (by the engine's frame count).
class ButtonChannel {
public:
    // Frames before the first press and release: far enough back that down and up read false.
    static constexpr int32_t kNeverFrame = -5;

    explicit ButtonChannel(std::string name, bool followsEngineButton = true)
        : name_(std::move(name)), followsEngineButton_(followsEngineButton) {}

    const std::string& Name() const { return name_; }
    bool FollowsEngineButton() const { return followsEngineButton_; }
    int32_t LastPressedFrame() const { return lastPressedFrame_; }
    int32_t ReleasedFrame() const { return releasedFrame_; }

    // Held since a press; a press while held keeps the first press frame.
    void Press();
    void Release();
    // Removes the button from the hub's active backend when it is registered there.
    void Remove() const;

    bool Held() const { return pressed_; }
    bool IsDown() const;
    bool IsUp() const;

private:
    std::string name_;
    bool followsEngineButton_;
    int32_t lastPressedFrame_ = kNeverFrame;
    int32_t releasedFrame_ = kNeverFrame;
    bool pressed_ = false;
};

}  // namespace orvane
