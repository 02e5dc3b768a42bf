/*
 * Runs coroutines on a component and steps the player frame by frame to check when each kind of
 * yield resumes and what ends a routine. Routines run inside StartCoroutine up to their first
 * yield; after that Player::Step drives them. Within a frame the order is fixed update, Update,
 * resumed routines, LateUpdate, end of frame. Marks such as "until4" hold absolute frame numbers,
 * so those tests need a frame count that starts at 0.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"

using namespace engine;

namespace {

// Logs its own callbacks with the frame number, so that marks from a coroutine in the same log
// show where in the frame it ran.
struct Host : MonoBehaviour {
  std::vector<std::string> log;
  void Update() override { log.push_back("Update" + std::to_string(Time::frameCount())); }
  void LateUpdate() override { log.push_back("Late" + std::to_string(Time::frameCount())); }
};

// Fixes the frame rate so that one step is 1/60 s, on which the frame counts in the tests rest.
Ref<Host> MakeHost() {
  Player::SetFrameRate(60);
  auto go = GameObject::Create("Host");
  return go->AddComponent<Host>();
}

// Reads the frame count when called, so inside a coroutine it records the frame in which that part
// ran.
std::string Mark(const char* what) { return std::string(what) + std::to_string(Time::frameCount()); }

}  // namespace

TEST(Coroutine, RunsToTheFirstYieldInsideStartCoroutineAndResumesAfterUpdate) {
  auto h = MakeHost();
  // The host comes in as a parameter because parameters are copied into the coroutine's frame and
  // stay valid across yields.
  auto body = [](Host* host) -> Coroutine {
    host->log.push_back(Mark("A"));
    co_yield nullptr;
    host->log.push_back(Mark("B"));
  };
  h->StartCoroutine(body(h.get()));
  EXPECT_EQ(h->log, (std::vector<std::string>{"A0"}));
  Player::Step();
  EXPECT_EQ(h->log, (std::vector<std::string>{"A0", "Update1", "B1", "Late1"}));
}

TEST(Coroutine, WaitForSecondsCountsScaledTime) {
  auto h = MakeHost();
  int resumedAt = -1;
  // A coroutine lambda reaches its captures through the lambda object, so body has to stay alive
  // until the routine is done. Calling a temporary lambda here would leave it with dangling
  // captures after the first yield.
  auto body = [&]() -> Coroutine {
    co_yield WaitForSeconds(0.1f);
    resumedAt = Time::frameCount();
  };
  h->StartCoroutine(body());
  // Five frames make 0.083 s, still short of 0.1 s.
  Player::Step(5);
  EXPECT_EQ(resumedAt, -1);
  Player::Step(2);
  // 0.1 s at 60 frames a second: the frame whose time first reaches 0.1 s.
  EXPECT_TRUE(resumedAt == 6 || resumedAt == 7) << resumedAt;
  // At half speed a frame adds 1/120 s, so 0.1 s takes 12 frames, or 13 when rounding falls just
  // short.
  Time::set_timeScale(0.5f);
  resumedAt = -1;
  h->StartCoroutine(body());
  const int start = Time::frameCount();
  Player::RunUntil([&] { return resumedAt >= 0; }, 100);
  EXPECT_GE(resumedAt - start, 12);
  EXPECT_LE(resumedAt - start, 13);
}

TEST(Coroutine, WaitForSecondsRealtimeIgnoresTimeScale) {
  auto h = MakeHost();
  Time::set_timeScale(0.0f);
  bool done = false;
  auto body = [&]() -> Coroutine {
    co_yield WaitForSecondsRealtime(0.5f);
    done = true;
  };
  h->StartCoroutine(body());
  // 0.5 s is 30 frames, and the limit of 31 leaves one for rounding. With a time scale of 0 the
  // scaled clock does not move, so only real time can end the wait.
  EXPECT_TRUE(Player::RunUntil([&] { return done; }, 31));
  EXPECT_FLOAT_EQ(Time::time(), 0.0f);
}

TEST(Coroutine, WaitUntilAndWaitWhile) {
  auto h = MakeHost();
  bool flag = false;
  std::vector<std::string> seen;
  auto until = [&]() -> Coroutine {
    co_yield WaitUntil([&] { return flag; });
    seen.push_back(Mark("until"));
  };
  auto whileRoutine = [&]() -> Coroutine {
    co_yield WaitWhile([&] { return !flag; });
    seen.push_back(Mark("while"));
  };
  h->StartCoroutine(until());
  h->StartCoroutine(whileRoutine());
  Player::Step(3);
  EXPECT_TRUE(seen.empty());
  // Set between steps 3 and 4, so both conditions are first seen to have changed in frame 4. The
  // routines resume in the order they were started.
  flag = true;
  Player::Step();
  EXPECT_EQ(seen, (std::vector<std::string>{"until4", "while4"}));
}

TEST(Coroutine, EndOfFrameRunsAfterLateUpdateAndFixedUpdateAfterThePhysicsStep) {
  auto h = MakeHost();
  // Makes a physics step as long as a frame, so that one falls within the single step checked
  // below.
  Time::set_fixedDeltaTime(1.0f / 60.0f);
  auto eof = [](Host* host) -> Coroutine {
    co_yield WaitForEndOfFrame();
    host->log.push_back(Mark("EOF"));
  };
  auto fixed = [](Host* host) -> Coroutine {
    co_yield WaitForFixedUpdate();
    // The added "f" shows that the routine resumed while the fixed time step was in progress, not
    // merely before Update.
    host->log.push_back(Mark("Fixed") + (Time::inFixedTimeStep() ? "f" : ""));
  };
  Player::Step();
  h->log.clear();
  h->StartCoroutine(eof(h.get()));
  h->StartCoroutine(fixed(h.get()));
  Player::Step();
  EXPECT_EQ(h->log, (std::vector<std::string>{"Fixed2f", "Update2", "Late2", "EOF2"}));
}

TEST(Coroutine, NestedRoutinesAndWaitingForAStartedOne) {
  auto h = MakeHost();
  std::vector<std::string> seen;
  // The name is taken by value, so the coroutine owns it. A reference to the temporary string
  // would dangle after the yield.
  auto child = [&](std::string name) -> Coroutine {
    seen.push_back(name + "-in" + std::to_string(Time::frameCount()));
    co_yield nullptr;
    seen.push_back(name + "-out" + std::to_string(Time::frameCount()));
  };
  // A finished child resumes its parent in the same frame: "nested" ends in frame 1, where the
  // parent goes on and starts "started", which ends in frame 2 together with the parent.
  auto parent = [&]() -> Coroutine {
    co_yield child("nested");
    seen.push_back(Mark("after-nested"));
    co_yield h->StartCoroutine(child("started"));
    seen.push_back(Mark("after-started"));
  };
  h->StartCoroutine(parent());
  Player::Step(3);
  EXPECT_EQ(seen, (std::vector<std::string>{"nested-in0", "nested-out1", "after-nested1", "started-in1",
                                            "started-out2", "after-started2"}));
}

TEST(Coroutine, StopAndDeactivationEndRoutines) {
  auto h = MakeHost();
  int ticks = 0;
  auto loop = [&]() -> Coroutine {
    while (true) {
      ++ticks;
      co_yield nullptr;
    }
  };
  auto c = h->StartCoroutine(loop());
  Player::Step(2);
  // One tick inside StartCoroutine and one for each of the two steps.
  EXPECT_EQ(ticks, 3);
  h->StopCoroutine(c);
  Player::Step(2);
  EXPECT_EQ(ticks, 3);
  EXPECT_TRUE(c->finished());

  // Ticks once at the start, giving 4. Deactivation ends the routine, and activating the object
  // again does not bring it back.
  h->StartCoroutine(loop());
  h->gameObject()->SetActive(false);
  h->gameObject()->SetActive(true);
  Player::Step(2);
  EXPECT_EQ(ticks, 4);
  // Disabling the behaviour alone does not stop its coroutines.
  h->StartCoroutine(loop());
  h->set_enabled(false);
  Player::Step(2);
  // The new routine ticks at its start and in both steps: 4 + 3 = 7.
  EXPECT_EQ(ticks, 7);
}

TEST(Coroutine, ARoutineMayStopItself) {
  auto h = MakeHost();
  StartedCoroutine self;
  int after = 0;
  auto body = [&]() -> Coroutine {
    // This yield is needed: the first part runs inside StartCoroutine, before self has been
    // assigned.
    co_yield nullptr;
    // Stopping does not cut off the running code at once; the routine ends at its next yield, so
    // the increment is not reached.
    h->StopCoroutine(self);
    co_yield nullptr;
    ++after;
  };
  self = h->StartCoroutine(body());
  Player::Step(3);
  EXPECT_EQ(after, 0);
  EXPECT_TRUE(self->finished());
}

TEST(Coroutine, AnExceptionEndsTheRoutineAndIsLogged) {
  auto h = MakeHost();
  int after = 0;
  auto body = [&]() -> Coroutine {
    // Puts the throw into a later frame, so it is Player::Step that must catch and log it.
    co_yield nullptr;
    throw std::runtime_error("inside");
    ++after;
  };
  auto c = h->StartCoroutine(body());
  Player::Step(2);
  EXPECT_TRUE(c->finished());
  EXPECT_EQ(after, 0);
  EXPECT_TRUE(Debug::Contains(LogType::Exception, "inside"));
}

TEST(Coroutine, StartingOnAnInactiveObjectFailsWithAnError) {
  auto h = MakeHost();
  h->gameObject()->SetActive(false);
  // co_return is what makes this empty lambda a coroutine.
  auto body = []() -> Coroutine { co_return; };
  EXPECT_EQ(h->StartCoroutine(body()), nullptr);
  EXPECT_TRUE(Debug::Contains(LogType::Error, "inactive"));
}

TEST(Coroutine, ManualSteppingAndReset) {
  auto body = []() -> Coroutine {
    co_yield WaitForSeconds(2.5f);
    co_yield nullptr;
  };
  // Stepped by hand, with no player to act on the yields: the 2.5 s are only readable in Current,
  // and the next MoveNext goes on at once. The third call runs to the end of the body and returns
  // false.
  Coroutine c = body();
  ASSERT_TRUE(c.MoveNext());
  ASSERT_TRUE(std::holds_alternative<WaitForSeconds>(c.Current()));
  EXPECT_FLOAT_EQ(std::get<WaitForSeconds>(c.Current()).seconds, 2.5f);
  EXPECT_TRUE(c.MoveNext());
  EXPECT_FALSE(c.MoveNext());
  EXPECT_THROW(c.Reset(), NotSupportedException);
}

TEST(Coroutine, CustomYieldInstructionWaitsWhileItSaysSo) {
  struct Gate : CustomYieldInstruction {
    bool open = false;
    bool keepWaiting() override { return !open; }
  };
  auto h = MakeHost();
  // Shared, so the test can open the same gate that the routine is waiting on.
  auto gate = std::make_shared<Gate>();
  bool passed = false;
  auto body = [&]() -> Coroutine {
    co_yield gate;
    passed = true;
  };
  h->StartCoroutine(body());
  Player::Step(2);
  EXPECT_FALSE(passed);
  gate->open = true;
  Player::Step();
  EXPECT_TRUE(passed);
}

TEST(Coroutine, InvokeCallsAfterItsDelay) {
  auto h = MakeHost();
  int calls = 0;
  // 0.05 s is 3 frames, so there is no call after two steps and one after four.
  h->Invoke([&] { ++calls; }, 0.05f);
  EXPECT_TRUE(h->IsInvoking());
  Player::Step(2);
  EXPECT_EQ(calls, 0);
  Player::Step(2);
  EXPECT_EQ(calls, 1);
  h->InvokeRepeating([&] { ++calls; }, 0.0f, 0.5f);
  // 45 frames are 0.75 s, which holds the calls at 0 s and 0.5 s but not the one at 1 s. With the
  // earlier call that makes 3.
  Player::Step(45);
  EXPECT_EQ(calls, 3);
  h->CancelInvoke();
  Player::Step(60);
  EXPECT_EQ(calls, 3);
}

TEST(Coroutine, InvokeRepeatingAtRateZeroCallsOnce) {
  auto h = MakeHost();
  int calls = 0;
  // A rate of 0 means a single call, after which nothing is pending. A tiny rate above 0 is
  // refused with an exception instead.
  h->InvokeRepeating([&] { ++calls; }, 0.0f, 0.0f);
  Player::Step(10);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(h->IsInvoking());
  EXPECT_THROW(h->InvokeRepeating([&] { ++calls; }, 0.0f, 0.000005f), std::invalid_argument);
}
