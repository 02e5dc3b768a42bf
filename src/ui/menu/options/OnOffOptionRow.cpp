/*
 * Drives a two-button setting from navigation and clicks. Activate and Deactivate must stay
 * paired, as they add and remove the same listeners. Both inputs end in Choose, which shows the
 * value and then writes it; only navigation also calls the Navigated hook.
 */
#include "ui/menu/options/OnOffOptionRow.h"

#include "input/ActionCallbacks.h"
#include "presentation/focus/CursorTargetHighlight.h"

#include "engine/serialization/Fields.h"
#include "inputsys/InputAction.h"

namespace orvane {

void OnOffOptionRow::Activate() {
    AddStarted<OnOffOptionRow>(UiAction(&UIActions::Action01), this, [](OnOffOptionRow& row, const auto& context) {
        row.OnNavigate(context.template ReadValue<engine::Vector2>().x);
    });
    const engine::Ref<OnOffOptionRow> self(this);
    if (OnButton) onListener_ = OnButton->onClick().AddListener([self] {
        if (self) self->SelectOn();
    });
    if (OffButton) offListener_ = OffButton->onClick().AddListener([self] {
        if (self) self->SelectOff();
    });
}

void OnOffOptionRow::Deactivate() {
    RemoveStarted(UiAction(&UIActions::Action01), this);
    if (OnButton) OnButton->onClick().RemoveListener(onListener_);
    if (OffButton) OffButton->onClick().RemoveListener(offListener_);
    // Zero is the value the ids start with, so no id of a removed listener is kept for the next
    // activation.
    onListener_ = offListener_ = 0;
}

void OnOffOptionRow::OnNavigate(float x) {
    if (x == 0.0f) return;
    // An x of -0.7 selects on and 0.7 selects off; the size of the push does not matter.
    const bool on = x < 0.0f;
    Choose(on);
    Navigated(on);
}

void OnOffOptionRow::SelectOn() { Choose(true); }

void OnOffOptionRow::SelectOff() { Choose(false); }

void OnOffOptionRow::Refresh() { Show(Setting()->Value()); }

void OnOffOptionRow::Choose(bool on) {
    Show(on);
    Setting()->SetValue(on);
}

void OnOffOptionRow::DescribeFields(engine::Fields<OnOffOptionRow>& f) {
    f("OnButton", &OnOffOptionRow::OnButton)("OffButton", &OnOffOptionRow::OffButton);
}

// The argument order carries the meaning: to show off as the current value, a caller passes the
// off button first.
void OnOffLabelColors::Paint(const engine::Ref<CursorTargetHighlight>& current,
                             const engine::Ref<CursorTargetHighlight>& other) {
    if (current) current->SetLabelColor(Highlighted);
    if (other) other->SetLabelColor(Dimmed);
}

}  // namespace orvane
