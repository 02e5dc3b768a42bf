/*
 * Runs on/off toggles and the groups that make them exclusive. Clicks, submits and set_isOn() go
 * through Toggle::Set(), which stores the state, lets an active group switch the others off, fades
 * the graphic and then notifies. Toggles join their group while enabled and leave it when
 * disabled, so a group judges its state by the toggles registered at that moment.
 */
#include "ui/Toggle.h"

#include <algorithm>

#include "engine/core/TypeRegistry.h"
#include "engine/serialization/Fields.h"
#include "ui/Graphic.h"

ENGINE_REGISTER_TYPE_NAMED(ui::Toggle, Toggle)
ENGINE_REGISTER_TYPE_NAMED(ui::ToggleGroup, ToggleGroup)

namespace ui {

void ToggleGroup::RegisterToggle(Toggle* toggle) {
  // set_group() and OnEnable() can both register the same toggle, so duplicates are dropped.
  if (std::find(toggles_.begin(), toggles_.end(), toggle) == toggles_.end()) toggles_.push_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) { std::erase(toggles_, toggle); }

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
  // Walks a copy because callbacks run inside Set() may register or unregister toggles, which
  // would invalidate iteration over toggles_.
  for (Toggle* t : std::vector<Toggle*>(toggles_)) {
    if (t == toggle || !t->alive()) continue;
    t->Set(false, sendCallback);
  }
}

bool ToggleGroup::AnyTogglesOn() const {
  return std::any_of(toggles_.begin(), toggles_.end(), [](const Toggle* t) { return t->alive() && t->isOn(); });
}

std::vector<engine::Ref<Toggle>> ToggleGroup::ActiveToggles() const {
  std::vector<engine::Ref<Toggle>> out;
  for (Toggle* t : toggles_)
    if (t->alive() && t->isOn()) out.emplace_back(t);
  return out;
}

engine::Ref<Toggle> ToggleGroup::GetFirstActiveToggle() const {
  const auto active = ActiveToggles();
  return active.empty() ? engine::Ref<Toggle>() : active.front();
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
  const bool old = allowSwitchOff_;
  // Without this, the last toggle left on would find no other one on and turn itself back on in
  // Set().
  allowSwitchOff_ = true;
  for (Toggle* t : std::vector<Toggle*>(toggles_))
    if (t->alive()) t->Set(false, sendCallback);
  allowSwitchOff_ = old;
}

void ToggleGroup::EnsureValidState() {
  if (!allowSwitchOff_ && !AnyTogglesOn() && !toggles_.empty()) {
    toggles_.front()->set_isOn(true);
    NotifyToggleOn(toggles_.front());
  }
  const auto active = ActiveToggles();
  // Loaded data may have several toggles on; the one registered first wins.
  if (active.size() > 1) NotifyToggleOn(GetFirstActiveToggle().get());
}

void Toggle::set_group(engine::Ref<ToggleGroup> g) {
  if (group_) group_->UnregisterToggle(this);
  group_ = std::move(g);
  // An inactive toggle is not registered here; OnEnable() does it later.
  if (group_ && IsActive()) {
    group_->RegisterToggle(this);
    if (isOn_) group_->NotifyToggleOn(this);
  }
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  if (group_) group_->RegisterToggle(this);
  PlayEffect(true);
}

void Toggle::OnDisable() {
  if (group_) group_->UnregisterToggle(this);
  Selectable::OnDisable();
}

void Toggle::Set(bool value, bool sendCallback) {
  if (isOn_ == value) return;
  // Stored before the group is asked: the others switch off through this same method and may stay
  // off only because AnyTogglesOn() already sees this one on.
  isOn_ = value;
  if (group_ && group_->isActiveAndEnabled() && IsActive()) {
    // Switching off the group's sole active toggle is undone unless the group allows it: isOn_
    // goes false, no other is on, and it returns to true. The callback below then still runs, with
    // true.
    if (isOn_ || (!group_->AnyTogglesOn() && !group_->allowSwitchOff())) {
      isOn_ = true;
      group_->NotifyToggleOn(this, sendCallback);
    }
  }
  PlayEffect(toggleTransition_ == ToggleTransition::None);
  if (sendCallback) onValueChanged_.Invoke(isOn_);
}

void Toggle::PlayEffect(bool instant) {
  if (!graphic_) return;
  // Hides or shows the graphic by alpha alone, over 0.1 unless an instant change is asked for.
  graphic_->CrossFadeAlpha(isOn_ ? 1.0f : 0.0f, instant ? 0.0f : 0.1f, true);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  if (IsActive() && IsInteractable()) set_isOn(!isOn_);
}

void Toggle::OnSubmit(BaseEventData&) {
  if (IsActive() && IsInteractable()) set_isOn(!isOn_);
}

}  // namespace ui
