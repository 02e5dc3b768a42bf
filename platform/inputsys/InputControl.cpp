#include "inputsys/InputControl.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "inputsys/InputDevice.h"
#include "inputsys/InputSystem.h"

namespace inputsys {

bool NamesEqual(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

std::string DisplayNameOf(std::string_view n) {
  std::string out;
  for (size_t i = 0; i < n.size(); ++i) {
    const char c = n[i];
    if (i == 0) {
      out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      continue;
    }
    const bool upper = std::isupper(static_cast<unsigned char>(c));
    const bool digitAfterLetter = std::isdigit(static_cast<unsigned char>(c)) &&
                                  std::isalpha(static_cast<unsigned char>(n[i - 1]));
    if (upper || digitAfterLetter) out += ' ';
    out += c;
  }
  return out;
}

InputControl::InputControl(std::string name, std::string layout, std::string displayName)
    : name_(std::move(name)), layout_(std::move(layout)),
      displayName_(displayName.empty() ? DisplayNameOf(name_) : std::move(displayName)) {}

InputControl::~InputControl() = default;

std::string InputControl::path() const {
  if (!parent_) return "/" + name_;
  return parent_->path() + "/" + name_;
}

void InputControl::Adopt(std::unique_ptr<InputControl> child) {
  child->parent_ = this;
  if (device_) child->SetDevice(device_);
  children_.push_back(child.get());
  owned_.push_back(std::move(child));
}

void InputControl::SetDevice(InputDevice* d) {
  device_ = d;
  for (InputControl* c : children_) c->SetDevice(d);
}

InputControl* InputControl::TryGetChildControl(std::string_view path) const {
  const InputControl* at = this;
  while (!path.empty()) {
    const size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    if (part.empty()) continue;
    const InputControl* next = nullptr;
    for (InputControl* c : at->children_)
      if (NamesEqual(c->name(), part)) {
        next = c;
        break;
      }
    if (!next) return nullptr;
    at = next;
  }
  return at == this ? nullptr : const_cast<InputControl*>(at);
}

InputControl& InputControl::operator[](std::string_view path) const {
  InputControl* c = TryGetChildControl(path);
  if (!c) throw std::out_of_range("no control '" + std::string(path) + "' on " + this->path());
  return *c;
}

engine::Vector2 InputControl::ReadVector(bool) const { return engine::Vector2::zero(); }
float InputControl::EvaluateMagnitude(bool) const { return 0.0f; }

bool InputControl::IsPressed(float pressPoint) const {
  if (pressPoint < 0) pressPoint = InputSystem::settings().defaultButtonPressPoint();
  return EvaluateMagnitude() >= pressPoint;
}

void InputControl::QueueValue(engine::Vector2) {
  throw std::invalid_argument("control " + path() + " takes no value");
}

// --- AxisControl

AxisControl::AxisControl(std::string name, std::string displayName, std::string layout)
    : InputControl(std::move(name), std::move(layout), std::move(displayName)) {
  hasValue_ = true;
}

void AxisControl::Derive(Reader reader, Writer writer) {
  reader_ = std::move(reader);
  writer_ = std::move(writer);
  synthetic_ = true;
}

float AxisControl::Read(bool previousFrame) const {
  if (reader_) return reader_(previousFrame);
  return previousFrame ? previous_ : current_;
}

float AxisControl::EvaluateMagnitude(bool previousFrame) const { return std::abs(Read(previousFrame)); }

void AxisControl::QueueValue(engine::Vector2 v) {
  if (writer_) {
    writer_(v.x);
    return;
  }
  pending_ = v.x;
}

bool AxisControl::Latch() {
  if (reader_) return false;
  previous_ = current_;
  current_ = pending_;
  if (resetsEachFrame_) pending_ = 0.0f;
  return current_ != previous_;
}

// --- ButtonControl

ButtonControl::ButtonControl(std::string name, std::string displayName, std::string layout)
    : AxisControl(std::move(name), std::move(displayName), std::move(layout)) {}

float ButtonControl::pressPointOrDefault() const {
  return pressPoint_ >= 0 ? pressPoint_ : InputSystem::settings().defaultButtonPressPoint();
}

bool ButtonControl::wasPressedThisFrame() const {
  return isPressed() && ReadValueFromPreviousFrame() < pressPointOrDefault();
}

bool ButtonControl::wasReleasedThisFrame() const {
  return !isPressed() && ReadValueFromPreviousFrame() >= pressPointOrDefault();
}

KeyControl::KeyControl(std::string name, Key key, std::string displayName)
    : ButtonControl(std::move(name), std::move(displayName), "Key"), key_(key) {}

// --- Vector2Control

Vector2Control::Vector2Control(std::string name, std::string displayName, std::string layout)
    : InputControl(std::move(name), std::move(layout), std::move(displayName)) {
  hasValue_ = true;
  x_ = AddChild<AxisControl>("x", "X");
  y_ = AddChild<AxisControl>("y", "Y");
}

engine::Vector2 Vector2Control::ReadVector(bool previousFrame) const {
  return {previousFrame ? x_->ReadValueFromPreviousFrame() : x_->ReadValue(),
          previousFrame ? y_->ReadValueFromPreviousFrame() : y_->ReadValue()};
}

float Vector2Control::EvaluateMagnitude(bool previousFrame) const { return ReadVector(previousFrame).magnitude(); }

void Vector2Control::QueueValue(engine::Vector2 v) {
  x_->QueueValue({v.x, 0.0f});
  y_->QueueValue({v.y, 0.0f});
}

StickControl::StickControl(std::string name, std::string displayName)
    : Vector2Control(std::move(name), std::move(displayName), "Stick") {
  AxisControl* xa = x_;
  AxisControl* ya = y_;
  auto dir = [this](const char* n, AxisControl* axis, float sign) {
    auto* b = AddChild<ButtonControl>(n);
    b->Derive([axis, sign](bool prev) { return std::max(0.0f, sign * (prev ? axis->ReadValueFromPreviousFrame() : axis->ReadValue())); },
              [axis, sign](float v) { axis->QueueValue({sign * v, 0.0f}); });
    return b;
  };
  up_ = dir("up", ya, 1.0f);
  down_ = dir("down", ya, -1.0f);
  left_ = dir("left", xa, -1.0f);
  right_ = dir("right", xa, 1.0f);
}

DpadControl::DpadControl(std::string name, std::string displayName)
    : Vector2Control(std::move(name), std::move(displayName), "Dpad") {
  up_ = AddChild<ButtonControl>("up");
  down_ = AddChild<ButtonControl>("down");
  left_ = AddChild<ButtonControl>("left");
  right_ = AddChild<ButtonControl>("right");
  auto* u = up_;
  auto* d = down_;
  auto* l = left_;
  auto* r = right_;
  auto val = [](ButtonControl* b, bool prev) { return prev ? b->ReadValueFromPreviousFrame() : b->ReadValue(); };
  x_->Derive([=](bool prev) { return val(r, prev) - val(l, prev); }, [=](float v) {
    r->QueueValue({std::max(0.0f, v), 0.0f});
    l->QueueValue({std::max(0.0f, -v), 0.0f});
  });
  y_->Derive([=](bool prev) { return val(u, prev) - val(d, prev); }, [=](float v) {
    u->QueueValue({std::max(0.0f, v), 0.0f});
    d->QueueValue({std::max(0.0f, -v), 0.0f});
  });
  synthetic_ = false;
}

void DpadControl::QueueValue(engine::Vector2 v) {
  x_->QueueValue({v.x, 0.0f});
  y_->QueueValue({v.y, 0.0f});
}

}  // namespace inputsys
