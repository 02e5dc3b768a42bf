#include "inputsys/InputDevice.h"

namespace inputsys {

InputDevice::InputDevice(std::vector<std::string> layouts)
    : InputControl(layouts.at(0), layouts.at(0)), layouts_(std::move(layouts)) {
  SetDevice(this);
}

InputDevice::~InputDevice() = default;

bool InputDevice::IsOfLayout(std::string_view layout) const {
  for (const std::string& l : layouts_)
    if (NamesEqual(l, layout)) return true;
  return false;
}

std::string InputDevice::ToString() const { return name() + ":" + path(); }

const std::vector<InputControl*>& InputDevice::allControls() const {
  if (!collected_) {
    collected_ = true;
    Collect(this);
  }
  return allControls_;
}

void InputDevice::Collect(const InputControl* c) const {
  for (InputControl* child : c->children()) {
    allControls_.push_back(child);
    if (auto* a = dynamic_cast<AxisControl*>(child); a && a->isLeaf()) leaves_.push_back(a);
    Collect(child);
  }
}

bool InputDevice::Latch(double time) {
  allControls();
  bool changed = false;
  bool meaningful = false;
  for (AxisControl* a : leaves_) {
    const bool c = a->Latch();
    changed |= c;
    meaningful |= c && !a->noisy();
  }
  updatedThisFrame_ = changed;
  if (changed) lastUpdateTime_ = time;
  return meaningful;
}

}  // namespace inputsys
