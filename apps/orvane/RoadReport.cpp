/*
 * Watches a run from the outside and prints what it sees: RoadReport follows the way from the
 * intro over the title to a new or continued game, and SaveLoadReport follows a save and the load
 * of that save. Both are polled through AfterFrame and add listeners for what polling would miss,
 * such as clicks. RoadReport settles one outcome, and only after the title was reached.
 * SaveLoadReport walks through its steps in a fixed order, at most one step a frame, and compares
 * values noted at the save with those found after the load.
 */
#include "RoadReport.h"
#include "ReportText.h"

#include <algorithm>
#include <cstdio>

#include "FieldReport.h"
#include "MilestoneReport.h"
#include "SaveLoadReport.h"

#include "addressables/AsyncOperationHandle.h"
#include "boot/AssetAddress.h"
#include "boot/title/ContinueGate.h"
#include "boot/title/IntroSequence.h"
#include "boot/scenes/SceneDirector.h"
#include "boot/title/TitleMenu.h"
#include "engine/Engine.h"
#include "engine/video/VideoPlayer.h"
#include "foundation/scripting/EventScriptAsset.h"
#include "event/player/EventScriptPlayer.h"
#include "field/stage/FieldSceneRoot.h"
#include "foundation/state/GameState.h"
#include "save/GameSaveData.h"
#include "save/SaveManager.h"
#include "ui/Button.h"
#include "ui/EventSystem.h"
#include "ui/Selectable.h"
#include "ui/hud/HudRoot.h"
#include "ui/info/save/LoadSlotListView.h"
#include "ui/info/save/SaveGameMenu.h"
#include "ui/info/save/SaveSlotListView.h"
#include "ui/menu/save/SaveSlotButton.h"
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

