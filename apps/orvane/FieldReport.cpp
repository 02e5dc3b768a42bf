/*
 * Follows the start of a field scene frame by frame and prints each step once. AfterFrame notices
 * a new root, lets Reset begin a fresh record, then reads new log entries, stage progress and the
 * input state, in that order. The record closes when input is back and stays closed until a root
 * with another instance id turns up. Unfinished and Failure read that record alone, while
 * PrintSummary also asks the live scene, so its counts are those of the moment it is called.
 */
#include "FieldReport.h"
#include "ReportText.h"

#include <cstdio>

#include "boot/scenes/SceneDirector.h"
#include "character/player/PlayerController.h"
#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "field/area/AreaDefinitionAsset.h"
#include "field/area/PersistentEventCharacterRegistry.h"
#include "field/objects/SceneObjectDirectory.h"
#include "field/stage/FieldSceneRoot.h"
#include "foundation/character/CharacterBase.h"
#include "foundation/character/CharacterComponent.h"
#include "foundation/core/services/GlobalGameState.h"
#include "foundation/state/GameState.h"
#include "gameplay/status/CharacterStatusRegistry.h"
#include "input/InputHub.h"
#include "input/InputLock.h"
#include "presentation/scene/NamedObjectRegistry.h"
#include "presentation/sound/SoundHelper.h"

