/*
 * Lets the player rebind one input action and keeps the result in the settings model. Initialize
 * has to run first: it finds the action, remembers the label texts and loads the saved overrides.
 * A submit starts an interactive rebinding on the keyboard or gamepad binding; its completion
 * redraws the label, saves the overrides and loads them into the game's own actions. Two action
 * collections are kept alike this way: the player input's asset, where bindings are changed, and
 * the asset behind InputHub. Rebinding is set while an operation runs and blocks a second one.
 */
#include "ui/menu/options/RebindActionWidget.h"

#include "boot/settings/SystemSettingsModel.h"
#include "task/Task.h"
#include "input/ActionCallbacks.h"
#include "input/InputHub.h"
#include "input/UIActions.h"

#include "engine/core/Debug.h"
#include "engine/core/TypeRegistry.h"
#include "engine/serialization/Fields.h"
#include "inputsys/Gamepad.h"
#include "inputsys/InputActionAsset.h"
#include "inputsys/InputActionRebindingExtensions.h"
#include "inputsys/InputControl.h"
#include "inputsys/InputControlPath.h"
#include "inputsys/PlayerInput.h"
#include "inputsys/RebindingOperation.h"
#include "ui/tmp/TMP_Text.h"

#include <algorithm>
#include <cctype>
#include <exception>

namespace orvane {

namespace {

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    // The length test comes first so that the comparison cannot run past the end of a shorter
    // text.
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               // std::tolower is undefined for negative values other than EOF, hence the casts to
               // unsigned char.
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
}

// Loads override text into a collection in place of its overrides; false (nothing changed) when
// the text cannot be read.
bool LoadOverrides(inputsys::IInputActionCollection2& actions, const std::string& text) {
    try {
        inputsys::LoadBindingOverridesFromJson(actions, text, true);
        return true;
    } catch (const std::exception& e) {
        // Unreadable saved text is logged and does not stop the widget from working.
        engine::Debug::LogError(std::string(RebindActionWidget::OverridesUnreadableLog) + " (" + e.what() + ")");
        return false;
    }
}

}  // namespace

// Returns a copy of the first binding whose path starts with the group in angle brackets:
// "Gamepad" finds "<Gamepad>/buttonSouth". It tests the original path and not the effective one,
// so an override does not change which binding is found.
std::optional<inputsys::InputBinding> RebindActionWidget::FindGroupBinding(const inputsys::InputAction* action,
                                                                           std::string_view group) {
    if (!action) return std::nullopt;
    const std::string reference = "<" + std::string(group) + ">";
    for (const inputsys::InputBinding& binding : action->bindings())
        if (StartsWithIgnoringCase(binding.path, reference)) return binding;
    return std::nullopt;
}

bool RebindActionWidget::GamepadConnected() { return !inputsys::Gamepad::all().empty(); }

void RebindActionWidget::Initialize() {
    const engine::Ref<inputsys::InputActionAsset> asset = PlayerInput ? PlayerInput->actions() : nullptr;
    if (!asset) throw std::logic_error("RebindActionWidget: the player input has no actions");
    // With true, a name the asset does not have raises an error here instead of leaving Action
    // null.
    Action = asset->FindAction(ActionName, true);
    Actions = {Action};
    StoredLabelsA.clear();
    // The texts are copied before Refresh writes a binding name over one of them. A missing label
    // stores an empty text, so that indices match Labels.
    for (const engine::Ref<ui::TMP_Text>& label : Labels) StoredLabelsA.push_back(label ? label->text() : std::string());
    StoredLabelsB = StoredLabelsA;
    DeviceGroup = GamepadConnected() ? DeviceNames[1] : DeviceNames[0];
    StoredOverrides = SystemSettingsModel::Instance()->KeyBindingOverrides->Value();
    if (!StoredOverrides.empty()) {
        ApplyOverrides(StoredOverrides);
        // The player input starts from the saved overrides too, so that saving it keeps them all.
        LoadOverrides(*asset, StoredOverrides);
    }
    // Comes after the overrides are loaded, because the label shows the effective path.
    Refresh();
}

