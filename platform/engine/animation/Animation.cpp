/*
 * Records the playing of one clip without sampling it. Play copies the clip's length and looping
 * flag, and isPlaying judges by those copies, so later edits to the clip count only from the next
 * Play.
 */
#include "engine/animation/Animation.h"

#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE_NAMED(engine::Animation, Animation)

namespace engine {

bool Animation::Play() {
  if (!clip_) return false;
  playing_ = true;
  looping_ = clip_->isLooping();
  length_ = clip_->length();
  startTime_ = Time::timeAsDouble();
  playedClip_ = clip_->name();
  ++playCount_;
  return true;
}

bool Animation::Play(std::string_view animation, PlayMode /*mode*/) {
  if (!clip_ || clip_->name() != animation) return false;
  return Play();
}

void Animation::Stop() { playing_ = false; }

bool Animation::isPlaying() const {
  if (!playing_) return false;
  // A 2-second clip started at 10 reads as playing at 11.9 and as finished at 12.
  return looping_ || Time::timeAsDouble() - startTime_ < static_cast<double>(length_);
}

void Animation::OnEngineEnable() {
  if (playAutomatically_ && clip_) Play();
}

}  // namespace engine
