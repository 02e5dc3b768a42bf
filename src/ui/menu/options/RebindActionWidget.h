#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "inputsys/InputAction.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
template <class T>
class Fields;
template <class T>
class MessageTable;
}  // namespace engine

namespace inputsys {
class PlayerInput;
class RebindingOperation;
}  // namespace inputsys

namespace ui {
class TMP_Text;
}  // namespace ui

namespace orvane {

// Rebinds one action of a player-input component interactively, for the keyboard or the gamepad
// (whichever pressed submit). The label at the current index shows the action's binding for the
// shown device group. A finished rebinding or a reset stores the player input's overrides in the
// settings (committed on a worker) and loads the same text into the input hub's actions.
class RebindActionWidget : public engine::MonoBehaviour {
public:
    static constexpr std::string_view ActionName = "Interact";
    // The player input's map while a rebinding runs, and the one it returns to.
    static constexpr std::string_view RebindingMap = "UI";
    static constexpr std::string_view RestoredMap = "Gameplay";
    static constexpr float KeyboardMatchWait = 0.1f;
    static constexpr float GamepadMatchWait = 0.3f;
    static constexpr std::string_view SubmitLog = "RebindActionWidget: rebinding ";
    static constexpr std::string_view LabelLog = "RebindActionWidget: ";
    static constexpr std::string_view NoGamepadLog = "RebindActionWidget: no gamepad; showing the keyboard binding";
    static constexpr std::string_view OverridesUnreadableLog =
        "RebindActionWidget: the saved key bindings cannot be read; they are left as they are";

    engine::Ref<inputsys::PlayerInput> PlayerInput;
    engine::Ref<engine::GameObject> WaitingObject;
    engine::Ref<engine::GameObject> NormalObject;
    std::vector<inputsys::InputAction*> Actions;
    inputsys::InputAction* Action = nullptr;
    std::vector<std::string> StoredLabelsA;
    std::vector<engine::Ref<ui::TMP_Text>> Labels;
    std::vector<std::string> StoredLabelsB;
    std::shared_ptr<inputsys::RebindingOperation> Rebinding;
    int32_t CurrentIndex = 0;
    std::string DeviceGroup;
    std::string StoredOverrides;
    std::array<std::string, 2> DeviceNames{"Keyboard", "Gamepad"};

    // Finds the action (std::logic_error without it), keeps the labels' texts, picks the device
    // group and takes over the saved overrides.
    void Initialize();
    void Activate();
    void Deactivate();
    // Starts a rebinding for the pressing device; nothing while one runs.
    void OnSubmit(const inputsys::InputAction::CallbackContext& context);
    void LogLabel();
    void StartKeyboardRebind();
    void StartGamepadRebind();
    void OnRebindComplete();
    void ResetAll();
    void OnNoGamepad();
    void Refresh();

    // Loads the text into the input hub's actions in place of every override; text that cannot be
    // read is logged and changes nothing.
    static void ApplyOverrides(const std::string& text);
    // The first binding of the action for the device group (its path begins with the group's
    // layout reference, in any letter case); none when the action has none.
    static std::optional<inputsys::InputBinding> FindGroupBinding(const inputsys::InputAction* action,
                                                                  std::string_view group);

    void Start() override { Initialize(); }
    void OnEnable() override { Activate(); }
    void OnDisable() override { Deactivate(); }

    static void DescribeFields(engine::Fields<RebindActionWidget>& f);
    static void RegisterMessages(engine::MessageTable<RebindActionWidget>& m);

private:
    void StartRebind(int bindingIndex, float matchWait);
    void SaveOverrides();
    void ShowBinding();
    void SetRebindingLook(bool rebinding);
    static bool GamepadConnected();
};

}  // namespace orvane
