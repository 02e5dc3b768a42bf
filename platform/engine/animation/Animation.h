#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/animation/AnimationClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"

namespace engine {

// How a legacy animation play treats the clips already playing.
enum class PlayMode { StopSameLayer = 0, StopAll = 4 };

// The legacy animation component as a record: it keeps its default clip, what was played and when,
// and reads as playing until the clip's length has passed in scaled time (always, for a looping
// clip) or Stop. Nothing is sampled onto the transforms.
class Animation : public Behaviour {
 public:
  Ref<AnimationClip> clip() const { return clip_; }
  void set_clip(const Ref<AnimationClip>& c) { clip_ = c; }
  bool playAutomatically() const { return playAutomatically_; }
  void set_playAutomatically(bool v) { playAutomatically_ = v; }

  // Plays the default clip from its start; false (and nothing played) without one.
  bool Play();
  // Plays the clip of that name (the default clip is the only one kept); false, and nothing played,
  // for any other name. Both modes stop what was playing.
  bool Play(std::string_view animation, PlayMode mode = PlayMode::StopSameLayer);
  void Stop();
  bool isPlaying() const;

  // The clip played last (empty before the first play) and how many plays there were.
  const std::string& playedClip() const { return playedClip_; }
  int32_t playCount() const { return playCount_; }

  static void DescribeFields(Fields<Animation>& f) {
    f("clip", &Animation::clip_)("playAutomatically", &Animation::playAutomatically_);
  }

 protected:
  // Plays the default clip each time it becomes active and enabled, when told to play automatically.
  void OnEngineEnable() override;
  void OnEngineDisable() override { playing_ = false; }

 private:
  Ref<AnimationClip> clip_;
  bool playAutomatically_ = true;
  bool playing_ = false;
  bool looping_ = false;
  double startTime_ = 0.0;
  float length_ = 0.0f;
  std::string playedClip_;
  int32_t playCount_ = 0;
};

}  // namespace engine
