#include "PartReport.h"

#include <cstdio>

#include "character/animation/GroundSurfaceMarker.h"
#include "character/hits/HitFreezeListener.h"
#include "character/hits/State77ColliderSwitch.h"
#include "character/ai/AiTaskUtil.h"
#include "character/status/StatusSetup.h"
#include "foundation/parameters/CharacterParameterCalculator.h"
#include "character/status/StaminaAnimationSpeed.h"
#include "character/utilities/TrailSwitch.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "field/stage/AnimatorMotionSync.h"
#include "foundation/character/AnimatorUpdateThrottle.h"
#include "foundation/character/ColliderGroupSwitch.h"
#include "foundation/character/MaterialColorFlash.h"
#include "foundation/character/RootMotionMover.h"
#include "motor/AnimatorMotionProbe.h"
#include "rendering/trail/MeshTrail.h"
#include "sound/SoundManager.h"

namespace runner {

namespace {

// Where each root-motion mover stands: drifting while its object moved this frame.
std::string Movers() {
  static std::map<int32_t, engine::Vector3> last;
  std::string text;
  for (const auto& m : engine::Object::FindObjectsOfType<orvane::RootMotionMover>()) {
    const engine::Vector3 now = m->transform()->position();
    const auto seen = last.find(m->GetInstanceID());
    const bool moved = seen != last.end() && !(seen->second == now);
    last[m->GetInstanceID()] = now;
    Append(text, m->gameObjectPtr()->name() + (moved ? " drifting" : " still at x " + FixedText(now.x)));
  }
  return text;
}

std::string ColliderSwitches() {
  std::string text;
  for (const auto& s : engine::Object::FindObjectsOfType<orvane::ColliderGroupSwitch>()) {
    int on = 0;
    bool triggers = true;
    for (const auto& c : s->Colliders)
      if (c && c->enabled()) {
        ++on;
        triggers = triggers && c->isTrigger();
      }
    Append(text, s->gameObjectPtr()->name() + (on == 0 ? " colliders off"
                                                    : " " + std::to_string(on) + " on" + (triggers ? " as triggers" : "")));
  }
  return text;
}

std::string Trails() {
  std::string text;
  for (const auto& s : engine::Object::FindObjectsOfType<orvane::TrailSwitch>()) {
    if (!s->Trail) continue;
    Append(text, s->gameObjectPtr()->name() + " trail " +
                  (!s->IsActive() ? "off" : s->Trail->emit ? "emitting" : "stopped"));
  }
  return text;
}

// What each motion sync has shown on its target: the start flag, and whether its moving flag has been set
// (a character's steps set and clear it many times a second).
std::string Syncs() {
  static std::map<int32_t, bool> moved;
  std::string text;
  for (const auto& s : engine::Object::FindObjectsOfType<orvane::AnimatorMotionSync>()) {
    if (!s->Target) continue;
    bool& seen = moved[s->GetInstanceID()];
    seen = seen || s->Target->GetBool(orvane::AnimatorMotionSync::MovingParameter);
    const std::string owner = s->Body ? s->Body->gameObjectPtr()->name() : s->gameObjectPtr()->name();
    Append(text, s->Target->gameObjectPtr()->name() + " of " + owner +
                  (s->Target->GetBool(orvane::AnimatorMotionSync::StartFlagParameter) ? " started" : " not started") +
                  (seen ? ", has moved" : ", still"));
  }
  return text;
}

// Whose part it is: the id of the unit it belongs to, else its object's name.
std::string OwnerName(const engine::Component& part) {
  const engine::Ref<orvane::CharacterBase> character = part.GetComponentInParent<orvane::CharacterBase>();
  const orvane::StatusSetup* unit = character ? orvane::AiTaskUtil::UnitOf(character.get()) : nullptr;
  return unit && unit->Calculator ? std::to_string(unit->Calculator->CharacterId()) : part.gameObjectPtr()->name();
}


}  // namespace

PartReport::PartReport() {
  watches_.Add("", [this] { return Throttles(); });
  watches_.Add("", Movers);
  watches_.Add("", ColliderSwitches);
  watches_.Add("", Trails);
  watches_.Add("", Syncs);
  watches_.Add("", [this] { return Steps(); });
  watches_.Add("", [this] { return BodyParts(); });
}

// Each throttled animator: whether the engine still advances it, and how many frames lay between its last
// two advances by hand.
std::string PartReport::Throttles() {
  std::string text;
  for (const auto& t : engine::Object::FindObjectsOfType<orvane::AnimatorUpdateThrottle>()) {
    const engine::Ref<engine::Animator> animator = t->Animator();
    if (!animator) continue;
    Advance& a = advances_[t->GetInstanceID()];
    const float time = animator->GetCurrentAnimatorStateInfo(0).normalizedTime();
    if (time != a.time) {
      if (a.frame >= 0) a.gap = engine::Time::frameCount() - a.frame;
      a.time = time;
      a.frame = engine::Time::frameCount();
    }
    Append(text, t->gameObjectPtr()->name() + " animator " + (animator->enabled() ? "on" : "off") +
                  (a.gap > 0 ? ", advanced every " + std::to_string(a.gap) + " frames" : ""));
  }
  return text;
}

// The footsteps on marked ground: the step and landing sounds played since the scene has a marker, and the
// last one.
std::string PartReport::Steps() {
  const auto& calls = sound::SoundManager::Recorded();
  const auto markers = engine::Object::FindObjectsOfType<orvane::GroundSurfaceMarker>();
  if (markers.empty()) {
    soundsSeen_ = calls.size();
    return "";
  }
  for (; soundsSeen_ < calls.size(); ++soundsSeen_) {
    const sound::SoundCall& call = calls[soundsSeen_];
    // A step and a landing both play the surface's sound.
    if (call.operation == "Play" && (call.eventName.rfind("se_step", 0) == 0 || call.eventName.rfind("se_land", 0) == 0)) {
      ++steps_;
      lastStep_ = call.eventName;
    }
  }
  std::string text;
  for (const auto& m : markers)
    Append(text, m->gameObjectPtr()->name() + " surface " + std::to_string(m->SurfaceId));
  return text + ": " + std::to_string(steps_) + " steps" + (steps_ ? ", last " + lastStep_ : "");
}

// The kind-A bodies' parts: whose hit freeze holds, which switched colliders are on, the animation
// speed the stamina gives, whether the root-motion probe has seen motion, and the variant's state.
std::string PartReport::BodyParts() {
  std::string text;
  for (const auto& f : engine::Object::FindObjectsOfType<orvane::HitFreezeListener>()) {
    const engine::Ref<orvane::CharacterBase> character = f->GetComponent<orvane::CharacterBase>();
    Append(text, OwnerName(*f) + (f->IsFreezing() ? " frozen by a hit" : " not frozen") +
                     (character ? " in state " + std::to_string(character->CurrentStateId()) : ""));
  }
  for (const auto& s : engine::Object::FindObjectsOfType<orvane::State77ColliderSwitch>()) {
    int on = 0;
    for (const auto& c : s->Colliders) on += c && c->enabled() ? 1 : 0;
    Append(text, OwnerName(*s) + " " + s->gameObjectPtr()->name() + " " +
                     (on == 0 ? "off" : std::to_string(on) + " on"));
  }
  for (const auto& a : engine::Object::FindObjectsOfType<orvane::StaminaAnimationSpeed>())
    if (a->Animation) Append(text, OwnerName(*a) + " animation speed " + FixedText(a->Animation->Speed()));
  for (const auto& p : engine::Object::FindObjectsOfType<orvane::AnimatorMotionProbe>()) {
    bool& seen = motionSeen_[p->GetInstanceID()];
    seen = seen || p->Velocity().sqrMagnitude() > 0.0f;
    Append(text, OwnerName(*p) + " root motion " +
                     (seen ? "seen" : "none yet"));
  }
  for (const auto& f : engine::Object::FindObjectsOfType<orvane::MaterialColorFlash>()) {
    std::string flash = f->gameObjectPtr()->name() + (f->Active ? " absorbing" : " out");
    // A release grows the orb, then fades its main colour: both in tenths, so a line per step.
    if (!f->Active && f->MainRenderer && f->MainRenderer->sharedMaterial())
      flash += " scale " + TenthsText(f->transform()->localScale().x) + " alpha " +
               TenthsText(f->MainRenderer->sharedMaterial()->GetColor(orvane::MaterialColorFlash::ColorProperty).a);
    Append(text, flash);
  }
  return text;
}

void PartReport::AfterFrame() { watches_.AfterFrame(engine::Time::frameCount()); }

}  // namespace runner
