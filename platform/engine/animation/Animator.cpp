/*
 * Runs an animator controller's states layer by layer. Play and CrossFade calls only leave a
 * request on a layer; once a frame the shared hook calls Update, which applies the requests,
 * advances the layers, runs state callbacks and clip events, and turns the base layer's root
 * motion into movement of the transform. The runtime lists layers_ and params_ run parallel to the
 * controller's definition, and ResetStates rebuilds them together. Callbacks may change or destroy
 * the animator in the middle of an update, so values are copied before them and checked again
 * after them.
 */
#include "engine/animation/Animator.h"

#include <flatbuffers/hash.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <string>

#include "engine/animation/AnimatorController.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Player.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE_NAMED(engine::Animator, Animator)

namespace engine {

namespace {

// Passes of a looping clip one update looks at, at most (a huge time step fires each event this often).
constexpr long long kMaxPasses = 16;

std::vector<Animator*>& ActiveAnimators() {
  // Never freed: components destroyed during static destruction at exit still find it.
  static auto* list = new std::vector<Animator*>();
  return *list;
}

// Adds one hook for all animators, on the first enable. It walks a snapshot because an Update can
// enable or disable animators and so change the list; each entry is tested again just before its
// turn.
void EnsureAnimatorHook() {
  static bool added = false;
  if (added) return;
  added = true;
  Player::AddHook(Player::Phase::Animation, [] {
    std::vector<Ref<Animator>> snapshot;
    snapshot.reserve(ActiveAnimators().size());
    for (Animator* a : ActiveAnimators()) snapshot.emplace_back(a);
    const float dt = Time::deltaTime();
    for (auto& a : snapshot)
      if (a && a->isActiveAndEnabled()) Player::Guard([&] { a->Update(dt); });
  });
}

// Copies the live script components into a list of its own, so callbacks that add or remove
// components do not disturb the caller's loop. A null object gives an empty list.
std::vector<Ref<MonoBehaviour>> Behaviours(GameObject* go) {
  std::vector<Ref<MonoBehaviour>> out;
  if (!go) return out;
  for (const auto& c : go->components())
    if (auto* mb = dynamic_cast<MonoBehaviour*>(c.get()); mb && mb->alive()) out.emplace_back(mb);
  return out;
}

}  // namespace

int Animator::StringToHash(std::string_view name) {
  // The hash function reads up to a terminating zero, which a string_view need not have, hence the
  // copy. The unsigned result is cast to int, so hashes can be negative.
  const std::string s(name);
  return static_cast<int>(flatbuffers::HashFnv1a<uint32_t>(s.c_str()));
}

// The active list holds raw pointers, so an animator has to leave it before its memory goes away.
Animator::~Animator() { std::erase(ActiveAnimators(), this); }

void Animator::OnEngineEnable() {
  // The flag prevents a second entry in the list, which would advance this animator twice a frame.
  if (!registered_) {
    ActiveAnimators().push_back(this);
    registered_ = true;
  }
  EnsureAnimatorHook();
  // State survives a disable only when keepStateOnDisable_ is set and the layers were already
  // built. Passing true carries over requests made while the animator was disabled.
  if (!initialized_ || !keepStateOnDisable_) ResetStates(true);
}

void Animator::OnEngineDisable() {
  std::erase(ActiveAnimators(), this);
  registered_ = false;
}

void Animator::set_runtimeAnimatorController(const Ref<RuntimeAnimatorController>& controller) {
  controller_ = controller;
  // Requests and parameter values belong to the previous controller, so they are dropped instead
  // of being carried over.
  initialized_ = false;
  ResetStates(false);
}

void Animator::Rebind() { ResetStates(false); }

const AnimatorController* Animator::Definition() const { return controller_ ? controller_->definition() : nullptr; }

// Rebuilds layers and parameters from the definition's defaults. Requests are copied out before
// the layers are cleared and go back by layer index; those beyond the new layer count are lost.
// Without a definition both lists stay empty and the animator counts as uninitialized.
void Animator::ResetStates(bool keepRequests) {
  const AnimatorController* def = Definition();
  std::vector<Request> kept;
  if (keepRequests)
    for (const auto& l : layers_) kept.push_back(l.request);
  layers_.clear();
  params_.clear();
  deltaPosition_ = velocity_ = Vector3::zero();
  deltaRotation_ = Quaternion::identity();
  if (!def) {
    initialized_ = false;
    return;
  }
  for (size_t i = 0; i < def->layers.size(); ++i) {
    const auto& src = def->layers[i];
    Layer l;
    // A default index outside the list is pulled into range: 5 with three states becomes 2. A
    // layer without states gets -1, for which StateAt returns null, so Advance leaves that layer
    // alone.
    l.current.state = src.states.empty() ? -1 : std::clamp(src.defaultState, 0, static_cast<int>(src.states.size()) - 1);
    // The base layer has full weight whatever the definition says, and SetLayerWeight refuses
    // index 0, which keeps it that way.
    l.weight = i == 0 ? 1.0f : src.defaultWeight;
    if (i < kept.size()) l.request = kept[i];
    layers_.push_back(l);
  }
  for (const auto& p : def->parameters) params_.push_back({p.defaultFloat, p.defaultInt, p.defaultBool});
  initialized_ = true;
}

// The common bounds check for state lookups: a negative or too large index gives null, which
// callers read as no state. The pointer leads into the controller's definition and is not owned
// here.
const AnimatorState* Animator::StateAt(int layer, int state) const {
  const AnimatorController* def = Definition();
  if (!def || layer < 0 || layer >= static_cast<int>(def->layers.size())) return nullptr;
  const auto& states = def->layers[layer].states;
  return state >= 0 && state < static_cast<int>(states.size()) ? &states[state] : nullptr;
}

Ref<AnimationClip> Animator::ClipOf(const AnimatorState* s) const {
  if (!s || !controller_) return {};
  return controller_->ResolveClip(s->motion);
}

// Returns 1 for a missing clip or one without a positive length, so callers can divide by the
// result.
float Animator::ClipLength(const AnimatorState* s) const {
  auto clip = ClipOf(s);
  return clip && clip->length() > 0 ? clip->length() : 1.0f;
}

// Multiplies the state's own speed by its speed parameter, if it names one: speed 2 with a
// parameter at 0.5 gives 1. A name that matches no parameter leaves the multiplier at 1.
float Animator::StateSpeed(const AnimatorState* s) const {
  if (!s) return 0.0f;
  float multiplier = 1.0f;
  if (!s->speedParameter.empty()) {
    const int id = StringToHash(s->speedParameter);
    const AnimatorController* def = Definition();
    for (size_t i = 0; i < def->parameters.size() && i < params_.size(); ++i)
      if (def->parameters[i].nameHash == id) multiplier = params_[i].f;
  }
  return s->speed * multiplier;
}

AnimatorStateInfo Animator::InfoOf(int layer, const Playing& p) const {
  AnimatorStateInfo info;
  const AnimatorState* s = StateAt(layer, p.state);
  if (!s) return info;
  info.fullPathHash_ = s->fullPathHash;
  info.shortNameHash_ = s->nameHash;
  info.tagHash_ = s->tagHash;
  // Time is kept as a double and can outgrow a float; the clamp keeps the conversion within range.
  info.normalizedTime_ = static_cast<float>(std::clamp(p.time, -static_cast<double>(FLT_MAX), static_cast<double>(FLT_MAX)));
  info.speed_ = s->speed;
  const float speed = StateSpeed(s);
  info.speedMultiplier_ = s->speed != 0 ? speed / s->speed : 1.0f;
  const float len = ClipLength(s);
  // The reported length is the real playing time: a 2-second clip at speed -0.5 reports 4 seconds.
  // At speed 0 the plain clip length is used to avoid dividing by zero.
  info.length_ = speed != 0 ? len / std::fabs(speed) : len;
  auto clip = ClipOf(s);
  info.loop_ = clip && clip->isLooping();
  return info;
}

// Accepts either the short name hash or the full path hash. The first matching state in the layer
// wins, and -1 means none.
int Animator::FindState(int layer, int hash) const {
  const AnimatorController* def = Definition();
  if (!def || layer < 0 || layer >= static_cast<int>(def->layers.size())) return -1;
  const auto& states = def->layers[layer].states;
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].nameHash == hash || states[i].fullPathHash == hash) return static_cast<int>(i);
  return -1;
}

