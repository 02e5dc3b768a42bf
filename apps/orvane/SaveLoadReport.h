#pragma once
// What the runner tells of the save-load script: the system menu's save screen opened, a slot saved
// through it (the slot, the map and position it holds, the row's three texts), a slot chosen on the
// load screen, the running field torn down and the load finished on the saved map with a new HUD
// (the scene, and the position, money, day and flag count against the values saved). A step not
// finished when the frames run out, a row whose choice the screen refused, or a load that does not
// bring the saved values back is a failure naming the step. Built in RoadReport.cpp, beside the road.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace orvane {
class FieldSceneRoot;
class GameSaveData;
class HudRoot;
class SaveSlotButton;
}  // namespace orvane
namespace ui {
class Button;
}

namespace runner {

class FieldReport;

class SaveLoadReport {
 public:
  // The file name of the input script the steps belong to: played, the runner reports its steps in
  // place of its own slot-0 round trip.
  static constexpr const char* ScriptName = "save-load.txt";

  enum class Step { Open, Save, Choose, TearDown, Load, Done };

  SaveLoadReport();

  // Looks at the frame just played (after the field report has looked at it).
  void AfterFrame(const FieldReport& field);

  bool Finished() const { return step_ == Step::Done; }
  // The slot saved through the save screen, -1 before.
  int SavedSlot() const { return savedSlot_; }
  // A refused choice or a load that differs from the save.
  std::optional<std::string> Failure() const { return failure_; }
  // The step still waiting when the frames ran out.
  std::optional<std::string> Unfinished() const;

  static std::string StepName(Step step);

 private:
  struct Saved {
    int32_t money = 0;
    int32_t day = 0;
    size_t flags = 0;
    // Where the player's character stood when the save was made.
    std::optional<engine::Vector3> position;
  };
  struct Submitted {
    int slot = -1;
    bool load = false;
    int frame = -1;
  };
  void WatchRows();
  void WatchOpen();
  void WatchSave();
  void WatchChoice();
  void WatchTearDown();
  void WatchLoad(const FieldReport& field);
  void CheckSubmitted();

  Step step_ = Step::Open;
  std::optional<std::string> failure_;
  // The cached save of each slot when the save screen opened.
  std::vector<std::shared_ptr<const orvane::GameSaveData>> slotsAtOpen_;
  std::vector<engine::Ref<ui::Button>> watchedRows_;
  std::optional<Submitted> submitted_;
  bool asked_ = false;
  int savedSlot_ = -1;
  Saved saved_;
  std::shared_ptr<const orvane::GameSaveData> savedData_;
  int chosenSlot_ = -1;
  engine::Ref<orvane::HudRoot> hudAtChoice_;
  engine::Ref<orvane::FieldSceneRoot> rootAtChoice_;
};

}  // namespace runner
