#include "boot/settings/KeyRebindScreen.h"

#include "boot/settings/SystemSettingsModel.h"
#include "input/BindingQuery.h"
#include "input/IGameInputActions.h"
#include "input/InputHub.h"
#include "ui/menu/system/ModalMessageDialog.h"

#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"
#include "engine/core/TypeRegistry.h"
#include "inputsys/InputActionAsset.h"
#include "inputsys/InputActionMap.h"
#include "inputsys/InputActionRebindingExtensions.h"
#include "inputsys/InputDevice.h"
#include "inputsys/Keyboard.h"
#include "inputsys/Mouse.h"
#include "ui/RectTransform.h"

#include <string>

ENGINE_REGISTER_TYPE_NAMED(orvane::KeyRebindScreen, KeyRebindScreen)

namespace orvane {
namespace {

std::string Flag(bool value) { return value ? "True" : "False"; }

// The hub's wrapper; a screen opened before the input hub has one fails as a null access.
IGameInputActions& Wrapper() {
    IGameInputActions* actions = InputHub::Actions();
    if (!actions) throw engine::NullReferenceException();
    return *actions;
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

void KeyRebindScreen::Start() { BuildActionList(); }

void KeyRebindScreen::OnEnable() { Open(); }

void KeyRebindScreen::OnDisable() { Close(); }

void KeyRebindScreen::Update() {
    RefreshRowGlyphs();
    AdjustPromptWidth();
}

void KeyRebindScreen::BuildActionList() {
    const GameplayActions gameplay = Wrapper().Gameplay();
    for (inputsys::InputAction* action :
         {gameplay.Action10(), gameplay.Action08(), gameplay.Action06(), gameplay.Action07(), gameplay.Action03(),
          gameplay.Action04(), gameplay.Action02(), gameplay.Action09()})
        Actions.push_back(action);
}

void KeyRebindScreen::Open() {
    const UIActions ui = Wrapper().UI();
    ActionA = ui.Action02();
    ActionB = ui.Action03();
    ResetAction = ui.Action13();
    resetHandler_ = ResetAction->started.Add(
        [this](const inputsys::InputAction::CallbackContext& context) { RequestReset(context); });
    if (ParentCursor) ParentCursor->SetReselect(false);
    SelectedIndex = 0;
    SetRowsInteractable(true);
    OverridesChanged = false;
    if (ResetButton) resetClick_ = ResetButton->onClick().AddListener([this] { ConfirmReset(); });
}

void KeyRebindScreen::Close() {
    if (InputHub::Actions()) InputHub::Actions()->UI().Action13()->started.Remove(resetHandler_);
    resetHandler_ = 0;
    if (ParentCursor) ParentCursor->SetReselect(true);
    if (ResetButton && resetClick_) ResetButton->onClick().RemoveListener(*resetClick_);
    resetClick_.reset();
    if (IsRebinding) SetRebindingMode(false);
    IsCapturing = false;
}

void KeyRebindScreen::SelectRow(int32_t index) {
    engine::Debug::Log("KeyRebindScreen: row " + std::to_string(index) + " selected (rebinding " +
                       Flag(IsRebinding) + ", capturing " + Flag(IsCapturing) + ")");
    if (IsRebinding || IsCapturing) return;
    SelectedIndex = index;
    const engine::Ref<ui::Selectable> button = RowButtons.at(static_cast<size_t>(index));
    SelectedRowObject = button->gameObject();
    button->set_interactable(false);
    Cursor->Select(SelectedRowObject);
    BeginRebind(index);
}

void KeyRebindScreen::BeginRebind(int32_t index) {
    if (IsRebinding || IsCapturing) return;
    SetRebindingMode(true);
    RebindDevice = InputHub::GetCurrentDevice();
    RebindIndex = index;
    SetGlyphEnabled(index, false);
}

void KeyRebindScreen::CancelRebind() {
    if (IsRebinding) SetRebindingMode(false);
}

void KeyRebindScreen::SetRebindingMode(bool on) {
    engine::Debug::Log("KeyRebindScreen: rebinding mode " + Flag(on));
    SetUiActionsEnabled(!on);
    for (const auto& object : IdleObjects) SetActive(object, !on);
    for (const auto& object : ListeningObjects) SetActive(object, on);
    InputHub::SetSuspendDeviceTracking(on);
    IsRebinding = on;
    Cursor->SetLocked(on);
    if (ModeSwitch) ModeSwitch->set_enabled(!on);
    if (InputGuard) InputGuard->set_enabled(!on);
    SetRowsInteractable(!on);
    if (TabPanel) TabPanel->SetIndex(on ? 0 : 1);
    inputsys::InputAction* listen = Wrapper().ExtraAction2();
    if (on) {
        listen->Enable();
        keyHandler_ = listen->started.Add(
            [this](const inputsys::InputAction::CallbackContext& context) { OnKeyPressed(context); });
    } else {
        SetGlyphEnabled(RebindIndex, true);
        listen->Disable();
        listen->started.Remove(keyHandler_);
        keyHandler_ = 0;
    }
}

void KeyRebindScreen::SetUiActionsEnabled(bool value) {
    engine::Debug::Log("KeyRebindScreen: UI actions " + Flag(value));
    const UIActions ui = Wrapper().UI();
    for (inputsys::InputAction* action : {ui.Action02(), ui.Action03(), ui.Action09(), ui.Action01()}) {
        if (value)
            action->Enable();
        else
            action->Disable();
    }
}

void KeyRebindScreen::OnKeyPressed(const inputsys::InputAction::CallbackContext& context) {
    engine::Debug::Log("KeyRebindScreen: key pressed (capturing " + Flag(IsCapturing) + ")");
    if (IsCapturing) return;
    IsCapturing = true;
    StartCoroutine(CreateCaptureRoutine(context.control() ? context.control()->device() : nullptr));
}

void KeyRebindScreen::RequestReset(const inputsys::InputAction::CallbackContext&) {
    if (TabPanel) TabPanel->SetIndex(0);
    ConfirmReset();
}

void KeyRebindScreen::ConfirmReset() {
    if (IsRebinding || ModalMessageDialog::IsOpen() || !Cursor || !Cursor->enabled()) return;
    Cursor->SetLocked(true);
    Cursor->SetReselect(false);
    if (InputGuard) InputGuard->set_enabled(false);
    ModalMessageDialog::OpenLocalized(ResetMessageKey, ResetDialogTable, ResetConfirmKey, ResetDialogTable,
                                      [this] { OnResetConfirmed(); }, ResetCancelKey, ResetDialogTable,
                                      [this] { OnResetCancelled(); });
    SetRowsInteractable(false);
}

void KeyRebindScreen::OnResetConfirmed() {
    ResetBindings();
    CloseResetDialog();
}

void KeyRebindScreen::OnResetCancelled() { CloseResetDialog(); }

void KeyRebindScreen::CloseResetDialog() {
    ModalMessageDialog::Close();
    if (InputGuard) InputGuard->set_enabled(true);
    Cursor->SetLocked(false);
    Cursor->SetReselect(true);
    SetRowsInteractable(true);
    if (TabPanel) TabPanel->SetIndex(1);
}

void KeyRebindScreen::ResetBindings() {
    RebindDevice = InputHub::GetCurrentDevice();
    const engine::Ref<inputsys::InputActionAsset> asset = Wrapper().Asset();
    asset->Disable();
    inputsys::RemoveAllBindingOverrides(*asset);
    asset->Enable();
    OverridesChanged = true;
    SystemSettingsModel::Instance()->KeyBindingOverrides->SetValue(inputsys::SaveBindingOverridesAsJson(*asset));
    if (PromptGlyph) PromptGlyph->HandleDevice(RebindDevice);
    for (const engine::Ref<GlyphImage>& glyph : ScreenGlyphs)
        if (glyph) glyph->HandleDevice(RebindDevice);
}

void KeyRebindScreen::RefreshRowGlyphs() {
    if (!OverridesChanged) return;
    OverridesChanged = false;
    for (const engine::Ref<GlyphImage>& glyph : RowGlyphs)
        if (glyph) glyph->HandleDevice(RebindDevice);
}

bool KeyRebindScreen::FindConflict(const inputsys::InputActionMap* map, std::string_view actionName,
                                   std::string_view group, std::string_view newPath,
                                   inputsys::InputAction*& conflict) const {
    const std::string newControl = BindingQuery::GetControlName(newPath);
    const inputsys::InputAction* target = map ? map->FindAction(actionName) : nullptr;
    for (inputsys::InputAction* action : Actions) {
        if (!action || action == target) continue;
        int inGroup = 0;
        for (const inputsys::InputBinding& binding : action->bindings())
            if (group.find(binding.groups) != std::string_view::npos) ++inGroup;
        if (inGroup > 1) continue;
        if (BindingQuery::GetBindingControlName(action, group) == newControl) {
            conflict = action;
            return true;
        }
    }
    conflict = nullptr;
    return false;
}

int32_t KeyRebindScreen::FindBindingIndex(const inputsys::InputAction* action, std::string_view path) {
    const std::vector<inputsys::InputBinding> bindings = action->bindings();
    for (size_t i = 0; i < bindings.size(); ++i)
        if (bindings[i].effectivePath() == path) return static_cast<int32_t>(i);
    return -1;
}

void KeyRebindScreen::AdjustPromptWidth() {
    inputsys::InputDevice* device = InputHub::GetCurrentDevice();
    if (IsRebinding || !device || !PromptImage) return;
    auto* rect = dynamic_cast<ui::RectTransform*>(PromptImage->transformPtr());
    if (!rect) return;
    const engine::Rect area = rect->rect();
    float width = area.height();
    const bool keyboardOrMouse =
        dynamic_cast<inputsys::Keyboard*>(device) != nullptr || dynamic_cast<inputsys::Mouse*>(device) != nullptr;
    if (keyboardOrMouse && ActionA) {
        for (const inputsys::InputBinding& binding : ActionA->bindings())
            if (binding.effectivePath() == WidePromptPath) width = 3.0f * area.height();
    }
    const engine::Vector2 size = rect->sizeDelta();
    rect->set_sizeDelta(engine::Vector2(size.x + (width - area.width()), size.y));
}

const inputsys::InputControl* KeyRebindScreen::PressedControl(const inputsys::InputDevice* device) {
    if (!device) return nullptr;
    for (const inputsys::InputControl* control : device->allControls())
        if (control->children().empty() && !control->synthetic() && !control->noisy() && control->IsPressed())
            return control;
    return nullptr;
}

engine::Coroutine KeyRebindScreen::CreateCaptureRoutine(inputsys::InputDevice* device) {
    const inputsys::InputControl* control = PressedControl(device);
    const std::optional<std::string> group = BindingQuery::GetSchemeName(device);
    inputsys::InputAction* action =
        RebindIndex >= 0 && static_cast<size_t>(RebindIndex) < Actions.size() ? Actions[RebindIndex] : nullptr;
    if (control && group && !group->empty() && action) {
        const std::string newPath = control->path();
        const std::optional<inputsys::InputBinding> current = BindingQuery::GetBindingPaths(action, *group);
        inputsys::InputAction* conflict = nullptr;
        if (FindConflict(action->actionMap(), action->name(), *group, newPath, conflict)) {
            BindingQuery::SwapBindingsForDevice(action, conflict, device);
        } else if (current) {
            const int32_t index = FindBindingIndex(action, current->effectivePath());
            if (index >= 0) action->ApplyBindingOverride(index, newPath);
        }
        const engine::Ref<inputsys::InputActionAsset> asset = Wrapper().Asset();
        SystemSettingsModel::Instance()->KeyBindingOverrides->SetValue(inputsys::SaveBindingOverridesAsJson(*asset));
        SystemSettingsModel::Instance()->Commit(false);
        RebindDevice = device;
        OverridesChanged = true;
    }
    // Wait for the press to end, so that it does not reach the menu once its actions are back on.
    auto pressed = [control] { return control && control->IsPressed(); };
    auto waitReleased = engine::WaitWhile(pressed);
    co_yield std::move(waitReleased);
    IsCapturing = false;
    co_yield CreateModeRoutine(false);
}

engine::Coroutine KeyRebindScreen::CreateModeRoutine(bool on) {
    co_yield nullptr;
    SetUiActionsEnabled(true);
    co_yield nullptr;
    SetRebindingMode(on);
}

void KeyRebindScreen::SetRowsInteractable(bool value) {
    for (const engine::Ref<ui::Selectable>& button : RowButtons)
        if (button) button->set_interactable(value);
}

void KeyRebindScreen::SetGlyphEnabled(int32_t row, bool on) {
    if (row < 0 || static_cast<size_t>(row) >= RowGlyphs.size()) return;
    if (const engine::Ref<GlyphImage>& glyph = RowGlyphs[static_cast<size_t>(row)]) glyph->set_enabled(on);
}

}  // namespace orvane
