#pragma once
#include <cstdint>
#include <limits>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorClipInfo.h"
#include "engine/animation/AnimatorControllerParameter.h"
#include "engine/animation/AnimatorStateInfo.h"
#include "engine/animation/RuntimeAnimatorController.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/serialization/Fields.h"

namespace engine {

class AnimatorController;
struct AnimatorState;

// Plays a controller's states on its object. Requests (Play, CrossFade) take effect at the next
// animator update: the Animation phase of the frame, or a manual Update(deltaTime). That update
// advances state times, finishes cross-fades, fires the clips' animation events by method name on
// the object's components, and hands the root-motion deltas to OnAnimatorMove (or applies them
// when applyRootMotion is set and no component handles OnAnimatorMove).
class Animator : public Behaviour {
 public:
  static constexpr float kUnset = -std::numeric_limits<float>::infinity();

  Animator() = default;
  ~Animator() override;

  // The fixed 32-bit hash of state and parameter names (FNV-1a of the UTF-8 bytes).
  static int StringToHash(std::string_view name);

  Ref<RuntimeAnimatorController> runtimeAnimatorController() const { return controller_; }
  // Assigning a controller starts it over: default states at time 0 and default parameters.
  void set_runtimeAnimatorController(const Ref<RuntimeAnimatorController>& controller);

  float speed() const { return speed_; }
  void set_speed(float s) { speed_ = s; }
  bool applyRootMotion() const { return applyRootMotion_; }
  void set_applyRootMotion(bool v) { applyRootMotion_ = v; }
  bool keepAnimatorStateOnDisable() const { return keepStateOnDisable_; }
  void set_keepAnimatorStateOnDisable(bool v) { keepStateOnDisable_ = v; }
  // Root motion of the last update, in world space.
  Vector3 deltaPosition() const { return deltaPosition_; }
  Quaternion deltaRotation() const { return deltaRotation_; }
  Vector3 velocity() const { return velocity_; }
  bool hasRootMotion() const;

  int layerCount() const;
  std::string GetLayerName(int layerIndex) const;
  int GetLayerIndex(std::string_view layerName) const;
  float GetLayerWeight(int layerIndex) const;
  void SetLayerWeight(int layerIndex, float weight);
  bool HasState(int layerIndex, int stateHash) const;

  // State hash 0 means the layer's current state; layer -1 the first layer with the state.
  // normalizedTime kUnset keeps the time of a state that is already current, else starts at 0.
  void Play(std::string_view stateName, int layer = -1, float normalizedTime = kUnset);
  void Play(int stateNameHash, int layer = -1, float normalizedTime = kUnset);
  void PlayInFixedTime(std::string_view stateName, int layer = -1, float fixedTime = kUnset);
  void PlayInFixedTime(int stateNameHash, int layer = -1, float fixedTime = kUnset);
  // Blends from the current state to another over a duration: a fraction of the current state's
  // length, or seconds for the fixed-time forms.
  void CrossFade(std::string_view stateName, float normalizedTransitionDuration, int layer = -1,
                 float normalizedTimeOffset = kUnset, float normalizedTransitionTime = 0.0f);
  void CrossFade(int stateHashName, float normalizedTransitionDuration, int layer = -1,
                 float normalizedTimeOffset = kUnset, float normalizedTransitionTime = 0.0f);
  void CrossFadeInFixedTime(std::string_view stateName, float fixedTransitionDuration, int layer = -1,
                            float fixedTimeOffset = 0.0f, float normalizedTransitionTime = 0.0f);
  void CrossFadeInFixedTime(int stateHashName, float fixedTransitionDuration, int layer = -1,
                            float fixedTimeOffset = 0.0f, float normalizedTransitionTime = 0.0f);

  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layerIndex) const;
  // The state being faded to (all zero when the layer is not in a cross-fade).
  AnimatorStateInfo GetNextAnimatorStateInfo(int layerIndex) const;
  bool IsInTransition(int layerIndex) const;
  std::vector<AnimatorClipInfo> GetCurrentAnimatorClipInfo(int layerIndex) const;
  std::vector<AnimatorClipInfo> GetNextAnimatorClipInfo(int layerIndex) const;

  // Parameters by name or hash; an unknown name logs a warning and reads as the type's zero.
  void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
  void SetFloat(int id, float value);
  float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
  float GetFloat(int id) const;
  void SetInteger(std::string_view name, int value) { SetInteger(StringToHash(name), value); }
  void SetInteger(int id, int value);
  int GetInteger(std::string_view name) const { return GetInteger(StringToHash(name)); }
  int GetInteger(int id) const;
  void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
  void SetBool(int id, bool value);
  bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
  bool GetBool(int id) const;
  void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
  void SetTrigger(int id);
  void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
  void ResetTrigger(int id);
  int parameterCount() const;
  std::vector<AnimatorControllerParameter> parameters() const;

  static void DescribeFields(Fields<Animator>& f) {
    f("controller", &Animator::controller_)("applyRootMotion", &Animator::applyRootMotion_)("speed", &Animator::speed_)(
        "keepAnimatorStateOnDisable", &Animator::keepStateOnDisable_);
  }

  // Runs one animator update now, by deltaTime seconds (times speed).
  void Update(float deltaTime);
  // Starts over: default states at time 0, default parameters, nothing pending.
  void Rebind();

 protected:
  void OnEngineEnable() override;
  void OnEngineDisable() override;

 private:
  struct Request {
    int stateHash = 0;
    bool crossFade = false;
    bool fixedOffset = false;
    float offset = kUnset;
    bool fixedDuration = false;
    float duration = 0.0f;
    float transitionTime = 0.0f;
    bool pending = false;
  };
  struct Playing {
    int state = -1;
    double time = 0;  // in passes: the normalized time
  };
  struct Layer {
    Playing current, next;
    bool entered = false;
    float transitionDuration = 0;  // seconds
    float transitionElapsed = 0;
    float weight = 1;
    Request request;
  };
  struct Param {
    float f = 0;
    int i = 0;
    bool b = false;
  };

  const AnimatorController* Definition() const;
  const AnimatorState* StateAt(int layer, int state) const;
  Ref<AnimationClip> ClipOf(const AnimatorState* s) const;
  float ClipLength(const AnimatorState* s) const;
  float StateSpeed(const AnimatorState* s) const;
  AnimatorStateInfo InfoOf(int layer, const Playing& p) const;
  int FindState(int layer, int hash) const;
  void Enqueue(int hash, int layer, bool crossFade, bool fixedOffset, float offset, bool fixedDuration,
               float duration, float transitionTime);
  void ResetStates(bool keepRequests);
  void ApplyRequest(int layerIndex);
  void Advance(int layerIndex, float dt, Vector3& deltaPos, Quaternion& deltaRot);
  void Enter(int layerIndex, const Playing& p);
  void Exit(int layerIndex, const Playing& p);
  void FireEvents(int layerIndex, const Playing& p, double from, double to);
  void RootMotion(const Playing& p, double from, double to, float weight, Vector3& deltaPos, Quaternion& deltaRot) const;
  const Param* FindParam(int id, AnimatorControllerParameterType type, const char* what) const;

  Ref<RuntimeAnimatorController> controller_;
  std::vector<Layer> layers_;
  std::vector<Param> params_;
  Vector3 deltaPosition_;
  Quaternion deltaRotation_ = Quaternion::identity();
  Vector3 velocity_;
  float speed_ = 1.0f;
  bool applyRootMotion_ = false;
  bool keepStateOnDisable_ = false;
  bool initialized_ = false;
  bool registered_ = false;
};

}  // namespace engine
