// Cancellation, errors, combinators, workers and what a task can await.
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/Engine.h"
#include "task/TaskKit.h"

using engine::Player;
using task::CancellationTokenSource;
using task::OperationCanceledException;
using task::PlayerLoopTiming;
using task::Task;
using task::TaskStatus;

namespace {

Task<int> Waiter(task::CancellationToken token, int& reached) {
  co_await task::Delay(1000, false, PlayerLoopTiming::Update, token);
  reached = 1;
  co_return 1;
}

TEST(TaskCancel, BeforeAndDuringAWait) {
  CancellationTokenSource before;
  before.Cancel();
  int reachedBefore = 0;
  auto t1 = Waiter(before.Token(), reachedBefore);
  EXPECT_EQ(t1.Status(), TaskStatus::Canceled);  // ends inside the call

  CancellationTokenSource during;
  int reachedDuring = 0;
  auto t2 = Waiter(during.Token(), reachedDuring);
  Player::Step(10);
  during.Cancel();
  EXPECT_EQ(t2.Status(), TaskStatus::Pending);  // seen at the wait's next run
  Player::Step();
  EXPECT_EQ(t2.Status(), TaskStatus::Canceled);
  EXPECT_THROW(t2.GetResult(), OperationCanceledException);
  EXPECT_EQ(reachedBefore + reachedDuring, 0);
}

TEST(TaskCancel, CatchingTheCancellationInsideTheTask) {
  CancellationTokenSource cts;
  bool caught = false;
  auto body = [&]() -> Task<void> {  // the closure must outlive the coroutine
    try {
      co_await task::Yield(PlayerLoopTiming::Update, cts.Token());
    } catch (const OperationCanceledException&) {
      caught = true;
    }
  };
  auto t = body();
  cts.Cancel();
  Player::Step();
  EXPECT_TRUE(caught);
  EXPECT_EQ(t.Status(), TaskStatus::Succeeded);
}

TEST(TaskCancel, TokensRegisterLinkAndDispose) {
  CancellationTokenSource a, b;
  auto linked = CancellationTokenSource::CreateLinkedTokenSource(a.Token(), b.Token());
  std::vector<int> calls;
  linked->Token().Register([&] { calls.push_back(1); });
  auto reg = linked->Token().Register([&] { calls.push_back(2); });
  linked->Token().Register([&] { calls.push_back(3); });
  reg.Dispose();
  b.Cancel();
  EXPECT_TRUE(linked->IsCancellationRequested());
  EXPECT_FALSE(a.IsCancellationRequested());
  EXPECT_EQ(calls, (std::vector<int>{1, 3}));
  linked->Token().Register([&] { calls.push_back(4); });  // already cancelled: runs at once
  EXPECT_EQ(calls.back(), 4);
  EXPECT_FALSE(task::CancellationToken::None().CanBeCanceled());
  EXPECT_THROW(b.Token().ThrowIfCancellationRequested(), OperationCanceledException);
}

struct Owner : engine::MonoBehaviour {};

TEST(TaskCancel, DestroyTokenFiresWithItsComponent) {
  auto go = engine::GameObject::Create("Owner");
  auto owner = go->AddComponent<Owner>();
  auto token = task::GetCancellationTokenOnDestroy(owner.get());
  EXPECT_EQ(token, task::GetCancellationTokenOnDestroy(owner.get()));
  auto goToken = task::GetCancellationTokenOnDestroy(go.get());
  int fired = 0;
  token.Register([&] { ++fired; });
  auto wait = task::Delay(10000, false, PlayerLoopTiming::Update, token);
  Player::Step();
  engine::Object::Destroy(owner.get());  // the component alone
  EXPECT_FALSE(token.IsCancellationRequested());
  Player::Step();
  EXPECT_EQ(fired, 1);  // at the end of the frame that destroyed it
  EXPECT_EQ(wait.Status(), TaskStatus::Pending);
  Player::Step();
  EXPECT_EQ(wait.Status(), TaskStatus::Canceled);
  EXPECT_FALSE(goToken.IsCancellationRequested());

  engine::Object::DestroyImmediate(go.get());
  EXPECT_TRUE(goToken.IsCancellationRequested());  // reads as cancelled at once
}

TEST(TaskCancel, DestroyTokensFireEachWithItsObjectAcrossFrames) {
  auto first = engine::GameObject::Create("First");
  auto second = engine::GameObject::Create("Second");
  auto third = engine::GameObject::Create("Third");
  std::vector<std::string> fired;
  auto watch = [&fired](const engine::Ref<engine::GameObject>& go) {
    task::GetCancellationTokenOnDestroy(go.get()).Register([&fired, name = go->name()] { fired.push_back(name); });
  };
  watch(first);
  watch(second);
  // A token taken while another fires is watched from then on.
  task::GetCancellationTokenOnDestroy(first.get()).Register([&] { watch(third); });
  Player::Step();
  EXPECT_TRUE(fired.empty());
  engine::Object::Destroy(first.get());
  Player::Step();
  EXPECT_EQ(fired, (std::vector<std::string>{"First"}));
  Player::Step(2);
  EXPECT_EQ(fired.size(), 1u);
  engine::Object::Destroy(third.get());
  Player::Step();
  EXPECT_EQ(fired, (std::vector<std::string>{"First", "Third"}));
  engine::Object::Destroy(second.get());
  Player::Step();
  EXPECT_EQ(fired, (std::vector<std::string>{"First", "Third", "Second"}));
}

Task<int> Thrower() {
  co_await task::Yield();
  throw std::runtime_error("lost in the dark");
  co_return 0;
}

TEST(TaskErrors, AFaultedForgottenTaskReachesTheLog) {
  engine::Debug::ClearCaptured();
  Thrower().Forget();
  EXPECT_EQ(engine::Debug::CountOf(engine::LogType::Exception), 0u);
  Player::Step();
  EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Exception, "lost in the dark"));

  // A dropped faulted task is reported once, when its last handle goes; a cancelled one never.
  engine::Debug::ClearCaptured();
  { auto dropped = Thrower(); }
  Player::Step();
  EXPECT_EQ(engine::Debug::CountOf(engine::LogType::Exception), 1u);
  CancellationTokenSource cts;
  cts.Cancel();
  task::Yield(cts.Token()).Forget();
  Player::Step();
  EXPECT_EQ(engine::Debug::CountOf(engine::LogType::Exception), 1u);
}

