/*
 * Lets the user swap the controls of gameplay actions row by row and remove all binding overrides.
 * Selecting a row enters rebinding mode, where four menu actions are off and ExtraAction2 listens;
 * its press starts a coroutine that finds the action holding the pressed control and swaps the two
 * actions' bindings. IsRebinding spans the whole listening phase, while IsCapturing covers the one
 * press being worked on. A refused press clears only IsCapturing, so the screen keeps listening.
 * Changed overrides are handed to the settings model as JSON.
 */
#include "boot/settings/KeyRebindScreen.h"

#include "boot/SystemDialog.h"
#include "boot/settings/SystemSettingsModel.h"
#include "input/BindingQuery.h"
#include "input/IGameInputActions.h"
#include "input/InputHub.h"

#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"
#include "engine/core/TypeRegistry.h"
#include "engine/serialization/Fields.h"
#include "engine/serialization/FixedArrayValue.h"
#include "task/Task.h"
#include "inputsys/InputActionAsset.h"
#include "inputsys/InputActionMap.h"
#include "inputsys/InputActionRebindingExtensions.h"
#include "inputsys/Gamepad.h"
#include "inputsys/InputDevice.h"
#include "inputsys/InputSystem.h"
#include "inputsys/Keyboard.h"
#include "inputsys/Mouse.h"
#include "ui/RectTransform.h"

#include <string>

ENGINE_REGISTER_TYPE_NAMED(orvane::KeyRebindScreen, KeyRebindScreen)