bool Animator::HasState(int layerIndex, int stateHash) const { return FindState(layerIndex, stateHash) >= 0; }

int Animator::layerCount() const {
  const AnimatorController* def = Definition();
  return def ? static_cast<int>(def->layers.size()) : 0;
}

std::string Animator::GetLayerName(int layerIndex) const {
  const AnimatorController* def = Definition();
  if (!def || layerIndex < 0 || layerIndex >= layerCount()) return {};
  return def->layers[layerIndex].name;
}

int Animator::GetLayerIndex(std::string_view layerName) const {
  for (int i = 0; i < layerCount(); ++i)
    if (Definition()->layers[i].name == layerName) return i;
  return -1;
}

float Animator::GetLayerWeight(int layerIndex) const {
  return layerIndex >= 0 && layerIndex < static_cast<int>(layers_.size()) ? layers_[layerIndex].weight : 0.0f;
}

void Animator::SetLayerWeight(int layerIndex, float weight) {
  // Index 0 and indices out of range are ignored without a warning. The weight is stored as given,
  // without clamping.
  if (layerIndex > 0 && layerIndex < static_cast<int>(layers_.size())) layers_[layerIndex].weight = weight;
}

// --- Requests ------------------------------------------------------------------

void Animator::Enqueue(int hash, int layer, bool crossFade, bool fixedOffset, float offset, bool fixedDuration,
                       float duration, float transitionTime) {
  // Checks a request and stores it on its layer; ApplyRequest carries it out during an Update.
  // Each layer has a single slot, so a later request replaces one still waiting.
  if (!Definition()) {
    Debug::LogWarning("Animator is not playing an AnimatorController", this);
    return;
  }
  // The request needs a layer to be stored on, so the layers are built here if that has not
  // happened yet or their number no longer matches the definition.
  if (!initialized_ || layers_.size() != Definition()->layers.size()) ResetStates(true);
  if (layer < -1 || layer >= layerCount()) {
    Debug::LogWarning("Invalid Layer Index '" + std::to_string(layer) + "'", this);
    return;
  }
  const Request r{hash, crossFade, fixedOffset, offset, fixedDuration, duration, transitionTime, true};
  if (hash == 0) {
    // The current state: of one layer, or of every layer.
    for (int l = layer < 0 ? 0 : layer; l < (layer < 0 ? layerCount() : layer + 1); ++l) layers_[l].request = r;
    return;
  }
  // With layer -1 the search goes from layer 0 upward and stops at the first one that has the
  // state, because finding it makes layer non-negative.
  if (layer < 0)
    for (int l = 0; l < layerCount() && layer < 0; ++l)
      if (FindState(l, hash) >= 0) layer = l;
  if (layer < 0 || FindState(layer, hash) < 0) {
    Debug::LogWarning("Animator.GotoState: State could not be found", this);
    return;
  }
  layers_[layer].request = r;
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
  Play(StringToHash(stateName), layer, normalizedTime);
}
void Animator::Play(int hash, int layer, float normalizedTime) {
  // The time goes through unchanged, so kUnset reaches ApplyRequest, where it lets a state that is
  // already playing carry on.
  Enqueue(hash, layer, false, false, normalizedTime, false, 0, 0);
}
void Animator::PlayInFixedTime(std::string_view stateName, int layer, float fixedTime) {
  PlayInFixedTime(StringToHash(stateName), layer, fixedTime);
}
void Animator::PlayInFixedTime(int hash, int layer, float fixedTime) {
  // The time is in seconds here; ApplyRequest divides it by the clip length to get a normalized
  // time.
  Enqueue(hash, layer, false, true, fixedTime, false, 0, 0);
}
void Animator::CrossFade(std::string_view stateName, float duration, int layer, float offset, float transitionTime) {
  CrossFade(StringToHash(stateName), duration, layer, offset, transitionTime);
}
void Animator::CrossFade(int hash, float duration, int layer, float offset, float transitionTime) {
  // An unset offset becomes 0, so a cross-fade to the state already playing restarts it instead of
  // being skipped.
  Enqueue(hash, layer, true, false, offset == kUnset ? 0.0f : offset, false, duration, transitionTime);
}
void Animator::CrossFadeInFixedTime(std::string_view stateName, float duration, int layer, float offset,
                                    float transitionTime) {
  CrossFadeInFixedTime(StringToHash(stateName), duration, layer, offset, transitionTime);
}
void Animator::CrossFadeInFixedTime(int hash, float duration, int layer, float offset, float transitionTime) {
  // Offset and duration are both in seconds, unlike CrossFade, where the offset is normalized and
  // the duration is a fraction of the current state's length.
  Enqueue(hash, layer, true, true, offset == kUnset ? 0.0f : offset, true, duration, transitionTime);
}