namespace runner {

namespace {

// The scene's object registry, null before the scene's directory woke.
const orvane::SceneNamedObjectRegistry* Registry() {
  // The pointer is borrowed from the directory, so the callers here fetch it anew on each call and
  // do not keep it.
  const auto directory = orvane::GlobalGameState::SceneObjects();
  return directory && directory->Registry ? directory->Registry.get() : nullptr;
}

}  // namespace

std::string FieldReport::StageName(int stage) {
  switch (stage) {
    case 0: return "stage 0 (waiting for the boot)";
    case 1: return "stage 1 (map graph, stage root, area definition)";
    case 2: return "stage 2 (map objects, fixed prefabs, player, characters, asset preload)";
    case 3: return "stage 3 (exit hub, effects, lighting, music)";
    default: return "stage 4 (handing input back)";
  }
}

void FieldReport::Reset(const engine::Ref<orvane::FieldSceneRoot>& root) {
  root_ = root;
  // The id is kept beside the reference because log entries name their context by id, and because
  // it tells a new root from the one already followed.
  rootId_ = root->GetInstanceID();
  scene_ = engine::SceneManager::GetActiveScene().name();
  reachedFrame_ = engine::Time::frameCount();
  stage_ = 0;
  for (int& f : stageEnd_) f = -1;
  doneFrame_ = -1;
  error_.clear();
  positionAtStart_.reset();
  // Only entries logged from here on count, so an exception of an earlier scene is not charged to
  // this start.
  logSeen_ = engine::Debug::Captured().size();
  std::printf("field: scene %s reached at frame %d\n", scene_.c_str(), reachedFrame_);
}

// Looks only at entries added since the last call: with logSeen_ at 12 and 15 entries, it reads
// 12, 13 and 14. An exception counts if its context is the root or its message names
// FieldSceneRoot. With several matches the last one is kept.
void FieldReport::TakeError() {
  const auto log = engine::Debug::Captured();
  for (size_t i = logSeen_; i < log.size(); ++i)
    if (log[i].type == engine::LogType::Exception &&
        (log[i].contextId == rootId_ || log[i].message.find("FieldSceneRoot") != std::string::npos))
      error_ = log[i].message;
  logSeen_ = log.size();
}

void FieldReport::AfterFrame() {
  const engine::Ref<orvane::FieldSceneRoot> root(rootSighting_.Get());
  // A root with the known id leaves the record alone, so a finished start is not begun again on
  // the next frame.
  if (root && (!root_ || root->GetInstanceID() != rootId_)) Reset(root);
  if (!root_ || Done()) return;
  TakeError();
  const int stage = root_->StageReached();
  const int frame = engine::Time::frameCount();
  // Catches up when several stages pass within one frame: with stage_ at 1 and the root at 3,
  // stages 1 and 2 both end on this frame. Stage 0 is passed without a line. The root's number has
  // to stay at 4 or below, since stageEnd_ has four slots.
  for (; stage_ < stage; ++stage_) {
    if (stage_ >= 1) {
      stageEnd_[stage_] = frame;
      std::printf("field: stage %d ended at frame %d\n", stage_, frame);
    }
  }
  // Input is back once the start ended outside a scene switch with the menus' lock off.
  const bool switching = orvane::SceneDirector::HasInstance() && orvane::SceneDirector::Instance()->IsSwitching();
  if (stage >= 4 && !switching && !orvane::InputHub::HasLock(orvane::InputLock::Ui)) {
    doneFrame_ = frame;
    // Taken on the frame input returns, before the player can steer away, so the summary can set
    // it beside the position at the end.
    positionAtStart_ = ControlledPosition();
    std::printf("field: input handed back at frame %d\n", frame);
  }
}

// Empty both when no root was ever found and when the start is done. A recorded error outranks the
// other two reasons, and the last wording fits only a call made after the final frame.
std::optional<std::string> FieldReport::Unfinished() const {
  if (!Entered() || Done()) return std::nullopt;
  std::string text = "the field start of scene " + scene_ + " stopped at " + StageName(stage_);
  if (!error_.empty()) return text + ": " + error_;
  if (stage_ >= 4) return text + ": input was not handed back";
  return text + ": it had not ended when the frames ran out";
}

// Unlike Unfinished, this stays empty for a start that is merely still running, so it can be asked
// during the run.
std::optional<std::string> FieldReport::Failure() const {
  if (error_.empty() || Done()) return std::nullopt;
  return Unfinished();
}

FieldReport::Placement FieldReport::Objects() const {
  Placement p;
  const auto area = orvane::GlobalGameState::CurrentArea();
  const auto* registry = Registry();
  if (!area) return p;
  // An entry counts as placed when the registry knows its attachment. Without a registry each
  // entry counts as skipped, and without an area both counts stay 0.
  for (const auto& entry : area->PlacedObjects) ++((registry && registry->TryGetObject(entry.Attachment)) ? p.placed : p.skipped);
  return p;
}

FieldReport::Placement FieldReport::Characters() const {
  Placement p;
  const auto area = orvane::GlobalGameState::CurrentArea();
  const auto* registry = Registry();
  if (!area) return p;
  // Characters are registered under their id as decimal text, so id 12 is looked up as "12".
  for (const auto& entry : area->PlacedCharacters)
    ++((registry && registry->TryGetCharacter(std::to_string(entry.CharacterId))) ? p.placed : p.skipped);
  return p;
}

FieldReport::Placement FieldReport::PersistentCharacters() const {
  Placement p;
  const auto* registry = Registry();
  for (const auto& entry : orvane::PersistentEventCharacterRegistry::Entries) {
    // Entries of other maps count neither as placed nor as skipped.
    if (entry.MapId != orvane::GlobalGameState::CurrentMapId()) continue;
    ++((registry && registry->TryGetCharacter(std::to_string(entry.CharaId))) ? p.placed : p.skipped);
  }
  return p;
}

std::optional<engine::Vector3> FieldReport::ControlledPosition() {
  const auto* registry = Registry();
  if (!registry) return std::nullopt;
  const auto player =
      registry->TryGetObject(orvane::PlayerController::ObjectName).As<orvane::PlayerController>();
  if (!player) return std::nullopt;
  const auto& character = player->ControlledCharacter ? player->ControlledCharacter : player->Partner;
  if (!character) return std::nullopt;
  return character->transform()->position();
}

void FieldReport::PrintSummary() const {
  if (!Entered()) return;
  const Placement objects = Objects(), characters = Characters(), persistent = PersistentCharacters();
  std::printf("field objects: %d placed, %d skipped\n", objects.placed, objects.skipped);
  std::printf("field characters: %d placed, %d skipped; persistent %d placed, %d skipped\n", characters.placed,
              characters.skipped, persistent.placed, persistent.skipped);
  std::optional<int64_t> body;
  if (orvane::CharacterStatusRegistry::HasInstance()) {
    const auto& component = orvane::CharacterStatusRegistry::Instance()->ActiveBodyComponent;
    if (component && component->Calculator) body = component->Calculator->CharacterId();
  }
  std::printf("active body: %s\n", body ? std::to_string(*body).c_str() : "none");
  const auto now = ControlledPosition();
  // The text is a temporary that lives until the printf call ends, so the whole expression has to
  // stay inside the call. A position missing at only one of the two moments reads "none" there.
  std::printf("controlled character: %s\n", positionAtStart_ || now
                                                 ? ((positionAtStart_ ? PositionText(*positionAtStart_) : std::string("none")) +
                                                    " when input came back, " + (now ? PositionText(*now) : std::string("none")) +
                                                    " at the end")
                                                       .c_str()
                                                 : "none");
  const std::string& music = orvane::SoundHelper::CurrentMusicName();
  std::printf("music: %s\n", music.empty() ? "none" : music.c_str());
  std::printf("input locks: %s\n", orvane::ToString(orvane::InputHub::Locks()).c_str());
  std::printf("play time: %.2f s\n", orvane::GlobalGameState::PlayTimeSeconds());
}

}  // namespace runner
