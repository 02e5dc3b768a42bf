#pragma once
// What the runner tells of a field scene's start: the frame the scene's root appeared, the frame
// each stage of the start ended, what the stage builder placed and skipped, the active body, the
// controlled character's position when input came back and at the end, the music, the input locks
// and the play time. A start that threw or has not handed input back is a failure naming its stage.
#include <optional>
#include <string>

#include "Sighting.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace orvane {
class FieldSceneRoot;
}

namespace runner {

class FieldReport {
 public:
  // Looks at the frame just played: a new field root, stages ended, input handed back.
  void AfterFrame();

  // A field scene's root was found.
  bool Entered() const { return reachedFrame_ >= 0; }
  // Its start ran all its stages and input came back.
  bool Done() const { return doneFrame_ >= 0; }
  // Why the field start did not finish: the last stage it reached and the error that ended it.
  std::optional<std::string> Unfinished() const;
  // The start threw: the last stage it reached and the error.
  std::optional<std::string> Failure() const;

  void PrintSummary() const;

  // What a stage number of FieldSceneRoot::StageReached() stands for.
  static std::string StageName(int stage);

  // Where the character the player steers stands: the controlled body, else the soul; none without
  // a player object.
  static std::optional<engine::Vector3> ControlledPosition();

 private:
  struct Placement {
    int placed = 0, skipped = 0;
  };
  void Reset(const engine::Ref<orvane::FieldSceneRoot>& root);
  void TakeError();
  Placement Objects() const;
  Placement Characters() const;
  Placement PersistentCharacters() const;

  Sighting<orvane::FieldSceneRoot> rootSighting_;
  engine::Ref<orvane::FieldSceneRoot> root_;
  int rootId_ = 0;
  std::string scene_;
  int reachedFrame_ = -1;
  int stage_ = 0;
  int stageEnd_[4] = {-1, -1, -1, -1};
  int doneFrame_ = -1;
  size_t logSeen_ = 0;
  std::string error_;
  std::optional<engine::Vector3> positionAtStart_;
};

}  // namespace runner
