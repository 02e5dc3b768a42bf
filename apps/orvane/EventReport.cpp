/*
 * Checks the bundled event scripts against the registered commands and follows the scripts that
 * the player runs. The player's start event takes a snapshot, AfterFrame adds the play modes seen
 * meanwhile, and the finish event turns both into one printed line and raises the counters. The
 * remaining queries ask the player for faults, a script still running or an empty queue.
 */
#include "EventReport.h"

#include <algorithm>
#include <cstdio>
#include <system_error>
#include <vector>

#include "engine/Engine.h"
#include "engine/content/AssetFiles.h"
#include "event/CommandTypeRegistry.h"
#include "foundation/scripting/EventScriptAsset.h"
#include "event/ScriptCommand.h"
#include "event/player/EventScriptPlayer.h"
#include "foundation/state/GameState.h"

namespace runner {

namespace {

// There is no default case, so a compiler can warn when a new mode lacks a name; a value outside
// the enum gives "?".
const char* ModeName(orvane::PlayMode mode) {
  switch (mode) {
    case orvane::PlayMode::Normal: return "Normal";
    case orvane::PlayMode::Auto: return "Auto";
    case orvane::PlayMode::Skip: return "Skip";
  }
  return "?";
}

std::string RunningKeywords(const orvane::EventScriptPlayer& player) {
  std::string text;
  for (const auto& command : player.RunningCommands()) {
    if (!text.empty()) text += ", ";
    text += command->Name + " (line " + std::to_string(command->LineIndex) + ")";
  }
  return text.empty() ? "none" : text;
}

bool IsBlank(const std::string& text) { return text.find_first_not_of(" \t\r\n") == std::string::npos; }

}  // namespace

// The handlers hold this object's address, and it is also given as the owner so that the
// destructor can take both handlers away again.
EventReport::EventReport() {
  orvane::EventScriptPlayer::EventStarted().Add([this] { OnStarted(); }, this);
  orvane::EventScriptPlayer::EventFinished().Add([this] { OnFinished(); }, this);
}

// Without this the player's events would call into a destroyed report.
EventReport::~EventReport() {
  orvane::EventScriptPlayer::EventStarted().RemoveOwner(this);
  orvane::EventScriptPlayer::EventFinished().RemoveOwner(this);
}

std::optional<std::string> EventReport::CheckBundledScripts(const std::filesystem::path& content) {
  const std::filesystem::path folder = content / "event" / "scripts";
  // The error code keeps the folder check from throwing. Content without a scripts folder is no
  // fault and ends the check with nothing to report.
  std::error_code ec;
  if (!std::filesystem::is_directory(folder, ec)) return std::nullopt;
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
    if (entry.path().extension() == ".asset") files.push_back(entry.path());
  // A directory is walked in no fixed order, so sorting makes the same fault come first on each
  // run.
  std::sort(files.begin(), files.end());
  // A type without a Create function does not count, so a script that names it is reported like an
  // unknown keyword.
  std::set<std::string> keywords;
  for (const auto& type : orvane::CommandTypeRegistry::Registered())
    if (type->Create) keywords.insert(type->Name);
  for (const auto& file : files) {
    const auto loaded = engine::AssetFiles::DataAsset(file);
    // The cast gives null for an asset of another kind as well as for one that did not load; both
    // end in the fault below.
    const auto script = std::dynamic_pointer_cast<orvane::EventScriptAsset>(loaded.asset);
    if (!script || !loaded.problems.empty())
      return "content fault: the event script " + file.string() + " does not load: " +
             (loaded.problems.empty() ? loaded.error : loaded.problems.front());
    for (size_t i = 0; i < script->Lines.size(); ++i) {
      const std::string& keyword = script->Lines[i].Command;
      if (IsBlank(keyword) || keywords.contains(keyword)) continue;
      return "content fault: event script " + script->Name() + " line " + std::to_string(i) + " names '" + keyword +
             "', which no command class has";
    }
  }
  return std::nullopt;
}

void EventReport::OnStarted() {
  const auto player = orvane::EventScriptPlayer::Instance();
  const auto& script = player->CurrentScript();
  Playing now;
  now.name = script ? script->Name() : std::string("?");
  now.lines = script ? script->Lines.size() : 0;
  now.commands = player->Commands().size();
  now.startFrame = engine::Time::frameCount();
  // Kept so that OnFinished can tell this script's own entries: 12 before and 17 after give 5.
  now.backlogBefore = player->GetBacklog().Count();
  // Noted at once, because a script may finish before AfterFrame gets to see it.
  now.modes.insert(player->CurrentPlayMode());
  playing_ = now;
}

void EventReport::AfterFrame() {
  if (playing_ && orvane::EventScriptPlayer::IsPlaying())
    playing_->modes.insert(orvane::EventScriptPlayer::Instance()->CurrentPlayMode());
}

void EventReport::OnFinished() {
  // A script that was already running when this object was made has no snapshot, so its end is
  // neither printed nor counted.
  if (!playing_) return;
  const auto player = orvane::EventScriptPlayer::Instance();
  std::string modes;
  // The set holds each mode once and in the enum's order, so the names joined by "+" do not tell
  // which mode came first.
  for (const auto mode : playing_->modes) modes += std::string(modes.empty() ? "" : "+") + ModeName(mode);
  const bool aborted = player->LastScriptAborted();
  ++played_;
  // The bool adds 1 or 0, so aborted scripts are counted among the played ones too.
  aborted_ += aborted;
  std::printf("event: %s, %zu lines, %zu commands, frames %d-%d, modes %s, backlog %d entries, %s, read %d, save %s\n",
              playing_->name.c_str(), playing_->lines, playing_->commands, playing_->startFrame,
              engine::Time::frameCount(), modes.c_str(), player->GetBacklog().Count() - playing_->backlogBefore,
              aborted ? "aborted" : "ended", orvane::GameState::Flags.GetCount(playing_->name, false),
              player->LastSaveNote().c_str());
  // Clears the snapshot, so AfterFrame gathers no modes until the next start.
  playing_.reset();
}

std::optional<std::string> EventReport::Failure() const {
  if (!orvane::EventScriptPlayer::HasInstance()) return std::nullopt;
  const auto player = orvane::EventScriptPlayer::Instance();
  if (player->Faults().empty()) return std::nullopt;
  // Just the first fault is told, even if more have followed.
  const auto& fault = player->Faults().front();
  std::string running;
  for (const auto& keyword : fault.Running) running += (running.empty() ? "" : ", ") + keyword;
  return "a command of event script " + fault.ScriptName + " failed at line " + std::to_string(fault.LineIndex) + " (" +
         fault.Keyword + ", running: " + (running.empty() ? "none" : running) + "): " + fault.What;
}

std::optional<std::string> EventReport::StillRunning() const {
  if (!orvane::EventScriptPlayer::IsPlaying()) return std::nullopt;
  const auto player = orvane::EventScriptPlayer::Instance();
  const auto& script = player->CurrentScript();
  return "event script " + (script ? script->Name() : std::string("?")) + " still runs at the last frame: next line " +
         std::to_string(player->CurrentIndex()) + ", running " + RunningKeywords(*player);
}

// The counter rises when a script finishes, so this stays false until one has ended. The queue is
// checked as well because there can be a moment between two queued scripts when nothing plays.
bool EventReport::ChainsEnded() const {
  return played_ > 0 && !orvane::EventScriptPlayer::IsPlaying() &&
         orvane::EventScriptPlayer::Instance()->PlayQueue().empty();
}

void EventReport::PrintSummary() const { std::printf("events: %d played, %d aborted\n", played_, aborted_); }

}  // namespace runner
