#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace engine {
class GameObject;
class Transform;
template <class T>
class Fields;
template <class T>
class MessageTable;
}  // namespace engine

namespace ui {
class Button;
class Selectable;
class TMP_Text;
}  // namespace ui

namespace orvane {

// The game's one message box: a message and up to two buttons, each with its own action. Made from
// its UI prefab on first use and kept for the whole run. It never closes itself: an action (or the
// code that opened it) calls Close. It takes no input lock; screens ask IsOpen.
class ModalMessageDialog : public engine::MonoBehaviour {
public:
    using Action = std::function<void()>;
    using TextProvider = std::function<std::string()>;

    // UI/Prefab/ModalMessageDialog.
    static constexpr const char* PrefabName = "ModalMessageDialog";
    static constexpr const char* MissingPrefabLog = "ModalMessageDialog: the dialog prefab cannot be made: ";
    // The texts of the countdown and the notice: keys of one string table.
    static constexpr std::string_view TextTable = "Dialog";
    static constexpr std::string_view CountdownKey = "CountdownMessage";
    static constexpr std::string_view KeepKey = "Keep";
    static constexpr std::string_view RevertKey = "Revert";
    static constexpr std::string_view NoticeKey = "NoticeMessage";
    static constexpr std::string_view NoticeButtonKey = "NoticeButton";
    // Replaced by the seconds left in the countdown's message.
    static constexpr std::string_view SecondsPlaceholder = "{seconds}";

    engine::Ref<ui::TMP_Text> Message;
    engine::Ref<ui::Button> FirstButton;
    engine::Ref<ui::TMP_Text> FirstLabel;
    engine::Ref<ui::Button> SecondButton;
    engine::Ref<ui::TMP_Text> SecondLabel;
    // Placed over the selected button.
    engine::Ref<engine::Transform> Indicator;
    // When set, its navigation leads to the first visible button.
    engine::Ref<ui::Selectable> FocusAnchor;
    Action FirstAction;
    Action SecondAction;
    TextProvider Provider;
    // Set from every Show to the end of that frame: the press that opened the dialog presses none of its buttons.
    bool InputGuard = true;

    // The one dialog; empty until first opened.
    static engine::Ref<ModalMessageDialog>& Instance();

    // Makes the dialog when there is none (an error is logged and nothing shown when its prefab
    // cannot be made), then Show.
    static void Open(const std::string& message, const std::string& firstLabel, Action firstAction,
                     const std::string& secondLabel, Action secondAction, TextProvider provider = {});
    // The same; the number is not used.
    static void Open(const std::string& message, const std::string& firstLabel, Action firstAction,
                     const std::string& secondLabel, Action secondAction, TextProvider provider, int32_t unused);
    // Each text is the localized entry of its key in its table (empty when either is empty or the
    // entry is missing).
    static void OpenLocalized(const std::string& messageKey, const std::string& messageTable,
                              const std::string& firstLabelKey, const std::string& firstLabelTable, Action firstAction,
                              const std::string& secondLabelKey, const std::string& secondLabelTable,
                              Action secondAction, TextProvider provider = {});
    // As OpenLocalized with the message given as text.
    static void OpenWithText(const std::string& message, const std::string& firstLabelKey,
                             const std::string& firstLabelTable, Action firstAction, const std::string& secondLabelKey,
                             const std::string& secondLabelTable, Action secondAction, TextProvider provider = {});
    // A timed confirmation: keep (onResult(true)) or revert (onResult(false)); every frame the
    // message shows secondsLeft() in place of the placeholder (a negative number leaves it).
    static void OpenCountdown(std::function<void(bool)> onResult, std::function<int32_t()> secondsLeft);
    // A notice with one button, which runs onClose.
    static void OpenNotice(Action onClose);
    // Clears the actions and the provider and hides the dialog; false when there is no dialog.
    static bool Close();
    static bool IsOpen();
    // The localized entry of the key in the table, empty when either is empty or nothing is found.
    static std::string Localized(const std::string& key, const std::string& table);

    void Show(const std::string& message, const std::string& firstLabel, const std::string& secondLabel,
              Action firstAction, Action secondAction, TextProvider provider);
    void Hide();
    void OnSelectionChanged(const engine::Ref<engine::GameObject>& object);
    void OnFirstButton();
    void OnSecondButton();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override { InputGuard = false; }

    static void DescribeFields(engine::Fields<ModalMessageDialog>& f);
    static void RegisterMessages(engine::MessageTable<ModalMessageDialog>& m);

private:
    static bool IsShown(const engine::Ref<ui::Button>& button);
    void SelectFirstVisible();
    bool listening_ = false;
};

}  // namespace orvane
