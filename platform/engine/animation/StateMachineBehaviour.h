#pragma once
#include "engine/animation/AnimatorStateInfo.h"
#include "engine/core/ScriptableObject.h"

namespace engine {

class Animator;

// Code placed on an animator state: the animator calls it as the state starts, updates and ends.
// Behaviours are created by registered type name when a controller loads (see docs/animator-controllers.md).
class StateMachineBehaviour : public ScriptableObject {
 public:
  virtual void OnStateEnter(Animator* /*animator*/, const AnimatorStateInfo& /*stateInfo*/, int /*layerIndex*/) {}
  virtual void OnStateUpdate(Animator* /*animator*/, const AnimatorStateInfo& /*stateInfo*/, int /*layerIndex*/) {}
  virtual void OnStateExit(Animator* /*animator*/, const AnimatorStateInfo& /*stateInfo*/, int /*layerIndex*/) {}
  virtual void OnStateMove(Animator* /*animator*/, const AnimatorStateInfo& /*stateInfo*/, int /*layerIndex*/) {}
};

}  // namespace engine
