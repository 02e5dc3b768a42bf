#pragma once

#include "presentation/widgets/GlyphImage.h"
#include "ui/menu/system/AnimatedTogglePanel.h"
#include "ui/menu/system/MenuCursorBase.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "inputsys/InputAction.h"
#include "ui/Button.h"
#include "ui/Graphic.h"
#include "ui/Selectable.h"
#include "ui/UnityEvent.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace inputsys {
class InputActionMap;
class InputDevice;
}  // namespace inputsys

namespace orvane {

// The options page on which the player gives eight gameplay actions new keys or buttons: a row
// listens for a press (with the menu actions off), the press is captured and bound, and a confirmed
// reset removes every override.
class KeyRebindScreen : public engine::MonoBehaviour {
public:
    static constexpr const char* ResetDialogTable = "Options";
    static constexpr const char* ResetMessageKey = "KeyRebind_ResetMessage";
    static constexpr const char* ResetConfirmKey = "KeyRebind_ResetYes";
    static constexpr const char* ResetCancelKey = "KeyRebind_ResetNo";
    // A keyboard binding of the submit action to this path makes the prompt three times as wide.
    static constexpr const char* WidePromptPath = "<Keyboard>/space";

    std::array<engine::Ref<engine::GameObject>, 2> IdleObjects;
    std::array<engine::Ref<engine::GameObject>, 2> ListeningObjects;
    std::vector<engine::Ref<GlyphImage>> ScreenGlyphs;
    int32_t SelectedIndex = 0;
    engine::Ref<engine::GameObject> SelectedRowObject;
    std::vector<engine::Ref<GlyphImage>> RowGlyphs;
    std::vector<engine::Ref<ui::Selectable>> RowButtons;
    // Its enabled switch is off while a row listens or the reset dialog is open.
    engine::Ref<engine::Behaviour> InputGuard;
    engine::Ref<MenuCursorBase> Cursor;
    engine::Ref<AnimatedTogglePanel> TabPanel;
    engine::Ref<MenuCursorBase> ParentCursor;
    // Its enabled switch is the opposite of the listening state.
    engine::Ref<engine::Behaviour> ModeSwitch;
    bool IsRebinding = false;
    bool IsCapturing = false;
    int32_t RebindIndex = 0;
    inputsys::InputDevice* RebindDevice = nullptr;
    inputsys::InputAction* ActionA = nullptr;
    inputsys::InputAction* ActionB = nullptr;
    inputsys::InputAction* ResetAction = nullptr;
    bool OverridesChanged = false;
    engine::Ref<ui::Button> ResetButton;
    engine::Ref<ui::Graphic> PromptImage;
    engine::Ref<GlyphImage> PromptGlyph;
    std::vector<inputsys::InputAction*> Actions;

    void BuildActionList();
    void Open();
    void Close();
    void SelectRow(int32_t index);
    void BeginRebind(int32_t index);
    void CancelRebind();
    void SetRebindingMode(bool on);
    void SetUiActionsEnabled(bool value);
    void OnKeyPressed(const inputsys::InputAction::CallbackContext& context);
    void RequestReset(const inputsys::InputAction::CallbackContext& context);
    void ConfirmReset();
    void CloseResetDialog();
    void ResetBindings();
    void OnResetConfirmed();
    void OnResetCancelled();
    // The rebindable action other than the named one whose binding for the group is the new path's
    // control; actions with more than one binding in the group are skipped.
    bool FindConflict(const inputsys::InputActionMap* map, std::string_view actionName, std::string_view group,
                      std::string_view newPath, inputsys::InputAction*& conflict) const;
    // The first binding whose effective path is the text, -1 when none is.
    static int32_t FindBindingIndex(const inputsys::InputAction* action, std::string_view path);
    void RefreshRowGlyphs();
    void AdjustPromptWidth();
    // Binds the control pressed on the device to the listening row's action (exchanging with a
    // conflicting action), stores and commits the overrides and goes back to idle.
    engine::Coroutine CreateCaptureRoutine(inputsys::InputDevice* device);
    // One frame later the UI actions go on, one frame after that the rebinding mode is set.
    engine::Coroutine CreateModeRoutine(bool on);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void SetRowsInteractable(bool value);
    void SetGlyphEnabled(int32_t row, bool on);
    static const inputsys::InputControl* PressedControl(const inputsys::InputDevice* device);

    uint64_t resetHandler_ = 0;
    uint64_t keyHandler_ = 0;
    std::optional<ui::UnityEvent<>::ListenerId> resetClick_;
};

}  // namespace orvane