namespace orvane {

// Returns one shared function object, built on the first call. Calling that object yields the
// commit's task, which the rebind routine does not await.
const std::function<task::Task<bool>()>& KeyRebindLambdas::Commit() {
    static const std::function<task::Task<bool>()> commit = [] {
        return SystemSettingsModel::Instance()->CommitOnWorkerAsync(false);
    };
    return commit;
}

void KeyRebindLambdas::SetInteractable(const engine::Ref<ui::Selectable>& selectable) {
    if (selectable) selectable->set_interactable(true);
}

void KeyRebindLambdas::SetNotInteractable(const engine::Ref<ui::Selectable>& selectable) {
    if (selectable) selectable->set_interactable(false);
}

// The condition ApplyPressedControl waits on before the menu actions come back. It reads the
// devices' buttons directly, so it still works while those actions are disabled. Devices other
// than a mouse, keyboard or gamepad are passed over.
bool KeyRebindLambdas::AnyMenuButtonHeld() {
    for (const inputsys::InputDevice* device : inputsys::InputSystem::devices()) {
        if (const auto* mouse = dynamic_cast<const inputsys::Mouse*>(device)) {
            if (mouse->leftButton().IsPressed()) return true;
        } else if (const auto* keyboard = dynamic_cast<const inputsys::Keyboard*>(device)) {
            for (const inputsys::Key key : {inputsys::Key::Enter, inputsys::Key::Z, inputsys::Key::X})
                if ((*keyboard)[key].IsPressed()) return true;
        } else if (const auto* pad = dynamic_cast<const inputsys::Gamepad*>(device)) {
            for (const inputsys::ButtonControl* button :
                 {&pad->buttonEast(), &pad->buttonSouth(), &pad->leftShoulder(), &pad->rightShoulder()})
                if (button->IsPressed()) return true;
        }
    }
    return false;
}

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

void KeyRebindScreen::DescribeFields(engine::Fields<KeyRebindScreen>& f) {
    using S = KeyRebindScreen;
    f("IdleObjects", &S::IdleObjects)("ListeningObjects", &S::ListeningObjects)("ScreenGlyphs", &S::ScreenGlyphs)(
        "RowGlyphs", &S::RowGlyphs)("RowButtons", &S::RowButtons)("InputGuard", &S::InputGuard)("Cursor", &S::Cursor)(
        "TabPanel", &S::TabPanel)("ParentCursor", &S::ParentCursor)("ModeSwitch", &S::ModeSwitch)(
        "ResetButton", &S::ResetButton)("PromptImage", &S::PromptImage)("PromptGlyph", &S::PromptGlyph);
}

// A row button's click passes the button itself (its component argument).
void KeyRebindScreen::RegisterMessages(engine::MessageTable<KeyRebindScreen>& m) {
    m.Add("SelectRow", &KeyRebindScreen::SelectRowOf)
        .Add("CancelRebind", &KeyRebindScreen::CancelRebind)
        .Add("ConfirmReset", &KeyRebindScreen::ConfirmReset);
}

void KeyRebindScreen::Start() { BuildActionList(); }

void KeyRebindScreen::OnEnable() { Open(); }

void KeyRebindScreen::OnDisable() { Close(); }

void KeyRebindScreen::Update() {
    RefreshRowGlyphs();
    AdjustPromptWidth();
}

// Fills the list that is searched for the pressed control and for conflicts; where two actions
// match, the earlier one is taken. It appends without clearing, so a second call would list each
// action twice.
void KeyRebindScreen::BuildActionList() {
    const GameplayActions gameplay = Wrapper().Gameplay();
    for (inputsys::InputAction* action :
         {gameplay.Action10(), gameplay.Action08(), gameplay.Action06(), gameplay.Action07(), gameplay.Action03(),
          gameplay.Action04(), gameplay.Action02(), gameplay.Action09()})
        Actions.push_back(action);
    const UIActions ui = Wrapper().UI();
    MirrorActionA = ui.Action02();
    MirrorActionB = ui.Action03();
}

void KeyRebindScreen::Open() {
    const UIActions ui = Wrapper().UI();
    ActionA = ui.Action02();
    ActionB = ui.Action03();
    ResetAction = ui.Action13();
    // The lambda captures this screen, so the returned id is kept for Close to take the listener
    // off again.
    resetHandler_ = ResetAction->started.Add(
        [this](const inputsys::InputAction::CallbackContext& context) { RequestReset(context); });
    if (ParentCursor) ParentCursor->SetReselect(false);
    SelectedIndex = 0;
    SetRowsInteractable(true);
    OverridesChanged = false;
    if (ResetButton) resetClick_ = ResetButton->onClick().AddListener([this] { ConfirmReset(); });
}

void KeyRebindScreen::Close() {
    // Tests the hub's actions directly instead of using Wrapper(), which throws when there are
    // none.
    if (InputHub::Actions()) InputHub::Actions()->UI().Action13()->started.Remove(resetHandler_);
    resetHandler_ = 0;
    if (ParentCursor) ParentCursor->SetReselect(true);
    if (ResetButton && resetClick_) ResetButton->onClick().RemoveListener(*resetClick_);
    resetClick_.reset();
    // Closing while a row is listening must pass through here, or the menu actions would stay off,
    // device tracking would stay suspended and the ExtraAction2 listener would remain attached.
    if (IsRebinding) SetRebindingMode(false);
    IsCapturing = false;
}

void KeyRebindScreen::SelectRow(int32_t index) {
    engine::Debug::Log("KeyRebindScreen: row " + std::to_string(index) + " selected (rebinding " +
                       Flag(IsRebinding) + ", capturing " + Flag(IsCapturing) + ")");
    if (IsRebinding || IsCapturing) return;
    SelectedIndex = index;
    // An index outside RowButtons throws here, before any state but SelectedIndex has changed.
    const engine::Ref<ui::Selectable> button = RowButtons.at(static_cast<size_t>(index));
    SelectedRowObject = button->gameObject();
    button->set_interactable(false);
    Cursor->Select(SelectedRowObject);
    BeginRebind(index);
}

// Compares the component's identity, not its name, and uses its position in RowButtons as the row:
// the third button selects row 2. Empty entries are skipped but still count as positions.
void KeyRebindScreen::SelectRowOf(const engine::Ref<engine::MonoBehaviour>& button) {
    for (size_t i = 0; i < RowButtons.size(); ++i)
        if (button && RowButtons[i] && RowButtons[i].get() == button.get()) return SelectRow(static_cast<int32_t>(i));
    engine::Debug::LogError(std::string(NotARowLog) + (button ? button->name() : std::string("none")));
}

void KeyRebindScreen::BeginRebind(int32_t index) {
    if (IsRebinding || IsCapturing) return;
    SetRebindingMode(true);
    // Kept for the whole attempt: the press is judged against this device and the row glyphs are
    // redrawn for it.
    RebindDevice = InputHub::GetCurrentDevice();
    RebindIndex = index;
    // Turned on again by SetRebindingMode(false), which finds the row through RebindIndex.
    SetGlyphEnabled(index, false);
}

void KeyRebindScreen::CancelRebind() {
    if (IsRebinding) SetRebindingMode(false);
}

// Moves the whole screen between idle and listening. BeginRebind, CancelRebind and Close test
// IsRebinding first, because entering twice would overwrite keyHandler_ and the first listener
// could no longer be removed.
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

// Touches only these four UI actions. Action13 keeps its state, so a reset press can still arrive
// while a row is listening; ConfirmReset then turns it away through IsRebinding.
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
    // Set before the coroutine starts, so that another press is dropped until this one is settled.
    // A context without a control passes a null device, which the routine refuses.
    IsCapturing = true;
    StartCoroutine(ApplyPressedControl(context.control() ? context.control()->device() : nullptr));
}

