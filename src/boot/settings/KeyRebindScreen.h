#pragma once

#include "boot/settings/ITabIndexPanel.h"
#include "presentation/focus/MenuCursorBase.h"
#include "presentation/widgets/GlyphImage.h"
#include "presentation/widgets/InputBindingLookup.h"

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
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
template <class T>
class MessageTable;
}  // namespace engine

namespace task {
template <class T>
class Task;
}  // namespace task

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
    static constexpr const char* NotARowLog = "KeyRebindScreen: the click names no row button: ";

    std::array<engine::Ref<engine::GameObject>, 2> IdleObjects;
    std::array<engine::Ref<engine::GameObject>, 2> ListeningObjects;
    std::vector<engine::Ref<GlyphImage>> ScreenGlyphs;
    int32_t SelectedIndex = 0;
    engine::Ref<engine::GameObject> SelectedRowObject;
    // The rows: each names its action by its kind.
    std::vector<engine::Ref<InputBindingLookup>> RowGlyphs;
    std::vector<engine::Ref<ui::Selectable>> RowButtons;
    // Its enabled switch is off while a row listens or the reset dialog is open.
    engine::Ref<engine::Behaviour> InputGuard;
    engine::Ref<MenuCursorBase> Cursor;
    engine::Ref<ITabIndexPanel> TabPanel;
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
    // The menu's submit and cancel: their bindings follow a swap of the interact and jump actions.
    inputsys::InputAction* MirrorActionA = nullptr;
    inputsys::InputAction* MirrorActionB = nullptr;
    bool OverridesChanged = false;
    engine::Ref<ui::Button> ResetButton;
    engine::Ref<ui::Graphic> PromptImage;
    engine::Ref<GlyphImage> PromptGlyph;
    std::vector<inputsys::InputAction*> Actions;

    void BuildActionList();
    void Open();
    void Close();
    void SelectRow(int32_t index);
    // A row button's click from content: the button names its row (its place in RowButtons); a
    // component that is no row button is logged and selects nothing.
    void SelectRowOf(const engine::Ref<engine::MonoBehaviour>& button);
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
    // The press of a control while a row listens. A cancel key (Escape or Backspace, Start or
    // Select) ends listening. Otherwise the press must be on the configured device (keyboard and
    // mouse count as one) and be the control of another rebindable action than the row's: the two
    // swap their bindings for the scheme (interact and jump only with each other, their mirrors
    // following), the override text is stored and committed in the background, and listening ends
    // once the menu buttons are all up. A refused press leaves the row listening for the next one.
    engine::Coroutine ApplyPressedControl(inputsys::InputDevice* pressedDevice);
    // At the end of this frame the UI actions go on, at the end of the next the rebinding mode is set.
    engine::Coroutine SwitchRebindModeLater(bool on);

    static void DescribeFields(engine::Fields<KeyRebindScreen>& f);
    static void RegisterMessages(engine::MessageTable<KeyRebindScreen>& m);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void SetRowsInteractable(bool value);
    void SetGlyphEnabled(int32_t row, bool on);
    // The action has a binding in the scheme whose authored control is held on the scheme device.
    static bool ActionBoundToPressedControl(const inputsys::InputAction* action, std::string_view scheme,
                                            const inputsys::InputDevice* schemeDevice);
    // The control's name is the authored control of the binding path.
    static bool ControlNameMatches(const inputsys::InputControl* control, std::string_view authoredPath);
    // Ends a refused press: the capture action listens again.
    void RefusePress(const std::string& log);

    uint64_t resetHandler_ = 0;
    uint64_t keyHandler_ = 0;
    std::optional<ui::UnityEvent<>::ListenerId> resetClick_;
};

// The key rebinding screen's shared callbacks.
class KeyRebindLambdas {
public:
    // The model committed (not forced) with the file written on a worker.
    static const std::function<task::Task<bool>()>& Commit();
    static void SetInteractable(const engine::Ref<ui::Selectable>& selectable);
    static void SetNotInteractable(const engine::Ref<ui::Selectable>& selectable);
    // On any device: a mouse's left button, a keyboard's Enter, Z or X, or a gamepad's east or
    // south button or a shoulder is held.
    static bool AnyMenuButtonHeld();
};

}  // namespace orvane