// Both callbacks are registered under this widget, and Deactivate removes them by the same key; a
// new one needs its counterpart there.
void RebindActionWidget::Activate() {
    AddStarted<RebindActionWidget>(UiAction(&UIActions::Action02), this,
                                   [](RebindActionWidget& widget, const auto& context) { widget.OnSubmit(context); });
    AddStarted<RebindActionWidget>(UiAction(&UIActions::Action12), this,
                                   [](RebindActionWidget& widget, const auto&) { widget.LogLabel(); });
}

void RebindActionWidget::Deactivate() {
    RemoveStarted(UiAction(&UIActions::Action02), this);
    RemoveStarted(UiAction(&UIActions::Action12), this);
}

void RebindActionWidget::LogLabel() {
    // A negative index becomes a very large unsigned number, so the single size test rejects it
    // too.
    const auto i = static_cast<std::size_t>(CurrentIndex);
    engine::Debug::Log(std::string(LabelLog) + (i < Labels.size() && Labels[i] ? Labels[i]->text() : std::string()));
}

void RebindActionWidget::OnSubmit(const inputsys::InputAction::CallbackContext& context) {
    // The press that ends a rebinding may be the submit key itself: one rebinding at a time.
    if (Rebinding || !Action || !PlayerInput) return;
    const inputsys::InputControl* control = context.control();
    const std::string path = control ? control->path() : std::string();
    SetRebindingLook(true);
    // The device that submitted decides which binding is changed. Without a control the path is
    // empty and the gamepad branch is taken.
    if (path.find(DeviceNames[0]) != std::string::npos) StartKeyboardRebind();
    else StartGamepadRebind();
    const auto i = static_cast<std::size_t>(CurrentIndex);
    engine::Debug::Log(std::string(SubmitLog) + (i < Labels.size() && Labels[i] ? Labels[i]->text() : std::string()));
}

void RebindActionWidget::StartKeyboardRebind() {
    const std::vector<inputsys::InputControl*> controls = Action ? Action->controls() : std::vector<inputsys::InputControl*>{};
    // The keyboard binding is the one behind the action's first control; without any controls, -1
    // is passed on.
    StartRebind(controls.empty() ? -1 : Action->GetBindingIndexForControl(controls.front()), KeyboardMatchWait);
}

void RebindActionWidget::StartGamepadRebind() {
    StartRebind(Action ? Action->GetBindingIndex(DeviceNames[1]) : -1, GamepadMatchWait);
}

void RebindActionWidget::StartRebind(int bindingIndex, float matchWait) {
    if (!Action || !PlayerInput || Rebinding) return;
    // Interactive rebinding refuses an enabled action. Switching the player to another map
    // disables the map it leaves.
    PlayerInput->SwitchCurrentActionMap(RebindingMap);
    const auto i = static_cast<std::size_t>(CurrentIndex);
    // After Initialize, Actions holds just Action, so both branches give the action that
    // bindingIndex was computed from.
    inputsys::InputAction* action = i < Actions.size() ? Actions[i] : Action;
    // The callback may come much later, so it tests this reference before using the widget.
    const engine::Ref<RebindActionWidget> self(this);
    Rebinding = action->PerformInteractiveRebinding(bindingIndex);
    Rebinding->OnMatchWaitForAnother(matchWait).OnComplete([self](inputsys::RebindingOperation&) {
        if (self) self->OnRebindComplete();
    });
    // Started only once Rebinding is stored and the callback is attached, since completion relies
    // on both.
    Rebinding->Start();
}

void RebindActionWidget::OnRebindComplete() {
    ShowBinding();
    if (Rebinding) Rebinding->Dispose();
    // Clearing the operation lets OnSubmit and StartRebind accept a new rebinding.
    Rebinding.reset();
    SetRebindingLook(false);
    if (PlayerInput) PlayerInput->SwitchCurrentActionMap(RestoredMap);
    Refresh();
    // Saving comes before applying: ApplyOverrides reads the text back from the model and would
    // otherwise load the previous one.
    SaveOverrides();
    ApplyOverrides(SystemSettingsModel::Instance()->KeyBindingOverrides->Value());
}