void Animator::ApplyRequest(int l) {
  Layer& L = layers_[l];
  const Request r = L.request;
  if (!r.pending) return;
  // The slot is cleared before any callback runs, so a request made inside one is kept for a later
  // pass and not wiped here.
  L.request = {};
  const int target = r.stateHash == 0 ? L.current.state : FindState(l, r.stateHash);
  const AnimatorState* ts = StateAt(l, target);
  if (!ts) return;
  // During a fade the current state is on its way out, so asking for it then counts as a real
  // change.
  const bool same = target == L.current.state && L.next.state < 0;
  double start = 0;
  if (r.offset != kUnset)
    start = r.fixedOffset ? static_cast<double>(r.offset) / ClipLength(ts) : static_cast<double>(r.offset);
  else if (!r.crossFade && same)
    return;  // already playing: keep its time
  // A relative duration is scaled by the current state's playing time: 0.25 of a 2-second state is
  // a fade of 0.5 seconds. If the layer has no current state, the target's length is used.
  const float duration =
      r.fixedDuration ? r.duration : r.duration * InfoOf(l, L.current.state >= 0 ? L.current : Playing{target, 0}).length();
  // Callbacks run after the layer is changed: they may change the animator again.
  const Playing oldCurrent = L.current, oldNext = L.next;
  // A cross-fade without a positive duration is handled as an immediate switch, which also cancels
  // any fade in progress.
  if (!r.crossFade || !(duration > 0)) {
    const bool wasEntered = L.entered;
    L.current = {target, start};
    L.next = {};
    L.transitionDuration = L.transitionElapsed = 0;
    L.entered = true;
    const Playing now = L.current;
    if (wasEntered) {
      if (oldNext.state >= 0) Exit(l, oldNext);
      Exit(l, oldCurrent);
    }
    Enter(l, now);
    return;
  }
  // A cross-fade interrupting another one starts from the state being faded to.
  const bool interrupted = L.next.state >= 0;
  // If idle is fading to walk when run is requested, walk becomes the current state, idle gets its
  // exit callback and run is entered. The layer holds two states at most.
  if (interrupted) L.current = L.next;
  L.next = {target, start};
  L.transitionDuration = duration;
  // transitionTime is the part of the fade taken as already done: 0.5 of a 2-second fade starts
  // with 1 second elapsed.
  L.transitionElapsed = std::clamp(r.transitionTime, 0.0f, 1.0f) * duration;
  const Playing next = L.next;
  if (interrupted) Exit(l, oldCurrent);
  Enter(l, next);
}