void KeyRebindScreen::RequestReset(const inputsys::InputAction::CallbackContext&) {
    if (TabPanel) TabPanel->SetIndex(0);
    ConfirmReset();
}

// Locks the cursor, the input guard and the rows while the dialog is open. Both answers end in
// CloseResetDialog, which releases all three, so anything more that is locked here needs its
// release there.
void KeyRebindScreen::ConfirmReset() {
    if (IsRebinding || SystemDialog::IsOpen() || !Cursor || !Cursor->enabled()) return;
    Cursor->SetLocked(true);
    Cursor->SetReselect(false);
    if (InputGuard) InputGuard->set_enabled(false);
    SystemDialog::OpenLocalized(ResetMessageKey, ResetDialogTable, ResetConfirmKey, ResetDialogTable,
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
    SystemDialog::Close();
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
    // The row glyphs are not redrawn here: the flag leaves them to the next Update, while the
    // prompt and screen glyphs are redrawn at once.
    OverridesChanged = true;
    SystemSettingsModel::Instance()->KeyBindingOverrides->SetValue(inputsys::SaveBindingOverridesAsJson(*asset));
    if (PromptGlyph) PromptGlyph->HandleDevice(RebindDevice);
    for (const engine::Ref<GlyphImage>& glyph : ScreenGlyphs)
        if (glyph) glyph->HandleDevice(RebindDevice);
}

void KeyRebindScreen::RefreshRowGlyphs() {
    if (!OverridesChanged) return;
    // Cleared before the redraw, so one change costs one pass over the rows and the other frames
    // return early. A swap redraws its two rows itself.
    OverridesChanged = false;
    for (const engine::Ref<InputBindingLookup>& glyph : RowGlyphs)
        if (glyph) glyph->HandleDevice(RebindDevice);
}

// Looks in Actions for another action whose control in the group has the same name as the one in
// newPath. The action called actionName is left out, and so is one with two or more bindings
// counted for the group. The first match goes into conflict; without one, conflict is null and the
// result is false.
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

// Compares effective paths, so overrides from earlier swaps are taken into account. Returns the
// first match, or -1 when no binding has the path; the action must not be null.
int32_t KeyRebindScreen::FindBindingIndex(const inputsys::InputAction* action, std::string_view path) {
    const std::vector<inputsys::InputBinding> bindings = action->bindings();
    for (size_t i = 0; i < bindings.size(); ++i)
        if (bindings[i].effectivePath() == path) return static_cast<int32_t>(i);
    return -1;
}

// Keeps the prompt image square, or three times as wide as it is high when a keyboard or mouse is
// in use and ActionA is bound to WidePromptPath.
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
    // sizeDelta is relative to the anchors, so it is moved by the missing width instead of being
    // set to the target. At 40 by 40 with the wide binding, the target is 120 and size.x grows by
    // 80; on the next frame the difference is 0 and the width holds.
    rect->set_sizeDelta(engine::Vector2(size.x + (width - area.width()), size.y));
}

namespace {

template <class T>
bool IsDevice(const inputsys::InputDevice* device) {
    return dynamic_cast<const T*>(device) != nullptr;
}

bool IsKeyboardOrMouse(const inputsys::InputDevice* device) {
    return IsDevice<inputsys::Keyboard>(device) || IsDevice<inputsys::Mouse>(device);
}

// Asks whether a cancel button is held now, not which control raised the press, so another key
// pressed while Escape is down cancels too. A mouse or a null device gives false.
bool IsCancelPress(const inputsys::InputDevice* device) {
    if (const auto* keyboard = dynamic_cast<const inputsys::Keyboard*>(device))
        return keyboard->escapeKey().IsPressed() || keyboard->backspaceKey().IsPressed();
    if (const auto* pad = dynamic_cast<const inputsys::Gamepad*>(device))
        return pad->startButton().IsPressed() || pad->selectButton().IsPressed();
    return false;
}

bool IsEither(const inputsys::InputAction* action, const inputsys::InputAction* a, const inputsys::InputAction* b) {
    return action == a || action == b;
}

}  // namespace

bool KeyRebindScreen::ControlNameMatches(const inputsys::InputControl* control, std::string_view authoredPath) {
    return control && inputsys::NamesEqual(control->name(), BindingQuery::GetControlName(authoredPath));
}

