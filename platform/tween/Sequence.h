#pragma once
#include <memory>
#include <vector>

#include "tween/Tween.h"

namespace tween {

class Sequence;
using SequencePtr = std::shared_ptr<Sequence>;

// Tweens placed on one timeline and played as one tween. A tween put in a sequence is driven by it
// (its own delay shifts it on the timeline; endless loops count once). The sequence's ease shapes
// the whole timeline and is Linear unless set.
class Sequence final : public Tween {
 public:
  static SequencePtr Create();

  // At the end of the timeline; with the last appended tween; at a time.
  SequencePtr Append(const TweenPtr& t);
  SequencePtr Join(const TweenPtr& t);
  SequencePtr Insert(float atPosition, const TweenPtr& t);
  SequencePtr Prepend(const TweenPtr& t);
  SequencePtr AppendInterval(float interval);
  SequencePtr PrependInterval(float interval);
  SequencePtr AppendCallback(Callback fn);
  SequencePtr InsertCallback(float atPosition, Callback fn);

 protected:
  void Startup() override;
  void Apply(float lp, int loopIndex, bool backwards) override;
  // Its tweens die with it.
  void OnKilled() override;

 private:
  Sequence() = default;
  struct Item {
    float start;
    TweenPtr tween;      // or
    Callback callback;   // fired when the timeline passes its time
  };
  SequencePtr Me() { return std::static_pointer_cast<Sequence>(shared_from_this()); }
  static float Length(const Tween& t);
  void Place(float at, const TweenPtr& t);
  std::vector<Item> items_;
  float lastStart_ = 0;  // of the last appended tween, for Join
  float lastPos_ = 0;
  int lastLoopApplied_ = -1;
};

}  // namespace tween
