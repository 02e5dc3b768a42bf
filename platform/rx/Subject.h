#pragma once
#include <algorithm>
#include <exception>
#include <memory>
#include <vector>

#include "rx/Observable.h"

namespace rx {

namespace detail {

// The subscriber list of a subject. Delivery walks a snapshot, so a subscriber may subscribe or
// dispose (itself or another) while a value is delivered; one disposed before its turn is skipped.
template <class T>
struct SubjectCore {
  struct Entry {
    Observer<T> observer;
    bool active = true;
  };
  std::vector<std::shared_ptr<Entry>> entries;
  bool stopped = false;
  std::exception_ptr error;

  Disposable Subscribe(Observer<T> o, const std::shared_ptr<SubjectCore>& self) {
    if (stopped) {
      if (error) o.OnError(error);
      else
        o.OnCompleted();
      return {};
    }
    auto e = std::make_shared<Entry>(Entry{std::move(o)});
    entries.push_back(e);
    std::weak_ptr<SubjectCore> weak = self;
    return Disposable::Create([weak, e] {
      e->active = false;
      if (auto core = weak.lock()) std::erase(core->entries, e);
    });
  }
  template <class F>
  void ForEach(F&& f) {
    if (entries.empty()) return;
    const auto snapshot = entries;
    for (const auto& e : snapshot)
      if (e->active) f(e->observer);
  }
  void OnNext(const T& v) {
    if (stopped) return;
    ForEach([&](const Observer<T>& o) { o.OnNext(v); });
  }
  void OnError(std::exception_ptr e) {
    if (stopped) return;
    stopped = true;
    error = e;
    auto snapshot = std::move(entries);
    entries.clear();
    for (auto& en : snapshot)
      if (en->active) en->observer.OnError(e);
  }
  void OnCompleted() {
    if (stopped) return;
    stopped = true;
    auto snapshot = std::move(entries);
    entries.clear();
    for (auto& en : snapshot)
      if (en->active) en->observer.OnCompleted();
  }
};

}  // namespace detail

// A stream the owner pushes values into.
template <class T>
class Subject {
 public:
  Subject() : core_(std::make_shared<detail::SubjectCore<T>>()) {}
  Subject(const Subject&) = delete;
  Subject& operator=(const Subject&) = delete;

  void OnNext(const T& value) { core_->OnNext(value); }
  void OnNext() requires std::is_same_v<T, Unit> { core_->OnNext(Unit{}); }
  void OnError(std::exception_ptr e) { core_->OnError(std::move(e)); }
  void OnCompleted() { core_->OnCompleted(); }
  bool HasObservers() const { return !core_->entries.empty(); }

  Observable<T> AsObservable() const {
    return Observable<T>([core = core_](Observer<T> o) { return core->Subscribe(std::move(o), core); });
  }
  operator Observable<T>() const { return AsObservable(); }
  template <class... A>
  Disposable Subscribe(A&&... a) const {
    return AsObservable().Subscribe(std::forward<A>(a)...);
  }

 private:
  std::shared_ptr<detail::SubjectCore<T>> core_;
};

}  // namespace rx