bool KeyRebindScreen::ActionBoundToPressedControl(const inputsys::InputAction* action, std::string_view scheme,
                                                  const inputsys::InputDevice* schemeDevice) {
    const std::optional<inputsys::InputBinding> binding = BindingQuery::GetBindingPaths(action, scheme);
    if (!binding || !schemeDevice) return false;
    // The first control with a matching name decides: its pressed state is the answer, and later
    // controls are not looked at.
    for (const inputsys::InputControl* control : schemeDevice->allControls())
        if (ControlNameMatches(control, binding->path)) return control->IsPressed();
    return false;
}

void KeyRebindScreen::RefusePress(const std::string& log) {
    engine::Debug::Log(log);
    // Resetting the action lets the next press start it afresh, and clearing IsCapturing lets
    // OnKeyPressed accept that press. IsRebinding stays set, so the row is still listening.
    Wrapper().ExtraAction2()->Reset();
    IsCapturing = false;
}

// Takes one press through cancelling, the device check, the search for the control, the swap, and
// then saving and redrawing. Each early exit must clear IsCapturing, directly or through
// RefusePress, or every later press would be ignored.
engine::Coroutine KeyRebindScreen::ApplyPressedControl(inputsys::InputDevice* pressedDevice) {
    engine::Debug::Log("KeyRebindScreen: applying the pressed control");
    if (IsCancelPress(pressedDevice)) {
        engine::Debug::Log("KeyRebindScreen: rebinding cancelled");
        CancelRebind();
        IsCapturing = false;
        co_return;
    }
    // A press from a second gamepad is refused when the rebind began on the first. A keyboard
    // press during a gamepad rebind passes this test, but the search below still reads the
    // gamepad's controls, so it finds nothing unless one of those is held as well.
    if (!pressedDevice || (pressedDevice != RebindDevice && !IsKeyboardOrMouse(pressedDevice) &&
                           !IsKeyboardOrMouse(RebindDevice))) {
        RefusePress("KeyRebindScreen: the press is not on the configured device");
        co_return;
    }
    // Keyboard and mouse stand in for each other: a rebind begun on the keyboard and answered with
    // a mouse button uses the mouse's scheme and controls.
    inputsys::InputDevice* schemeDevice = RebindDevice;
    if ((IsDevice<inputsys::Keyboard>(RebindDevice) && IsDevice<inputsys::Mouse>(pressedDevice)) ||
        (IsDevice<inputsys::Mouse>(RebindDevice) && IsDevice<inputsys::Keyboard>(pressedDevice)))
        schemeDevice = pressedDevice;
    const std::string scheme = BindingQuery::GetSchemeName(schemeDevice).value_or(std::string());
    inputsys::InputAction* pressed = nullptr;
    if (!scheme.empty())
        for (inputsys::InputAction* action : Actions)
            if (action && ActionBoundToPressedControl(action, scheme, schemeDevice)) {
                pressed = action;
                break;
            }
    if (!pressed) {
        RefusePress("KeyRebindScreen: no rebindable action uses the pressed control");
        co_return;
    }
    // The optional holds a value here, because the search accepted this action for the same scheme
    // only with a binding present. From here on only the path matters; FindConflict decides which
    // action gives the control up.
    const std::string path = BindingQuery::GetBindingPaths(pressed, scheme)->path;
    const GameplayActions gameplay = Wrapper().Gameplay();
    if (BindingQuery::GetControlName(path) == BindingQuery::GetBindingControlName(gameplay.Action11(), scheme)) {
        RefusePress("KeyRebindScreen: the control of the menu action cannot be taken: " + path);
        co_return;
    }
    const bool rowValid = RebindIndex >= 0 && static_cast<size_t>(RebindIndex) < RowGlyphs.size() &&
                          RowGlyphs[static_cast<size_t>(RebindIndex)];
    // RebindIndex counts rows, not entries of Actions, so the row's action is found through the
    // KindName of its glyph.
    const inputsys::InputActionMap* map = gameplay.Action01()->actionMap();
    inputsys::InputAction* row =
        rowValid && map ? map->FindAction(RowGlyphs[static_cast<size_t>(RebindIndex)]->KindName()) : nullptr;
    inputsys::InputAction* conflict = nullptr;
    // A swap needs a partner, so a control held by no other listed action is refused. Pressing the
    // control the row already has ends here too, unless another action shares it.
    if (!row || !FindConflict(map, row->name(), scheme, path, conflict)) {
        RefusePress("KeyRebindScreen: no other action holds the control: " + path);
        co_return;
    }
    int32_t conflictRow = 0;
    for (size_t i = 0; i < RowGlyphs.size(); ++i)
        if (RowGlyphs[i] && RowGlyphs[i]->KindName() == conflict->name()) conflictRow = static_cast<int32_t>(i);

    inputsys::InputAction* interact = gameplay.Action10();
    inputsys::InputAction* jump = gameplay.Action08();
    const std::string swapLog = "KeyRebindScreen: swapping " + row->name() + " and " + conflict->name();
    // There are three cases: with both actions in the interact and jump pair, the mirrored UI
    // actions move along; with neither, the bindings are simply swapped; with just one, the press
    // is refused, as the mirrors are handled only for a swap inside the pair.
    if (IsEither(row, interact, jump) && IsEither(conflict, interact, jump)) {
        engine::Debug::Log(swapLog);
        BindingQuery::SwapBindingsForDevice(row, conflict, schemeDevice);
        const std::string pressedScheme = BindingQuery::GetSchemeName(pressedDevice).value_or(std::string());
        const auto pathOf = [&pressedScheme](const inputsys::InputAction* action) {
            const auto binding = BindingQuery::GetBindingPaths(action, pressedScheme);
            return binding ? binding->effectivePath() : std::string();
        };
        // Both paths are read after the swap. If interact was on A and jump on B, interactPath is
        // now B and jumpPath is A. MirrorActionA, which follows jump, is therefore looked up by B
        // and moved to A, while MirrorActionB follows interact from A to B.
        const std::string interactPath = pathOf(interact);
        const std::string jumpPath = pathOf(jump);
        // The mirrors' bindings are looked up before either is moved, so that one never moves twice.
        const int32_t mirrorA = MirrorActionA ? FindBindingIndex(MirrorActionA, interactPath) : -1;
        const int32_t mirrorB = MirrorActionB ? FindBindingIndex(MirrorActionB, jumpPath) : -1;
        // An index of -1 means that the mirror has no binding on the expected path, and it is then
        // left as it is.
        if (mirrorA >= 0) MirrorActionA->ApplyBindingOverride(mirrorA, jumpPath);
        if (mirrorB >= 0) MirrorActionB->ApplyBindingOverride(mirrorB, interactPath);
    } else if (!IsEither(row, interact, jump) && !IsEither(conflict, interact, jump)) {
        engine::Debug::Log(swapLog);
        if (!BindingQuery::SwapBindingsForDevice(row, conflict, schemeDevice)) {
            RefusePress("KeyRebindScreen: the bindings could not be swapped: " + path);
            co_return;
        }
    } else {
        RefusePress("KeyRebindScreen: interact and jump swap only with each other: " + path);
        co_return;
    }

    RowGlyphs[static_cast<size_t>(conflictRow)]->HandleDevice(RebindDevice);
    // Saves the overrides of the whole asset, not just this swap, and does so before the commit is
    // started so that the commit can include them.
    SystemSettingsModel::Instance()->KeyBindingOverrides->SetValue(
        inputsys::SaveBindingOverridesAsJson(*Wrapper().Asset()));
    KeyRebindLambdas::Commit()().Forget();
    RowGlyphs[static_cast<size_t>(RebindIndex)]->HandleDevice(RebindDevice);
    SetGlyphEnabled(RebindIndex, true);
    // The press must not reach the menu once its actions are back on.
    co_yield engine::WaitWhile([] { return KeyRebindLambdas::AnyMenuButtonHeld(); });
    // Despite its name, this is also the normal way out after a swap: it ends the listening mode
    // and leaves the new bindings in place. IsCapturing has stayed set through the wait, so
    // presses made meanwhile were dropped.
    CancelRebind();
    if (SelectedIndex >= 0 && static_cast<size_t>(SelectedIndex) < RowButtons.size())
        KeyRebindLambdas::SetInteractable(RowButtons[static_cast<size_t>(SelectedIndex)]);
    IsCapturing = false;
}

engine::Coroutine KeyRebindScreen::SwitchRebindModeLater(bool on) {
    co_yield engine::WaitForEndOfFrame{};
    SetUiActionsEnabled(true);
    co_yield engine::WaitForEndOfFrame{};
    SetRebindingMode(on);
}

void KeyRebindScreen::SetRowsInteractable(bool value) {
    for (const engine::Ref<ui::Selectable>& button : RowButtons)
        if (button) button->set_interactable(value);
}

void KeyRebindScreen::SetGlyphEnabled(int32_t row, bool on) {
    // A row outside RowGlyphs is ignored, so SetRebindingMode(false) can pass RebindIndex without
    // checking it.
    if (row < 0 || static_cast<size_t>(row) >= RowGlyphs.size()) return;
    if (const engine::Ref<InputBindingLookup>& glyph = RowGlyphs[static_cast<size_t>(row)]) glyph->set_enabled(on);
}

}  // namespace orvane
