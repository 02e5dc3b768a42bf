#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "task/Task.h"

#include <string>
#include <string_view>

namespace engine {
template <class T>
class Fields;
template <class T>
class MessageTable;
}  // namespace engine

namespace ui {
class Selectable;
}  // namespace ui

namespace orvane {

class MenuCloseListener;
class MenuCursorBase;

// The options row of the interface language. A language button stores its code
// (SetChosenLocale) and asks to switch (OnChoose); for another language than the current one a
// dialog asks in the chosen language's words. Yes switches the locale, drops the localized caches,
// saves the settings and waits for the new locale's tables before the dialog closes; no closes it.
// Either way the focus returns to the button that asked.
class OptionRowLanguage : public engine::MonoBehaviour {
public:
    // The dialog's message is the entry of the prefix and the chosen code.
    static constexpr std::string_view MessageKeyPrefix = "LanguageConfirm_";
    static constexpr std::string_view TextTable = "Options";
    static constexpr std::string_view YesKey = "Yes";
    static constexpr std::string_view NoKey = "No";

    engine::Ref<MenuCursorBase> OptionsCursor;
    engine::Ref<MenuCloseListener> CloseGuard;
    engine::Ref<MenuCursorBase> LanguageCursor;
    engine::Ref<ui::Selectable> ReturnObject;
    std::string ChosenLocale;

    void Activate();
    void Deactivate();
    void SetChosenLocale(const std::string& code);
    void OnChoose(const engine::Ref<ui::Selectable>& returnTo);
    // A language button's content call: OnChoose with the button it names (a component that is no
    // selectable returns the focus nowhere).
    void OnChooseButton(engine::Ref<engine::MonoBehaviour> button);
    // The dialog's first action: the switch, started and not awaited.
    void OnConfirm();
    task::Task<void> ChangeLocaleAsync();
    // The dialog's second action, and the end of a switch.
    void Restore();
    void OnCancel();

    void OnEnable() override { Activate(); }
    void OnDisable() override { Deactivate(); }

    static void DescribeFields(engine::Fields<OptionRowLanguage>& f);
    static void RegisterMessages(engine::MessageTable<OptionRowLanguage>& m);
};

}  // namespace orvane