TEST(TaskErrors, AnAwaitedErrorReachesTheAwaiterNotTheLog) {
  engine::Debug::ClearCaptured();
  std::string seen;
  auto body = [&]() -> Task<void> {
    try {
      co_await Thrower();
    } catch (const std::runtime_error& e) {
      seen = e.what();
    }
  };
  body().Forget();
  Player::Step();
  EXPECT_EQ(seen, "lost in the dark");
  EXPECT_EQ(engine::Debug::CountOf(engine::LogType::Exception), 0u);
}

TEST(TaskCompose, CompletionSourceWhenAllAndWhenAny) {
  task::TaskCompletionSource<int> a, b;
  auto all = task::WhenAll(std::vector<Task<int>>{a.Task(), b.Task()});
  auto any = task::WhenAny(std::vector<Task<int>>{a.Task(), b.Task()});
  EXPECT_TRUE(b.TrySetResult(7));
  EXPECT_FALSE(b.TrySetResult(8));
  EXPECT_EQ(any.GetResult(), (std::pair<int, int>(1, 7)));
  EXPECT_EQ(all.Status(), TaskStatus::Pending);
  a.TrySetResult(5);
  EXPECT_EQ(all.GetResult(), (std::vector<int>{5, 7}));

  task::TaskCompletionSource<> c, d;
  auto allVoid = task::WhenAll(c.Task(), d.Task());
  c.TrySetException(std::make_exception_ptr(std::logic_error("first")));
  EXPECT_EQ(allVoid.Status(), TaskStatus::Faulted);
  d.TrySetCanceled();
  EXPECT_EQ(d.GetStatus(), TaskStatus::Canceled);
  EXPECT_EQ(task::WhenAll(std::vector<Task<void>>{}).Status(), TaskStatus::Succeeded);
  EXPECT_EQ(task::WhenAny(task::Delay(50), task::DelayFrame(1)).Status(), TaskStatus::Pending);
}

