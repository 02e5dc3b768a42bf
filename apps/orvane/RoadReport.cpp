#include "RoadReport.h"

#include <algorithm>
#include <cstdio>

#include "addressables/AsyncOperationHandle.h"
#include "boot/AssetAddress.h"
#include "boot/title/IntroSequence.h"
#include "boot/scenes/SceneDirector.h"
#include "boot/title/TitleMenu.h"
#include "engine/Engine.h"
#include "engine/video/VideoPlayer.h"
#include "event/EventScriptAsset.h"
#include "event/player/EventScriptPlayer.h"
#include "foundation/state/GameState.h"
#include "save/GameSaveData.h"
#include "save/SaveManager.h"
#include "ui/Button.h"
#include "ui/Selectable.h"
#include "ui/menu/system/ModalMessageDialog.h"
#include "ui/tmp/TMP_Text.h"

namespace runner {

namespace {

// An entry counts as shown when it ran to within this of its full length.
constexpr double kShownTolerance = 0.05;

// The object's name, with its label's text when it has one: NewGame "New Game".
std::string Describe(const engine::GameObject& object) {
  std::string text = object.name();
  if (const auto label = object.GetComponentInChildren<ui::TMP_Text>(true); label && !label->text().empty())
    text += " \"" + label->text() + "\"";
  return text;
}

}  // namespace

RoadReport::RoadReport(engine::Ref<orvane::SceneDirector> director) : director_(std::move(director)) {
  orvane::EventScriptPlayer::EventStarted().Add([this] { OnEventStarted(); }, this);
  if (director_)
    director_->SwitchCompleted.Add([this](const std::string& from, const std::string& to) { OnSwitchCompleted(from, to); },
                                   this);
}

RoadReport::~RoadReport() {
  orvane::EventScriptPlayer::EventStarted().RemoveOwner(this);
  if (director_) director_->SwitchCompleted.RemoveOwner(this);
}

void RoadReport::AfterFrame() {
  WatchIntro();
  WatchTitle();
  WatchButtons();
}

void RoadReport::WatchIntro() {
  const auto intro = engine::Object::FindObjectOfType<orvane::IntroSequence>();
  if (!intro) return;
  if (!introFound_) {
    introFound_ = true;
    for (size_t i = 0; i < intro->Entries.size(); ++i) {
      EntryWatch watch;
      watch.entry = intro->Entries[i];
      watch.index = static_cast<int>(i);
      const auto video = watch.entry ? watch.entry->GetComponentInChildren<engine::VideoPlayer>(true)
                                     : engine::Ref<engine::VideoPlayer>();
      watch.video = static_cast<bool>(video);
      watch.fullLength = video ? (video->clip() ? video->clip()->length() : 0.0)
                               : 2.0 * intro->FadeDuration + intro->HoldDuration;
      entries_.push_back(watch);
    }
  }
  if (orvane::ModalMessageDialog::IsOpen()) newerSave_ = true;
  for (EntryWatch& watch : entries_) {
    if (watch.done || !watch.entry) continue;
    const bool active = watch.entry->activeSelf();
    if (active && watch.shownFrame < 0) {
      watch.shownFrame = engine::Time::frameCount();
      watch.shownTime = engine::Time::timeAsDouble();
    } else if (!active && watch.shownFrame >= 0) {
      watch.done = true;
      const double length = engine::Time::timeAsDouble() - watch.shownTime;
      const bool shown = length + kShownTolerance >= watch.fullLength;
      std::printf("intro: entry %d %s (%s) %s %.2f s of %.2f s, frames %d-%d\n", watch.index,
                  watch.entry->name().c_str(), watch.video ? "video" : "still",
                  shown ? "shown for" : "skipped after", length, watch.fullLength, watch.shownFrame,
                  engine::Time::frameCount());
    }
  }
}

void RoadReport::WatchTitle() {
  if (TitleReached()) return;
  // Reached once its menu takes input and the switch to it has ended.
  const auto title = engine::Object::FindObjectOfType<orvane::TitleMenu>();
  if (!title || !title->enabled() || (director_ && director_->IsBusy())) return;
  titleFrame_ = engine::Time::frameCount();
  const auto selection = title->GetDefaultSelection();
  std::printf("title: reached at frame %d, default selection %s\n", titleFrame_,
              selection ? Describe(*selection->gameObject()).c_str() : "none");
}

void RoadReport::WatchButtons() {
  std::erase_if(buttons_, [](const engine::Ref<ui::Button>& b) { return !b; });
  for (const auto& button : engine::Object::FindObjectsOfType<ui::Button>(true)) {
    const bool known = std::any_of(buttons_.begin(), buttons_.end(),
                                   [&](const engine::Ref<ui::Button>& b) { return b.raw() == button.raw(); });
    if (known) continue;
    buttons_.push_back(button);
    engine::Ref<ui::Button> watched = button;
    button->onClick().AddListener([watched] {
      if (watched)
        std::printf("button: %s pressed at frame %d\n", Describe(*watched->gameObject()).c_str(),
                    engine::Time::frameCount());
    });
  }
}

void RoadReport::OnEventStarted() {
  if (outcome_ != Outcome::None || !TitleReached()) return;
  const auto player = orvane::EventScriptPlayer::Instance();
  const auto& script = player ? player->CurrentScript() : engine::Ref<orvane::EventScriptAsset>();
  if (!script || script->Name() != orvane::TitleMenu::OpeningScriptName) return;
  outcome_ = Outcome::NewGame;
  outcomeFrame_ = engine::Time::frameCount();
  outcomeScript_ = script->Name();
  slot_ = orvane::GameState::CurrentSave ? orvane::GameState::CurrentSave->Slot() : -1;
}

void RoadReport::OnSwitchCompleted(const std::string& from, const std::string& to) {
  if (outcome_ != Outcome::None || !TitleReached() || from != orvane::IntroSequence::TitleSceneName) return;
  outcome_ = Outcome::Continued;
  outcomeFrame_ = engine::Time::frameCount();
  outcomeScene_ = to;
  slot_ = orvane::GameState::CurrentSave ? orvane::GameState::CurrentSave->Slot() : -1;
}

std::optional<std::string> RoadReport::Failure() const {
  if (newerSave_) {
    if (const auto slots = orvane::SaveManager::Slots())
      for (const auto& save : *slots)
        if (save && save->IsProgressAbove8())
          return "slot " + std::to_string(save->Slot()) + " holds a save of a newer format (version " +
                 std::to_string(save->FormatVersion) + "); the intro stops at its quitting dialog";
    return "a save of a newer format stops the intro at its quitting dialog";
  }
  const auto& handle = orvane::TitleMenu::OpeningScriptHandle();
  if (handle.IsValid() && handle.IsDone() && handle.Status() != addressables::AsyncOperationStatus::Succeeded)
    return "the opening script '" + orvane::AssetAddress::EventScript(orvane::TitleMenu::OpeningScriptName) +
           "' could not be loaded";
  return std::nullopt;
}

void RoadReport::PrintOutcome() const {
  switch (outcome_) {
    case Outcome::NewGame:
      std::printf("outcome: new game in slot %d, opening script %s handed over at frame %d\n", slot_,
                  outcomeScript_.c_str(), outcomeFrame_);
      break;
    case Outcome::Continued:
      std::printf("outcome: continued from slot %d into scene %s at frame %d\n", slot_, outcomeScene_.c_str(),
                  outcomeFrame_);
      break;
    case Outcome::None:
      std::printf("outcome: no save (%s)\n", TitleReached() ? "no game was started" : "the title was not reached");
      break;
  }
}

std::string RoadReport::GameLine() const {
  switch (outcome_) {
    case Outcome::NewGame: return "new game in slot " + std::to_string(slot_);
    case Outcome::Continued: return "continued from slot " + std::to_string(slot_);
    case Outcome::None: break;
  }
  return "none";
}

}  // namespace runner
