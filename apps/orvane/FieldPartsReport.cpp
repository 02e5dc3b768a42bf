#include "FieldPartsReport.h"

#include <cstdio>

#include "character/machine/FsmCharacterRoutines.h"
#include "cine/CinemachineBrain.h"
#include "engine/animation/PositionConstraint.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "event/player/EventScriptPlayer.h"
#include "field/map/ExitPointSet.h"
#include "field/map/FieldObjectPlacer.h"
#include "field/map/FieldObjectPlacerLink.h"
#include "field/map/StartMarker.h"
#include "foundation/core/objects/PlatformActivation.h"
#include "foundation/core/objects/PlatformTransform.h"
#include "presentation/events/EventPlayerWarmupTrigger.h"
#include "presentation/scene/MapFlagVisibility.h"

namespace runner {

namespace {

std::string Number(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
  return text;
}

std::string Vector(const engine::Vector3& v) { return "(" + Number(v.x) + ", " + Number(v.y) + ", " + Number(v.z) + ")"; }

void Add(std::string& text, const std::string& part) { text += (text.empty() ? "" : ", ") + part; }

// Which objects the platform rules left shown and hidden.
std::string Platform() {
  std::string text;
  for (const auto& a : engine::Object::FindObjectsOfType<orvane::PlatformActivation>(true))
    Add(text, a->gameObjectPtr()->name() + (a->gameObjectPtr()->activeSelf() ? " shown" : " hidden"));
  return text;
}

// The local pose each platform transform gave its object.
std::string Poses() {
  std::string text;
  for (const auto& p : engine::Object::FindObjectsOfType<orvane::PlatformTransform>(true)) {
    const engine::Transform* t = p->transformPtr();
    Add(text, p->gameObjectPtr()->name() + " at " + Vector(t->localPosition()) + " turned " +
                  Vector(t->localEulerAngles()) + " scaled " + Vector(t->localScale()));
  }
  return text;
}

// The objects whose position constraint follows the camera brain, and the X it gives them.
std::string CameraFollow() {
  const auto brain = engine::Object::FindObjectOfType<cine::CinemachineBrain>();
  if (!brain) return "";
  std::string text;
  for (const auto& c : engine::Object::FindObjectsOfType<engine::PositionConstraint>()) {
    int follows = 0;
    for (int i = 0; i < c->sourceCount(); ++i)
      if (c->GetSource(i).sourceTransform().get() == brain->transformPtr()) ++follows;
    if (follows == 0) continue;
    Add(text, c->gameObjectPtr()->name() + " follows the camera's x (" + std::to_string(c->sourceCount()) + " source" +
                  (c->sourceCount() == 1 ? "" : "s") + (c->constraintActive() ? ", active" : ", inactive") + ") at x " +
                  Number(c->transformPtr()->position().x));
  }
  return text;
}

// The open exit points' extremes of each set.
std::string Exits() {
  std::string text;
  for (const auto& s : engine::Object::FindObjectsOfType<orvane::ExitPointSet>()) {
    int open = 0;
    for (const auto& p : s->Points)
      if (p.Point && p.Kind != orvane::ExitPoint::ClosedKind) ++open;
    Add(text, s->gameObjectPtr()->name() + " " + std::to_string(open) + " of " + std::to_string(s->Points.size()) +
                  " open, x " + Number(s->OpenExtremeX(false)) + " to " + Number(s->OpenExtremeX(true)));
  }
  return text;
}

// Where a character that fell beside the ground would be put back, while a start marker stands.
std::string FallRecovery() {
  const auto marker = engine::Object::FindObjectOfType<orvane::StartMarker>();
  if (!marker) return "";
  const engine::Vector3 fall(100.0f, -30.0f, 9.0f);
  return "a fall at " + Vector(fall) + " is put back at " + Vector(orvane::FsmCharacterRoutines::FallRecoveryTarget(fall)) +
         " (" + marker->gameObjectPtr()->name() + ")";
}

// Which map-flag objects show.
std::string MapFlags() {
  std::string text;
  for (const auto& v : engine::Object::FindObjectsOfType<orvane::MapFlagVisibility>(true))
    Add(text, v->gameObjectPtr()->name() + (v->gameObjectPtr()->activeSelf() ? " shown" : " hidden"));
  return text;
}

// Whether each warm-up trigger still waits, and whether the event player is ready.
std::string Warmups() {
  std::string text;
  for (const auto& w : engine::Object::FindObjectsOfType<orvane::EventPlayerWarmupTrigger>(true)) {
    const auto& collider = w->TriggerCollider();
    Add(text, w->gameObjectPtr()->name() + (w->enabled() ? " waits" : " done") +
                  (collider ? (collider->enabled() ? " (collider on)" : " (collider off)") : " (no collider)"));
  }
  if (text.empty()) return text;
  const bool ready = orvane::EventScriptPlayer::HasInstance() && orvane::EventScriptPlayer::Instance()->IsInitialized();
  return text + (ready ? ", the event player is ready" : ", no event player ready");
}

// Each placer's registry and each link's placer.
std::string Placers() {
  std::string text;
  for (const auto& p : engine::Object::FindObjectsOfType<orvane::FieldObjectPlacer>())
    Add(text, p->gameObjectPtr()->name() + " placer " + (p->Registry ? "has its registry" : "has no registry"));
  for (const auto& l : engine::Object::FindObjectsOfType<orvane::FieldObjectPlacerLink>())
    Add(text, l->gameObjectPtr()->name() + " link " + (l->Placer ? "has its placer" : "has no placer"));
  return text;
}

}  // namespace

FieldPartsReport::FieldPartsReport() {
  watches_.push_back({"platform", Platform, {}});
  watches_.push_back({"poses", Poses, {}});
  watches_.push_back({"camera follow", CameraFollow, {}});
  watches_.push_back({"exits", Exits, {}});
  watches_.push_back({"fall recovery", FallRecovery, {}});
  watches_.push_back({"map flags", MapFlags, {}});
  watches_.push_back({"warm-up", Warmups, {}});
  watches_.push_back({"placers", Placers, {}});
}

void FieldPartsReport::AfterFrame() {
  for (Watch& w : watches_) {
    std::string now = w.text();
    if (now == w.last) continue;
    w.last = std::move(now);
    if (!w.last.empty())
      std::printf("field part: frame %d %s %s\n", engine::Time::frameCount(), w.what.c_str(), w.last.c_str());
  }
}

}  // namespace runner
