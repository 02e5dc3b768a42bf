// Subjects, reactive properties and collections, operators and subscription lifetimes.
#include <gtest/gtest.h>

#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "rx/RxKit.h"

using engine::Player;

namespace {

TEST(ReactiveProperty, ReplaysTheCurrentValueAndNotifiesOnlyOnChange) {
  rx::ReactiveProperty<int> hp(10);
  std::vector<int> seen;
  auto sub = hp.AsObservable().Subscribe([&](const int& v) { seen.push_back(v); });
  hp.SetValue(10);
  hp.SetValue(7);
  hp.SetValue(7);
  hp.SetValueAndForceNotify(7);
  EXPECT_EQ(seen, (std::vector<int>{10, 7, 7}));
  std::vector<int> late;
  hp.AsObservable().Skip(1).Subscribe([&](const int& v) { late.push_back(v); });
  hp.SetValue(3);
  EXPECT_EQ(late, (std::vector<int>{3}));

  // The notify-on-every-set form.
  rx::ReactiveProperty<int> every(0, rx::ReactivePropertyMode::RaiseLatestValueOnSubscribe);
  std::vector<int> all;
  every.AsObservable().Subscribe([&](const int& v) { all.push_back(v); });
  every.SetValue(0);
  every.SetValue(0);
  EXPECT_EQ(all, (std::vector<int>{0, 0, 0}));

  auto view = hp.ToReadOnlyReactiveProperty();
  hp.SetValue(4);
  EXPECT_EQ(view->Value(), 4);
}

TEST(ReactiveProperty, ASetInsideAHandlerReachesEveryoneInOrder) {
  rx::ReactiveProperty<int> p(0);
  std::vector<std::string> log;
  p.AsObservable().Subscribe([&](const int& v) {
    log.push_back("a" + std::to_string(v));
    if (v == 1) p.SetValue(2);  // clamps, say
  });
  p.AsObservable().Subscribe([&](const int& v) { log.push_back("b" + std::to_string(v)); });
  p.SetValue(1);
  EXPECT_EQ(p.Value(), 2);
  EXPECT_EQ(log, (std::vector<std::string>{"a0", "b0", "a1", "b1", "a2", "b2"}));
}

TEST(Subject, AHandlerDisposingItselfDuringDelivery) {
  rx::Subject<int> s;
  std::vector<std::string> log;
  rx::Disposable self;
  rx::Disposable third;
  s.Subscribe([&](const int& v) { log.push_back("first" + std::to_string(v)); });
  self = s.Subscribe([&](const int& v) {
    log.push_back("self" + std::to_string(v));
    self.Dispose();
    third.Dispose();  // one later in the list: skipped from now on
  });
  third = s.Subscribe([&](const int& v) { log.push_back("third" + std::to_string(v)); });
  s.Subscribe([&](const int& v) { log.push_back("last" + std::to_string(v)); });
  s.OnNext(1);
  s.OnNext(2);
  EXPECT_EQ(log, (std::vector<std::string>{"first1", "self1", "last1", "first2", "last2"}));
  EXPECT_TRUE(self.IsDisposed());

  bool completed = false;
  s.OnCompleted();
  s.Subscribe([](const int&) {}, [&] { completed = true; });  // a late subscriber sees the end
  EXPECT_TRUE(completed);
}

TEST(Subject, EachDeliveryWalksTheListAsItWasWhenTheValueCame) {
  rx::Subject<int> s;
  std::vector<std::string> log;
  rx::Disposable late;
  rx::Disposable second;
  bool nested = false;
  s.Subscribe([&](const int& v) {
    log.push_back("a" + std::to_string(v));
    if (v == 1) {
      // Added during a delivery: gets the next value, not this one.
      late = s.Subscribe([&](const int& w) { log.push_back("late" + std::to_string(w)); });
      EXPECT_TRUE(s.HasObservers());
    }
    if (v == 2 && !nested) {
      nested = true;
      s.OnNext(20);  // a delivery inside a delivery walks the list as it is now
    }
  });
  second = s.Subscribe([&](const int& v) { log.push_back("b" + std::to_string(v)); });
  s.OnNext(1);
  EXPECT_EQ(log, (std::vector<std::string>{"a1", "b1"}));
  log.clear();
  s.OnNext(2);
  EXPECT_EQ(log, (std::vector<std::string>{"a2", "a20", "b20", "late20", "b2", "late2"}));

  // Disposed during a delivery: skipped when its turn comes, and gone from the list at once.
  log.clear();
  rx::Disposable last;
  rx::Disposable first = s.Subscribe([&](const int& v) {
    log.push_back("first" + std::to_string(v));
    second.Dispose();
    late.Dispose();
    last.Dispose();
  });
  last = s.Subscribe([&](const int& v) { log.push_back("last" + std::to_string(v)); });
  s.OnNext(3);
  EXPECT_EQ(log, (std::vector<std::string>{"a3", "b3", "late3", "first3"})) << "last was disposed before its turn";
  first.Dispose();
  log.clear();
  s.OnNext(4);
  EXPECT_EQ(log, (std::vector<std::string>{"a4"})) << "only the handler never disposed is left";
}

TEST(Subject, ASubjectDestroyedOrCompletedDuringADeliveryFinishesIt) {
  auto owned = std::make_unique<rx::Subject<int>>();
  std::vector<std::string> log;
  owned->Subscribe([&](const int& v) {
    log.push_back("a" + std::to_string(v));
    owned.reset();  // the owner goes while the value is delivered
  });
  auto tail = owned->Subscribe([&](const int& v) { log.push_back("b" + std::to_string(v)); });
  owned->OnNext(1);
  EXPECT_FALSE(owned);
  EXPECT_EQ(log, (std::vector<std::string>{"a1", "b1"}));
  tail.Dispose();  // after its subject is gone: nothing to do

  rx::Subject<int> s;
  log.clear();
  s.Subscribe([&](const int& v) {
    log.push_back("a" + std::to_string(v));
    s.OnCompleted();
  });
  s.Subscribe([&](const int& v) { log.push_back("b" + std::to_string(v)); }, [&] { log.push_back("b done"); });
  s.OnNext(1);
  EXPECT_EQ(log, (std::vector<std::string>{"a1", "b done", "b1"})) << "the delivery in progress goes on";
  EXPECT_FALSE(s.HasObservers());
  s.OnNext(2);
  EXPECT_EQ(log.size(), 3u);
}

TEST(Subject, ALoneSubscriberMayEndItsSubscriptionOrItsSubjectWhileItsValueIsDelivered) {
  // The subject, and its stream with it, goes during the delivery.
  auto owned = std::make_unique<rx::Subject<int>>();
  std::vector<int> got;
  owned->Subscribe([&](const int& v) {
    got.push_back(v);
    owned.reset();
    got.push_back(v + 1);  // still running inside the subscriber's handler
  });
  owned->OnNext(1);
  EXPECT_FALSE(owned);
  EXPECT_EQ(got, (std::vector<int>{1, 2}));

  // The subscriber disposes itself and drops its handle, its last owner outside the list.
  rx::Subject<int> s;
  got.clear();
  rx::Disposable self = s.Subscribe([&](const int& v) {
    got.push_back(v);
    self.Dispose();
    self = rx::Disposable();
    got.push_back(v + 1);
  });
  const auto sender = s.GetSender();
  sender.OnNext(1);
  sender.OnNext(3);
  EXPECT_EQ(got, (std::vector<int>{1, 2})) << "disposed: nothing more";
  EXPECT_FALSE(s.HasObservers());
}

TEST(Subject, ANestedDeliveryThatChangesAndDestroysTheSubjectLeavesBothDeliveriesTheirLists) {
  auto owned = std::make_unique<rx::Subject<int>>();
  std::vector<std::string> log;
  rx::Disposable b;
  rx::Disposable late;
  owned->Subscribe([&](const int& v) {
    log.push_back("a" + std::to_string(v));
    if (v == 1) {
      owned->OnNext(2);  // both deliveries now walk the same version
      return;
    }
    b.Dispose();
    late = owned->Subscribe([&](const int& w) { log.push_back("late" + std::to_string(w)); });
    owned.reset();
  });
  b = owned->Subscribe([&](const int& v) { log.push_back("b" + std::to_string(v)); });
  owned->Subscribe([&](const int& v) { log.push_back("d" + std::to_string(v)); });
  owned->OnNext(1);
  EXPECT_FALSE(owned);
  EXPECT_EQ(log, (std::vector<std::string>{"a1", "a2", "d2", "d1"})) << "b disposed, late added during the deliveries";
  late.Dispose();

  // A change inside the inner delivery, the subject living on: the outer one keeps its version too.
  rx::Subject<int> s;
  log.clear();
  rx::Disposable first = s.Subscribe([&](const int& v) {
    log.push_back("first" + std::to_string(v));
    if (v == 1) s.OnNext(2);
    if (v == 2) first.Dispose();
  });
  s.Subscribe([&](const int& v) {
    log.push_back("second" + std::to_string(v));
    if (v == 2) s.Subscribe([&](const int& w) { log.push_back("third" + std::to_string(w)); });
  });
  s.OnNext(1);
  s.OnNext(3);
  EXPECT_EQ(log, (std::vector<std::string>{"first1", "first2", "second2", "second1", "second3", "third3"}));
}

TEST(Subject, AnEndedSubscriptionLetsGoOfItsHandlerOnceNoDeliveryRunsIt) {
  rx::Subject<int> s;
  const auto token = std::make_shared<int>(0);
  // Outside a delivery: at once.
  auto first = s.Subscribe([token](const int&) {});
  EXPECT_EQ(token.use_count(), 2);
  first.Dispose();
  EXPECT_EQ(token.use_count(), 1);

  // Ended by itself, and by the subject's end, during its own delivery: when the delivery is over.
  for (const bool complete : {false, true}) {
    std::vector<long> seen;
    rx::Disposable self;
    self = s.Subscribe([&, token, complete](const int& v) {
      if (complete) {
        s.OnCompleted();
      } else {
        self.Dispose();
      }
      s.OnNext(v + 1);  // a nested value reaches nobody
      seen.push_back(v);
      seen.push_back(token.use_count());  // still alive while it runs
    });
    s.OnNext(1);
    EXPECT_EQ(seen, (std::vector<long>{1, 2})) << (complete ? "completed" : "disposed");
    EXPECT_EQ(token.use_count(), 1) << (complete ? "completed" : "disposed");
    if (complete) {
      EXPECT_FALSE(s.HasObservers());
    }
  }

  // A handler that throws leaves the subject as it was: later values come, a dispose lets go at once.
  rx::Subject<int> t;
  std::vector<int> got;
  auto thrower = t.Subscribe([&, token](const int& v) {
    got.push_back(v);
    if (v == 1) throw std::runtime_error("handler failed");
  });
  EXPECT_THROW(t.OnNext(1), std::runtime_error);
  t.OnNext(2);
  EXPECT_EQ(got, (std::vector<int>{1, 2}));
  thrower.Dispose();
  EXPECT_EQ(token.use_count(), 1);
}

TEST(Subject, TheFirstHandlersPlaceGoesToALaterSubscriberAndOrderFollowsTheList) {
  rx::Subject<int> s;
  std::vector<std::string> log;
  auto handler = [&](const char* name) {
    return [&log, name](const int& v) { log.push_back(name + std::to_string(v)); };
  };
  auto a = s.Subscribe(handler("a"));
  auto b = s.Subscribe(handler("b"));
  s.OnNext(1);
  a.Dispose();
  auto c = s.Subscribe(handler("c"));  // takes the first handler's place, after b in the list
  s.OnNext(2);
  b.Dispose();
  s.OnNext(3);  // c alone
  EXPECT_EQ(log, (std::vector<std::string>{"a1", "b1", "b2", "c2", "c3"}));

  // Replaced during its own delivery: the new subscriber waits in the list for the next value,
  // and the list keeps its order once the place is free again.
  log.clear();
  rx::Disposable d;
  rx::Disposable e;
  c.Dispose();
  d = s.Subscribe([&](const int& v) {
    log.push_back("d" + std::to_string(v));
    d.Dispose();
    e = s.Subscribe(handler("e"));
  });
  s.OnNext(4);
  s.OnNext(5);
  auto f = s.Subscribe(handler("f"));
  s.OnNext(6);
  e.Dispose();
  s.OnNext(7);
  EXPECT_EQ(log, (std::vector<std::string>{"d4", "e5", "e6", "f6", "f7"}));
}

TEST(Subject, AStreamOutlivesItsLastOwnerWhileAValueIsDelivered) {
  // The subject goes, then its sender, the stream's last owner, both inside the lone handler that
  // the sender's value runs; the handler goes on reading what it holds, and is let go after.
  const auto token = std::make_shared<int>(0);
  auto owned = std::make_unique<rx::Subject<std::string>>();
  auto sender = std::make_unique<rx::Subject<std::string>::Sender>(owned->GetSender());
  std::vector<std::string> got;
  owned->Subscribe([&, token, held = std::string(40, 'x')](const std::string& v) {
    owned.reset();
    sender.reset();
    got.push_back(v + held);
  });
  sender->OnNext("v");
  EXPECT_EQ(got, (std::vector<std::string>{"v" + std::string(40, 'x')}));
  EXPECT_EQ(token.use_count(), 1) << "the stream and its handler are gone once the delivery ends";
}

// The message of an error a stream delivered; "" for none.
std::string MessageOf(const std::exception_ptr& e) {
  if (!e) return {};
  try {
    std::rethrow_exception(e);
  } catch (const std::exception& x) {
    return x.what();
  }
}

TEST(Subject, AnErrorEndsTheStreamAndReachesEveryLaterSubscriber) {
  rx::Subject<int> s;
  std::vector<std::string> log;
  auto record = [&](const char* who) {
    return rx::Observer<int>{[&log, who](const int& v) { log.push_back(std::string(who) + std::to_string(v)); },
                             [&log, who](std::exception_ptr e) { log.push_back(std::string(who) + " " + MessageOf(e)); },
                             [&log, who] { log.push_back(std::string(who) + " done"); }};
  };
  s.Subscribe(record("a"));
  s.OnNext(1);
  s.OnError(std::make_exception_ptr(std::runtime_error("broken")));
  s.OnNext(2);
  s.OnCompleted();
  s.OnError(std::make_exception_ptr(std::runtime_error("again")));
  s.Subscribe(record("late"));
  EXPECT_EQ(log, (std::vector<std::string>{"a1", "a broken", "late broken"}));
  EXPECT_FALSE(s.HasObservers());
  // A late subscriber without an error handler gets the error thrown at it.
  EXPECT_THROW(s.Subscribe([](const int&) {}), std::runtime_error);
}

TEST(Operators, EachOperatorPassesTheErrorOnAndAMergeWithoutAHandlerRethrowsIt) {
  using Chain = std::function<rx::Observable<int>(rx::Observable<int>)>;
  rx::Subject<int> quiet;
  const std::vector<std::pair<const char*, Chain>> chains = {
      {"Where", [](rx::Observable<int> o) { return o.Where([](const int&) { return true; }); }},
      {"Select", [](rx::Observable<int> o) { return o.Select([](const int& v) { return v * 2; }); }},
      {"Skip", [](rx::Observable<int> o) { return o.Skip(5); }},
      {"Take", [](rx::Observable<int> o) { return o.Take(3); }},
      {"DistinctUntilChanged", [](rx::Observable<int> o) { return o.DistinctUntilChanged(); }},
      {"ThrottleFrame", [](rx::Observable<int> o) { return o.ThrottleFrame(1); }},
      {"TimeInterval", [](rx::Observable<int> o) { return o.TimeInterval().Select([](const rx::TimeInterval<int>& t) { return t.Value; }); }},
      {"Merge", [&quiet](rx::Observable<int> o) { return rx::Merge(o, quiet.AsObservable()); }},
  };
  for (const auto& [name, chain] : chains) {
    SCOPED_TRACE(name);
    rx::Subject<int> s;
    std::string error;
    int values = 0;
    bool completed = false;
    chain(s.AsObservable())
        .Subscribe([&](const int&) { ++values; }, [&](std::exception_ptr e) { error = MessageOf(e); },
                   [&] { completed = true; });
    s.OnNext(1);  // ThrottleFrame holds it: the error drops it
    s.OnError(std::make_exception_ptr(std::runtime_error("source failed")));
    Player::Step(2);
    EXPECT_EQ(error, "source failed");
    EXPECT_FALSE(completed);
    EXPECT_EQ(values, std::string(name) == "Skip" || std::string(name) == "ThrottleFrame" ? 0 : 1);
  }

  // Once Take has completed, a later error of its source reaches nobody.
  rx::Subject<int> s;
  std::string error;
  s.AsObservable().Take(1).Subscribe([](const int&) {}, [&](std::exception_ptr e) { error = MessageOf(e); });
  s.OnNext(1);
  s.OnError(std::make_exception_ptr(std::runtime_error("too late")));
  EXPECT_EQ(error, "");

  rx::Subject<int> a, b;
  std::vector<int> merged;
  rx::Merge(a.AsObservable(), b.AsObservable()).Subscribe([&](const int& v) { merged.push_back(v); });
  b.OnNext(1);
  EXPECT_THROW(a.OnError(std::make_exception_ptr(std::logic_error("merged source failed"))), std::logic_error);
  EXPECT_EQ(merged, (std::vector<int>{1}));
}

TEST(Operators, FilterMapCountAndDistinct) {
  rx::Subject<int> s;
  std::vector<std::string> out;
  bool completed = false;
  s.AsObservable()
      .Where([](const int& v) { return v % 2 == 0; })
      .Select([](const int& v) { return std::to_string(v); })
      .DistinctUntilChanged()
      .Skip(1)
      .Take(2)
      .Subscribe([&](const std::string& v) { out.push_back(v); }, [&] { completed = true; });
  for (int v : {2, 4, 4, 5, 6, 8, 10}) s.OnNext(v);
  EXPECT_EQ(out, (std::vector<std::string>{"4", "6"}));
  EXPECT_TRUE(completed);
  EXPECT_FALSE(s.HasObservers());  // Take ended the source subscription

  rx::Subject<int> a, b;
  std::vector<int> merged;
  int firsts = 0;
  rx::Merge(a.AsObservable(), b.AsObservable()).Subscribe([&](const int& v) { merged.push_back(v); });
  a.AsObservable().First().Subscribe([&](const int&) { ++firsts; });
  a.OnNext(1);
  b.OnNext(2);
  a.OnNext(3);
  EXPECT_EQ(merged, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(firsts, 1);
}

TEST(Operators, ThrottleFrameWaitsForQuietFrames) {
  rx::Subject<int> s;
  std::vector<std::pair<int, int>> out;  // value, frame
  s.AsObservable().ThrottleFrame(1).Subscribe([&](const int& v) { out.emplace_back(v, engine::Time::frameCount()); });
  Player::Step();  // frame 1
  s.OnNext(1);
  s.OnNext(2);  // same frame: only the latest survives
  Player::Step();  // frame 2: one quiet frame has passed since frame 1
  EXPECT_EQ(out, (std::vector<std::pair<int, int>>{{2, 2}}));
  s.OnNext(3);
  Player::Step();  // frame 3
  EXPECT_EQ(out.back(), (std::pair<int, int>{3, 3}));

  rx::Subject<int> t;
  std::vector<std::pair<int, int>> out2;
  t.AsObservable().ThrottleFrame(2).Subscribe([&](const int& v) { out2.emplace_back(v, engine::Time::frameCount()); });
  t.OnNext(10);    // at frame 3: due at frame 5
  Player::Step();  // frame 4
  t.OnNext(11);    // resets the wait: due at frame 6
  Player::Step();  // frame 5
  EXPECT_TRUE(out2.empty());
  Player::Step();
  EXPECT_EQ(out2, (std::vector<std::pair<int, int>>{{11, 6}}));
  s.OnNext(5);
  s.OnCompleted();  // a held value goes out with the completion
  EXPECT_EQ(out.back().first, 5);
}

TEST(Operators, TimeIntervalMeasuresRealTimeBetweenValues) {
  rx::Subject<int> s;
  std::vector<double> gaps;
  s.AsObservable().TimeInterval().Subscribe([&](const rx::TimeInterval<int>& t) { gaps.push_back(t.Interval.count()); });
  Player::SetFrameRate(50);
  Player::Step(2);
  s.OnNext(1);
  Player::Step(5);
  s.OnNext(2);
  ASSERT_EQ(gaps.size(), 2u);
  EXPECT_NEAR(gaps[0], 0.04, 1e-9);
  EXPECT_NEAR(gaps[1], 0.1, 1e-9);
}

TEST(Disposables, CompositeClearKeepsItUsableDisposeDoesNot) {
  rx::Subject<int> s;
  int n = 0;
  rx::CompositeDisposable bag;
  s.Subscribe([&](const int&) { ++n; }).AddTo(bag);
  s.Subscribe([&](const int&) { ++n; }).AddTo(bag);
  s.OnNext(0);
  bag.Clear();
  EXPECT_EQ(bag.Count(), 0);
  s.OnNext(0);
  s.Subscribe([&](const int&) { ++n; }).AddTo(bag);
  s.OnNext(0);
  EXPECT_EQ(n, 3);
  bag.Dispose();
  auto late = s.Subscribe([&](const int&) { ++n; }).AddTo(bag);
  EXPECT_TRUE(late.IsDisposed());
  s.OnNext(0);
  EXPECT_EQ(n, 3);
}

struct Owner : engine::MonoBehaviour {};

TEST(Disposables, AddToAComponentEndsWithIt) {
  auto go = engine::GameObject::Create("Owner");
  auto owner = go->AddComponent<Owner>();
  rx::Subject<int> s;
  int n = 0;
  auto sub = s.Subscribe([&](const int&) { ++n; }).AddTo(owner.get());
  auto goSub = s.Subscribe([&](const int&) { n += 10; }).AddTo(go.get());
  s.OnNext(0);
  engine::Object::Destroy(go.get());
  Player::Step();
  EXPECT_TRUE(sub.IsDisposed());
  EXPECT_TRUE(goSub.IsDisposed());
  s.OnNext(0);
  EXPECT_EQ(n, 11);
}

// The usual form lets go of the handle at once; the owner's lifetime still ends the subscription.
TEST(Disposables, AddToAComponentEndsWithItWhenTheHandleIsDropped) {
  auto go = engine::GameObject::Create("Owner");
  auto owner = go->AddComponent<Owner>();
  rx::Subject<int> s;
  int n = 0;
  s.Subscribe([&](const int&) { ++n; }).AddTo(owner.get());
  s.OnNext(0);
  engine::Object::Destroy(go.get());
  Player::Step();
  s.OnNext(0);
  EXPECT_EQ(n, 1);
}

TEST(ReactiveCollection, AddRemoveAndResetStreams) {
  rx::ReactiveCollection<std::string> items;
  std::vector<std::string> log;
  items.ObserveAdd().Subscribe([&](const rx::CollectionAddEvent<std::string>& e) {
    log.push_back("+" + e.Value + "@" + std::to_string(e.Index));
  });
  items.ObserveRemove().Subscribe([&](const rx::CollectionRemoveEvent<std::string>& e) {
    log.push_back("-" + e.Value + "@" + std::to_string(e.Index));
  });
  items.ObserveReset().Subscribe([&](const rx::Unit&) { log.push_back("reset"); });
  items.Add("a");
  items.Add("b");
  items.Insert(0, "c");
  EXPECT_TRUE(items.Remove("a"));
  EXPECT_FALSE(items.Remove("zz"));
  items.Clear();
  EXPECT_EQ(log, (std::vector<std::string>{"+a@0", "+b@1", "+c@0", "-a@1", "reset"}));
  EXPECT_THROW(items.RemoveAt(0), std::out_of_range);
}

}  // namespace
