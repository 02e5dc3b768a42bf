/*
 * Follows a map change from request to finish by listening to MapController's events and printing
 * a line for each. An exit taken, or a switch asked while nothing runs, starts a change through
 * Begin. Later handlers move step_ along until ChangeFinished clears running_, so Unfinished can
 * name where a change stopped.
 */
#include "MapReport.h"
#include "ReportText.h"

#include <cstdio>

#include "engine/core/Time.h"
#include "field/map/MapController.h"
#include "foundation/state/GameState.h"
#include "input/InputHub.h"
#include "input/InputLock.h"

namespace runner {

namespace {

const char* KindName(int kind) { return kind == 0 ? "walk-out" : kind == 1 ? "confirmed" : "other"; }

}  // namespace

MapReport::MapReport() {
  using orvane::MapController;
  MapController::ExitTaken.Add([this](int32_t index, int32_t kind) {
    Begin("exit " + std::to_string(index) + " (" + KindName(kind) + ")");
    // Kind 0 walks out first; other kinds wait for the switch at once.
    step_ = kind == 0 ? "the walk to the exit" : "the scene switch";
  }, this);
  MapController::SwitchAsked.Add(
      [this](const std::string& scene, const std::optional<std::pair<int32_t, engine::Vector3>>& saved) {
        // A switch that follows an exit keeps the exit's name and starting phase count.
        if (!running_) Begin("a change to a map");
        std::printf("map: switch to %s asked at frame %d, save %s\n", scene.c_str(), engine::Time::frameCount(),
                    saved ? ("map " + std::to_string(saved->first) + " at " + PositionText(saved->second)).c_str() : "none");
        step_ = "the scene switch";
      },
      this);
  MapController::WalkEnded.Add([this](const orvane::ArrivalWalk& walk) {
    std::printf("map: walk %s from %s to %s, frames %d-%d, %s\n", walk.UseIndex ? "to the exit" : "into the map",
                PositionText(walk.StartPosition).c_str(), PositionText(walk.Target).c_str(), walk.StartFrame, walk.EndFrame,
                walk.Result == orvane::ArrivalWalk::Outcome::Arrived ? "arrived" : "gave up");
    // A walk to the exit leaves step_ alone; SwitchAsked moves it on.
    if (!walk.UseIndex) step_ = "the finish in the new map";
  }, this);
  MapController::ChangeFinished.Add([this] {
    std::printf("map: change finished at frame %d, phase count %d before and %d after, input locks %s\n",
                engine::Time::frameCount(), phaseBefore_, orvane::GameState::PhaseCount,
                orvane::ToString(orvane::InputHub::Locks()).c_str());
    // A finish with no change running is printed but not counted.
    if (running_) ++finished_;
    running_ = false;
  }, this);
}

MapReport::~MapReport() {
  using orvane::MapController;
  // The handlers capture this, so they must not outlive the report.
  MapController::ExitTaken.RemoveOwner(this);
  MapController::SwitchAsked.RemoveOwner(this);
  MapController::WalkEnded.RemoveOwner(this);
  MapController::ChangeFinished.RemoveOwner(this);
}

// Leaves step_ untouched, so callers set it right after.
void MapReport::Begin(const std::string& what) {
  running_ = true;
  what_ = what;
  phaseBefore_ = orvane::GameState::PhaseCount;
  std::printf("map: %s asked at frame %d\n", what.c_str(), engine::Time::frameCount());
}

std::optional<std::string> MapReport::Unfinished() const {
  if (!running_) return std::nullopt;
  return "the map change through " + what_ + " had not finished when the frames ran out; it was at " + step_;
}

void MapReport::PrintSummary() const { std::printf("map changes: %d finished\n", finished_); }

}  // namespace runner
