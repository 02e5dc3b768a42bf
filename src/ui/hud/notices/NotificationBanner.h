#pragma once

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"
#include "task/CancellationToken.h"
#include "task/Task.h"
#include "ui/tmp/TMP_Text.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace inputsys {
class InputDevice;
}

namespace orvane {

class CanvasGroupFader;

// The HUD banner of the game state's notices: every notice is queued and shown, a few lines at a
// time, when the HUD is free; it slides in, stays five seconds and slides out, or stays while the
// game state holds notices. An event script starting hides it at once.
class NotificationBanner : public engine::MonoBehaviour {
public:
    static constexpr std::int32_t Hidden = 0;
    static constexpr std::int32_t Showing = 1;
    static constexpr std::int32_t Held = 3;
    static constexpr const char* NoticeTable = "Notices";
    // Key suffixes of the device families, tested in this order.
    static constexpr const char* XInputSuffix = "_XInput";
    static constexpr const char* DualShockSuffix = "_DualShock";
    static constexpr const char* KeyboardMouseSuffix = "_Keyboard";
    static constexpr const char* GamepadSuffix = "_Gamepad";

    engine::Ref<CanvasGroupFader> fader;
    std::vector<engine::Ref<ui::TMP_Text>> lines;
    float fadeDuration = 0.5f;
    float displaySeconds = 5.0f;
    float slideDistance = 25.0f;
    std::int32_t state = Hidden;
    std::shared_ptr<task::CancellationTokenSource> showCancel;
    std::shared_ptr<task::CancellationTokenSource> hideCancel;
    bool isHiding = false;

    // "text" or "fallback,key"; other comma counts show the first part.
    void OnNotice(const std::string& text);
    void Enqueue(std::string notice);
    std::size_t QueuedCount() const;
    void OnEventStarted() { HideNow(); }
    void HideNow();
    void Tick();
    void ShowNext();
    void ShowHeld();
    void HideAnimated();
    task::Task<void> ShowAsync(task::CancellationToken token) { return ShowRoutine(engine::Ref<NotificationBanner>(this), token, true); }
    task::Task<void> ShowHeldAsync(task::CancellationToken token) { return ShowRoutine(engine::Ref<NotificationBanner>(this), token, false); }
    task::Task<void> HideAsync(task::CancellationToken token) { return HideRoutine(engine::Ref<NotificationBanner>(this), token); }

    // The notice table's entry for the key with the device suffix, else for the key, else the fallback.
    static std::string GetLocalizedText(const std::string& key, const std::string& fallback);
    static std::string AppendDeviceSuffix(const std::string& key);
    static std::string SuffixOf(const inputsys::InputDevice* device);
    // Whether the HUD leaves room for the banner: the progress notice is current and its window closed.
    static bool IsHudFree();

    static void DescribeFields(engine::Fields<NotificationBanner>& f);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    static task::Task<void> ShowRoutine(engine::Ref<NotificationBanner> self, task::CancellationToken token, bool timed);
    static task::Task<void> HideRoutine(engine::Ref<NotificationBanner> self, task::CancellationToken token);
    void OnDisplayEnded();
    void StartShow(bool timed);
    void TakeNotices();
    void RenewHideCancel();
    static void CancelAndDispose(std::shared_ptr<task::CancellationTokenSource>& source);

    mutable std::mutex messagesLock_;
    std::deque<std::string> messages_;
    std::optional<engine::Event<>::HandlerId> eventStartedHandler_;
};

}  // namespace orvane
