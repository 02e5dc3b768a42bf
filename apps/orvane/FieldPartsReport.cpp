#include "FieldPartsReport.h"

#include <cstdio>

#include "character/machine/FsmCharacterRoutines.h"
#include "cine/CinemachineBrain.h"
#include "cine/CinemachineSmoothPath.h"
#include "cine/CinemachineVirtualCamera.h"
#include "engine/animation/PositionConstraint.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "foundation/scripting/EventScriptAsset.h"
#include "event/player/EventScriptPlayer.h"
#include "event/steps/MessageWindow.h"
#include "character/ai/ExitPointSet.h"
#include "field/map/FieldObjectPlacer.h"
#include "field/map/FieldObjectPlacerLink.h"
#include "field/objects/FieldCameraController.h"
#include "field/map/MapController.h"
#include "field/map/MapRouteGraph.h"
#include "foundation/core/services/GlobalGameState.h"
#include "foundation/state/GameState.h"
#include "field/map/StartMarker.h"
#include "foundation/core/objects/PlatformActivation.h"
#include "foundation/core/objects/PlatformTransform.h"
#include "presentation/events/EventPlayerWarmupTrigger.h"
#include "presentation/scene/MapFlagVisibility.h"
#include "ui/menu/system/EventLogToggle.h"

namespace runner {

namespace {

std::string Vector(const engine::Vector3& v) { return "(" + NumberText(v.x) + ", " + NumberText(v.y) + ", " + NumberText(v.z) + ")"; }

// Which objects carrying a T show and which are hidden (the platform rules' and the map flags' objects).
template <class T>
std::string ShownOrHidden() {
  std::string text;
  for (const auto& c : engine::Object::FindObjectsOfType<T>(true))
    Append(text, c->gameObjectPtr()->name() + (c->gameObjectPtr()->activeSelf() ? " shown" : " hidden"));
  return text;
}

// The local pose each platform transform gave its object.
std::string Poses() {
  std::string text;
  for (const auto& p : engine::Object::FindObjectsOfType<orvane::PlatformTransform>(true)) {
    const engine::Transform* t = p->transformPtr();
    Append(text, p->gameObjectPtr()->name() + " at " + Vector(t->localPosition()) + " turned " +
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
    Append(text, c->gameObjectPtr()->name() + " follows the camera's x (" + std::to_string(c->sourceCount()) + " source" +
                  (c->sourceCount() == 1 ? "" : "s") + (c->constraintActive() ? ", active" : ", inactive") + ") at x " +
                  NumberText(c->transformPtr()->position().x));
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
    Append(text, s->gameObjectPtr()->name() + " " + std::to_string(open) + " of " + std::to_string(s->Points.size()) +
                  " open, x " + NumberText(s->OpenExtremeX(false)) + " to " + NumberText(s->OpenExtremeX(true)));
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

// Whether each warm-up trigger still waits, and whether the event player is ready.
std::string Warmups() {
  std::string text;
  for (const auto& w : engine::Object::FindObjectsOfType<orvane::EventPlayerWarmupTrigger>(true)) {
    const auto& collider = w->TriggerCollider();
    Append(text, w->gameObjectPtr()->name() + (w->enabled() ? " waits" : " done") +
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
    Append(text, p->gameObjectPtr()->name() + " placer " + (p->Registry ? "has its registry" : "has no registry"));
  for (const auto& l : engine::Object::FindObjectsOfType<orvane::FieldObjectPlacerLink>())
    Append(text, l->gameObjectPtr()->name() + " link " + (l->Placer ? "has its placer" : "has no placer"));
  return text;
}

// The map event a map change leaves pending, the current map, and whether the map graph can launch it.
std::string PendingMapEvent() {
  const auto graph = orvane::GlobalGameState::MapGraph();
  if (!graph) return "";
  const auto& table = orvane::GameState::TextTableA;
  const auto pending = table.find(orvane::MapController::PendingEventKey);
  return std::string("pending ") + (pending != table.end() ? "'" + pending->second + "'" : "none") + " on map " +
         std::to_string(orvane::GlobalGameState::CurrentMapId()) + ", the map graph " +
         (graph->GetScriptLauncher() ? "has its launcher" : "has no launcher");
}

// While an event plays beside a log toggle: whether the event player's log panel is open.
std::string EventLog() {
  const auto toggle = engine::Object::FindObjectOfType<orvane::EventLogToggle>();
  if (!toggle || !orvane::EventScriptPlayer::IsPlaying()) return "";
  const auto player = orvane::EventScriptPlayer::Instance();
  const auto& script = player->CurrentScript();
  return toggle->gameObjectPtr()->name() + ": " + (script ? script->Name() : std::string("an event")) + " plays, its log " +
         (player->IsListPanelActive() ? "open" : "closed");
}

// The message window of the scene's own that the event player's scripts show their lines in (none while
// they use the player's own), and whether it shows one.
std::string Messages() {
  if (!orvane::EventScriptPlayer::HasInstance() || !orvane::EventScriptPlayer::Instance()->Context()) return "";
  const auto player = orvane::EventScriptPlayer::Instance();
  const auto window = player->Context()->MessageService.As<orvane::MessageWindow>();
  if (!window || window.raw() == player->MessageWindow.raw()) return "";
  const bool shown = window->TextPanel && window->TextPanel->activeSelf();
  return "lines go to " + window->gameObjectPtr()->name() + (shown ? ", a line shows" : ", no line shows");
}

// The field camera: whether it is the camera service, its noise gains, what it follows and its path's x.
std::string FieldCamera() {
  const auto camera = engine::Object::FindObjectOfType<orvane::FieldCameraController>();
  if (!camera) return "";
  const bool service = orvane::GlobalGameState::CameraService().raw() == static_cast<orvane::ICameraService*>(camera.get());
  std::string text = camera->gameObjectPtr()->name() + (service ? " is the camera service" : " is not the camera service");
  if (const auto* noise = camera->Noise())
    text += ", noise " + NumberText(noise->m_AmplitudeGain) + "/" + NumberText(noise->m_FrequencyGain);
  else
    text += ", no noise stage";
  const engine::Transform* follow = camera->VirtualCamera ? camera->VirtualCamera->Follow() : nullptr;
  text += follow ? ", follows " + follow->gameObjectPtr()->name() : std::string(", follows nothing");
  if (camera->Path) {
    text += ", path x";
    for (const auto& point : camera->Path->m_Waypoints) text += " " + NumberText(point.position.x);
  }
  return text;
}

}  // namespace

FieldPartsReport::FieldPartsReport() {
  watches_.Add("platform", ShownOrHidden<orvane::PlatformActivation>);
  watches_.Add("poses", Poses);
  watches_.Add("camera follow", CameraFollow);
  watches_.Add("exits", Exits);
  watches_.Add("fall recovery", FallRecovery);
  watches_.Add("map flags", ShownOrHidden<orvane::MapFlagVisibility>);
  watches_.Add("warm-up", Warmups);
  watches_.Add("placers", Placers);
  watches_.Add("map event", PendingMapEvent);
  watches_.Add("event log", EventLog);
  watches_.Add("field camera", FieldCamera);
  watches_.Add("messages", Messages);
}

void FieldPartsReport::AfterFrame() { watches_.AfterFrame(engine::Time::frameCount()); }

}  // namespace runner