// Both listeners are added with this report as their owner, which is the key the destructor
// removes them by. A null director is allowed: then no switch is heard, and a continued game
// cannot be recognised.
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
  const auto intro = intro_.Get();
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
      // For a video the full length is that of its clip, 0 without a clip. A still counts its fade
      // in, hold and fade out: with a FadeDuration of 0.5 and a HoldDuration of 2 that is 3
      // seconds.
      watch.fullLength = video ? (video->clip() ? video->clip()->length() : 0.0)
                               : 2.0 * intro->FadeDuration + intro->HoldDuration;
      entries_.push_back(watch);
    }
  }
  // While the intro exists, an open dialog is taken as the one about a newer save. The flag stays
  // set, so Failure still reports it after the dialog closes.
  if (orvane::ModalMessageDialog::IsOpen()) newerSave_ = true;
  for (EntryWatch& watch : entries_) {
    if (watch.done || !watch.entry) continue;
    // An entry is timed from the first frame it is seen active to the first one it is seen
    // inactive again; done then keeps it from being reported twice.
    const bool active = watch.entry->activeSelf();
    if (active && watch.shownFrame < 0) {
      watch.shownFrame = engine::Time::frameCount();
      watch.shownTime = engine::Time::timeAsDouble();
    } else if (!active && watch.shownFrame >= 0) {
      watch.done = true;
      const double length = engine::Time::timeAsDouble() - watch.shownTime;
      // With a full length of 3 seconds, 2.96 counts as shown and 2.90 as skipped.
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
  const auto title = title_.Get();
  if (!title || !title->enabled() || (director_ && director_->IsBusy())) return;
  // Setting the frame is what makes TitleReached true: the title is reported once, and from here
  // on the two outcome handlers accept events.
  titleFrame_ = engine::Time::frameCount();
  const auto selection = title->GetDefaultSelection();
  std::printf("title: reached at frame %d, default selection %s\n", titleFrame_,
              selection ? Describe(*selection->gameObject()).c_str() : "none");
  // The continue gate: the continue button can be pressed only with a save; the focus on its fallback.
  if (const auto gate = engine::Object::FindObjectOfType<orvane::ContinueGate>()) {
    const ui::EventSystem* events = ui::EventSystem::current();
    const auto focus = events ? events->currentSelectedGameObject() : engine::Ref<engine::GameObject>();
    std::printf("title: continue gate: %s %s, focus on %s\n",
                gate->ContinueButton ? gate->ContinueButton->gameObject()->name().c_str() : "none",
                gate->ContinueButton && gate->ContinueButton->interactable() ? "can be pressed" : "cannot be pressed",
                focus ? focus->name().c_str() : "nothing");
  }
}

void RoadReport::WatchButtons() {
  // A destroyed button's address may come back with a new one: it is forgotten first.
  std::erase_if(buttons_, [this](const engine::Ref<ui::Button>& b) {
    // Left in known_, the old address would make a new button there look known, and it would get
    // no listener.
    if (b) return false;
    known_.erase(b.raw());
    return true;
  });
  for (const auto& button : engine::Object::FindObjectsOfType<ui::Button>(true)) {
    if (!known_.insert(button.raw()).second) continue;
    buttons_.push_back(button);
    // The listener holds a reference of its own and tests it, so a click that arrives after the
    // button is gone prints nothing.
    engine::Ref<ui::Button> watched = button;
    button->onClick().AddListener([watched] {
      if (watched)
        std::printf("button: %s pressed at frame %d\n", Describe(*watched->gameObject()).c_str(),
                    engine::Time::frameCount());
    });
  }
}

// A new game is known by the opening script: other scripts, and a start before the title is
// reached, are ignored. The first outcome stands; since OnSwitchCompleted makes the same test, a
// scene switch that follows a new game does not turn it into a continued one.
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

// Worked out anew on each call from newerSave_ and the present state of the slots and the script
// handle. The first slot with a newer save is named; if none is found, the dialog alone is
// reported.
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

// The save-load steps (SaveLoadReport.h).
namespace runner {

namespace {

// How far (in metres) the loaded character may stand from where the save was made.
constexpr float kSamePlace = 0.1f;

std::string Text(const engine::Ref<ui::TMP_Text>& text) { return text ? text->text() : std::string(); }

// The enabled save or load screen's rows.
template <class View>
std::vector<engine::Ref<orvane::SaveSlotButton>> RowsOf() {
  const auto view = engine::Object::FindObjectOfType<View>();
  return view && view->isActiveAndEnabled() ? view->Rows : std::vector<engine::Ref<orvane::SaveSlotButton>>();
}

// Null stands for no slot list, an index past its end and an empty slot alike.
std::shared_ptr<const orvane::GameSaveData> CachedSlot(size_t slot) {
  const auto slots = orvane::SaveManager::Slots();
  return slots && slot < slots->size() ? (*slots)[slot] : nullptr;
}

}  // namespace

SaveLoadReport::SaveLoadReport() = default;

// The names tell what a step waits for, as they fill the failure texts: a run that ends in
// Step::Save says the step 'slot saved' had not finished.
std::string SaveLoadReport::StepName(Step step) {
  switch (step) {
    case Step::Open: return "screen opened";
    case Step::Save: return "slot saved";
    case Step::Choose: return "slot chosen";
    case Step::TearDown: return "teardown done";
    case Step::Load: return "load finished";
    case Step::Done: break;
  }
  return "done";
}

std::optional<std::string> SaveLoadReport::Unfinished() const {
  if (Finished()) return std::nullopt;
  return "the save-load step '" + StepName(step_) + "' had not finished when the frames ran out";
}

// Does nothing more after a failure or the last step. CheckSubmitted runs first so that the steps
// see whether a dialog was open in this frame; a step that sets the next one leaves it for the
// next frame.
void SaveLoadReport::AfterFrame(const FieldReport& field) {
  if (failure_ || Finished()) return;
  CheckSubmitted();
  WatchRows();
  switch (step_) {
    case Step::Open: WatchOpen(); break;
    case Step::Save: WatchSave(); break;
    case Step::Choose: WatchChoice(); break;
    case Step::TearDown: WatchTearDown(); break;
    case Step::Load: WatchLoad(field); break;
    case Step::Done: break;
  }
}

// Each row of the screens is watched for its submission: a row the screen takes opens the question.
void SaveLoadReport::WatchRows() {
  std::erase_if(watchedRows_, [](const engine::Ref<ui::Button>& b) { return !b; });
  const auto watch = [this](const std::vector<engine::Ref<orvane::SaveSlotButton>>& rows, bool load) {
    for (size_t i = 0; i < rows.size(); ++i) {
      const auto button = rows[i] ? rows[i]->Button : engine::Ref<ui::Button>();
      if (!button || std::find(watchedRows_.begin(), watchedRows_.end(), button) != watchedRows_.end()) continue;
      watchedRows_.push_back(button);
      const int slot = static_cast<int>(i);
      button->onClick().AddListener([this, slot, load] {
        // A new submission replaces the last and clears asked_, so the answer to an earlier
        // question cannot count for this one. The slot is the row's index in its list.
        submitted_ = Submitted{slot, load, engine::Time::frameCount()};
        asked_ = false;
        // What a load tears down: the HUD and the field root standing when the row was taken.
        if (load) {
          // Noted at the click because both are compared later by identity: WatchTearDown waits
          // for this HUD to go, and WatchLoad for a field root other than this one.
          hudAtChoice_ = engine::Object::FindObjectOfType<orvane::HudRoot>();
          rootAtChoice_ = engine::Object::FindObjectOfType<orvane::FieldSceneRoot>();
        }
      });
    }
  };
  watch(RowsOf<orvane::SaveSlotListView>(), false);
  watch(RowsOf<orvane::LoadSlotListView>(), true);
}

// Tells a refused row from one that asked its question. asked_ records that a dialog was seen open
// since the click, and stays set after it closes for WatchChoice to read.
void SaveLoadReport::CheckSubmitted() {
  if (!submitted_) return;
  if (orvane::ModalMessageDialog::IsOpen()) {
    asked_ = true;
    return;
  }
  // Asked (and perhaps answered): the steps tell what came of it.
  if (asked_) return;
  // The frame after a submission shows its question; a row that asks none was refused.
  if (engine::Time::frameCount() > submitted_->frame) {
    failure_ = "the save-load step '" + StepName(step_) + "' failed: the " + (submitted_->load ? "load" : "save") +
               " screen refused slot " + std::to_string(submitted_->slot);
    submitted_.reset();
  }
}

void SaveLoadReport::WatchOpen() {
  const auto menu = engine::Object::FindObjectOfType<orvane::SaveGameMenu>();
  if (!menu || !menu->isActiveAndEnabled()) return;
  // The cached saves at this moment are the baseline WatchSave compares with; holding them keeps
  // their addresses from being reused by a newer save.
  slotsAtOpen_.clear();
  for (size_t i = 0; i < orvane::SaveManager::SlotCount; ++i) slotsAtOpen_.push_back(CachedSlot(i));
  std::printf("save-load: screen opened at frame %d\n", engine::Time::frameCount());
  step_ = Step::Save;
}

// Saved once a slot's cached save changed and its row shows it.
void SaveLoadReport::WatchSave() {
  const auto rows = RowsOf<orvane::SaveSlotListView>();
  for (size_t i = 0; i < slotsAtOpen_.size() && i < rows.size(); ++i) {
    const auto save = CachedSlot(i);
    // The cached save is compared by identity, not by content, so a slot overwritten with equal
    // values still counts once the cache holds a new object.
    if (!save || save == slotsAtOpen_[i] || !rows[i] || !rows[i]->IsFilled()) continue;
    const auto& row = rows[i];
    if (Text(row->LabelText).empty()) continue;
    savedSlot_ = static_cast<int>(i);
    savedData_ = save;
    saved_ = {orvane::GameState::Money, orvane::GameState::DayNumber, orvane::GameState::Flags.Counters.size(),
              FieldReport::ControlledPosition()};
    const engine::Vector3 at = save->LastMap ? engine::Vector3(save->LastMap->PositionX, save->LastMap->PositionY,
                                                               save->LastMap->PositionZ)
                                             : engine::Vector3();
    std::printf("save-load: slot %d saved at frame %d, map %d, position %s, row \"%s\" \"%s\" \"%s\"\n", savedSlot_,
                engine::Time::frameCount(), SavedMapId(*save), PositionText(at).c_str(), Text(row->LabelText).c_str(),
                Text(row->DateText).c_str(), Text(row->PlayTimeText).c_str());
    step_ = Step::Choose;
    return;
  }
}

// Chosen once the load screen's question was answered yes: the menu closes and the loader starts.
void SaveLoadReport::WatchChoice() {
  if (!submitted_ || !submitted_->load || !asked_ || orvane::ModalMessageDialog::IsOpen()) return;
  // Yes closes the system menu with the screen; no leaves it open.
  const auto view = engine::Object::FindObjectOfType<orvane::LoadSlotListView>();
  // After a no the step goes on waiting, and another row may be taken.
  if (view && view->isActiveAndEnabled()) return;
  chosenSlot_ = submitted_->slot;
  std::printf("save-load: slot %d chosen at frame %d\n", chosenSlot_, engine::Time::frameCount());
  // A save to slot 2 followed by a choice of slot 1 fails here, since comparing with the values of
  // another save would tell nothing.
  if (chosenSlot_ != savedSlot_)
    failure_ = "the save-load step 'slot chosen' failed: slot " + std::to_string(chosenSlot_) +
               " was chosen, the save went to slot " + std::to_string(savedSlot_);
  step_ = Step::TearDown;
}

void SaveLoadReport::WatchTearDown() {
  // The reference tests false once the HUD is destroyed. With no HUD at the choice it is empty
  // from the start, and the step ends at once.
  if (hudAtChoice_) return;
  std::printf("save-load: teardown done at frame %d\n", engine::Time::frameCount());
  step_ = Step::Load;
}

// Finished once a new field root has started on the saved map and a new HUD stands.
void SaveLoadReport::WatchLoad(const FieldReport& field) {
  const auto root = engine::Object::FindObjectOfType<orvane::FieldSceneRoot>();
  const auto hud = engine::Object::FindObjectOfType<orvane::HudRoot>();
  const auto director = orvane::SceneDirector::HasInstance() ? orvane::SceneDirector::Instance() : nullptr;
  // The old field root may still be found while the load runs, hence the test against
  // rootAtChoice_; a busy director holds the step back as well.
  if (!root || root == rootAtChoice_ || !hud || !field.Done() || (director && director->IsBusy())) return;
  const engine::Vector3 at = FieldReport::ControlledPosition().value_or(engine::Vector3());
  // Collects the names of the values that differ. A position 0.06 metres off passes and one 0.15
  // off does not; without a position noted at the save it is not compared.
  std::vector<std::string> differ;
  // The load puts the character back on the ground where it stood, within a step of the navigation.
  if (saved_.position && engine::Vector3::Distance(*saved_.position, at) > kSamePlace) differ.push_back("position");
  if (orvane::GameState::Money != saved_.money) differ.push_back("money");
  if (orvane::GameState::DayNumber != saved_.day) differ.push_back("day");
  // saved_ holds the number of counters, so the flags are compared by that number and not by their
  // contents.
  if (orvane::GameState::Flags.Counters.size() != saved_.flags) differ.push_back("flags");
  std::string verdict;
  for (const std::string& name : differ) verdict += (verdict.empty() ? "" : ", ") + name;
  std::printf("save-load: load finished at frame %d, scene %s, position %s, money %d, day %d, flags %zu: %s\n",
              engine::Time::frameCount(), engine::SceneManager::GetActiveScene().name().c_str(), PositionText(at).c_str(),
              orvane::GameState::Money, orvane::GameState::DayNumber, orvane::GameState::Flags.Counters.size(),
              verdict.empty() ? "match" : (verdict + " differ").c_str());
  if (!differ.empty())
    failure_ = "the save-load step 'load finished' failed: " + verdict + " differ from the values saved to slot " +
               std::to_string(savedSlot_);
  step_ = Step::Done;
}

}  // namespace runner
