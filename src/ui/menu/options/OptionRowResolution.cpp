/*
 * Lets the player browse resolution presets, try one and keep it only by confirming within a time
 * limit. Navigation changes CandidatePreset and the label; submit writes the candidate to the
 * model and opens the countdown dialog. Keep makes the candidate the new CommittedPreset, while
 * Revert writes the old one back, and both finish in Resume. Input is unsubscribed and the cursor
 * locked before the question opens, and Resume undoes both.
 */
#include "ui/menu/options/OptionRowResolution.h"

#include "boot/settings/SystemSettingsModel.h"
#include "input/ActionCallbacks.h"
#include "ui/menu/system/MenuCloseListener.h"
#include "presentation/focus/MenuCursorBase.h"
#include "ui/menu/system/ModalMessageDialog.h"
#include "boot/settings/ResolutionList.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/serialization/Fields.h"
#include "inputsys/InputAction.h"
#include "ui/tmp/TMP_Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace orvane {

namespace {

void SetBehaviourEnabled(const engine::Ref<engine::Behaviour>& behaviour, bool enabled) {
    if (behaviour) behaviour->set_enabled(enabled);
}

}  // namespace

int32_t OptionRowResolution::ModelPreset() {
    return static_cast<int32_t>(SystemSettingsModel::Instance()->Resolution->Value());
}

void OptionRowResolution::SetModelPreset(int32_t preset) {
    SystemSettingsModel::Instance()->Resolution->SetValue(ResolutionPreset{preset});
}

void OptionRowResolution::Activate() {
    // Both start from the model, so Revert has a preset to return to before anything was
    // confirmed.
    CommittedPreset = CandidatePreset = ModelPreset();
    Dirty = false;
    SetHighlighted(true);
    Subscribe();
}

void OptionRowResolution::Deactivate() {
    Unsubscribe();
    // Torn down after the settings model (a scene unload, the end of the game): nothing to show,
    // and asking for the model would make a new one.
    if (Dirty && SystemSettingsModel::HasInstance()) ShowCurrent();
    SetHighlighted(false);
}

void OptionRowResolution::Subscribe() {
    // One subscription at most, and none while the row is left: a confirmation that ends after the
    // row was left resumes without listening, and the next activation listens once.
    if (subscribed_ || !isActiveAndEnabled()) return;
    subscribed_ = true;
    AddStarted<OptionRowResolution>(UiAction(&UIActions::Action01), this,
                                    [](OptionRowResolution& row, const auto& context) {
                                        row.OnNavigate(context.template ReadValue<engine::Vector2>().x);
                                    });
    AddStarted<OptionRowResolution>(UiAction(&UIActions::Action02), this,
                                    [](OptionRowResolution& row, const auto&) { row.OnSubmit(); });
}

void OptionRowResolution::Unsubscribe() {
    subscribed_ = false;
    RemoveStarted(UiAction(&UIActions::Action01), this);
    RemoveStarted(UiAction(&UIActions::Action02), this);
}

void OptionRowResolution::OnNavigate(float x) {
    const auto& order = ResolutionList::PresetOrder();
    const auto found = std::find(order.begin(), order.end(), CandidatePreset);
    // An unlisted candidate counts as position -1, so right goes to the first preset, while left
    // gives -2 and is dropped. Stepping past the last entry is dropped too; nothing wraps.
    int32_t i = found == order.end() ? -1 : static_cast<int32_t>(found - order.begin());
    if (x > 0.0f) ++i;
    else if (x < 0.0f) --i;
    if (i < 0 || i >= static_cast<int32_t>(order.size())) return;
    int32_t preset = order[static_cast<std::size_t>(i)];
    // A preset reported as unsupported is replaced by what ResolveIndex returns, so the candidate
    // can differ from the entry stepped to.
    if (preset != AlwaysOfferedPreset && !ResolutionList::IsPresetSupported(preset))
        preset = ResolutionList::ResolveIndex(preset);
    CandidatePreset = preset;
    ShowPreset(preset);
    // Stepping back to the committed preset clears the flag, and submit then does nothing.
    Dirty = CommittedPreset != CandidatePreset;
}

void OptionRowResolution::OnSubmit() {
    if (!Dirty) return;
    // Written before the question, so the preset is already in the model while the countdown runs.
    SetModelPreset(CandidatePreset);
    BeginConfirm();
}

void OptionRowResolution::BeginConfirm() {
    if (Cursor) {
        Cursor->SetLocked(true);
        Cursor->SetReselect(false);
    }
    if (CloseGuard) CloseGuard->SetCloseFlag(false);
    // If this came after the fallback to Revert below, it would cancel the listening that Resume
    // has just restored.
    Unsubscribe();
    SecondsLeft = ConfirmSeconds;
    const engine::Ref<OptionRowResolution> self(this);
    ModalMessageDialog::OpenCountdown(
        [self](bool keep) {
            if (self) self->OnConfirmResult(keep);
        },
        [self]() -> int32_t { return self ? self->CountDown() : -1; });
    // Without a dialog (its prefab failed to load, which is logged) nothing could keep the change.
    if (!ModalMessageDialog::IsOpen()) Revert();
}

// The dialog gets its number from here, and each call takes one frame's time off, so the countdown
// keeps real time only when called once per frame.
int32_t OptionRowResolution::CountDown() {
    SecondsLeft -= engine::Time::deltaTime();
    if (SecondsLeft < 0.0f) Revert();
    // Truncated to whole seconds, so 0.7 left gives 0. The clamp keeps a long last frame, say -1.5
    // left, from giving -1, the value the callback returns for a row that is gone.
    return std::clamp(static_cast<int32_t>(std::trunc(SecondsLeft)), 0, static_cast<int32_t>(ConfirmSeconds));
}

void OptionRowResolution::OnConfirmResult(bool keep) {
    if (keep) Keep();
    else Revert();
}

void OptionRowResolution::Keep() {
    CommittedPreset = CandidatePreset;
    Resume();
}

void OptionRowResolution::Revert() {
    SetModelPreset(CommittedPreset);
    Resume();
}

void OptionRowResolution::Resume() {
    ModalMessageDialog::Close();
    if (Cursor) {
        Cursor->SetLocked(false);
        Cursor->SetReselect(true);
    }
    if (CloseGuard) CloseGuard->SetCloseFlag(true);
    Subscribe();
}

void OptionRowResolution::ShowPreset(int32_t preset) {
    const auto [width, height] = ResolutionList::GetPresetSize(preset);
    // PresetFormat is parsed at run time, so the compiler does not check that it fits the two
    // numbers.
    if (PresetLabel) PresetLabel->set_text(fmt::format(fmt::runtime(PresetFormat), width, height));
}

void OptionRowResolution::ShowCurrent() {
    ShowPreset(ModelPreset());
    SetHighlighted(false);
}

void OptionRowResolution::SetHighlighted(bool active) {
    SetBehaviourEnabled(ActiveLook, active);
    SetBehaviourEnabled(InactiveLook, !active);
}

void OptionRowResolution::DescribeFields(engine::Fields<OptionRowResolution>& f) {
    using R = OptionRowResolution;
    // The presets, Dirty and the remaining seconds are not listed, since Activate and BeginConfirm
    // set them before use.
    f("PresetLabel", &R::PresetLabel)("ActiveLook", &R::ActiveLook)("InactiveLook", &R::InactiveLook)(
        "Cursor", &R::Cursor)("CloseGuard", &R::CloseGuard);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::OptionRowResolution, OptionRowResolution)