// --- Update ----------------------------------------------------------------------

void Animator::Enter(int l, const Playing& p) {
  const AnimatorState* s = StateAt(l, p.state);
  if (!s) return;
  // The info is taken once, so all behaviours of the state see the same values even if an earlier
  // one changes the animator.
  const AnimatorStateInfo info = InfoOf(l, p);
  for (const auto& b : s->behaviours) Player::Guard([&] { b->OnStateEnter(this, info, l); });
}

void Animator::Exit(int l, const Playing& p) {
  const AnimatorState* s = StateAt(l, p.state);
  if (!s) return;
  const AnimatorStateInfo info = InfoOf(l, p);
  for (const auto& b : s->behaviours) Player::Guard([&] { b->OnStateExit(this, info, l); });
}

void Animator::FireEvents(int l, const Playing& p, double from, double to) {
  // Fires the events in the half-open window from <= time < to. An event exactly on the border of
  // two updates therefore fires once, in the later one. Standing still or playing backwards fires
  // nothing.
  if (!(to > from)) return;
  // Upper layers without weight stay silent; the base layer is not subject to this test.
  if (l > 0 && layers_[l].weight <= 0) return;
  const AnimatorState* s = StateAt(l, p.state);
  auto clip = ClipOf(s);
  if (!clip || clip->events().empty()) return;
  // Events are gathered before any is sent, because a receiver may edit the clip's event list.
  std::vector<AnimationEvent> due;
  auto take = [&](double base) {
    for (const auto& e : clip->events()) {
      const double g = base + e.normalizedTime;
      if (from <= g && g < to) due.push_back(e);
    }
  };
  if (!clip->isLooping()) {
    take(0);
  } else {
    // Each whole number is one pass of the loop. From 0.9 to 2.1 the passes 0, 1 and 2 are
    // searched, so an event at 0.5 fires once, at 1.5. The bounds of 1e15 keep the floor values
    // within the integer type.
    long long k0 = static_cast<long long>(std::floor(std::max(from, -1e15)));
    const long long k1 = static_cast<long long>(std::floor(std::min(to, 1e15)));
    // After a huge step only the latest passes are searched; events of the earlier ones are
    // dropped.
    k0 = std::max(k0, k1 - kMaxPasses);
    for (long long k = k0; k <= k1; ++k) take(static_cast<double>(k));
  }
  for (const auto& e : due) {
    // A receiver of the previous event may have destroyed the animator or its object, in which
    // case the rest are dropped.
    if (!alive() || !gameObjectPtr()) return;
    bool handled = false;
    const std::any arg = e.Argument();
    for (auto& mb : Behaviours(gameObjectPtr()))
      if (mb) Player::Guard([&] { handled |= mb->ReceiveMessage(e.functionName, arg); });
    if (!handled)
      Debug::LogError("'" + gameObjectPtr()->name() + "' AnimationEvent '" + e.functionName + "' on animation '" +
                          clip->name() + "' has no receiver! Are you missing a component?",
                      this);
  }
}

