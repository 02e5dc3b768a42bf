#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/rendering/Material.h"
#include "engine/serialization/Fields.h"

namespace decal {

// Projects a decal material onto receiver objects. Launch queues the projection; the decal kit
// completes it on the main thread before the next late update, calling the completion callback
// with true, or with false when the projector has no receivers or no material.
class DecalProjector : public engine::MonoBehaviour {
 public:
  enum class State { NotLaunched, Launched, Succeeded, Failed };

  std::vector<engine::Ref<engine::GameObject>> receiverObjects;
  engine::Ref<engine::Material> decalMaterial;
  float width = 0.1f;
  float height = 0.1f;
  float depth = 0.3f;
  float zFightingOffset = 0.0001f;

  // A second launch logs a warning and is queued like the first.
  void Launch(std::function<void(bool)> onCompletedLaunch = {});
  State state() const { return state_; }
  bool isCompleted() const { return state_ == State::Succeeded || state_ == State::Failed; }
  int32_t launchCount() const { return launches_; }
  // Receivers the last projection reached.
  int32_t projectedReceivers() const { return projected_; }

  // Completes the queued launches (the kit's frame step; tests may call it).
  static void ProcessLaunches();
  static int32_t pendingLaunches();

  static void DescribeFields(engine::Fields<DecalProjector>& f) {
    f("receiverObjects", &DecalProjector::receiverObjects)("decalMaterial", &DecalProjector::decalMaterial)(
        "width", &DecalProjector::width)("height", &DecalProjector::height)("depth", &DecalProjector::depth)(
        "zFightingOffset", &DecalProjector::zFightingOffset);
  }

 private:
  void Complete();
  State state_ = State::NotLaunched;
  int32_t launches_ = 0;
  int32_t projected_ = 0;
  std::vector<std::function<void(bool)>> callbacks_;
};

}  // namespace decal
