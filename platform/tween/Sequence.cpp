/*
 * Places tweens and callbacks on one timeline and plays them as a single tween. The building
 * methods record start times and stretch the duration; Apply then turns the sequence's time into a
 * timeline position and moves each child to its local time with Goto. Tweens must be added before
 * the sequence starts.
 */
#include "tween/Sequence.h"

#include <algorithm>
#include <stdexcept>

namespace tween {

SequencePtr Sequence::Create() {
  auto s = SequencePtr(new Sequence());
  s->SetEase(Ease::Linear);
  s->Register();
  return s;
}

float Sequence::Length(const Tween& t) {
  // A delay of 0.5 and three loops of 1 second take 3.5; an endless tween, with a negative count,
  // is taken as one loop.
  return t.Delay() + t.duration_ * static_cast<float>(std::max(1, t.loops_));
}

void Sequence::Place(float at, const TweenPtr& t) {
  if (!t) throw std::invalid_argument("tween");
  if (t.get() == this) throw std::invalid_argument("a sequence cannot hold itself");
  if (started_) throw std::logic_error("a sequence that has started cannot change");
  // Marks the child as driven from here and stops it from playing by itself.
  t->nested_ = true;
  t->playing_ = false;
  items_.push_back({at, t, {}});
  SetDuration(std::max(duration(), at + Length(*t)));
}

SequencePtr Sequence::Append(const TweenPtr& t) {
  const float at = duration();
  Place(at, t);
  lastStart_ = at;
  return Me();
}

SequencePtr Sequence::Join(const TweenPtr& t) {
  Place(lastStart_, t);
  return Me();
}

SequencePtr Sequence::Insert(float at, const TweenPtr& t) {
  Place(std::max(0.0f, at), t);
  return Me();
}

SequencePtr Sequence::Prepend(const TweenPtr& t) {
  if (!t) throw std::invalid_argument("tween");
  const float len = Length(*t);
  // Everything already placed moves back to make room at 0, and lastStart_ moves too so that a
  // later Join still lines up.
  for (auto& i : items_) i.start += len;
  lastStart_ += len;
  SetDuration(duration() + len);
  Place(0, t);
  return Me();
}

SequencePtr Sequence::AppendInterval(float interval) {
  // lastStart_ stays, so a Join after an interval still starts with the last appended tween.
  SetDuration(duration() + std::max(0.0f, interval));
  return Me();
}

SequencePtr Sequence::PrependInterval(float interval) {
  interval = std::max(0.0f, interval);
  for (auto& i : items_) i.start += interval;
  lastStart_ += interval;
  SetDuration(duration() + interval);
  return Me();
}

SequencePtr Sequence::AppendCallback(Callback fn) { return InsertCallback(duration(), std::move(fn)); }

SequencePtr Sequence::InsertCallback(float at, Callback fn) {
  items_.push_back({std::max(0.0f, at), nullptr, std::move(fn)});
  SetDuration(std::max(duration(), at));
  return Me();
}

// Below every start time, so a callback at 0 also counts as passed.
void Sequence::Startup() { lastPos_ = -1; }

void Sequence::OnKilled() {
  for (auto& i : items_)
    if (i.tween) i.tween->Kill(false);
}

void Sequence::Apply(float lp, int loopIndex, bool backwards) {
  const float d = duration();
  const float pos = d <= 0 ? 0 : EasedAt(backwards ? d - lp : lp) * d;
  const float prev = lastPos_;
  const bool newLoop = loopIndex != lastLoopApplied_;
  lastLoopApplied_ = loopIndex;
  for (auto& i : items_) {
    if (i.callback) {
      // Fires once per pass over its time.
      const bool passed = newLoop ? pos >= i.start : (prev < i.start && pos >= i.start);
      if (passed && !skipInternalCallbacks_) Invoke(i.callback);
      continue;
    }
    Tween& t = *i.tween;
    if (!t.active_) continue;
    const float local = pos - i.start - t.Delay();
    // A child stays untouched until the timeline reaches its delayed start; once started, it is
    // held at 0 if the position falls back.
    if (local < 0 && !t.started_) continue;
    const float len = t.duration_ * static_cast<float>(std::max(1, t.loops_));
    const int keepLoops = t.loops_;
    // Lets an endless child finish after one loop; the real count is put back below.
    if (t.loops_ < 0) t.loops_ = 1;
    const bool wasComplete = t.complete_;
    // A finished child is reopened so that it plays again in the sequence's next loop.
    if (newLoop && wasComplete) {
      t.complete_ = false;
      t.lastLoop_ = 0;
    }
    if (!t.complete_) {
      const bool autoKill = t.autoKill_;
      // Otherwise a child that completes could be killed and be missing from later loops.
      t.autoKill_ = false;  // the sequence owns it
      const bool skip = t.skipInternalCallbacks_;
      t.skipInternalCallbacks_ = skip || skipInternalCallbacks_;
      t.Goto(std::clamp(local, 0.0f, len));
      t.skipInternalCallbacks_ = skip;
      t.autoKill_ = autoKill;
      t.playing_ = false;
    }
    t.loops_ = keepLoops;
  }
  lastPos_ = pos;
}

}  // namespace tween
