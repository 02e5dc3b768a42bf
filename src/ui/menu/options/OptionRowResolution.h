#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <string_view>

namespace engine {
class Behaviour;
template <class T>
class Fields;
}  // namespace engine

namespace ui {
class TMP_Text;
}  // namespace ui

namespace orvane {

class MenuCloseListener;
class MenuCursorBase;

// The options row of the screen resolution. Left and right step the shown candidate through the
// presets in ResolutionList's order (no wrap); a preset the display cannot show gives way to its
// fallback, except 640 x 360, which is always offered. Submit applies the candidate at once and asks
// to keep it: the dialog's first button keeps it, the second or 15 s without an answer put the
// committed preset back. While the dialog is open the row takes no input, the menu cursor is
// suspended and the menu cannot close.
class OptionRowResolution : public engine::MonoBehaviour {
public:
    // The label's text: width, then height.
    static constexpr std::string_view PresetFormat = "{0} x {1}";
    static constexpr float ConfirmSeconds = 15.0f;
    // Offered even when the display is said to be too small for it.
    static constexpr int32_t AlwaysOfferedPreset = 4;

    engine::Ref<ui::TMP_Text> PresetLabel;
    // Shown while the row is active (arrow marks), and while it is not.
    engine::Ref<engine::Behaviour> ActiveLook;
    engine::Ref<engine::Behaviour> InactiveLook;
    engine::Ref<MenuCursorBase> Cursor;
    engine::Ref<MenuCloseListener> CloseGuard;
    // The preset treated as accepted, and the one shown and offered.
    int32_t CommittedPreset = 0;
    int32_t CandidatePreset = 0;
    bool Dirty = false;
    float SecondsLeft = 0.0f;

    void Activate();
    void Deactivate();
    // The horizontal component of the navigation value.
    void OnNavigate(float x);
    void OnSubmit();
    void BeginConfirm();
    // Once per frame while the dialog shows: the time runs down, and past 0 the committed preset
    // comes back. The whole seconds left, 0..15.
    int32_t CountDown();
    void OnConfirmResult(bool keep);
    void Keep();
    void Revert();
    void Resume();
    void ShowPreset(int32_t preset);
    // The model's preset, with the inactive look.
    void ShowCurrent();
    void SetHighlighted(bool active);

    void OnEnable() override { Activate(); }
    void OnDisable() override { Deactivate(); }

    static void DescribeFields(engine::Fields<OptionRowResolution>& f);

private:
    void Subscribe();
    void Unsubscribe();
    static int32_t ModelPreset();
    static void SetModelPreset(int32_t preset);

    bool subscribed_ = false;
};

}  // namespace orvane
