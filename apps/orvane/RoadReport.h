#pragma once
// What the runner tells of the road from the intro to a game: each intro entry shown or skipped,
// the title reached with its default selection, the buttons pressed, and the outcome.
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "Sighting.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace orvane {
class IntroSequence;
class SceneDirector;
class TitleMenu;
}
namespace ui {
class Button;
}

namespace runner {

class RoadReport {
 public:
  enum class Outcome { None, NewGame, Continued };

  explicit RoadReport(engine::Ref<orvane::SceneDirector> director);
  ~RoadReport();
  RoadReport(const RoadReport&) = delete;
  RoadReport& operator=(const RoadReport&) = delete;

  // Looks at the frame just played: intro entries, the title, new buttons.
  void AfterFrame();

  bool TitleReached() const { return titleFrame_ >= 0; }
  Outcome outcome() const { return outcome_; }
  // The slot of the game that runs (new or continued), -1 without one.
  int GameSlot() const { return slot_; }
  // Why the road cannot go on: a save of a newer format stopped the intro, or the opening script
  // could not be loaded.
  std::optional<std::string> Failure() const;

  void PrintOutcome() const;
  // "new game in slot 0", "continued from slot 2" or "none".
  std::string GameLine() const;

 private:
  struct EntryWatch {
    engine::Ref<engine::GameObject> entry;
    int index = 0;
    bool video = false;
    double fullLength = 0;
    int shownFrame = -1;
    double shownTime = 0;
    bool done = false;
  };
  void WatchIntro();
  void WatchTitle();
  void WatchButtons();
  void OnEventStarted();
  void OnSwitchCompleted(const std::string& from, const std::string& to);

  engine::Ref<orvane::SceneDirector> director_;
  Sighting<orvane::IntroSequence> intro_;
  Sighting<orvane::TitleMenu> title_;
  bool introFound_ = false;
  std::vector<EntryWatch> entries_;
  bool newerSave_ = false;
  int titleFrame_ = -1;
  // The buttons listened to, and the same as a set to tell new ones.
  std::vector<engine::Ref<ui::Button>> buttons_;
  std::unordered_set<const ui::Button*> known_;
  Outcome outcome_ = Outcome::None;
  int outcomeFrame_ = -1;
  int slot_ = -1;
  std::string outcomeScene_;
  std::string outcomeScript_;
};

}  // namespace runner
