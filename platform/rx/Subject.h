#pragma once
#include <algorithm>
#include <cstdint>
#include <exception>
#include <memory>
#include <vector>

#include "rx/Observable.h"

namespace rx {

namespace detail {

// A list that deliveries walk while it may change. A delivery pins the list as it is; a change made
// while a pin is held goes to a fresh copy, so every delivery sees the list as it was when it began,
// and the pinned one lives until its last pin goes. Unpinned, changes are made in place and a
// delivery allocates nothing. Counts are plain: like every subject, it is used from one thread.
template <class E>
class PinnedList {
  struct Block {
    std::vector<E> items;
    int32_t refs = 1;  // the owner's while current, one per pin
  };

 public:
  // Keeps a version of the list alive for as long as it is held.
  class Pin {
   public:
    explicit Pin(Block* b) : block_(b) {
      if (block_) ++block_->refs;
    }
    Pin(const Pin&) = delete;
    Pin& operator=(const Pin&) = delete;
    ~Pin() { Release(block_); }
    // The pinned items; only for a list that was not empty.
    const std::vector<E>& operator*() const { return block_->items; }

   private:
    Block* block_;
  };

  PinnedList() = default;
  PinnedList(const PinnedList&) = delete;
  PinnedList& operator=(const PinnedList&) = delete;
  ~PinnedList() { Release(block_); }

  bool empty() const { return !block_ || block_->items.empty(); }
  // The current version, pinned.
  Pin Snapshot() const { return Pin(block_); }
  // The items to change: the current version when nobody pins it, else a copy that becomes current.
  std::vector<E>& Mutable() {
    if (!block_) {
      block_ = new Block;
    } else if (block_->refs > 1) {
      Block* copy = new Block{block_->items};
      Release(block_);
      block_ = copy;
    }
    return block_->items;
  }
  // Hands the items over and leaves the list empty.
  std::vector<E> Take() {
    std::vector<E> taken;
    taken.swap(Mutable());
    return taken;
  }

 private:
  static void Release(Block* b) {
    if (b && --b->refs == 0) delete b;
  }
  Block* block_ = nullptr;
};

// The subscriber list of a subject. Delivery walks the list as it was when the value came, so a
// subscriber may subscribe or dispose (itself or another) while a value is delivered; one disposed
// before its turn is skipped, one added during a delivery gets the next value.
template <class T>
struct SubjectCore {
  struct Entry {
    Observer<T> observer;
    bool active = true;
  };
  PinnedList<std::shared_ptr<Entry>> entries;
  bool stopped = false;
  std::exception_ptr error;

  bool HasObservers() const { return !entries.empty(); }

  Disposable Subscribe(Observer<T> o, const std::shared_ptr<SubjectCore>& self) {
    if (stopped) {
      if (error) o.OnError(error);
      else
        o.OnCompleted();
      return {};
    }
    auto e = std::make_shared<Entry>(Entry{std::move(o)});
    entries.Mutable().push_back(e);
    std::weak_ptr<SubjectCore> weak = self;
    return Disposable::Create([weak, e] {
      e->active = false;
      if (auto core = weak.lock()) std::erase(core->entries.Mutable(), e);
    });
  }
  template <class F>
  void ForEach(F&& f) {
    if (entries.empty()) return;
    // The pin keeps this version, and each entry in it, alive even if the subject goes meanwhile.
    const auto snapshot = entries.Snapshot();
    for (const auto& e : *snapshot)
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
    const auto snapshot = entries.Take();
    for (auto& en : snapshot)
      if (en->active) en->observer.OnError(e);
  }
  void OnCompleted() {
    if (stopped) return;
    stopped = true;
    const auto snapshot = entries.Take();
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
  bool HasObservers() const { return core_->HasObservers(); }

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