TEST(TaskThreads, WorkOnAWorkerContinuesOnTheMainThread) {
  const auto mainId = std::this_thread::get_id();
  std::atomic<bool> onWorker{false};
  std::thread::id resumedOn;
  auto body = [&]() -> Task<int> {
    int v = co_await task::RunOnThreadPool([&] {
      onWorker = std::this_thread::get_id() != mainId;
      return 41;
    });
    resumedOn = std::this_thread::get_id();
    co_await task::SwitchToThreadPool();
    const bool off = std::this_thread::get_id() != mainId;
    co_await task::SwitchToMainThread();
    co_return off && std::this_thread::get_id() == mainId ? v + 1 : -1;
  };
  auto t = body();
  ASSERT_TRUE(Player::RunUntil([&] { return t.IsCompleted(); }, 10000000));
  EXPECT_TRUE(onWorker);
  EXPECT_EQ(resumedOn, mainId);
  EXPECT_EQ(t.GetResult(), 42);

  // A task that ends on a worker completes on the main thread.
  std::thread::id completedOn;
  auto endsOnWorker = []() -> Task<int> {
    co_await task::SwitchToThreadPool();
    co_return 7;
  }();
  endsOnWorker.ContinueWith([&] { completedOn = std::this_thread::get_id(); });
  ASSERT_TRUE(Player::RunUntil([&] { return endsOnWorker.IsCompleted(); }, 10000000));
  EXPECT_EQ(completedOn, mainId);
  EXPECT_EQ(endsOnWorker.GetResult(), 7);

  auto failing = task::RunOnThreadPool([]() -> int { throw std::runtime_error("disk gone"); });
  ASSERT_TRUE(Player::RunUntil([&] { return failing.IsCompleted(); }, 10000000));
  EXPECT_THROW(failing.GetResult(), std::runtime_error);
}

TEST(TaskThreads, WorkQueuedInABatchRunsWhenTheBatchWakesTheWorkers) {
  std::mutex mutex;
  std::condition_variable changed;
  int ran = 0;
  auto job = [&] {
    std::lock_guard lock(mutex);
    ++ran;
    changed.notify_all();
  };
  auto waitFor = [&](int n) {
    std::unique_lock lock(mutex);
    changed.wait(lock, [&] { return ran >= n; });
  };
  task::ThreadPool::Run(job);
  waitFor(1);  // the workers run, then wait for work

  {
    task::ThreadPool::Batch batch;
    for (int i = 0; i < 20; ++i) task::ThreadPool::Run(job);
    task::ThreadPool::WakeQueued();  // waiting inside the batch for its own work
    waitFor(21);
  }
  {
    task::ThreadPool::Batch outer;
    {
      task::ThreadPool::Batch inner;
      task::ThreadPool::Run(job);
    }
    task::ThreadPool::Run(job);
  }
  waitFor(23);  // the outer batch woke the workers for both
  std::lock_guard lock(mutex);
  EXPECT_EQ(ran, 23);
}

engine::Coroutine TwoFrames(int& n) {
  co_yield nullptr;
  ++n;
  co_yield nullptr;
  ++n;
}

struct Handle {  // what an asset handle offers
  bool done = false;
  std::vector<std::function<void()>> waiters;
  bool IsDone() const { return done; }
  void OnCompleted(std::function<void()> fn) {
    if (done) fn();
    else
      waiters.push_back(std::move(fn));
  }
  void Complete() {
    done = true;
    for (auto& w : waiters) w();
  }
};

TEST(TaskAwait, EngineCoroutinesHandlesAndBack) {
  int n = 0;
  auto host = engine::GameObject::Create("Host")->AddComponent<Owner>();
  auto started = host->StartCoroutine(TwoFrames(n));
  int m = 0;
  auto handle = std::make_shared<Handle>();
  auto body = [&]() -> Task<int> {
    co_await started;
    co_await TwoFrames(m);
    co_await handle;
    co_return n + m;
  };
  auto t = body();
  Player::Step(2);
  EXPECT_EQ(n, 2);
  Player::Step(3);
  EXPECT_EQ(m, 2);
  EXPECT_EQ(t.Status(), TaskStatus::Pending);
  handle->Complete();
  EXPECT_EQ(t.GetResult(), 4);

  // A task as an engine coroutine.
  task::TaskCompletionSource<> src;
  bool after = false;
  host->StartCoroutine([](Task<void> waited, bool& flag) -> engine::Coroutine {
    co_yield engine::Coroutine(waited.ToCoroutine());
    flag = true;
  }(src.Task(), after));
  Player::Step(2);
  EXPECT_FALSE(after);
  src.TrySetResult();
  Player::Step();
  EXPECT_TRUE(after);
}

}  // namespace
