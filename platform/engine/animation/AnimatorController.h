#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorControllerParameter.h"
#include "engine/animation/RuntimeAnimatorController.h"
#include "engine/animation/StateMachineBehaviour.h"

namespace engine {

// A state of a layer: a clip played at a speed, with its behaviours.
struct AnimatorState {
  std::string name;
  int nameHash = 0;      // hash of the name
  int fullPathHash = 0;  // hash of "Layer.State"
  std::string tag;
  int tagHash = 0;
  float speed = 1.0f;
  // A float parameter the speed is multiplied by (empty: none).
  std::string speedParameter;
  Ref<AnimationClip> motion;
  std::vector<std::shared_ptr<StateMachineBehaviour>> behaviours;
};

struct AnimatorControllerLayer {
  std::string name;
  float defaultWeight = 1.0f;
  int defaultState = 0;
  std::vector<AnimatorState> states;
};

// Layers of states and the parameters, as loaded from content (see AnimatorControllerLoader).
class AnimatorController : public RuntimeAnimatorController {
 public:
  const AnimatorController* definition() const override { return this; }
  Ref<AnimationClip> ResolveClip(const Ref<AnimationClip>& original) const override { return original; }

  std::vector<AnimatorControllerLayer> layers;
  std::vector<AnimatorControllerParameter> parameters;
  // Clips owned by this controller (states refer to them).
  std::vector<std::shared_ptr<AnimationClip>> clips;
};

}  // namespace engine
