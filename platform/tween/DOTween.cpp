/*
 * Offers bulk control over active tweens, chosen by target or id, and a tween that only waits and
 * then calls a function. The bulk calls pass a test and an action to ForEach, which walks the
 * manager's active list and returns how many matched.
 */
#include "tween/DOTween.h"

namespace tween {

namespace {
class DelayedCallTween final : public Tween {
 public:
  static TweenPtr Create(float delay, std::function<void()> fn, bool unscaled) {
    auto t = std::shared_ptr<DelayedCallTween>(new DelayedCallTween());
    // A negative delay becomes 0.
    t->SetDuration(std::max(0.0f, delay));
    t->SetEase(Ease::Linear);
    t->SetUpdate(unscaled);
    t->OnComplete(std::move(fn));
    t->Register();
    return t;
  }

 protected:
  // Nothing is animated: the duration is the wait, and the completion callback does the work.
  void Apply(float, int, bool) override {}

 private:
  DelayedCallTween() = default;
};

template <class Match, class Act>
int ForEach(Match match, Act act) {
  int n = 0;
  for (const auto& t : TweenManager::Active())
    if (match(*t)) {
      act(*t);
      ++n;
    }
  return n;
}
}  // namespace

TweenPtr DOTween::DelayedCall(float delay, std::function<void()> fn, bool ignoreTimeScale) {
  return DelayedCallTween::Create(delay, std::move(fn), ignoreTimeScale);
}

int DOTween::Kill(const void* target, bool complete) {
  return ForEach([target](Tween& t) { return t.target() == target; }, [complete](Tween& t) { t.Kill(complete); });
}
int DOTween::Kill(std::string_view id, bool complete) {
  return ForEach([id](Tween& t) { return t.id() == id; }, [complete](Tween& t) { t.Kill(complete); });
}
int DOTween::Pause(const void* target) {
  // Tweens already paused are left out, so the count covers only those that were playing.
  return ForEach([target](Tween& t) { return t.target() == target && t.IsPlaying(); }, [](Tween& t) { t.Pause(); });
}
int DOTween::Play(const void* target) {
  return ForEach([target](Tween& t) { return t.target() == target && !t.IsPlaying(); }, [](Tween& t) { t.Play(); });
}
int DOTween::Complete(const void* target) {
  // A negative loop count means endless; such a tween has no end to jump to and is neither
  // completed nor counted.
  return ForEach([target](Tween& t) { return t.target() == target && t.Loops() >= 0; }, [](Tween& t) { t.Complete(); });
}
bool DOTween::IsTweening(const void* target, bool alsoCheckIfIsPlaying) {
  // The empty action turns ForEach into a plain count.
  return ForEach([target, alsoCheckIfIsPlaying](Tween& t) {
           return t.target() == target && (!alsoCheckIfIsPlaying || t.IsPlaying());
         },
                 [](Tween&) {}) > 0;
}
int DOTween::KillAll(bool complete) {
  return ForEach([](Tween&) { return true; }, [complete](Tween& t) { t.Kill(complete); });
}

}  // namespace tween