void RebindActionWidget::ResetAll() {
    const engine::Ref<inputsys::InputActionAsset> asset = PlayerInput ? PlayerInput->actions() : nullptr;
    if (!asset) return;
    // Clears the overrides of the whole asset, not just those of this widget's action.
    inputsys::RemoveAllBindingOverrides(*asset);
    SaveOverrides();
    Refresh();
    ApplyOverrides(SystemSettingsModel::Instance()->KeyBindingOverrides->Value());
}

void RebindActionWidget::OnNoGamepad() {
    if (GamepadConnected()) return;
    engine::Debug::Log(std::string(NoGamepadLog));
    // The label then shows the binding of the first device name.
    DeviceGroup = DeviceNames[0];
    Refresh();
}

// Puts the remembered texts back first and then writes the current binding's name; the other way
// round, the old text would cover the name.
void RebindActionWidget::Refresh() {
    for (const std::vector<std::string>* stored : {&StoredLabelsA, &StoredLabelsB})
        for (const std::string& text : *stored) {
            const auto first = static_cast<std::size_t>(std::find(stored->begin(), stored->end(), text) - stored->begin());
            if (first < Labels.size() && Labels[first]) Labels[first]->set_text(text);
        }
    ShowBinding();
}

void RebindActionWidget::ShowBinding() {
    const auto i = static_cast<std::size_t>(CurrentIndex);
    if (i >= Labels.size() || !Labels[i]) return;
    // An action without a binding for the group leaves the label as it is.
    const std::optional<inputsys::InputBinding> binding = FindGroupBinding(Action, DeviceGroup);
    if (!binding) return;
    // The effective path is the override where there is one, otherwise the original path.
    Labels[i]->set_text(inputsys::InputControlPath::ToHumanReadableString(
        binding->effectivePath(), inputsys::InputControlPath::HumanReadableStringOptions::OmitDevice));
}

void RebindActionWidget::SaveOverrides() {
    const engine::Ref<inputsys::InputActionAsset> asset = PlayerInput ? PlayerInput->actions() : nullptr;
    if (!asset) return;
    // The text covers every action of the asset, so saving from this widget keeps the overrides of
    // other actions.
    StoredOverrides = inputsys::SaveBindingOverridesAsJson(*asset);
    SystemSettingsModel::Instance()->KeyBindingOverrides->SetValue(StoredOverrides);
    // The commit runs in the background and nothing waits for it; the model already holds the new
    // text.
    SystemSettingsModel::Instance()->CommitOnWorkerAsync(false).Forget();
}

// Loads the text into the game's own actions, replacing their overrides. Without a hub or an asset
// nothing happens, and unreadable text leaves them as they were.
void RebindActionWidget::ApplyOverrides(const std::string& text) {
    IGameInputActions* actions = InputHub::Actions();
    if (!actions || !actions->Asset()) return;
    LoadOverrides(*actions->Asset(), text);
}

void RebindActionWidget::SetRebindingLook(bool rebinding) {
    // One object shows while the other hides; either may be missing.
    if (NormalObject) NormalObject->SetActive(!rebinding);
    if (WaitingObject) WaitingObject->SetActive(rebinding);
}

void RebindActionWidget::DescribeFields(engine::Fields<RebindActionWidget>& f) {
    using W = RebindActionWidget;
    // Action, the stored labels and the device group are not described here; Initialize fills them
    // at run time.
    f("PlayerInput", &W::PlayerInput)("WaitingObject", &W::WaitingObject)("NormalObject", &W::NormalObject)(
        "Labels", &W::Labels)("CurrentIndex", &W::CurrentIndex);
}

void RebindActionWidget::RegisterMessages(engine::MessageTable<RebindActionWidget>& m) {
    m.Add("ResetAll", &RebindActionWidget::ResetAll).Add("OnNoGamepad", &RebindActionWidget::OnNoGamepad);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::RebindActionWidget, RebindActionWidget)
