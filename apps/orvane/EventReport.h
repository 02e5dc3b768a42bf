#pragma once
// What the runner tells of the event scripts: the bundled scripts checked for keywords without a
// command class, one timeline line per script played, and a failure when a command threw or a
// script still runs at the last frame.
#include <filesystem>
#include <optional>
#include <set>
#include <string>

#include "foundation/scripting/PlayMode.h"

namespace runner {

class EventReport {
 public:
  EventReport();
  ~EventReport();
  EventReport(const EventReport&) = delete;
  EventReport& operator=(const EventReport&) = delete;

  // The first line of a bundled script (content/event/scripts) whose keyword no command class has, or
  // a script file that does not load.
  static std::optional<std::string> CheckBundledScripts(const std::filesystem::path& content);

  // Notes the play mode of the script that plays.
  void AfterFrame();
  // A command that threw (its script, line and the running commands).
  std::optional<std::string> Failure() const;
  // A script that still runs: its name, the index of its next line and the running keywords.
  std::optional<std::string> StillRunning() const;
  // Some script started and nothing plays or waits in the queue any more.
  bool ChainsEnded() const;
  void PrintSummary() const;

 private:
  struct Playing {
    std::string name;
    size_t lines = 0, commands = 0;
    int startFrame = 0;
    int backlogBefore = 0;
    std::set<orvane::PlayMode> modes;
  };
  void OnStarted();
  void OnFinished();

  std::optional<Playing> playing_;
  int played_ = 0;
  int aborted_ = 0;
};

}  // namespace runner
