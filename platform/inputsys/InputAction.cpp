/*
 * Turns the state of input controls into phase changes and callbacks for one action, and edits the
 * bindings that tie the action to those controls. Resolve() expands the bindings held in the map
 * into a cached list of sources; Process() reads these, keeps the most actuated one and steps the
 * phase by the rules of the action type; ChangePhase() then notifies listeners. Value and
 * magnitude must be stored before ChangePhase() runs, because the callback context is copied from
 * them. Binding indices taken and returned by the methods count this action's own bindings, not
 * the map's.
 */
#include "inputsys/InputAction.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/Debug.h"
#include "engine/core/Player.h"
#include "inputsys/InputActionAsset.h"
#include "inputsys/InputActionMap.h"
#include "inputsys/InputControl.h"
#include "inputsys/InputControlPath.h"
#include "inputsys/InputDevice.h"
#include "inputsys/InputSystem.h"
#include "inputsys/RebindingOperation.h"
#include "inputsys/detail/Guid.h"
#include "inputsys/detail/NameAndParameters.h"

namespace inputsys {

using engine::Vector2;

// One thing the action can read: a single control or, when composite is set, a group of named
// parts. A composite leaves control null, so test composite before dereferencing it.
struct InputAction::Source {
  struct Part {
    std::string name;
    InputControl* control;
    std::string processors;
  };
  // For a composite this is the index of its head, while Resolved::controls records the indices of
  // its parts.
  int binding = -1;
  InputControl* control = nullptr;
  std::string processors;
  bool composite = false;
  detail::NameAndParameters compositeType;
  std::vector<Part> parts;
};

// The outcome of one Resolve() pass. Evaluation walks sources; lookups from control to binding
// walk controls, where the same control can occur more than once if several bindings match it.
struct InputAction::Resolved {
  uint64_t generation = ~0ULL;
  std::vector<Source> sources;
  std::vector<std::pair<int, InputControl*>> controls;
};

namespace {

// A scalar is kept in value.x with isVector false. Sources are compared by magnitude, which
// processors recompute as an absolute size, so a scalar of -1 competes as strongly as +1.
struct Reading {
  Vector2 value{};
  bool isVector = false;
  float magnitude = 0.0f;
  InputControl* control = nullptr;
};

float PressPoint() { return InputSystem::settings().defaultButtonPressPoint(); }

// Stretches the span between min and max to 0..1 and keeps the sign, so the output grows from zero
// instead of jumping at the edge of the dead zone. With min 0.2 and max 0.8, -0.35 gives -(0.15 /
// 0.6) = -0.25, 0.1 gives 0 and 0.9 gives 1.
float AxisDeadzone(float v, float min, float max) {
  const float a = std::abs(v);
  if (a < min) return 0.0f;
  if (a > max) return std::copysign(1.0f, v);
  return std::copysign((a - min) / (max - min), v);
}

// Each processor works on the result of the one before, so list order matters: 0.8 scaled by 2 and
// then clamped to 1 gives 1, but clamped first it gives 1.6. An empty list returns at once and
// keeps the magnitude the reading came with.
void ApplyProcessors(const std::string& list, Reading& r) {
  if (list.empty()) return;
  const InputSettings& s = InputSystem::settings();
  for (const detail::NameAndParameters& p : detail::ParseNameAndParameterList(list)) {
    const std::string& n = p.name;
    if (NamesEqual(n, "invert")) {
      r.value.x = -r.value.x;
    } else if (NamesEqual(n, "invertVector2")) {
      if (p.GetBool("invertX", true)) r.value.x = -r.value.x;
      if (p.GetBool("invertY", true)) r.value.y = -r.value.y;
    } else if (NamesEqual(n, "scale")) {
      r.value.x *= p.GetFloat("factor", 1.0f);
    } else if (NamesEqual(n, "scaleVector2")) {
      r.value.x *= p.GetFloat("x", 1.0f);
      r.value.y *= p.GetFloat("y", 1.0f);
    } else if (NamesEqual(n, "clamp")) {
      r.value.x = std::clamp(r.value.x, p.GetFloat("min", 0.0f), p.GetFloat("max", 1.0f));
    } else if (NamesEqual(n, "normalizeVector2")) {
      r.value = r.value.normalized();
    } else if (NamesEqual(n, "axisDeadzone")) {
      r.value.x = AxisDeadzone(r.value.x, p.GetFloat("min", s.defaultDeadzoneMin()), p.GetFloat("max", s.defaultDeadzoneMax()));
    } else if (NamesEqual(n, "stickDeadzone")) {
      // The dead zone acts on the length of the vector, not on each axis, so the direction is
      // kept. With min 0.3 and max 0.8, (0.3, 0.4) has length 0.5, which becomes 0.4, giving
      // (0.24, 0.32). The test for m > 0 avoids dividing by zero at rest.
      const float m = r.value.magnitude();
      const float d = AxisDeadzone(m, p.GetFloat("min", s.defaultDeadzoneMin()), p.GetFloat("max", s.defaultDeadzoneMax()));
      r.value = m > 0 ? Vector2(r.value.x * d / m, r.value.y * d / m) : Vector2::zero();
    } else {
      engine::Debug::LogWarning("input: unknown processor '" + n + "' ignored");
    }
  }
  // The processors changed only the value. Without this step a reading that a dead zone cut to
  // zero would still count as actuated in Process().
  r.magnitude = r.isVector ? r.value.magnitude() : std::abs(r.value.x);
}

Reading ReadControl(InputControl* c, const std::string& processors) {
  Reading r;
  r.control = c;
  r.isVector = c->isVector();
  r.value = c->ReadVector();
  r.magnitude = c->EvaluateMagnitude();
  ApplyProcessors(processors, r);
  return r;
}

}  // namespace

// --- construction

InputAction::InputAction(std::string name, InputActionType type, std::string binding, std::string interactions,
                         std::string processors, std::string expectedControlType)
    : name_(std::move(name)), type_(type), id_(detail::NewGuid()), expectedControlType_(std::move(expectedControlType)),
      interactions_(std::move(interactions)), processors_(std::move(processors)) {
  // A stand-alone action owns a private map, so the rest of the class can use map_ without asking
  // where the action came from. The map must be in place before AddBinding(), which writes to it.
  ownMap_ = std::make_unique<InputActionMap>();
  map_ = ownMap_.get();
  map_->actions_.push_back(this);
  phase_ = InputActionPhase::Disabled;
  if (!binding.empty()) AddBinding(std::move(binding));
}

// Links to the map but does not enter itself in the map's action list or add bindings. An id is
// generated only when none is given, so a supplied id stays stable.
InputAction::InputAction(InputActionMap* map, std::string name, InputActionType type, std::string id)
    : name_(std::move(name)), type_(type), id_(id.empty() ? detail::NewGuid() : std::move(id)), map_(map) {}

InputAction::~InputAction() { InputSystem::ActionDestroyed(this); }

// Null for a stand-alone action, whose private map is only a holder for its bindings.
InputActionMap* InputAction::actionMap() const { return ownMap_ ? nullptr : map_; }

// Bindings of all actions share the map's list and point back by action name or id. If actions A,
// B, A own slots 0, 1, 2, the result for A is {0, 2}, and its binding index 1 means slot 2. Order
// follows the map.
std::vector<int> InputAction::BindingIndices() const {
  std::vector<int> out;
  const auto& all = map_->bindings_;
  for (int i = 0; i < static_cast<int>(all.size()); ++i)
    if (NamesEqual(all[i].action, name_) || (!all[i].action.empty() && all[i].action == id_)) out.push_back(i);
  return out;
}

std::vector<InputBinding> InputAction::bindings() const {
  std::vector<InputBinding> out;
  for (int i : BindingIndices()) out.push_back(map_->bindings_[i]);
  return out;
}

// Translates an index among this action's bindings to the map's slot and returns the stored
// binding itself, so writes through it take effect in the map. Throws for a negative or too large
// index.
InputBinding& InputAction::MutableBinding(int bindingIndex) {
  const std::vector<int> idx = BindingIndices();
  if (bindingIndex < 0 || bindingIndex >= static_cast<int>(idx.size()))
    throw std::out_of_range("binding index " + std::to_string(bindingIndex) + " out of range for action " + ToString());
  return map_->bindings_[idx[bindingIndex]];
}

// --- resolution

const InputAction::Resolved& InputAction::Resolve() const {
  // The cached result is reused until the system's binding generation differs from the one it was
  // built for. A rebuild replaces the object, so a reference returned earlier must not be kept
  // across code that may resolve again.
  if (resolved_ && resolved_->generation == InputSystem::bindingGeneration()) return *resolved_;
  auto r = std::make_unique<Resolved>();
  r->generation = InputSystem::bindingGeneration();

  const InputActionAsset* asset = map_->asset_;
  // Masks of the asset and the map add up: a binding has to match both when both are set.
  std::vector<InputBinding> masks;
  if (asset && asset->bindingMask()) masks.push_back(*asset->bindingMask());
  if (map_->bindingMask_) masks.push_back(*map_->bindingMask_);
  // The map's device list replaces the asset's rather than being merged with it. No list at all
  // means no restriction, while an empty list lets no device through.
  const std::optional<std::vector<InputDevice*>>& devs = map_->devices_ ? map_->devices_ : asset ? asset->devices() : std::nullopt;
  auto passes = [&](const InputBinding& b) {
    for (const InputBinding& m : masks)
      if (!m.Matches(b)) return false;
    return true;
  };
  // An empty path yields no controls, and neither do controls on disabled devices. Both cases
  // simply leave the binding without a source.
  auto controlsOf = [&](const std::string& path) {
    std::vector<InputControl*> out;
    if (path.empty()) return out;
    for (InputControl* c : InputSystem::FindControls(path)) {
      if (!c->device()->enabled()) continue;
      if (devs && std::find(devs->begin(), devs->end(), c->device()) == devs->end()) continue;
      out.push_back(c);
    }
    return out;
  };

  const std::vector<InputBinding> all = bindings();
  for (int i = 0; i < static_cast<int>(all.size()); ++i) {
    const InputBinding& b = all[i];
    if (b.isComposite) {
      Source s;
      s.binding = i;
      s.composite = true;
      // The path of a composite head holds the composite's type and parameters, not a control
      // path, which is why it goes to the parser and not to controlsOf().
      const auto parsed = detail::ParseNameAndParameterList(b.effectivePath());
      if (!parsed.empty()) s.compositeType = parsed[0];
      s.processors = b.effectiveProcessors();
      int j = i + 1;
      // A composite owns the unbroken run of part bindings right after its head. Masks are tested
      // on each part and not on the head, so a mask can leave a composite with only some of its
      // parts; with none left it is dropped.
      for (; j < static_cast<int>(all.size()) && all[j].isPartOfComposite; ++j) {
        if (!passes(all[j])) continue;
        for (InputControl* c : controlsOf(all[j].effectivePath())) {
          s.parts.push_back({all[j].name, c, all[j].effectiveProcessors()});
          r->controls.emplace_back(j, c);
        }
      }
      if (!s.parts.empty()) r->sources.push_back(std::move(s));
      // Leaves i on the last part so that the loop's ++i moves to the next binding: with the head
      // at 0 and parts at 1 to 4, j ends at 5 and i becomes 4.
      i = j - 1;
      continue;
    }
    // Parts that follow a head were consumed above, so a part met here has no head and is ignored.
    if (b.isPartOfComposite || !passes(b)) continue;
    // A path may match several controls, for instance on two devices. Each becomes a source of its
    // own, and Process() lets them compete.
    for (InputControl* c : controlsOf(b.effectivePath())) {
      Source s;
      s.binding = i;
      s.control = c;
      s.processors = b.effectiveProcessors();
      r->sources.push_back(std::move(s));
      r->controls.emplace_back(i, c);
    }
  }
  resolved_ = std::move(r);
  return *resolved_;
}

// Removes duplicates but keeps binding order, since one control can be matched by several
// bindings.
std::vector<InputControl*> InputAction::controls() const {
  std::vector<InputControl*> out;
  for (const auto& [i, c] : Resolve().controls)
    if (std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
  return out;
}

// --- evaluation

namespace {

Reading ReadComposite(const detail::NameAndParameters& type, const std::vector<Reading>& parts,
                      const std::vector<std::string>& names) {
  Reading r;
  // Picks the strongest reading among parts of the same name, so two keys bound to "up" work as
  // one. If none is actuated the result is a default reading with zero value and magnitude.
  auto part = [&](std::string_view n) {
    Reading best;
    for (size_t i = 0; i < parts.size(); ++i)
      if (NamesEqual(names[i], n) && parts[i].magnitude > best.magnitude) best = parts[i];
    return best;
  };
  auto pressed = [](const Reading& p) { return p.magnitude >= PressPoint(); };
  // The control driving the composite: its most actuated part.
  float bestMag = 0;
  for (const Reading& p : parts)
    if (p.magnitude > bestMag) {
      bestMag = p.magnitude;
      r.control = p.control;
    }

  const std::string& t = type.name;
  if (NamesEqual(t, "2DVector") || NamesEqual(t, "Dpad")) {
    const int mode = static_cast<int>(type.GetFloat("mode", 0));
    const Reading up = part("up"), down = part("down"), left = part("left"), right = part("right");
    r.isVector = true;
    // Mode 2 keeps analog strength; other modes treat each direction as on or off. Up and right
    // held together give (1, 1), which mode 0 normalizes to about (0.71, 0.71) so that diagonals
    // are no longer than straight directions. Opposite directions cancel out.
    if (mode == 2) {
      r.value = {right.magnitude - left.magnitude, up.magnitude - down.magnitude};
    } else {
      r.value = {(pressed(right) ? 1.0f : 0.0f) - (pressed(left) ? 1.0f : 0.0f),
                 (pressed(up) ? 1.0f : 0.0f) - (pressed(down) ? 1.0f : 0.0f)};
      if (mode == 0) r.value = r.value.normalized();
    }
    r.magnitude = r.value.magnitude();
  } else if (NamesEqual(t, "1DAxis") || NamesEqual(t, "Axis")) {
    const float minV = type.GetFloat("minValue", -1.0f), maxV = type.GetFloat("maxValue", 1.0f);
    const int wins = static_cast<int>(type.GetFloat("whichSideWins", 0));
    const Reading neg = part("negative"), pos = part("positive");
    const float mid = (minV + maxV) / 2;
    const bool n = neg.magnitude > 0, p = pos.magnitude > 0;
    float v = mid;
    if (n && p) {
      // With the default range -1..1, positive at 1 and negative at 0.5, whichSideWins 1 gives 1,
      // 2 gives -0.5, and any other value gives the midpoint 0.
      v = wins == 1 ? mid + (maxV - mid) * pos.magnitude : wins == 2 ? mid + (minV - mid) * neg.magnitude : mid;
    } else if (p) {
      v = mid + (maxV - mid) * pos.magnitude;
    } else if (n) {
      v = mid + (minV - mid) * neg.magnitude;
    }
    r.value = {v, 0.0f};
    r.magnitude = std::abs(v);
  } else if (NamesEqual(t, "ButtonWithOneModifier") || NamesEqual(t, "OneModifier")) {
    const Reading mod = part("modifier"), button = part("button");
    // The modifier only has to reach the press point; the value comes from the button alone.
    r.value = {pressed(mod) ? button.value.x : 0.0f, 0.0f};
    r.magnitude = std::abs(r.value.x);
    // The modifier may be the most actuated part, yet the button is what triggers the action, so
    // it is reported as the driving control.
    if (r.magnitude > 0) r.control = button.control;
  } else if (NamesEqual(t, "ButtonWithTwoModifiers") || NamesEqual(t, "TwoModifiers")) {
    const Reading m1 = part("modifier1"), m2 = part("modifier2"), button = part("button");
    r.value = {pressed(m1) && pressed(m2) ? button.value.x : 0.0f, 0.0f};
    r.magnitude = std::abs(r.value.x);
    if (r.magnitude > 0) r.control = button.control;
  }
  if (r.magnitude == 0) r.control = nullptr;
  return r;
}

}  // namespace

// Evaluates the action once for the given update. It first picks the strongest source, then
// updates press tracking, and last steps the phase, which may run user callbacks.
void InputAction::Process(double time, int64_t update) {
  // Used only in the loop below. Callbacks raised later may change bindings and cause a new
  // Resolve(), which would destroy the object behind this reference.
  const Resolved& res = Resolve();
  Reading best;
  for (const Source& s : res.sources) {
    Reading r;
    if (s.composite) {
      std::vector<Reading> parts;
      std::vector<std::string> names;
      for (const Source::Part& p : s.parts) {
        parts.push_back(ReadControl(p.control, p.processors));
        names.push_back(p.name);
      }
      r = ReadComposite(s.compositeType, parts, names);
      if (r.control) ApplyProcessors(s.processors, r);
    } else {
      r = ReadControl(s.control, s.processors);
    }
    // The action's own processors run after those of the binding or composite, and their result
    // decides which source wins.
    ApplyProcessors(processors_, r);
    if (r.magnitude <= 0) continue;
    // On equal magnitude the control already driving the action keeps it. If two keys both read 1,
    // the active one stays, whatever their order in the list; otherwise the first source wins.
    const bool better = r.magnitude > best.magnitude ||
                        (r.magnitude == best.magnitude && r.control == activeControl_ && best.control != activeControl_);
    if (better) best = r;
  }

  const float pressPoint = PressPoint();
  // The release point is a fraction of the press point, which stops flicker around one threshold.
  // With a press point of 0.5 and a threshold of 0.75 it is 0.375: a trigger pressed at 0.6 stays
  // pressed at 0.4 and is released at 0.3.
  const float releasePoint = pressPoint * InputSystem::settings().buttonReleaseThreshold();
  const bool wasPressed = pressed_;
  if (!pressed_ && best.magnitude >= pressPoint) pressed_ = true;
  else if (pressed_ && best.magnitude < releasePoint) pressed_ = false;
  if (pressed_ && !wasPressed) pressedUpdate_ = update;
  if (!pressed_ && wasPressed) releasedUpdate_ = update;

  const Vector2 oldValue = value_;
  InputControl* oldControl = activeControl_;
  // Keeps the previous activeControl_ when nothing is actuated, so that a final notification can
  // still name the control that was let go.
  auto take = [&] {
    value_ = best.value;
    isVector_ = best.isVector;
    magnitude_ = best.magnitude;
    if (best.control) activeControl_ = best.control;
    active_ = best.magnitude > 0;
  };

  if (type_ == InputActionType::PassThrough) {
    // PassThrough raises performed on a change of value or of driving control, with no started or
    // canceled. The waitForRelease_ check comes after this branch and so does not hold it back.
    if (best.value.x != oldValue.x || best.value.y != oldValue.y || (best.control && best.control != oldControl)) {
      InputControl* c = best.control ? best.control : oldControl;
      take();
      activeControl_ = c;
      active_ = true;
      phase_ = InputActionPhase::Performed;
      performedUpdate_ = update;
      ChangePhase(InputActionPhase::Performed, c, time);
      if (best.magnitude <= 0) {
        active_ = false;
        phase_ = InputActionPhase::Waiting;
      }
    }
    return;
  }

  // Set by Enable() for a control already held. Value and Button handling stays blocked until the
  // sources all read zero, not merely until they fall below the press point.
  if (waitForRelease_) {
    if (best.magnitude > 0) return;
    waitForRelease_ = false;
  }

  if (type_ == InputActionType::Value) {
    if (phase_ == InputActionPhase::Waiting) {
      // A value action starts and performs in the same update, as any actuation counts and no
      // press point is involved.
      if (best.magnitude > 0) {
        take();
        startTime_ = time;
        ChangePhase(InputActionPhase::Started, best.control, time);
        if (phase_ != InputActionPhase::Started) return;  // a handler disabled or reset the action
        performedUpdate_ = update;
        ChangePhase(InputActionPhase::Performed, best.control, time);
        // Returns to Started so the next change can perform again. The test matters: if a handler
        // disabled or reset the action, its new phase must not be overwritten.
        if (phase_ == InputActionPhase::Performed) phase_ = InputActionPhase::Started;
      }
    } else if (inProgress()) {
      if (best.magnitude <= 0) {
        InputControl* c = activeControl_;
        // Cleared before ChangePhase() so that canceled handlers read zero. isVector_ is left
        // alone, so the context still knows the kind of value.
        value_ = Vector2::zero();
        magnitude_ = 0;
        ChangePhase(InputActionPhase::Canceled, c, time);
      } else if (best.value.x != oldValue.x || best.value.y != oldValue.y || best.control != oldControl) {
        take();
        performedUpdate_ = update;
        ChangePhase(InputActionPhase::Performed, best.control, time);
        if (phase_ == InputActionPhase::Performed) phase_ = InputActionPhase::Started;
      }
    }
    return;
  }

  // Button.
  if (phase_ == InputActionPhase::Waiting) {
    // Any actuation starts a button action, but it performs only at the press point. With press at
    // 0.5 and release at 0.375, the readings 0.2, 0.6, 0.3, 0.6, 0 give started, performed, a
    // silent return to Started, performed again, and canceled. A key that jumps from 0 to 1 starts
    // and performs in one update.
    if (best.magnitude > 0) {
      take();
      startTime_ = time;
      ChangePhase(InputActionPhase::Started, best.control, time);
      if (phase_ != InputActionPhase::Started) return;
      if (best.magnitude >= pressPoint) {
        performedUpdate_ = update;
        ChangePhase(InputActionPhase::Performed, best.control, time);
      }
    }
  } else if (phase_ == InputActionPhase::Started) {
    if (best.magnitude <= 0) {
      InputControl* c = activeControl_;
      value_ = Vector2::zero();
      magnitude_ = 0;
      ChangePhase(InputActionPhase::Canceled, c, time);
    } else {
      take();
      if (best.magnitude >= pressPoint) {
        performedUpdate_ = update;
        ChangePhase(InputActionPhase::Performed, best.control, time);
      }
    }
  } else if (phase_ == InputActionPhase::Performed) {
    // A partial release goes back to Started without a callback, which arms the action to perform
    // again; only a full return to zero cancels it.
    if (best.magnitude < releasePoint) {
      InputControl* c = activeControl_;
      if (best.magnitude <= 0) {
        value_ = Vector2::zero();
        magnitude_ = 0;
        ChangePhase(InputActionPhase::Canceled, c, time);
      } else {
        take();
        phase_ = InputActionPhase::Started;
      }
    } else {
      take();
    }
  }
}

// Common exit for phase changes. The context is a snapshot taken first, so later changes to the
// action do not alter what handlers see. Global change listeners run before the action's own
// event, and any of them may disable or reset the action, so callers must check phase_ again
// before continuing.
void InputAction::ChangePhase(InputActionPhase phase, InputControl* control, double time) {
  phase_ = phase;
  CallbackContext ctx;
  ctx.action_ = this;
  ctx.control_ = control;
  ctx.phase_ = phase;
  ctx.value_ = value_;
  ctx.isVector_ = isVector_;
  ctx.magnitude_ = magnitude_;
  ctx.time_ = time;
  ctx.startTime_ = startTime_;
  if (phase == InputActionPhase::Canceled) {
    // The action is back at rest while its canceled callbacks run.
    active_ = false;
    // Disable() clears enabled_ before canceling, so its handlers see Disabled; in the other cases
    // the action is ready to start again.
    phase_ = enabled_ ? InputActionPhase::Waiting : InputActionPhase::Disabled;
  }
  const InputActionChange change = phase == InputActionPhase::Started     ? InputActionChange::ActionStarted
                                   : phase == InputActionPhase::Performed ? InputActionChange::ActionPerformed
                                                                          : InputActionChange::ActionCanceled;
  if (phase == InputActionPhase::Canceled) {
    // activeControl() reads the control for the change callbacks, then clears.
    active_ = true;
    InputSystem::RaiseActionChange(this, change);
    active_ = false;
  } else {
    InputSystem::RaiseActionChange(this, change);
  }
  const engine::Event<const CallbackContext&>& ev =
      phase == InputActionPhase::Started ? started : phase == InputActionPhase::Performed ? performed : canceled;
  // Each callback on its own: one that throws is logged and the others still run.
  ev.InvokeEach([](const auto& call) { engine::Player::Guard(call); }, ctx);
}

// --- enable and state

void InputAction::Enable() {
  if (enabled_) return;
  enabled_ = true;
  phase_ = InputActionPhase::Waiting;
  active_ = false;
  activeControl_ = nullptr;
  value_ = Vector2::zero();
  magnitude_ = 0;
  pressed_ = false;
  // A button already held when the action is enabled does not press it.
  waitForRelease_ = false;
  if (type_ == InputActionType::Button) {
    for (const Source& s : Resolve().sources) {
      // Composite sources have a null control, so this skip must precede the magnitude check
      // below.
      if (s.composite) continue;
      if (s.control->EvaluateMagnitude() >= PressPoint()) waitForRelease_ = true;
    }
  }
  // Announced last, when the state above is complete, so listeners see an enabled action that is
  // waiting.
  InputSystem::ActionEnabled(this, true);
  InputSystem::RaiseActionChange(this, InputActionChange::ActionEnabled);
}

void InputAction::Disable() {
  if (!enabled_) return;
  if (inProgress()) {
    InputControl* c = activeControl_;
    value_ = Vector2::zero();
    magnitude_ = 0;
    // Cleared before the callbacks run, so a canceled handler that calls Disable() returns at once
    // instead of canceling twice.
    enabled_ = false;
    ChangePhase(InputActionPhase::Canceled, c, InputSystem::currentTime());
  }
  // Repeated after the callbacks because the block above runs only for an action in progress, and
  // ChangePhase() may have run handlers that changed the state.
  enabled_ = false;
  phase_ = InputActionPhase::Disabled;
  active_ = false;
  activeControl_ = nullptr;
  pressed_ = false;
  InputSystem::ActionEnabled(this, false);
  InputSystem::RaiseActionChange(this, InputActionChange::ActionDisabled);
}

// Cancels an action in progress but leaves it enabled, and so raises no enabled or disabled
// change. Does nothing on a disabled action.
void InputAction::Reset() {
  if (!enabled_) return;
  if (inProgress()) {
    InputControl* c = activeControl_;
    value_ = Vector2::zero();
    magnitude_ = 0;
    ChangePhase(InputActionPhase::Canceled, c, InputSystem::currentTime());
  }
  phase_ = InputActionPhase::Waiting;
  active_ = false;
  activeControl_ = nullptr;
  pressed_ = false;
  // Reset lets the next actuation count again, even of a control still held.
  waitForRelease_ = false;
}

// These queries compare a stored update number with the current one, so they turn false by
// themselves when the count advances and no flags need clearing.
bool InputAction::triggered() const { return enabled_ && performedUpdate_ == InputSystem::updateCount(); }
bool InputAction::IsPressed() const { return enabled_ && pressed_; }
bool InputAction::WasPressedThisFrame() const { return enabled_ && pressedUpdate_ == InputSystem::updateCount(); }
bool InputAction::WasReleasedThisFrame() const { return enabled_ && releasedUpdate_ == InputSystem::updateCount(); }

namespace {
[[noreturn]] void WrongType(const InputAction& a, const char* type) {
  throw std::logic_error(std::string("cannot read a value of type ") + type + " from action " + a.ToString());
}
}  // namespace

template <>
float InputAction::ReadValue<float>() const {
  // At rest the answer is zero before the type is checked, so a mismatched read throws only while
  // the action is active.
  if (!active_) return 0.0f;
  if (isVector_) WrongType(*this, "float");
  return value_.x;
}
template <>
Vector2 InputAction::ReadValue<Vector2>() const {
  if (!active_) return Vector2::zero();
  if (!isVector_) WrongType(*this, "Vector2");
  return value_;
}
template <>
bool InputAction::ReadValue<bool>() const {
  // Uses the press point directly, without the lower release point: after a press, a reading of
  // 0.4 with a press point of 0.5 is false here while IsPressed() can still be true.
  return active_ && magnitude_ >= PressPoint();
}

template <>
float InputAction::CallbackContext::ReadValue<float>() const {
  // A canceled context accepts either type, since its value is zero anyway; a mismatch in other
  // phases throws.
  if (isVector_ && phase_ != InputActionPhase::Canceled) WrongType(*action_, "float");
  return isVector_ ? 0.0f : value_.x;
}
template <>
Vector2 InputAction::CallbackContext::ReadValue<Vector2>() const {
  if (!isVector_ && phase_ != InputActionPhase::Canceled) WrongType(*action_, "Vector2");
  return isVector_ ? value_ : Vector2::zero();
}
bool InputAction::CallbackContext::ReadValueAsButton() const { return magnitude_ >= PressPoint(); }

// --- bindings

InputAction::BindingSyntax InputAction::AddBinding(std::string path, std::string interactions, std::string processors,
                                                   std::string groups) {
  InputBinding b(std::move(path), {}, std::move(groups), std::move(processors), std::move(interactions));
  return AddBinding(b);
}

InputAction::BindingSyntax InputAction::AddBinding(const InputBinding& binding) {
  InputBinding b = binding;
  // The link to this action overwrites whatever the caller's binding held. An unnamed action is
  // linked by id, as its name could not identify it.
  b.action = name_.empty() ? id_ : name_;
  if (b.id.empty()) b.id = detail::NewGuid();
  map_->bindings_.push_back(std::move(b));
  InputSystem::InvalidateBindings();
  // The binding was appended to the map's list, so it is also the last of this action's bindings.
  return BindingSyntax(this, static_cast<int>(BindingIndices().size()) - 1);
}

InputAction::CompositeSyntax InputAction::AddCompositeBinding(std::string composite, std::string interactions,
                                                              std::string processors) {
  InputBinding head(composite, {}, {}, std::move(processors), std::move(interactions));
  const auto parsed = detail::ParseNameAndParameterList(composite);
  // The head is named after the bare composite type, while its path keeps the full text with
  // parameters for Resolve() to parse.
  head.name = parsed.empty() ? composite : parsed[0].name;
  head.isComposite = true;
  return CompositeSyntax(this, AddBinding(head).bindingIndex());
}

// Appends a part, which belongs to the head only by position. Add the parts straight after the
// composite: a plain binding of the same action in between ends the run, and Resolve() then
// ignores later parts.
InputAction::CompositeSyntax& InputAction::CompositeSyntax::With(std::string_view part, std::string_view path,
                                                                 std::string_view groups, std::string_view processors) {
  InputBinding b{std::string(path), {}, std::string(groups), std::string(processors)};
  b.name = std::string(part);
  b.isPartOfComposite = true;
  action_->AddBinding(b);
  return *this;
}

InputAction::BindingSyntax& InputAction::BindingSyntax::WithGroup(std::string_view group) {
  InputBinding& b = action_->MutableBinding(index_);
  // Groups are joined with semicolons: adding "Pad" to "Keys" stores "Keys;Pad".
  b.groups += (b.groups.empty() ? "" : ";") + std::string(group);
  InputSystem::InvalidateBindings();
  return *this;
}
InputAction::BindingSyntax& InputAction::BindingSyntax::WithGroups(std::string_view groups) {
  for (const std::string& g : SplitGroups(groups)) WithGroup(g);
  return *this;
}
InputAction::BindingSyntax& InputAction::BindingSyntax::WithProcessor(std::string_view processor) {
  InputBinding& b = action_->MutableBinding(index_);
  // Appended at the end of the list, so it is applied after the processors already there.
  b.processors += (b.processors.empty() ? "" : ",") + std::string(processor);
  return *this;
}
InputAction::BindingSyntax& InputAction::BindingSyntax::WithInteraction(std::string_view interaction) {
  InputBinding& b = action_->MutableBinding(index_);
  b.interactions += (b.interactions.empty() ? "" : ",") + std::string(interaction);
  return *this;
}
InputAction::BindingSyntax& InputAction::BindingSyntax::WithName(std::string_view name) {
  action_->MutableBinding(index_).name = std::string(name);
  return *this;
}

void InputAction::ApplyBindingOverride(int bindingIndex, std::string path) {
  InputBinding o;
  o.overridePath = std::move(path);
  ApplyBindingOverride(bindingIndex, o);
}

void InputAction::ApplyBindingOverride(int bindingIndex, const InputBinding& o) {
  InputBinding& b = MutableBinding(bindingIndex);
  // Only the overrides present in the argument are copied; absent ones keep what an earlier call
  // set. The binding's own path is not touched.
  if (o.overridePath) b.overridePath = o.overridePath;
  if (o.overrideInteractions) b.overrideInteractions = o.overrideInteractions;
  if (o.overrideProcessors) b.overrideProcessors = o.overrideProcessors;
  InputSystem::InvalidateBindings();
}

// Packs filter and replacement into one binding: group and path select the bindings, and
// overridePath carries the new path.
void InputAction::ApplyBindingOverride(std::string newPath, std::string group, std::string path) {
  InputBinding mask;
  mask.groups = std::move(group);
  mask.path = std::move(path);
  mask.overridePath = std::move(newPath);
  ApplyBindingOverride(mask);
}

void InputAction::ApplyBindingOverride(const InputBinding& o) {
  InputBinding mask = o;
  // The loop already visits only this action's bindings, and the new path is what to write rather
  // than what to look for, so both are dropped from the filter.
  mask.action.clear();
  mask.overridePath.reset();
  const std::vector<int> idx = BindingIndices();
  for (int i = 0; i < static_cast<int>(idx.size()); ++i) {
    const InputBinding& b = map_->bindings_[idx[i]];
    // A composite head is skipped because its path names a composite type, and a control path
    // there would break the composite. Its parts can be overridden.
    if (b.isComposite || !mask.Matches(b)) continue;
    ApplyBindingOverride(i, o);
  }
}

void InputAction::RemoveBindingOverride(int bindingIndex) {
  MutableBinding(bindingIndex).RemoveOverrides();
  InputSystem::InvalidateBindings();
}

void InputAction::RemoveAllBindingOverrides() {
  for (int i : BindingIndices()) map_->bindings_[i].RemoveOverrides();
  InputSystem::InvalidateBindings();
}

// Returns the first match among resolved controls, so a binding filtered out by a mask or device
// list is not found. For a control in a composite it is the part's index, not the head's. Returns
// -1 for null or no match.
int InputAction::GetBindingIndexForControl(const InputControl* control) const {
  if (!control) return -1;
  for (const auto& [i, c] : Resolve().controls)
    if (c == control) return i;
  return -1;
}

// Searches the stored bindings rather than the resolved ones, so a binding with no connected
// control is found too, as is a composite head.
int InputAction::GetBindingIndex(const InputBinding& mask) const {
  const std::vector<InputBinding> all = bindings();
  for (int i = 0; i < static_cast<int>(all.size()); ++i)
    if (mask.Matches(all[i])) return i;
  return -1;
}

int InputAction::GetBindingIndex(std::string_view group, std::string_view path) const {
  InputBinding mask;
  mask.groups = std::string(group);
  mask.path = std::string(path);
  return GetBindingIndex(mask);
}

std::string InputAction::GetBindingDisplayString(int bindingIndex) const {
  const std::vector<InputBinding> all = bindings();
  // Unlike MutableBinding(), a bad index gives an empty string and does not throw.
  if (bindingIndex < 0 || bindingIndex >= static_cast<int>(all.size())) return {};
  return InputControlPath::ToHumanReadableString(all[bindingIndex].effectivePath(),
                                                 InputControlPath::HumanReadableStringOptions::OmitDevice);
}

std::shared_ptr<RebindingOperation> InputAction::PerformInteractiveRebinding(int bindingIndex) {
  auto op = std::make_shared<RebindingOperation>();
  op->WithAction(this);
  // A negative index leaves the target binding unset.
  if (bindingIndex >= 0) op->WithTargetBinding(bindingIndex);
  if (type_ == InputActionType::Button || NamesEqual(expectedControlType_, "Button")) op->WithExpectedControlType("Button");
  return op;
}

// Gives "map/action" when the action belongs to a named map and the bare action name otherwise.
std::string InputAction::ToString() const {
  const InputActionMap* m = actionMap();
  return (m && !m->name().empty() ? m->name() + "/" : std::string{}) + (name_.empty() ? "<Unnamed>" : name_);
}

}  // namespace inputsys