void Animator::RootMotion(const Playing& p, double from, double to, float weight, Vector3& deltaPos,
                          Quaternion& deltaRot) const {
  // Only forward or zero movement yields root motion; written this way, the tests also turn away
  // NaN.
  if (!(weight > 0) || !(to >= from)) return;
  auto clip = ClipOf(StateAt(0, p.state));
  if (!clip || !clip->hasRootMotion()) return;
  Vector3 dp;
  Quaternion dr = Quaternion::identity();
  // Adds the movement between two points of a single pass. The rotation step is relative to the
  // pose at a and is multiplied on the right, so successive spans must be added in time order.
  auto span = [&](float a, float b) {
    dp = dp + (clip->SamplePosition(b) - clip->SamplePosition(a));
    dr = dr * (Quaternion::Inverse(clip->SampleRotation(a)) * clip->SampleRotation(b));
  };
  if (!clip->isLooping()) {
    // Clamping makes a one-shot clip stop contributing movement once it is past its end.
    span(static_cast<float>(std::clamp(from, 0.0, 1.0)), static_cast<float>(std::clamp(to, 0.0, 1.0)));
  } else {
    // A step across the loop point is split, since subtracting the poses directly would undo the
    // whole pass. From 0.75 to 2.25 it adds 0.75 to 1, one full pass, and 0 to 0.25.
    const double k0 = std::floor(from), k1 = std::floor(to);
    if (k0 == k1) {
      span(static_cast<float>(from - k0), static_cast<float>(to - k0));
    } else {
      span(static_cast<float>(from - k0), 1.0f);
      for (double k = std::max(k0 + 1, k1 - kMaxPasses); k < k1; ++k) span(0.0f, 1.0f);
      span(0.0f, static_cast<float>(to - k1));
    }
  }
  deltaPos = deltaPos + dp * weight;
  // Weight blends from no rotation towards the full step. During a fade the two states' weights
  // add up to 1, so their movements mix.
  deltaRot = deltaRot * Quaternion::Slerp(Quaternion::identity(), dr, weight);
}

