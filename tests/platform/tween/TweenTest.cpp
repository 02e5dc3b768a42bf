// Tweens under the frame loop: values, loops, delays, time, callbacks, control, sequences and awaiting.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/math/Random.h"
#include "task/TaskKit.h"
#include "tween/ShortcutsCamera.h"
#include "tween/ShortcutsGraphic.h"
#include "tween/ShortcutsRigidbody.h"
#include "tween/ShortcutsScrollRect.h"
#include "tween/TweenKit.h"

using engine::Player;
using engine::Vector3;
using tween::DOTween;
using tween::Ease;
using tween::LoopType;

namespace {

// Fixture for the tests below, which hold their tweened values in locals captured by reference.
// Those locals must outlive the last frame in which their tween writes.
class TweenTest : public ::testing::Test {
 protected:
  // With this step, Player::Step(n) moves unscaled time on by n * 0.1 s, so Step(5) is half of a
  // one-second tween. The frame counts below all rest on it.
  void SetUp() override { Player::SetFrameStep(0.1); }  // ten frames a second: easy numbers
};

// OutQuad is 1 - (1 - t)^2, so at t = 0.5 the value is 10 * 0.75 = 7.5, where a linear tween would
// give 5. The handle stays usable after the end and then reports itself inactive.
TEST_F(TweenTest, ToRunsItsDurationWithTheDefaultEase) {
  float x = 0;
  auto t = DOTween::To([&] { return x; }, [&](float v) { x = v; }, 10.0f, 1.0f);
  EXPECT_EQ(t->ease(), Ease::OutQuad);
  Player::Step(5);
  EXPECT_NEAR(x, 10.0f * 0.75f, 1e-4);  // OutQuad at half time
  EXPECT_NEAR(t->Elapsed(), 0.5f, 1e-5);
  Player::Step(5);
  EXPECT_FLOAT_EQ(x, 10.0f);
  EXPECT_FALSE(t->IsActive());

  // The same path with other value types. Linear makes the half-way numbers direct: the int goes
  // from 0 to 4 and reads 2, and the colour's alpha goes from 0 to 1 and reads 0.5.
  int n = 0;
  engine::Color c(0, 0, 0, 0);
  DOTween::To([&] { return n; }, [&](int v) { n = v; }, 4, 1.0f)->SetEase(Ease::Linear);
  DOTween::To([&] { return c; }, [&](engine::Color v) { c = v; }, engine::Color(1, 1, 1, 1), 1.0f)->SetEase(Ease::Linear);
  Player::Step(5);
  EXPECT_EQ(n, 2);
  EXPECT_NEAR(c.a, 0.5f, 1e-5);
}

TEST_F(TweenTest, DurationZeroAppliesTheEndOnItsFirstUpdate) {
  float x = 0;
  bool completed = false;
  // At time scale 0 no scaled time passes, so the end value must come from the update itself and
  // not from elapsed time.
  engine::Time::set_timeScale(0);
  DOTween::To([&] { return x; }, [&](float v) { x = v; }, 3.0f, 0.0f)->OnComplete([&] { completed = true; });
  // Creating the tween writes nothing; even a zero duration waits for the next frame.
  EXPECT_EQ(x, 0.0f);
  Player::Step();
  EXPECT_EQ(x, 3.0f);
  EXPECT_TRUE(completed);
}

TEST_F(TweenTest, LoopTypes) {
  float restart = 0, yoyo = 0, inc = 0;
  // Both lambdas keep a reference to the caller's variable, so one helper drives three separate
  // floats. Three loops of one second each make 3 s in all.
  auto make = [](float& v, LoopType type) {
    return DOTween::To([&v] { return v; }, [&v](float x) { v = x; }, 1.0f, 1.0f)->SetEase(Ease::Linear)->SetLoops(3, type);
  };
  int steps = 0;
  make(restart, LoopType::Restart)->OnStepComplete([&] { ++steps; });
  make(yoyo, LoopType::Yoyo);
  auto incTween = make(inc, LoopType::Incremental);
  // Restart and Yoyo cannot be told apart here, since both read 0.5 half way through a loop. The
  // check at 1.8 s separates them: 0.8 going forwards against 1 - 0.8 = 0.2 going back.
  // Incremental adds one whole loop to the half: 1 + 0.5 = 1.5.
  Player::Step(15);  // 1.5 s: the middle of the second loop
  EXPECT_NEAR(restart, 0.5f, 1e-4);
  EXPECT_NEAR(yoyo, 0.5f, 1e-4);
  EXPECT_NEAR(inc, 1.5f, 1e-4);
  Player::Step(3);  // 1.8 s
  EXPECT_NEAR(restart, 0.8f, 1e-4);
  EXPECT_NEAR(yoyo, 0.2f, 1e-4);  // going back
  // 15 + 3 + 12 frames are 3.0 s, the end of the last loop. Restart ends at 1, while Incremental
  // has added up three loops of 1.
  Player::Step(12);
  EXPECT_FLOAT_EQ(restart, 1.0f);
  EXPECT_FLOAT_EQ(yoyo, 1.0f);  // the third loop runs forwards again
  EXPECT_FLOAT_EQ(inc, 3.0f);
  EXPECT_EQ(steps, 3);
  EXPECT_EQ(incTween->CompletedLoops(), 3);

  float forever = 0;
  // A loop count of -1 means no end: after 100 frames, ten loops, the tween is still active.
  auto endless = DOTween::To([&] { return forever; }, [&](float v) { forever = v; }, 1.0f, 1.0f)->SetLoops(-1, LoopType::Yoyo);
  Player::Step(100);
  EXPECT_TRUE(endless->IsActive());
  endless->Complete();  // endless tweens cannot complete
  EXPECT_TRUE(endless->IsActive());
}

// Traced: frames 1 to 3 fall inside the 0.5 s delay, so the value is untouched. The start is then
// read as 5, and the relative end becomes 5 + 2 = 7. At 1.0 s the tween has run for 0.5 s and
// gives 5 + 1 = 6.
TEST_F(TweenTest, DelayRelativeAndTheStartValueReadWhenItStarts) {
  float x = 1;
  auto t = DOTween::To([&] { return x; }, [&](float v) { x = v; }, 2.0f, 1.0f)
               ->SetEase(Ease::Linear)
               ->SetDelay(0.5f)
               ->SetRelative();
  Player::Step(3);
  EXPECT_FLOAT_EQ(x, 1.0f);
  x = 5;  // read when the delay is over
  Player::Step(7);  // 0.5 s into the tween
  EXPECT_NEAR(x, 6.0f, 1e-4);
  // Elapsed leaves the delay out: 1.0 s have passed since the tween was made, but it counts 0.5.
  EXPECT_NEAR(t->Elapsed(), 0.5f, 1e-5);
  Player::Step(5);
  EXPECT_FLOAT_EQ(x, 7.0f);
}

TEST_F(TweenTest, UnscaledUpdateIgnoresTheTimeScale) {
  float scaled = 0, unscaled = 0;
  DOTween::To([&] { return scaled; }, [&](float v) { scaled = v; }, 1.0f, 1.0f)->SetEase(Ease::Linear);
  DOTween::To([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1.0f, 1.0f)->SetEase(Ease::Linear)->SetUpdate(true);
  engine::Time::set_timeScale(0.5f);
  // Four frames are 0.4 s unscaled and, at scale 0.5, 0.2 s scaled.
  Player::Step(4);
  EXPECT_NEAR(scaled, 0.2f, 1e-4);
  EXPECT_NEAR(unscaled, 0.4f, 1e-4);

  // The two calls add 1 and 10, so the sum tells which have run. After three frames 0.3 s unscaled
  // have passed and the first fires. The second gets 0.05 s a frame and needs six frames.
  int calls = 0;
  DOTween::DelayedCall(0.3f, [&] { ++calls; });  // unscaled unless told otherwise
  DOTween::DelayedCall(0.3f, [&] { calls += 10; }, false);
  Player::Step(3);
  EXPECT_EQ(calls, 1);
  Player::Step(3);
  EXPECT_EQ(calls, 11);
}

TEST_F(TweenTest, CallbacksKillCompletePauseAndTargets) {
  std::vector<std::string> log;
  float x = 0;
  auto t = DOTween::To([&] { return x; }, [&](float v) { x = v; }, 1.0f, 1.0f)
               ->OnStart([&] { log.push_back("start"); })
               ->OnComplete([&] { log.push_back("complete"); })
               ->OnKill([&] { log.push_back("kill"); });
  int updates = 0;
  t->OnUpdate([&] { ++updates; });
  Player::Step(2);
  // The three frames spent paused must raise no update, so the count stays at the 2 from before.
  // It is read before Complete, so updates raised by completing play no part in it.
  t->Pause();
  Player::Step(3);
  EXPECT_EQ(updates, 2);
  t->Play();
  // Complete acts within the call: the end value and the callbacks are checked with no frame in
  // between. A completed tween is also killed, hence "kill" after "complete".
  t->Complete();
  EXPECT_FLOAT_EQ(x, 1.0f);
  EXPECT_EQ(log, (std::vector<std::string>{"start", "complete", "kill"}));

  // Killed where it is: no completion, the value stays.
  float y = 0;
  bool done = false;
  // Only the address matters: it is the key by which the static DOTween calls find the tween.
  int owner = 0;
  auto u = DOTween::To([&] { return y; }, [&](float v) { y = v; }, 1.0f, 1.0f)->SetTarget(&owner)->OnComplete([&] {
    done = true;
  });
  Player::Step(3);
  // The value is kept so that the 20 frames after the kill, longer than the tween would have run,
  // can show that nothing writes to it any more.
  const float at = y;
  EXPECT_TRUE(DOTween::IsTweening(&owner));
  // Pause, Play and Kill by target return how many tweens they acted on. With true as the second
  // argument, IsTweening leaves paused tweens out, so it is false here although the tween still
  // exists.
  EXPECT_EQ(DOTween::Pause(&owner), 1);
  EXPECT_FALSE(DOTween::IsTweening(&owner, true));
  EXPECT_EQ(DOTween::Play(&owner), 1);
  EXPECT_EQ(DOTween::Kill(&owner), 1);
  Player::Step(20);
  EXPECT_EQ(y, at);
  EXPECT_FALSE(done);
  EXPECT_FALSE(u->IsActive());

  float z = 0;
  DOTween::To([&] { return z; }, [&](float v) { z = v; }, 2.0f, 1.0f)->SetTarget(&owner);
  // No frame has run since the tween was made, so the end value can only come from the kill
  // itself.
  EXPECT_EQ(DOTween::Kill(&owner, true), 1);  // with completing
  EXPECT_FLOAT_EQ(z, 2.0f);
}

// Covers placement on a sequence's timeline: one after another, side by side, at a fixed time and
// after a gap.
TEST_F(TweenTest, SequenceAppendJoinInsertAndInterval) {
  float a = 0, b = 0, c = 0;
  std::vector<std::string> log;
  auto tw = [](float& v, float end, float d) {
    return DOTween::To([&v] { return v; }, [&v](float x) { v = x; }, end, d)->SetEase(Ease::Linear);
  };
  auto seq = DOTween::Sequence();
  // The resulting timeline: a runs from 0 to 1 s, with b joined to its start and done at 0.5 s.
  // The interval reaches to 1.5 s, where the callback sits, and c runs from there to 2.5 s. The
  // inserted tween starts at 0.2 s plus its own delay of 1 s and leaves the total length
  // unchanged.
  seq->Append(tw(a, 1, 1.0f))
      ->Join(tw(b, 1, 0.5f))
      ->AppendInterval(0.5f)
      ->AppendCallback([&] { log.push_back("cb"); })
      ->Append(tw(c, 1, 1.0f))
      ->Insert(0.2f, tw(b, 0, 0.0f)->SetDelay(1.0f));  // at 1.2 s: b back to 0
  seq->OnComplete([&] { log.push_back("done"); });
  EXPECT_FLOAT_EQ(seq->Duration(), 2.5f);
  Player::Step(5);
  EXPECT_NEAR(a, 0.5f, 1e-4);
  EXPECT_NEAR(b, 1.0f, 1e-4);
  EXPECT_EQ(c, 0.0f);
  // Now at 1.3 s, inside the interval: the inserted tween has set b back to 0 at 1.2 s, and the
  // callback at 1.5 s is still to come.
  Player::Step(8);  // 1.3 s
  EXPECT_NEAR(a, 1.0f, 1e-4);
  EXPECT_EQ(b, 0.0f);
  EXPECT_TRUE(log.empty());
  // c started at 1.5 s, so at 1.8 s it has run for 0.3 s.
  Player::Step(5);  // 1.8 s
  EXPECT_EQ(log, (std::vector<std::string>{"cb"}));
  EXPECT_NEAR(c, 0.3f, 1e-4);
  Player::Step(7);
  EXPECT_FLOAT_EQ(c, 1.0f);
  EXPECT_EQ(log, (std::vector<std::string>{"cb", "done"}));
  // Neither the sequence nor the tweens it held may be counted as active once it has ended.
  EXPECT_EQ(DOTween::TotalActiveTweens(), 0);

  // Killing a sequence kills what it holds.
  float d = 0;
  // The nested tween's handle is kept so that its state can be read after its sequence is killed.
  auto inner = tw(d, 1, 1.0f);
  auto s2 = DOTween::Sequence()->Append(inner);
  Player::Step(2);
  s2->Kill();
  EXPECT_FALSE(inner->IsActive());
}

// Completing without callbacks skips step completes and a sequence's inserted callbacks (also those
// of nested tweens); updates and completes still run, and the values reach their ends.
TEST_F(TweenTest, CompleteWithoutCallbacks) {
  // Both ways of completing run over the same setup, and the trace names the one that failed.
  for (const bool withCallbacks : {true, false}) {
    SCOPED_TRACE(withCallbacks);
    std::vector<std::string> log;
    float a = 0, b = 0;
    // The nested tween has two loops, so completing it with callbacks must report two step
    // completes. Both loops restart from 0, so b still ends at 1.
    auto inner = DOTween::To([&] { return b; }, [&](float v) { b = v; }, 1.0f, 1.0f)
                     ->SetLoops(2)
                     ->OnStepComplete([&] { log.push_back("inner step"); })
                     ->OnUpdate([&] { log.push_back("inner update"); })
                     ->OnComplete([&] { log.push_back("inner done"); });
    auto seq = DOTween::Sequence()
                   ->Append(DOTween::To([&] { return a; }, [&](float v) { a = v; }, 5.0f, 1.0f))
                   ->AppendCallback([&] { log.push_back("callback"); })
                   ->Append(inner);
    seq->OnStepComplete([&] { log.push_back("step"); });
    seq->OnComplete([&] { log.push_back("done"); });
    // One frame starts the sequence. The log is then cleared, so the counts below cover only what
    // Complete raises.
    Player::Step();
    log.clear();
    seq->Complete(withCallbacks);
    EXPECT_FLOAT_EQ(a, 5.0f);
    EXPECT_FLOAT_EQ(b, 1.0f);
    EXPECT_FALSE(seq->IsActive());
    // Entries are counted and not compared as a list, because the number of updates raised while
    // completing is left open: at least one is asked for.
    const auto count = [&](const std::string& entry) { return std::count(log.begin(), log.end(), entry); };
    EXPECT_EQ(count("callback"), withCallbacks ? 1 : 0);
    EXPECT_EQ(count("inner step"), withCallbacks ? 2 : 0);
    EXPECT_EQ(count("step"), withCallbacks ? 1 : 0);
    EXPECT_GE(count("inner update"), 1);
    EXPECT_EQ(count("inner done"), 1);
    EXPECT_EQ(count("done"), 1);
  }
}

struct Host : engine::MonoBehaviour {};

TEST_F(TweenTest, TransformShortcutsAndTheirTarget) {
  auto go = engine::GameObject::Create("Mover");
  auto* tr = go->transformPtr();
  // The first two tweens both bear on the y position. The check for y = 2 at half time holds only
  // if the value of the later one, 0 to 4, stands at the end of the frame. The object has no
  // parent, so local and world positions are the same.
  tween::DOMove(tr, Vector3(10, 0, 0), 1.0f)->SetEase(Ease::Linear);
  tween::DOLocalMoveY(tr, 4.0f, 1.0f)->SetEase(Ease::Linear);
  tween::DOScale(tr, 3.0f, 1.0f)->SetEase(Ease::Linear);
  tween::DORotate(tr, Vector3(0, 90, 0), 1.0f)->SetEase(Ease::Linear);
  Player::Step(5);
  EXPECT_NEAR(tr->position().x, 5.0f, 1e-4);
  EXPECT_NEAR(tr->position().y, 2.0f, 1e-4);
  EXPECT_NEAR(tr->localScale().z, 2.0f, 1e-4);
  EXPECT_NEAR(tr->eulerAngles().y, 45.0f, 1e-3);
  Player::Step(5);
  EXPECT_NEAR(tr->eulerAngles().y, 90.0f, 1e-3);

  // Jump: back on the line at the end of each hop; shake: back at the start at the end.
  tween::DOJump(tr, Vector3(0, 0, 0), 2.0f, 2, 1.0f)->SetEase(Ease::Linear);
  Player::Step(5);
  EXPECT_NEAR(tr->position().x, 5.0f, 1e-4);
  EXPECT_NEAR(tr->position().y, 2.0f, 1e-4);  // the end of the first hop: on the line from 4 to 0
  Player::Step(5);
  EXPECT_TRUE(tr->position() == Vector3(0, 0, 0));
  // A fixed seed gives the same shake on each run, so the bounds below cannot pass or fail by
  // chance.
  engine::Random::InitState(5);
  auto shake = tween::DOShakePosition(tr, 1.0f, 0.5f);
  // The jump left the object at the origin, so the length of its local position is its distance
  // from the start. The largest one is kept because a shake that never moves would also stay
  // within the strength.
  float farthest = 0.0f;
  for (int frame = 0; frame < 9; ++frame) {
    Player::Step();
    const float away = tr->localPosition().magnitude();
    EXPECT_LE(away, 0.5f) << "within the strength, frame " << frame;
    farthest = std::max(farthest, away);
  }
  EXPECT_GT(farthest, 0.1f) << "it shook";
  // The tenth frame ends the one-second shake and must bring the object back exactly.
  Player::Step();
  EXPECT_TRUE(tr->localPosition() == Vector3(0, 0, 0));

  // A tween dies with its target.
  auto t = tween::DOMoveX(tr, 100.0f, 5.0f);
  EXPECT_EQ(t->target(), tr);
  // The shortcut set the transform as its target, so the transform's address finds the tween. A
  // result of 1 also shows that the finished tweens above are no longer counted.
  EXPECT_EQ(DOTween::Kill(static_cast<const void*>(tr)), 1);
  auto u = tween::DOMoveX(tr, 100.0f, 5.0f);
  engine::Object::Destroy(go.get());
  // The check comes two frames later, so it does not ask that the tween be gone as soon as Destroy
  // returns.
  Player::Step(2);
  EXPECT_FALSE(u->IsActive());
}

// Stand-ins with the accessors other kits' types have.
struct FakeGraphic {
  engine::Color c = engine::Color(1, 1, 1, 1);
  engine::Color color() const { return c; }
  void set_color(engine::Color v) { c = v; }
};
struct FakeCanvasGroup {
  float a = 1;
  float alpha() const { return a; }
  void set_alpha(float v) { a = v; }
};
struct FakeMaterial {
  std::map<std::string, float> floats;
  // A name that was never set reads as 0 and is not added to the map, so a tween on it starts from
  // 0.
  float GetFloat(const std::string& n) const { return floats.count(n) ? floats.at(n) : 0.0f; }
  void SetFloat(const std::string& n, float v) { floats[n] = v; }
};
struct FakeCamera {
  float fov = 60;
  float fieldOfView() const { return fov; }
  void set_fieldOfView(float v) { fov = v; }
};
struct FakeScroll {
  float v = 1;
  float verticalNormalizedPosition() const { return v; }
  void set_verticalNormalizedPosition(float x) { v = x; }
};
struct FakeBody : engine::Object {
  Vector3 p, moved;
  engine::Quaternion q = engine::Quaternion::identity();
  Vector3 position() const { return p; }
  engine::Quaternion rotation() const { return q; }
  // Also keeps the last requested position in moved, so a test can see that the move went through
  // MovePosition.
  void MovePosition(Vector3 v) { moved = p = v; }
  void MoveRotation(engine::Quaternion r) { q = r; }
};

// The shortcuts' headers cannot know these local types, so they must work through the accessor
// names alone. The two DOFade calls show it: one fades through color, the other through alpha.
TEST_F(TweenTest, ShortcutsOverOtherKitsAccessors) {
  FakeGraphic g;
  FakeCanvasGroup cg;
  FakeMaterial m;
  FakeCamera cam;
  FakeScroll sv;
  auto body = engine::Object::New<FakeBody>();
  tween::DOFade(&g, 0.0f, 1.0f)->SetEase(Ease::Linear);
  tween::DOFade(&cg, 0.0f, 1.0f)->SetEase(Ease::Linear);
  tween::DOFloat(&m, 2.0f, "_Dissolve", 1.0f)->SetEase(Ease::Linear);
  tween::DOFieldOfView(&cam, 40.0f, 1.0f)->SetEase(Ease::Linear);
  tween::DOVerticalNormalizedPos(&sv, 0.0f, 1.0f)->SetEase(Ease::Linear);
  tween::DOMove(body.get(), Vector3(0, 0, 4), 1.0f)->SetEase(Ease::Linear);
  Player::Step(5);
  EXPECT_NEAR(g.c.a, 0.5f, 1e-4);
  EXPECT_FLOAT_EQ(g.c.r, 1.0f);
  EXPECT_NEAR(cg.a, 0.5f, 1e-4);
  // From 0, the value of an unset name, to 2: 1 at half time.
  EXPECT_NEAR(m.floats["_Dissolve"], 1.0f, 1e-4);
  EXPECT_NEAR(cam.fov, 50.0f, 1e-4);
  EXPECT_NEAR(sv.v, 0.5f, 1e-4);
  EXPECT_NEAR(body->moved.z, 2.0f, 1e-4);
  // The fade on the same graphic still has half a second to run. The exact match below therefore
  // needs the colour tween, made later, to write after it in that frame.
  tween::DOColor(&g, engine::Color(0, 0, 0, 1), 0.0f);
  Player::Step();
  EXPECT_TRUE(g.c == engine::Color(0, 0, 0, 1));
}

TEST_F(TweenTest, AwaitingATweenWithCancellation) {
  float x = 0;
  bool after = false;
  // The coroutine reaches x and after through this lambda's captures, so the lambda object must
  // stay alive until the task has finished.
  auto body = [&]() -> task::Task<void> {
    co_await DOTween::To([&] { return x; }, [&](float v) { x = v; }, 1.0f, 0.5f);
    after = true;
  };
  auto t = body();
  // Four frames are 0.4 of the 0.5 s. The fifth ends the tween and resumes the coroutine within
  // the same Step.
  Player::Step(4);
  EXPECT_FALSE(after);
  Player::Step();
  EXPECT_TRUE(after);
  EXPECT_EQ(t.Status(), task::TaskStatus::Succeeded);

  // Cancel kills the tween: the value stays where it was, and the await ends.
  task::CancellationTokenSource cts;
  float y = 0;
  auto tw = DOTween::To([&] { return y; }, [&](float v) { y = v; }, 1.0f, 1.0f);
  auto waiting = tween::ToTask(tw, tween::TweenCancelBehaviour::Kill, cts.Token());
  Player::Step(3);
  const float at = y;
  // Cancelling takes effect inside the call: the tween is dead and the task finished before
  // another frame runs. With Kill the await counts as succeeded.
  cts.Cancel();
  EXPECT_FALSE(tw->IsActive());
  EXPECT_EQ(waiting.Status(), task::TaskStatus::Succeeded);
  Player::Step(10);
  EXPECT_EQ(y, at);

  task::CancellationTokenSource cts2;
  auto tw2 = DOTween::To([&] { return y; }, [&](float v) { y = v; }, 5.0f, 1.0f);
  // KillAndCancelAwait differs from Kill in how the await ends: the task is Canceled.
  auto throwing = tween::ToTask(tw2, tween::TweenCancelBehaviour::KillAndCancelAwait, cts2.Token());
  cts2.Cancel();
  EXPECT_EQ(throwing.Status(), task::TaskStatus::Canceled);
  cts2.Cancel();
  // Kill alone ends the await as Succeeded when the token is cancelled during the wait. With a
  // token cancelled beforehand the result is Canceled.
  EXPECT_EQ(tween::ToTask(DOTween::To([&] { return y; }, [&](float v) { y = v; }, 5.0f, 1.0f),
                          tween::TweenCancelBehaviour::Kill, cts2.Token())
                .Status(),
            task::TaskStatus::Canceled);  // cancelled before: the await ends at once
}

}  // namespace