void Animator::Advance(int l, float dt, Vector3& deltaPos, Quaternion& deltaRot) {
  Layer& L = layers_[l];
  const AnimatorState* cs = StateAt(l, L.current.state);
  if (!cs) return;
  const double prev = L.current.time;
  // Time counts passes, not seconds: 0.1 seconds at speed 1 in a 2-second clip adds 0.05.
  L.current.time += static_cast<double>(dt) * StateSpeed(cs) / ClipLength(cs);
  const bool fading = L.next.state >= 0;
  double nextPrev = 0;
  float w = 0;
  if (fading) {
    const AnimatorState* ns = StateAt(l, L.next.state);
    nextPrev = L.next.time;
    L.next.time += static_cast<double>(dt) * StateSpeed(ns) / ClipLength(ns);
    // The absolute value lets a fade finish even when the animator's speed is negative.
    L.transitionElapsed += std::fabs(dt);
    w = L.transitionDuration > 0 ? std::clamp(L.transitionElapsed / L.transitionDuration, 0.0f, 1.0f) : 1.0f;
  }
  // State callbacks and events can rebuild layers_, which would leave L dangling. From here on the
  // code works with these copies and looks the layer up again at the end.
  const Playing current = L.current, next = L.next;
  const AnimatorStateInfo info = InfoOf(l, current);
  for (const auto& b : cs->behaviours) Player::Guard([&] { b->OnStateUpdate(this, info, l); });
  if (fading)
    if (const AnimatorState* ns = StateAt(l, next.state)) {
      const AnimatorStateInfo nextInfo = InfoOf(l, next);
      for (const auto& b : ns->behaviours) Player::Guard([&] { b->OnStateUpdate(this, nextInfo, l); });
    }
  FireEvents(l, current, prev, current.time);
  if (fading) FireEvents(l, next, nextPrev, next.time);
  // The callbacks may have destroyed the animator or left fewer layers; either way there is
  // nothing more to advance.
  if (!alive() || l >= static_cast<int>(layers_.size())) return;
  // Only the base layer moves the character, with the outgoing state weighted 1 - w and the
  // incoming one w.
  if (l == 0) {
    RootMotion(current, prev, current.time, 1.0f - w, deltaPos, deltaRot);
    if (fading) RootMotion(next, nextPrev, next.time, w, deltaPos, deltaRot);
  }
  Layer& after = layers_[l];
  // The fade ends only if its target is still the same after the callbacks. The small tolerance
  // absorbs rounding in the summed elapsed time, which could otherwise delay the end by a frame.
  if (fading && after.next.state == next.state && after.transitionElapsed >= after.transitionDuration - 1e-5f) {
    const Playing done = after.current;
    after.current = after.next;
    after.next = {};
    after.transitionDuration = after.transitionElapsed = 0;
    // Called last, when the layer already shows the finished transition, because the callback may
    // invalidate the reference after.
    Exit(l, done);
  }
}

void Animator::Update(float deltaTime) {
  if (!Definition()) {
    deltaPosition_ = velocity_ = Vector3::zero();
    deltaRotation_ = Quaternion::identity();
    return;
  }
  // The number of layers or parameters in the definition can change under a running animator.
  // Rebuilding keeps indices valid, at the price of returning states and parameters to their
  // defaults.
  if (!initialized_ || layers_.size() != Definition()->layers.size() ||
      params_.size() != Definition()->parameters.size())
    ResetStates(true);
  const float dt = deltaTime * speed_;
  for (int l = 0; l < static_cast<int>(layers_.size()); ++l) {
    if (!layers_[l].entered) {
      layers_[l].entered = true;
      const Playing first = layers_[l].current;
      // With a request waiting, the default state's enter callback is skipped and ApplyRequest
      // decides what is entered.
      if (!layers_[l].request.pending) Enter(l, first);
      // The enter callback may have shortened layers_, so the index is checked before it is used
      // again.
      if (l >= static_cast<int>(layers_.size())) break;
    }
    ApplyRequest(l);
  }
  Vector3 dp;
  Quaternion dr = Quaternion::identity();
  // Starts once the requests of all layers are applied, so layers asked to change together do so
  // in the same frame. Requests made by callbacks during this loop wait for the next Update.
  for (int l = 0; l < static_cast<int>(layers_.size()); ++l) Advance(l, dt, dp, dr);
  if (!alive()) return;
  Transform* t = transformPtr();
  if (!t) return;
  const Quaternion r = t->rotation();
  // The layers report movement in the character's own space; the current rotation turns it into
  // world space.
  deltaPosition_ = r * dp;
  // Rewrites the local turn as a world-space one, so that deltaRotation_ * r equals r * dr.
  deltaRotation_ = (r * dr * Quaternion::Inverse(r)).normalized();
  // Divides by the unscaled step, so the animator's speed shows up in the velocity. A zero step
  // gives zero instead of a division by zero.
  velocity_ = deltaTime > 0 ? deltaPosition_ / deltaTime : Vector3::zero();
  bool handled = false;
  for (auto& mb : Behaviours(gameObjectPtr())) {
    // An enabled script that handles the move takes over from the automatic root motion below. It
    // can read the deltas, which are already set at this point.
    if (!mb || !mb->isActiveAndEnabled() || !mb->handlesAnimatorMove()) continue;
    Player::Guard([&] { mb->OnAnimatorMove(); });
    if (mb && mb->handlesAnimatorMove()) handled = true;
  }
  // Without any movement the transform is not written at all.
  if (!handled && applyRootMotion_ && (dp.sqrMagnitude() > 0 || !(dr == Quaternion::identity()))) {
    t->set_position(t->position() + deltaPosition_);
    t->set_rotation(deltaRotation_ * r);
  }
}

bool Animator::hasRootMotion() const {
  if (!controller_) return false;
  for (const auto& clip : controller_->animationClips())
    if (clip->hasRootMotion()) return true;
  return false;
}

// --- State info ------------------------------------------------------------------

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layerIndex) const {
  if (layerIndex < 0 || layerIndex >= static_cast<int>(layers_.size())) {
    if (layerIndex < 0 || layerIndex >= layerCount()) Debug::LogWarning("Invalid Layer Index '" + std::to_string(layerIndex) + "'", this);
    // Reached when the definition has the layer but the runtime layers are not built yet. The
    // answer is then the default state at time 0.
    if (layerIndex >= 0 && layerIndex < layerCount()) {
      const auto& src = Definition()->layers[layerIndex];
      return src.states.empty() ? AnimatorStateInfo() : InfoOf(layerIndex, Playing{src.defaultState, 0});
    }
    return {};
  }
  return InfoOf(layerIndex, layers_[layerIndex].current);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layerIndex) const {
  if (layerIndex < 0 || layerIndex >= static_cast<int>(layers_.size())) return {};
  return InfoOf(layerIndex, layers_[layerIndex].next);
}

bool Animator::IsInTransition(int layerIndex) const {
  return layerIndex >= 0 && layerIndex < static_cast<int>(layers_.size()) && layers_[layerIndex].next.state >= 0;
}

std::vector<AnimatorClipInfo> Animator::GetCurrentAnimatorClipInfo(int layerIndex) const {
  std::vector<AnimatorClipInfo> out;
  if (layerIndex < 0 || layerIndex >= static_cast<int>(layers_.size())) return out;
  const Layer& L = layers_[layerIndex];
  // Together with the weight from GetNextAnimatorClipInfo this adds up to 1: 0.5 seconds into a
  // 2-second fade the current clip has 0.75 and the next 0.25.
  const float w = L.next.state >= 0 && L.transitionDuration > 0
                      ? 1.0f - std::clamp(L.transitionElapsed / L.transitionDuration, 0.0f, 1.0f)
                      : 1.0f;
  if (auto clip = ClipOf(StateAt(layerIndex, L.current.state))) out.push_back({clip, w});
  return out;
}

std::vector<AnimatorClipInfo> Animator::GetNextAnimatorClipInfo(int layerIndex) const {
  std::vector<AnimatorClipInfo> out;
  if (layerIndex < 0 || layerIndex >= static_cast<int>(layers_.size())) return out;
  const Layer& L = layers_[layerIndex];
  if (L.next.state < 0) return out;
  const float w = L.transitionDuration > 0 ? std::clamp(L.transitionElapsed / L.transitionDuration, 0.0f, 1.0f) : 1.0f;
  if (auto clip = ClipOf(StateAt(layerIndex, L.next.state))) out.push_back({clip, w});
  return out;
}

// --- Parameters ------------------------------------------------------------------

const Animator::Param* Animator::FindParam(int id, AnimatorControllerParameterType type, const char* what) const {
  // Finds a parameter's runtime value through its index in the definition, which is why the two
  // lists must have equal length. A trigger is accepted where a bool is asked for, but not the
  // reverse. A wrong type or unknown id logs a warning and gives null.
  const AnimatorController* def = Definition();
  if (def && params_.size() == def->parameters.size())
    for (size_t i = 0; i < def->parameters.size(); ++i)
      if (def->parameters[i].nameHash == id) {
        if (def->parameters[i].type == type ||
            (type == AnimatorControllerParameterType::Bool &&
             def->parameters[i].type == AnimatorControllerParameterType::Trigger))
          return &params_[i];
        Debug::LogWarning(std::string("Parameter '") + def->parameters[i].name + "' is not a " + what, this);
        return nullptr;
      }
  Debug::LogWarning("Parameter '" + std::to_string(id) + "' does not exist.", this);
  return nullptr;
}

void Animator::SetFloat(int id, float value) {
  // Without this, params_ could still be empty and the lookup would fail. The getters are const
  // and do not build it, so before that they warn and return zero or false.
  if (!initialized_) ResetStates(true);
  if (auto* p = FindParam(id, AnimatorControllerParameterType::Float, "float")) const_cast<Param*>(p)->f = value;
}
float Animator::GetFloat(int id) const {
  auto* p = FindParam(id, AnimatorControllerParameterType::Float, "float");
  return p ? p->f : 0.0f;
}
void Animator::SetInteger(int id, int value) {
  if (!initialized_) ResetStates(true);
  if (auto* p = FindParam(id, AnimatorControllerParameterType::Int, "int")) const_cast<Param*>(p)->i = value;
}
int Animator::GetInteger(int id) const {
  auto* p = FindParam(id, AnimatorControllerParameterType::Int, "int");
  return p ? p->i : 0;
}
void Animator::SetBool(int id, bool value) {
  if (!initialized_) ResetStates(true);
  if (auto* p = FindParam(id, AnimatorControllerParameterType::Bool, "bool")) const_cast<Param*>(p)->b = value;
}
bool Animator::GetBool(int id) const {
  auto* p = FindParam(id, AnimatorControllerParameterType::Bool, "bool");
  return p && p->b;
}
void Animator::SetTrigger(int id) {
  if (!initialized_) ResetStates(true);
  // Triggers share the b field with bools, so GetBool can read one and SetBool can write it.
  if (auto* p = FindParam(id, AnimatorControllerParameterType::Trigger, "trigger")) const_cast<Param*>(p)->b = true;
}
void Animator::ResetTrigger(int id) {
  if (!initialized_) ResetStates(true);
  if (auto* p = FindParam(id, AnimatorControllerParameterType::Trigger, "trigger")) const_cast<Param*>(p)->b = false;
}

int Animator::parameterCount() const {
  const AnimatorController* def = Definition();
  return def ? static_cast<int>(def->parameters.size()) : 0;
}

std::vector<AnimatorControllerParameter> Animator::parameters() const {
  const AnimatorController* def = Definition();
  // Returns a copy of the definitions, which carry the default values and not the current ones.
  return def ? def->parameters : std::vector<AnimatorControllerParameter>{};
}

}  // namespace engine
